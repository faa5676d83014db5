#pragma once
// The typed form of a postfix list for the common case where every variable holds a
// double: the same steps on plain doubles, with operands folded into the operator that
// consumes them. Anything it cannot reproduce bit for bit (a failing step, a division
// by zero) makes it give up, and the caller runs the variant evaluator instead.
#include "Numeric.h"
#include "Postfix.h"

#include <optional>
#include <vector>

namespace expr {

class FastProgram {
public:
    // Nothing when a text, a whole-number result, or an operator without a typed twin
    // can appear.
    static std::optional<FastProgram> compile(const PostfixList& list);

    FastProgram(FastProgram&&) = default;
    FastProgram& operator=(FastProgram&&) = default;

    // False when it gave up; `domain` reports a checked failure that left the
    // accumulator as it was (error 5).
    bool run(double& result, numeric::Domain& domain) const;

    bool boolean() const { return boolean_; }

    struct Instruction {
        uint8_t op;
        bool keepOnDomain;
        const double* operand;
        const double* left;                      // a pushed pair: left operand, `operand` the right one
        mutable const void* handler = nullptr;   // where `op` is handled, set by the first run
    };

private:
    class Builder;
    FastProgram() = default;

    std::vector<Instruction> code_;
    std::vector<double> constants_;   // never resized after compile, so `operand` stays valid
    std::vector<const CVariable*> variables_;
    bool boolean_ = false;
};

}   // namespace expr
