// SPDX-License-Identifier: MIT
// The heat-capacity window: cv and cp in either unit, and the unit switch, which converts the
// texts on show once per change of choice.
#include <cmath>
#include <ostream>
#include <string>

#include "core/Globals.h"
#include "core/Methane.h"
#include "tests/support/StateStepTest.h"
#include "windows/caloric/Thermo2.h"

namespace {

using testing_support::num;

using methane::kMolarMass;

// The text of a shown value after a switch, as the user would work it out from the shown text.
std::string toPerMass(const std::string& shown) {
    return num(ui::parseNumber(QString::fromStdString(shown)) / kMolarMass);
}
std::string toPerMole(const std::string& shown) {
    return num(ui::parseNumber(QString::fromStdString(shown)) * kMolarMass);
}

class Thermo2Test : public testing_support::StateStepTest {
  protected:
    void SetUp() override {
        StateStepTest::SetUp();
        openWindow(Thermo2::instance());
    }
    void expectUnit(const char* unit) {
        EXPECT_EQ(text("StaticText11"), unit);
        EXPECT_EQ(text("Label01"), unit);
    }
};

TEST_F(Thermo2Test, OpensWithBothRowsInJoulePerMoleKelvin) {
    EXPECT_TRUE(radio("Jmol")->isChecked());
    EXPECT_FALSE(radio("kJkg")->isChecked());
    EXPECT_EQ(radio("Jmol")->text(), " J/mol K");
    EXPECT_EQ(radio("kJkg")->text(), " kJ/kg K");
    expectUnit("J/mol K");
    EXPECT_EQ(text("Textfunc"), "Heat Capacity (Cv)");
    EXPECT_EQ(text("Textfunc1"), "Heat Capacity (Cp)");
}

struct HeatCapacityCase {
    const char* mode;
    const char* t;
    const char* x;  // pressure or molar volume
    bool perMass;
};
void PrintTo(const HeatCapacityCase& c, std::ostream* os) {
    *os << c.mode << " " << c.t << " K, " << c.x << (c.perMass ? ", kJ/kg K" : ", J/mol K");
}

class HeatCapacities : public Thermo2Test,
                       public ::testing::WithParamInterface<HeatCapacityCase> {};

// The unit chosen before "calculate" decides how the values are shown; the unit labels stay.
TEST_P(HeatCapacities, AreTheCoresValuesInTheUnitChosen) {
    const HeatCapacityCase& c = GetParam();
    if (c.perMass) {
        choose("kJkg");
    }
    complete(c.mode, c.t, c.x);
    calculate();
    const double t = ui::parseNumber(c.t);
    const double v = Globals::MolarVol;
    const double divisor = c.perMass ? kMolarMass : 1;
    EXPECT_EQ(text("Result"), num(Globals::Rarozovu_Cv(t, v) / divisor));
    EXPECT_EQ(text("Result1"), num(Globals::Rarozovu_Cp(t, v) / divisor));
    EXPECT_EQ(text("warning"), "");
    expectUnit(c.perMass ? "kJ/kg K" : "J/mol K");
}

INSTANTIATE_TEST_SUITE_P(BothModesBothUnits, HeatCapacities,
                         ::testing::Values(HeatCapacityCase{"RadioButtonTP", "300", "5", false},
                                           HeatCapacityCase{"RadioButtonTP", "150", "5",
                                                            true},  // liquid
                                           HeatCapacityCase{"RadioButtonTV", "300", "100", false},
                                           HeatCapacityCase{"RadioButtonTV", "500", "40", true}));

// Each switch converts the texts on show; going back and forth settles after the first round on
// two texts per row instead of drifting, and stays within the last shown digit of the first one.
TEST_F(Thermo2Test, SwitchingUnitsBackAndForthDoesNotDrift) {
    const struct {
        const char* t;
        const char* p;
    } states[] = {{"300", "5"}, {"150", "5"}, {"120", "0.1"}, {"400", "100"}, {"200", "4.6"}};
    choose("RadioButtonTP");
    for (const auto& s : states) {
        SCOPED_TRACE(std::string(s.t) + " K, " + s.p + " MPa");
        complete("RadioButtonTP", s.t, s.p);
        calculate();
        const std::string cv = text("Result"), cp = text("Result1");
        ASSERT_EQ(cv, num(Globals::Rarozovu_Cv(Globals::TempKelvin, Globals::MolarVol)));

        choose("kJkg");
        expectUnit("kJ/kg K");
        const std::string cvMass = text("Result"), cpMass = text("Result1");
        EXPECT_EQ(cvMass, toPerMass(cv));
        EXPECT_EQ(cpMass, toPerMass(cp));
        choose("Jmol");
        expectUnit("J/mol K");
        const std::string cvBack = text("Result"), cpBack = text("Result1");
        EXPECT_EQ(cvBack, toPerMole(cvMass));
        EXPECT_EQ(cpBack, toPerMole(cpMass));
        for (const auto& [back, first] : {std::pair{cvBack, cv}, std::pair{cpBack, cp}}) {
            const double b = ui::parseNumber(QString::fromStdString(back));
            const double f = ui::parseNumber(QString::fromStdString(first));
            EXPECT_LE(std::fabs(b - f), 1e-6 * std::fabs(f)) << back << " after " << first;
        }
        for (int round = 0; round < 3; ++round) {
            choose("kJkg");
            EXPECT_EQ(text("Result"), toPerMass(cvBack));
            EXPECT_EQ(text("Result1"), toPerMass(cpBack));
            choose("Jmol");
            EXPECT_EQ(text("Result"), cvBack);
            EXPECT_EQ(text("Result1"), cpBack);
        }
    }
}

// A click on the unit already chosen converts nothing.
TEST_F(Thermo2Test, ClickingTheChosenUnitChangesNothing) {
    complete("RadioButtonTP", "300", "5");
    calculate();
    const std::string cv = text("Result"), cp = text("Result1");
    choose("Jmol");
    EXPECT_EQ(text("Result"), cv);
    EXPECT_EQ(text("Result1"), cp);
    choose("kJkg");
    const std::string cvMass = text("Result");
    choose("kJkg");
    EXPECT_EQ(text("Result"), cvMass);
    EXPECT_EQ(text("Result1"), toPerMass(cp));
}

// Each row is converted on its own: an empty row stays empty, the other is converted.
TEST_F(Thermo2Test, SwitchingConvertsEachRowOnItsOwn) {
    choose("kJkg");
    expectUnit("kJ/kg K");
    EXPECT_EQ(text("Result"), "");
    EXPECT_EQ(text("Result1"), "");

    choose("Jmol");
    complete("RadioButtonTV", "300", "100");
    calculate();
    const std::string cp = text("Result1");
    Globals::PresMPa = 0;
    calculate();  // refused: the first row is emptied, the second kept
    ASSERT_EQ(text("Result"), "");
    ASSERT_EQ(text("Result1"), cp);
    choose("kJkg");
    EXPECT_EQ(text("Result"), "");
    EXPECT_EQ(text("Result1"), toPerMass(cp));
    expectUnit("kJ/kg K");
}

// The unit of the results outlasts "clear", a new mode and the window becoming active again.
TEST_F(Thermo2Test, TheUnitChoiceStaysWithTheWindow) {
    choose("kJkg");
    complete("RadioButtonTP", "300", "5");
    clear();
    choose("RadioButtonTV");
    testing_support::openAndWait(Thermo2::instance());
    EXPECT_TRUE(radio("kJkg")->isChecked());
    expectUnit("kJ/kg K");
    complete("RadioButtonTV", "300", "100");
    testing_support::pressReturn(second());  // "calculate" is the default button
    EXPECT_EQ(text("Result"), num(Globals::Rarozovu_Cv(300, 100) / kMolarMass));
}

}  // namespace
