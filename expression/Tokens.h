/*
 * Assigns each token a code that indexes kTokens, with contiguous ranges for binary operators
 * (Power to Concat), constants (Pi to Rad) and functions (Abs to Instr); the is* tests and the
 * parser's scans depend on that order. A higher priority binds tighter, and args is a function's
 * argument count.
 */
#pragma once
// The fixed token table of the evaluator: code, text, priority and argument count.
#include <array>
#include <cstdint>
#include <string_view>

namespace expr {

namespace Code {
// Rows of kTokens follow this order one for one, so inserting a code shifts every later code and
// every range test.
enum : int16_t {
    Operand = 1,
    Start,
    OpenBracket,
    UnaryMinus,
    Not,
    End,
    Comma,
    CloseBracket,
    Power,
    Multiply,
    Divide,
    IntDivide,
    Add,
    Subtract,
    Equal,
    NotEqual,
    LessEqual,
    Less,
    GreaterEqual,
    Greater,
    Mod,
    And,
    Or,
    Xor,
    Concat,
    Pi,
    Deg,
    Rad,
    Abs,
    Int,
    Fix,
    Sgn,
    Sqr,
    Log,
    Ln,
    Exp,
    Sin,
    Asin,
    Cos,
    Acos,
    Tan,
    Atn,
    Atan,
    Sec,
    Csc,
    Cot,
    SinD,
    CosD,
    TanD,
    PowFn,
    Min,
    Max,
    Iif,
    Len,
    Asc,
    Space,
    String,
    Left,
    Right,
    Mid,
    Instr,
    Count
};
}

// Marks Start and the open bracket, which reduce never pops.
inline constexpr uint8_t kBarrier = 255;

// The text is upper case, the form that identifiers and word operators are matched against.
struct Token {
    std::string_view text;
    uint8_t priority;
    int16_t args;
};

// Indexed by code; slot 0 is unused. The end marker's text is the NUL character.
inline constexpr std::array<Token, Code::Count> kTokens = {{
    {"", 0, 0},
    {"", 0, 0},
    {"", kBarrier, 1},
    {"(", kBarrier, 1},
    {"-", 18, 0},
    {"NOT", 8, 0},
    {std::string_view("\0", 1), 0, -1},
    {",", 0, -1},
    {")", 0, -1},
    {"^", 20, 0},
    {"*", 17, 0},
    {"/", 17, 0},
    {"\\", 16, 0},
    {"+", 14, 0},
    {"-", 14, 0},
    {"=", 10, 0},
    {"<>", 10, 0},
    {"<=", 10, 0},
    {"<", 10, 0},
    {">=", 10, 0},
    {">", 10, 0},
    {"MOD", 15, 0},
    {"AND", 7, 0},
    {"OR", 6, 0},
    {"XOR", 6, 0},
    {"&", 4, 0},
    {"PI", 0, 0},
    {"DEG", 0, 0},
    {"RAD", 0, 0},
    {"ABS", 30, 1},
    {"INT", 30, 1},
    {"FIX", 30, 1},
    {"SGN", 30, 1},
    {"SQR", 30, 1},
    {"LOG", 30, 1},
    {"LN", 30, 1},
    {"EXP", 30, 1},
    {"SIN", 30, 1},
    {"ASIN", 30, 1},
    {"COS", 30, 1},
    {"ACOS", 30, 1},
    {"TAN", 30, 1},
    {"ATN", 30, 1},
    {"ATAN", 30, 1},
    {"SEC", 30, 1},
    {"CSC", 30, 1},
    {"COT", 30, 1},
    {"SIN_D", 30, 1},
    {"COS_D", 30, 1},
    {"TAN_D", 30, 1},
    {"POW", 30, 2},
    {"MIN", 30, 2},
    {"MAX", 30, 2},
    {"IIF", 30, 3},
    {"LEN", 30, 1},
    {"ASC", 30, 1},
    {"SPACE", 30, 1},
    {"STRING", 30, 2},
    {"LEFT", 30, 2},
    {"RIGHT", 30, 2},
    {"MID", 30, 3},
    {"INSTR", 30, 3},
}};

// Ranges are inclusive and follow the enum order; isFunction covers every code from Abs up to
// Instr, string functions included.
constexpr bool isBinary(int code) { return code >= Code::Power && code <= Code::Concat; }
constexpr bool isConstant(int code) { return code >= Code::Pi && code <= Code::Rad; }
constexpr bool isFunction(int code) { return code >= Code::Abs && code < Code::Count; }
constexpr bool isPrefix(int code) { return code == Code::UnaryMinus || code == Code::Not; }

}   // namespace expr

// These checks catch a table row out of step with the enum at two points.
static_assert(expr::kTokens[expr::Code::Concat].text == "&");
static_assert(expr::kTokens[expr::Code::Instr].text == "INSTR");
