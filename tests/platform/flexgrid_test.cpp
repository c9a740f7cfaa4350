#include "platform/flexgrid.h"
#include "support/gridwidths.h"
#include "support/testlimit.h"

#include <QApplication>
#include <QScrollBar>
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

namespace {

// A grid of headings in row 0, names in column 0 and data elsewhere, shown at a size
// that holds only part of it.
class ShownGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int col = 0; col < grid.Cols(); ++col)
            grid.setTextMatrix(0, col, QStringLiteral("H%1").arg(col));
        for (int row = 1; row < grid.Rows(); ++row) {
            grid.setTextMatrix(row, 0, QStringLiteral("N%1").arg(row));
            grid.setTextMatrix(row, 1, QStringLiteral("v%1").arg(row));
        }
        grid.resize(420, 260);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid, waitLeftMs()));
    }

    void scrollToTheEnd()
    {
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
        grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
        QCoreApplication::processEvents();
    }

    // A user's click at a point of the grid as drawn, given to the part of it that shows that point.
    void clickAt(QPoint at)
    {
        QWidget* target = grid.childAt(at);
        if (!target)
            target = &grid;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&grid, at));
    }

    void clickCellAsShown(int row, int col)
    {
        const QRect cell = grid.cellRect(row, col);
        ASSERT_FALSE(cell.isEmpty()) << row << "," << col;
        clickAt(cell.center());
    }

    MSFlexGrid grid{nullptr, "grid", 300, 40};
};

}  // namespace

TEST_F(ShownGrid, FixedRowsAndColumnsStayInPlaceWhileTheRestScrolls)
{
    scrollToTheEnd();
    const QRect corner = grid.cellRect(0, 0);
    ASSERT_FALSE(corner.isEmpty());
    EXPECT_LE(corner.top(), grid.frameWidth() + 1);
    EXPECT_LE(corner.left(), grid.frameWidth() + 1);
    // The last rows and columns are shown beside the headings and names...
    const QRect heading = grid.cellRect(0, 39);
    const QRect name = grid.cellRect(299, 0);
    ASSERT_FALSE(heading.isEmpty());
    ASSERT_FALSE(name.isEmpty());
    EXPECT_EQ(heading.top(), corner.top());
    EXPECT_EQ(name.left(), corner.left());
    EXPECT_EQ(grid.cellRect(299, 39).left(), heading.left());
    EXPECT_EQ(grid.cellRect(299, 39).top(), name.top());
    // ...and the first ones are scrolled out of sight.
    EXPECT_TRUE(grid.cellRect(1, 1).isEmpty());
    EXPECT_TRUE(grid.cellRect(0, 1).isEmpty());
    EXPECT_TRUE(grid.cellRect(1, 0).isEmpty());
    EXPECT_GT(grid.TopRow(), 300 - 2 * grid.visibleRowCount());
}

TEST_F(ShownGrid, AClickOnAFixedCellChangesNothingAndTypingStaysWithTheCurrentCell)
{
    QSignalSpy clicks(&grid, &MSFlexGrid::Click);
    QSignalSpy entered(&grid, &MSFlexGrid::EnterCell);
    clickCellAsShown(2, 3);
    EXPECT_EQ(clicks.count(), 1);
    for (const QPoint& fixed : {QPoint(0, 3), QPoint(0, 0), QPoint(4, 0)}) {
        clickCellAsShown(fixed.x(), fixed.y());
        EXPECT_EQ(grid.Row(), 2) << fixed.x() << "," << fixed.y();
        EXPECT_EQ(grid.Col(), 3) << fixed.x() << "," << fixed.y();
    }
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(entered.count(), 1);
}

TEST_F(ShownGrid, AFrozenRowThatIsNotFixedStaysInPlaceAndCanStillBeClicked)
{
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setFrozenRows(1);
    scrollToTheEnd();
    ASSERT_FALSE(grid.cellRect(0, 39).isEmpty());
    EXPECT_TRUE(grid.cellRect(1, 39).isEmpty());
    QSignalSpy clicks(&grid, &MSFlexGrid::Click);
    clickCellAsShown(0, 39);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_EQ(grid.Col(), 39);
    clickCellAsShown(299, 38);
    EXPECT_EQ(grid.Row(), 299);
    EXPECT_EQ(grid.Col(), 38);
}

// Where the room runs out a cell is cut and shows its whole text in a tool tip: a text wider than
// the view, and one in a row past those the grid measures for its widths.
TEST_F(ShownGrid, CellsCutOffWhereTheRoomRunsOutShowTheirWholeTextInAToolTip)
{
    grid.setColWidth(1, 600);
    grid.setColWidth(2, 3000);
    grid.setTextMatrix(0, 1, "Parameter name");
    grid.setTextMatrix(1, 2, "fits");
    const QString wide = QStringLiteral("Dissolved oxygen ") + QString(80, QLatin1Char('W'));
    grid.setTextMatrix(1, 3, wide);
    const QString huge = QString(1'000'000, QLatin1Char('x'));
    grid.setTextMatrix(2, 1, huge);
    const int unmeasured = FrozenPaneView::measuredRows + 10;
    grid.setTextMatrix(unmeasured, 4, "2026-06-14 07:30");
    QCoreApplication::processEvents();

    EXPECT_EQ(toolTipOfCell(grid, 0, 1), "");
    EXPECT_EQ(toolTipOfCell(grid, 1, 2), "");
    EXPECT_EQ(toolTipOfCell(grid, 1, 3), wide);
    EXPECT_EQ(toolTipOfCell(grid, unmeasured, 4), "2026-06-14 07:30");
    // A huge cell shows its beginning, not a window the size of a book.
    const QString tip = toolTipOfCell(grid, 2, 1);
    EXPECT_TRUE(tip.startsWith("xxxxxxxxxx"));
    EXPECT_LT(tip.size(), 5000);
    EXPECT_EQ(grid.TextMatrix(2, 1), huge);
}

// A tab or a line break inside a cell (from a quoted field of a data file, or written by code)
// stays in its cell: read back unchanged, drawn by a visible mark each, its text on its lines in the
// tool tip, and the cells beside it do not move.
TEST_F(ShownGrid, ATabOrALineBreakInsideACellStaysInItAndIsDrawnByAVisibleMark)
{
    struct Case {
        QString value;
        QString drawn;  // the text drawn as the cell shows it
        QString tip;
    };
    // Wider than the view, so that it is cut too.
    const QString gusts = QStringLiteral("NW, gusts ") + QString(80, QLatin1Char('W'));
    const std::vector<Case> cases = {
        {QStringLiteral("wind\t") + gusts, QStringLiteral("wind\u2192") + gusts, QStringLiteral("wind\u2192") + gusts},
        {"Reed bed\nnear outfall", "Reed bed\u21B5near outfall", "Reed bed\nnear outfall"},
        {"Reed bed\r\nnear outfall", "Reed bed\u21B5near outfall", "Reed bed\nnear outfall"},
        {"Reed bed\rnear\n\noutfall\t", "Reed bed\u21B5near\u21B5\u21B5outfall\u2192", "Reed bed\nnear\n\noutfall\u2192"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        grid.setTextMatrix(2, 1, c.value);
        grid.setTextMatrix(2, 2, "next");
        QCoreApplication::processEvents();

        EXPECT_EQ(grid.TextMatrix(2, 1), c.value);
        EXPECT_EQ(grid.TextMatrix(2, 2), "next");
        EXPECT_EQ(toolTipOfCell(grid, 2, 1), c.tip);
        // The cell looks exactly as one holding the marked text does, not as one without the marks.
        grid.setTextMatrix(3, 1, c.drawn);
        QCoreApplication::processEvents();
        const auto cellImage = [this](int row) {
            return grid.grab(grid.cellRect(row, 1)).toImage().convertToFormat(QImage::Format_RGB32);
        };
        EXPECT_EQ(cellImage(2), cellImage(3));
        grid.setTextMatrix(3, 1, QString(c.drawn).remove(QChar(0x2192)).remove(QChar(0x21B5)));
        QCoreApplication::processEvents();
        EXPECT_NE(cellImage(2), cellImage(3));
        grid.setTextMatrix(3, 1, QString());
    }
}

TEST_F(ShownGrid, MovesByCodeLeaveTheViewWhereItIsButAClickedCellCutByTheEdgeComesIntoSight)
{
    QScrollBar& across = *grid.horizontalScrollBar();
    grid.setRow(250);
    grid.setCol(39);
    QCoreApplication::processEvents();
    EXPECT_EQ(across.value(), 0);
    EXPECT_EQ(grid.verticalScrollBar()->value(), 0);

    int cut = 1;
    const auto wholeWidth = [&](int col) { return grid.visualRect(grid.model()->index(2, col)).width(); };
    while (cut < grid.Cols() && grid.cellRect(2, cut).width() == wholeWidth(cut))
        ++cut;
    ASSERT_LT(cut, grid.Cols());
    ASSERT_FALSE(grid.cellRect(2, cut).isEmpty());
    clickCellAsShown(2, cut);
    EXPECT_EQ(grid.Col(), cut);
    // The view brings a clicked cell into sight a moment after the click (later on a busy machine).
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid.cellRect(2, cut).width() == wholeWidth(cut); }, waitLeftMs()));
    EXPECT_GT(across.value(), 0);
}
