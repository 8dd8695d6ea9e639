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

// 720 by 490: the Cp row (680 + 25 = 705) and the unit group (641 + 65 = 706) end above the bottom
// edge, and CanvasCp2 ends inside the width at 20 + 447 = 467.
const ui::WindowSpec kWindow{.title = "Heat Capacity CH4",
                             .width = 490,
                             .height = 720,
                             .placement = ui::Placement::CentredOnActiveScreen};

// The focus follows the work.
constexpr const char* kFocusOrder[] = {"RadioButtonTP", "RadioButtonTV", "dataEntryT",  "Kelvin",
                                       "Celsius",       "dataEntryPV",   "PushButton1", "calculate",
                                       "Jmol",          "kJkg",          "Clear"};

// The mode group stands at 185, below CanvasCp2, which ends at 120 + 50 = 170.
// lowestPressureTemperature is 260 K here, not the 90 K of the other caloric windows. So in mode
// T+V the shared pressure becomes 0 below 260 K, and "calculate" then refuses, because
// statePointComplete() needs a pressure above 0.
const StateStepWindow::Config kStateStep{
    .modeGroup = {20, 185},
    .clear = {419, 190},
    .unitGroup = {375, 270},
    .warning = {160, 595, 270, 30},
    .lineWidth = 440,
    .focusOrder = kFocusOrder,
    .subTripleText = "sub-triple fluid conditions (solid cH4)",
    .lowestPressureTemperature = 260,
    .results = {"Result", "Result1"},
    .keepsLastDensity = true,
};

// clang-format off
const ui::Control kOwnControls[] = {
    {.name = "Definition", .kind = Kind::Label, .left = 20, .top = 20, .width = 200, .height = 25,
     .text = "Definition Heat Capacity:\r", .fontSize = 16},
    {.name = "Result", .kind = Kind::Label, .left = 175, .top = 650, .width = 85, .height = 25,
     .fontSize = 16},
    {.name = "StaticText11", .kind = Kind::Label, .left = 270, .top = 650, .width = 65,
     .height = 25, .text = "J/mol K", .fontSize = 16},
    {.name = "Textfunc", .kind = Kind::Label, .left = 20, .top = 650, .width = 135, .height = 25,
     .text = "Heat Capacity (Cv)", .fontSize = 16},
    {.name = "GroupBox3", .kind = Kind::GroupBox, .left = 360, .top = 641, .width = 90,
     .height = 65, .text = "unit", .fontSize = 14, .italic = true},
    {.name = "Jmol", .kind = Kind::RadioButton, .left = 367, .top = 660, .width = 80, .height = 20,
     .text = " J/mol K", .fontSize = 12, .chosen = true, .parent = "GroupBox3"},
    {.name = "kJkg", .kind = Kind::RadioButton, .left = 367, .top = 680, .width = 80, .height = 20,
     .text = " kJ/kg K", .fontSize = 12, .parent = "GroupBox3"},
    {.name = "CanvasCv", .kind = Kind::Canvas, .left = 205, .top = 20, .width = 258, .height = 46,
     .picture = &pictures::cv1},
    {.name = "CanvasCp1", .kind = Kind::Canvas, .left = 120, .top = 70, .width = 271,
     .height = 47, .picture = &pictures::cp1},
    {.name = "CanvasCp2", .kind = Kind::Canvas, .left = 20, .top = 120, .width = 447,
     .height = 50, .picture = &pictures::cp2},
    {.name = "Result1", .kind = Kind::Label, .left = 175, .top = 680, .width = 85, .height = 25,
     .fontSize = 16},
    {.name = "Label01", .kind = Kind::Label, .left = 270, .top = 680, .width = 65, .height = 25,
     .text = "J/mol K", .fontSize = 16},
    {.name = "Textfunc1", .kind = Kind::Label, .left = 20, .top = 680, .width = 135,
     .height = 25, .text = "Heat Capacity (Cp)", .fontSize = 16},
};
// clang-format on

}  // namespace

// PropertyPairWindow connects "calculate"; only the two unit radios are connected here, and their
// handlers convert the rows on show instead of evaluating again.
Thermo2::Thermo2() : PropertyPairWindow(kWindow, kStateStep, kOwnControls) {
    onChoose("Jmol", [this] { Jmol_Action(); });
    onChoose("kJkg", [this] { kJkg_Action(); });
}

Thermo2* Thermo2::instance() {
    return ui::sharedInstance<Thermo2>();
}

// Jmol starts chosen and is the only other radio in GroupBox3, so anything but kJkg means per
// mole.
caloric::Basis Thermo2::chosenBasis() const {
    return radio("kJkg")->isChecked() ? Basis::PerMass : Basis::PerMole;
}

// Evaluated at temperature and molar volume; the pressure only had to be complete.
void Thermo2::showResults() {
    // The basis is read once so that both rows use the same one; inBasis divides the per-mole
    // values by the molar mass for kJ/kg K.
    const Basis basis = chosenBasis();
    const double cv = Globals::Rarozovu_Cv(Globals::TempKelvin, Globals::MolarVol);
    label("Result")->setText(ui::numberText(caloric::inBasis(cv, basis)));
    // Cp is evaluated at the same temperature and molar volume as Cv, not at the stored pressure.
    const double cp = Globals::Rarozovu_Cp(Globals::TempKelvin, Globals::MolarVol);
    label("Result1")->setText(ui::numberText(caloric::inBasis(cp, basis)));
}

// Runs only when the choice moves to the other unit, so each row is converted once per switch.
// The rows are converted each on its own: a refused calculation may have emptied the first while
// the second still shows its earlier value.
void Thermo2::switchUnit(Basis basis, const char* unit) {
    // Label01 is the Cp row's caption, so both captions change even when a row is empty.
    label("StaticText11")->setText(unit);
    label("Label01")->setText(unit);
    // switchedText reads each row back: an empty row, or one showing 0, stays empty, while a
    // number is multiplied or divided by the molar mass once.
    for (const char* row : {"Result", "Result1"}) {
        label(row)->setText(caloric::switchedText(basis, label(row)->text()));
    }
}

// The caption "J/mol K" is the Jmol radio's text without its leading space; kJkg_Action does the
// same for kJ/kg K.
void Thermo2::Jmol_Action() {
    switchUnit(Basis::PerMole, "J/mol K");
}

void Thermo2::kJkg_Action() {
    switchUnit(Basis::PerMass, "kJ/kg K");
}
