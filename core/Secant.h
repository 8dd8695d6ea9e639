// SPDX-License-Identifier: MIT
// The damped secant behind every search of the core: the molar-volume and temperature solvers
// and the two inverses of the saturation formulas. One routine; the variants differ only in how
// the run starts, in the step taken when two residuals are equal, and in how an estimate that
// left the allowed range is pulled back.
#pragma once

#include <algorithm>
#include <cmath>

#include "core/Methane.h"

namespace Globals::detail {

enum class SecantVariant {
    // Starts from the first approach X0 and X0 + 0.1, the one with the smaller residual being
    // the current estimate; on equal residuals halves the distance between the two estimates
    // (or doubles the step when they coincide); an estimate <= 0 is halved.
    Solver,
    // As Solver, but from the fixed starts 90.6941 K (current) and 95.282 K (previous).
    SaturationT,
    // Fixed starts 139.62905 K (current) and 140.62905 K (previous); on equal or NaN residuals
    // a step of 1; an estimate that crosses 90.6941 K or 190.564 K is put halfway between the
    // previous estimate and that bound, so it stays inside the range of the saturation formula.
    SaturationTV,
};

enum class SolveStatus {
    Root,       // a stopping test was met and the residual is small: the estimate is the result
    NotARoot,   // a stopping test was met, but the estimate or its residual is not finite, or
                // the residual is larger than the tolerance: the step test alone cannot tell a
                // root from estimates that run away or stall
    Diverged,   // a step exceeded kDivergenceBound in magnitude
    PassLimit,  // kPassLimit passes without meeting a stopping test
};

struct SolveResult {
    double root = 0;      // the estimate for Root, otherwise 0 (the failure value)
    double estimate = 0;  // the last estimate, whatever the status
    double residual = 0;  // its residual
    int passes = 0;       // passes made (not counting the two starting evaluations)
    int evaluations = 0;  // calls of the residual function
    SolveStatus status = SolveStatus::PassLimit;
};

inline constexpr double kStartOffset = 0.1;
inline constexpr double kDamping = 0.5;
inline constexpr double kDivergenceBound = 1e300;
inline constexpr double kRelativeStepTolerance = 1e-12;
inline constexpr int kPassLimit = 500;
// An estimate counts as a root only if |F| <= kResidualTolerance · max(|target|, kTargetFloor).
inline constexpr double kResidualTolerance = 1e-6;
inline constexpr double kTargetFloor = 1e-3;

inline constexpr double kSaturationTStart = methane::kTriplePointTemperature;
inline constexpr double kSaturationTPrevious = 95.282;
inline constexpr double kSaturationTVStart = 139.62905;
inline constexpr double kSaturationTVPrevious = 140.62905;
inline constexpr double kSaturationTVLow = methane::kTriplePointTemperature;
inline constexpr double kSaturationTVHigh = methane::kCriticalTemperature;

// The saturated volumes rise with an infinite slope at the critical point, so there an estimate
// good to the step tolerance in temperature can still miss the volume by more than the residual
// tolerance. Such an estimate is a root all the same when the residual (continuous inside the
// range of the formula) changes sign within a relative 1e-9 of it, the probes kept inside the
// range.
template <class Residual>
bool signChangesNear(Residual& F, double x) {
    const double below = F(std::max(x * (1 - 1e-9), kSaturationTVLow));
    const double above = F(std::min(x * (1 + 1e-9), kSaturationTVHigh));
    return (below <= 0 && above >= 0) || (below >= 0 && above <= 0);
}

// Runs the damped secant on the residual F. first is the first approach (used by Solver only);
// target is the value the residual is measured against (the given pressure or molar volume).
template <class Residual>
SolveResult dampedSecant(Residual&& F, double first, double target, SecantVariant variant) {
    SolveResult r;
    auto evaluate = [&](double at) {
        ++r.evaluations;
        return F(at);
    };

    double x, f, xp, fp;
    switch (variant) {
        case SecantVariant::Solver: {
            const double xa = first;
            const double fa = evaluate(xa);
            const double xb = first + kStartOffset;
            const double fb = evaluate(xb);
            if (std::abs(fb) > std::abs(fa)) {
                x = xa, f = fa, xp = xb, fp = fb;
            } else {
                x = xb, f = fb, xp = xa, fp = fa;
            }
            break;
        }
        case SecantVariant::SaturationT:
            xp = kSaturationTPrevious, fp = evaluate(xp);
            x = kSaturationTStart, f = evaluate(x);
            break;
        case SecantVariant::SaturationTV:
        default:
            xp = kSaturationTVPrevious, fp = evaluate(xp);
            x = kSaturationTVStart, f = evaluate(x);
            break;
    }
    double dx = (x - xp) / 2;

    const double tolerance = kResidualTolerance * std::max(std::abs(target), kTargetFloor);
    while (r.passes < kPassLimit) {
        ++r.passes;
        if (variant == SecantVariant::SaturationTV) {
            // f != fp is false for NaN as well, and then the step is 1.
            dx = f != fp ? kDamping * (xp - x) * f / (f - fp) : 1;
        } else if (f == fp && f != 0) {
            dx = xp == x ? 2 * dx : (x - xp) / 2;
        } else {
            dx = kDamping * (xp - x) * f / (f - fp);
        }
        xp = x;
        fp = f;
        x = x + dx;
        if (variant == SecantVariant::SaturationTV) {
            if (x <= kSaturationTVLow) {
                x = (x - dx + kSaturationTVLow) / 2;
            }
            if (x >= kSaturationTVHigh) {
                x = (x - dx + kSaturationTVHigh) / 2;
            }
        } else if (x <= 0) {
            x = (x - dx) / 2;
        }
        f = evaluate(x);
        r.estimate = x;
        r.residual = f;
        if (std::abs(dx) > kDivergenceBound) {
            r.status = SolveStatus::Diverged;
            return r;
        }
        if (std::abs(dx / x) < kRelativeStepTolerance || f == 0) {
            const bool root = std::isfinite(x) && std::isfinite(f) &&
                              (std::abs(f) <= tolerance ||
                               (variant == SecantVariant::SaturationTV && signChangesNear(F, x)));
            r.status = root ? SolveStatus::Root : SolveStatus::NotARoot;
            r.root = root ? x : 0;
            return r;
        }
    }
    r.status = SolveStatus::PassLimit;
    return r;
}

// The searches of the core with their run details (the public functions return only the root).
SolveResult solveVolume(double T, double P, double V0);
SolveResult solveTemperature(double P, double V, double T0);
SolveResult solveSaturationT(double P);
SolveResult solveSaturationTV(double V);

}  // namespace Globals::detail
