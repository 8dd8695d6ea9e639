// SPDX-License-Identifier: MIT
#include "windows/StateStepWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/Globals.h"
#include "ui/Number.h"
#include "windows/DensityText.h"
#include "windows/Units.h"

namespace {

constexpr double kTriplePointTemperature = 90.6941;    // K
constexpr double kCriticalTemperature = 190.564;       // K
constexpr double kCriticalVolume = 98.62781261527111;  // cm³/mol
constexpr double kSaturationOffset = 0.2;              // cm³/mol, first approach beside it
constexpr double kLowestPressureVolume = 15;           // cm³/mol

struct ModeTexts {
    const char* parameter;   // name of the typed second variable
    const char* unit0;       // its unit
    const char* parameter1;  // name of the computed one
    const char* unit1;       // its unit
    const char* step;        // caption of the step button
};

constexpr ModeTexts kTemperaturePressure{"Pressure", "MPa", "Molar Volume", "cm³/mol",
                                         "volume calculation"};
constexpr ModeTexts kTemperatureVolume{"Molar Volume", "cm³/mol", "Pressure", "MPa",
                                       "pressure calculation"};

constexpr const char* kFrameLabels[] = {"Parameter", "Unit0",       "Parameter1", "Unit1",
                                        "ResultPV",  "Density1",    "Density2",   "satliq",
                                        "satvap",    "StaticText1", "warning"};

}  // namespace

StateStepWindow::StateStepWindow(const ui::WindowSpec& spec, std::span<const ui::Control> layout,
                                 const Config& config)
    : ui::Window(spec, layout), m_config(config) {
    for (const char* name : kFrameLabels) {
        if (label(name) == nullptr) {
            qFatal("%s has no label named %s", metaObject()->className(), name);
        }
    }
    for (const char* name : m_config.results) {
        if (label(name) == nullptr) {
            qFatal("%s has no result label named %s", metaObject()->className(), name);
        }
    }
    onTextChange("dataEntryT", [this] { dataEntryT_TextChange(); });
    onTextChange("dataEntryPV", [this] { dataEntryPV_TextChange(); });
    onPress("PushButton1", [this] { PushButton1_Action(); });
    onChoose("RadioButtonTP", [this] { RadioButtonTP_Action(); });
    onChoose("RadioButtonTV", [this] { RadioButtonTV_Action(); });
    onChoose("Kelvin", [this] { Kelvin_Action(); });
    onChoose("Celsius", [this] { Celsius_Action(); });
    onPress("Clear", [this] { Clear_Action(); });
}

StateStepWindow::Mode StateStepWindow::mode() const {
    if (radio("RadioButtonTP")->isChecked()) {
        return Mode::TemperaturePressure;
    }
    if (radio("RadioButtonTV")->isChecked()) {
        return Mode::TemperatureVolume;
    }
    return Mode::None;
}

// The temperature field in kelvin, after the unit chosen.
double StateStepWindow::typedKelvin() const {
    const double typed = ui::parseNumber(field("dataEntryT")->text());
    return radio("Celsius")->isChecked() ? units::kelvinFromCelsius(typed) : typed;
}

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

void StateStepWindow::dataEntryT_TextChange() {
    emptyResults();
    Globals::TempKelvin = typedKelvin();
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

void StateStepWindow::PushButton1_Action() {
    const Mode m = mode();
    const double t = typedKelvin();
    const double x = ui::parseNumber(field("dataEntryPV")->text());
    if (!(t > 0 && x > 0)) {
        if (m == Mode::TemperaturePressure) {
            label("warning")->setText("warning: put a number for temperature and pressure");
        } else if (m == Mode::TemperatureVolume) {
            label("warning")->setText("warning: put a number for temperature and molar volume");
        }
        return;
    }
    label("warning")->clear();
    Globals::TempKelvin = t;

    if (m == Mode::TemperaturePressure) {
        Globals::PresMPa = x;
        // Below the critical point the search starts just inside the phase that the pressure
        // selects (a pressure at the vapour pressure takes the vapour); above, at the critical
        // volume. Below the triple point both saturated volumes are 0.
        double v0 = kCriticalVolume;
        if (t < kCriticalTemperature) {
            const double ps = Globals::SaturationP(t);
            const double liquid = Globals::SaturationV(1, t);
            const double vapour = Globals::SaturationV(0, t);
            v0 = x > ps ? liquid - kSaturationOffset : vapour + kSaturationOffset;
        }
        Globals::MolarVol = Globals::Rarozovu_Volume(t, x, v0);
        label("ResultPV")->setText(ui::numberText(Globals::MolarVol));
        if (Globals::MolarVol > 0) {
            label("Density2")->setText(units::densityGramsPerCubicCentimetre(Globals::MolarVol));
        } else {
            label("Density2")->clear();
        }
    } else if (m == Mode::TemperatureVolume) {
        Globals::MolarVol = x;
        // Outside the range of the pressure computation the shared pressure is 0, not whatever
        // an earlier step left there: the window shows 0 and a calculation refuses.
        if (x >= kLowestPressureVolume && t >= m_config.lowestPressureTemperature) {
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
    showLimitCaptions();
    field("dataEntryPV")->clear();
    field("dataEntryT")->clear();
    const ModeTexts& texts =
        m == Mode::TemperaturePressure ? kTemperaturePressure : kTemperatureVolume;
    label("Parameter")->setText(texts.parameter);
    label("Unit0")->setText(texts.unit0);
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
    emptyResults();
    Globals::TempKelvin = 0;
    Globals::PresMPa = 0;
    Globals::MolarVol = 0;
}

bool StateStepWindow::statePointComplete() const {
    const double shown = ui::parseNumber(label("ResultPV")->text());
    return !(Globals::MolarVol <= 0 || Globals::TempKelvin <= 0 || Globals::PresMPa <= 0 ||
             shown <= 0);
}
