/*
 * Turns key presses on a flex grid into moves or edits of its current cell. editCellByKey first
 * offers the key to moveByKey, which moves the grid's own Row and Col within the non-fixed cells,
 * scrolls to the new cell and highlights it again. A key that moves nothing but is Delete,
 * Backspace, Enter or carries text goes to editCurrentCell, which rewrites the cell's text or runs
 * CellDown. Either path accepts the event, so the view acts no further on it.
 */
#include "platform/incelledit.h"

#include "platform/flexgrid.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace {

bool isFixedCell(const MSFlexGrid& grid, int row, int col)
{
    return row < grid.FixedRows() || col < grid.FixedCols();
}

bool hasEditableCell(const MSFlexGrid& grid)
{
    return grid.Rows() > grid.FixedRows() && grid.Cols() > grid.FixedCols();
}

void showHighlightOnCurrent(MSFlexGrid& grid)
{
    if (grid.highLight() != MSFlexGrid::HighLight::Never)
        grid.selectBlock(grid.Row(), grid.Col(), grid.Row(), grid.Col());
}

// The view's own moves change only its index, not the grid's current cell,
// so the grid moves here and the view follows it.
bool moveByKey(MSFlexGrid& grid, int key)
{
    const int firstRow = grid.FixedRows();
    const int firstCol = grid.FixedCols();
    const int lastRow = grid.Rows() - 1;
    const int lastCol = grid.Cols() - 1;
    // At least one row, so Page Up and Page Down still move when the grid reports no visible rows.
    const int page = std::max(1, grid.visibleRowCount());
    int row = grid.Row();
    int col = grid.Col();
    switch (key) {
    case Qt::Key_Up: row -= 1; break;
    case Qt::Key_Down: row += 1; break;
    case Qt::Key_Left: col -= 1; break;
    case Qt::Key_Right: col += 1; break;
    case Qt::Key_PageUp: row -= page; break;
    case Qt::Key_PageDown: row += page; break;
    case Qt::Key_Home: col = firstCol; break;
    case Qt::Key_End: col = lastCol; break;
    default: return false;
    }
    // With only fixed cells lastRow or lastCol lies below the first editable one, which std::clamp
    // cannot take; the key is still reported as used.
    if (!hasEditableCell(grid))
        return true;
    // Example: FixedRows 1, Rows 10, Row 8, page 5: Page Down gives 13, clamped to row 9.
    grid.setRow(std::clamp(row, firstRow, lastRow));
    grid.setCol(std::clamp(col, firstCol, lastCol));
    grid.scrollTo(grid.model()->index(grid.Row(), grid.Col()));
    showHighlightOnCurrent(grid);
    return true;
}

bool cellBottomBelowView(const MSFlexGrid& grid, int row)
{
    // rowViewportPosition counts from the viewport's top, so a sum past its height means the row
    // is cut off at the bottom.
    return grid.rowViewportPosition(row) + grid.rowHeight(row) > grid.viewport()->height();
}

bool isEditingKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return !event.text().isEmpty();
    }
}

void editCurrentCell(MSFlexGrid& grid, const QKeyEvent& event)
{
    const int row = grid.Row();
    const int col = grid.Col();
    switch (event.key()) {
    case Qt::Key_Delete:
        grid.setTextMatrix(row, col, QString());
        break;
    case Qt::Key_Backspace: {
        QString text = grid.TextMatrix(row, col);
        // chop on an empty text leaves it empty, so Backspace on an empty cell writes an empty
        // string back.
        text.chop(1);
        grid.setTextMatrix(row, col, text);
        break;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        CellDown(grid, col);
        break;
    default:
        grid.setTextMatrix(row, col, grid.TextMatrix(row, col) + event.text());
        break;
    }
}

}  // namespace

void CellDown(MSFlexGrid& grid, int col)
{
    grid.setHighLight(MSFlexGrid::HighLight::Never);
    grid.setCol(col);
    if (grid.Row() < grid.Rows() - 1)
        grid.setRow(grid.Row() + 1);
    if (cellBottomBelowView(grid, grid.Row()))
        grid.setTopRow(grid.TopRow() + 1);
    grid.setHighLight(MSFlexGrid::HighLight::Always);
    showHighlightOnCurrent(grid);
}

bool editCellByKey(MSFlexGrid& grid, QKeyEvent* event)
{
    if (!moveByKey(grid, event->key())) {
        if (!isEditingKey(*event))
            return false;
        // A fixed cell takes no text; the key is used all the same, so that the view's own search cannot move the cell.
        if (!isFixedCell(grid, grid.Row(), grid.Col()))
            editCurrentCell(grid, *event);
    }
    event->accept();
    return true;
}
