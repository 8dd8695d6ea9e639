// SPDX-License-Identifier: MIT
// The constants of methane that the equation of state, the saturation formulas and the windows
// share, each defined here once.
#pragma once

namespace methane {

inline constexpr double kCriticalTemperature = 190.564;     // K
inline constexpr double kCriticalDensity = 162.66;          // kg/m³
inline constexpr double kMolarMass = 16.0428;               // g/mol
inline constexpr double kTriplePointTemperature = 90.6941;  // K
inline constexpr double kTriplePointPressure = 0.011696;    // MPa
inline constexpr double kGasConstant = 8.31451;             // J/(mol K); R T / V is in MPa

// cm³/mol: the molar mass over the critical density.
inline constexpr double kCriticalVolume = 98.62781261527111;
static_assert(kCriticalVolume == 1000 * kMolarMass / kCriticalDensity);

// Two critical pressures. The saturation formula reaches kFormulaCriticalPressure at the critical
// temperature; the windows state the critical point as kCriticalPressure and bound their inputs
// and searches by it. The two differ in the third decimal, and each is kept as it stands: the
// formula's curve and the windows' bounds and texts are both fixed.
inline constexpr double kFormulaCriticalPressure = 4.5992;  // MPa
inline constexpr double kCriticalPressure = 4.5922;         // MPa

}  // namespace methane
