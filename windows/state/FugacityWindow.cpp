// SPDX-License-Identifier: MIT
#include "windows/state/FugacityWindow.h"

#include <QLabel>

#include "core/Globals.h"
#include "resources/Pictures.h"
#include "ui/Number.h"

namespace {

using ui::Kind;

// The height of 660 holds the definition picture above the state-step controls and the two result
// rows at tops 585 and 615.
const ui::WindowSpec kWindow{.title = "Fugacities CH4",
                             .width = 465,
                             .height = 660,
                             .placement = ui::Placement::CentredOnActiveScreen};

// The pressure-or-volume field comes before the temperature field in the focus order.
constexpr const char* kFocusOrder[] = {"Clear",         "dataEntryPV",   "PushButton1",
                                       "RadioButtonTP", "RadioButtonTV", "dataEntryT",
                                       "Kelvin",        "Celsius",       "calculate"};

// The results entries name the two labels this window fills in calculate_Action; both are declared
// in kOwnControls below, and the warning box at top 535 sits just above them.
const StateStepWindow::Config kStateStep{
    .modeGroup = {20, 125},
    .clear = {390, 24},
    .unitGroup = {365, 195},
    .kelvinTop = 22,
    .celsiusTop = 41,
    .warning = {160, 535, 270, 30},
    .computedRowShift = 1,
    .focusOrder = kFocusOrder,
    .subTripleText = "sub-triple fluid conditions (ice)",
    .lowestPressureTemperature = 90,
    .results = {"FugacityResult", "CoefficientResult"},
    .keepsLastDensity = false,
};

// clang-format off
const ui::Control kOwnControls[] = {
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
    {.name = "Canvas1", .kind = Kind::Canvas, .left = 40, .top = 60, .width = 309, .height = 48,
     .picture = &pictures::fugacity1},
};
// clang-format on

}  // namespace

// Only the calculate button gets a handler in this class; the spec, the step config and the own
// controls all go to StateStepWindow.
FugacityWindow::FugacityWindow() : StateStepWindow(kWindow, kStateStep, kOwnControls) {
    onPress("calculate", [this] { calculate_Action(); });
}

FugacityWindow* FugacityWindow::instance() {
    return ui::sharedInstance<FugacityWindow>();
}

// Works on the state point as it stands when pressed (another window may have written it since
// the step) and shows what the fugacity function returns, also at its limits.
void FugacityWindow::calculate_Action() {
    // Both results are emptied with the warning, so values from an earlier press never stand
    // beside a message saying the state point is incomplete.
    if (!statePointComplete()) {
        label("warning")->setText(kIncompleteStatePoint);
        label("FugacityResult")->clear();
        label("CoefficientResult")->clear();
        return;
    }
    // Temperature in kelvin, pressure in MPa and molar volume are all read from Globals at the
    // press; the fugacity shows in MPa, the unit label beside its row.
    const double f =
        Globals::Rarozovu_Fugacity(Globals::TempKelvin, Globals::PresMPa, Globals::MolarVol);
    label("FugacityResult")->setText(ui::numberText(f));
    // The coefficient is fugacity over pressure, so it has no unit: a fugacity of 4.5 MPa at 5 MPa
    // gives 0.9.
    label("CoefficientResult")->setText(ui::numberText(f / Globals::PresMPa));
    // Cleared only after both results are written, so a successful press removes a warning left by
    // an earlier one.
    label("warning")->clear();
}
