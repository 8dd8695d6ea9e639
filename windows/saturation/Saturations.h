// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Window.h"

// "Saturation Formula CH4": the empirical vapour-pressure and saturated-volume equations that the
// simple correlation uses, as three pictures. It takes no input and handles no event.
class Saturations : public ui::Window {
    Q_OBJECT
  public:
    Saturations();
    static Saturations* instance();
};
