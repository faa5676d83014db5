#include "FastProgram.h"

#include <algorithm>

// The dispatch below takes label addresses (`&&label`, `goto *`), an extension GCC and
// Clang share; the library is built with GNU extensions on for it.
#if !defined(__GNUC__)
#error "FastProgram needs labels as values (GCC or Clang)"
#endif

// The handler tables are X-macros; the formatter would fold them into each other.
// clang-format off

namespace expr {

namespace {

using numeric::Domain;
using namespace typed;

enum class Form { Stack, Fused, Pair };

uint8_t binaryOp(int code, Form form)
{
    switch (code) {
#define EXPR_OP(c)                                                                                                     \
    case Code::c: return form == Form::Stack ? Op##c : form == Form::Fused ? OpFused##c : OpPair##c;
        EXPR_BINARY_CODES(EXPR_OP)
#undef EXPR_OP
    default: return OpEnd;
    }
}

uint8_t functionOp(int code)
{
    switch (code) {
#define EXPR_OP(c)                                                                                                     \
    case Code::c: return OpFn##c;
        EXPR_FUNCTION_CODES(EXPR_OP)
#undef EXPR_OP
    default: return code == Code::UnaryMinus ? OpNegate : OpEnd;
    }
}

// The variant evaluator's result kind, as far as the typed form must reproduce it.
enum class Static : uint8_t { Double, Boolean, Whole };

bool fusable(int code)
{
    return (code >= Code::Power && code <= Code::Divide) || (code >= Code::Add && code <= Code::Greater) ||
           (code >= Code::PowFn && code <= Code::Max);
}

bool isFunction1(int code) { return code >= Code::Abs && code <= Code::TanD; }

std::optional<Static> binaryKind(int code, Static a, Static b)
{
    switch (code) {
    case Code::Multiply:
    case Code::Add:
    case Code::Subtract: return (a == Static::Double || b == Static::Double) ? Static::Double : Static::Whole;
    case Code::Min:
    case Code::Max: return a == b ? std::optional(a) : std::nullopt;
    case Code::Power:
    case Code::Divide:
    case Code::PowFn: return Static::Double;
    default: return Static::Boolean;
    }
}

// Unary minus, ABS, INT and FIX keep the kind; booleans become whole numbers.
Static prefixKind(int code, Static x)
{
    if (code == Code::UnaryMinus || code == Code::Abs || code == Code::Int || code == Code::Fix)
        return x == Static::Double ? Static::Double : Static::Whole;
    return code == Code::Sgn ? Static::Whole : Static::Double;
}

// A step the variant evaluator refuses leaves a NaN in `check`: inf * 0 and NaN * 0 are
// NaN, a finite value times 0 is a zero.
template <int C>
inline double binary(double a, double b, double& check)
{
    const double r = numeric::function2<C>(a, b);
    if constexpr (isChecked(C)) check += r * 0;
    return r;
}

template <int C>
inline bool function(double& acc, bool keepOnDomain, Domain& domain, double& check)
{
    if constexpr (hasDomain(C)) {
        const Domain d = numeric::domainError(C, acc);
        if (d != Domain::None) {
            domain = d;
            return keepOnDomain;
        }
    }
    acc = numeric::function1<C>(acc);
    if constexpr (isChecked(C)) check += acc * 0;
    return true;
}

} // namespace

class FastProgram::Builder {
public:
    explicit Builder(const PostfixList& list) : list_(list) { program_.constants_.reserve(list.size()); }

    std::optional<FastProgram> build()
    {
        for (i_ = 0; i_ < list_.size(); ++i_)
            if (!step()) return std::nullopt;
        if (kinds_.size() != 1 || kinds_[0] == Static::Whole) return std::nullopt;
        program_.boolean_ = kinds_[0] == Static::Boolean;
        add(OpEnd);
        return std::move(program_);
    }

private:
    bool step()
    {
        const int c = list_[i_].code;
        if (c == Code::Operand || isConstant(c)) return operand(list_[i_]);
        if (kinds_.empty()) return false;
        if (c == Code::UnaryMinus || isFunction1(c)) {
            add(functionOp(c), kinds_.back() == Static::Double);
            kinds_.back() = prefixKind(c, kinds_.back());
            if (c == Code::UnaryMinus) normaliseWhole();
            return true;
        }
        if (fusable(c)) {
            add(binaryOp(c, Form::Stack));
            const Static b = kinds_.back();
            kinds_.pop_back();
            return !kinds_.empty() && combine(c, b);
        }
        if (c != Code::Iif || kinds_.size() < 3) return false;
        add(OpIif);
        const Static b = kinds_.back();
        const Static a = kinds_[kinds_.size() - 2];
        kinds_.resize(kinds_.size() - 2);
        kinds_.back() = a;
        return a == b;
    }

    bool operand(const PostfixEntry& e)
    {
        const double* pointer = nullptr;
        Static kind = Static::Double;
        if (e.variable) {
            auto& vars = program_.variables_;
            if (std::find(vars.begin(), vars.end(), e.variable.get()) == vars.end()) vars.push_back(e.variable.get());
            pointer = &e.variable->Value.num;
        } else if (e.code == Code::Operand) {
            if (e.value.kind == Kind::Text) return false;
            if (e.value.kind == Kind::Long) kind = Static::Whole;
            pointer = constant(e.value.num);
        } else {
            pointer = constant(numeric::constant(e.code));
        }
        const int next = i_ + 1 < list_.size() ? list_[i_ + 1].code : 0;
        if (fusable(next) && !kinds_.empty()) {
            ++i_;
            Instruction& last = program_.code_.back();
            const bool square = (next == Code::Power || next == Code::PowFn) && !e.variable && *pointer == 2;
            if (last.op == OpPush) { // push a, then a op b: one step
                const uint8_t op = square ? uint8_t(OpPushSquare) : binaryOp(next, Form::Pair);
                last = {op, false, pointer, last.operand, nullptr};
            } else {
                add(square ? uint8_t(OpSquare) : binaryOp(next, Form::Fused), false, pointer);
            }
            return combine(next, kind);
        }
        add(OpPush, false, pointer);
        kinds_.push_back(kind);
        return kinds_.size() <= kMaxStack;
    }

    const double* constant(double v)
    {
        program_.constants_.push_back(v);
        return &program_.constants_.back();
    }

    void add(uint8_t op, bool keepOnDomain = false, const double* operand = nullptr)
    {
        program_.code_.push_back({op, keepOnDomain, operand, nullptr, nullptr});
    }

    bool combine(int code, Static b)
    {
        const auto k = binaryKind(code, kinds_.back(), b);
        if (!k) return false;
        kinds_.back() = *k;
        if (code == Code::Multiply) normaliseWhole();
        return true;
    }

    // Only a negation or a product of whole numbers can give -0 from whole operands.
    void normaliseWhole()
    {
        if (kinds_.back() == Static::Whole) add(OpWhole);
    }

    const PostfixList& list_;
    std::size_t i_ = 0;
    std::vector<Static> kinds_;
    FastProgram program_;
};

std::optional<FastProgram> FastProgram::compile(const PostfixList& list)
{
    return Builder(list).build();
}

bool FastProgram::run(double& result, Domain& domain) const
{
    double check = 0;
    for (const CVariable* v : variables_) {
        if (v->Value.kind != Kind::Double) [[unlikely]]
            return false;
        check += v->Value.num * 0;
    }
    return runOnNumbers(result, domain, check);
}

// Threaded dispatch: every handler jumps straight to the next one, which the branch
// predictor follows far better than one shared switch.
bool FastProgram::runOnNumbers(double& result, Domain& domain, double check) const
{
    static const void* const handlers[] = {
        &&end, &&push, &&negate, &&iif, &&whole, &&square, &&pushSquare,
#define EXPR_LABEL(c) &&stack##c,
        EXPR_BINARY_CODES(EXPR_LABEL)
#undef EXPR_LABEL
#define EXPR_LABEL(c) &&fused##c,
        EXPR_BINARY_CODES(EXPR_LABEL)
#undef EXPR_LABEL
#define EXPR_LABEL(c) &&pair##c,
        EXPR_BINARY_CODES(EXPR_LABEL)
#undef EXPR_LABEL
#define EXPR_LABEL(c) &&function##c,
        EXPR_FUNCTION_CODES(EXPR_LABEL)
#undef EXPR_LABEL
    };
    static_assert(std::size(handlers) == OpCount);
    double stack[kMaxStack + 1];
    double* sp = stack;
    double acc = 0;
    const Instruction* in = code_.data();
    if (!in->handler)
        for (const Instruction& i : code_) i.handler = handlers[i.op];
#define EXPR_NEXT() goto*(++in)->handler
    goto* in->handler;
push:
    *sp++ = acc;
    acc = *in->operand;
    EXPR_NEXT();
negate:
    acc = -acc;
    EXPR_NEXT();
whole:
    acc += 0.0;
    EXPR_NEXT();
square:
    acc = binary<Code::Power>(acc, 2, check);
    EXPR_NEXT();
pushSquare:
    *sp++ = acc;
    acc = binary<Code::Power>(*in->left, 2, check);
    EXPR_NEXT();
iif : {
    const double c = acc;
    const double b = *--sp;
    acc = *--sp != 0 ? b : c;
    EXPR_NEXT();
}
#define EXPR_HANDLER(c)                                                                                                \
    stack##c : {                                                                                                       \
        const double b = acc;                                                                                          \
        acc = binary<Code::c>(*--sp, b, check);                                                                        \
        EXPR_NEXT();                                                                                                   \
    }                                                                                                                  \
    fused##c : acc = binary<Code::c>(acc, *in->operand, check);                                                        \
    EXPR_NEXT();                                                                                                       \
    pair##c : *sp++ = acc;                                                                                             \
    acc = binary<Code::c>(*in->left, *in->operand, check);                                                             \
    EXPR_NEXT();
    EXPR_BINARY_CODES(EXPR_HANDLER)
#undef EXPR_HANDLER
#define EXPR_HANDLER(c)                                                                                                \
    function##c : if (!function<Code::c>(acc, in->keepOnDomain, domain, check)) return false;                          \
    EXPR_NEXT();
    EXPR_FUNCTION_CODES(EXPR_HANDLER)
#undef EXPR_HANDLER
#undef EXPR_NEXT
end:
    if (check != 0) [[unlikely]]
        return false;
    result = acc;
    return true;
}

}   // namespace expr
// clang-format on
