#pragma once
// The variant evaluator: one pass over the postfix list with an accumulator and a stack
// of 30 values, following every rule of the variant kinds.
#include "Numeric.h"
#include "Postfix.h"

namespace expr {

// Sets error 5 with the message of a checked failure.
void setEvaluationError(ErrorState& error, numeric::Domain domain);

Variant evaluatePostfix(const PostfixList& list, ErrorState& error);

} // namespace expr
