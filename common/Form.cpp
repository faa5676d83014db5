#include "common/Form.h"

#include "common/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

#include "common/Units.h"

namespace tz {

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) { setAttribute(Qt::WA_DeleteOnClose, false); }

void Form::unload()
{
    const NavRow row = navRow();
    if (row.closeBoxReturns && !row.returnTo.isEmpty()) Forms::show(row.returnTo);
}

Answer Form::tell(const Message& message) { return msgBox(message); }

void Form::goBack()
{
    const QString returnTo = navRow().returnTo;
    if (!returnTo.isEmpty()) Forms::show(returnTo);
    Forms::unload(formName());
}

void Form::setKeyPreview(bool on)
{
    if (on == keyPreview_) return;
    keyPreview_ = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void Form::setFixedTwipSize(int width, int height)
{
    setFixedSize(twips(width), twips(height));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
}

void Form::setSizableTwipSize(int width, int height) { resize(twips(width), twips(height)); }

void Form::setBackground(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
}

void Form::setDialogFrame()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

bool Form::previewKey(QKeyEvent*) { return false; }

void Form::closeEvent(QCloseEvent* event)
{
    // The registry destroys the window itself (later), so the close only starts it.
    event->ignore();
    if (Forms::find(formName()) == this) Forms::unload(formName());
}

void Form::showEvent(QShowEvent* event)
{
    // With no taskbar, an applet buried under the maximised main page seems gone: keep
    // every other window transient for the main page, so it stays above it.
    const QString mainPage = QStringLiteral("Login");
    QWidget* main = formName() == mainPage ? nullptr : Forms::find(mainPage);
    if (main && main != this && !isModal()) {
        main->winId();
        winId();
        if (windowHandle() && main->windowHandle()) windowHandle()->setTransientParent(main->windowHandle());
    }
    QWidget::showEvent(event);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier) {
        auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
        QAbstractButton* target = focused ? focused : defaultButton_.data();
        if (target && target->isEnabled() && target->isVisible()) {
            target->click();
            return;
        }
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (cancelButton_ && cancelButton_->isEnabled() && cancelButton_->isVisible()) {
            cancelButton_->click();
            return;
        }
        if (escapeAction_) {
            escapeAction_();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!keyPreview_ || event->type() != QEvent::KeyPress || !widget || widget->window() != this)
        return QWidget::eventFilter(watched, event);
    // A key that a child ignores travels on to its parents: preview it only once.
    // (Qt builds consecutive key events at one address; isAncestorOf counts the widget itself.)
    const bool travelling =
        event == lastPreviewed_ && lastTarget_ && widget != lastTarget_ && widget->isAncestorOf(lastTarget_);
    lastPreviewed_ = event;
    lastTarget_ = widget;
    if (!travelling && previewKey(static_cast<QKeyEvent*>(event))) return true;
    return QWidget::eventFilter(watched, event);
}

}   // namespace tz
