#pragma once
// The variant evaluator: one pass over the postfix list with an accumulator and a stack
// of 30 values, following every rule of the variant kinds.
#include "Numeric.h"
#include "Postfix.h"

namespace expr {

// The messages of the checked failures, by numeric::Domain.
extern const QString kEvaluationMessages[];

// Sets error 5 with the message of a checked failure. Inline: the plotter meets it at
// every point outside a function's domain.
inline void setEvaluationError(ErrorState& error, numeric::Domain domain)
{
    error.code = 5;
    error.evaluationMessage = uint8_t(domain);
}

Variant evaluatePostfix(const PostfixList& list, ErrorState& error);

}   // namespace expr
