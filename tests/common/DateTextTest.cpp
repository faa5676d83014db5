/*
 * Checks tz::formatDate against pattern strings, and checks tz::longTime and tz::shortDate under
 * several locales. The regional tests change the default QLocale, so they run in a fixture whose
 * TearDown restores US English for the tests that follow.
 */
#include "common/DateText.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

TEST(FormatDate, PatternTokens)
{
    // Day 1 and month 2 differ, so a swapped day and month would show in the output.
    const QDateTime when(QDate(2009, 2, 1), QTime(22, 5, 9));
    // Letters are read without regard to case; mm after an hour token gives minutes and elsewhere
    // the month, nn gives minutes, and single letters give unpadded numbers. In "[y] yyy" the lone
    // y stays literal, while yyy reads as yy followed by a literal y.
    const struct {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"dd-mm-yyyy", "01-02-2009"},
        {"dd mmmm yyyy", "01 February 2009"},
        {"hh:nn:ss", "22:05:09"},
        {"HH:nn:ss", "22:05:09"},
        {"DD-MM-YYYY", "01-02-2009"},
        {"d/m/yy", "1/2/09"},
        {"dddd, mmm d", "Sunday, Feb 1"},
        {"ddd", "Sun"},
        {"hh:mm", "22:05"},
        {"h:mm:ss", "22:05:09"},
        {"mm/dd hh", "02/01 22"},
        {"h n s", "22 5 9"},
        {"[y] yyy", "[y] 09y"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tz::formatDate(when, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.text)) << c.pattern;
}

TEST(FormatDate, EdgeDates)
{
    // A bare QDate is formatted as midnight, and the year 999 is padded to four digits.
    EXPECT_EQ(tz::formatDate(QDate(999, 12, 31), u"dd-mm-yyyy hh:nn"_qs), u"31-12-0999 00:00"_qs);
    EXPECT_EQ(tz::formatDate(QDate(2000, 1, 5), u"yy"_qs), u"00"_qs);
    // An invalid QDateTime gives a null string.
    EXPECT_EQ(tz::formatDate(QDateTime(), u"dd-mm-yyyy"_qs), QString());
    // The 10000 d's split into 2500 dddd tokens of 8 characters each, 20000 in all.
    EXPECT_EQ(tz::formatDate(QDate(2009, 1, 1), QString(10000, u'd')).size(), 2500 * 8);   // "Thursday" each
}

class RegionalText : public ::testing::Test {
protected:
    void TearDown() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

TEST_F(RegionalText, LongTimeHasNoTimeZoneAndPlainBlanks)
{
    const struct {
        QLocale locale;
        QTime time;
        const char* text;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), QTime(22, 15, 30), "10:15:30 PM"},
        {QLocale(QLocale::English, QLocale::UnitedStates), QTime(9, 5, 7), "9:05:07 AM"},
        {QLocale(QLocale::German, QLocale::Germany), QTime(22, 15, 30), "22:15:30"},
    };
    for (const auto& c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(tz::longTime(c.time), QString::fromUtf8(c.text)) << c.locale.name().toStdString();
    }
}

TEST_F(RegionalText, ShortDateHasFourDigitYears)
{
    const struct {
        QLocale locale;
        const char* text;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "1/2/2009"},
        {QLocale(QLocale::German, QLocale::Germany), "02.01.2009"},
        {QLocale(QLocale::French, QLocale::France), "02/01/2009"},
    };
    for (const auto& c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(tz::shortDate(QDate(2009, 1, 2)), QString::fromUtf8(c.text)) << c.locale.name().toStdString();
    }
}

}   // namespace
