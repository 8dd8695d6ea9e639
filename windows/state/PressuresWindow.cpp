// SPDX-License-Identifier: MIT
#include "windows/state/PressuresWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/Globals.h"
#include "core/Methane.h"
#include "resources/Pictures.h"
#include "ui/Number.h"
#include "windows/DensityText.h"
#include "windows/Units.h"
#include "windows/state/Isochore.h"

namespace {

using methane::kCriticalTemperature;
using ui::Kind;

// Below these the equation of state is not evaluated.
constexpr double kLowestMolarVolume = 15;  // cm³/mol
// Both bounds are inclusive in calculate_Action: a molar volume of exactly 15 and a temperature of
// exactly 85 are still evaluated. A value below either bound shows "no result" in place of a
// pressure.
constexpr double kLowestTemperature = 85;  // K

const ui::WindowSpec kWindow{.title = "Pressures CH4", .width = 470, .height = 350};

// clang-format off
const ui::Control kLayout[] = {
    {.name = "PressureText", .kind = Kind::Label, .left = 40, .top = 300, .width = 80,
     .height = 25, .text = "Pressure", .fontSize = 16},
    {.name = "Result", .kind = Kind::Label, .left = 120, .top = 300, .width = 100, .height = 25,
     .fontSize = 16},
    {.name = "StaticText1", .kind = Kind::Label, .left = 230, .top = 300, .width = 45,
     .height = 25, .text = "MPa", .fontSize = 16},
    {.name = "MolarVolume", .kind = Kind::Label, .left = 20, .top = 78, .width = 130, .height = 25,
     .text = "Molar Volume", .fontSize = 16},
    {.name = "Temperature", .kind = Kind::Label, .left = 20, .top = 140, .width = 130,
     .height = 25, .text = "Temperature", .fontSize = 16},
    {.name = "dataEntry", .kind = Kind::TextField, .left = 155, .top = 78, .width = 120,
     .height = 25, .fontSize = 16, .tabIndex = 0},
    {.name = "dataEntry1", .kind = Kind::TextField, .left = 155, .top = 140, .width = 120,
     .height = 25, .fontSize = 16, .tabIndex = 1},
    {.name = "calculate", .kind = Kind::PushButton, .left = 30, .top = 244, .width = 105,
     .height = 30, .text = "calculate", .fontSize = 18, .isDefault = true, .tabIndex = 2},
    {.name = "StaticText2", .kind = Kind::Label, .left = 285, .top = 78, .width = 75, .height = 25,
     .text = "cm3/mol", .fontSize = 16},
    {.name = "StaticText4", .kind = Kind::Label, .left = 285, .top = 140, .width = 70,
     .height = 25, .text = "Kelvin", .fontSize = 16},
    {.name = "GroupBox1", .kind = Kind::GroupBox, .left = 365, .top = 140, .width = 85,
     .height = 65, .text = "unit", .fontSize = 14, .italic = true},
    {.name = "Kelvin", .kind = Kind::RadioButton, .left = 373, .top = 160, .width = 75,
     .height = 20, .text = " Kelvin", .fontSize = 12, .chosen = true, .parent = "GroupBox1",
     .tabIndex = 3},
    {.name = "Celsius", .kind = Kind::RadioButton, .left = 373, .top = 180, .width = 75,
     .height = 20, .text = " ˚Celsius", .fontSize = 12, .parent = "GroupBox1", .tabIndex = 4},
    {.name = "PushButton1", .kind = Kind::PushButton, .left = 305, .top = 300, .width = 140,
     .height = 25, .text = "Isochore calculation", .fontSize = 12, .tabIndex = 5},
    {.name = "Clear", .kind = Kind::PushButton, .left = 399, .top = 20, .width = 50, .height = 25,
     .text = "clear", .fontSize = 14, .italic = true, .tabIndex = 6},
    {.name = "DefPres", .kind = Kind::Label, .left = 20, .top = 20, .width = 158, .height = 25,
     .text = "Definition Pressure:", .fontSize = 16},
    {.name = "warning", .kind = Kind::Label, .left = 160, .top = 244, .width = 270, .height = 30,
     .fontSize = 14, .colour = ui::kRed, .multiline = true},
    {.name = "Line1", .kind = Kind::Line, .left = 20, .top = 284, .width = 430, .height = 0},
    {.name = "Density", .kind = Kind::Label, .left = 155, .top = 107, .width = 300, .height = 20,
     .text = "corresponding density", .fontSize = 12},
    {.name = "temperaturelimit", .kind = Kind::Label, .left = 40, .top = 175, .width = 310,
     .height = 20, .fontSize = 12, .colour = ui::kOrangeRed, .multiline = true},
    {.name = "liquidlimit", .kind = Kind::Label, .left = 40, .top = 195, .width = 310,
     .height = 20, .fontSize = 12, .colour = ui::kOrangeRed, .multiline = true},
    {.name = "vapourlimit", .kind = Kind::Label, .left = 40, .top = 215, .width = 310,
     .height = 20, .fontSize = 12, .colour = ui::kOrangeRed, .multiline = true},
    {.name = "Canvas2", .kind = Kind::Canvas, .left = 175, .top = 20, .width = 165, .height = 49,
     .picture = &pictures::pressure1},
};
// clang-format on

}  // namespace

// Each handler is bound to a control by the name it has in kLayout, and the methods below look up
// controls by the same names. Renaming a control means changing kLayout, this binding and every
// lookup together.
PressuresWindow::PressuresWindow() : ui::Window(kWindow, kLayout) {
    onTextChange("dataEntry", [this] { dataEntry_TextChange(); });
    onTextChange("dataEntry1", [this] { dataEntry1_TextChange(); });
    onPress("calculate", [this] { calculate_Action(); });
    onChoose("Kelvin", [this] { Kelvin_Action(); });
    onChoose("Celsius", [this] { Celsius_Action(); });
    onPress("PushButton1", [this] { PushButton1_Action(); });
    onPress("Clear", [this] { Clear_Action(); });
}

// Returns the one window per type that ui::sharedInstance holds, so every opener works on the same
// fields and state.
PressuresWindow* PressuresWindow::instance() {
    return ui::sharedInstance<PressuresWindow>();
}

// Clears only the pressure and the warning. The density line and the saturation limits stay,
// because they follow the inputs and not a calculation. Every input change and unit change calls
// this, so a shown pressure always belongs to the inputs as they stand.
void PressuresWindow::clearResult() {
    label("Result")->clear();
    label("warning")->clear();
}

// The molar volume goes into Globals on every keystroke, before any calculation, so Globals
// follows the field even if calculate is never pressed. The density line is rebuilt from the same
// value at each change.
void PressuresWindow::dataEntry_TextChange() {
    const double v = ui::parseNumber(field("dataEntry")->text());
    Globals::MolarVol = v;
    label("Density")->setText(units::densityKilogramsPerCubicMetre(v));
    clearResult();
}

// Strictly below the critical temperature, SaturationV with 0 gives the vapour bound and with 1
// the liquid bound, both at the typed temperature. Exactly at or above the critical temperature
// all three limit lines are blanked.
void PressuresWindow::dataEntry1_TextChange() {
    Globals::TempKelvin = units::typedKelvin(*this, "dataEntry1");
    const double t = Globals::TempKelvin;
    if (t < kCriticalTemperature) {
        const double vapour = Globals::SaturationV(0, t);
        const double liquid = Globals::SaturationV(1, t);
        label("temperaturelimit")->setText("At temperatures below critical point:");
        label("liquidlimit")->setText("  Vm (liquid) < " + ui::numberText(liquid) + " cm³/mol");
        label("vapourlimit")->setText("  Vm (vapour) > " + ui::numberText(vapour) + " cm³/mol");
    } else {
        label("temperaturelimit")->clear();
        label("liquidlimit")->clear();
        label("vapourlimit")->clear();
    }
    clearResult();
}

// Both fields are read again here rather than taken from the values stored while typing. Globals
// receives the temperature and molar volume before they are checked, so even a rejected press
// updates them. PresMPa changes only when the equation of state is actually evaluated.
void PressuresWindow::calculate_Action() {
    Globals::TempKelvin = units::typedKelvin(*this, "dataEntry1");
    const double t = Globals::TempKelvin;
    const double v = ui::parseNumber(field("dataEntry")->text());
    Globals::MolarVol = v;
    // A value of 0 or less in either field shows the warning and returns. Result keeps whatever
    // text it had.
    if (v <= 0 || t <= 0) {
        label("warning")->setText("warning: put a number for temperature and molar volume");
        return;
    }
    QLabel* result = label("Result");
    // For example, v = 20 with t = 150 is evaluated, while v = 14.9 or t = 84 gives a red "no
    // result" in size 14. Colour and font size are set in both branches because the same label
    // switches between the two looks.
    if (v >= kLowestMolarVolume && t >= kLowestTemperature) {
        Globals::PresMPa = Globals::Rarozovu_Pressure(t, v);
        ui::setTextColour(result, ui::kBlack);
        ui::setFontSize(result, 16);
        result->setText(ui::numberText(Globals::PresMPa));
    } else {
        ui::setTextColour(result, ui::kRed);
        ui::setFontSize(result, 14);
        result->setText("no result");
    }
    // Removes a warning left by an earlier rejected press.
    label("warning")->clear();
}

// Only the unit text changes; the typed number is not converted. The shown pressure is dropped so
// it cannot be read against the other unit.
void PressuresWindow::Kelvin_Action() {
    label("StaticText4")->setText("Kelvin");
    clearResult();
}

void PressuresWindow::Celsius_Action() {
    label("StaticText4")->setText("˚Celsius");
    clearResult();
}

// Opens the shared Isochore window; nothing is passed to it directly.
void PressuresWindow::PushButton1_Action() {
    ui::open(Isochore::instance());
}

// Resets the unit to Kelvin by setting both radios directly and empties the inputs and every
// result and limit line. Globals is not written here.
void PressuresWindow::Clear_Action() {
    field("dataEntry")->clear();
    field("dataEntry1")->clear();
    label("Result")->clear();
    ui::setChosen(radio("Celsius"), false);
    ui::setChosen(radio("Kelvin"), true);
    label("warning")->clear();
    label("temperaturelimit")->clear();
    label("liquidlimit")->clear();
    label("vapourlimit")->clear();
}

// Replaces kLayout's plain "cm3/mol" with the superscript form each time the window is activated.
void PressuresWindow::Event_Activate() {
    label("StaticText2")->setText("cm³/mol");
}
