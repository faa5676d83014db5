/*
 * Turns expression text into a postfix list in one left-to-right pass, alternating between reading
 * an operand and reading an operator. Operators wait on ops_ until reduce emits them; counters_
 * holds the argument slots still open at each bracket level and values_ the operand count. A user
 * error sets a code and description and returns false to stop the loop; limits and bad literals
 * throw instead.
 */
#include "Parser.h"

#include "Tokens.h"
#include "common/NumberText.h"

#include <array>

namespace expr {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool isExponent(QChar c) { return c == u'E' || c == u'e' || c == u'D' || c == u'd'; }
QChar asciiUpper(QChar c) { return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c; }

[[noreturn]] void raise(const char* message) { throw ExpressionFailure(message); }

// A number literal as read: the mantissa and, when it has digits, the exponent.
// `complete` is false when an exponent letter is not followed by digits ("2e").
struct Literal {
    QString number;
    bool complete = true;
    bool point = false;
};

// Drops an exponent that has no digits: "2e" and "2e+" become "2" with complete false, while "2e5"
// is kept whole; only the first exponent letter is examined.
Literal splitLiteral(const QString& text)
{
    Literal literal{text, true, text.contains(u'.')};
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isExponent(text[i])) continue;
        qsizetype j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-')) ++j;
        if (j == text.size()) literal = {text.left(i), false, literal.point};
        break;
    }
    return literal;
}

// Without a point the literal is a whole 32-bit number, rounded after the exponent;
// with one it is the longest numeric prefix as a double (so "1." is 1 and "." is 0).
Variant numberValue(const QString& text)
{
    const Literal literal = splitLiteral(text);
    if (literal.point) {
        if (literal.number.size() == 1) return Variant::real(0);
        const auto v = numberFromText(literal.number);
        if (!v) raise("Overflow");
        return Variant::real(*v);
    }
    // An incomplete exponent is an error only on a whole literal; with a point it is simply
    // dropped.
    if (!literal.complete) raise("Type mismatch");
    const auto v = numberFromText(literal.number);
    const auto whole = v ? tz::roundHalfEven(*v) : std::nullopt;
    if (!whole) raise("Overflow");
    return Variant::longValue(*whole);
}

class Parser {
public:
    Parser(const QString& text, PostfixList& out, ErrorState& error, const VariableSource& variable)
        : text_(text.left(text.indexOf(QChar(0)))), out_(out), error_(error), variable_(variable)
    {}

    // Start sits at the bottom of ops_ as a barrier that reduce never pops, and its counter of 1
    // means the whole expression must yield exactly one value.
    void run()
    {
        pushOperator(Code::Start);
        pushCounter(1);
        while (step()) {}
    }

private:
    // Past the end this gives NUL, which matchOperator reads as the End token.
    QChar at(qsizetype i) const { return i < text_.size() ? text_[i] : QChar(0); }

    bool step()
    {
        while (at(p_) == u' ') ++p_;
        error_.position = int32_t(p_ + 1);
        return expectOperand_ ? operand() : binaryOperator();
    }

    bool operand()
    {
        const QChar c = at(p_);
        if (isDigit(c) || c == u'.') return number();
        if (c == u'"' || c == u'\'') return textLiteral(c);
        if (isLetter(c)) return identifier();
        if (c == u'+') {
            ++p_;
            return true;
        }
        if (c == u'-') {
            pushOperator(Code::UnaryMinus);
            ++p_;
            return true;
        }
        if (c == u'(') {
            pushOperator(Code::OpenBracket);
            pushCounter(1);
            ++p_;
            return true;
        }
        return syntax(c.isNull() ? ": unexpected end of expression" : ": unknown symbol");
    }

    bool number()
    {
        const qsizetype start = p_;
        skipDigits();
        if (at(p_) == u'.') {
            ++p_;
            skipDigits();
        }
        if (isExponent(at(p_))) {
            ++p_;
            if (at(p_) == u'+' || at(p_) == u'-') ++p_;
            skipDigits();
        }
        Variant value = numberValue(text_.mid(start, p_ - start));
        // A pending unary minus is folded into the literal, so "-2^2" gives (-2)^2 = 4, whereas
        // "-x^2" keeps the minus on ops_ and gives -(x^2).
        if (ops_[opCount_ - 1] == Code::UnaryMinus) {
            value.num = -value.num;
            --opCount_;
        }
        addOperand(std::move(value), nullptr);
        return true;
    }

    void skipDigits()
    {
        while (isDigit(at(p_))) ++p_;
    }

    bool textLiteral(QChar delimiter)
    {
        QString value;
        // A doubled delimiter inside stands for one: 'it''s' reads as it's. Either quote may open
        // a literal, and only the same quote closes it.
        for (qsizetype j = p_ + 1;; ++j) {
            const QChar c = at(j);
            if (c.isNull()) return syntax(": missing string delimiter");
            if (c != delimiter) {
                value += c;
            } else if (at(j + 1) == delimiter) {
                value += c;
                ++j;
            } else {
                p_ = j + 1;
                addOperand(Variant::string(value), nullptr);
                return true;
            }
        }
    }

    bool identifier()
    {
        const qsizetype start = p_;
        while (isLetter(at(p_)) || isDigit(at(p_)) || at(p_) == u'_') ++p_;
        const QString name = text_.mid(start, p_ - start);
        while (at(p_) == u' ') ++p_;
        const QByteArray upper = name.toUpper().toLatin1();
        // Only codes from Pi up are searched, so "sin" finds SIN whatever its case; NOT lies below
        // Pi and is handled just after.
        for (int code = Code::Pi; code < Code::Count; ++code)
            if (kTokens[code].text == std::string_view(upper.constData(), upper.size())) return known(code);
        if (upper == "NOT") {
            pushOperator(Code::Not);
            return true;
        }
        auto variable = variable_(name);
        if (!variable) return fail(2, QStringLiteral("Unknown function") + name);
        addOperand({}, std::move(variable));
        return true;
    }

    bool known(int code)
    {
        // A constant goes straight to the output as one value; an empty "()" after it, as in
        // "PI()", is skipped.
        if (isConstant(code)) {
            add({int16_t(code), {}, nullptr});
            ++values_;
            expectOperand_ = false;
            if (at(p_) == u'(' && at(p_ + 1) == u')') p_ += 2;
            return true;
        }
        if (at(p_) != u'(') return syntax(": missing brackets");
        // The bracket above the function is the barrier its arguments reduce down to; the function
        // stays beneath it until a later operator reduces it.
        pushOperator(code);
        pushCounter(kTokens[code].args);
        pushOperator(Code::OpenBracket);
        ++p_;
        return true;
    }

    int matchOperator() const
    {
        // Codes are tried in order and the first full match wins, so "<>" and "<=" are found
        // before "<", and ">=" before ">".
        for (int code = Code::End; code <= Code::Concat; ++code) {
            const std::string_view t = kTokens[code].text;
            qsizetype k = 0;
            while (k < qsizetype(t.size()) && asciiUpper(at(p_ + k)) == QChar(t[k])) ++k;
            if (k == qsizetype(t.size())) return code;
        }
        return 0;
    }

    bool binaryOperator()
    {
        const int code = matchOperator();
        if (code == 0) return fail(3, QStringLiteral("Unknown operator"));
        const qsizetype length = qsizetype(kTokens[code].text.size());
        // MOD, AND, OR and XOR need a space or ")" before and a space or "(" after: "2MOD 3" is a
        // syntax error.
        if (code >= Code::Mod && code <= Code::Xor) {
            const QChar before = at(p_ - 1);
            const QChar after = at(p_ + length);
            if ((before != u' ' && before != u')') || (after != u' ' && after != u'(')) return syntax("");
        }
        p_ += length;
        // After ")" another operator is expected; after any other operator, an operand.
        expectOperand_ = code != Code::CloseBracket;
        if (!reduce(kTokens[code].priority)) return false;
        if (code != Code::End && code != Code::Comma && code != Code::CloseBracket) {
            pushOperator(code);
            return true;
        }
        // Each comma, ")" or end closes one argument slot at the innermost level; going below zero
        // means too many arguments.
        if (--counters_[counterCount_ - 1] < 0) return wrongArguments();
        if (code == Code::End) return finish();
        // A comma must leave a slot open: MIN(1,2,3) has 2 slots, the first comma leaves 1, the
        // second leaves 0 and fails.
        if (code == Code::Comma) return counters_[counterCount_ - 1] > 0 || wrongArguments();
        // A ")" with only Start below it has no matching bracket.
        if (ops_[opCount_ - 1] != Code::OpenBracket) return syntax("");
        // Every slot must be used: POW(1) leaves 1 of 2 open.
        if (counters_[counterCount_ - 1] != 0) return wrongArguments();
        --opCount_;
        --counterCount_;
        return true;
    }

    bool finish()
    {
        // Any operator but Start left means an open bracket, as in "(1".
        if (opCount_ != 1) return syntax("");
        if (counters_[0] != 0) return wrongArguments();
        error_.position = 0;
        return false;
    }

    bool reduce(uint8_t priority)
    {
        for (;;) {
            const int top = ops_[opCount_ - 1];
            const Token& token = kTokens[top];
            // Equal priorities pop, so operators are left-associative: "8-3-2" is (8-3)-2 and
            // "2^3^2" is 64.
            if (token.priority == kBarrier || token.priority < priority) return true;
            --opCount_;
            add({int16_t(top), {}, nullptr});
            // A binary operator turns two values into one and a function of n arguments turns n
            // into one; a count at or below zero means an operator lacked an operand.
            if (isBinary(top)) values_ -= 1;
            if (isFunction(top)) values_ -= token.args - 1;
            if (values_ <= 0) return syntax("");
        }
    }

    void addOperand(Variant value, std::shared_ptr<CVariable> variable)
    {
        add({Code::Operand, std::move(value), std::move(variable)});
        ++values_;
        expectOperand_ = false;
    }

    void add(PostfixEntry entry)
    {
        if (out_.size() >= kMaxPostfix) raise("Subscript out of range");
        out_.push_back(std::move(entry));
    }

    void pushOperator(int code)
    {
        if (opCount_ >= int(ops_.size())) raise("Subscript out of range");
        ops_[opCount_++] = int16_t(code);
    }

    void pushCounter(int count)
    {
        if (counterCount_ >= int(counters_.size())) raise("Subscript out of range");
        counters_[counterCount_++] = count;
    }

    // Names the function whose bracket is on top; a plain bracket or the whole
    // expression has no name.
    bool wrongArguments()
    {
        const bool function =
            ops_[opCount_ - 1] == Code::OpenBracket && opCount_ >= 2 && isFunction(ops_[opCount_ - 2]);
        const std::string_view name = function ? kTokens[ops_[opCount_ - 2]].text : std::string_view();
        return fail(4, QStringLiteral("Wrong number of arguments for ") +
                           QString::fromLatin1(name.data(), qsizetype(name.size())));
    }

    bool syntax(const char* detail) { return fail(1, QStringLiteral("Syntax Error") + QLatin1String(detail)); }

    // Returns false so step stops the loop; the codes are 1 syntax, 2 unknown name, 3 unknown
    // operator and 4 argument count.
    bool fail(int32_t code, QString description)
    {
        error_.code = code;
        error_.description = std::move(description);
        return false;
    }

    const QString text_;
    PostfixList& out_;
    ErrorState& error_;
    const VariableSource& variable_;
    std::array<int16_t, kMaxStack> ops_{};
    std::array<int, kMaxStack> counters_{};
    int opCount_ = 0;
    int counterCount_ = 0;
    int values_ = 0;
    qsizetype p_ = 0;
    bool expectOperand_ = true;
};

}   // namespace

void parse(const QString& text, PostfixList& out, ErrorState& error, const VariableSource& variable)
{
    Parser(text, out, error, variable).run();
}

}   // namespace expr
