/*
 * Turns the chart window's bar values and label text into dates and works out what the chart
 * draws: the 29 day labels, the age text and each cycle's half waves. dateFromLabels reads back
 * text built from monthName and the bars. ageOrError only lets valid dates reach DateDiffYMD.
 * halfWaves yields vertices that halfWaveY turns into heights for the same period.
 */
#include "science/BioRhythm.h"

#include <cmath>

#include "common/DateText.h"
#include "common/Dates.h"
#include "common/NumberText.h"

namespace science::bio {
namespace {

const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};

}   // namespace

const Cycle kCycles[4] = {
    {"Physical", 23, 0xFF0000},
    {"Intellectual", 33, 0x00FF00},
    {"Emotional", 28, 0x0000FF},
    {"Intuitional", 38, 0x00FFFF},
};

QString monthName(int month) { return QString::fromLatin1(kMonths[month - 1]); }
QString paddedMonth(int month) { return monthName(month).leftJustified(11, QLatin1Char(' ')); }

// Any value past an end goes to the other end, not just one step past: wrapMonth(20) is 1 and
// wrapDay(-5) is 31.
int wrapMonth(int value) { return value >= 13 ? 1 : value <= 0 ? 12 : value; }
int wrapDay(int value) { return value >= 32 ? 1 : value <= 0 ? 31 : value; }
QString blankNumber(int value) { return QLatin1Char(' ') + QString::number(value); }

// The range includes the wrap steps, so a stored "13" for the month bar comes back as 13. "7.5",
// or "1899" for the year bar, gives the fallback.
int storedBarValue(const QString& stored, BarRange range, int fallback)
{
    const std::optional<double> v = tz::strictNumber(stored);
    if (!v || *v != std::floor(*v) || *v < range.minimum || *v > range.maximum) return fallback;
    return static_cast<int>(*v);
}

std::optional<QDate> dateFromLabels(const QString& month, const QString& day, const QString& year)
{
    const QString name = month.trimmed();
    int m = 0;
    for (int i = 1; i <= 12; ++i)
        if (name == monthName(i)) m = i;
    const std::optional<double> d = tz::strictNumber(day);
    const std::optional<double> y = tz::strictNumber(year);
    if (m == 0 || !d || !y || *d != std::floor(*d) || *y != std::floor(*y)) return std::nullopt;
    // The range check comes first: it keeps the conversions to int defined.
    if (*d < 1 || *d > 31 || *y < 100 || *y > tz::dates::kLastYear) return std::nullopt;
    if (!tz::dates::isValidDate(static_cast<int>(*y), m, static_cast<int>(*d))) return std::nullopt;
    return QDate(static_cast<int>(*y), m, static_cast<int>(*d));
}

tz::Message invalidDateMessage(bool birth, int month, int year)
{
    const QString text =
        (birth ? QStringLiteral("Birth date is not valid.") : QStringLiteral("Report date is not valid.")) +
        QStringLiteral("\r\n\r\n") + monthName(month) + QStringLiteral(", ") + QString::number(year) +
        QStringLiteral(" does not have that\r\nmany days.");
    return {text, QStringLiteral("Brindlewick Software"), tz::Icon::Exclamation, tz::Buttons::OK};
}

// Labels cross month ends: a report date of 3 March in a non-leap year makes the first label 17,
// for 17 February.
QStringList dayLabels(const QDate& report)
{
    QStringList labels;
    for (int i = -14; i <= 14; ++i) labels << QString::number(report.addDays(i).day());
    return labels;
}

// months is only what is left beyond the whole years: wholeMonths 41 with wholeYears 3 gives 5.
// The days are then counted from the start moved on by 3 years, then by 5 months.
QString DateDiffYMD(QDate& start, QDate& end)
{
    if (start > end) std::swap(start, end);
    // The months count from the start's day, also when the year step moved it to 28 February.
    const int years = tz::dates::wholeYears(start, end);
    const int months = tz::dates::wholeMonths(start, end) - 12 * years;
    const QDate d2 = tz::dates::addMonths(tz::dates::addYears(start, years), months);
    const qint64 days = tz::dates::daysBetween(d2, end);
    return QStringLiteral("%1 Year(s) %2 Month(s) %3 Day(s)").arg(years).arg(months).arg(days);
}

// Only two valid dates reach DateDiffYMD, so only then can the caller's dates be swapped.
// Otherwise the text is "Old Old Old", with a critical message giving now and the program folder.
AgeResult ageOrError(QDate& start, QDate& end, const QDateTime& now, const QString& programFolder)
{
    if (start.isValid() && end.isValid()) return {DateDiffYMD(start, end)};
    const QString text = QStringLiteral("Unexpected Error Returned\r\nNmbr 5\r\nDesc Invalid date\r\n"
                                        "Srce modDateDiff\r\nTime ") +
                         tz::formatDate(now, QStringLiteral("dd-mm-yyyy hh:nn:ss")) + QStringLiteral("\r\nPath ") +
                         programFolder;
    return {QStringLiteral("Old Old Old"), std::nullopt,
            tz::Message{text, QStringLiteral("You have a Problem!"), tz::Icon::Critical, tz::Buttons::OK}};
}

QString aboutText()
{
    static const char* const kLines[] = {
        "BioRhythm Interpretation",
        "The Physical cycle of duration 23 days, influences the physical factors like the muscular force, the reflex "
        "promptitude etc.",
        "The Emotional cycle of duration 28 days,controls the emotionality, the sensibility, humor, etc.",
        "The Intellectual cycle of duration 33 days, regulates the ability of learning, the memory, the concentration "
        "etc.",
        "Values above the dark center line indicate a positive phase where strength is increasing. A good period to "
        "start new projects, finish old ones or engage in strenuous acitivities.",
        "Values below the dark center line indicate a negative phase where strength is decreasing.",
        "Start putting your projects away. Participate in passive endeavors and enjoy a good rest.",
        "Critical days are where the chart phase is changing from negative to positive including the day before and "
        "the day after the day the phase changes.",
    };
    QStringList lines;
    for (const char* line : kLines) lines << QString::fromLatin1(line);
    return lines.join(QStringLiteral("\r\n"));
}

// x starts at 14.5 minus daysLived % period plus a quarter period. It is moved back whole periods
// until it is at most 0, then back half a period more. Each loop pass then adds half periods,
// giving a top vertex and then a bottom one, and drops any vertex whose right end (vertex plus a
// quarter period) lies left of 0. Period 23 with 100 days lived: x goes 12.25, -10.75, -22.25, and
// the list is bottom 0.75, top 12.25, bottom 23.75, top 35.25, bottom 46.75; the top at -10.75 is
// dropped.
std::vector<HalfWave> halfWaves(qint64 daysLived, int period)
{
    std::vector<HalfWave> waves;
    const double p = period;
    double x = 14.5 - double(daysLived % period) + p / 4;
    while (x > 0) x -= p;
    x -= p / 2;
    while (x < 29) {
        x += p / 2;
        if (x + p / 4 >= 0) waves.push_back({x, true});
        x += p / 2;
        if (x + p / 4 >= 0) waves.push_back({x, false});
    }
    return waves;
}

// k makes the parabola reach 100 exactly a quarter period from the vertex, whether it opens down
// from 0 or up from 200. Period 28 gives quarter 7 and k = 100/49 for a top, so y is 100 at vertex
// + 7.
double halfWaveY(const HalfWave& wave, int period, double x)
{
    const double edge = wave.top ? 0 : 200;
    const double quarter = period / 4.0;
    const double k = (100 - edge) / (quarter * quarter);
    return edge + k * (x - wave.vertex) * (x - wave.vertex);
}

}   // namespace science::bio
