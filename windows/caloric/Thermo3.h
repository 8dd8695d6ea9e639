// SPDX-License-Identifier: MIT
#pragma once

#include "windows/caloric/PropertyPairWindow.h"

// "Joule-Thomson Coefficient and Speed of Sound CH4": the speed of sound and the Joule-Thomson
// coefficient of methane at the state point that the state-variable step completed.
class Thermo3 : public PropertyPairWindow {
    Q_OBJECT
  public:
    Thermo3();
    static Thermo3* instance();

  protected:
    void showResults() override;
};
