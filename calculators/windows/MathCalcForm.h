#pragma once
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <initializer_list>
#include <variant>

#include "calculators/MathCalcEngine.h"
#include "common/Form.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace tz {

class GreetingHeader;

// A key of the standard keypad: a digit or an engine key, at a row and column.
struct MathKeySpec {
    const char* name;
    const char* caption;
    const char* tooltip;   // nullptr: none
    std::variant<int, mathcalc::Key> action;
    int row;
    int column;
};

// The keys of a standard keypad, placed on a grid (twips) and forwarded to one engine
// on one display. `MathCalc` and the loan window's working calculator share it.
class MathKeypad : public QObject {
    Q_OBJECT
public:
    struct Grid {
        int left, top, width, height, stepX, stepY;
    };
    MathKeypad(QWidget* parent, QLineEdit* display, mathcalc::Engine& engine, Grid grid);

    QPushButton* addKey(const MathKeySpec& spec);
    QList<QPushButton*> addKeys(std::initializer_list<MathKeySpec> specs);
    // The digits with the four operators, "=", "+/-", ".", "1/X" and "%", whose top
    // row is `firstRow`; column 4 of that row is left to the window.
    QList<QPushButton*> addStandardBlock(int firstRow);
    QPushButton* place(QPushButton* key, int row, int column) const;

private:
    void act(const std::variant<int, mathcalc::Key>& action);

    QWidget* parent_;
    Form* form_;   // shows the engine's messages
    QLineEdit* display_;
    mathcalc::Engine& engine_;
    Grid grid_;
};

// The full greeting header across a maximised window, and the title band under it;
// the standard calculator and the loan window share both.
GreetingHeader* addWideGreeting(Form* form);
struct TitleBand {
    const char* name;
    const char* text;
    const char* font;
    QColor textColor;
    QColor fill;
};
void addTitleBand(Form* form, const TitleBand& band);

// `MathCalc`: the standard scientific calculator.
class MathCalcForm : public Form {
    Q_OBJECT
public:
    MathCalcForm();
    void load() override;

private:
    void switchKeys(bool on);
    void back();

    GreetingHeader* greeting_ = nullptr;
    QLineEdit* display_ = nullptr;
    MathKeypad* keypad_ = nullptr;
    QPushButton* off_ = nullptr;
    QPushButton* on_ = nullptr;
    QList<QPushButton*> switched_;   // the keys "OFF" locks and "ON/C" frees again
};

}   // namespace tz
