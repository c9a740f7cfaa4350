/*
 * Checks a table that holds each row as tab-separated text and answers for cells by row and column
 * index. Any cell or row beyond what is stored reads as empty. Writing a cell pads its row with
 * tabs as far as that column and leaves the other cells as they were. A copy keeps its text after
 * the original is cleared.
 */
#include "platform/flextable.h"

#include <gtest/gtest.h>

TEST(FlexTable, CellsOfRowsOfEveryLength)
{
    FlexTable table;
    table.appendRow("a\tb\tc");
    table.appendRow("");
    // Only the first 2 cells are kept, so this row reads back as "1\t2".
    table.appendCells("1\t2\t3\t4", 2);
    table.appendRow(std::string(40u << 20, 'x'));  // longer than any block
    ASSERT_EQ(table.rowCount(), 4);
    EXPECT_EQ(table.text(0, 1), "b");
    EXPECT_EQ(table.text(0, 3), "");
    EXPECT_EQ(table.text(1, 0), "");
    EXPECT_EQ(table.row(2), "1\t2");
    EXPECT_EQ(table.textUtf8(3, 0).size(), 40u << 20);
    // Expects 3: row 0 has three cells, row 2 two after the cut, and rows 1 and 3 one each.
    EXPECT_EQ(table.widestRow(), 3);
    EXPECT_EQ(table.text(9, 0), "");
}

TEST(FlexTable, WritingACellKeepsItsNeighbours)
{
    FlexTable table;
    table.appendRow("a\tb");
    table.appendRow("next");
    table.setText(0, 1, "longer value");
    // Column 4 lies past the row's end, so empty cells 2 and 3 are added: "a\tlonger value"
    // becomes "a\tlonger value\t\t\tfar out", with the tab in the value turned into a space.
    table.setText(0, 4, "far\tout");  // the row grows; a tab never enters a cell
    table.setText(1, 0, "n");
    EXPECT_EQ(table.row(0), "a\tlonger value\t\t\tfar out");
    EXPECT_EQ(table.row(1), "n");
    table.setText(0, 0, "µg/L");
    EXPECT_EQ(table.text(0, 0), "µg/L");
    EXPECT_EQ(table.text(0, 1), "longer value");
}

TEST(FlexTable, CopiesAndClearsWhileKeepingRows)
{
    FlexTable table;
    for (int i = 0; i < 5000; ++i)
        table.appendRow("row " + std::to_string(i) + "\tvalue");
    const FlexTable copy = table;
    table.clearCells();
    EXPECT_EQ(table.rowCount(), 5000);
    EXPECT_EQ(table.text(4999, 0), "");
    EXPECT_EQ(copy.text(4999, 0), "row 4999");
    table.setRowCount(2);
    table.setText(1, 1, "x");
    EXPECT_EQ(table.row(1), "\tx");
}

TEST(FlexTable, CellHelpers)
{
    EXPECT_EQ(cellOf("a\tb\tc", 2), "c");
    EXPECT_EQ(cellOf("a", 1), "");
    EXPECT_EQ(firstCells("a\tb\tc", 1), "a");
    EXPECT_EQ(firstCells("a\tb", 5), "a\tb");
    std::string row = "a";
    // Column 2 of "a" needs two more tabs, so the row becomes "a\t\tc".
    setCellText(row, 2, "c");
    EXPECT_EQ(row, "a\t\tc");
}
