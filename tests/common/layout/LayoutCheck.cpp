/*
 * Looks over a shown window and turns each problem into a Finding. The problems are text that
 * doesn't fit its control, a control outside its parent or the screen, overlapping controls,
 * scroll content larger than its view, and controls that Tab can't reach or can't leave.
 * checkLayout builds a Checker, which tests the window against its screen, walks the visible
 * children level by level, and then follows the focus chain. The walk measures each text with the
 * fit function for the widget's kind and compares covered rectangles pair by pair. isAllowed
 * matches findings against '*' patterns in a list of allowances, and describe turns one into a
 * line of text.
 */
#include "LayoutCheck.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>
#include <optional>

#include "common/DesignZoom.h"
#include "common/Shapes.h"

namespace tz::layout {
namespace {

// An unnamed widget is named by its class, prefixed by its parent's name up to the first named
// ancestor or window, as in "QGroupBox/QLabel".
QString nameOf(const QWidget* w)
{
    if (!w->objectName().isEmpty()) return w->objectName();
    const QWidget* parent = w->parentWidget();
    const QString kind = QString::fromLatin1(w->metaObject()->className());
    return parent && !parent->isWindow() ? nameOf(parent) + QLatin1Char('/') + kind : kind;
}

QString placeText(const QRect& r)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// Rounds up, so a fraction of a pixel over shows as a whole pixel.
QString sizeText(QSizeF s) { return QStringLiteral("%1x%2").arg(std::ceil(s.width())).arg(std::ceil(s.height())); }

// The space a text is drawn in and the size the text needs there.
struct Fit {
    // The size the text takes when drawn in the control's font.
    QSizeF needed;
    // The space the control gives the text.
    QSizeF room;
    bool fits() const
    {
        // Less than half a pixel over is lost in the smoothing of the glyphs' edges.
        return needed.width() <= room.width() + 0.5 && needed.height() <= room.height() + 0.5;
    }
};

// The caption as drawn: "&&" is an ampersand, a lone "&" marks the access key.
QString withoutAccessMarks(QString text)
{
    // "&&" is parked as \x01 so removing single marks can't eat it, then restored: "Save && &Quit"
    // gives "Save & Quit".
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

QSizeF plainTextSize(const QFont& font, const QString& text, qreal wrapWidth = 0)
{
    const QFontMetricsF fm(font);
    // A single unwrapped line is its advance by the line height. Otherwise the 1e6 bounds act as
    // unlimited, and only the wrap width constrains.
    if (wrapWidth <= 0 && !text.contains(QLatin1Char('\n'))) return {fm.horizontalAdvance(text), fm.height()};
    const int flags = wrapWidth > 0 ? Qt::TextWordWrap : 0;
    const qreal width = wrapWidth > 0 ? wrapWidth : 1e6;
    return fm.boundingRect(QRectF(0, 0, width, 1e6), flags, text).size();
}

std::optional<Fit> labelFit(const QLabel* label)
{
    // Nothing is checked for an empty or scaled label.
    if (label->text().isEmpty() || label->hasScaledContents()) return {};
    QRectF room = label->contentsRect();
    const int margin = label->margin();
    room.adjust(margin, margin, -margin, -margin);
    // A framed label indents its text by half an x on the side it is aligned to.
    int indent = label->indent();
    // A negative indent means automatic, which only a framed label turns into half an 'x' less the
    // margin.
    if (indent < 0 && label->frameWidth() > 0)
        indent = QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment a = label->alignment();
        if (a & Qt::AlignLeft) room.setLeft(room.left() + indent);
        if (a & Qt::AlignRight) room.setRight(room.right() - indent);
        if (a & Qt::AlignTop) room.setTop(room.top() + indent);
        if (a & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
    }
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich) {
        QTextDocument doc;
        doc.setDocumentMargin(0);
        doc.setDefaultFont(label->font());
        doc.setHtml(label->text());
        // With wrapping, the width is clamped to the room, so only the height can overflow.
        if (label->wordWrap()) {
            doc.setTextWidth(room.width());
            return Fit{{std::min(doc.idealWidth(), room.width()), doc.size().height()}, room.size()};
        }
        return Fit{{doc.idealWidth(), doc.size().height()}, room.size()};
    }
    // Only a label with a buddy treats '&' as an access mark.
    const QString text = label->buddy() ? withoutAccessMarks(label->text()) : label->text();
    return Fit{plainTextSize(label->font(), text, label->wordWrap() ? room.width() : 0), room.size()};
}

std::optional<Fit> buttonFit(QAbstractButton* button)
{
    const QString text = withoutAccessMarks(button->text());
    if (text.isEmpty()) return {};
    QRect room;
    qreal iconRoom = 0;
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        // The style can leave room for the default-button frame, so the option carries these
        // features to get the same contents rectangle the button draws in.
        if (push->autoDefault() || push->isDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isFlat()) option.features |= QStyleOptionButton::Flat;
        room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        // The icon's width plus 4 pixels of spacing is added to the text's needed width.
        if (!push->icon().isNull()) iconRoom = push->iconSize().width() + 4;
    } else if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool check = qobject_cast<QCheckBox*>(button);
        room = button->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                               &option, button);
    } else {
        // Other buttons fall back to their contents rectangle.
        room = button->contentsRect();
    }
    QSizeF needed = plainTextSize(button->font(), text);
    needed.rwidth() += iconRoom;
    return Fit{needed, QSizeF(room.size())};
}

std::optional<Fit> lineEditFit(const QLineEdit* box)
{
    const QString text = box->displayText();
    if (text.isEmpty()) return {};
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->contentsRect();
    // The frame width goes into the option because the style's contents rectangle depends on it.
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    QRect room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    room = room.marginsRemoved(box->textMargins());
    constexpr int kSideMargin = 2;   // the box's own inner margin on each side
    room.adjust(kSideMargin, 0, -kSideMargin, 0);
    return Fit{plainTextSize(box->font(), text), QSizeF(room.size())};
}

std::optional<Fit> comboFit(const QComboBox* combo)
{
    // Editable combos are skipped.
    if (combo->currentText().isEmpty() || combo->isEditable()) return {};
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    option.frame = combo->hasFrame();
    option.currentText = combo->currentText();
    const QRect room =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    return Fit{plainTextSize(combo->font(), combo->currentText()), QSizeF(room.size())};
}

std::optional<Fit> groupTitleFit(const QGroupBox* box)
{
    const QString title = withoutAccessMarks(box->title());
    if (title.isEmpty()) return {};
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = box->alignment();
    if (box->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box) & box->rect();
    // The style sizes the title's rectangle to the text; what matters is the box's width.
    return Fit{plainTextSize(box->font(), title), QSizeF(box->width() - 2 * label.left(), label.height())};
}

std::optional<Fit> textFit(QWidget* w)
{
    // Checked in this order, and only the first matching kind is measured.
    if (auto* label = qobject_cast<QLabel*>(w)) return labelFit(label);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return buttonFit(button);
    if (auto* box = qobject_cast<QLineEdit*>(w)) return lineEditFit(box);
    if (auto* combo = qobject_cast<QComboBox*>(w)) return comboFit(combo);
    if (auto* group = qobject_cast<QGroupBox*>(w)) return groupTitleFit(group);
    return {};
}

// What a control covers: a plain label without frame or fill shows only its text.
QRect coveredRect(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    const QByteArray kind = w->metaObject()->className();
    // Only exact QLabel or tz::ClickLabel with nothing drawn but text counts as plain. Anything
    // else covers its whole geometry.
    const bool plain = label && (kind == "QLabel" || kind == "tz::ClickLabel") && !label->autoFillBackground() &&
                       label->frameShape() == QFrame::NoFrame && label->pixmap().isNull() &&
                       label->styleSheet().isEmpty() && !label->hasFocus();
    if (!plain) return w->geometry();
    const auto fit = labelFit(label);
    // A plain label without text covers nothing, so it is never reported as outside or
    // overlapping.
    if (!fit) return {};
    // The text's size is clamped to the contents, placed by the label's alignment, then moved into
    // parent coordinates.
    const QSize text(std::min<int>(std::ceil(fit->needed.width()), label->contentsRect().width()),
                     std::min<int>(std::ceil(fit->needed.height()), label->contentsRect().height()));
    return QStyle::alignedRect(label->layoutDirection(),
                               QStyle::visualAlignment(label->layoutDirection(), label->alignment()), text,
                               label->contentsRect())
        .translated(label->pos());
}

// Shapes and lines are drawn decoration; beneath another control they are the classic
// forms' backgrounds and rules, above one they hide it.
bool isDecoration(const QWidget* w)
{
    return dynamic_cast<const tz::ShapeControl*>(w) || dynamic_cast<const tz::LineControl*>(w);
}

bool beneath(const QWidget* a, const QWidget* b)
{
    // Later children are painted over earlier ones. Both widgets are siblings in every call from
    // walk.
    const QObjectList& stack = a->parentWidget()->children();
    return stack.indexOf(a) < stack.indexOf(b);
}

bool decorationBeneath(const QWidget* a, const QWidget* b)
{
    // Two decorations are never reported, and a decoration is allowed beneath a control but not
    // above it.
    if (isDecoration(a) && isDecoration(b)) return true;
    if (isDecoration(a)) return beneath(a, b);
    if (isDecoration(b)) return beneath(b, a);
    return false;
}

// Controls whose children are their own business (scroll bars, editors, popups).
bool holdsControls(const QWidget* w)
{
    // QScrollArea is itself a QAbstractScrollArea, so it must be tested first or it would be
    // excluded below.
    if (qobject_cast<const QScrollArea*>(w)) return true;
    return !(qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractButton*>(w) ||
             qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
             qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
             qobject_cast<const QTabBar*>(w) || qobject_cast<const QProgressBar*>(w) ||
             qobject_cast<const QMenuBar*>(w) || qobject_cast<const QCalendarWidget*>(w));
}

class Checker {
public:
    explicit Checker(QWidget* window) : window_(window), windowName_(window->objectName()) {}

    QList<Finding> run()
    {
        // The findings accumulate in findings_ across the three checks, in this order.
        checkScreen();
        walk(window_);
        checkTabChain();
        return findings_;
    }

private:
    QList<QWidget*> visibleChildren(const QWidget* parent) const
    {
        QList<QWidget*> kids;
        for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isWindow() && w->isVisibleTo(window_) && w->objectName() != QLatin1String("tzFocusRing")) kids << w;
        return kids;
    }

    void add(Kind kind, const QWidget* w, const QString& other, const QString& detail)
    {
        findings_.append({kind, windowName_, nameOf(w), other, detail});
    }

    void checkText(QWidget* w)
    {
        // Polishing first makes the font and style metrics final before the text is measured.
        w->ensurePolished();
        if (const auto fit = textFit(w); fit && !fit->fits())
            add(Kind::Text, w, {},
                QStringLiteral("text %1 in %2 (%3 %4pt)")
                    .arg(sizeText(fit->needed), sizeText(fit->room), w->font().family())
                    .arg(w->font().pointSizeF()));
    }

    void checkScreen()
    {
        const QScreen* screen = window_->screen();
        const QRect area = screen ? screen->availableGeometry() : QRect();
        // Without a screen the area is empty and the check is skipped. frameGeometry includes the
        // title bar.
        if (!area.isEmpty() && !area.contains(window_->frameGeometry()))
            add(Kind::Outside, window_, QStringLiteral("(screen)"),
                QStringLiteral("%1 on %2").arg(placeText(window_->frameGeometry()), placeText(area)));
    }

    // The content of a scroll area is larger than what shows: its controls are checked
    // against the content, not against the window.
    void walk(QWidget* parent)
    {
        const QList<QWidget*> kids = visibleChildren(parent);
        for (QWidget* w : kids) {
            checkText(w);
            const QRect covered = coveredRect(w);
            // An empty covered rectangle, such as a text-less plain label, is never outside.
            if (!covered.isEmpty() && !parent->rect().contains(covered))
                add(Kind::Outside, w, parent == window_ ? QStringLiteral("(window)") : nameOf(parent),
                    QStringLiteral("%1 (drawn %2) in %3")
                        .arg(placeText(w->geometry()), placeText(covered), sizeText(parent->size())));
        }
        // Each pair of siblings is compared once.
        for (int i = 0; i < kids.size(); ++i)
            for (int j = i + 1; j < kids.size(); ++j) {
                const QRect common = coveredRect(kids[i]) & coveredRect(kids[j]);
                // A pixel's overlap, zoomed, is the rounding of twips to pixels, not the design.
                const int slack = std::max(1, int(std::ceil(tz::zoomOf(kids[i]))));
                // An overlap counts only when it is wider and taller than the slack.
                if (common.width() > slack && common.height() > slack && !decorationBeneath(kids[i], kids[j]))
                    add(Kind::Overlap, kids[i], nameOf(kids[j]),
                        QStringLiteral("%1 and %2 share %3")
                            .arg(placeText(kids[i]->geometry()), placeText(kids[j]->geometry()),
                                 sizeText(common.size())));
            }
        for (QWidget* w : kids) {
            // The content is measured against its own rectangle, not the viewport. Its own text is
            // checked here because walk(content) only visits its children.
            if (auto* area = qobject_cast<QScrollArea*>(w)) {
                if (QWidget* content = area->widget(); content && content->isVisibleTo(window_)) {
                    const QSize shown = area->viewport()->size();
                    if (content->width() > shown.width() || content->height() > shown.height())
                        add(Kind::Scroll, area, {},
                            QStringLiteral("content %1 in %2").arg(sizeText(content->size()), sizeText(shown)));
                    checkText(content);
                    walk(content);
                }
            } else if (holdsControls(w)) {
                // Recurses only into plain containers; see holdsControls.
                walk(w);
            }
        }
    }

    static bool takesTab(const QWidget* w, const QWidget* window)
    {
        // A widget with a focus proxy is skipped, since Tab lands on the proxy.
        return (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled() && !w->focusProxy();
    }

    // Read-only boxes and texts leave the tab chain on purpose: the mouse still selects in them.
    static bool deliberatelyMouseOnly(const QWidget* w)
    {
        if (auto* box = qobject_cast<const QLineEdit*>(w)) return box->isReadOnly();
        if (auto* box = qobject_cast<const QPlainTextEdit*>(w)) return box->isReadOnly();
        if (auto* box = qobject_cast<const QTextEdit*>(w)) return box->isReadOnly();
        if (auto* label = qobject_cast<const QLabel*>(w))
            return !(label->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        return false;
    }

    // Tab stops at the checked button of a group of option buttons; the arrow keys move
    // within the group, so a button is reached when another of its group is.
    static bool reachedThroughGroup(const QWidget* w, const QSet<const QWidget*>& reached)
    {
        const auto* option = qobject_cast<const QRadioButton*>(w);
        if (!option || !option->autoExclusive()) return false;
        // Auto-exclusive radio buttons form a group by sharing a parent, so the siblings are
        // searched.
        for (const QObject* sibling : option->parentWidget()->children()) {
            const auto* other = qobject_cast<const QRadioButton*>(sibling);
            if (other && other->autoExclusive() && reached.contains(other)) return true;
        }
        return false;
    }

    void checkTabChain()
    {
        QSet<const QWidget*> reached;
        QWidget* start = window_->focusWidget() ? window_->focusWidget() : window_;
        QWidget* w = start;
        // Follows the chain from the focused widget until it returns to the start or ends.
        do {
            if (takesTab(w, window_)) reached.insert(w);
            w = w->nextInFocusChain();
        } while (w && w != start);

        // Every descendant is examined here, including ones inside containers that walk does not
        // enter.
        for (QWidget* c : window_->findChildren<QWidget*>()) {
            if (c->isWindow() || !c->isVisibleTo(window_) || !c->isEnabled() || c->focusProxy()) continue;
            if (c->focusPolicy() == Qt::NoFocus || reached.contains(c) || deliberatelyMouseOnly(c)) continue;
            if (reachedThroughGroup(c, reached)) continue;
            // Widgets whose names start with "qt_" are skipped.
            if (c->objectName().startsWith(QLatin1String("qt_"))) continue;
            add(Kind::Tab, c, {},
                QStringLiteral("takes focus (policy %1) but Tab never reaches it").arg(int(c->focusPolicy())));
        }
        // A box that types the Tab keeps the focus for good.
        for (QWidget* c : window_->findChildren<QWidget*>()) {
            // Only widgets Tab actually reaches can trap it.
            if (!reached.contains(c)) continue;
            auto* text = qobject_cast<QTextEdit*>(c);
            auto* plain = qobject_cast<QPlainTextEdit*>(c);
            const bool typesTab = (text && !text->isReadOnly() && !text->tabChangesFocus()) ||
                                  (plain && !plain->isReadOnly() && !plain->tabChangesFocus());
            if (typesTab) add(Kind::Tab, c, {}, QStringLiteral("types Tab into its text: focus cannot leave it"));
        }
    }

    QWidget* window_;
    QString windowName_;
    QList<Finding> findings_;
};

bool matches(const char* pattern, const QString& name)
{
    // A null pattern matches anything.
    if (!pattern) return true;
    // The whole name is escaped, then each escaped '*' becomes ".*" and the match is anchored.
    // "Main*" matches "MainWindow" but not "xMain".
    QString glob = QRegularExpression::escape(QString::fromLatin1(pattern));
    glob.replace(QLatin1String("\\*"), QLatin1String(".*"));
    const QRegularExpression re(QRegularExpression::anchoredPattern(glob));
    return re.match(name).hasMatch();
}

const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::Text: return "text";
    case Kind::Outside: return "outside";
    case Kind::Overlap: return "overlap";
    case Kind::Tab: return "tab";
    case Kind::Scroll: return "scroll";
    }
    // Reached only for a value outside the enum.
    return "?";
}

}   // namespace

QList<Finding> checkLayout(QWidget* window) { return Checker(window).run(); }

bool isAllowed(const Finding& f, std::span<const Allowance> allowances)
{
    for (const Allowance& a : allowances) {
        // The kind and window must match before the control names are compared.
        if (a.kind != f.kind || !matches(a.window, f.window)) continue;
        // An overlap is the same whichever of the two controls comes first.
        if ((matches(a.control, f.control) && matches(a.other, f.other)) ||
            (f.kind == Kind::Overlap && matches(a.control, f.other) && matches(a.other, f.control)))
            return true;
    }
    return false;
}

QString describe(const Finding& f)
{
    // Gives, for example, "overlap Main.Ok x Cancel: ..." or "outside Main.QLabel in (window):
    // ...".
    QString text = QStringLiteral("%1 %2.%3").arg(QLatin1String(kindName(f.kind)), f.window, f.control);
    if (!f.other.isEmpty())
        text += (f.kind == Kind::Overlap ? QStringLiteral(" x ") : QStringLiteral(" in ")) + f.other;
    return text + QStringLiteral(": ") + f.detail;
}

}   // namespace tz::layout
