// SPDX-License-Identifier: MIT
// The Procedures window: one radio button per calculation procedure and "next", which opens the
// chosen procedure's window. The caloric procedures share windows, so their buttons also store
// which function to show in Globals::WindowChoice.
#pragma once

#include <cstdint>
#include <span>

#include "ui/Window.h"

namespace app {

class Selection : public ui::Window {
    Q_OBJECT
  public:
    // Where a radio button leads when "next" is pressed.
    struct Route {
        const char* radio;    // the radio button's name
        std::int64_t choice;  // stored in Globals::WindowChoice first; choice::kNone stores nothing
        void (*open)();       // opens the window
    };
    // The routes in the order "next" tests them.
    static std::span<const Route> routes();

    Selection();
    // The shared window instance (built, not shown, when there is none).
    static Selection* instance();

  private:
    void PushButton1_Action();
};

// Opening a window of class W: its shared instance, shown, raised and activated. A route's open
// function: &openWindow<PressuresWindow>.
template <class W>
void openWindow() {
    ui::open(W::instance());
}

}  // namespace app
