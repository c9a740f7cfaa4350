#include "platform/frozenpaneview.h"

#include "platform/celldelegate.h"
#include "platform/columnfit.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace {

// A pane keeps no scroll position of its own, which could part from the view's while one of them
// is hidden, reloaded or laid out before the other: it takes the view's offsets, the sideways one
// where it shows frozen rows and the downward one where it shows frozen columns, and none else.
class FrozenPane : public QTableView {
public:
    FrozenPane(QTableView* view, Qt::Orientations follows) : QTableView(view), view_(view), follows_(follows) {}

    void followView()
    {
        const int across = follows_.testFlag(Qt::Horizontal) ? view_->horizontalHeader()->offset() : 0;
        const int down = follows_.testFlag(Qt::Vertical) ? view_->verticalHeader()->offset() : 0;
        if (horizontalHeader()->offset() == across && verticalHeader()->offset() == down)
            return;
        horizontalHeader()->setOffset(across);
        verticalHeader()->setOffset(down);
        viewport()->update();
    }

protected:
    void scrollContentsBy(int, int) override { followView(); }
    void updateGeometries() override
    {
        QTableView::updateGeometries();
        followView();
    }

private:
    QTableView* view_;
    Qt::Orientations follows_;
};

}  // namespace

FrozenPaneView::FrozenPaneView(QWidget* parent) : QTableView(parent) {}

void FrozenPaneView::makePanes()
{
    topPane_ = makePane(Qt::Horizontal);
    leftPane_ = makePane(Qt::Vertical);
    cornerPane_ = makePane({});
    // A reset forgets which rows and columns the views hide.
    connect(model(), &QAbstractItemModel::modelReset, this, &FrozenPaneView::hideFrozen);
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] {
        if (hiddenRows_ != frozenRowCount())
            hideFrozen();
    });
    followResets();
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        if (measureColumns(first, last, 0, model()->columnCount() - 1))
            fitColumns();
    });
    connect(model(), &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        if (measureColumns(from.row(), to.row(), from.column(), to.column()))
            fitColumns();
    });
}

// What the first rows hold decides how wide their columns are shown. A reset gives every column of
// every view the default width again, so the columns are measured and fitted once the views,
// panes attached later included, have taken the reset.
void FrozenPaneView::followResets()
{
    disconnect(measureOnReset_);
    measureOnReset_ = connect(model(), &QAbstractItemModel::modelReset, this, [this] {
        textWidths_.assign(std::size_t(model()->columnCount()), 0);
        measureColumns(0, model()->rowCount() - 1, 0, model()->columnCount() - 1);
        fitColumns();
    });
}

QTableView* FrozenPaneView::makePane(Qt::Orientations follows)
{
    auto* pane = new FrozenPane(this, follows);
    pane->setItemDelegate(itemDelegate());
    pane->horizontalHeader()->hide();
    pane->verticalHeader()->hide();
    pane->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    pane->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    pane->horizontalHeader()->setDefaultSectionSize(horizontalHeader()->defaultSectionSize());
    pane->setFrameShape(QFrame::NoFrame);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane->setHorizontalScrollMode(horizontalScrollMode());
    pane->setVerticalScrollMode(verticalScrollMode());
    pane->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pane->setFocusPolicy(Qt::NoFocus);
    // A pane scrolls only with the view, never to the current cell by itself.
    pane->setAutoScroll(false);
    pane->setWordWrap(false);
    pane->viewport()->installEventFilter(this);
    pane->hide();
    return pane;
}

int FrozenPaneView::frozenRowCount() const
{
    return std::min(rows_, model()->rowCount());
}
int FrozenPaneView::frozenColCount() const
{
    return std::min(cols_, model()->columnCount());
}

void FrozenPaneView::freeze(int rows, int cols)
{
    rows_ = rows;
    cols_ = cols;
    attachPane(topPane_, rows > 0);
    attachPane(leftPane_, cols > 0);
    attachPane(cornerPane_, rows > 0 && cols > 0);
    hideFrozen();
    fitColumns();
}

// A pane holds the model only while it shows something: every view of a model lays out a
// section per row on each reset, which for a grid of many rows is a good part of a load.
void FrozenPaneView::attachPane(QTableView* pane, bool shows)
{
    if ((pane->model() != nullptr) == shows)
        return;
    if (!shows) {
        pane->setModel(nullptr);
        return;
    }
    QList<int> widths;
    for (int col = 0; col < model()->columnCount(); ++col)
        widths << shownColumnWidth(col);
    pane->setModel(model());
    pane->setSelectionModel(selectionModel());
    for (int col = 0; col < widths.size(); ++col)
        pane->setColumnWidth(col, widths[col]);
    followResets();
}

// The view hides what the panes show; each pane hides what lies under another.
void FrozenPaneView::hideFrozen()
{
    const int rows = frozenRowCount();
    const int cols = frozenColCount();
    const int shownRows = std::min(std::max(rows, hiddenRows_), model()->rowCount());
    const int shownCols = std::min(std::max(cols, hiddenCols_), model()->columnCount());
    for (int row = 0; row < shownRows; ++row) {
        setRowHidden(row, row < rows);
        if (leftPane_->model())
            leftPane_->setRowHidden(row, row < rows);
    }
    for (int col = 0; col < shownCols; ++col) {
        setColumnHidden(col, col < cols);
        if (topPane_->model())
            topPane_->setColumnHidden(col, col < cols);
    }
    hiddenRows_ = rows;
    hiddenCols_ = cols;
    placePanes();
}

void FrozenPaneView::placePanes()
{
    // The view lays itself out while it is still being made, before the panes exist.
    if (placing_ || !cornerPane_)
        return;
    placing_ = true;
    const int top = frozenRowCount() * verticalHeader()->defaultSectionSize();
    int left = 0;
    for (int col = 0; col < frozenColCount(); ++col)
        left += leftPane_->columnWidth(col);
    // The view keeps room for its headers beside the cells; sized to the panes and
    // covered by them, they keep exactly the panes' room free.
    QHeaderView* across = horizontalHeader();
    QHeaderView* down = verticalHeader();
    if (across->isHidden() != (top == 0) || across->height() != top || down->isHidden() != (left == 0) ||
        down->width() != left) {
        across->setFixedHeight(top);
        across->setVisible(top > 0);
        down->setFixedWidth(left);
        down->setVisible(left > 0);
        QTableView::updateGeometries();
    }
    const QRect cells = viewport()->geometry();
    cornerPane_->setGeometry(cells.x() - left, cells.y() - top, left, top);
    topPane_->setGeometry(cells.x(), cells.y() - top, cells.width(), top);
    leftPane_->setGeometry(cells.x() - left, cells.y(), left, cells.height());
    cornerPane_->setVisible(left > 0 && top > 0);
    topPane_->setVisible(top > 0);
    leftPane_->setVisible(left > 0);
    for (QTableView* pane : {cornerPane_, topPane_, leftPane_})
        pane->raise();
    alignPanes();
    placing_ = false;
}

void FrozenPaneView::alignPanes()
{
    if (!cornerPane_)
        return;
    for (QTableView* pane : {topPane_, leftPane_, cornerPane_})
        static_cast<FrozenPane*>(pane)->followView();
}

void FrozenPaneView::updateGeometries()
{
    QTableView::updateGeometries();
    placePanes();
}

void FrozenPaneView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    alignPanes();
}

void FrozenPaneView::setColumnWidthEverywhere(int col, int pixels)
{
    givenWidths_.insert(col, pixels);
    fitColumns();
}

int FrozenPaneView::givenColumnWidth(int col) const
{
    return givenWidths_.value(col, horizontalHeader()->defaultSectionSize());
}

bool FrozenPaneView::measureColumns(int firstRow, int lastRow, int firstCol, int lastCol)
{
    const int columns = model()->columnCount();
    textWidths_.resize(std::size_t(columns), 0);
    const int lastMeasured = std::min({lastRow, model()->rowCount() - 1, measuredRows - 1});
    firstCol = std::max(firstCol, 0);
    lastCol = std::min(lastCol, columns - 1);
    if (std::max(firstRow, 0) > lastMeasured || firstCol > lastCol)
        return false;
    // No column is shown wider than the screen; a cell is drawn inside the grid line.
    const int most = screen()->availableGeometry().width();
    CellMeasure measure(this);
    std::vector<int> widths(std::size_t(columns), 0);
    for (int row = std::max(firstRow, 0); row <= lastMeasured; ++row)
        measureRow(row, firstCol, lastCol, measure, most, widths);
    const int gridLine = showGrid() ? 1 : 0;
    bool wider = false;
    for (int col = firstCol; col <= lastCol; ++col) {
        int& textWidth = textWidths_[std::size_t(col)];
        const int cellsWidth = widths[std::size_t(col)] + gridLine;
        wider = wider || cellsWidth > textWidth;
        textWidth = std::max(textWidth, cellsWidth);
    }
    return wider;
}

void FrozenPaneView::measureRow(int row, int firstCol, int lastCol, CellMeasure& measure, int most,
                                std::vector<int>& widths) const
{
    const auto* cells = dynamic_cast<const CellDelegate*>(itemDelegate());
    if (!cells)
        return;
    for (int col = firstCol; col <= lastCol; ++col) {
        int& width = widths[std::size_t(col)];
        width = std::max(width, cells->wholeTextWidth(measure, model()->index(row, col), most));
    }
}

void FrozenPaneView::fitColumns()
{
    // The panes are made after the view has laid itself out the first time.
    if (fitting_ || !cornerPane_)
        return;
    fitting_ = true;
    const int columns = model()->columnCount();
    textWidths_.resize(std::size_t(columns), 0);
    std::vector<int> given(static_cast<std::size_t>(columns));
    for (int col = 0; col < columns; ++col)
        given[std::size_t(col)] = givenColumnWidth(col);
    // The frozen columns' pane stands over the room the view keeps for its row headings.
    const int room = viewport()->width() + (verticalHeader()->isHidden() ? 0 : verticalHeader()->width());
    const std::vector<int> widths = fittedColumnWidths(given, textWidths_, frozenColCount(), room);
    for (QTableView* view : {static_cast<QTableView*>(this), topPane_, leftPane_, cornerPane_}) {
        if (!view->model())
            continue;
        // A hidden column reads as 0 wide and is given its width again, which costs nothing.
        for (int col = 0; col < columns; ++col)
            if (view->columnWidth(col) != widths[std::size_t(col)])
                view->setColumnWidth(col, widths[std::size_t(col)]);
    }
    placePanes();
    fitting_ = false;
}

bool FrozenPaneView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Resize)
        fitColumns();
    return QTableView::viewportEvent(event);
}

// The view reports a hidden column as 0 wide, so a frozen column's width is the left pane's.
int FrozenPaneView::shownColumnWidth(int col) const
{
    return col < hiddenCols_ && leftPane_->model() ? leftPane_->columnWidth(col) : columnWidth(col);
}

const QTableView* FrozenPaneView::viewShowing(int row, int col) const
{
    const bool frozenRow = row < frozenRowCount();
    const bool frozenCol = col < frozenColCount();
    if (frozenRow && frozenCol)
        return cornerPane_;
    if (frozenRow)
        return topPane_;
    if (frozenCol)
        return leftPane_;
    return this;
}

QRect FrozenPaneView::cellRect(int row, int col) const
{
    const QTableView* view = viewShowing(row, col);
    if (view != this && view->isHidden())
        return {};
    const QRect shown = view->visualRect(model()->index(row, col)).intersected(view->viewport()->rect());
    return shown.isEmpty() ? QRect() : shown.translated(view->viewport()->mapTo(this, QPoint(0, 0)));
}

// Clicks on a pane reach the grid as clicks on its cells; the pane itself never
// moves the current cell.
bool FrozenPaneView::eventFilter(QObject* watched, QEvent* event)
{
    QTableView* pane = nullptr;
    for (QTableView* candidate : {topPane_, leftPane_, cornerPane_})
        if (candidate && watched == candidate->viewport())
            pane = candidate;
    if (!pane)
        return QTableView::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            setFocus(Qt::MouseFocusReason);
            if (mouse->button() == Qt::LeftButton)
                frozenCellClicked(pane->indexAt(mouse->position().toPoint()));
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return true;
        case QEvent::Wheel:
            QCoreApplication::sendEvent(viewport(), event);
            return true;
        default:
            return QTableView::eventFilter(watched, event);
    }
}
