/*
 * Builds the BioRhythm window: a 29-day chart, day labels under it, a legend, and month, day and
 * year scroll bars for a birth date and a report date. Loading restores the stored birth date,
 * sets the report date to today and draws at once. Create Chart reads both dates from the label
 * texts, shows the age or its message, and only when that result stands draws each cycle as a row
 * of half-wave arcs. Shading, guides and curves are painted into the chart's image, while the
 * centre line and the report-date line are painted over it on every repaint.
 */
#include "science/windows/BioRhythmForm.h"

#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>

#include "common/ClassicControls.h"
#include "common/Clock.h"
#include "common/Controls.h"
#include "common/Dialogs.h"
#include "common/DrawingSurface.h"
#include "common/MenuBar.h"
#include "common/Pointers.h"
#include "common/Settings.h"
#include "common/Shapes.h"
#include "common/System.h"
#include "common/TellChecked.h"
#include "common/Units.h"
#include "science/BioRhythm.h"

namespace tz {
namespace bio = science::bio;
namespace {

const QColor kOrange(255, 224, 192);
const QColor kGrey(224, 224, 224);
// Shared by the chart and the 29 day labels so each label sits under its own day column.
constexpr int kChartWidthTwips = 7050;

// Chart units (29 x 200, y down) to the canvas's pixels.
QTransform chartTransform(const QSizeF& size)
{
    // Each day is one unit wide and the height is 200 units; e.g. a 580 x 400 pixel canvas gives
    // 20 pixels per day and 2 pixels per unit.
    return QTransform::fromScale(size.width() / 29.0, size.height() / 200.0);
}

void drawDecoration(QImage& image)
{
    QPainter p(&image);
    const QTransform t = chartTransform(image.deviceIndependentSize());
    // Even days 0, 2, ..., 28 are shaded, 15 columns in all, matching the grey labels at even
    // indexes.
    for (int day = 0; day < 29; day += 2) p.fillRect(t.mapRect(QRectF(day, 0, 1, 200)), kGrey);
    const struct {
        double y;
        QColor colour;
    } kGuides[] = {{20, QColor(255, 128, 128)},
                   {60, QColor(128, 255, 128)},
                   {140, QColor(255, 160, 64)},
                   {180, QColor(0, 160, 0)},
                   {190, QColor(192, 0, 0)}};
    // The guides live in the image itself, so each clear must be followed by this function to
    // bring them back.
    for (const auto& g : kGuides) {
        p.setPen(QPen(g.colour, 1, Qt::DotLine));
        p.drawLine(t.map(QLineF(0, g.y, 29, g.y)));
    }
}

// The centre line and the report-date line stay on top of the curves.
class BioChart : public DrawingSurface {
public:
    using DrawingSurface::DrawingSurface;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The base paint shows the stored image first, so these two lines land over the curves and
        // never touch the image.
        DrawingSurface::paintEvent(event);
        QPainter p(this);
        const QTransform t = chartTransform(size());
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(t.map(QLineF(0, 100, 29, 100)));   // lnHor
        p.setPen(QPen(QColor(128, 0, 0), 1));
        // x = 14.5 is the middle of column 14, the centre of the 29 columns 0 to 28.
        p.drawLine(t.map(QLineF(14.5, 0, 14.5, 200)));   // lnVert
    }
};

}   // namespace

BioRhythmForm::BioRhythmForm()
{
    setWindowTitle(QStringLiteral("BioRhythm"));
    setDialogFrame();
    setFixedTwipSize(7350, 5160);

    QMenuBar* bar = addMenuBar(this);
    addMenuItem(addMenu(bar, QStringLiteral("mnuFile"), QStringLiteral("&File")), QStringLiteral("mnuFileExit"),
                QStringLiteral("E&xit"), [this] { goBack(); });
    addMenuItem(bar, QStringLiteral("mnuA"), QStringLiteral("About"),
                [] { msgBox(bio::aboutText(), Buttons::OK, Icon::Information, QStringLiteral("BioRhythm")); });
    QWidget* body = addBodyBelow(this, bar);

    chart_ = new BioChart(body, QStringLiteral("picChartBio"), kOrange, true);
    chart_->setGeometry(twipRect(120, 60, kChartWidthTwips, 2340));
    const QFont small = makeFont({"MS Sans Serif", 6.75, false});
    for (int i = 0; i < 29; ++i) {
        // Integer division spreads the rounding so neighbouring labels share edges and the last
        // ends exactly at 120 + kChartWidthTwips; e.g. column 0 spans 120 to 363, since 7050 / 29
        // truncates to 243.
        const int left = 120 + kChartWidthTwips * i / 29;
        const int right = 120 + kChartWidthTwips * (i + 1) / 29;
        QLabel* l =
            addLabel(body, arrayName(QStringLiteral("lblDy"), i), QString(), QRect(left, 2400, right - left, 225));
        l->setAlignment(Qt::AlignCenter);
        l->setFont(small);
        // Even labels grey, odd ones orange, the same alternation as the chart's shaded columns.
        setFillColor(l, i % 2 == 0 ? kGrey : kOrange);
        days_[i] = l;
    }
    const char* const kLegend[4] = {"Physical", "Intellectual", "Emotional", "Intuitional"};
    const char* const kSwatches[4] = {"linColorPhysical", "linColorIntellect", "linColorEmotion", "linColorIntuition"};
    const QColor kSwatchColours[4] = {QColor(128, 0, 0), QColor(0, 128, 0), QColor(0, 0, 128), Qt::cyan};
    for (int i = 0; i < 4; ++i) {
        // Legend entries are 1260 twips apart; each swatch line sits 120 twips inside its label's
        // edges.
        const int x = 120 + 1260 * i;
        addLabel(body, QStringLiteral("Label%1").arg(i + 1), QString::fromLatin1(kLegend[i]), QRect(x, 2700, 1200, 240))
            ->setAlignment(Qt::AlignCenter);
        new LineControl(body, QString::fromLatin1(kSwatches[i]), x + 120, 3030, x + 1080, 3030, kSwatchColours[i], 4);
    }
    QPushButton* create = addButton(body, QStringLiteral("cmdCreateChart"), QStringLiteral("&Create Chart"),
                                    QRect(5280, 2700, 1890, 420));
    setFillColor(create, kOrange);
    create->setCursor(tz::handPointer());
    connect(create, &QPushButton::clicked, this, &BioRhythmForm::CreateChart);
    setDefaultButton(create);

    // buildDates takes its parent from chart_, so it must run after the chart exists.
    buildDates();

    age_ = addLabel(body, QStringLiteral("lblAge"), QString(), QRect(120, 4290, 5040, 300));
    age_->setAlignment(Qt::AlignCenter);
    age_->setFont(makeFont({"MS Sans Serif", 9.75, true}));
    connect(addButton(body, QStringLiteral("cmdExit"), QStringLiteral("&Exit"), QRect(5280, 4230, 1890, 420)),
            &QPushButton::clicked, this, &Form::goBack);
}

void BioRhythmForm::buildDates()
{
    QWidget* body = chart_->parentWidget();
    const char* const kFrames[2] = {"fraBirth", "FraReportDate"};
    const char* const kTitles[2] = {"Birthday", "Report Date"};
    const char* const kLabels[6] = {"lblBirthMo", "lblBirthDy", "lblBirthYr", "lblRptMo", "lblRptDy", "lblRptYr"};
    const char* const kBars[6] = {"hsbBirthMo", "hsbBirthDy", "hsbBirthYr", "hsbRptMo", "hsbRptDy", "hsbRptYr"};
    const bio::BarRange kRanges[3] = {bio::kMonthBar, bio::kDayBar, bio::kYearBar};
    const int kX[3] = {120, 1500, 2220};
    const int kW[3] = {1320, 660, 1170};
    for (int f = 0; f < 2; ++f) {
        QGroupBox* frame = addFrame(body, QString::fromLatin1(kFrames[f]), QString::fromLatin1(kTitles[f]),
                                    QRect(120 + 3600 * f, 3180, 3480, 1020));
        for (int k = 0; k < 3; ++k) {
            // The order birth month, day, year, then report month, day, year is what readDate
            // relies on when it is given 0 or 3.
            DateBar& d = dates_[f * 3 + k];
            d.kind = k;
            d.label =
                addLabel(frame, QString::fromLatin1(kLabels[f * 3 + k]), QString(), QRect(kX[k], 300, kW[k], 285));
            d.label->setFrameShape(QFrame::Box);
            d.label->setAlignment(Qt::AlignCenter);
            setFillColor(d.label, Qt::white);
            // Months and days wrap: one step past either end comes back at the other.
            d.bar = addScrollBar(frame, QString::fromLatin1(kBars[f * 3 + k]), Qt::Horizontal,
                                 QRect(kX[k], 630, kW[k], 255),
                                 {kRanges[k].minimum, kRanges[k].maximum, kRanges[k].minimum, 1, 3, k < 2});
            // The lambda captures the element of dates_ by reference, so each bar refreshes only
            // its own label.
            connect(d.bar, &ScrollBar::change, this, [this, &d] { barChanged(d); });
        }
    }
}

void BioRhythmForm::barChanged(DateBar& d)
{
    const int v = d.bar->value();
    // Months go through paddedMonth, days and years through blankNumber; readDate later parses
    // these label texts, not the bar values.
    d.label->setText(d.kind == 0 ? bio::paddedMonth(v) : bio::blankNumber(v));
}

void BioRhythmForm::load()
{
    // The labels must hold values before CreateChart reads them, and the day labels get today's
    // dates even when CreateChart stops at an invalid date.
    InitDates();
    FillDayLabels(today());
    chart_->clear();
    CreateChart();
}

void BioRhythmForm::InitDates()
{
    // Each fallback (3, 2, 1950) is both the default text of the BioRhythm/Birth setting and the
    // value handed to storedBarValue with the bar's range.
    const auto stored = [](const char* key, bio::BarRange range, int fallback) {
        return bio::storedBarValue(getSetting(QStringLiteral("BioRhythm"), QStringLiteral("Birth"),
                                              QString::fromLatin1(key), QString::number(fallback)),
                                   range, fallback);
    };
    const QDate now = today();
    const int values[6] = {stored("Month", bio::kMonthBar, 3),
                           stored("Day", bio::kDayBar, 2),
                           stored("Year", bio::kYearBar, 1950),
                           now.month(),
                           now.day(),
                           now.year()};
    for (int i = 0; i < 6; ++i) {
        // Set twice so that the label is filled even when the bar already holds the value.
        dates_[i].bar->setValue(values[i]);
        barChanged(dates_[i]);
    }
}

void BioRhythmForm::FillDayLabels(const QDate& report)
{
    const QStringList labels = bio::dayLabels(report);
    // Only the first 29 entries of dayLabels are used.
    for (int i = 0; i < 29; ++i) days_[i]->setText(labels[i]);
}

void BioRhythmForm::clearChart()
{
    // Clearing wipes the image, so the decoration is redrawn each time, and update is needed
    // because the image changed without a paint request.
    chart_->clear();
    drawDecoration(chart_->image());
    chart_->update();
}

std::optional<QDate> BioRhythmForm::readDate(int first, bool birth)
{
    // first is the index of a month entry; the two entries after it are that date's day and year.
    const std::optional<QDate> date = bio::dateFromLabels(dates_[first].label->text(), dates_[first + 1].label->text(),
                                                          dates_[first + 2].label->text());
    // The message takes the month wrapped into range and the year straight from the bars, not from
    // the label texts.
    if (!date)
        tell(
            bio::invalidDateMessage(birth, bio::wrapMonth(dates_[first].bar->value()), dates_[first + 2].bar->value()));
    return date;
}

void BioRhythmForm::CreateChart()
{
    // Clearing comes before any check, so a rejected date leaves a decorated but empty chart.
    clearChart();
    std::optional<QDate> birth = readDate(0, true);
    if (!birth) return;
    std::optional<QDate> report = readDate(3, false);
    if (!report) return;
    FillDayLabels(*report);
    const bio::AgeResult age = bio::ageOrError(*birth, *report, now(), programFolder());
    // The age label is filled with the result's value even when it does not stand; only drawing
    // depends on tellChecked returning true.
    const bool stands = tellChecked(this, age);
    age_->setText(age.value);
    if (!stands) return;

    QImage& image = chart_->image();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QTransform t = chartTransform(image.deviceIndependentSize());
    // Days from birth to the report date; negative when the report date comes first.
    const qint64 days = birth->daysTo(*report);
    for (const bio::Cycle& cycle : bio::kCycles) {
        p.setPen(QPen(QColor::fromRgb(cycle.colour), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const bio::HalfWave& wave : bio::halfWaves(days, cycle.period)) {
            QPainterPath arc;
            const double quarter = cycle.period / 4.0;
            // Each half wave spans a quarter period either side of its vertex, sampled every 0.01
            // day; e.g. a 23-day period gives quarter 5.75 and about 1150 points, and the 1e-9
            // slack keeps the last point despite drift from repeated additions.
            for (double x = wave.vertex - quarter; x <= wave.vertex + quarter + 1e-9; x += 0.01) {
                const QPointF point = t.map(QPointF(x, bio::halfWaveY(wave, cycle.period, x)));
                // The first sample starts the path and every later one extends it.
                arc.elementCount() == 0 ? arc.moveTo(point) : arc.lineTo(point);
            }
            p.drawPath(arc);
        }
    }
    chart_->update();
}

TZ_REGISTER_FORM("BioRhythm", BioRhythmForm, "sci", true)

}   // namespace tz
