// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/Secant.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using coretest::kInf;
using coretest::kNaN;
using Globals::detail::SolveResult;
using Globals::detail::SolveStatus;

enum class Solve { Volume, Temperature };

// Volume: a = T, b = P; temperature: a = P, b = V. first is the first approach.
SolveResult run(Solve s, double a, double b, double first) {
    return s == Solve::Volume ? Globals::detail::solveVolume(a, b, first)
                              : Globals::detail::solveTemperature(a, b, first);
}

double publicResult(Solve s, double a, double b, double first) {
    return s == Solve::Volume ? Globals::Rarozovu_Volume(a, b, first)
                              : Globals::Rarozovu_Temperature(a, b, first);
}

struct Root {
    const char* name;
    Solve solve;
    double a, b, first;
    double expected;
    int passes;  // pinned so that a change of the pressure's last bits shows up
};

// A failing case names itself.
void PrintTo(const Root& r, std::ostream* out) {
    *out << r.name;
}

class SolverRoot : public testing::TestWithParam<Root> {};

TEST_P(SolverRoot, FindsTheRootOfItsFirstApproach) {
    const Root& r = GetParam();
    EXPECT_NEAR(publicResult(r.solve, r.a, r.b, r.first), r.expected,
                coretest::within9Digits(r.expected));
    const SolveResult details = run(r.solve, r.a, r.b, r.first);
    EXPECT_EQ(details.status, SolveStatus::Root);
    EXPECT_EQ(details.passes, r.passes);
    EXPECT_EQ(details.evaluations, r.passes + 2);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, SolverRoot,
    testing::Values(
        Root{"volume_dense_gas", Solve::Volume, 300, 20, 100, 103.317600185, 36},
        // Just below the saturation pressure at 150 K three roots exist; the first
        // approach picks one.
        Root{"volume_liquid_like", Solve::Volume, 150, 1, 30, 44.8374769305, 46},
        Root{"volume_unstable", Solve::Volume, 150, 1, 100, 100.32158709, 32},
        Root{"volume_vapour_from_500", Solve::Volume, 150, 1, 500, 1032.59164990, 41},
        Root{"volume_vapour_from_3000", Solve::Volume, 150, 1, 3000, 1032.59164990, 39},
        Root{"temperature_from_250", Solve::Temperature, 20, 100, 250, 294.873714720, 38},
        Root{"temperature_from_300", Solve::Temperature, 20, 100, 300, 294.873714720, 35}),
    [](const testing::TestParamInfo<Root>& info) { return std::string(info.param.name); });

TEST(Solvers, GiveUpAfterExactly500Passes) {
    // At 95 K no vapour volume reaches 0.5 MPa: the estimates keep bouncing through the gas
    // between about 1e3 and 3e5 cm³/mol.
    const SolveResult cycling = Globals::detail::solveVolume(95, 0.5, 149);
    EXPECT_EQ(cycling.status, SolveStatus::PassLimit);
    EXPECT_EQ(cycling.passes, 500);
    EXPECT_EQ(cycling.evaluations, 502);
    EXPECT_GT(cycling.estimate, 0);
    EXPECT_EQ(Globals::Rarozovu_Volume(95, 0.5, 149), 0);

    // A negative first approach: every estimate stays negative, where the pressure is 0.
    const SolveResult negative = Globals::detail::solveVolume(300, 20, -1);
    EXPECT_EQ(negative.status, SolveStatus::PassLimit);
    EXPECT_EQ(negative.passes, 500);
    EXPECT_LT(negative.estimate, 0);
    EXPECT_EQ(Globals::Rarozovu_Volume(300, 20, -1), 0);
}

TEST(Solvers, StepLargerThan1e300IsDivergence) {
    // F = x^-0.01 has its "root" at infinity; each halved secant step multiplies x by ~50.
    const SolveResult r = Globals::detail::dampedSecant(
        [](double x) { return std::pow(x, -0.01); }, 1, 0, Globals::detail::SecantVariant::Solver);
    EXPECT_EQ(r.status, SolveStatus::Diverged);
    EXPECT_EQ(r.root, 0);
}

// Runs whose relative step fell below 1e-12 at an estimate that is no root: such an estimate
// is a failure, not a result.
struct NotARoot {
    const char* name;
    Solve solve;
    double a, b, first;
    double stalledAt;  // where the estimates came to rest (NaN: they became NaN)
};

// A failing case names itself.
void PrintTo(const NotARoot& r, std::ostream* out) {
    *out << r.name;
}

class SolverStall : public testing::TestWithParam<NotARoot> {};

TEST_P(SolverStall, IsReportedAsFailure) {
    const NotARoot& r = GetParam();
    const SolveResult details = run(r.solve, r.a, r.b, r.first);
    EXPECT_EQ(details.status, SolveStatus::NotARoot);
    if (std::isnan(r.stalledAt)) {
        EXPECT_TRUE(std::isnan(details.estimate));
    } else {
        EXPECT_NEAR(details.estimate, r.stalledAt, 1e-6 * r.stalledAt);
    }
    EXPECT_EQ(publicResult(r.solve, r.a, r.b, r.first), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, SolverStall,
    testing::Values(
        // The isotherm gives about 3321 MPa there, not 1000.
        NotARoot{"dense_liquid_non_root", Solve::Volume, 106, 1000, 37.065, 19.4705337517},
        // A negative pressure is never reached: the estimates run away until the relative step
        // is tiny.
        NotARoot{"negative_pressure", Solve::Volume, 300, -1, 100, 7.04908591272e41},
        // X0 + 0.1 == X0: the first step is 0.
        NotARoot{"first_approach_beyond_resolution", Solve::Volume, 300, 20, 1e20, 1e20},
        // T = 0 or V = 0: the pressure is 0 everywhere, the residual constant; the estimates
        // settle at the first approach plus 0.2.
        NotARoot{"volume_at_zero_temperature", Solve::Volume, 0, 5, 100, 100.2},
        NotARoot{"temperature_at_zero_volume", Solve::Temperature, 5, 0, 100, 100.2},
        // Both residuals exactly 0: the secant step is 0/0.
        NotARoot{"zero_over_zero_step", Solve::Volume, 0, 0, 100, kNaN}),
    [](const testing::TestParamInfo<NotARoot>& info) { return std::string(info.param.name); });

TEST(Solvers, EqualStartingPointsStopAtOnceWhereTheFirstApproachIsARoot) {
    // p(300 K, 1e20 cm³/mol) is 2.5e-17 MPa: within the tolerance of a target of 0.
    const SolveResult r = Globals::detail::solveVolume(300, 0, 1e20);
    EXPECT_EQ(r.status, SolveStatus::Root);
    EXPECT_EQ(r.passes, 1);
    EXPECT_EQ(r.root, 1e20);
}

// Whatever the input, a result other than 0 satisfies the equation it was asked to solve.
TEST(Solvers, EveryResultIsARootOrZero) {
    const std::vector<double> temperatures = {90, 106, 150, 190, 300, 625};
    const std::vector<double> pressures = {0.01, 1, 5, 20, 100, 1000};
    const std::vector<double> volumes = {20, 37.065, 100, 1000, 1e5};
    int roots = 0;
    for (double T : temperatures) {
        for (double P : pressures) {
            for (double V : volumes) {
                const double tolerance = 1e-6 * P;
                const double v = Globals::Rarozovu_Volume(T, P, V);
                if (v != 0) {
                    ++roots;
                    EXPECT_LE(std::abs(P - Globals::Rarozovu_Pressure(T, v)), tolerance)
                        << "volume " << T << ", " << P << " from " << V << ": " << v;
                }
                const double t = Globals::Rarozovu_Temperature(P, V, T);
                if (t != 0) {
                    ++roots;
                    EXPECT_LE(std::abs(P - Globals::Rarozovu_Pressure(t, V)), tolerance)
                        << "temperature " << P << ", " << V << " from " << T << ": " << t;
                }
            }
        }
    }
    EXPECT_GT(roots, 300);  // the grid is mostly solvable; a solver failing everywhere fails here
}

TEST(Solvers, BadArgumentsGiveZeroNeverNaN) {
    const std::vector<double> bad = {kNaN, kInf, -kInf};
    for (double x : bad) {
        for (Solve s : {Solve::Volume, Solve::Temperature}) {
            const double normal[3] = {s == Solve::Volume ? 300.0 : 20.0,
                                      s == Solve::Volume ? 20.0 : 100.0,
                                      s == Solve::Volume ? 100.0 : 300.0};
            for (int position = 0; position < 3; ++position) {
                double args[3] = {normal[0], normal[1], normal[2]};
                args[position] = x;
                EXPECT_EQ(publicResult(s, args[0], args[1], args[2]), 0)
                    << (s == Solve::Volume ? "volume" : "temperature") << " with argument "
                    << position << " = " << x;
            }
        }
    }
    EXPECT_EQ(Globals::Rarozovu_Volume(-300, 20, 100), 0);
    EXPECT_EQ(Globals::Rarozovu_Temperature(20, -100, 300), 0);
}

}  // namespace
