#pragma once
// Many points at once: the typed program run over columns of points, each step one loop
// the compiler can vectorise, and the variant evaluator deciding the few points where a
// typed step would be refused. Every point gets exactly what Value(x, y) followed by
// ClearError gives it, value and error alike.
#include "CExpression.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace expr {

namespace batch {
struct Step;
}   // namespace batch

class BatchEvaluator {
public:
    // Nothing when the expression has no typed program (a text or a whole number may
    // come out, or it is empty or in error) or a variable beyond the first two holds no
    // finite double. Make one per thread, all on the expression's thread: they copy what
    // they need, so they run side by side while the expression is left alone.
    static std::optional<BatchEvaluator> of(const CExpression& expression);

    // Point k gives the first variable first[k] and the second second[k] (positions in
    // the sorted order, as Value assigns them). values[k] is the number the point gives;
    // errors[k] the index of its error-5 message (numeric::Domain), 0 for none.
    void run(const double* first, const double* second, std::size_t count, double* values, uint8_t* errors);

    BatchEvaluator(BatchEvaluator&&) noexcept;
    BatchEvaluator& operator=(BatchEvaluator&&) noexcept;
    ~BatchEvaluator();

private:
    using Variables = std::vector<std::shared_ptr<CVariable>>;
    class Builder;
    BatchEvaluator() = default;

    void runBlock(const double* first, const double* second, int count, double* values, uint8_t* errors);
    void alone(double first, double second, double& value, uint8_t& error);

    std::vector<batch::Step> steps_;
    std::vector<double> temps_;            // one column of lanes per stack depth
    std::vector<double> constants_;        // one column per constant, filled once
    std::vector<const double*> columns_;   // temps, then constants, then the two inputs
    std::vector<double> check_;            // per lane: NaN once a step was refused
    std::vector<double> zeros_;            // stands for an input the expression does not read
    int result_ = 0;
    int inputs_ = 0;   // index of the first input column
    bool usesFirst_ = false;
    bool usesSecond_ = false;
    bool boolean_ = false;

    // The variant evaluator's own copy, for the points the typed steps refuse.
    PostfixList postfix_;
    std::shared_ptr<CVariable> firstVariable_;
    std::shared_ptr<CVariable> secondVariable_;
};

}   // namespace expr
