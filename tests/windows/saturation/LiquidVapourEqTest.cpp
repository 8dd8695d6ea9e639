// SPDX-License-Identifier: MIT
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <ostream>

#include "calc/PhaseSplit.h"
#include "core/Globals.h"
#include "core/Methane.h"
#include "tests/support/WindowTest.h"
#include "ui/Number.h"
#include "ui/Window.h"
#include "windows/saturation/LiquidVapourEq.h"
#include "windows/saturation/Saturations.h"

namespace {

using testing_support::click;
using testing_support::find;
using testing_support::pressReturn;
using testing_support::type;

constexpr const char* kInputWarning =
    "warning: put a number for molar volume and temperature (below Th)";
constexpr const char* kResults[] = {"Answer", "MolarV1", "MolarV2", "Dens1",
                                    "Dens2",  "frac1",   "frac2"};

class LiquidVapourEqTest : public testing_support::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        window = LiquidVapourEq::instance();
        testing_support::openAndWait(window);
    }
    QLineEdit* volume() { return find<QLineEdit>(window, "DataEntryV"); }
    QLineEdit* temperature() { return find<QLineEdit>(window, "DataEntryT"); }
    QLabel* labelOf(const char* name) { return find<QLabel>(window, name); }
    QString text(const char* name) { return labelOf(name)->text(); }
    QRgb colour(const char* name) { return ui::textColour(labelOf(name)); }
    QRadioButton* radio(const char* name) { return find<QRadioButton>(window, name); }
    void press(const char* name) { click(find<QPushButton>(window, name)); }
    void calculate() { press("calculate"); }
    void computeTh() { press("calTh"); }
    // Volume typed, its homogenization temperature computed, method and unit chosen, temperature
    // typed, "calculate" pressed.
    void run(const char* V, const char* method, bool celsius, const char* T) {
        type(volume(), V);
        click(radio(method));
        computeTh();
        click(radio(celsius ? "Celsius" : "Kelvin"));
        type(temperature(), T);
        calculate();
    }
    void expectResultsEmpty() {
        for (const char* name : kResults) {
            EXPECT_EQ(text(name), "") << name;
        }
    }

    LiquidVapourEq* window = nullptr;
};

// The homogenization temperature of a volume as the window shows it, in ˚Celsius.
QString thText(double V) {
    return ui::numberText(Globals::SaturationTV(V) - 273.15);
}

TEST_F(LiquidVapourEqTest, NewWindowShowsItsStoredStateAndStaysOneWindow) {
    EXPECT_EQ(window->windowTitle(), "Liquid Vapour Equilibrium");
    EXPECT_EQ(window->content()->size(), QSize(625, 580));
    EXPECT_TRUE(radio("Kelvin")->isChecked());
    for (const char* name : {"Celsius", "Simple", "equality"}) {
        EXPECT_FALSE(radio(name)->isChecked()) << name;
    }
    EXPECT_EQ(volume()->text(), "");
    EXPECT_EQ(temperature()->text(), "");
    expectResultsEmpty();
    EXPECT_EQ(text("nummerTh"), "");
    EXPECT_EQ(text("warning"), "");
    EXPECT_EQ(text("StaticText12"), "Kelvin");
    EXPECT_EQ(text("Density"), "corresponding density");
    EXPECT_EQ(radio("Celsius")->text(), "˚Celsius");
    EXPECT_EQ(find<QPushButton>(window, "empiricals")->text(), "* empirical formula");
    EXPECT_EQ(text("Text12"),
              "critical p. temperature 190.564 K (-82.586 ˚C)\n"
              "critical p. pressure 4.5922 MPa (45.922 bar)\n"
              "triple p. temperature 90.6941 K (-182.4559 ˚C)\n"
              "triple p. pressure 0.011696 MPa (0.11696 bar)");
    EXPECT_LE(labelOf("Text11")->geometry().bottom(), 0);
    // The activation replaced the stored plain units.
    EXPECT_EQ(text("StaticText1"), "cm³/mol");
    EXPECT_EQ(text("StaticText5"), "cm³/mol");
    EXPECT_EQ(text("StaticText7"), "g/cm³");

    run("40", "Simple", false, "100");
    const QString answer = text("Answer");
    ASSERT_NE(answer, "");
    testing_support::openAndWait(LiquidVapourEq::instance());
    EXPECT_EQ(LiquidVapourEq::instance(), window);
    EXPECT_EQ(volume()->text(), "40");
    EXPECT_EQ(text("Answer"), answer);
}

TEST_F(LiquidVapourEqTest, HomogenizationTemperatureIsShownInCelsiusOrError) {
    const struct {
        const char* V;
        QString shown;
    } cases[] = {
        {"40", "-147.4951"},               // liquid: SaturationTV(40) = 125.654947911 K
        {"500", "-107.6797"},              // vapour: 165.470317964 K
        {"98.62781261527111", "-82.586"},  // the critical volume
        {"63975", thText(63975)},
        {"35", "error"},     // below the saturated liquid volume at the triple point
        {"64000", "error"},  // above the saturated vapour volume there
        {"0", "error"},
        {"-40", "error"},
        {"", "error"},
        {"abc", "error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.V);
        type(volume(), c.V);
        computeTh();
        EXPECT_EQ(text("nummerTh"), c.shown);
        EXPECT_EQ(colour("nummerTh"), c.shown == "error" ? ui::kRed : ui::kBlack);
    }
    EXPECT_EQ(thText(40), "-147.4951");
    EXPECT_EQ(thText(500), "-107.6797");

    // It changes nothing else: a warning or results on show stay.
    run("40", "Simple", false, "150");
    EXPECT_EQ(text("warning"), kInputWarning);
    computeTh();
    EXPECT_EQ(text("warning"), kInputWarning);
    type(temperature(), "100");
    calculate();
    const QString answer = text("Answer");
    computeTh();
    EXPECT_EQ(text("Answer"), answer);
}

TEST_F(LiquidVapourEqTest, TypingAVolumeStoresItShowsItsDensityAndDropsTheOldTh) {
    run("40", "Simple", false, "100");
    ASSERT_NE(text("frac1"), "");
    type(volume(), "100");
    EXPECT_EQ(Globals::MolarVol, 100);
    EXPECT_EQ(text("Density"), "corresponding density = 160.428 kg/m³");
    EXPECT_EQ(text("nummerTh"), "");  // it belonged to 40 cm³/mol
    expectResultsEmpty();
    EXPECT_EQ(temperature()->text(), "100");

    for (const char* typed : {"0", "-3", ""}) {
        type(volume(), typed);
        EXPECT_EQ(Globals::MolarVol, ui::parseNumber(typed)) << typed;
        EXPECT_EQ(text("Density"), "corresponding density") << typed;
    }
}

struct Refusal {
    const char* V;
    bool computeTh;
    bool celsius;
    const char* T;
};

std::ostream& operator<<(std::ostream& os, const Refusal& r) {
    return os << "V " << r.V << (r.computeTh ? " with Th" : " without Th") << ", T " << r.T
              << (r.celsius ? " ˚C" : " K");
}

// The temperature must lie above the triple point and below the homogenization temperature shown
// (read back from its digits), the volume above 0. V = 40 homogenizes at -147.4951 ˚C, that is
// 125.6549 K as read back.
TEST_F(LiquidVapourEqTest, CalculateRefusesInputOutsideTheTwoPhaseRegion) {
    const Refusal refused[] = {
        {"40", true, false, "90.6941"},    // the triple point itself
        {"40", true, false, "90"},         //
        {"40", true, false, "150"},        // above Th
        {"40", true, false, "125.65494"},  // below Th, above the Th its digits show
        {"40", true, true, "-147.4951"},   // the same text as Th
        {"40", true, true, ""},            // an empty field in ˚C is 0 ˚C
        {"40", true, false, ""},
        {"0", true, false, "100"},  // Th "error"
        {"", true, false, "100"},
        {"70000", true, false, "100"},
        // No homogenization temperature: a one-phase fluid has no volume fractions.
        {"40", false, false, "100"},
        {"40", false, false, "150"},
    };
    for (const char* method : {"Simple", "equality"}) {
        for (const Refusal& r : refused) {
            SCOPED_TRACE(testing::Message() << method << ": " << r);
            type(volume(), r.V);
            click(radio(method));
            if (r.computeTh) {
                computeTh();
            }
            click(radio(r.celsius ? "Celsius" : "Kelvin"));
            type(temperature(), "1");
            type(temperature(), r.T);
            calculate();
            EXPECT_EQ(text("warning"), kInputWarning);
            expectResultsEmpty();
        }
    }
    // Just inside: computed.
    run("40", "Simple", false, "125.6548");
    EXPECT_EQ(text("warning"), "");
    EXPECT_EQ(text("Answer"), ui::numberText(Globals::SaturationP(125.6548)));
    run("40", "Simple", false, "90.6942");
    EXPECT_EQ(text("Answer"), ui::numberText(Globals::SaturationP(90.6942)));
}

TEST_F(LiquidVapourEqTest, WithoutAMethodOnlyAskForOne) {
    type(volume(), "40");
    computeTh();
    type(temperature(), "150");  // also above Th
    pressReturn(temperature());
    EXPECT_EQ(text("warning"), "warning: select a method");
    expectResultsEmpty();
    EXPECT_EQ(text("nummerTh"), "-147.4951");
}

// A homogenization temperature that is missing, emptied or "error" used to read as 0 ˚C, so a
// one-phase fluid passed the test and got volume fractions outside 0 to 1. It is refused, and
// a new volume asks for its own Th.
TEST_F(LiquidVapourEqTest, WithoutItsOwnThNoFractionsAreShown) {
    type(volume(), "40");
    click(radio("Simple"));
    type(temperature(), "150");  // 40 cm³/mol is one liquid phase at 150 K
    calculate();
    EXPECT_EQ(text("warning"), kInputWarning);  // never computed

    computeTh();
    click(radio("equality"));  // empties Th
    EXPECT_EQ(text("nummerTh"), "");
    type(temperature(), "100");
    calculate();
    EXPECT_EQ(text("warning"), kInputWarning);

    type(volume(), "30");
    computeTh();
    ASSERT_EQ(text("nummerTh"), "error");
    calculate();
    EXPECT_EQ(text("warning"), kInputWarning);

    // Th of 500 cm³/mol (165.5 K), then a volume that homogenizes at 125.7 K.
    type(volume(), "500");
    computeTh();
    type(volume(), "40");
    type(temperature(), "150");
    calculate();
    EXPECT_EQ(text("warning"), kInputWarning);
    expectResultsEmpty();
    computeTh();
    calculate();
    EXPECT_EQ(text("warning"), kInputWarning);
    type(temperature(), "120");
    calculate();
    EXPECT_EQ(text("warning"), "");
    const double liquid = ui::parseNumber(text("frac1"));
    EXPECT_GT(liquid, 0);
    EXPECT_LT(liquid, 1);
}

// Liquid volume fraction by the lever rule: the liquid's share of the moles, times its volume
// over the total.
double leverRule(double V, double liquid, double vapour) {
    return (V - vapour) / (liquid - vapour) * liquid / V;
}

TEST_F(LiquidVapourEqTest, SimpleCorrelationTakesTheSaturationFormula) {
    for (const char* V : {"40", "500"}) {
        SCOPED_TRACE(V);
        run(V, "Simple", false, "100");
        const double liquid = Globals::SaturationV(1, 100), vapour = Globals::SaturationV(0, 100);
        EXPECT_EQ(text("Answer"), ui::numberText(Globals::SaturationP(100)));
        EXPECT_EQ(text("MolarV1"), ui::numberText(liquid));
        EXPECT_EQ(text("MolarV2"), ui::numberText(vapour));
        EXPECT_EQ(text("Dens1"), ui::numberText(16.0428 / liquid));
        EXPECT_EQ(text("Dens2"), ui::numberText(16.0428 / vapour));
        const double fraction = leverRule(ui::parseNumber(V), liquid, vapour);
        EXPECT_NEAR(ui::parseNumber(text("frac1")), fraction, 1e-6 * fraction);
        EXPECT_NEAR(ui::parseNumber(text("frac2")), 1 - fraction, 1e-6);
        EXPECT_EQ(colour("Answer"), ui::kBlack);
        EXPECT_EQ(colour("frac1"), ui::kBlack);
        EXPECT_EQ(text("warning"), "");
    }
}

// The pressure shown is the root of Function_LV to its seven digits: the residual changes sign
// within a relative 1e-6 of it, and it agrees with the saturation formula to a few parts in
// 10^4. The phase table shows the liquid and the vapour root of the equation at that pressure.
// Near the triple point the residual stalls in its rounding noise before the step is below the
// tolerance; near the critical point the second start lies beyond the liquid spinodal and moves
// towards the first.
TEST_F(LiquidVapourEqTest, FugacityEqualityFindsEqualFugacities) {
    using methane::kCriticalVolume;
    for (const char* T : {"91.7", "100", "120", "150", "190.5"}) {
        SCOPED_TRACE(T);
        run("98.6", "equality", false, T);
        const double t = ui::parseNumber(T);
        EXPECT_EQ(colour("Answer"), ui::kBlack);
        const double p = ui::parseNumber(text("Answer"));
        ASSERT_GT(p, 0) << text("Answer").toStdString();
        const double below = Globals::Function_LV(t, p * (1 - 1e-6));
        const double above = Globals::Function_LV(t, p * (1 + 1e-6));
        EXPECT_GT(below, 0);
        EXPECT_LT(above, 0);
        EXPECT_NE(text("Answer"), ui::numberText(Globals::SaturationP(t)));  // not the formula
        EXPECT_NEAR(p, Globals::SaturationP(t), 3e-4 * p);

        // Near the critical point the volumes change steeply with the pressure, so they are
        // checked at the pressure found, not at its seven digits.
        const phasesplit::Phases found = phasesplit::fugacityEquality(t).phases;
        EXPECT_EQ(text("Answer"), ui::numberText(found.pressure));
        const double liquid = found.liquid, vapour = found.vapour;
        EXPECT_LT(liquid, kCriticalVolume);
        EXPECT_GT(vapour, kCriticalVolume);
        EXPECT_NEAR(Globals::Rarozovu_Pressure(t, liquid), found.pressure, 1e-6 * p);
        EXPECT_NEAR(Globals::Rarozovu_Pressure(t, vapour), found.pressure, 1e-6 * p);
        EXPECT_EQ(text("MolarV1"), ui::numberText(liquid));
        EXPECT_EQ(text("MolarV2"), ui::numberText(vapour));
        EXPECT_EQ(text("Dens1"), ui::numberText(16.0428 / liquid));
        EXPECT_EQ(text("Dens2"), ui::numberText(16.0428 / vapour));
        const double fraction = leverRule(98.6, liquid, vapour);
        EXPECT_NEAR(ui::parseNumber(text("frac1")), fraction, 1e-6 * fraction);
        EXPECT_NEAR(ui::parseNumber(text("frac2")), 1 - fraction, 1e-6);
    }
}

// 116.22 K: an estimate of the secant has a residual of exactly 0 with both phases found, and the
// next step is 0. That estimate is the solution, not "no solution".
TEST_F(LiquidVapourEqTest, FugacityEqualityAcceptsAnExactRoot) {
    const double T = 116.22;
    const phasesplit::Equality expected = phasesplit::fugacityEquality(T);
    ASSERT_EQ(Globals::Function_LV(T, expected.phases.pressure), 0);
    ASSERT_GT(Globals::MolarVolumes[0], 0);
    ASSERT_GT(Globals::MolarVolumes[1], 0);

    run("40", "equality", false, "116.22");
    EXPECT_EQ(text("Answer"), ui::numberText(expected.phases.pressure));
    EXPECT_EQ(colour("Answer"), ui::kBlack);
    EXPECT_EQ(text("MolarV1"), ui::numberText(Globals::MolarVolumes[0]));
    EXPECT_EQ(text("MolarV2"), ui::numberText(Globals::MolarVolumes[1]));
}

// A zero step for any other reason stays a failure: just below the critical temperature
// Function_LV finds no liquid root at either start (0 and 0). The phase table is not written.
TEST_F(LiquidVapourEqTest, FugacityEqualityWithoutASolution) {
    run("98.6", "equality", false, "190.5636");
    EXPECT_EQ(text("warning"), "");
    EXPECT_EQ(text("Answer"), "no solution");
    EXPECT_EQ(colour("Answer"), ui::kRed);
    for (const char* name : {"MolarV1", "MolarV2", "Dens1", "Dens2", "frac1", "frac2"}) {
        EXPECT_EQ(text(name), "") << name;
    }
    // A later solution shows in black again.
    type(temperature(), "150");
    calculate();
    EXPECT_NE(text("MolarV1"), "");
    EXPECT_EQ(colour("Answer"), ui::kBlack);
}

// A temperature typed in ˚Celsius is the temperature typed in kelvin: the critical temperature
// that the window names, -82.586 ˚C, is not below a Th shown as -82.586.
TEST_F(LiquidVapourEqTest, CelsiusGivesTheSameResultsAsKelvin) {
    const struct {
        const char* V;
        const char* celsius;
        const char* kelvin;
        const char* method;
    } cases[] = {
        {"98.6", "-82.586", "190.564", "Simple"}, {"98.6", "-82.586", "190.564", "equality"},
        {"40", "-173.15", "100", "Simple"},       {"40", "-173.15", "100", "equality"},
        {"40", "-160.59", "112.56", "equality"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.celsius << " " << c.method);
        run(c.V, c.method, false, c.kelvin);
        QStringList inKelvin;
        for (const char* name : kResults) {
            inKelvin << text(name);
        }
        const QString warning = text("warning");
        run(c.V, c.method, true, c.celsius);
        QStringList inCelsius;
        for (const char* name : kResults) {
            inCelsius << text(name);
        }
        EXPECT_EQ(inCelsius, inKelvin);
        EXPECT_EQ(text("warning"), warning);
    }
    EXPECT_EQ(text("nummerTh"), "-147.4951");
    run("98.6", "Simple", true, "-82.586");
    EXPECT_EQ(text("nummerTh"), "-82.586");
    EXPECT_EQ(text("warning"), kInputWarning);
}

TEST_F(LiquidVapourEqTest, UnitChoiceEmptiesTheTemperatureWithoutConverting) {
    run("40", "Simple", false, "150");
    ASSERT_EQ(text("warning"), kInputWarning);
    click(radio("Celsius"));
    EXPECT_EQ(text("StaticText12"), "˚Celsius");
    EXPECT_EQ(temperature()->text(), "");
    EXPECT_EQ(text("warning"), "");  // the emptied field changed
    EXPECT_EQ(text("nummerTh"), "-147.4951");

    type(temperature(), "-173.15");
    calculate();
    ASSERT_NE(text("Answer"), "");
    click(radio("Kelvin"));
    EXPECT_EQ(text("StaticText12"), "Kelvin");
    EXPECT_EQ(temperature()->text(), "");
    expectResultsEmpty();
}

TEST_F(LiquidVapourEqTest, ClearEmptiesFieldsAndResultsAndKeepsTheChoices) {
    run("40", "equality", true, "-173.15");
    ASSERT_NE(text("Answer"), "");
    press("Clear");
    EXPECT_EQ(volume()->text(), "");
    EXPECT_EQ(temperature()->text(), "");
    EXPECT_EQ(text("nummerTh"), "");
    EXPECT_EQ(text("warning"), "");
    expectResultsEmpty();
    EXPECT_TRUE(radio("equality")->isChecked());
    EXPECT_TRUE(radio("Celsius")->isChecked());
    // The emptied volume field ran its change handler.
    EXPECT_EQ(text("Density"), "corresponding density");
    EXPECT_EQ(Globals::MolarVol, 0);
}

TEST_F(LiquidVapourEqTest, EmpiricalFormulaOpensTheSaturationFormulaWindow) {
    run("40", "Simple", false, "100");
    const QString answer = text("Answer");
    press("empiricals");
    Saturations* formulas = Saturations::instance();
    testing_support::waitActive(formulas);
    EXPECT_EQ(formulas->windowTitle(), "Saturation Formula CH4");
    EXPECT_EQ(text("Answer"), answer);
    EXPECT_EQ(volume()->text(), "40");
}

}  // namespace
