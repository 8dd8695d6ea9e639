// SPDX-License-Identifier: MIT
#include "tests/core/LiteralHelmholtz.h"

#include <cmath>

#include "core/Helmholtz.h"

namespace literal {

using namespace Globals::detail;

ResidualSums residualSums(double tau, double delta) {
    ResidualSums s;
    if (!(tau > 0 && delta > 0)) {
        return s;
    }
    auto add = [&s](int k, double term, double size) {
        s.value[k] += term;
        s.magnitude[k] += size;
    };
    for (int i = 0; i < kResidualTerms; ++i) {
        const auto [n, d, t, c] = kResidual[i];
        const double p = std::pow(delta, d);
        const double p1 = d * std::pow(delta, d - 1);
        const double p2 = d * (d - 1) * std::pow(delta, d - 2);
        const double q = std::pow(tau, t);
        const double q1 = t * std::pow(tau, t - 1);
        const double q2 = t * (t - 1) * std::pow(tau, t - 2);
        double e = 1, eD = 0, eDD = 0, eT = 0, eTT = 0, eDT = 0;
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
            e = std::exp(-std::pow(delta, c));
            eD = -c * std::pow(delta, c - 1) * e;
            eDD = (std::pow(c, 2) * std::pow(delta, 2 * c - 2) -
                   c * (c - 1) * std::pow(delta, c - 2)) *
                  e;
        }
        const double s1a = n * p * q1 * e, s1b = n * p * q * eT;
        const double s2a = n * p * q2 * e, s2b = 2 * n * p * q1 * eT, s2c = n * p * q * eTT;
        const double s3a = n * q * p1 * e, s3b = n * q * p * eD;
        const double s4a = n * q * p2 * e, s4b = 2 * n * q * p1 * eD, s4c = n * q * p * eDD;
        const double s5a = n * p1 * q1 * e, s5b = n * p1 * q * eT, s5c = n * p * q1 * eD,
                     s5d = n * p * q * eDT;
        add(0, n * p * q * e, std::abs(n * p * q * e));
        add(1, n * p * (q1 * e + q * eT), std::abs(s1a) + std::abs(s1b));
        add(2, n * p * (q2 * e + 2 * q1 * eT + q * eTT),
            std::abs(s2a) + std::abs(s2b) + std::abs(s2c));
        add(3, n * q * (p1 * e + p * eD), std::abs(s3a) + std::abs(s3b));
        add(4, n * q * (p2 * e + 2 * p1 * eD + p * eDD),
            std::abs(s4a) + std::abs(s4b) + std::abs(s4c));
        add(5, n * (p1 * q1 * e + p1 * q * eT + p * q1 * eD + p * q * eDT),
            std::abs(s5a) + std::abs(s5b) + std::abs(s5c) + std::abs(s5d));
    }
    return s;
}

double residual(std::int64_t selector, double tau, double delta) {
    if (selector < 0 || selector > 5) {
        return 0;
    }
    return residualSums(tau, delta).value[selector];
}

double ideal(std::int64_t selector, double tau, double delta) {
    if (!(tau > 0 && delta > 0)) {
        return 0;
    }
    double phi = kIdealA1 + std::log(delta) + kIdealA2 * tau + kIdealA3 * std::log(tau);
    double phiT = kIdealA2 + kIdealA3 / tau;
    double phiTT = -kIdealA3 / std::pow(tau, 2);
    for (int i = 0; i < kEinsteinTerms; ++i) {
        const double e = std::exp(-kIdealTheta[i] * tau);
        phi += kIdealA[i] * std::log(1 - e);
        phiT += kIdealA[i] * kIdealTheta[i] * e / (1 - e);
        phiTT -= kIdealA[i] * std::pow(kIdealTheta[i], 2) * e / std::pow(1 - e, 2);
    }
    switch (selector) {
        case 0:
            return phi;
        case 1:
            return phiT;
        case 2:
            return phiTT;
        default:
            return 0;
    }
}

namespace {

constexpr double R = kGasConstant;

bool inDomain(double T, double V) {
    return T > 0 && V > 0;
}
double tauOf(double T) {
    return kCriticalTemperature / T;
}
double deltaOf(double V) {
    return kCriticalVolume / V;
}

double combinationA(double tau, double delta) {
    return 1 + delta * residual(3, tau, delta) - delta * tau * residual(5, tau, delta);
}

double combinationB(double tau, double delta) {
    return 1 + 2 * delta * residual(3, tau, delta) + std::pow(delta, 2) * residual(4, tau, delta);
}

}  // namespace

double pressure(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const double delta = deltaOf(V);
    return (1 + delta * residual(3, tauOf(T), delta)) * R * T / V;
}

double fugacity(double T, double P, double V) {
    double l = 0;
    if (inDomain(T, V)) {
        const double tau = tauOf(T), delta = deltaOf(V);
        const double rD = residual(3, tau, delta);
        if (delta * rD > -1) {
            l = residual(0, tau, delta) + delta * rD - std::log(1 + delta * rD);
        }
    }
    return std::abs(l) < 227 ? P * std::exp(l) : 0;
}

double helmholtz(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const double tau = tauOf(T), delta = deltaOf(V);
    return R * T * (ideal(0, tau, delta) + residual(0, tau, delta));
}

double entropy(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const double tau = tauOf(T), delta = deltaOf(V);
    return R * (tau * (ideal(1, tau, delta) + residual(1, tau, delta)) - ideal(0, tau, delta) -
                residual(0, tau, delta));
}

double energy(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const double tau = tauOf(T), delta = deltaOf(V);
    return R * T * tau * (ideal(1, tau, delta) + residual(1, tau, delta));
}

double enthalpy(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const double tau = tauOf(T), delta = deltaOf(V);
    return R * T *
           (1 + tau * (ideal(1, tau, delta) + residual(1, tau, delta)) +
            delta * residual(3, tau, delta));
}

double gibbs(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const double tau = tauOf(T), delta = deltaOf(V);
    return R * T *
           (1 + delta * residual(3, tau, delta) + ideal(0, tau, delta) + residual(0, tau, delta));
}

double cv(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const double tau = tauOf(T), delta = deltaOf(V);
    return -R * std::pow(tau, 2) * (ideal(2, tau, delta) + residual(2, tau, delta));
}

double cp(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const double tau = tauOf(T), delta = deltaOf(V);
    return cv(T, V) + R * std::pow(combinationA(tau, delta), 2) / combinationB(tau, delta);
}

double sound(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const double tau = tauOf(T), delta = deltaOf(V);
    const double w2 = (combinationB(tau, delta) -
                       std::pow(combinationA(tau, delta), 2) /
                           (std::pow(tau, 2) * (ideal(2, tau, delta) + residual(2, tau, delta)))) *
                      R * T * 1000 / kMolarMass;
    return w2 > 0 ? std::sqrt(w2) : 0;
}

double jouleThomson(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const double tau = tauOf(T), delta = deltaOf(V);
    const double numerator = delta * residual(3, tau, delta) +
                             std::pow(delta, 2) * residual(4, tau, delta) +
                             delta * tau * residual(5, tau, delta);
    const double denominator = std::pow(combinationA(tau, delta), 2) -
                               std::pow(tau, 2) * (ideal(2, tau, delta) + residual(2, tau, delta)) *
                                   combinationB(tau, delta);
    return -numerator / denominator * V / R;
}

}  // namespace literal
