// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>

#include "calc/RelativeEnergy.h"
#include "core/Globals.h"

namespace {

using caloric::relativeEnergy;

struct Function {
    std::int64_t choice;
    const char* name;
    double (*equationOfState)(double, double);
    double anchor;  // its value at 25 ˚C and 1 bar, as tabulated or derived
};
void PrintTo(const Function& f, std::ostream* os) {
    *os << f.choice << " " << f.name;
}

const Function kFunctions[] = {
    {1, "internal energy", &Globals::Rarozovu_Energy, -77284.68292028457},
    {2, "enthalpy", &Globals::Rarozovu_Enthalpy, -74810.0},
    {3, "entropy", &Globals::Rarozovu_Entropy, 186.26},
    {4, "Helmholtz energy", &Globals::Rarozovu_Helmholtz, -132818.10192028456},
    {5, "Gibbs energy", &Globals::Rarozovu_Gibbs, -130343.419},
};

class RelativeEnergyTest : public ::testing::TestWithParam<Function> {};

TEST_P(RelativeEnergyTest, TheAnchorGivesItsTabulatedValue) {
    const Function& f = GetParam();
    const auto value = relativeEnergy(f.choice, 298.15, 24746.829202845736);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->equationScale, f.equationOfState(298.15, 24746.829202845736));
    if (f.choice == 1) {
        // (U0 + U) - U at the anchor: exact up to the rounding of the first sum.
        EXPECT_NEAR(value->referenceScale, f.anchor, 1e-11);
    } else {
        EXPECT_EQ(value->referenceScale, f.anchor);
    }
}

// Both scales measure the same function from different zeros: differences between two states
// agree, and the first row is the equation of state's value as it comes.
TEST_P(RelativeEnergyTest, TheScalesDifferByAConstant) {
    const Function& f = GetParam();
    const struct { double t, v; } states[] = {{150, 40}, {150, 2000}, {400, 50}, {90, 15}};
    const auto base = relativeEnergy(f.choice, 250, 500);
    ASSERT_TRUE(base.has_value());
    for (const auto& s : states) {
        const auto value = relativeEnergy(f.choice, s.t, s.v);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(value->equationScale, f.equationOfState(s.t, s.v));
        const double onEquation = value->equationScale - base->equationScale;
        const double onReference = value->referenceScale - base->referenceScale;
        EXPECT_NEAR(onReference, onEquation, 1e-9 * std::fabs(f.anchor)) << s.t << " K";
    }
}

INSTANTIATE_TEST_SUITE_P(UHSAG, RelativeEnergyTest, ::testing::ValuesIn(kFunctions));

TEST(RelativeEnergy, OtherChoicesGiveNothing) {
    for (const std::int64_t choice : {0, 6, 7, 9, -1}) {
        EXPECT_FALSE(relativeEnergy(choice, 300, 100).has_value()) << choice;
    }
}

// The anchor is methane at 298.15 K and 0.1 MPa; the derived values follow from H0 and S0.
TEST(RelativeEnergy, TheAnchorConstantsHangTogether) {
    EXPECT_NEAR(
        Globals::Rarozovu_Pressure(caloric::kReferenceTemperature, caloric::kReferenceVolume), 0.1,
        1e-9 * 0.1);
    EXPECT_EQ(caloric::kEnergy0, caloric::kEnthalpy0 - 0.1 * caloric::kReferenceVolume);
    EXPECT_EQ(caloric::kHelmholtz0, caloric::kEnergy0 - 298.15 * caloric::kEntropy0);
    EXPECT_EQ(caloric::kGibbs0, caloric::kEnthalpy0 - 298.15 * caloric::kEntropy0);
}

}  // namespace
