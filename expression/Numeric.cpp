/*
 * Dispatches an operation code known only at run time to the compile-time function1/function2
 * instantiation for that code, so the variant evaluator reaches the same arithmetic as the typed
 * path; any code not listed returns NaN.
 */
#include "Numeric.h"

namespace expr::numeric {

// clang-format off

#define EXPR_CASE1(C) case C: return function1<C>(x);
#define EXPR_CASE2(C) case C: return function2<C>(a, b);

double function1(int code, double x)
{
    switch (code) {
        // Atn and Atan share one atan call in function1.
        EXPR_CASE1(Code::Abs) EXPR_CASE1(Code::Int) EXPR_CASE1(Code::Fix) EXPR_CASE1(Code::Sgn)
        EXPR_CASE1(Code::Sqr) EXPR_CASE1(Code::Log) EXPR_CASE1(Code::Ln) EXPR_CASE1(Code::Exp)
        EXPR_CASE1(Code::Sin) EXPR_CASE1(Code::Asin) EXPR_CASE1(Code::Cos) EXPR_CASE1(Code::Acos)
        EXPR_CASE1(Code::Tan) EXPR_CASE1(Code::Atn) EXPR_CASE1(Code::Atan) EXPR_CASE1(Code::Sec)
        EXPR_CASE1(Code::Csc) EXPR_CASE1(Code::Cot) EXPR_CASE1(Code::SinD) EXPR_CASE1(Code::CosD)
        EXPR_CASE1(Code::TanD)
    default: return kNaN;
    }
}

double function2(int code, double a, double b)
{
    switch (code) {
        // IntDivide, Mod, And, Or, Xor and Concat have no case here, so by this route they return
        // NaN.
        EXPR_CASE2(Code::Power) EXPR_CASE2(Code::PowFn) EXPR_CASE2(Code::Multiply) EXPR_CASE2(Code::Divide)
        EXPR_CASE2(Code::Add) EXPR_CASE2(Code::Subtract) EXPR_CASE2(Code::Equal) EXPR_CASE2(Code::NotEqual)
        EXPR_CASE2(Code::LessEqual) EXPR_CASE2(Code::Less) EXPR_CASE2(Code::GreaterEqual)
        EXPR_CASE2(Code::Greater) EXPR_CASE2(Code::Min) EXPR_CASE2(Code::Max)
    default: return kNaN;
    }
}
// clang-format on

}   // namespace expr::numeric
