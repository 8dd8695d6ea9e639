// SPDX-License-Identifier: MIT
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <ostream>
#include <string>

#include "core/Globals.h"
#include "core/Methane.h"
#include "resources/Pictures.h"
#include "tests/support/WindowTest.h"
#include "ui/Controls.h"
#include "ui/Number.h"
#include "windows/Units.h"
#include "windows/saturation/BubbleDewPoint.h"
#include "windows/saturation/Saturations.h"

namespace {

using testing_support::click;
using testing_support::find;
using testing_support::openAndWait;
using testing_support::pressReturn;
using testing_support::type;

using methane::kCriticalVolume;

const QString kOnCurveNote =
    "Phase within red rectangle illustrate homogenization conditions, whereas the other phase is "
    "coexistent and disappears at the moment of homogenization";
const QString kSolvedNoteEnd =
    " iterations, phase within red rectangle illustrate homogenization conditions, whereas the "
    "other phase is coexistent and disappears at the moment of homogenization";
const QString kLimitsNote = "Note: Conditions exceed limits of liquid-vapour curve";
const QString kOutsideNote = "Note: Conditions exceed critical point ";
const QString kSecantNote = "Note: no solution for the sectant method";
const QString kEntryNote = "Note: put number for the homogenization conditon";

const char* const kPhaseTable[] = {"MolarV1", "Dens1", "Fuga1", "MolarV2", "Dens2", "Fuga2"};

// What the user chooses before typing: radio button names, nullptr for none.
struct Choices {
    const char* unit = "Kelvin";
    const char* parameter = "RadioButtonTh";
    const char* method = "Simple";
    const char* mode = "Liquid";
};

// The phase table as it should read: liquid column, then vapour column.
QStringList phaseTable(double liquidVolume, double liquidFugacity, double vapourVolume,
                       double vapourFugacity) {
    auto density = [](double v) {
        return v > 0 ? ui::numberText(methane::kMolarMass / v) : QString();
    };
    return {ui::numberText(liquidVolume), density(liquidVolume), ui::numberText(liquidFugacity),
            ui::numberText(vapourVolume), density(vapourVolume), ui::numberText(vapourFugacity)};
}

const QStringList kEmptyTable = {"", "", "", "", "", ""};

class BubbleDewPointTest : public testing_support::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        window = BubbleDewPoint::instance();
        openAndWait(window);
    }
    QString text(const char* name) { return find<QLabel>(window, name)->text(); }
    QLineEdit* entry() { return find<QLineEdit>(window, "dataEntry"); }
    QRadioButton* radio(const char* name) { return find<QRadioButton>(window, name); }
    void choose(const char* name) {
        if (name != nullptr) {
            click(radio(name));
        }
    }
    // Chooses as the user would, types the value and presses Return in the field.
    void compute(const Choices& c, const QString& typed) {
        choose(c.unit);
        choose(c.parameter);
        choose(c.method);
        choose(c.mode);
        type(entry(), typed);
        pressReturn(entry());
    }
    QStringList table() {
        QStringList texts;
        for (const char* name : kPhaseTable) {
            texts << text(name);
        }
        return texts;
    }
    // A phase frame's colour; both of its edges always have the same one.
    QRgb frame(const char* name) {
        const ui::Rectangle* r = window->rectangle(name);
        EXPECT_EQ(r->topLeftColour(), r->bottomRightColour()) << name;
        return r->topLeftColour();
    }
    void expectFrames(QRgb liquid, QRgb vapour) {
        EXPECT_EQ(frame("Rectangle1"), liquid);
        EXPECT_EQ(frame("Rectangle2"), vapour);
    }

    BubbleDewPoint* window = nullptr;
};

TEST_F(BubbleDewPointTest, OpensWithNothingChosenButKelvin) {
    EXPECT_EQ(window->windowTitle(), "Bubble-Dew point");
    EXPECT_EQ(window->content()->size(), QSize(635, 620));
    for (const char* name :
         {"RadioButtonTh", "RadioButtonPh", "Celsius", "Vapour", "Liquid", "Simple", "equality"}) {
        EXPECT_FALSE(radio(name)->isChecked()) << name;
    }
    EXPECT_TRUE(radio("Kelvin")->isChecked());
    EXPECT_EQ(text("parameter1"), "parameter");
    EXPECT_EQ(text("unit1"), "unit");
    EXPECT_EQ(text("Parameter2"), "parameter");
    EXPECT_EQ(text("Unit2"), "unit");
    EXPECT_EQ(text("Answer"), "");
    EXPECT_EQ(table(), kEmptyTable);
    EXPECT_EQ(text("ResultText"), "");
    EXPECT_EQ(ui::textColour(window->label("ResultText")), ui::kOrangeRed);
    EXPECT_EQ(text("Text12"),
              "critical p. temperature 190.564 K (-82.586 ˚C)\n"
              "critical p. pressure 4.5922 MPa (45.922 bar)\n"
              "triple p. temperature 90.6941 K (-182.4559 ˚C)\n"
              "triple p. pressure 0.011696 MPa (0.11696 bar)\n");
    expectFrames(ui::kWhite, ui::kWhite);
    EXPECT_FALSE(window->canvas("CanvasVapour")->isVisible());
    EXPECT_FALSE(window->canvas("CanvasLiquid")->isVisible());
    EXPECT_EQ(window->canvas("CanvasVapour")->backdrop(), pictures::Vapour2());
    EXPECT_EQ(window->canvas("CanvasLiquid")->backdrop(), pictures::Liquid2());
    // The activation writes the units with their superscripts.
    EXPECT_EQ(text("StaticText5"), "cm³/mol");
    EXPECT_EQ(text("StaticText7"), "g/cm³");
}

TEST_F(BubbleDewPointTest, TheParameterSetsTheCaptionsAndEmptiesTheField) {
    const struct {
        const char *unit, *parameter, *parameter1, *unit1, *parameter2, *unit2;
    } cases[] = {
        {"Kelvin", "RadioButtonTh", "Temperature", "Kelvin", "Homogenization Pressure", "MPa"},
        {"Celsius", "RadioButtonTh", "Temperature", "˚Celsius", "Homogenization Pressure", "MPa"},
        {"Kelvin", "RadioButtonPh", "Pressure", "MPa", "Homogenization Temperature", "Kelvin"},
        {"Celsius", "RadioButtonPh", "Pressure", "MPa", "Homogenization Temperature", "˚Celsius"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + c.parameter);
        // Start from the other parameter so that choosing this one is a change.
        choose(std::string_view(c.parameter) == "RadioButtonTh" ? "RadioButtonPh"
                                                                : "RadioButtonTh");
        choose(c.unit);
        type(entry(), "42");
        choose(c.parameter);
        EXPECT_EQ(entry()->text(), "");
        EXPECT_EQ(text("parameter1"), c.parameter1);
        EXPECT_EQ(text("unit1"), c.unit1);
        EXPECT_EQ(text("Parameter2"), c.parameter2);
        EXPECT_EQ(text("Unit2"), c.unit2);
    }
}

struct MissingChoice {
    const char *parameter, *method, *mode;
    const char* note;
};

void PrintTo(const MissingChoice& c, std::ostream* out) {
    auto name = [](const char* s) { return s != nullptr ? s : "none"; };
    *out << name(c.parameter) << ", " << name(c.method) << ", " << name(c.mode);
}

class MissingChoices : public BubbleDewPointTest,
                       public ::testing::WithParamInterface<MissingChoice> {};

// A missing mode always ends with its note, a missing method (with a mode) with its note, whatever
// the parameter; a missing parameter alone with its note.
TEST_P(MissingChoices, EndInTheirNote) {
    const MissingChoice& c = GetParam();
    compute({.unit = "Kelvin", .parameter = c.parameter, .method = c.method, .mode = c.mode},
            "150");
    EXPECT_EQ(text("Answer"), "no solution");
    EXPECT_EQ(text("ResultText"), c.note);
    EXPECT_EQ(table(), kEmptyTable);
    EXPECT_EQ(text("warning"), "");
    expectFrames(ui::kWhite, ui::kWhite);
}

INSTANTIATE_TEST_SUITE_P(
    BubbleDewPointTest, MissingChoices,
    ::testing::Values(
        MissingChoice{nullptr, nullptr, nullptr, "Note: select a homogenization mode"},
        MissingChoice{"RadioButtonTh", "Simple", nullptr, "Note: select a homogenization mode"},
        MissingChoice{nullptr, "equality", nullptr, "Note: select a homogenization mode"},
        MissingChoice{"RadioButtonPh", nullptr, "Vapour", "Note: select a calculation method"},
        MissingChoice{nullptr, nullptr, "Liquid", "Note: select a calculation method"},
        MissingChoice{nullptr, "Simple", "Liquid", "Note: select a homogenization parameter"},
        MissingChoice{nullptr, "equality", "Vapour", "Note: select a homogenization parameter"}));

TEST_F(BubbleDewPointTest, AnEntryThatIsNotPositiveAsksForANumber) {
    const struct {
        const char *unit, *parameter, *typed;
    } cases[] = {
        {"Kelvin", "RadioButtonTh", ""},         {"Kelvin", "RadioButtonTh", "0"},
        {"Kelvin", "RadioButtonTh", "-150"},     {"Kelvin", "RadioButtonTh", "150 K"},
        {"Celsius", "RadioButtonTh", "-273.15"}, {"Celsius", "RadioButtonTh", "-300"},
        {"Kelvin", "RadioButtonPh", ""},         {"Celsius", "RadioButtonPh", "0"},
        {"Kelvin", "RadioButtonPh", "abc"},
    };
    for (const char* method : {"Simple", "equality"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(method) + " " + c.unit + " " + c.parameter + " '" + c.typed +
                         "'");
            compute({.unit = c.unit, .parameter = c.parameter, .method = method}, c.typed);
            EXPECT_EQ(text("Answer"), "no solution");
            EXPECT_EQ(text("ResultText"), kEntryNote);
        }
    }
}

struct Case {
    Choices choices;
    const char* typed;
};

std::string describe(const Case& c) {
    return std::string(c.choices.method) + " " + c.choices.parameter + " " + c.choices.unit + " '" +
           c.typed + "'";
}

TEST_F(BubbleDewPointTest, OutsideTheCurveNothingIsShown) {
    const Choices simpleT{}, simpleP{.parameter = "RadioButtonPh"};
    const Choices equalityT{.method = "equality"};
    const Choices equalityP{.parameter = "RadioButtonPh", .method = "equality"};
    const Choices celsius{.unit = "Celsius"};
    const Choices celsiusEquality{.unit = "Celsius", .method = "equality"};
    const struct {
        Case c;
        const QString& note;
    } cases[] = {
        {{simpleT, "90.6941"}, kLimitsNote},
        {{simpleT, "190.5640001"}, kLimitsNote},
        {{celsius, ""}, kLimitsNote},  // an empty field in ˚Celsius is 273.15 K
        {{simpleP, "0.0116"}, kLimitsNote},
        // Beyond the saturation formula's own 4.5992 MPa its inverse lands above the critical
        // temperature, and so it does just below: 4.599 MPa gives 190.58 K.
        {{simpleP, "4.599"}, kLimitsNote},
        {{simpleP, "5"}, kLimitsNote},
        {{equalityT, "90.6941"}, kOutsideNote},
        {{equalityT, "190.5640001"}, kOutsideNote},
        {{celsiusEquality, ""}, kOutsideNote},
        {{equalityP, "0.011696"}, kOutsideNote},
        // The curve of fugacity equality ends at 4.5922 MPa, below the formula's 4.5992 MPa.
        {{equalityP, "4.5923"}, kOutsideNote},
        {{equalityP, "4.595"}, kOutsideNote},
    };
    for (const auto& [c, note] : cases) {
        SCOPED_TRACE(describe(c));
        compute(c.choices, c.typed);
        EXPECT_EQ(text("Answer"), "no solution");
        EXPECT_EQ(text("ResultText"), note);
        EXPECT_EQ(table(), kEmptyTable);
        expectFrames(ui::kWhite, ui::kWhite);
    }
}

// Both phases at the critical volume with one fugacity; the frames stay white. The simple
// correlation evaluates it at the formula's 4.5992 MPa, fugacity equality at 4.5922 MPa. The
// critical temperature typed in ˚Celsius, as the window's limits text names it, is the critical
// point too.
TEST_F(BubbleDewPointTest, TheCriticalPointShowsOnePhaseVolume) {
    const double formulaPressure = Globals::SaturationP(190.564);
    const struct {
        Case c;
        const char* answer;
        double pressure;
    } cases[] = {
        {{{}, "190.564"}, "4.5992", formulaPressure},
        {{{.unit = "Celsius"}, "-82.586"}, "4.5992", formulaPressure},
        {{{.method = "equality", .mode = "Vapour"}, "190.564"}, "4.5922", 4.5922},
        {{{.unit = "Celsius", .method = "equality"}, "-82.586"}, "4.5922", 4.5922},
        {{{.parameter = "RadioButtonPh", .method = "equality"}, "4.5922"}, "190.564", 4.5922},
        {{{.unit = "Celsius", .parameter = "RadioButtonPh", .method = "equality"}, "4.5922"},
         "-82.586",
         4.5922},
    };
    for (const auto& [c, answer, pressure] : cases) {
        SCOPED_TRACE(describe(c));
        compute(c.choices, c.typed);
        const double fugacity = Globals::Rarozovu_Fugacity(190.564, pressure, kCriticalVolume);
        EXPECT_EQ(text("Answer"), answer);
        EXPECT_EQ(text("ResultText"), "Note: Critical Point");
        EXPECT_EQ(table(), phaseTable(kCriticalVolume, fugacity, kCriticalVolume, fugacity));
        EXPECT_EQ(text("MolarV1"), "98.62781");
        EXPECT_EQ(Globals::Fugacity[0], fugacity);
        EXPECT_EQ(Globals::Fugacity[1], fugacity);
        expectFrames(ui::kWhite, ui::kWhite);
    }
}

// The saturation formula gives the answer and both volumes; the fugacities are the equation's at
// those volumes. The shared arrays hold the vapour first, the columns each their own phase.
TEST_F(BubbleDewPointTest, TheSimpleCorrelationTakesTheSaturationFormula) {
    const struct {
        Case c;
        double T, P;  // the homogenization point
    } cases[] = {
        {{{}, "150"}, 150, Globals::SaturationP(150)},
        {{{.unit = "Celsius", .mode = "Vapour"}, "-123.15"}, 150, Globals::SaturationP(150)},
        {{{.parameter = "RadioButtonPh", .mode = "Vapour"}, "1"}, Globals::SaturationT(1), 1},
        {{{.unit = "Celsius", .parameter = "RadioButtonPh"}, "1"}, Globals::SaturationT(1), 1},
        // The end of the curve of fugacity equality is an ordinary point here, and so is a
        // pressure a little above it.
        {{{.parameter = "RadioButtonPh"}, "4.5922"}, Globals::SaturationT(4.5922), 4.5922},
        {{{.parameter = "RadioButtonPh"}, "4.595"}, Globals::SaturationT(4.595), 4.595},
    };
    for (const auto& [c, T, P] : cases) {
        SCOPED_TRACE(describe(c));
        ASSERT_TRUE(T > 90.6941 && T < 190.564);
        compute(c.choices, c.typed);
        const bool pressureGiven = std::string_view(c.choices.parameter) == "RadioButtonPh";
        const bool celsius = std::string_view(c.choices.unit) == "Celsius";
        const QString expected = !pressureGiven ? ui::numberText(P)
                                 : celsius      ? ui::numberText(T - 273.15)
                                                : ui::numberText(T);
        EXPECT_EQ(text("Answer"), expected);
        const double liquid = Globals::SaturationV(1, T), vapour = Globals::SaturationV(0, T);
        const double liquidFugacity = Globals::Rarozovu_Fugacity(T, P, liquid);
        const double vapourFugacity = Globals::Rarozovu_Fugacity(T, P, vapour);
        EXPECT_EQ(table(), phaseTable(liquid, liquidFugacity, vapour, vapourFugacity));
        EXPECT_EQ(Globals::MolarVolumes[0], vapour);
        EXPECT_EQ(Globals::MolarVolumes[1], liquid);
        EXPECT_EQ(Globals::Fugacity[0], vapourFugacity);
        EXPECT_EQ(Globals::Fugacity[1], liquidFugacity);
        EXPECT_EQ(text("ResultText"), kOnCurveNote);
        const bool liquidMode = std::string_view(c.choices.mode) == "Liquid";
        expectFrames(liquidMode ? ui::kRed : ui::kWhite, liquidMode ? ui::kWhite : ui::kRed);
    }
}

struct Solved {
    Case c;
    const char* answer;  // as worked out from the equation of state
    int passes;          // -1: near the rounding edge, not compared
};

void PrintTo(const Solved& s, std::ostream* out) {
    *out << describe(s.c);
}

class FugacityEquality : public BubbleDewPointTest, public ::testing::WithParamInterface<Solved> {};

// The answer is the point where the liquid and the vapour root of the equation have one fugacity.
// The shared arrays hold the liquid first, as the fugacity function left them at the answer, so
// the vapour root gives the answer back through the equation.
TEST_P(FugacityEquality, SolvesForEqualFugacities) {
    const Solved& s = GetParam();
    compute(s.c.choices, s.c.typed);
    EXPECT_EQ(text("Answer"), s.answer);
    const double liquid = Globals::MolarVolumes[0], vapour = Globals::MolarVolumes[1];
    EXPECT_GT(liquid, 0);
    EXPECT_LT(liquid, kCriticalVolume);
    EXPECT_GT(vapour, kCriticalVolume);
    EXPECT_EQ(table(), phaseTable(liquid, Globals::Fugacity[0], vapour, Globals::Fugacity[1]));
    EXPECT_EQ(text("Fuga1"), text("Fuga2"));

    const bool pressureGiven = std::string_view(s.c.choices.parameter) == "RadioButtonPh";
    const bool celsius = std::string_view(s.c.choices.unit) == "Celsius";
    const double typed = ui::parseNumber(s.c.typed);
    if (pressureGiven) {
        const double T = Globals::Rarozovu_Temperature(typed, vapour, Globals::SaturationT(typed));
        EXPECT_EQ(text("Answer"), ui::numberText(celsius ? T - 273.15 : T));
    } else {
        const double T = celsius ? units::kelvinFromCelsius(typed) : typed;
        EXPECT_EQ(text("Answer"), ui::numberText(Globals::Rarozovu_Pressure(T, vapour)));
    }

    // The equation of state and the saturation formula agree to a few parts in 10^4.
    const double answer = ui::parseNumber(text("Answer"));
    if (pressureGiven) {
        const double T = celsius ? answer + 273.15 : answer;
        EXPECT_NEAR(T, Globals::SaturationT(typed), 3e-4 * T);
    } else {
        const double T = celsius ? units::kelvinFromCelsius(typed) : typed;
        EXPECT_NEAR(answer, Globals::SaturationP(T), 3e-4 * answer);
    }

    const QString note = text("ResultText");
    EXPECT_TRUE(note.startsWith("Solution after ")) << note.toStdString();
    EXPECT_TRUE(note.endsWith(kSolvedNoteEnd)) << note.toStdString();
    if (s.passes >= 0) {
        EXPECT_EQ(note, "Solution after " + QString::number(s.passes) + kSolvedNoteEnd);
    }
    const bool liquidMode = std::string_view(s.c.choices.mode) == "Liquid";
    expectFrames(liquidMode ? ui::kRed : ui::kWhite, liquidMode ? ui::kWhite : ui::kRed);
}

const Choices kEqualityT{.method = "equality"};
const Choices kEqualityP{.parameter = "RadioButtonPh", .method = "equality", .mode = "Vapour"};

INSTANTIATE_TEST_SUITE_P(
    BubbleDewPointTest, FugacityEquality,
    ::testing::Values(
        Solved{{kEqualityT, "120"}, "0.1914301", 2},
        Solved{{{.method = "equality", .mode = "Vapour"}, "180"}, "3.285181", 3},
        // Converges with a step of about the tolerance: the count is not compared.
        Solved{{{.unit = "Celsius", .method = "equality"}, "-123.15"}, "1.039961", -1},
        Solved{{kEqualityP, "1"}, "149.1388", 2},
        Solved{{{.unit = "Celsius", .parameter = "RadioButtonPh", .method = "equality"}, "2"},
               "-107.2774",
               2},
        // The secant lands exactly on a root: the residual there is 0 with both phases found,
        // so the next step is 0. That is the solution, not a stalled iteration.
        Solved{{kEqualityT, "130.11704"}, "0.3699074", -1},
        Solved{{kEqualityP, "4.448"}, "189.4963", -1},
        // Near the triple point the residual stalls in its rounding noise before the step is
        // below the tolerance; near the critical point the second start lies beyond a spinodal
        // and moves towards the first. The counts swing with the last bits: not compared.
        Solved{{kEqualityT, "90.703"}, "0.01170947", -1},
        Solved{{kEqualityT, "90.89384"}, "0.01199995", -1},
        Solved{{kEqualityT, "190.5"}, "4.589932", -1},
        Solved{{kEqualityP, "4.58"}, "190.4311", -1}));

// Just below the critical temperature neither start has a liquid root: both residuals are 0, the
// first step is 0, and the secant ends without a solution; the frames stay as they were.
TEST_F(BubbleDewPointTest, TheSecantWithoutASolutionSaysSo) {
    compute(kEqualityT, "190.5636");
    EXPECT_EQ(text("Answer"), "no solution");
    EXPECT_EQ(text("ResultText"), kSecantNote);
    EXPECT_EQ(table(), kEmptyTable);
    expectFrames(ui::kWhite, ui::kWhite);
}

// With the pressure given only the answer is in the unit: it is to be computed again, and
// everything else stays.
TEST_F(BubbleDewPointTest, AUnitChangeWithThePressureGivenAsksToRepeat) {
    compute(kEqualityP, "1");
    const QStringList shown = table();
    const QString note = text("ResultText");
    ASSERT_EQ(text("Answer"), "149.1388");

    choose("Celsius");
    EXPECT_EQ(text("Unit2"), "˚Celsius");
    EXPECT_EQ(text("Answer"), "repeat");
    EXPECT_EQ(entry()->text(), "1");
    EXPECT_EQ(table(), shown);
    EXPECT_EQ(text("ResultText"), note);
    expectFrames(ui::kWhite, ui::kRed);

    pressReturn(entry());
    EXPECT_EQ(text("Answer"), "-124.0112");
    choose("Kelvin");
    EXPECT_EQ(text("Unit2"), "Kelvin");
    EXPECT_EQ(text("Answer"), "repeat");
    pressReturn(entry());
    EXPECT_EQ(text("Answer"), "149.1388");
}

// With the temperature given the typed number meant the old unit: it goes with every result.
TEST_F(BubbleDewPointTest, AUnitChangeWithTheTemperatureGivenEmptiesTheEntry) {
    choose("Celsius");  // no parameter yet: only the unit radio changes
    EXPECT_EQ(text("unit1"), "unit");
    EXPECT_EQ(text("Unit2"), "unit");
    EXPECT_EQ(text("Answer"), "");

    compute({.unit = "Kelvin"}, "150");
    ASSERT_EQ(text("ResultText"), kOnCurveNote);
    choose("Celsius");
    EXPECT_EQ(text("unit1"), "˚Celsius");
    EXPECT_EQ(text("Unit2"), "MPa");
    EXPECT_EQ(entry()->text(), "");
    EXPECT_EQ(text("Answer"), "");
    EXPECT_EQ(text("ResultText"), "");
    EXPECT_EQ(table(), kEmptyTable);
    expectFrames(ui::kWhite, ui::kWhite);  // emptying the field is an edit
}

TEST_F(BubbleDewPointTest, TheModeShowsItsPictureAndKeepsTheAnswer) {
    compute({}, "150");
    const QString answer = text("Answer");
    ASSERT_FALSE(answer.isEmpty());
    EXPECT_TRUE(window->canvas("CanvasLiquid")->isVisible());
    expectFrames(ui::kRed, ui::kWhite);

    choose("Vapour");
    EXPECT_TRUE(window->canvas("CanvasVapour")->isVisible());
    EXPECT_FALSE(window->canvas("CanvasLiquid")->isVisible());
    EXPECT_EQ(table(), kEmptyTable);
    EXPECT_EQ(text("ResultText"), "");
    EXPECT_EQ(text("Answer"), answer);
    expectFrames(ui::kWhite, ui::kWhite);

    pressReturn(entry());
    expectFrames(ui::kWhite, ui::kRed);
    choose("Liquid");
    EXPECT_TRUE(window->canvas("CanvasLiquid")->isVisible());
    EXPECT_FALSE(window->canvas("CanvasVapour")->isVisible());
    EXPECT_EQ(table(), kEmptyTable);
    EXPECT_EQ(text("Answer"), answer);
    expectFrames(ui::kWhite, ui::kWhite);
}

// Any keystroke in the field, a number or not, and a change of method make the results stale.
TEST_F(BubbleDewPointTest, EditsAndMethodChangesEmptyTheResults) {
    auto expectEmpty = [this] {
        EXPECT_EQ(text("Answer"), "");
        EXPECT_EQ(table(), kEmptyTable);
        EXPECT_EQ(text("ResultText"), "");
        expectFrames(ui::kWhite, ui::kWhite);
    };
    compute({}, "150");
    ASSERT_EQ(frame("Rectangle1"), ui::kRed);
    QTest::keyClick(entry(), Qt::Key_X);
    expectEmpty();

    compute({.method = "equality"}, "150");
    ASSERT_EQ(frame("Rectangle1"), ui::kRed);
    choose("Simple");
    expectEmpty();
}

TEST_F(BubbleDewPointTest, ClearKeepsTheChoicesButTheMode) {
    compute({.unit = "Celsius", .parameter = "RadioButtonPh", .method = "equality"}, "2");
    ASSERT_EQ(text("Answer"), "-107.2774");
    click(find<QPushButton>(window, "Clear"));
    EXPECT_EQ(entry()->text(), "");
    EXPECT_EQ(text("Answer"), "");
    EXPECT_EQ(text("ResultText"), "");
    EXPECT_EQ(table(), kEmptyTable);
    EXPECT_FALSE(radio("Liquid")->isChecked());
    EXPECT_FALSE(radio("Vapour")->isChecked());
    EXPECT_FALSE(window->canvas("CanvasLiquid")->isVisible());
    EXPECT_FALSE(window->canvas("CanvasVapour")->isVisible());
    EXPECT_TRUE(radio("RadioButtonPh")->isChecked());
    EXPECT_TRUE(radio("equality")->isChecked());
    EXPECT_TRUE(radio("Celsius")->isChecked());
    EXPECT_EQ(text("parameter1"), "Pressure");
    EXPECT_EQ(text("unit1"), "MPa");
    EXPECT_EQ(text("Parameter2"), "Homogenization Temperature");
    EXPECT_EQ(text("Unit2"), "˚Celsius");
    expectFrames(ui::kWhite, ui::kWhite);

    type(entry(), "2");
    pressReturn(entry());
    EXPECT_EQ(text("Answer"), "no solution");
    EXPECT_EQ(text("ResultText"), "Note: select a homogenization mode");
}

TEST_F(BubbleDewPointTest, TheFormulaButtonOpensOneFormulaWindowAndKeepsThisOne) {
    compute({}, "150");
    const QString answer = text("Answer");
    auto* empiricals = find<QPushButton>(window, "empiricals");
    click(empiricals);
    Saturations* formulas = Saturations::instance();
    testing_support::waitActive(formulas);
    openAndWait(window);
    click(empiricals);
    testing_support::waitActive(formulas);
    EXPECT_EQ(Saturations::instance(), formulas);

    openAndWait(BubbleDewPoint::instance());
    EXPECT_EQ(BubbleDewPoint::instance(), window);
    EXPECT_EQ(entry()->text(), "150");
    EXPECT_EQ(text("Answer"), answer);
    EXPECT_EQ(text("ResultText"), kOnCurveNote);
    EXPECT_TRUE(radio("Liquid")->isChecked());
    expectFrames(ui::kRed, ui::kWhite);
}

}  // namespace
