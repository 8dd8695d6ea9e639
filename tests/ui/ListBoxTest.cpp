// SPDX-License-Identifier: MIT
#include <QElapsedTimer>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include "tests/support/WindowTest.h"
#include "ui/Controls.h"
#include "ui/Number.h"
#include "ui/Window.h"

namespace {

using ui::Kind;

// clang-format off
constexpr ui::Control kLayout[] = {
    {.name = "table", .kind = Kind::ListBox, .left = 10, .top = 10, .width = 240, .height = 300,
     .fontSize = 12},
};
// clang-format on

class TableWindow : public ui::Window {
    Q_OBJECT
  public:
    // The window's 260 by 320 leaves a 10-pixel margin on every side of the table, which kLayout
    // places at (10, 10) with size 240 by 300: 10 + 240 + 10 = 260 and 10 + 300 + 10 = 320.
    TableWindow() : ui::Window({.title = "Table", .width = 260, .height = 320}, kLayout) {}
    // Each SetUp reaches the window through ui::sharedInstance instead of constructing one, so the
    // tests work on whatever instance it hands out.
    static TableWindow* instance() { return ui::sharedInstance<TableWindow>(); }
};

class ListBoxTest : public testing_support::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        window = TableWindow::instance();
        table = window->listBox("table");
        // A fatal assertion in SetUp skips the test body, so no test dereferences a null table
        // when no ListBox is named "table".
        ASSERT_NE(table, nullptr);
    }
    TableWindow* window = nullptr;
    ui::ListBox* table = nullptr;
};

TEST_F(ListBoxTest, StartsEmptyWithTwoEqualColumnsAndBlankHeadings) {
    // The window must be shown first, because isVisible on the headers and the scroll bar is false
    // for a widget that is not shown.
    testing_support::waitActive(window);
    EXPECT_EQ(table->rowCount(), 0);
    // lastIndex is the index of the last row, so an empty table gives -1 and two rows give 1.
    EXPECT_EQ(table->lastIndex(), -1);
    EXPECT_EQ(table->model()->columnCount(), 2);
    EXPECT_TRUE(table->horizontalHeader()->isVisible());
    EXPECT_FALSE(table->verticalHeader()->isVisible());
    for (int column : {0, 1}) {
        EXPECT_EQ(table->heading(column), "");
        EXPECT_EQ(table->model()->headerData(column, Qt::Horizontal).toString(), "");
    }
    // A one-pixel difference is allowed, so an odd width split between two columns still counts as
    // equal.
    EXPECT_LE(std::abs(table->columnWidth(0) - table->columnWidth(1)), 1);
    EXPECT_EQ(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(table->verticalScrollBar()->isVisible());  // only when needed
    EXPECT_EQ(table->font().pixelSize(), 12);
}

TEST_F(ListBoxTest, RowsHeadingsAndCells) {
    // The "˚" checks that non-ASCII text passes unchanged through setHeading, heading and the
    // model's headerData.
    table->setHeading(0, "T/˚C");
    table->setHeading(1, "P/MPa");
    table->addRow("10");
    // addRow takes only the first column's text, so the second cell is written by setCell on the
    // row just added; row 1 gets no setCell and reads "".
    table->setCell(table->lastIndex(), 1, "1.5");
    table->addRow("20");
    EXPECT_EQ(table->lastIndex(), 1);
    EXPECT_EQ(table->cell(0, 0), "10");
    EXPECT_EQ(table->cell(0, 1), "1.5");
    EXPECT_EQ(table->cell(1, 1), "");
    EXPECT_EQ(table->model()->headerData(0, Qt::Horizontal).toString(), "T/˚C");
    EXPECT_EQ(table->heading(1), "P/MPa");
    EXPECT_EQ(table->model()->data(table->model()->index(0, 1)).toString(), "1.5");

    // Row 5 lies past the last row (1) and column 2 past the second column; both writes are
    // dropped without adding rows, and cell reads "" for the missing row.
    table->setCell(5, 0, "outside");  // no such row: nothing happens
    table->setCell(0, 2, "outside");
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->cell(5, 0), "");

    table->deleteAllRows();
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_EQ(table->lastIndex(), -1);
    EXPECT_EQ(table->heading(0), "T/˚C");  // headings stay
}

// An isochore may have 100 000 rows. Filling the table row by row must cost the same for every
// row: a cost that grows with the rows already there would take many seconds here. (The bounds
// leave room for a loaded machine; unloaded, each fill takes about a tenth of a second.)
TEST_F(ListBoxTest, OneHundredThousandRowsFillQuickly) {
    // The window is made active before the timer starts, so showing it is not counted in either
    // fill time.
    testing_support::waitActive(window);
    constexpr int kRows = 100000;
    // All texts are built before timing, so numberText's cost stays out of both measurements.
    std::vector<ui::ListBox::Row> rows(kRows);
    for (int i = 0; i < kRows; ++i) {
        // For i = 99999 the row is "99999" and "49999.5", the texts the two fills read back below.
        rows[i] = {ui::numberText(static_cast<double>(i)), ui::numberText(i * 0.5)};
    }

    QElapsedTimer timer;
    timer.start();
    for (const ui::ListBox::Row& row : rows) {
        table->addRow(row[0]);
        table->setCell(table->lastIndex(), 1, row[1]);
    }
    // processEvents runs the events queued by the inserts inside the timed span, so work the table
    // defers is measured too.
    QCoreApplication::processEvents();
    // restart returns the time so far and starts counting again, so atOnce covers only
    // deleteAllRows, addRows and their events.
    const qint64 rowByRow = timer.restart();
    EXPECT_EQ(table->rowCount(), kRows);
    EXPECT_EQ(table->cell(kRows - 1, 1), "49999.5");

    table->deleteAllRows();
    table->addRows(rows);
    QCoreApplication::processEvents();
    const qint64 atOnce = timer.elapsed();
    EXPECT_EQ(table->rowCount(), kRows);
    EXPECT_EQ(table->cell(kRows - 1, 0), "99999");

    // The time bounds come after the content checks, so a slow run still reports whether the rows
    // are right.
    EXPECT_LT(rowByRow, 2000) << "ms for " << kRows << " rows one by one";
    EXPECT_LT(atOnce, 1000) << "ms for " << kRows << " rows at once";

    table->scrollToBottom();
    QCoreApplication::processEvents();
    EXPECT_TRUE(table->verticalScrollBar()->isVisible());
    // Two pixels above the viewport's bottom edge lies the last row shown, which after
    // scrollToBottom must be row 99999.
    EXPECT_EQ(table->rowAt(table->viewport()->height() - 2), kRows - 1);
}

}  // namespace

#include "ListBoxTest.moc"
