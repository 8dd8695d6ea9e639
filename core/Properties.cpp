// SPDX-License-Identifier: MIT
// Properties of methane at (T, V) from the reduced Helmholtz energy. Each function evaluates the
// residual part once, asking only for the derivatives its formula uses, and takes them in the
// scaled form (δ·φ_δ, τ²·φ_ττ, ...) in which its formula is written.
#include <cmath>

#include "core/Globals.h"
#include "core/Helmholtz.h"
#include "core/Methane.h"

namespace Globals {

namespace {

using detail::kNeedDelta;
using detail::kNeedDeltaDelta;
using detail::kNeedDeltaTau;
using detail::kNeedTau;
using detail::kNeedTauTau;
using detail::kNeedValue;
using methane::kCriticalTemperature;
using methane::kCriticalVolume;
using methane::kGasConstant;

constexpr double kR = kGasConstant;
// Only a fugacity coefficient whose logarithm is smaller than this in magnitude is formed.
constexpr double kFugacityExponentBound = 227;

bool inDomain(double T, double V) {
    return T > 0 && V > 0;
}

// The ideal and residual parts at (T, V), with the derivatives that need names.
struct Parts {
    detail::Derivatives i, r;
};

Parts evaluate(double T, double V, unsigned idealNeed, unsigned residualNeed) {
    const double tau = kCriticalTemperature / T;
    const double delta = kCriticalVolume / V;
    Parts p;
    if (idealNeed != 0) {
        p.i = detail::ideal(tau, delta, idealNeed);
    }
    p.r = detail::residual(tau, delta, residualNeed);
    return p;
}

// A = 1 + δ·φr_δ − δ·τ·φr_δτ and B = 1 + 2·δ·φr_δ + δ²·φr_δδ, shared by cp, w and μ.
double combinationA(const detail::Derivatives& r) {
    return 1 + r.delta - r.deltaTau;
}
double combinationB(const detail::Derivatives& r) {
    return 1 + 2 * r.delta + r.deltaDelta;
}

// What cp, w and μ need: φ0_ττ, and φr_ττ, φr_δ, φr_δδ, φr_δτ.
Parts secondOrder(double T, double V) {
    return evaluate(T, V, kNeedTauTau, kNeedTauTau | kNeedDelta | kNeedDeltaDelta | kNeedDeltaTau);
}

}  // namespace

double Rarozovu_Pressure(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const auto p = evaluate(T, V, 0, kNeedDelta);
    return (1 + p.r.delta) * kR * T / V;
}

double Rarozovu_Fugacity(double T, double P, double V) {
    double logCoefficient = 0;
    if (inDomain(T, V)) {
        const auto p = evaluate(T, V, 0, kNeedValue | kNeedDelta);
        // Where 1 + δ·φr_δ is not positive the logarithm is undefined: the fugacity is left
        // equal to the pressure.
        if (p.r.delta > -1) {
            logCoefficient = p.r.value + p.r.delta - std::log(1 + p.r.delta);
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
    const auto p = evaluate(T, V, kNeedValue, kNeedValue);
    return kR * T * (p.i.value + p.r.value);
}

double Rarozovu_Entropy(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const auto p = evaluate(T, V, kNeedValue | kNeedTau, kNeedValue | kNeedTau);
    return kR * (p.i.tau + p.r.tau - p.i.value - p.r.value);
}

double Rarozovu_Energy(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const auto p = evaluate(T, V, kNeedTau, kNeedTau);
    return kR * T * (p.i.tau + p.r.tau);
}

double Rarozovu_Enthalpy(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const auto p = evaluate(T, V, kNeedTau, kNeedTau | kNeedDelta);
    return kR * T * (1 + p.i.tau + p.r.tau + p.r.delta);
}

double Rarozovu_Gibbs(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const auto p = evaluate(T, V, kNeedValue, kNeedValue | kNeedDelta);
    return kR * T * (1 + p.r.delta + p.i.value + p.r.value);
}

double Rarozovu_Cv(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const auto p = evaluate(T, V, kNeedTauTau, kNeedTauTau);
    return -kR * (p.i.tauTau + p.r.tauTau);
}

double Rarozovu_Cp(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const auto p = secondOrder(T, V);
    const double cv = -kR * (p.i.tauTau + p.r.tauTau);
    const double a = combinationA(p.r);
    return cv + kR * a * a / combinationB(p.r);
}

double Rarozovu_Sound(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const auto p = secondOrder(T, V);
    const double a = combinationA(p.r);
    const double w2 = (combinationB(p.r) - a * a / (p.i.tauTau + p.r.tauTau)) * kR * T * 1000 /
                      methane::kMolarMass;
    // Not positive (or NaN) in the unstable part of the two-phase region.
    return w2 > 0 ? std::sqrt(w2) : 0;
}

double Rarozovu_JouleThomson(double T, double V) {
    if (!inDomain(T, V)) {
        return 0;
    }
    const auto p = secondOrder(T, V);
    const double a = combinationA(p.r);
    const double numerator = p.r.delta + p.r.deltaDelta + p.r.deltaTau;
    const double denominator = a * a - (p.i.tauTau + p.r.tauTau) * combinationB(p.r);
    return -numerator / denominator * V / kR;
}

}  // namespace Globals
