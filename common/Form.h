#pragma once
// Base of every window of the main program. A window builds its controls in its
// constructor (design values), fills them in load(), and says in unload() what
// closing it does. Controls carry their design names as Qt object names; a control
// array element is named "Name(index)".
#include "common/Forms.h"
#include "common/Message.h"

#include <QPointer>
#include <QWidget>

#include <QAbstractButton>
#include <functional>
class QKeyEvent;
class QPainter;
class QRegion;
class QScrollArea;

namespace tz {

class DesignZoom;

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    QString formName() const { return objectName(); }
    NavRow navRow() const { return Forms::navRow(formName()); }

    // Load step: runs once per load, after construction, before the first show.
    virtual void load() {}
    // Unload step: runs on every way of closing but End. By default it shows the
    // return window when the close box returns there.
    virtual void unload();
    // Activation: runs each time the window is shown through the registry.
    virtual void activated() {}

    // Shows a message the rules returned; the answer is the button pressed.
    Answer tell(const Message& message);

    // The back or exit control: show the return window, then close this one.
    void goBack();

    bool startsMaximized() const { return maximized_; }
    // Enter clicks the focused push button, else this one.
    void setDefaultButton(QAbstractButton* button) { defaultButton_ = button; }
    // Escape clicks this one.
    void setCancelButton(QAbstractButton* button) { cancelButton_ = button; }
    // Escape runs this, for a window whose way back is not a button. Without either,
    // Escape goes back to the return window as goBack() does, or does what the close box
    // does when there is none; a window without a way back says so (setNoWayBack).
    void setEscapeAction(std::function<void()> action) { escapeAction_ = std::move(action); }
    // Keys reach previewKey() before the focused control.
    void setKeyPreview(bool on);

    // What the controls stand on. A window that zooms (it can grow, its design does not
    // fit the screen, or the user zoomed it) moves its controls onto a canvas inside a
    // scroll area, where the design is drawn at zoom() (see ZoomPolicy.h): centred when
    // there is room, scrolling only below the floor. Otherwise the window itself.
    QWidget* canvas();
    QScrollArea* scroller() const;
    double zoom() const;
    // The window's size in design units, for its own painting and mouse handling.
    QSize designSize() const { return design_.isEmpty() ? size() : design_; }
    // The user's zoom of this window, one step at a time (Ctrl+Plus, Ctrl+Minus, Ctrl+0);
    // kept in the settings under the window's name.
    void zoomIn();
    void zoomOut();
    void resetZoom();
    // The control at a point of the design (the window's own mouse events come in design
    // units), or null over bare background.
    QWidget* controlAt(const QPointF& designPoint);
    // Scrolls the canvas so that the control stands whole in view (its top-left part when
    // it is larger than the window); focus changes do this by themselves.
    void scrollIntoView(const QWidget* control);
    void setVisible(bool visible) override;

protected:
    // Fixed window of the given design size in twips, centred on the screen.
    void setFixedTwipSize(int width, int height);
    void setSizableTwipSize(int width, int height);
    void setStartMaximized(bool on) { maximized_ = on; }
    // For a window that places its controls by its own size in resizeEvent: it fills any
    // window itself, so it is neither zoomed nor moved onto a canvas.
    void setPlacesControlsItself() { placesControlsItself_ = true; }
    // For a window without a way back (the main page, the splash): Escape does nothing.
    void setNoWayBack() { noWayBack_ = true; }
    void setBackground(const QColor& color);
    // Title bar with only a close box (no minimise or maximise box).
    void setDialogFrame();

    // Return true to consume the key.
    virtual bool previewKey(QKeyEvent* event);

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class FormCanvas;
    friend class Forms;
    void fitToScreen();
    void makeCanvas();
    void moveOntoCanvas(QWidget* child);
    void paintOnCanvas(QPainter& painter, const QRegion& region);
    bool isFixed() const { return minimumSize() == maximumSize(); }
    QRect screenArea() const;
    void updateZoom();
    void showScrollBars(QSize canvas, QSize space);
    void setUserZoom(double factor);
    bool zoomKey(const QKeyEvent* event);

    QPointer<QScrollArea> scroller_;
    QPointer<QWidget> canvas_;
    DesignZoom* zoom_ = nullptr;
    QSize design_;
    double userZoom_ = 1;
    QMetaObject::Connection followFocus_;
    bool fitted_ = false;
    bool placesControlsItself_ = false;
    bool noWayBack_ = false;
    bool paintingCanvas_ = false;
    QPointer<QAbstractButton> defaultButton_;
    QPointer<QAbstractButton> cancelButton_;
    std::function<void()> escapeAction_;
    bool maximized_ = false;
    bool keyPreview_ = false;
    const QEvent* lastPreviewed_ = nullptr;
    QPointer<QWidget> lastTarget_;
};

}   // namespace tz
