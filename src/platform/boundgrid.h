#pragma once

#include "platform/cellchoiceview.h"

#include <QAbstractTableModel>
#include <QHash>

class DataControl;

// One shown column of a list grid's stored layout: the result column it shows, matched by
// name without regard to case, and its width in twips (0: the grid's default width).
struct BoundColumn {
    QString name;
    int widthTwips = 0;
};

// A read-only list grid bound to a data control, in the manner of the toolkit's hierarchical
// flex grid: row 0 holds the headings (the column names in capitals) and stays in sight while
// rows 1.., the result rows in the order the SELECT returned them, scroll. With a stored layout it shows exactly the
// layout's columns in its order; without one, or when the result lacks a column the layout
// shows, every result column in SELECT order. It follows its data control: each successful
// refresh of the control redraws it.
class MSHFlexGrid : public CellChoiceView {
    Q_OBJECT
public:
    enum class HighLight { Never, Always, WithFocus };

    MSHFlexGrid(QWidget* parent, const QString& name);

    void setDataSource(DataControl* control);
    DataControl* dataSource() const { return source_; }
    void setColumnLayout(QList<BoundColumn> layout);
    const QList<BoundColumn>& columnLayout() const { return layout_; }

    // Re-reads the data control's last result; no row is current afterwards.
    void Refresh();

    // Rows including the heading row; Cols the shown columns.
    int Rows() const;
    int Cols() const;
    QString TextMatrix(int row, int col) const;
    // The current cell: the last chosen result row (0 while none) and column.
    int Row() const { return row_; }
    int Col() const { return col_; }
    void setRow(int row) { row_ = row; }
    void setCol(int col) { col_ = col; }

    // Column widths in twips; they hold across refreshes until set again.
    int ColWidth(int col) const;
    void setColWidth(int col, int widthTwips);

    HighLight highLight() const { return highLight_; }
    void setHighLight(HighLight mode);

signals:
    // The user chose a result row, by mouse or by key; Row() and Col() already name the cell.
    // The heading row picks nothing and raises nothing.
    void Click();

protected:
    void cellChosen(const QModelIndex& index) override;

private:
    void applyWidths();
    void highlightChosenRow();

    class Model;
    Model* model_ = nullptr;
    DataControl* source_ = nullptr;
    QList<BoundColumn> layout_;
    QHash<int, int> widthsTwips_;
    int row_ = 0;
    int col_ = 0;
    HighLight highLight_ = HighLight::Always;
};
