#include "common/Form.h"

#include "common/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "common/Units.h"

namespace tz {

// The window's own painting and mouse handling work in design coordinates: the canvas
// draws the window's picture on itself and hands mouse events on to the window.
class FormCanvas : public QWidget {
public:
    explicit FormCanvas(Form* form) : form_(form) { setObjectName(QStringLiteral("tzCanvas")); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        form_->paintOnCanvas(painter, event->region());
    }
    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            QMouseEvent copy(mouse->type(), mouse->position(), mouse->scenePosition(), mouse->globalPosition(),
                             mouse->button(), mouse->buttons(), mouse->modifiers());
            QCoreApplication::sendEvent(form_, &copy);
            return true;
        }
        default: return QWidget::event(event);
        }
    }

private:
    Form* form_;
};

namespace {

// Keys travel on to the window (arrow keys of games, Enter, Escape): scrolling follows
// the focus instead.
class FormScroller : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    // The whole control comes into view (the scroll area's own way shows only a text
    // box's cursor), with a little room around it when there is room.
    void bringIntoView(const QWidget* control)
    {
        const QRect place(control->mapTo(widget(), QPoint(0, 0)), control->size());
        const auto follow = [](QScrollBar* bar, int from, int to, int view) {
            const int room = std::clamp((view - (to - from)) / 2, 0, 8);
            if (to + room > bar->value() + view) bar->setValue(to + room - view);
            if (from - room < bar->value()) bar->setValue(from - room);
        };
        follow(horizontalScrollBar(), place.left(), place.right() + 1, viewport()->width());
        follow(verticalScrollBar(), place.top(), place.bottom() + 1, viewport()->height());
    }

protected:
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
    // Focus changes scroll through bringIntoView.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

// Room for a title bar and borders, which a window does not know before it is shown.
constexpr QSize kFrameAllowance(16, 48);

bool explicitlyHidden(const QWidget* w)
{
    return w->testAttribute(Qt::WA_WState_Hidden) && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

}   // namespace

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

// The focus moves while the widget part is torn down, after this part is gone.
Form::~Form() { disconnect(followFocus_); }

QWidget* Form::canvas() { return canvas_ ? canvas_.data() : this; }

QScrollArea* Form::scroller() const { return scroller_; }

void Form::scrollIntoView(const QWidget* control)
{
    if (canvas_ && control && canvas_->isAncestorOf(control))
        static_cast<FormScroller*>(scroller_.data())->bringIntoView(control);
}

void Form::setVisible(bool visible)
{
    if (visible) fitToScreen();
    QWidget::setVisible(visible);
}

void Form::fitToScreen()
{
    if (fitted_) return;
    fitted_ = true;
    const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
    if (layout() || !display) return;   // Qt layouts size the window themselves
    const QRect area = display->availableGeometry();
    const QSize room = area.size() - kFrameAllowance;
    const bool fixed = minimumSize() == maximumSize();
    const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QRect extent(QPoint(0, 0), size());
    if (!fixed)
        for (const QWidget* w : children)
            if (!w->isWindow() && !explicitlyHidden(w)) extent |= w->geometry();
    const QSize design = extent.size();
    const bool fits = design.width() <= room.width() && design.height() <= room.height();
    if (fits && !startsMaximized()) return;

    QWidget* focus = focusWidget();
    scroller_ = new FormScroller(this);
    scroller_->setObjectName(QStringLiteral("tzScroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setAlignment(Qt::AlignCenter);
    scroller_->setWidgetResizable(true);
    scroller_->viewport()->setBackgroundRole(QPalette::Window);
    scroller_->viewport()->setAutoFillBackground(true);
    canvas_ = new FormCanvas(this);
    canvas_->setMinimumSize(design);
    canvas_->setMaximumSize(design);
    canvas_->resize(design);
    // Background moves reach a window that tracks the mouse, even beside the canvas.
    for (QWidget* w : {static_cast<QWidget*>(scroller_.data()), scroller_->viewport(), canvas_.data()})
        w->setMouseTracking(hasMouseTracking());
    scroller_->setWidget(canvas_);
    for (QWidget* w : children)
        if (!w->isWindow()) moveOntoCanvas(w);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(scroller_);
    if (focus) focus->setFocus(Qt::OtherFocusReason);
    followFocus_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { scrollIntoView(now); });

    if (fits) return;
    // Fixed windows get exactly the room they need; sizable ones (also when restored from
    // maximised) no more than the screen holds.
    QSize size = design.boundedTo(room);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (size.height() < design.height()) size.setWidth(std::min(size.width() + bar, room.width()));
    if (size.width() < design.width()) size.setHeight(std::min(size.height() + bar, room.height()));
    if (fixed)
        setFixedSize(size);
    else
        resize(size);
    move(area.center() - rect().center());
}

void Form::moveOntoCanvas(QWidget* child)
{
    const bool shown = !child->isHidden();
    child->setParent(canvas_);
    if (shown) child->show();
}

void Form::paintOnCanvas(QPainter& painter, const QRegion& region)
{
    paintingCanvas_ = true;
    render(&painter, QPoint(), region, {});
    paintingCanvas_ = false;
}

bool Form::event(QEvent* event)
{
    if (!canvas_) return QWidget::event(event);
    switch (event->type()) {
    case QEvent::Paint:
        // The window's own picture is drawn on the canvas, in the canvas's coordinates.
        if (paintingCanvas_) break;
        canvas_->update();
        return true;
    case QEvent::ChildPolished: {
        // A control made after the first show joins the others on the canvas.
        QPointer<QWidget> child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
        if (child && child != scroller_ && !child->isWindow())
            QMetaObject::invokeMethod(
                this,
                [this, child] {
                    if (child && canvas_ && child->parentWidget() == this && !child->isWindow()) moveOntoCanvas(child);
                },
                Qt::QueuedConnection);
        break;
    }
    case QEvent::Resize: {
        if (followsWindow_) break;
        // A window that places its controls by its own size gets a canvas of that size.
        std::vector<std::pair<QPointer<QWidget>, QRect>> before;
        for (QWidget* w : canvas_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            before.emplace_back(w, w->geometry());
        const bool handled = QWidget::event(event);
        for (const auto& [w, place] : before)
            if (w && w->geometry() != place) followsWindow_ = true;
        if (followsWindow_) canvas_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return handled;
    }
    default: break;
    }
    return QWidget::event(event);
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
        // An option button or check box leaves Enter to the default button.
        auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
        QAbstractButton* target = focused && !focused->isCheckable() ? focused : defaultButton_.data();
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
