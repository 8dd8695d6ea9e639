// SPDX-License-Identifier: MIT
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <ostream>
#include <string>

#include "core/Globals.h"
#include "core/Methane.h"
#include "tests/support/StateStepTest.h"
#include "ui/Number.h"
#include "ui/Window.h"
#include "windows/Units.h"
#include "windows/state/FugacityWindow.h"
#include "windows/state/PressuresWindow.h"

namespace {

using testing_support::density;
using testing_support::find;
using testing_support::kWarnCalculate;
using testing_support::kWarnPressure;
using testing_support::kWarnVolume;
using testing_support::liquidLimit;
using testing_support::num;
using testing_support::pressReturn;
using testing_support::type;
using testing_support::vapourLimit;

using methane::kCriticalVolume;

// Every test begins with the fugacity window already open, taken from FugacityWindow::instance()
// after the base set-up has run.
class FugacityWindowTest : public testing_support::StateStepTest {
  protected:
    void SetUp() override {
        StateStepTest::SetUp();
        openWindow(FugacityWindow::instance());
    }
};

// Right after opening, neither parameter mode is chosen, Kelvin is, and every result label is
// blank.
TEST_F(FugacityWindowTest, OpensAsStoredWithNoParameterMode) {
    EXPECT_EQ(window->windowTitle(), "Fugacities CH4");
    EXPECT_EQ(window->content()->size(), QSize(465, 660));
    EXPECT_FALSE(radio("RadioButtonTP")->isChecked());
    EXPECT_FALSE(radio("RadioButtonTV")->isChecked());
    EXPECT_TRUE(radio("Kelvin")->isChecked());
    EXPECT_EQ(button("PushButton1")->text(), "calculation");
    EXPECT_EQ(text("sat1"),
              "Saturation properties below critical point (190.564 K)\nLimits to molar volumes:");
    EXPECT_EQ(text("satliq"), "liquid");
    EXPECT_EQ(text("satvap"), "vapour");
    // Both the liquid limit label and the warning label are drawn in red.
    EXPECT_EQ(ui::textColour(find<QLabel>(window, "satliq")), ui::kRed);
    EXPECT_EQ(ui::textColour(find<QLabel>(window, "warning")), ui::kRed);
    // Streaming the name into the expectation tells which of the four labels was not empty.
    for (const char* name : {"ResultPV", "FugacityResult", "CoefficientResult", "warning"}) {
        EXPECT_EQ(text(name), "") << name;
    }
    EXPECT_EQ(FugacityWindow::instance(), window);
}

// The pressure-or-volume field comes before the temperature field.
TEST_F(FugacityWindowTest, TabGoesFromTheSecondFieldToTheStepAndFromTheTemperatureToItsUnit) {
    // Tab from the second field goes straight to the step button, Tab from the temperature goes to
    // its unit radio, and Tab from Clear wraps back to the second field.
    second()->setFocus();
    QTest::keyClick(second(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button("PushButton1"));
    temperature()->setFocus();
    QTest::keyClick(temperature(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), radio("Kelvin"));
    button("Clear")->setFocus();
    QTest::keyClick(button("Clear"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), second());
}

// This is one row of the phase-label table: the unit radio to pick, the text typed into the
// temperature field, the exact Kelvin value then expected in Globals::TempKelvin, and the texts
// expected in satliq and satvap.
struct PhaseCase {
    const char* unit;
    const char* typed;
    double kelvin;       // stored in Globals
    std::string liquid;  // satliq and satvap afterwards
    std::string vapour;
};
// GoogleTest calls this overload to name a failing case, so the case shows as the unit and the
// typed text, for example Kelvin "90.694".
void PrintTo(const PhaseCase& c, std::ostream* os) {
    *os << c.unit << " \"" << c.typed << "\"";
}

class FugacityPhaseText : public FugacityWindowTest,
                          public ::testing::WithParamInterface<PhaseCase> {};

// Each case starts from the limits at 150 K, typed in the case's unit.
TEST_P(FugacityPhaseText, FollowsTheTypedTemperature) {
    const PhaseCase& c = GetParam();
    choose(c.unit);
    // -123.15 ˚C and 150 K are the same temperature, so in either unit the labels first show the
    // 150 K limits; the cases that keep the labels compare against these.
    type(temperature(), std::string(c.unit) == "Celsius" ? "-123.15" : "150");
    // ASSERT stops the case if the starting labels are wrong, because every later expectation
    // builds on them.
    ASSERT_EQ(text("satliq"), liquidLimit(150));
    type(temperature(), c.typed);
    // The value is compared with exact double equality, so the unit conversion must land on the
    // very value in the table.
    EXPECT_EQ(Globals::TempKelvin, c.kelvin);
    EXPECT_EQ(text("satliq"), c.liquid);
    EXPECT_EQ(text("satvap"), c.vapour);
}

const std::string kSuper = "super-critical fluid conditions";
const std::string kIce = "sub-triple fluid conditions (ice)";

// Bounds traced through the table: 90.6941 K (triple point) and 190.564 K (critical point) both
// still show limits. 190.5640001 K is super-critical and 90.694 K is sub-triple, and each of these
// blanks satvap. An empty or non-numeric Kelvin field stores 0 and -5 stores -5, and all three
// leave the 150 K labels. In Celsius an empty field stores 273.15 K, and -182.46 ˚C is expected as
// kelvinFromCelsius gives it.
INSTANTIATE_TEST_SUITE_P(
    BothUnits, FugacityPhaseText,
    ::testing::Values(
        PhaseCase{"Kelvin", "90.6941", 90.6941, liquidLimit(90.6941), vapourLimit(90.6941)},
        PhaseCase{"Kelvin", "190.564", 190.564, liquidLimit(190.564), vapourLimit(190.564)},
        PhaseCase{"Kelvin", "190.5640001", 190.5640001, kSuper, ""},
        PhaseCase{"Kelvin", "1000", 1000, kSuper, ""},
        PhaseCase{"Kelvin", "90.694", 90.694, kIce, ""},
        PhaseCase{"Kelvin", "0.001", 0.001, kIce, ""},
        // At or below 0 K the labels keep what they show.
        PhaseCase{"Kelvin", "", 0, liquidLimit(150), vapourLimit(150)},
        PhaseCase{"Kelvin", "-5", -5, liquidLimit(150), vapourLimit(150)},
        PhaseCase{"Kelvin", "abc", 0, liquidLimit(150), vapourLimit(150)},
        PhaseCase{"Celsius", "", 273.15, kSuper, ""},  // reads as 0 ˚C
        PhaseCase{"Celsius", "-100", 173.15, liquidLimit(173.15), vapourLimit(173.15)},
        // The triple point typed in ˚Celsius is the triple point, not a hair below it.
        PhaseCase{"Celsius", "-182.4559", 90.6941, liquidLimit(90.6941), vapourLimit(90.6941)},
        PhaseCase{"Celsius", "-182.46", units::kelvinFromCelsius(-182.46), kIce, ""},
        // Typed key by key, "-273.1" (0.05 K) showed the sub-triple text, which then stays.
        PhaseCase{"Celsius", "-273.15", 0, kIce, ""}));

// These are the expected texts for one mode: the two field names, their units, the step button
// caption and the two density labels, where an empty string means a blank label. radio is nullptr
// for the opening state, which is checked before any radio is clicked.
struct ModeTexts {
    const char* radio;  // nullptr: no mode
    const char* parameter;
    const char* unit0;
    const char* parameter1;
    const char* unit1;
    const char* caption;
    const char* density1;
    const char* density2;
};

TEST_F(FugacityWindowTest, TheParameterModeNamesTheFieldsAndTheStep) {
    // The rows run in order: the first runs before any choice is made, and the last TP row comes
    // after TV to show that switching back restores the TP texts. In TP mode Density2 holds the
    // placeholder; in TV mode Density1 does.
    const ModeTexts cases[] = {
        {nullptr, "parameter", "unit", "parameter", "unit", "calculation", "corresponding density",
         "corresponding density"},
        {"RadioButtonTP", "Pressure", "MPa", "Molar Volume", "cm³/mol", "volume calculation", "",
         "corresponding density"},
        {"RadioButtonTV", "Molar Volume", "cm³/mol", "Pressure", "MPa", "pressure calculation",
         "corresponding density", ""},
        {"RadioButtonTP", "Pressure", "MPa", "Molar Volume", "cm³/mol", "volume calculation", "",
         "corresponding density"},
    };
    for (const ModeTexts& c : cases) {
        // SCOPED_TRACE tags every failure in the loop with the mode being checked.
        SCOPED_TRACE(c.radio == nullptr ? "no mode" : c.radio);
        if (c.radio != nullptr) {
            choose(c.radio);
        }
        EXPECT_EQ(text("Parameter"), c.parameter);
        EXPECT_EQ(text("Unit0"), c.unit0);
        EXPECT_EQ(text("Parameter1"), c.parameter1);
        EXPECT_EQ(text("Unit1"), c.unit1);
        EXPECT_EQ(button("PushButton1")->text().toStdString(), c.caption);
        EXPECT_EQ(text("Density1"), c.density1);
        EXPECT_EQ(text("Density2"), c.density2);
    }
}

// Choosing a mode empties both fields; the emptied temperature field has the last word on the
// phase labels and the stored temperature.
TEST_F(FugacityWindowTest, ChoosingAModeEmptiesTheFieldsAndTheResults) {
    // A full TP state point at 300 K and 5 MPa, with a fugacity shown, gives the mode change
    // something to clear.
    complete("RadioButtonTP", "300", "5");
    calculate();
    ASSERT_NE(text("FugacityResult"), "");

    choose("RadioButtonTV");
    EXPECT_EQ(temperature()->text(), "");
    EXPECT_EQ(second()->text(), "");
    for (const char* name : {"ResultPV", "FugacityResult", "CoefficientResult", "warning"}) {
        EXPECT_EQ(text(name), "") << name;
    }
    // In Kelvin the mode change puts the opening words back on the phase labels and stores 0 as
    // the temperature.
    EXPECT_EQ(text("satliq"), "liquid");
    EXPECT_EQ(text("satvap"), "vapour");
    EXPECT_EQ(Globals::TempKelvin, 0);
    // With both fields empty no step has been made, so calculate warns.
    calculate();
    EXPECT_EQ(text("warning"), kWarnCalculate);

    // In Celsius the same mode change ends differently. The emptied field reads as 0 ˚C, so
    // TempKelvin becomes 273.15 and the labels turn super-critical, even though -100 ˚C (173.15 K)
    // was typed just before.
    choose("Celsius");
    type(temperature(), "-100");
    choose("RadioButtonTP");
    EXPECT_EQ(Globals::TempKelvin, 273.15);  // the empty field reads as 0 ˚C
    EXPECT_EQ(text("satliq"), kSuper);
    EXPECT_EQ(text("satvap"), "");
}

// This is one TP volume case: the temperature text, its Kelvin value, the pressure text, and the
// starting volume the window is expected to pass to Rarozovu_Volume.
struct VolumeStep {
    const char* t;
    double kelvin;
    const char* p;
    double firstApproach;
};
void PrintTo(const VolumeStep& c, std::ostream* os) {
    *os << c.t << " K, " << c.p << " MPa";
}

class FugacityVolumeStep : public FugacityWindowTest,
                           public ::testing::WithParamInterface<VolumeStep> {};

// The search starts inside the phase the pressure selects below the critical point, at the
// critical volume from it up.
TEST_P(FugacityVolumeStep, FindsTheMolarVolumeFromItsFirstApproach) {
    const VolumeStep& c = GetParam();
    complete("RadioButtonTP", c.t, c.p);
    // The pressure is parsed from the same text that was typed, so the stored pressure can be
    // compared exactly.
    const double p = ui::parseNumber(c.p);
    // This repeats the search with the expected start, so the shown text must match it digit for
    // digit through num().
    const double v = Globals::Rarozovu_Volume(c.kelvin, p, c.firstApproach);
    // This rules out a case where the search fails and both sides would show 0 alike.
    ASSERT_GT(v, 0);
    EXPECT_EQ(text("ResultPV"), num(v));
    EXPECT_EQ(text("Density2"), density(v));
    // In TP mode only Density2 reports the computed volume, and Density1 stays blank.
    EXPECT_EQ(text("Density1"), "");
    EXPECT_EQ(text("warning"), "");
    EXPECT_EQ(Globals::TempKelvin, c.kelvin);
    EXPECT_EQ(Globals::PresMPa, p);
    EXPECT_EQ(Globals::MolarVol, v);
}

// 190.5 K lies close enough to the critical point that the liquid side, the vapour side and the
// critical volume lead to three different roots (checked below).
const double kPs1905 = Globals::SaturationP(190.5);
// Seventeen significant digits read back as the same double, so the typed pressure equals
// SaturationP(190.5) exactly; the next test checks this round trip.
const std::string kPs1905Text = QString::number(kPs1905, 'g', 17).toStdString();

// Starts traced: at 150 K, 5 MPa starts 0.2 cm³/mol below the liquid saturated volume, and 0.5 MPa
// starts 0.2 above the vapour one. At 190.5 K, 4.59 MPa takes the liquid start, while exactly the
// saturation pressure takes the vapour start. At 190.564 K and at 300 K the start is the critical
// volume.
INSTANTIATE_TEST_SUITE_P(
    FirstApproach, FugacityVolumeStep,
    ::testing::Values(VolumeStep{"150", 150, "5", Globals::SaturationV(1, 150) - 0.2},
                      VolumeStep{"150", 150, "0.5", Globals::SaturationV(0, 150) + 0.2},
                      VolumeStep{"190.5", 190.5, "4.59", Globals::SaturationV(1, 190.5) - 0.2},
                      VolumeStep{"190.5", 190.5, kPs1905Text.c_str(),
                                 Globals::SaturationV(0, 190.5) + 0.2},
                      VolumeStep{"190.564", 190.564, "10", kCriticalVolume},
                      VolumeStep{"300", 300, "5", kCriticalVolume}));

// Without this check the kPs1905 case could pass with the wrong start. Here the vapour start's
// shown result differs from those of both the liquid start and the critical start.
TEST(FugacityVolumeStepCases, TheVapourPressureCaseTellsTheFirstApproachesApart) {
    const double vapour =
        Globals::Rarozovu_Volume(190.5, kPs1905, Globals::SaturationV(0, 190.5) + 0.2);
    const double liquid =
        Globals::Rarozovu_Volume(190.5, kPs1905, Globals::SaturationV(1, 190.5) - 0.2);
    const double critical = Globals::Rarozovu_Volume(190.5, kPs1905, kCriticalVolume);
    EXPECT_NE(num(vapour), num(liquid));
    EXPECT_NE(num(vapour), num(critical));
    // The 17-digit text parses back to the very saturation pressure it was printed from.
    EXPECT_EQ(ui::parseNumber(QString::fromStdString(kPs1905Text)), kPs1905);
}

// Below the triple point both saturated volumes are 0 and the search from -0.2 cm³/mol finds
// nothing: the molar volume 0 is shown and "calculate" refuses.
TEST_F(FugacityWindowTest, AFailedVolumeSearchShowsZeroAndCalculateRefuses) {
    // At 80 K both saturated volumes are 0, so the liquid-side start is 0 - 0.2 = -0.2 cm³/mol,
    // and from there the search returns 0.
    ASSERT_EQ(Globals::Rarozovu_Volume(80, 5, -0.2), 0);
    complete("RadioButtonTP", "80", "5");
    // The failed result is still written: ResultPV reads 0, the density label stays blank, and the
    // pressure is stored while the volume is stored as 0.
    EXPECT_EQ(text("ResultPV"), "0");
    EXPECT_EQ(text("Density2"), "");
    EXPECT_EQ(Globals::MolarVol, 0);
    EXPECT_EQ(Globals::PresMPa, 5);
    // A stored volume of 0 is enough for calculate to refuse.
    calculate();
    EXPECT_EQ(text("warning"), kWarnCalculate);
    EXPECT_EQ(text("FugacityResult"), "");
}

TEST_F(FugacityWindowTest, CelsiusTemperaturesPassTheStepInKelvin) {
    choose("RadioButtonTP");
    choose("Celsius");
    complete("RadioButtonTP", "-150", "5");
    EXPECT_EQ(text("warning"), "");
    // -150 ˚C is 123.15 K. Both the stored temperature and the search start at 123.15 K show that
    // the Celsius text is converted before the step.
    EXPECT_EQ(Globals::TempKelvin, 123.15);
    EXPECT_EQ(text("ResultPV"),
              num(Globals::Rarozovu_Volume(123.15, 5, Globals::SaturationV(1, 123.15) - 0.2)));

    // -273.15 ˚C is 0 K, and the TP step refuses it with the pressure warning.
    type(temperature(), "-273.15");
    step();
    EXPECT_EQ(text("warning"), kWarnPressure);
}

// This is one TV case: the unit radio, the temperature text, the volume text, and whether the
// window computes a pressure for them.
struct PressureStep {
    const char* unit;
    const char* t;
    const char* v;
    bool computed;  // else the shared pressure becomes 0
};
void PrintTo(const PressureStep& c, std::ostream* os) {
    *os << c.t << " " << c.unit << ", " << c.v << " cm³/mol";
}

class FugacityPressureStep : public FugacityWindowTest,
                             public ::testing::WithParamInterface<PressureStep> {};

// A pressure stored earlier by another window is never shown as this state's pressure.
TEST_P(FugacityPressureStep, ComputesThePressureFrom15CubicCentimetresAnd90Kelvin) {
    const PressureStep& c = GetParam();
    choose("RadioButtonTV");
    choose(c.unit);
    // This is a stale pressure as another window might leave it. It must be replaced by the
    // computed pressure or by 0, and never shown.
    Globals::PresMPa = 7;
    complete("RadioButtonTV", c.t, c.v);
    const double v = ui::parseNumber(c.v);
    // 0 is the expected stored and shown pressure when the case lies outside the 90 K and 15
    // cm³/mol bounds.
    const double pressure = c.computed ? Globals::Rarozovu_Pressure(90, v) : 0;
    EXPECT_EQ(Globals::PresMPa, pressure);
    EXPECT_EQ(Globals::MolarVol, v);
    EXPECT_EQ(text("ResultPV"), num(pressure));
    EXPECT_EQ(text("Density1"), density(v));
    EXPECT_EQ(text("Density2"), "");
    // A pressure of 0 makes calculate refuse and leaves both results blank.
    calculate();
    if (c.computed) {
        EXPECT_EQ(text("warning"), "");
    } else {
        EXPECT_EQ(text("warning"), kWarnCalculate);
        EXPECT_EQ(text("FugacityResult"), "");
        EXPECT_EQ(text("CoefficientResult"), "");
    }
}

// Both bounds are inclusive: 90 K with 15 cm³/mol gives a pressure, while 14.9 cm³/mol or 89.9 K
// gives 0. -183.16 ˚C falls 0.01 K below the bound.
INSTANTIATE_TEST_SUITE_P(Bounds, FugacityPressureStep,
                         ::testing::Values(PressureStep{"Kelvin", "90", "15", true},
                                           PressureStep{"Kelvin", "90", "14.9", false},
                                           PressureStep{"Kelvin", "89.9", "15", false},
                                           // -183.15 ˚C is the 90 K the bound names
                                           PressureStep{"Celsius", "-183.15", "15", true},
                                           PressureStep{"Celsius", "-183.16", "15", false}));

// Each row is a step that must be refused with the given warning and must leave the stored state
// point untouched. In TP mode an empty or negative temperature, 0 K, an empty pressure and a
// pressure of 0 all give the pressure warning. In TV mode a negative or non-numeric volume and
// -300 ˚C give the volume warning.
TEST_F(FugacityWindowTest, TheStepRefusesMissingNumbersAndChangesNothing) {
    const struct {
        const char* mode;
        const char* unit;
        const char* t;
        const char* x;
        const char* warning;
    } cases[] = {
        {"RadioButtonTP", "Kelvin", "", "5", kWarnPressure},
        {"RadioButtonTP", "Kelvin", "300", "", kWarnPressure},
        {"RadioButtonTP", "Kelvin", "300", "0", kWarnPressure},
        {"RadioButtonTP", "Kelvin", "-3", "5", kWarnPressure},
        {"RadioButtonTP", "Celsius", "-273.15", "5", kWarnPressure},
        {"RadioButtonTV", "Kelvin", "300", "-100", kWarnVolume},
        {"RadioButtonTV", "Kelvin", "300", "x", kWarnVolume},
        {"RadioButtonTV", "Celsius", "-300", "100", kWarnVolume},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.unit + " \"" + c.t + "\" \"" + c.x + "\"");
        choose(c.mode);
        choose(c.unit);
        type(temperature(), c.t);
        type(second(), c.x);
        // The sentinels are written after typing, because typing in the temperature field stores
        // TempKelvin by itself.
        Globals::TempKelvin = 11;
        Globals::PresMPa = 22;
        Globals::MolarVol = 33;
        step();
        EXPECT_EQ(text("warning"), c.warning);
        // ResultPV stays blank, so a refused step shows no leftover value.
        EXPECT_EQ(text("ResultPV"), "");
        EXPECT_EQ(Globals::TempKelvin, 11);
        EXPECT_EQ(Globals::PresMPa, 22);
        EXPECT_EQ(Globals::MolarVol, 33);
    }
}

// With no mode the step only stores a valid temperature and takes a warning away.
TEST_F(FugacityWindowTest, WithNoModeTheStepOnlyStoresTheTemperature) {
    type(temperature(), "300");
    type(second(), "5");
    calculate();
    // With no mode chosen, calculate warns even though both fields are filled.
    ASSERT_EQ(text("warning"), kWarnCalculate);
    // 1 is a sentinel, and only the step can turn it into 300.
    Globals::TempKelvin = 1;
    step();
    EXPECT_EQ(text("warning"), "");
    EXPECT_EQ(Globals::TempKelvin, 300);
    // Pressure and volume stay 0 and the caption stays generic, because with no mode the step runs
    // no search.
    EXPECT_EQ(Globals::PresMPa, 0);
    EXPECT_EQ(Globals::MolarVol, 0);
    EXPECT_EQ(text("ResultPV"), "");
    EXPECT_EQ(button("PushButton1")->text(), "calculation");

    // With the second field empty the step neither warns nor stores, so the sentinel 1 survives
    // although the temperature field still holds 300.
    type(second(), "");
    Globals::TempKelvin = 1;
    step();
    EXPECT_EQ(text("warning"), "");
    EXPECT_EQ(Globals::TempKelvin, 1);
}

TEST_F(FugacityWindowTest, CalculateShowsTheFugacityAndItsCoefficient) {
    complete("RadioButtonTP", "300", "5");
    pressReturn(second());  // "calculate" is the default button
    // The expected fugacity uses the volume the step stored, and the coefficient is the fugacity
    // over the pressure, here f / 5.
    const double f = Globals::Rarozovu_Fugacity(300, 5, Globals::MolarVol);
    EXPECT_EQ(text("FugacityResult"), num(f));
    EXPECT_EQ(text("CoefficientResult"), num(f / 5));
    // A literal value is checked as well, so a change in both num() and the formula cannot pass
    // unnoticed.
    EXPECT_EQ(text("FugacityResult"), "4.602778");
    EXPECT_EQ(text("warning"), "");

    complete("RadioButtonTV", "200", "40");
    calculate();
    // In TV mode the pressure comes from the step, so the expected values divide by
    // Rarozovu_Pressure(200, 40).
    const double p = Globals::Rarozovu_Pressure(200, 40);
    EXPECT_EQ(text("FugacityResult"), num(Globals::Rarozovu_Fugacity(200, p, 40)));
    EXPECT_EQ(text("CoefficientResult"), num(Globals::Rarozovu_Fugacity(200, p, 40) / p));
}

// What the fugacity function gives at its limits is shown as it comes: at 90 K and 15 cm³/mol
// the logarithm of the coefficient is out of its range and the function returns 0.
TEST_F(FugacityWindowTest, CalculateShowsTheFugacityFunctionAtItsLimitsUnchanged) {
    const double p = Globals::Rarozovu_Pressure(90, 15);
    // This confirms the premise that at this state the fugacity function itself returns 0.
    ASSERT_EQ(Globals::Rarozovu_Fugacity(90, p, 15), 0);
    complete("RadioButtonTV", "90", "15");
    calculate();
    EXPECT_EQ(text("FugacityResult"), "0");
    // 0 / p prints as 0 too, and no warning appears because the state point passed the step.
    EXPECT_EQ(text("CoefficientResult"), "0");
    EXPECT_EQ(text("warning"), "");
}

// "calculate" uses the state point as it stands when pressed, whoever wrote it last.
TEST_F(FugacityWindowTest, CalculateTakesTheSharedStatePointAsItStands) {
    complete("RadioButtonTP", "300", "5");
    const double v = Globals::MolarVol;
    // The pressure is written between the step and calculate; calculate must read it and not the 5
    // MPa it stepped with.
    Globals::PresMPa = 10;  // another window's pressure
    calculate();
    const double f = Globals::Rarozovu_Fugacity(300, 10, v);
    EXPECT_EQ(text("FugacityResult"), num(f));
    EXPECT_EQ(text("CoefficientResult"), num(f / 10));
    // ResultPV still shows the stepped volume, because calculate does not redo the step.
    EXPECT_EQ(text("ResultPV"), num(v));
}

TEST_F(FugacityWindowTest, CalculateRefusesUntilAStepFollowsTheLastEdit) {
    // On a fresh window no step has been made yet.
    calculate();
    EXPECT_EQ(text("warning"), kWarnCalculate);

    complete("RadioButtonTP", "300", "5");
    calculate();
    ASSERT_NE(text("FugacityResult"), "");
    // Every edit of either field empties the computed variable and both results.
    for (QLineEdit* edited : {temperature(), second()}) {
        type(edited, edited == temperature() ? "301" : "6");
        for (const char* name : {"ResultPV", "FugacityResult", "CoefficientResult", "warning"}) {
            EXPECT_EQ(text(name), "") << name;
        }
        // The volume's density label goes back to its placeholder along with the cleared volume.
        EXPECT_EQ(text("Density2"), "corresponding density");
        calculate();
        EXPECT_EQ(text("warning"), kWarnCalculate);
        EXPECT_EQ(text("FugacityResult"), "");
        step();
        calculate();
        EXPECT_EQ(text("warning"), "");
        EXPECT_NE(text("FugacityResult"), "");
    }
}

TEST_F(FugacityWindowTest, AUnitChangeDiscardsTheTypedTemperature) {
    complete("RadioButtonTP", "150", "5");
    choose("Celsius");
    EXPECT_EQ(text("StaticText1"), "˚Celsius");
    // Only the temperature field empties, and the pressure text 5 stays.
    EXPECT_EQ(temperature()->text(), "");
    EXPECT_EQ(second()->text(), "5");
    // The stored temperature, the phase labels and the stepped volume are all reset, so calculate
    // refuses.
    EXPECT_EQ(Globals::TempKelvin, 0);
    EXPECT_EQ(text("satliq"), "liquid");
    EXPECT_EQ(text("satvap"), "vapour");
    EXPECT_EQ(text("ResultPV"), "");
    EXPECT_EQ(text("Density2"), "corresponding density");
    calculate();
    EXPECT_EQ(text("warning"), kWarnCalculate);

    type(temperature(), "-100");
    // -100 ˚C would be 173.15 K, but after switching back to Kelvin TempKelvin reads 0, so the
    // typed value was dropped and not converted.
    choose("Kelvin");
    EXPECT_EQ(text("StaticText1"), "Kelvin");
    EXPECT_EQ(Globals::TempKelvin, 0);
}

TEST_F(FugacityWindowTest, ClearKeepsModeAndUnitAndEmptiesTheStatePoint) {
    for (const char* mode : {"RadioButtonTP", "RadioButtonTV"}) {
        SCOPED_TRACE(mode);
        choose(mode);
        choose("Celsius");
        // 26.85 ˚C is 300 K, and 100 reads as MPa in TP mode and as cm³/mol in TV mode.
        complete(mode, "26.85", "100");
        calculate();
        ASSERT_NE(text("FugacityResult"), "");
        clear();
        EXPECT_EQ(temperature()->text(), "");
        EXPECT_EQ(second()->text(), "");
        for (const char* name : {"ResultPV", "FugacityResult", "CoefficientResult", "warning"}) {
            EXPECT_EQ(text(name), "") << name;
        }
        EXPECT_EQ(text("satliq"), "liquid");
        EXPECT_EQ(text("satvap"), "vapour");
        const bool tp = std::string(mode) == "RadioButtonTP";
        // The density placeholders return to the chosen mode's own pattern, not to the no-mode
        // one.
        EXPECT_EQ(text("Density1"), tp ? "" : "corresponding density");
        EXPECT_EQ(text("Density2"), tp ? "corresponding density" : "");
        EXPECT_EQ(Globals::TempKelvin, 0);
        EXPECT_EQ(Globals::PresMPa, 0);
        EXPECT_EQ(Globals::MolarVol, 0);
        EXPECT_TRUE(radio(mode)->isChecked());
        EXPECT_TRUE(radio("Celsius")->isChecked());
        EXPECT_EQ(text("StaticText1"), "˚Celsius");
        EXPECT_EQ(text("Parameter"), tp ? "Pressure" : "Molar Volume");
        calculate();
        EXPECT_EQ(text("warning"), kWarnCalculate);
        // No mode or unit has to be chosen again before a new state point is accepted.
        complete(mode, "26.85", "100");  // works at once
        EXPECT_EQ(Globals::TempKelvin, 300);
        EXPECT_NE(text("ResultPV"), "");
        // Returning to Kelvin makes the next pass's choice of Celsius a real change of unit again.
        choose("Kelvin");
    }
}

// No activation handler: coming back from another window changes nothing.
TEST_F(FugacityWindowTest, BecomingActiveAgainChangesNothing) {
    complete("RadioButtonTP", "300", "5");
    calculate();
    const std::string fugacity = text("FugacityResult");
    // Activating another window and then this one again is the event under test.
    testing_support::openAndWait(PressuresWindow::instance());
    testing_support::openAndWait(window);
    EXPECT_EQ(text("FugacityResult"), fugacity);
    EXPECT_EQ(temperature()->text(), "300");
    // ResultPV still matches the stored volume after the round trip.
    EXPECT_EQ(text("ResultPV"), num(Globals::MolarVol));
}

}  // namespace
