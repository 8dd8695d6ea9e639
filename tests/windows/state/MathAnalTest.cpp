// SPDX-License-Identifier: MIT
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <ostream>

#include "core/Globals.h"
#include "tests/support/WindowTest.h"
#include "ui/Controls.h"
#include "ui/Number.h"
#include "ui/Window.h"
#include "windows/state/MathAnal.h"
#include "windows/state/TemperatureWindow.h"
#include "windows/state/VolumeWindow.h"

namespace {

using testing_support::click;
using testing_support::find;
using testing_support::openAndWait;
using testing_support::pressReturn;
using testing_support::type;
using testing_support::waitActive;

// Where the zero function changes sign between two neighbouring rows; the rows' grid values
// bracket a root.
bool changesSignAround(const ui::ListBox* list, double root) {
    // Only the first neighbouring pair whose column-0 values strictly enclose root is judged. A
    // root equal to a grid value, or outside the grid, gives false. For example, root 294.87 falls
    // between rows 21 (294.16) and 22 (295.16) of the temperature table.
    for (int row = 0; row + 1 < list->rowCount(); ++row) {
        const double below = ui::parseNumber(list->cell(row, 0));
        const double above = ui::parseNumber(list->cell(row + 1, 0));
        if (below < root && root < above) {
            const double z0 = ui::parseNumber(list->cell(row, 1));
            const double z1 = ui::parseNumber(list->cell(row + 1, 1));
            // Zero counts as non-negative here, so -0.3 next to 0.2 is a sign change, but 0 next
            // to 0.2 is not.
            return (z0 < 0) != (z1 < 0);
        }
    }
    return false;
}

// Both analysis windows name their table "ListBox1", so one lookup serves either window.
ui::ListBox* table(QWidget* window) {
    return find<ui::ListBox>(window, "ListBox1");
}

// One analysis window: its rows per press, its grid heading, first, second and last grid values,
// and its content size.
struct Analysis {
    // Serves as the test-name suffix through the name generator below, and as the printed
    // parameter.
    const char* name;
    // The number of rows a single press appends. It also picks the opener in openFromOpener.
    int rows;
    // These are the expected column-0 texts of rows 0, 1 and rows - 1 after one press.
    const char *heading, *first, *second, *last;
    QSize size;
};

// With this overload, gtest failure messages show the analysis name instead of the struct's raw
// bytes.
void PrintTo(const Analysis& a, std::ostream* os) {
    *os << a.name;
}

class BothAnalyses : public testing_support::WindowTest,
                     public testing::WithParamInterface<Analysis> {
  protected:
    // Opens the analysis window from its opener, with two values typed there.
    ui::Window* openFromOpener() {
        // Only 501 selects the volume path. Any other row count goes to the temperature window and
        // MathAnalT.
        if (GetParam().rows == 501) {
            auto* opener = VolumeWindow::instance();
            openAndWait(opener);
            // The values are only typed, never calculated, yet they still reach the analysis.
            type(find<QLineEdit>(opener, "dataEntryP"), "1");
            type(find<QLineEdit>(opener, "dataEntryT"), "150");
            click(find<QPushButton>(opener, "Analysis"));
            // The opener is stored so the test can reactivate it later and then reactivate the
            // analysis window.
            this->opener = opener;
            window = MathAnal::instance();
        } else {
            auto* opener = TemperatureWindow::instance();
            openAndWait(opener);
            type(find<QLineEdit>(opener, "dataEntry"), "100");
            type(find<QLineEdit>(opener, "dataEntry1"), "20");
            click(find<QPushButton>(opener, "Analysis"));
            this->opener = opener;
            window = MathAnalT::instance();
        }
        // Waiting for activation means the window's activation handling has already run before the
        // caller reads the table.
        waitActive(window);
        return window;
    }
    void calculate() { click(find<QPushButton>(window, "calculate")); }

    // Both are null until openFromOpener runs, and calculate dereferences window, so it must not
    // be called first.
    ui::Window* opener = nullptr;
    ui::Window* window = nullptr;
};

TEST_P(BothAnalyses, EachPressAppendsOneBlockAndActivationEmptiesTheTable) {
    const Analysis& a = GetParam();
    openFromOpener();
    EXPECT_EQ(window->windowTitle(), "Mathematical Analysis");
    EXPECT_EQ(window->content()->size(), a.size);
    ui::ListBox* list = table(window);
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_EQ(list->heading(0), a.heading);
    EXPECT_EQ(list->heading(1), "Zero-function");

    calculate();
    // This is an ASSERT because the following reads index row rows - 1, which must exist.
    ASSERT_EQ(list->rowCount(), a.rows);
    EXPECT_EQ(list->cell(0, 0), a.first);
    EXPECT_EQ(list->cell(1, 0), a.second);
    EXPECT_EQ(list->cell(a.rows - 1, 0), a.last);

    pressReturn(list);  // Return presses "calculate"
    // A press appends rather than replaces. The second block matches the first row for row because
    // Globals did not change between the presses.
    ASSERT_EQ(list->rowCount(), 2 * a.rows);
    for (int row = 0; row < a.rows; ++row) {
        ASSERT_EQ(list->cell(a.rows + row, 0), list->cell(row, 0)) << row;
        ASSERT_EQ(list->cell(a.rows + row, 1), list->cell(row, 1)) << row;
    }

    // Reactivating the analysis window through its opener empties the table but leaves the
    // headings.
    openAndWait(opener);
    openAndWait(window);
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_EQ(list->heading(0), a.heading);
}

// The temperature grid runs in 1 K steps: 273.16 + 1000 × 1 = 1273.16 over 1001 rows. The volume
// grid starts at 16.16 with 16.3216 next.
INSTANTIATE_TEST_SUITE_P(MathematicalAnalysis, BothAnalyses,
                         testing::Values(Analysis{"MathAnal", 501, "Molar Volume", "16.16",
                                                  "16.3216", "2339.528", QSize(260, 380)},
                                         Analysis{"MathAnalT", 1001, "Temperature", "273.16",
                                                  "274.16", "1273.16", QSize(260, 330)}),
                         [](const testing::TestParamInfo<Analysis>& info) {
                             return std::string(info.param.name);
                         });

using MathAnalTest = testing_support::WindowTest;

// At 150 K and 1 MPa the liquid, unstable and vapour roots of the volume search.
TEST_F(MathAnalTest, ZeroFunctionChangesSignAtTheVolumeRoots) {
    auto* volume = VolumeWindow::instance();
    openAndWait(volume);
    type(find<QLineEdit>(volume, "dataEntryP"), "1");
    type(find<QLineEdit>(volume, "dataEntryT"), "150");  // not calculated: typed is enough
    click(find<QPushButton>(volume, "Analysis"));
    auto* window = MathAnal::instance();
    waitActive(window);
    click(find<QPushButton>(window, "calculate"));
    ui::ListBox* list = table(window);
    ASSERT_EQ(list->rowCount(), 501);
    // Row 0 pins the zero function as the pressure at (150 K, 16.16) minus the typed 1 MPa.
    EXPECT_EQ(list->cell(0, 1), ui::numberText(Globals::Rarozovu_Pressure(150, 16.16) - 1));
    for (double root : {44.8374769305, 100.32158709, 1032.59164990}) {
        EXPECT_TRUE(changesSignAround(list, root)) << root;
    }
    // At 500 cm³/mol, which lies between the unstable and vapour roots, no sign change may occur.
    EXPECT_FALSE(changesSignAround(list, 500));
}

// The temperature window may show ˚Celsius; the table is in kelvin. Root: 294.873714720 K.
TEST_F(MathAnalTest, ZeroFunctionChangesSignAtTheTemperatureRootInKelvin) {
    auto* temperatures = TemperatureWindow::instance();
    openAndWait(temperatures);
    click(find<QRadioButton>(temperatures, "Celsius"));
    type(find<QLineEdit>(temperatures, "dataEntry"), "100");
    type(find<QLineEdit>(temperatures, "dataEntry1"), "20");
    click(find<QPushButton>(temperatures, "Analysis"));
    auto* window = MathAnalT::instance();
    waitActive(window);
    click(find<QPushButton>(window, "calculate"));
    ui::ListBox* list = table(window);
    ASSERT_EQ(list->rowCount(), 1001);
    EXPECT_TRUE(changesSignAround(list, 294.873714720));
    EXPECT_EQ(list->cell(21, 0), "294.16");
    EXPECT_EQ(list->cell(22, 0), "295.16");
}

// Each press reads Globals as it is then, whichever window wrote it last.
TEST_F(MathAnalTest, TablesUseTheStatePointAsItIsAtThePress) {
    auto* window = MathAnal::instance();
    openAndWait(window);
    Globals::TempKelvin = 0;  // nothing typed anywhere: the pressure function gives 0
    Globals::PresMPa = 5;
    // The window is opened directly, with no opener, so each press reads only the Globals set just
    // above.
    click(find<QPushButton>(window, "calculate"));
    ui::ListBox* list = table(window);
    ASSERT_EQ(list->rowCount(), 501);
    for (int row = 0; row < 501; ++row) {
        ASSERT_EQ(list->cell(row, 1), "-5") << row;
    }

    Globals::TempKelvin = 300;
    Globals::PresMPa = 0;  // the zero function is the pressure itself
    click(find<QPushButton>(window, "calculate"));
    // The second press appends, so row 501 is the first row of the new block.
    ASSERT_EQ(list->rowCount(), 1002);
    EXPECT_EQ(list->cell(501, 1), ui::numberText(Globals::Rarozovu_Pressure(300, 16.16)));

    auto* byTemperature = MathAnalT::instance();
    openAndWait(byTemperature);
    Globals::MolarVol = 0;
    Globals::PresMPa = 5;
    click(find<QPushButton>(byTemperature, "calculate"));
    // MathAnalT has its own table, so none of MathAnal's 1002 rows carry over.
    ASSERT_EQ(table(byTemperature)->rowCount(), 1001);
    // With MolarVol 0 the temperature zero function also reduces to minus the pressure at row
    // 1000.
    EXPECT_EQ(table(byTemperature)->cell(1000, 1), "-5");
}

}  // namespace
