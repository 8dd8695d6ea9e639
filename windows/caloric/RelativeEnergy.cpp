// SPDX-License-Identifier: MIT
#include "windows/caloric/RelativeEnergy.h"

#include "core/Globals.h"

namespace caloric {

std::optional<RelativeEnergy> relativeEnergy(std::int64_t choice, double t, double v) {
    double (*function)(double, double) = nullptr;
    double anchor = 0;
    switch (choice) {
        case Energy:
            function = &Globals::Rarozovu_Energy;
            anchor = kEnergy0;
            break;
        case Enthalpy:
            function = &Globals::Rarozovu_Enthalpy;
            anchor = kEnthalpy0;
            break;
        case Entropy:
            function = &Globals::Rarozovu_Entropy;
            anchor = kEntropy0;
            break;
        case Helmholtz:
            function = &Globals::Rarozovu_Helmholtz;
            anchor = kHelmholtz0;
            break;
        case Gibbs:
            function = &Globals::Rarozovu_Gibbs;
            anchor = kGibbs0;
            break;
        default:
            return std::nullopt;
    }
    const double atAnchor = function(kReferenceTemperature, kReferenceVolume);
    const double x = function(t, v);
    // The internal energy adds its anchor value first; the others shift by the difference from
    // the anchor. Both give the anchor value at the anchor (the energy up to rounding).
    const double shifted = choice == Energy ? (anchor + x) - atAnchor : (x - atAnchor) + anchor;
    return RelativeEnergy{x, shifted};
}

}  // namespace caloric
