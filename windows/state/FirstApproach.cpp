// SPDX-License-Identifier: MIT
#include "windows/state/FirstApproach.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "ui/Number.h"
#include "ui/Window.h"

// The result names are copied into the vector, but only as pointers, so those strings and the
// window must outlive this object.
FirstApproach::FirstApproach(ui::Window& window, const char* manualField,
                             std::initializer_list<const char*> results)
    : m_window(window), m_manualField(manualField), m_results(results) {}

double FirstApproach::value(const std::function<double()>& automatic) const {
    double start = 0;
    // Both buttons are tested in turn: automatic() runs only while Choice0 is checked, and if both
    // were checked the typed number would win.
    if (m_window.radio("Choice0")->isChecked()) {
        start = automatic();
    }
    if (m_window.radio("Choice1")->isChecked()) {
        start = ui::parseNumber(m_window.field(m_manualField)->text());
    }
    return start;
}

void FirstApproach::unchoose() {
    ui::setChosen(m_window.radio("Choice0"), false);
    ui::setChosen(m_window.radio("Choice1"), false);
}

void FirstApproach::clearResults() {
    for (const char* name : m_results) {
        m_window.label(name)->clear();
    }
}

void FirstApproach::automaticChosen() {
    m_window.field(m_manualField)->clear();
    clearResults();
}

void FirstApproach::manualChosen() {
    clearResults();
}

void FirstApproach::reportFailure() {
    // The warning is found by the fixed name "warning", so every window using this group needs a
    // label of that name.
    m_window.label("warning")->setText(QStringLiteral("Change first approach"));
    clearResults();
}
