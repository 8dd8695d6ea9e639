// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Window.h"

// "Liquid Vapour Equilibrium": for a fluid of a typed total molar volume, the temperature at
// which it homogenizes, then, at a lower typed temperature, the saturation pressure and the molar
// volume, density and volume fraction of the liquid and the vapour, by the saturation formula or
// by fugacity equality. The homogenization temperature lives only in its label, in ˚Celsius.
class LiquidVapourEq : public ui::Window {
    Q_OBJECT
  public:
    LiquidVapourEq();
    static LiquidVapourEq* instance();

    void Kelvin_Action();
    void Celsius_Action();
    void Clear_Action();
    void calculate_Action();
    void calTh_Action();
    void DataEntryV_TextChange();
    void DataEntryT_TextChange();
    void Simple_Action();
    void equality_Action();
    void empiricals_Action();

  protected:
    void Event_Activate() override;

  private:
    void clearResults();
    void methodChosen();
    void showPhases(double V, double liquid, double vapour, const char* noDensity);
};
