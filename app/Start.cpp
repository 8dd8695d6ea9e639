// SPDX-License-Identifier: MIT
#include "app/Start.h"

#include "app/Selection.h"
#include "resources/Pictures.h"

namespace app {

namespace {

using ui::Kind;

// Sizes match the layout: the 74-high picture at the top sits just above the 2-thick line at top
// 73, and "next" ends at 435 + 75 = 510, leaving the same 20 margin on the right as the labels at
// left 20.
constexpr ui::WindowSpec kWindow{.title = "Start", .width = 530, .height = 460};

// clang-format off
constexpr ui::Control kLayout[] = {
    {.name = "StaticText3", .kind = Kind::Label, .left = 210, .top = 105, .width = 130,
     .height = 30, .text = "Solvik Taval", .fontSize = 24, .multiline = true},
    {.name = "StaticText5", .kind = Kind::Label, .left = 370, .top = 50, .width = 150,
     .height = 20, .text = "hydrane.invalid", .fontSize = 12},
    {.name = "Line1", .kind = Kind::Line, .left = 0, .top = 73, .width = 530, .height = 0,
     .thickness = 2},
    {.name = "continue1", .kind = Kind::PushButton, .left = 435, .top = 410, .width = 75,
     .height = 30, .text = "next", .fontSize = 14, .isDefault = true},
    {.name = "StaticText2", .kind = Kind::Label, .left = 177, .top = 145, .width = 215,
     .height = 25, .text = "Software Package Hydrane", .fontSize = 18},
    {.name = "StaticText8", .kind = Kind::Label, .left = 20, .top = 190, .width = 490,
     .height = 55,
     .text = "D. Izovorov, V. Avudod (1991) A new equation of state and tables of thermodynamic "
             "properties for methane covering the range from the melting line to 625 K at "
             "pressures up to 1000 MPa. Journal of Physical and Chemical Reference Data, vol. "
             "20, 1061-1155.",
     .fontSize = 12, .multiline = true},
    {.name = "StaticText9", .kind = Kind::Label, .left = 180, .top = 255, .width = 180,
     .height = 20, .text = "Fluid system: pure CH4", .fontSize = 16},
    {.name = "StaticText10", .kind = Kind::Label, .left = 145, .top = 290, .width = 300,
     .height = 20, .text = "Unified Helmholtz Energy Function:", .fontSize = 16},
    {.name = "StaticText11", .kind = Kind::Label, .left = 20, .top = 410, .width = 353,
     .height = 40, .text = "Limits:\r-183.15 to +351.85 ˚C (90 to 625 K), maximum 1000 MPa\r",
     .fontSize = 12, .multiline = true},
    {.name = "Canvas1", .kind = Kind::Canvas, .left = 175, .top = 320, .width = 198, .height = 39,
     .picture = &pictures::helmholtz1},
    {.name = "StaticText6", .kind = Kind::Label, .left = 385, .top = 5, .width = 125, .height = 20,
     .text = "© 2025 Hydrane", .fontSize = 12, .multiline = true},
    {.name = "Canvas2", .kind = Kind::Canvas, .left = 0, .top = 0, .width = 354, .height = 74,
     .picture = &pictures::Logo10},
    {.name = "Label1", .kind = Kind::Label, .left = 385, .top = 28, .width = 125, .height = 20,
     .text = "modification 05/2025", .fontSize = 12, .multiline = true},
    {.name = "Canvas3", .kind = Kind::Canvas, .left = 180, .top = 365, .width = 68, .height = 41,
     .picture = &pictures::delta1},
    {.name = "Canvas4", .kind = Kind::Canvas, .left = 295, .top = 365, .width = 64, .height = 38,
     .picture = &pictures::tau1},
};
// clang-format on

}  // namespace

// The base builds every control from kLayout; onPress finds the button by its layout name, so
// "continue1" must match that entry exactly.
Start::Start() : ui::Window(kWindow, kLayout) {
    onPress("continue1", [this] { continue1_Action(); });
}

// One instance per class: the first call builds it, every later call returns the same pointer.
Start* Start::instance() {
    return ui::sharedInstance<Start>();
}

// The Procedures window is built on the first press and reused on later ones; ui::open shows,
// raises and activates it.
void Start::continue1_Action() {
    ui::open(Selection::instance());
}

}  // namespace app
