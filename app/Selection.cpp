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

// One line per route, in the order "next" tests them (not the order on screen). A calculator
// window joins by naming its open function, e.g. &openWindow<PressuresWindow>.
constexpr Selection::Route kRoutes[] = {
    {"MolarVolumes", 0, &openWindow<VolumeWindow>},
    {"Pressures", 0, &openWindow<PressuresWindow>},
    {"Temperatures", 0, &openWindow<TemperatureWindow>},
    {"Fugacities", 0, &openWindow<FugacityWindow>},
    {"Homogenisation", 0, &openWindow<BubbleDewPoint>},
    {"LiquidVapour", 0, &openWindow<LiquidVapourEq>},
    {"InternalEnergy", 1, &openWindow<Thermo1>},
    {"Enthalpy", 2, &openWindow<Thermo1>},
    {"Entropy", 3, &openWindow<Thermo1>},
    {"HelmholtzEnergy", 4, &openWindow<Thermo1>},
    {"GibbsEnergy", 5, &openWindow<Thermo1>},
    {"HeatCapacityV", 6, &openWindow<Thermo2>},
    {"JouleThomson", 7, &openWindow<Thermo3>},
};

}  // namespace

std::span<const Selection::Route> Selection::routes() {
    return kRoutes;
}

Selection::Selection() : ui::Window(kWindow, kLayout) {
    onPress("PushButton1", [this] { PushButton1_Action(); });
    onChoose("InternalEnergy", [this] { InternalEnergy_Action(); });
    onChoose("Enthalpy", [this] { Enthalpy_Action(); });
    onChoose("Entropy", [this] { Entropy_Action(); });
    onChoose("HelmholtzEnergy", [this] { HelmholtzEnergy_Action(); });
    onChoose("GibbsEnergy", [this] { GibbsEnergy_Action(); });
    onChoose("HeatCapacityV", [this] { HeatCapacityV_Action(); });
    onChoose("JouleThomson", [this] { JouleThomson_Action(); });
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
        if (route.choice != 0) {
            Globals::WindowChoice = route.choice;
        }
        if (route.open != nullptr) {
            route.open();
        }
    }
}

void Selection::InternalEnergy_Action() {
    Globals::WindowChoice = 1;
}
void Selection::Enthalpy_Action() {
    Globals::WindowChoice = 2;
}
void Selection::Entropy_Action() {
    Globals::WindowChoice = 3;
}
void Selection::HelmholtzEnergy_Action() {
    Globals::WindowChoice = 4;
}
void Selection::GibbsEnergy_Action() {
    Globals::WindowChoice = 5;
}
void Selection::HeatCapacityV_Action() {
    Globals::WindowChoice = 6;
}
void Selection::JouleThomson_Action() {
    Globals::WindowChoice = 7;
}

}  // namespace app
