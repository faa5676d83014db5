// The plotter's decorative frame lines.
#include "common/Form.h"
#include "common/Forms.h"
#include "common/testkit/TestSession.h"

#include <gtest/gtest.h>

#include <QFrame>

using tz::testkit::TestSession;

TEST(MathGridForm, TheFrameLinesOutlineThePanelsAndNothingElse)
{
    TestSession session;
    session.open("FrmMathGrid");
    // The panels: everything left of the map, which stands on its own with its read-out.
    QRect panels;
    QRect frame;
    for (int i = 1; i <= 6; ++i) {
        auto* line = TestSession::get<QFrame>("FrmMathGrid", QStringLiteral("Line%1").arg(i));
        ASSERT_TRUE(line) << i;
        frame |= line->geometry();
    }
    for (const char* name : {"Label9", "CmbColorSchemes", "Frame2", "Label10", "CmbEquations", "TxtExpression",
                             "Frame1", "Chklogged", "LblZinfo", "Command1", "Command2"})
        panels |= TestSession::get<QWidget>("FrmMathGrid", QString::fromLatin1(name))->geometry();
    EXPECT_TRUE(frame.contains(panels)) << "the frame leaves part of the panels out";
    // No line runs on under the panels or beside the map: a margin around them at most.
    const int margin = panels.height() / 20;
    EXPECT_LE(panels.left() - frame.left(), margin);
    EXPECT_LE(panels.top() - frame.top(), margin);
    EXPECT_LE(frame.right() - panels.right(), margin);
    EXPECT_LE(frame.bottom() - panels.bottom(), margin);
    EXPECT_FALSE(frame.intersects(TestSession::get<QWidget>("FrmMathGrid", "Picture1")->geometry()));
    EXPECT_FALSE(frame.intersects(TestSession::get<QWidget>("FrmMathGrid", "LblChart")->geometry()));
}
