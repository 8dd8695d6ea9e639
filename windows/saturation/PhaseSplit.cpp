// SPDX-License-Identifier: MIT
#include "windows/saturation/PhaseSplit.h"

#include <cmath>

#include "core/Globals.h"

namespace phasesplit {

namespace {

constexpr double kSecondStartFactor = 0.999;
constexpr double kDamping = 0.5;
constexpr int kLastPass = 1000;  // passes 0 to 1000
constexpr double kDivergenceBound = 1e300;
constexpr double kRelativeStepTolerance = 1e-12;

// Function_LV returned a true residual at p: it solved for both roots (it returns 0 without
// solving when p is not positive, and 0 when a root is missing).
bool bothPhasesFoundAt(double p) {
    return p > 0 && Globals::MolarVolumes[0] > 0 && Globals::MolarVolumes[1] > 0;
}

}  // namespace

Phases simpleCorrelation(double T) {
    return {.pressure = Globals::SaturationP(T),
            .liquid = Globals::SaturationV(1, T),
            .vapour = Globals::SaturationV(0, T)};
}

Equality fugacityEquality(double T) {
    const double p0 = Globals::SaturationP(T);
    const double f0 = Globals::Function_LV(T, p0);
    const double p1 = kSecondStartFactor * p0;
    const double f1 = Globals::Function_LV(T, p1);

    // (pp, fp) the previous estimate, (p, f) the current one; never exchanged by the size of
    // their residuals.
    double pp = p0, fp = f0, p = p1, f = f1;
    double dx = 0;
    bool converged = false;
    int pass = 0;
    for (; pass <= kLastPass; ++pass) {
        // Equal residuals, or one that is not a number, give no step.
        const bool equal = f == fp || std::isnan(f) || std::isnan(fp);
        dx = equal ? 0 : kDamping * (pp - p) * f / (f - fp);
        pp = p;
        fp = f;
        p = p + dx;
        f = Globals::Function_LV(T, p);
        if (std::abs(dx) > kDivergenceBound) {
            break;
        }
        if (std::abs(dx / p) < kRelativeStepTolerance) {
            converged = true;
            break;
        }
    }

    Equality result;
    result.pass = pass;
    // A zero step also follows from a missing root or from equal residuals: that is no solution.
    // It follows as well from an estimate whose residual is exactly 0 with both phases found,
    // which is the solution itself.
    const bool exactRoot = f == 0 && bothPhasesFoundAt(p);
    result.solved = converged && (dx != 0 || exactRoot);
    result.phases = {
        .pressure = p, .liquid = Globals::MolarVolumes[0], .vapour = Globals::MolarVolumes[1]};
    return result;
}

std::optional<double> liquidFraction(double V, double liquid, double vapour) {
    if (liquid == vapour || std::isnan(liquid) || std::isnan(vapour)) {
        return std::nullopt;
    }
    return liquid * (V - vapour) / (V * (liquid - vapour));
}

}  // namespace phasesplit
