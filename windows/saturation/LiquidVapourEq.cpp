// SPDX-License-Identifier: MIT
#include "windows/saturation/LiquidVapourEq.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "calc/PhaseSplit.h"
#include "core/Globals.h"
#include "core/Methane.h"
#include "ui/Number.h"
#include "windows/DensityText.h"
#include "windows/Units.h"
#include "windows/saturation/Saturations.h"

namespace {

using ui::Kind;

// Fixed 625 by 580 window centred on the active screen; the layout coordinates below fit inside
// it.
const ui::WindowSpec kWindow{.title = "Liquid Vapour Equilibrium",
                             .width = 625,
                             .height = 580,
                             .placement = ui::Placement::CentredOnActiveScreen};

// clang-format off
const ui::Control kLayout[] = {
    {.name = "Temperature", .kind = Kind::Label, .left = 30, .top = 310, .width = 130,
     .height = 25, .text = "Temperature", .fontSize = 16},
    {.name = "StaticText12", .kind = Kind::Label, .left = 290, .top = 310, .width = 80,
     .height = 25, .text = "Kelvin", .fontSize = 16},
    {.name = "GroupBox1", .kind = Kind::GroupBox, .left = 410, .top = 310, .width = 80,
     .height = 65, .text = "unit", .fontSize = 14, .italic = true},
    {.name = "Kelvin", .kind = Kind::RadioButton, .left = 417, .top = 332, .width = 70,
     .height = 20, .text = " Kelvin", .fontSize = 12, .chosen = true, .parent = "GroupBox1",
     .tabIndex = 0},
    {.name = "Celsius", .kind = Kind::RadioButton, .left = 417, .top = 353, .width = 70,
     .height = 20, .text = "˚Celsius", .fontSize = 12, .parent = "GroupBox1", .tabIndex = 1},
    {.name = "MolarVolume", .kind = Kind::Label, .left = 40, .top = 505, .width = 120,
     .height = 25, .text = "Molar Volume", .fontSize = 16},
    {.name = "PhaseX1", .kind = Kind::Label, .left = 200, .top = 445, .width = 103, .height = 20,
     .text = "liquid phase", .fontSize = 14},
    {.name = "PhaseY1", .kind = Kind::Label, .left = 332, .top = 445, .width = 100, .height = 20,
     .text = "vapour phase", .fontSize = 14},
    {.name = "VolFrac", .kind = Kind::Label, .left = 40, .top = 475, .width = 134, .height = 25,
     .text = "Volume Fraction", .fontSize = 16},
    {.name = "denstext", .kind = Kind::Label, .left = 40, .top = 535, .width = 120, .height = 25,
     .text = "Density", .fontSize = 16},
    {.name = "MolarV1", .kind = Kind::Label, .left = 200, .top = 505, .width = 120, .height = 25,
     .fontSize = 16},
    {.name = "MolarV2", .kind = Kind::Label, .left = 330, .top = 505, .width = 120, .height = 25,
     .fontSize = 16},
    {.name = "Dens1", .kind = Kind::Label, .left = 200, .top = 535, .width = 120, .height = 25,
     .fontSize = 16},
    {.name = "Dens2", .kind = Kind::Label, .left = 330, .top = 535, .width = 120, .height = 25,
     .fontSize = 16},
    {.name = "frac1", .kind = Kind::Label, .left = 200, .top = 475, .width = 120, .height = 25,
     .fontSize = 16},
    {.name = "frac2", .kind = Kind::Label, .left = 330, .top = 475, .width = 120, .height = 25,
     .fontSize = 16},
    {.name = "StaticText5", .kind = Kind::Label, .left = 461, .top = 505, .width = 75,
     .height = 25, .text = "cm3/mol", .fontSize = 16},
    {.name = "StaticText7", .kind = Kind::Label, .left = 461, .top = 535, .width = 55,
     .height = 25, .text = "g/cm3", .fontSize = 16},
    {.name = "Clear", .kind = Kind::PushButton, .left = 555, .top = 20, .width = 50, .height = 25,
     .text = "clear", .fontSize = 14, .italic = true, .tabIndex = 2},
    {.name = "calculate", .kind = Kind::PushButton, .left = 30, .top = 355, .width = 100,
     .height = 30, .text = "calculate", .fontSize = 18, .isDefault = true, .tabIndex = 3},
    {.name = "Homogen2", .kind = Kind::Label, .left = 40, .top = 410, .width = 70, .height = 25,
     .text = "Pressure", .fontSize = 16},
    {.name = "Answer", .kind = Kind::Label, .left = 115, .top = 410, .width = 100, .height = 25,
     .fontSize = 16},
    {.name = "Dimension2", .kind = Kind::Label, .left = 230, .top = 410, .width = 60,
     .height = 25, .text = "MPa", .fontSize = 16},
    {.name = "Text1", .kind = Kind::Label, .left = 20, .top = 20, .width = 250, .height = 25,
     .text = "Limits of liquid-vapour curve", .fontSize = 16, .multiline = true},
    {.name = "Text11", .kind = Kind::Label, .left = 20, .top = -313, .width = 313, .height = 63,
     .fontSize = 16, .multiline = true, .systemFont = true},
    {.name = "MolarVolume1", .kind = Kind::Label, .left = 20, .top = 165, .width = 130,
     .height = 25, .text = "Molar Volume", .fontSize = 16},
    {.name = "StaticText1", .kind = Kind::Label, .left = 285, .top = 165, .width = 80,
     .height = 25, .text = "cm3/mol", .fontSize = 16},
    {.name = "CorTh", .kind = Kind::Label, .left = 20, .top = 225, .width = 313, .height = 20,
     .text = "Corresponding homogenization temperature:", .fontSize = 14},
    {.name = "nummerTh", .kind = Kind::Label, .left = 435, .top = 225, .width = 80, .height = 20,
     .fontSize = 14},
    {.name = "KelvinTh", .kind = Kind::Label, .left = 520, .top = 225, .width = 70, .height = 20,
     .text = "˚Celsius", .fontSize = 14},
    {.name = "calTh", .kind = Kind::PushButton, .left = 320, .top = 225, .width = 80,
     .height = 20, .text = "calculate", .fontSize = 14, .tabIndex = 4},
    {.name = "DataEntryV", .kind = Kind::TextField, .left = 155, .top = 165, .width = 120,
     .height = 25, .fontSize = 16, .tabIndex = 5},
    {.name = "Density", .kind = Kind::Label, .left = 155, .top = 190, .width = 300, .height = 20,
     .text = "corresponding density", .fontSize = 12},
    {.name = "Line1", .kind = Kind::Line, .left = 20, .top = 260, .width = 580, .height = 0},
    {.name = "Text13", .kind = Kind::Label, .left = 20, .top = 275, .width = 443, .height = 25,
     .text = "Select temperature below homogenization temperature:", .fontSize = 16,
     .multiline = true},
    {.name = "DataEntryT", .kind = Kind::TextField, .left = 160, .top = 310, .width = 120,
     .height = 25, .fontSize = 16, .tabIndex = 6},
    {.name = "Line2", .kind = Kind::Line, .left = 20, .top = 400, .width = 580, .height = 0},
    {.name = "Line3", .kind = Kind::Line, .left = 40, .top = 470, .width = 490, .height = 0},
    {.name = "warning", .kind = Kind::Label, .left = 153, .top = 355, .width = 230, .height = 35,
     .fontSize = 12, .colour = ui::kRed, .multiline = true},
    {.name = "Text12", .kind = Kind::Label, .left = 263, .top = 20, .width = 273, .height = 75,
     .text = "critical p. temperature 190.564 K (-82.586 ˚C)\r"
             "critical p. pressure 4.5922 MPa (45.922 bar)\r"
             "triple p. temperature 90.6941 K (-182.4559 ˚C)\r"
             "triple p. pressure 0.011696 MPa (0.11696 bar)",
     .fontSize = 12, .multiline = true},
    {.name = "GroupBox2", .kind = Kind::GroupBox, .left = 20, .top = 85, .width = 400,
     .height = 60, .text = "Select Method ", .fontSize = 16, .italic = true},
    {.name = "Simple", .kind = Kind::RadioButton, .left = 35, .top = 111, .width = 175,
     .height = 25, .text = " simple correlation*", .fontSize = 16, .parent = "GroupBox2",
     .tabIndex = 7},
    {.name = "equality", .kind = Kind::RadioButton, .left = 245, .top = 110, .width = 160,
     .height = 25, .text = " fugacity equality", .fontSize = 16, .parent = "GroupBox2",
     .tabIndex = 8},
    {.name = "empiricals", .kind = Kind::PushButton, .left = 475, .top = 105, .width = 130,
     .height = 25, .text = "* empirical formula", .fontSize = 12, .italic = true,
     .tabIndex = 9},
};
// clang-format on

// The seven labels a phase calculation writes, in the order they are emptied.
constexpr const char* kResults[] = {"Answer",  "frac1", "frac2", "MolarV1",
                                    "MolarV2", "Dens1", "Dens2"};

}  // namespace

// Handlers are tied to controls by name, so each string must match a name in kLayout. Only
// calculate and calTh compute; the radios and entry fields route into handlers that clear.
LiquidVapourEq::LiquidVapourEq() : ui::Window(kWindow, kLayout) {
    onChoose("Kelvin", [this] { Kelvin_Action(); });
    onChoose("Celsius", [this] { Celsius_Action(); });
    onPress("Clear", [this] { Clear_Action(); });
    onPress("calculate", [this] { calculate_Action(); });
    onPress("calTh", [this] { calTh_Action(); });
    onTextChange("DataEntryV", [this] { DataEntryV_TextChange(); });
    onTextChange("DataEntryT", [this] { DataEntryT_TextChange(); });
    onChoose("Simple", [this] { Simple_Action(); });
    onChoose("equality", [this] { equality_Action(); });
    onPress("empiricals", [this] { empiricals_Action(); });
}

// Returns the single shared window obtained through ui::sharedInstance.
LiquidVapourEq* LiquidVapourEq::instance() {
    return ui::sharedInstance<LiquidVapourEq>();
}

// Only text is emptied, not colours. calculate_Action and showPhases set the colour again whenever
// they write Answer or frac1.
void LiquidVapourEq::clearResults() {
    for (const char* name : kResults) {
        label(name)->clear();
    }
}

// The homogenization temperature follows from the typed molar volume alone, via
// Globals::SaturationTV. It is always shown in ˚Celsius whatever unit radio is checked, matching
// the fixed ˚Celsius label beside it.
void LiquidVapourEq::calTh_Action() {
    const double th = Globals::SaturationTV(ui::parseNumber(field("DataEntryV")->text()));
    QLabel* nummerTh = label("nummerTh");
    // A result not above 0 is shown as a red "error". calculate_Action then reads that text as 0
    // and refuses to run.
    if (th > 0) {
        ui::setTextColour(nummerTh, ui::kBlack);
        // Example: a saturation temperature of 190.564 K shows as 190.564 − kCelsiusOffset, the
        // −82.586 ˚C the limits label lists.
        nummerTh->setText(ui::numberText(th - units::kCelsiusOffset));
    } else {
        ui::setTextColour(nummerTh, ui::kRed);
        nummerTh->setText("error");
    }
}

void LiquidVapourEq::calculate_Action() {
    // V only feeds the liquid fraction; the phase volumes and the pressure come from T alone.
    const double V = ui::parseNumber(field("DataEntryV")->text());
    // The homogenization temperature is read back from its label, with the digits it shows. An
    // empty label or "error" parses as 0 ˚C, a value the label never shows (homogenization lies
    // between the triple and the critical point): then there is no homogenization temperature,
    // and no temperature is below it.
    const double thCelsius = ui::parseNumber(label("nummerTh")->text());
    const bool thShown = thCelsius != 0;
    const double Th = units::kelvinFromCelsius(thCelsius);
    // The typed temperature is converted to kelvin according to the unit radios, so it compares
    // with Th in the same unit.
    const double T = units::typedKelvin(*this, "DataEntryT");

    const bool simple = radio("Simple")->isChecked();
    const bool equality = radio("equality")->isChecked();
    if (!simple && !equality) {
        label("warning")->setText("warning: select a method");
        clearResults();
        return;
    }
    // All four conditions must hold. Example: with Th shown as −90 ˚C (about 183 K), a T typed as
    // 150 K passes, while 190 K fails as not below Th. Any T at or below the triple point also
    // fails, as does a V not above 0.
    if (!(thShown && Th > T && T > methane::kTriplePointTemperature && V > 0)) {
        label("warning")->setText(
            "warning: put a number for molar volume and temperature (below Th)");
        clearResults();
        return;
    }

    // Passing the checks clears any earlier warning before results are written.
    label("warning")->clear();
    QLabel* answer = label("Answer");
    // The simple correlation has no failure branch: it always writes a pressure and both volumes,
    // and a volume not above 0 shows its density as "-".
    if (simple) {
        const phasesplit::Phases phases = phasesplit::simpleCorrelation(T);
        ui::setTextColour(answer, ui::kBlack);
        answer->setText(ui::numberText(phases.pressure));
        showPhases(V, phases.liquid, phases.vapour, "-");
        return;
    }
    // The fugacity-equality path can fail. Then only Answer changes, to a red "no solution", and
    // the phase table is not written.
    const phasesplit::Equality result = phasesplit::fugacityEquality(T);
    if (!result.solved) {
        ui::setTextColour(answer, ui::kRed);
        answer->setText("no solution");
        return;
    }
    ui::setTextColour(answer, ui::kBlack);
    answer->setText(ui::numberText(result.phases.pressure));
    // On this path a density that cannot be formed shows as "0" rather than "-".
    showPhases(V, result.phases.liquid, result.phases.vapour, "0");
}

// The phase table; noDensity is the density text of a volume that is not above 0.
void LiquidVapourEq::showPhases(double V, double liquid, double vapour, const char* noDensity) {
    // Column 1 holds the liquid and column 2 the vapour, matching the layout headings.
    label("MolarV1")->setText(ui::numberText(liquid));
    label("MolarV2")->setText(ui::numberText(vapour));
    // Density is kMolarMass divided by the volume, in the unit StaticText7 shows. The guard keeps
    // a volume not above 0 from being divided by.
    label("Dens1")->setText(liquid > 0 ? ui::numberText(methane::kMolarMass / liquid)
                                       : QString::fromUtf8(noDensity));
    label("Dens2")->setText(vapour > 0 ? ui::numberText(methane::kMolarMass / vapour)
                                       : QString::fromUtf8(noDensity));
    QLabel* frac1 = label("frac1");
    // liquidFraction yields nothing when no fraction can be formed from V and the two volumes.
    // Then frac1 shows a red "error" and frac2 keeps whatever text it had. Otherwise the fractions
    // sum to 1: a liquid fraction of 0.3 shows 0.7 for the vapour.
    if (const auto fraction = phasesplit::liquidFraction(V, liquid, vapour)) {
        // Black is set again because an earlier failure may have left frac1 red.
        ui::setTextColour(frac1, ui::kBlack);
        frac1->setText(ui::numberText(*fraction));
        label("frac2")->setText(ui::numberText(1 - *fraction));
    } else {
        ui::setTextColour(frac1, ui::kRed);
        frac1->setText("error");
    }
}

// A new volume has its own homogenization temperature: the one shown belongs to the earlier
// volume and goes too, until calTh computes it again.
void LiquidVapourEq::DataEntryV_TextChange() {
    // The typed volume is also stored in Globals::MolarVol, and the text from
    // units::densityKilogramsPerCubicMetre is shown under the field on each keystroke.
    Globals::MolarVol = ui::parseNumber(field("DataEntryV")->text());
    label("Density")->setText(units::densityKilogramsPerCubicMetre(Globals::MolarVol));
    label("warning")->clear();
    label("nummerTh")->clear();
    clearResults();
}

// A new temperature only makes the results stale. The homogenization temperature depends on the
// volume, not on T, so it stays.
void LiquidVapourEq::DataEntryT_TextChange() {
    label("warning")->clear();
    clearResults();
}

// The typed temperature is not converted: it is emptied.
void LiquidVapourEq::Kelvin_Action() {
    // StaticText12 is the unit label beside DataEntryT. nummerTh is left alone because it is
    // always in ˚Celsius and is converted back to kelvin when read.
    label("StaticText12")->setText("Kelvin");
    field("DataEntryT")->clear();
    clearResults();
}

void LiquidVapourEq::Celsius_Action() {
    label("StaticText12")->setText("˚Celsius");
    field("DataEntryT")->clear();
    clearResults();
}

// A homogenization temperature and results belong to the method that computed them.
void LiquidVapourEq::methodChosen() {
    // After this, calculate_Action warns until calTh is pressed again, because an empty nummerTh
    // reads as 0.
    label("warning")->clear();
    label("nummerTh")->clear();
    clearResults();
}

void LiquidVapourEq::Simple_Action() {
    methodChosen();
}

void LiquidVapourEq::equality_Action() {
    methodChosen();
}

// Empties both entries, the homogenization temperature and all results. The method and unit radios
// keep their choice, so the next calculation needs only new numbers and calTh.
void LiquidVapourEq::Clear_Action() {
    label("warning")->clear();
    field("DataEntryV")->clear();
    field("DataEntryT")->clear();
    label("nummerTh")->clear();
    clearResults();
}

// Opens the shared Saturations window, the same one BubbleDewPoint opens from its button.
void LiquidVapourEq::empiricals_Action() {
    ui::open(Saturations::instance());
}

// On each activation the layout's plain "cm3/mol" and "g/cm3" are replaced by their superscript
// forms.
void LiquidVapourEq::Event_Activate() {
    label("StaticText1")->setText("cm³/mol");
    label("StaticText5")->setText("cm³/mol");
    label("StaticText7")->setText("g/cm³");
}
