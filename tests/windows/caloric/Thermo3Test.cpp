// SPDX-License-Identifier: MIT
// The speed-of-sound window: the speed of sound and the Joule-Thomson coefficient as the core
// gives them, 0 included.
#include <ostream>

#include "core/Globals.h"
#include "tests/support/StateStepTest.h"
#include "windows/caloric/Thermo3.h"

namespace {

using testing_support::num;

class Thermo3Test : public testing_support::StateStepTest {
  protected:
    void SetUp() override {
        StateStepTest::SetUp();
        openWindow(Thermo3::instance());
    }
};

TEST_F(Thermo3Test, NamesItsRowsAndTheirUnits) {
    EXPECT_EQ(text("Textfunc"), "Speed of Sound");
    EXPECT_EQ(text("StaticText11"), "m/s");
    EXPECT_EQ(text("Textfunc1"), "Joule-Thomson Coefficient");
    EXPECT_EQ(text("Label01"), "K/MPa");
}

struct SoundCase {
    const char* mode;
    const char* t;
    const char* x;  // pressure or molar volume
};
void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.mode << " " << c.t << " K, " << c.x;
}

class SpeedOfSound : public Thermo3Test, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SpeedOfSound, AndJouleThomsonCoefficientAreTheCoresValues) {
    const SoundCase& c = GetParam();
    complete(c.mode, c.t, c.x);
    calculate();
    const double t = ui::parseNumber(c.t);
    const double v = Globals::MolarVol;
    EXPECT_EQ(text("Result"), num(Globals::Rarozovu_Sound(t, v)));
    EXPECT_EQ(text("Result1"), num(Globals::Rarozovu_JouleThomson(t, v)));
    EXPECT_EQ(text("warning"), "");
}

INSTANTIATE_TEST_SUITE_P(BothModes, SpeedOfSound,
                         ::testing::Values(SoundCase{"RadioButtonTP", "300", "5"},
                                           SoundCase{"RadioButtonTP", "120", "10"},  // liquid
                                           SoundCase{"RadioButtonTV", "300", "100"},
                                           SoundCase{"RadioButtonTV", "600", "20"}));

// Inside the two-phase region the square of the speed of sound is not positive at 180 K and
// 80 cm³/mol while the pressure is: the window shows the 0 that the core gives, and the
// Joule-Thomson coefficient beside it.
TEST_F(Thermo3Test, ShowsZeroWhereTheSquaredSpeedIsNotPositive) {
    ASSERT_GT(Globals::Rarozovu_Pressure(180, 80), 0);
    ASSERT_EQ(Globals::Rarozovu_Sound(180, 80), 0);
    complete("RadioButtonTV", "180", "80");
    calculate();
    EXPECT_EQ(text("warning"), "");
    EXPECT_EQ(text("Result"), "0");
    EXPECT_EQ(text("Result1"), num(Globals::Rarozovu_JouleThomson(180, 80)));
}

}  // namespace
