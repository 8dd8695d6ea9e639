// SPDX-License-Identifier: MIT
#include "windows/caloric/ResultUnits.h"

#include "core/Methane.h"
#include "ui/Number.h"
#include "windows/Units.h"

namespace caloric {

double inBasis(double perMole, Basis basis) {
    return basis == Basis::PerMass ? perMole / methane::kMolarMass : perMole;
}

double switchedTo(Basis basis, double shown) {
    // On the way to per mass this gives the same result as inBasis; the way back multiplies, so
    // switching there and back restores the shown value up to rounding.
    return basis == Basis::PerMass ? shown / methane::kMolarMass : shown * methane::kMolarMass;
}

QString switchedText(Basis basis, const QString& shown) {
    const double value = ui::parseNumber(shown);
    // A result that really is 0 is emptied as well.
    return value != 0 ? ui::numberText(switchedTo(basis, value)) : QString();
}

}  // namespace caloric
