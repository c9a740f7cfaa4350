#include "platform/flexgrid.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(FlexGrid, KeyboardNavigationMovesTheCurrentCell)
{
    MSFlexGrid grid(nullptr, "grid", 4, 3);
    grid.show();
    grid.setRow(1);
    grid.setCol(1);
    QSignalSpy entered(&grid, &MSFlexGrid::EnterCell);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 2);
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(entered.count(), 2);
}

TEST(FlexGrid, RowsAddedFromTabSeparatedLinesAndWidthsInTwips)
{
    MSFlexGrid grid(nullptr, "grid", 0, 3);
    grid.AddItem("a\tb\tc\td");
    grid.AddItem("x");
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(0, 2), "c");
    EXPECT_EQ(grid.TextMatrix(0, 3), "");  // beyond the grid's columns
    grid.setColWidth(0, 2000);
    EXPECT_EQ(grid.ColWidth(0), 2000);
    grid.Clear();
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(0, 0), "");
}
