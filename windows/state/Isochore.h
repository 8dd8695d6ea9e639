// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Window.h"

// "Isochore CH4": the pressure along the isochore of the molar volume held in Globals, from a
// minimum to a maximum temperature in degrees Celsius, as a table and as a text file.
class Isochore : public ui::Window {
    Q_OBJECT
  public:
    Isochore();
    static Isochore* instance();

    void calculate_Action();
    void minimum_TextChange();
    void maximum_TextChange();
    void interval_TextChange();
    void Export_Action();

  protected:
    void Event_Activate() override;

  private:
    struct Range {
        double min, max, step;
    };
    Range readRange() const;
    void refuseStep();
};
