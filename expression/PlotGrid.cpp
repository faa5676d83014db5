#include "PlotGrid.h"

#include "BatchEvaluator.h"
#include "Numeric.h"
#include "common/NumberText.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace expr {

namespace {

int percent(int i, int n) { return int(std::nearbyint(double(i) / n * 100)); }

// What a point stores: a hole for an evaluation error or for z <= 0 on a log scale.
double stored(double z, bool error, bool logScale)
{
    if (error) return kHole;
    if (logScale) z = z > 0 ? std::log(z) / numeric::kLn10 : kHole;
    return std::clamp(z, -kExtreme, kExtreme);
}

// Below this many points a second thread costs more than it saves.
constexpr double kPointsPerThread = 20000;

// Runs work(row, thread) for every row, handing the rows out one at a time to `threads`
// threads, this one among them; finished(row) runs on this thread for each row in order.
template <class Work, class Finished>
void forEachRow(int rows, int threads, const Work& work, const Finished& finished)
{
    std::atomic<int> next{0};
    std::vector<char> done(std::size_t(std::max(rows, 0)));
    const auto take = [&](int thread) {
        const int row = next.fetch_add(1);
        if (row >= rows) return false;
        work(row, thread);
        std::atomic_ref(done[std::size_t(row)]).store(1, std::memory_order_release);
        return true;
    };
    std::vector<std::jthread> helpers;
    for (int t = 1; t < threads; ++t)
        helpers.emplace_back([&take, t] {
            while (take(t)) {}
        });
    int reported = 0;
    const auto report = [&] {
        while (reported < rows && std::atomic_ref(done[std::size_t(reported)]).load(std::memory_order_acquire))
            finished(reported++);
    };
    while (take(0)) report();
    helpers.clear();
    report();
}

// The colour level of a value: (z - zmin) / (zmax - zmin) * L rounded half to even,
// kept within 1 to L, as levelOf gives it when the extremes differ.
class Levels {
public:
    Levels(double zmin, double zmax, int levels) : zmin_(zmin), range_(zmax - zmin), levels_(levels) {}

    int operator()(double z) const
    {
        if (range_ == 0) return 1;
        // Adding and taking away 2^52 rounds a value of 0 to 2^51 to a whole number,
        // halves to even, as nearbyint does, without a library call per cell.
        const double t = (z - zmin_) / range_ * levels_;
        return std::clamp(int((t + 0x1p52) - 0x1p52), 1, levels_);
    }

private:
    double zmin_;
    double range_;
    int levels_;
};

}   // namespace

int levelOf(double z, double zmin, double zmax, int levels, int previous)
{
    int level = previous;
    if (zmax != zmin) {
        if (const auto r = tz::roundHalfEven((z - zmin) / (zmax - zmin) * levels)) level = *r;
    }
    return std::clamp(level, 1, levels);
}

void PlotGrid::compute(CExpression& expression, const GridLayout& layout, const Progress& progress, int threads)
{
    layout_ = layout;
    layout_.nx = std::max(layout.nx, 0);
    layout_.ny = std::max(layout.ny, 0);
    zmin_ = kExtreme;
    zmax_ = -kExtreme;
    z_.assign(std::size_t(layout_.nx) * std::size_t(layout_.ny), 0);
    if (threads <= 0) threads = int(std::max(1u, std::thread::hardware_concurrency()));
    threads = std::clamp(int(double(z_.size()) / kPointsPerThread), 1, threads);
    computeRows(expression, progress, threads);
}

void PlotGrid::computeRows(CExpression& expression, const Progress& progress, int threads)
{
    struct Worker {
        BatchEvaluator batch;
        std::vector<double> ys, values;
        std::vector<uint8_t> errors;
        double zmin = kExtreme;
        double zmax = -kExtreme;
    };
    const int nx = layout_.nx;
    const int ny = layout_.ny;
    std::vector<Worker> workers;
    for (int t = 0; t < threads; ++t) {
        auto batch = BatchEvaluator::of(expression);
        if (!batch) return computePointByPoint(expression, progress);
        workers.push_back({std::move(*batch), std::vector<double>(std::size_t(nx)), std::vector<double>(std::size_t(nx)),
                           std::vector<uint8_t>(std::size_t(nx))});
    }
    auto xs = std::vector<double>(std::size_t(nx));
    for (int i = 0; i < nx; ++i) xs[std::size_t(i)] = layout_.x0 + i * layout_.dx;
    forEachRow(
        ny, threads,
        [&](int row, int thread) {
            Worker& w = workers[std::size_t(thread)];
            std::fill(w.ys.begin(), w.ys.end(), layout_.y0 + row * layout_.dy);
            w.batch.run(xs.data(), w.ys.data(), std::size_t(nx), w.values.data(), w.errors.data());
            double* out = z_.data() + std::size_t(row) * std::size_t(nx);
            for (std::size_t i = 0; i < std::size_t(nx); ++i) {
                const double v = stored(w.values[i], w.errors[i] != 0, layout_.logScale);
                out[i] = v;
                w.zmin = std::min(w.zmin, v);
                w.zmax = std::max(w.zmax, v);
            }
        },
        [&](int row) { progress(percent(row + 1, ny)); });
    for (const Worker& w : workers) {
        zmin_ = std::min(zmin_, w.zmin);
        zmax_ = std::max(zmax_, w.zmax);
    }
    // Value(x, y) at the last point would have left the variables holding it.
    if (nx > 0 && ny > 0) {
        const double last[] = {xs.back(), layout_.y0 + (ny - 1) * layout_.dy};
        for (int position = 1; position <= 2; ++position)
            if (const auto v = expression.Variable(position)) v->Value.setReal(last[position - 1]);
    }
}

// For expressions that may give a text: a point whose z is no number keeps the previous
// point's z, so the points go one by one, column after column.
void PlotGrid::computePointByPoint(CExpression& expression, const Progress& progress)
{
    double z = 0;
    for (int i = 1; i <= layout_.nx; ++i) {
        progress(percent(i, layout_.nx));
        const double x = layout_.x0 + (i - 1) * layout_.dx;
        for (int j = 1; j <= layout_.ny; ++j) {
            if (const auto n = toNumber(expression.Value(x, layout_.y0 + (j - 1) * layout_.dy))) z = *n;
            const bool error = expression.ErrorCode() != 0;
            if (error) expression.ClearError();
            const double v = stored(z, error, layout_.logScale);
            at(i, j) = v;
            zmin_ = std::min(zmin_, v);
            zmax_ = std::max(zmax_, v);
        }
    }
}

QImage PlotGrid::draw(const std::vector<QRgb>& scale, QRgb hole, const Progress& progress) const
{
    const int nx = layout_.nx;
    const int ny = layout_.ny;
    if (nx < 2 || ny < 2 || scale.empty()) return {};
    QImage image(nx - 1, ny - 1, QImage::Format_RGB32);
    const Levels level(zmin_, zmax_, int(scale.size()));
    // Row ny of the grid is the image's top line.
    for (int line = 0; line < ny - 1; ++line) {
        progress(percent(line + 1, ny));
        const double* row = z_.data() + std::size_t(ny - 1 - line) * std::size_t(nx);
        auto* pixel = reinterpret_cast<QRgb*>(image.scanLine(line));
        for (int i = 0; i < nx - 1; ++i) pixel[i] = row[i] == kHole ? hole : scale[std::size_t(level(row[i]) - 1)];
    }
    return image;
}

MapScale PlotGrid::mapScale() const
{
    return {layout_.x0, layout_.y0 + layout_.ny * layout_.dy, (layout_.nx - 1) * layout_.dx,
            -(layout_.ny - 1) * layout_.dy};
}

}   // namespace expr
