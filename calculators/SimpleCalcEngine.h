#pragma once
// The immediate-execution pocket calculator behind `frmCalc`: a display text that
// always shows a point, left-to-right operators, memory keys and the display rule.
// The window only forwards keys and shows the texts.
#include <QString>
#include <optional>

namespace tz {

class SimpleCalcEngine {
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
        Add,
        Subtract,
        Multiply,
        Divide,
        Equals,
        Backspace,
        ClearEntry,
        Clear,
        PlusMinus,
        SquareRoot,
        Reciprocal,
        Percent,
        MemoryAdd,
        MemoryStore,
        MemoryRecall,
        MemoryClear,
    };

    static const QString kInfinityError;   // "Error: Positive Infinity."
    static const QString kMinusInfinityError;
    static const QString kInvalidPaste;

    // The key a button caption stands for ("7", "+", "sqrt", "M+", "Backspace").
    static std::optional<Key> keyFromCaption(const QString& caption);
    // The key a typed character stands for: digits, the five operators, backspace.
    static std::optional<Key> keyFromTyped(QChar typed);
    // The display rule: at most 26 characters (27 with a "-", one less when the text
    // ends with "."), and always a point.
    static QString fitDisplay(const QString& text);

    // The memory lives outside the window, so it survives closing and reopening.
    explicit SimpleCalcEngine(double& memory);

    void press(Key key);
    // Edit, Paste: a number replaces the display; anything else is refused.
    void paste(const QString& clipboard);

    QString display() const { return display_; }
    QString memoryText() const { return memoryText_; }     // txtMemory
    QString memoryLabel() const { return memoryLabel_; }   // lblMemoryVal
    QString memoryMark() const { return memoryMark_; }     // txtMem: "M" or empty
    double memory() const { return memory_; }

    bool newNumber() const { return newNumber_; }
    bool decimal() const { return decimal_; }
    bool entering() const { return entering_; }
    int operandCount() const { return count_; }
    double accumulator() const { return accumulator_; }
    std::optional<Key> pendingOperator() const { return pending_; }

private:
    void setDisplay(const QString& text) { display_ = fitDisplay(text); }
    bool showsError() const;
    void showOverflow(double value);
    void digit(int d);
    void point();
    void operate(Key op);
    void backspace();
    void clear();
    void unary(Key key);
    void memoryKey(Key key);
    void refreshMemory();

    double& memory_;
    QString display_;
    QString memoryText_;
    QString memoryLabel_;
    QString memoryMark_;
    bool newNumber_ = true;
    bool decimal_ = false;
    bool entering_ = false;
    int count_ = 0;
    double accumulator_ = 0;
    std::optional<Key> pending_;
};

}   // namespace tz
