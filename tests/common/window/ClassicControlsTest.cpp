#include <gtest/gtest.h>

#include <vector>

#include "common/ClassicControls.h"
#include "common/Units.h"

namespace {

TEST(ScrollBar, ReportsEachChangeOnceAndWrapsOnlyWhenAsked)
{
    struct Case {
        const char* name;
        tz::ScrollRange range;
        int set;
        int value;
        std::vector<int> reported;
    };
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
    EXPECT_EQ(bar->geometry(), tz::twipRect(150, 300, 1500, 255));
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);   // 13 comes back as 1
    EXPECT_EQ(bar->value(), 1);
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
    QComboBox* combo = tz::addComboBox(&window, QStringLiteral("cboC"), QRect(0, 0, 900, 300), {"x", "y"}, true);
    QListWidget* list = tz::addListBox(&window, QStringLiteral("lstD"), QRect(0, 0, 900, 900), {"p", "q", "r"});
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

}   // namespace
