#pragma once

#include "platform/frozenpaneview.h"

// A grid whose click records a choice, the way such grids follow the keyboard on Windows: the user
// chooses a cell by clicking it, by a key that moves the current cell to it (arrows, Page Up/Down,
// Home/End, Tab, a typed letter), or by Space or Enter on the current cell. A move made from code
// chooses nothing. Both grids report their Click from here.
class CellChoiceView : public FrozenPaneView {
    Q_OBJECT
protected:
    explicit CellChoiceView(QWidget* parent);

    // The user chose the cell, by mouse or by key.
    virtual void cellChosen(const QModelIndex& index) = 0;

    void keyPressEvent(QKeyEvent* event) override;

private:
    void frozenCellClicked(const QModelIndex& index) final { cellChosen(index); }
    // Space or Enter highlight the current cell as a click would and choose it.
    void chooseCurrent(QKeyEvent* event);
};
