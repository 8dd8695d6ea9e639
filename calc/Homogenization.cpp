// SPDX-License-Identifier: MIT
#include "calc/Homogenization.h"

#include "calc/FugacitySecant.h"
#include "core/Globals.h"
#include "core/Methane.h"

namespace homogenization {

namespace {

using methane::kCriticalPressure;
using methane::kCriticalTemperature;
using methane::kCriticalVolume;
using methane::kTriplePointPressure;
using methane::kTriplePointTemperature;

// With the temperature as the iterate, the second start is this far below the first.
constexpr double kTemperatureStartOffset = 0.01;  // K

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
    double T = 0, P = 0, x0 = 0, x = 0;
    fugacitysecant::Evaluation start0, start1;
    if (temperatureGiven) {
        T = value;
        x0 = Globals::SaturationP(T);
        start0 = fugacitysecant::evaluate(T, x0);
        x = fugacitysecant::kSecondPressureStart * x0;
        start1 = fugacitysecant::evaluate(T, x);
    } else {
        P = value;
        x0 = Globals::SaturationT(P);
        start0 = fugacitysecant::evaluate(x0, P);
        x = x0 - kTemperatureStartOffset;
        start1 = fugacitysecant::evaluate(x, P);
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
    // taken half a step back.
    const auto evaluateAt = [&](double iterate, double dx) {
        if (temperatureGiven) {
            P = iterate > kCriticalPressure ? iterate - dx / 2 : iterate;
        } else {
            T = iterate > kCriticalTemperature ? iterate - dx / 2 : iterate;
        }
        return fugacitysecant::evaluate(T, P);
    };
    const fugacitysecant::Run run = fugacitysecant::run(evaluateAt, 1, x0, start0, x, start1);
    if (!run.solved) {
        r.outcome = Outcome::NoSolution;
        return r;
    }
    r.outcome = Outcome::Solved;
    r.pass = run.pass;
    r.temperature = temperatureGiven ? T : run.x;
    r.pressure = temperatureGiven ? run.x : P;
    r.liquid = {Globals::MolarVolumes[0], Globals::Fugacity[0]};
    r.vapour = {Globals::MolarVolumes[1], Globals::Fugacity[1]};
    return r;
}

}  // namespace homogenization
