// SPDX-License-Identifier: MIT
// What the tests of the caloric windows share: a fixture that opens one window and drives it as
// a user would.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "tests/support/WindowTest.h"
#include "ui/Number.h"
#include "windows/StateStepWindow.h"

namespace caloric_test {

inline std::string num(double value) {
    return ui::numberText(value).toStdString();
}

// Drives the window given to openWindow(), which a test opens in its SetUp.
class CaloricWindowTest : public testing_support::WindowTest {
  protected:
    void openWindow(StateStepWindow* w) {
        window = w;
        testing_support::openAndWait(window);
    }
    QLineEdit* temperature() { return testing_support::find<QLineEdit>(window, "dataEntryT"); }
    QLineEdit* second() { return testing_support::find<QLineEdit>(window, "dataEntryPV"); }
    std::string text(const char* name) {
        return testing_support::find<QLabel>(window, name)->text().toStdString();
    }
    QRadioButton* radio(const char* name) {
        return testing_support::find<QRadioButton>(window, name);
    }
    void choose(const char* name) { testing_support::click(radio(name)); }
    void step() {
        testing_support::click(testing_support::find<QPushButton>(window, "PushButton1"));
    }
    void calculate() {
        testing_support::click(testing_support::find<QPushButton>(window, "calculate"));
    }
    // Chooses the mode unless chosen, types both fields (the temperature in the unit chosen) and
    // runs the state-variable step.
    void complete(const char* mode, const char* t, const char* x) {
        if (!radio(mode)->isChecked()) {
            choose(mode);
        }
        testing_support::type(temperature(), t);
        testing_support::type(second(), x);
        step();
    }

    StateStepWindow* window = nullptr;
};

}  // namespace caloric_test
