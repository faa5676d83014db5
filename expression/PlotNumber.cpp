#include "PlotNumber.h"

#include "common/NumberText.h"

#include <cmath>

namespace expr {

QString plotNumber(double value)
{
    if (value == 0) return QStringLiteral("0.000");
    // The divisor is ln 10 in single precision, which is what pushes 10, 100, ...
    // just below their band.
    static const double singleLn10 = double(float(std::log(10.0)));
    const double d = std::log(std::fabs(value)) / singleLn10;
    const char* pattern = d < 1 ? "0.0000" : d < 2 ? "0.0#" : d < 3 ? "0.#" : d < 5 ? "0" : "0.00E+00";
    QString text = tz::format(std::fabs(value), QString::fromLatin1(pattern));
    if (text.endsWith(u'.')) text.chop(1);
    return value < 0 ? u'-' + text : text;
}

}   // namespace expr
