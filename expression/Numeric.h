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

inline double power(double a, double b) { return std::pow(a, b); }

inline double sign(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

// One-argument numeric functions (codes Abs to TanD), domain already checked.
inline double function1(int code, double x)
{
    switch (code) {
    case Code::Abs: return std::fabs(x);
    case Code::Int: return std::floor(x);
    case Code::Fix: return std::trunc(x);
    case Code::Sgn: return sign(x);
    case Code::Sqr: return std::sqrt(x);
    case Code::Log: return std::log(x) / kLn10;
    case Code::Ln: return std::log(x);
    case Code::Exp: return std::exp(x);
    case Code::Sin: return std::sin(x);
    case Code::Asin: return asin(x);
    case Code::Cos: return std::cos(x);
    case Code::Acos: return acos(x);
    case Code::Tan: return std::tan(x);
    case Code::Atn:
    case Code::Atan: return std::atan(x);
    case Code::Sec: return reciprocal(std::cos(x));
    case Code::Csc: return reciprocal(std::sin(x));
    case Code::Cot: return reciprocal(std::tan(x));
    case Code::SinD: return std::sin(x * kAtn1 / 45);
    case Code::CosD: return std::cos(x * kAtn1 / 45);
    case Code::TanD: return std::tan(x * kAtn1 / 45);
    default: return kNaN;
    }
}

// Binary operators and two-argument functions on numbers; comparisons give -1/0.
inline double function2(int code, double a, double b)
{
    switch (code) {
    case Code::Power:
    case Code::PowFn: return power(a, b);
    case Code::Multiply: return a * b;
    case Code::Divide: return a / b;
    case Code::Add: return a + b;
    case Code::Subtract: return a - b;
    case Code::Equal: return a == b ? -1 : 0;
    case Code::NotEqual: return a != b ? -1 : 0;
    case Code::LessEqual: return a <= b ? -1 : 0;
    case Code::Less: return a < b ? -1 : 0;
    case Code::GreaterEqual: return a >= b ? -1 : 0;
    case Code::Greater: return a > b ? -1 : 0;
    case Code::Min: return a < b ? a : b;
    case Code::Max: return a > b ? a : b;
    default: return kNaN;
    }
}

} // namespace expr::numeric
