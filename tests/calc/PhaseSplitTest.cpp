// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/PhaseSplit.h"

namespace {

using phasesplit::liquidFraction;

TEST(LiquidFraction, IsTheLiquidsShareOfTheVolume) {
    // 40 and 400 cm³/mol making up 100 cm³/mol: 5/6 of the moles are liquid, a third of the
    // volume.
    EXPECT_DOUBLE_EQ(liquidFraction(100, 40, 400).value(), 1.0 / 3);
    EXPECT_DOUBLE_EQ(liquidFraction(40, 40, 400).value(), 1);
    EXPECT_DOUBLE_EQ(liquidFraction(400, 40, 400).value(), 0);
    // Outside the two-phase region the fraction leaves 0 to 1; it is not clipped.
    EXPECT_LT(liquidFraction(500, 40, 400).value(), 0);
    EXPECT_GT(liquidFraction(30, 40, 400).value(), 1);
}

TEST(LiquidFraction, NoneForEqualOrUndefinedVolumes) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(liquidFraction(100, 98.6, 98.6).has_value());
    EXPECT_FALSE(liquidFraction(100, 0, 0).has_value());
    EXPECT_FALSE(liquidFraction(100, nan, 400).has_value());
    EXPECT_FALSE(liquidFraction(100, 40, nan).has_value());
}

}  // namespace
