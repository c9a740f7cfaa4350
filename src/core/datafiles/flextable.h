#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The cells of a text grid, stored compactly: each row is one run of UTF-8
// bytes with the cells separated by tabs, and the runs lie in a few large
// blocks; a file is read straight into one, its lines becoming the rows where
// they lie. A grid of 650,001 rows x 50 columns takes about the size of the
// file it was read from, and loading it makes no allocation per row.
class FlexTable {
public:
    static constexpr char separator = '\t';
    // A tab inside a cell is kept as NUL, which no loaded text holds, so that no cell moves;
    // text() and cellTextOf give it back as a tab.
    static constexpr char cellTab = '\0';
    // The most bytes a block read from a file holds (offsets are 32-bit); more throw std::length_error.
    static constexpr std::size_t largestStore = 0xFFFFFFFF;

    FlexTable();
    ~FlexTable();
    FlexTable(FlexTable&&) noexcept;
    FlexTable& operator=(FlexTable&&) noexcept;
    // A copy holds the same rows, packed anew.
    FlexTable(const FlexTable& other);
    FlexTable& operator=(const FlexTable& other);

    int rowCount() const { return static_cast<int>(rows_.size()); }
    // Rows added are empty; rows cut off are forgotten.
    void setRowCount(int rows);
    // Room for this many rows, taken from the system at once.
    void reserve(std::size_t rows);
    // A file read straight into the table: storeBytes gives an empty table one block of this
    // many bytes, taken from the system at once, for the caller to read the file into; the rows
    // appended by appendStored lie in it where they were read, so no byte is copied twice.
    char* storeBytes(std::size_t bytes);
    // Widens that block, taking the new bytes from the system at once too, which may move it;
    // the rows in it keep their bytes.
    char* widenStore(std::size_t bytes);
    // Appends a row of size bytes lying in the block at offset. Room counts those bytes and the
    // ones behind them that no row needs (a line end, cells not kept), which the row may grow into.
    void appendStored(std::size_t offset, std::size_t size, std::size_t room);
    // Rewrites every row of a table filled by appendStored where it lies, each into
    // sizeAfter(row) bytes, no fewer than it has; the block is widened once for all of them.
    // rewrite(row, into) gets the row's bytes moved to the end of its new place and writes the
    // new bytes front to back, as long as no byte is written before the bytes ahead of it are read.
    void widenRows(const std::function<std::size_t(std::string_view)>& sizeAfter,
                   const std::function<void(std::string_view, char*)>& rewrite);

    // A row's tab-separated bytes.
    std::string_view row(int row) const;
    // Whether both tables hold the same rows, byte for byte, wherever they lie.
    bool operator==(const FlexTable& other) const;
    // A row made longer than its room takes the spare room of the row before it, or that of the
    // row behind it, which moves that row's bytes; or the row moves elsewhere and leaves its place
    // to the row behind it, which moves that row's bytes too. Every other row stays where it lies.
    void setRow(int row, std::string_view bytes);
    // Appends a row as it is.
    void appendRow(std::string_view bytes);
    // Appends a row, keeping at most maxCols cells.
    void appendCells(std::string_view bytes, int maxCols);

    // Cell text; an absent cell is empty.
    QString text(int row, int col) const;
    std::string_view textUtf8(int row, int col) const;
    void setText(int row, int col, const QString& text);

    // The widest row's cell count.
    int widestRow() const;
    // Empties every cell, keeping the rows.
    void clearCells();

private:
    struct Span {
        std::uint32_t block = 0;
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
        std::uint32_t room = 0;  // bytes the row may grow to where it lies
    };
    struct Block;

    char* placeRow(std::size_t size, std::size_t room, Span& span);
    // Widens a row's room to size where it lies, when the bytes around it are free.
    bool growInPlace(int row, std::size_t size);
    // Takes the spare room of the row lying right before this one.
    void takeRoomBefore(int row);
    // Gives a row's place to the row lying right behind it, or else to the one right before.
    void giveUpPlace(int row, const Span& place);
    bool holds(std::string_view bytes) const;
    // Room given to a row beyond its bytes, so that rewriting a few of its
    // cells (a padded time, a filled id) keeps it where it lies.
    static std::size_t roomFor(std::size_t size) { return size + size / 8 + 8; }

    std::vector<Span> rows_;
    std::vector<std::unique_ptr<Block>> blocks_;
};

// A cell's text with its kept tabs given back.
QString cellTextOf(QString text);

// The cell at col of a tab-separated row (empty when the row is shorter).
std::string_view cellOf(std::string_view row, int col);
// The leading part of a tab-separated row that holds its first maxCols cells.
std::string_view firstCells(std::string_view row, int maxCols);
// Puts text into cell col of a tab-separated row, adding cells when the row is shorter.
void setCellText(std::string& row, int col, std::string_view utf8);
