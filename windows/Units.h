// SPDX-License-Identifier: MIT
// Unit conversions the calculator windows share.
#pragma once

namespace units {

// Kelvin at 0 ˚C: the windows take Celsius, Globals keeps Kelvin.
inline constexpr double kCelsiusOffset = 273.15;
// Molar mass of methane: the density in g/cm³ is kMolarMass / V (V in cm³/mol), in kg/m³
// kMolarMassPerMille / V.
inline constexpr double kMolarMass = 16.0428;
inline constexpr double kMolarMassPerMille = 16042.8;

}  // namespace units
