#include <gtest/gtest.h>

#include <cmath>

#include "calculators/LoanCalculator.h"

using namespace tz::loan;

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QString kAmount = "Please enter a valid amount";
const QString kDuration = "Please specify the loan's duration as a number of months";
const QString kRate = "Invalid interest rate, please re-enter";
const QString kNoMonths = "Please specify a duration of more than 0 months";
const QString kTooLarge = "The payment is too large to calculate, please check the amount, rate and duration";

}   // namespace

TEST(LoanCalculator, PaymentsAndMessagesInFieldOrder)
{
    const struct {
        const char* amount;
        const char* rate;
        const char* months;
        bool early;
        QString text;
        QString error;
    } cases[] = {
        {"1000", "12", "12", false, "88.85", {}},
        {"1000", "12", "12", true, "87.97", {}},
        {"1200", "0", "12", false, "100.00", {}},
        {"1200", "0", "12", true, "100.00", {}},
        {"0", "12", "12", false, ".00", {}},
        {"1", "0", "2", false, ".50", {}},
        {" 1000 ", " 12 ", " 12 ", false, "88.85", {}},   // blanks around a number are allowed
        {"100000", "6.5", "360", false, "632.07", {}},
        {"1000", "12", "0.5", false, "2014.99", {}},   // a part of a month still counts
        {"abc", "", "12", false, {}, kAmount},         // only the first failing field
        {"", "12", "12", false, {}, kAmount},
        {"1000", "", "", false, {}, kDuration},
        {"1000", "x", "12", false, {}, kRate},
        {"1000", "", "12", false, {}, kRate},
        {"1,000", "12", "12", false, {}, kAmount},
        {"12abc", "12", "12", false, {}, kAmount},
        {"1000", "12", "0", false, {}, kNoMonths},
        {"1000", "0", "0", false, {}, kNoMonths},
        {"1000", "12", "-12", false, {}, kNoMonths},
        {"1e308", "0", "1e-10", false, {}, kTooLarge},
        {"1000", "-2400", "12", true, {}, kTooLarge},   // (1 + r) below 0 has no real power
        {"1000", "12", "1e300", false, "10.00", {}},    // the interest alone
    };
    for (const auto& c : cases) {
        const Payment p = showPayment(c.amount, c.months, c.rate, c.early);
        EXPECT_EQ(p.text, c.text) << c.amount << " " << c.rate << " " << c.months;
        EXPECT_EQ(p.error, c.error) << c.amount << " " << c.rate << " " << c.months;
    }
}

TEST(LoanCalculator, AnnuityRepaysTheAmount)
{
    // Paying P each month for n months at r brings the balance to 0.
    for (bool early : {false, true}) {
        double balance = 5000;
        const double r = 0.01;
        const double p = annuity(balance, 24, r, early);
        for (int month = 0; month < 24; ++month) {
            if (early) balance -= p;
            balance *= 1 + r;
            if (!early) balance -= p;
        }
        EXPECT_NEAR(balance, 0, 1e-8) << early;
    }
}

TEST(LoanCalculator, HugeAndLongTextsAreRefusedQuickly)
{
    const QString digits(10000, u'9');
    EXPECT_EQ(showPayment(digits, "12", "12", false).error, kAmount);   // beyond the double range
    EXPECT_EQ(showPayment("1000", QString(10000, u'x'), "12", false).error, kDuration);
}
