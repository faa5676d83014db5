#pragma once
// The typed form of a postfix list for the common case where every variable holds a
// double: the same steps on plain doubles, with operands folded into the operator that
// consumes them. A step the variant evaluator would refuse (a result out of the finite
// range, a division by zero) leaves a NaN in a running check instead of branching, and
// the caller runs the variant evaluator for that point.
#include "Numeric.h"
#include "Postfix.h"

#include <optional>
#include <vector>

namespace expr {

namespace typed {

// The opcode tables are X-macros; the formatter would fold them into each other.
// clang-format off
#define EXPR_BINARY_CODES(X)                                                                                           \
    X(Power) X(Multiply) X(Divide) X(Add) X(Subtract) X(Equal) X(NotEqual) X(LessEqual) X(Less) X(GreaterEqual)        \
        X(Greater) X(PowFn) X(Min) X(Max)
#define EXPR_FUNCTION_CODES(X)                                                                                         \
    X(Abs) X(Int) X(Fix) X(Sgn) X(Sqr) X(Log) X(Ln) X(Exp) X(Sin) X(Asin) X(Cos) X(Acos) X(Tan) X(Atn) X(Atan) X(Sec)  \
        X(Csc) X(Cot) X(SinD) X(CosD) X(TanD)

// Dense opcodes: a binary step takes its right operand from the stack, or, fused,
// straight from a variable or constant; a pair pushes and then combines two operands.
enum Op : uint8_t {
    OpEnd,
    OpPush,
    OpNegate,
    OpIif,
    OpWhole,      // a whole-number result: -0 becomes 0, as a whole-number variant holds it
    OpKeep,       // the value is kept in a slot: the same part of the expression comes again
    OpSquare,     // x ^ 2 with the 2 folded in
    OpPushSquare, // push, then a ^ 2
#define EXPR_OP(c) Op##c,
    EXPR_BINARY_CODES(EXPR_OP)
#undef EXPR_OP
#define EXPR_OP(c) OpFused##c,
    EXPR_BINARY_CODES(EXPR_OP)
#undef EXPR_OP
#define EXPR_OP(c) OpPair##c,
    EXPR_BINARY_CODES(EXPR_OP)
#undef EXPR_OP
#define EXPR_OP(c) OpFn##c,
    EXPR_FUNCTION_CODES(EXPR_OP)
#undef EXPR_OP
    OpCount
};
// clang-format on

inline constexpr int kBinaryOps = OpFusedPower - OpPower;

// Steps whose result can leave the finite range though their operands are finite.
inline constexpr bool isChecked(int code)
{
    return (code >= Code::Power && code <= Code::Subtract) || code == Code::PowFn || code == Code::Sqr ||
           code == Code::Exp || code == Code::Sec || code == Code::Csc || code == Code::Cot;
}

inline constexpr bool hasDomain(int code)
{
    return code == Code::Log || code == Code::Ln || code == Code::Asin || code == Code::Acos;
}

}   // namespace typed

class FastProgram {
public:
    // Nothing when a text, a whole-number result, or an operator without a typed twin
    // can appear.
    static std::optional<FastProgram> compile(const PostfixList& list);

    FastProgram(FastProgram&&) = default;
    FastProgram& operator=(FastProgram&&) = default;

    // False when the variant evaluator must decide this point; `domain` reports a
    // checked failure that left the accumulator as it was (error 5).
    bool run(double& result, numeric::Domain& domain) const;
    // The same when the caller knows every variable read holds a double; `check` is NaN
    // when one of them is not finite, else 0.
    bool runOnNumbers(double& result, numeric::Domain& domain, double check) const;

    bool boolean() const { return boolean_; }

    struct Instruction {
        uint8_t op;
        bool keepOnDomain;
        const double* operand;
        union {
            const double* left;   // a pushed pair: left operand, `operand` the right one
            double* slot;         // OpKeep: where the value goes
        };
        mutable const void* handler = nullptr;   // where `op` is handled, set by the first run
    };
    const std::vector<Instruction>& code() const { return code_; }
    // The variables the code reads, each once.
    const std::vector<const CVariable*>& variables() const { return variables_; }
    // The slot a kept value lives in, if `operand` reads one (else -1); any other
    // operand that is no variable is a constant.
    int slotOf(const double* operand) const;
    int slotCount() const { return int(kept_.size()); }

private:
    class Builder;
    FastProgram() = default;

    std::vector<Instruction> code_;
    std::vector<double> constants_;   // never resized after compile, so `operand` stays valid
    std::vector<double> kept_;        // values computed once for parts that come again; the same
    std::vector<const CVariable*> variables_;
    bool boolean_ = false;
};

}   // namespace expr
