// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "core/Globals.h"

// Sets the scalar temperature, pressure and molar volume, one entry of each array and the window
// choice, then checks that resetToDefaults returns all of them, and all seven entries of both
// arrays, to zero.
TEST(SharedState, ResetPutsEveryPropertyBackToZero) {
    Globals::TempKelvin = 300;
    Globals::PresMPa = 20;
    Globals::MolarVol = 100;
    Globals::MolarVolumes[1] = 5;
    Globals::Fugacity[0] = 3;
    Globals::WindowChoice = 7;
    Globals::resetToDefaults();
    EXPECT_EQ(Globals::TempKelvin, 0);
    EXPECT_EQ(Globals::PresMPa, 0);
    EXPECT_EQ(Globals::MolarVol, 0);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Globals::MolarVolumes[i], 0);
        EXPECT_EQ(Globals::Fugacity[i], 0);
    }
    EXPECT_EQ(Globals::WindowChoice, 0);
}
