#pragma once
// The monthly payment of a loan: the annuity with payments at the end of each month,
// or at the beginning when early payments are chosen.
#include <QString>

namespace tz::loan {

// The payment as the window shows it ("#.00"), or the message of the first field that
// fails, titled "ERROR".
struct Payment {
    QString text;
    QString error;
};

Payment showPayment(const QString& amount, const QString& duration, const QString& rate, bool early);

// Amount over `months` payments at `monthlyRate` (0.01 for 1 %).
double annuity(double amount, double months, double monthlyRate, bool early);

}   // namespace tz::loan
