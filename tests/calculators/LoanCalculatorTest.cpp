/*
 * Checks loan payments through showPayment, the annuity formula directly, and regionalNumber,
 * which reads numbers with a locale's decimal and group separators. Table rows give input texts
 * and either the payment text or a single refusal message. Refusals come in field order: amount,
 * then duration, then rate. So "1000" with empty rate and months expects the duration message, not
 * the rate one.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <optional>

#include "calculators/LoanCalculator.h"

using namespace tz::loan;

namespace {

const QString kAmount = "Please enter a valid amount";
const QString kDuration = "Please specify the loan's duration as a number of months";
const QString kRate = "Invalid interest rate, please re-enter";
const QString kNoMonths = "Please specify a duration of more than 0 months";
const QString kTooLarge = "The payment is too large to calculate, please check the amount, rate and duration";
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

// Gives empty text when the payment was not refused, so each row can compare both outcomes with
// one equality.
QString refusal(const Payment& p) { return p.refusal ? p.refusal->text : QString(); }

}   // namespace

TEST(LoanCalculator, PaymentsAndMessagesInFieldOrder)
{
    // First row traced: a rate of 12 acts as 1% a month, and 1000 × 0.01 / (1 − 1.01^−12) = 88.85.
    // Paying at the start of each month divides that by 1.01, giving 87.97. Results under 1 print
    // without a leading zero, as ".50".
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
        {"12abc", "12", "12", false, {}, kAmount},
        {"1000", "12", "0", false, {}, kNoMonths},
        {"1000", "0", "0", false, {}, kNoMonths},
        {"1000", "12", "-12", false, {}, kNoMonths},
        {"1e308", "0", "1e-10", false, {}, kTooLarge},
        {"1000", "-2400", "12", true, {}, kTooLarge},   // (1 + r) below 0 has no real power
        {"1000", "12", "1e300", false, "10.00", {}},    // the interest alone
    };
    for (const auto& c : cases) {
        // showPayment takes amount, months, rate in that order, while the rows list amount, rate,
        // months, so the fields are reordered here.
        const Payment p = showPayment(c.amount, c.months, c.rate, c.early, kEnglish);
        EXPECT_EQ(p.text, c.text) << c.amount << " " << c.rate << " " << c.months;
        EXPECT_EQ(refusal(p), c.error) << c.amount << " " << c.rate << " " << c.months;
        if (p.refusal) {
            EXPECT_EQ(p.refusal->title, "ERROR");
        }
    }
}

TEST(LoanCalculator, AnnuityRepaysTheAmount)
{
    // Paying P each month for n months at r brings the balance to 0.
    for (bool early : {false, true}) {
        double balance = 5000;
        const double r = 0.01;
        // With early payment, each month's payment is taken before that month's interest, which
        // the loop below mirrors.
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
    for (const QLocale& locale : {kEnglish, kGerman}) {
        EXPECT_EQ(refusal(showPayment(digits, "12", "12", false, locale)), kAmount);   // beyond the double range
        // The 10,000 x's go in as the months text, so the duration message is the one expected.
        EXPECT_EQ(refusal(showPayment("1000", QString(10000, u'x'), "12", false, locale)), kDuration);
        QString grouped = u"1"_qs;
        // Builds a 1 followed by 3000 groups of 000, joined with the locale's own separator. The
        // grouping is well formed, but the roughly 9,000 digits lie beyond the double range.
        for (int i = 0; i < 3000; ++i) grouped += locale.groupSeparator() + u"000"_qs;
        EXPECT_EQ(refusal(showPayment(grouped, "12", "12", false, locale)), kAmount);
    }
}

// Amounts, rates and durations as the region writes them: its decimal separator, and
// its thousands separator only between whole groups of three.
TEST(LoanCalculator, RegionalNumbersWithThousandsSeparators)
{
    // English groups with ',' and uses '.' for decimals; German does the reverse. Grouped text
    // needs exactly three digits after each separator and at most three before the first.
    // Ungrouped digits of any length pass, and an exponent may follow, as in 1,000e3.
    const struct {
        const QLocale& locale;
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {kEnglish, "1,000", 1000},
        {kEnglish, " 1,000.50 ", 1000.5},
        {kEnglish, "12,345,678", 12345678},
        {kEnglish, "-1,000", -1000},
        {kEnglish, "1,000e3", 1e6},
        {kEnglish, "1000", 1000},
        {kEnglish, "1.000", 1},
        {kEnglish, ".5", 0.5},
        {kEnglish, "1,00", {}},
        {kEnglish, "1,0000", {}},
        {kEnglish, "1234,567", {}},
        {kEnglish, ",100", {}},
        {kEnglish, "1,,000", {}},
        {kEnglish, "1,000,", {}},
        {kEnglish, "1.000,5", {}},
        {kEnglish, "1,000.5,5", {}},
        {kGerman, "1.000", 1000},
        {kGerman, "1.000,5", 1000.5},
        {kGerman, "6,5", 6.5},
        {kGerman, "1,000", 1},
        {kGerman, "1.234.567", 1234567},
        {kGerman, "1000", 1000},
        {kGerman, "1.00", {}},
        {kGerman, "1.5", {}},
        {kGerman, "1,000.5", {}},
        {kGerman, "1.000,5.5", {}},
        {kGerman, "", {}},
        {kGerman, "abc", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(regionalNumber(QString::fromUtf8(c.text), c.locale), c.value)
            << c.locale.name().toStdString() << " " << c.text;

    // A grouped German amount gives the same payment as its English form, and the result text
    // keeps '.' for decimals in both locales.
    EXPECT_EQ(showPayment("1,000", "12", "12", false, kEnglish).text, "88.85");
    EXPECT_EQ(showPayment("1.000", "12", "12", false, kGerman).text, "88.85");
    EXPECT_EQ(showPayment("100.000", "360", "6,5", false, kGerman).text, "632.07");
    EXPECT_EQ(refusal(showPayment("1,00", "12", "12", false, kEnglish)), kAmount);
    // In German, "6.5" reads as a group separator followed by a single digit, so the rate is
    // refused.
    EXPECT_EQ(refusal(showPayment("1000", "12", "6.5", false, kGerman)), kRate);
}
