// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>

#include "core/Globals.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using coretest::kInf;
using coretest::kNaN;

// Fills both shared arrays with marks, so that a test sees which elements were written.
class PhaseFunction : public testing::Test {
  protected:
    void SetUp() override {
        Globals::resetToDefaults();
        for (int i = 0; i < 7; ++i) {
            Globals::MolarVolumes[i] = 1000 + i;
            Globals::Fugacity[i] = 2000 + i;
        }
    }
    void TearDown() override { Globals::resetToDefaults(); }

    static void expectOnlyPhaseElementsWritten() {
        for (int i = 2; i < 7; ++i) {
            EXPECT_EQ(Globals::MolarVolumes[i], 1000 + i) << i;
            EXPECT_EQ(Globals::Fugacity[i], 2000 + i) << i;
        }
    }
};

struct Case {
    const char* name;
    double T, P;
    double result;
    std::array<double, 2> volumes;     // liquid, vapour; NaN where no value is published
    std::array<double, 2> fugacities;  // liquid, vapour
    double resultTolerance;            // 0: nine significant digits
};

// A failing case names itself.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class PhaseFunctionCase : public PhaseFunction, public testing::WithParamInterface<Case> {};

void expectValue(double actual, double expected, const char* what) {
    if (std::isnan(expected)) {
        return;
    }
    if (expected == 0) {
        EXPECT_EQ(actual, 0) << what;
    } else {
        EXPECT_NEAR(actual, expected, coretest::within9Digits(expected)) << what;
    }
}

TEST_P(PhaseFunctionCase, GivesFugacityDifferenceAndLeavesThePhases) {
    const Case& c = GetParam();
    const double result = Globals::Function_LV(c.T, c.P);
    if (c.resultTolerance > 0) {
        EXPECT_NEAR(result, c.result, c.resultTolerance);
    } else {
        expectValue(result, c.result, "result");
    }
    expectValue(Globals::MolarVolumes[0], c.volumes[0], "liquid volume");
    expectValue(Globals::MolarVolumes[1], c.volumes[1], "vapour volume");
    expectValue(Globals::Fugacity[0], c.fugacities[0], "liquid fugacity");
    expectValue(Globals::Fugacity[1], c.fugacities[1], "vapour fugacity");
    expectOnlyPhaseElementsWritten();
}

INSTANTIATE_TEST_SUITE_P(
    Examples, PhaseFunctionCase,
    testing::Values(
        // Published to nine significant digits only: half a unit of the last one.
        Case{"near_saturation_150K",
             150,
             1.04,
             -2.57059207e-5,
             {44.824993145, 982.51621650},
             {0.882964154091, 0.882989860012},
             5e-14},
        Case{"below_saturation_150K",
             150,
             1.0,
             0.0267747640527,
             {44.8374769305, 1032.59164990},
             {kNaN, kNaN},
             0},
        // Above the saturation pressure no vapour root is found in nine retries.
        Case{"no_vapour_185K", 185, 4.0, 0, {62.7819999, 0}, {2.69991559, 0}, 0},
        // Above the critical temperature the liquid start is -1: every liquid solve fails,
        // and a failed solve is no liquid root.
        Case{"no_liquid_200K", 200, 5, 0, {0, 182.794768544}, {0, 3.47464573779}, 0},
        // The first liquid solve stalls at a non-root near 30.8 cm³/mol and fails; the first
        // retry, one cm³/mol lower, finds the liquid.
        Case{"liquid_found_on_retry", 184, 27, 0, {45.3791141789, 0}, {kNaN, 0}, 0}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(PhaseFunction, NonPositiveOrNaNInputLeavesTheArraysAsTheyWere) {
    for (const auto& [T, P] : {std::pair{0.0, 1.0}, std::pair{150.0, 0.0}, std::pair{-150.0, 1.0},
                               std::pair{150.0, -1.0}, std::pair{kNaN, 1.0}, std::pair{150.0, kNaN},
                               std::pair{-kInf, 1.0}, std::pair{150.0, -kInf}}) {
        EXPECT_EQ(Globals::Function_LV(T, P), 0) << T << ", " << P;
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(Globals::MolarVolumes[i], 1000 + i) << T << ", " << P;
            EXPECT_EQ(Globals::Fugacity[i], 2000 + i) << T << ", " << P;
        }
    }
}

TEST_F(PhaseFunction, InfiniteInputFindsNoRoot) {
    for (const auto& [T, P] : {std::pair{kInf, 1.0}, std::pair{150.0, kInf}}) {
        EXPECT_EQ(Globals::Function_LV(T, P), 0) << T << ", " << P;
        for (int phase = 0; phase < 2; ++phase) {
            EXPECT_EQ(Globals::MolarVolumes[phase], 0) << T << ", " << P;
            EXPECT_EQ(Globals::Fugacity[phase], 0) << T << ", " << P;
        }
        expectOnlyPhaseElementsWritten();
    }
}

TEST_F(PhaseFunction, ChangesSignAcrossTheSaturationPressure) {
    // Where the two fugacities are equal the two phases coexist; the saturation formula puts
    // that pressure close to 1.04 MPa at 150 K.
    const double below = Globals::Function_LV(150, 1.03);
    const double above = Globals::Function_LV(150, 1.05);
    EXPECT_GT(below, 0);
    EXPECT_LT(above, 0);
}

}  // namespace
