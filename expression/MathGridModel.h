#pragma once
// Everything the plotter window does apart from its controls: the predefined
// equations, the grid boxes, the colours, "Calculate" and the read-outs.
#include "ColourScale.h"
#include "GridInfo.h"
#include "PlotGrid.h"

#include <QImage>
#include <functional>
#include <memory>
#include <optional>

namespace expr {

struct Equation {
    const char* text;
    const char* xMin;
    const char* xMax;
    const char* yMin;
    const char* yMax;
};

inline constexpr Equation kEquations[] = {
    {"Sin(x^2 + Y^2) / (x^2 + Y^2)", "-5", "5", "-5", "5"},
    {"COS(SIN(X*Y)) + SIN(COS(X/Y))", "1", "3", "1", "3"},
    {"3*X*Y - X*X*X - Y*Y*Y", "-5", "5", "-5", "5"},
    {"((Y*Y <=1) + (X*X >1)) * SIN(X-Y)", "-5", "5", "-5", "5"},
    {"COS(4*(SIN(X) + COS(Y)))", "-5", "5", "-5", "5"},
    {"Y * (Y-1) * (Y-1.1) - 10*X*X*(X*X-1)", "-1", "1", "1", "4"},
    {"ACOS(X*Y)", "-2", "2", "-2", "2"},
    {"POW(POW(X, -LOG(Y)), POW(Y, -LOG(X)))", "0", "1", "0", "1"},
    {"ATAN(POW(X, Y))", "0", "2.5", "0", "2.5"},
    {"SIN(X*Y)", "-5", "5", "-5", "5"},
    {"COS(X*Y)", "-5", "5", "-5", "5"},
    {"TAN(X*Y)", "-5", "5", "-5", "5"},
};

inline constexpr int kLoadEquation = 6;
inline constexpr int kMaxExpressionLength = 200;
inline constexpr double kMaxPoints = 1'000'000;

class MathGridModel {
public:
    using Caption = std::function<void(const QString&)>;

    GridInfo grid;
    ColourSwatches swatches;
    QString levelsText = QStringLiteral("200");
    QString expression = QStringLiteral("sin(x^2+y^2)/(x^2+y^2)");
    QRgb holeColour = qRgb(0, 0, 0);
    bool logScale = false;
    std::vector<QRgb> scale;

    // Results of the last plot.
    QImage map;
    std::optional<MapScale> mapScale;
    QString zInfo;

    // Rainbow colours, equation 6 and 100 lines each way.
    void load();
    void chooseEquation(int index);
    void chooseScheme(Scheme scheme);
    void setMixing(Mixing mixing);
    // Levels outside 2 to 200 put "100" back into the level box.
    void rebuildScale();

    // Runs "Calculate"; returns the message that refused it, or nothing once plotted.
    std::optional<QString> calculate(const Caption& caption);

    // The map read-out at user coordinates; nothing when z is not a number.
    std::optional<QString> readout(double x, double y);
    static QString levelReadout(double barHeight);

private:
    CExpression& evaluator();
    GridLayout gridLayout() const;

    std::unique_ptr<CExpression> evaluator_;   // created on first use, gone with the window
    PlotGrid plot_;
};

}   // namespace expr
