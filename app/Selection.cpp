// SPDX-License-Identifier: MIT
#include "app/Selection.h"

#include <QRadioButton>

#include "core/Globals.h"
#include "windows/caloric/Thermo1.h"
#include "windows/caloric/Thermo2.h"
#include "windows/caloric/Thermo3.h"
#include "windows/saturation/BubbleDewPoint.h"
#include "windows/saturation/LiquidVapourEq.h"
#include "windows/state/FugacityWindow.h"
#include "windows/state/PressuresWindow.h"
#include "windows/state/TemperatureWindow.h"
#include "windows/state/VolumeWindow.h"

namespace app {

namespace {

namespace choice = Globals::choice;
using ui::Kind;

// The window is 320 wide as stored; its size limits say 315, which would cut the right margin.
constexpr ui::WindowSpec kWindow{.title = "Procedures", .width = 320, .height = 530};

constexpr ui::Control radioButton(const char* name, int top, int width, const char* caption) {
    return {.name = name,
            .kind = Kind::RadioButton,
            .left = 40,
            .top = top,
            .width = width,
            .height = 20,
            .text = caption,
            .fontSize = 14};
}

// clang-format off
constexpr ui::Control kLayout[] = {
    {.name = "StaticText1", .kind = Kind::Label, .left = 20, .top = 20, .width = 200, .height = 22,
     .text = "Calculation procedure", .fontSize = 18},
    {.name = "PushButton1", .kind = Kind::PushButton, .left = 220, .top = 485, .width = 75,
     .height = 30, .text = "next", .fontSize = 14, .isDefault = true},
    radioButton("Enthalpy", 270, 240, " Relative enthalpy (H)"),
    radioButton("Entropy", 300, 240, " Entropy (S)"),
    radioButton("HelmholtzEnergy", 330, 240, " Relative Helmholtz energy (A)"),
    radioButton("GibbsEnergy", 360, 260, " Relative Gibbs energy (G)"),
    radioButton("MolarVolumes", 90, 240, " Molar Volumes"),
    radioButton("Pressures", 60, 240, " Pressures"),
    radioButton("Temperatures", 120, 240, " Temperatures"),
    radioButton("Fugacities", 150, 240, " Fugacities"),
    radioButton("Homogenisation", 180, 240, " Homogenization (saturation)"),
    radioButton("InternalEnergy", 240, 240, " Relative internal energy (U)"),
    radioButton("HeatCapacityV", 390, 260, " Heat Capacity (constant volume)"),
    radioButton("JouleThomson", 440, 260, " Joule-Thomson Coefficient"),
    radioButton("LiquidVapour", 210, 240, " Liquid-Vapour Equilibrium"),
    {.name = "Label1", .kind = Kind::Label, .left = 64, .top = 410, .width = 231, .height = 22,
     .text = "Heat Capacity (constant pressure)", .fontSize = 14},
    {.name = "Label2", .kind = Kind::Label, .left = 64, .top = 460, .width = 141, .height = 22,
     .text = "Speed of Sound", .fontSize = 14},
};
// clang-format on

// One line per route, in the order "next" tests them (not the order on screen).
constexpr Selection::Route kRoutes[] = {
    {"MolarVolumes", choice::kNone, &openWindow<VolumeWindow>},
    {"Pressures", choice::kNone, &openWindow<PressuresWindow>},
    {"Temperatures", choice::kNone, &openWindow<TemperatureWindow>},
    {"Fugacities", choice::kNone, &openWindow<FugacityWindow>},
    {"Homogenisation", choice::kNone, &openWindow<BubbleDewPoint>},
    {"LiquidVapour", choice::kNone, &openWindow<LiquidVapourEq>},
    {"InternalEnergy", choice::kInternalEnergy, &openWindow<Thermo1>},
    {"Enthalpy", choice::kEnthalpy, &openWindow<Thermo1>},
    {"Entropy", choice::kEntropy, &openWindow<Thermo1>},
    {"HelmholtzEnergy", choice::kHelmholtzEnergy, &openWindow<Thermo1>},
    {"GibbsEnergy", choice::kGibbsEnergy, &openWindow<Thermo1>},
    {"HeatCapacityV", choice::kHeatCapacity, &openWindow<Thermo2>},
    {"JouleThomson", choice::kSoundAndJouleThomson, &openWindow<Thermo3>},
};

}  // namespace

std::span<const Selection::Route> Selection::routes() {
    return kRoutes;
}

Selection::Selection() : ui::Window(kWindow, kLayout) {
    onPress("PushButton1", [this] { PushButton1_Action(); });
    // A caloric procedure is stored as soon as it is chosen, before "next".
    for (const Route& route : kRoutes) {
        if (route.choice != choice::kNone) {
            onChoose(route.radio, [value = route.choice] { Globals::WindowChoice = value; });
        }
    }
}

Selection* Selection::instance() {
    return ui::sharedInstance<Selection>();
}

// Every route is tested on its own; the radio buttons form one group, so at most one is chosen.
// The choice is stored before the window is opened, so a caloric window that reads it on
// activation finds the new one.
void Selection::PushButton1_Action() {
    for (const Route& route : kRoutes) {
        if (!radio(route.radio)->isChecked()) {
            continue;
        }
        if (route.choice != choice::kNone) {
            Globals::WindowChoice = route.choice;
        }
        route.open();
    }
}

}  // namespace app
