// SPDX-License-Identifier: MIT
#include "windows/caloric/Thermo3.h"

#include <QLabel>

#include "core/Globals.h"
#include "resources/Pictures.h"
#include "ui/Number.h"

namespace {

using ui::Kind;

// 689 high: the second result row ends at 665.
const ui::WindowSpec kWindow{.title = "Joule-Thomson Coefficient and Speed of Sound CH4",
                             .width = 460,
                             .height = 689,
                             .placement = ui::Placement::CentredOnActiveScreen};

const StateStepWindow::Config kStateStep{
    .subTripleText = "sub-triple fluid conditions (solid CH4)",
    .lowestPressureTemperature = 90,
    .results = {"Result", "Result1"},
    .keepsLastDensity = true,
};

// The focus follows the work: mode, temperature and its unit, the second variable, the step,
// "calculate", "clear".
// clang-format off
const ui::Control kLayout[] = {
    {.name = "Clear", .kind = Kind::PushButton, .left = 385, .top = 145, .width = 50, .height = 25,
     .text = "clear", .fontSize = 14, .italic = true, .tabIndex = 9},
    {.name = "Definition", .kind = Kind::Label, .left = 20, .top = 20, .width = 141, .height = 25,
     .text = "Speed of Sound:", .fontSize = 16},
    {.name = "Parameter", .kind = Kind::Label, .left = 20, .top = 395, .width = 130, .height = 25,
     .text = "parameter", .fontSize = 16},
    {.name = "dataEntryT", .kind = Kind::TextField, .left = 145, .top = 255, .width = 120,
     .height = 25, .fontSize = 16, .tabIndex = 3},
    {.name = "dataEntryPV", .kind = Kind::TextField, .left = 160, .top = 395, .width = 120,
     .height = 25, .fontSize = 16, .tabIndex = 6},
    {.name = "Parameter1", .kind = Kind::Label, .left = 20, .top = 495, .width = 130,
     .height = 25, .text = "parameter", .fontSize = 16},
    {.name = "Unit1", .kind = Kind::Label, .left = 290, .top = 495, .width = 75, .height = 25,
     .text = "unit", .fontSize = 16},
    {.name = "PushButton1", .kind = Kind::PushButton, .left = 135, .top = 450, .width = 171,
     .height = 25, .text = "calculation", .fontSize = 14, .tabIndex = 7},
    {.name = "Line1", .kind = Kind::Line, .left = 20, .top = 595, .width = 420, .height = 0},
    {.name = "GroupBox1", .kind = Kind::GroupBox, .left = 20, .top = 145, .width = 292,
     .height = 95, .text = "Select Parameters", .fontSize = 16, .italic = true},
    {.name = "RadioButtonTP", .kind = Kind::RadioButton, .left = 40, .top = 174, .width = 250,
     .height = 25, .text = " Temperature and Pressure", .fontSize = 14, .parent = "GroupBox1",
     .tabIndex = 1},
    {.name = "RadioButtonTV", .kind = Kind::RadioButton, .left = 40, .top = 204, .width = 250,
     .height = 25, .text = " Temperature and Molar Volume", .fontSize = 14,
     .parent = "GroupBox1", .tabIndex = 2},
    {.name = "Unit0", .kind = Kind::Label, .left = 290, .top = 395, .width = 75, .height = 25,
     .text = "unit", .fontSize = 16},
    {.name = "ResultPV", .kind = Kind::Label, .left = 160, .top = 495, .width = 120, .height = 25,
     .fontSize = 16},
    {.name = "Rectangle1", .kind = Kind::Rectangle, .left = 20, .top = 295, .width = 330,
     .height = 85},
    {.name = "sat1", .kind = Kind::Label, .left = 30, .top = 300, .width = 312, .height = 40,
     .text = "Saturation properties below critical point (190.564 K)\rLimits to molar volumes:",
     .fontSize = 12, .parent = "Rectangle1", .multiline = true},
    {.name = "satliq", .kind = Kind::Label, .left = 40, .top = 335, .width = 266, .height = 20,
     .text = "liquid", .fontSize = 12, .colour = ui::kOrangeRed, .parent = "Rectangle1"},
    {.name = "satvap", .kind = Kind::Label, .left = 40, .top = 355, .width = 266, .height = 20,
     .text = "vapour", .fontSize = 12, .colour = ui::kOrangeRed, .parent = "Rectangle1"},
    {.name = "Temperature", .kind = Kind::Label, .left = 20, .top = 255, .width = 119,
     .height = 25, .text = "Temperature", .fontSize = 16},
    {.name = "StaticText1", .kind = Kind::Label, .left = 275, .top = 255, .width = 80,
     .height = 25, .text = "Kelvin", .fontSize = 16},
    {.name = "GroupBox2", .kind = Kind::GroupBox, .left = 360, .top = 220, .width = 80,
     .height = 65, .text = "unit", .fontSize = 14, .italic = true},
    {.name = "Kelvin", .kind = Kind::RadioButton, .left = 367, .top = 240, .width = 70,
     .height = 20, .text = " Kelvin", .fontSize = 12, .chosen = true, .parent = "GroupBox2",
     .tabIndex = 4},
    {.name = "Celsius", .kind = Kind::RadioButton, .left = 367, .top = 260, .width = 70,
     .height = 20, .text = "˚Celsius", .fontSize = 12, .parent = "GroupBox2", .tabIndex = 5},
    {.name = "Density1", .kind = Kind::Label, .left = 160, .top = 420, .width = 280, .height = 20,
     .text = "corresponding density", .fontSize = 12},
    {.name = "Density2", .kind = Kind::Label, .left = 160, .top = 520, .width = 280, .height = 20,
     .text = "corresponding density", .fontSize = 12},
    {.name = "warning", .kind = Kind::Label, .left = 162, .top = 555, .width = 270, .height = 30,
     .fontSize = 12, .colour = ui::kRed, .multiline = true},
    {.name = "calculate", .kind = Kind::PushButton, .left = 30, .top = 555, .width = 105,
     .height = 30, .text = "calculate", .fontSize = 18, .isDefault = true, .tabIndex = 8},
    {.name = "Result", .kind = Kind::Label, .left = 250, .top = 605, .width = 100, .height = 25,
     .fontSize = 16},
    {.name = "Textfunc", .kind = Kind::Label, .left = 40, .top = 605, .width = 200, .height = 25,
     .text = "Speed of Sound", .fontSize = 16},
    {.name = "CanvasSound", .kind = Kind::Canvas, .left = 170, .top = 20, .width = 95,
     .height = 58, .picture = &pictures::sound1},
    {.name = "CanvasJoule", .kind = Kind::Canvas, .left = 230, .top = 90, .width = 82,
     .height = 45, .picture = &pictures::joule1},
    {.name = "StaticText11", .kind = Kind::Label, .left = 355, .top = 605, .width = 65,
     .height = 25, .text = "m/s", .fontSize = 16},
    {.name = "Definition1", .kind = Kind::Label, .left = 20, .top = 90, .width = 193,
     .height = 25, .text = "Joule-Thomson Coefficient:", .fontSize = 16},
    {.name = "Result1", .kind = Kind::Label, .left = 250, .top = 640, .width = 100, .height = 25,
     .fontSize = 16},
    {.name = "Textfunc1", .kind = Kind::Label, .left = 40, .top = 640, .width = 200,
     .height = 25, .text = "Joule-Thomson Coefficient", .fontSize = 16},
    {.name = "Label01", .kind = Kind::Label, .left = 355, .top = 640, .width = 65, .height = 25,
     .text = "K/MPa", .fontSize = 16},
};
// clang-format on

}  // namespace

Thermo3::Thermo3() : PropertyPairWindow(kWindow, kLayout, kStateStep) {}

Thermo3* Thermo3::instance() {
    return ui::sharedInstance<Thermo3>();
}

// Shown as the core gives them: a speed of sound of 0 (its square not positive, inside the
// unstable part of the two-phase region) is shown as 0. Both at temperature and molar volume.
void Thermo3::showResults() {
    const double sound = Globals::Rarozovu_Sound(Globals::TempKelvin, Globals::MolarVol);
    label("Result")->setText(ui::numberText(sound));
    const double jt = Globals::Rarozovu_JouleThomson(Globals::TempKelvin, Globals::MolarVol);
    label("Result1")->setText(ui::numberText(jt));
}
