// SPDX-License-Identifier: MIT
// The application's widget style: the platform's own, with a visible focus mark where it draws
// none.
#pragma once

namespace ui {

// Installs the style on the application; call once, before the first window is built.
void installStyle();

}  // namespace ui
