#pragma once
#include <QDate>
#include <array>

#include "common/Form.h"

class QLabel;

namespace tz {

class DrawingSurface;
class ScrollBar;

// `BioRhythm`: four cycles over 29 days around a report date, and the exact age.
class BioRhythmForm : public Form {
    Q_OBJECT
public:
    BioRhythmForm();
    void load() override;
    void CreateChart();

private:
    // One of the six date bars with its label; kind 0 month, 1 day, 2 year.
    struct DateBar {
        ScrollBar* bar = nullptr;
        QLabel* label = nullptr;
        int kind = 0;
    };
    void buildDates();
    void InitDates();
    void FillDayLabels(const QDate& report);
    void barChanged(DateBar& bar);
    void clearChart();
    std::optional<QDate> readDate(int first, bool birth);

    DrawingSurface* chart_ = nullptr;
    std::array<QLabel*, 29> days_{};
    std::array<DateBar, 6> dates_{};   // birth month, day, year; report month, day, year
    QLabel* age_ = nullptr;
};

}   // namespace tz
