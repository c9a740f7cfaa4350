// A grid's frozen heading row and columns stand over the cells they name, whatever the grid
// showed when it was last hidden, reloaded, refitted or cut back to its heading row.

#include "platform/flexgrid.h"
#include "support/gridheadings.h"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A grid laid out as the details grid is: a heading row and a name column fixed, 13 columns of
// which a few are given widths, in a window narrower than its columns.
class FrozenHeadings : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.setFixedRows(1);
        grid.setFixedCols(1);
        fill(4);
        grid.resize(640, 240);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid, waitLeftMs()));
    }

    void fill(int dataRows)
    {
        grid.Clear();
        grid.setRows(1 + dataRows);
        for (int col = 0; col < grid.Cols(); ++col)
            grid.setTextMatrix(0, col, col == 11 ? QStringLiteral("Detection Limit") : QStringLiteral("Heading %1").arg(col));
        for (int row = 1; row <= dataRows; ++row)
            grid.setTextMatrix(row, 0, QStringLiteral("Name %1").arg(row));
        for (const auto& [col, twips] : {std::pair{0, 1500}, {1, 1800}, {2, 2600}, {10, 1200}, {11, 1400}})
            grid.setColWidth(col, twips);
    }

    // Scrolled to the right with the wheel, as far as it goes.
    void scrollRight()
    {
        turnWheel(grid, QPoint(-2400, 0));
        ASSERT_GT(grid.horizontalScrollBar()->value(), 0);
    }

    MSFlexGrid grid{nullptr, "grid", 5, 13};
};

}  // namespace

TEST_F(FrozenHeadings, StandOverTheirColumnsWhileTheWheelScrolls)
{
    expectHeadingsOverTheirColumnsWhileScrolled(grid);
}

// Each way the grid may change while it was scrolled right, then shown again.
TEST_F(FrozenHeadings, StandOverTheirColumnsAfterTheGridChangedWhileScrolled)
{
    struct Change {
        const char* name;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"hidden, emptied and filled again", [this] {
             grid.hide();
             fill(6);
             grid.show();
         }},
        {"cut back to its heading row, then filled", [this] {
             grid.setRows(1);
             QCoreApplication::processEvents();
             fill(3);
         }},
        {"hidden, cut back to no rows, then filled", [this] {
             grid.hide();
             grid.setRows(0);
             fill(5);
             grid.show();
         }},
        {"made narrower and wider", [this] {
             grid.resize(420, 240);
             QCoreApplication::processEvents();
             grid.resize(700, 240);
         }},
        {"hidden, made wider, then shown", [this] {
             grid.hide();
             grid.resize(900, 240);
             grid.show();
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        fill(4);
        grid.resize(640, 240);
        QCoreApplication::processEvents();
        ASSERT_NO_FATAL_FAILURE(scrollRight());
        change.make();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid, waitLeftMs()));
        expectHeadingsOverTheirColumnsWhileScrolled(grid);
    }
}

// The data grid's heading row is frozen but not fixed: a new file replaces every row at once.
TEST(FrozenHeadingRow, StandsOverItsColumnsInATableLoadedAfterAScrolledOne)
{
    MSFlexGrid grid(nullptr, "grid", 0, 50);
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setFrozenRows(1);
    const auto load = [&grid](int rows, const QString& heading) {
        FlexTable table;
        for (int row = 0; row < rows; ++row) {
            QStringList cells;
            for (int col = 0; col < 50; ++col)
                cells << (row == 0 ? heading + QString::number(col) : QStringLiteral("%1.%2").arg(row).arg(col));
            table.appendCells(cells.join(u'\t').toStdString(), 50);
        }
        grid.setTable(std::move(table), 50);
    };
    load(300, QStringLiteral("Wide heading number "));
    grid.resize(640, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid, waitLeftMs()));
    turnWheel(grid, QPoint(-2400, 0));
    turnWheel(grid, QPoint(0, -2400));
    ASSERT_GT(grid.horizontalScrollBar()->value(), 0);

    grid.hide();
    load(20, QStringLiteral("H"));
    grid.show();
    expectHeadingsOverTheirColumnsWhileScrolled(grid);
}
