#pragma once

#include "platform/singlechoice.h"

#include <QListWidget>

// A list whose Click records a choice: it runs once on the user's click on an entry, once when a
// press on one entry is released on another, back on the chosen one or off the list, and
// whenever the user moves the chosen entry by keyboard (arrows, Home/End, Page Up/Down, a typed
// first letter), as list boxes on Windows do. A write from code runs nothing. Ctrl with a click
// or Space keeps the chosen entry highlighted.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    ListBox(QWidget* parent, const QString& name);

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    // A key moved the chosen entry.
    virtual void chosenMovedByKey() { emit Click(); }

private:
    int chosenRow() const;
    QModelIndex chosenEntry() const;

    // The mouse button's press, and whether its release was a click on an entry, which runs
    // Click by itself.
    PressOnChoice press_;
    bool releaseClickedEntry_ = false;
};
