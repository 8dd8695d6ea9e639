// SPDX-License-Identifier: MIT
#include "windows/saturation/BubbleDewPoint.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/Methane.h"
#include "resources/Pictures.h"
#include "ui/Controls.h"
#include "ui/Number.h"
#include "windows/Units.h"
#include "windows/saturation/Saturations.h"

namespace {

using homogenization::Given;
using homogenization::Outcome;
using homogenization::Result;
using ui::Kind;

// Window frame for the layout below: every control's left and top are placed inside this 635 by
// 620 area, which is centred on the screen that is active when the window opens.
const ui::WindowSpec kWindow{.title = "Bubble-Dew point",
                             .width = 635,
                             .height = 620,
                             .placement = ui::Placement::CentredOnActiveScreen};

// Each "\r" ends a line of the multiline Text12 label, so the four limits show as four lines. The
// same limits bound the calculations: an entry outside the triple-to-critical range ends as "no
// solution".
constexpr const char* kLimits =
    "critical p. temperature 190.564 K (-82.586 ˚C)\r"
    "critical p. pressure 4.5922 MPa (45.922 bar)\r"
    "triple p. temperature 90.6941 K (-182.4559 ˚C)\r"
    "triple p. pressure 0.011696 MPa (0.11696 bar)\r";

// Shown under a simple-correlation result on the curve. The red rectangle it mentions is drawn by
// frameByMode from the Vapour/Liquid choice.
constexpr const char* kOnCurveNote =
    "Phase within red rectangle illustrate homogenization conditions, whereas the other phase is "
    "coexistent and disappears at the moment of homogenization";
constexpr const char* kSolvedNote =  // after "Solution after N"
    " iterations, phase within red rectangle illustrate homogenization conditions, whereas the "
    "other phase is coexistent and disappears at the moment of homogenization";

// clang-format off
const ui::Control kLayout[] = {
    {.name = "Rectangle1", .kind = Kind::Rectangle, .left = 174, .top = 421, .width = 130,
     .height = 140, .colour = ui::kWhite, .bottomRightColour = ui::kWhite},
    {.name = "PhaseX1", .kind = Kind::Label, .left = 180, .top = 425, .width = 103, .height = 20,
     .text = "liquid phase", .fontSize = 14, .parent = "Rectangle1"},
    {.name = "MolarV1", .kind = Kind::Label, .left = 180, .top = 455, .width = 120, .height = 25,
     .fontSize = 16, .parent = "Rectangle1"},
    {.name = "Dens1", .kind = Kind::Label, .left = 179, .top = 490, .width = 120, .height = 25,
     .fontSize = 16, .parent = "Rectangle1"},
    {.name = "Fuga1", .kind = Kind::Label, .left = 179, .top = 525, .width = 120, .height = 25,
     .fontSize = 16, .parent = "Rectangle1"},
    {.name = "Rectangle2", .kind = Kind::Rectangle, .left = 309, .top = 421, .width = 130,
     .height = 140, .colour = ui::kWhite, .bottomRightColour = ui::kWhite},
    {.name = "MolarV2", .kind = Kind::Label, .left = 315, .top = 455, .width = 120, .height = 25,
     .fontSize = 16, .parent = "Rectangle2"},
    {.name = "Dens2", .kind = Kind::Label, .left = 315, .top = 490, .width = 120, .height = 25,
     .fontSize = 16, .parent = "Rectangle2"},
    {.name = "Fuga2", .kind = Kind::Label, .left = 315, .top = 525, .width = 120, .height = 25,
     .fontSize = 16, .parent = "Rectangle2"},
    {.name = "GroupBox6", .kind = Kind::GroupBox, .left = 20, .top = 155, .width = 290,
     .height = 95, .text = "Select Parameter", .fontSize = 16, .italic = true},
    {.name = "RadioButtonTh", .kind = Kind::RadioButton, .left = 35, .top = 185, .width = 260,
     .height = 25, .text = " Homogenization Temperature", .fontSize = 16, .parent = "GroupBox6",
     .tabIndex = 0},
    {.name = "RadioButtonPh", .kind = Kind::RadioButton, .left = 35, .top = 215, .width = 260,
     .height = 25, .text = " Homogenization Pressure", .fontSize = 16, .parent = "GroupBox6",
     .tabIndex = 1},
    {.name = "dataEntry", .kind = Kind::TextField, .left = 180, .top = 270, .width = 100,
     .height = 25, .fontSize = 16, .tabIndex = 2},
    {.name = "unit1", .kind = Kind::Label, .left = 290, .top = 270, .width = 70, .height = 25,
     .text = "unit", .fontSize = 16},
    {.name = "Clear", .kind = Kind::PushButton, .left = 560, .top = 20, .width = 50, .height = 25,
     .text = "clear", .fontSize = 14, .italic = true, .tabIndex = 3},
    {.name = "calculate", .kind = Kind::PushButton, .left = 30, .top = 330, .width = 100,
     .height = 30, .text = "calculate", .fontSize = 18, .isDefault = true, .tabIndex = 4},
    {.name = "MolarVolume", .kind = Kind::Label, .left = 40, .top = 455, .width = 120,
     .height = 25, .text = "Molar Volume", .fontSize = 16},
    {.name = "PhaseY1", .kind = Kind::Label, .left = 315, .top = 425, .width = 100, .height = 20,
     .text = "vapour phase", .fontSize = 14},
    {.name = "Parameter2", .kind = Kind::Label, .left = 20, .top = 380, .width = 240,
     .height = 25, .text = "parameter", .fontSize = 16},
    {.name = "Answer", .kind = Kind::Label, .left = 270, .top = 380, .width = 120, .height = 25,
     .fontSize = 16},
    {.name = "Unit2", .kind = Kind::Label, .left = 400, .top = 380, .width = 70, .height = 25,
     .text = "unit", .fontSize = 16},
    {.name = "Fugacity", .kind = Kind::Label, .left = 40, .top = 525, .width = 125, .height = 25,
     .text = "Fugacity", .fontSize = 16},
    {.name = "ResultText", .kind = Kind::Label, .left = 40, .top = 570, .width = 540,
     .height = 40, .fontSize = 12, .colour = ui::kOrangeRed, .multiline = true},
    {.name = "GroupBox1", .kind = Kind::GroupBox, .left = 525, .top = 260, .width = 80,
     .height = 65, .text = "unit", .fontSize = 14},
    {.name = "Kelvin", .kind = Kind::RadioButton, .left = 533, .top = 280, .width = 70,
     .height = 20, .text = " Kelvin", .fontSize = 12, .chosen = true, .parent = "GroupBox1",
     .tabIndex = 5},
    {.name = "Celsius", .kind = Kind::RadioButton, .left = 533, .top = 300, .width = 70,
     .height = 20, .text = " ˚Celsius", .fontSize = 12, .parent = "GroupBox1", .tabIndex = 6},
    {.name = "GroupBox4", .kind = Kind::GroupBox, .left = 325, .top = 165, .width = 270,
     .height = 85, .text = "Select Mode", .fontSize = 16, .italic = true},
    {.name = "Vapour", .kind = Kind::RadioButton, .left = 335, .top = 190, .width = 110,
     .height = 25, .text = " Vapour", .fontSize = 16, .parent = "GroupBox4", .tabIndex = 7},
    {.name = "Liquid", .kind = Kind::RadioButton, .left = 335, .top = 215, .width = 110,
     .height = 25, .text = " Liquid", .fontSize = 16, .parent = "GroupBox4", .tabIndex = 8},
    {.name = "Density", .kind = Kind::Label, .left = 40, .top = 490, .width = 120, .height = 25,
     .text = "Density", .fontSize = 16},
    {.name = "StaticText5", .kind = Kind::Label, .left = 450, .top = 455, .width = 75,
     .height = 25, .text = "cm3/mol", .fontSize = 16},
    {.name = "StaticText7", .kind = Kind::Label, .left = 450, .top = 490, .width = 55,
     .height = 25, .text = "g/cm3", .fontSize = 16},
    {.name = "StaticText9", .kind = Kind::Label, .left = 450, .top = 525, .width = 40,
     .height = 25, .text = "MPa", .fontSize = 16},
    {.name = "Text1", .kind = Kind::Label, .left = 20, .top = 18, .width = 250, .height = 25,
     .text = "Limits of liquid-vapour curve", .fontSize = 16, .multiline = true},
    {.name = "Text11", .kind = Kind::Label, .left = 20, .top = -313, .width = 313, .height = 63,
     .fontSize = 16, .multiline = true, .systemFont = true},
    {.name = "Text12", .kind = Kind::Label, .left = 259, .top = 20, .width = 280, .height = 75,
     .text = kLimits, .fontSize = 12, .multiline = true},
    {.name = "parameter1", .kind = Kind::Label, .left = 20, .top = 270, .width = 150,
     .height = 25, .text = "parameter", .fontSize = 16},
    {.name = "Line1", .kind = Kind::Line, .left = 20, .top = 370, .width = 580, .height = 0},
    {.name = "warning", .kind = Kind::Label, .left = 160, .top = 330, .width = 435, .height = 30,
     .fontSize = 12, .colour = ui::kRed, .multiline = true},
    {.name = "Line2", .kind = Kind::Line, .left = 40, .top = 450, .width = 480, .height = 0},
    {.name = "Line3", .kind = Kind::Line, .left = 40, .top = 555, .width = 480, .height = 0},
    {.name = "GroupBox7", .kind = Kind::GroupBox, .left = 20, .top = 85, .width = 400,
     .height = 60, .text = "Select Method ", .fontSize = 16, .italic = true},
    {.name = "Simple", .kind = Kind::RadioButton, .left = 35, .top = 110, .width = 175,
     .height = 25, .text = " simple correlation*", .fontSize = 16, .parent = "GroupBox7",
     .tabIndex = 9},
    {.name = "equality", .kind = Kind::RadioButton, .left = 245, .top = 110, .width = 160,
     .height = 25, .text = " fugacity equality", .fontSize = 16, .parent = "GroupBox7",
     .tabIndex = 10},
    {.name = "empiricals", .kind = Kind::PushButton, .left = 485, .top = 105, .width = 130,
     .height = 25, .text = "* empirical formula", .fontSize = 12, .italic = true,
     .tabIndex = 11},
    {.name = "CanvasVapour", .kind = Kind::Canvas, .left = 461, .top = 195, .width = 118,
     .height = 43, .visible = false, .picture = &pictures::Vapour2},
    {.name = "CanvasLiquid", .kind = Kind::Canvas, .left = 460, .top = 195, .width = 118,
     .height = 43, .visible = false, .picture = &pictures::Liquid2},
};
// clang-format on

}  // namespace

// Handlers are tied to controls by name, so each string here must match a name in kLayout. Radios
// report through onChoose, buttons through onPress and the entry field through onTextChange.
BubbleDewPoint::BubbleDewPoint() : ui::Window(kWindow, kLayout) {
    onChoose("RadioButtonTh", [this] { RadioButtonTh_Action(); });
    onChoose("RadioButtonPh", [this] { RadioButtonPh_Action(); });
    onTextChange("dataEntry", [this] { dataEntry_TextChange(); });
    onPress("Clear", [this] { Clear_Action(); });
    onPress("calculate", [this] { calculate_Action(); });
    onChoose("Kelvin", [this] { Kelvin_Action(); });
    onChoose("Celsius", [this] { Celsius_Action(); });
    onChoose("Vapour", [this] { Vapour_Action(); });
    onChoose("Liquid", [this] { Liquid_Action(); });
    onChoose("Simple", [this] { Simple_Action(); });
    onChoose("equality", [this] { equality_Action(); });
    onPress("empiricals", [this] { empiricals_Action(); });
}

// Returns the one window obtained through ui::sharedInstance. empiricals_Action reaches the
// Saturations window the same way.
BubbleDewPoint* BubbleDewPoint::instance() {
    return ui::sharedInstance<BubbleDewPoint>();
}

// Empties both columns of the phase table (volume, density and fugacity for liquid and vapour). It
// leaves Answer, the notes and the frame colours alone, so callers clear those themselves.
void BubbleDewPoint::emptyPhaseTable() {
    for (const char* name : {"MolarV1", "MolarV2", "Dens1", "Dens2", "Fuga1", "Fuga2"}) {
        label(name)->clear();
    }
}

// Turns both frames white, so no phase is marked as the one the fluid homogenizes into.
// frameByMode turns one of them red again after an on-curve or solved result.
void BubbleDewPoint::whitenFrames() {
    rectangle("Rectangle1")->setColours(ui::kWhite, ui::kWhite);
    rectangle("Rectangle2")->setColours(ui::kWhite, ui::kWhite);
}

// A new entry or method makes every result stale.
void BubbleDewPoint::staleResults() {
    label("Answer")->clear();
    emptyPhaseTable();
    label("ResultText")->clear();
    label("warning")->clear();
    // The frames are whitened last, so a red frame never outlives the result it marked.
    whitenFrames();
}

void BubbleDewPoint::RadioButtonTh_Action() {
    // Acts only when this radio has just become checked. The Ph handler does the same for its
    // radio, so the labels always follow the parameter that is selected.
    if (!radio("RadioButtonTh")->isChecked()) {
        return;
    }
    // The typed value belonged to the other parameter (a pressure in MPa), so it is discarded
    // rather than reread as a temperature.
    field("dataEntry")->clear();
    label("parameter1")->setText("Temperature");
    // If neither unit radio is checked, unit1 keeps its earlier text. Kelvin starts checked in the
    // layout.
    if (radio("Kelvin")->isChecked()) {
        label("unit1")->setText("Kelvin");
    }
    if (radio("Celsius")->isChecked()) {
        label("unit1")->setText("˚Celsius");
    }
    // Given a temperature, the answer is a pressure and is always shown in MPa, matching
    // answerText(value, false).
    label("Parameter2")->setText("Homogenization Pressure");
    label("Unit2")->setText("MPa");
}

void BubbleDewPoint::RadioButtonPh_Action() {
    if (!radio("RadioButtonPh")->isChecked()) {
        return;
    }
    // A temperature typed in K or ˚C is not a pressure, so it is dropped for the same reason as in
    // the Th handler.
    field("dataEntry")->clear();
    label("parameter1")->setText("Pressure");
    // Pressure entries are always in MPa; calculate_Action parses them without any unit
    // conversion.
    label("unit1")->setText("MPa");
    label("Parameter2")->setText("Homogenization Temperature");
    // The answer is then a temperature, and answerText shows it in whichever unit radio is
    // checked.
    if (radio("Kelvin")->isChecked()) {
        label("Unit2")->setText("Kelvin");
    }
    if (radio("Celsius")->isChecked()) {
        label("Unit2")->setText("˚Celsius");
    }
}

// Every keystroke empties the answer, the notes, the phase table and the frames, so nothing on
// screen can belong to a different entry.
void BubbleDewPoint::dataEntry_TextChange() {
    staleResults();
}

// Switching method clears the results the other method produced, but the typed entry is kept.
void BubbleDewPoint::Simple_Action() {
    staleResults();
}

void BubbleDewPoint::equality_Action() {
    staleResults();
}

// A typed temperature in the old unit means nothing in the new one, so it goes with its results.
// A computed temperature is only shown in the unit, so the user is asked to repeat.
void BubbleDewPoint::unitChosen(const char* unit) {
    // Only the typed-temperature case clears the entry and the phase table. Frame colours are not
    // touched here.
    if (radio("RadioButtonTh")->isChecked()) {
        label("unit1")->setText(QString::fromUtf8(unit));
        label("Answer")->clear();
        field("dataEntry")->clear();
        label("ResultText")->clear();
        label("warning")->clear();
        emptyPhaseTable();
    }
    // Here the phase table and notes stay, because volumes and fugacities do not depend on the
    // display unit. Only the temperature in Answer does, and it is replaced by "repeat".
    if (radio("RadioButtonPh")->isChecked()) {
        label("Unit2")->setText(QString::fromUtf8(unit));
        label("Answer")->setText("repeat");
    }
}

void BubbleDewPoint::Kelvin_Action() {
    unitChosen("Kelvin");
}

// "˚Celsius" uses the same spelling as the layout radio, so unit labels read the same whichever
// handler set them.
void BubbleDewPoint::Celsius_Action() {
    unitChosen("˚Celsius");
}

// At most one mode picture is visible: checking Vapour shows its canvas and hides the liquid one,
// and unchecking it only hides its own. Answer is kept, but the phase table, notes and frames go,
// because the red frame depends on the mode.
void BubbleDewPoint::Vapour_Action() {
    if (radio("Vapour")->isChecked()) {
        canvas("CanvasVapour")->show();
        canvas("CanvasLiquid")->hide();
    } else {
        canvas("CanvasVapour")->hide();
    }
    emptyPhaseTable();
    label("ResultText")->clear();
    label("warning")->clear();
    whitenFrames();
}

// Mirror of Vapour_Action for the liquid picture. The same results are cleared for the same
// reason.
void BubbleDewPoint::Liquid_Action() {
    if (radio("Liquid")->isChecked()) {
        canvas("CanvasLiquid")->show();
        canvas("CanvasVapour")->hide();
    } else {
        canvas("CanvasLiquid")->hide();
    }
    emptyPhaseTable();
    label("ResultText")->clear();
    label("warning")->clear();
    whitenFrames();
}

// Resets the mode to none by unchecking both mode radios, so the next calculate ends on "select a
// homogenization mode" until one is chosen. The parameter, method and unit radios keep their
// choice.
void BubbleDewPoint::Clear_Action() {
    label("Answer")->clear();
    field("dataEntry")->clear();
    label("ResultText")->clear();
    label("warning")->clear();
    ui::setChosen(radio("Liquid"), false);
    ui::setChosen(radio("Vapour"), false);
    canvas("CanvasLiquid")->hide();
    canvas("CanvasVapour")->hide();
    emptyPhaseTable();
}

// Opens the shared Saturations window, the same instance LiquidVapourEq opens from its own button.
void BubbleDewPoint::empiricals_Action() {
    ui::open(Saturations::instance());
}

// On every activation the plain "cm3/mol" and "g/cm3" from the layout are replaced by their
// superscript forms.
void BubbleDewPoint::Event_Activate() {
    label("StaticText5")->setText("cm³/mol");
    label("StaticText7")->setText("g/cm³");
}

// Clears the notes and the table first and writes the note last, so no earlier answer, warning or
// phase value stays beside "no solution". The frames are left as they are.
void BubbleDewPoint::noSolution(const char* note) {
    label("Answer")->setText("no solution");
    label("ResultText")->clear();
    label("warning")->clear();
    emptyPhaseTable();
    label("ResultText")->setText(QString::fromUtf8(note));
}

// A pressure in MPa; a temperature in the unit chosen.
QString BubbleDewPoint::answerText(double value, bool temperature) const {
    // Pressures pass straight through in MPa. For a temperature with Celsius checked, 190.564 K
    // shows as 190.564 − kCelsiusOffset, which the limits label lists as −82.586 ˚C. If neither
    // unit radio is checked, the returned text is empty.
    if (!temperature) {
        return ui::numberText(value);
    }
    QString text;
    if (radio("Celsius")->isChecked()) {
        text = ui::numberText(value - units::kCelsiusOffset);
    }
    if (radio("Kelvin")->isChecked()) {
        text = ui::numberText(value);
    }
    return text;
}

// Each column shows its own phase; a phase that was not found has volume 0 and no density.
void BubbleDewPoint::showPhases(const Result& r) {
    // Column 1 (MolarV1/Dens1/Fuga1, under "liquid phase") takes r.liquid and column 2 takes
    // r.vapour. The struct holds a reference, so it must not outlive r.
    const struct {
        const homogenization::Phase& phase;
        const char *volume, *density, *fugacity;
    } columns[] = {{r.liquid, "MolarV1", "Dens1", "Fuga1"},
                   {r.vapour, "MolarV2", "Dens2", "Fuga2"}};
    for (const auto& c : columns) {
        label(c.volume)->setText(ui::numberText(c.phase.volume));
        // Density is kMolarMass divided by the molar volume. A volume of 0 or less leaves the
        // density blank instead of dividing by it, while the volume and fugacity are still
        // written.
        if (c.phase.volume > 0) {
            label(c.density)->setText(ui::numberText(methane::kMolarMass / c.phase.volume));
        } else {
            label(c.density)->clear();
        }
        label(c.fugacity)->setText(ui::numberText(c.phase.fugacity));
    }
}

// Liquid reddens the left (liquid) frame and whitens the right; Vapour does the reverse.
// Mode::None changes neither, but calculate_Action only calls the runners with a mode set.
void BubbleDewPoint::frameByMode(Mode mode) {
    if (mode == Mode::Liquid) {
        rectangle("Rectangle1")->setColours(ui::kRed, ui::kRed);
        rectangle("Rectangle2")->setColours(ui::kWhite, ui::kWhite);
    }
    if (mode == Mode::Vapour) {
        rectangle("Rectangle1")->setColours(ui::kWhite, ui::kWhite);
        rectangle("Rectangle2")->setColours(ui::kRed, ui::kRed);
    }
}

// Given a temperature, the correlation returns the saturation pressure; given a pressure, it
// returns the saturation temperature.
void BubbleDewPoint::runSimpleCorrelation(Given given, double value, Mode mode) {
    const Result r = homogenization::simpleCorrelation(given, value);
    // An entry failure returns before the answer text, the phase table or the frames are written,
    // so only Answer and the note change.
    if (r.outcome == Outcome::EntryFailure) {
        label("Answer")->setText("no solution");
        label("ResultText")->setText("Note: put number for the homogenization conditon");
        return;
    }
    // The answer is the other variable. A given temperature yields a pressure, shown with
    // temperature=false, i.e. in MPa; a given pressure yields a temperature in the chosen unit.
    const bool temperatureGiven = given == Given::Temperature;
    label("Answer")->setText(
        answerText(temperatureGiven ? r.pressure : r.temperature, !temperatureGiven));
    // Cleared before the switch, so each outcome writes its own note from empty.
    label("ResultText")->clear();
    switch (r.outcome) {
        case Outcome::OnCurve:
            showPhases(r);
            label("ResultText")->setText(kOnCurveNote);
            frameByMode(mode);
            break;
        // At the critical point both columns show the same critical volume and fugacity, and no
        // frame is reddened.
        case Outcome::CriticalPoint:
            showPhases(r);
            label("ResultText")->setText("Note: Critical Point");
            break;
        // Any other outcome, such as Outside for a temperature not strictly between the triple and
        // critical points, replaces the answer just written with "no solution".
        default:
            noSolution("Note: Conditions exceed limits of liquid-vapour curve");
            break;
    }
}

// Follows the simple path, except that Answer is cleared first and written only for CriticalPoint
// and Solved. Outside and failed iterations therefore never show a value.
void BubbleDewPoint::runFugacityEquality(Given given, double value, Mode mode) {
    const Result r = homogenization::fugacityEquality(given, value);
    if (r.outcome == Outcome::EntryFailure) {
        label("Answer")->setText("no solution");
        label("ResultText")->setText("Note: put number for the homogenization conditon");
        return;
    }
    const bool temperatureGiven = given == Given::Temperature;
    const QString answer =
        answerText(temperatureGiven ? r.pressure : r.temperature, !temperatureGiven);
    label("Answer")->clear();
    label("ResultText")->clear();
    switch (r.outcome) {
        // Outside here means the given temperature or pressure is at or below the triple point, or
        // above the critical point.
        case Outcome::Outside:
            noSolution("Note: Conditions exceed critical point ");
            break;
        case Outcome::CriticalPoint:
            label("Answer")->setText(answer);
            showPhases(r);
            label("ResultText")->setText("Note: Critical Point");
            break;
        // r.pass is the zero-based secant pass at which the relative step fell below the
        // convergence bound. For example, a pass of 5 reads "Solution after 5 iterations, ...".
        case Outcome::Solved:
            label("Answer")->setText(answer);
            showPhases(r);
            label("ResultText")->setText("Solution after " + ui::numberText(r.pass) + kSolvedNote);
            frameByMode(mode);
            break;
        // Covers NoSolution: the secant step grew past the divergence bound, stalled on a zero
        // step without an exact root, or used up every pass.
        default:
            noSolution("Note: no solution for the sectant method");
            break;
    }
}

void BubbleDewPoint::calculate_Action() {
    // Mode stays None when neither mode radio is checked, and that blocks the calculation below.
    Mode mode = Mode::None;
    if (radio("Vapour")->isChecked()) {
        mode = Mode::Vapour;
    }
    if (radio("Liquid")->isChecked()) {
        mode = Mode::Liquid;
    }
    // The selection is read once, up front; the runners called below work from these values.
    const bool temperatureGiven = radio("RadioButtonTh")->isChecked();
    const bool pressureGiven = radio("RadioButtonPh")->isChecked();
    const bool simple = radio("Simple")->isChecked();
    const bool equality = radio("equality")->isChecked();

    // With no parameter selected nothing is computed. The checks after the branch can still
    // overwrite this note.
    if (!temperatureGiven && !pressureGiven) {
        label("Answer")->setText("no solution");
        label("ResultText")->setText("Note: select a homogenization parameter");
    } else if (mode != Mode::None && (simple || equality)) {
        // The pressure is read in MPa whatever the unit radios say.
        const double value = temperatureGiven ? units::typedKelvin(*this, "dataEntry")
                                              : ui::parseNumber(field("dataEntry")->text());
        // The value is a temperature in kelvin or a pressure in MPa, and the runner interprets it
        // by given.
        const Given given = temperatureGiven ? Given::Temperature : Given::Pressure;
        if (simple) {
            runSimpleCorrelation(given, value, mode);
        }
        if (equality) {
            runFugacityEquality(given, value, mode);
        }
    }
    // These checks run after the branch above and independently of it, and each later noSolution
    // replaces the earlier note. With nothing selected at all, the window ends on "select a
    // homogenization mode"; with a mode but no method, it ends on "select a calculation method".
    if (!simple && !equality) {
        noSolution("Note: select a calculation method");
    }
    if (mode == Mode::None) {
        noSolution("Note: select a homogenization mode");
    }
}
