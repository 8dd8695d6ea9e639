// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Window.h"
#include "windows/state/FirstApproach.h"

// "Temperatures CH4": the temperature from a molar volume and a pressure, found by the
// temperature solver from a first approach. The typed molar volume and pressure go into Globals
// as they are typed, where "Mathematical Analysis" (MathAnalT) tabulates at them; the temperature
// found goes there too. Below 4.5922 MPa the window shows the limits to molar volumes at the
// saturation temperature of the typed pressure. Built hidden; its opener shows it.
class TemperatureWindow : public ui::Window {
    Q_OBJECT
  public:
    TemperatureWindow();
    static TemperatureWindow* instance();

    void dataEntry_TextChange();
    void dataEntry1_TextChange();
    void dataEntryT_TextChange();
    void Kelvin_Action();
    void Celsius_Action();
    void Clear_Action();
    void Choice0_Action();
    void Choice1_Action();
    void Analysis_Action();
    void calculate_Action();

  protected:
    void Event_Activate() override;

  private:
    void clearResult();
    void clearLimits();

    FirstApproach m_firstApproach;
};
