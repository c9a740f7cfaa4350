#include "platform/cellchoiceview.h"

#include <QKeyEvent>
#include <QMouseEvent>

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
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) {
        releaseClickedCell_ = true;
        cellChosen(index);
    });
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

void CellChoiceView::mousePressEvent(QMouseEvent* event)
{
    currentAtPress_ = currentIndex();
    FrozenPaneView::mousePressEvent(event);
}

// A press dragged over other cells moves the highlight as it goes; the release settles the choice.
void CellChoiceView::mouseReleaseEvent(QMouseEvent* event)
{
    releaseClickedCell_ = false;
    FrozenPaneView::mouseReleaseEvent(event);
    const QModelIndex after = currentIndex();
    if (!releaseClickedCell_ && after.isValid() && after != currentAtPress_)
        cellChosen(after);
}
