// SPDX-License-Identifier: MIT
#include "calc/RelativeEnergy.h"

#include "core/Globals.h"

namespace caloric {

std::optional<RelativeEnergy> relativeEnergy(std::int64_t choice, double t, double v) {
    double (*function)(double, double) = nullptr;
    double anchor = 0;
    switch (choice) {
        case Globals::choice::kInternalEnergy:
            function = &Globals::Rarozovu_Energy;
            anchor = kEnergy0;
            break;
        case Globals::choice::kEnthalpy:
            function = &Globals::Rarozovu_Enthalpy;
            anchor = kEnthalpy0;
            break;
        case Globals::choice::kEntropy:
            function = &Globals::Rarozovu_Entropy;
            anchor = kEntropy0;
            break;
        case Globals::choice::kHelmholtzEnergy:
            function = &Globals::Rarozovu_Helmholtz;
            anchor = kHelmholtz0;
            break;
        case Globals::choice::kGibbsEnergy:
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
    const double shifted = choice == Globals::choice::kInternalEnergy ? (anchor + x) - atAnchor
                                                                      : (x - atAnchor) + anchor;
    return RelativeEnergy{x, shifted};
}

}  // namespace caloric
