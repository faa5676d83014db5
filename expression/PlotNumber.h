#pragma once
// The plotter's number format for grid spacings and z read-outs.
#include <QString>

namespace expr {

// "0.0000" below 10, "0.0#" below 100, "0.#" below 1000, "0" below 100000, else
// "0.00E+00"; exact powers of ten fall into the band below their own.
QString plotNumber(double value);

}   // namespace expr
