#pragma once
// An expression of named variables, parsed once into a postfix list and evaluated as
// often as needed with new variable values.
#include "Evaluator.h"
#include "FastProgram.h"
#include "Postfix.h"
#include "Variant.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace expr {

class CExpression {
public:
    CExpression() = default;
    CExpression(const CExpression&) = delete;
    CExpression& operator=(const CExpression&) = delete;

    const QString& Expression() const { return text_; }
    // Stores and parses the text; the outcome is in ErrorCode. Throws ExpressionFailure
    // for a bad or too large number literal and for stack or list overflow.
    void setExpression(const QString& text);

    int32_t ErrorCode() const { return error_.code; }
    QString ErrorDescription() const
    {
        return error_.code == 5 ? kEvaluationMessages[error_.evaluationMessage] : error_.description;
    }
    int32_t ErrorPos() const { return error_.position; }
    void ClearError()
    {
        error_.code = 0;
        error_.position = 0;
        if (!error_.description.isNull()) error_.description = QString();
    }

    // By 1-based position, or by name (any letter case), optionally created.
    std::shared_ptr<CVariable> Variable(int32_t position) const;
    std::shared_ptr<CVariable> Variable(const QString& name, bool create = false);
    int32_t AddVariable(std::shared_ptr<CVariable> variable);
    int32_t VariablesCount() const { return int32_t(variables_.size()); }

    // Assigns the values to the variables by position (sorted by upper-cased name),
    // then evaluates. Empty while the expression is empty or an error is set.
    template <class... V>
    Variant Value(const V&... values)
    {
        if (error_.code != 0 || text_.isEmpty()) return {};
        std::size_t position = 0;
        (assign(position++, values), ...);
        // Numbers for every variable the typed program reads: it need not look at them.
        if constexpr ((std::is_floating_point_v<V> && ...))
            if (sizeof...(V) >= typedReads_) return evaluate(((double(values) * 0) + ... + 0.0));
        return evaluate();
    }

    template <class... V>
    Variant Evaluate(const QString& text, const V&... values)
    {
        setExpression(text);
        return Value(values...);
    }

    QString RPNExpression() const;

private:
    friend class BatchEvaluator;

    template <class V>
    void assign(std::size_t position, const V& value)
    {
        if (position >= variables_.size()) return;
        Variant& target = variables_[position]->Value;
        if constexpr (std::is_floating_point_v<V>)
            target.setReal(double(value));
        else if constexpr (std::is_same_v<V, bool>)
            target = Variant::boolean(value);
        else if constexpr (std::is_integral_v<V>)
            target = wholeValue(value);
        else if constexpr (std::is_same_v<V, Variant>)
            target = value;
        else
            target = Variant::string(QString(value));
    }

    template <class I>
    static Variant wholeValue(I v)
    {
        if (v >= -2147483647 - 1 && v <= 2147483647) return Variant::longValue(int32_t(v));
        return Variant::real(double(v));
    }

    // The typed path first; the variant evaluator when it gives up. With `check` given,
    // every variable the typed program reads holds a double, NaN in `check` if one is
    // not finite.
    Variant evaluate(std::optional<double> check = std::nullopt)
    {
        if (fast_) {
            double result;
            numeric::Domain domain = numeric::Domain::None;
            if (check ? fast_->runOnNumbers(result, domain, *check) : fast_->run(result, domain)) [[likely]] {
                if (domain != numeric::Domain::None) setEvaluationError(error_, domain);
                return fast_->boolean() ? Variant::boolean(result != 0) : Variant::real(result);
            }
        }
        return evaluateVariants();
    }
    Variant evaluateVariants();
    // How many leading positions hold every variable the typed program reads.
    void countTypedReads();

    QString text_;
    ErrorState error_;
    PostfixList postfix_;
    std::optional<FastProgram> fast_;
    std::size_t typedReads_ = SIZE_MAX;
    std::vector<std::shared_ptr<CVariable>> variables_;
    std::vector<QString> keys_;   // upper-cased names, in the same sorted order
};

}   // namespace expr
