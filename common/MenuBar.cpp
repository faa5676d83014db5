/*
 * Builds a menu bar and the body below it. Qt's adjustSize() sets the bar to its own size hint, so
 * each step that calls it fixes the width to the window's again.
 */
#include "common/MenuBar.h"

#include <QAction>
#include <QMenuBar>

namespace tz {

QMenuBar* addMenuBar(QWidget* form)
{
    auto* bar = new QMenuBar(form);
    bar->setFixedWidth(form->width());
    return bar;
}

QMenu* addMenu(QMenuBar* bar, const QString& name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->menuAction()->setObjectName(name);
    bar->adjustSize();
    // The bar takes its height for the new menu, then gets back the window's full width.
    bar->setFixedWidth(bar->parentWidget()->width());
    return menu;
}

QAction* addMenuItem(QWidget* menu, const QString& name, const QString& caption, std::function<void()> action,
                     const QKeySequence& shortcut)
{
    auto* item = new QAction(caption, menu);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    // The menu is the connection's context, so the connection ends with the menu; an empty action
    // does nothing.
    QObject::connect(item, &QAction::triggered, menu, [action = std::move(action)] {
        if (action) action();
    });
    menu->addAction(item);
    if (auto* bar = qobject_cast<QMenuBar*>(menu)) bar->adjustSize();
    return item;
}

QWidget* addBodyBelow(QWidget* form, QMenuBar* bar)
{
    bar->adjustSize();
    bar->setFixedWidth(form->width());
    auto* body = new QWidget(form);
    // The body starts at the bar's height and fills the rest, so the form must already have its
    // final size.
    body->setGeometry(0, bar->height(), form->width(), form->height() - bar->height());
    return body;
}

}   // namespace tz
