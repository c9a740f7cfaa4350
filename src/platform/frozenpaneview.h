#pragma once

#include <QTableView>

// A table view that keeps its first rows and columns in sight while the rest scrolls: panes
// over the room the view keeps for its headers draw them, and the view itself hides them. The
// panes share the view's model, selection and delegate and scroll only with it. Both grids
// keep their headings this way.
class FrozenPaneView : public QTableView {
    Q_OBJECT
public:
    // Where the cell is shown, in the view's own coordinates; empty when scrolled out of sight.
    QRect cellRect(int row, int col) const;

protected:
    explicit FrozenPaneView(QWidget* parent);

    // Makes the panes once the model, selection model and delegate are set.
    void makePanes();
    // Freezes this many rows and columns, or as many as the model has.
    void freeze(int rows, int cols);
    int frozenRowCount() const;
    int frozenColCount() const;
    // Column widths in pixels, the same in the view and every pane; the view itself reports a
    // frozen column as hidden.
    void setColumnWidthEverywhere(int col, int pixels);
    int shownColumnWidth(int col) const;

    // A left click on a frozen cell, which the view's own clicked never reports.
    virtual void frozenCellClicked(const QModelIndex& index) = 0;

    void updateGeometries() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* makePane();
    void attachPane(QTableView* pane, bool shows);
    void hideFrozen();
    void placePanes();
    const QTableView* viewShowing(int row, int col) const;

    QTableView* topPane_ = nullptr;  // frozen rows, scrolling sideways with the cells
    QTableView* leftPane_ = nullptr;  // frozen columns, scrolling up and down with the cells
    QTableView* cornerPane_ = nullptr;  // where both meet
    int rows_ = 0;
    int cols_ = 0;
    int hiddenRows_ = 0;
    int hiddenCols_ = 0;
    bool placing_ = false;
};
