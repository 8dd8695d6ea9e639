// SPDX-License-Identifier: MIT
#pragma once

#include "windows/StateStepWindow.h"

// A caloric window whose "calculate" shows two properties of the state point in the rows `Result`
// and `Result1` (heat capacities; speed of sound and Joule-Thomson coefficient). On an incomplete
// state point it warns and empties the first row only: the second keeps what it shows. Each
// activation empties both rows.
//
// A window derives from it with its own controls (the rows `Result` and `Result1` among them) and
// implements showResults().
class PropertyPairWindow : public StateStepWindow {
    Q_OBJECT
  public:
    PropertyPairWindow(const ui::WindowSpec& spec, const Config& config,
                       std::span<const ui::Control> ownControls);

    void calculate_Action();

  protected:
    // Evaluates both properties at Globals::TempKelvin and MolarVol and shows them in `Result`
    // and `Result1`; called only on a complete state point.
    virtual void showResults() = 0;

    void Event_Activate() override;
};
