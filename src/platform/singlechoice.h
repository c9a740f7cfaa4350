#pragma once

#include <QItemSelectionModel>
#include <QPersistentModelIndex>

// In a view of one choice, Ctrl with a click or with Space on the chosen entry would take its
// highlight away while the choice stays; the entry stays highlighted instead.
inline QItemSelectionModel::SelectionFlags keepingTheChosen(QItemSelectionModel::SelectionFlags command)
{
    return command.testFlag(QItemSelectionModel::Deselect) ? QItemSelectionModel::NoUpdate : command;
}

// A left press on a view of one choice, followed to a release that was no click. The release
// chooses the entry the press ended on when that is another than the one chosen at the press, and
// chooses the chosen one again when released on it (after a drag away and back), as a click on it
// does; not so the release that ends a double click, whose first click chose already.
class PressOnChoice {
public:
    void pressed(const QModelIndex& chosen, bool doubleClick)
    {
        chosenAtPress_ = chosen;
        doubleClick_ = doubleClick;
    }
    bool releaseChooses(const QModelIndex& ended, bool releasedOnEntry) const
    {
        return ended.isValid() && (ended != chosenAtPress_ || (releasedOnEntry && !doubleClick_));
    }

private:
    QPersistentModelIndex chosenAtPress_;
    bool doubleClick_ = false;
};
