/*
 * Tests the classic controls. The first cases cover the scroll bar: its clamping, its wrap at both
 * ends, change reports, and arrow and page steps. Next come the add functions, which name each
 * control, place it in twips through twipRect, parent it and fill it. Last are the arrow keys,
 * which move the choice among option buttons in reading order, and Enter on an option or check
 * box, which presses the default button of a tz::Form.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <vector>

#include "common/ClassicControls.h"
#include "common/Form.h"
#include "common/Units.h"

namespace {

TEST(ScrollBar, ReportsEachChangeOnceAndWrapsOnlyWhenAsked)
{
    struct Case {
        const char* name;
        // The six values, as the cases bear out, are the minimum, the maximum, the starting value
        // (setting 5 is no change), the arrow step, the page step and whether the bar wraps.
        tz::ScrollRange range;
        int set;
        int value;
        std::vector<int> reported;
    };
    // With wrap on, reaching the minimum gives max-1 and reaching the maximum gives min+1. In the
    // case {0, 32}, 40 is first clamped to 32 and then wraps to 1, and only that final value is
    // reported.
    const Case cases[] = {
        {"inside", {0, 13, 5, 1, 3, true}, 7, 7, {7}},
        {"low end wraps to the top", {0, 13, 5, 1, 3, true}, 0, 12, {12}},
        {"high end wraps to the bottom", {0, 13, 5, 1, 3, true}, 13, 1, {1}},
        {"past the end is the end, then wraps", {0, 32, 5, 1, 3, true}, 40, 1, {1}},
        {"no wrap: the end stays", {0, 13, 5, 1, 3, false}, 0, 0, {0}},
        {"no wrap: past the end is clamped", {1, 200, 5, 1, 5, false}, 500, 200, {200}},
        {"the same value is no change", {0, 13, 5, 1, 3, true}, 5, 5, {}},
    };
    for (const Case& c : cases) {
        QWidget window;
        tz::ScrollBar* bar =
            tz::addScrollBar(&window, QStringLiteral("hsbTest"), Qt::Horizontal, QRect(150, 300, 1500, 255), c.range);
        std::vector<int> reported;
        // The list is made fresh for each case, so it holds only that case's reports; wrapping
        // must not also report the passing end value.
        QObject::connect(bar, &tz::ScrollBar::change, [&reported](int v) { reported.push_back(v); });
        bar->setValue(c.set);
        EXPECT_EQ(bar->value(), c.value) << c.name;
        EXPECT_EQ(reported, c.reported) << c.name;
    }
}

TEST(ScrollBar, ArrowsAndPagesStepByTheClassicChanges)
{
    QWidget window;
    tz::ScrollBar* bar = tz::addScrollBar(&window, QStringLiteral("hsbMonth"), Qt::Horizontal,
                                          QRect(150, 300, 1500, 255), {0, 13, 12, 1, 3, true});
    EXPECT_EQ(bar->objectName(), "hsbMonth");
    // The rectangle is given in twips, so the geometry is compared with twipRect of the same
    // numbers.
    EXPECT_EQ(bar->geometry(), tz::twipRect(150, 300, 1500, 255));
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);   // 13 comes back as 1
    EXPECT_EQ(bar->value(), 1);
    // 1 plus the page step of 3 gives 4; the page step back gives 1, and one arrow step gives 0,
    // which wraps to 12.
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar->value(), 4);
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);   // 0 comes back as 12
    EXPECT_EQ(bar->value(), 12);
}

TEST(ClassicControls, EachIsNamedPlacedAndFilled)
{
    QWidget window;
    QGroupBox* frame =
        tz::addFrame(&window, QStringLiteral("Frame1"), QStringLiteral("Options"), QRect(120, 120, 3000, 1500));
    QRadioButton* option =
        tz::addOptionButton(frame, QStringLiteral("optA"), QStringLiteral("&A"), QRect(120, 300, 1200, 300));
    QCheckBox* check = tz::addCheckBox(&window, QStringLiteral("chkB"), QStringLiteral("B"), QRect(0, 0, 900, 300));
    // The final true makes the list editable, which the typed text below relies on.
    QComboBox* combo = tz::addComboBox(&window, QStringLiteral("cboC"), QRect(0, 0, 900, 300), {"x", "y"}, true);
    QListWidget* list = tz::addListBox(&window, QStringLiteral("lstD"), QRect(0, 0, 900, 900), {"p", "q", "r"});
    // The option's parent is the frame, so this finds it only because findChild searches the whole
    // tree.
    EXPECT_EQ(window.findChild<QRadioButton*>(QStringLiteral("optA")), option);
    EXPECT_EQ(option->parentWidget(), frame);
    EXPECT_EQ(frame->title(), "Options");
    EXPECT_EQ(option->geometry(), tz::twipRect(120, 300, 1200, 300));
    EXPECT_EQ(check->text(), "B");
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(list->count(), 3);
    // An editable list keeps a typed text as typed: no completion, nothing added.
    combo->setEditText(QStringLiteral("y2"));
    EXPECT_EQ(combo->currentText(), "y2");
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->completer(), nullptr);
}

TEST(OptionButtons, TheArrowsMoveTheChoiceThroughTheGroupAndWrap)
{
    QWidget window;
    QGroupBox* frame = tz::addFrame(&window, QStringLiteral("Frame1"), QStringLiteral("Base"), QRect(0, 0, 6000, 1500));
    // Made out of reading order: the keys follow the places, not the making.
    const struct {
        const char* name;
        QRect place;
    } places[] = {{"optHex", {3000, 300, 1200, 300}},
                  {"optBin", {120, 300, 1200, 300}},
                  {"optOff", {1560, 300, 1200, 300}},
                  {"optDec", {120, 900, 1200, 300}}};
    QList<QRadioButton*> clicked;
    for (const auto& p : places) {
        QRadioButton* option = tz::addOptionButton(frame, QString::fromLatin1(p.name), QString(), p.place);
        QObject::connect(option, &QRadioButton::clicked, [&clicked, option] { clicked << option; });
    }
    const auto option = [&frame](const char* name) {
        return frame->findChild<QRadioButton*>(QString::fromLatin1(name));
    };
    option("optOff")->setEnabled(false);                                                              // skipped
    tz::addOptionButton(&window, QStringLiteral("optOther"), QString(), QRect(0, 1800, 1200, 300));   // another group
    window.show();

    option("optBin")->setFocus();
    const struct {
        Qt::Key key;
        const char* chosen;
    } steps[] = {{Qt::Key_Right, "optBin"}, {Qt::Key_Right, "optHex"}, {Qt::Key_Down, "optDec"},
                 {Qt::Key_Down, "optBin"},  {Qt::Key_Up, "optDec"},    {Qt::Key_Left, "optHex"}};
    // Nothing chosen yet: the first step forward chooses the first option.
    for (const auto& step : steps) {
        clicked.clear();
        QTest::keyClick(window.focusWidget(), step.key);
        EXPECT_TRUE(option(step.chosen)->isChecked()) << step.chosen;
        EXPECT_EQ(window.focusWidget(), option(step.chosen)) << step.chosen;
        EXPECT_EQ(clicked, QList<QRadioButton*>{option(step.chosen)}) << step.chosen;
    }
    // optOther has a different parent, so the arrows never reach it.
    EXPECT_FALSE(window.findChild<QRadioButton*>(QStringLiteral("optOther"))->isChecked());
    // Modified arrows are not the group's.
    QTest::keyClick(option("optHex"), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_TRUE(option("optHex")->isChecked());
}

// Return and keypad Enter on an option or a check box press the default button once each and
// toggle neither control.
TEST(OptionButtons, EnterOnAnOptionOrCheckBoxPressesTheDefaultButton)
{
    tz::Form form;
    QRadioButton* option = tz::addOptionButton(&form, QStringLiteral("opt1"), QString(), QRect(0, 0, 1200, 300));
    QCheckBox* check = tz::addCheckBox(&form, QStringLiteral("chk1"), QString(), QRect(0, 600, 1200, 300));
    auto* ok = new QPushButton(QStringLiteral("OK"), &form);
    auto* other = new QPushButton(QStringLiteral("Other"), &form);
    form.setDefaultButton(ok);
    int oks = 0, others = 0;
    QObject::connect(ok, &QPushButton::clicked, [&oks] { ++oks; });
    QObject::connect(other, &QPushButton::clicked, [&others] { ++others; });
    form.show();
    option->setFocus();
    QTest::keyClick(option, Qt::Key_Return);
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Enter);
    EXPECT_EQ(oks, 2);
    EXPECT_FALSE(option->isChecked());
    EXPECT_FALSE(check->isChecked());
    // A focused push button still takes Enter itself.
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(others, 1);
    EXPECT_EQ(oks, 2);
}

}   // namespace
