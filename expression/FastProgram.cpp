/*
 * Compiles a postfix list into typed instructions on plain doubles and runs them with threaded
 * dispatch. Builder passes the list through shareRepeats, which turns later copies of a repeated
 * part into reads of a kept slot. It then walks the list once, tracking each stack value's static
 * kind and refusing texts, mismatched kinds and operators without a typed twin. An operand
 * followed by a binary operator is folded into a fused or pair instruction instead of a push. At
 * run time the accumulator is the top of the stack, and checked steps add their result times zero
 * to a running check, so a non-finite value sends the point back to the variant evaluator.
 */
#include "FastProgram.h"

#include <algorithm>
#include <bit>
#include <map>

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

// Where a binary step finds its operands: Stack pops the left one and uses the accumulator as the
// right; Fused combines the accumulator with the instruction's operand; Pair pushes the
// accumulator and combines the instruction's left and operand.
enum class Form { Stack, Fused, Pair };

// Picks the opcode of `code` in the given form through the X-macro list; any code outside
// EXPR_BINARY_CODES gives OpEnd.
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

// Maps a one-argument function code to its OpFn opcode; unary minus becomes OpNegate and any other
// code OpEnd.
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

// Codes with a typed binary handler; this relies on the Code enumeration keeping each of the three
// ranges contiguous, so a code inserted inside one would become fusable.
bool fusable(int code)
{
    return (code >= Code::Power && code <= Code::Divide) || (code >= Code::Add && code <= Code::Greater) ||
           (code >= Code::PowFn && code <= Code::Max);
}

bool isFunction1(int code) { return code >= Code::Abs && code <= Code::TanD; }

// Result kind of a binary step, or nothing when the typed form cannot match the variant one. Sums,
// differences and products are whole unless an operand is a double, so booleans add up to a whole
// number: in ((Y*Y <=1) + (X*X >1)) * SIN(X-Y) the sum is Whole and its product with a Double is
// Double. MIN and MAX keep a kind only when both sides share it; the remaining fusable codes, the
// comparisons, give Boolean.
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
    // SGN is always whole; every other function gives a double, even from a whole or boolean
    // argument.
    return code == Code::Sgn ? Static::Whole : Static::Double;
}

// A step the variant evaluator refuses leaves a NaN in `check`: inf * 0 and NaN * 0 are
// NaN, a finite value times 0 is a zero.
template <int C>
inline double binary(double a, double b, double& check)
{
    const double r = numeric::function2<C>(a, b);
    // Only codes whose result can leave the finite range pay for this add; a finite r adds a zero
    // and leaves check at 0.
    if constexpr (isChecked(C)) check += r * 0;
    return r;
}

// Runs a one-argument function on the accumulator and returns false only to stop the run. For LOG,
// LN, ASIN and ACOS an argument outside the domain is caught before evaluating: `domain` is set
// and the accumulator kept. The run then goes on only when keepOnDomain is true, which the builder
// sets only for a double argument; otherwise the variant evaluator decides. A later failure
// overwrites an earlier one in `domain`.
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

// Markers the sharing pass adds to a list: keep the value just computed in slot `num`,
// and read slot `num` as an operand.
constexpr int16_t kKeepCode = Code::Count;
constexpr int16_t kKeptCode = Code::Count + 1;

// Number of values an entry consumes, so shareRepeats can find where each part begins: operands
// and named constants take none, unary minus and NOT one, the infix operators two, and every other
// code the count in kTokens.
int arity(int code)
{
    if (code == Code::Operand || isConstant(code)) return 0;
    if (code == Code::UnaryMinus || code == Code::Not) return 1;
    if (code >= Code::Power && code <= Code::Concat) return 2;
    return kTokens[code].args;
}

// What makes two entries the same: the code, and the variable or the literal's kind and bits.
std::pair<int, uint64_t> identity(const PostfixEntry& e, std::size_t index)
{
    // Variables compare by object address and operators by code alone, since their operands have
    // keys of their own; a literal folds its kind into the first member and its exact bits into
    // the second, so 2 as a double and 2 as a whole number differ, and so do 0 and -0.
    if (e.variable) return {e.code, reinterpret_cast<uintptr_t>(e.variable.get())};
    if (e.code != Code::Operand) return {e.code, 0};
    if (e.value.kind == Kind::Text) return {e.code, index};   // no two alike: nothing typed reads texts
    return {e.code + 256 * int(e.value.kind), std::bit_cast<uint64_t>(e.value.num)};
}

// A part of the expression that comes more than once is computed once and kept: the
// same steps on the same values give the same bits. Parts with a checked failure (LOG,
// LN, ASIN, ACOS) are left alone, since the last such failure names the error.
PostfixList shareRepeats(const PostfixList& list, int& slotCount)
{
    const std::size_t n = list.size();
    std::vector<std::size_t> begin(n);
    // begin[i] is where the part ending at i starts: from i, each operand hops to the start of the
    // part ending just before it. For x y * at 0 to 2, begin[2] hops from 2 to begin[1] = 1, then
    // to begin[0] = 0. A list that runs out of operands comes back unchanged.
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t b = i;
        for (int child = 0; child < arity(list[i].code); ++child) {
            if (b == 0) return list;
            b = begin[b - 1];
        }
        begin[i] = b;
    }
    using Key = std::vector<std::pair<int, uint64_t>>;
    std::map<Key, std::vector<std::size_t>> repeats;   // the ends of every part, by content
    for (std::size_t i = 0; i < n; ++i) {
        // Parts of fewer than three entries, a lone operand or a unary step on one, are not worth
        // a slot.
        if (i - begin[i] < 2) continue;
        Key key;
        bool checked = false;
        for (std::size_t j = begin[i]; j <= i; ++j) {
            key.push_back(identity(list[j], j));
            // A single LOG, LN, ASIN or ACOS anywhere inside keeps the part out.
            checked = checked || hasDomain(list[j].code);
        }
        // The key lists every entry, so equal keys mean equal parts; their ends are added in list
        // order.
        if (!checked) repeats[key].push_back(i);
    }
    std::vector<std::pair<std::size_t, std::vector<std::size_t>>> byLength;
    for (auto& [key, ends] : repeats)
        if (ends.size() > 1) byLength.push_back({key.size(), ends});
    // Longest parts first, so a repeated outer part takes its copies before the parts inside them;
    // stable_sort keeps equal lengths in key order.
    std::stable_sort(byLength.begin(), byLength.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<int> keepAfter(n, -1), readInstead(n, -1);
    std::vector<std::size_t> goneTo(n);   // a part read instead of computed: where it ends
    std::vector<bool> gone(n, false);
    slotCount = 0;
    for (const auto& [length, ends] : byLength) {
        // Copies inside a part already replaced are gone, and with fewer than two left nothing is
        // gained. The first copy left, earliest in the list, computes and keeps, so its slot is
        // written before any later copy reads it.
        std::vector<std::size_t> left;
        for (std::size_t end : ends)
            if (!gone[end]) left.push_back(end);
        if (left.size() < 2) continue;
        keepAfter[left[0]] = slotCount;
        for (std::size_t k = 1; k < left.size(); ++k) {
            // Each later copy becomes one read at its start; every entry of it is marked gone,
            // which also drops shorter repeats inside it.
            readInstead[begin[left[k]]] = slotCount;
            goneTo[begin[left[k]]] = left[k];
            for (std::size_t j = begin[left[k]]; j <= left[k]; ++j) gone[j] = true;
        }
        ++slotCount;
    }
    PostfixList out;
    for (std::size_t i = 0; i < n; ++i) {
        if (readInstead[i] >= 0) {
            // The slot number rides in the value; the loop then resumes after the copy's last
            // entry.
            out.push_back({kKeptCode, Variant::real(readInstead[i]), nullptr});
            i = goneTo[i];
            continue;
        }
        out.push_back(list[i]);
        // The keep marker follows the kept part's last entry, while its value is in the
        // accumulator.
        if (keepAfter[i] >= 0) out.push_back({kKeepCode, Variant::real(keepAfter[i]), nullptr});
    }
    return out;
}

} // namespace

class FastProgram::Builder {
public:
    // slots_ is declared before list_, so it is already 0 when shareRepeats writes the slot count,
    // even when the list comes back unchanged.
    explicit Builder(const PostfixList& list) : list_(shareRepeats(list, slots_))
    {
        // Instructions hold pointers into constants_ and kept_: reserving one constant per entry,
        // at least as many as operand() can add, and sizing kept_ now keep those buffers from
        // moving during the build.
        program_.constants_.reserve(list_.size());
        program_.kept_.resize(std::size_t(slots_));
        keptKinds_.resize(std::size_t(slots_));
    }

    std::optional<FastProgram> build()
    {
        for (i_ = 0; i_ < list_.size(); ++i_)
            if (!step()) return std::nullopt;
        // Exactly one value must remain and a whole-number result is refused; a boolean result is
        // flagged for the caller. Moving the program moves its vectors' buffers, so the stored
        // pointers stay valid.
        if (kinds_.size() != 1 || kinds_[0] == Static::Whole) return std::nullopt;
        program_.boolean_ = kinds_[0] == Static::Boolean;
        add(OpEnd);
        return std::move(program_);
    }

private:
    bool step()
    {
        const int c = list_[i_].code;
        // Operands, kept reads and named constants all go through operand(), which may also
        // consume the operator after them.
        if (c == Code::Operand || c == kKeptCode || isConstant(c)) return operand(list_[i_]);
        if (kinds_.empty()) return false;
        if (c == kKeepCode) {
            const auto slot = std::size_t(list_[i_].value.num);
            add(OpKeep);
            program_.code_.back().slot = &program_.kept_[slot];
            // The kept value's kind is recorded so later reads of the slot carry it.
            keptKinds_[slot] = kinds_.back();
            return true;
        }
        if (c == Code::UnaryMinus || isFunction1(c)) {
            // A unary step acts on the accumulator in place; a domain failure lets the run
            // continue only over a double, and negating a whole number adds OpWhole so -0 does not
            // survive.
            add(functionOp(c), kinds_.back() == Static::Double);
            kinds_.back() = prefixKind(c, kinds_.back());
            if (c == Code::UnaryMinus) normaliseWhole();
            return true;
        }
        if (fusable(c)) {
            // Stack form: the right kind is popped and combined with the left one now on top.
            add(binaryOp(c, Form::Stack));
            const Static b = kinds_.back();
            kinds_.pop_back();
            return !kinds_.empty() && combine(c, b);
        }
        // Only IIF is left: condition, value if true, value if false, in that order. Both values
        // must share a kind, which the result takes; the condition's kind is not checked. Any
        // other code has no typed form.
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
        // Every operand becomes a pointer read at run time: a variable's number, a kept slot, or a
        // constant stored in the program. Variables are listed once each for run() to check.
        const double* pointer = nullptr;
        Static kind = Static::Double;
        if (e.variable) {
            auto& vars = program_.variables_;
            if (std::find(vars.begin(), vars.end(), e.variable.get()) == vars.end()) vars.push_back(e.variable.get());
            pointer = &e.variable->Value.num;
        } else if (e.code == kKeptCode) {
            const auto slot = std::size_t(e.value.num);
            pointer = &program_.kept_[slot];
            kind = keptKinds_[slot];
        } else if (e.code == Code::Operand) {
            // Texts have no typed form; a whole-number literal keeps its kind.
            if (e.value.kind == Kind::Text) return false;
            if (e.value.kind == Kind::Long) kind = Static::Whole;
            pointer = constant(e.value.num);
        } else {
            pointer = constant(numeric::constant(e.code));
        }
        const int next = i_ + 1 < list_.size() ? list_[i_ + 1].code : 0;
        // When a binary operator follows and a left value exists, this operand is its right side
        // directly and the operator is consumed here.
        if (fusable(next) && !kinds_.empty()) {
            ++i_;
            Instruction& last = program_.code_.back();
            // A literal exponent of 2, double or whole, becomes squaring.
            const bool square =
                (next == Code::Power || next == Code::PowFn) && e.code == Code::Operand && !e.variable && *pointer == 2;
            if (last.op == OpPush) { // push a, then a op b: one step
                const uint8_t op = square ? uint8_t(OpPushSquare) : binaryOp(next, Form::Pair);
                // The earlier push's operand becomes the left side, and the pair still pushes the
                // accumulator as the push did: X*Y becomes one PairMultiply with left X and
                // operand Y, and X^2 one PushSquare.
                last = {op, false, pointer, last.operand, nullptr};
            } else {
                add(square ? uint8_t(OpSquare) : binaryOp(next, Form::Fused), false, pointer);
            }
            // The left value's kind is already on top, pushed by the earlier operand or produced
            // by the earlier step.
            return combine(next, kind);
        }
        add(OpPush, false, pointer);
        kinds_.push_back(kind);
        // The typed form refuses more than kMaxStack values on the stack at once.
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
        // A whole product can be -0, as in -2 * 0, which OpWhole turns into 0.
        if (code == Code::Multiply) normaliseWhole();
        return true;
    }

    // Only a negation or a product of whole numbers can give -0 from whole operands.
    void normaliseWhole()
    {
        if (kinds_.back() == Static::Whole) add(OpWhole);
    }

    int slots_ = 0;
    const PostfixList list_;
    std::size_t i_ = 0;
    std::vector<Static> kinds_;
    std::vector<Static> keptKinds_;
    FastProgram program_;
};

std::optional<FastProgram> FastProgram::compile(const PostfixList& list)
{
    return Builder(list).build();
}

int FastProgram::slotOf(const double* operand) const
{
    // Matches by address, so only a pointer into this program's own kept_ gives a slot.
    for (std::size_t k = 0; k < kept_.size(); ++k)
        if (operand == &kept_[k]) return int(k);
    return -1;
}

bool FastProgram::run(double& result, Domain& domain) const
{
    double check = 0;
    // Kinds are checked at every run rather than at compile, and a non-finite variable turns check
    // into NaN so the run ends false.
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
    // Handler addresses in Op order; the static_assert checks only the count, so this order must
    // match the enum's.
    static const void* const handlers[] = {
        &&end, &&push, &&negate, &&iif, &&whole, &&keep, &&square, &&pushSquare,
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
    // acc is the top of the stack and stack holds the values below it; the first push stores the
    // initial 0 beneath the first value.
    double acc = 0;
    const Instruction* in = code_.data();
    // Handler addresses are resolved once, on the first run, into the mutable field; a null first
    // handler means none is set yet.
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
    // Adding +0.0 turns -0 into +0 and leaves every other value as it is.
    acc += 0.0;
    EXPR_NEXT();
keep:
    *in->slot = acc;
    EXPR_NEXT();
square:
    acc = binary<Code::Power>(acc, 2, check);
    EXPR_NEXT();
pushSquare:
    *sp++ = acc;
    acc = binary<Code::Power>(*in->left, 2, check);
    EXPR_NEXT();
iif : {
    // Stack order is condition, true value, false value, the last in acc.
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
    // NaN compares unequal to 0, so any non-finite step or variable leaves check set and the
    // variant evaluator decides the point.
    if (check != 0) [[unlikely]]
        return false;
    result = acc;
    return true;
}

}   // namespace expr
// clang-format on
