// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <set>
#include <string>

#include "app/Selection.h"
#include "core/Globals.h"
#include "tests/support/WindowTest.h"

namespace {

using app::Selection;
using testing_support::activeWindow;
using testing_support::click;
using testing_support::openAndWait;
using testing_support::pressReturn;

class Procedures : public testing_support::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        window = Selection::instance();
        openAndWait(window);
    }
    int windowCount() const {
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<ui::Window*>(w) != nullptr && w->isVisible()) {
                ++count;
            }
        }
        return count;
    }
    Selection* window = nullptr;
};

struct Procedure {
    const char* radio;
    std::int64_t choice;  // stored at once and on "next"; 0: none
    const char* title;    // of the window that "next" opens, once that window exists
};

const Procedure kProcedures[] = {
    {"Pressures", 0, "Pressures CH4"},
    {"MolarVolumes", 0, "Molar Volume CH4"},
    {"Temperatures", 0, "Temperatures CH4"},
    {"Fugacities", 0, "Fugacities CH4"},
    {"Homogenisation", 0, "Bubble-Dew point"},
    {"LiquidVapour", 0, "Liquid Vapour Equilibrium"},
    {"InternalEnergy", 1, "Thermodynamics CH4"},
    {"Enthalpy", 2, "Thermodynamics CH4"},
    {"Entropy", 3, "Thermodynamics CH4"},
    {"HelmholtzEnergy", 4, "Thermodynamics CH4"},
    {"GibbsEnergy", 5, "Thermodynamics CH4"},
    {"HeatCapacityV", 6, "Heat Capacity CH4"},
    {"JouleThomson", 7, "Joule-Thomson Coefficient and Speed of Sound CH4"},
};

const Selection::Route* routeOf(const char* radio) {
    for (const Selection::Route& route : Selection::routes()) {
        if (std::string_view(route.radio) == radio) {
            return &route;
        }
    }
    return nullptr;
}

TEST_F(Procedures, StartsWithNothingChosenAndNextDoesNothing) {
    EXPECT_EQ(window->windowTitle(), "Procedures");
    for (const Procedure& p : kProcedures) {
        EXPECT_FALSE(window->radio(p.radio)->isChecked()) << p.radio;
    }
    Globals::WindowChoice = 5;
    const int before = windowCount();
    click(window->button("PushButton1"));
    EXPECT_EQ(Globals::WindowChoice, 5);
    EXPECT_EQ(windowCount(), before);
    EXPECT_EQ(activeWindow(), window);
}

TEST_F(Procedures, EveryRadioButtonHasOneRoute) {
    std::set<std::string> routed;
    for (const Selection::Route& route : Selection::routes()) {
        EXPECT_TRUE(routed.insert(route.radio).second) << "twice: " << route.radio;
        EXPECT_NE(window->radio(route.radio), nullptr) << route.radio;
    }
    EXPECT_EQ(window->findChildren<QRadioButton*>().size(), 13);
    EXPECT_EQ(routed.size(), 13u);
    // "next" tests " Molar Volumes" before " Pressures".
    EXPECT_EQ(std::string_view(Selection::routes()[0].radio), "MolarVolumes");
}

// Each procedure: choosing it stores its caloric value at once, "next" stores it again and opens
// its window. A non-caloric procedure leaves the earlier caloric choice as it was, on choosing and
// on "next", so an open Thermodynamics window goes on calculating its function. The Procedures
// window stays open with the choice kept.
TEST_F(Procedures, EachChoiceStoresItsValueAndOpensItsWindow) {
    for (const Procedure& p : kProcedures) {
        SCOPED_TRACE(p.radio);
        const Selection::Route* route = routeOf(p.radio);
        ASSERT_NE(route, nullptr);
        EXPECT_EQ(route->choice, p.choice);
        // A caloric choice made earlier, other than this procedure's own.
        const std::int64_t earlier = p.choice == 3 ? 2 : 3;
        const std::int64_t expected = p.choice != 0 ? p.choice : earlier;

        openAndWait(window);
        Globals::WindowChoice = earlier;
        click(window->radio(p.radio));
        EXPECT_TRUE(window->radio(p.radio)->isChecked());
        EXPECT_EQ(Globals::WindowChoice, expected);

        Globals::WindowChoice = earlier;      // so that "next" must store a caloric value again
        pressReturn(window->radio(p.radio));  // "next" is the default button
        EXPECT_EQ(Globals::WindowChoice, expected);
        QWidget* opened = QApplication::activeWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] {
            opened = QApplication::activeWindow();
            return opened != nullptr && opened != window;
        }));
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->windowTitle().toStdString(), p.title);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->radio(p.radio)->isChecked());
    }
}

TEST_F(Procedures, NextTwiceShowsTheSameCalculatorWindow) {
    click(window->radio("Pressures"));
    click(window->button("PushButton1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() != window; }));
    QWidget* first = QApplication::activeWindow();
    const int count = windowCount();
    openAndWait(window);
    click(window->button("PushButton1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() != window; }));
    EXPECT_EQ(QApplication::activeWindow(), first);
    EXPECT_EQ(windowCount(), count);
}

}  // namespace
