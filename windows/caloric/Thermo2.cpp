// SPDX-License-Identifier: MIT
#include "windows/caloric/Thermo2.h"

#include <QLabel>
#include <QRadioButton>

#include "core/Globals.h"
#include "resources/Pictures.h"
#include "ui/Number.h"

namespace {

using caloric::Basis;
using ui::Kind;

const ui::WindowSpec kWindow{.title = "Heat Capacity CH4",
                             .width = 490,
                             .height = 720,
                             .placement = ui::Placement::CentredOnActiveScreen};

const StateStepWindow::Config kStateStep{
    .subTripleText = "sub-triple fluid conditions (solid cH4)",
    .lowestPressureTemperature = 260,
    .results = {"Result", "Result1"},
    .keepsLastDensity = true,
};

// The focus follows the work: mode, temperature and its unit, the second variable, the step,
// "calculate", the unit of the results, "clear".
// clang-format off
const ui::Control kLayout[] = {
    {.name = "Clear", .kind = Kind::PushButton, .left = 419, .top = 190, .width = 50, .height = 25,
     .text = "clear", .fontSize = 14, .italic = true, .tabIndex = 11},
    {.name = "Definition", .kind = Kind::Label, .left = 20, .top = 20, .width = 200, .height = 25,
     .text = "Definition Heat Capacity:\r", .fontSize = 16},
    {.name = "Parameter", .kind = Kind::Label, .left = 20, .top = 435, .width = 130, .height = 25,
     .text = "parameter", .fontSize = 16},
    {.name = "dataEntryT", .kind = Kind::TextField, .left = 145, .top = 295, .width = 120,
     .height = 25, .fontSize = 16, .tabIndex = 3},
    {.name = "dataEntryPV", .kind = Kind::TextField, .left = 160, .top = 435, .width = 120,
     .height = 25, .fontSize = 16, .tabIndex = 6},
    {.name = "Parameter1", .kind = Kind::Label, .left = 20, .top = 535, .width = 130,
     .height = 25, .text = "parameter", .fontSize = 16},
    {.name = "Unit1", .kind = Kind::Label, .left = 290, .top = 535, .width = 75, .height = 25,
     .text = "unit", .fontSize = 16},
    {.name = "PushButton1", .kind = Kind::PushButton, .left = 135, .top = 490, .width = 171,
     .height = 25, .text = "calculation", .fontSize = 14, .tabIndex = 7},
    {.name = "Line1", .kind = Kind::Line, .left = 20, .top = 635, .width = 440, .height = 0},
    {.name = "Unit0", .kind = Kind::Label, .left = 290, .top = 435, .width = 75, .height = 25,
     .text = "unit", .fontSize = 16},
    {.name = "ResultPV", .kind = Kind::Label, .left = 160, .top = 535, .width = 120, .height = 25,
     .fontSize = 16},
    {.name = "Rectangle1", .kind = Kind::Rectangle, .left = 20, .top = 335, .width = 330,
     .height = 85},
    {.name = "sat1", .kind = Kind::Label, .left = 30, .top = 340, .width = 312, .height = 40,
     .text = "Saturation properties below critical point (190.564 K)\rLimits to molar volumes:",
     .fontSize = 12, .parent = "Rectangle1", .multiline = true},
    {.name = "satliq", .kind = Kind::Label, .left = 40, .top = 375, .width = 266, .height = 20,
     .text = "liquid", .fontSize = 12, .colour = ui::kRed, .parent = "Rectangle1"},
    {.name = "satvap", .kind = Kind::Label, .left = 40, .top = 395, .width = 266, .height = 20,
     .text = "vapour", .fontSize = 12, .colour = ui::kRed, .parent = "Rectangle1"},
    {.name = "Temperature", .kind = Kind::Label, .left = 20, .top = 295, .width = 119,
     .height = 25, .text = "Temperature", .fontSize = 16},
    {.name = "StaticText1", .kind = Kind::Label, .left = 275, .top = 295, .width = 80,
     .height = 25, .text = "Kelvin", .fontSize = 16},
    {.name = "GroupBox2", .kind = Kind::GroupBox, .left = 375, .top = 270, .width = 80,
     .height = 65, .text = "unit", .fontSize = 14, .italic = true},
    {.name = "Kelvin", .kind = Kind::RadioButton, .left = 382, .top = 290, .width = 70,
     .height = 20, .text = " Kelvin", .fontSize = 12, .chosen = true, .parent = "GroupBox2",
     .tabIndex = 4},
    {.name = "Celsius", .kind = Kind::RadioButton, .left = 382, .top = 310, .width = 70,
     .height = 20, .text = " ˚Celsius", .fontSize = 12, .parent = "GroupBox2", .tabIndex = 5},
    {.name = "Density1", .kind = Kind::Label, .left = 160, .top = 460, .width = 280, .height = 20,
     .text = "corresponding density", .fontSize = 12},
    {.name = "Density2", .kind = Kind::Label, .left = 160, .top = 560, .width = 280, .height = 20,
     .text = "corresponding density", .fontSize = 12},
    {.name = "warning", .kind = Kind::Label, .left = 160, .top = 595, .width = 270, .height = 30,
     .fontSize = 12, .colour = ui::kRed, .multiline = true},
    {.name = "calculate", .kind = Kind::PushButton, .left = 30, .top = 595, .width = 105,
     .height = 30, .text = "calculate", .fontSize = 18, .isDefault = true, .tabIndex = 8},
    {.name = "Result", .kind = Kind::Label, .left = 175, .top = 650, .width = 85, .height = 25,
     .fontSize = 16},
    {.name = "StaticText11", .kind = Kind::Label, .left = 270, .top = 650, .width = 65,
     .height = 25, .text = "J/mol K", .fontSize = 16},
    {.name = "Textfunc", .kind = Kind::Label, .left = 20, .top = 650, .width = 135, .height = 25,
     .text = "Heat Capacity (Cv)", .fontSize = 16},
    {.name = "GroupBox3", .kind = Kind::GroupBox, .left = 360, .top = 641, .width = 90,
     .height = 65, .text = "unit", .fontSize = 14, .italic = true},
    {.name = "Jmol", .kind = Kind::RadioButton, .left = 367, .top = 660, .width = 80, .height = 20,
     .text = " J/mol K", .fontSize = 12, .chosen = true, .parent = "GroupBox3", .tabIndex = 9},
    {.name = "kJkg", .kind = Kind::RadioButton, .left = 367, .top = 680, .width = 80, .height = 20,
     .text = " kJ/kg K", .fontSize = 12, .parent = "GroupBox3", .tabIndex = 10},
    {.name = "CanvasCv", .kind = Kind::Canvas, .left = 205, .top = 20, .width = 258, .height = 46,
     .picture = &pictures::cv1},
    {.name = "CanvasCp1", .kind = Kind::Canvas, .left = 120, .top = 70, .width = 271,
     .height = 47, .picture = &pictures::cp1},
    {.name = "CanvasCp2", .kind = Kind::Canvas, .left = 20, .top = 120, .width = 447,
     .height = 50, .picture = &pictures::cp2},
    {.name = "GroupBox1", .kind = Kind::GroupBox, .left = 20, .top = 185, .width = 292,
     .height = 95, .text = "Select Parameters", .fontSize = 16, .italic = true},
    {.name = "RadioButtonTP", .kind = Kind::RadioButton, .left = 40, .top = 214, .width = 250,
     .height = 25, .text = " Temperature and Pressure", .fontSize = 14, .parent = "GroupBox1",
     .tabIndex = 1},
    {.name = "RadioButtonTV", .kind = Kind::RadioButton, .left = 40, .top = 244, .width = 250,
     .height = 25, .text = " Temperature and Molar Volume", .fontSize = 14,
     .parent = "GroupBox1", .tabIndex = 2},
    {.name = "Result1", .kind = Kind::Label, .left = 175, .top = 680, .width = 85, .height = 25,
     .fontSize = 16},
    {.name = "Label01", .kind = Kind::Label, .left = 270, .top = 680, .width = 65, .height = 25,
     .text = "J/mol K", .fontSize = 16},
    {.name = "Textfunc1", .kind = Kind::Label, .left = 20, .top = 680, .width = 135,
     .height = 25, .text = "Heat Capacity (Cp)", .fontSize = 16},
};
// clang-format on

}  // namespace

Thermo2::Thermo2() : PropertyPairWindow(kWindow, kLayout, kStateStep) {
    onChoose("Jmol", [this] { Jmol_Action(); });
    onChoose("kJkg", [this] { kJkg_Action(); });
}

Thermo2* Thermo2::instance() {
    return ui::sharedInstance<Thermo2>();
}

caloric::Basis Thermo2::chosenBasis() const {
    return radio("kJkg")->isChecked() ? Basis::PerMass : Basis::PerMole;
}

// Evaluated at temperature and molar volume; the pressure only had to be complete.
void Thermo2::showResults() {
    const Basis basis = chosenBasis();
    const double cv = Globals::Rarozovu_Cv(Globals::TempKelvin, Globals::MolarVol);
    label("Result")->setText(ui::numberText(caloric::inBasis(cv, basis)));
    const double cp = Globals::Rarozovu_Cp(Globals::TempKelvin, Globals::MolarVol);
    label("Result1")->setText(ui::numberText(caloric::inBasis(cp, basis)));
}

// Runs only when the choice moves to the other unit, so each row is converted once per switch.
// The rows are converted each on its own: a refused calculation may have emptied the first while
// the second still shows its earlier value.
void Thermo2::switchUnit(Basis basis, const char* unit) {
    label("StaticText11")->setText(unit);
    label("Label01")->setText(unit);
    for (const char* row : {"Result", "Result1"}) {
        label(row)->setText(caloric::switchedText(basis, label(row)->text()));
    }
}

void Thermo2::Jmol_Action() {
    switchUnit(Basis::PerMole, "J/mol K");
}

void Thermo2::kJkg_Action() {
    switchUnit(Basis::PerMass, "kJ/kg K");
}
