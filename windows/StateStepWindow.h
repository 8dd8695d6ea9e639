// SPDX-License-Identifier: MIT
// The state-variable step that the Fugacities window and the three caloric windows share: the
// user chooses a parameter mode (temperature and pressure, or temperature and molar volume),
// types a temperature in Kelvin or ˚Celsius and the second variable, and presses the step button,
// which completes the state point in Globals (the molar volume from T and P, or the pressure from
// T and V) and shows the computed variable in ResultPV. While a temperature is typed it is stored
// in Globals at once and the window shows the limits to molar volumes or a phase text. Every edit
// empties ResultPV and the window's two result labels, so a calculation needs a fresh step.
//
// How a window uses it:
//  - Derive from StateStepWindow instead of ui::Window (keep Q_OBJECT) and pass the window's
//    spec, its layout table and a StateStepWindow::Config with the values that differ between
//    the windows (phase text below the triple point, lowest temperature of the pressure
//    computation, the names of the two result labels, what Density1 shows for an emptied volume).
//  - The layout table holds the frame's controls under these names: text fields `dataEntryT`,
//    `dataEntryPV`; push buttons `PushButton1` (caption "calculation"), `Clear`; radio buttons
//    `RadioButtonTP`, `RadioButtonTV` (one group box, neither chosen) and `Kelvin` (chosen),
//    `Celsius` (another group box); labels `Parameter`, `Unit0`, `Parameter1`, `Unit1`,
//    `ResultPV`, `Density1`, `Density2`, `satliq`, `satvap`, `StaticText1`, `warning`, and the two
//    result labels named in the Config. Positions, fonts, colours and the tab order are the
//    window's own, in its table.
//  - The constructor here connects the eight frame handlers; the window's constructor connects
//    its own "calculate" (and activation, unit radios of its results, ...).
//  - The window's "calculate" refuses unless statePointComplete(), showing kIncompleteStatePoint
//    in `warning`, and otherwise evaluates at Globals::TempKelvin, PresMPa and MolarVol.
#pragma once

#include <array>
#include <span>

#include "ui/Window.h"

class StateStepWindow : public ui::Window {
    Q_OBJECT
  public:
    struct Config {
        // `satliq` between 0 K and the triple point, e.g. "sub-triple fluid conditions (ice)".
        const char* subTripleText;
        // Mode T+V computes the pressure from this temperature up (K); below it, and below
        // 15 cm³/mol, the shared pressure becomes 0.
        double lowestPressureTemperature;
        // The window's two result labels, emptied with ResultPV on every edit and by Clear.
        std::array<const char*, 2> results;
        // Mode T+V, a typed molar volume not above 0: Density1 keeps the density of the last
        // positive volume (true) or shows "corresponding density" again (false).
        bool keepsLastDensity;
    };

    enum class Mode { None, TemperaturePressure, TemperatureVolume };

    static constexpr const char* kIncompleteStatePoint =
        "warning: put a number for temperature, molar volume, and pressure";

    StateStepWindow(const ui::WindowSpec& spec, std::span<const ui::Control> layout,
                    const Config& config);

    void dataEntryT_TextChange();
    void dataEntryPV_TextChange();
    void PushButton1_Action();
    void RadioButtonTP_Action();
    void RadioButtonTV_Action();
    void Kelvin_Action();
    void Celsius_Action();
    void Clear_Action();

    Mode mode() const;

    // True when the shared state point and the number shown in ResultPV are all above 0, i.e. a
    // step has completed since the last edit and nothing has emptied the state point since.
    bool statePointComplete() const;

  private:
    double typedKelvin() const;
    void emptyResults();
    void showPhase(double kelvin);
    void showLimitCaptions();
    void chooseMode(Mode mode);
    void chooseUnit(const char* unitText);

    Config m_config;
};
