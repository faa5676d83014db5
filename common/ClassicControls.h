#pragma once
// The remaining classic controls in one line each, like addButton: design name and a
// rectangle in twips.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>

namespace tz {

QGroupBox* addFrame(QWidget* parent, const QString& name, const QString& caption, const QRect& twipRect);
// Option buttons with one parent form a group, as radio buttons do on the desktop: the
// arrow keys move the choice to the previous or next option (wrapping at the ends).
QRadioButton* addOptionButton(QWidget* parent, const QString& name, const QString& caption, const QRect& twipRect);
// The group's enabled, visible options in reading order (top to bottom, left to right).
QList<QRadioButton*> optionGroup(const QRadioButton* member);
// Moves the group's choice `step` places on from the chosen option, or with none chosen
// to the first (step > 0) or the last option; focuses it and, unless it was chosen
// already, clicks it. Returns that option, nullptr when the group has none.
QRadioButton* moveChoice(const QList<QRadioButton*>& group, int step);
QCheckBox* addCheckBox(QWidget* parent, const QString& name, const QString& caption, const QRect& twipRect);
// A drop-down list; `editable` lets the user type a text that stays as typed.
QComboBox* addComboBox(QWidget* parent, const QString& name, const QRect& twipRect, const QStringList& items = {},
                       bool editable = false);
QListWidget* addListBox(QWidget* parent, const QString& name, const QRect& twipRect, const QStringList& items = {});

// The classic scroll bar settings. With `wrap`, the two end values stand for one step
// past the other end: on 0 to 13, 0 becomes 12 and 13 becomes 1.
struct ScrollRange {
    int min = 0;
    int max = 32767;
    int value = 0;
    int smallChange = 1;
    int largeChange = 1;
    bool wrap = false;
};

// A scroll bar whose `change` reports each new value once, after any wrapping.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    ScrollBar(Qt::Orientation orientation, QWidget* parent, bool wrap = false);
    bool wraps() const { return wrap_; }

signals:
    void change(int value);

private:
    void valueMoved(int value);

    bool wrap_;
};

ScrollBar* addScrollBar(QWidget* parent, const QString& name, Qt::Orientation orientation, const QRect& twipRect,
                        const ScrollRange& range);

}   // namespace tz
