// SPDX-License-Identifier: MIT
// The state-variable step that the Fugacities window and the three caloric windows share: the
// user chooses a parameter mode (temperature and pressure, or temperature and molar volume),
// types a temperature in Kelvin or ˚Celsius and the second variable, and presses the step button,
// which completes the state point in Globals (the molar volume from T and P, or the pressure from
// T and V) and shows the computed variable in ResultPV. While a temperature is typed it is stored
// in Globals at once and the window shows the limits to molar volumes or a phase text. Every edit
// empties ResultPV and the window's two result labels, so a calculation needs a fresh step.
//
// The frame builds its own controls, from the mode group down to "calculate" and the line below
// it, each at the same place relative to the mode group (GroupBox1) in every window; its Config
// holds what differs. A window derives from StateStepWindow (keeping Q_OBJECT), passes its
// WindowSpec, its Config and the rows of its own controls, connects its "calculate" and whatever
// else is its own, and in "calculate" refuses unless statePointComplete(), showing
// kIncompleteStatePoint in `warning`, and otherwise evaluates at Globals::TempKelvin, PresMPa and
// MolarVol.
#pragma once

#include <QPoint>
#include <QRect>
#include <array>
#include <span>

#include "ui/Window.h"

class StateStepWindow : public ui::Window {
    Q_OBJECT
  public:
    struct Config {
        // Where the frame's controls stand, in window coordinates.
        QPoint modeGroup;    // GroupBox1's top-left corner: every control not named below
        QPoint clear;        // "clear"
        QPoint unitGroup;    // GroupBox2, the Kelvin and ˚Celsius choice
        int kelvinTop = 20;  // of the unit radios, inside GroupBox2
        int celsiusTop = 40;
        QRect warning;
        // ResultPV and Unit1 start this many pixels further left, their right edges unchanged.
        int computedRowShift = 0;
        int lineWidth = 420;  // Line1, below "calculate"
        // What the frame's controls show.
        const char* celsiusCaption = " ˚Celsius";
        QRgb limitColour = ui::kRed;  // satliq, satvap
        // The window's whole focus order: the names of the controls that take focus, the frame's
        // and its own.
        std::span<const char* const> focusOrder;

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

    // ownControls: the rows of the window's controls that are not the frame's.
    StateStepWindow(const ui::WindowSpec& spec, const Config& config,
                    std::span<const ui::Control> ownControls);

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
    void emptyResults();
    void showPhase(double kelvin);
    void showLimitCaptions();
    void chooseMode(Mode mode);
    void chooseUnit(const char* unitText);

    Config m_config;
};
