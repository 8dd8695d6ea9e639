// SPDX-License-Identifier: MIT
#include <cmath>
#include <cstdint>

#include "core/Globals.h"
#include "core/Helmholtz.h"

namespace Globals {

namespace detail {

Derivatives residual(double tau, double delta, unsigned /*need*/) {
    Derivatives s;
    if (!(tau > 0 && delta > 0)) {
        return s;
    }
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
            const double dd = delta - epsilon;
            const double dt = tau - gamma;
            e = std::exp(-alpha * dd * dd - beta * dt * dt);
            eD = -2 * alpha * dd * e;
            eT = -2 * beta * dt * e;
            eDD = (4 * alpha * alpha * dd * dd - 2 * alpha) * e;
            eTT = (4 * beta * beta * dt * dt - 2 * beta) * e;
            eDT = 4 * alpha * beta * dd * dt * e;
        } else if (i >= kPolynomialTerms) {
            e = std::exp(-std::pow(delta, c));
            eD = -c * std::pow(delta, c - 1) * e;
            eDD = (c * c * std::pow(delta, 2 * c - 2) - c * (c - 1) * std::pow(delta, c - 2)) * e;
        }
        s.value += n * p * q * e;
        s.tau += n * p * (q1 * e + q * eT);
        s.tauTau += n * p * (q2 * e + 2 * q1 * eT + q * eTT);
        s.delta += n * q * (p1 * e + p * eD);
        s.deltaDelta += n * q * (p2 * e + 2 * p1 * eD + p * eDD);
        s.deltaTau += n * (p1 * q1 * e + p1 * q * eT + p * q1 * eD + p * q * eDT);
    }
    return s;
}

Derivatives ideal(double tau, double delta, unsigned /*need*/) {
    Derivatives s;
    if (!(tau > 0 && delta > 0)) {
        return s;
    }
    s.value = kIdealA1 + std::log(delta) + kIdealA2 * tau + kIdealA3 * std::log(tau);
    s.tau = kIdealA2 + kIdealA3 / tau;
    s.tauTau = -kIdealA3 / (tau * tau);
    for (int i = 0; i < kEinsteinTerms; ++i) {
        const double a = kIdealA[i];
        const double theta = kIdealTheta[i];
        const double e = std::exp(-theta * tau);
        s.value += a * std::log(1 - e);
        s.tau += a * theta * e / (1 - e);
        s.tauTau -= a * theta * theta * e / ((1 - e) * (1 - e));
    }
    return s;
}

namespace {

double select(const Derivatives& s, std::int64_t selector) {
    switch (selector) {
        case 0:
            return s.value;
        case 1:
            return s.tau;
        case 2:
            return s.tauTau;
        case 3:
            return s.delta;
        case 4:
            return s.deltaDelta;
        case 5:
            return s.deltaTau;
        default:
            return 0;
    }
}

unsigned needOf(std::int64_t selector) {
    return selector >= 0 && selector <= 5 ? 1u << selector : 0u;
}

}  // namespace

}  // namespace detail

double Rarozovu_Residual(std::int64_t selector, double tau, double delta) {
    const unsigned need = detail::needOf(selector);
    if (need == 0) {
        return 0;
    }
    return detail::select(detail::residual(tau, delta, need), selector);
}

double Rarozovu_Ideal(std::int64_t selector, double tau, double delta) {
    if (selector < 0 || selector > 2) {
        return 0;
    }
    return detail::select(detail::ideal(tau, delta, detail::needOf(selector)), selector);
}

}  // namespace Globals
