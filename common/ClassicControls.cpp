#include "common/ClassicControls.h"

#include "common/Units.h"

namespace tz {
namespace {

template <class W>
W* placed(W* widget, const QString& name, const QRect& r)
{
    widget->setObjectName(name);
    widget->setGeometry(twipRect(r.x(), r.y(), r.width(), r.height()));
    return widget;
}

}   // namespace

QGroupBox* addFrame(QWidget* parent, const QString& name, const QString& caption, const QRect& r)
{
    return placed(new QGroupBox(caption, parent), name, r);
}

QRadioButton* addOptionButton(QWidget* parent, const QString& name, const QString& caption, const QRect& r)
{
    return placed(new QRadioButton(caption, parent), name, r);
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
