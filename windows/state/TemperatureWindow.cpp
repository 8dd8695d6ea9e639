// SPDX-License-Identifier: MIT
#include "windows/state/TemperatureWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/Globals.h"
#include "core/Methane.h"
#include "resources/Pictures.h"
#include "ui/Number.h"
#include "windows/DensityText.h"
#include "windows/Units.h"
#include "windows/state/MathAnal.h"

namespace {

using methane::kCriticalPressure;
using ui::Kind;

// The start for the temperature solver when the pressure is above critical. Only
// automaticTemperature uses it.
constexpr double kSuperCriticalStart = 800;   // K
// Moves the start off the saturation temperature toward the chosen phase. For example, a
// saturation temperature of 150 K gives 149 K for a compressed liquid and 151 K for a superheated
// vapour.
constexpr double kSaturationStartOffset = 1;  // K

const ui::WindowSpec kWindow{.title = "Temperatures CH4",
                             .width = 470,
                             .height = 600,
                             .visibleWhenBuilt = false,
                             .placement = ui::Placement::CentredOnActiveScreen};

// clang-format off
const ui::Control kLayout[] = {
    {.name = "MolarVolume", .kind = Kind::Label, .left = 20, .top = 80, .width = 130, .height = 25,
     .text = "Molar Volume", .fontSize = 16},
    {.name = "dataEntry", .kind = Kind::TextField, .left = 155, .top = 80, .width = 120,
     .height = 25, .fontSize = 16, .tabIndex = 0},
    {.name = "StaticText1", .kind = Kind::Label, .left = 285, .top = 80, .width = 80, .height = 25,
     .text = "cm3/mol", .fontSize = 16},
    {.name = "Pressure", .kind = Kind::Label, .left = 20, .top = 135, .width = 130, .height = 25,
     .text = "Pressure", .fontSize = 16},
    {.name = "dataEntry1", .kind = Kind::TextField, .left = 155, .top = 135, .width = 120,
     .height = 25, .fontSize = 16, .tabIndex = 1},
    {.name = "StaticText3", .kind = Kind::Label, .left = 285, .top = 135, .width = 80,
     .height = 25, .text = "MPa", .fontSize = 16},
    {.name = "Temperature", .kind = Kind::Label, .left = 30, .top = 520, .width = 115,
     .height = 25, .text = "Temperature", .fontSize = 16},
    {.name = "Result", .kind = Kind::Label, .left = 155, .top = 520, .width = 120, .height = 25,
     .fontSize = 16},
    {.name = "StaticText4", .kind = Kind::Label, .left = 285, .top = 520, .width = 80,
     .height = 25, .text = "Kelvin", .fontSize = 16},
    {.name = "GroupBox1", .kind = Kind::GroupBox, .left = 365, .top = 520, .width = 80,
     .height = 65, .text = "unit", .fontSize = 14, .italic = true},
    {.name = "Kelvin", .kind = Kind::RadioButton, .left = 372, .top = 542, .width = 70,
     .height = 20, .text = " Kelvin", .fontSize = 12, .chosen = true, .parent = "GroupBox1",
     .tabIndex = 2},
    {.name = "Celsius", .kind = Kind::RadioButton, .left = 372, .top = 563, .width = 70,
     .height = 20, .text = " ˚Celsius", .fontSize = 12, .parent = "GroupBox1", .tabIndex = 3},
    {.name = "Clear", .kind = Kind::PushButton, .left = 395, .top = 190, .width = 50, .height = 25,
     .text = "clear", .fontSize = 14, .italic = true, .tabIndex = 4},
    {.name = "DefTemp", .kind = Kind::Label, .left = 20, .top = 20, .width = 200, .height = 25,
     .text = "Definition Temperature:", .fontSize = 16},
    {.name = "StaticText5", .kind = Kind::Label, .left = 30, .top = 45, .width = 253, .height = 17,
     .text = "numerically extracted from pressure definition", .fontSize = 12,
     .multiline = true},
    {.name = "Density", .kind = Kind::Label, .left = 155, .top = 105, .width = 290, .height = 20,
     .text = "corresponding density", .fontSize = 12},
    {.name = "GroupBox2", .kind = Kind::GroupBox, .left = 40, .top = 240, .width = 380,
     .height = 193, .text = "Select a first approach", .fontSize = 16, .italic = true},
    {.name = "StaticText6", .kind = Kind::Label, .left = 60, .top = 265, .width = 340,
     .height = 40,
     .text = "The complexity of the equation of state can result in a variety of solutions for "
             "the temperature",
     .fontSize = 12, .parent = "GroupBox2", .multiline = true},
    {.name = "Choice0", .kind = Kind::RadioButton, .left = 60, .top = 312, .width = 118,
     .height = 20, .text = " automatic", .fontSize = 14, .italic = true, .parent = "GroupBox2",
     .tabIndex = 5},
    {.name = "Choice1", .kind = Kind::RadioButton, .left = 60, .top = 335, .width = 85,
     .height = 20, .text = " manual", .fontSize = 14, .italic = true, .parent = "GroupBox2",
     .tabIndex = 6},
    {.name = "MolarVolume1", .kind = Kind::Label, .left = 100, .top = 365, .width = 100,
     .height = 20, .text = "Temperature", .fontSize = 14, .parent = "GroupBox2"},
    {.name = "dataEntryT", .kind = Kind::TextField, .left = 210, .top = 365, .width = 100,
     .height = 20, .fontSize = 14, .parent = "GroupBox2", .tabIndex = 7},
    {.name = "StaticText7", .kind = Kind::Label, .left = 320, .top = 365, .width = 75,
     .height = 20, .text = "Kelvin", .fontSize = 14, .parent = "GroupBox2"},
    {.name = "Analysis", .kind = Kind::PushButton, .left = 260, .top = 395, .width = 140,
     .height = 20, .text = "Mathematical Analysis", .fontSize = 12, .italic = true,
     .parent = "GroupBox2", .tabIndex = 8},
    {.name = "calculate", .kind = Kind::PushButton, .left = 30, .top = 460, .width = 105,
     .height = 30, .text = "calculate", .fontSize = 18, .isDefault = true, .tabIndex = 9},
    {.name = "warning", .kind = Kind::Label, .left = 155, .top = 455, .width = 270, .height = 40,
     .fontSize = 12, .colour = ui::kRed, .multiline = true},
    {.name = "Line1", .kind = Kind::Line, .left = 20, .top = 505, .width = 430, .height = 0},
    {.name = "pressurelimit", .kind = Kind::Label, .left = 40, .top = 170, .width = 310,
     .height = 20, .fontSize = 12, .colour = ui::kOrangeRed, .multiline = true},
    {.name = "liquidlimit", .kind = Kind::Label, .left = 40, .top = 190, .width = 310,
     .height = 20, .fontSize = 12, .colour = ui::kOrangeRed, .multiline = true},
    {.name = "vapourlimit", .kind = Kind::Label, .left = 40, .top = 210, .width = 310,
     .height = 20, .fontSize = 12, .colour = ui::kOrangeRed, .multiline = true},
    {.name = "Canvas1", .kind = Kind::Canvas, .left = 285, .top = 20, .width = 165, .height = 49,
     .picture = &pictures::pressure1},
};
// clang-format on

// Above the critical pressure a start at 800 K; below it the saturation temperature of the
// pressure, one kelvin lower for a volume below the saturated liquid's (a compressed liquid) and
// one kelvin higher for a volume above the saturated vapour's (a superheated vapour). Below the
// triple-point pressure the saturation temperature and both volumes are 0, so the start is 1 K.
double automaticTemperature(double P, double V) {
    // The test is strict, so exactly at the critical pressure the saturation branch is taken.
    if (P > kCriticalPressure) {
        return kSuperCriticalStart;
    }
    const double saturation = Globals::SaturationT(P);
    double start = saturation;
    const double vapour = Globals::SaturationV(0, saturation);
    const double liquid = Globals::SaturationV(1, saturation);
    // Both tests run, in this order, so when both hold the vapour test wins. For example, if both
    // saturated volumes are 0, any positive V ends at saturation + 1. If V lies between the liquid
    // and vapour volumes, neither test fires and the start is the saturation temperature itself.
    if (liquid > V) {
        start = saturation - kSaturationStartOffset;
    }
    if (V > vapour) {
        start = saturation + kSaturationStartOffset;
    }
    return start;
}

}  // namespace

// The first-approach helper is given the manual field dataEntryT and the Result label, which it
// clears. Members are initialised after the ui::Window base, so the layout exists when the helper
// receives *this.
TemperatureWindow::TemperatureWindow()
    : ui::Window(kWindow, kLayout), m_firstApproach(*this, "dataEntryT", {"Result"}) {
    onTextChange("dataEntry", [this] { dataEntry_TextChange(); });
    onTextChange("dataEntry1", [this] { dataEntry1_TextChange(); });
    onChoose("Kelvin", [this] { Kelvin_Action(); });
    onChoose("Celsius", [this] { Celsius_Action(); });
    onPress("Clear", [this] { Clear_Action(); });
    onChoose("Choice0", [this] { Choice0_Action(); });
    onChoose("Choice1", [this] { Choice1_Action(); });
    onTextChange("dataEntryT", [this] { dataEntryT_TextChange(); });
    onPress("Analysis", [this] { Analysis_Action(); });
    onPress("calculate", [this] { calculate_Action(); });
}

TemperatureWindow* TemperatureWindow::instance() {
    return ui::sharedInstance<TemperatureWindow>();
}

// Clears the labels the first-approach helper was given (here only Result) and the warning.
void TemperatureWindow::clearResult() {
    m_firstApproach.clearResults();
    label("warning")->clear();
}

// Blanks the three saturation lines that dataEntry1_TextChange fills below the critical pressure.
void TemperatureWindow::clearLimits() {
    label("pressurelimit")->clear();
    label("liquidlimit")->clear();
    label("vapourlimit")->clear();
}

// A new molar volume voids the chosen first approach and the typed temperature.
void TemperatureWindow::dataEntry_TextChange() {
    m_firstApproach.unchoose();
    field("dataEntryT")->clear();
    // The molar volume reaches Globals and the density line at every keystroke. calculate_Action
    // reads the field again rather than relying on this stored value.
    const double v = ui::parseNumber(field("dataEntry")->text());
    Globals::MolarVol = v;
    label("Density")->setText(units::densityKilogramsPerCubicMetre(v));
    clearResult();
}

// A new pressure voids the chosen first approach; the typed temperature stays.
void TemperatureWindow::dataEntry1_TextChange() {
    m_firstApproach.unchoose();
    clearResult();
    const double p = ui::parseNumber(field("dataEntry1")->text());
    Globals::PresMPa = p;
    // The limits come from the saturation temperature of the typed pressure, not from any
    // temperature. SaturationV with 0 and with 1, evaluated at that temperature, give the vapour
    // and liquid volumes. Exactly at the critical pressure or above, the lines are cleared.
    if (p < kCriticalPressure) {
        const double saturation = Globals::SaturationT(p);
        const double vapour = Globals::SaturationV(0, saturation);
        const double liquid = Globals::SaturationV(1, saturation);
        label("pressurelimit")->setText("At pressures below critical point:");
        label("liquidlimit")->setText("  Vm (liquid) < " + ui::numberText(liquid) + " cm3/mol");
        label("vapourlimit")->setText("  Vm (vapour) > " + ui::numberText(vapour) + " cm3/mol");
    } else {
        clearLimits();
    }
}

// A newly typed first approach voids the shown temperature but keeps the chosen mode.
void TemperatureWindow::dataEntryT_TextChange() {
    clearResult();
}

// Both fields are read again, and Globals receives them before they are checked, so a rejected
// press still updates MolarVol and PresMPa.
void TemperatureWindow::calculate_Action() {
    const double v = ui::parseNumber(field("dataEntry")->text());
    Globals::MolarVol = v;
    const double p = ui::parseNumber(field("dataEntry1")->text());
    Globals::PresMPa = p;
    QLabel* warning = label("warning");
    // A value of 0 or less in either field stops here, before the solver runs and before
    // TempKelvin is touched.
    if (v <= 0 || p <= 0) {
        warning->setText("warning: put a number for molar volume and pressure");
        return;
    }
    warning->clear();
    // A typed first approach is in kelvin whatever unit the result is shown in.
    const double start = m_firstApproach.value([p, v] { return automaticTemperature(p, v); });
    const double t = Globals::Rarozovu_Temperature(p, v, start);
    // TempKelvin is stored even when the solver returns 0 or less. The unit buttons and MathAnalT
    // then see that value.
    Globals::TempKelvin = t;
    if (t > 0) {
        // The solver works in kelvin; only the displayed number is shifted by
        // units::kCelsiusOffset when Celsius is chosen.
        const double shown = radio("Celsius")->isChecked() ? t - units::kCelsiusOffset : t;
        label("Result")->setText(ui::numberText(shown));
    } else {
        // Result is left without a new temperature, and reporting the failure is left to the
        // first-approach helper.
        m_firstApproach.reportFailure();
    }
}

// The unit buttons show the temperature that Globals holds, whichever window stored it; they
// convert nothing typed.
void TemperatureWindow::Kelvin_Action() {
    label("StaticText4")->setText("Kelvin");
    label("Result")->setText(ui::numberText(Globals::TempKelvin));
}

void TemperatureWindow::Celsius_Action() {
    label("StaticText4")->setText("˚Celsius");
    const double t = Globals::TempKelvin;
    // A stored temperature of 0 or less shows "0" rather than a negative Celsius figure.
    // Kelvin_Action shows the stored value as it is.
    label("Result")->setText(t > 0 ? ui::numberText(t - units::kCelsiusOffset) : "0");
}

// Sets the unit back to Kelvin, clears the inputs and results, and puts the density placeholder
// back in place of the text that dataEntry_TextChange writes.
void TemperatureWindow::Clear_Action() {
    m_firstApproach.unchoose();
    ui::setChosen(radio("Celsius"), false);
    ui::setChosen(radio("Kelvin"), true);
    field("dataEntry")->clear();
    field("dataEntry1")->clear();
    clearResult();
    label("Density")->setText("corresponding density");
    clearLimits();
}

// Hands the choice to the helper, which owns what automatic and manual mean for the next
// calculation.
void TemperatureWindow::Choice0_Action() {
    m_firstApproach.automaticChosen();
}

void TemperatureWindow::Choice1_Action() {
    m_firstApproach.manualChosen();
}

// Nothing is passed to MathAnalT. It reads Globals, so it reflects the last typed volume and
// pressure even without a calculation.
void TemperatureWindow::Analysis_Action() {
    ui::open(MathAnalT::instance());
}

// Swaps the plain "cm3/mol" from kLayout for the superscript form on every activation.
void TemperatureWindow::Event_Activate() {
    label("StaticText1")->setText("cm³/mol");
}
