// SPDX-License-Identifier: MIT
#include "tests/core/LiteralHelmholtz.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/Helmholtz.h"
#include "core/Methane.h"

namespace literal {

using namespace Globals::detail;
using methane::kCriticalTemperature;
using methane::kCriticalVolume;
using methane::kGasConstant;
using methane::kMolarMass;

namespace {

// Returns the largest absolute value in the list, starting from 0, so an empty list gives 0 and
// {3, -5} gives 5; the result is the scale against which a sum that has cancelled is judged.
double largestOf(std::initializer_list<double> products) {
    double m = 0;
    for (double x : products) {
        m = std::max(m, std::abs(x));
    }
    return m;
}

}  // namespace

// Each term is n·δ^d·τ^t·e, where e is 1 for polynomial terms, exp(-δ^c) for exponential terms and
// a Gaussian bell for the rest. The six derivatives come from the product rule applied to the δ
// power, the τ power and e. Every call recomputes all six sums with std::pow.
ResidualSums residualSums(double tau, double delta) {
    ResidualSums s;
    // The negated test also catches NaN, because every comparison with NaN is false, so such input
    // gives all-zero sums.
    if (!(tau > 0 && delta > 0)) {
        return s;
    }
    // The largest value passed in is already a magnitude from largestOf, so slot k keeps the
    // biggest single product seen over all terms.
    auto add = [&s](int k, double sum, double largest) {
        s.value[k] += sum;
        s.largest[k] = std::max(s.largest[k], largest);
    };
    for (int i = 0; i < kResidualTerms; ++i) {
        const auto [n, d, t, c] = kResidual[i];
        const double p = std::pow(delta, d);
        const double p1 = d * std::pow(delta, d - 1);
        const double p2 = d * (d - 1) * std::pow(delta, d - 2);
        const double q = std::pow(tau, t);
        const double q1 = t * std::pow(tau, t - 1);
        const double q2 = t * (t - 1) * std::pow(tau, t - 2);
        // With e = 1 and zero derivatives, a polynomial term reduces to n·δ^d·τ^t without a
        // separate branch.
        double e = 1, eD = 0, eDD = 0, eT = 0, eTT = 0, eDT = 0;
        // Terms are ordered polynomial, then exponential, then Gaussian, so subtracting both
        // counts indexes kGaussian from zero.
        if (i >= kPolynomialTerms + kExponentialTerms) {
            const auto [alpha, beta, gamma, epsilon] =
                kGaussian[i - kPolynomialTerms - kExponentialTerms];
            e = std::exp(-alpha * std::pow(delta - epsilon, 2) - beta * std::pow(tau - gamma, 2));
            eD = -2 * alpha * (delta - epsilon) * e;
            eT = -2 * beta * (tau - gamma) * e;
            eDD = (4 * std::pow(alpha, 2) * std::pow(delta - epsilon, 2) - 2 * alpha) * e;
            eTT = (4 * std::pow(beta, 2) * std::pow(tau - gamma, 2) - 2 * beta) * e;
            eDT = 4 * alpha * beta * (delta - epsilon) * (tau - gamma) * e;
        } else if (i >= kPolynomialTerms) {
            // The exponential factor depends on δ alone, so its τ derivatives stay at 0.
            e = std::exp(-std::pow(delta, c));
            eD = -c * std::pow(delta, c - 1) * e;
            eDD = (std::pow(c, 2) * std::pow(delta, 2 * c - 2) -
                   c * (c - 1) * std::pow(delta, c - 2)) *
                  e;
        }
        // The slots follow the header's order φr, τ, ττ, δ, δδ, δτ. The scale takes the separate
        // products, not their sum: products 3 and -2.9 add 0.1 to slot 2 but raise its scale to 3.
        add(0, n * p * q * e, largestOf({n * p * q * e}));
        add(1, n * p * (q1 * e + q * eT), largestOf({n * p * q1 * e, n * p * q * eT}));
        add(2, n * p * (q2 * e + 2 * q1 * eT + q * eTT),
            largestOf({n * p * q2 * e, 2 * n * p * q1 * eT, n * p * q * eTT}));
        add(3, n * q * (p1 * e + p * eD), largestOf({n * q * p1 * e, n * q * p * eD}));
        add(4, n * q * (p2 * e + 2 * p1 * eD + p * eDD),
            largestOf({n * q * p2 * e, 2 * n * q * p1 * eD, n * q * p * eDD}));
        add(5, n * (p1 * q1 * e + p1 * q * eT + p * q1 * eD + p * q * eDT),
            largestOf({n * p1 * q1 * e, n * p1 * q * eT, n * p * q1 * eD, n * p * q * eDT}));
    }
    return s;
}

// φ0 is a1 + ln δ + a2·τ + a3·ln τ plus one a_i·ln(1 − exp(-θ_i·τ)) per Einstein term. Only τ
// derivatives are returned.
IdealSums idealSums(double tau, double delta) {
    IdealSums s;
    if (!(tau > 0 && delta > 0)) {
        return s;
    }
    s.value = {kIdealA1 + std::log(delta) + kIdealA2 * tau + kIdealA3 * std::log(tau),
               kIdealA2 + kIdealA3 / tau, -kIdealA3 / std::pow(tau, 2)};
    s.largest = {largestOf({kIdealA1, std::log(delta), kIdealA2 * tau, kIdealA3 * std::log(tau)}),
                 largestOf({kIdealA2, kIdealA3 / tau}), largestOf({kIdealA3 / std::pow(tau, 2)})};
    for (int i = 0; i < kEinsteinTerms; ++i) {
        const double e = std::exp(-kIdealTheta[i] * tau);
        const double terms[3] = {
            kIdealA[i] * std::log(1 - e), kIdealA[i] * kIdealTheta[i] * e / (1 - e),
            -kIdealA[i] * std::pow(kIdealTheta[i], 2) * e / std::pow(1 - e, 2)};
        for (int k = 0; k < 3; ++k) {
            s.value[k] += terms[k];
            s.largest[k] = std::max(s.largest[k], std::abs(terms[k]));
        }
    }
    return s;
}

// Selectors outside 0..5 give 0 instead of indexing past the array; all six sums are still
// computed for the one that is returned.
double residual(std::int64_t selector, double tau, double delta) {
    if (selector < 0 || selector > 5) {
        return 0;
    }
    return residualSums(tau, delta).value[selector];
}

// The same for the three ideal sums, with selectors 0..2.
double ideal(std::int64_t selector, double tau, double delta) {
    if (selector < 0 || selector > 2) {
        return 0;
    }
    return idealSums(tau, delta).value[selector];
}

const char* name(Property p) {
    switch (p) {
        case Property::Pressure:
            return "pressure";
        case Property::Fugacity:
            return "fugacity";
        case Property::Helmholtz:
            return "helmholtz";
        case Property::Entropy:
            return "entropy";
        case Property::Energy:
            return "energy";
        case Property::Enthalpy:
            return "enthalpy";
        case Property::Gibbs:
            return "gibbs";
        case Property::Cv:
            return "cv";
        case Property::Cp:
            return "cp";
        case Property::Sound:
            return "sound";
        case Property::JouleThomson:
            return "joule_thomson";
    }
    return "?";
}

// Reduced variables: τ = Tc/T and δ = Vc/V, so δ is the reduced density.
Inputs inputsAt(double T, double V) {
    const double tau = kCriticalTemperature / T, delta = kCriticalVolume / V;
    return {idealSums(tau, delta).value, residualSums(tau, delta).value};
}

// a and b collect the combinations that cp, the speed of sound and the Joule–Thomson coefficient
// share. Non-positive or NaN T or V give 0, except the fugacity, which returns the pressure passed
// in.
double property(Property p, double T, double V, double P, const Inputs& in) {
    if (!(T > 0 && V > 0)) {
        return p == Property::Fugacity ? P : 0;
    }
    constexpr double R = kGasConstant;
    const double tau = kCriticalTemperature / T, delta = kCriticalVolume / V;
    const auto [i0, iT, iTT] = in.ideal;
    const auto [r0, rT, rTT, rD, rDD, rDT] = in.residual;
    const double a = 1 + delta * rD - delta * tau * rDT;
    const double b = 1 + 2 * delta * rD + std::pow(delta, 2) * rDD;
    const double cv = -R * std::pow(tau, 2) * (iTT + rTT);
    switch (p) {
        case Property::Pressure:
            return (1 + delta * rD) * R * T / V;
        case Property::Fugacity: {
            // ln(f/P) = φr + Z − 1 − ln Z with Z = 1 + δ·φr_δ. Where Z ≤ 0 the logarithm is
            // undefined, so l = 0 and f = P; this is the case at 150 K and 50 cm³/mol. A log of
            // magnitude 227 or more gives 0 instead of the exponential.
            const double l = delta * rD > -1 ? r0 + delta * rD - std::log(1 + delta * rD) : 0;
            return std::abs(l) < 227 ? P * std::exp(l) : 0;
        }
        case Property::Helmholtz:
            return R * T * (i0 + r0);
        case Property::Entropy:
            return R * (tau * (iT + rT) - i0 - r0);
        case Property::Energy:
            return R * T * tau * (iT + rT);
        case Property::Enthalpy:
            return R * T * (1 + tau * (iT + rT) + delta * rD);
        case Property::Gibbs:
            return R * T * (1 + delta * rD + i0 + r0);
        case Property::Cv:
            return cv;
        case Property::Cp:
            return cv + R * std::pow(a, 2) / b;
        case Property::Sound: {
            // A non-positive square, as inside the spinodal, gives 0 instead of a NaN from sqrt.
            const double w2 =
                (b - std::pow(a, 2) / (std::pow(tau, 2) * (iTT + rTT))) * R * T * 1000 / kMolarMass;
            return w2 > 0 ? std::sqrt(w2) : 0;
        }
        case Property::JouleThomson:
            return -(delta * rD + std::pow(delta, 2) * rDD + delta * tau * rDT) /
                   (std::pow(a, 2) - std::pow(tau, 2) * (iTT + rTT) * b) * V / R;
    }
    return 0;
}

// P defaults to 0 in the header, which only the fugacity uses.
double property(Property p, double T, double V, double P) {
    return property(p, T, V, P, inputsAt(T, V));
}

}  // namespace literal
