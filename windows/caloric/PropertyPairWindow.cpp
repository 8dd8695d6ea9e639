// SPDX-License-Identifier: MIT
#include "windows/caloric/PropertyPairWindow.h"

#include <QLabel>

PropertyPairWindow::PropertyPairWindow(const ui::WindowSpec& spec, const Config& config,
                                       std::span<const ui::Control> ownControls)
    : StateStepWindow(spec, config, ownControls) {
    onPress("calculate", [this] { calculate_Action(); });
}

// The state point is taken as it stands when pressed: another window may have written it since
// this window's step, and a pressure it set to 0 refuses the calculation as well.
void PropertyPairWindow::calculate_Action() {
    if (!statePointComplete()) {
        label("warning")->setText(kIncompleteStatePoint);
        label("Result")->clear();
        return;
    }
    showResults();
    label("warning")->clear();
}

void PropertyPairWindow::Event_Activate() {
    label("Result")->clear();
    label("Result1")->clear();
}
