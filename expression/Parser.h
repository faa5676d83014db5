#pragma once
// The operator-precedence parser: text to postfix list.
#include "Postfix.h"

#include <functional>

namespace expr {

// Provides the variable for an identifier (creating it when new); nothing refuses it.
using VariableSource = std::function<std::shared_ptr<CVariable>(const QString& name)>;

// Fills `out` and `error` from `text`. Toolkit-level failures throw ExpressionFailure
// and leave what was emitted so far in `out`.
void parse(const QString& text, PostfixList& out, ErrorState& error, const VariableSource& variable);

}   // namespace expr
