// SPDX-License-Identifier: MIT
// Fixture and helpers for the windows built on StateStepWindow (the Fugacities window and the
// caloric windows): a test opens one of them and drives its state-variable step as a user would,
// choosing the mode and the unit, typing the temperature and the second variable, pressing the
// step, "calculate" and "clear", and reading the labels.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "core/Globals.h"
#include "core/Methane.h"
#include "tests/support/WindowTest.h"
#include "ui/Number.h"
#include "windows/StateStepWindow.h"

namespace testing_support {

// The warnings of the step in each mode, and of a "calculate" without a complete state point.
inline constexpr const char* kWarnPressure = "warning: put a number for temperature and pressure";
inline constexpr const char* kWarnVolume = "warning: put a number for temperature and molar volume";
inline constexpr const char* kWarnCalculate =
    "warning: put a number for temperature, molar volume, and pressure";

// A number as the windows show it.
inline std::string num(double value) {
    return ui::numberText(value).toStdString();
}
// Density1 or Density2 beside a molar volume above 0 (cm³/mol).
inline std::string density(double molarVolume) {
    return "corresponding density = " + num(methane::kMolarMass / molarVolume) + " g/cm³";
}
// `satliq` and `satvap` at a temperature from the triple to the critical point (K).
inline std::string liquidLimit(double t) {
    return "liquid = " + num(Globals::SaturationV(1, t)) + " cm³/mol";
}
inline std::string vapourLimit(double t) {
    return "vapour = " + num(Globals::SaturationV(0, t)) + " cm³/mol";
}

// Drives the window given to openWindow(), which a test opens in its SetUp or at its start.
class StateStepTest : public WindowTest {
  protected:
    void openWindow(StateStepWindow* w) {
        window = w;
        openAndWait(window);
    }
    QLineEdit* temperature() { return find<QLineEdit>(window, "dataEntryT"); }
    // The pressure or the molar volume, after the mode.
    QLineEdit* second() { return find<QLineEdit>(window, "dataEntryPV"); }
    QRadioButton* radio(const char* name) { return find<QRadioButton>(window, name); }
    QPushButton* button(const char* name) { return find<QPushButton>(window, name); }
    std::string text(const char* name) { return find<QLabel>(window, name)->text().toStdString(); }
    void choose(const char* name) { click(radio(name)); }
    void step() { click(button("PushButton1")); }
    void calculate() { click(button("calculate")); }
    void clear() { click(button("Clear")); }
    // Chooses the mode unless chosen, types both fields (the temperature in the unit chosen) and
    // runs the step.
    void complete(const char* mode, const char* t, const char* x) {
        if (!radio(mode)->isChecked()) {
            choose(mode);
        }
        type(temperature(), t);
        type(second(), x);
        step();
    }

    StateStepWindow* window = nullptr;
};

}  // namespace testing_support
