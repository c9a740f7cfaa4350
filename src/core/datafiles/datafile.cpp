#include "core/datafiles/datafile.h"

#include "core/files/datatext.h"
#include "core/files/hostfiles.h"
#include "core/files/textfile.h"
#include "core/host/busypointer.h"
#include "core/host/memoryshortage.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The file is read straight into the table and split in one pass; each line's bytes become its
// row where they lie, so a UTF-8 file is never decoded. Only when a byte sequence turns out not
// to be UTF-8 are the rows re-read as Windows-1252, each widened where it lies.

namespace {

constexpr std::size_t maskBits = 64;

// Bit i tells of byte i of a block of up to 64 bytes.
struct BlockMasks {
    std::uint64_t lineEnds = 0;  // CR or LF
    std::uint64_t returns = 0;   // CR
    std::uint64_t tabs = 0;
    std::uint64_t quotes = 0;
    std::uint64_t high = 0;      // 0x80 and above: not ASCII
    std::uint64_t nuls = 0;  // not 0 when the block holds a NUL: the file is no text
};

// std::popcount is a library call where the build assumes no population count instruction.
constexpr int bitCount(std::uint64_t bits)
{
    bits -= (bits >> 1) & 0x5555555555555555;
    bits = (bits & 0x3333333333333333) + ((bits >> 2) & 0x3333333333333333);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return int((bits * 0x0101010101010101) >> 56);
}

constexpr std::uint64_t bitsBelow(std::size_t count)
{
    return count >= maskBits ? ~std::uint64_t(0) : (std::uint64_t(1) << count) - 1;
}

BlockMasks masksOf(const unsigned char* bytes, std::size_t count)
{
    BlockMasks masks;
#if defined(__SSE2__)
    if (count == maskBits) {
        const auto load = [bytes](int part) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * part));
        };
        const __m128i v0 = load(0), v1 = load(1), v2 = load(2), v3 = load(3);
        const auto bits = [](__m128i m0, __m128i m1, __m128i m2, __m128i m3) {
            return std::uint64_t(unsigned(_mm_movemask_epi8(m0))) |
                   std::uint64_t(unsigned(_mm_movemask_epi8(m1))) << 16 |
                   std::uint64_t(unsigned(_mm_movemask_epi8(m2))) << 32 |
                   std::uint64_t(unsigned(_mm_movemask_epi8(m3))) << 48;
        };
        const auto equal = [](__m128i v, char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
        const auto each = [&](char c) { return bits(equal(v0, c), equal(v1, c), equal(v2, c), equal(v3, c)); };
        masks.tabs = each('\t');
        masks.returns = each('\r');
        masks.lineEnds = masks.returns | each('\n');
        masks.quotes = each('"');
        // Bytes beyond ASCII and NUL bytes are rare: the block is looked at whole first.
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(v0, v1), _mm_or_si128(v2, v3))) != 0)
            masks.high = bits(v0, v1, v2, v3);
        const __m128i least = _mm_min_epu8(_mm_min_epu8(v0, v1), _mm_min_epu8(v2, v3));
        masks.nuls = std::uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(least, _mm_setzero_si128()))));
        return masks;
    }
#endif
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t bit = std::uint64_t(1) << i;
        if (bytes[i] == '\t')
            masks.tabs |= bit;
        else if (bytes[i] == '\r')
            masks.returns |= bit;
        else if (bytes[i] == '"')
            masks.quotes |= bit;
        else if (bytes[i] >= 0x80)
            masks.high |= bit;
        else if (bytes[i] == 0)
            masks.nuls |= bit;
        if (bytes[i] == '\r' || bytes[i] == '\n')
            masks.lineEnds |= bit;
    }
    return masks;
}

constexpr std::string_view byteOrderMark("\xEF\xBB\xBF", 3);

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Well-formed UTF-8 as Unicode defines it: no overlong forms, no surrogates, nothing past U+10FFFF.
bool isValidUtf8(std::string_view text)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (std::size_t(end - p) < length || p[1] < low || p[1] > high)
            return false;
        for (std::size_t i = 2; i < length; ++i)
            if (!isContinuation(p[i]))
                return false;
        p += length;
    }
    return true;
}

// UTF-8 of every Windows-1252 byte, taken once from the program's own 1252 codec.
struct Utf8Of1252 {
    std::array<std::array<char, 3>, 256> bytes{};
    std::array<unsigned char, 256> length{};
};

const Utf8Of1252& utf8Of1252()
{
    static const Utf8Of1252 table = [] {
        Utf8Of1252 built;
        for (int byte = 0; byte < 256; ++byte) {
            const char raw = static_cast<char>(byte);
            const QByteArray utf8 = decodeWindows1252(QByteArrayView(&raw, 1)).toUtf8();
            built.length[byte] = static_cast<unsigned char>(utf8.size());
            std::copy(utf8.begin(), utf8.end(), built.bytes[byte].begin());
        }
        return built;
    }();
    return table;
}

std::size_t utf8SizeOf1252(std::string_view bytes)
{
    const Utf8Of1252& table = utf8Of1252();
    std::size_t size = 0;
    for (const char c : bytes)
        size += table.length[static_cast<unsigned char>(c)];
    return size;
}

// Writes the UTF-8 of 1252 bytes front to back, each byte read before its UTF-8 is written, so
// into may run up to the bytes themselves.
void transcode1252(std::string_view bytes, char* into)
{
    const Utf8Of1252& table = utf8Of1252();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        std::memcpy(into, table.bytes[byte].data(), table.length[byte]);
        into += table.length[byte];
    }
}

// Rows a file of this size will likely have, judged by the lines of its first part.
std::size_t estimatedRows(std::string_view firstPart, std::size_t fileSize)
{
    if (firstPart.empty())
        return 0;
    const auto lineFeeds = std::count(firstPart.begin(), firstPart.end(), '\n');
    const auto returns = std::count(firstPart.begin(), firstPart.end(), '\r');
    const double lines = double(std::max(lineFeeds, returns)) + 1.0;
    return std::size_t(lines * double(fileSize) / double(firstPart.size()) * 1.02) + 16;
}

// How lines end outside quoted fields, as the first line ends: after a CR (alone or before an
// LF) a lone LF is a character of its cell; after a lone LF, as files written on Linux end their
// lines, CR LF, CR and LF each end one.
enum class LineEnds { Undecided,
                      Returns,
                      Any };

// Whether the bytes EF BB BF at the text's start may be UTF-8's byte-order mark: not after a
// UTF-16 mark (there they are a U+FEFF of the first cell), nor in a file known to be no UTF-8.
enum class LeadingBytes { MayBeMark,
                          Text };

// Splits the file's bytes, read into the table's own block, into rows where they lie, 64 bytes
// at a time with line ends found by their bits, and tells the code page on the way. A line with
// a quoted field is taken byte by byte from that field on, its cells unquoted where they lie.
class LineSplitter {
public:
    LineSplitter(FlexTable& table, LeadingBytes leading) : table_(table), leading_(leading) {}

    // Splits the bytes read so far (the block may have moved since the last part). Before the
    // file's end it stops a block short, so that the byte after a CR is always in view. False
    // when the file turns out to be no text.
    bool split(char* data, std::size_t end, bool atEnd)
    {
        data_ = data;
        // Looked at before any line is split, as a quoted field's bytes move.
        if (position_ == 0 && !inQuotedLine_)
            markLeads_ = leading_ == LeadingBytes::MayBeMark && std::string_view(data, end).starts_with(byteOrderMark);
        const auto* bytes = reinterpret_cast<const unsigned char*>(data);
        for (;;) {
            if (inQuotedLine_) {
                const Step step = continueQuotedLine(end, atEnd);
                if (step != Step::LineDone)
                    return step == Step::NeedMore;
                continue;
            }
            if (!(atEnd ? position_ < end : position_ + maskBits < end))
                break;
            const std::size_t count = std::min(maskBits, end - position_);
            BlockMasks masks = masksOf(bytes + position_, count);
            if (masks.nuls != 0)
                return false;
            const std::uint64_t quoteStarts = masks.quotes == 0 ? 0 : masks.quotes & fieldStarts(masks);
            if (quoteStarts == 0) {
                scanBlock(position_, end, masks);
                position_ += count;
                continue;
            }
            // What lies before the first quote at a field's start takes the block's way.
            const auto bit = std::size_t(std::countr_zero(quoteStarts));
            keepBitsBelow(masks, bit);
            scanBlock(position_, end, masks);
            position_ += bit;
            startQuotedLine();
        }
        if (atEnd && lineStart_ < end)
            endLine(end, end);
        return true;
    }

    // Whether every line is valid UTF-8.
    bool utf8() const { return utf8_; }
    // Whether the text starts with bytes taken as UTF-8's byte-order mark, which the first row holds.
    bool markLeads() const { return markLeads_; }
    // Whether a quoted field was opened right behind those bytes: in a file of no UTF-8 they are
    // text, and the field is none.
    bool quotedBehindMark() const { return quotedBehindMark_; }
    // Columns past the kept ones that some line gave a value.
    int leftOutColumns() const { return leftOutColumns_; }
    // The heading line's first field past the kept ones, as its bytes lie.
    const std::string& firstLeftOutHeading() const { return firstLeftOutHeading_; }

private:
    enum class Step { NeedMore,
                      NotText,
                      LineDone };

    // Bits of the block's bytes that may start a field: its first when one starts there, and
    // those after a tab or a line end. A few after an LF that is a cell's character come too, and
    // are looked at closer.
    std::uint64_t fieldStarts(const BlockMasks& masks) const
    {
        const bool afterMark = position_ == 0 && markLeads_;
        return (masks.tabs | masks.lineEnds) << 1 | std::uint64_t(fieldStartsAt(position_))
               | std::uint64_t(afterMark) << byteOrderMark.size();
    }
    // Whether a field of the line being read starts at byte at: at the line's start, after a tab,
    // or right behind a UTF-8 file's byte-order mark, which is no part of its first field.
    bool fieldStartsAt(std::size_t at) const
    {
        return at == lineStart_ || (at > lineStart_ && data_[at - 1] == '\t') || behindMark(at);
    }
    bool behindMark(std::size_t at) const { return markLeads_ && lineStart_ == 0 && at == byteOrderMark.size(); }

    static void keepBitsBelow(BlockMasks& masks, std::size_t bit)
    {
        const std::uint64_t kept = bitsBelow(bit);
        masks.lineEnds &= kept;
        masks.returns &= kept;
        masks.tabs &= kept;
        masks.high &= kept;
    }

    std::uint64_t lineEndBits(const BlockMasks& masks) const
    {
        return lineEnds_ == LineEnds::Returns ? masks.returns : masks.lineEnds;
    }
    bool endsLine(char c) const { return c == '\r' || (c == '\n' && lineEnds_ != LineEnds::Returns); }
    void decideLineEnds(char lineEnd)
    {
        if (lineEnds_ == LineEnds::Undecided)
            lineEnds_ = lineEnd == '\r' ? LineEnds::Returns : LineEnds::Any;
    }

    void scanBlock(std::size_t blockStart, std::size_t dataEnd, const BlockMasks& masks)
    {
        // Bits of the block that belong to lines already ended.
        std::uint64_t done = lineStart_ > blockStart ? bitsBelow(lineStart_ - blockStart) : 0;
        std::uint64_t lineEnds = lineEndBits(masks) & ~done;
        while (lineEnds != 0) {
            const int bit = std::countr_zero(lineEnds);
            countCells(masks, bitsBelow(std::size_t(bit)) & ~done, blockStart);
            const std::size_t end = blockStart + std::size_t(bit);
            std::size_t next = end + 1;
            if (data_[end] == '\r' && next < dataEnd && data_[next] == '\n')
                ++next;
            decideLineEnds(data_[end]);
            endLine(end, next);
            done = bitsBelow(next - blockStart);
            lineEnds = lineEndBits(masks) & ~done;
        }
        countCells(masks, ~done, blockStart);
    }

    // Counts the tabs of the current line's bits in the block; the one that ends the kept cells
    // marks the cut.
    void countCells(const BlockMasks& masks, std::uint64_t lineBits, std::size_t blockStart)
    {
        hasHigh_ = hasHigh_ || (masks.high & lineBits) != 0;
        if (tabs_ >= dataFileColumns)
            return;
        std::uint64_t tabs = masks.tabs & lineBits;
        const int count = bitCount(tabs);
        if (tabs_ + count >= dataFileColumns) {
            for (int seen = tabs_ + 1; seen < dataFileColumns; ++seen)
                tabs &= tabs - 1;
            cut_ = blockStart + std::size_t(std::countr_zero(tabs)) - lineStart_;
        }
        tabs_ += count;
    }

    // The rest of the line from position_ is read byte by byte; its bytes move forward over the
    // quotes taken out, so the row stays where the line lies.
    void startQuotedLine()
    {
        inQuotedLine_ = true;
        read_ = position_;
        write_ = position_;
        atFieldStart_ = fieldStartsAt(read_);
        quoteSearch_ = 0;
    }

    Step continueQuotedLine(std::size_t end, bool atEnd)
    {
        for (;;) {
            if (atFieldStart_ && read_ < end && data_[read_] == '"') {
                const std::optional<std::size_t> closing = closingQuote(end, atEnd);
                if (!closing)
                    return Step::NeedMore;
                atFieldStart_ = false;
                quoteSearch_ = 0;
                if (*closing != notQuoted) {
                    quotedBehindMark_ = quotedBehindMark_ || behindMark(read_);
                    if (!copyQuoted(*closing))
                        return Step::NotText;
                    read_ = *closing + 1;
                }
            }
            if (read_ == end) {
                if (!atEnd)
                    return Step::NeedMore;
                finishQuotedLine(end);
                return Step::LineDone;
            }
            const char c = data_[read_];
            if (endsLine(c)) {
                std::size_t next = read_ + 1;
                if (c == '\r' && next == end && !atEnd)
                    return Step::NeedMore;
                if (c == '\r' && next < end && data_[next] == '\n')
                    ++next;
                decideLineEnds(c);
                finishQuotedLine(next);
                return Step::LineDone;
            }
            if (c == 0)
                return Step::NotText;
            if (c == '\t') {
                if (tabs_ + 1 == dataFileColumns)
                    cut_ = write_ - lineStart_;
                tabs_ = std::min(tabs_ + 1, dataFileColumns);
                atFieldStart_ = true;
            } else {
                hasHigh_ = hasHigh_ || static_cast<unsigned char>(c) >= 0x80;
                atFieldStart_ = false;
            }
            data_[write_++] = c;
            ++read_;
        }
    }

    static constexpr std::size_t notQuoted = std::string_view::npos;

    // Where the field starting at read_ with a quote closes; notQuoted when its closing quote is
    // followed by something else than a tab or a line end, or never comes; nothing while the
    // bytes read so far cannot tell.
    std::optional<std::size_t> closingQuote(std::size_t end, bool atEnd)
    {
        for (std::size_t at = std::max(read_ + 1, quoteSearch_);;) {
            const void* found = at < end ? std::memchr(data_ + at, '"', end - at) : nullptr;
            if (!found) {
                quoteSearch_ = end;
                return atEnd ? std::optional(notQuoted) : std::nullopt;
            }
            const auto quote = std::size_t(static_cast<const char*>(found) - data_);
            if (quote + 1 == end) {
                quoteSearch_ = quote;
                return atEnd ? std::optional(quote) : std::nullopt;
            }
            const char after = data_[quote + 1];
            if (after == '"') {
                at = quote + 2;
                continue;
            }
            return after == '\t' || endsLine(after) ? quote : notQuoted;
        }
    }

    // The quoted field's text without its enclosing quotes, each doubled quote made one, and a
    // tab in it kept as the cell's own; false when it holds a NUL.
    bool copyQuoted(std::size_t closing)
    {
        for (std::size_t at = read_ + 1; at < closing; ++at) {
            char c = data_[at];
            if (c == '"')
                ++at;
            else if (c == '\t')
                c = FlexTable::cellTab;
            else if (c == 0)
                return false;
            hasHigh_ = hasHigh_ || static_cast<unsigned char>(c) >= 0x80;
            data_[write_++] = c;
        }
        return true;
    }

    void finishQuotedLine(std::size_t next)
    {
        endLine(write_, next);
        position_ = next;
        inQuotedLine_ = false;
    }

    // The line from lineStart_ to end becomes a row; the next starts at next.
    void endLine(std::size_t end, std::size_t next)
    {
        const std::size_t size = end - lineStart_;
        if (hasHigh_ && utf8_ && !isValidUtf8({data_ + lineStart_, size}))
            utf8_ = false;
        if (cut_ < size)
            noteLeftOut({data_ + lineStart_ + cut_ + 1, size - cut_ - 1});
        table_.appendStored(lineStart_, std::min(size, cut_), next - lineStart_);
        lineStart_ = next;
        tabs_ = 0;
        cut_ = std::string_view::npos;
        hasHigh_ = false;
    }

    // beyond: the line's fields past the kept ones.
    void noteLeftOut(std::string_view beyond)
    {
        if (table_.rowCount() == 0)
            firstLeftOutHeading_ = beyond.substr(0, beyond.find(FlexTable::separator));
        const std::size_t last = beyond.find_last_not_of(FlexTable::separator);
        if (last == std::string_view::npos)
            return;
        const auto fields = 1 + std::count(beyond.begin(), beyond.begin() + std::ptrdiff_t(last), FlexTable::separator);
        leftOutColumns_ = std::max(leftOutColumns_, int(fields));
    }

    FlexTable& table_;
    const LeadingBytes leading_;
    bool markLeads_ = false;
    bool quotedBehindMark_ = false;
    char* data_ = nullptr;
    std::size_t lineStart_ = 0;
    std::size_t position_ = 0;
    LineEnds lineEnds_ = LineEnds::Undecided;
    // The line being scanned: tabs seen, where its kept cells end, whether it has bytes >= 0x80.
    int tabs_ = 0;
    std::size_t cut_ = std::string_view::npos;
    bool hasHigh_ = false;
    bool utf8_ = true;
    // A line read byte by byte: where it is read and written, whether a field starts at read_,
    // and how far a quoted field's closing quote was looked for.
    bool inQuotedLine_ = false;
    std::size_t read_ = 0;
    std::size_t write_ = 0;
    bool atFieldStart_ = false;
    std::size_t quoteSearch_ = 0;
    int leftOutColumns_ = 0;
    std::string firstLeftOutHeading_;
};

// read fills a buffer as QIODevice::read does.
using Read = std::function<qint64(char* into, qint64 most)>;

// A part small enough to stay in the processor's cache until it is split.
constexpr std::size_t part = std::size_t(256) << 10;
// The block's first size: a file found to be no text in its first part has taken no more than
// this. Then it grows in steps up to what the file will likely give (nextCapacity).
constexpr std::size_t firstStep = std::size_t(8) << 20;

// Reads into the table's block on a thread of its own, part by part from done up to the block's
// end, while the caller splits the parts that have come.
class ReaderThread {
public:
    ReaderThread(const Read& read, char* data, std::size_t done, std::size_t capacity)
        : state_(done),
          thread_([this, &read, data, done, capacity](std::stop_token stop) { run(stop, read, data, done, capacity); })
    {
    }

    // Waits until more than seen bytes have come or the reading has ended; the bytes read so
    // far, and whether the reading has ended.
    std::pair<std::size_t, bool> waitPast(std::size_t seen)
    {
        std::uint64_t state = state_.load(std::memory_order_acquire);
        while ((state & ~ended) <= seen && (state & ended) == 0) {
            state_.wait(state, std::memory_order_acquire);
            state = state_.load(std::memory_order_acquire);
        }
        return {std::size_t(state & ~ended), (state & ended) != 0};
    }
    // Ends the reading; whether it failed. An exception the reading met (memory running out) is
    // thrown here, on the caller's thread.
    bool stop()
    {
        thread_.request_stop();
        thread_.join();
        if (exception_)
            std::rethrow_exception(exception_);
        return failed_;
    }

private:
    static constexpr std::uint64_t ended = std::uint64_t(1) << 63;

    void run(const std::stop_token& stop, const Read& read, char* data, std::size_t done, std::size_t capacity)
    {
        try {
            readParts(stop, read, data, done, capacity);
        } catch (...) {
            // Left to escape, it would end the program.
            exception_ = std::current_exception();
        }
        state_.store(state_.load(std::memory_order_relaxed) | ended, std::memory_order_release);
        state_.notify_one();
    }

    void readParts(const std::stop_token& stop, const Read& read, char* data, std::size_t done, std::size_t capacity)
    {
        while (done < capacity && !stop.stop_requested()) {
            const qint64 count = read(data + done, qint64(std::min(part, capacity - done)));
            if (count <= 0) {
                failed_ = count < 0;
                break;
            }
            done += std::size_t(count);
            state_.store(done, std::memory_order_release);
            state_.notify_one();
        }
    }

    std::atomic<std::uint64_t> state_;  // bytes read, and ended
    bool failed_ = false;
    std::exception_ptr exception_;
    std::jthread thread_;
};

// The block's next size, once it is full: eight times as large, up to one byte beyond what the
// file will likely give (so that its end is met without growing), then double. A file found to be
// no text further on has taken at most eight times what came before, not its whole size; smaller
// steps cost a large file's load a third more time, each step being a pause in the reading.
std::size_t nextCapacity(std::size_t capacity, std::size_t likely)
{
    const std::size_t next = capacity < likely ? std::min(capacity * 8, likely) : capacity * 2;
    return capacity < FlexTable::largestStore ? std::min(next, FlexTable::largestStore) : next;
}

// How the reading into the block went.
struct Reading {
    std::size_t done = 0;  // bytes read into the block
    bool ended = false;    // the file's end was met, or it could not be read
    bool failed = false;
    bool text = true;
};

// Reads into the block from reading.done up to capacity, splitting each part while it is still in
// the processor's cache. Much to read is read on a thread of its own meanwhile.
void readIntoBlock(const Read& read, char* data, std::size_t capacity, LineSplitter& splitter, Reading& reading)
{
    if (capacity - reading.done >= 4 * part) {
        ReaderThread reader(read, data, reading.done, capacity);
        for (bool stopped = false; reading.text && !stopped;) {
            std::tie(reading.done, stopped) = reader.waitPast(reading.done);
            reading.text = splitter.split(data, reading.done, false);
        }
        reading.failed = reader.stop();
        reading.ended = reading.failed || reading.done < capacity;
        return;
    }
    while (reading.text && reading.done < capacity) {
        const qint64 count = read(data + reading.done, qint64(std::min(part, capacity - reading.done)));
        reading.failed = count < 0;
        reading.ended = count <= 0;
        if (count <= 0)
            return;
        reading.done += std::size_t(count);
        reading.text = splitter.split(data, reading.done, false);
    }
}

enum class RowsRead { Loaded,
                      Refused,
                      // The file is no UTF-8, so its leading bytes EF BB BF were no mark: it must
                      // be read again taking them as text.
                      MarkWasText };

// Reads the file straight into the table's block, split into rows as the parts come; likely:
// what the file will likely give in all. The block grows in steps as it fills.
RowsRead readRows(const Read& read, std::size_t likely, LeadingBytes leading, FlexTable& table, QString* error,
                  LeftOutColumns* leftOut)
{
    std::size_t capacity = std::min(likely + 1, firstStep);
    char* data = table.storeBytes(capacity);
    LineSplitter splitter(table, leading);
    Reading reading;
    while (reading.text && !reading.ended) {
        if (reading.done == capacity) {
            capacity = nextCapacity(capacity, likely + 1);
            data = table.widenStore(capacity);
            // Rows for the grown block, guessed from the lines of the first part.
            table.reserve(estimatedRows({data, std::min(reading.done, part)}, capacity));
        }
        readIntoBlock(read, data, capacity, splitter, reading);
    }
    if (reading.failed) {
        if (error && error->isEmpty())
            *error = QStringLiteral("The file could not be read.");
        return RowsRead::Refused;
    }
    if (!reading.text || !splitter.split(data, reading.done, true)) {
        if (error)
            *error = nulCharactersProblem();
        return RowsRead::Refused;
    }
    if (!splitter.utf8() && splitter.quotedBehindMark())
        return RowsRead::MarkWasText;
    if (!splitter.utf8())
        table.widenRows(utf8SizeOf1252, transcode1252);
    else if (splitter.markLeads() && reading.done == byteOrderMark.size())
        table.setRowCount(0);  // a file of only the mark is an empty file
    else if (splitter.markLeads())
        table.setRow(0, table.row(0).substr(byteOrderMark.size()));
    if (leftOut && splitter.leftOutColumns() > 0) {
        const std::string& heading = splitter.firstLeftOutHeading();
        leftOut->count = splitter.leftOutColumns();
        leftOut->firstHeading = cellTextOf(splitter.utf8() ? textOfUtf8(QByteArrayView(heading.data(), qsizetype(heading.size())))
                                                           : decodeWindows1252(QByteArrayView(heading.data(), qsizetype(heading.size()))));
    }
    return RowsRead::Loaded;
}

static_assert(FlexTable::largestStore == largestDataText, "a data file's text is what the grid holds");

}  // namespace

bool loadDataFile(const QString& hostPath, FlexTable& table, QString* error, LeftOutColumns* leftOut)
{
    table = FlexTable();
    if (leftOut)
        *leftOut = {};
    if (!checkRegularFile(hostPath, error))
        return false;
    QFile file(hostPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    try {
        DataTextReader text(file, error);
        if (!text.ok())
            return false;
        const Read read = [&](char* into, qint64 most) { return text.read(into, most); };
        RowsRead rows = readRows(read, text.likelySize(), text.utf16() ? LeadingBytes::Text : LeadingBytes::MayBeMark,
                                 table, error, leftOut);
        // Rare: a file of no UTF-8 that starts as if with UTF-8's mark and a quote.
        if (rows == RowsRead::MarkWasText) {
            table = FlexTable();
            if (file.seek(0))
                rows = readRows(read, text.likelySize(), LeadingBytes::Text, table, error, leftOut);
            else if (error)
                *error = file.errorString();
        }
        if (rows == RowsRead::Loaded)
            return true;
    } catch (const std::length_error&) {
        if (error)
            *error = dataTextTooLarge();
    } catch (const std::exception& failure) {
        if (!isMemoryShortage(failure))
            throw;
        if (error)
            *error = notEnoughMemoryForFile();
    }
    table = FlexTable();
    return false;
}

QString unreadableDataFileNotice(const QString& shownPath, const QString& reason)
{
    return QStringLiteral("The file %1 could not be read: %2").arg(shownPath, reason);
}

bool loadChosenDataFile(const QString& shownPath, const QByteArray& hostPath, FlexTable& table, QString* failure,
                        LeftOutColumns* leftOut)
{
    const ReadableFile file(hostPath);
    QString error = file.error();
    bool loaded = false;
    if (file.ok()) {
        const BusyPointer busy;
        loaded = loadDataFile(file.path(), table, &error, leftOut);
    }
    if (!loaded && failure)
        *failure = unreadableDataFileNotice(shownPath, error);
    return loaded;
}

QString leftOutNotice(const LeftOutColumns& leftOut)
{
    if (leftOut.count == 0)
        return {};
    const QString first = leftOut.firstHeading.trimmed().isEmpty()
                              ? QStringLiteral("column %1").arg(dataFileColumns + 1)
                              : QStringLiteral("column %1 (\"%2\")").arg(dataFileColumns + 1).arg(leftOut.firstHeading);
    return QStringLiteral("The file has more columns than the %1 a data grid holds: %2 from %3 on %4 left out and %5 "
                          "not converted.")
        .arg(dataFileColumns)
        .arg(leftOut.count == 1 ? QStringLiteral("1 column") : QStringLiteral("%1 columns").arg(leftOut.count), first,
             leftOut.count == 1 ? QStringLiteral("was") : QStringLiteral("were"),
             leftOut.count == 1 ? QStringLiteral("is") : QStringLiteral("are"));
}
