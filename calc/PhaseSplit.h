// SPDX-License-Identifier: MIT
// How a two-phase methane fluid splits into liquid and vapour at a temperature below its
// homogenization temperature: the saturation pressure and the two phase volumes, by the
// saturation formula or by fugacity equality, and the volume fraction of the liquid. Plain C++
// on doubles (K, MPa, cm³/mol), no Qt.
#pragma once

#include <optional>

namespace phasesplit {

// Saturation pressure and the molar volumes of the coexisting phases.
struct Phases {
    double pressure = 0;  // MPa
    double liquid = 0;    // cm³/mol
    double vapour = 0;    // cm³/mol
};

// Straight from the saturation formula.
Phases simpleCorrelation(double T);

// The pressure at which liquid and vapour fugacity are equal, by a secant on Function_LV damped
// by 0.5, started from the formula's vapour pressure and 0.999 times it. The volumes are those
// Function_LV found at the last estimate.
struct Equality {
    bool solved = false;
    Phases phases;  // pressure: the last estimate, also without a solution
    int pass = 0;   // the pass that ended the iteration, counted from 0
};
Equality fugacityEquality(double T);

// The volume fraction of the liquid in a fluid of total molar volume V made of the two phases;
// none when the two volumes are equal (or one is not a number). Not limited to 0 to 1.
std::optional<double> liquidFraction(double V, double liquid, double vapour);

}  // namespace phasesplit
