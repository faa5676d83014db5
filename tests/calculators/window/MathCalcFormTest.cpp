/*
 * Tests calculator windows opened through a test session: the tooltip on each key, which windows
 * start maximized, the BMIC canvas size at the window's zoom, the length limit and read-only state
 * of display boxes, and the tab order across the MathCalc keys. Controls are found by form name
 * and object name through TestSession::get, and each form is opened in the test's own session
 * before any lookup.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "common/Form.h"
#include "common/ZoomPolicy.h"
#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

namespace {

// The control's object name and its expected tooltip text.
struct Tip {
    const char* control;
    const char* tooltip;   // "" for none
};

void expectTooltips(const QString& form, std::initializer_list<Tip> tips)
{
    for (const Tip& t : tips) {
        // Names and tooltips are read as UTF-8 so non-ASCII captions compare correctly.
        auto* key = TestSession::get<QPushButton>(form, QString::fromUtf8(t.control));
        ASSERT_NE(key, nullptr) << t.control;
        EXPECT_EQ(key->toolTip(), QString::fromUtf8(t.tooltip)) << form.toStdString() << " " << t.control;
    }
    // Beyond the listed keys, each form's ten keys Digits(0) to Digits(9) must show their own
    // digit as their tooltip.
    for (int d = 0; d <= 9; ++d)
        EXPECT_EQ(TestSession::get<QPushButton>(form, QStringLiteral("Digits(%1)").arg(d))->toolTip(),
                  QString::number(d));
}

}   // namespace

TEST(CalculatorWindows, KeyTooltips)
{
    TestSession session;
    session.open("MathCalc");
    expectTooltips("MathCalc", {{"DotBttn", "Period"},
                                {"ClearBttn", "Clear"},
                                {"Plus", "Plus"},
                                {"Minus", "Minus"},
                                {"Times", "Multiply"},
                                {"Div", "Divide"},
                                {"Equals", "Answer"},
                                {"PlusMinus", "Plus Minus"},
                                {"Over", "Reciprocal"},
                                {"SquareRoot", "Square Root"},
                                {"Command4", "Factorial"},
                                {"Percentage", ""},
                                {"Square", ""},
                                {"Sine", ""},
                                {"Command1", ""},
                                {"Command2", ""},
                                {"OffBttn", ""},
                                {"OnBttn", ""}});
    // A second form opened in the same session; the MathCalc checks are already finished by then.
    session.open("LoanCalc");
    expectTooltips("LoanCalc", {{"DotBttn", "Period"},
                                {"ClearBttn", "Clear"},
                                {"Plus", "Plus"},
                                {"Minus", "Minus"},
                                {"Times", "Multiply"},
                                {"Div", "Divide"},
                                {"Equals", "Answer"},
                                {"PlusMinus", "Plus Minus"},
                                {"Over", "Reciprocal"},
                                {"SquareRoot", ""},
                                {"Square", ""},
                                {"Percentage", ""},
                                {"Command5", ""}});
}

TEST(CalculatorWindows, WindowShapes)
{
    TestSession session;
    for (const char* name : {"MathCalc", "scientific1", "LoanCalc"})
        EXPECT_TRUE(session.open(name)->startsMaximized()) << name;
    // At 15 twips per pixel (96 dpi), 15270 by 9765 twips is 1018 by 651 pixels before zoom.
    tz::Form* bmi = session.open("BMIC");
    EXPECT_FALSE(bmi->startsMaximized());
    // 15270 x 9765 twips, at whatever zoom the screen gives the window.
    EXPECT_EQ(bmi->canvas()->size(), tz::zoomedSize(QSize(1018, 651), bmi->zoom()));
    // The MathCalc display accepts at most 25 typed characters.
    EXPECT_EQ(TestSession::get<QLineEdit>("MathCalc", "Display")->maxLength(), 25);
    EXPECT_TRUE(TestSession::get<QLineEdit>("LoanCalc", "txtPmt")->isReadOnly());
    for (const char* result : {"Text3", "Text5", "Text8"})
        EXPECT_TRUE(TestSession::get<QLineEdit>("BMIC", result)->isReadOnly()) << result;
}

// Tab moves through the keys row by row as they stand, across the digit block.
TEST(MathCalcForm, TabFollowsTheKeysRowByRow)
{
    TestSession session;
    session.open("MathCalc");
    // Walks the focus chain, skipping widgets without tab focus, hidden within their window or
    // disabled; if the walk returns to the start, the start's own name comes back.
    const auto nextTabStop = [](QWidget* from) {
        QWidget* w = from->nextInFocusChain();
        while (w != from && !((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(w->window()) && w->isEnabled()))
            w = w->nextInFocusChain();
        return w->objectName();
    };
    const struct {
        const char* from;
        const char* next;
    } steps[] = {
        {"Cot", "Command1"},                                    // end of the first row to the start of the second
        {"Command5", "Command4"},                               // log, then n! below Pi
        {"Digits(9)", "Div"},                                   // 7 8 9 then /
        {"Div", "ClearBttn"},     {"ClearBttn", "Digits(4)"},   // the row of 4 5 6 comes next
        {"Digits(6)", "Times"},   {"Digits(0)", "PlusMinus"},
    };
    for (const auto& s : steps) {
        auto* from = TestSession::get<QWidget>("MathCalc", s.from);
        ASSERT_NE(from, nullptr) << s.from;
        // toStdString lets the name compare with a C string and print readably on failure.
        EXPECT_EQ(nextTabStop(from).toStdString(), s.next) << s.from;
    }
}
