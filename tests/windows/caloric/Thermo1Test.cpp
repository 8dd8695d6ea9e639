// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

#include "app/Selection.h"
#include "core/Globals.h"
#include "core/Methane.h"
#include "resources/Pictures.h"
#include "tests/support/StateStepTest.h"
#include "ui/Controls.h"
#include "ui/Number.h"
#include "ui/Window.h"
#include "windows/caloric/Thermo1.h"

namespace {

using testing_support::click;
using testing_support::find;
using testing_support::kWarnCalculate;
using testing_support::num;
using testing_support::openAndWait;
using testing_support::pressReturn;
using testing_support::type;

using methane::kMolarMass;
constexpr double kAnchorVolume = 24746.829202845736;  // cm³/mol, 298.15 K and 0.1 MPa
const char* const kCanvases[] = {"CanvasEnergy", "CanvasEnthalpy", "CanvasEntropy",
                                 "CanvasHelmholtz", "CanvasGibbs"};

struct Function {
    std::int64_t choice;
    double (*equationOfState)(double, double);
    double anchor;  // the value at 25 ˚C and 1 bar on which the second row is anchored
    // The second row at the anchor, worked out by hand from the anchor value.
    const char* anchorMolar;
    const char* anchorSpecific;
    // What the window shows for the function.
    const char* definition;
    const char* canvas;
    const QPixmap* (*picture)();
    const char* name;
    const char* equationNote;
    const char* anchorNote;
};
void PrintTo(const Function& f, std::ostream* os) {
    *os << f.choice << " " << f.name;
}

const Function kFunctions[] = {
    {1, &Globals::Rarozovu_Energy, -77284.68292028457, "-77284.68", "-4817.406",
     "Definition Internal Energy", "CanvasEnergy", &pictures::energy1, "Internal Energy",
     "reference state at 298.15 K and 1 atm: S = 0, H = 0",
     "reference state at 25 ˚C and 1 bar: U = -77284.7  J/mol (Robie et al., 1979)"},
    {2, &Globals::Rarozovu_Enthalpy, -74810.0, "-74810", "-4663.151", "Definition Enthalpy",
     "CanvasEnthalpy", &pictures::enthalpy1, "Enthalpy",
     "reference state at 298.15 K and 1 atm: H = 0",
     "reference state at 25 ˚C and 1 bar: H = -74810.0  J/mol (Robie et al., 1979)"},
    {3, &Globals::Rarozovu_Entropy, 186.26, "186.26", "11.61019", "Definition Entropy",
     "CanvasEntropy", &pictures::entropy1, "Entropy",
     "reference state at 298.15 K and 1 atm: S = 0",
     "reference state at 25 ˚C and 1 bar: S = 186.26  J/mol K (Robie et al., 1979)"},
    {4, &Globals::Rarozovu_Helmholtz, -132818.10192028456, "-132818.1", "-8278.985",
     "Definition Helmholtz Energy", "CanvasHelmholtz", &pictures::helmholtz1, "Helmholtz Energy",
     "reference state at 298.15 K and 1 atm: S = 0, H = 0",
     "reference state at 25 ˚C and 1 bar: A = -132818.1  J/mol (Robie et al., 1979)"},
    {5, &Globals::Rarozovu_Gibbs, -130343.419, "-130343.4", "-8124.73", "Definition Gibbs Energy",
     "CanvasGibbs", &pictures::gibbs1, "Gibbs Energy",
     "reference state at 298.15 K and 1 atm: S = 0, H = 0",
     "reference state at 25 ˚C and 1 bar: G = -130343.4  J/mol (Robie et al., 1979)"},
};

// The function on the 25 ˚C and 1 bar scale, from the equation of state's own values.
double onAnchoredScale(const Function& f, double t, double v) {
    const double x = f.equationOfState(t, v);
    const double atAnchor = f.equationOfState(298.15, kAnchorVolume);
    return f.choice == 1 ? (f.anchor + x) - atAnchor : (x - atAnchor) + f.anchor;
}

class Thermo1Test : public testing_support::StateStepTest {
  protected:
    // Opens the window as the Procedures window does after storing `choice`.
    void open(std::int64_t choice) {
        Globals::WindowChoice = choice;
        openWindow(Thermo1::instance());
    }
    // The one canvas on show, or "" when none or several are.
    std::string visibleCanvas() {
        std::string shown;
        for (const char* name : kCanvases) {
            if (!window->canvas(name)->isHidden()) {
                if (!shown.empty()) {
                    return "";
                }
                shown = name;
            }
        }
        return shown;
    }
};

TEST_F(Thermo1Test, OpensAsStored) {
    open(1);
    EXPECT_EQ(window->windowTitle(), "Thermodynamics CH4");
    EXPECT_EQ(window->content()->size(), QSize(460, 700));
    EXPECT_TRUE(radio("Kelvin")->isChecked());
    EXPECT_TRUE(radio("Jmol")->isChecked());
    EXPECT_FALSE(radio("kJkg")->isChecked());
    EXPECT_FALSE(radio("RadioButtonTP")->isChecked());
    EXPECT_FALSE(radio("RadioButtonTV")->isChecked());
    EXPECT_EQ(text("StaticText11"), "J/mol");
    EXPECT_EQ(text("StaticText12"), "J/mol");
    EXPECT_EQ(text("sat1"),
              "Saturation properties below critical point (190.564 K)\nLimits to molar volumes:");
    EXPECT_EQ(ui::textColour(find<QLabel>(window, "satliq")), ui::kRed);
    EXPECT_EQ(ui::textColour(find<QLabel>(window, "satvap")), ui::kRed);
    EXPECT_EQ(ui::textColour(find<QLabel>(window, "warning")), ui::kRed);
    for (const char* name : {"ResultPV", "Result", "Result1", "warning"}) {
        EXPECT_EQ(text(name), "") << name;
    }
    for (const Function& f : kFunctions) {
        EXPECT_EQ(window->canvas(f.canvas)->backdrop(), f.picture()) << f.canvas;
    }
    EXPECT_EQ(Thermo1::instance(), window);

    // The focus follows the work, the temperature before the second variable.
    QWidget* const order[] = {
        radio("RadioButtonTP"), temperature(),       radio("Kelvin"), second(),
        button("PushButton1"),  button("calculate"), radio("Jmol"),   button("Clear")};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        SCOPED_TRACE(order[i - 1]->objectName().toStdString());
        order[i - 1]->setFocus();
        QTest::keyClick(order[i - 1], Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]);
    }
}

TEST_F(Thermo1Test, BelowTheTriplePointShowsSolidMethane) {
    open(2);
    type(temperature(), "90");
    EXPECT_EQ(text("satliq"), "sub-triple fluid conditions (solid CH4)");
    EXPECT_EQ(text("satvap"), "");
}

class Thermo1Function : public Thermo1Test, public ::testing::WithParamInterface<Function> {};

TEST_P(Thermo1Function, ActivationShowsTheChosenFunction) {
    const Function& f = GetParam();
    open(f.choice);
    EXPECT_EQ(text("Definition"), f.definition);
    EXPECT_EQ(visibleCanvas(), f.canvas);
    EXPECT_EQ(text("TextFunc1"), f.name);
    EXPECT_EQ(text("TextFunc2"), f.name);
    EXPECT_EQ(text("StaticText13"), f.equationNote);
    EXPECT_EQ(text("StaticText14"), f.anchorNote);
}

// 25 ˚C and 1 bar, typed either way, gives the tabulated value on the second row; the first row
// is the equation of state's value there.
TEST_P(Thermo1Function, TheAnchorGivesItsTabulatedValueInBothUnits) {
    const Function& f = GetParam();
    open(f.choice);
    const struct {
        const char* unit;
        const char* mode;
        const char* t;
        const char* x;
    } anchors[] = {{"Kelvin", "RadioButtonTP", "298.15", "0.1"},
                   {"Celsius", "RadioButtonTV", "25", "24746.829202845736"}};
    for (const auto& a : anchors) {
        SCOPED_TRACE(a.mode);
        choose(a.unit);
        choose("Jmol");
        complete(a.mode, a.t, a.x);
        ASSERT_EQ(Globals::TempKelvin, 298.15);
        const double x = f.equationOfState(298.15, Globals::MolarVol);
        calculate();
        EXPECT_EQ(text("Result"), num(x));
        EXPECT_EQ(text("Result1"), f.anchorMolar);
        EXPECT_EQ(text("warning"), "");

        choose("kJkg");
        calculate();
        EXPECT_EQ(text("Result"), num(x / kMolarMass));
        EXPECT_EQ(text("Result1"), f.anchorSpecific);
        EXPECT_EQ(text("StaticText11"), "kJ/kg");
        EXPECT_EQ(text("StaticText12"), "kJ/kg");
    }
}

// The equation of state's own zero is its ideal gas at 298.15 K and 1 atm; the first row shows
// the real gas there as the equation gives it.
TEST_P(Thermo1Function, TheFirstRowIsTheEquationOfStateAtItsReferenceState) {
    const Function& f = GetParam();
    open(f.choice);
    complete("RadioButtonTP", "298.15", "0.101325");
    calculate();
    const double x = f.equationOfState(298.15, Globals::MolarVol);
    EXPECT_EQ(text("Result"), num(x));
    if (f.choice == 2) {
        EXPECT_LT(std::fabs(x), 20);  // J/mol: the residual enthalpy, no more
    } else if (f.choice == 3) {
        EXPECT_LT(std::fabs(x), 0.05);  // J/(mol K)
    }
}

struct State {
    const char* mode;
    const char* t;  // K
    const char* x;  // MPa or cm³/mol
};

// Liquid, vapour and super-critical states, in J/mol and kJ/kg.
TEST_P(Thermo1Function, ShowsBothScalesInBothUnits) {
    const Function& f = GetParam();
    open(f.choice);
    const State states[] = {{"RadioButtonTP", "150", "5"},
                            {"RadioButtonTP", "150", "0.5"},
                            {"RadioButtonTV", "400", "50"},
                            {"RadioButtonTV", "90", "15"}};
    for (const State& s : states) {
        SCOPED_TRACE(std::string(s.mode) + " " + s.t + " " + s.x);
        complete(s.mode, s.t, s.x);
        const double t = Globals::TempKelvin, v = Globals::MolarVol;
        ASSERT_GT(v, 0);
        const double x = f.equationOfState(t, v), y = onAnchoredScale(f, t, v);
        choose("Jmol");
        calculate();
        EXPECT_EQ(text("Result"), num(x));
        EXPECT_EQ(text("Result1"), num(y));
        choose("kJkg");
        calculate();
        EXPECT_EQ(text("Result"), num(x / kMolarMass));
        EXPECT_EQ(text("Result1"), num(y / kMolarMass));
        EXPECT_EQ(text("StaticText11"), "kJ/kg");
    }
}

INSTANTIATE_TEST_SUITE_P(UHSAG, Thermo1Function, ::testing::ValuesIn(kFunctions));

// Each change of unit converts the texts on show once; a click on the unit already chosen does
// nothing. Back and forth the values settle after the first round and never drift.
TEST_F(Thermo1Test, TheUnitSwitchConvertsTheShownRowsWithoutDrift) {
    open(2);
    complete("RadioButtonTP", "150", "5");
    calculate();
    const std::string molar = text("Result"), molar1 = text("Result1");
    ASSERT_NE(molar, "");

    auto parsed = [](const std::string& s) { return ui::parseNumber(QString::fromStdString(s)); };
    std::string expected = molar, expected1 = molar1;
    std::string afterFirstRound, afterFirstRound1;
    for (int round = 1; round <= 6; ++round) {
        SCOPED_TRACE(round);
        choose("kJkg");
        EXPECT_EQ(text("StaticText11"), "kJ/kg");
        EXPECT_EQ(text("StaticText12"), "kJ/kg");
        expected = num(parsed(expected) / kMolarMass);
        expected1 = num(parsed(expected1) / kMolarMass);
        EXPECT_EQ(text("Result"), expected);
        EXPECT_EQ(text("Result1"), expected1);
        choose("kJkg");  // already chosen
        EXPECT_EQ(text("Result"), expected);

        choose("Jmol");
        EXPECT_EQ(text("StaticText11"), "J/mol");
        EXPECT_EQ(text("StaticText12"), "J/mol");
        expected = num(parsed(expected) * kMolarMass);
        expected1 = num(parsed(expected1) * kMolarMass);
        EXPECT_EQ(text("Result"), expected);
        EXPECT_EQ(text("Result1"), expected1);
        choose("Jmol");
        EXPECT_EQ(text("Result"), expected);

        if (round == 1) {
            afterFirstRound = expected;
            afterFirstRound1 = expected1;
        }
        EXPECT_EQ(expected, afterFirstRound);
        EXPECT_EQ(expected1, afterFirstRound1);
        EXPECT_NEAR(parsed(expected), parsed(molar), 1e-6 * std::fabs(parsed(molar)));
        EXPECT_NEAR(parsed(expected1), parsed(molar1), 1e-6 * std::fabs(parsed(molar1)));
    }
}

// Entropy in J/(mol K) and kJ/(kg K) stands under the same unit labels.
TEST_F(Thermo1Test, SwitchingWithEmptyRowsOnlyChangesTheUnit) {
    open(3);
    choose("kJkg");
    EXPECT_EQ(text("StaticText11"), "kJ/kg");
    EXPECT_EQ(text("Result"), "");
    EXPECT_EQ(text("Result1"), "");

    complete("RadioButtonTV", "200", "100");
    calculate();
    const double s = Globals::Rarozovu_Entropy(200, 100);
    EXPECT_EQ(text("Result"), num(s / kMolarMass));
    choose("Jmol");
    EXPECT_EQ(text("StaticText12"), "J/mol");
    EXPECT_EQ(text("Result"), num(ui::parseNumber(ui::numberText(s / kMolarMass)) * kMolarMass));
}

// Every refusal empties both rows, whatever they showed.
TEST_F(Thermo1Test, CalculateRefusesAnIncompleteStatePoint) {
    open(5);
    calculate();
    EXPECT_EQ(text("warning"), kWarnCalculate);

    const struct {
        const char* what;
        std::function<void()> spoil;
    } cases[] = {
        {"an edit after the step", [this] { type(temperature(), "301"); }},
        {"another window cleared the pressure", [] { Globals::PresMPa = 0; }},
        {"another window cleared the molar volume", [] { Globals::MolarVol = 0; }},
        {"a unit change", [this] { choose("Celsius"); }},
        // An earlier pressure is not taken for this state's (0 shown instead).
        {"a molar volume below 15 cm³/mol",
         [this] {
             Globals::PresMPa = 7;
             complete("RadioButtonTV", "300", "14.9");
         }},
        {"a failed volume search", [this] { complete("RadioButtonTP", "80", "5"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        choose("Kelvin");
        complete("RadioButtonTP", "300", "5");
        calculate();
        ASSERT_NE(text("Result"), "");
        c.spoil();
        calculate();
        EXPECT_EQ(text("warning"), kWarnCalculate);
        EXPECT_EQ(text("Result"), "");
        EXPECT_EQ(text("Result1"), "");
    }
}

// The pressure only has to be there: the functions take temperature and molar volume.
TEST_F(Thermo1Test, CalculateTakesTheSharedStatePointAsItStands) {
    open(2);
    choose("Celsius");
    complete("RadioButtonTV", "-183.15", "15");  // the lowest temperature, typed in ˚Celsius
    ASSERT_EQ(Globals::TempKelvin, 90);
    EXPECT_EQ(text("ResultPV"), num(Globals::Rarozovu_Pressure(90, 15)));
    Globals::PresMPa = 10;  // another window's pressure
    calculate();
    EXPECT_EQ(text("warning"), "");
    EXPECT_EQ(text("Result"), num(Globals::Rarozovu_Enthalpy(90, 15)));
    Globals::TempKelvin = 200;  // another window's temperature
    pressReturn(second());      // "calculate" is the default button
    EXPECT_EQ(text("Result"), num(Globals::Rarozovu_Enthalpy(200, 15)));
}

// The window follows the caloric choice of the Procedures window on every activation, with or
// without "next"; other choices keep the function shown last and calculate nothing.
TEST_F(Thermo1Test, FollowsTheChoiceMadeInProcedures) {
    app::Selection* procedures = app::Selection::instance();
    openAndWait(procedures);
    click(procedures->radio("InternalEnergy"));
    click(procedures->button("PushButton1"));
    window = Thermo1::instance();
    testing_support::waitActive(window);
    EXPECT_EQ(text("Definition"), "Definition Internal Energy");
    EXPECT_EQ(visibleCanvas(), "CanvasEnergy");

    complete("RadioButtonTP", "300", "5");
    choose("kJkg");
    calculate();
    ASSERT_EQ(text("Result"), num(Globals::Rarozovu_Energy(300, Globals::MolarVol) / kMolarMass));
    const std::string liquid = text("satliq"), pv = text("ResultPV");

    // Without "next": the radio alone stores the choice.
    openAndWait(procedures);
    click(procedures->radio("Enthalpy"));
    openAndWait(window);
    EXPECT_EQ(text("Definition"), "Definition Enthalpy");
    EXPECT_EQ(visibleCanvas(), "CanvasEnthalpy");
    EXPECT_EQ(text("TextFunc1"), "Enthalpy");
    EXPECT_EQ(text("Result"), "");
    EXPECT_EQ(text("Result1"), "");
    EXPECT_EQ(temperature()->text(), "300");
    EXPECT_EQ(second()->text(), "5");
    EXPECT_EQ(text("ResultPV"), pv);
    EXPECT_EQ(text("satliq"), liquid);
    EXPECT_TRUE(radio("kJkg")->isChecked());
    EXPECT_EQ(text("StaticText11"), "kJ/kg");
    EXPECT_EQ(text("StaticText12"), "kJ/kg");
    calculate();
    EXPECT_EQ(text("Result"), num(Globals::Rarozovu_Enthalpy(300, Globals::MolarVol) / kMolarMass));

    // With "next" on the window already open.
    openAndWait(procedures);
    click(procedures->radio("GibbsEnergy"));
    click(procedures->button("PushButton1"));
    testing_support::waitActive(window);
    EXPECT_EQ(Thermo1::instance(), window);
    EXPECT_EQ(text("Definition"), "Definition Gibbs Energy");
    EXPECT_EQ(visibleCanvas(), "CanvasGibbs");
    EXPECT_EQ(text("StaticText14"),
              "reference state at 25 ˚C and 1 bar: G = -130343.4  J/mol (Robie et al., 1979)");

    // Heat capacity chosen: the Gibbs energy stays on show, and "calculate" writes nothing but
    // still takes a warning away.
    calculate();
    ASSERT_NE(text("Result"), "");
    openAndWait(procedures);
    click(procedures->radio("HeatCapacityV"));
    ASSERT_EQ(Globals::WindowChoice, 6);
    openAndWait(window);
    EXPECT_EQ(text("Definition"), "Definition Gibbs Energy");
    EXPECT_EQ(visibleCanvas(), "CanvasGibbs");
    EXPECT_EQ(text("TextFunc2"), "Gibbs Energy");
    EXPECT_EQ(text("Result"), "");
    type(second(), "6");
    calculate();
    ASSERT_EQ(text("warning"), kWarnCalculate);
    step();
    calculate();
    EXPECT_EQ(text("warning"), "");
    EXPECT_EQ(text("Result"), "");
    EXPECT_EQ(text("Result1"), "");
}

}  // namespace
