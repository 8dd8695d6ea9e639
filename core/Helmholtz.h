// SPDX-License-Identifier: MIT
// Internals of the reduced Helmholtz energy: the constants of the equation, its coefficient
// tables, and one evaluation that returns every derivative a property asks for at once.
#pragma once

#include <array>

namespace Globals::detail {

// One term n·δ^d·τ^t·E of the residual part. c is the exponent of exp(-δ^c) for the
// exponential terms and 0 where the term has none.
struct ResidualTerm {
    double n, d, t, c;
};

inline constexpr int kPolynomialTerms = 13;   // terms 0..12: E = 1
inline constexpr int kExponentialTerms = 23;  // terms 13..35: E = exp(-δ^c)
inline constexpr int kGaussianTerms = 4;      // terms 36..39: E = exp(-α(δ-ε)² - β(τ-γ)²)
inline constexpr int kResidualTerms = kPolynomialTerms + kExponentialTerms + kGaussianTerms;

inline constexpr std::array<ResidualTerm, kResidualTerms> kResidual{{
    {0.04367901028, 1, -0.5, 0},   {0.6709236199, 1, 0.5, 0},  {-1.765577859, 1, 1, 0},
    {0.8582330241, 2, 0.5, 0},     {-1.206513052, 2, 1, 0},    {0.512046722, 2, 1.5, 0},
    {-0.0004000010791, 2, 4.5, 0}, {-0.01247842423, 3, 0, 0},  {0.03100269701, 4, 1, 0},
    {0.001754748522, 4, 3, 0},     {-3.171921605e-6, 8, 1, 0}, {-2.24034684e-6, 9, 3, 0},
    {2.947056156e-7, 10, 3, 0},    {0.1830487909, 1, 0, 1},    {0.1511883679, 1, 1, 1},
    {-0.4289363877, 1, 2, 1},      {0.06894002446, 2, 0, 1},   {-0.01408313996, 4, 0, 1},
    {-0.0306305483, 5, 2, 1},      {-0.02969906708, 6, 2, 1},  {-0.01932040831, 1, 5, 2},
    {-0.1105739959, 2, 5, 2},      {0.09952548995, 3, 5, 2},   {0.008548437825, 4, 2, 2},
    {-0.06150555662, 4, 4, 2},     {-0.04291792423, 3, 12, 3}, {-0.0181320729, 5, 8, 3},
    {0.0344590476, 5, 10, 3},      {-0.00238591945, 8, 10, 3}, {-0.01159094939, 2, 10, 4},
    {0.06641693602, 3, 14, 4},     {-0.0237154959, 4, 12, 4},  {-0.03961624905, 4, 18, 4},
    {-0.01387292044, 4, 22, 4},    {0.03389489599, 5, 18, 4},  {-0.002927378753, 6, 14, 4},
    {9.324799946e-5, 2, 2, 0},     {-6.287171518, 0, 0, 0},    {12.71069467, 0, 1, 0},
    {-6.423953466, 0, 2, 0},
}};

struct GaussianParameters {
    double alpha, beta, gamma, epsilon;
};

inline constexpr std::array<GaussianParameters, kGaussianTerms> kGaussian{{
    {20, 200, 1.07, 1},
    {40, 250, 1.11, 1},
    {40, 250, 1.11, 1},
    {40, 250, 1.11, 1},
}};

// Ideal-gas part: φ0 = ln δ + a1 + a2·τ + a3·ln τ + Σ a_i·ln(1 - exp(-θ_i τ)), i = 4..8.
inline constexpr double kIdealA1 = 9.91243972;
inline constexpr double kIdealA2 = -6.33270087;
inline constexpr double kIdealA3 = 3.0016;
inline constexpr int kEinsteinTerms = 5;
inline constexpr std::array<double, kEinsteinTerms> kIdealA{0.008449, 4.6942, 3.4865, 1.6572,
                                                            1.4115};
inline constexpr std::array<double, kEinsteinTerms> kIdealTheta{3.4004323, 10.26951575, 20.43932747,
                                                                29.93744884, 79.13351945};

// Which derivatives an evaluation must provide; the others are left at 0.
enum Need : unsigned {
    kNeedValue = 1u << 0,       // φ
    kNeedTau = 1u << 1,         // τ·φ_τ
    kNeedTauTau = 1u << 2,      // τ²·φ_ττ
    kNeedDelta = 1u << 3,       // δ·φ_δ
    kNeedDeltaDelta = 1u << 4,  // δ²·φ_δδ
    kNeedDeltaTau = 1u << 5,    // δ·τ·φ_δτ
    kNeedAll = (1u << 6) - 1,
};

// φ and its derivatives, each multiplied by the variables it is taken in: the form in which
// the property formulas use them, and in which every term of the residual part is its own
// value times a small factor.
struct Derivatives {
    double value = 0;       // φ
    double tau = 0;         // τ·φ_τ
    double tauTau = 0;      // τ²·φ_ττ
    double delta = 0;       // δ·φ_δ
    double deltaDelta = 0;  // δ²·φ_δδ
    double deltaTau = 0;    // δ·τ·φ_δτ
};

// The residual part φr at (τ, δ), evaluating only what need asks for. All zero unless τ > 0
// and δ > 0.
Derivatives residual(double tau, double delta, unsigned need);

// The ideal part φ0 (value, τ and ττ only; the δ-derivatives stay 0). All zero unless τ > 0
// and δ > 0.
Derivatives ideal(double tau, double delta, unsigned need);

}  // namespace Globals::detail
