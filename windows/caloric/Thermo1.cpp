// SPDX-License-Identifier: MIT
#include "windows/caloric/Thermo1.h"

#include <QLabel>
#include <QRadioButton>

#include "calc/RelativeEnergy.h"
#include "core/Globals.h"
#include "resources/Pictures.h"
#include "ui/Controls.h"
#include "ui/Number.h"
#include "windows/caloric/ResultUnits.h"

namespace {

using ui::Kind;

const ui::WindowSpec kWindow{.title = "Thermodynamics CH4",
                             .width = 460,
                             .height = 700,
                             .placement = ui::Placement::CentredOnActiveScreen};

// The focus follows the work, as in the other caloric windows.
constexpr const char* kFocusOrder[] = {"RadioButtonTP", "RadioButtonTV", "dataEntryT",  "Kelvin",
                                       "Celsius",       "dataEntryPV",   "PushButton1", "calculate",
                                       "Jmol",          "kJkg",          "Clear"};

const StateStepWindow::Config kStateStep{
    .modeGroup = {20, 110},
    .clear = {390, 105},
    .unitGroup = {360, 180},
    .warning = {162, 515, 270, 35},
    .focusOrder = kFocusOrder,
    .subTripleText = "sub-triple fluid conditions (solid CH4)",
    .lowestPressureTemperature = 90,
    .results = {"Result", "Result1"},
    .keepsLastDensity = true,
};

// clang-format off
const ui::Control kOwnControls[] = {
    {.name = "Definition", .kind = Kind::Label, .left = 20, .top = 20, .width = 200, .height = 25,
     .text = "Definition Energy", .fontSize = 16},
    {.name = "TextFunc2", .kind = Kind::Label, .left = 20, .top = 625, .width = 125, .height = 25,
     .text = "Internal Energy", .fontSize = 16},
    {.name = "Result", .kind = Kind::Label, .left = 170, .top = 570, .width = 110, .height = 25,
     .fontSize = 16},
    {.name = "StaticText11", .kind = Kind::Label, .left = 290, .top = 570, .width = 59,
     .height = 25, .text = "J/mol", .fontSize = 16},
    {.name = "TextFunc1", .kind = Kind::Label, .left = 20, .top = 570, .width = 145, .height = 25,
     .text = "Internal Energy", .fontSize = 16},
    {.name = "Result1", .kind = Kind::Label, .left = 170, .top = 625, .width = 110, .height = 25,
     .fontSize = 16},
    {.name = "StaticText12", .kind = Kind::Label, .left = 289, .top = 625, .width = 59,
     .height = 25, .text = "J/mol", .fontSize = 16},
    {.name = "GroupBox3", .kind = Kind::GroupBox, .left = 355, .top = 575, .width = 80,
     .height = 65, .text = "unit", .fontSize = 14, .italic = true},
    {.name = "Jmol", .kind = Kind::RadioButton, .left = 362, .top = 595, .width = 70,
     .height = 20, .text = " J/mol", .fontSize = 12, .chosen = true, .parent = "GroupBox3"},
    {.name = "kJkg", .kind = Kind::RadioButton, .left = 362, .top = 615, .width = 70,
     .height = 20, .text = " kJ/kg", .fontSize = 12, .parent = "GroupBox3"},
    {.name = "StaticText13", .kind = Kind::Label, .left = 40, .top = 595, .width = 287,
     .height = 20, .fontSize = 12, .multiline = true},
    {.name = "StaticText14", .kind = Kind::Label, .left = 40, .top = 650, .width = 330,
     .height = 35, .fontSize = 12, .multiline = true},
    {.name = "CanvasEnergy", .kind = Kind::Canvas, .left = 30, .top = 55, .width = 220,
     .height = 49, .picture = &pictures::energy1},
    {.name = "CanvasEnthalpy", .kind = Kind::Canvas, .left = 31, .top = 55, .width = 336,
     .height = 49, .picture = &pictures::enthalpy1},
    {.name = "CanvasEntropy", .kind = Kind::Canvas, .left = 32, .top = 55, .width = 296,
     .height = 47, .picture = &pictures::entropy1},
    {.name = "CanvasHelmholtz", .kind = Kind::Canvas, .left = 34, .top = 55, .width = 198,
     .height = 41, .picture = &pictures::helmholtz1},
    {.name = "CanvasGibbs", .kind = Kind::Canvas, .left = 35, .top = 55, .width = 83,
     .height = 41, .picture = &pictures::gibbs1},
};
// clang-format on

// What the window shows for each function, in the order of the window choice, from
// Globals::choice::kInternalEnergy to kGibbsEnergy.
struct FunctionTexts {
    const char* definition;
    const char* canvas;
    const char* name;       // of both result rows
    const char* equation;   // reference state of the equation of state's scale
    const char* reference;  // anchor of the 25 ˚C and 1 bar scale
};

constexpr FunctionTexts kFunctions[] = {
    {"Definition Internal Energy", "CanvasEnergy", "Internal Energy",
     "reference state at 298.15 K and 1 atm: S = 0, H = 0",
     "reference state at 25 ˚C and 1 bar: U = -77284.7  J/mol (Robie et al., 1979)"},
    {"Definition Enthalpy", "CanvasEnthalpy", "Enthalpy",
     "reference state at 298.15 K and 1 atm: H = 0",
     "reference state at 25 ˚C and 1 bar: H = -74810.0  J/mol (Robie et al., 1979)"},
    {"Definition Entropy", "CanvasEntropy", "Entropy",
     "reference state at 298.15 K and 1 atm: S = 0",
     "reference state at 25 ˚C and 1 bar: S = 186.26  J/mol K (Robie et al., 1979)"},
    {"Definition Helmholtz Energy", "CanvasHelmholtz", "Helmholtz Energy",
     "reference state at 298.15 K and 1 atm: S = 0, H = 0",
     "reference state at 25 ˚C and 1 bar: A = -132818.1  J/mol (Robie et al., 1979)"},
    {"Definition Gibbs Energy", "CanvasGibbs", "Gibbs Energy",
     "reference state at 298.15 K and 1 atm: S = 0, H = 0",
     "reference state at 25 ˚C and 1 bar: G = -130343.4  J/mol (Robie et al., 1979)"},
};

}  // namespace

Thermo1::Thermo1() : StateStepWindow(kWindow, kStateStep, kOwnControls) {
    onPress("calculate", [this] { calculate_Action(); });
    onChoose("Jmol", [this] { Jmol_Action(); });
    onChoose("kJkg", [this] { kJkg_Action(); });
}

Thermo1* Thermo1::instance() {
    return ui::sharedInstance<Thermo1>();
}

// Another caloric procedure chosen meanwhile (or none) keeps the function shown last; the rows
// are emptied either way.
void Thermo1::Event_Activate() {
    label("Result")->clear();
    label("Result1")->clear();
    const std::int64_t chosen = Globals::WindowChoice;
    if (chosen < Globals::choice::kInternalEnergy || chosen > Globals::choice::kGibbsEnergy) {
        return;
    }
    const FunctionTexts& shown = kFunctions[chosen - Globals::choice::kInternalEnergy];
    label("Definition")->setText(QString::fromUtf8(shown.definition));
    for (const FunctionTexts& f : kFunctions) {
        canvas(f.canvas)->setVisible(&f == &shown);
    }
    label("TextFunc1")->setText(QString::fromUtf8(shown.name));
    label("StaticText13")->setText(QString::fromUtf8(shown.equation));
    label("TextFunc2")->setText(QString::fromUtf8(shown.name));
    label("StaticText14")->setText(QString::fromUtf8(shown.reference));
}

// Works on the state point as it stands when pressed, whichever window wrote it last; the
// pressure only has to be there, the functions take temperature and molar volume. With another
// caloric procedure chosen meanwhile nothing is evaluated and the rows stay as they are.
void Thermo1::calculate_Action() {
    if (!statePointComplete()) {
        label("warning")->setText(kIncompleteStatePoint);
        label("Result")->clear();
        label("Result1")->clear();
        return;
    }
    const auto value =
        caloric::relativeEnergy(Globals::WindowChoice, Globals::TempKelvin, Globals::MolarVol);
    if (value) {
        label("Result")->setText(ui::numberText(caloric::inBasis(value->equationScale, basis())));
        label("Result1")->setText(ui::numberText(caloric::inBasis(value->referenceScale, basis())));
    }
    label("warning")->clear();
}

caloric::Basis Thermo1::basis() const {
    return radio("kJkg")->isChecked() ? caloric::Basis::PerMass : caloric::Basis::PerMole;
}

// The values on show change unit through their texts; nothing is evaluated again. Runs only when
// the choice moves to the other unit, so each switch converts once. The second row follows the
// first: both go when the first reads as 0 (empty), otherwise both are converted.
void Thermo1::convertShownResults(caloric::Basis to, const char* unit) {
    label("StaticText11")->setText(unit);
    label("StaticText12")->setText(unit);
    const double first = ui::parseNumber(label("Result")->text());
    if (first == 0) {
        label("Result")->clear();
        label("Result1")->clear();
        return;
    }
    const double second = ui::parseNumber(label("Result1")->text());
    label("Result")->setText(ui::numberText(caloric::switchedTo(to, first)));
    label("Result1")->setText(ui::numberText(caloric::switchedTo(to, second)));
}

void Thermo1::Jmol_Action() {
    convertShownResults(caloric::Basis::PerMole, "J/mol");
}

void Thermo1::kJkg_Action() {
    convertShownResults(caloric::Basis::PerMass, "kJ/kg");
}
