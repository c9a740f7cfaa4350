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

// Only the left button chooses; the others leave the current cell and the highlight alone.
bool isLeft(const QMouseEvent& event)
{
    return event.button() == Qt::LeftButton;
}
}  // namespace

CellChoiceView::CellChoiceView(QWidget* parent) : FrozenPaneView(parent)
{
    // Tab moves the focus on to the next control, as a grid's Tab does by default on Windows.
    setTabKeyNavigation(false);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) {
        releaseClickedCell_ = true;
        cellChosen(index);
    });
}

void CellChoiceView::keyPressEvent(QKeyEvent* event)
{
    if (recordsChoice() && isChoosingKey(*event)) {
        chooseCurrent(event);
        return;
    }
    const QModelIndex before = currentIndex();
    FrozenPaneView::keyPressEvent(event);
    const QModelIndex after = currentIndex();
    if (recordsChoice() && after.isValid() && after != before)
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

// A press of another button than the left one leaves the current cell and the highlight alone.
bool CellChoiceView::pressMayChoose(QMouseEvent* event, bool doubleClick)
{
    if (!isLeft(*event)) {
        event->accept();
        return false;
    }
    press_.pressed(currentIndex(), doubleClick);
    return true;
}

void CellChoiceView::mousePressEvent(QMouseEvent* event)
{
    if (pressMayChoose(event, false))
        FrozenPaneView::mousePressEvent(event);
}

void CellChoiceView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (pressMayChoose(event, true))
        FrozenPaneView::mouseDoubleClickEvent(event);
}

void CellChoiceView::mouseMoveEvent(QMouseEvent* event)
{
    // A move with only another button held would drag-select like the left one.
    if (event->buttons() != Qt::NoButton && !(event->buttons() & Qt::LeftButton)) {
        event->accept();
        return;
    }
    FrozenPaneView::mouseMoveEvent(event);
}

// A press moved over other cells makes the cell under the pointer current and highlighted as it
// goes; the release then chooses the cell the press ended on, unless the release was a click.
void CellChoiceView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!isLeft(*event)) {
        event->accept();
        return;
    }
    releaseClickedCell_ = false;
    FrozenPaneView::mouseReleaseEvent(event);
    if (releaseClickedCell_ || !recordsChoice())
        return;
    const QModelIndex ended = currentIndex();
    if (press_.releaseChooses(ended, indexAt(event->position().toPoint()).isValid()))
        cellChosen(ended);
}

QItemSelectionModel::SelectionFlags CellChoiceView::selectionCommand(const QModelIndex& index,
                                                                     const QEvent* event) const
{
    return keepingTheChosen(FrozenPaneView::selectionCommand(index, event));
}
