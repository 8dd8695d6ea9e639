// SPDX-License-Identifier: MIT
#include "core/Globals.h"

namespace Globals {

double TempKelvin = 0;
double PresMPa = 0;
double MolarVol = 0;
std::array<double, 7> MolarVolumes{};
std::array<double, 7> Fugacity{};
std::int64_t WindowChoice = choice::kNone;

// Puts all six shared values back to their initial state: zero numbers, zero-filled arrays and no
// window choice.
void resetToDefaults() {
    TempKelvin = 0;
    PresMPa = 0;
    MolarVol = 0;
    MolarVolumes.fill(0);
    Fugacity.fill(0);
    WindowChoice = choice::kNone;
}

}  // namespace Globals
