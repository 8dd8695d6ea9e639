// SPDX-License-Identifier: MIT
// What each window with the state-variable step sets up in its own way, tested over all of them:
// the two result labels that every edit and "clear" empty, and what Density1 shows once the
// typed molar volume is deleted.
#include <array>
#include <functional>
#include <ostream>
#include <string>

#include "core/Globals.h"
#include "tests/support/StateStepTest.h"
#include "windows/caloric/Thermo1.h"
#include "windows/caloric/Thermo2.h"
#include "windows/caloric/Thermo3.h"
#include "windows/state/FugacityWindow.h"

namespace {

using testing_support::density;
using testing_support::type;

struct StepWindow {
    const char* name;
    StateStepWindow* (*open)();  // the window as its opener leaves it, not yet shown
    std::array<const char*, 2> results;
    // Density1 after the typed molar volume is deleted: the last positive volume's density, or
    // the bare caption.
    bool keepsLastDensity;
};
void PrintTo(const StepWindow& w, std::ostream* os) {
    *os << w.name;
}

const StepWindow kWindows[] = {
    {"Thermo1",
     []() -> StateStepWindow* {
         Globals::WindowChoice = Globals::choice::kEnthalpy;  // as the Procedures window stores it
         return Thermo1::instance();
     },
     {"Result", "Result1"},
     true},
    {"Thermo2",
     []() -> StateStepWindow* { return Thermo2::instance(); },
     {"Result", "Result1"},
     true},
    {"Thermo3",
     []() -> StateStepWindow* { return Thermo3::instance(); },
     {"Result", "Result1"},
     true},
    {"Fugacities",
     []() -> StateStepWindow* { return FugacityWindow::instance(); },
     {"FugacityResult", "CoefficientResult"},
     false},
};

class StateStepWindows : public testing_support::StateStepTest,
                         public ::testing::WithParamInterface<StepWindow> {
  protected:
    void SetUp() override {
        StateStepTest::SetUp();
        openWindow(GetParam().open());
    }
};

// Results of an earlier state point never stand beside a new one: an edit of either field, or
// "clear", empties them along with the computed variable.
TEST_P(StateStepWindows, EditsAndClearEmptyTheWindowsOwnResults) {
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"the temperature edited", [this] { type(temperature(), "301"); }},
        {"the pressure edited", [this] { type(second(), "6"); }},
        {"clear", [this] { clear(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        complete("RadioButtonTP", "300", "5");
        calculate();
        for (const char* name : GetParam().results) {
            ASSERT_NE(text(name), "") << name;
        }
        c.act();
        for (const char* name : GetParam().results) {
            EXPECT_EQ(text(name), "") << name;
        }
        EXPECT_EQ(text("ResultPV"), "");
    }
    EXPECT_EQ(Globals::TempKelvin, 0);
    EXPECT_EQ(Globals::PresMPa, 0);
    EXPECT_EQ(Globals::MolarVol, 0);
}

// Only a positive volume has a density; "clear" takes a kept one away.
TEST_P(StateStepWindows, DeletingTheTypedMolarVolumeKeepsTheLastDensityOrShowsTheCaption) {
    const bool keeps = GetParam().keepsLastDensity;
    choose("RadioButtonTV");
    const struct {
        const char* typed;
        std::string density1;
    } steps[] = {
        {"12", "corresponding density = 1.3369 g/cm³"},
        {"", keeps ? density(12) : "corresponding density"},
        {"-12", keeps ? density(12) : "corresponding density"},
        {"40", density(40)},
        {"0", keeps ? density(40) : "corresponding density"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string("\"") + s.typed + "\"");
        type(second(), s.typed);
        EXPECT_EQ(text("Density1"), s.density1);
        EXPECT_EQ(text("Density2"), "");
    }
    clear();
    EXPECT_EQ(text("Density1"), "corresponding density");
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, StateStepWindows, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
