// SPDX-License-Identifier: MIT
// The secant on the liquid-minus-vapour fugacity (Globals::Function_LV) that both
// fugacity-equality calculations run: the homogenization one (temperature or pressure given,
// undamped) and the liquid-vapour equilibrium one (pressure, damped by 0.5). Their iterate, their
// starts and where they evaluate the residual differ; the stopping rules are these, once.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/Globals.h"

namespace fugacitysecant {

// What one call of Globals::Function_LV left behind.
struct Evaluation {
    double residual = 0;        // liquid minus vapour fugacity, MPa; 0 when a phase is missing
    bool bothPhases = false;    // it solved (T and P above 0) and found a liquid and a vapour root
    double vapourFugacity = 0;  // MPa, meaningful with both phases
};

inline Evaluation evaluate(double T, double P) {
    const double residual = Globals::Function_LV(T, P);
    // Function_LV leaves the arrays as they were when it does not solve (T or P not above 0).
    const bool solved = T > 0 && P > 0;
    return {residual, solved && Globals::MolarVolumes[0] > 0 && Globals::MolarVolumes[1] > 0,
            Globals::Fugacity[1]};
}

// Where the secant ended. The shared arrays hold the phases of its last evaluation.
struct Run {
    bool solved = false;
    double x = 0;           // the last iterate, also without a solution
    std::int64_t pass = 0;  // the pass that ended the run, counted from 0; 1001 when they ran out
};

inline constexpr std::int64_t kLastPass = 1000;  // passes 0 to 1000
inline constexpr double kDivergence = 1e300;     // absolute step
inline constexpr double kConvergence = 1e-12;    // relative step
inline constexpr int kSecondStartHalvings = 40;  // see run()
inline constexpr double kNoiseResidual = 1e-10;  // of the vapour fugacity
inline constexpr double kNoiseStep = 1e-9;       // relative step

// With the pressure as the iterate, the second start is this times the first (the saturation
// formula's vapour pressure): a little below it, on the vapour's side.
inline constexpr double kSecondPressureStart = 0.999;

// Near the triple point 1 + δ·φr_δ of the liquid is about 6e-4 and formed by cancellation, so
// the liquid fugacity carries rounding noise of some 1e-11 of the pressure: the residual cannot
// fall far enough for a relative step of 1e-12, and the secant would wander until its passes
// run out. A step that starts from a residual already at the noise level, is small, and does not
// lower the residual has reached what the arithmetic can tell: the iterate is the solution.
inline bool stalledInNoise(const Evaluation& from, const Evaluation& to, double dx, double x) {
    return from.bothPhases && to.bothPhases &&
           std::abs(from.residual) <= kNoiseResidual * std::abs(from.vapourFugacity) &&
           std::abs(dx / x) < kNoiseStep && std::abs(to.residual) >= std::abs(from.residual);
}

// Runs the secant from the first start (x0, at0) and the second start (x, at), both evaluated by
// the caller. evaluateAt(x, dx) evaluates the residual for the iterate x reached by the step dx
// (dx is 0 for a start); damping scales every step. Each step is evaluated exactly in this order:
// the pass counts swing with the last bits of the arithmetic.
template <class EvaluateAt>
Run run(EvaluateAt&& evaluateAt, double damping, double x0, Evaluation at0, double x,
        Evaluation at) {
    // Close to the critical point the second start can lie beyond a spinodal, where one phase
    // does not exist: its residual is 0 and the first step would be 0. Move it towards the
    // first start, which found both, until it finds both as well.
    for (int i = 0; i < kSecondStartHalvings && at0.bothPhases && !at.bothPhases; ++i) {
        x = x0 - (x0 - x) / 2;
        at = evaluateAt(x, 0.0);
    }

    Run r;
    for (std::int64_t pass = 0; pass <= kLastPass; ++pass) {
        // Equal residuals, or one that is not a number, give no step.
        const bool equal =
            at.residual == at0.residual || std::isnan(at.residual) || std::isnan(at0.residual);
        const double dx =
            equal ? 0 : damping * (x0 - x) * at.residual / (at.residual - at0.residual);
        x0 = x;
        at0 = at;
        x = x + dx;
        at = evaluateAt(x, dx);
        r.x = x;
        r.pass = pass;
        if (std::abs(dx) > kDivergence) {
            return r;
        }
        if (std::abs(dx / x) < kConvergence) {
            // A zero step stalls the iteration (equal residuals, or a residual of 0 because a
            // root is missing) unless the iterate is itself an exact root: its residual is
            // exactly 0 with both phases found.
            r.solved = dx != 0 || (at.residual == 0 && at.bothPhases);
            return r;
        }
        if (stalledInNoise(at0, at, dx, x)) {
            r.solved = true;
            return r;
        }
    }
    r.pass = kLastPass + 1;
    return r;
}

}  // namespace fugacitysecant
