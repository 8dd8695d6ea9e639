// SPDX-License-Identifier: MIT
// The equation-of-state core: the 40-term reduced Helmholtz energy of methane, the properties
// derived from it, the damped-secant solvers, the saturation formulas and their inverses, the
// liquid-minus-vapour fugacity function, and the small shared state through which the windows
// pass values. Plain C++ on doubles; no function throws. Units: T in K, P in MPa, V in cm³/mol.
// Every function returns 0 for input outside its domain and when a search fails (the fugacity
// returns the pressure given instead); callers test for 0.
#pragma once

#include <array>
#include <cstdint>

namespace Globals {

// Reduced Helmholtz energy. selector: 0 value, 1 d/dtau, 2 d2/dtau2, 3 d/ddelta, 4 d2/ddelta2,
// 5 d2/ddelta dtau; the ideal part provides 0 to 2 only. Any other selector gives 0, and so do
// tau <= 0 or delta <= 0 (NaN included).
double Rarozovu_Residual(std::int64_t selector, double tau, double delta);
double Rarozovu_Ideal(std::int64_t selector, double tau, double delta);

// Properties at (T, V); 0 unless T > 0 and V > 0.
double Rarozovu_Pressure(double T, double V);            // MPa
double Rarozovu_Fugacity(double T, double P, double V);  // MPa; P outside the guard
double Rarozovu_Helmholtz(double T, double V);           // J/mol
double Rarozovu_Entropy(double T, double V);             // J/(mol K)
double Rarozovu_Energy(double T, double V);              // J/mol
double Rarozovu_Enthalpy(double T, double V);            // J/mol
double Rarozovu_Gibbs(double T, double V);               // J/mol
double Rarozovu_Cv(double T, double V);                  // J/(mol K)
double Rarozovu_Cp(double T, double V);                  // J/(mol K)
double Rarozovu_Sound(double T, double V);               // m/s
double Rarozovu_JouleThomson(double T, double V);        // K/MPa

// Solvers: the root of P - p(T, V), started from the first approach (last argument).
double Rarozovu_Volume(double T, double P, double V0);       // cm³/mol, 0 on failure
double Rarozovu_Temperature(double P, double V, double T0);  // K, 0 on failure

// Saturation formulas (90.6941 K to 190.564 K) and their inverses.
double SaturationP(double T);                         // MPa; 0 below the triple point
double SaturationV(std::int64_t selector, double T);  // cm³/mol; 0 vapour, 1 liquid
double SaturationT(double P);                         // K, 0 on failure
double SaturationTV(double V);                        // K, 0 on failure

// Liquid fugacity minus vapour fugacity at (T, P), MPa; 0 when a root is missing or the input
// is not positive. Writes elements 0 (liquid) and 1 (vapour) of MolarVolumes and Fugacity.
double Function_LV(double T, double P);

// Shared state: the state point, the two phase arrays and the caloric window choice. The last
// writer wins; all start at 0.
extern double TempKelvin;                   // K
extern double PresMPa;                      // MPa
extern double MolarVol;                     // cm³/mol
extern std::array<double, 7> MolarVolumes;  // cm³/mol, elements 0 and 1 used
extern std::array<double, 7> Fugacity;      // MPa, elements 0 and 1 used
extern std::int64_t WindowChoice;           // one of the values of `choice`

// The values of WindowChoice: the caloric procedure chosen last in the Procedures window.
namespace choice {
enum : std::int64_t {
    kNone = 0,
    kInternalEnergy = 1,
    kEnthalpy = 2,
    kEntropy = 3,
    kHelmholtzEnergy = 4,
    kGibbsEnergy = 5,
    kHeatCapacity = 6,
    kSoundAndJouleThomson = 7,
};
}  // namespace choice

// Puts every shared property back to its value at start (for tests).
void resetToDefaults();

}  // namespace Globals
