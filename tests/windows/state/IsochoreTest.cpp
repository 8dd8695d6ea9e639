// SPDX-License-Identifier: MIT
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/Globals.h"
#include "tests/support/WindowTest.h"
#include "ui/Controls.h"
#include "ui/Number.h"
#include "ui/Window.h"
#include "windows/state/Isochore.h"
#include "windows/state/PressuresWindow.h"

namespace {

using testing_support::click;
using testing_support::find;
using testing_support::type;

// Runs each test in an empty folder of its own, which is where the export writes.
class IsochoreTest : public testing_support::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The temporary folder must exist before the working directory moves into it, and the
        // earlier path is kept for TearDown.
        ASSERT_TRUE(folder.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
    }
    void TearDown() override {
        // The working directory is put back before the base tear-down, and QTemporaryDir removes
        // the folder and its files when the fixture is destroyed.
        QDir::setCurrent(previous);
        WindowTest::TearDown();
    }

    // Opens the window with the molar volume `v` last stored by another window.
    void openWith(double v) {
        // The volume is stored before instance() and the open, so the window shows it as its molar
        // volume.
        Globals::MolarVol = v;
        window = Isochore::instance();
        testing_support::openAndWait(window);
    }
    void fill(const char* min, const char* max, const char* step) {
        type(find<QLineEdit>(window, "minimum"), min);
        type(find<QLineEdit>(window, "maximum"), max);
        type(find<QLineEdit>(window, "interval"), step);
    }
    void calculate() { click(find<QPushButton>(window, "calculate")); }
    void exportFile() { click(find<QPushButton>(window, "Export")); }
    ui::ListBox* list() { return find<ui::ListBox>(window, "ListBox1"); }
    QString text(const char* name) { return find<QLabel>(window, name)->text(); }
    QString fieldText(const char* name) { return find<QLineEdit>(window, name)->text(); }
    // The file is read from the temporary folder by full path, and a missing or unreadable file
    // yields an empty array.
    QByteArray fileBytes(const QString& name) {
        QFile f(QDir(folder.path()).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Export files begin with 8 header lines: gas, reference, blank, molar volume, density, blank
    // and two column headings. The newline count minus 8 is therefore the number of data rows, and
    // a missing file gives -8.
    int fileRows(const QString& name) { return static_cast<int>(fileBytes(name).count('\n')) - 8; }

    QTemporaryDir folder;
    QString previous;
    Isochore* window = nullptr;
};

TEST_F(IsochoreTest, UserGoesFromPressuresToIsochoreAndTabulates) {
    auto* pressures = PressuresWindow::instance();
    testing_support::openAndWait(pressures);
    type(find<QLineEdit>(pressures, "dataEntry"), "50");
    click(find<QPushButton>(pressures, "PushButton1"));
    window = Isochore::instance();
    // The Pressures window's button opens this window, so the test only waits for it to become
    // active.
    testing_support::waitActive(window);

    EXPECT_EQ(text("ResultV"), "50");
    // 0.320856 g/cm³ is the density shown for 50 cm³/mol.
    EXPECT_EQ(text("ResultV1"), "0.320856");
    EXPECT_EQ(text("StaticText3"), "cm³/mol");
    EXPECT_EQ(text("StaticText9"), "g/cm³");
    EXPECT_EQ(list()->heading(0), "Temperature (˚C)");
    EXPECT_EQ(list()->heading(1), "Pressure (MPa)");

    fill("0", "100", "10");
    calculate();
    // 0 to 100 ˚C in steps of 10 gives 11 rows, each pressure taken at 273.15 K plus the Celsius
    // value, with 50 cm³/mol held fixed.
    ASSERT_EQ(list()->rowCount(), 11);
    for (int row = 0; row < 11; ++row) {
        EXPECT_EQ(list()->cell(row, 0), ui::numberText(10.0 * row));
        EXPECT_EQ(list()->cell(row, 1),
                  ui::numberText(Globals::Rarozovu_Pressure(273.15 + 10 * row, 50)));
    }
}

TEST_F(IsochoreTest, NothingStoredYetShowsZeroAndInfiniteDensity) {
    // A stored volume of 0 means nothing stored yet: the density reads INF and every tabulated
    // pressure is 0.
    openWith(0);
    EXPECT_EQ(text("ResultV"), "0");
    EXPECT_EQ(text("ResultV1"), "INF");
    fill("0", "20", "10");
    calculate();
    ASSERT_EQ(list()->rowCount(), 3);
    EXPECT_EQ(list()->cell(2, 1), "0");
}

// The table adds the step in Kelvin and stops once the sum passes the maximum in Kelvin. Traced: 0
// to 100 by 30 gives 0, 30, 60 and 90. An empty minimum reads as 0, so 0 to 50 by 10 gives 6 rows.
// The repeated additions round, so with 0.1 the value 10 falls just outside (100 rows), while with
// 0.2 the value 50 falls inside (251 rows).
TEST_F(IsochoreTest, RowsRunFromMinimumByStepWhileTheKelvinSumStaysWithinMaximum) {
    openWith(100);
    const struct {
        const char *min, *max, *step;
        int rows;
        const char* last;
    } cases[] = {
        {"0", "100", "30", 4, "90"},
        {"", "50", "10", 6, "50"},  // an empty minimum reads as 0
        {"0", "10", "0.1", 100, "9.9"},
        {"0", "50", "0.2", 251, "50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.min) + ".." + c.max + " by " + c.step);
        fill(c.min, c.max, c.step);
        calculate();
        ASSERT_EQ(list()->rowCount(), c.rows);
        EXPECT_EQ(list()->cell(c.rows - 1, 0), c.last);
    }
}

// A maximum not above the minimum, a negative minimum, and a step that is empty or negative each
// replace that field's text with put number. Adding 1e-14 to a Kelvin value near 273 leaves the
// double unchanged, and 0 to 1 000 000 by 1 would need more than 100 000 rows; both of these mark
// the step.
TEST_F(IsochoreTest, EachBadFieldSaysPutNumberAndNoRowsAreMade) {
    openWith(100);
    const struct {
        const char *min, *max, *step;
        bool badMin, badMax, badStep;
    } cases[] = {
        {"50", "50", "10", false, true, false},
        {"-10", "100", "10", true, false, false},
        {"-10", "-20", "", true, true, true},
        {"0", "100", "-1", false, false, true},
        // A step that cannot move the temperature, and a range of more than 100 000 rows.
        {"0", "100", "1e-14", false, false, true},
        {"0", "1000000", "1", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.min) + ".." + c.max + " by " + c.step);
        fill(c.min, c.max, c.step);
        calculate();
        EXPECT_EQ(list()->rowCount(), 0);
        EXPECT_EQ(fieldText("minimum") == "put number", c.badMin);
        EXPECT_EQ(fieldText("maximum") == "put number", c.badMax);
        EXPECT_EQ(fieldText("interval") == "put number", c.badStep);
        // A refused calculate leaves the export labels blank as well.
        EXPECT_EQ(text("filename0"), "");
        EXPECT_EQ(text("filename1"), "");
    }
}

TEST_F(IsochoreTest, TypingEmptiesTheTableAndActivationAlsoTheExportLabels) {
    openWith(50);
    fill("0", "100", "50");
    calculate();
    exportFile();
    ASSERT_EQ(list()->rowCount(), 3);
    // Typing empties the table but leaves the labels of the earlier export.
    type(find<QLineEdit>(window, "interval"), "25");
    EXPECT_EQ(list()->rowCount(), 0);
    EXPECT_EQ(text("filename0"), "data is available in:");

    calculate();
    Globals::MolarVol = 80;  // another window stores a new molar volume meanwhile
    auto* pressures = PressuresWindow::instance();
    // Coming back from the Pressures window rereads the molar volume and clears both the table and
    // the export labels, while the typed fields keep their text.
    testing_support::openAndWait(pressures);
    testing_support::openAndWait(window);
    EXPECT_EQ(list()->rowCount(), 0);
    EXPECT_EQ(text("filename0"), "");
    EXPECT_EQ(text("filename1"), "");
    EXPECT_EQ(text("ResultV"), "80");
    EXPECT_EQ(fieldText("interval"), "25");
}

TEST_F(IsochoreTest, ExportWritesTheHeaderAndOneLinePerCelsiusStep) {
    openWith(50);
    fill("0", "100", "50");
    exportFile();
    // The file is named after the molar volume. It holds an 8-line header that includes the
    // density, then one line per Celsius value with the pressure taken at that value plus 273.15
    // K.
    const QByteArray expected =
        "Gas: CH4\n"
        "reference: Rarozovu and Zaraza (1991)\n"
        "\n"
        "Molar Volume = 50 cm3/mol\n"
        "Density = 0.320856 g/cm3\n"
        "\n"
        "Temperature, Pressure\n"
        "(Celsius), (MPa)\n" +
        ("0, " + ui::numberText(Globals::Rarozovu_Pressure(273.15, 50)) + "\n50, " +
         ui::numberText(Globals::Rarozovu_Pressure(323.15, 50)) + "\n100, " +
         ui::numberText(Globals::Rarozovu_Pressure(373.15, 50)) + "\n")
            .toLatin1();
    // The comparison is byte for byte, so the encoding and every newline count.
    EXPECT_EQ(fileBytes("50.txt"), expected);
    EXPECT_EQ(text("filename0"), "data is available in:");
    EXPECT_EQ(text("filename1"), "50.txt");
}

TEST_F(IsochoreTest, ExportCountsInCelsiusAndChecksOnlyTheStep) {
    openWith(100);
    const struct {
        const char *min, *max, *step;
        int rows;
    } cases[] = {
        {"100", "50", "5", 0},  // header alone
        {"20", "20", "5", 1},    {"-50", "0", "25", 3},
        {"0", "10", "0.1", 101}, {"0", "50", "0.2", 250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.min) + ".." + c.max + " by " + c.step);
        fill(c.min, c.max, c.step);
        exportFile();
        EXPECT_EQ(fileRows("100.txt"), c.rows);
        EXPECT_EQ(text("filename0"), "data is available in:");
    }
}

TEST_F(IsochoreTest, ExportOfNoMolarVolumeWritesZeroDensityAndPressures) {
    openWith(0);
    fill("0", "10", "10");
    // With no molar volume the file states density 0, where the window shows INF, and a pressure
    // of 0 on every line.
    exportFile();
    const QByteArray bytes = fileBytes("0.txt");
    EXPECT_TRUE(bytes.contains("\nMolar Volume = 0 cm3/mol\nDensity = 0 g/cm3\n"));
    EXPECT_TRUE(bytes.endsWith("\n0, 0\n10, 0\n"));
}

TEST_F(IsochoreTest, ExportRefusesAStepThatNeverEndsAndWritesNothing) {
    openWith(50);
    exportFile();  // a fresh window: every field empty, so the step is 0
    // A step of 0 is refused before any file is opened.
    EXPECT_EQ(fieldText("interval"), "put number");
    EXPECT_FALSE(QFile::exists("50.txt"));
    EXPECT_EQ(text("filename0"), "");

    // A step of 1 over 0 to 1e300 is refused as well, so the step is marked again and still no
    // file exists.
    fill("0", "1e300", "1");
    exportFile();
    EXPECT_EQ(fieldText("interval"), "put number");
    EXPECT_FALSE(QFile::exists("50.txt"));
}

TEST_F(IsochoreTest, ASecondExportReplacesTheWholeFile) {
    openWith(50);
    fill("0", "100", "10");
    exportFile();
    fill("0", "10", "10");
    exportFile();
    // Two rows remain, so the second export replaced the 11 rows of the first instead of adding to
    // them.
    EXPECT_EQ(fileRows("50.txt"), 2);
}

TEST_F(IsochoreTest, ExportThroughAnythingButARegularFileFails) {
    QFile outside(QDir(folder.path()).filePath("outside.txt"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("keep me");
    outside.close();
    // Each target puts something other than a regular file under the export name: a folder, a link
    // to a file outside, a link to nothing, and a named pipe. Every export must report failure,
    // the linked file must keep its bytes, and the dangling link must not create its target.
    const struct {
        const char* what;
        std::function<void()> make;
    } targets[] = {
        {"folder", [] { QDir().mkdir("50.txt"); }},
        {"link", [&] { QFile::link(outside.fileName(), "50.txt"); }},
        {"dangling link", [] { QFile::link("nowhere.txt", "50.txt"); }},
        {"pipe", [] { mkfifo("50.txt", 0600); }},
    };
    openWith(50);
    fill("0", "100", "50");
    for (const auto& t : targets) {
        SCOPED_TRACE(t.what);
        t.make();
        exportFile();
        EXPECT_EQ(text("filename0"), "export failed:");
        EXPECT_EQ(text("filename1"), "50.txt");
        // Only one of the two removals applies to each target; the other does nothing, and the
        // name is free for the next target.
        QDir().rmdir("50.txt");
        QFile::remove("50.txt");
    }
    EXPECT_EQ(fileBytes("outside.txt"), "keep me");
    EXPECT_FALSE(QFile::exists("nowhere.txt"));
}

TEST_F(IsochoreTest, ExportIntoAFolderThatCannotBeWrittenFails) {
    // A removed working folder refuses new files even to root.
    QDir(folder.path()).mkdir("gone");
    // The working directory moves into the subfolder before it is removed, so the process is left
    // in a deleted directory.
    QDir::setCurrent(QDir(folder.path()).filePath("gone"));
    QDir(folder.path()).rmdir("gone");
    openWith(50);
    fill("0", "100", "50");
    exportFile();
    EXPECT_EQ(text("filename0"), "export failed:");
    EXPECT_EQ(text("filename1"), "50.txt");
}

// A write that fails after the data went into the file's buffer (a full disk, a file-size limit)
// must not replace the earlier file with a truncated one nor report success.
TEST_F(IsochoreTest, ExportThatFailsPartWayKeepsTheEarlierFileWhole) {
    openWith(50);
    fill("0", "100", "10");
    exportFile();
    const QByteArray earlier = fileBytes("50.txt");
    ASSERT_FALSE(earlier.isEmpty());

    // The current file-size limit is saved so it can be put back.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, going past the limit makes the write fail instead of ending the test
    // process.
    const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 1024;  // far below the new file, far above nothing
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    fill("0", "300", "0.5");  // 600 rows
    exportFile();
    // The limit and the signal are restored right after the export and before any expectation, so
    // the file reads and later tests run without them.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedSignal);

    EXPECT_EQ(text("filename0"), "export failed:");
    EXPECT_EQ(text("filename1"), "50.txt");
    EXPECT_EQ(fileBytes("50.txt"), earlier);
    // Only 50.txt remains in the folder, so the failed export left no extra file behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"50.txt"});
}

}  // namespace
