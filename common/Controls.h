#pragma once
// Making the usual controls in one line: object name (the design name), text and a
// rectangle in twips. Control arrays are named "Name(index)".
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <functional>

namespace tz {

// A label or picture that can be clicked, as the old windows' labels could.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // What a mouse click does, for code and tests that press it directly.
    void click();

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

QString arrayName(const QString& name, int index);

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, const QRect& twipRect);
ClickLabel* addClickLabel(QWidget* parent, const QString& name, const QString& text, const QRect& twipRect);
QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption, const QRect& twipRect);
QLineEdit* addTextBox(QWidget* parent, const QString& name, const QRect& twipRect);

void setTextColor(QWidget* widget, const QColor& color);
void setFillColor(QWidget* widget, const QColor& color);

// The key-press filter of a text box: called with each typed character, it returns
// the character to insert (possibly changed) or 0 to drop it. Control characters
// (below 32: backspace, clipboard keys) reach it too.
using KeyPressFilter = std::function<QChar(QChar)>;
void setKeyPressFilter(QLineEdit* box, KeyPressFilter filter);

// Selects the whole text each time the box gets the focus.
void selectAllOnFocus(QLineEdit* box);

} // namespace tz
