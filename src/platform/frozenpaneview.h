#pragma once

#include <QHash>
#include <QTableView>

#include <vector>

class CellMeasure;

// A table view that keeps its first rows and columns in sight while the rest scrolls: panes
// over the room the view keeps for its headers draw them, and the view itself hides them. The
// panes share the view's model, selection and delegate and have no scrolling of their own: they
// stand where the view's cells stand. Both grids keep their headings this way.
class FrozenPaneView : public QTableView {
    Q_OBJECT
public:
    // Where the cell is shown, in the view's own coordinates; empty when scrolled out of sight.
    QRect cellRect(int row, int col) const;
    // The width in pixels the program gave the column (the default one until it sets one). Where
    // the view has room the column is shown wider, as wide as its first rows' text asks.
    int givenColumnWidth(int col) const;
    // How many of the first rows are measured for that: a grid of many rows is not read whole.
    static constexpr int measuredRows = 40;
    // The width the column is shown at, in the view or in the pane that keeps it in sight.
    int shownColumnWidth(int col) const;

protected:
    explicit FrozenPaneView(QWidget* parent);

    // Makes the panes once the model, selection model and delegate are set.
    void makePanes();
    // Freezes this many rows and columns, or as many as the model has.
    void freeze(int rows, int cols);
    int frozenRowCount() const;
    int frozenColCount() const;
    // Gives the column a width in pixels, shown the same in the view and every pane, wider where
    // the view has room; the view itself reports a frozen column as hidden.
    void setColumnWidthEverywhere(int col, int pixels);

    // Widens widths[col] to the width each cell of the row, firstCol..lastCol, takes drawn whole
    // (more than most where it takes more), reading each cell through the delegate; a grid that
    // reads a row's cells at once more quickly does so.
    virtual void measureRow(int row, int firstCol, int lastCol, CellMeasure& measure, int most,
                            std::vector<int>& widths) const;

    // A left click on a frozen cell, which the view's own clicked never reports.
    virtual void frozenCellClicked(const QModelIndex& index) = 0;

    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    QTableView* makePane(Qt::Orientations follows);
    void followResets();
    // Puts each pane's cells where the view's stand, after any scroll or layout of the view.
    void alignPanes();
    void attachPane(QTableView* pane, bool shows);
    void hideFrozen();
    void placePanes();
    const QTableView* viewShowing(int row, int col) const;
    // Widens what the columns' text asks for by the cells of these rows and columns (the first
    // measuredRows rows only); whether any column asks for more than before.
    bool measureColumns(int firstRow, int lastRow, int firstCol, int lastCol);
    // Shows the columns as wide as their text asks where the room lets them be.
    void fitColumns();

    QTableView* topPane_ = nullptr;  // frozen rows, scrolling sideways with the cells
    QTableView* leftPane_ = nullptr;  // frozen columns, scrolling up and down with the cells
    QTableView* cornerPane_ = nullptr;  // where both meet
    int rows_ = 0;
    int cols_ = 0;
    int hiddenRows_ = 0;
    int hiddenCols_ = 0;
    bool placing_ = false;
    QHash<int, int> givenWidths_;  // the columns the program gave a width, in pixels
    std::vector<int> textWidths_;  // the width each column's text asks for, from its first rows
    QMetaObject::Connection measureOnReset_;
    bool fitting_ = false;
};
