/*
 * Builds and tunes the windows' controls: labels, buttons and text boxes placed by design name and
 * twip rectangle, clickable labels, tab order, colours, typed-character filters and select-all on
 * focus. Several behaviours come from a small QObject child that filters the control's events, so
 * it lives and dies with the control. A display that may overflow gets an ElidedDisplay filter. At
 * each paint it asks fitDisplayText for a shrunk font or a left-elided text, and draws the frame
 * and text itself when either differs from the plain look. shownDisplay reports what it draws.
 */
#include "common/Controls.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyleOptionFrame>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "common/Pointers.h"
#include "common/Units.h"

namespace tz {

void ClickLabel::click()
{
    // Mouse clicks and keyboard opening both go through here, so a disabled label emits nothing.
    if (isEnabled()) emit clicked();
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms the click; the release must then come to the same label.
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that ends outside the label, dragged off, cancels the click as a button would.
    const bool inside = rect().contains(event->position().toPoint());
    if (pressed_ && inside && event->button() == Qt::LeftButton) click();
    // Cleared on every release, so a later release without a press cannot click.
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // By the time this arrives, the first press and release of the double click have already
    // emitted clicked.
    if (isEnabled()) emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

void ClickLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool opens = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    // Only a focusable label opens from the keyboard, and only with no modifiers held. Returning
    // without the base call keeps the key from also reaching the window.
    if (opens && event->modifiers() == Qt::NoModifier && focusPolicy() != Qt::NoFocus) {
        click();
        return;
    }
    QLabel::keyPressEvent(event);
}

// StrongFocus takes the focus by Tab and by click, which keyPressEvent needs before Enter or Space
// can open the label.
void makeKeyboardLink(ClickLabel* label) { label->setFocusPolicy(Qt::StrongFocus); }

void dropReadOnlyFromTabChain(QWidget* root)
{
    // ClickFocus rather than NoFocus: a click still focuses the box so its text can be selected
    // and copied, but Tab passes it by. findChildren searches the whole tree below root.
    for (QLineEdit* box : root->findChildren<QLineEdit*>())
        if (box->isReadOnly()) box->setFocusPolicy(Qt::ClickFocus);
    for (QPlainTextEdit* box : root->findChildren<QPlainTextEdit*>())
        if (box->isReadOnly()) box->setFocusPolicy(Qt::ClickFocus);
    for (QTextEdit* box : root->findChildren<QTextEdit*>())
        if (box->isReadOnly()) box->setFocusPolicy(Qt::ClickFocus);
}

void tabInVisualOrder(QList<QWidget*> widgets)
{
    // Controls in different frames can sit a pixel or two apart on one visual row: a row
    // is every control whose centre lies within a few pixels of the row's first one.
    const auto centre = [](const QWidget* w) { return w->mapTo(w->window(), w->rect().center()); };
    // First pass orders by centre height in window coordinates; stable_sort keeps the given order
    // for ties.
    std::stable_sort(widgets.begin(), widgets.end(),
                     [&](const QWidget* a, const QWidget* b) { return centre(a).y() < centre(b).y(); });
    constexpr int kRowSlack = 6;
    // Each row starts at the highest control not yet grouped and takes every following one within
    // kRowSlack of that first control, not of its neighbour. Centres at y 100, 104 and 110 give
    // the rows {100, 104} and {110}.
    for (qsizetype start = 0; start < widgets.size();) {
        qsizetype end = start + 1;
        while (end < widgets.size() && centre(widgets[end]).y() - centre(widgets[start]).y() <= kRowSlack) ++end;
        std::stable_sort(widgets.begin() + start, widgets.begin() + end,
                         [&](const QWidget* a, const QWidget* b) { return centre(a).x() < centre(b).x(); });
        start = end;
    }
    // Chaining consecutive pairs sets the whole order; fewer than two widgets changes nothing.
    for (int i = 1; i < widgets.size(); ++i) QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

void shrinkToFit(QLabel* label, int width)
{
    // Zero or less means the label's own width, less its margin and frame on both sides.
    if (width <= 0) width = label->width() - 2 * label->margin() - 2 * label->frameWidth();
    QFont font = label->font();
    // Steps down a quarter point at a time until both the width and the line height fit; at 8
    // points it stops whether or not the text fits.
    while (font.pointSizeF() > 8 && (QFontMetrics(font).horizontalAdvance(label->text()) > width ||
                                     QFontMetrics(font).height() > label->height()))
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}

void shrinkToFit(QPushButton* button)
{
    // The face loses the frame and a little padding on each side in the usual styles.
    const int width = button->width() - 8;
    QString text = button->text();
    // An ampersand marks the mnemonic letter and is not drawn, so it must not count toward the
    // width.
    text.remove(QLatin1Char('&'));
    QFont font = button->font();
    // The same quarter-point steps as for labels, with a 6-point floor, testing the width only.
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    button->setFont(font);
}

QString arrayName(const QString& name, int index)
{
    // arrayName("Option", 3) gives "Option(3)".
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

namespace {
template <class W>
W* placed(W* widget, const QString& name, const QRect& r)
{
    // The object name is how code finds the control later; each edge of the twip rectangle is
    // converted by twips().
    widget->setObjectName(name);
    widget->setGeometry(twips(r.x()), twips(r.y()), twips(r.width()), twips(r.height()));
    return widget;
}

class KeyPressFilterObject : public QObject {
public:
    // Parented to the box, so it is deleted with it and box_ never outlives it.
    KeyPressFilterObject(QLineEdit* box, KeyPressFilter filter) : QObject(box), box_(box), filter_(std::move(filter)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl and Alt combinations are commands (clipboard keys), not typed characters.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        const QString text = key->text();
        // Keys that type nothing, such as arrows, or more than one character go to the box
        // untouched.
        if (text.size() != 1) return false;
        const QChar typed = text.at(0);
        const QChar kept = filter_(typed);
        // An unchanged character passes on, so the box handles it as usual.
        if (kept == typed) return false;
        // A changed character is inserted in place of the typed one; a null one is dropped. Either
        // way the key event is consumed.
        if (!kept.isNull()) box_->insert(QString(kept));
        return true;
    }

private:
    QLineEdit* box_;
    KeyPressFilter filter_;
};
}   // namespace

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, const QRect& r)
{
    return placed(new QLabel(text, parent), name, r);
}

ClickLabel* addClickLabel(QWidget* parent, const QString& name, const QString& text, const QRect& r)
{
    auto* label = placed(new ClickLabel(text, parent), name, r);
    label->setCursor(tz::handPointer());
    return label;
}

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption, const QRect& r)
{
    return placed(new QPushButton(caption, parent), name, r);
}

QLineEdit* addTextBox(QWidget* parent, const QString& name, const QRect& r)
{
    return placed(new QLineEdit(parent), name, r);
}

void setTextColor(QWidget* widget, const QColor& color)
{
    // The disabled look stays the style's grey, so a disabled control reads as one.
    QPalette p = widget->palette();
    // Labels draw WindowText, buttons ButtonText and text boxes Text, so all three roles are set.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, color);
        p.setColor(group, QPalette::ButtonText, color);
        p.setColor(group, QPalette::Text, color);
    }
    widget->setPalette(p);
}

void setFillColor(QWidget* widget, const QColor& color)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::Base, color);
    p.setColor(QPalette::Button, color);
    widget->setPalette(p);
    // Without auto fill, a plain widget does not paint its Window role and the colour would not
    // show.
    widget->setAutoFillBackground(true);
}

void setKeyPressFilter(QLineEdit* box, KeyPressFilter filter)
{
    // Each call installs one more filter on the box; an earlier one stays installed.
    box->installEventFilter(new KeyPressFilterObject(box, std::move(filter)));
}

namespace {
class SelectAllOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The immediate selection covers focus by Tab. The queued one repeats it once a focusing
        // mouse press has moved the cursor.
        if (event->type() == QEvent::FocusIn) {
            // After the click that gave the focus has placed the cursor.
            QPointer<QLineEdit> box = static_cast<QLineEdit*>(watched);
            box->selectAll();
            const QString text = box->text();
            // With box as context, the zero-delay call is dropped if the box is destroyed before
            // the event loop runs it.
            QTimer::singleShot(0, box, [box, text] {
                if (box->text() == text) box->selectAll();   // unless typing came first
            });
        }
        // The focus event is never consumed, so the box still does its own focus handling.
        return false;
    }
};
}   // namespace

void selectAllOnFocus(QLineEdit* box) { box->installEventFilter(new SelectAllOnFocus(box)); }

DisplayFit fitDisplayText(const QString& text, const QFont& font, int width)
{
    const qreal full = QFontMetricsF(font).horizontalAdvance(text);
    // A text that fits comes back unchanged, in its own font and not elided.
    if (full <= width) return {text, font, false};
    QFont small = font;
    const qreal points = font.pointSizeF();
    // A font set in pixels has no point size (-1), so it goes straight to elision at its own size.
    if (points > 0) {
        // The width grows with the size almost in step: start from that estimate and step
        // down past what hinting adds. A long text goes straight to the elision.
        qreal size = std::floor(points * std::max(width, 0) / full * 4) / 4;
        // At 10 points, a text 150 pixels wide and 130 allowed: the estimate is floor(10 × 130 /
        // 150 × 4) / 4 = 8.5. It tries 8.5, 8.25 and 8, then elides. At most eight sizes are
        // measured.
        for (int step = 0; step < 8 && size >= kSmallestDisplayPoints; ++step, size -= 0.25) {
            small.setPointSizeF(size);
            if (QFontMetricsF(small).horizontalAdvance(text) <= width) return {text, small, false};
        }
        // Eliding uses the smallest display size, or the font's own if that is smaller already.
        small.setPointSizeF(std::min(points, kSmallestDisplayPoints));
    }
    // ElideLeft keeps the end of the text behind a leading ellipsis; a negative width counts as
    // zero.
    return {QFontMetrics(small).elidedText(text, Qt::ElideLeft, std::max(width, 0)), small, true};
}

namespace {

QStyleOptionFrame lineEditFrame(const QLineEdit* box)
{
    // The same option the box paints its panel from, so the panel drawn here matches its own.
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.rect = box->rect();
    opt.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (box->isReadOnly()) opt.state |= QStyle::State_ReadOnly;
    opt.features = QStyleOptionFrame::None;
    return opt;
}

// Inside the frame and margins, and the small padding a box keeps around its text.
QRect textArea(const QWidget* display)
{
    // The style's contents rectangle, less the box's text margins, less 2 pixels at each side and
    // 1 above and below.
    if (const auto* box = qobject_cast<const QLineEdit*>(display)) {
        const QStyleOptionFrame opt = lineEditFrame(box);
        return box->style()
            ->subElementRect(QStyle::SE_LineEditContents, &opt, box)
            .marginsRemoved(box->textMargins())
            .adjusted(2, 1, -2, -1);
    }
    // A label gets the same padding, so that digits drawn by us do not touch its border.
    const auto* label = static_cast<const QLabel*>(display);
    const int m = label->margin();
    return label->contentsRect().adjusted(m + 2, m, -m - 2, -m);
}

QString displayedText(const QWidget* display)
{
    // displayText is what the box shows, so a box in password mode gives its mask characters.
    if (const auto* box = qobject_cast<const QLineEdit*>(display)) return box->displayText();
    if (const auto* label = qobject_cast<const QLabel*>(display)) return label->text();
    return {};
}

class ElidedDisplay : public QObject {
public:
    // A child of the display, filtering the display's own events for as long as it exists.
    explicit ElidedDisplay(QWidget* display) : QObject(display), display_(display)
    {
        display->installEventFilter(this);
    }

    DisplayFit fit() const
    {
        return fitDisplayText(displayedText(display_), display_->font(), textArea(display_).width());
    }

    // A box being edited shows its text as text boxes do, scrolled to the cursor.
    bool editing() const
    {
        const auto* box = qobject_cast<const QLineEdit*>(display_);
        return box && box->hasFocus() && !box->isReadOnly();
    }

    // While editing, the plain text and font come back, so eventFilter leaves painting to the box.
    DisplayFit drawn() const { return editing() ? DisplayFit{displayedText(display_), display_->font()} : fit(); }

    // The whole text as the tooltip while only its end shows; a tooltip set by the
    // window itself is left alone.
    void updateTip(const DisplayFit& fit)
    {
        const QString current = display_->toolTip();
        // ownTip_ is the last tip this object set. A non-empty tip that differs from it came from
        // elsewhere and is kept.
        if (!current.isEmpty() && current != ownTip_) return;
        ownTip_ = fit.elided ? displayedText(display_) : QString();
        // The tip is set only when it changes, not on every paint.
        if (current != ownTip_) display_->setToolTip(ownTip_);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Paint) return false;
        // The tip follows the fit of the whole text, even while the box is being edited.
        updateTip(fit());
        const DisplayFit f = drawn();
        // Nothing shrunk or cut: the control paints itself as usual.
        if (!f.elided && f.font == display_->font()) return false;
        const auto* box = qobject_cast<const QLineEdit*>(display_);
        // From here the control's own painting is replaced: panel or frame through the style, then
        // the fitted text.
        QPainter painter(display_);
        QPalette::ColorRole ink = display_->foregroundRole();
        Qt::Alignment alignment;
        if (box) {
            const QStyleOptionFrame opt = lineEditFrame(box);
            box->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &painter, box);
            ink = QPalette::Text;
            // A box keeps its horizontal alignment and is centred vertically.
            alignment = (box->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
        } else {
            const auto* label = static_cast<const QLabel*>(display_);
            QStyleOptionFrame opt;
            opt.initFrom(label);
            opt.rect = label->frameRect();
            opt.lineWidth = label->lineWidth();
            opt.midLineWidth = label->midLineWidth();
            opt.frameShape = label->frameShape();
            if (label->frameShadow() == QFrame::Sunken) opt.state |= QStyle::State_Sunken;
            if (label->frameShadow() == QFrame::Raised) opt.state |= QStyle::State_Raised;
            label->style()->drawControl(QStyle::CE_ShapedFrame, &opt, &painter, label);
            alignment = label->alignment();
        }
        painter.setFont(f.font);
        painter.setPen(display_->palette().color(ink));
        // TextSingleLine keeps line breaks in the text from adding lines.
        painter.drawText(textArea(display_), alignment | Qt::TextSingleLine, f.text);
        // Consumed, so the control does not draw its full text over this.
        return true;
    }

private:
    QWidget* display_;
    QString ownTip_;
};

ElidedDisplay* elidedDisplay(const QWidget* display)
{
    // No meta-object of its own, so not findChild: that would match any child.
    for (QObject* child : display->children())
        if (auto* elided = dynamic_cast<ElidedDisplay*>(child)) return elided;
    return nullptr;
}

}   // namespace

void showElided(QLabel* label)
{
    // One ElidedDisplay per control at most; repeated calls do nothing.
    if (!elidedDisplay(label)) new ElidedDisplay(label);
}

void showElided(QLineEdit* box)
{
    if (elidedDisplay(box)) return;
    auto* elided = new ElidedDisplay(box);
    // A box's tooltip follows its text at once; a label's follows at its next drawing.
    QObject::connect(box, &QLineEdit::textChanged, elided, [elided] { elided->updateTip(elided->fit()); });
}

DisplayFit shownDisplay(const QWidget* display)
{
    if (const ElidedDisplay* elided = elidedDisplay(display)) return elided->drawn();
    // A control never given showElided draws its own text and font.
    return {displayedText(display), display->font(), false};
}

}   // namespace tz
