// SPDX-License-Identifier: MIT
// The reduced Helmholtz energy at the cost of a few exponentials. Every property, every solver
// step and every table row evaluates the residual part once, so it is the program's hot path:
//  - the 40 terms are unrolled at compile time, so each term's exponents are constants;
//  - δ^d and τ^t come from tables built by multiplication (and one square root for the
//    half-integer exponents of τ) instead of a pow call each;
//  - exp(-δ^c) is formed once per c, and once per distinct parameter set of the Gaussian terms;
//  - derivatives are formed in scaled form (δ·φ_δ, τ²·φ_ττ, ...), each term's as its own
//    value times a small factor (see addTerm);
//  - a caller gets only the sums it asks for, each evaluation compiled for its own set.
// The sums still run over the terms in index order. No -ffast-math: the results stay within a
// few rounding errors of a term-by-term evaluation with pow.
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/Globals.h"
#include "core/Helmholtz.h"

namespace Globals {

namespace detail {

namespace {

// The distinct exponents of τ, and the slot of each in the table of powers.
constexpr std::array<double, 16> kTauExponents{-0.5, 0, 0.5, 1,  1.5, 2,  3,  4,
                                               4.5,  5, 8,   10, 12,  14, 18, 22};

constexpr int findTauSlot(double t) {
    for (int i = 0; i < int(kTauExponents.size()); ++i) {
        if (kTauExponents[i] == t) {
            return i;
        }
    }
    return -1;
}

consteval int tauSlot(double t) {
    return findTauSlot(t);
}

constexpr bool everyTauExponentHasASlot() {
    for (const ResidualTerm& term : kResidual) {
        if (findTauSlot(term.t) < 0) {
            return false;
        }
    }
    return true;
}
static_assert(everyTauExponentHasASlot());

constexpr int kMaxDeltaExponent = 10;
constexpr int kMaxExponentialC = 4;

constexpr bool exponentsFitTheTables() {
    for (const ResidualTerm& term : kResidual) {
        if (term.d < 0 || term.d > kMaxDeltaExponent || term.d != int(term.d) || term.c < 0 ||
            term.c > kMaxExponentialC || term.c != int(term.c)) {
            return false;
        }
    }
    return true;
}
static_assert(exponentsFitTheTables());

// Gaussian terms with the same parameters share their exponential: the slot of a Gaussian
// term is the first Gaussian term with its parameters.
constexpr int gaussianSlot(int g) {
    for (int j = 0; j < g; ++j) {
        const GaussianParameters& a = kGaussian[j];
        const GaussianParameters& b = kGaussian[g];
        if (a.alpha == b.alpha && a.beta == b.beta && a.gamma == b.gamma &&
            a.epsilon == b.epsilon) {
            return j;
        }
    }
    return g;
}

struct Powers {
    double tau[kTauExponents.size()];
    double delta[kMaxDeltaExponent + 1];
    double expDelta[kMaxExponentialC + 1];  // exp(-δ^c)
    double gaussian[kGaussianTerms];        // by slot
};

template <int G>
void gaussianExponential(Powers& p, double tau, double delta) {
    if constexpr (gaussianSlot(G) == G) {
        constexpr GaussianParameters g = kGaussian[G];
        const double x = delta - g.epsilon;
        const double y = tau - g.gamma;
        p.gaussian[G] = std::exp(-g.alpha * x * x - g.beta * y * y);
    }
}

template <int... G>
void gaussianExponentials(Powers& p, double tau, double delta, std::integer_sequence<int, G...>) {
    (gaussianExponential<G>(p, tau, delta), ...);
}

void computePowers(Powers& p, double tau, double delta) {
    const double root = std::sqrt(tau);
    const double t2 = tau * tau;
    const double t4 = t2 * t2;
    const double t8 = t4 * t4;
    const double t12 = t8 * t4;
    const double t14 = t12 * t2;
    const double t18 = t14 * t4;
    p.tau[tauSlot(-0.5)] = 1 / root;
    p.tau[tauSlot(0)] = 1;
    p.tau[tauSlot(0.5)] = root;
    p.tau[tauSlot(1)] = tau;
    p.tau[tauSlot(1.5)] = tau * root;
    p.tau[tauSlot(2)] = t2;
    p.tau[tauSlot(3)] = t2 * tau;
    p.tau[tauSlot(4)] = t4;
    p.tau[tauSlot(4.5)] = t4 * root;
    p.tau[tauSlot(5)] = t4 * tau;
    p.tau[tauSlot(8)] = t8;
    p.tau[tauSlot(10)] = t8 * t2;
    p.tau[tauSlot(12)] = t12;
    p.tau[tauSlot(14)] = t14;
    p.tau[tauSlot(18)] = t18;
    p.tau[tauSlot(22)] = t18 * t4;

    p.delta[0] = 1;
    for (int d = 1; d <= kMaxDeltaExponent; ++d) {
        p.delta[d] = p.delta[d - 1] * delta;
    }
    p.expDelta[0] = 0;  // no term has c = 0
    for (int c = 1; c <= kMaxExponentialC; ++c) {
        p.expDelta[c] = std::exp(-p.delta[c]);
    }
    gaussianExponentials(p, tau, delta, std::make_integer_sequence<int, kGaussianTerms>{});
}

// One term f = n·δ^d·τ^t·E. With k = δ·∂ln f/∂δ and m = τ·∂ln f/∂τ the scaled derivatives are
// f·k, f·(k² − k + δ·k_δ), f·m, f·(m² − m + τ·m_τ) and f·k·m. The second-order factors are
// written out as polynomials with constant coefficients: formed as k² − k + δ·k_δ they would
// cancel at low density (k → d) and lose digits.
template <unsigned Need, int I>
inline void addTerm(Derivatives& s, const Powers& p, double tau, double delta) {
    constexpr ResidualTerm term = kResidual[I];
    constexpr int d = int(term.d);
    constexpr double t = term.t;
    double f = term.n * p.delta[d] * p.tau[tauSlot(t)];
    double k = d, kk = d * (d - 1);  // k and k² − k + δ·k_δ
    double m = t, mm = t * (t - 1);  // m and m² − m + τ·m_τ
    if constexpr (I >= kPolynomialTerms + kExponentialTerms) {
        // E = exp(−α(δ − ε)² − β(τ − γ)²): k = d − 2αδ(δ − ε), m = t − 2βτ(τ − γ).
        constexpr int g = I - kPolynomialTerms - kExponentialTerms;
        constexpr GaussianParameters gp = kGaussian[g];
        f *= p.gaussian[gaussianSlot(g)];
        const double ad = 2 * gp.alpha * delta, y = delta - gp.epsilon;
        const double bt = 2 * gp.beta * tau, z = tau - gp.gamma;
        k = d - ad * y;
        kk = d * (d - 1) - ad * (2 * d * y + delta) + ad * ad * y * y;
        m = t - bt * z;
        mm = t * (t - 1) - bt * (2 * t * z + tau) + bt * bt * z * z;
    } else if constexpr (I >= kPolynomialTerms) {
        // E = exp(−δ^c): k = d − c·δ^c.
        constexpr int c = int(term.c);
        const double x = p.delta[c];
        f *= p.expDelta[c];
        k = d - c * x;
        kk = d * (d - 1) - c * (2 * d + c - 1) * x + c * c * x * x;
    }
    if constexpr ((Need & kNeedValue) != 0) {
        s.value += f;
    }
    if constexpr ((Need & kNeedTau) != 0) {
        s.tau += f * m;
    }
    if constexpr ((Need & kNeedTauTau) != 0) {
        s.tauTau += f * mm;
    }
    if constexpr ((Need & kNeedDelta) != 0) {
        s.delta += f * k;
    }
    if constexpr ((Need & kNeedDeltaDelta) != 0) {
        s.deltaDelta += f * kk;
    }
    if constexpr ((Need & kNeedDeltaTau) != 0) {
        s.deltaTau += f * k * m;
    }
}

template <unsigned Need, int... I>
void addTerms(Derivatives& s, const Powers& p, double tau, double delta,
              std::integer_sequence<int, I...>) {
    (addTerm<Need, I>(s, p, tau, delta), ...);
}

template <unsigned Need>
Derivatives evaluateResidual(double tau, double delta) {
    Derivatives s;
    if (!(tau > 0 && delta > 0)) {
        return s;
    }
    Powers p;
    computePowers(p, tau, delta);
    addTerms<Need>(s, p, tau, delta, std::make_integer_sequence<int, kResidualTerms>{});
    return s;
}

}  // namespace

Derivatives residual(double tau, double delta, unsigned need) {
    // One compiled evaluation per set of derivatives that a property asks for.
    switch (need) {
        case kNeedValue:
            return evaluateResidual<kNeedValue>(tau, delta);
        case kNeedTau:
            return evaluateResidual<kNeedTau>(tau, delta);
        case kNeedTauTau:
            return evaluateResidual<kNeedTauTau>(tau, delta);
        case kNeedDelta:
            return evaluateResidual<kNeedDelta>(tau, delta);
        case kNeedDeltaDelta:
            return evaluateResidual<kNeedDeltaDelta>(tau, delta);
        case kNeedDeltaTau:
            return evaluateResidual<kNeedDeltaTau>(tau, delta);
        case kNeedValue | kNeedDelta:
            return evaluateResidual<kNeedValue | kNeedDelta>(tau, delta);
        case kNeedValue | kNeedTau:
            return evaluateResidual<kNeedValue | kNeedTau>(tau, delta);
        case kNeedTau | kNeedDelta:
            return evaluateResidual<kNeedTau | kNeedDelta>(tau, delta);
        case kNeedTauTau | kNeedDelta | kNeedDeltaDelta | kNeedDeltaTau:
            return evaluateResidual<kNeedTauTau | kNeedDelta | kNeedDeltaDelta | kNeedDeltaTau>(
                tau, delta);
        default:
            return evaluateResidual<kNeedAll>(tau, delta);
    }
}

Derivatives ideal(double tau, double delta, unsigned need) {
    Derivatives s;
    if (!(tau > 0 && delta > 0)) {
        return s;
    }
    const bool value = (need & kNeedValue) != 0;
    if (value) {
        s.value = kIdealA1 + std::log(delta) + kIdealA2 * tau + kIdealA3 * std::log(tau);
    }
    s.tau = kIdealA2 * tau + kIdealA3;
    s.tauTau = -kIdealA3;
    for (int i = 0; i < kEinsteinTerms; ++i) {
        const double x = kIdealTheta[i] * tau;
        const double e = std::exp(-x);
        const double oneMinusE = 1 - e;
        if (value) {
            s.value += kIdealA[i] * std::log(oneMinusE);
        }
        const double r = e / oneMinusE;  // e/(1 − e); e/(1 − e)² = r/(1 − e)
        s.tau += kIdealA[i] * x * r;
        s.tauTau -= kIdealA[i] * x * x * r / oneMinusE;
    }
    return s;
}

namespace {

// The unscaled derivative that a selector names, from the scaled sums.
double unscaled(const Derivatives& s, std::int64_t selector, double tau, double delta) {
    switch (selector) {
        case 0:
            return s.value;
        case 1:
            return s.tau / tau;
        case 2:
            return s.tauTau / (tau * tau);
        case 3:
            return s.delta / delta;
        case 4:
            return s.deltaDelta / (delta * delta);
        case 5:
            return s.deltaTau / (delta * tau);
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
    if (need == 0 || !(tau > 0 && delta > 0)) {
        return 0;
    }
    return detail::unscaled(detail::residual(tau, delta, need), selector, tau, delta);
}

double Rarozovu_Ideal(std::int64_t selector, double tau, double delta) {
    if (selector < 0 || selector > 2 || !(tau > 0 && delta > 0)) {
        return 0;
    }
    return detail::unscaled(detail::ideal(tau, delta, detail::needOf(selector)), selector, tau,
                            delta);
}

}  // namespace Globals
