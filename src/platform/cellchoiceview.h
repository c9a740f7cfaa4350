#pragma once

#include "platform/frozenpaneview.h"
#include "platform/singlechoice.h"

// A grid that reports the user's Click on a cell, the way such grids follow the mouse and the
// keyboard on Windows. A grid whose click records a choice takes the cell the user clicks, the
// cell a press ends on after a drag (the chosen cell again when the drag ends back on it), the
// cell a key moves the current cell to (arrows, Page Up/Down, Home/End, a typed letter), and the
// current cell on Space or Enter. A grid whose click writes a value into the cell takes a click
// only. In both a right click changes nothing, Tab and
// Shift+Tab leave the grid, and a move made from code chooses nothing. Both grids report their
// Click from here.
class CellChoiceView : public FrozenPaneView {
    Q_OBJECT
public:
    enum class ClickKind { RecordsChoice,
                           WritesValue };
    void setClickKind(ClickKind kind) { clickKind_ = kind; }
    ClickKind clickKind() const { return clickKind_; }

protected:
    explicit CellChoiceView(QWidget* parent);

    // The user chose the cell, by mouse or by key.
    virtual void cellChosen(const QModelIndex& index) = 0;

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    void frozenCellClicked(const QModelIndex& index) final { cellChosen(index); }
    // Space or Enter highlight the current cell as a click would and choose it.
    void chooseCurrent(QKeyEvent* event);
    bool pressMayChoose(QMouseEvent* event, bool doubleClick);
    bool recordsChoice() const { return clickKind_ == ClickKind::RecordsChoice; }

    ClickKind clickKind_ = ClickKind::RecordsChoice;
    // The left button's press, and whether its release was a click on a cell, which chooses by
    // itself.
    PressOnChoice press_;
    bool releaseClickedCell_ = false;
};
