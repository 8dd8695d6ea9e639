// SPDX-License-Identifier: MIT
#pragma once

#include "windows/StateStepWindow.h"
#include "windows/caloric/ResultUnits.h"

// "Thermodynamics CH4": the relative internal energy, enthalpy, entropy, Helmholtz or Gibbs
// energy of methane at the state point that the state-variable step completed, on the equation
// of state's scale and on the 25 ˚C and 1 bar scale, in J/mol or kJ/kg. Which of the five it
// shows is the caloric choice of the Procedures window (Globals::WindowChoice), read again on
// every activation and every calculation.
class Thermo1 : public StateStepWindow {
    Q_OBJECT
  public:
    Thermo1();
    static Thermo1* instance();

    void calculate_Action();
    void Jmol_Action();
    void kJkg_Action();

  protected:
    void Event_Activate() override;

  private:
    caloric::Basis basis() const;
    void convertShownResults(caloric::Basis to, const char* unit);
};
