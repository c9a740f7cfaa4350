#pragma once

// A user's mouse and eyes on a grid: a press and release on a cell, a drag over cells, and what
// the grid shows highlighted.

#include "platform/frozenpaneview.h"
#include "support/testlimit.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

// The widget that shows the cell (the grid's viewport or a pane's) and the cell's centre in it,
// the cell scrolled into sight first as the user's wheel would.
inline void cellTarget(FrozenPaneView& grid, int row, int col, QWidget** target, QPoint* at)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.window(), waitLeftMs()));
    grid.scrollTo(grid.model()->index(row, col));
    QCoreApplication::processEvents();
    const QRect cell = grid.cellRect(row, col);
    ASSERT_FALSE(cell.isEmpty()) << grid.objectName().toStdString() << " " << row << "," << col;
    *target = grid.childAt(cell.center());
    ASSERT_NE(*target, nullptr);
    *at = (*target)->mapFrom(&grid, cell.center());
}

// Presses and releases the button on the cell. Frozen cells are pressed where their pane shows
// them.
inline void clickGridCell(FrozenPaneView& grid, int row, int col, Qt::MouseButton button = Qt::LeftButton,
                          Qt::KeyboardModifiers modifiers = {})
{
    QWidget* target = nullptr;
    QPoint at;
    ASSERT_NO_FATAL_FAILURE(cellTarget(grid, row, col, &target, &at));
    QTest::mousePress(target, button, modifiers, at);
    QTest::mouseRelease(target, button, modifiers, at);
}

// A cell of the grid by row and column.
struct GridCell {
    int row;
    int col;
};

// Presses the left button on the first cell, moves over the others with the button held and
// releases on the last, all in the scrolling part of the grid (which keeps the pointer while
// the button is down). A cell of row -1 stands for a point below the grid, off its cells.
inline void dragOverGridCells(FrozenPaneView& grid, const std::vector<GridCell>& cells)
{
    // The last cell in sight first, so that the first one scrolled to keeps it there.
    if (cells.back().row >= 0)
        grid.scrollTo(grid.model()->index(cells.back().row, cells.back().col));
    QWidget* target = nullptr;
    QPoint pressed;
    ASSERT_NO_FATAL_FAILURE(cellTarget(grid, cells.front().row, cells.front().col, &target, &pressed));
    ASSERT_EQ(target, grid.viewport());
    QTest::mousePress(target, Qt::LeftButton, {}, pressed);
    QPoint at = pressed;
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const GridCell& cell = cells[i];
        if (cell.row < 0) {
            at = QPoint(at.x(), grid.viewport()->height() + 40);
        } else {
            const QRect shown = grid.visualRect(grid.model()->index(cell.row, cell.col));
            ASSERT_TRUE(grid.viewport()->rect().contains(shown.center())) << cell.row << "," << cell.col;
            at = shown.center();
        }
        QTest::mouseMove(target, at);
    }
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
}

// The first highlighted cell's row and column; -1 when nothing is highlighted.
inline int highlightedRow(const FrozenPaneView& grid)
{
    const QModelIndexList cells = grid.selectionModel()->selectedIndexes();
    return cells.isEmpty() ? -1 : cells.first().row();
}

inline int highlightedColumn(const FrozenPaneView& grid)
{
    const QModelIndexList cells = grid.selectionModel()->selectedIndexes();
    return cells.isEmpty() ? -1 : cells.first().column();
}

// Every row, or every column, that shows a highlighted cell, in order.
enum class GridLines { Rows,
                       Columns };
inline std::set<int> highlightedLines(const FrozenPaneView& grid, GridLines lines)
{
    std::set<int> found;
    for (const QItemSelectionRange& range : grid.selectionModel()->selection()) {
        const bool rows = lines == GridLines::Rows;
        for (int line = rows ? range.top() : range.left(); line <= (rows ? range.bottom() : range.right()); ++line)
            found.insert(line);
    }
    return found;
}

inline std::set<int> highlightedRows(const FrozenPaneView& grid) { return highlightedLines(grid, GridLines::Rows); }
