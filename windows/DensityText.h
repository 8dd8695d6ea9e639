// SPDX-License-Identifier: MIT
// The density texts that stand beside a molar volume in the calculator windows.
#pragma once

#include <QString>

#include "core/Methane.h"
#include "ui/Number.h"
#include "windows/Units.h"

namespace units {

// What a density label shows while there is no molar volume to go with it.
inline constexpr const char* kDensityCaption = "corresponding density";

// "corresponding density = 160.428 kg/m³" for V = 100 cm³/mol; the bare caption while V is not
// above 0.
inline QString densityKilogramsPerCubicMetre(double V) {
    if (!(V > 0)) {
        return kDensityCaption;
    }
    return "corresponding density = " + ui::numberText(1000 * methane::kMolarMass / V) + " kg/m³";
}

// "corresponding density = 0.160428 g/cm³" for V = 100 cm³/mol (V above 0).
inline QString densityGramsPerCubicCentimetre(double V) {
    return "corresponding density = " + ui::numberText(methane::kMolarMass / V) + " g/cm³";
}

}  // namespace units
