// SPDX-License-Identifier: MIT
// The state-variable step as the caloric windows configure it: its own phase text below the
// triple point, a 260 K bound of the pressure computation, the result labels `Result` and
// `Result1`, and a density that stays when the typed volume is deleted. A small window with the
// frame's controls and a heat-capacity "calculate" stands in for the caloric windows.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "core/Globals.h"
#include "tests/support/WindowTest.h"
#include "ui/Number.h"
#include "windows/StateStepWindow.h"

namespace {

using testing_support::click;
using testing_support::find;
using testing_support::type;
using ui::Kind;

// The height 720 holds the lowest label, Result1, whose bottom lies at 680 + 25 = 705.
const ui::WindowSpec kWindow{.title = "Heat Capacity CH4", .width = 490, .height = 720};

// clang-format off
const ui::Control kLayout[] = {
    {.name = "Clear", .kind = Kind::PushButton, .left = 419, .top = 190, .width = 50, .height = 25,
     .text = "clear", .fontSize = 14, .italic = true},
    {.name = "Parameter", .kind = Kind::Label, .left = 20, .top = 435, .width = 130, .height = 25,
     .text = "parameter", .fontSize = 16},
    {.name = "dataEntryT", .kind = Kind::TextField, .left = 145, .top = 295, .width = 120,
     .height = 25, .fontSize = 16},
    {.name = "dataEntryPV", .kind = Kind::TextField, .left = 160, .top = 435, .width = 120,
     .height = 25, .fontSize = 16},
    {.name = "Parameter1", .kind = Kind::Label, .left = 20, .top = 535, .width = 130,
     .height = 25, .text = "parameter", .fontSize = 16},
    {.name = "Unit1", .kind = Kind::Label, .left = 290, .top = 535, .width = 75, .height = 25,
     .text = "unit", .fontSize = 16},
    {.name = "PushButton1", .kind = Kind::PushButton, .left = 135, .top = 490, .width = 171,
     .height = 25, .text = "calculation", .fontSize = 14},
    {.name = "Unit0", .kind = Kind::Label, .left = 290, .top = 435, .width = 75, .height = 25,
     .text = "unit", .fontSize = 16},
    {.name = "ResultPV", .kind = Kind::Label, .left = 160, .top = 535, .width = 120, .height = 25,
     .fontSize = 16},
    {.name = "satliq", .kind = Kind::Label, .left = 40, .top = 375, .width = 266, .height = 20,
     .text = "liquid", .fontSize = 12, .colour = ui::kRed},
    {.name = "satvap", .kind = Kind::Label, .left = 40, .top = 395, .width = 266, .height = 20,
     .text = "vapour", .fontSize = 12, .colour = ui::kRed},
    {.name = "StaticText1", .kind = Kind::Label, .left = 275, .top = 295, .width = 80,
     .height = 25, .text = "Kelvin", .fontSize = 16},
    {.name = "GroupBox2", .kind = Kind::GroupBox, .left = 375, .top = 270, .width = 80,
     .height = 65, .text = "unit", .fontSize = 14, .italic = true},
    {.name = "Kelvin", .kind = Kind::RadioButton, .left = 382, .top = 290, .width = 70,
     .height = 20, .text = " Kelvin", .fontSize = 12, .chosen = true, .parent = "GroupBox2"},
    {.name = "Celsius", .kind = Kind::RadioButton, .left = 382, .top = 310, .width = 70,
     .height = 20, .text = " ˚Celsius", .fontSize = 12, .parent = "GroupBox2"},
    {.name = "Density1", .kind = Kind::Label, .left = 160, .top = 460, .width = 280, .height = 20,
     .text = "corresponding density", .fontSize = 12},
    {.name = "Density2", .kind = Kind::Label, .left = 160, .top = 560, .width = 280, .height = 20,
     .text = "corresponding density", .fontSize = 12},
    {.name = "warning", .kind = Kind::Label, .left = 160, .top = 595, .width = 270, .height = 30,
     .fontSize = 12, .colour = ui::kRed, .multiline = true},
    {.name = "calculate", .kind = Kind::PushButton, .left = 30, .top = 595, .width = 105,
     .height = 30, .text = "calculate", .fontSize = 18, .isDefault = true},
    {.name = "Result", .kind = Kind::Label, .left = 175, .top = 650, .width = 85, .height = 25,
     .fontSize = 16},
    {.name = "GroupBox1", .kind = Kind::GroupBox, .left = 20, .top = 185, .width = 292,
     .height = 95, .text = "Select Parameters", .fontSize = 16, .italic = true},
    {.name = "RadioButtonTP", .kind = Kind::RadioButton, .left = 40, .top = 214, .width = 250,
     .height = 25, .text = " Temperature and Pressure", .fontSize = 14, .parent = "GroupBox1"},
    {.name = "RadioButtonTV", .kind = Kind::RadioButton, .left = 40, .top = 244, .width = 250,
     .height = 25, .text = " Temperature and Molar Volume", .fontSize = 14,
     .parent = "GroupBox1"},
    {.name = "Result1", .kind = Kind::Label, .left = 175, .top = 680, .width = 85, .height = 25,
     .fontSize = 16},
};
// clang-format on

class HeatCapacityFixture : public StateStepWindow {
  public:
    // The third argument configures the shared step: the text shown below the triple point, 260 K
    // as the lowest temperature whose pressure is computed, the two labels that edits and "clear"
    // empty, and keeping the last density when the typed volume is deleted.
    HeatCapacityFixture()
        : StateStepWindow(kWindow, kLayout,
                          {.subTripleText = "sub-triple fluid conditions (solid cH4)",
                           .lowestPressureTemperature = 260,
                           .results = {"Result", "Result1"},
                           .keepsLastDensity = true}) {
        // The handler reads the shared globals at the moment of the click, so it uses the state
        // point as it stands then.
        onPress("calculate", [this] {
            // When it refuses, only Result is emptied; Result1 keeps its text and the warning is
            // set.
            if (!statePointComplete()) {
                label("warning")->setText(kIncompleteStatePoint);
                label("Result")->clear();
                return;
            }
            // Both results read only TempKelvin and MolarVol, so the pressure matters only through
            // the completeness check.
            label("Result")->setText(
                ui::numberText(Globals::Rarozovu_Cv(Globals::TempKelvin, Globals::MolarVol)));
            label("Result1")->setText(
                ui::numberText(Globals::Rarozovu_Cp(Globals::TempKelvin, Globals::MolarVol)));
            // Clearing on success removes a refusal left by an earlier click.
            label("warning")->clear();
        });
    }
};

class StateStepWindowTest : public testing_support::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Each test builds its own window rather than reusing a shared instance, so no widget text
        // carries over between tests.
        window = new HeatCapacityFixture;
        testing_support::openAndWait(window);
    }
    QLineEdit* temperature() { return find<QLineEdit>(window, "dataEntryT"); }
    QLineEdit* second() { return find<QLineEdit>(window, "dataEntryPV"); }
    std::string text(const char* name) { return find<QLabel>(window, name)->text().toStdString(); }
    void choose(const char* radio) { click(find<QRadioButton>(window, radio)); }
    void step() { click(find<QPushButton>(window, "PushButton1")); }
    void calculate() { click(find<QPushButton>(window, "calculate")); }

    HeatCapacityFixture* window = nullptr;
};

TEST_F(StateStepWindowTest, BelowTheTriplePointShowsTheWindowsOwnText) {
    // Since 90.694 gives the window's own text and 90.6941 a saturated liquid volume, the triple
    // point lies between the two typed temperatures.
    type(temperature(), "90.694");
    EXPECT_EQ(text("satliq"), "sub-triple fluid conditions (solid cH4)");
    EXPECT_EQ(text("satvap"), "");
    type(temperature(), "90.6941");
    EXPECT_EQ(
        text("satliq"),
        "liquid = " + ui::numberText(Globals::SaturationV(1, 90.6941)).toStdString() + " cm³/mol");
}

// From 260 K up the pressure is computed; below, the shared pressure becomes 0 whatever an
// earlier step or another window left there, and "calculate" refuses.
TEST_F(StateStepWindowTest, TheStepComputesThePressureFromTheWindowsLowestTemperature) {
    // At 260 K, 15 cm³/mol is computed while 14.9 is refused; 259.9 K falls just below the bound
    // and 90 K far below it.
    const struct {
        const char* t;
        const char* v;
        bool computed;
    } cases[] = {{"260", "15", true},
                 {"259.9", "15", false},
                 {"260", "14.9", false},
                 {"300", "100", true},
                 {"90", "100", false}};
    // In the TV mode the second field is a molar volume, and the step turns the temperature and
    // volume into a pressure.
    choose("RadioButtonTV");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.t) + " K, " + c.v + " cm³/mol");
        // Storing 7 before each step shows that a refused step writes 0 over a value left earlier
        // instead of keeping it.
        Globals::PresMPa = 7;
        type(temperature(), c.t);
        type(second(), c.v);
        step();
        // Parsing the typed texts here gives the same doubles that were typed, so the pressure
        // compares exactly.
        const double t = ui::parseNumber(c.t), v = ui::parseNumber(c.v);
        const double pressure = c.computed ? Globals::Rarozovu_Pressure(t, v) : 0;
        EXPECT_EQ(Globals::PresMPa, pressure);
        // ResultPV shows the pressure in numberText form, "0" when it is not computed.
        EXPECT_EQ(text("ResultPV"), ui::numberText(pressure).toStdString());
        // Calculate follows the step: a computed pressure lets it fill Result, and a refused one
        // leaves the warning and an empty Result.
        calculate();
        if (c.computed) {
            EXPECT_EQ(text("warning"), "");
            EXPECT_EQ(text("Result"), ui::numberText(Globals::Rarozovu_Cv(t, v)).toStdString());
        } else {
            EXPECT_EQ(text("warning"), StateStepWindow::kIncompleteStatePoint);
            EXPECT_EQ(text("Result"), "");
        }
    }
}

TEST_F(StateStepWindowTest, EditsAndClearEmptyTheWindowsResultLabels) {
    // In the TP mode the second field is a pressure, and 300 K with 5 MPa makes a complete state
    // point.
    choose("RadioButtonTP");
    type(temperature(), "300");
    type(second(), "5");
    step();
    calculate();
    ASSERT_NE(text("Result"), "");
    ASSERT_NE(text("Result1"), "");
    // Editing a field empties both results before any new step, so old results never stand beside
    // changed input.
    type(second(), "6");
    EXPECT_EQ(text("Result"), "");
    EXPECT_EQ(text("Result1"), "");

    // A new step and calculate fill the results again, so Clear has something to empty.
    step();
    calculate();
    ASSERT_NE(text("Result1"), "");
    click(find<QPushButton>(window, "Clear"));
    EXPECT_EQ(text("Result"), "");
    EXPECT_EQ(text("Result1"), "");
    // Clear also resets the shared pressure, not only the labels.
    EXPECT_EQ(Globals::PresMPa, 0);
}

// Deleting the typed molar volume leaves the density of the last positive one.
TEST_F(StateStepWindowTest, DeletingTheMolarVolumeKeepsTheLastDensity) {
    choose("RadioButtonTV");
    type(second(), "12");
    // 1.3369 g/cm³ times 12 cm³/mol gives 16.0428 g, the same mass per mole as 160.428 kg/m³ at
    // 100 cm³/mol.
    EXPECT_EQ(text("Density1"), "corresponding density = 1.3369 g/cm³");
    type(second(), "");
    // keepsLastDensity = true in the constructor is what keeps this text after the field is
    // emptied.
    EXPECT_EQ(text("Density1"), "corresponding density = 1.3369 g/cm³");
    // Typing the volume does not fill Density2.
    EXPECT_EQ(text("Density2"), "");
    click(find<QPushButton>(window, "Clear"));
    // Clear sets the kept density back to the bare caption.
    EXPECT_EQ(text("Density1"), "corresponding density");
}

}  // namespace
