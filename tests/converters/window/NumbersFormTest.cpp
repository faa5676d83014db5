#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

#include "common/Controls.h"
#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

namespace {

void paste(QLineEdit* box, const QString& text)
{
    box->clear();
    box->setFocus();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

}   // namespace

// Pasted text of any length ends in a result or a message, through every option.
TEST(NumbersForm, PastedInputEndsInAResultOrAMessage)
{
    const struct {
        QString pasted;
        int option;
        const char* result;    // expected result text, or
        const char* message;   // expected message title
    } cases[] = {
        {QString(10000, '9'), 3, "", "Number Out of Range"},
        {QString(10000, 'z'), 0, "", "Invalid Number"},
        {QString(9999, '0') + "7", 0, "111", nullptr},
        {QString(5000, '1') + "-" + QString(4999, '1'), 1, "", "Invalid Number"},
        {"1e400", 3, "", "Invalid Number"},
        {"\t 64206\n", 3, "FACE", nullptr},
    };
    for (const auto& c : cases) {
        TestSession session;
        session.open("Numbers");
        auto* input = TestSession::get<QLineEdit>("Numbers", "Text1");
        paste(input, c.pasted);
        ASSERT_EQ(input->text().size(), c.pasted.size());
        ASSERT_TRUE(tz::testkit::clickControl(TestSession::control("Numbers", QString("optNumber(%1)").arg(c.option))));
        EXPECT_EQ(TestSession::get<QLineEdit>("Numbers", "txtNumber")->text(), QLatin1String(c.result));
        if (c.message) {
            ASSERT_EQ(session.dialogs.messages.size(), 1u) << c.pasted.left(10).toStdString();
            EXPECT_EQ(session.dialogs.messages.front().title, QLatin1String(c.message));
        } else {
            EXPECT_TRUE(session.dialogs.messages.empty());
        }
    }
}

// A long result shows whole in a smaller font (or, past the smallest, as its end behind a
// "…" with the whole number as the tooltip); a short one keeps the design size. The box
// keeps the whole number and its place.
TEST(NumbersForm, ALongResultShrinksToFitItsBox)
{
    const struct {
        const char* decimal;
        bool shrinks;
    } cases[] = {
        {"1125899906842623", true},   // fifty binary ones
        {"9007199254740991", true},   // the largest number taken: 53 ones
        {"5", false},
    };
    for (const auto& c : cases) {
        TestSession session;
        session.open("Numbers");
        auto* result = TestSession::get<QLineEdit>("Numbers", "txtNumber");
        const QRect place = result->geometry();
        TestSession::get<QLineEdit>("Numbers", "Text1")->setText(c.decimal);
        ASSERT_TRUE(tz::testkit::clickControl(TestSession::control("Numbers", "optNumber(0)")));
        const tz::DisplayFit shown = tz::shownDisplay(result);
        EXPECT_LE(QFontMetrics(shown.font).horizontalAdvance(shown.text), result->width()) << c.decimal;
        EXPECT_EQ(shown.font.pointSizeF() < result->font().pointSizeF(), c.shrinks) << c.decimal;
        EXPECT_EQ(result->text(), QString::number(QString(c.decimal).toLongLong(), 2)) << c.decimal;
        EXPECT_EQ(result->toolTip(), shown.elided ? result->text() : QString()) << c.decimal;
        if (!shown.elided) {
            EXPECT_EQ(shown.text, result->text()) << c.decimal;
        }
        EXPECT_EQ(result->geometry(), place) << c.decimal;
    }
}
