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

// Stores a row's values as stored() does, in a loop the compiler can vectorise.
void store(const double* values, const uint8_t* errors, int count, bool logScale, double* out)
{
    if (logScale) {
        for (int i = 0; i < count; ++i) out[i] = stored(values[i], errors[i] != 0, true);
        return;
    }
    for (int i = 0; i < count; ++i) {
        const double z = std::clamp(values[i], -kExtreme, kExtreme);
        out[i] = errors[i] != 0 ? kHole : z;
    }
}

// The lowest and highest of the values: four running pairs, then one.
void track(const double* values, int count, double& low, double& high)
{
    double lo[4] = {low, low, low, low}, hi[4] = {high, high, high, high};
    int i = 0;
    for (; i + 4 <= count; i += 4)
        for (int k = 0; k < 4; ++k) {
            lo[k] = std::min(lo[k], values[i + k]);
            hi[k] = std::max(hi[k], values[i + k]);
        }
    for (; i < count; ++i) {
        low = std::min(low, values[i]);
        high = std::max(high, values[i]);
    }
    for (int k = 0; k < 4; ++k) {
        low = std::min(low, lo[k]);
        high = std::max(high, hi[k]);
    }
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

// The colour levels of a row of values, less one: (z - zmin) / (zmax - zmin) * L rounded
// half to even, kept within 1 to L, as levelOf gives them (level 1 everywhere when the
// extremes are equal). A loop without branches, so the compiler vectorises it.
void levelIndexes(const double* z, int count, double zmin, double zmax, int levels, int* out)
{
    const double range = zmax - zmin;
    if (range == 0) {
        std::fill_n(out, count, 0);
        return;
    }
    for (int i = 0; i < count; ++i) {
        // Adding and taking away 2^52 rounds a value of 0 to 2^51 to a whole number,
        // halves to even, as nearbyint does, without a library call per cell.
        const double t = (z[i] - zmin) / range * levels;
        out[i] = std::min(std::max(int((t + 0x1p52) - 0x1p52), 1), levels) - 1;
    }
}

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
    // Every point is written: no need to clear what a grid of the same size left.
    z_.resize(std::size_t(layout_.nx) * std::size_t(layout_.ny));
    if (threads <= 0) threads = int(std::max(1u, std::thread::hardware_concurrency()));
    threads_ = std::clamp(int(double(z_.size()) / kPointsPerThread), 1, threads);
    computeRows(expression, progress, threads_);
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
        workers.push_back({std::move(*batch), std::vector<double>(std::size_t(nx)),
                           std::vector<double>(std::size_t(nx)), std::vector<uint8_t>(std::size_t(nx))});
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
            store(w.values.data(), w.errors.data(), nx, layout_.logScale, out);
            track(out, nx, w.zmin, w.zmax);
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

void PlotGrid::draw(const std::vector<QRgb>& scale, QRgb hole, const Progress& progress, QImage& image) const
{
    const int nx = layout_.nx;
    const int ny = layout_.ny;
    if (nx < 2 || ny < 2 || scale.empty()) {
        image = QImage();
        return;
    }
    const QSize size(nx - 1, ny - 1);
    if (image.size() != size || image.format() != QImage::Format_RGB32) image = QImage(size, QImage::Format_RGB32);
    // Taken before the threads start: bits() may copy a shared image, scanLine() too.
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    std::vector<std::vector<int>> levels{std::size_t(threads_), std::vector<int>(std::size_t(nx))};
    // Row ny of the grid is the image's top line. The levels first, in a loop the
    // compiler vectorises, then the colours.
    forEachRow(
        ny - 1, threads_,
        [&](int line, int thread) {
            const double* row = z_.data() + std::size_t(ny - 1 - line) * std::size_t(nx);
            int* index = levels[std::size_t(thread)].data();
            levelIndexes(row, nx - 1, zmin_, zmax_, int(scale.size()), index);
            auto* pixel = reinterpret_cast<QRgb*>(bits + line * stride);
            for (int i = 0; i < nx - 1; ++i) pixel[i] = row[i] == kHole ? hole : scale[std::size_t(index[i])];
        },
        [&](int line) { progress(percent(line + 1, ny)); });
}

MapScale PlotGrid::mapScale() const
{
    return {layout_.x0, layout_.y0 + layout_.ny * layout_.dy, (layout_.nx - 1) * layout_.dx,
            -(layout_.ny - 1) * layout_.dy};
}

}   // namespace expr
