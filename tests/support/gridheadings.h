#pragma once

// A user's eyes on a grid whose heading row or first columns stay in sight: every heading stands
// over its own column, and the grid shows one scroll bar each way.

#include "platform/frozenpaneview.h"
#include "support/testlimit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <string>

// The first row the grid scrolls (below its frozen rows); -1 when it has none.
inline int firstScrollingRow(const FrozenPaneView& grid)
{
    for (int row = 0; row < grid.model()->rowCount(); ++row)
        if (!grid.isRowHidden(row))
            return row;
    return -1;
}

// Every column's heading cell (row 0) is shown at the x and width of the column's cells below it,
// and a frozen column's cells stand at the x and width of its heading. A column out of sight shows
// neither.
inline void expectHeadingsOverTheirColumns(FrozenPaneView& grid)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.window(), waitLeftMs()));
    QCoreApplication::processEvents();
    const int row = firstScrollingRow(grid);
    if (row <= 0)
        return;
    const int top = grid.verticalScrollBar()->value();
    for (int col = 0; col < grid.model()->columnCount(); ++col) {
        const QRect heading = grid.cellRect(0, col);
        QRect cell = grid.cellRect(row, col);
        // The column's first scrolling row may be scrolled out of sight; the top one shown is not.
        if (top > 0)
            cell = grid.cellRect(grid.rowAt(0) < 0 ? row : grid.rowAt(0), col);
        SCOPED_TRACE(grid.objectName().toStdString() + " column " + std::to_string(col));
        EXPECT_EQ(heading.x(), cell.x()) << "heading " << heading.x() << "+" << heading.width() << ", column "
                                         << cell.x() << "+" << cell.width();
        EXPECT_EQ(heading.width(), cell.width());
    }
}

// The grid shows one scroll bar each way at most: its own.
inline void expectOneScrollBarEachWay(FrozenPaneView& grid)
{
    int across = 0;
    int down = 0;
    for (const QScrollBar* bar : grid.findChildren<QScrollBar*>()) {
        if (!bar->isVisibleTo(grid.window()) || bar->maximum() <= bar->minimum())
            continue;
        (bar->orientation() == Qt::Horizontal ? across : down) += 1;
    }
    EXPECT_LE(across, 1) << grid.objectName().toStdString();
    EXPECT_LE(down, 1) << grid.objectName().toStdString();
}

// Turns the wheel over the grid's cells by this much (120 a notch; negative: right, or down).
inline void turnWheel(FrozenPaneView& grid, QPoint turn)
{
    QWidget* cells = grid.viewport();
    const QPoint at = cells->rect().center();
    QWheelEvent wheel(at, cells->mapToGlobal(at), QPoint(), turn, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(cells, &wheel);
    QCoreApplication::processEvents();
}

// Wherever the user turns the wheel, the headings stay over their columns.
inline void expectHeadingsOverTheirColumnsWhileScrolled(FrozenPaneView& grid)
{
    expectHeadingsOverTheirColumns(grid);
    expectOneScrollBarEachWay(grid);
    for (const QPoint turn : {QPoint(-120, 0), QPoint(-600, 0), QPoint(0, -360), QPoint(-2400, 0), QPoint(2400, 0)}) {
        SCOPED_TRACE("after the wheel " + std::to_string(turn.x()) + "," + std::to_string(turn.y()));
        turnWheel(grid, turn);
        expectHeadingsOverTheirColumns(grid);
    }
}
