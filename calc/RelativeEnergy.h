// SPDX-License-Identifier: MIT
// The relative internal energy, enthalpy, entropy, Helmholtz and Gibbs energy of methane at a
// state point on two scales: the equation of state's own (H = 0 and S = 0 at 298.15 K and 1 atm)
// and one anchored at 25 ˚C and 1 bar on the enthalpy and entropy of Robie et al., 1979. Plain
// C++ on doubles, no Qt.
#pragma once

#include <cstdint>
#include <optional>

namespace caloric {

// The anchor of the second scale: 298.15 K and the molar volume of methane there at 0.1 MPa.
inline constexpr double kReferenceTemperature = 298.15;         // K
inline constexpr double kReferenceVolume = 24746.829202845736;  // cm³/mol

// The values at the anchor, J/mol (the entropy J/(mol K)). H0 and S0 are tabulated; the others
// follow from them: U0 = H0 - 0.1 MPa x V, A0 = U0 - 298.15 K x S0, G0 = H0 - 298.15 K x S0.
inline constexpr double kEnthalpy0 = -74810.0;
inline constexpr double kEntropy0 = 186.26;
inline constexpr double kEnergy0 = -77284.68292028457;
inline constexpr double kHelmholtz0 = -132818.10192028456;
inline constexpr double kGibbs0 = -130343.419;

struct RelativeEnergy {
    double equationScale;   // as the equation of state gives it
    double referenceScale;  // shifted so that the anchor gives its tabulated value
};

// The function of `choice` (Globals::choice::kInternalEnergy to kGibbsEnergy) at t (K) and
// v (cm³/mol); nothing for any other choice.
std::optional<RelativeEnergy> relativeEnergy(std::int64_t choice, double t, double v);

}  // namespace caloric
