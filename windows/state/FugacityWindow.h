// SPDX-License-Identifier: MIT
#pragma once

#include "windows/StateStepWindow.h"

// "Fugacities CH4": the fugacity and the fugacity coefficient of methane at the state point that
// the state-variable step completed in Globals, from temperature and pressure or from temperature
// and molar volume.
class FugacityWindow : public StateStepWindow {
    Q_OBJECT
  public:
    FugacityWindow();
    static FugacityWindow* instance();

    void calculate_Action();
};
