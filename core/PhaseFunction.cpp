// SPDX-License-Identifier: MIT
// Liquid fugacity minus vapour fugacity at (T, P): zero on the saturation curve.
#include "core/Globals.h"
#include "core/Methane.h"

namespace Globals {

namespace {

using methane::kCriticalVolume;

constexpr int kRetries = 9;
constexpr double kLiquidOffset = -1;  // first approach below the saturated liquid volume
constexpr double kLiquidStep = -1;
constexpr double kVapourOffset = 10;  // first approach above the saturated vapour volume
constexpr double kVapourStep = 2;

}  // namespace

double Function_LV(double T, double P) {
    if (!(T > 0 && P > 0)) {
        return 0;
    }

    // A liquid root lies at or below the critical volume. A failed solve (0) is no root either:
    // the search moves its first approach further down and tries again.
    double v0 = SaturationV(1, T) + kLiquidOffset;
    double v = Rarozovu_Volume(T, P, v0);
    for (int retry = 0; (v > kCriticalVolume || v == 0) && retry < kRetries; ++retry) {
        v0 += kLiquidStep;
        v = Rarozovu_Volume(T, P, v0);
    }
    const bool liquid = v > 0 && v <= kCriticalVolume;
    MolarVolumes[0] = liquid ? v : 0;
    Fugacity[0] = liquid ? Rarozovu_Fugacity(T, P, v) : 0;

    // A vapour root lies at or above the critical volume; a failed solve (0) is below it.
    v0 = SaturationV(0, T) + kVapourOffset;
    v = Rarozovu_Volume(T, P, v0);
    for (int retry = 0; v < kCriticalVolume && retry < kRetries; ++retry) {
        v0 += kVapourStep;
        v = Rarozovu_Volume(T, P, v0);
    }
    const bool vapour = v >= kCriticalVolume;
    MolarVolumes[1] = vapour ? v : 0;
    Fugacity[1] = vapour ? Rarozovu_Fugacity(T, P, v) : 0;

    return liquid && vapour ? Fugacity[0] - Fugacity[1] : 0;
}

}  // namespace Globals
