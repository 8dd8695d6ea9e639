// SPDX-License-Identifier: MIT
#include "windows/saturation/Homogenization.h"

#include <cmath>

#include "core/Globals.h"

namespace homogenization {

namespace {

// Second start of the secant: a little below the first.
constexpr double kPressureStartFactor = 0.999;
constexpr double kTemperatureStartOffset = 0.01;  // K
constexpr double kConvergence = 1e-12;            // relative step
constexpr double kDivergence = 1e300;             // absolute step
constexpr std::int64_t kLastPass = 1000;          // passes 0 to 1000

// Both phases at the critical volume, with the fugacity there for both.
Result criticalPoint(double T, double P) {
    Globals::Fugacity[0] = Globals::Rarozovu_Fugacity(T, P, kCriticalVolume);
    Globals::Fugacity[1] = Globals::Fugacity[0];
    Result r;
    r.outcome = Outcome::CriticalPoint;
    r.temperature = T;
    r.pressure = P;
    r.liquid = {kCriticalVolume, Globals::Fugacity[0]};
    r.vapour = {kCriticalVolume, Globals::Fugacity[1]};
    return r;
}

}  // namespace

Result simpleCorrelation(Given given, double value) {
    Result r;
    if (!(value > 0)) {
        return r;
    }
    double T = 0, P = 0;
    if (given == Given::Temperature) {
        T = value;
        P = Globals::SaturationP(T);
    } else {
        P = value;
        T = Globals::SaturationT(P);
    }
    if (T == kCriticalTemperature) {
        return criticalPoint(T, P);
    }
    r.temperature = T;
    r.pressure = P;
    if (!(T > kTriplePointTemperature && T < kCriticalTemperature)) {
        r.outcome = Outcome::Outside;
        return r;
    }
    // The saturation formulas give both volumes; the fugacities are the equation's at them.
    Globals::MolarVolumes[0] = Globals::SaturationV(0, T);
    Globals::Fugacity[0] = Globals::Rarozovu_Fugacity(T, P, Globals::MolarVolumes[0]);
    Globals::MolarVolumes[1] = Globals::SaturationV(1, T);
    Globals::Fugacity[1] = Globals::Rarozovu_Fugacity(T, P, Globals::MolarVolumes[1]);
    r.outcome = Outcome::OnCurve;
    r.vapour = {Globals::MolarVolumes[0], Globals::Fugacity[0]};
    r.liquid = {Globals::MolarVolumes[1], Globals::Fugacity[1]};
    return r;
}

Result fugacityEquality(Given given, double value) {
    Result r;
    if (!(value > 0)) {
        return r;
    }
    const bool temperatureGiven = given == Given::Temperature;

    // The iterate x is the pressure when the temperature is given, the temperature otherwise.
    // Both starts are evaluated before the entry is classified; each evaluation leaves its
    // phases in the shared arrays.
    double T = 0, P = 0, x0 = 0, f0 = 0, x = 0, f1 = 0;
    if (temperatureGiven) {
        T = value;
        x0 = Globals::SaturationP(T);
        f0 = Globals::Function_LV(T, x0);
        x = kPressureStartFactor * x0;
        f1 = Globals::Function_LV(T, x);
    } else {
        P = value;
        x0 = Globals::SaturationT(P);
        f0 = Globals::Function_LV(x0, P);
        x = x0 - kTemperatureStartOffset;
        f1 = Globals::Function_LV(x, P);
    }

    if (temperatureGiven) {
        if (T <= kTriplePointTemperature || T > kCriticalTemperature) {
            r.outcome = Outcome::Outside;
            return r;
        }
        if (T == kCriticalTemperature) {
            return criticalPoint(T, kCriticalPressure);
        }
    } else {
        if (P <= kTriplePointPressure || P > kCriticalPressure) {
            r.outcome = Outcome::Outside;
            return r;
        }
        if (P == kCriticalPressure) {
            return criticalPoint(kCriticalTemperature, P);
        }
    }

    // Undamped secant. An iterate beyond the critical point is not changed, but its residual is
    // taken half a step back. The iteration counts swing with the last bits of the arithmetic,
    // so each step is evaluated exactly in this order.
    r.outcome = Outcome::NoSolution;
    for (std::int64_t pass = 0; pass <= kLastPass; ++pass) {
        const double dx = f1 != f0 ? (x0 - x) * f1 / (f1 - f0) : 0;
        x0 = x;
        f0 = f1;
        x = x + dx;
        if (temperatureGiven) {
            P = x > kCriticalPressure ? x - dx / 2 : x;
        } else {
            T = x > kCriticalTemperature ? x - dx / 2 : x;
        }
        f1 = Globals::Function_LV(T, P);
        if (std::abs(dx) > kDivergence) {
            return r;
        }
        if (!(std::abs(dx / x) < kConvergence)) {
            continue;
        }
        // A zero step stalls the iteration (equal residuals, or a residual of 0 because a root
        // is missing) unless the iterate is itself an exact root: its residual, evaluated at
        // the iterate again, is exactly 0 with both phases found.
        const bool exactRoot = T > 0 && P > 0 && f1 == 0 && Globals::MolarVolumes[0] > 0 &&
                               Globals::MolarVolumes[1] > 0;
        if (dx == 0 && !exactRoot) {
            return r;
        }
        r.outcome = Outcome::Solved;
        r.pass = pass;
        r.temperature = temperatureGiven ? T : x;
        r.pressure = temperatureGiven ? x : P;
        r.liquid = {Globals::MolarVolumes[0], Globals::Fugacity[0]};
        r.vapour = {Globals::MolarVolumes[1], Globals::Fugacity[1]};
        return r;
    }
    return r;
}

}  // namespace homogenization
