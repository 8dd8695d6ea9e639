// SPDX-License-Identifier: MIT
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/Globals.h"
#include "tests/support/WindowTest.h"
#include "ui/Number.h"
#include "ui/Window.h"
#include "windows/state/Isochore.h"
#include "windows/state/PressuresWindow.h"

namespace {

using testing_support::click;
using testing_support::find;
using testing_support::pressReturn;
using testing_support::type;

// SetUp opens the pressures window, so every test starts with it active. The accessors look
// widgets up by object name.
class PressuresWindowTest : public testing_support::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        window = PressuresWindow::instance();
        testing_support::openAndWait(window);
    }
    // "dataEntry" holds the molar volume and "dataEntry1" the temperature.
    QLineEdit* volume() { return find<QLineEdit>(window, "dataEntry"); }
    QLineEdit* temperature() { return find<QLineEdit>(window, "dataEntry1"); }
    QString text(const char* name) { return find<QLabel>(window, name)->text(); }
    void calculate() { click(find<QPushButton>(window, "calculate")); }
    void chooseCelsius() { click(find<QRadioButton>(window, "Celsius")); }

    PressuresWindow* window = nullptr;
};

TEST_F(PressuresWindowTest, LimitsToMolarVolumesShowOnlyBelowTheCriticalTemperature) {
    const QString liquid150 = ui::numberText(Globals::SaturationV(1, 150));
    const QString vapour150 = ui::numberText(Globals::SaturationV(0, 150));
    const struct {
        bool celsius;
        const char* typed;
        double kelvin;
        bool shown;
        QString liquid, vapour;
    } cases[] = {
        {false, "150", 150, true, liquid150, vapour150},
        {false, "190.564", 190.564, false, "", ""},
        {false, "190.5", 190.5, true, ui::numberText(Globals::SaturationV(1, 190.5)),
         ui::numberText(Globals::SaturationV(0, 190.5))},
        {false, "80", 80, true, "0", "0"},  // below the triple point: no saturated volumes
        {false, "", 0, true, "0", "0"},
        {true, "", 273.15, false, "", ""},  // an empty Celsius field reads as 0 ˚C
        {true, "-100", 173.15, true, ui::numberText(Globals::SaturationV(1, 173.15)),
         ui::numberText(Globals::SaturationV(0, 173.15))},
    };
    // All cases run in order on one window, so each one sets its unit radio explicitly rather than
    // relying on the previous case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.celsius) {
            chooseCelsius();
        } else {
            click(find<QRadioButton>(window, "Kelvin"));
        }
        type(temperature(), "1");  // so the typed text below is a change even when empty
        type(temperature(), c.typed);
        // Typing alone updates Globals::TempKelvin; no calculate is needed. For example, "-100" in
        // Celsius gives 173.15.
        EXPECT_DOUBLE_EQ(Globals::TempKelvin, c.kelvin);
        // The limits are shown for 190.5 K but hidden at 190.564 K and at 273.15 K.
        if (c.shown) {
            EXPECT_EQ(text("temperaturelimit"), "At temperatures below critical point:");
            EXPECT_EQ(text("liquidlimit"), "  Vm (liquid) < " + c.liquid + " cm³/mol");
            EXPECT_EQ(text("vapourlimit"), "  Vm (vapour) > " + c.vapour + " cm³/mol");
        } else {
            EXPECT_EQ(text("temperaturelimit"), "");
            EXPECT_EQ(text("liquidlimit"), "");
            EXPECT_EQ(text("vapourlimit"), "");
        }
    }
    EXPECT_EQ(liquid150, "44.82505");
}

TEST_F(PressuresWindowTest, CalculateShowsThePressureAndStoresTheStatePoint) {
    type(volume(), "100");
    type(temperature(), "300");
    // Return in the temperature field runs the calculation.
    pressReturn(temperature());
    // The label shows the formatted pressure, while Globals keeps the unrounded value checked on
    // the next line.
    EXPECT_EQ(text("Result"), "20.75536");
    EXPECT_EQ(Globals::PresMPa, Globals::Rarozovu_Pressure(300, 100));
    EXPECT_EQ(Globals::TempKelvin, 300);
    EXPECT_EQ(Globals::MolarVol, 100);
    EXPECT_EQ(text("warning"), "");
}

TEST_F(PressuresWindowTest, NoResultBelow15CubicCentimetresOr85Kelvin) {
    QLabel* result = find<QLabel>(window, "Result");
    const struct {
        const char *v, *t;
        bool computed;
    } cases[] = {
        {"15", "85", true},  {"14.9", "300", false}, {"100", "84.9", false},
        {"20", "300", true}, {"15", "100000", true},  // no upper limit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.v) + " " + c.t);
        type(volume(), c.v);
        type(temperature(), c.t);
        calculate();
        // The inputs are parsed the way the window parses them, so the expected pressure uses the
        // same numbers.
        const double v = ui::parseNumber(c.v), t = ui::parseNumber(c.t);
        if (c.computed) {
            EXPECT_EQ(result->text(), ui::numberText(Globals::Rarozovu_Pressure(t, v)));
            // A computed result is black at 16 px. "no result" is red at 14 px.
            EXPECT_EQ(ui::textColour(result), ui::kBlack);
            EXPECT_EQ(result->font().pixelSize(), 16);
            EXPECT_EQ(Globals::PresMPa, Globals::Rarozovu_Pressure(t, v));
        } else {
            EXPECT_EQ(result->text(), "no result");
            EXPECT_EQ(ui::textColour(result), ui::kRed);
            EXPECT_EQ(result->font().pixelSize(), 14);
        }
    }
}

TEST_F(PressuresWindowTest, MissingInputWarnsAndKeepsTheEarlierPressure) {
    type(volume(), "100");
    type(temperature(), "300");
    calculate();
    // Captured so the failing calculations below can be checked for leaving PresMPa untouched.
    const double earlier = Globals::PresMPa;

    type(volume(), "");
    calculate();
    EXPECT_EQ(text("warning"), "warning: put a number for temperature and molar volume");
    // The emptied volume is still stored, as 0, even though the calculation is refused.
    EXPECT_EQ(Globals::MolarVol, 0);
    EXPECT_EQ(Globals::PresMPa, earlier);

    type(volume(), "100");
    chooseCelsius();
    // -273.15 ˚C is 0 K, which is refused just like an empty field.
    type(temperature(), "-273.15");
    calculate();
    EXPECT_EQ(text("warning"), "warning: put a number for temperature and molar volume");
    EXPECT_EQ(Globals::TempKelvin, 0);
    EXPECT_EQ(Globals::MolarVol, 100);
    EXPECT_EQ(Globals::PresMPa, earlier);
    EXPECT_EQ(text("Result"), "");

    type(temperature(), "0");  // any change takes the warning away
    EXPECT_EQ(text("warning"), "");
}

TEST_F(PressuresWindowTest, ChangingTheUnitReadsTheSameNumberInTheNewUnit) {
    type(volume(), "100");
    type(temperature(), "300");
    calculate();
    // Switching the unit clears the result and keeps 300 K in Globals until the next press. That
    // press reads "300" as ˚Celsius, giving 573.15 K.
    chooseCelsius();
    EXPECT_EQ(text("StaticText4"), "˚Celsius");
    EXPECT_EQ(text("Result"), "");
    EXPECT_EQ(Globals::TempKelvin, 300);
    calculate();
    EXPECT_DOUBLE_EQ(Globals::TempKelvin, 573.15);
    EXPECT_EQ(text("Result"), ui::numberText(Globals::Rarozovu_Pressure(573.15, 100)));
    click(find<QRadioButton>(window, "Kelvin"));
    EXPECT_EQ(text("StaticText4"), "Kelvin");
}

// A temperature typed in ˚Celsius is exactly the kelvin value it names, so a bound stated in
// either unit holds in both (plain addition gives 84.99999999999997 K for -188.15 ˚C).
TEST_F(PressuresWindowTest, ACelsiusTemperatureIsTheKelvinValueItNames) {
    const struct {
        const char* celsius;
        double kelvin;
    } cases[] = {
        {"-188.15", 85},        {"-183.15", 90},
        {"-182.4559", 90.6941}, {"-82.586", 190.564},
        {"26.85", 300},         {"351.85", 625},
        {"-273.15", 0},         {"0.000000000123", 273.15},  // rounded to 1e-9 K
        {"1e7", 1e7 + 273.15},  // beyond the rounding's range: plain addition
    };
    chooseCelsius();
    type(volume(), "100");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.celsius);
        type(temperature(), c.celsius);
        // This uses exact equality rather than EXPECT_DOUBLE_EQ, since the Celsius conversion must
        // land on these kelvin values exactly.
        EXPECT_EQ(Globals::TempKelvin, c.kelvin);
    }
    type(volume(), "15");
    type(temperature(), "-188.15");
    // -188.15 ˚C reaches exactly the inclusive 85 K bound together with 15 cm³/mol, so a pressure
    // is computed.
    calculate();
    EXPECT_EQ(text("Result"), ui::numberText(Globals::Rarozovu_Pressure(85, 15)));
}

TEST_F(PressuresWindowTest, ClearEmptiesTheWindowAndChoosesKelvin) {
    type(volume(), "100");
    chooseCelsius();
    type(temperature(), "-100");
    calculate();
    // Clear resets the unit to Kelvin only after the fields are emptied. The empty temperature was
    // therefore read in ˚Celsius.
    click(find<QPushButton>(window, "Clear"));
    EXPECT_EQ(volume()->text(), "");
    EXPECT_EQ(temperature()->text(), "");
    for (const char* name :
         {"Result", "warning", "temperaturelimit", "liquidlimit", "vapourlimit"}) {
        EXPECT_EQ(text(name), "") << name;
    }
    EXPECT_TRUE(find<QRadioButton>(window, "Kelvin")->isChecked());
    EXPECT_FALSE(find<QRadioButton>(window, "Celsius")->isChecked());
    EXPECT_EQ(text("StaticText4"), "Kelvin");
    EXPECT_EQ(text("Density"), "corresponding density");
    EXPECT_EQ(Globals::MolarVol, 0);
    // The temperature field was emptied while ˚Celsius was still chosen.
    EXPECT_DOUBLE_EQ(Globals::TempKelvin, 273.15);
}

TEST_F(PressuresWindowTest, ActivationSetsTheUnitAndKeepsTypedText) {
    EXPECT_EQ(text("StaticText2"), "cm³/mol");
    type(volume(), "42");
    // PushButton1 opens the Isochore window, which shows the typed volume "42" in ResultV.
    // Reopening the pressures window keeps the typed text.
    click(find<QPushButton>(window, "PushButton1"));
    auto* isochore = Isochore::instance();
    testing_support::waitActive(isochore);
    testing_support::openAndWait(window);
    EXPECT_EQ(volume()->text(), "42");
    EXPECT_EQ(find<QLabel>(isochore, "ResultV")->text(), "42");
}

}  // namespace
