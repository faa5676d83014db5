#pragma once
// Menus with shortcut keys: a bar across the top of a fixed window and the client
// area below it, where the design positions start.
#include <QKeySequence>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace tz {

QMenuBar* addMenuBar(QWidget* form);
QMenu* addMenu(QMenuBar* bar, const QString& name, const QString& caption);
QAction* addMenuItem(QWidget* menu, const QString& name, const QString& caption, std::function<void()> action,
                     const QKeySequence& shortcut = {});
// The area below the bar, the full width of the window.
QWidget* addBodyBelow(QWidget* form, QMenuBar* bar);

}   // namespace tz
