#pragma once

#include <QItemSelectionModel>

// In a view of one choice, Ctrl with a click or with Space on the chosen entry would take its
// highlight away while the choice stays; the entry stays highlighted instead.
inline QItemSelectionModel::SelectionFlags keepingTheChosen(QItemSelectionModel::SelectionFlags command)
{
    return command.testFlag(QItemSelectionModel::Deselect) ? QItemSelectionModel::NoUpdate : command;
}
