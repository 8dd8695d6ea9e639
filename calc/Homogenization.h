// SPDX-License-Identifier: MIT
// The homogenization (bubble- or dew-point) calculation of the "Bubble-Dew point" window: given
// the temperature or the pressure at which a two-phase fluid becomes one phase, the other
// condition and both phases at that point, by the simple correlation (the saturation formulas)
// or by fugacity equality (a secant on Globals::Function_LV). The window turns a result into
// texts.
//
// Both methods write elements 0 and 1 of Globals::MolarVolumes and Globals::Fugacity, in
// opposite orders: the simple correlation puts the vapour into element 0 and the liquid into
// element 1, Globals::Function_LV the liquid into 0 and the vapour into 1. A result always names
// each phase by itself.
#pragma once

#include <cstdint>

namespace homogenization {

// The condition the user gives; the other one is computed.
enum class Given { Temperature, Pressure };

enum class Outcome {
    EntryFailure,   // the given value is not positive: nothing was computed
    OnCurve,        // simple correlation: a point between the triple and the critical point
    CriticalPoint,  // both phases at the critical volume
    Outside,        // beyond the curve; each method has its own bounds
    Solved,         // fugacity equality: the secant converged
    NoSolution,     // fugacity equality: the secant diverged, ran out of passes or stalled
};

struct Phase {
    double volume = 0;    // cm³/mol; 0 for a phase that was not found
    double fugacity = 0;  // MPa
};

struct Result {
    Outcome outcome = Outcome::EntryFailure;
    // The homogenization point (K, MPa): the given condition and the computed one. Meaningful
    // for OnCurve, CriticalPoint and Solved, and for the answer of the simple correlation at any
    // positive entry.
    double temperature = 0;
    double pressure = 0;
    Phase liquid;  // OnCurve, CriticalPoint, Solved
    Phase vapour;
    std::int64_t pass = 0;  // Solved: number of the converging secant pass, counted from 0
};

// value: the given temperature in K or pressure in MPa. The ends of the curve are those of
// core/Methane.h; fugacity equality bounds a given pressure by methane::kCriticalPressure.
Result simpleCorrelation(Given given, double value);
Result fugacityEquality(Given given, double value);

}  // namespace homogenization
