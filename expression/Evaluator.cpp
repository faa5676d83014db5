/*
 * Evaluates a postfix list with an accumulator holding the top value above a fixed array stack. An
 * operand or constant pushes the old accumulator down; an operator combines the accumulator with
 * stack slots and pops them. A domain failure or division by zero sets the evaluation error,
 * leaves the accumulator unchanged and lets evaluation go on.
 */
#include "Evaluator.h"

#include "VariantOps.h"

#include <array>

namespace expr {

namespace {

using numeric::Domain;

// A text never counts as zero, so dividing by one is left to applyBinary.
bool isZero(const Variant& v) { return v.kind != Kind::Text && v.num == 0; }

Domain domainOf(int code, const Variant& x)
{
    const auto n = toNumber(x);
    return n ? numeric::domainError(code, *n) : Domain::None;
}

// The stack position may run past either end (after a partial parse, say); reading or
// writing there fails the step, and the position still moves.
class Stack {
public:
    // Depth 0 is the top; null is returned outside the array.
    Variant* slot(int depth)
    {
        const int i = size_ - 1 - depth;
        return (i >= 0 && i < int(slots_.size())) ? &slots_[i] : nullptr;
    }
    void grow() { ++size_; }
    void shrink(int n) { size_ -= n; }

private:
    std::array<Variant, kMaxStack> slots_;
    int size_ = 0;
};

// An empty result leaves the accumulator as it was.
void keep(Variant& acc, std::optional<Variant>&& result)
{
    if (result) acc = std::move(*result);
}

// When the new slot falls outside the array, the entry is dropped but the size still grows.
void push(Stack& stack, Variant& acc, const PostfixEntry& e)
{
    stack.grow();
    Variant* s = stack.slot(0);
    if (!s) return;
    *s = std::move(acc);
    if (e.code != Code::Operand)
        acc = Variant::real(numeric::constant(e.code));
    else
        acc = e.variable ? e.variable->Value : e.value;
}

// Slot 0 is the left operand of a two-argument code. For three arguments, slot 1, slot 0 and the
// accumulator are taken in that order.
void apply(Stack& stack, Variant& acc, int code, ErrorState& error)
{
    const int args = isBinary(code) ? 2 : kTokens[code].args;
    if (isPrefix(code)) return keep(acc, applyPrefix(code, acc));
    if (args == 1) {
        const Domain d = domainOf(code, acc);
        if (d != Domain::None) return setEvaluationError(error, d);
        return keep(acc, applyFunction1(code, acc));
    }
    if (args == 2) {
        if (code == Code::Divide && isZero(acc)) return setEvaluationError(error, Domain::DivisionByZero);
        if (const Variant* a = stack.slot(0))
            keep(acc, isBinary(code) ? applyBinary(code, *a, acc) : applyFunction2(code, *a, acc));
        return stack.shrink(1);
    }
    const Variant* a = stack.slot(1);
    const Variant* b = stack.slot(0);
    if (a && b) keep(acc, applyFunction3(code, *a, *b, acc));
    stack.shrink(2);
}

}   // namespace

// Indexed by the error state's message index; index 0, for no message, is empty.
const QString kEvaluationMessages[] = {
    {},
    QStringLiteral("Division by zero"),
    QStringLiteral("Cannot take Natural Log of a negative number"),
    QStringLiteral("Cannot take LOG of a negative number"),
    QStringLiteral("Invalid Input for ASIN"),
    QStringLiteral("Invalid Input for ACOS"),
};

// The result is the final accumulator; an empty list gives a default Variant.
Variant evaluatePostfix(const PostfixList& list, ErrorState& error)
{
    Variant acc;
    Stack stack;
    for (const PostfixEntry& e : list) {
        if (e.code == Code::Operand || isConstant(e.code))
            push(stack, acc, e);
        else
            apply(stack, acc, e.code, error);
    }
    return acc;
}

}   // namespace expr
