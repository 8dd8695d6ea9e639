// SPDX-License-Identifier: MIT
#pragma once

#include "windows/caloric/PropertyPairWindow.h"
#include "windows/caloric/ResultUnits.h"

// "Heat Capacity CH4": the isochoric and the isobaric heat capacity of methane at the state point
// that the state-variable step completed, in J/mol K or kJ/kg K.
class Thermo2 : public PropertyPairWindow {
    Q_OBJECT
  public:
    Thermo2();
    static Thermo2* instance();

    void Jmol_Action();
    void kJkg_Action();

  protected:
    void showResults() override;

  private:
    caloric::Basis chosenBasis() const;
    void switchUnit(caloric::Basis basis, const char* unit);
};
