#include "common/Controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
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
} // namespace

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
} // namespace

void selectAllOnFocus(QLineEdit* box) { box->installEventFilter(new SelectAllOnFocus(box)); }

} // namespace tz
