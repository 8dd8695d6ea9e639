// SPDX-License-Identifier: MIT
#include "windows/StateStepWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <string_view>
#include <vector>

#include "core/Globals.h"
#include "core/Methane.h"
#include "ui/Number.h"
#include "windows/DensityText.h"
#include "windows/Units.h"

namespace {

using methane::kCriticalTemperature;
using methane::kCriticalVolume;
using methane::kTriplePointTemperature;

// The volume search for a typed pressure starts this far inside the chosen phase rather than on
// the saturation boundary: with a saturated liquid volume L it starts at L − 0.2 cm³/mol, with a
// saturated vapour volume G at G + 0.2.
constexpr double kSaturationOffset = 0.2;     // cm³/mol, first approach beside it
// A typed molar volume below this gets no pressure computation: 14.9 cm³/mol stores and shows a
// pressure of 0, while 15 is computed when the temperature is high enough too.
constexpr double kLowestPressureVolume = 15;  // cm³/mol

// Captions that chooseMode writes into Parameter, Unit0, Parameter1, Unit1 and the step button
// PushButton1 when a mode becomes chosen.
struct ModeTexts {
    const char* parameter;   // name of the typed second variable
    const char* unit0;       // its unit
    const char* parameter1;  // name of the computed one
    const char* unit1;       // its unit
    const char* step;        // caption of the step button
};

// Temperature and pressure mode: the pressure is typed in MPa and the molar volume is computed.
constexpr ModeTexts kTemperaturePressure{"Pressure", "MPa", "Molar Volume", "cm³/mol",
                                         "volume calculation"};
// Temperature and molar volume mode: the volume is typed in cm³/mol and the pressure is computed.
constexpr ModeTexts kTemperatureVolume{"Molar Volume", "cm³/mol", "Pressure", "MPa",
                                       "pressure calculation"};

// The frame's controls, in the order they are built: top to bottom. Every position is taken from
// the mode group's corner except those the window's Config gives.
std::vector<ui::Control> frameControls(const StateStepWindow::Config& c) {
    using ui::Kind;
    // Window positions are the mode group's corner plus fixed offsets; build later moves each
    // control held by a group box or rectangle into it with its offset made relative.
    // RadioButtonTP at (x + 20, y + 29) thus ends at (20, 29) inside GroupBox1.
    const int x = c.modeGroup.x(), y = c.modeGroup.y();
    const int ux = c.unitGroup.x(), uy = c.unitGroup.y();
    // ResultPV and Unit1 move left by shift and widen by the same amount, so their right edges
    // stay put: with shift 10, ResultPV runs from x + 130 to x + 260 as it does with shift 0.
    const int shift = c.computedRowShift;
    // clang-format off
    return {
        {.name = "GroupBox1", .kind = Kind::GroupBox, .left = x, .top = y, .width = 292,
         .height = 95, .text = "Select Parameters", .fontSize = 16, .italic = true},
        {.name = "RadioButtonTP", .kind = Kind::RadioButton, .left = x + 20, .top = y + 29,
         .width = 250, .height = 25, .text = " Temperature and Pressure", .fontSize = 14,
         .parent = "GroupBox1"},
        {.name = "RadioButtonTV", .kind = Kind::RadioButton, .left = x + 20, .top = y + 59,
         .width = 250, .height = 25, .text = " Temperature and Molar Volume", .fontSize = 14,
         .parent = "GroupBox1"},
        {.name = "Clear", .kind = Kind::PushButton, .left = c.clear.x(), .top = c.clear.y(),
         .width = 50, .height = 25, .text = "clear", .fontSize = 14, .italic = true},
        {.name = "Temperature", .kind = Kind::Label, .left = x, .top = y + 110, .width = 119,
         .height = 25, .text = "Temperature", .fontSize = 16},
        {.name = "dataEntryT", .kind = Kind::TextField, .left = x + 125, .top = y + 110,
         .width = 120, .height = 25, .fontSize = 16},
        {.name = "StaticText1", .kind = Kind::Label, .left = x + 255, .top = y + 110, .width = 80,
         .height = 25, .text = "Kelvin", .fontSize = 16},
        {.name = "GroupBox2", .kind = Kind::GroupBox, .left = ux, .top = uy, .width = 80,
         .height = 65, .text = "unit", .fontSize = 14, .italic = true},
        {.name = "Kelvin", .kind = Kind::RadioButton, .left = ux + 7, .top = uy + c.kelvinTop,
         .width = 70, .height = 20, .text = " Kelvin", .fontSize = 12, .chosen = true,
         .parent = "GroupBox2"},
        {.name = "Celsius", .kind = Kind::RadioButton, .left = ux + 7, .top = uy + c.celsiusTop,
         .width = 70, .height = 20, .text = c.celsiusCaption, .fontSize = 12,
         .parent = "GroupBox2"},
        {.name = "Rectangle1", .kind = Kind::Rectangle, .left = x, .top = y + 150, .width = 330,
         .height = 85},
        {.name = "sat1", .kind = Kind::Label, .left = x + 10, .top = y + 155, .width = 312,
         .height = 40,
         .text = "Saturation properties below critical point (190.564 K)\rLimits to molar volumes:",
         .fontSize = 12, .parent = "Rectangle1", .multiline = true},
        {.name = "satliq", .kind = Kind::Label, .left = x + 20, .top = y + 190, .width = 266,
         .height = 20, .text = "liquid", .fontSize = 12, .colour = c.limitColour,
         .parent = "Rectangle1"},
        {.name = "satvap", .kind = Kind::Label, .left = x + 20, .top = y + 210, .width = 266,
         .height = 20, .text = "vapour", .fontSize = 12, .colour = c.limitColour,
         .parent = "Rectangle1"},
        {.name = "Parameter", .kind = Kind::Label, .left = x, .top = y + 250, .width = 130,
         .height = 25, .text = "parameter", .fontSize = 16},
        {.name = "dataEntryPV", .kind = Kind::TextField, .left = x + 140, .top = y + 250,
         .width = 120, .height = 25, .fontSize = 16},
        {.name = "Unit0", .kind = Kind::Label, .left = x + 270, .top = y + 250, .width = 75,
         .height = 25, .text = "unit", .fontSize = 16},
        {.name = "Density1", .kind = Kind::Label, .left = x + 140, .top = y + 275, .width = 280,
         .height = 20, .text = "corresponding density", .fontSize = 12},
        {.name = "PushButton1", .kind = Kind::PushButton, .left = x + 115, .top = y + 305,
         .width = 171, .height = 25, .text = "calculation", .fontSize = 14},
        {.name = "Parameter1", .kind = Kind::Label, .left = x, .top = y + 350, .width = 130,
         .height = 25, .text = "parameter", .fontSize = 16},
        {.name = "ResultPV", .kind = Kind::Label, .left = x + 140 - shift, .top = y + 350,
         .width = 120 + shift, .height = 25, .fontSize = 16},
        {.name = "Unit1", .kind = Kind::Label, .left = x + 270 - shift, .top = y + 350,
         .width = 75 + shift, .height = 25, .text = "unit", .fontSize = 16},
        {.name = "Density2", .kind = Kind::Label, .left = x + 140, .top = y + 375, .width = 280,
         .height = 20, .text = "corresponding density", .fontSize = 12},
        {.name = "warning", .kind = Kind::Label, .left = c.warning.x(), .top = c.warning.y(),
         .width = c.warning.width(), .height = c.warning.height(), .fontSize = 12,
         .colour = ui::kRed, .multiline = true},
        {.name = "calculate", .kind = Kind::PushButton, .left = x + 10, .top = y + 410,
         .width = 105, .height = 30, .text = "calculate", .fontSize = 18, .isDefault = true},
        {.name = "Line1", .kind = Kind::Line, .left = x, .top = y + 450, .width = c.lineWidth,
         .height = 0},
    };
    // clang-format on
}

// The frame's controls, then the window's own; each control named in the focus order takes its
// place there.
std::vector<ui::Control> controlsOf(const StateStepWindow::Config& c,
                                    std::span<const ui::Control> ownControls) {
    // The frame rows come first, so with equal tab indexes build's stable sort puts frame controls
    // before the window's own.
    std::vector<ui::Control> rows = frameControls(c);
    rows.insert(rows.end(), ownControls.begin(), ownControls.end());
    for (ui::Control& row : rows) {
        // The first matching position in the focus order decides, counted from 1: a focus order of
        // dataEntryT then dataEntryPV gives those rows tab indexes 1 and 2. Rows not named keep
        // the tab index they already had.
        const auto named = std::ranges::find_if(
            c.focusOrder, [&row](const char* name) { return std::string_view(name) == row.name; });
        if (named != c.focusOrder.end()) {
            row.tabIndex = static_cast<int>(named - c.focusOrder.begin()) + 1;
        }
    }
    return rows;
}

}  // namespace

// The base constructor builds every control, with Kelvin already chosen, before any handler is
// attached. Setting up the controls therefore runs none of the handlers below.
StateStepWindow::StateStepWindow(const ui::WindowSpec& spec, const Config& config,
                                 std::span<const ui::Control> ownControls)
    : ui::Window(spec, controlsOf(config, ownControls)), m_config(config) {
    // Each name must be a control of that kind in frameControls; otherwise onTextChange, onPress
    // or onChoose stops the program with qFatal.
    onTextChange("dataEntryT", [this] { dataEntryT_TextChange(); });
    onTextChange("dataEntryPV", [this] { dataEntryPV_TextChange(); });
    onPress("PushButton1", [this] { PushButton1_Action(); });
    onChoose("RadioButtonTP", [this] { RadioButtonTP_Action(); });
    onChoose("RadioButtonTV", [this] { RadioButtonTV_Action(); });
    onChoose("Kelvin", [this] { Kelvin_Action(); });
    onChoose("Celsius", [this] { Celsius_Action(); });
    onPress("Clear", [this] { Clear_Action(); });
}

// Both mode buttons sit in one radio group keyed by GroupBox1, so at most one is chosen. Neither
// row sets chosen, so the mode stays None until the user or code picks one.
StateStepWindow::Mode StateStepWindow::mode() const {
    if (radio("RadioButtonTP")->isChecked()) {
        return Mode::TemperaturePressure;
    }
    if (radio("RadioButtonTV")->isChecked()) {
        return Mode::TemperatureVolume;
    }
    return Mode::None;
}

// Every name in the Config's results list must be a label of this window, because label() is
// dereferenced without a check.
void StateStepWindow::emptyResults() {
    label("ResultPV")->clear();
    label("warning")->clear();
    for (const char* name : m_config.results) {
        label(name)->clear();
    }
}

// The limits to molar volumes between the triple and the critical point (both included), else a
// phase text; at or below 0 K (nothing typed in Kelvin) the labels keep what they show.
void StateStepWindow::showPhase(double t) {
    // Example: t = 300 K is above 190.564 K and shows the super-critical text. t = 100 K, inside
    // the range, shows both saturated volumes. A temperature at or below 0 changes neither label.
    QLabel* liquid = label("satliq");
    QLabel* vapour = label("satvap");
    if (t >= kTriplePointTemperature && t <= kCriticalTemperature) {
        liquid->setText("liquid = " + ui::numberText(Globals::SaturationV(1, t)) + " cm³/mol");
        vapour->setText("vapour = " + ui::numberText(Globals::SaturationV(0, t)) + " cm³/mol");
    } else if (t > kCriticalTemperature) {
        liquid->setText("super-critical fluid conditions");
        vapour->clear();
    } else if (t > 0) {
        liquid->setText(QString::fromUtf8(m_config.subTripleText));
        vapour->clear();
    }
}

void StateStepWindow::showLimitCaptions() {
    label("satliq")->setText("liquid");
    label("satvap")->setText("vapour");
}

// Any edit invalidates the shown results, and the stored temperature follows the field at once.
// Density texts are reset for the mode: in pressure mode the computed volume's density is gone, so
// Density2 falls back to its caption.
void StateStepWindow::dataEntryT_TextChange() {
    emptyResults();
    Globals::TempKelvin = units::typedKelvin(*this, "dataEntryT");
    showPhase(Globals::TempKelvin);
    switch (mode()) {
        case Mode::TemperaturePressure:
            label("Density1")->clear();
            label("Density2")->setText(units::kDensityCaption);
            break;
        case Mode::TemperatureVolume:
            label("Density2")->clear();
            break;
        case Mode::None:
            break;
    }
}

// Nothing is stored here: the typed value enters the state point only through the step.
void StateStepWindow::dataEntryPV_TextChange() {
    emptyResults();
    switch (mode()) {
        case Mode::TemperaturePressure:
            label("Density1")->clear();
            label("Density2")->setText(units::kDensityCaption);
            break;
        case Mode::TemperatureVolume:
            // The density follows the typed volume at once: 100 cm³/mol shows "corresponding
            // density = 0.160428 g/cm³". A value not above 0 shows the bare caption, unless the
            // Config keeps the last density shown.
            if (const double v = ui::parseNumber(field("dataEntryPV")->text()); v > 0) {
                label("Density1")->setText(units::densityGramsPerCubicCentimetre(v));
            } else if (!m_config.keepsLastDensity) {
                label("Density1")->setText(units::kDensityCaption);
            }
            label("Density2")->clear();
            break;
        case Mode::None:
            break;
    }
}

// Both inputs are read again from the fields rather than taken from Globals. A unit or text change
// since the last edit therefore cannot feed a stale temperature into the step.
void StateStepWindow::PushButton1_Action() {
    const Mode m = mode();
    const double t = units::typedKelvin(*this, "dataEntryT");
    const double x = ui::parseNumber(field("dataEntryPV")->text());
    // The negated test rejects any value not above 0. In mode None the step stops here without a
    // warning; with valid inputs it only stores the temperature.
    if (!(t > 0 && x > 0)) {
        if (m == Mode::TemperaturePressure) {
            label("warning")->setText("warning: put a number for temperature and pressure");
        } else if (m == Mode::TemperatureVolume) {
            label("warning")->setText("warning: put a number for temperature and molar volume");
        }
        return;
    }
    label("warning")->clear();
    // The temperature reaches the shared state only once both inputs are above 0.
    Globals::TempKelvin = t;

    if (m == Mode::TemperaturePressure) {
        Globals::PresMPa = x;
        // Below the critical point the search starts just inside the phase that the pressure
        // selects (a pressure at the vapour pressure takes the vapour); above, at the critical
        // volume. Below the triple point both saturated volumes are 0.
        double v0 = kCriticalVolume;
        // Only below the critical temperature is there a phase to choose. A pressure above the
        // vapour pressure starts on the liquid side; an equal or lower one starts on the vapour
        // side. Below the triple point this gives a start of −0.2 or 0.2.
        if (t < kCriticalTemperature) {
            const double ps = Globals::SaturationP(t);
            const double liquid = Globals::SaturationV(1, t);
            const double vapour = Globals::SaturationV(0, t);
            v0 = x > ps ? liquid - kSaturationOffset : vapour + kSaturationOffset;
        }
        // The computed volume is stored and shown as it is; a density is shown only for a volume
        // above 0.
        Globals::MolarVol = Globals::Rarozovu_Volume(t, x, v0);
        label("ResultPV")->setText(ui::numberText(Globals::MolarVol));
        if (Globals::MolarVol > 0) {
            label("Density2")->setText(units::densityGramsPerCubicCentimetre(Globals::MolarVol));
        } else {
            label("Density2")->clear();
        }
    } else if (m == Mode::TemperatureVolume) {
        // The typed volume becomes the shared molar volume even when no pressure can be computed
        // for it.
        Globals::MolarVol = x;
        // Outside the range of the pressure computation the shared pressure is 0, not whatever
        // an earlier step left there: the window shows 0 and a calculation refuses.
        if (x >= kLowestPressureVolume && t >= m_config.lowestPressureTemperature) {
            // Both limits must hold: the volume must be at least 15 cm³/mol, and the temperature
            // at least the Config's lowest pressure temperature.
            Globals::PresMPa = Globals::Rarozovu_Pressure(t, x);
        } else {
            Globals::PresMPa = 0;
        }
        label("ResultPV")->setText(ui::numberText(Globals::PresMPa));
        label("Density2")->clear();
    }
}

// Emptying the fields raises their handlers (the temperature last, so it decides the phase
// labels and the stored temperature); the texts of the new mode are set afterwards.
void StateStepWindow::chooseMode(Mode m) {
    // When these clears raise the field handlers, mode() already reports the new mode, since the
    // radio is checked before it signals. The texts set below then overwrite what those handlers
    // left.
    showLimitCaptions();
    field("dataEntryPV")->clear();
    field("dataEntryT")->clear();
    const ModeTexts& texts =
        m == Mode::TemperaturePressure ? kTemperaturePressure : kTemperatureVolume;
    label("Parameter")->setText(texts.parameter);
    label("Unit0")->setText(texts.unit0);
    // In pressure mode the typed value has no density, so Density1 is empty; in volume mode it
    // shows the caption until a volume is typed.
    label("Density1")->setText(m == Mode::TemperaturePressure ? "" : units::kDensityCaption);
    label("Parameter1")->setText(texts.parameter1);
    label("Unit1")->setText(texts.unit1);
    label("Density2")->setText(m == Mode::TemperaturePressure ? units::kDensityCaption : "");
    button("PushButton1")->setText(texts.step);
}

void StateStepWindow::RadioButtonTP_Action() {
    chooseMode(Mode::TemperaturePressure);
}

void StateStepWindow::RadioButtonTV_Action() {
    chooseMode(Mode::TemperatureVolume);
}

// A typed temperature is discarded, not converted.
void StateStepWindow::chooseUnit(const char* unitText) {
    // The unit caption changes before the field is cleared. Clearing raises the temperature
    // handler, which may show a phase text; the explicit zero and showLimitCaptions then override
    // whatever that handler stored and showed.
    label("StaticText1")->setText(QString::fromUtf8(unitText));
    field("dataEntryT")->clear();
    Globals::TempKelvin = 0;
    showLimitCaptions();
    switch (mode()) {
        case Mode::TemperaturePressure:
            label("Density1")->clear();
            break;
        case Mode::TemperatureVolume:
            label("Density2")->clear();
            break;
        case Mode::None:
            break;
    }
}

void StateStepWindow::Kelvin_Action() {
    chooseUnit("Kelvin");
}

void StateStepWindow::Celsius_Action() {
    chooseUnit("˚Celsius");
}

// The mode, the unit and the captions stay.
void StateStepWindow::Clear_Action() {
    // Clearing the fields raises their handlers first. The labels and shared values are set
    // afterwards, so none of those handlers' effects survives.
    field("dataEntryT")->clear();
    field("dataEntryPV")->clear();
    label("ResultPV")->clear();
    showLimitCaptions();
    switch (mode()) {
        case Mode::TemperaturePressure:
            label("Density1")->clear();
            label("Density2")->setText(units::kDensityCaption);
            break;
        case Mode::TemperatureVolume:
            label("Density1")->setText(units::kDensityCaption);
            label("Density2")->clear();
            break;
        case Mode::None:
            break;
    }
    // This also empties the warning and every Config result label, which the steps above leave
    // alone.
    emptyResults();
    // The shared state point is zeroed last, after the field handlers have stored their own
    // values.
    Globals::TempKelvin = 0;
    Globals::PresMPa = 0;
    Globals::MolarVol = 0;
}

// Completeness needs all three shared values above 0 and the shown result above 0. Example: a
// volume of 10 cm³/mol in volume mode stores a pressure of 0 and is never complete. Since every
// field edit clears ResultPV, the check ties the state point to the result still on screen.
bool StateStepWindow::statePointComplete() const {
    const double shown = ui::parseNumber(label("ResultPV")->text());
    return !(Globals::MolarVol <= 0 || Globals::TempKelvin <= 0 || Globals::PresMPa <= 0 ||
             shown <= 0);
}
