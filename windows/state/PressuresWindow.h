// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Window.h"

// "Pressures CH4": the pressure from a molar volume and a temperature. While the user types it
// shows the density and, below the critical temperature, the limits to molar volumes; the state
// point it reads and the pressure it computes go into Globals.
class PressuresWindow : public ui::Window {
    Q_OBJECT
  public:
    PressuresWindow();
    static PressuresWindow* instance();

    void dataEntry_TextChange();
    void dataEntry1_TextChange();
    void calculate_Action();
    void Kelvin_Action();
    void Celsius_Action();
    void PushButton1_Action();
    void Clear_Action();

  protected:
    void Event_Activate() override;

  private:
    void clearResult();
};
