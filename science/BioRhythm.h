#pragma once
// Rules of the biorhythm chart: the date bars and their labels, the age in years,
// months and days, and where the four cycles' half waves lie.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "common/Checked.h"

namespace science::bio {

// Month names padded with blanks to 11 characters; 1 = January.
QString paddedMonth(int month);
QString monthName(int month);
// Bars run one step past each end so that they wrap: 13 -> 1, 0 -> 12; 32 -> 1, 0 -> 31.
int wrapMonth(int value);
int wrapDay(int value);
// Day and year labels carry one leading blank (" 7", " 1950").
QString blankNumber(int value);

struct BarRange {
    int minimum;
    int maximum;
};
constexpr BarRange kMonthBar{0, 13};
constexpr BarRange kDayBar{0, 32};
constexpr BarRange kYearBar{1900, 3000};

// A stored birth-date setting as the bar value to start from: a whole number inside the
// bar's range, else the default (which is inside it).
int storedBarValue(const QString& stored, BarRange range, int fallback);

// The date written as the window writes it: month label, blank, day label, ", ", year
// label; nothing when it is no calendar date.
std::optional<QDate> dateFromLabels(const QString& month, const QString& day, const QString& year);
tz::Message invalidDateMessage(bool birth, int month, int year);

// The day of month of the 29 days centred on the report date.
QStringList dayLabels(const QDate& report);

// The age text "48 Year(s) 5 Month(s) 11 Day(s)". A start later than the end is
// exchanged with it, in the caller's variables too.
QString DateDiffYMD(QDate& start, QDate& end);
// What DateDiffYMD shows when it cannot compute: the message and "Old Old Old".
using AgeResult = tz::Checked<QString>;
AgeResult ageOrError(QDate& start, QDate& end, const QDateTime& now, const QString& programFolder);

QString aboutText();

struct Cycle {
    const char* name;
    int period;
    uint32_t colour;   // 0xRRGGBB
};
extern const Cycle kCycles[4];

struct HalfWave {
    double vertex;   // x of the top or bottom point, in days
    bool top;
};
// The half waves of one cycle over the 29-day chart, report day at x = 14.5.
std::vector<HalfWave> halfWaves(qint64 daysLived, int period);
// Height of a half wave at x (0 top, 100 centre, 200 bottom): a parabola touching the
// centre line a quarter period either side of the vertex.
double halfWaveY(const HalfWave& wave, int period, double x);

}   // namespace science::bio
