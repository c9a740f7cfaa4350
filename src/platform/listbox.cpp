#include "platform/listbox.h"

#include <QKeyEvent>
#include <QMouseEvent>

ListBox::ListBox(QWidget* parent, const QString& name) : QListWidget(parent)
{
    setObjectName(name);
    connect(this, &QListWidget::itemClicked, this, [this] {
        releaseClickedEntry_ = true;
        emit Click();
    });
}

int ListBox::chosenRow() const
{
    const QListWidgetItem* chosen = currentItem();
    return chosen && chosen->isSelected() ? row(chosen) : -1;
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    const int before = chosenRow();
    QListWidget::keyPressEvent(event);
    const int after = chosenRow();
    if (after >= 0 && after != before)
        chosenMovedByKey();
}

QModelIndex ListBox::chosenEntry() const
{
    const int chosen = chosenRow();
    return chosen >= 0 ? model()->index(chosen, 0) : QModelIndex();
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    press_.pressed(chosenEntry(), false);
    QListWidget::mousePressEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    press_.pressed(chosenEntry(), true);
    QListWidget::mouseDoubleClickEvent(event);
}

// A press moved over other entries picks the entry under the pointer as it goes; the release
// then settles the choice. A release off the entries keeps the entry the press or the drag picked,
// where the view would leave nothing chosen.
void ListBox::mouseReleaseEvent(QMouseEvent* event)
{
    const int picked = chosenRow();
    releaseClickedEntry_ = false;
    QListWidget::mouseReleaseEvent(event);
    if (releaseClickedEntry_)
        return;
    if (chosenRow() < 0 && picked >= 0)
        setCurrentRow(picked);
    if (press_.releaseChooses(chosenEntry(), indexAt(event->position().toPoint()).isValid()))
        emit Click();
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    return keepingTheChosen(QListWidget::selectionCommand(index, event));
}
