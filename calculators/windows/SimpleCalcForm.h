/*
 * Declares the form around a SimpleCalcEngine, with the widgets it shows: a button for each engine
 * key, a screen label, memory fields, null and off buttons and a paste action. SimpleCalcState
 * holds a memory value that starts at 0.
 */
#pragma once
#include <QHash>

#include "calculators/SimpleCalcEngine.h"
#include "common/Form.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QStyle;

namespace tz {

// What `frmCalc` keeps while the program runs.
struct SimpleCalcState {
    double memory = 0;
};

// `frmCalc`: the pocket calculator with memory keys, clipboard and coloured captions.
class SimpleCalcForm : public Form {
    Q_OBJECT
public:
    SimpleCalcForm();
    void load() override;
    void unload() override;

protected:
    bool previewKey(QKeyEvent* event) override;

private:
    void buildMenu();
    void buildDisplays(QWidget* body);
    void buildKeys(QWidget* body);
    void press(SimpleCalcEngine::Key key);
    void copy();
    void paste();
    void showState();
    void setCaptionColours(bool on);

    SimpleCalcEngine engine_;
    // The button for each engine key. QHash needs a qHash overload for SimpleCalcEngine::Key to
    // use it as a key.
    QHash<SimpleCalcEngine::Key, QPushButton*> keys_;
    QStyle* captionStyle_ = nullptr;
    QLabel* screen_ = nullptr;
    QLineEdit* memMark_ = nullptr;
    QLineEdit* memoryText_ = nullptr;
    QLabel* memoryValue_ = nullptr;
    QPushButton* null_ = nullptr;
    QPushButton* off_ = nullptr;
    QAction* paste_ = nullptr;
};

}   // namespace tz
