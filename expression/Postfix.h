#pragma once
// What the parser hands to the evaluators: the postfix list and the error state.
#include "Variant.h"

#include <QString>
#include <memory>
#include <stdexcept>
#include <vector>

namespace expr {

class CVariable {
public:
    explicit CVariable(QString name = {}) : Name(std::move(name)) {}
    QString Name;
    Variant Value;
};

// A toolkit-level failure while parsing (a bad or too large number literal, stack or
// list overflow). It leaves ErrorCode at 0 and the partial postfix list in place.
class ExpressionFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An operand (code 1: a value, or a variable shared with the object's collection), or
// an operator, constant or function by its code.
struct PostfixEntry {
    int16_t code = 0;
    Variant value;
    std::shared_ptr<CVariable> variable;
};

inline constexpr std::size_t kMaxPostfix = 200;
inline constexpr std::size_t kMaxStack = 30;

using PostfixList = std::vector<PostfixEntry>;

// The description of error 5 is one of a few fixed messages, kept as its index so that
// a point outside a function's domain costs no text.
struct ErrorState {
    int32_t code = 0;
    QString description;
    int32_t position = 0;
    uint8_t evaluationMessage = 0;
};

}   // namespace expr
