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
    // A label made reachable by Tab opens with Enter or Space (the focus ring shows it).
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool pressed_ = false;
};

// Puts a clickable label in the tab chain, as a link the keyboard can open.
void makeKeyboardLink(ClickLabel* label);

// Read-only boxes below this widget keep mouse selection but leave the tab chain.
void dropReadOnlyFromTabChain(QWidget* root);

// Chains the tab order of these widgets top to bottom, then left to right, by their
// place in their window.
void tabInVisualOrder(QList<QWidget*> widgets);

// Shrinks the label's font (not below 8 points) until its text fits on one line within
// `width` pixels (the label's own width when 0): for stand-in fonts wider than the design's.
void shrinkToFit(QLabel* label, int width = 0);
// The same for a button's caption within the button's face.
void shrinkToFit(QPushButton* button);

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

// One-line displays that may be handed a text of any length (a 10,000-digit number):
// the whole text is drawn in a font shrunk as far as kSmallestDisplayPoints, and past
// that only its end, behind a leading "…", with the whole text as the tooltip. The
// control's text itself stays whole. A box being edited (focused and writable) scrolls
// as text boxes do.
inline constexpr qreal kSmallestDisplayPoints = 8;
void showElided(QLabel* label);
void showElided(QLineEdit* box);

// What such a display draws of `text` within `width` pixels, starting from `font`.
struct DisplayFit {
    QString text;
    QFont font;
    bool elided = false;
};
DisplayFit fitDisplayText(const QString& text, const QFont& font, int width);
// What the display draws now; for a control without showElided, its text and font.
DisplayFit shownDisplay(const QWidget* display);

}   // namespace tz
