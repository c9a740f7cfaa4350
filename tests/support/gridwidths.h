#pragma once

// A user's eyes on a grid's columns: whether a cell's text is shown whole, and the tool tip a
// cell shows where it is not.

#include "platform/frozenpaneview.h"
#include "platform/twips.h"
#include "support/testlimit.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QHelpEvent>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// The cell's text as drawn: a tab kept inside a cell is drawn as an arrow, a line break (CR LF, CR
// or LF) as a return mark.
inline QString drawnText(const FrozenPaneView& grid, int row, int col)
{
    return grid.model()
        ->index(row, col)
        .data()
        .toString()
        .replace(QLatin1String("\r\n"), QStringLiteral("\u21B5"))
        .replace(QLatin1Char('\r'), QChar(0x21B5))
        .replace(QLatin1Char('\n'), QChar(0x21B5))
        .replace(QLatin1Char('\t'), QChar(0x2192));
}

// The column width that shows the cell's text whole: the text, the room the style keeps beside
// it and the grid line.
inline int wholeTextWidth(const FrozenPaneView& grid, int row, int col)
{
    const QString text = drawnText(grid, row, col);
    if (text.isEmpty())
        return 0;
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    const int drawn = int(std::ceil(QFontMetricsF(grid.font(), &grid).horizontalAdvance(text)));
    return drawn + 2 * margin + (grid.showGrid() ? 1 : 0);
}

// The tool tip the grid shows over the cell (scrolled into sight first); empty when none.
inline QString toolTipOfCell(FrozenPaneView& grid, int row, int col)
{
    // A frozen row is hidden in the view: its column is scrolled to by a row the view shows.
    int shownRow = row;
    while (grid.isRowHidden(shownRow) && shownRow + 1 < grid.model()->rowCount())
        ++shownRow;
    grid.scrollTo(grid.model()->index(shownRow, col));
    QCoreApplication::processEvents();
    const QRect cell = grid.cellRect(row, col);
    if (cell.isEmpty()) {
        ADD_FAILURE() << grid.objectName().toStdString() << " " << row << "," << col << " is out of sight";
        return {};
    }
    QToolTip::hideText();
    (void)QTest::qWaitFor([] { return !QToolTip::isVisible(); }, waitLeftMs());
    const QPoint at = cell.center();
    QWidget* target = grid.childAt(at);
    if (!target)
        target = &grid;
    QHelpEvent event(QEvent::ToolTip, target->mapFrom(&grid, at), grid.mapToGlobal(at));
    QCoreApplication::sendEvent(target, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The widths in pixels the program gave the grid's columns (a flex grid or a list grid).
template <typename Grid>
std::vector<int> givenPixels(const Grid& grid)
{
    std::vector<int> given;
    for (int col = 0; col < grid.Cols(); ++col)
        given.push_back(twips::toPixels(grid.ColWidth(col)));
    return given;
}

// What a user sees of the grid's first rows (its heading row included): each column shows them
// whole, or the room runs out and a cell it cuts shows its text in a tool tip. A grid that shows
// all its columns has no room left beside them where it cuts a cell; in one that scrolls
// sideways, a scrolling column cuts only a text wider than the room beside the frozen columns.
// No column is narrower than the program made it.
template <typename Grid>
void expectWholeWhereTheGridHasRoom(Grid& grid, int rows)
{
    const std::vector<int> given = givenPixels(grid);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.window(), waitLeftMs()));
    QCoreApplication::processEvents();
    const int columns = grid.model()->columnCount();
    int total = 0;
    int frozen = 0;
    for (int col = 0; col < columns; ++col) {
        total += grid.shownColumnWidth(col);
        if (grid.isColumnHidden(col))
            frozen += grid.shownColumnWidth(col);
    }
    const int room = grid.viewport()->width() + frozen;
    for (int col = 0; col < columns; ++col) {
        SCOPED_TRACE(grid.objectName().toStdString() + " column " + std::to_string(col));
        EXPECT_GE(grid.shownColumnWidth(col), given[std::size_t(col)]);
        // The frozen heading row's pane shows the column as wide as the rows below it.
        if (grid.model()->rowCount() > 1 && grid.isRowHidden(0)) {
            grid.scrollTo(grid.model()->index(1, col));
            QCoreApplication::processEvents();
            EXPECT_EQ(grid.cellRect(0, col).width(), grid.cellRect(1, col).width());
        }
        for (int row = 0; row < std::min(rows, grid.model()->rowCount()); ++row) {
            const int whole = wholeTextWidth(grid, row, col);
            if (whole <= grid.shownColumnWidth(col))
                continue;
            if (total <= room) {
                EXPECT_EQ(total, room) << "row " << row << " is cut with room to spare";
            } else if (!grid.isColumnHidden(col)) {
                EXPECT_GT(whole, room - frozen) << "row " << row << " is cut though the view could show it whole";
            }
            EXPECT_EQ(toolTipOfCell(grid, row, col), drawnText(grid, row, col)) << "row " << row;
        }
    }
}
