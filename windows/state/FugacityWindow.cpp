// SPDX-License-Identifier: MIT
#include "windows/state/FugacityWindow.h"

#include <QLabel>

#include "core/Globals.h"
#include "resources/Pictures.h"
#include "ui/Number.h"

namespace {

using ui::Kind;

const ui::WindowSpec kWindow{.title = "Fugacities CH4",
                             .width = 465,
                             .height = 660,
                             .placement = ui::Placement::CentredOnActiveScreen};

const StateStepWindow::Config kStateStep{
    .subTripleText = "sub-triple fluid conditions (ice)",
    .lowestPressureTemperature = 90,
    .results = {"FugacityResult", "CoefficientResult"},
    .keepsLastDensity = false,
};

// The pressure-or-volume field comes before the temperature field in the focus order.
// clang-format off
const ui::Control kLayout[] = {
    {.name = "Clear", .kind = Kind::PushButton, .left = 390, .top = 24, .width = 50, .height = 25,
     .text = "clear", .fontSize = 14, .italic = true, .tabIndex = 0},
    {.name = "Fugacity", .kind = Kind::Label, .left = 30, .top = 585, .width = 180, .height = 25,
     .text = "Fugacity", .fontSize = 16},
    {.name = "Coefficient", .kind = Kind::Label, .left = 30, .top = 615, .width = 180,
     .height = 25, .text = "Fugacity coefficient", .fontSize = 16},
    {.name = "FugacityResult", .kind = Kind::Label, .left = 210, .top = 585, .width = 120,
     .height = 25, .fontSize = 16},
    {.name = "CoefficientResult", .kind = Kind::Label, .left = 210, .top = 615, .width = 120,
     .height = 25, .fontSize = 16},
    {.name = "StaticText10", .kind = Kind::Label, .left = 340, .top = 585, .width = 40,
     .height = 25, .text = "MPa", .fontSize = 16},
    {.name = "Definition", .kind = Kind::Label, .left = 20, .top = 20, .width = 243, .height = 25,
     .text = "Definition Fugacity Coefficient:", .fontSize = 16},
    {.name = "Parameter", .kind = Kind::Label, .left = 20, .top = 375, .width = 130, .height = 25,
     .text = "parameter", .fontSize = 16},
    {.name = "dataEntryPV", .kind = Kind::TextField, .left = 160, .top = 375, .width = 120,
     .height = 25, .fontSize = 16, .tabIndex = 1},
    {.name = "Parameter1", .kind = Kind::Label, .left = 20, .top = 475, .width = 130,
     .height = 25, .text = "parameter", .fontSize = 16},
    {.name = "Unit1", .kind = Kind::Label, .left = 289, .top = 475, .width = 76, .height = 25,
     .text = "unit", .fontSize = 16},
    {.name = "PushButton1", .kind = Kind::PushButton, .left = 135, .top = 430, .width = 171,
     .height = 25, .text = "calculation", .fontSize = 14, .tabIndex = 2},
    {.name = "Line1", .kind = Kind::Line, .left = 20, .top = 575, .width = 420, .height = 0},
    {.name = "GroupBox1", .kind = Kind::GroupBox, .left = 20, .top = 125, .width = 292,
     .height = 95, .text = "Select Parameters", .fontSize = 16, .italic = true},
    {.name = "RadioButtonTP", .kind = Kind::RadioButton, .left = 40, .top = 154, .width = 250,
     .height = 25, .text = " Temperature and Pressure", .fontSize = 14, .parent = "GroupBox1",
     .tabIndex = 3},
    {.name = "RadioButtonTV", .kind = Kind::RadioButton, .left = 40, .top = 184, .width = 250,
     .height = 25, .text = " Temperature and Molar Volume", .fontSize = 14,
     .parent = "GroupBox1", .tabIndex = 4},
    {.name = "Unit0", .kind = Kind::Label, .left = 290, .top = 375, .width = 75, .height = 25,
     .text = "unit", .fontSize = 16},
    {.name = "ResultPV", .kind = Kind::Label, .left = 159, .top = 475, .width = 121, .height = 25,
     .fontSize = 16},
    {.name = "Rectangle1", .kind = Kind::Rectangle, .left = 20, .top = 275, .width = 330,
     .height = 85},
    {.name = "sat1", .kind = Kind::Label, .left = 30, .top = 280, .width = 312, .height = 40,
     .text = "Saturation properties below critical point (190.564 K)\rLimits to molar volumes:",
     .fontSize = 12, .parent = "Rectangle1", .multiline = true},
    {.name = "satliq", .kind = Kind::Label, .left = 40, .top = 315, .width = 266, .height = 20,
     .text = "liquid", .fontSize = 12, .colour = ui::kRed, .parent = "Rectangle1"},
    {.name = "satvap", .kind = Kind::Label, .left = 40, .top = 335, .width = 266, .height = 20,
     .text = "vapour", .fontSize = 12, .colour = ui::kRed, .parent = "Rectangle1"},
    {.name = "Temperature", .kind = Kind::Label, .left = 20, .top = 235, .width = 119,
     .height = 25, .text = "Temperature", .fontSize = 16},
    {.name = "dataEntryT", .kind = Kind::TextField, .left = 145, .top = 235, .width = 120,
     .height = 25, .fontSize = 16, .tabIndex = 5},
    {.name = "StaticText1", .kind = Kind::Label, .left = 275, .top = 235, .width = 80,
     .height = 25, .text = "Kelvin", .fontSize = 16},
    {.name = "GroupBox2", .kind = Kind::GroupBox, .left = 365, .top = 195, .width = 80,
     .height = 65, .text = "unit", .fontSize = 14, .italic = true},
    {.name = "Kelvin", .kind = Kind::RadioButton, .left = 372, .top = 217, .width = 70,
     .height = 20, .text = " Kelvin", .fontSize = 12, .chosen = true, .parent = "GroupBox2",
     .tabIndex = 6},
    {.name = "Celsius", .kind = Kind::RadioButton, .left = 372, .top = 236, .width = 70,
     .height = 20, .text = " ˚Celsius", .fontSize = 12, .parent = "GroupBox2", .tabIndex = 7},
    {.name = "Density1", .kind = Kind::Label, .left = 160, .top = 400, .width = 280, .height = 20,
     .text = "corresponding density", .fontSize = 12},
    {.name = "Density2", .kind = Kind::Label, .left = 160, .top = 500, .width = 280, .height = 20,
     .text = "corresponding density", .fontSize = 12},
    {.name = "warning", .kind = Kind::Label, .left = 160, .top = 535, .width = 270, .height = 30,
     .fontSize = 12, .colour = ui::kRed, .multiline = true},
    {.name = "calculate", .kind = Kind::PushButton, .left = 30, .top = 535, .width = 105,
     .height = 30, .text = "calculate", .fontSize = 18, .isDefault = true, .tabIndex = 8},
    {.name = "Canvas1", .kind = Kind::Canvas, .left = 40, .top = 60, .width = 309, .height = 48,
     .picture = &pictures::fugacity1},
};
// clang-format on

}  // namespace

FugacityWindow::FugacityWindow() : StateStepWindow(kWindow, kLayout, kStateStep) {
    onPress("calculate", [this] { calculate_Action(); });
}

FugacityWindow* FugacityWindow::instance() {
    return ui::sharedInstance<FugacityWindow>();
}

// Works on the state point as it stands when pressed (another window may have written it since
// the step) and shows what the fugacity function returns, also at its limits.
void FugacityWindow::calculate_Action() {
    if (!statePointComplete()) {
        label("warning")->setText(kIncompleteStatePoint);
        label("FugacityResult")->clear();
        label("CoefficientResult")->clear();
        return;
    }
    const double f =
        Globals::Rarozovu_Fugacity(Globals::TempKelvin, Globals::PresMPa, Globals::MolarVol);
    label("FugacityResult")->setText(ui::numberText(f));
    label("CoefficientResult")->setText(ui::numberText(f / Globals::PresMPa));
    label("warning")->clear();
}
