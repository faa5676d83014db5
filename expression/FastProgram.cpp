#include "FastProgram.h"

#include <algorithm>

namespace expr {

namespace {

using numeric::Domain;

// Opcodes are token codes; a binary step whose right operand is folded in adds kFused.
constexpr uint8_t kPush = 0;
constexpr uint8_t kFused = 64;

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

template <int C>
inline bool binary(double a, double b, double& acc)
{
    if constexpr (C == Code::Divide)
        if (b == 0) return false;
    acc = numeric::function2(C, a, b);
    return std::isfinite(acc);
}

template <int C>
inline bool function(double& acc, bool keepOnDomain, Domain& domain)
{
    if constexpr (C == Code::Log || C == Code::Ln || C == Code::Asin || C == Code::Acos) {
        const Domain d = numeric::domainError(C, acc);
        if (d != Domain::None) {
            domain = d;
            return keepOnDomain;
        }
    }
    acc = numeric::function1(C, acc);
    return std::isfinite(acc);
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
        return std::move(program_);
    }

private:
    bool step()
    {
        const int c = list_[i_].code;
        if (c == Code::Operand || isConstant(c)) return operand(list_[i_]);
        if (kinds_.empty()) return false;
        if (c == Code::UnaryMinus || isFunction1(c)) {
            add(c, kinds_.back() == Static::Double, nullptr);
            kinds_.back() = prefixKind(c, kinds_.back());
            return true;
        }
        if (fusable(c)) {
            add(c, false, nullptr);
            const Static b = kinds_.back();
            kinds_.pop_back();
            return !kinds_.empty() && combine(c, b);
        }
        if (c != Code::Iif || kinds_.size() < 3) return false;
        add(c, false, nullptr);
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
            add(next + kFused, false, pointer);
            return combine(next, kind);
        }
        add(kPush, false, pointer);
        kinds_.push_back(kind);
        return kinds_.size() <= kMaxStack;
    }

    const double* constant(double v)
    {
        program_.constants_.push_back(v);
        return &program_.constants_.back();
    }

    void add(int op, bool keepOnDomain, const double* operand)
    {
        program_.code_.push_back({uint8_t(op), keepOnDomain, operand});
    }

    bool combine(int code, Static b)
    {
        const auto k = binaryKind(code, kinds_.back(), b);
        if (!k) return false;
        kinds_.back() = *k;
        return true;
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

#define EXPR_BINARY(C)                                                                                                 \
    case C: {                                                                                                          \
        const double b = acc;                                                                                          \
        if (!binary<C>(stack[--sp], b, acc)) return false;                                                             \
        break;                                                                                                         \
    }                                                                                                                  \
    case C + kFused:                                                                                                   \
        if (!binary<C>(acc, *in->operand, acc)) return false;                                                          \
        break;

#define EXPR_FUNCTION(C)                                                                                               \
    case C:                                                                                                            \
        if (!function<C>(acc, in->keepOnDomain, domain)) return false;                                                 \
        break;

bool FastProgram::run(double& result, Domain& domain) const
{
    for (const CVariable* v : variables_)
        if (v->Value.kind != Kind::Double) return false;
    double stack[kMaxStack + 1];
    int sp = 0;
    double acc = 0;
    for (const Instruction *in = code_.data(), *end = in + code_.size(); in != end; ++in) {
        switch (in->op) {
        case kPush:
            stack[sp++] = acc;
            acc = *in->operand;
            break;
        case Code::UnaryMinus: acc = -acc; break;
        case Code::Iif: {
            const double c = acc;
            const double b = stack[--sp];
            acc = stack[--sp] != 0 ? b : c;
            break;
        }
        EXPR_BINARY(Code::Power)
        EXPR_BINARY(Code::Multiply)
        EXPR_BINARY(Code::Divide)
        EXPR_BINARY(Code::Add)
        EXPR_BINARY(Code::Subtract)
        EXPR_BINARY(Code::Equal)
        EXPR_BINARY(Code::NotEqual)
        EXPR_BINARY(Code::LessEqual)
        EXPR_BINARY(Code::Less)
        EXPR_BINARY(Code::GreaterEqual)
        EXPR_BINARY(Code::Greater)
        EXPR_BINARY(Code::PowFn)
        EXPR_BINARY(Code::Min)
        EXPR_BINARY(Code::Max)
        EXPR_FUNCTION(Code::Abs)
        EXPR_FUNCTION(Code::Int)
        EXPR_FUNCTION(Code::Fix)
        EXPR_FUNCTION(Code::Sgn)
        EXPR_FUNCTION(Code::Sqr)
        EXPR_FUNCTION(Code::Log)
        EXPR_FUNCTION(Code::Ln)
        EXPR_FUNCTION(Code::Exp)
        EXPR_FUNCTION(Code::Sin)
        EXPR_FUNCTION(Code::Asin)
        EXPR_FUNCTION(Code::Cos)
        EXPR_FUNCTION(Code::Acos)
        EXPR_FUNCTION(Code::Tan)
        EXPR_FUNCTION(Code::Atn)
        EXPR_FUNCTION(Code::Atan)
        EXPR_FUNCTION(Code::Sec)
        EXPR_FUNCTION(Code::Csc)
        EXPR_FUNCTION(Code::Cot)
        EXPR_FUNCTION(Code::SinD)
        EXPR_FUNCTION(Code::CosD)
        EXPR_FUNCTION(Code::TanD)
        default: return false;
        }
    }
    result = acc;
    return true;
}

} // namespace expr
