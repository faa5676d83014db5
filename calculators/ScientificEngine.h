#pragma once
// The advanced scientific calculator: an accumulator with chained operators, one-key
// functions on the working text, a memory, a store of 26 values, five constants, three
// angle units and keyboard entry. The working text is what the display shows.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "common/Message.h"

namespace tz::scientific {

// The operator keys, by their index in the key array.
enum class Op { Plus, Minus, Divide, Times, Equals, Ncr, Mod, Npr, Power };
enum class Function { Sin, Cos, Tan, Cosec, Sec, Cot, Reciprocal, Square, Cube, Root, Factorial, Ln, Log, Exp, Negate };
enum class Memory { Add, Subtract, Multiply, Divide, Recall, Clear };
enum class StoreKey { Push, View, Delete, Copy };
enum class Constant { Random, Pi, E, G, H };
enum class Angle { Degrees, Radians, Grads };

inline constexpr int kStorePlaces = 26;
inline constexpr int kPointKey = 10;
inline constexpr int kDoubleZeroKey = 11;

// What a key leaves besides the working text: messages and beeps for keyboard entry.
struct Outcome {
    QList<Message> messages;
    int beeps = 0;
};

// Every message of the calculator: the text, titled "Calculator", with an OK button.
Message calculatorMessage(const QString& text);

// n! for 0 to 12, or the refusal's message.
struct Fact {
    int32_t value = 0;
    QString refusal;
};
Fact fact(int32_t n);

// x multiplied y times; a negative y is refused with a message and gives 0.
struct Power {
    double value = 0;
    QString refusal;
};
Power power(double x, int32_t y);

// The place after `place`, wrapping at `count`; 0 for an empty store.
int qnext(int place, int count);

class Engine {
public:
    // What opening the window resets; the store's values and the view place stay.
    void load();

    Outcome digit(int index);   // 0..9, kPointKey, kDoubleZeroKey
    Outcome operate(Op op);
    Outcome function(Function f);
    Outcome memory(Memory key);
    Outcome store(StoreKey key);
    // `random` is the generator's next value, used by Constant::Random only.
    void constant(Constant c, float random);
    void setAngle(Angle angle);
    void clear();
    void allClear();
    void back();
    // A typed character, as the window receives it before its keys.
    Outcome typed(QChar c);

    const QString& workingText() const { return working_; }
    const QString& viewer() const { return viewer_; }
    int storeCount() const { return count_; }
    int viewPlace() const { return view_; }

private:
    std::optional<QString> apply(double v);
    std::optional<QString> combine(double v, bool permutations);
    std::optional<QString> remainder(double v);
    std::optional<QString> raise(double v);
    std::optional<QString> functionResult(Function f, double v, double& result) const;
    std::optional<QString> memoryResult(Memory key, double v);
    std::optional<QString> push();
    void showPlace(int place);

    double accumulator_ = 0;
    Op pending_ = Op::Plus;
    bool entering_ = false;
    bool decimal_ = false;
    bool afterOperator_ = false;
    double memory_ = 0;
    double angleFactor_ = 3.141592654 / 180;
    std::array<double, kStorePlaces> store_{};
    int count_ = 0;
    int view_ = 0;
    QString working_;
    QString viewer_;
};

}   // namespace tz::scientific
