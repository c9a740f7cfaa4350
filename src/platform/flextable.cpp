/*
 * Holds a grid's cells as one tab-separated UTF-8 string per row, so reading a cell walks its
 * row's separators and writing one splices bytes in place. setText first grows a short row with
 * empty cells. appendRow cuts an incoming row to maxCols cells with keepCells. Reads out of range
 * return empty, and writes out of range do nothing.
 */
#include "platform/flextable.h"

#include <algorithm>

// Skips col separators and ends at the next one; for "a\tb\tc", col 1 gives "b" and col 3 gives an
// empty view.
std::string_view cellOf(std::string_view row, int col)
{
    std::size_t start = 0;
    for (int i = 0; i < col; ++i) {
        const std::size_t tab = row.find(FlexTable::separator, start);
        if (tab == std::string_view::npos)
            return {};
        start = tab + 1;
    }
    const std::size_t end = row.find(FlexTable::separator, start);
    return row.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// For "a\tb\tc" with maxCols 2, the second tab is found at 3 and the row becomes "a\tb". A row
// with fewer cells, or a maxCols of zero or less, stays whole.
void keepCells(std::string& row, int maxCols)
{
    std::size_t pos = 0;
    for (int i = 0; i < maxCols; ++i) {
        pos = row.find(FlexTable::separator, pos);
        if (pos == std::string::npos)
            return;
        if (i + 1 == maxCols) {
            row.resize(pos);
            return;
        }
        ++pos;
    }
}

void FlexTable::setRowCount(int rows)
{
    rows_.resize(static_cast<std::size_t>(std::max(rows, 0)));
}

std::string_view FlexTable::textUtf8(int row, int col) const
{
    if (row < 0 || row >= rowCount() || col < 0)
        return {};
    return cellOf(rows_[static_cast<std::size_t>(row)], col);
}

QString FlexTable::text(int row, int col) const
{
    const std::string_view cell = textUtf8(row, col);
    return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
}

void FlexTable::setText(int row, int col, const QString& text)
{
    if (row < 0 || row >= rowCount() || col < 0)
        return;
    std::string& line = rows_[static_cast<std::size_t>(row)];
    // Find the cell's bounds, adding separators when the row is shorter.
    std::size_t start = 0;
    for (int i = 0; i < col; ++i) {
        const std::size_t tab = line.find(separator, start);
        // Writing col 2 of "a" appends two tabs, giving "a\t\t" with start at its end.
        if (tab == std::string::npos) {
            line.push_back(separator);
            start = line.size();
        } else {
            start = tab + 1;
        }
    }
    std::size_t end = line.find(separator, start);
    if (end == std::string::npos)
        end = line.size();
    QByteArray utf8 = text.toUtf8();
    // A cell never holds the separator itself.
    std::replace(utf8.begin(), utf8.end(), separator, ' ');
    line.replace(start, end - start, utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

void FlexTable::appendRow(std::string row, int maxCols)
{
    keepCells(row, maxCols);
    rows_.push_back(std::move(row));
}

int FlexTable::widestRow() const
{
    std::size_t widest = 0;
    for (const std::string& row : rows_)
        widest = std::max(widest, static_cast<std::size_t>(std::count(row.begin(), row.end(), separator)) + 1);
    return static_cast<int>(widest);
}

void FlexTable::clearCells()
{
    for (std::string& row : rows_)
        row.clear();
}
