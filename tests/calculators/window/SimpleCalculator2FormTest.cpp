/*
 * Opens the form named Calculator and checks its position and size, that no close, minimize or
 * maximize hints are set, and the sizes and captions of some of its buttons.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "common/Controls.h"
#include "common/Form.h"
#include "common/Units.h"
#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

TEST(SimpleCalculator2Form, PlacedWithoutTitleBarButtons)
{
    TestSession session;
    tz::Form* form = session.open("Calculator");
    EXPECT_EQ(form->pos(), QPoint(tz::twips(2580), tz::twips(1485)));
    EXPECT_EQ(form->size(), QSize(tz::twips(3225), tz::twips(3585)));
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // Number(5) is compared in plain pixels, while the width of Number(0) goes through tz::twips.
    EXPECT_EQ(TestSession::get<QPushButton>("Calculator", "Number(5)")->size(), QSize(32, 32));
    EXPECT_EQ(TestSession::get<QPushButton>("Calculator", "Number(0)")->width(), tz::twips(1080));
    const char* captions[] = {"/", "+", "X", "-", "="};
    // tz::arrayName builds each looked-up name from the base name and index; captions[i] is the
    // caption expected at index i, with X for multiply.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(TestSession::get<QPushButton>("Calculator", tz::arrayName("Operator", i))->text(), captions[i]);
}
