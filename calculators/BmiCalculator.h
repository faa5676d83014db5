#pragma once
// Body-mass index and the two converters beside it, with their six-digit factors.
#include <QString>
#include <optional>

#include "common/Checked.h"

namespace tz::bmi {

// A result text, or a message (titled "ERROR") and no result.
using Result = Checked<QString>;

// weight / height², "0.00"; both boxes must hold numbers and the height must be above 0.
Result bodyMassIndex(const QString& heightMetres, const QString& weightKg);
// feet * 0.3048 + inches * 0.025 metres, each box read for its leading number.
Result heightInMetres(const QString& feet, const QString& inches);
// pounds * 0.453592 + ounces * 0.028349 kilograms.
Result weightInKilograms(const QString& pounds, const QString& ounces);

}   // namespace tz::bmi
