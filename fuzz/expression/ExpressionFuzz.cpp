// Arbitrary text with arbitrary variable values: parse, evaluate, print the postfix
// list, clear and evaluate again; the typed fast path must agree with the variant
// evaluator, bit for bit, on every input it accepts; and batch evaluation must give
// every point what Value gives it.
//
// Input: one byte choosing the kinds of the two values, two 8-byte values, then the
// expression text in UTF-8.
#include "BatchEvaluator.h"
#include "CExpression.h"
#include "Evaluator.h"
#include "FastProgram.h"
#include "Parser.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace expr;

namespace {

struct Input {
    uint8_t kinds = 0;
    double raw[2] = {0, 0};
    QString text;
};

Input split(const uint8_t* data, size_t size)
{
    Input in;
    if (size >= 17) {
        in.kinds = data[0];
        std::memcpy(in.raw, data + 1, 16);
        data += 17;
        size -= 17;
    }
    in.text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    return in;
}

Variant valueOf(uint8_t kind, double raw)
{
    switch (kind % 6) {
    case 0: return Variant::real(raw);
    case 1: return Variant::longValue(std::isfinite(raw) ? int32_t(std::fmod(raw, 2147483647.0)) : 0);
    case 2: return Variant::integer(int16_t(std::isfinite(raw) ? std::fmod(raw, 32767.0) : 0));
    case 3: return Variant::boolean(raw > 0);
    case 4: return Variant::string(QString::number(raw));
    default: return {};
    }
}

void exerciseObject(const Input& in)
{
    CExpression e;
    try {
        e.setExpression(in.text);
    } catch (const ExpressionFailure&) {}
    for (int i = 0; i < 2; ++i)
        if (auto v = e.Variable(i + 1)) v->Value = valueOf(uint8_t(in.kinds >> (3 * i)), in.raw[i]);
    e.Value();
    (void)e.RPNExpression();
    e.ClearError();
    e.Value();
    (void)e.RPNExpression();
}

void compareEvaluators(const Input& in)
{
    PostfixList list;
    ErrorState error;
    std::vector<std::shared_ptr<CVariable>> variables;
    try {
        parse(in.text, list, error, [&](const QString& name) {
            variables.push_back(std::make_shared<CVariable>(name));
            variables.back()->Value.setReal(in.raw[variables.size() % 2]);
            return variables.back();
        });
    } catch (const ExpressionFailure&) {
        return;
    }
    if (error.code != 0) return;
    const auto fast = FastProgram::compile(list);
    if (!fast) return;
    double result = 0;
    numeric::Domain domain = numeric::Domain::None;
    if (!fast->run(result, domain)) return;
    ErrorState slowError;
    const Variant slow = evaluatePostfix(list, slowError);
    const Kind kind = fast->boolean() ? Kind::Boolean : Kind::Double;
    const bool same = slow.kind == kind && std::bit_cast<uint64_t>(slow.num) == std::bit_cast<uint64_t>(result) &&
                      slowError.code == (domain == numeric::Domain::None ? 0 : 5);
    if (!same) std::abort();
}

// The input's two values and their neighbours, as a batch and one by one.
void compareBatch(const Input& in)
{
    CExpression e;
    try {
        e.setExpression(in.text);
    } catch (const ExpressionFailure&) {
        return;
    }
    auto batch = BatchEvaluator::of(e);
    if (!batch) return;
    const double xs[] = {in.raw[0], in.raw[1], -in.raw[0], 0, in.raw[0] * 0.5, 1};
    const double ys[] = {in.raw[1], in.raw[0], 2, -in.raw[1], 1, in.raw[1] * 0.5};
    constexpr std::size_t n = std::size(xs);
    double values[n];
    uint8_t errors[n];
    batch->run(xs, ys, n, values, errors);
    for (std::size_t k = 0; k < n; ++k) {
        const auto single = toNumber(e.Value(xs[k], ys[k]));
        if (!single || std::bit_cast<uint64_t>(*single) != std::bit_cast<uint64_t>(values[k])) std::abort();
        if (e.ErrorCode() != (errors[k] ? 5 : 0) || e.ErrorDescription() != kEvaluationMessages[errors[k]])
            std::abort();
        e.ClearError();
    }
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Input in = split(data, size);
    exerciseObject(in);
    compareEvaluators(in);
    compareBatch(in);
    return 0;
}
