// SPDX-License-Identifier: MIT
// What the heat-capacity and the speed-of-sound windows share, tested in both: their stored
// layout, their own sub-triple text and lowest temperature of the pressure computation, and a
// "calculate" that takes the state point as it stands, keeps its second row when it refuses and
// loses both rows when the window becomes active again.
#include <QApplication>
#include <QSize>
#include <QTest>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/Globals.h"
#include "resources/Pictures.h"
#include "tests/support/StateStepTest.h"
#include "ui/Controls.h"
#include "ui/Window.h"
#include "windows/caloric/Thermo2.h"
#include "windows/caloric/Thermo3.h"
#include "windows/state/PressuresWindow.h"

namespace {

using testing_support::find;
using testing_support::kWarnCalculate;
using testing_support::liquidLimit;
using testing_support::num;
using testing_support::type;
using testing_support::vapourLimit;

struct WindowCase {
    const char* name;
    StateStepWindow* (*instance)();
    const char* title;
    QSize size;
    std::vector<std::pair<const char*, ui::PictureAccessor>> canvases;
    const char* celsiusCaption;
    QRgb limitColour;
    const char* subTriple;
    // The lowest temperature of the pressure computation typed in Kelvin and in ˚Celsius, and
    // one just below it.
    const char* lowest;
    const char* lowestCelsius;
    const char* belowLowest;
    // The two properties that "calculate" shows (per mole where there is a choice).
    double (*first)(double t, double v);
    double (*second)(double t, double v);
};
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

const WindowCase kWindows[] = {
    {"Thermo2",
     [] { return static_cast<StateStepWindow*>(Thermo2::instance()); },
     "Heat Capacity CH4",
     QSize(490, 720),
     {{"CanvasCv", &pictures::cv1}, {"CanvasCp1", &pictures::cp1}, {"CanvasCp2", &pictures::cp2}},
     " ˚Celsius",
     ui::kRed,
     "sub-triple fluid conditions (solid cH4)",
     "260",
     "-13.15",
     "259.99",
     &Globals::Rarozovu_Cv,
     &Globals::Rarozovu_Cp},
    {"Thermo3",
     [] { return static_cast<StateStepWindow*>(Thermo3::instance()); },
     "Joule-Thomson Coefficient and Speed of Sound CH4",
     QSize(460, 689),
     {{"CanvasSound", &pictures::sound1}, {"CanvasJoule", &pictures::joule1}},
     "˚Celsius",
     ui::kOrangeRed,
     "sub-triple fluid conditions (solid CH4)",
     "90",
     "-183.15",
     "89.99",
     &Globals::Rarozovu_Sound,
     &Globals::Rarozovu_JouleThomson},
};

class CaloricWindows : public testing_support::StateStepTest,
                       public ::testing::WithParamInterface<WindowCase> {
  protected:
    void SetUp() override {
        StateStepTest::SetUp();
        openWindow(GetParam().instance());
    }
};

TEST_P(CaloricWindows, OpenAsStored) {
    const WindowCase& c = GetParam();
    EXPECT_EQ(window->windowTitle().toStdString(), c.title);
    EXPECT_EQ(window->content()->size(), c.size);
    EXPECT_EQ(c.instance(), window);
    for (const auto& [name, picture] : c.canvases) {
        EXPECT_EQ(window->canvas(name)->backdrop(), picture()) << name;
        EXPECT_NE(picture(), nullptr) << name;
    }
    EXPECT_FALSE(radio("RadioButtonTP")->isChecked());
    EXPECT_FALSE(radio("RadioButtonTV")->isChecked());
    EXPECT_TRUE(radio("Kelvin")->isChecked());
    EXPECT_EQ(radio("Celsius")->text().toStdString(), c.celsiusCaption);
    EXPECT_EQ(button("PushButton1")->text(), "calculation");
    EXPECT_EQ(text("satliq"), "liquid");
    EXPECT_EQ(text("satvap"), "vapour");
    EXPECT_EQ(ui::textColour(find<QLabel>(window, "satliq")), c.limitColour);
    EXPECT_EQ(ui::textColour(find<QLabel>(window, "satvap")), c.limitColour);
    EXPECT_EQ(ui::textColour(find<QLabel>(window, "warning")), ui::kRed);
    for (const char* name : {"ResultPV", "Result", "Result1", "warning"}) {
        EXPECT_EQ(text(name), "") << name;
    }
    // The second result row lies inside the window, not below its edge.
    EXPECT_LE(find<QLabel>(window, "Result1")->geometry().bottom(), c.size.height());
}

// The focus goes from the mode to the temperature and its unit, then to the second variable and
// the step, then to "calculate".
TEST_P(CaloricWindows, TabFollowsTheOrderOfTheWork) {
    const struct {
        QWidget* from;
        QWidget* to;
    } steps[] = {
        {radio("RadioButtonTP"), temperature()},
        {temperature(), radio("Kelvin")},
        {radio("Kelvin"), second()},
        {second(), button("PushButton1")},
        {button("PushButton1"), button("calculate")},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.from->objectName().toStdString());
        s.from->setFocus();
        QTest::keyClick(s.from, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), s.to);
    }
}

TEST_P(CaloricWindows, BelowTheTriplePointShowTheirOwnText) {
    type(temperature(), "150");
    type(temperature(), "90.694");
    EXPECT_EQ(text("satliq"), GetParam().subTriple);
    EXPECT_EQ(text("satvap"), "");
    type(temperature(), "90.6941");
    EXPECT_EQ(text("satliq"), liquidLimit(90.6941));
    EXPECT_EQ(text("satvap"), vapourLimit(90.6941));
}

// From the window's lowest temperature up (typed in either unit) the step computes the pressure;
// below it the shared pressure becomes 0, whatever was stored before, and "calculate" refuses.
TEST_P(CaloricWindows, ComputeThePressureFromTheirLowestTemperature) {
    const WindowCase& w = GetParam();
    const double lowest = ui::parseNumber(w.lowest);
    const struct {
        const char* unit;
        const char* t;
        const char* v;
        bool computed;
    } cases[] = {
        {"Kelvin", w.lowest, "15", true},
        {"Kelvin", w.lowest, "14.99", false},
        {"Kelvin", w.belowLowest, "15", false},
        {"Celsius", w.lowestCelsius, "15", true},
    };
    choose("RadioButtonTV");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.t) + " " + c.unit + ", " + c.v + " cm³/mol");
        if (!radio(c.unit)->isChecked()) {
            choose(c.unit);
        }
        Globals::PresMPa = 7;
        complete("RadioButtonTV", c.t, c.v);
        const double v = ui::parseNumber(c.v);
        const double pressure = c.computed ? Globals::Rarozovu_Pressure(lowest, v) : 0;
        EXPECT_EQ(Globals::PresMPa, pressure);
        EXPECT_EQ(text("ResultPV"), num(pressure));
        calculate();
        if (c.computed) {
            EXPECT_GT(pressure, 0);
            EXPECT_EQ(text("warning"), "");
            EXPECT_EQ(text("Result"), num(w.first(lowest, v)));
            EXPECT_EQ(text("Result1"), num(w.second(lowest, v)));
        } else {
            EXPECT_EQ(text("warning"), kWarnCalculate);
            EXPECT_EQ(text("Result"), "");
        }
    }
}

// Refusing, "calculate" empties the first row only; it refuses on the shared state point as it
// stands, also when another window has emptied it since this window's step.
TEST_P(CaloricWindows, RefuseAnIncompleteStatePointAndKeepTheSecondRow) {
    calculate();
    EXPECT_EQ(text("warning"), kWarnCalculate);
    EXPECT_EQ(text("Result"), "");
    EXPECT_EQ(text("Result1"), "");

    complete("RadioButtonTP", "300", "5");
    calculate();
    const double v = Globals::MolarVol;
    const std::string secondRow = num(GetParam().second(300, v));
    ASSERT_EQ(text("Result1"), secondRow);
    ASSERT_EQ(text("warning"), "");

    const struct {
        const char* what;
        double* shared;
    } emptied[] = {{"pressure", &Globals::PresMPa},
                   {"temperature", &Globals::TempKelvin},
                   {"molar volume", &Globals::MolarVol}};
    for (const auto& e : emptied) {
        SCOPED_TRACE(e.what);
        const double kept = *e.shared;
        *e.shared = 0;  // as another window's "clear" leaves it
        calculate();
        EXPECT_EQ(text("warning"), kWarnCalculate);
        EXPECT_EQ(text("Result"), "");
        EXPECT_EQ(text("Result1"), secondRow);
        *e.shared = kept;
        calculate();
        EXPECT_EQ(text("warning"), "");
        EXPECT_EQ(text("Result"), num(GetParam().first(300, v)));
    }
}

// Another window's temperature, stored after this window's step, is the one "calculate" uses.
TEST_P(CaloricWindows, CalculateTakesTheStatePointAsItStands) {
    complete("RadioButtonTP", "300", "5");
    const double v = Globals::MolarVol;
    Globals::TempKelvin = 250;
    Globals::PresMPa = 1;
    calculate();
    EXPECT_EQ(text("Result"), num(GetParam().first(250, v)));
    EXPECT_EQ(text("Result1"), num(GetParam().second(250, v)));
    EXPECT_EQ(text("ResultPV"), num(v));
}

TEST_P(CaloricWindows, BecomingActiveAgainEmptiesBothRowsOnly) {
    complete("RadioButtonTP", "300", "5");
    calculate();
    ASSERT_NE(text("Result"), "");
    Globals::PresMPa = 0;
    calculate();  // a warning to keep
    ASSERT_NE(text("Result1"), "");
    const std::string volume = text("ResultPV");
    const std::string density = text("Density2");

    testing_support::openAndWait(PressuresWindow::instance());
    testing_support::openAndWait(window);
    EXPECT_EQ(text("Result"), "");
    EXPECT_EQ(text("Result1"), "");
    EXPECT_EQ(text("warning"), kWarnCalculate);
    EXPECT_EQ(text("ResultPV"), volume);
    EXPECT_EQ(text("Density2"), density);
    EXPECT_EQ(temperature()->text(), "300");
    EXPECT_EQ(second()->text(), "5");
    EXPECT_TRUE(radio("RadioButtonTP")->isChecked());
}

INSTANTIATE_TEST_SUITE_P(HeatCapacityAndSpeedOfSound, CaloricWindows, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
