// The batch evaluator's loops, included once per instruction set with EXPR_KERNEL_SET
// naming its namespace and EXPR_KERNEL_TARGET the functions' target. Each loop keeps
// the lanes apart, so the compiler turns it into vector code; a refused result leaves a
// NaN in the lane's check, as in the single-point program.

namespace expr::batch::EXPR_KERNEL_SET {

namespace {

using namespace typed;
using numeric::Domain;

// The output column for stack depth s.out; each depth is kLanes doubles wide, so depth 2 starts
// 512 doubles into the temps.
EXPR_KERNEL_TARGET double* out(const Step& s, const Block& k) { return k.temps + std::size_t(s.out) * kLanes; }

// r * 0 is 0 for a finite r and NaN for an infinite or NaN one, so a checked lane's check turns
// NaN once any result leaves the finite range, and stays NaN, since NaN plus anything is NaN. The
// unchecked instance skips this add.
template <int C, bool Checked>
EXPR_KERNEL_TARGET void binaryColumn(const Step& s, const Block& k)
{
    double* __restrict o = out(s, k);
    const double* a = k.column[s.a];
    const double* b = k.column[s.b];
    double* __restrict check = k.check;
    for (int i = 0; i < k.count; ++i) {
        const double r = numeric::function2<C>(a[i], b[i]);
        o[i] = r;
        if constexpr (Checked) check[i] += r * 0;
    }
}

// The same rule as binaryColumn, with the operand raised to the power 2 by numeric::power.
template <bool Checked>
EXPR_KERNEL_TARGET void squareColumn(const Step& s, const Block& k)
{
    double* __restrict o = out(s, k);
    const double* a = k.column[s.a];
    double* __restrict check = k.check;
    for (int i = 0; i < k.count; ++i) {
        const double r = numeric::power(a[i], 2);
        o[i] = r;
        if constexpr (Checked) check[i] += r * 0;
    }
}

// For a code with a restricted domain, a failing lane records its Domain in k.domain, passes its
// input through as the output, and is marked refused unless the step has keepOnDomain. The
// continue skips the range check for that lane.
template <int C, bool Checked>
EXPR_KERNEL_TARGET void functionColumn(const Step& s, const Block& k)
{
    double* __restrict o = out(s, k);
    const double* a = k.column[s.a];
    for (int i = 0; i < k.count; ++i) {
        const double x = a[i];
        if constexpr (hasDomain(C)) {
            if (const Domain d = numeric::domainError(C, x); d != Domain::None) {
                k.domain[i] = uint8_t(d);
                o[i] = x;
                if (!s.keepOnDomain) k.check[i] = numeric::kNaN;
                continue;
            }
        }
        const double r = numeric::function1<C>(x);
        o[i] = r;
        if constexpr (Checked) k.check[i] += r * 0;
    }
}

EXPR_KERNEL_TARGET void copyColumn(const Step& s, const Block& k) { std::copy_n(k.column[s.a], k.count, out(s, k)); }

// Negation keeps a value finite or not finite, so no check is added.
EXPR_KERNEL_TARGET void negateColumn(const Step& s, const Block& k)
{
    double* __restrict o = out(s, k);
    const double* a = k.column[s.a];
    for (int i = 0; i < k.count; ++i) o[i] = -a[i];
}

// Adding +0.0 turns -0.0 into +0.0 under round-to-nearest and leaves every other value as it is.
EXPR_KERNEL_TARGET void wholeColumn(const Step& s, const Block& k)
{
    double* __restrict o = out(s, k);
    const double* a = k.column[s.a];
    for (int i = 0; i < k.count; ++i) o[i] = a[i] + 0.0;
}

// Both branches are already computed for every lane; a NaN condition counts as true, since NaN !=
// 0 holds.
EXPR_KERNEL_TARGET void iifColumn(const Step& s, const Block& k)
{
    double* __restrict o = out(s, k);
    const double* a = k.column[s.a];
    const double* b = k.column[s.b];
    const double* c = k.column[s.c];
    for (int i = 0; i < k.count; ++i) o[i] = a[i] != 0 ? b[i] : c[i];
}

// x * 0 is 0 only for a finite x, so a lane starts at 0 when both inputs are finite and at NaN
// otherwise.
EXPR_KERNEL_TARGET void begin(const double* first, const double* second, double* __restrict check, int count)
{
    for (int i = 0; i < count; ++i) check[i] = first[i] * 0 + second[i] * 0;
}

// check + result * 0 != 0 is true for a NaN check or a non-finite result. The lanes are folded
// with |= rather than by returning early. Every lane's value is written, refused or not; booleans
// become -1.0 for nonzero and 0.0 for zero.
EXPR_KERNEL_TARGET bool finish(const double* result, const double* check, bool boolean, double* __restrict values,
                               int count)
{
    int refused = 0;
    for (int i = 0; i < count; ++i) refused |= check[i] + result[i] * 0 != 0;
    if (boolean) {
        for (int i = 0; i < count; ++i) values[i] = result[i] != 0 ? -1.0 : 0.0;
    } else {
        std::copy_n(result, count, values);
    }
    return refused == 0;
}

}   // namespace

// The formatter would fold the tables' X-macros into each other.
// clang-format off
const Kernels kernelSet = {
    &begin,
    &finish,
    {
        {
#define EXPR_KERNEL(c) &binaryColumn<Code::c, false>,
            EXPR_BINARY_CODES(EXPR_KERNEL)
#undef EXPR_KERNEL
        },
        {
#define EXPR_KERNEL(c) &binaryColumn<Code::c, isChecked(Code::c)>,
            EXPR_BINARY_CODES(EXPR_KERNEL)
#undef EXPR_KERNEL
        },
    },
    {
        {
#define EXPR_KERNEL(c) &functionColumn<Code::c, false>,
            EXPR_FUNCTION_CODES(EXPR_KERNEL)
#undef EXPR_KERNEL
        },
        {
#define EXPR_KERNEL(c) &functionColumn<Code::c, isChecked(Code::c)>,
            EXPR_FUNCTION_CODES(EXPR_KERNEL)
#undef EXPR_KERNEL
        },
    },
    {&squareColumn<false>, &squareColumn<true>},
    &copyColumn,
    &negateColumn,
    &wholeColumn,
    &iifColumn,
};
// clang-format on

}   // namespace expr::batch::EXPR_KERNEL_SET
