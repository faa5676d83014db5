#pragma once
// The numeric rules shared by the variant evaluator and the typed fast path, so both
// give bit-identical results. A non-finite result means the step fails.
#include "Tokens.h"

#include <cmath>
#include <limits>

namespace expr::numeric {

inline const double kAtn1 = std::atan(1.0);
inline const double kLn10 = std::log(10.0);
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// "PI" is pi to 15 significant digits, not the closest double to pi.
inline double constant(int code)
{
    switch (code) {
    case Code::Pi: return 3.14159265358979;
    case Code::Deg: return kAtn1 / 45;
    default: return 45 / kAtn1;
    }
}

// Checked failures of one-argument functions (error 5). The index names the message.
enum class Domain : uint8_t { None, DivisionByZero, Ln, Log, Asin, Acos };

inline Domain domainError(int code, double x)
{
    switch (code) {
    case Code::Log: return x <= 0 ? Domain::Log : Domain::None;
    case Code::Ln: return x <= 0 ? Domain::Ln : Domain::None;
    case Code::Asin: return (x < -1 || x > 1) ? Domain::Asin : Domain::None;
    case Code::Acos: return (x < -1 || x > 1) ? Domain::Acos : Domain::None;
    default: return Domain::None;
    }
}

inline double reciprocal(double v) { return v == 0 ? kNaN : 1 / v; }

inline double asin(double x)
{
    if (x == 1 || x == -1) return x * 2 * kAtn1;
    return std::atan(x / std::sqrt(1 - x * x));
}

inline double acos(double x)
{
    if (x == 1) return 0;
    if (x == -1) return 4 * kAtn1;
    return std::atan(-x / std::sqrt(1 - x * x)) + 2 * kAtn1;
}

// A square is one rounding, as the product is; other powers go to pow.
inline double power(double a, double b) { return b == 2 ? a * a : std::pow(a, b); }

inline double sign(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

// One-argument numeric functions (codes Abs to TanD), domain already checked. A
// template so that the typed evaluator's dispatch folds to the one call.
template <int C>
inline double function1(double x)
{
    if constexpr (C == Code::Abs)
        return std::fabs(x);
    else if constexpr (C == Code::Int)
        return std::floor(x);
    else if constexpr (C == Code::Fix)
        return std::trunc(x);
    else if constexpr (C == Code::Sgn)
        return sign(x);
    else if constexpr (C == Code::Sqr)
        return std::sqrt(x);
    else if constexpr (C == Code::Log)
        return std::log(x) / kLn10;
    else if constexpr (C == Code::Ln)
        return std::log(x);
    else if constexpr (C == Code::Exp)
        return std::exp(x);
    else if constexpr (C == Code::Sin)
        return std::sin(x);
    else if constexpr (C == Code::Asin)
        return asin(x);
    else if constexpr (C == Code::Cos)
        return std::cos(x);
    else if constexpr (C == Code::Acos)
        return acos(x);
    else if constexpr (C == Code::Tan)
        return std::tan(x);
    else if constexpr (C == Code::Atn || C == Code::Atan)
        return std::atan(x);
    else if constexpr (C == Code::Sec)
        return reciprocal(std::cos(x));
    else if constexpr (C == Code::Csc)
        return reciprocal(std::sin(x));
    else if constexpr (C == Code::Cot)
        return reciprocal(std::tan(x));
    else if constexpr (C == Code::SinD)
        return std::sin(x * kAtn1 / 45);
    else if constexpr (C == Code::CosD)
        return std::cos(x * kAtn1 / 45);
    else
        return std::tan(x * kAtn1 / 45);
}

// Binary operators and two-argument functions on numbers; comparisons give -1/0.
template <int C>
inline double function2(double a, double b)
{
    if constexpr (C == Code::Power || C == Code::PowFn)
        return power(a, b);
    else if constexpr (C == Code::Multiply)
        return a * b;
    else if constexpr (C == Code::Divide)
        return a / b;
    else if constexpr (C == Code::Add)
        return a + b;
    else if constexpr (C == Code::Subtract)
        return a - b;
    else if constexpr (C == Code::Equal)
        return a == b ? -1 : 0;
    else if constexpr (C == Code::NotEqual)
        return a != b ? -1 : 0;
    else if constexpr (C == Code::LessEqual)
        return a <= b ? -1 : 0;
    else if constexpr (C == Code::Less)
        return a < b ? -1 : 0;
    else if constexpr (C == Code::GreaterEqual)
        return a >= b ? -1 : 0;
    else if constexpr (C == Code::Greater)
        return a > b ? -1 : 0;
    else if constexpr (C == Code::Min)
        return a < b ? a : b;
    else
        return a > b ? a : b;
}

// The same by run-time code, for the variant evaluator.
double function1(int code, double x);
double function2(int code, double a, double b);

}   // namespace expr::numeric
