#pragma once
// Draws a classic design at a uniform zoom by laying it out again: every control below
// the root keeps its design place, size limits and font, and shows them multiplied by
// the zoom, so text and drawing stay crisp at any factor. Code that later moves, resizes
// or sets the font of a control speaks design values as before: the change is read as
// the new design and shown zoomed. (A coordinate set to exactly the value it shows stays
// as it was: a read-back `move(x, w->y())` keeps the design y.)
#include <QFont>
#include <QHash>
#include <QObject>
#include <QRect>
#include <optional>

class QWidget;

namespace tz {

class DesignZoom : public QObject {
    Q_OBJECT
public:
    // The root's children and everything they hold join at once; later ones when added.
    DesignZoom(QWidget* root, const QFont& designFont);

    double factor() const { return factor_; }
    void setFactor(double factor);

    // The design rectangle on the root, zoomed, edges rounded so that neighbours still meet.
    QRect zoomed(const QRect& design) const;

    // A control put on the root now joins at once (others join when the event loop next runs).
    void adopt(QWidget* control);
    // Where the design places a control (its own geometry if the design does not place it).
    QRect designGeometry(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Design {
        bool placed = false;   // its parent has no Qt layout: the design places it
        QRect geometry;
        QSize minimum, maximum;
        std::optional<QFont> font;
        QRect shownGeometry;
        QSize shownMinimum, shownMaximum;
        QFont shownFont;
    };

    void adoptChildren(QWidget* parent);
    void show(QWidget* control, Design& design);
    // Take what code changed since the last show as the new design; true when it did.
    bool learnPlace(QWidget* control, Design& design);
    bool learnFont(QWidget* control, Design& design);
    QSize zoomedLimit(QSize design, int unset) const;
    QFont zoomedFont(const QFont& design) const;

    QWidget* root_;
    QFont designFont_;
    double factor_ = 1;
    bool showing_ = false;
    QHash<QWidget*, Design> designs_;
};

// The design size of a control the design places, kept on it as this property: its
// shown size is rounded to whole pixels.
inline constexpr char kDesignSizeProperty[] = "tzDesignSize";

// The zoom a control is shown at: that of the design it belongs to, 1 outside any.
double zoomOf(const QWidget* control);

// Once per program; every Form does it when it is made. The style's own parts of a
// control (check marks, option circles, scroll bars, button icons) take its zoom too.
void installZoomedStyle();

// Where the design places a control, whatever the zoom its window is shown at.
QRect designGeometry(QWidget* control);

// adjustSize() for a control that may be zoomed: its size hint is in shown pixels, the
// size code gives it in design ones.
void adjustDesignSize(QWidget* control);

}   // namespace tz
