#include "calculators/LoanCalculator.h"

#include <cmath>
#include <optional>

#include "common/NumberText.h"

namespace tz::loan {

double annuity(double amount, double months, double monthlyRate, bool early)
{
    if (monthlyRate == 0) return amount / months;
    // A r (1+r)^n / (t ((1+r)^n - 1)), divided through so that a long loan whose
    // growth passes the double range still comes to the interest alone.
    const double growth = std::pow(1 + monthlyRate, months);
    const double timing = early ? 1 + monthlyRate : 1;
    return amount * monthlyRate / (timing * (1 - 1 / growth));
}

Payment showPayment(const QString& amountText, const QString& durationText, const QString& rateText, bool early)
{
    const std::optional<double> amount = strictNumber(amountText);
    if (!amount) return {{}, QStringLiteral("Please enter a valid amount")};
    const std::optional<double> months = strictNumber(durationText);
    if (!months) return {{}, QStringLiteral("Please specify the loan's duration as a number of months")};
    const std::optional<double> rate = strictNumber(rateText);
    if (!rate) return {{}, QStringLiteral("Invalid interest rate, please re-enter")};
    if (*months <= 0) return {{}, QStringLiteral("Please specify a duration of more than 0 months")};
    const double payment = annuity(*amount, *months, *rate * 0.01 / 12, early);
    if (!std::isfinite(payment))
        return {{},
                QStringLiteral("The payment is too large to calculate, please check the amount, rate and duration")};
    return {format(payment, QStringLiteral("#.00")), {}};
}

}   // namespace tz::loan
