// SPDX-License-Identifier: MIT
#include "windows/state/VolumeWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/Globals.h"
#include "core/Methane.h"
#include "resources/Pictures.h"
#include "ui/Number.h"
#include "windows/Units.h"
#include "windows/state/MathAnal.h"

namespace {

using methane::kCriticalTemperature;
using methane::kGasConstant;
using ui::Kind;

const ui::WindowSpec kWindow{.title = "Molar Volume CH4", .width = 460, .height = 545};

// clang-format off
const ui::Control kLayout[] = {
    {.name = "DefVol", .kind = Kind::Label, .left = 20, .top = 20, .width = 200, .height = 25,
     .text = "Definition Molar Volume:", .fontSize = 16},
    {.name = "StaticText10", .kind = Kind::Label, .left = 20, .top = 50, .width = 278,
     .height = 17, .text = "numerically extracted from pressure definition", .fontSize = 12,
     .multiline = true},
    {.name = "PressureText", .kind = Kind::Label, .left = 20, .top = 90, .width = 130,
     .height = 25, .text = "Pressure", .fontSize = 16},
    {.name = "dataEntryP", .kind = Kind::TextField, .left = 155, .top = 90, .width = 120,
     .height = 25, .fontSize = 16, .tabIndex = 0},
    {.name = "StaticText7", .kind = Kind::Label, .left = 285, .top = 90, .width = 80, .height = 25,
     .text = "MPa", .fontSize = 16},
    {.name = "Temperature", .kind = Kind::Label, .left = 20, .top = 130, .width = 130,
     .height = 25, .text = "Temperature", .fontSize = 16},
    {.name = "dataEntryT", .kind = Kind::TextField, .left = 155, .top = 130, .width = 120,
     .height = 25, .fontSize = 16, .tabIndex = 1},
    {.name = "StaticText8", .kind = Kind::Label, .left = 285, .top = 130, .width = 80,
     .height = 25, .text = "Kelvin", .fontSize = 16},
    {.name = "Clear", .kind = Kind::PushButton, .left = 390, .top = 90, .width = 50, .height = 25,
     .text = "clear", .fontSize = 14, .italic = true, .tabIndex = 2},
    {.name = "GroupBox1", .kind = Kind::GroupBox, .left = 360, .top = 130, .width = 80,
     .height = 65, .text = "unit", .fontSize = 14, .italic = true},
    {.name = "Kelvin", .kind = Kind::RadioButton, .left = 367, .top = 150, .width = 70,
     .height = 20, .text = " Kelvin", .fontSize = 12, .chosen = true, .parent = "GroupBox1",
     .tabIndex = 3},
    {.name = "Celsius", .kind = Kind::RadioButton, .left = 367, .top = 170, .width = 70,
     .height = 20, .text = " ˚Celsius", .fontSize = 12, .parent = "GroupBox1", .tabIndex = 4},
    {.name = "GroupBox2", .kind = Kind::GroupBox, .left = 40, .top = 200, .width = 380,
     .height = 190, .text = "Select a first approach", .fontSize = 16, .italic = true},
    {.name = "StaticText9", .kind = Kind::Label, .left = 60, .top = 225, .width = 340,
     .height = 40,
     .text = "The complexity of the equation of state can result in a variety of solutions for "
             "the molar volume",
     .fontSize = 12, .parent = "GroupBox2", .multiline = true},
    {.name = "Choice0", .kind = Kind::RadioButton, .left = 60, .top = 270, .width = 99,
     .height = 20, .text = " automatic", .fontSize = 14, .italic = true, .parent = "GroupBox2",
     .tabIndex = 5},
    {.name = "Choice1", .kind = Kind::RadioButton, .left = 60, .top = 295, .width = 92,
     .height = 20, .text = " manual", .fontSize = 14, .parent = "GroupBox2", .tabIndex = 6},
    {.name = "MolarVolume1", .kind = Kind::Label, .left = 100, .top = 320, .width = 100,
     .height = 25, .text = "Molar Volume", .fontSize = 14, .parent = "GroupBox2"},
    {.name = "dataEntryV", .kind = Kind::TextField, .left = 210, .top = 320, .width = 100,
     .height = 25, .fontSize = 14, .parent = "GroupBox2", .tabIndex = 7},
    {.name = "StaticText3", .kind = Kind::Label, .left = 320, .top = 320, .width = 75,
     .height = 25, .text = "cm3/mol", .fontSize = 14, .parent = "GroupBox2"},
    {.name = "Analysis", .kind = Kind::PushButton, .left = 265, .top = 355, .width = 140,
     .height = 20, .text = "Mathematical Analysis", .fontSize = 12, .italic = true,
     .parent = "GroupBox2", .tabIndex = 8},
    {.name = "calculate", .kind = Kind::PushButton, .left = 30, .top = 410, .width = 100,
     .height = 30, .text = "calculate", .fontSize = 18, .isDefault = true, .tabIndex = 9},
    {.name = "warning", .kind = Kind::Label, .left = 160, .top = 405, .width = 270, .height = 40,
     .fontSize = 12, .colour = ui::kRed, .multiline = true},
    {.name = "Line1", .kind = Kind::Line, .left = 20, .top = 455, .width = 420, .height = 0},
    {.name = "Result", .kind = Kind::Label, .left = 220, .top = 470, .width = 120, .height = 25,
     .fontSize = 16},
    {.name = "StaticText1", .kind = Kind::Label, .left = 350, .top = 470, .width = 75,
     .height = 25, .text = "cm3/mol", .fontSize = 16},
    {.name = "MolarVolume", .kind = Kind::Label, .left = 50, .top = 470, .width = 160,
     .height = 25, .text = "Molar Volume", .fontSize = 16},
    {.name = "Density", .kind = Kind::Label, .left = 50, .top = 500, .width = 160, .height = 25,
     .text = "Density", .fontSize = 16},
    {.name = "DensityResult", .kind = Kind::Label, .left = 220, .top = 500, .width = 120,
     .height = 25, .fontSize = 16},
    {.name = "StaticText5", .kind = Kind::Label, .left = 350, .top = 500, .width = 55,
     .height = 25, .text = "g/cm3", .fontSize = 16},
    {.name = "Canvas1", .kind = Kind::Canvas, .left = 275, .top = 20, .width = 165, .height = 49,
     .picture = &pictures::pressure1},
};
// clang-format on

// Above the critical temperature the ideal-gas volume; at or below it a start next to the
// saturated liquid when the pressure is above the vapour pressure, else next to the saturated
// vapour. Below the triple point the saturation formula gives 0 for all three, so the start is
// -1 there and the search fails.
double automaticVolume(double T, double P) {
    // Strictly above critical, the start is the ideal-gas volume R·T/P. For example, T = 300 and P
    // = 5 give 60 times kGasConstant.
    if (T > kCriticalTemperature) {
        return kGasConstant * T / P;
    }
    const double vapourPressure = Globals::SaturationP(T);
    const double liquid = Globals::SaturationV(1, T);
    const double vapour = Globals::SaturationV(0, T);
    // A pressure exactly equal to the vapour pressure takes the vapour branch. For example, with
    // saturated volumes of 40 (liquid) and 400 (vapour), a higher pressure starts at 39 and any
    // other starts at 401.
    return P > vapourPressure ? liquid - 1 : vapour + 1;
}

}  // namespace

// The first-approach helper gets the manual field dataEntryV and both result labels, so a cleared
// result also blanks the density. Members are initialised after the base, so the layout already
// exists.
VolumeWindow::VolumeWindow()
    : ui::Window(kWindow, kLayout),
      m_firstApproach(*this, "dataEntryV", {"Result", "DensityResult"}) {
    onTextChange("dataEntryP", [this] { dataEntryP_TextChange(); });
    onTextChange("dataEntryT", [this] { dataEntryT_TextChange(); });
    onPress("Clear", [this] { Clear_Action(); });
    onChoose("Kelvin", [this] { Kelvin_Action(); });
    onChoose("Celsius", [this] { Celsius_Action(); });
    onChoose("Choice0", [this] { Choice0_Action(); });
    onChoose("Choice1", [this] { Choice1_Action(); });
    onTextChange("dataEntryV", [this] { dataEntryV_TextChange(); });
    onPress("Analysis", [this] { Analysis_Action(); });
    onPress("calculate", [this] { calculate_Action(); });
}

VolumeWindow* VolumeWindow::instance() {
    return ui::sharedInstance<VolumeWindow>();
}

// Clears Result and DensityResult through the helper, then the warning.
void VolumeWindow::clearResult() {
    m_firstApproach.clearResults();
    label("warning")->clear();
}

// The pressure reaches Globals on each keystroke, and any shown volume and density are dropped
// first.
void VolumeWindow::dataEntryP_TextChange() {
    clearResult();
    Globals::PresMPa = ui::parseNumber(field("dataEntryP")->text());
}

// The temperature is stored in kelvin on each keystroke, after the results are dropped.
void VolumeWindow::dataEntryT_TextChange() {
    clearResult();
    Globals::TempKelvin = units::typedKelvin(*this, "dataEntryT");
}

// A newly typed first approach only voids the shown result; the chosen mode stays.
void VolumeWindow::dataEntryV_TextChange() {
    clearResult();
}

// Temperature and pressure are read again and written to Globals before they are checked, so a
// rejected press still updates them. The volume found is never written to Globals here.
void VolumeWindow::calculate_Action() {
    const double t = units::typedKelvin(*this, "dataEntryT");
    Globals::TempKelvin = t;
    const double p = ui::parseNumber(field("dataEntryP")->text());
    Globals::PresMPa = p;
    QLabel* warning = label("warning");
    // A value of 0 or less in either field stops here, before the solver runs.
    if (p <= 0 || t <= 0) {
        warning->setText("warning: put a number for temperature and pressure");
        return;
    }
    warning->clear();
    // The lambda captures t and p, so the automatic start uses the values just read.
    const double start = m_firstApproach.value([t, p] { return automaticVolume(t, p); });
    const double v = Globals::Rarozovu_Volume(t, p, start);
    // Only a positive volume is shown. The density is kMolarMass divided by it; for example, v =
    // 40 shows kMolarMass / 40 in the g/cm³ unit of the label.
    if (v > 0) {
        label("Result")->setText(ui::numberText(v));
        label("DensityResult")->setText(ui::numberText(methane::kMolarMass / v));
    } else {
        // On failure the old results stay cleared, and the helper reports the failure.
        m_firstApproach.reportFailure();
    }
}

// Choosing a unit converts nothing: the typed number is read in the new unit at its next change
// or at the next calculation.
void VolumeWindow::Kelvin_Action() {
    label("StaticText8")->setText("Kelvin");
    clearResult();
}

void VolumeWindow::Celsius_Action() {
    label("StaticText8")->setText("˚Celsius");
    clearResult();
}

// The helper records the mode; calculate_Action asks it for the start.
void VolumeWindow::Choice0_Action() {
    m_firstApproach.automaticChosen();
}

void VolumeWindow::Choice1_Action() {
    m_firstApproach.manualChosen();
}

// Empties the three fields, the results, the mode choice and the warning. The unit radios are left
// as they are.
void VolumeWindow::Clear_Action() {
    field("dataEntryT")->clear();
    field("dataEntryP")->clear();
    field("dataEntryV")->clear();
    m_firstApproach.clearResults();
    m_firstApproach.unchoose();
    label("warning")->clear();
}

// MathAnal tabulates over the molar volume at the temperature and pressure in Globals, which the
// text-change handlers keep current.
void VolumeWindow::Analysis_Action() {
    ui::open(MathAnal::instance());
}

// Replaces the plain "3" unit texts from kLayout with superscript forms on every activation.
void VolumeWindow::Event_Activate() {
    label("StaticText1")->setText("cm³/mol");
    label("StaticText3")->setText("cm³/mol");
    label("StaticText5")->setText("g/cm³");
}
