#pragma once
// The monthly payment of a loan: the annuity with payments at the end of each month,
// or at the beginning when early payments are chosen.
#include <QLocale>
#include <QString>
#include <optional>

#include "common/Checked.h"

namespace tz::loan {

// The payment as the window shows it ("#.00"), or the message of the first field that
// fails, titled "ERROR".
using Payment = Checked<QString>;

// The three fields are numbers in the regional format of `locale`: its decimal
// separator, and its thousands separator between correct groups of three digits only.
Payment showPayment(const QString& amount, const QString& duration, const QString& rate, bool early,
                    const QLocale& locale);

// A number in the regional format: blanks around it, a sign, digits grouped in threes
// by the thousands separator or not grouped at all, the decimal separator and an
// exponent ("1,000.5" and "1e3" in English, "1.000,5" in German). Finite values only.
std::optional<double> regionalNumber(const QString& text, const QLocale& locale);

// Amount over `months` payments at `monthlyRate` (0.01 for 1 %).
double annuity(double amount, double months, double monthlyRate, bool early);

}   // namespace tz::loan
