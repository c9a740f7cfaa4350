#pragma once

#include "core/datafiles/flextable.h"
#include "platform/cellchoiceview.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>

#include <algorithm>
#include <functional>

class CellDelegate;
class FlexGridModel;

// A text grid in the manner of the forms toolkit's flex grid: rows and
// columns of text cells, fixed heading rows and columns, a current cell, rows
// added from tab-separated lines, column widths in twips. The first FixedRows
// rows and FixedCols columns are drawn as headings and do not take the current cell.
class MSFlexGrid : public CellChoiceView {
    Q_OBJECT
public:
    enum class SelectionMode { Free, ByRow, ByColumn };
    enum class HighLight { Never, Always, WithFocus };

    explicit MSFlexGrid(QWidget* parent, const QString& name, int rows = 2, int cols = 2);

    int Rows() const;
    void setRows(int rows);
    int Cols() const;
    void setCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int rows);
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int cols);
    // Rows kept in place at the top while the rest scrolls; the fixed rows always are.
    // Unlike fixed rows they can still be clicked and made current.
    int FrozenRows() const { return std::max(frozenRows_, fixedRows_); }
    void setFrozenRows(int rows);

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // Appends a row from tab-separated cells.
    void AddItem(const QString& tabSeparated);
    // Empties every cell, keeping the rows.
    void Clear();

    // Replaces every row at once (the data file loader hands over its table).
    void setTable(FlexTable&& table, int cols);
    // Whether the memory can be had that the grid's views keep for each of this many rows. The
    // toolkit takes it without a way to fail, so a shortage there would end the program.
    static bool roomForRows(int rows);
    const FlexTable& table() const { return table_; }
    // Lets change rewrite cells of the table (its rows stay as many), then tells the view once.
    void changeCells(const std::function<void(FlexTable&)>& change);

    // Current cell; setting it does not scroll the view (TopRow does).
    int Row() const { return row_; }
    int Col() const { return col_; }
    void setRow(int row);
    void setCol(int col);
    int TopRow() const;
    void setTopRow(int row);
    // Rows that fit in the view at its current height.
    int visibleRowCount() const;

    int ColWidth(int col) const;
    void setColWidth(int col, int widthTwips);
    void setColAlignment(int col, Qt::Alignment alignment);

    SelectionMode selectionMode() const { return selectionMode_; }
    void setSelectionMode(SelectionMode mode);
    HighLight highLight() const { return highLight_; }
    void setHighLight(HighLight mode);
    // The selected block, by whole rows or columns as the selection mode says.
    void selectBlock(int row1, int col1, int row2, int col2);

    void setCellBackColor(int row, int col, const QColor& color);
    QColor cellBackColor(int row, int col) const;

signals:
    // The user chose a cell, by mouse or by a key the grid's own KeyPress handler left to it;
    // Row() and Col() already name it.
    void Click();
    // The current cell moved (by code or user).
    void EnterCell();
    void LeaveCell();
    // A typed character or key in the grid (in-cell editing). A handler that uses the key
    // accepts it, and the grid then neither moves nor chooses: an edited grid's own moves write nothing.
    void KeyPress(QKeyEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Keeps Row() and Col() on the cell the view's own navigation moved to.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void cellChosen(const QModelIndex& index) override;
    // A row's cells read in one pass over its bytes, as a data file's 50 columns are.
    void measureRow(int row, int firstCol, int lastCol, CellMeasure& measure, int most,
                    std::vector<int>& widths) const override;

private:
    void moveCurrent(int row, int col);
    bool isFixedCell(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
    // A fixed cell is never current while the grid has other cells.
    void keepCurrentOffFixed();
    // Frozen rows and fixed columns stay in sight; a reset forgets their widths.
    void freezePanes() { freeze(FrozenRows(), fixedCols_); }
    void applyWidths();

    friend class FlexGridModel;
    FlexTable table_;
    FlexGridModel* model_ = nullptr;
    int cols_ = 0;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int frozenRows_ = 0;
    int row_ = 0;
    int col_ = 0;
    SelectionMode selectionMode_ = SelectionMode::Free;
    HighLight highLight_ = HighLight::Always;
    QHash<quint64, QColor> cellColors_;
    QHash<int, Qt::Alignment> alignments_;
    QHash<int, int> widthsTwips_;
    CellDelegate* delegate_ = nullptr;
};
