/*
 * Holds a tab-separated grid as one span per row (block, offset, size, room) into a few large byte
 * blocks. appendRow and setRow place rows at the end of the last block, each new block twice the
 * size of the one before up to a limit. For a file read whole, storeBytes, widenStore and
 * appendStored keep the lines where they were read into a single block, and widenRows later
 * rewrites them there. setRow first grows a row into spare room next to it, and only otherwise
 * moves it and hands its old place to a neighbour. On Linux, blocks of 2 MiB or more are mapped at
 * huge-page bounds.
 */
#include "core/datafiles/flextable.h"

#include "core/files/textfile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#ifdef __linux__
#include <sys/mman.h>
#endif

#include <new>
#include <stdexcept>

namespace {
// 64 KiB, the size of the first block placeRow makes; each later block doubles the last one's
// capacity, up to largestBlockSize.
constexpr std::size_t firstBlockSize = std::size_t(64) << 10;
constexpr std::size_t largestBlockSize = std::size_t(32) << 20;
// 2 MiB, used both as the alignment of mapped blocks and as the unit large stores are rounded up
// to.
constexpr std::size_t hugePage = std::size_t(2) << 20;

// A large block in whole huge pages: the bytes past the file's end take rows that move.
std::size_t storeCapacity(std::size_t bytes)
{
    // For example, 100 bytes gives 65,536, and 3,000,000 bytes rounds up to 4,194,304 (two huge
    // pages).
    return bytes < hugePage ? std::max(bytes, firstBlockSize) : (bytes + hugePage - 1) / hugePage * hugePage;
}
void checkStoreSize(std::size_t bytes)
{
    // Spans keep offsets in 32 bits, so a store past largestStore is refused before any memory is
    // taken.
    if (bytes > FlexTable::largestStore)
        throw std::length_error("more bytes than a block holds");
}

#ifdef __linux__
// Anonymous memory of size bytes starting at a huge page's bound, so that huge pages can back all
// of it; MAP_FAILED when there is none.
void* hugePageMapping(std::size_t size)
{
    // One huge page more than asked is mapped, so that a huge-page-aligned run of size bytes
    // always fits inside the mapping.
    void* memory = ::mmap(nullptr, size + hugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return memory;
    const auto start = reinterpret_cast<std::uintptr_t>(memory);
    // If the mapping starts 1 MiB past a bound, aligned lies 1 MiB further on. Then 1 MiB is
    // unmapped before it and 2 MiB − 1 MiB = 1 MiB after aligned + size. An already aligned start
    // loses only the whole spare page at the tail.
    const std::uintptr_t aligned = (start + hugePage - 1) / hugePage * hugePage;
    if (aligned > start)
        ::munmap(memory, aligned - start);
    ::munmap(reinterpret_cast<void*>(aligned + size), start + hugePage - aligned);
    ::madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}
#endif

// Faults the bytes in at once, which is far cheaper than page by page.
void populate([[maybe_unused]] char* bytes, [[maybe_unused]] std::size_t size)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    ::madvise(bytes, size, MADV_POPULATE_WRITE);
#endif
}
}  // namespace

// One block of row bytes. Large blocks ask the kernel for huge pages, which
// makes filling a grid from a big file several times faster. Memory is taken
// as it is used, unless the block is to be filled whole (populate).
struct FlexTable::Block {
    Block(std::size_t size, bool filledWhole) : capacity(size), populated(filledWhole)
    {
#ifdef __linux__
        // Only blocks of at least a huge page are mapped; if mapping fails, or on other systems,
        // the block falls back to malloc, which ignores populated.
        if (size >= hugePage) {
            void* memory = hugePageMapping(size);
            if (memory != MAP_FAILED) {
                data = static_cast<char*>(memory);
                mapped = true;
                if (populated)
                    populate(data, size);
                return;
            }
        }
#endif
        data = static_cast<char*>(std::malloc(size));
        if (!data)
            throw std::bad_alloc();
    }
    // Makes the block size bytes long, keeping its bytes; it may move.
    void widen(std::size_t size)
    {
#ifdef __linux__
        if (mapped) {
            // Moved to a huge page's bound, the pages keep their huge pages.
            void* place = hugePageMapping(size);
            if (place == MAP_FAILED)
                throw std::bad_alloc();
            // MREMAP_FIXED moves the old pages onto the fresh aligned mapping, replacing it, so
            // the bytes keep their huge-page alignment; if the move fails the fresh mapping is
            // released and the old block stays intact.
            void* memory = ::mremap(data, capacity, size, MREMAP_MAYMOVE | MREMAP_FIXED, place);
            if (memory == MAP_FAILED) {
                ::munmap(place, size);
                throw std::bad_alloc();
            }
            ::madvise(memory, size, MADV_HUGEPAGE);
            data = static_cast<char*>(memory);
            // Only the added tail is faulted in, since the old bytes were populated when the block
            // was made.
            if (populated)
                populate(data + capacity, size - capacity);
            capacity = size;
            return;
        }
#endif
        void* memory = std::realloc(data, size);
        if (!memory)
            throw std::bad_alloc();
        data = static_cast<char*>(memory);
        capacity = size;
    }
    ~Block()
    {
#ifdef __linux__
        if (mapped) {
            ::munmap(data, capacity);
            return;
        }
#endif
        std::free(data);
    }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    char* data = nullptr;
    std::size_t capacity = 0;
    // Bytes already handed to rows; in a stored block this is the furthest offset + room of any
    // row appended there.
    std::size_t used = 0;
    bool populated = false;  // to be filled whole, so taken from the system at once
    // Chooses munmap or free in the destructor and mremap or realloc in widen.
    bool mapped = false;
};

FlexTable::FlexTable() = default;
FlexTable::~FlexTable() = default;
FlexTable::FlexTable(FlexTable&&) noexcept = default;
FlexTable& FlexTable::operator=(FlexTable&&) noexcept = default;

FlexTable::FlexTable(const FlexTable& other)
{
    // Each row is appended anew, so the copy's rows get fresh room from roomFor and none of the
    // source's free bytes are carried over.
    rows_.reserve(other.rows_.size());
    for (int r = 0; r < other.rowCount(); ++r)
        appendRow(other.row(r));
}

FlexTable& FlexTable::operator=(const FlexTable& other)
{
    // Copies into a temporary, then move-assigns it; self-assignment is skipped.
    if (this != &other)
        *this = FlexTable(other);
    return *this;
}

// Skips col tabs, then takes the text up to the next tab. For "a\tb\tc", col 1 gives "b", and col
// 5 gives empty once the tabs run out.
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

// For "a\tb\tc" with maxCols 2, the second tab is found and "a\tb" is returned. A row with fewer
// tabs comes back whole, and maxCols ≤ 0 gives empty.
std::string_view firstCells(std::string_view row, int maxCols)
{
    std::size_t pos = 0;
    for (int i = 0; i < maxCols; ++i) {
        pos = row.find(FlexTable::separator, pos);
        if (pos == std::string_view::npos)
            return row;
        if (i + 1 == maxCols)
            return row.substr(0, pos);
        ++pos;
    }
    return {};
}

void FlexTable::reserve(std::size_t rows)
{
    rows_.reserve(rows);
#ifdef __linux__
    // The rows of a large file take megabytes, which fill several times faster in huge pages.
    // They are taken as the rows come: the count is only a guess.
    const auto begin = (reinterpret_cast<std::uintptr_t>(rows_.data()) + hugePage - 1) / hugePage * hugePage;
    // Only whole huge pages inside the vector's buffer are advised: the start is rounded up and
    // the end rounded down, so nothing outside the buffer is touched.
    const auto end = reinterpret_cast<std::uintptr_t>(rows_.data() + rows_.capacity()) / hugePage * hugePage;
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

char* FlexTable::storeBytes(std::size_t bytes)
{
    checkStoreSize(bytes);
    // Every row and block is dropped, so the store is always blocks_.front() and every stored span
    // keeps block index 0.
    rows_.clear();
    blocks_.clear();
    blocks_.push_back(std::make_unique<Block>(storeCapacity(bytes), true));
    return blocks_.front()->data;
}

char* FlexTable::widenStore(std::size_t bytes)
{
    checkStoreSize(bytes);
    // Needs a block made by storeBytes; with none, front() is undefined.
    Block& block = *blocks_.front();
    if (bytes > block.capacity)
        block.widen(storeCapacity(bytes));
    return block.data;
}

void FlexTable::appendStored(std::size_t offset, std::size_t size, std::size_t room)
{
    Block& block = *blocks_.front();
    rows_.push_back(
        {0, static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(size), static_cast<std::uint32_t>(room)});
    // used only ever rises, so rows appended out of order still leave it at the furthest byte any
    // row may use.
    block.used = std::max(block.used, offset + room);
}

void FlexTable::widenRows(const std::function<std::size_t(std::string_view)>& sizeAfter,
                          const std::function<void(std::string_view, char*)>& rewrite)
{
    std::size_t growth = 0;
    for (int r = 0; r < rowCount(); ++r)
        growth += sizeAfter(row(r)) - row(r).size();
    if (growth == 0)
        return;
    Block& block = *blocks_.front();
    widenStore(block.used + growth);
    block.used += growth;
    // From the last row back, each row moves by what the rows before it grow, so no row's
    // new place covers bytes of a row not yet rewritten.
    for (int r = rowCount() - 1; r >= 0; --r) {
        Span& span = rows_[static_cast<std::size_t>(r)];
        const std::size_t grown = sizeAfter(row(r)) - span.size;
        growth -= grown;
        // For example, take A at 0 (4 bytes) and B at 5 (3 bytes), growing by 2 and 1, for a total
        // growth of 3. B goes first: growth drops to 2, place is 7, and its bytes move to 8 before
        // being rewritten into 7..10. Then A gets place 0, its bytes move to 2, and it is
        // rewritten into 0..6.
        const std::size_t place = span.offset + growth;
        char* const tail = block.data + place + grown;
        if (tail != block.data + span.offset)
            std::memmove(tail, block.data + span.offset, span.size);
        if (grown > 0)
            rewrite({tail, span.size}, block.data + place);
        span.offset = static_cast<std::uint32_t>(place);
        span.size += static_cast<std::uint32_t>(grown);
        span.room += static_cast<std::uint32_t>(grown);
    }
}

char* FlexTable::placeRow(std::size_t size, std::size_t room, Span& span)
{
    // Only the last block is tried, so free bytes left in earlier blocks are never reused here.
    if (blocks_.empty() || blocks_.back()->capacity - blocks_.back()->used < room) {
        const std::size_t grown = blocks_.empty() ? firstBlockSize
                                                  : std::min(blocks_.back()->capacity * 2, largestBlockSize);
        // A row larger than the next block size gets a block exactly as large as its room.
        blocks_.push_back(std::make_unique<Block>(std::max(grown, room), false));
    }
    Block& block = *blocks_.back();
    span.block = static_cast<std::uint32_t>(blocks_.size() - 1);
    span.offset = static_cast<std::uint32_t>(block.used);
    span.size = static_cast<std::uint32_t>(size);
    span.room = static_cast<std::uint32_t>(room);
    block.used += room;
    return block.data + span.offset;
}

// A negative count empties the table; added spans are zeroed, with room 0 and no bytes.
void FlexTable::setRowCount(int rows) { rows_.resize(static_cast<std::size_t>(std::max(rows, 0))); }

std::string_view FlexTable::row(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const Span& span = rows_[static_cast<std::size_t>(row)];
    // An empty span is answered without touching blocks_, because its block index may name no
    // block, for example after clearCells.
    if (span.size == 0)
        return {};
    return {blocks_[span.block]->data + span.offset, span.size};
}

bool FlexTable::operator==(const FlexTable& other) const
{
    if (rowCount() != other.rowCount())
        return false;
    for (int r = 0; r < rowCount(); ++r)
        if (row(r) != other.row(r))
            return false;
    return true;
}

bool FlexTable::holds(std::string_view bytes) const
{
    return std::any_of(blocks_.begin(), blocks_.end(), [&](const std::unique_ptr<Block>& block) {
        // std::less gives a total order even for pointers into unrelated memory, so a view from
        // outside any block compares safely.
        return std::less_equal<const char*>()(block->data, bytes.data()) &&
               std::less<const char*>()(bytes.data(), block->data + block->capacity);
    });
}

void FlexTable::setRow(int row, std::string_view bytes)
{
    if (row < 0 || row >= rowCount())
        return;
    Span& span = rows_[static_cast<std::size_t>(row)];
    std::string own;
    // A row that fits its room is written where it lies; shrinking keeps the room, leaving spare
    // bytes for later growth.
    if (bytes.size() > span.room) {
        // Making room moves bytes, which may be the very bytes given.
        if (holds(bytes))
            bytes = own.assign(bytes);
        if (!growInPlace(row, bytes.size())) {
            // The old place is saved first, because placeRow overwrites the span.
            const Span place = span;
            placeRow(bytes.size(), roomFor(bytes.size()), span);
            giveUpPlace(row, place);
        }
    }
    if (!bytes.empty())
        std::memmove(blocks_[span.block]->data + span.offset, bytes.data(), bytes.size());
    span.size = static_cast<std::uint32_t>(bytes.size());
}

void FlexTable::takeRoomBefore(int row)
{
    Span& span = rows_[static_cast<std::size_t>(row)];
    if (row == 0 || span.room == 0)
        return;
    Span& before = rows_[static_cast<std::size_t>(row) - 1];
    if (before.room == 0 || before.block != span.block || std::size_t(before.offset) + before.room != span.offset)
        return;
    // For example, before at 0 with room 20 and size 12, and this row at 20 with room 10: spare is
    // 8, before keeps room 12, and the row now starts at 12 with room 18. No byte moves here;
    // setRow writes the whole row afterwards.
    const std::uint32_t spare = before.room - before.size;
    before.room -= spare;
    span.offset -= spare;
    span.room += spare;
}

void FlexTable::giveUpPlace(int row, const Span& place)
{
    // A place with no room never held bytes, so there is nothing to hand on.
    if (place.room == 0)
        return;
    if (row + 1 < rowCount()) {
        Span& next = rows_[static_cast<std::size_t>(row) + 1];
        if (next.room > 0 && next.block == place.block && next.offset == std::size_t(place.offset) + place.room) {
            char* const data = blocks_[place.block]->data;
            // The next row's bytes slide back to the start of the freed place, and it takes that
            // room as well as its own.
            std::memmove(data + place.offset, data + next.offset, next.size);
            next.offset = place.offset;
            next.room += place.room;
            return;
        }
    }
    if (row > 0) {
        Span& before = rows_[static_cast<std::size_t>(row) - 1];
        if (before.room > 0 && before.block == place.block && std::size_t(before.offset) + before.room == place.offset)
            before.room += place.room;
    }
}

bool FlexTable::growInPlace(int row, std::size_t size)
{
    Span& span = rows_[static_cast<std::size_t>(row)];
    // A row with no room has never been placed, so the caller must place it.
    if (span.room == 0)
        return false;
    // Rows are mostly rewritten in order, so the spare room the row before left, or the place of
    // a row that moved, is taken first; the row itself moves back, no other row moves.
    takeRoomBefore(row);
    if (size <= span.room)
        return true;
    const std::size_t need = size - span.room;
    Block& block = *blocks_[span.block];
    const std::size_t end = std::size_t(span.offset) + span.room;
    // The last row of a block takes the block's free bytes.
    if (end == block.used && block.capacity - block.used >= need) {
        block.used += need;
        span.room += static_cast<std::uint32_t>(need);
        return true;
    }
    // The next row, lying right behind, lends its spare room.
    if (row + 1 >= rowCount())
        return false;
    Span& next = rows_[static_cast<std::size_t>(row) + 1];
    if (next.room == 0 || next.block != span.block || next.offset != end || next.room - next.size < need)
        return false;
    if (next.size > 0)
        std::memmove(block.data + next.offset + need, block.data + next.offset, next.size);
    next.offset += static_cast<std::uint32_t>(need);
    next.room -= static_cast<std::uint32_t>(need);
    span.room += static_cast<std::uint32_t>(need);
    return true;
}

void FlexTable::appendRow(std::string_view bytes)
{
    Span span;
    // An empty row takes no block bytes; its span stays zeroed, with room 0.
    if (!bytes.empty())
        std::memcpy(placeRow(bytes.size(), roomFor(bytes.size()), span), bytes.data(), bytes.size());
    rows_.push_back(span);
}

void FlexTable::appendCells(std::string_view bytes, int maxCols) { appendRow(firstCells(bytes, maxCols)); }

std::string_view FlexTable::textUtf8(int row, int col) const
{
    if (col < 0)
        return {};
    return cellOf(this->row(row), col);
}

QString cellTextOf(QString text) { return text.replace(QChar(FlexTable::cellTab), QChar(u'\t')); }

QString FlexTable::text(int row, int col) const
{
    const std::string_view cell = textUtf8(row, col);
    // Kept tabs (NUL bytes) are turned back into tabs after decoding.
    return cellTextOf(textOfUtf8(QByteArrayView(cell.data(), static_cast<qsizetype>(cell.size()))));
}

void setCellText(std::string& row, int col, std::string_view utf8)
{
    if (col < 0)
        return;
    std::size_t start = 0;
    for (int i = 0; i < col; ++i) {
        const std::size_t tab = row.find(FlexTable::separator, start);
        // A short row is padded with tabs: for "a" and col 2 the row becomes "a\t\t" before the
        // text is written.
        if (tab == std::string::npos) {
            row.push_back(FlexTable::separator);
            start = row.size();
        } else {
            start = tab + 1;
        }
    }
    std::size_t end = row.find(FlexTable::separator, start);
    if (end == std::string::npos)
        end = row.size();
    row.replace(start, end - start, utf8);
    // A tab written into a cell is kept as the cell's own, so that no cell moves.
    std::replace(row.begin() + static_cast<std::ptrdiff_t>(start),
                 row.begin() + static_cast<std::ptrdiff_t>(start + utf8.size()), FlexTable::separator,
                 FlexTable::cellTab);
}

void FlexTable::setText(int row, int col, const QString& text)
{
    if (row < 0 || row >= rowCount() || col < 0)
        return;
    // The whole row is rebuilt as a string and stored back through setRow, which decides whether
    // it stays where it lies.
    std::string line(this->row(row));
    const QByteArray utf8 = text.toUtf8();
    setCellText(line, col, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    setRow(row, line);
}

int FlexTable::widestRow() const
{
    std::size_t widest = 0;
    for (int r = 0; r < rowCount(); ++r) {
        const std::string_view bytes = row(r);
        // The count is tabs + 1, so an empty row counts as one cell, and an empty table gives 0.
        widest = std::max(widest, static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), separator)) + 1);
    }
    return static_cast<int>(widest);
}

void FlexTable::clearCells()
{
    // The spans are zeroed to room 0 before the blocks are freed, so no span points into freed
    // memory; each row is placed anew on its next setRow.
    std::fill(rows_.begin(), rows_.end(), Span{});
    blocks_.clear();
}
