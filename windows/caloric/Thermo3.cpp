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

// The focus follows the work.
constexpr const char* kFocusOrder[] = {"RadioButtonTP", "RadioButtonTV", "dataEntryT",
                                       "Kelvin",        "Celsius",       "dataEntryPV",
                                       "PushButton1",   "calculate",     "Clear"};

// The ˚Celsius radio's caption has no leading space, and the limits to molar volumes show in
// orange-red rather than the default red. The mode group stands at 145, 10 pixels below
// CanvasJoule, which ends at 90 + 45 = 135. lineWidth keeps its default of 420.
const StateStepWindow::Config kStateStep{
    .modeGroup = {20, 145},
    .clear = {385, 145},
    .unitGroup = {360, 220},
    .warning = {162, 555, 270, 30},
    .celsiusCaption = "˚Celsius",
    .limitColour = ui::kOrangeRed,
    .focusOrder = kFocusOrder,
    .subTripleText = "sub-triple fluid conditions (solid CH4)",
    .lowestPressureTemperature = 90,
    .results = {"Result", "Result1"},
    .keepsLastDensity = true,
};

// clang-format off
const ui::Control kOwnControls[] = {
    {.name = "Definition", .kind = Kind::Label, .left = 20, .top = 20, .width = 141, .height = 25,
     .text = "Speed of Sound:", .fontSize = 16},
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

// PropertyPairWindow connects "calculate", and there are no unit radios to connect. Both rows
// therefore always stay in m/s and K/MPa, and nothing converts them after a calculation.
Thermo3::Thermo3() : PropertyPairWindow(kWindow, kStateStep, kOwnControls) {}

// The window comes from ui::sharedInstance<Thermo3>(); its constructor takes no arguments because
// its whole layout is in kWindow, kStateStep and kOwnControls.
Thermo3* Thermo3::instance() {
    return ui::sharedInstance<Thermo3>();
}

// Shown as the core gives them: a speed of sound of 0 (its square not positive, inside the
// unstable part of the two-phase region) is shown as 0. Both at temperature and molar volume.
void Thermo3::showResults() {
    // The speed of sound goes into Result unconverted, matching the fixed m/s caption of
    // StaticText11 beside it.
    const double sound = Globals::Rarozovu_Sound(Globals::TempKelvin, Globals::MolarVol);
    label("Result")->setText(ui::numberText(sound));
    // The coefficient is shown as the core returns it, beside the fixed K/MPa caption of Label01.
    // It replaces whatever Result1 showed, including a value that a refused calculation left
    // there.
    const double jt = Globals::Rarozovu_JouleThomson(Globals::TempKelvin, Globals::MolarVol);
    label("Result1")->setText(ui::numberText(jt));
}
