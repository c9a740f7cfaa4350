#include "platform/flexgrid.h"

#include "core/host/memoryshortage.h"
#include "platform/celldelegate.h"
#include "platform/twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPalette>
#include <QScrollBar>

#include <algorithm>

class FlexGridModel : public QAbstractTableModel {
public:
    explicit FlexGridModel(MSFlexGrid& grid) : QAbstractTableModel(&grid), grid_(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : grid_.table_.rowCount();
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : grid_.cols_;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const int row = index.row();
        const int col = index.column();
        switch (role) {
        case Qt::DisplayRole:
            return grid_.table_.text(row, col);
        case Qt::BackgroundRole: {
            const auto it = grid_.cellColors_.constFind(key(row, col));
            if (it != grid_.cellColors_.constEnd())
                return *it;
            if (row < grid_.fixedRows_ || col < grid_.fixedCols_)
                return grid_.palette().color(QPalette::Button);
            return {};
        }
        case Qt::TextAlignmentRole: {
            const auto it = grid_.alignments_.constFind(col);
            if (it != grid_.alignments_.constEnd())
                return QVariant::fromValue(*it);
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        }
        default:
            return {};
        }
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (index.row() < grid_.fixedRows_ || index.column() < grid_.fixedCols_)
            return Qt::ItemIsEnabled;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    static quint64 key(int row, int col) { return (quint64(quint32(row)) << 32) | quint32(col); }

    void reset(const std::function<void()>& change)
    {
        beginResetModel();
        change();
        endResetModel();
    }
    void appendRow(const std::function<void()>& change)
    {
        const int row = rowCount();
        beginInsertRows({}, row, row);
        change();
        endInsertRows();
    }
    void everyCellChanged()
    {
        if (rowCount() > 0 && columnCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
    void cellChanged(int row, int col)
    {
        const QModelIndex at = index(row, col);
        emit dataChanged(at, at);
    }

private:
    MSFlexGrid& grid_;
};

MSFlexGrid::MSFlexGrid(QWidget* parent, const QString& name, int rows, int cols)
    : CellChoiceView(parent), model_(new FlexGridModel(*this))
{
    setObjectName(name);
    table_.setRowCount(rows);
    cols_ = cols;
    setModel(model_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Uniform row heights keep a grid of many rows fast to scroll.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setDefaultSectionSize(twips::toPixels(960));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // One cell highlighted at most, the chosen one: a drag never highlights a block.
    setHighLight(highLight_);
    setWordWrap(false);
    delegate_ = new CellDelegate(this, [this](const QModelIndex& index, int maxChars, bool* cut) {
        // A tab kept inside a cell is stored as another character.
        return utf8Prefix(table_.textUtf8(index.row(), index.column()), maxChars, cut)
            .replace(QChar(FlexTable::cellTab), QChar(u'\t'));
    });
    setItemDelegate(delegate_);
    makePanes();
    connect(model_, &QAbstractItemModel::modelReset, this, &MSFlexGrid::applyWidths);
    freezePanes();
}

void MSFlexGrid::applyWidths()
{
    for (auto it = widthsTwips_.cbegin(); it != widthsTwips_.cend(); ++it)
        setColumnWidthEverywhere(it.key(), twips::toPixels(it.value()));
}

void MSFlexGrid::keepCurrentOffFixed()
{
    int row = row_;
    int col = col_;
    if (row < fixedRows_ && Rows() > fixedRows_)
        row = fixedRows_;
    if (col < fixedCols_ && cols_ > fixedCols_)
        col = fixedCols_;
    if (row == row_ && col == col_)
        return;
    row_ = row;
    col_ = col;
    selectionModel()->setCurrentIndex(model_->index(row, col), QItemSelectionModel::NoUpdate);
}

int MSFlexGrid::Rows() const { return table_.rowCount(); }

void MSFlexGrid::setRows(int rows)
{
    model_->reset([&] { table_.setRowCount(rows); });
    if (row_ >= rows)
        row_ = std::max(0, std::min(fixedRows_, rows - 1));
    keepCurrentOffFixed();
}

int MSFlexGrid::Cols() const { return cols_; }

void MSFlexGrid::setCols(int cols)
{
    model_->reset([&] { cols_ = std::max(cols, 0); });
    keepCurrentOffFixed();
}

void MSFlexGrid::setFixedRows(int rows)
{
    fixedRows_ = rows;
    keepCurrentOffFixed();
    freezePanes();
    viewport()->update();
}

void MSFlexGrid::setFixedCols(int cols)
{
    fixedCols_ = cols;
    keepCurrentOffFixed();
    freezePanes();
    viewport()->update();
}

void MSFlexGrid::setFrozenRows(int rows)
{
    frozenRows_ = rows;
    freezePanes();
}

QString MSFlexGrid::TextMatrix(int row, int col) const { return table_.text(row, col); }

void MSFlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    table_.setText(row, col, text);
    model_->cellChanged(row, col);
}

void MSFlexGrid::changeCells(const std::function<void(FlexTable&)>& change)
{
    change(table_);
    model_->everyCellChanged();
}

void MSFlexGrid::AddItem(const QString& tabSeparated)
{
    model_->appendRow([&] { table_.appendCells(tabSeparated.toStdString(), std::max(cols_, 1)); });
}

void MSFlexGrid::Clear()
{
    model_->reset([&] { table_.clearCells(); });
    cellColors_.clear();
}

void MSFlexGrid::setTable(FlexTable&& table, int cols)
{
    model_->reset([&] {
        table_ = std::move(table);
        cols_ = cols;
    });
    cellColors_.clear();
    keepCurrentOffFixed();
    // New content starts at its top left, wherever the old was scrolled to.
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

bool MSFlexGrid::roomForRows(int rows)
{
    // The view and each of its frozen panes keep an 8-byte header entry for every row (32 bytes a
    // row at most), and a header growing holds its old and new entries for a moment: 96 leaves
    // room for both with a margin.
    constexpr std::size_t viewBytesPerRow = 96;
    return roomLeftFor(std::size_t(std::max(rows, 0)), viewBytesPerRow);
}

void MSFlexGrid::measureRow(int row, int firstCol, int lastCol, CellMeasure& measure, int most,
                            std::vector<int>& widths) const
{
    std::string_view rest = table_.row(row);
    for (int col = 0; col <= lastCol && !rest.empty(); ++col) {
        const std::size_t tab = rest.find(FlexTable::separator);
        const std::string_view cell = rest.substr(0, tab);
        rest = tab == std::string_view::npos ? std::string_view() : rest.substr(tab + 1);
        if (col < firstCol || cell.empty())
            continue;
        // Longer text, and text of other characters, is read as it is drawn.
        std::optional<int> width;
        if (cell.size() <= std::size_t(most))
            width = measure.asciiWidth(cell);
        if (!width)
            width = delegate_->wholeTextWidth(measure, model_->index(row, col), most);
        widths[std::size_t(col)] = std::max(widths[std::size_t(col)], *width);
    }
}

void MSFlexGrid::setRow(int row) { moveCurrent(row, col_); }
void MSFlexGrid::setCol(int col) { moveCurrent(row_, col); }

void MSFlexGrid::moveCurrent(int row, int col)
{
    if (row == row_ && col == col_)
        return;
    emit LeaveCell();
    row_ = row;
    col_ = col;
    // As on the toolkit's grid, a move by code leaves the view where it is, so a handler that
    // writes beside the clicked cell does not scroll it away; the user's own moves scroll.
    const bool autoScroll = hasAutoScroll();
    setAutoScroll(false);
    setCurrentIndex(model_->index(row, col));
    setAutoScroll(autoScroll);
    emit EnterCell();
}

int MSFlexGrid::TopRow() const
{
    const int top = rowAt(0);
    return top < 0 ? 0 : top;
}

void MSFlexGrid::setTopRow(int row)
{
    // Frozen rows and columns are not scrolled to; the rows below them are.
    if (row <= frozenRowCount()) {
        verticalScrollBar()->setValue(0);
        return;
    }
    scrollTo(model_->index(row, std::min(frozenColCount(), std::max(cols_ - 1, 0))), QAbstractItemView::PositionAtTop);
}

int MSFlexGrid::visibleRowCount() const
{
    const int height = verticalHeader()->defaultSectionSize();
    return height > 0 ? viewport()->height() / height : 0;
}

int MSFlexGrid::ColWidth(int col) const
{
    // A width set in twips reads back as set while the column keeps it; the grid may show it wider.
    const int pixels = givenColumnWidth(col);
    const auto set = widthsTwips_.constFind(col);
    if (set != widthsTwips_.constEnd() && twips::toPixels(*set) == pixels)
        return *set;
    return twips::fromPixels(pixels);
}

void MSFlexGrid::setColWidth(int col, int widthTwips)
{
    widthsTwips_.insert(col, widthTwips);
    setColumnWidthEverywhere(col, twips::toPixels(widthTwips));
}

void MSFlexGrid::setColAlignment(int col, Qt::Alignment alignment)
{
    alignments_.insert(col, alignment);
    viewport()->update();
}

void MSFlexGrid::setSelectionMode(SelectionMode mode)
{
    selectionMode_ = mode;
    switch (mode) {
    case SelectionMode::Free:
        setSelectionBehavior(QAbstractItemView::SelectItems);
        break;
    case SelectionMode::ByRow:
        setSelectionBehavior(QAbstractItemView::SelectRows);
        break;
    case SelectionMode::ByColumn:
        setSelectionBehavior(QAbstractItemView::SelectColumns);
        break;
    }
}

void MSFlexGrid::setHighLight(HighLight mode)
{
    highLight_ = mode;
    QAbstractItemView::setSelectionMode(mode == HighLight::Never ? QAbstractItemView::NoSelection
                                                                  : QAbstractItemView::SingleSelection);
    if (mode == HighLight::Never)
        clearSelection();
}

void MSFlexGrid::selectBlock(int row1, int col1, int row2, int col2)
{
    // A whole row or column is one selection range, never one item per cell,
    // so selecting a column of a 650,001-row grid stays instant.
    QItemSelection selection;
    const int lastRow = Rows() - 1;
    const int lastCol = Cols() - 1;
    if (selectionMode_ == SelectionMode::ByColumn) {
        row1 = 0;
        row2 = lastRow;
    } else if (selectionMode_ == SelectionMode::ByRow) {
        col1 = 0;
        col2 = lastCol;
    }
    if (lastRow < 0 || lastCol < 0)
        return;
    selection.select(model_->index(std::min(row1, row2), std::min(col1, col2)),
                     model_->index(std::max(row1, row2), std::max(col1, col2)));
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void MSFlexGrid::setCellBackColor(int row, int col, const QColor& color)
{
    cellColors_.insert(FlexGridModel::key(row, col), color);
    model_->cellChanged(row, col);
}

QColor MSFlexGrid::cellBackColor(int row, int col) const
{
    return cellColors_.value(FlexGridModel::key(row, col));
}

void MSFlexGrid::cellChosen(const QModelIndex& index)
{
    // Fixed cells are headings and names: a click on them changes nothing.
    if (!index.isValid() || isFixedCell(index.row(), index.column()))
        return;
    moveCurrent(index.row(), index.column());
    if (highLight_ != HighLight::Never)
        selectBlock(index.row(), index.column(), index.row(), index.column());
    emit Click();
}

void MSFlexGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (!current.isValid() || (current.row() == row_ && current.column() == col_))
        return;
    emit LeaveCell();
    row_ = current.row();
    col_ = current.column();
    emit EnterCell();
}

void MSFlexGrid::keyPressEvent(QKeyEvent* event)
{
    // A handler that uses the key accepts it; others go to the view.
    event->ignore();
    emit KeyPress(event);
    if (!event->isAccepted())
        CellChoiceView::keyPressEvent(event);
}
