// SPDX-License-Identifier: MIT
// Small helpers shared by the core tests.
#pragma once

#include <cmath>
#include <limits>

namespace coretest {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();

// Tolerance for a reference value given to about nine significant digits or more.
inline double within9Digits(double expected) {
    return 1e-9 * std::abs(expected);
}

// Fourth-order central difference of f at x with the relative step h: its truncation error
// stays far below the tolerances of the tests even across the narrow Gaussian terms.
template <class F>
double centralDifference(F&& f, double x, double h = 1e-4) {
    const double step = h * std::abs(x);
    return (8 * (f(x + step) - f(x - step)) - (f(x + 2 * step) - f(x - 2 * step))) / (12 * step);
}

}  // namespace coretest
