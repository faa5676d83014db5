#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include "common/Form.h"
#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

// The result boxes use the window's large font: they are tall enough for it (the text
// box's own measure of what its font needs), still level with their labels, and a
// result's digits are not clipped at top or bottom.
TEST(BMICForm, ResultBoxesAreTallEnoughForTheirFont)
{
    TestSession session;
    session.open("BMIC");
    const struct {
        const char* box;
        const char* label;
    } results[] = {{"Text3", "Label4"}, {"Text5", "Label5"}, {"Text8", "Label10"}};
    for (const auto& r : results) {
        auto* box = TestSession::get<QLineEdit>("BMIC", r.box);
        auto* label = TestSession::get<QLabel>("BMIC", r.label);
        ASSERT_TRUE(box && label) << r.box;
        EXPECT_GE(box->height(), box->sizeHint().height()) << r.box;
        EXPECT_GE(box->height(), QFontMetrics(box->font()).height() + 4) << r.box;
        EXPECT_LE(qAbs(box->geometry().center().y() - label->geometry().center().y()), 4) << r.box;
    }
}
