/*
 * Tests the layout check in three ways. A fixture window holds each fault next to a sound
 * counterpart, and the keys of its findings must equal an expected set exactly. Allowance matching
 * is checked case by case. Every registered window is then shown as built, and each finding that
 * no kAllowed entry excuses fails, as does a Scroll finding outside the zoom floor or a caption
 * showing a literal access-key mark; a summary line is printed at the end.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include "LayoutCheck.h"
#include "ShowAsBuilt.h"
#include "WindowDescription.h"
#include "common/Form.h"
#include "common/Forms.h"
#include "common/Shapes.h"
#include "common/ZoomPolicy.h"
#include "common/testkit/TestSession.h"

using tz::layout::Allowance;
using tz::layout::Finding;
using tz::layout::Kind;

namespace {

// Findings made on purpose, each with its reason.
constexpr Allowance kAllowed[] = {
    {Kind::Overlap, "Form12", "Image1", "Command1", "the back button lies on the stretched map picture"},
    {Kind::Overlap, "Form13", "Image1", "Command1", "the back button lies on the stretched map picture"},
    {Kind::Overlap, "FrmMathGrid", "Label6", "Label8", "the duplicate caption lies under its twin, which hides it"},
    {Kind::Overlap, "Sudoku", "Box(*)", "Box(*)",
     "the boxes are taller than the row pitch: neighbours in a column share a border"},
    {Kind::Outside, "frmCalc", "cmdNull", nullptr,
     "beyond the client area on purpose: it holds the focus so that Enter and Space press ="},
    {Kind::Text, "QuizR*", "Text3", nullptr,
     "a read-only box showing the certificate's path, which is as long as the data folder's; it scrolls"},
};

// Keeps only the part of describe() before its first ':', such as "overlap Fixture.under x over",
// so sizes in the detail do not affect the comparison; being a set, two findings with the same key
// count once.
std::set<std::string> keys(const QList<Finding>& findings)
{
    std::set<std::string> out;
    for (const Finding& f : findings) out.insert(tz::layout::describe(f).section(QLatin1Char(':'), 0, 0).toStdString());
    return out;
}

// Creates a W owned by parent, named and placed in the parent's pixel coordinates, so the check
// can name each control as "Fixture.<name>".
template <class W>
W* place(QWidget* parent, const char* name, QRect r)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(r);
    return w;
}

}   // namespace

// One small window with one of each fault and, beside each, its sound counterpart.
TEST(LayoutCheck, FindsEachFaultAndOnlyThose)
{
    QWidget window;
    window.setObjectName("Fixture");
    window.resize(300, 300);
    // 30 pixels cannot hold this caption, so this is a text finding, while "roomy" below fits and
    // must not be one.
    place<QLabel>(&window, "tight", {4, 4, 30, 20})->setText("A caption far too wide");
    place<QLabel>(&window, "roomy", {4, 30, 200, 20})->setText("Fits");
    // Word wrap does not excuse a text whose wrapped lines need more than the label's 20 pixels of
    // height.
    auto* wrapped = place<QLabel>(&window, "wrapped", {210, 4, 80, 20});
    wrapped->setWordWrap(true);
    wrapped->setText("Several words that wrap onto more lines than fit");
    place<QPushButton>(&window, "narrowButton", {4, 60, 30, 24})->setText("Calculate");
    place<QPushButton>(&window, "wideButton", {40, 60, 100, 24})->setText("&OK");
    // Fifteen digits overflow a 40-pixel line edit, so the box is a text finding.
    place<QLineEdit>(&window, "box", {150, 60, 40, 20})->setText("123456789012345");
    // "under" spans x 4..63 and y 100..123, and "over" spans x 40..99 and y 110..133, so they
    // share a 24 by 14 area; "touching" shares only the corner pixel (99,133) and is expected to
    // raise nothing.
    place<QPushButton>(&window, "under", {4, 100, 60, 24})->setText("A");
    place<QPushButton>(&window, "over", {40, 110, 60, 24})->setText("B");
    place<QPushButton>(&window, "touching", {99, 133, 20, 20})->setText("C");   // one pixel on "over"
    // The right edge reaches 280+40 = 320 in a 300-wide window, so the finding names "(window)" as
    // the other side.
    place<QPushButton>(&window, "beyond", {280, 180, 40, 24})->setText("D");
    place<QPushButton>(&window, "mouseOnly", {150, 100, 40, 24})->setFocusPolicy(Qt::ClickFocus);
    // A read-only box with click focus is absent from the expected set, unlike "mouseOnly" with
    // the same policy.
    place<QLineEdit>(&window, "readOnly", {200, 100, 40, 20})->setReadOnly(true);
    window.findChild<QLineEdit*>("readOnly")->setFocusPolicy(Qt::ClickFocus);
    place<QPlainTextEdit>(&window, "notes", {200, 130, 90, 40});
    // 200 by 200 content in a 60 by 40 area puts "inScroll" out of view, and the finding names the
    // area, not the button.
    auto* area = place<QScrollArea>(&window, "area", {130, 150, 60, 40});
    auto* content = new QWidget;
    content->resize(200, 200);
    place<QPushButton>(content, "inScroll", {150, 150, 40, 24})->setText("E");
    area->setWidget(content);
    // Covers most of the window but is hidden, so it overlaps nothing.
    place<QPushButton>(&window, "hidden", {0, 0, 300, 200})->hide();
    // Drawn decoration beneath a control is a background; above one it hides it.
    new tz::ShapeControl(&window, "panel", tz::ShapeControl::Kind::Rectangle, {60, 3060, 1500, 600});
    // The panel was made before this button and lies beneath it, so no finding; "rule" is made
    // after "underRule", lies above it and gives the overlap.
    place<QPushButton>(&window, "onPanel", {10, 210, 60, 24})->setText("F");
    place<QPushButton>(&window, "underRule", {100, 210, 60, 24})->setText("G");
    new tz::LineControl(&window, "rule", 1500, 3300, 2400, 3300, Qt::black);
    // Plain labels cover only their texts: wide boxes with short texts may overlap.
    place<QLabel>(&window, "leftCaption", {180, 210, 100, 16})->setText("Left");
    // The boxes share x 200..279, but "Left" sits at the left and "Right" at the right, so the
    // texts do not meet.
    place<QLabel>(&window, "rightCaption", {200, 210, 90, 16})->setText("Right");
    window.findChild<QLabel*>("rightCaption")->setAlignment(Qt::AlignRight);
    auto* selectable = place<QLabel>(&window, "selectable", {180, 240, 100, 16});
    selectable->setText("Copy me");
    // Tab reaches the checked option of a group; the arrows the others.
    place<QRadioButton>(&window, "chosen", {180, 280, 50, 16})->setChecked(true);
    place<QRadioButton>(&window, "other", {235, 280, 50, 16});
    // "Overlapping" starts at x 180 and "texts" starts at x 200, both left-aligned, so the texts
    // themselves overlap.
    place<QLabel>(&window, "clash1", {180, 260, 100, 16})->setText("Overlapping");
    place<QLabel>(&window, "clash2", {200, 260, 90, 16})->setText("texts");
    selectable->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The check reads geometry of a shown window, so every control must be placed before this
    // call.
    window.show();

    const std::set<std::string> expected = {
        "text Fixture.tight",
        "text Fixture.wrapped",
        "text Fixture.narrowButton",
        "text Fixture.box",
        "overlap Fixture.under x over",
        "overlap Fixture.underRule x rule",
        "overlap Fixture.clash1 x clash2",
        "outside Fixture.beyond in (window)",
        "tab Fixture.mouseOnly",
        "tab Fixture.notes",
        "scroll Fixture.area",
    };
    const QList<Finding> found = tz::layout::checkLayout(&window);
    // Prints every finding so that a mismatch with the expected set can be read in the log.
    for (const Finding& f : found) std::printf("  %s\n", qPrintable(tz::layout::describe(f)));
    EXPECT_EQ(keys(found), expected);
}

// "tile(*)" matches any index, and an overlap matches with its two controls either way round. Two
// tiles do not match, because the other must be "board". Kind and window must match too: "Calc2"
// is not "Calc".
TEST(LayoutCheck, AllowancesMatchByPatternAndEitherOrderOfAnOverlap)
{
    const Allowance allowed[] = {
        {Kind::Overlap, "Game", "tile(*)", "board", "tiles lie on the board"},
        {Kind::Text, "Calc", "Readout", nullptr, "long numbers"},
    };
    struct Case {
        Finding finding;
        bool allowed;
    };
    const Case cases[] = {
        {{Kind::Overlap, "Game", "tile(3)", "board", ""}, true},
        {{Kind::Overlap, "Game", "board", "tile(12)", ""}, true},
        {{Kind::Overlap, "Game", "tile(3)", "tile(4)", ""}, false},
        {{Kind::Text, "Calc", "Readout", "", ""}, true},
        {{Kind::Outside, "Calc", "Readout", "(window)", ""}, false},
        {{Kind::Text, "Calc2", "Readout", "", ""}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tz::layout::isAllowed(c.finding, allowed), c.allowed) << qPrintable(tz::layout::describe(c.finding));
}

// Captions that show an ampersand on purpose.
const QStringList kShownAmpersands = {};

// Every registered window as built, on the screen TZ_SCREEN and QT_SCALE_FACTOR make. A
// window zoomed down to the floor may scroll; those are listed. No caption shows a lone
// "&" before a letter: such an "&" was meant as an access key.
TEST(LayoutCheck, EveryWindowAsBuilt)
{
    int allowed = 0;
    QStringList atFloor;
    // Smallest (zoom, name) pair seen; it starts at zoom 1 with an empty name, so only a window
    // zoomed below 1 replaces it.
    std::pair<double, QString> lowest{1, QString()};
    for (const QString& name : tz::Forms::registeredNames()) {
        // One session per window, ended at the close of each pass.
        tz::testkit::TestSession session;
        tz::Form* form = showAsBuilt(name);
        if (!form) {
            ADD_FAILURE() << qPrintable(name) << ": did not stay open after loading";
            continue;
        }
        // The epsilon lets a zoom computed to sit exactly on the floor count as at the floor
        // despite rounding.
        const bool floor = form->zoom() <= tz::kZoomFloor + 1e-9;
        lowest = std::min(lowest, std::pair(form->zoom(), name));
        if (floor) atFloor << name;
        for (const Finding& f : tz::layout::checkLayout(form)) {
            // A Scroll finding is excused only at the floor; any other finding needs an entry in
            // kAllowed.
            if (tz::layout::isAllowed(f, kAllowed) || (floor && f.kind == Kind::Scroll))
                ++allowed;
            else
                ADD_FAILURE() << qPrintable(tz::layout::describe(f)) << " (zoom " << form->zoom() << ")";
        }
        // kShownAmpersands is empty, so any caption with a literal mark fails here.
        for (const QString& control : literalAccessMarks(describeWindow(form)))
            EXPECT_TRUE(kShownAmpersands.contains(control))
                << "shows a literal access-key mark: " << qPrintable(control);
    }
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    std::printf("%d allowed findings on %dx%d; lowest zoom %.2f (%s); at the zoom floor: %s\n", allowed, screen.width(),
                screen.height(), lowest.first, qPrintable(lowest.second),
                atFloor.isEmpty() ? "none" : qPrintable(atFloor.join(QLatin1String(", "))));
}
