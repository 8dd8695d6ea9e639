// SPDX-License-Identifier: MIT
#include "windows/state/MathAnal.h"

#include <array>
#include <vector>

#include "core/Globals.h"
#include "ui/Controls.h"
#include "ui/Number.h"

namespace {

using ui::Kind;

// The two windows differ in the height of the table and the second line of the heading text.
// clang-format off
constexpr std::array<ui::Control, 3> layout(int listHeight, const char* text) {
    return {{
        {.name = "ListBox1", .kind = Kind::ListBox, .left = 20, .top = 105, .width = 220,
         .height = listHeight, .fontSize = 12, .tabIndex = 0},
        {.name = "calculate", .kind = Kind::PushButton, .left = 80, .top = 65, .width = 100,
         .height = 30, .text = "calculate", .fontSize = 16, .isDefault = true, .tabIndex = 1},
        {.name = "StaticText1", .kind = Kind::Label, .left = 20, .top = 20, .width = 215,
         .height = 40, .text = text, .fontSize = 14, .multiline = true},
    }};
}
// clang-format on

// Over the molar volume: 16 cm³/mol times 1.01 per row, 16.16 to about 2339.5, 501 rows.
const ui::WindowSpec kVolumeWindow{.title = "Mathematical Analysis", .width = 260, .height = 380};
constexpr auto kVolumeLayout =
    layout(250, "Zero function = p(v,T,x) - Pressure\rvariable molar volume");
const ZeroFunctionWindow::Grid kVolumeGrid{
    .heading = "Molar Volume",
    .start = 16,
    .advance = [](double v) { return 1.01 * v; },
    .rows = 501,
    .zero =
        [](double v) {
            return Globals::Rarozovu_Pressure(Globals::TempKelvin, v) - Globals::PresMPa;
        },
};

// Over the temperature: 1 K per row, 273.16 K to 1273.16 K, 1001 rows.
const ui::WindowSpec kTemperatureWindow{
    .title = "Mathematical Analysis", .width = 260, .height = 330};
constexpr auto kTemperatureLayout =
    layout(200, "Zero function = p(v,T,x) - Pressure\rvariable temperature");
const ZeroFunctionWindow::Grid kTemperatureGrid{
    .heading = "Temperature",
    .start = 272.16,
    .advance = [](double t) { return t + 1; },
    .rows = 1001,
    .zero =
        [](double t) {
            return Globals::Rarozovu_Pressure(t, Globals::MolarVol) - Globals::PresMPa;
        },
};

}  // namespace

ZeroFunctionWindow::ZeroFunctionWindow(const ui::WindowSpec& spec,
                                       std::span<const ui::Control> layout, const Grid& grid)
    : ui::Window(spec, layout), m_grid(grid) {
    onPress("calculate", [this] { calculate_Action(); });
}

void ZeroFunctionWindow::Event_Activate() {
    ui::ListBox* list = listBox("ListBox1");
    list->deleteAllRows();
    list->setHeading(0, m_grid.heading);
    list->setHeading(1, "Zero-function");
}

// Each press appends a block of rows below those already there. The grid value advances step by
// step (not from the row number), so the rows carry the rounding of the repeated steps.
void ZeroFunctionWindow::calculate_Action() {
    std::vector<ui::ListBox::Row> rows;
    rows.reserve(static_cast<std::size_t>(m_grid.rows));
    double x = m_grid.start;
    for (int i = 0; i < m_grid.rows; ++i) {
        x = m_grid.advance(x);
        rows.push_back({ui::numberText(x), ui::numberText(m_grid.zero(x))});
    }
    listBox("ListBox1")->addRows(std::move(rows));
}

MathAnal::MathAnal() : ZeroFunctionWindow(kVolumeWindow, kVolumeLayout, kVolumeGrid) {}

MathAnal* MathAnal::instance() {
    return ui::sharedInstance<MathAnal>();
}

MathAnalT::MathAnalT()
    : ZeroFunctionWindow(kTemperatureWindow, kTemperatureLayout, kTemperatureGrid) {}

MathAnalT* MathAnalT::instance() {
    return ui::sharedInstance<MathAnalT>();
}
