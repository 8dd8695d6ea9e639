// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Window.h"
#include "windows/state/FirstApproach.h"

// "Molar Volume CH4": the molar volume and density from a pressure and a temperature, found by
// the volume solver from a first approach. The typed pressure and temperature (in kelvin) go into
// Globals as they are typed, where "Mathematical Analysis" (MathAnal) tabulates at them; the
// volume found is only shown, never stored.
class VolumeWindow : public ui::Window {
    Q_OBJECT
  public:
    VolumeWindow();
    static VolumeWindow* instance();

    void dataEntryP_TextChange();
    void dataEntryT_TextChange();
    void dataEntryV_TextChange();
    void Clear_Action();
    void Kelvin_Action();
    void Celsius_Action();
    void Choice0_Action();
    void Choice1_Action();
    void Analysis_Action();
    void calculate_Action();

  protected:
    void Event_Activate() override;

  private:
    void clearResult();

    FirstApproach m_firstApproach;
};
