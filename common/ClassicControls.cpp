/*
 * Creates classic controls through the shared placed helper, each named and positioned in twips.
 * Option buttons get an OptionKeys event filter that turns arrow keys into moveChoice over
 * optionGroup: the parent's enabled, visible, auto-exclusive radio buttons in reading order.
 * ScrollBar can wrap its end values back inside the range, and it reports each settled value
 * through change.
 */
#include "common/ClassicControls.h"

#include "common/Units.h"

#include <QKeyEvent>
#include <algorithm>

namespace tz {
namespace {

// Sets the object name, converts the twip rectangle into the widget's geometry, and returns the
// same pointer.
template <class W>
W* placed(W* widget, const QString& name, const QRect& r)
{
    widget->setObjectName(name);
    widget->setGeometry(twipRect(r.x(), r.y(), r.width(), r.height()));
    return widget;
}

// Up and Left step back through the group, Down and Right forward.
class OptionKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Any modifier other than the keypad flag leaves the key to the default handling, so
        // Shift+arrow and Ctrl+arrow pass through.
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        int step = 0;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left: step = -1; break;
        case Qt::Key_Down:
        case Qt::Key_Right: step = 1; break;
        default: return false;
        }
        // Returning true stops the arrow from reaching the button itself.
        moveChoice(optionGroup(static_cast<QRadioButton*>(watched)), step);
        return true;
    }
};

}   // namespace

QList<QRadioButton*> optionGroup(const QRadioButton* member)
{
    QList<QRadioButton*> group;
    const QWidget* parent = member->parentWidget();
    // A button with no parent forms a group of its own.
    if (!parent) return {const_cast<QRadioButton*>(member)};
    for (QRadioButton* option : parent->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (option->autoExclusive() && option->isEnabled() && !option->isHidden()) group << option;
    // stable_sort keeps child order for buttons at the same position.
    std::stable_sort(group.begin(), group.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return group;
}

QRadioButton* moveChoice(const QList<QRadioButton*>& group, int step)
{
    if (group.isEmpty()) return nullptr;
    const auto chosen = std::find_if(group.begin(), group.end(), [](const QRadioButton* o) { return o->isChecked(); });
    const qsizetype n = group.size();
    qsizetype next = step > 0 ? 0 : n - 1;
    // Adding n before the second modulo keeps the index non-negative. With 4 options and the first
    // one chosen, step -1 gives ((0 - 1) % 4 + 4) % 4 = 3, the last option.
    if (chosen != group.end()) next = (((chosen - group.begin()) + step) % n + n) % n;
    QRadioButton* option = group.at(next);
    option->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // click() checks the option and emits clicked. It is skipped when the option is already
    // checked, so its handlers do not fire again.
    if (!option->isChecked()) option->click();
    return option;
}

QGroupBox* addFrame(QWidget* parent, const QString& name, const QString& caption, const QRect& r)
{
    return placed(new QGroupBox(caption, parent), name, r);
}

QRadioButton* addOptionButton(QWidget* parent, const QString& name, const QString& caption, const QRect& r)
{
    auto* option = placed(new QRadioButton(caption, parent), name, r);
    // The filter is a child of the option, so it is deleted along with it.
    option->installEventFilter(new OptionKeys(option));
    return option;
}

QCheckBox* addCheckBox(QWidget* parent, const QString& name, const QString& caption, const QRect& r)
{
    return placed(new QCheckBox(caption, parent), name, r);
}

QComboBox* addComboBox(QWidget* parent, const QString& name, const QRect& r, const QStringList& items, bool editable)
{
    auto* box = placed(new QComboBox(parent), name, r);
    box->addItems(items);
    if (editable) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);   // no completion from the items
    }
    return box;
}

QListWidget* addListBox(QWidget* parent, const QString& name, const QRect& r, const QStringList& items)
{
    auto* list = placed(new QListWidget(parent), name, r);
    list->addItems(items);
    return list;
}

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent, bool wrap)
    : QScrollBar(orientation, parent), wrap_(wrap)
{
    connect(this, &QScrollBar::valueChanged, this, &ScrollBar::valueMoved);
}

void ScrollBar::valueMoved(int value)
{
    // The wrapped value comes back through valueChanged; only that one is reported.
    if (wrap_ && maximum() - minimum() >= 2) {
        // On a range of 0 to 13, reaching 0 sets 12 and reaching 13 sets 1. setValue comes back
        // through valueChanged with the inner value, and that value is the one emitted. A range
        // narrower than 2 does not wrap.
        if (value == minimum()) return setValue(maximum() - 1);
        if (value == maximum()) return setValue(minimum() + 1);
    }
    emit change(value);
}

ScrollBar* addScrollBar(QWidget* parent, const QString& name, Qt::Orientation orientation, const QRect& r,
                        const ScrollRange& range)
{
    auto* bar = placed(new ScrollBar(orientation, parent, range.wrap), name, r);
    bar->setRange(range.min, range.max);
    bar->setSingleStep(range.smallChange);
    bar->setPageStep(range.largeChange);
    bar->setValue(range.value);
    return bar;
}

}   // namespace tz
