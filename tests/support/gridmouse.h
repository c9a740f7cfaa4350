#pragma once

// A user's mouse and eyes on a grid: a press and release on a cell, and what the grid shows
// highlighted.

#include "platform/frozenpaneview.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QTest>

#include <gtest/gtest.h>

// Presses and releases the left button on the cell, scrolled into sight first as the user's wheel
// would. Frozen cells are pressed where their pane shows them.
inline void clickGridCell(FrozenPaneView& grid, int row, int col)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.window()));
    grid.scrollTo(grid.model()->index(row, col));
    QCoreApplication::processEvents();
    const QRect cell = grid.cellRect(row, col);
    ASSERT_FALSE(cell.isEmpty()) << grid.objectName().toStdString() << " " << row << "," << col;
    QWidget* target = grid.childAt(cell.center());
    ASSERT_NE(target, nullptr);
    const QPoint at = target->mapFrom(&grid, cell.center());
    QTest::mousePress(target, Qt::LeftButton, {}, at);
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
