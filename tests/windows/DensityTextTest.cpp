// SPDX-License-Identifier: MIT
// The windows where the user types a molar volume and reads its density beside it: the typed
// volume is the shared one at once, and only a volume above 0 has a density.
#include <QLabel>
#include <QLineEdit>
#include <ostream>
#include <string>

#include "core/Globals.h"
#include "tests/support/WindowTest.h"
#include "windows/saturation/LiquidVapourEq.h"
#include "windows/state/PressuresWindow.h"
#include "windows/state/TemperatureWindow.h"

namespace {

using testing_support::find;
using testing_support::type;

// One tested window: how to reach it and the object names of its volume field and density label,
// which differ between windows.
struct VolumeWindow {
    const char* name;
    QWidget* (*instance)();
    const char* volumeField;
    const char* densityLabel;
};
// gtest prints the window's name for a failing parameter instead of the struct's bytes.
void PrintTo(const VolumeWindow& w, std::ostream* os) {
    *os << w.name;
}

const VolumeWindow kWindows[] = {
    {"Pressures", []() -> QWidget* { return PressuresWindow::instance(); }, "dataEntry", "Density"},
    {"Temperatures", []() -> QWidget* { return TemperatureWindow::instance(); }, "dataEntry",
     "Density"},
    {"LiquidVapourEq", []() -> QWidget* { return LiquidVapourEq::instance(); }, "DataEntryV",
     "Density"},
};

class DensityBesideTheMolarVolume : public testing_support::WindowTest,
                                    public ::testing::WithParamInterface<VolumeWindow> {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        window = GetParam().instance();
        // The window is opened before each test, so type() reaches a shown field.
        testing_support::openAndWait(window);
    }
    QLineEdit* volume() { return find<QLineEdit>(window, GetParam().volumeField); }
    std::string density() {
        return find<QLabel>(window, GetParam().densityLabel)->text().toStdString();
    }

    QWidget* window = nullptr;
};

TEST_P(DensityBesideTheMolarVolume, TypingAMolarVolumeStoresItAndShowsTheDensity) {
    type(volume(), "100");
    // Doubles compare exactly here, and "100" parses to exactly 100.
    EXPECT_EQ(Globals::MolarVol, 100);
    // 160.428 kg/m³ at 100 cm³/mol means 16.0428 g per mole divided by the volume: 16.0428 / 0.1 L
    // = 160.428 g/L.
    EXPECT_EQ(density(), "corresponding density = 160.428 kg/m³");

    const struct {
        const char* typed;
        double stored;
    } notPositive[] = {{"", 0}, {"0", 0}, {"-5", -5}, {"abc", 0}};
    for (const auto& c : notPositive) {
        type(volume(), c.typed);
        EXPECT_EQ(Globals::MolarVol, c.stored) << c.typed;
        EXPECT_EQ(density(), "corresponding density") << c.typed;
    }
}

// Each instance is named after its window, so for example
// EveryWindow/DensityBesideTheMolarVolume.TypingAMolarVolumeStoresItAndShowsTheDensity/Pressures
// names a failure.
INSTANTIATE_TEST_SUITE_P(EveryWindow, DensityBesideTheMolarVolume, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
