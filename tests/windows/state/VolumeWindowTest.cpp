// SPDX-License-Identifier: MIT
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "core/Globals.h"
#include "core/Methane.h"
#include "tests/support/WindowTest.h"
#include "ui/Number.h"
#include "ui/Window.h"
#include "windows/Units.h"
#include "windows/state/VolumeWindow.h"

namespace {

using testing_support::click;
using testing_support::find;
using testing_support::pressReturn;
using testing_support::type;

const QString kChangeFirstApproach = QStringLiteral("Change first approach");
const QString kMissingInput = QStringLiteral("warning: put a number for temperature and pressure");

// The exact text of a double, so that the field parses back to the same number.
QString exactly(double x) {
    // Seventeen significant digits read back to the identical double, while numberText's seven
    // would round the vapour pressure and move the state off it.
    return QString::number(x, 'g', 17);
}

// Controls are reached only through their object names, such as dataEntryP, Choice0 and Result, so
// renaming any of them in the window breaks these tests.
class VolumeWindowTest : public testing_support::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        window = VolumeWindow::instance();
        testing_support::openAndWait(window);
    }
    QLineEdit* pressure() { return find<QLineEdit>(window, "dataEntryP"); }
    QLineEdit* temperature() { return find<QLineEdit>(window, "dataEntryT"); }
    QLineEdit* manual() { return find<QLineEdit>(window, "dataEntryV"); }
    QRadioButton* radio(const char* name) { return find<QRadioButton>(window, name); }
    QString text(const char* name) { return find<QLabel>(window, name)->text(); }
    void calculate() { click(find<QPushButton>(window, "calculate")); }
    // Pressure is typed before temperature; the tests that check Globals after typing rely on each
    // field being stored as it is typed.
    void enter(const QString& p, const QString& t) {
        type(pressure(), p);
        type(temperature(), t);
    }
    // The volume shown, with its density, or nothing and "Change first approach".
    void expectVolume(double v) {
        // The density divides kMolarMass by v, so v must be positive first. Both expected texts
        // come from ui::numberText, which compares seven-significant-digit text rather than raw
        // doubles.
        ASSERT_GT(v, 0);
        EXPECT_EQ(text("Result"), ui::numberText(v));
        EXPECT_EQ(text("DensityResult"), ui::numberText(methane::kMolarMass / v));
        EXPECT_EQ(text("warning"), "");
    }
    void expectNoVolume() {
        EXPECT_EQ(text("Result"), "");
        EXPECT_EQ(text("DensityResult"), "");
        EXPECT_EQ(text("warning"), kChangeFirstApproach);
    }

    VolumeWindow* window = nullptr;
};

// Below the critical temperature the automatic start picks the phase by the vapour pressure; the
// volume found tells which side it started on.
TEST_F(VolumeWindowTest, AutomaticFirstApproachStartsOnTheSideThePressureCallsFor) {
    // The case at exactly this pressure is checked against the root that Rarozovu_Volume finds
    // from one cm³/mol past SaturationV(0, 150). That expected root is computed rather than
    // written out.
    const double vapourPressure = Globals::SaturationP(150);
    const QString atVapourPressure = ui::numberText(
        Globals::Rarozovu_Volume(150, vapourPressure, Globals::SaturationV(0, 150) + 1));
    const struct {
        const char* what;
        QString p, t;
        QString result;
    } cases[] = {
        {"below the vapour pressure: vapour", "1", "150", "1032.592"},
        {"above the vapour pressure: liquid", "1.04", "150", "44.82499"},
        {"exactly at the vapour pressure: vapour", exactly(vapourPressure), "150",
         atVapourPressure},
        {"ideal gas above the critical temperature", "1", "300",
         ui::numberText(Globals::Rarozovu_Volume(300, 1, 2494.353))},
        // The saturation rule would start at -1 here and fail.
        {"ideal gas just above the critical temperature", "5", "190.565",
         ui::numberText(Globals::Rarozovu_Volume(190.565, 5, 8.31451 * 190.565 / 5))},
    };
    // SCOPED_TRACE names the failing case, since every case runs the same three checks.
    click(radio("Choice0"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enter(c.p, c.t);
        calculate();
        EXPECT_EQ(text("Result"), c.result);
        EXPECT_NE(text("DensityResult"), "");
        EXPECT_EQ(text("warning"), "");
    }
    // The liquid root at 150 K prints as 44.8… (44.82499 at 1.04 MPa), so a result starting "44."
    // would mean the liquid side was chosen.
    EXPECT_FALSE(atVapourPressure.startsWith("44.")) << "not the liquid root";
}

TEST_F(VolumeWindowTest, AutomaticBelowTheTriplePointAsksForAnotherFirstApproach) {
    click(radio("Choice0"));
    enter("1", "80");  // no saturation volumes there: the search starts at -1 cm³/mol
    calculate();
    expectNoVolume();
    // The failed search still leaves the typed state point stored: 80 K and 1 MPa.
    EXPECT_EQ(Globals::TempKelvin, 80);
    EXPECT_EQ(Globals::PresMPa, 1);
}

// At 150 K and 1 MPa the equation has a liquid, an unstable and a vapour root; the typed start
// decides which one is found.
TEST_F(VolumeWindowTest, ManualFirstApproachFindsTheRootNearIt) {
    enter("1", "150");
    click(radio("Choice1"));
    const struct {
        const char* start;
        const char* result;
    } cases[] = {
        {"30", "44.83748"}, {"100", "100.3216"}, {"500", "1032.592"}, {"3000", "1032.592"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        type(manual(), c.start);
        calculate();
        // The expected volume comes from Rarozovu_Volume with the same start and is also pinned to
        // literal text. A start of 30 gives the liquid root 44.83748, 100 the unstable root
        // 100.3216, and 500 or 3000 the vapour root 1032.592.
        expectVolume(Globals::Rarozovu_Volume(150, 1, ui::parseNumber(c.start)));
        EXPECT_EQ(text("Result"), c.result);
    }
    // An empty or unreadable start is 0, from where the search fails.
    for (const char* start : {"", "abc"}) {
        SCOPED_TRACE(start);
        type(manual(), start);
        calculate();
        expectNoVolume();
    }
}

TEST_F(VolumeWindowTest, WithNoFirstApproachChosenTheSearchStartsAtZero) {
    enter("1", "150");
    type(manual(), "30");  // typed, but " manual" is not chosen
    calculate();
    expectNoVolume();
    // From a start of 0 the solver itself returns 0, which the window shows as no volume plus
    // kChangeFirstApproach.
    EXPECT_EQ(Globals::Rarozovu_Volume(150, 1, 0), 0);
}

TEST_F(VolumeWindowTest, ChoosingAutomaticEmptiesAndIgnoresTheTypedStart) {
    enter("1", "150");
    click(radio("Choice1"));
    type(manual(), "30");
    calculate();
    // This confirms the typed start of 30 took effect before switching, so the later 1032.592
    // shows it was ignored.
    EXPECT_EQ(text("Result"), "44.83748");

    click(radio("Choice0"));
    // Switching to automatic empties both the typed start and the earlier result.
    EXPECT_EQ(manual()->text(), "");
    EXPECT_EQ(text("Result"), "");
    EXPECT_EQ(text("DensityResult"), "");
    type(manual(), "30");  // left out while " automatic" is chosen
    calculate();
    EXPECT_EQ(text("Result"), "1032.592");
}

TEST_F(VolumeWindowTest, ChangeFirstApproachStaysUntilAFieldChanges) {
    enter("1", "150");
    calculate();
    // No start is chosen, so the search starts at 0 and fails. ASSERT stops here because the steps
    // below test how that warning clears.
    ASSERT_EQ(text("warning"), kChangeFirstApproach);
    click(radio("Choice1"));
    // Choosing a start alone leaves the warning; only the edit of a field below clears it.
    EXPECT_EQ(text("warning"), kChangeFirstApproach);
    type(manual(), "5");
    EXPECT_EQ(text("warning"), "");
    type(manual(), "500");
    pressReturn(manual());  // Return presses "calculate"
    EXPECT_EQ(text("Result"), "1032.592");
    EXPECT_TRUE(radio("Choice1")->isChecked());  // typing keeps the choice
}

TEST_F(VolumeWindowTest, TypedValuesGoIntoTheStatePointButNeverTheVolume) {
    Globals::MolarVol = 42;  // left by another window
    type(pressure(), "1");
    EXPECT_EQ(Globals::PresMPa, 1);
    type(temperature(), "150");
    EXPECT_EQ(Globals::TempKelvin, 150);
    click(radio("Choice0"));
    calculate();
    EXPECT_EQ(text("Result"), "1032.592");
    // The computed volume is only shown; Globals::MolarVol keeps the 42 that was there.
    EXPECT_EQ(Globals::MolarVol, 42);

    // Another unit converts nothing until the field is read again.
    click(radio("Celsius"));
    // A unit click relabels StaticText8 and empties the results at once, but the stored
    // temperature stays 150 K until the field is read.
    EXPECT_EQ(text("StaticText8"), "˚Celsius");
    EXPECT_EQ(text("Result"), "");
    EXPECT_EQ(text("DensityResult"), "");
    EXPECT_EQ(Globals::TempKelvin, 150);
    type(temperature(), "-123.15");
    // -123.15 + 273.15 gives 150 here, so typing the same state in ˚C leaves TempKelvin equal.
    EXPECT_EQ(Globals::TempKelvin, 150);  // exactly: the same state typed in ˚C
    calculate();
    EXPECT_EQ(text("Result"), "1032.592");
    click(radio("Kelvin"));
    EXPECT_EQ(text("StaticText8"), "Kelvin");
    calculate();
    // The field still holds -123.15, now read as kelvin, so -123.15 K is stored and refused as
    // missing input.
    EXPECT_EQ(Globals::TempKelvin, -123.15);
    EXPECT_EQ(text("warning"), kMissingInput);
}

TEST_F(VolumeWindowTest, MissingInputWarnsAndKeepsWhatWasRead) {
    click(radio("Choice0"));
    // Each case sets the unit, whether the input is refused, and the TempKelvin expected after
    // reading. The temperature is stored even when the pressure is refused, as the 150 K cases
    // show.
    const struct {
        bool celsius;
        const char *p, *t;
        bool refused;
        double kelvin;
    } cases[] = {
        {false, "", "150", true, 150},
        {false, "1", "", true, 0},
        {false, "abc", "150", true, 150},
        {false, "-1", "150", true, 150},
        {true, "1", "-273.15", true, 0},           // 0 K
        {true, "1", "", false, 273.15},            // an empty ˚Celsius field is 0 ˚C
        {false, "5000", "100000", false, 100000},  // no upper limits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.p) + " MPa, " + c.t + (c.celsius ? " ˚C" : " K"));
        click(radio(c.celsius ? "Celsius" : "Kelvin"));
        enter(c.p, c.t);
        calculate();
        // The pressure is stored as parseNumber gives it, even when refused: "" and "abc" give 0,
        // and "-1" gives -1.
        EXPECT_EQ(Globals::PresMPa, ui::parseNumber(c.p));
        EXPECT_EQ(Globals::TempKelvin, c.kelvin);
        if (c.refused) {
            EXPECT_EQ(text("warning"), kMissingInput);
            EXPECT_EQ(text("Result"), "");
        } else {
            // Accepted cases may still show no volume or another warning; only the missing-input
            // warning is ruled out.
            EXPECT_NE(text("warning"), kMissingInput);
        }
    }
}

TEST_F(VolumeWindowTest, ClearEmptiesTheWindowAndKeepsTheUnit) {
    click(radio("Celsius"));
    enter("1", "-123.15");
    click(radio("Choice1"));
    type(manual(), "30");
    calculate();
    // -123.15 ˚C is 150 K, and a start of 30 gives the liquid root.
    ASSERT_EQ(text("Result"), "44.83748");
    click(find<QPushButton>(window, "Clear"));
    for (QLineEdit* f : {pressure(), temperature(), manual()}) {
        EXPECT_EQ(f->text(), "") << f->objectName().toStdString();
    }
    for (const char* name : {"Result", "DensityResult", "warning"}) {
        EXPECT_EQ(text(name), "") << name;
    }
    // Clear unchecks both start choices but leaves the temperature unit chosen.
    EXPECT_FALSE(radio("Choice0")->isChecked());
    EXPECT_FALSE(radio("Choice1")->isChecked());
    EXPECT_TRUE(radio("Celsius")->isChecked());
    EXPECT_EQ(text("StaticText8"), "˚Celsius");
    // The emptied fields were read: 0 MPa, and 0 ˚C.
    EXPECT_EQ(Globals::PresMPa, 0);
    EXPECT_EQ(Globals::TempKelvin, 273.15);
}

TEST_F(VolumeWindowTest, ActivationWritesTheUnitsAndKeepsTypedText) {
    EXPECT_EQ(text("StaticText1"), "cm³/mol");
    EXPECT_EQ(text("StaticText3"), "cm³/mol");
    EXPECT_EQ(text("StaticText5"), "g/cm³");
    enter("1", "150");
    // After Analysis the window is opened again, and the typed fields must survive that second
    // opening.
    click(find<QPushButton>(window, "Analysis"));
    testing_support::openAndWait(window);
    EXPECT_EQ(pressure()->text(), "1");
    EXPECT_EQ(temperature()->text(), "150");
    // The content size is fixed, as WindowSpec gives it.
    EXPECT_EQ(window->content()->size(), QSize(460, 545));
    EXPECT_EQ(window->windowTitle(), "Molar Volume CH4");
}

}  // namespace
