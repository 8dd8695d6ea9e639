// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/FugacitySecant.h"
#include "calc/Homogenization.h"
#include "calc/PhaseSplit.h"
#include "core/Globals.h"
#include "core/Methane.h"

namespace {

using fugacitysecant::Evaluation;

// Both fugacity-equality calculations solve everywhere along the curve, and what they find is
// the saturation formula's point to a few parts in 10^4: temperatures and pressures evenly
// spaced strictly inside the curve's ends, and the equilibrium temperatures every 0.01 K.
TEST(FugacityEquality, SolvesAlongTheWholeCurve) {
    using homogenization::Given;
    using homogenization::Outcome;
    std::vector<std::string> failed;
    auto check = [&failed](const char* what, double given, bool solved, double found,
                           double formula) {
        if (!solved || !(std::abs(found - formula) <= 3e-4 * formula)) {
            failed.push_back(std::string(what) + " " + std::to_string(given) + ": " +
                             (solved ? std::to_string(found) : std::string("no solution")));
        }
    };

    constexpr int kSteps = 2000;
    const double tLow = methane::kTriplePointTemperature;
    const double tHigh = methane::kCriticalTemperature;
    const double pLow = methane::kTriplePointPressure;
    const double pHigh = methane::kCriticalPressure;
    for (int i = 1; i < kSteps; ++i) {
        const double T = tLow + (tHigh - tLow) * i / kSteps;
        const auto byT = homogenization::fugacityEquality(Given::Temperature, T);
        check("homogenization T", T, byT.outcome == Outcome::Solved, byT.pressure,
              Globals::SaturationP(T));
        const double P = pLow + (pHigh - pLow) * i / kSteps;
        const auto byP = homogenization::fugacityEquality(Given::Pressure, P);
        check("homogenization P", P, byP.outcome == Outcome::Solved, byP.temperature,
              Globals::SaturationT(P));
    }
    for (int i = 9100; i <= 19050; ++i) {
        const double T = i / 100.0;
        const auto split = phasesplit::fugacityEquality(T);
        check("equilibrium T", T, split.solved, split.phases.pressure, Globals::SaturationP(T));
    }
    EXPECT_TRUE(failed.empty()) << failed.size() << " failed, the first: " << failed.front();
}

// A step has stalled in the noise when it starts from a residual at the noise level (1e-10 of
// the vapour fugacity there), is below 1e-9 of the iterate, does not lower the residual, and
// both phases were found at both ends. Every condition is needed.
TEST(FugacitySecant, TellsAStallInTheNoise) {
    const struct {
        const char* name;
        Evaluation from, to;
        double dx;  // the iterate after the step is 1
        bool stalled;
    } cases[] = {
        {"stalled", {-1e-11, true, 0.1}, {1e-11, true, 0.1}, 5e-10, true},
        {"at the noise level", {1e-11, true, 0.1}, {-2e-11, true, 0.1}, -9.9e-10, true},
        {"above the noise level", {1.1e-11, true, 0.1}, {2e-11, true, 0.1}, 5e-10, false},
        {"a large step", {1e-11, true, 0.1}, {2e-11, true, 0.1}, 1e-9, false},
        {"the residual still falls", {1e-11, true, 0.1}, {-0.9e-11, true, 0.1}, 5e-10, false},
        {"a phase missing where it started", {0, false, 0.1}, {2e-11, true, 0.1}, 5e-10, false},
        {"a phase missing where it ended", {1e-11, true, 0.1}, {0, false, 0}, 5e-10, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fugacitysecant::stalledInNoise(c.from, c.to, c.dx, 1), c.stalled) << c.name;
    }
}

// Both phases exist only for x >= 0.99, and the root lies at 1. A second start without a phase
// moves halfway towards the first, as long as the first found both and at most 40 times.
TEST(FugacitySecant, MovesASecondStartWithoutAPhaseTowardsTheFirst) {
    const struct {
        const char* name;
        double phasesFrom;  // both phases exist from here up
        double first;       // the first start; the second is 0.9
        bool solved;
        int evaluations;  // -1: not compared
    } cases[] = {
        {"found after four halvings", 0.99, 1.0, true, -1},
        {"the first start has a phase missing too", 0.99, 0.95, false, 2 + 1},
        {"out of reach", 1.0, 1.0, false, 2 + fugacitysecant::kSecondStartHalvings + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int evaluations = 0;
        auto line = [&](double x, double) {
            ++evaluations;
            const bool both = x >= c.phasesFrom;
            return Evaluation{both ? 0.5 * (x - 1) : 0, both, 1};
        };
        const Evaluation first = line(c.first, 0), second = line(0.9, 0);
        const auto run = fugacitysecant::run(line, 1, c.first, first, 0.9, second);
        EXPECT_EQ(run.solved, c.solved);
        if (c.solved) {
            EXPECT_DOUBLE_EQ(run.x, 1);
        }
        if (c.evaluations >= 0) {
            EXPECT_EQ(evaluations, c.evaluations);
        }
    }
}

}  // namespace
