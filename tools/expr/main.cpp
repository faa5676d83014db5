// tz-expr EXPRESSION [VALUE ...]: parses EXPRESSION, assigns the values to its
// variables by position (sorted by upper-cased name) and prints the outcome.
#include "CExpression.h"
#include "common/CommandLine.h"

#include <cstdio>

#include "tools/StandardOutput.h"

namespace {

// A whole number that fits 32 bits is a long, another number a double, the empty
// text empty, anything else text.
expr::Variant argument(const QString& text)
{
    // Empty text gives a default Variant, the empty value.
    if (text.isEmpty()) return {};
    bool whole = false;
    // toInt fails outside the int range, so "42" becomes a long while "3000000000" falls through
    // to a double; text no number reads, like "abc", stays a string.
    const int value = text.toInt(&whole);
    if (whole) return expr::Variant::longValue(value);
    if (const auto number = expr::numberFromText(text)) return expr::Variant::real(*number);
    return expr::Variant::string(text);
}

// One key=value line per field, the value as UTF-8, for scripts to split on the first equals sign.
void print(const char* key, const QString& value) { std::printf("%s=%s\n", key, value.toUtf8().constData()); }

// The exit code, unless the output was lost.
int finished(int code) { return tz::tools::finishOutput("tz-expr") ? code : 74; }

}   // namespace

int main(int argc, char** argv)
{
    const tz::cli::Parsed args =
        tz::cli::parse({.command = QStringLiteral("tz-expr"),
                        .summary = QStringLiteral("Evaluates an expression with the suite's evaluator and prints "
                                                  "its postfix form, value and error."),
                        .operands = QStringLiteral("EXPRESSION [VALUE]..."),
                        .maxOperands = -1,
                        .dashOperands = true},
                       argc, argv);
    // parse sets an exit code when it has finished with the command line itself, and that code is
    // returned as is.
    if (args.exitCode) return *args.exitCode;
    if (args.operands.isEmpty()) {
        std::fprintf(stderr, "usage: tz-expr EXPRESSION [VALUE ...]\n"
                             "  exits 0 with a value, 1 on an error, 2 on a raised failure, 64 on bad usage,\n"
                             "  74 when the output cannot be written;\n"
                             "  VALUEs go to the variables in the order of their upper-cased names;\n"
                             "  a whole number is a long, another number a double, \"\" empty, else text.\n");
        return 64;
    }
    expr::CExpression expression;
    QString raised;
    try {
        // A parse failure is thrown rather than reported in ErrorCode; what() is kept so the error
        // fields can still be printed before Raised.
        expression.setExpression(args.operands[0]);
    } catch (const expr::ExpressionFailure& failure) {
        raised = QString::fromUtf8(failure.what());
    }
    for (int i = 1; i < args.operands.size(); ++i)
        if (auto variable = expression.Variable(i)) variable->Value = argument(args.operands[i]);
    // Evaluated only when the expression was accepted; after a throw the value stays empty.
    const expr::Variant value = raised.isNull() ? expression.Value() : expr::Variant();
    print("ErrorCode", QString::number(expression.ErrorCode()));
    print("ErrorDescription", expression.ErrorDescription());
    print("ErrorPos", QString::number(expression.ErrorPos()));
    print("RPN", expression.RPNExpression());
    if (!raised.isNull()) {
        print("Raised", raised);
        // Exit 2 skips Value and Kind, since no value was computed.
        return finished(2);
    }
    print("Value", expr::textOf(value));
    print("Kind", QString::fromLatin1(expr::kindName(value.kind)));
    // Exit 1 when evaluation set a nonzero error code, though Value and Kind are still printed.
    return finished(expression.ErrorCode() == 0 ? 0 : 1);
}
