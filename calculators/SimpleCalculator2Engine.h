#pragma once
// The four-function calculator behind `Calculator`: a last-input state machine with
// negative entry through the minus key and a percent key. The window only forwards
// keys, shows the display and shows the warnings this returns.
#include <QString>
#include <optional>

#include "common/Message.h"

namespace tz {

class SimpleCalculator2Engine {
public:
    enum class Key {
        D0,
        D1,
        D2,
        D3,
        D4,
        D5,
        D6,
        D7,
        D8,
        D9,
        Point,
        Divide,
        Add,
        Multiply,
        Subtract,
        Equals,
        Percent,
        Cancel,
        CancelEntry,
    };
    enum class LastInput { None, Nums, Ops, PercentOps, CancelEntry, Neg };

    // The key a button caption stands for ("7", "/", "X", "%", "C", "CE").
    static std::optional<Key> keyFromCaption(const QString& caption);
    static QString lastInputName(LastInput input);   // "NONE", "NUMS", "OPS", "Ops", "CE", "NEG"

    SimpleCalculator2Engine() { cancel(); }

    // The warning to show ("Can't divide by zero", titled "Calculator"), if any.
    std::optional<Message> press(Key key);

    QString display() const { return display_; }
    LastInput lastInput() const { return last_; }
    QChar operationFlag() const { return flag_; }
    int operationCount() const { return count_; }
    QString operand1() const { return operand1_; }
    QString operand2() const { return operand2_; }
    bool decimal() const { return decimal_; }

private:
    QString act(Key key);   // the warning's text, or an empty text
    void cancel();
    void digit(int d);
    void point();
    QString percent();
    QString operate(QChar op);
    QString combine();

    QString display_;
    QString operand1_;
    QString operand2_;
    bool decimal_ = false;
    int count_ = 0;
    LastInput last_ = LastInput::None;
    QChar flag_;
};

}   // namespace tz
