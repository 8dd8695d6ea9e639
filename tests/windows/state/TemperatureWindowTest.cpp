// SPDX-License-Identifier: MIT
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "core/Globals.h"
#include "tests/support/WindowTest.h"
#include "ui/Number.h"
#include "ui/Window.h"
#include "windows/state/TemperatureWindow.h"

namespace {

using testing_support::click;
using testing_support::find;
using testing_support::pressReturn;
using testing_support::type;

const QString kChangeFirstApproach = QStringLiteral("Change first approach");
const QString kMissingInput = QStringLiteral("warning: put a number for molar volume and pressure");

class TemperatureWindowTest : public testing_support::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        window = TemperatureWindow::instance();
        testing_support::openAndWait(window);
    }
    QLineEdit* volume() { return find<QLineEdit>(window, "dataEntry"); }
    QLineEdit* pressure() { return find<QLineEdit>(window, "dataEntry1"); }
    QLineEdit* manual() { return find<QLineEdit>(window, "dataEntryT"); }
    QRadioButton* radio(const char* name) { return find<QRadioButton>(window, name); }
    QString text(const char* name) { return find<QLabel>(window, name)->text(); }
    void calculate() { click(find<QPushButton>(window, "calculate")); }
    void enter(const char* v, const char* p) {
        type(volume(), v);
        type(pressure(), p);
    }
    bool anyFirstApproach() {
        return radio("Choice0")->isChecked() || radio("Choice1")->isChecked();
    }

    TemperatureWindow* window = nullptr;
};

using TemperatureWindowBuild = testing_support::WindowTest;

TEST_F(TemperatureWindowBuild, IsBuiltHiddenAndShownByItsOpener) {
    auto* window = TemperatureWindow::instance();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(TemperatureWindow::instance(), window);
    testing_support::openAndWait(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Temperatures CH4");
    EXPECT_EQ(window->content()->size(), QSize(470, 600));
}

// The chosen first approach belongs to the molar volume and pressure it was chosen for.
TEST_F(TemperatureWindowTest, EveryEditOfVolumeOrPressureUnchoosesTheFirstApproach) {
    enter("100", "20");
    click(radio("Choice1"));
    type(manual(), "300");
    calculate();
    ASSERT_EQ(text("Result"), "294.8737");

    type(pressure(), "2");
    EXPECT_FALSE(anyFirstApproach());
    EXPECT_EQ(manual()->text(), "300");  // the pressure keeps the typed start
    EXPECT_EQ(text("Result"), "");
    EXPECT_EQ(Globals::PresMPa, 2);

    click(radio("Choice0"));
    EXPECT_EQ(manual()->text(), "");  // " automatic" empties it
    click(radio("Choice1"));
    type(manual(), "300");
    type(volume(), "10");
    EXPECT_FALSE(anyFirstApproach());
    EXPECT_EQ(manual()->text(), "");  // the molar volume does not keep it
    EXPECT_EQ(Globals::MolarVol, 10);

    // A calculation right after an edit starts at 0 K, where the search fails.
    enter("100", "20");
    calculate();
    EXPECT_EQ(text("warning"), kChangeFirstApproach);
    EXPECT_EQ(Globals::TempKelvin, 0);
}

TEST_F(TemperatureWindowTest, LimitsToMolarVolumesShowOnlyBelow4_5922MPa) {
    auto limit = [](std::int64_t phase, double p) {
        return ui::numberText(Globals::SaturationV(phase, Globals::SaturationT(p)));
    };
    const struct {
        const char* typed;
        bool shown;
        QString liquid, vapour;
    } cases[] = {
        {"1", true, limit(1, 1), limit(0, 1)},
        {"4.59", true, limit(1, 4.59), limit(0, 4.59)},
        {"4.5922", false, "", ""},
        {"4.595", false, "", ""},   // still below the 4.5992 MPa of the saturation formula
        {"", true, "0", "0"},       // 0 MPa: below the triple point, no saturated volumes
        {"0.005", true, "0", "0"},  // below the triple-point pressure
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(pressure(), "1.5");  // so that the typed text below is a change even when empty
        type(pressure(), c.typed);
        if (c.shown) {
            EXPECT_EQ(text("pressurelimit"), "At pressures below critical point:");
            EXPECT_EQ(text("liquidlimit"), "  Vm (liquid) < " + c.liquid + " cm3/mol");
            EXPECT_EQ(text("vapourlimit"), "  Vm (vapour) > " + c.vapour + " cm3/mol");
        } else {
            EXPECT_EQ(text("pressurelimit"), "");
            EXPECT_EQ(text("liquidlimit"), "");
            EXPECT_EQ(text("vapourlimit"), "");
        }
    }
    EXPECT_EQ(limit(1, 1), "44.61059");
    EXPECT_EQ(ui::textColour(find<QLabel>(window, "liquidlimit")), ui::kOrangeRed);
    EXPECT_EQ(text("StaticText1"), "cm³/mol");  // the unit label, unlike the limits
}

// The start decides the root: each case is one where the other rule would find another
// temperature or none.
TEST_F(TemperatureWindowTest, AutomaticFirstApproachFollowsThePressure) {
    const struct {
        const char* what;
        const char *v, *p;
        QString result;
    } cases[] = {
        // From 800 K the search ends at 174.7 K.
        {"subcritical: the saturation temperature", "60", "1",
         ui::numberText(Globals::Rarozovu_Temperature(1, 60, Globals::SaturationT(1)))},
        // From the saturation rule (no saturation temperature at 10 MPa) it fails.
        {"supercritical: 800 K", "27", "10",
         ui::numberText(Globals::Rarozovu_Temperature(10, 27, 800))},
        {"supercritical: 800 K", "100", "20", "294.8737"},
        // No saturation temperature below the triple-point pressure: 0 + 1 K.
        {"below the triple-point pressure", "40", "0.005",
         ui::numberText(Globals::Rarozovu_Temperature(0.005, 40, 1))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enter(c.v, c.p);
        click(radio("Choice0"));  // the edits un-chose it
        calculate();
        EXPECT_EQ(text("Result"), c.result);
        EXPECT_EQ(text("warning"), "");
        EXPECT_EQ(ui::numberText(Globals::TempKelvin), c.result);
    }
    EXPECT_NE(ui::numberText(Globals::Rarozovu_Temperature(1, 60, 800)), cases[0].result);
}

TEST_F(TemperatureWindowTest, AFailedSearchAsksForAnotherFirstApproach) {
    enter("100", "20");
    click(radio("Choice0"));
    calculate();
    ASSERT_EQ(text("Result"), "294.8737");

    enter("30", "0.005");  // below the triple-point pressure the search from 1 K fails
    click(radio("Choice0"));
    pressReturn(volume());  // Return presses "calculate"
    EXPECT_EQ(text("warning"), kChangeFirstApproach);
    EXPECT_EQ(ui::textColour(find<QLabel>(window, "warning")), ui::kRed);
    EXPECT_EQ(text("Result"), "");
    EXPECT_EQ(Globals::TempKelvin, 0);

    // With the failed result in Globals the unit buttons show 0.
    click(radio("Celsius"));
    EXPECT_EQ(text("Result"), "0");
    click(radio("Kelvin"));
    EXPECT_EQ(text("Result"), "0");

    click(radio("Choice1"));
    type(manual(), "40");
    EXPECT_EQ(text("warning"), "");
    calculate();
    EXPECT_EQ(text("Result"), ui::numberText(Globals::Rarozovu_Temperature(0.005, 30, 40)));
}

TEST_F(TemperatureWindowTest, ManualFirstApproachIsKelvinAndTheResultInTheChosenUnit) {
    enter("100", "20");
    click(radio("Celsius"));
    click(radio("Choice1"));
    type(manual(), "300");  // kelvin, although ˚Celsius is chosen
    calculate();
    EXPECT_EQ(text("Result"), "21.72371");  // 294.873714720 K
    EXPECT_EQ(text("StaticText4"), "˚Celsius");
    EXPECT_EQ(ui::numberText(Globals::TempKelvin), "294.8737");
    click(radio("Kelvin"));
    EXPECT_EQ(text("Result"), "294.8737");
    EXPECT_EQ(text("StaticText4"), "Kelvin");

    for (const char* start : {"", "abc"}) {  // a start of 0 K
        SCOPED_TRACE(start);
        type(manual(), start);
        calculate();
        EXPECT_EQ(text("warning"), kChangeFirstApproach);
    }
}

// The unit buttons show the temperature in Globals, whichever window left it there.
TEST_F(TemperatureWindowTest, UnitButtonsShowTheSharedTemperature) {
    const struct {
        double kelvin;
        const char *inKelvin, *inCelsius;
    } cases[] = {{300, "300", "26.85"}, {0, "0", "0"}, {-5, "-5", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kelvin);
        Globals::TempKelvin = c.kelvin;
        click(radio("Celsius"));
        EXPECT_EQ(text("Result"), c.inCelsius);
        click(radio("Kelvin"));
        EXPECT_EQ(text("Result"), c.inKelvin);
    }
}

TEST_F(TemperatureWindowTest, MissingInputWarnsAndKeepsTheEarlierTemperature) {
    enter("100", "20");
    click(radio("Choice0"));
    calculate();
    const double earlier = Globals::TempKelvin;
    const struct {
        const char *v, *p;
    } cases[] = {{"", "20"}, {"100", ""}, {"abc", "20"}, {"-100", "20"}, {"100", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.v) + " / " + c.p);
        enter(c.v, c.p);
        click(radio("Choice0"));
        calculate();
        EXPECT_EQ(text("warning"), kMissingInput);
        EXPECT_EQ(Globals::MolarVol, ui::parseNumber(c.v));
        EXPECT_EQ(Globals::PresMPa, ui::parseNumber(c.p));
        EXPECT_EQ(Globals::TempKelvin, earlier);
    }
}

TEST_F(TemperatureWindowTest, ClearEmptiesTheWindowAndChoosesKelvin) {
    enter("100", "1");
    click(radio("Celsius"));
    click(radio("Choice1"));
    type(manual(), "300");
    calculate();
    click(find<QPushButton>(window, "Clear"));
    for (QLineEdit* f : {volume(), pressure(), manual()}) {
        EXPECT_EQ(f->text(), "") << f->objectName().toStdString();
    }
    for (const char* name : {"Result", "warning", "pressurelimit", "liquidlimit", "vapourlimit"}) {
        EXPECT_EQ(text(name), "") << name;
    }
    EXPECT_EQ(text("Density"), "corresponding density");
    EXPECT_FALSE(anyFirstApproach());
    EXPECT_TRUE(radio("Kelvin")->isChecked());
    EXPECT_FALSE(radio("Celsius")->isChecked());
    EXPECT_EQ(text("StaticText4"), "Kelvin");
    EXPECT_EQ(Globals::MolarVol, 0);
    EXPECT_EQ(Globals::PresMPa, 0);
}

}  // namespace
