#include "platform/cellchoiceview.h"

#include <QKeyEvent>

namespace {
bool isChoosingKey(const QKeyEvent& event)
{
    const bool plain = (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (event.key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return plain;
        default:
            return false;
    }
}
}  // namespace

CellChoiceView::CellChoiceView(QWidget* parent) : FrozenPaneView(parent)
{
    connect(this, &QTableView::clicked, this, &CellChoiceView::cellChosen);
}

void CellChoiceView::keyPressEvent(QKeyEvent* event)
{
    if (isChoosingKey(*event)) {
        chooseCurrent(event);
        return;
    }
    const QModelIndex before = currentIndex();
    FrozenPaneView::keyPressEvent(event);
    const QModelIndex after = currentIndex();
    if (after.isValid() && after != before)
        cellChosen(after);
}

void CellChoiceView::chooseCurrent(QKeyEvent* event)
{
    event->accept();
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    selectionModel()->select(current, selectionCommand(current, event));
    cellChosen(current);
}
