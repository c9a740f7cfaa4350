// A line break or a tab kept inside a data file's cell is shown in the data grid, not swallowed.

#include "conversion/frmImportFileDisplay.h"
#include "mainwindow/frmStart.h"
#include "platform/flexgrid.h"
#include "support/choosefile.h"
#include "support/drive.h"
#include "support/gridwidths.h"

#include <QTest>

class DataGridMarks : public DriveTest {};

TEST_F(DataGridMarks, TheDataGridMarksALineBreakOrTabInACellAndShowsItsLinesInTheToolTip)
{
    // Row RB-1 keeps a line break inside quotes, RB-2 a tab inside quotes and RB-3 neither, so
    // each mark is set against a plain cell.
    writeFile("c:\\data\\reeds.txt", "Station\tNotes\tpH\r\n"
                                     "RB-1\t\"Reed bed\r\nnear outfall\"\t7.1\r\n"
                                     "RB-2\t\"Reed bed\tnear outfall\"\t7.2\r\n"
                                     "RB-3\tReed bed near outfall\t7.3\r\n");
    frmStart& start = forms().frmStart();
    start.show();
    start.mnuImport_Click();
    chooseDataFile(start, QStringLiteral("c:\\data"), "reeds.txt");
    QTest::mouseClick(start.cmdView, Qt::LeftButton);
    frmImportFileDisplay& conversion = forms().frmImportFileDisplay();
    ASSERT_FALSE(conversion.isHidden());
    conversion.resize(1024, 768);
    MSFlexGrid& grid = *conversion.MSFlexVantirIN;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&conversion, waitLeftMs()));

    // The quotes are dropped, while the break and the tab stay in the cell text.
    EXPECT_EQ(grid.TextMatrix(1, 1), "Reed bed\r\nnear outfall");
    EXPECT_EQ(grid.TextMatrix(2, 1), "Reed bed\tnear outfall");
    EXPECT_EQ(grid.TextMatrix(1, 2), "7.1");
    // In the tool tip a CR LF break shows as a single new line and a tab as the arrow U+2192; the
    // plain cell in row 3 gets no tool tip.
    EXPECT_EQ(toolTipOfCell(grid, 1, 1), "Reed bed\nnear outfall");
    EXPECT_EQ(toolTipOfCell(grid, 2, 1), QStringLiteral("Reed bed\u2192near outfall"));
    EXPECT_EQ(toolTipOfCell(grid, 3, 1), "");
    // Each shown whole, marks included, where the grid has room.
    expectWholeWhereTheGridHasRoom(grid, 4);
}
