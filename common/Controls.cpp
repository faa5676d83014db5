#include "common/Controls.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyleOptionFocusRect>
#include <QTextEdit>
#include <QTimer>

#include "common/Units.h"

namespace tz {

void ClickLabel::click()
{
    if (isEnabled()) emit clicked();
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool inside = rect().contains(event->position().toPoint());
    if (pressed_ && inside && event->button() == Qt::LeftButton) click();
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (isEnabled()) emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

void ClickLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool opens = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (opens && event->modifiers() == Qt::NoModifier && focusPolicy() != Qt::NoFocus) {
        click();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(1, 1, -1, -1);
    option.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    // Some styles draw no ring at all for a label: a dotted frame keeps the focus visible.
    painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void makeKeyboardLink(ClickLabel* label) { label->setFocusPolicy(Qt::StrongFocus); }

void dropReadOnlyFromTabChain(QWidget* root)
{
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
    std::stable_sort(widgets.begin(), widgets.end(),
                     [&](const QWidget* a, const QWidget* b) { return centre(a).y() < centre(b).y(); });
    constexpr int kRowSlack = 6;
    for (qsizetype start = 0; start < widgets.size();) {
        qsizetype end = start + 1;
        while (end < widgets.size() && centre(widgets[end]).y() - centre(widgets[start]).y() <= kRowSlack) ++end;
        std::stable_sort(widgets.begin() + start, widgets.begin() + end,
                         [&](const QWidget* a, const QWidget* b) { return centre(a).x() < centre(b).x(); });
        start = end;
    }
    for (int i = 1; i < widgets.size(); ++i) QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

void shrinkToFit(QLabel* label, int width)
{
    if (width <= 0) width = label->width() - 2 * label->margin() - 2 * label->frameWidth();
    QFont font = label->font();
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
    text.remove(QLatin1Char('&'));
    QFont font = button->font();
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    button->setFont(font);
}

QString arrayName(const QString& name, int index)
{
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

namespace {
template <class W>
W* placed(W* widget, const QString& name, const QRect& r)
{
    widget->setObjectName(name);
    widget->setGeometry(twips(r.x()), twips(r.y()), twips(r.width()), twips(r.height()));
    return widget;
}

class KeyPressFilterObject : public QObject {
public:
    KeyPressFilterObject(QLineEdit* box, KeyPressFilter filter) : QObject(box), box_(box), filter_(std::move(filter)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl and Alt combinations are commands (clipboard keys), not typed characters.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        const QString text = key->text();
        if (text.size() != 1) return false;
        const QChar typed = text.at(0);
        const QChar kept = filter_(typed);
        if (kept == typed) return false;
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
    label->setCursor(Qt::PointingHandCursor);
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
    widget->setAutoFillBackground(true);
}

void setKeyPressFilter(QLineEdit* box, KeyPressFilter filter)
{
    box->installEventFilter(new KeyPressFilterObject(box, std::move(filter)));
}

namespace {
class SelectAllOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // After the click that gave the focus has placed the cursor.
            QPointer<QLineEdit> box = static_cast<QLineEdit*>(watched);
            box->selectAll();
            const QString text = box->text();
            QTimer::singleShot(0, box, [box, text] {
                if (box->text() == text) box->selectAll();   // unless typing came first
            });
        }
        return false;
    }
};
}   // namespace

void selectAllOnFocus(QLineEdit* box) { box->installEventFilter(new SelectAllOnFocus(box)); }

}   // namespace tz
