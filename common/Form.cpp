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

#include "common/DesignZoom.h"
#include "common/FocusRing.h"
#include "common/Settings.h"
#include "common/Units.h"
#include "common/ZoomPolicy.h"

namespace tz {

// The window's own painting and mouse handling work in design coordinates: the canvas
// draws the window's picture on itself, zoomed, and hands mouse events on to the window
// at their design positions.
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
            const double zoom = form_->zoom();
            QMouseEvent copy(mouse->type(), mouse->position() / zoom, mouse->scenePosition(), mouse->globalPosition(),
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

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    installFocusRing();
    installZoomedStyle();
}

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

double Form::zoom() const { return zoom_ ? zoom_->factor() : 1.0; }

QWidget* Form::controlAt(const QPointF& designPoint) { return canvas()->childAt((designPoint * zoom()).toPoint()); }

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

QRect Form::screenArea() const
{
    const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
    return display ? display->availableGeometry() : QRect();
}

void Form::fitToScreen()
{
    if (fitted_) return;
    fitted_ = true;
    const QRect area = screenArea();
    if (layout() || area.isEmpty()) return;   // Qt layouts size the window themselves
    QRect extent(QPoint(0, 0), size());
    if (!isFixed())
        for (const QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isWindow() && !explicitlyHidden(w)) extent |= w->geometry();
    design_ = extent.size();
    userZoom_ = userFactorFromText(getSetting(applicationTitle(), QStringLiteral("Zoom"), formName(), {}));
    const QSize room = area.size() - kFrameAllowance;
    const bool fits = design_.width() <= room.width() && design_.height() <= room.height();
    if (fits && isFixed() && userZoom_ == 1) return;
    // A window never sized keeps the size it has now: shown, it would shrink to its layout.
    if (!testAttribute(Qt::WA_Resized)) resize(size());
    // A window that places its controls by its own size fills any window itself.
    if (!placesControlsItself_) makeCanvas();
    if (isFixed()) return updateZoom();
    // A sizable window (also when restored from maximised) starts no larger than the screen holds.
    if (!fits) {
        resize(fixedWindowZoom(design_, room, 1).window.boundedTo(room));
        move(area.center() - rect().center());
    }
    updateZoom();
}

void Form::makeCanvas()
{
    QWidget* focus = focusWidget();
    const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    scroller_ = new FormScroller(this);
    scroller_->setObjectName(QStringLiteral("tzScroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setAlignment(Qt::AlignCenter);
    scroller_->setWidgetResizable(true);
    scroller_->viewport()->setBackgroundRole(QPalette::Window);
    scroller_->viewport()->setAutoFillBackground(true);
    canvas_ = new FormCanvas(this);
    canvas_->setMinimumSize(design_);
    canvas_->setMaximumSize(design_);
    canvas_->resize(design_);
    // Background moves reach a window that tracks the mouse, even beside the canvas.
    for (QWidget* w : {static_cast<QWidget*>(scroller_.data()), scroller_->viewport(), canvas_.data()})
        w->setMouseTracking(hasMouseTracking());
    scroller_->setWidget(canvas_);
    for (QWidget* w : children)
        if (!w->isWindow()) moveOntoCanvas(w);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(scroller_);
    zoom_ = new DesignZoom(canvas_, font());
    if (focus) focus->setFocus(Qt::OtherFocusReason);
    followFocus_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { scrollIntoView(now); });
}

void Form::updateZoom()
{
    if (!zoom_) return;
    if (!isFixed()) {
        zoom_->setFactor(sizableWindowZoom(design_, size(), userZoom_));
        showScrollBars(zoomedSize(design_, zoom_->factor()), size());
        return;
    }
    // A fixed window takes the size its zoomed design needs, as far as the screen holds it,
    // and keeps its middle where it was.
    const QRect area = screenArea();
    const QSize room = area.size() - kFrameAllowance;
    const FixedZoom fixed = fixedWindowZoom(design_, room, userZoom_);
    zoom_->setFactor(fixed.zoom);
    showScrollBars(fixed.window, room);
    QSize size = fixed.window.boundedTo(room);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (size.height() < fixed.window.height()) size.setWidth(std::min(size.width() + bar, room.width()));
    if (size.width() < fixed.window.width()) size.setHeight(std::min(size.height() + bar, room.height()));
    const QPoint middle = isVisible() ? geometry().center() : area.center();
    setFixedSize(size);
    QRect place(QPoint(), size);
    place.moveCenter(middle);
    move(std::clamp(place.left(), area.left(), std::max(area.left(), area.right() - size.width())),
         std::clamp(place.top(), area.top(), std::max(area.top(), area.bottom() - size.height())));
}

void Form::showScrollBars(QSize canvas, QSize space)
{
    // Above the floor the zoomed design fits by its making: no bar, not even for the one
    // pass of the event loop a scroll area takes to notice that it needs none.
    const bool scrolls = canvas.width() > space.width() || canvas.height() > space.height();
    const Qt::ScrollBarPolicy policy = scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    scroller_->setHorizontalScrollBarPolicy(policy);
    scroller_->setVerticalScrollBarPolicy(policy);
    canvas_->setFixedSize(canvas);
}

void Form::setUserZoom(double factor)
{
    if (placesControlsItself_ || (!scroller_ && layout())) return;
    fitToScreen();
    userZoom_ = factor;
    saveSetting(applicationTitle(), QStringLiteral("Zoom"), formName(), QString::number(factor));
    if (!canvas_) makeCanvas();
    updateZoom();
}

void Form::zoomIn() { setUserZoom(largerUserFactor(userZoom_)); }
void Form::zoomOut() { setUserZoom(smallerUserFactor(userZoom_)); }
void Form::resetZoom() { setUserZoom(1); }

void Form::moveOntoCanvas(QWidget* child)
{
    const bool shown = !child->isHidden();
    child->setParent(canvas_);
    if (zoom_) zoom_->adopt(child);
    if (shown) child->show();
}

void Form::paintOnCanvas(QPainter& painter, const QRegion& region)
{
    const double zoom = this->zoom();
    painter.scale(zoom, zoom);
    const QRect designPart = QRectF(QRectF(region.boundingRect()).topLeft() / zoom,
                                    QRectF(region.boundingRect()).bottomRight() / zoom + QPointF(1, 1))
                                 .toAlignedRect();
    paintingCanvas_ = true;
    render(&painter, QPoint(), QRegion(designPart), {});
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
        const bool handled = QWidget::event(event);
        if (!isFixed()) updateZoom();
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
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !noWayBack_) {
        if (cancelButton_ && cancelButton_->isEnabled() && cancelButton_->isVisible())
            cancelButton_->click();
        else if (escapeAction_)
            escapeAction_();
        else if (!navRow().returnTo.isEmpty())
            goBack();
        else
            close();
        return;
    }
    if (zoomKey(event)) return;
    QWidget::keyPressEvent(event);
}

bool Form::zoomKey(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mods != Qt::ControlModifier) return false;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: zoomIn(); return true;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: zoomOut(); return true;
    case Qt::Key_0: resetZoom(); return true;
    default: return false;
    }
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
