// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

namespace ui {
class Window;
}

// The group "Select a first approach" of the molar-volume and temperature windows. Their solvers
// start from a first approach: " automatic" (radio button Choice0) derives one from the inputs,
// " manual" (Choice1) takes the number typed in the group's field, and with neither chosen the
// start is 0. A search that ends without a result above 0 asks the user for another one.
class FirstApproach {
  public:
    // `manualField`: the field of the typed first approach; `results`: the labels that show what
    // the solver found.
    FirstApproach(ui::Window& window, const char* manualField,
                  std::initializer_list<const char*> results);

    // The start as the group stands now: automatic() while " automatic" is chosen, the typed
    // number while " manual" is chosen (not tested: whatever parses), 0 with neither.
    double value(const std::function<double()>& automatic) const;

    // Un-chooses both buttons; nothing runs.
    void unchoose();
    // Empties the result labels.
    void clearResults();
    // " automatic" chosen: the typed first approach no longer applies and goes, with the results.
    void automaticChosen();
    // " manual" chosen: the results go; the typed first approach stays.
    void manualChosen();
    // The solver found nothing above 0: "Change first approach" in the warning, results emptied.
    void reportFailure();

  private:
    ui::Window& m_window;
    const char* m_manualField;
    std::vector<const char*> m_results;
};
