/*
 * Drives the simple calculator window through a TestSession: each test opens the form named
 * frmCalc, finds its controls by object name, and checks captions, tool tips, sizes, caption
 * drawing, unloading and the clipboard menu actions. The helpers in the anonymous namespace read
 * the display label, look up buttons, and, in inkBox, measure where one caption colour was painted
 * by grabbing the button as an image. Every test opens the form through its own session before it
 * calls the helpers.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "common/Form.h"
#include "common/Forms.h"
#include "common/Units.h"
#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

namespace {
// The display text carries a trailing point, so a whole number reads as, for example, "36.".
QString screen() { return TestSession::get<QLabel>("frmCalc", "lblScreen")->text(); }
QPushButton* button(const QString& name) { return TestSession::get<QPushButton>("frmCalc", name); }

// The bounding box of the pixels of one colour in the button as drawn now.
QRect inkBox(QPushButton* b, QColor ink)
{
    // grab() paints the button into a pixmap at the moment of the call, so the state left by
    // setDown or by unloading is what gets measured.
    const QImage image = b->grab().toImage();
    // Starts as a null rectangle and grows by one 1x1 rect per matching pixel; a button with no
    // such pixel returns an empty box, which the tests use to assert that a colour is absent.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each channel must lie within 39 of the ink; for example, a pixel (230, 20, 10)
            // counts as red (255, 0, 0) because 25, 20 and 10 are all under 40.
            if (qAbs(c.red() - ink.red()) < 40 && qAbs(c.green() - ink.green()) < 40 &&
                qAbs(c.blue() - ink.blue()) < 40)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}
}   // namespace

TEST(SimpleCalcForm, ControlsCarryTheirCaptionsTipsAndSizes)
{
    TestSession session;
    tz::Form* form = session.open("frmCalc");
    EXPECT_EQ(form->size(), QSize(tz::twips(3705), tz::twips(3705)));
    // An empty tip means the button must have no tool tip at all; "&Exit" keeps its ampersand in
    // text() because Qt reads it as the mnemonic marker.
    const struct {
        const char* name;
        const char* caption;
        const char* tip;
    } cases[] = {
        {"cmdBackSpace", "Backspace", "Delete last entry."},
        {"cmdClearEntry", "CE", "Clear Entry."},
        {"cmdClear", "C", "Clear."},
        {"cmdMem(0)", "M+", "Memory Add."},
        {"cmdMem(1)", "MS", "Memory Store."},
        {"cmdMem(2)", "MR", "Memory Recall."},
        {"cmdMem(3)", "MC", "Memory Clear."},
        {"Operator(0)", "+", "Add."},
        {"Operator(1)", "-", "Subtract."},
        {"Operator(2)", "*", "Multiply."},
        {"Operator(3)", "/", "Divide."},
        {"Operator(4)", "=", "Equals."},
        {"cmdSquareRoot", "sqrt", "Calculate Square Root."},
        {"Percent", "%", "Convert to percentage value."},
        {"cmdRecip", "1/x", "Reciprocal of number."},
        {"cmdOff", "Off", "Turn off (Exit Program)."},
        {"Command1", "&Exit", "Turn off (Exit Program)."},
        {"Number(0)", "0", ""},
        {"Number(9)", "9", ""},
        {"Decimal", ".", ""},
        {"cmdPlusMinus", "+/-", ""},
        {"cmdNull", "Null", ""},
    };
    for (const auto& c : cases) {
        QPushButton* b = button(c.name);
        // ASSERT ends the test at the first missing button, so the following lines never
        // dereference a null pointer.
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_EQ(b->text(), c.caption) << c.name;
        EXPECT_EQ(b->toolTip(), c.tip) << c.name;
    }
    EXPECT_EQ(button("Number(5)")->size(), QSize(tz::twips(525), tz::twips(425)));
    // The focus sink is outside the client area but can hold the focus.
    QPushButton* sink = button("cmdNull");
    // mapTo gives the sink's top-left in form coordinates, and the rectangle built from it must
    // not overlap the form's rect anywhere.
    EXPECT_FALSE(form->rect().intersects(QRect(sink->mapTo(form, QPoint()), sink->size())));
    // Right after opening, the focus is expected on the sink rather than on any visible button.
    EXPECT_EQ(form->focusWidget(), sink);
}

TEST(SimpleCalcForm, CaptionsAreDrawnInTheirColoursAndShiftWhilePressed)
{
    TestSession session;
    session.open("frmCalc");
    const QColor red(255, 0, 0), blue(0, 0, 255), magenta(255, 0, 255);
    const struct {
        const char* name;
        QColor ink;
        bool centred;   // a point sits on the base line
    } cases[] = {
        {"Operator(0)", red, true}, {"cmdBackSpace", red, true}, {"cmdMem(2)", red, true}, {"cmdClear", red, true},
        {"Number(7)", blue, true},  {"Decimal", blue, false},    {"cmdRecip", blue, true}, {"cmdOff", magenta, true},
    };
    for (const auto& c : cases) {
        QPushButton* b = button(c.name);
        const QRect box = inkBox(b, c.ink);
        ASSERT_FALSE(box.isEmpty()) << c.name;
        if (c.centred) {
            // Allows 2 pixels between the centre of the ink box and the centre of the button for
            // glyph rounding.
            EXPECT_LE(qAbs(box.center().y() - b->rect().center().y()), 2) << c.name;
        }
        // Pressing must move the caption exactly one pixel right and down; setDown(false) restores
        // the button so that it does not affect later checks.
        b->setDown(true);
        EXPECT_EQ(inkBox(b, c.ink).topLeft(), box.topLeft() + QPoint(1, 1)) << c.name;
        b->setDown(false);
    }
    // Command1 shows no red ink, and a blue digit shows none either, so the colour match cannot be
    // catching every caption.
    EXPECT_TRUE(inkBox(button("Command1"), red).isEmpty());
    EXPECT_TRUE(inkBox(button("Number(7)"), red).isEmpty());
}

TEST(SimpleCalcForm, ClosingRemovesTheCaptionColours)
{
    TestSession session;
    session.open("frmCalc");
    // QPointer turns null if the button is deleted, so ASSERT_TRUE(plus) proves the widget still
    // exists when its colour is checked.
    QPointer<QPushButton> plus = button("Operator(0)");
    ASSERT_FALSE(inkBox(plus, QColor(255, 0, 0)).isEmpty());
    tz::Forms::unload("frmCalc");   // the window itself goes only when events run
    ASSERT_TRUE(plus);
    // The red ink must already be gone while the button is still alive, so unloading removes the
    // colour itself, before any destruction.
    EXPECT_TRUE(inkBox(plus, QColor(255, 0, 0)).isEmpty());
    // settle lets the pending events run, after which the form named Calc is expected to be shown.
    TestSession::settle();
    EXPECT_TRUE(tz::Forms::isVisible("Calc"));
}

TEST(SimpleCalcForm, PasteOfAnyClipboardTextLeavesANumberOrAnError)
{
    TestSession session;
    session.open("frmCalc");
    auto* copy = TestSession::get<QAction>("frmCalc", "mnuCopy");
    auto* paste = TestSession::get<QAction>("frmCalc", "mnuPaste");
    // Paste starts disabled, and triggering Copy enables it; the ASSERT confirms this before any
    // paste is tried.
    copy->trigger();
    ASSERT_TRUE(paste->isEnabled());
    // Rows are pasted in turn: ten thousand digits, ten thousand letters, the two-character
    // non-ASCII string and the line break are all rejected, trailing blanks are dropped so "3"
    // plus blanks shows "3.", and "-2.5e3" is read in exponent form as -2500.
    const struct {
        QString clipboard;
        const char* display;
    } cases[] = {
        {QString(10000, '7'), "Error: Invalid Input."},
        {QString(10000, 'x'), "Error: Invalid Input."},
        {"3" + QString(5000, ' '), "3."},
        {QString::fromUtf8("\u0661\u0662"), "Error: Invalid Input."},
        {"1\n2", "Error: Invalid Input."},
        {"-2.5e3", "-2500."},
    };
    for (const auto& c : cases) {
        QApplication::clipboard()->setText(c.clipboard);
        paste->trigger();
        // Only the first 20 characters label a failure, which keeps the 10000-character cases
        // readable.
        EXPECT_EQ(screen(), c.display) << c.clipboard.left(20).toStdString();
        // After every paste, valid or not, the focus must be back on the sink.
        EXPECT_EQ(tz::Forms::find("frmCalc")->focusWidget(), button("cmdNull"));
    }
    // An emptied clipboard also yields the error text instead of leaving the last number on the
    // display.
    QApplication::clipboard()->clear();
    paste->trigger();
    EXPECT_EQ(screen(), "Error: Invalid Input.");
}

TEST(SimpleCalcForm, CopyPutsTheDisplayOnTheClipboard)
{
    TestSession session;
    session.open("frmCalc");
    // The keys go to the focus sink, and 12 times 3 leaves 36 on the display.
    QTest::keyClicks(button("cmdNull"), "12*3=");
    TestSession::get<QAction>("frmCalc", "mnuCopy")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "36.");
}

TEST(SimpleCalcForm, EditMenuKeys)
{
    TestSession session;
    tz::Form* form = session.open("frmCalc");
    // Qt shortcuts fire only in the active window by default, so the test waits for activation
    // before sending Ctrl keys.
    QApplication::setActiveWindow(form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QPushButton* sink = button("cmdNull");
    // Before any copy, Ctrl+V changes nothing, and the display stays "0.".
    QTest::keyClick(sink, Qt::Key_V, Qt::ControlModifier);   // "&Paste" still disabled
    EXPECT_EQ(screen(), "0.");
    QTest::keyClicks(sink, "25");
    QTest::keyClick(sink, Qt::Key_C, Qt::ControlModifier);
    // Ctrl+C copies the display together with its trailing point.
    EXPECT_EQ(QApplication::clipboard()->text(), "25.");
    QTest::keyClicks(sink, "*");
    // "25." is pasted as the second operand, and Return then gives 25 times 25 = 625.
    QTest::keyClick(sink, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(sink, Qt::Key_Return);
    EXPECT_EQ(screen(), "625.");
}
