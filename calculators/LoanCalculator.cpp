#include "calculators/LoanCalculator.h"

#include <algorithm>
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

namespace {

Payment refuse(const QString& text) { return {{}, std::nullopt, Message{text, QStringLiteral("ERROR")}}; }

bool allDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The whole-number part with its thousands separators taken out, when they stand
// between groups of three (the first group one to three digits long).
std::optional<QString> ungrouped(QStringView whole, const QString& separator)
{
    if (separator.isEmpty() || !whole.contains(separator)) return whole.toString();
    const QList<QStringView> groups = whole.split(separator);
    if (groups.front().isEmpty() || groups.front().size() > 3) return std::nullopt;
    QString digits;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if ((i > 0 && groups[i].size() != 3) || !allDigits(groups[i])) return std::nullopt;
        digits += groups[i];
    }
    return digits;
}

}   // namespace

std::optional<double> regionalNumber(const QString& text, const QLocale& locale)
{
    QStringView number = QStringView(text).trimmed();
    QString sign;
    if (number.startsWith(u'-') || number.startsWith(u'+')) {
        sign = number.first(1).toString();
        number = number.sliced(1);
    }
    const QString point = locale.decimalPoint();
    const qsizetype at = number.indexOf(point);
    QStringView whole = at < 0 ? number : number.first(at);
    QStringView rest = at < 0 ? QStringView() : number.sliced(at + point.size());
    // Without a decimal separator the exponent follows the whole number directly.
    if (at < 0) {
        const auto e =
            std::find_if(whole.begin(), whole.end(), [](QChar c) { return QStringView(u"eEdD").contains(c); });
        rest = whole.sliced(e - whole.begin());
        whole = whole.first(e - whole.begin());
    }
    const std::optional<QString> digits = ungrouped(whole, locale.groupSeparator());
    if (!digits) return std::nullopt;
    // The rest is the plain form strictNumber reads: "." and nothing grouped.
    const QString group = locale.groupSeparator();
    if (rest.contains(u'.') || (!group.isEmpty() && rest.contains(group)) || digits->contains(u'.'))
        return std::nullopt;
    const QString plain = sign + *digits + (at < 0 ? rest.toString() : u'.' + rest.toString());
    return strictNumber(plain);
}

Payment showPayment(const QString& amountText, const QString& durationText, const QString& rateText, bool early,
                    const QLocale& locale)
{
    const std::optional<double> amount = regionalNumber(amountText, locale);
    if (!amount) return refuse(QStringLiteral("Please enter a valid amount"));
    const std::optional<double> months = regionalNumber(durationText, locale);
    if (!months) return refuse(QStringLiteral("Please specify the loan's duration as a number of months"));
    const std::optional<double> rate = regionalNumber(rateText, locale);
    if (!rate) return refuse(QStringLiteral("Invalid interest rate, please re-enter"));
    if (*months <= 0) return refuse(QStringLiteral("Please specify a duration of more than 0 months"));
    const double payment = annuity(*amount, *months, *rate * 0.01 / 12, early);
    if (!std::isfinite(payment))
        return refuse(
            QStringLiteral("The payment is too large to calculate, please check the amount, rate and duration"));
    return {format(payment, QStringLiteral("#.00"))};
}

}   // namespace tz::loan
