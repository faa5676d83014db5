/*
 * Scales a window's hand-placed controls and fonts by a zoom factor while keeping each control's
 * design values. DesignZoom, a child of the root, records each adopted control's geometry, size
 * limits and own font, and show() applies them multiplied by factor_. Its event filter takes
 * moves, resizes and font changes made by other code as new design values and shows them zoomed.
 * showing_ keeps its own changes from being learned back. The factor is stored on the root as a
 * property, so zoomOf and ZoomedStyle can scale style metrics per widget.
 */
#include "common/DesignZoom.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QChildEvent>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QProxyStyle>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QWidget>
#include <cmath>

namespace tz {
namespace {

// Dynamic property on the root holding the current factor.
constexpr const char* kZoomProperty = "tzZoom";

// Controls whose children are their own business (scroll bars, editors, pages): only
// their own place and font follow the design.
bool holdsControls(const QWidget* w)
{
    // True for plain containers such as frames, whose children are adopted too.
    return !(qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractButton*>(w) ||
             qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
             qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
             qobject_cast<const QTabBar*>(w) || qobject_cast<const QTabWidget*>(w) ||
             qobject_cast<const QProgressBar*>(w) || qobject_cast<const QMenuBar*>(w) ||
             qobject_cast<const QCalendarWidget*>(w) || qobject_cast<const QSplitter*>(w));
}

// Qt's own parts ("qt_") and ours (the canvas, the focus ring: "tz") are no part of a design.
bool isControl(const QObject* o)
{
    const auto* w = qobject_cast<const QWidget*>(o);
    // Windows, such as dialogs parented to the form, are not scaled as controls.
    return w && !w->isWindow() && !w->objectName().startsWith(QLatin1String("qt_")) &&
           !w->objectName().startsWith(QLatin1String("tz"));
}

// Rounds half away from zero: 15 at 1.5 gives 23.
int zoomedLength(int design, double factor) { return int(std::lround(design * factor)); }

// Glyphs do not grow exactly with the point size: a caption that filled its label in the
// design can overflow it by a pixel or two when zoomed. It gives up to 8 % of its size.
bool textFits(const QLabel* label, const QFont& font)
{
    const int margin = label->margin();
    const QRectF room = QRectF(label->contentsRect()).adjusted(margin, margin, -margin, -margin);
    const QFontMetricsF metrics(font);
    const qreal indent =
        label->frameWidth() > 0 && label->indent() < 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
    const QSizeF needed =
        metrics.boundingRect(QRectF(0, 0, label->wordWrap() ? room.width() - indent : 1e6, 1e6), flags, label->text())
            .size();
    // Half a pixel of slack for rounding.
    return needed.width() + indent <= room.width() + 0.5 && needed.height() <= room.height() + 0.5;
}

QFont fittedFont(const QLabel* label, QFont font)
{
    const bool plain = label->textFormat() == Qt::PlainText ||
                       (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
    // Rich text, empty text and pixel-sized fonts keep the zoomed size as it is.
    if (label->text().isEmpty() || !plain || font.pointSizeF() <= 0) return font;
    const qreal full = font.pointSizeF();
    // Each step takes 1 % of the zoomed size, to 8 % at most: 12 points tries 11.88, 11.76 and on
    // down to 11.04, stopping at the first that fits.
    for (int step = 1; step <= 8 && !textFits(label, font); ++step) font.setPointSizeF(full * (1 - step / 100.0));
    return font;
}

// The frame and margins of a text box or combo box do not shrink with the zoom: one shown
// smaller than its design grows about its middle to the height its font needs.
QRect keptTall(const QWidget* control, QRect place)
{
    const bool box = qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control);
    const int needed = box ? control->sizeHint().height() : 0;
    if (needed > place.height() && control->maximumHeight() >= needed)
        place.adjust(0, -(needed - place.height()) / 2, 0, (needed - place.height() + 1) / 2);
    return place;
}

bool sameSize(const QFont& a, const QFont& b)
{
    return std::abs(a.pointSizeF() - b.pointSizeF()) < 1e-6 && a.pixelSize() == b.pixelSize();
}

}   // namespace

DesignZoom::DesignZoom(QWidget* root, const QFont& designFont) : QObject(root), root_(root), designFont_(designFont)
{
    // Set before any control is shown, so zoomOf finds it.
    root_->setProperty(kZoomProperty, factor_);
    root_->installEventFilter(this);
    // Controls already built are adopted now; later ones come through ChildAdded.
    adoptChildren(root_);
}

QRect DesignZoom::zoomed(const QRect& design) const
{
    // Each edge is rounded on its own, so controls that touch in the design still touch. At 1.5, x
    // 10 width 15 spans 15 to 38, and a neighbour at x 25 starts at 38.
    const int left = zoomedLength(design.x(), factor_);
    const int top = zoomedLength(design.y(), factor_);
    const int right = zoomedLength(design.x() + design.width(), factor_);
    const int bottom = zoomedLength(design.y() + design.height(), factor_);
    // Nothing that has a size shrinks to none.
    const int width = design.width() > 0 ? std::max(1, right - left) : 0;
    const int height = design.height() > 0 ? std::max(1, bottom - top) : 0;
    return {left, top, width, height};
}

void DesignZoom::setFactor(double factor)
{
    // Non-positive factors and the current one are ignored.
    if (factor <= 0 || std::abs(factor - factor_) < 1e-9) return;
    factor_ = factor;
    root_->setProperty(kZoomProperty, factor_);
    // The root's new font reaches its children as FontChange events; showing_ keeps the filter
    // from learning them.
    showing_ = true;
    root_->setFont(zoomedFont(designFont_));
    showing_ = false;
    for (auto it = designs_.begin(); it != designs_.end(); ++it) {
        // A hidden control moved by code has told no one yet.
        learnPlace(it.key(), it.value());
        show(it.key(), it.value());
    }
}

void DesignZoom::adoptChildren(QWidget* parent)
{
    for (QObject* child : parent->children())
        if (isControl(child)) adopt(static_cast<QWidget*>(child));
}

void DesignZoom::adopt(QWidget* control)
{
    if (!isControl(control)) return;
    // A control in a layout is sized by the layout, so only its font is zoomed.
    const bool placed = !control->parentWidget()->layout();
    if (auto it = designs_.find(control); it != designs_.end()) {
        // On a repeat adoption only the layout question is renewed; the design stays.
        it->placed = placed;
        return;
    }
    Design d;
    d.placed = placed;
    d.geometry = d.shownGeometry = control->geometry();
    d.minimum = d.shownMinimum = control->minimumSize();
    d.maximum = d.shownMaximum = control->maximumSize();
    // A font is kept only when the control set its own; otherwise it inherits the root's zoomed
    // font.
    if (control->testAttribute(Qt::WA_SetFont)) d.font = control->font();
    d.shownFont = control->font();
    Design& kept = designs_.insert(control, d).value();
    control->installEventFilter(this);
    // The map drops the entry when the control is destroyed.
    connect(control, &QObject::destroyed, this, [this, control] { designs_.remove(control); });
    // A control adopted while zoomed is shown zoomed at once.
    if (factor_ != 1) show(control, kept);
    if (holdsControls(control)) adoptChildren(control);
}

QRect DesignZoom::designGeometry(QWidget* control)
{
    auto it = designs_.find(control);
    // An unknown or laid-out control answers with its live geometry.
    if (it == designs_.end() || !it->placed) return control->geometry();
    learnPlace(control, it.value());
    return it->geometry;
}

bool DesignZoom::learnPlace(QWidget* control, Design& d)
{
    if (!d.placed) return false;
    const QRect now = control->geometry();
    const QRect& was = d.shownGeometry;
    // Each coordinate that differs from what is shown was set by code, in design units.
    const auto pick = [](int now, int shown, int design) { return now != shown ? now : design; };
    // Design x 100 is shown at 150 under 1.5. Code calls move(120, …): 120 differs from 150, so it
    // becomes the design x and is shown at 180. A coordinate still at its shown value keeps its
    // design value.
    const QRect geometry(pick(now.x(), was.x(), d.geometry.x()), pick(now.y(), was.y(), d.geometry.y()),
                         pick(now.width(), was.width(), d.geometry.width()),
                         pick(now.height(), was.height(), d.geometry.height()));
    const auto pickSize = [&pick](QSize now, QSize shown, QSize design) {
        return QSize(pick(now.width(), shown.width(), design.width()),
                     pick(now.height(), shown.height(), design.height()));
    };
    const QSize minimum = pickSize(control->minimumSize(), d.shownMinimum, d.minimum);
    const QSize maximum = pickSize(control->maximumSize(), d.shownMaximum, d.maximum);
    // A change tells the caller to show the control again.
    const bool changed = geometry != d.geometry || minimum != d.minimum || maximum != d.maximum;
    d.geometry = geometry;
    d.minimum = minimum;
    d.maximum = maximum;
    return changed;
}

bool DesignZoom::learnFont(QWidget* control, Design& d)
{
    // A control without a font of its own shows the zoomed font of its parent.
    if (!control->testAttribute(Qt::WA_SetFont)) return false;
    QFont now = control->font();
    // A known font still as it was shown: nothing new.
    if (d.font && now == d.shownFont) return false;
    // Code that changed the weight or the family of the font it read kept the shown size.
    if (d.font && sameSize(now, d.shownFont)) {
        // A 10-point design font shown at 15, then set bold by code, arrives as 15-point bold. The
        // size goes back to 10, so it shows at 15, not 22.5. A different size is taken as the new
        // design size.
        if (d.font->pointSizeF() > 0)
            now.setPointSizeF(d.font->pointSizeF());
        else
            now.setPixelSize(d.font->pixelSize());
    }
    d.font = now;
    return true;
}

QSize DesignZoom::zoomedLimit(QSize design, int unset) const
{
    // The unset value (0 for minimum, QWIDGETSIZE_MAX for maximum) stays unset rather than being
    // scaled.
    const auto length = [&](int v) { return v == unset ? unset : zoomedLength(v, factor_); };
    return {length(design.width()), length(design.height())};
}

QFont DesignZoom::zoomedFont(const QFont& design) const
{
    QFont font = design;
    // Point sizes scale exactly; pixel sizes are rounded and keep at least one pixel.
    if (design.pointSizeF() > 0)
        font.setPointSizeF(design.pointSizeF() * factor_);
    else if (design.pixelSize() > 0)
        font.setPixelSize(std::max(1, zoomedLength(design.pixelSize(), factor_)));
    return font;
}

void DesignZoom::show(QWidget* control, Design& d)
{
    showing_ = true;
    if (d.placed) {
        // Limits first, so the new geometry is not clamped by the old ones.
        control->setMinimumSize(zoomedLimit(d.minimum, 0));
        control->setMaximumSize(zoomedLimit(d.maximum, QWIDGETSIZE_MAX));
        // Set first: a drawing surface scales its picture by it as the resize arrives.
        control->setProperty(kDesignSizeProperty, d.geometry.size());
        control->setGeometry(zoomed(d.geometry));
    }
    if (d.font) {
        QFont font = zoomedFont(*d.font);
        if (auto* label = qobject_cast<QLabel*>(control); label && factor_ != 1) font = fittedFont(label, font);
        control->setFont(font);
    }
    // After the font, because a box's size hint depends on it.
    if (d.placed && factor_ < 1) control->setGeometry(keptTall(control, control->geometry()));
    // Recording what was shown lets learnPlace and learnFont tell later changes made by other
    // code.
    d.shownFont = control->font();
    d.shownGeometry = control->geometry();
    d.shownMinimum = control->minimumSize();
    d.shownMaximum = control->maximumSize();
    showing_ = false;
}

bool DesignZoom::eventFilter(QObject* watched, QEvent* event)
{
    // Changes made by show() and setFactor() are not learned.
    if (showing_) return false;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::FontChange: {
        auto it = designs_.find(static_cast<QWidget*>(watched));
        if (it == designs_.end()) break;
        const bool moved = learnPlace(it.key(), it.value());
        const bool refont = event->type() == QEvent::FontChange && learnFont(it.key(), it.value());
        if (moved || refont) show(it.key(), it.value());
        break;
    }
    case QEvent::ChildAdded: {
        auto* parent = static_cast<QWidget*>(watched);
        QObject* child = static_cast<QChildEvent*>(event)->child();
        // Only children of the root or of containers join, as in adopt().
        if (!child->isWidgetType() || (parent != root_ && !holdsControls(parent))) break;
        // The child is still being built: it joins once its maker has placed it.
        QPointer<QWidget> control = static_cast<QWidget*>(child);
        QMetaObject::invokeMethod(
            this,
            [this, control] {
                if (!control || !isControl(control)) return;
                QWidget* parent = control->parentWidget();
                // The parent may have changed meanwhile, so the rule is checked again.
                if (parent == root_ || (designs_.contains(parent) && holdsControls(parent))) adopt(control);
            },
            Qt::QueuedConnection);
        break;
    }
    default: break;
    }
    return false;
}

double zoomOf(const QWidget* control)
{
    // The nearest ancestor within the window that holds the property; 1 outside any zoomed root.
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        const QVariant zoom = w->property(kZoomProperty);
        if (zoom.isValid()) return zoom.toDouble();
        if (w->isWindow()) break;
    }
    return 1;
}

namespace {

class ZoomedStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        const double zoom = widget && follows(metric) ? zoomOf(widget) : 1.0;
        // Only the listed metrics scale, and never below 1 pixel.
        return zoom == 1 ? base : std::max(1, zoomedLength(base, zoom));
    }

private:
    static bool follows(PixelMetric metric)
    {
        // Indicator, label spacing, scroll bar, slider and icon sizes follow the zoom; other
        // metrics stay as the base style gives them.
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
        case PM_SliderThickness:
        case PM_SliderLength:
        case PM_SliderControlThickness:
        case PM_ButtonIconSize:
        case PM_SmallIconSize:
        case PM_ListViewIconSize: return true;
        default: return false;
        }
    }
};

}   // namespace

void installZoomedStyle()
{
    static bool installed = false;
    // Once per process, and only when an application object exists.
    if (installed || !qApp) return;
    installed = true;
    // Wraps a new style of the current style's name, so the look stays the same.
    QApplication::setStyle(new ZoomedStyle(QApplication::style()->name()));
}

QRect designGeometry(QWidget* control)
{
    for (QWidget* w = control->parentWidget(); w; w = w->parentWidget()) {
        // The first ancestor up to the window that has a DesignZoom as a direct child answers.
        if (auto* zoom = w->findChild<DesignZoom*>(QString(), Qt::FindDirectChildrenOnly))
            return zoom->designGeometry(control);
        if (w->isWindow()) break;
    }
    return control->geometry();
}

void adjustDesignSize(QWidget* control)
{
    // The size hint is of the zoomed control; divided by the zoom and rounded up, it becomes a
    // design size. A 90 × 31 hint at 1.5 gives 60 × 21. Under a DesignZoom the resize is then
    // learned as the design size and shown zoomed.
    const QSizeF hint = QSizeF(control->sizeHint()) / zoomOf(control);
    control->resize(int(std::ceil(hint.width())), int(std::ceil(hint.height())));
}

}   // namespace tz
