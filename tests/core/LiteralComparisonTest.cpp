// SPDX-License-Identifier: MIT
// The core's fast evaluation against the plain term-by-term one, at states across the whole
// range of the equation (90 to 625 K, dilute gas to liquid at 1000 MPa) and at the reference
// states: the Helmholtz derivatives to 1e-13 and the properties to 1e-12, where a value that is
// near zero by cancellation is measured against the size of its largest term instead.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/Methane.h"
#include "tests/core/LiteralHelmholtz.h"

namespace {

using methane::kCriticalTemperature;
using methane::kCriticalVolume;
constexpr double kHelmholtzTolerance = 1e-13;
constexpr double kPropertyTolerance = 1e-12;

struct State {
    double T, V;
};

std::vector<double> logSpaced(double from, double to, int count) {
    std::vector<double> xs;
    for (int i = 0; i < count; ++i) {
        xs.push_back(from * std::pow(to / from, double(i) / (count - 1)));
    }
    return xs;
}

// Isotherms from 90 to 625 K, each from its liquid or fluid volume at 1000 MPa to 1e7 cm³/mol,
// so the grid crosses gas, liquid, the two-phase and the critical region. And the reference
// states.
std::vector<State> states() {
    std::vector<State> s;
    for (double T : logSpaced(90, 625, 23)) {
        const double densest = Globals::Rarozovu_Volume(T, 1000, 25);
        EXPECT_GT(densest, 15) << "no volume at 1000 MPa for " << T;
        for (double V : logSpaced(densest, 1e7, 45)) {
            s.push_back({T, V});
        }
    }
    for (State r : {State{300, 100}, State{300, 24000}, State{200, 150}, State{150, 50},
                    State{190.564, kCriticalVolume}, State{106, 19.4705337517}}) {
        s.push_back(r);
    }
    return s;
}

// Worst deviation seen, as a multiple of its tolerance, and where.
struct Worst {
    double ratio = 0;
    std::string where;
    void see(double deviation, double tolerance, const std::string& at) {
        const double r = tolerance > 0 ? deviation / tolerance : (deviation > 0 ? INFINITY : 0);
        if (!(r <= ratio)) {
            ratio = r;
            where = at;
        }
    }
};

std::string describe(const char* what, double x, double y, double fast, double reference) {
    std::ostringstream o;
    o.precision(17);
    o << what << " at " << x << ", " << y << ": " << fast << " against " << reference;
    return o.str();
}

TEST(LiteralComparison, HelmholtzDerivativesAgreeTo1e13) {
    std::vector<std::pair<double, double>> points;
    for (State s : states()) {
        points.emplace_back(kCriticalTemperature / s.T, kCriticalVolume / s.V);
    }
    // Densely across the Gaussian terms, around τ = 1.07..1.11 and δ = 1.
    for (double tau : logSpaced(1.0, 1.16, 17)) {
        for (double delta : logSpaced(0.8, 1.25, 19)) {
            points.emplace_back(tau, delta);
        }
    }
    points.emplace_back(1.0, 1.0);
    points.emplace_back(1.05, 0.9);

    Worst worst;
    for (const auto& [tau, delta] : points) {
        const literal::ResidualSums r = literal::residualSums(tau, delta);
        for (std::int64_t k = 0; k < 6; ++k) {
            const double fast = Globals::Rarozovu_Residual(k, tau, delta);
            const double scale = std::max(std::abs(r.value[k]), r.largest[k]);
            worst.see(
                std::abs(fast - r.value[k]), kHelmholtzTolerance * scale,
                describe(("residual " + std::to_string(k)).c_str(), tau, delta, fast, r.value[k]));
        }
        const literal::IdealSums i = literal::idealSums(tau, delta);
        for (std::int64_t k = 0; k < 3; ++k) {
            const double fast = Globals::Rarozovu_Ideal(k, tau, delta);
            const double scale = std::max(std::abs(i.value[k]), i.largest[k]);
            worst.see(
                std::abs(fast - i.value[k]), kHelmholtzTolerance * scale,
                describe(("ideal " + std::to_string(k)).c_str(), tau, delta, fast, i.value[k]));
        }
    }
    EXPECT_LE(worst.ratio, 1) << "worst: " << worst.where;
}

double fastProperty(literal::Property p, double T, double V, double P) {
    using literal::Property;
    switch (p) {
        case Property::Pressure:
            return Globals::Rarozovu_Pressure(T, V);
        case Property::Fugacity:
            return Globals::Rarozovu_Fugacity(T, P, V);
        case Property::Helmholtz:
            return Globals::Rarozovu_Helmholtz(T, V);
        case Property::Entropy:
            return Globals::Rarozovu_Entropy(T, V);
        case Property::Energy:
            return Globals::Rarozovu_Energy(T, V);
        case Property::Enthalpy:
            return Globals::Rarozovu_Enthalpy(T, V);
        case Property::Gibbs:
            return Globals::Rarozovu_Gibbs(T, V);
        case Property::Cv:
            return Globals::Rarozovu_Cv(T, V);
        case Property::Cp:
            return Globals::Rarozovu_Cp(T, V);
        case Property::Sound:
            return Globals::Rarozovu_Sound(T, V);
        case Property::JouleThomson:
            return Globals::Rarozovu_JouleThomson(T, V);
    }
    return 0;
}

// The deviation a property may show: 1e-12 of its value, plus what an error of 1e-13 of the
// largest term in each Helmholtz derivative it takes moves it by. The second part stands for
// cancellation: in a value near zero (an energy near the zero of its scale, the pressure where
// an isotherm crosses 0) and in a denominator near zero (B near the critical point).
double propertyTolerance(literal::Property p, double T, double V, double P) {
    const double tau = kCriticalTemperature / T, delta = kCriticalVolume / V;
    const literal::ResidualSums r = literal::residualSums(tau, delta);
    const literal::IdealSums i = literal::idealSums(tau, delta);
    const literal::Inputs in{i.value, r.value};
    const double value = literal::property(p, T, V, P, in);
    double tolerance = kPropertyTolerance * std::abs(value);
    for (int k = 0; k < 3; ++k) {
        literal::Inputs moved = in;
        moved.ideal[k] += kHelmholtzTolerance * std::max(std::abs(i.value[k]), i.largest[k]);
        tolerance += std::abs(literal::property(p, T, V, P, moved) - value);
    }
    for (int k = 0; k < 6; ++k) {
        literal::Inputs moved = in;
        moved.residual[k] += kHelmholtzTolerance * std::max(std::abs(r.value[k]), r.largest[k]);
        tolerance += std::abs(literal::property(p, T, V, P, moved) - value);
    }
    return tolerance;
}

TEST(LiteralComparison, PropertiesAgreeTo1e12) {
    Worst worst;
    int compared = 0;
    for (State s : states()) {
        const double pressure = literal::property(literal::Property::Pressure, s.T, s.V);
        // The fugacity at the state's own pressure (or 1 MPa where that is not positive).
        const double P = pressure > 0 ? pressure : 1;
        for (literal::Property p : literal::kProperties) {
            const double reference = literal::property(p, s.T, s.V, P);
            const double fast = fastProperty(p, s.T, s.V, P);
            const std::string at = describe(literal::name(p), s.T, s.V, fast, reference);
            if (!std::isfinite(reference)) {
                EXPECT_FALSE(std::isfinite(fast)) << at;
                continue;
            }
            ++compared;
            worst.see(std::abs(fast - reference), propertyTolerance(p, s.T, s.V, P), at);
        }
    }
    EXPECT_GT(compared, 10000);
    EXPECT_LE(worst.ratio, 1) << "worst: " << worst.where;
}

}  // namespace
