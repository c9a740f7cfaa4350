#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

// The cells of a text grid, stored compactly: one UTF-8 string per row with
// the cells separated by tabs. A grid of 650,001 rows x 50 columns then takes
// about the size of the file it was read from.
class FlexTable {
public:
    static constexpr char separator = '\t';

    int rowCount() const { return static_cast<int>(rows_.size()); }
    void setRowCount(int rows);

    // Cell text; an absent cell is empty.
    QString text(int row, int col) const;
    std::string_view textUtf8(int row, int col) const;
    void setText(int row, int col, const QString& text);

    // Appends a row from tab-separated cells (UTF-8), keeping at most maxCols cells.
    void appendRow(std::string row, int maxCols);
    // The widest row's cell count.
    int widestRow() const;
    void clearCells();
    void reserve(std::size_t rows) { rows_.reserve(rows); }

    const std::string& rawRow(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    std::string& rawRow(int row) { return rows_[static_cast<std::size_t>(row)]; }

private:
    std::vector<std::string> rows_;
};

// The cell at col of a tab-separated row (empty when the row is shorter).
std::string_view cellOf(std::string_view row, int col);
// Cuts a tab-separated row after maxCols cells.
void keepCells(std::string& row, int maxCols);
