// SPDX-License-Identifier: MIT
// A deliberately plain evaluation of the equation of state, term by term with std::pow for
// every power and all six residual sums on every call, kept as the reference against which the
// core's optimised evaluation is compared. It shares only the coefficient tables with the core.
#pragma once

#include <array>
#include <cstdint>

namespace literal {

// The six residual sums φr, φr_τ, φr_ττ, φr_δ, φr_δδ, φr_δτ (indexed by the derivative
// selector), and for each the sum of the magnitudes of its contributions: the scale against
// which a sum that is near zero by cancellation is compared.
struct ResidualSums {
    std::array<double, 6> value{};
    std::array<double, 6> magnitude{};
};

ResidualSums residualSums(double tau, double delta);
double residual(std::int64_t selector, double tau, double delta);
double ideal(std::int64_t selector, double tau, double delta);

// The properties, each asking the two functions above for one quantity per call.
double pressure(double T, double V);
double fugacity(double T, double P, double V);
double helmholtz(double T, double V);
double entropy(double T, double V);
double energy(double T, double V);
double enthalpy(double T, double V);
double gibbs(double T, double V);
double cv(double T, double V);
double cp(double T, double V);
double sound(double T, double V);
double jouleThomson(double T, double V);

}  // namespace literal
