// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "core/Globals.h"
#include "core/Methane.h"
#include "core/Secant.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using coretest::kInf;
using coretest::kNaN;
using namespace Globals;

using methane::kCriticalVolume;

struct Reference {
    const char* name;
    std::function<double()> evaluate;
    double expected;
};

// A failing case names itself.
void PrintTo(const Reference& r, std::ostream* out) {
    *out << r.name;
}

class SaturationReference : public testing::TestWithParam<Reference> {};

TEST_P(SaturationReference, MatchesPublishedValue) {
    const Reference& r = GetParam();
    EXPECT_NEAR(r.evaluate(), r.expected, coretest::within9Digits(r.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Values, SaturationReference,
    testing::Values(
        Reference{"pressure_triple_point", [] { return SaturationP(90.6941); }, 0.0116959766377},
        Reference{"pressure_below_triple_point", [] { return SaturationP(90.69); }, 0},
        Reference{"pressure_150", [] { return SaturationP(150); }, 1.03994254703},
        Reference{"pressure_just_above_critical", [] { return SaturationP(190.565); },
                  4.59659726963},
        Reference{"pressure_300", [] { return SaturationP(300); }, 40.2670981544},
        Reference{"vapour_triple_point", [] { return SaturationV(0, 90.6941); }, 63975.2959578},
        Reference{"liquid_triple_point", [] { return SaturationV(1, 90.6941); }, 35.534219278},
        Reference{"vapour_150", [] { return SaturationV(0, 150); }, 982.54030039},
        Reference{"liquid_150", [] { return SaturationV(1, 150); }, 44.8250542792},
        Reference{"vapour_above_critical", [] { return SaturationV(0, 190.5641); }, 0},
        Reference{"liquid_above_critical", [] { return SaturationV(1, 190.5641); }, 0},
        Reference{"vapour_below_triple_point", [] { return SaturationV(0, 90.694); }, 0},
        Reference{"liquid_below_triple_point", [] { return SaturationV(1, 90.694); }, 0},
        Reference{"temperature_0_1", [] { return SaturationT(0.1); }, 111.50758499},
        Reference{"temperature_1", [] { return SaturationT(1); }, 149.139137992},
        Reference{"temperature_4_5", [] { return SaturationT(4.5); }, 189.868525312},
        // Found on the branch above the critical temperature, although SaturationP(190.564)
        // is 4.5992 as well.
        Reference{"temperature_critical_pressure", [] { return SaturationT(4.5992); },
                  190.583133674},
        // The run ends below the triple point, where SaturationP is 0: the residual is exactly
        // 0 there, so the estimate counts as a root.
        Reference{"temperature_zero_pressure", [] { return SaturationT(0); }, 87.6377285666},
        Reference{"temperature_of_liquid_40", [] { return SaturationTV(40); }, 125.654947911},
        Reference{"temperature_of_vapour_500", [] { return SaturationTV(500); }, 165.470317964}),
    [](const testing::TestParamInfo<Reference>& info) { return std::string(info.param.name); });

TEST(Saturation, MeetsTheCriticalPointExactlyAndStepsDownJustAboveIt) {
    EXPECT_EQ(SaturationP(190.564), 4.5992);
    EXPECT_LT(SaturationP(std::nextafter(190.564, 200.0)), 4.5992);
    EXPECT_EQ(SaturationV(0, 190.564), kCriticalVolume);
    EXPECT_EQ(SaturationV(1, 190.564), kCriticalVolume);
    // Any other selector gives the critical volume across the range.
    EXPECT_EQ(SaturationV(2, 150), kCriticalVolume);
    EXPECT_EQ(SaturationV(-1, 100), kCriticalVolume);
}

TEST(Saturation, InversesUndoTheFormulas) {
    for (double T : {91.0, 100.0, 120.0, 150.0, 180.0, 190.0}) {
        EXPECT_NEAR(SaturationT(SaturationP(T)), T, 1e-9 * T) << T;
        for (std::int64_t phase : {std::int64_t{0}, std::int64_t{1}}) {
            EXPECT_NEAR(SaturationTV(SaturationV(phase, T)), T, 1e-9 * T)
                << "phase " << phase << " at " << T;
        }
    }
}

// Estimates that met the step test without being roots: 0, where they used to be returned.
TEST(Saturation, InversesRefuseEstimatesThatAreNoRoots) {
    // Above the continuation's reach the run ends below the triple point, where SaturationP is
    // 0, 10 MPa away from the target.
    const auto high = detail::solveSaturationT(10);
    EXPECT_EQ(high.status, detail::SolveStatus::NotARoot);
    EXPECT_NEAR(high.estimate, 68.44707071, 1e-6);
    EXPECT_EQ(SaturationT(10), 0);

    const auto negative = detail::solveSaturationT(-1);
    EXPECT_EQ(negative.status, detail::SolveStatus::NotARoot);
    EXPECT_LT(negative.estimate, 1e-12);
    EXPECT_EQ(SaturationT(-1), 0);
}

// At the critical point the saturated volumes change with an infinite slope: a run stops when
// its step in temperature is small, while the volume can still miss by more than the residual
// tolerance. Those estimates lie next to a change of sign, so they are roots.
TEST(Saturation, VolumesNearTheCriticalVolumeFindTheirTemperature) {
    const auto critical = detail::solveSaturationTV(kCriticalVolume);
    EXPECT_EQ(critical.status, detail::SolveStatus::Root);
    EXPECT_NEAR(SaturationTV(kCriticalVolume), 190.564, 1e-9);

    for (double offset : {-0.1, -0.05, -0.02, -1e-3, 1e-3, 0.01, 0.02, 0.1}) {
        const double V = kCriticalVolume + offset;
        const std::int64_t phase = offset > 0 ? 0 : 1;
        const double T = SaturationTV(V);
        ASSERT_GT(T, 190.5) << offset;
        ASSERT_LE(T, 190.564) << offset;
        const double below = SaturationV(phase, T * (1 - 1e-9)) - V;
        const double above = SaturationV(phase, std::min(T * (1 + 1e-9), 190.564)) - V;
        EXPECT_LE(below * above, 0) << offset;
    }
}

TEST(Saturation, VolumesOutsideTheFormulaHaveNoTemperature) {
    // Below the liquid volume and above the vapour volume at the triple point.
    for (double V : {30.0, 70000.0}) {
        const auto r = detail::solveSaturationTV(V);
        EXPECT_EQ(r.status, detail::SolveStatus::PassLimit) << V;
        EXPECT_EQ(r.passes, 500) << V;
        EXPECT_EQ(SaturationTV(V), 0) << V;
    }
}

TEST(Saturation, BadArgumentsGiveZero) {
    for (double x : {kNaN, -kInf, -1.0, 0.0}) {
        EXPECT_EQ(SaturationP(x), 0) << x;
        EXPECT_EQ(SaturationV(0, x), 0) << x;
        EXPECT_EQ(SaturationV(1, x), 0) << x;
        EXPECT_EQ(SaturationTV(x), 0) << x;
    }
    EXPECT_EQ(SaturationV(0, kInf), 0);
    EXPECT_EQ(SaturationTV(kInf), 0);
    for (double P : {kNaN, kInf, -kInf}) {
        EXPECT_EQ(SaturationT(P), 0) << P;
    }
}

}  // namespace
