// SPDX-License-Identifier: MIT
// Empirical saturation formulas (vapour pressure, saturated liquid and vapour volumes) between
// the triple and the critical point, and their inverses.
#include <cmath>

#include "core/Globals.h"
#include "core/Methane.h"
#include "core/Secant.h"

namespace Globals {

namespace {

using methane::kCriticalTemperature;
using methane::kCriticalVolume;
using methane::kTriplePointTemperature;

// A density in kg/m³ is this over the molar volume in cm³/mol.
constexpr double kVolumePerDensity = 1000 * methane::kMolarMass;

}  // namespace

double SaturationP(double T) {
    if (!(T >= kTriplePointTemperature)) {
        return 0;
    }
    if (T <= kCriticalTemperature) {
        const double theta = 1 - T / kCriticalTemperature;
        return methane::kFormulaCriticalPressure *
               std::exp((-6.036219 * theta + 1.409353 * std::pow(theta, 1.5) -
                         0.4945199 * std::pow(theta, 2) - 1.443048 * std::pow(theta, 4.5)) *
                        kCriticalTemperature / T);
    }
    // Continuation above the critical temperature; it does not join the curve below exactly.
    return std::pow(10, 3.2462 - 492.3749 / T);
}

double SaturationV(std::int64_t selector, double T) {
    if (!(T >= kTriplePointTemperature && T <= kCriticalTemperature)) {
        return 0;
    }
    const double theta = 1 - T / kCriticalTemperature;
    double b = 0;
    if (selector == 0) {
        b = -1.880284 * std::pow(theta, 0.354) - 2.8526531 * std::pow(theta, 5.0 / 6) -
            3.000648 * std::pow(theta, 1.5) - 5.251169 * std::pow(theta, 2.5) -
            13.191859 * std::pow(theta, 25.0 / 6) - 37.553961 * std::pow(theta, 47.0 / 6);
    } else if (selector == 1) {
        b = 1.9906389 * std::pow(theta, 0.354) - 0.78756197 * std::pow(theta, 0.5) +
            0.036976723 * std::pow(theta, 2.5);
    }
    const double rho = methane::kCriticalDensity * std::exp(b);
    return rho > 0 ? kVolumePerDensity / rho : 0;
}

namespace detail {

SolveResult solveSaturationT(double P) {
    return dampedSecant([P](double T) { return SaturationP(T) - P; }, 0, P,
                        SecantVariant::SaturationT);
}

SolveResult solveSaturationTV(double V) {
    // The vapour branch above the critical volume, the liquid branch at and below it.
    const std::int64_t phase = V > kCriticalVolume ? 0 : 1;
    return dampedSecant([phase, V](double T) { return SaturationV(phase, T) - V; }, 0, V,
                        SecantVariant::SaturationTV);
}

}  // namespace detail

double SaturationT(double P) {
    return detail::solveSaturationT(P).root;
}

double SaturationTV(double V) {
    return detail::solveSaturationTV(V).root;
}

}  // namespace Globals
