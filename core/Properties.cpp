// SPDX-License-Identifier: MIT
// Properties of methane at (T, V) from the reduced Helmholtz energy. Each function evaluates the
// residual part once, asking only for the derivatives its formula uses.
#include <cmath>

#include "core/Globals.h"
#include "core/Helmholtz.h"

namespace Globals {

namespace {

using detail::kCriticalTemperature;
using detail::kCriticalVolume;
using detail::kGasConstant;

constexpr double kR = kGasConstant;
// Only a fugacity coefficient whose logarithm is smaller than this in magnitude is formed.
constexpr double kFugacityExponentBound = 227;

bool inDomain(double T, double V) {
    return T > 0 && V > 0;
}

// A = 1 + δ·φr_δ − δ·τ·φr_δτ and B = 1 + 2·δ·φr_δ + δ²·φr_δδ, shared by cp, w and μ.
double combinationA(double tau, double delta, const detail::Derivatives& r) {
    return 1 + delta * r.delta - delta * tau * r.deltaTau;
}

double combinationB(double delta, const detail::Derivatives& r) {
    return 1 + 2 * delta * r.delta + delta * delta * r.deltaDelta;
}

}  // namespace

double Rarozovu_Pressure(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const double tau = kCriticalTemperature / T;
    const double delta = kCriticalVolume / V;
    const auto r = detail::residual(tau, delta, detail::kNeedDelta);
    return (1 + delta * r.delta) * kR * T / V;
}

double Rarozovu_Fugacity(double T, double P, double V) {
    double logCoefficient = 0;
    if (inDomain(T, V)) {
        const double tau = kCriticalTemperature / T;
        const double delta = kCriticalVolume / V;
        const auto r = detail::residual(tau, delta, detail::kNeedValue | detail::kNeedDelta);
        // Where 1 + δ·φr_δ is not positive the logarithm is undefined: the fugacity is left
        // equal to the pressure.
        if (delta * r.delta > -1) {
            logCoefficient = r.value + delta * r.delta - std::log(1 + delta * r.delta);
        }
    }
    if (std::abs(logCoefficient) < kFugacityExponentBound) {
        return P * std::exp(logCoefficient);
    }
    return 0;
}

double Rarozovu_Helmholtz(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const double tau = kCriticalTemperature / T;
    const double delta = kCriticalVolume / V;
    const auto i = detail::ideal(tau, delta, detail::kNeedValue);
    const auto r = detail::residual(tau, delta, detail::kNeedValue);
    return kR * T * (i.value + r.value);
}

double Rarozovu_Entropy(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const double tau = kCriticalTemperature / T;
    const double delta = kCriticalVolume / V;
    const unsigned need = detail::kNeedValue | detail::kNeedTau;
    const auto i = detail::ideal(tau, delta, need);
    const auto r = detail::residual(tau, delta, need);
    return kR * (tau * (i.tau + r.tau) - i.value - r.value);
}

double Rarozovu_Energy(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const double tau = kCriticalTemperature / T;
    const double delta = kCriticalVolume / V;
    const auto i = detail::ideal(tau, delta, detail::kNeedTau);
    const auto r = detail::residual(tau, delta, detail::kNeedTau);
    return kR * T * tau * (i.tau + r.tau);
}

double Rarozovu_Enthalpy(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const double tau = kCriticalTemperature / T;
    const double delta = kCriticalVolume / V;
    const auto i = detail::ideal(tau, delta, detail::kNeedTau);
    const auto r = detail::residual(tau, delta, detail::kNeedTau | detail::kNeedDelta);
    return kR * T * (1 + tau * (i.tau + r.tau) + delta * r.delta);
}

double Rarozovu_Gibbs(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const double tau = kCriticalTemperature / T;
    const double delta = kCriticalVolume / V;
    const auto i = detail::ideal(tau, delta, detail::kNeedValue);
    const auto r = detail::residual(tau, delta, detail::kNeedValue | detail::kNeedDelta);
    return kR * T * (1 + delta * r.delta + i.value + r.value);
}

double Rarozovu_Cv(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const double tau = kCriticalTemperature / T;
    const double delta = kCriticalVolume / V;
    const auto i = detail::ideal(tau, delta, detail::kNeedTauTau);
    const auto r = detail::residual(tau, delta, detail::kNeedTauTau);
    return -kR * tau * tau * (i.tauTau + r.tauTau);
}

namespace {

// The derivatives that cp, w and μ share: φ0_ττ, and φr_ττ, φr_δ, φr_δδ, φr_δτ.
struct SecondOrder {
    double tau, delta;
    detail::Derivatives i, r;
};

SecondOrder secondOrder(double T, double V) {
    SecondOrder s;
    s.tau = kCriticalTemperature / T;
    s.delta = kCriticalVolume / V;
    s.i = detail::ideal(s.tau, s.delta, detail::kNeedTauTau);
    s.r = detail::residual(
        s.tau, s.delta,
        detail::kNeedTauTau | detail::kNeedDelta | detail::kNeedDeltaDelta | detail::kNeedDeltaTau);
    return s;
}

}  // namespace

double Rarozovu_Cp(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const auto s = secondOrder(T, V);
    const double cv = -kR * s.tau * s.tau * (s.i.tauTau + s.r.tauTau);
    const double a = combinationA(s.tau, s.delta, s.r);
    const double b = combinationB(s.delta, s.r);
    return cv + kR * a * a / b;
}

double Rarozovu_Sound(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const auto s = secondOrder(T, V);
    const double a = combinationA(s.tau, s.delta, s.r);
    const double b = combinationB(s.delta, s.r);
    const double w2 = (b - a * a / (s.tau * s.tau * (s.i.tauTau + s.r.tauTau))) * kR * T * 1000 /
                      detail::kMolarMass;
    // Not positive (or NaN) in the unstable part of the two-phase region.
    return w2 > 0 ? std::sqrt(w2) : 0;
}

double Rarozovu_JouleThomson(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const auto s = secondOrder(T, V);
    const double a = combinationA(s.tau, s.delta, s.r);
    const double b = combinationB(s.delta, s.r);
    const double delta = s.delta;
    const double numerator =
        delta * s.r.delta + delta * delta * s.r.deltaDelta + delta * s.tau * s.r.deltaTau;
    const double denominator = a * a - s.tau * s.tau * (s.i.tauTau + s.r.tauTau) * b;
    return -numerator / denominator * V / kR;
}

}  // namespace Globals
