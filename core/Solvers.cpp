// SPDX-License-Identifier: MIT
// Molar volume and temperature at which the equation of state gives a pressure.
#include "core/Globals.h"
#include "core/Secant.h"

namespace Globals {

namespace detail {

SolveResult solveVolume(double T, double P, double V0) {
    return dampedSecant([T, P](double V) { return P - Rarozovu_Pressure(T, V); }, V0, P,
                        SecantVariant::Solver);
}

SolveResult solveTemperature(double P, double V, double T0) {
    return dampedSecant([P, V](double T) { return P - Rarozovu_Pressure(T, V); }, T0, P,
                        SecantVariant::Solver);
}

}  // namespace detail

double Rarozovu_Volume(double T, double P, double V0) {
    return detail::solveVolume(T, P, V0).root;
}

double Rarozovu_Temperature(double P, double V, double T0) {
    return detail::solveTemperature(P, V, T0).root;
}

}  // namespace Globals
