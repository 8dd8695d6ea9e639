// SPDX-License-Identifier: MIT
#include "windows/saturation/Saturations.h"

#include "resources/Pictures.h"

namespace {

using ui::Kind;

// Fixed size and title only; the layout below is one label and three canvases, each drawing one
// picture from pictures, with no field or button to react to.
const ui::WindowSpec kWindow{.title = "Saturation Formula CH4", .width = 545, .height = 255};

// clang-format off
const ui::Control kLayout[] = {
    {.name = "StaticText1", .kind = Kind::Label, .left = 20, .top = 20, .width = 500, .height = 45,
     .text = "Purely empirical equations (auxiliary) to calculate the liquid-vapour equilibrium "
             "properties between triple and critical point.",
     .fontSize = 14, .multiline = true},
    {.name = "Canvas1", .kind = Kind::Canvas, .left = 30, .top = 70, .width = 346, .height = 41,
     .picture = &pictures::emp1},
    {.name = "Canvas2", .kind = Kind::Canvas, .left = 30, .top = 131, .width = 280, .height = 48,
     .picture = &pictures::emp2},
    {.name = "Canvas3", .kind = Kind::Canvas, .left = 30, .top = 190, .width = 496, .height = 47,
     .picture = &pictures::emp3},
};
// clang-format on

}  // namespace

// Only builds the window from the spec and layout, and binds no handler, so nothing in it responds
// to input.
Saturations::Saturations() : ui::Window(kWindow, kLayout) {}

// Callers get the window through ui::sharedInstance<Saturations>() here.
Saturations* Saturations::instance() {
    return ui::sharedInstance<Saturations>();
}
