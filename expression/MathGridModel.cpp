/*
 * Holds the plotter's state and runs its actions: choosing an equation fills the four bounds,
 * choosing a scheme or mixing rebuilds the colour scale, and calculate parses the expression,
 * checks the length and point limits, then computes and draws the grid through PlotGrid, reporting
 * progress through the caption callback. The readout evaluates one point with the same evaluator,
 * created on first use.
 */
#include "MathGridModel.h"

#include "PlotNumber.h"
#include "common/NumberText.h"

#include <climits>

namespace expr {

namespace {

// Mouse positions are single precision; they read as seven significant digits.
QString singleText(double v) { return tz::generalNumber(QString::number(float(v), 'g', 7).toDouble()); }

// A line count that cannot be rounded becomes INT_MAX, so calculate's point count is over the
// limit unless the other count is zero.
int wholeOf(const QString& text) { return tz::roundHalfEven(tz::leadingNumber(text)).value_or(INT_MAX); }

// Parses the text; a failure raised by the parse counts as an error in the expression.
bool parses(CExpression& e, const QString& text)
{
    // A parse can fail by throwing ExpressionFailure or by leaving a nonzero error code; both give
    // false.
    try {
        e.setExpression(text);
    } catch (const ExpressionFailure&) {
        return false;
    }
    return e.ErrorCode() == 0;
}

}   // namespace

void MathGridModel::load()
{
    chooseScheme(Scheme::Rainbow);
    chooseEquation(kLoadEquation);
    // Lines are set last, so their update finds both bounds in place and derives each spacing.
    for (int axis = 0; axis < 2; ++axis) grid.setText(GridInfo::box(axis, GridInfo::Lines), QStringLiteral("100"));
}

void MathGridModel::chooseEquation(int index)
{
    const Equation& e = kEquations[index];
    expression = QString::fromLatin1(e.text);
    const char* bounds[] = {e.xMin, e.xMax, e.yMin, e.yMax};
    // k runs x minimum, x maximum, y minimum, y maximum: axis k / 2, field k % 2.
    for (int k = 0; k < 4; ++k)
        grid.setText(GridInfo::box(k / 2, GridInfo::Field(k % 2)), QString::fromLatin1(bounds[k]));
}

void MathGridModel::chooseScheme(Scheme scheme)
{
    // A new scheme starts again from 100 levels.
    levelsText = QStringLiteral("100");
    swatches.applyScheme(scheme);
    rebuildScale();
}

void MathGridModel::setMixing(Mixing mixing)
{
    swatches.setMixing(mixing);
    rebuildScale();
}

void MathGridModel::rebuildScale()
{
    const int levels = levelsFromText(levelsText);
    if (levels == kDefaultLevels) levelsText = QStringLiteral("100");
    scale = buildScale(swatches, levels);
}

GridLayout MathGridModel::gridLayout() const
{
    // The layout needs only counts, minimums and spacings; each maximum follows from them.
    const auto number = [&](int axis, GridInfo::Field f) {
        return tz::leadingNumber(grid.text(GridInfo::box(axis, f)));
    };
    return {wholeOf(grid.text(GridInfo::box(0, GridInfo::Lines))),
            wholeOf(grid.text(GridInfo::box(1, GridInfo::Lines))),
            number(0, GridInfo::Minimum),
            number(1, GridInfo::Minimum),
            number(0, GridInfo::Spacing),
            number(1, GridInfo::Spacing),
            logScale};
}

std::optional<QString> MathGridModel::calculate(const Caption& caption)
{
    const QString text = expression.trimmed();
    // Parsing comes first, so the evaluator holds this text even when it is refused; a too-long
    // text reports its length rather than a parse error.
    const bool parsed = parses(evaluator(), text);
    if (text.size() > kMaxExpressionLength) return QStringLiteral("Expression cannot have more than 200 characters");
    if (!parsed) return QStringLiteral("Error in expression");
    rebuildScale();
    const GridLayout layout = gridLayout();
    // The product is taken in double, so two large counts cannot overflow int.
    if (double(layout.nx) * layout.ny > kMaxPoints)
        return QStringLiteral("too many data points.  The total number of points cannot exceed 1,000,000 points.  "
                              "Please reduce the number of rows or columns.");
    caption(QStringLiteral("Calculating Grid..."));
    // The grid is computed before drawing, and the map scale and z extremes are read from that
    // computation.
    plot_.compute(evaluator(), layout,
                  [&](int percent) { caption(QStringLiteral("Calculating Grid... %1 % Done").arg(percent)); });
    mapScale = plot_.mapScale();
    plot_.draw(
        scale, holeColour, [&](int percent) { caption(QStringLiteral("Drawing plot... %1 % Done").arg(percent)); },
        map);
    zInfo = QStringLiteral("Z Maximum = ") + plotNumber(plot_.zMax()) + u'\n' + QStringLiteral("Z Minimum = ") +
            plotNumber(plot_.zMin());
    caption(QStringLiteral("Create Grid from Math Function"));
    return std::nullopt;
}

std::optional<QString> MathGridModel::readout(double x, double y)
{
    CExpression& e = evaluator();
    // Each readout parses the untrimmed expression again so the evaluator matches the current
    // text; ErrorCode is read after Value, so a failure evaluating this point also gives
    // undefined.
    const bool parsed = parses(e, expression);
    const Variant z = e.Value(x, y);
    const QString point = QStringLiteral("x = ") + singleText(x) + QStringLiteral(", y = ") + singleText(y);
    if (!parsed || e.ErrorCode() != 0) return point + QStringLiteral(", z = undefined");
    const auto n = toNumber(z);
    // A z that converts to no number gives no readout at all.
    if (!n) return std::nullopt;
    return point + QStringLiteral(", z = ") + plotNumber(*n);
}

QString MathGridModel::levelReadout(double barHeight)
{
    // An unreadable height reads as level 0.
    return QStringLiteral("Level ") + QString::number(tz::roundHalfEven(barHeight).value_or(0));
}

CExpression& MathGridModel::evaluator()
{
    if (!evaluator_) evaluator_ = std::make_unique<CExpression>();
    return *evaluator_;
}

}   // namespace expr
