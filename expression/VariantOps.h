#pragma once
// Operators and functions on variants, following the toolkit's variant rules. Every
// routine returns nothing when the step fails; the evaluator then skips it.
#include "Variant.h"

namespace expr {

std::optional<Variant> applyPrefix(int code, const Variant& x);
std::optional<Variant> applyBinary(int code, const Variant& a, const Variant& b);
std::optional<Variant> applyFunction1(int code, const Variant& x);
std::optional<Variant> applyFunction2(int code, const Variant& a, const Variant& b);
std::optional<Variant> applyFunction3(int code, const Variant& a, const Variant& b, const Variant& c);

}   // namespace expr
