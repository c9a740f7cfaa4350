#include "platform/textlineslist.h"

#include "core/host/memoryshortage.h"

#include <QAbstractListModel>

#include <algorithm>

class TextLinesModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : lines_.count();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return {};
        return lines_.line(index.row());
    }

    QString line(int index) const { return lines_.line(index); }

    void setLines(DataTextLines&& lines)
    {
        beginResetModel();
        lines_ = std::move(lines);
        endResetModel();
    }

private:
    DataTextLines lines_;
};

TextLinesList::TextLinesList(QWidget* parent, const QString& name) : QListView(parent), model_(new TextLinesModel(this))
{
    setObjectName(name);
    // Every entry is one line high, so the view need not measure each.
    setUniformItemSizes(true);
    setModel(model_);
}

void TextLinesList::setLines(DataTextLines&& lines) { model_->setLines(std::move(lines)); }

void TextLinesList::clear() { model_->setLines(DataTextLines()); }

int TextLinesList::count() const { return model_->rowCount(); }

QString TextLinesList::List(int index) const { return model_->line(index); }

bool TextLinesList::roomForEntries(int entries)
{
    // The view keeps a 4-byte position for every entry, in a list that grows by doubling: 16 leaves
    // room for its old and new blocks with a margin.
    constexpr std::size_t viewBytesPerEntry = 16;
    return roomLeftFor(std::size_t(std::max(entries, 0)), viewBytesPerEntry);
}
