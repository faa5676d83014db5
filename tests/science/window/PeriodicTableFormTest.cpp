/*
 * Drives the periodic-table form through a TestSession and checks what its widgets show. Each test
 * opens the form "FrmP" in a fresh session, then looks up its child widgets by form and object
 * name. Element buttons are reached as the "cmdElement" array, indexed by atomic number. The
 * helpers here pin four things: the 21 panel labels' text and shared colour, the visibility of the
 * two history group boxes, the geometry of all 118 buttons, and the back label that unloads the
 * form and shows "sci".
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "common/Controls.h"
#include "common/Form.h"
#include "common/Forms.h"
#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

namespace {

// The 21 labels that make up the element panel, values and captions alike. expectPanelColour
// requires every one of them to carry the same window-text colour.
const char* const kPanelLabels[] = {
    "lblelement",      "lblnum",        "lblname",       "lblAtomic",     "lblOxidation",  "lblMelting",
    "lblBoiling",      "lblDensity",    "lblElectro",    "lblrad",        "lblkind",       "lblCapWeight",
    "lblCapOxidation", "lblCapMelting", "lblCapBoiling", "lblCapDensity", "lblCapElectro", "lblCapRadius",
    "lblCapName",      "lblCapNumber",  "lblCapSymbol"};

QLabel* label(const char* name) { return TestSession::get<QLabel>("FrmP", name); }

// Clicks the element button whose array index is z, so click(80) presses the button for atomic
// number 80.
void click(int z) { TestSession::get<QPushButton>("FrmP", tz::arrayName("cmdElement", z))->click(); }

// Asserts each panel label exists before reading its palette, so a renamed label fails on its name
// instead of crashing. The message names both the label and the step ("when") that was checked.
void expectPanelColour(const QColor& colour, const char* when)
{
    for (const char* name : kPanelLabels) {
        ASSERT_NE(label(name), nullptr) << name;
        EXPECT_EQ(label(name)->palette().color(QPalette::WindowText), colour) << name << " after " << when;
    }
}

// The history counts as shown only when both group boxes are visible. A single hidden frame makes
// this false.
bool historyVisible()
{
    return TestSession::get<QGroupBox>("FrmP", "Frame2")->isVisible() &&
           TestSession::get<QGroupBox>("FrmP", "Frame3")->isVisible();
}

}   // namespace

TEST(PeriodicTableForm, ClickedElementsFillAndColourTheWholePanel)
{
    TestSession session;
    session.open("FrmP");
    // Qt::yellow is QColor(255, 255, 0), so the panel's colour before any click matches the colour
    // expected after mercury.
    expectPanelColour(Qt::yellow, "opening");
    // No element has been chosen yet, so the atomic-weight label starts empty.
    EXPECT_TRUE(label("lblAtomic")->text().isEmpty());

    // Hydrogen, atomic number 1. The leading space in " GAS", " -259.14" and " 0.37" is part of
    // the expected text, so a trim would fail these checks.
    click(1);
    EXPECT_EQ(label("lblkind")->text(), " GAS");
    EXPECT_EQ(label("lblMelting")->text(), " -259.14");
    EXPECT_EQ(label("lblrad")->text(), " 0.37");
    // Pure blue is the colour expected for a gas.
    expectPanelColour(QColor(0, 0, 255), "hydrogen");

    // Mercury, atomic number 80, is the liquid case. Its kind text has no leading space.
    click(80);
    EXPECT_EQ(label("lblname")->text(), "Mercury");
    EXPECT_EQ(label("lblkind")->text(), "LIQUID");
    expectPanelColour(QColor(255, 255, 0), "mercury");

    // Dubnium, atomic number 105, is the artificial case. Its weight appears in parentheses and
    // each measured field shows a lone "-".
    click(105);
    EXPECT_EQ(label("lblelement")->text(), "Db");
    EXPECT_EQ(label("lblAtomic")->text(), "(262)");
    for (const char* field : {"lblOxidation", "lblMelting", "lblBoiling", "lblDensity", "lblElectro", "lblrad"})
        EXPECT_EQ(label(field)->text(), "-") << field;
    EXPECT_EQ(label("lblkind")->text(), "ARTIFICIALLY PREPARED");
    // White is the colour expected for an artificially prepared element.
    expectPanelColour(QColor(255, 255, 255), "dubnium");
}

TEST(PeriodicTableForm, OxidationAmpersandIsAnAccessMarkerNotAGlyph)
{
    TestSession session;
    session.open("FrmP");
    // Button 15's oxidation text starts with '&'.
    click(15);
    QLabel* oxidation = label("lblOxidation");
    EXPECT_EQ(oxidation->text(), "&+3,5");
    // Drawn as "+3,5": the same width as the text without the marker.
    const QFontMetrics fm(oxidation->font());
    // A buddy widget makes the label treat '&' as a mnemonic marker rather than text to draw.
    EXPECT_NE(oxidation->buddy(), nullptr);
    // If '&' were drawn, the size hint would be at least the advance of the whole "&+3,5" string
    // plus both margins. Staying strictly below that bound shows the marker takes no width.
    EXPECT_LT(oxidation->sizeHint().width(), fm.horizontalAdvance("&+3,5") + oxidation->margin() * 2 + 1);
}

TEST(PeriodicTableForm, BareBackgroundBringsBackTheHistoryAndKeepsThePanel)
{
    TestSession session;
    QWidget* form = session.open("FrmP");
    // The history frames are visible right after opening.
    EXPECT_TRUE(historyVisible());
    // Clicking iron (26) fills the panel and hides the history frames.
    click(26);
    EXPECT_FALSE(historyVisible());

    // Over a button nothing changes; over black background both frames return.
    auto* iron = TestSession::get<QPushButton>("FrmP", tz::arrayName("cmdElement", 26));
    // Hovering over a button counts as non-background, so the history stays hidden.
    QTest::mouseMove(form, iron->geometry().center());
    // settle lets queued events run before visibility is checked.
    TestSession::settle();
    EXPECT_FALSE(historyVisible());
    // A point one and a half button heights above iron's top edge, on the same column as iron's
    // centre.
    const QPoint bare(iron->geometry().center().x(), iron->geometry().top() - iron->height() * 3 / 2);
    // Checks that the chosen point is truly bare canvas. If a widget sat there, the move below
    // would not test the background path.
    ASSERT_EQ(static_cast<tz::Form*>(form)->canvas()->childAt(bare), nullptr);
    // The move is delivered straight to the form as a QMouseEvent at the bare point, with no
    // button held.
    QMouseEvent move(QEvent::MouseMove, bare, form->mapToGlobal(bare), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form, &move);
    // The frames return, yet the panel still shows the last clicked element rather than being
    // cleared.
    EXPECT_TRUE(historyVisible());
    EXPECT_EQ(label("lblname")->text(), "Iron");
}

TEST(PeriodicTableForm, EveryButtonShowsItsSymbolUnclippedOnASmallScreen)
{
    TestSession session;
    // Each button must fit inside a 1366 x 700 client rectangle and leave more than 4 pixels of
    // width beyond its symbol's advance.
    session.open("FrmP");
    // The client area of a maximised window on a 1366 x 768 screen, less title and task bars.
    const QRect client(0, 0, 1366, 700);
    // Atomic numbers 1 to 118 cover every button. The overlap check compares each button with all
    // lower-numbered ones, 6903 pairs in total.
    for (int z = 1; z <= 118; ++z) {
        auto* b = TestSession::get<QPushButton>("FrmP", tz::arrayName("cmdElement", z));
        ASSERT_NE(b, nullptr) << z;
        EXPECT_TRUE(client.contains(b->geometry())) << z;
        const QFontMetrics fm(b->font());
        EXPECT_LT(fm.horizontalAdvance(b->text()), b->width() - 4) << b->text().toStdString();
        // No two buttons overlap.
        for (int other = 1; other < z; ++other)
            EXPECT_FALSE(b->geometry().intersects(
                TestSession::get<QPushButton>("FrmP", tz::arrayName("cmdElement", other))->geometry()))
                << z << " and " << other;
    }
}

TEST(PeriodicTableForm, BackShowsTheScienceChoice)
{
    TestSession session;
    session.open("FrmP");
    // lblBack is a ClickLabel, not a button, so it is pressed through its own click().
    TestSession::get<tz::ClickLabel>("FrmP", "lblBack")->click();
    // The form unloads and "sci" appears through queued events, so the checks come after settle.
    TestSession::settle();
    EXPECT_FALSE(tz::Forms::isLoaded("FrmP"));
    EXPECT_TRUE(tz::Forms::isVisible("sci"));
}
