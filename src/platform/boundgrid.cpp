/*
 * Shows a data control's last result as a read-only grid whose row 0 holds the headings and stays
 * frozen above the result rows. Refresh, connected to the control by setDataSource, reloads the
 * private Model, which maps each shown column to a result column through shownColumns. Column
 * widths are kept in twips per column index in widthsTwips_ and reapplied after every reload. A
 * chosen cell sets row_ and col_, is highlighted unless HighLight::Never, and then raises Click.
 */
#include "platform/boundgrid.h"

#include "core/database/datacontrol.h"
#include "platform/celldelegate.h"
#include "platform/twips.h"

#include <QHeaderView>

namespace {

// Returns the first column whose name matches without regard to case, or -1 when none does.
int indexOf(const QStringList& columns, const QString& name)
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The result column behind each shown column: the layout's, matched by name (the first of a
// repeated name), or every column in SELECT order when there is no layout or the result lacks
// one of its columns, as the toolkit's grid drops a layout that does not fit its recordset.
QList<int> shownColumns(const QStringList& resultColumns, const QList<BoundColumn>& layout)
{
    QList<int> shown;
    for (const BoundColumn& column : layout) {
        const int at = indexOf(resultColumns, column.name);
        // One missing layout column drops the whole layout: result {ID, NAME} with layout {name,
        // age} gives name→1, then age→-1, so shown is cleared and becomes {0, 1}.
        if (at < 0) {
            shown.clear();
            break;
        }
        shown.append(at);
    }
    // An empty layout also ends here, so every result column is shown.
    if (shown.isEmpty())
        for (int i = 0; i < resultColumns.size(); ++i)
            shown.append(i);
    return shown;
}

}  // namespace

class MSHFlexGrid::Model : public QAbstractTableModel {
public:
    explicit Model(QObject* parent) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // One extra row for the headings: three result rows give a count of 4, and a missing
        // result still gives 1.
        return parent.isValid() ? 0 : static_cast<int>(rows_.size()) + 1;
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(headings_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return text(index.row(), index.column());
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // The heading row cannot be chosen.
        if (index.row() == 0)
            return Qt::ItemIsEnabled;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    QString text(int row, int col) const
    {
        // A row may equal rows_.size() because row 0 is the headings and result row n sits at n.
        if (col < 0 || col >= headings_.size() || row < 0 || row > static_cast<int>(rows_.size()))
            return {};
        if (row == 0)
            return headings_.at(col);
        const QStringList& cells = rows_[static_cast<std::size_t>(row - 1)];
        const int source = sourceColumns_.at(col);
        // A result row shorter than the mapped column reads as empty text.
        return source < cells.size() ? cells.at(source) : QString();
    }

    void load(const odbc::ResultSet* result, const QList<BoundColumn>& layout)
    {
        // The reset brackets the swap, so attached views drop every index into the old data.
        beginResetModel();
        headings_.clear();
        sourceColumns_.clear();
        rows_.clear();
        // Without a result the model keeps no columns and only the heading row.
        if (result) {
            sourceColumns_ = shownColumns(result->columns, layout);
            for (const int source : sourceColumns_)
                headings_.append(result->columns.at(source).toUpper());
            rows_ = result->rows;
        }
        endResetModel();
    }

private:
    QStringList headings_;
    QList<int> sourceColumns_;
    std::vector<QStringList> rows_;
};

MSHFlexGrid::MSHFlexGrid(QWidget* parent, const QString& name) : CellChoiceView(parent), model_(new Model(this))
{
    setObjectName(name);
    setModel(model_);
    setItemDelegate(new CellDelegate(this, CellDelegate::displayText()));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A fixed row height of the font's height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    QAbstractItemView::setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    makePanes();
    // Freezes one row and no columns, so the heading row stays in sight while result rows scroll.
    freeze(1, 0);
}

void MSHFlexGrid::setDataSource(DataControl* control)
{
    // Drops every connection from the old control to this grid, so it no longer refreshes it.
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = control;
    if (source_)
        connect(source_, &DataControl::refreshed, this, &MSHFlexGrid::Refresh);
}

void MSHFlexGrid::setColumnLayout(QList<BoundColumn> layout)
{
    layout_ = std::move(layout);
    // Only positive widths are stored. Widths set earlier for other columns are not cleared and
    // still apply.
    for (int i = 0; i < layout_.size(); ++i)
        if (layout_.at(i).widthTwips > 0)
            widthsTwips_.insert(i, layout_.at(i).widthTwips);
    applyWidths();
}

void MSHFlexGrid::Refresh()
{
    model_->load(source_ ? &source_->result() : nullptr, layout_);
    // A reload leaves no current cell; row_ 0 means no result row is chosen.
    row_ = 0;
    col_ = 0;
    clearSelection();
    // Reapplies the widths because the model reset drops the view's column sizes.
    applyWidths();
}

void MSHFlexGrid::applyWidths()
{
    for (auto it = widthsTwips_.constBegin(); it != widthsTwips_.constEnd(); ++it)
        if (it.key() < model_->columnCount())
            setColumnWidthEverywhere(it.key(), twips::toPixels(it.value()));
}

int MSHFlexGrid::Rows() const { return model_->rowCount(); }
int MSHFlexGrid::Cols() const { return model_->columnCount(); }
QString MSHFlexGrid::TextMatrix(int row, int col) const { return model_->text(row, col); }

int MSHFlexGrid::ColWidth(int col) const
{
    // A stored width is returned exactly as it was set; otherwise the shown pixel width is
    // converted to twips.
    const auto set = widthsTwips_.constFind(col);
    if (set != widthsTwips_.constEnd())
        return *set;
    return twips::fromPixels(givenColumnWidth(col));
}

void MSHFlexGrid::setColWidth(int col, int widthTwips)
{
    widthsTwips_.insert(col, widthTwips);
    setColumnWidthEverywhere(col, twips::toPixels(widthTwips));
}

void MSHFlexGrid::setHighLight(HighLight mode)
{
    highLight_ = mode;
    // Always and WithFocus both allow single selection; only Never turns selection off.
    QAbstractItemView::setSelectionMode(mode == HighLight::Never ? QAbstractItemView::NoSelection
                                                                  : QAbstractItemView::SingleSelection);
    if (mode == HighLight::Never)
        clearSelection();
    else
        highlightChosenRow();
}

// A grid that highlighted nothing while the choice was made (its Click handler turns the
// highlight on) shows the chosen row all the same.
void MSHFlexGrid::highlightChosenRow()
{
    // Row 0 is the heading row, and a stale row_ past the last row selects nothing.
    if (row_ <= 0 || row_ >= Rows())
        return;
    selectionModel()->select(model_->index(row_, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void MSHFlexGrid::cellChosen(const QModelIndex& index)
{
    if (!index.isValid() || index.row() == 0)
        return;
    row_ = index.row();
    col_ = index.column();
    // The row is highlighted and Row and Col are set before Click, so a handler reads the new
    // cell.
    if (highLight_ != HighLight::Never)
        highlightChosenRow();
    emit Click();
}
