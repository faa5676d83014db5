#pragma once
// The calendar's rules: month names (with the list's own "Febuary"), the weekday
// formula, the placement of day numbers on the 42-button grid, the year arrows and
// the two day counts. Years from 0 to 9999 are drawn; others leave the grid empty.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "common/Dates.h"

namespace tz::calendar {

inline constexpr int kFirstYear = 0;
inline constexpr int kLastYear = 9999;
inline constexpr int kGridSize = 42;

// The month lists' entries, January first.
const QStringList& monthNames();
// 1 to 12 for an exact (case-sensitive) list entry, 0 for anything else.
int monthNumber(const QString& name);

using dates::isLeapYear;
// 0 for a text that is no month.
int daysInMonth(const QString& monthName, bool leap);
int monthOffset(const QString& monthName, bool leap);
// 0 Sunday to 6 Saturday, by the window's own formula.
int weekday(const QString& monthName, int day, int year);

// The number at the start of the year text, whole part; nothing when it lies outside
// the years the grid draws.
std::optional<int> yearValue(const QString& text);

struct DayButton {
    QString caption;
    bool enabled = true;
    bool visible = false;
};
using Grid = std::array<DayButton, kGridSize>;
Grid layoutMonth(const QString& monthName, const QString& yearText);

// The year arrows: the new year text, or the same text when the arrow does nothing.
QString previousYearText(const QString& yearText);
QString nextYearText(const QString& yearText);

QString daysPassedText(const QDate& today);
QString daysLeftText(const QDate& today);
QString dayMessage(const QString& day, const QString& monthText, const QString& yearText);

}   // namespace tz::calendar
