// SPDX-License-Identifier: MIT
// A deliberately plain evaluation of the equation of state, term by term with std::pow for
// every power and all six residual sums on every call, kept as the reference against which the
// core's optimised evaluation is compared. It shares only the coefficient tables with the core.
#pragma once

#include <array>
#include <cstdint>

namespace literal {

// The residual sums φr, φr_τ, φr_ττ, φr_δ, φr_δδ, φr_δτ (indexed by the derivative selector),
// and for each the largest magnitude of the products added into it: the scale against which a
// sum that is near zero by cancellation is compared.
struct ResidualSums {
    std::array<double, 6> value{};
    std::array<double, 6> largest{};
};

// The same for the ideal part: φ0, φ0_τ, φ0_ττ.
struct IdealSums {
    std::array<double, 3> value{};
    std::array<double, 3> largest{};
};

ResidualSums residualSums(double tau, double delta);
IdealSums idealSums(double tau, double delta);
double residual(std::int64_t selector, double tau, double delta);
double ideal(std::int64_t selector, double tau, double delta);

enum class Property {
    Pressure,
    Fugacity,
    Helmholtz,
    Entropy,
    Energy,
    Enthalpy,
    Gibbs,
    Cv,
    Cp,
    Sound,
    JouleThomson
};
inline constexpr std::array kProperties{
    Property::Pressure, Property::Fugacity, Property::Helmholtz,   Property::Entropy,
    Property::Energy,   Property::Enthalpy, Property::Gibbs,       Property::Cv,
    Property::Cp,       Property::Sound,    Property::JouleThomson};
const char* name(Property p);

// The derivatives of the reduced Helmholtz energy that the property formulas take.
struct Inputs {
    std::array<double, 3> ideal{};     // φ0, φ0_τ, φ0_ττ
    std::array<double, 6> residual{};  // φr, φr_τ, φr_ττ, φr_δ, φr_δδ, φr_δτ
};

Inputs inputsAt(double T, double V);

// A property at (T, V) by its textbook formula from the given derivatives (P is the pressure
// given to the fugacity; the other properties ignore it), with the domain guards of the core.
double property(Property p, double T, double V, double P, const Inputs& in);
// The same from the literal sums.
double property(Property p, double T, double V, double P = 0);

}  // namespace literal
