// SPDX-License-Identifier: MIT
#pragma once

#include <span>

#include "ui/Window.h"

// The two "Mathematical Analysis" windows. Each tabulates the zero function of a solver, the
// pressure of the equation of state minus the pressure sought, over a grid of the variable that
// the solver searches, with the other two state variables as Globals holds them at the press.
// Where the zero function changes sign between two rows lies a root: a first approach there leads
// the solver to it.
class ZeroFunctionWindow : public ui::Window {
    Q_OBJECT
  public:
    struct Grid {
        const char* heading;  // of the first column, the grid variable
        double start;         // advanced once before the first row
        double (*advance)(double x);
        int rows;                  // per press
        double (*zero)(double x);  // p - P in MPa at x, from Globals as it stands
    };

    void calculate_Action();

  protected:
    ZeroFunctionWindow(const ui::WindowSpec& spec, std::span<const ui::Control> layout,
                       const Grid& grid);
    // Every activation starts with an empty table.
    void Event_Activate() override;

  private:
    const Grid& m_grid;
};

// Over the molar volume, at the temperature and pressure in Globals; opened from the molar-volume
// window.
class MathAnal : public ZeroFunctionWindow {
    Q_OBJECT
  public:
    MathAnal();
    static MathAnal* instance();
};

// Over the temperature in kelvin, at the molar volume and pressure in Globals; opened from the
// temperatures window.
class MathAnalT : public ZeroFunctionWindow {
    Q_OBJECT
  public:
    MathAnalT();
    static MathAnalT* instance();
};
