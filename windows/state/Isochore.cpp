// SPDX-License-Identifier: MIT
#include "windows/state/Isochore.h"

#include <QLabel>
#include <QLineEdit>

#include "core/Globals.h"
#include "core/Methane.h"
#include "ui/Controls.h"
#include "ui/Number.h"
#include "windows/Units.h"
#include "windows/state/IsochoreExport.h"

namespace {

using ui::Kind;

// Written into a field whose value was refused, replacing what the user typed there.
const QString kPutNumber = QStringLiteral("put number");

const ui::WindowSpec kWindow{.title = "Isochore CH4", .width = 305, .height = 470};

// clang-format off
const ui::Control kLayout[] = {
    {.name = "ListBox1", .kind = Kind::ListBox, .left = 30, .top = 228, .width = 240,
     .height = 150, .fontSize = 12, .tabIndex = 0},
    {.name = "StaticText1", .kind = Kind::Label, .left = 20, .top = 90, .width = 110, .height = 20,
     .text = "min. temperature", .fontSize = 12, .multiline = true},
    {.name = "StaticText2", .kind = Kind::Label, .left = 235, .top = 140, .width = 45,
     .height = 20, .text = "degree", .fontSize = 12, .multiline = true},
    {.name = "MolarVolume", .kind = Kind::Label, .left = 20, .top = 20, .width = 100, .height = 20,
     .text = "Molar Volume", .fontSize = 16},
    {.name = "StaticText3", .kind = Kind::Label, .left = 228, .top = 20, .width = 60, .height = 20,
     .text = "cm3/mol", .fontSize = 16},
    {.name = "ResultV", .kind = Kind::Label, .left = 135, .top = 20, .width = 80, .height = 20,
     .fontSize = 16},
    {.name = "StaticText5", .kind = Kind::Label, .left = 20, .top = 115, .width = 110,
     .height = 20, .text = "max. temperature", .fontSize = 12, .multiline = true},
    {.name = "StaticText6", .kind = Kind::Label, .left = 20, .top = 140, .width = 110,
     .height = 20, .text = "step temperature", .fontSize = 12, .multiline = true},
    {.name = "calculate", .kind = Kind::PushButton, .left = 100, .top = 178, .width = 100,
     .height = 30, .text = "calculate", .fontSize = 16, .isDefault = true, .tabIndex = 1},
    {.name = "minimum", .kind = Kind::TextField, .left = 145, .top = 90, .width = 80, .height = 20,
     .fontSize = 12, .tabIndex = 2},
    {.name = "maximum", .kind = Kind::TextField, .left = 145, .top = 115, .width = 80,
     .height = 20, .fontSize = 12, .tabIndex = 3},
    {.name = "interval", .kind = Kind::TextField, .left = 145, .top = 140, .width = 80,
     .height = 20, .fontSize = 12, .tabIndex = 4},
    {.name = "StaticText7", .kind = Kind::Label, .left = 235, .top = 90, .width = 25, .height = 20,
     .text = "˚C", .fontSize = 12, .multiline = true},
    {.name = "StaticText8", .kind = Kind::Label, .left = 235, .top = 115, .width = 25,
     .height = 20, .text = "˚C", .fontSize = 12, .multiline = true},
    {.name = "MolarVolume1", .kind = Kind::Label, .left = 20, .top = 50, .width = 100,
     .height = 20, .text = "Density", .fontSize = 16},
    {.name = "StaticText9", .kind = Kind::Label, .left = 228, .top = 50, .width = 60, .height = 20,
     .text = "g/cm3", .fontSize = 16},
    {.name = "ResultV1", .kind = Kind::Label, .left = 135, .top = 50, .width = 80, .height = 20,
     .fontSize = 16},
    {.name = "Rectangle1", .kind = Kind::Rectangle, .left = 20, .top = 399, .width = 260,
     .height = 50},
    {.name = "Export", .kind = Kind::PushButton, .left = 45, .top = 412, .width = 60, .height = 20,
     .text = "export", .fontSize = 14, .parent = "Rectangle1", .tabIndex = 5},
    {.name = "filename1", .kind = Kind::Label, .left = 130, .top = 426, .width = 120, .height = 20,
     .fontSize = 12, .parent = "Rectangle1", .multiline = true},
    {.name = "filename0", .kind = Kind::Label, .left = 130, .top = 406, .width = 120, .height = 20,
     .fontSize = 12, .parent = "Rectangle1", .multiline = true},
};
// clang-format on

}  // namespace

// Each edit of a range field empties the table, so it never shows rows for a range that is no
// longer typed.
Isochore::Isochore() : ui::Window(kWindow, kLayout) {
    onPress("calculate", [this] { calculate_Action(); });
    onTextChange("minimum", [this] { minimum_TextChange(); });
    onTextChange("maximum", [this] { maximum_TextChange(); });
    onTextChange("interval", [this] { interval_TextChange(); });
    onPress("Export", [this] { Export_Action(); });
}

Isochore* Isochore::instance() {
    return ui::sharedInstance<Isochore>();
}

// The molar volume is read from Globals on every activation, as another window sets it; the table
// and export labels are emptied so nothing from an earlier volume stays.
void Isochore::Event_Activate() {
    const double v = Globals::MolarVol;
    label("ResultV")->setText(ui::numberText(v));
    // No guard: a molar volume of 0 shows an infinite density.
    label("ResultV1")->setText(ui::numberText(methane::kMolarMass / v));
    // Replaces the layout's plain "cm3/mol" and "g/cm3" with superscript units.
    label("StaticText3")->setText("cm³/mol");
    label("StaticText9")->setText("g/cm³");
    label("filename0")->clear();
    label("filename1")->clear();
    ui::ListBox* list = listBox("ListBox1");
    list->deleteAllRows();
    // Column 0 holds the ˚C text and column 1 the MPa text, the order of each row pair built in
    // calculate_Action.
    list->setHeading(0, "Temperature (˚C)");
    list->setHeading(1, "Pressure (MPa)");
}

void Isochore::minimum_TextChange() {
    listBox("ListBox1")->deleteAllRows();
}
void Isochore::maximum_TextChange() {
    listBox("ListBox1")->deleteAllRows();
}
void Isochore::interval_TextChange() {
    listBox("ListBox1")->deleteAllRows();
}

// Reads the three fields as typed, unchecked; calculate_Action validates them, while Export_Action
// leaves the step alone to sweep.
Isochore::Range Isochore::readRange() const {
    return {ui::parseNumber(field("minimum")->text()), ui::parseNumber(field("maximum")->text()),
            ui::parseNumber(field("interval")->text())};
}

// Only the interval field is marked, both for a step not above 0 and for a sweep refused as too
// long.
void Isochore::refuseStep() {
    field("interval")->setText(kPutNumber);
}

void Isochore::calculate_Action() {
    ui::ListBox* list = listBox("ListBox1");
    // Emptied first, so a refused range leaves the table empty.
    list->deleteAllRows();
    const Range r = readRange();
    bool valid = true;
    // All three checks run rather than stopping at the first, so with minimum 50, maximum 20 and
    // step 0 both maximum and interval are marked at once.
    if (r.min < 0) {
        field("minimum")->setText(kPutNumber);
        valid = false;
    }
    // An equal minimum and maximum is refused as well.
    if (r.min >= r.max) {
        field("maximum")->setText(kPutNumber);
        valid = false;
    }
    if (r.step <= 0) {
        refuseStep();
        valid = false;
    }
    if (valid) {
        // Example: minimum 20, maximum 50, step 10 starts the sweep at 10 ˚C in kelvin, so the
        // rows fall at 20, 30, 40 and 50 ˚C, each pressure taken at molar volume v as it stands at
        // this press.
        const double v = Globals::MolarVol;
        // The running temperature is kept in kelvin, so the rows carry the rounding of that sum.
        const auto kelvins = isochore::sweep((r.min - r.step) + units::kCelsiusOffset, r.step,
                                             units::kCelsiusOffset + r.max);
        // The step is already above 0 here, so nullopt means more than kMaxRows rows; a larger
        // step gives fewer, hence the step is what gets marked.
        if (!kelvins) {
            refuseStep();
        } else {
            std::vector<ui::ListBox::Row> rows;
            rows.reserve(kelvins->size());
            // The pressure is computed at the kelvin temperature, and the ˚C text is that
            // temperature less the offset.
            for (const double t : *kelvins) {
                rows.push_back({ui::numberText(t - units::kCelsiusOffset),
                                ui::numberText(Globals::Rarozovu_Pressure(t, v))});
            }
            // All rows go into the list in one call once built.
            list->addRows(std::move(rows));
        }
    }
    // Cleared on every press, valid or not, as a file named earlier may hold another range.
    label("filename1")->clear();
    label("filename0")->clear();
}

// The range is read afresh, not taken from the table; a maximum below the minimum gives an empty
// sweep and a file of header lines alone.
void Isochore::Export_Action() {
    const Range r = readRange();
    const double v = Globals::MolarVol;
    // The file counts in degrees Celsius, unlike the table.
    const auto celsius = isochore::sweep(r.min - r.step, r.step, r.max);
    // Both file labels are emptied so no earlier file name remains shown beside the refused step.
    if (!celsius) {
        refuseStep();
        label("filename0")->clear();
        label("filename1")->clear();
        return;
    }
    // The name depends only on the molar volume, so a later export at the same volume with another
    // range replaces that file.
    const QString name = isochore::fileName(v);
    const bool written = isochore::writeFile(name, isochore::fileContent(v, *celsius));
    // The name shows either way; the first label tells whether it holds the new data.
    label("filename0")->setText(written ? "data is available in:" : "export failed:");
    label("filename1")->setText(name);
}
