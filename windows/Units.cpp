// SPDX-License-Identifier: MIT
#include "windows/Units.h"

#include <QLineEdit>
#include <QRadioButton>

#include "ui/Number.h"
#include "ui/Window.h"

namespace units {

// Reads the Celsius radio on each call, so a unit switch counts from the next read; Kelvin text
// comes back unrounded.
double typedKelvin(const ui::Window& window, const char* field) {
    const double typed = ui::parseNumber(window.field(field)->text());
    return window.radio("Celsius")->isChecked() ? kelvinFromCelsius(typed) : typed;
}

}  // namespace units
