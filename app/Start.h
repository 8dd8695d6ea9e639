// SPDX-License-Identifier: MIT
// The start window: names the program, cites its equation of state, shows the fluid system, its
// limits and the formula, and opens the Procedures window with "next".
#pragma once

#include "ui/Window.h"

namespace app {

class Start : public ui::Window {
    Q_OBJECT
  public:
    Start();
    // The shared window instance (built, not shown, when there is none).
    static Start* instance();

  private:
    void continue1_Action();
};

}  // namespace app
