#include "shared/datafile.h"

#include "platform/busypointer.h"
#include "platform/hostfiles.h"
#include "platform/textfile.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The file is read in large blocks and split in one pass; each line's bytes become its row
// as they are, so a UTF-8 file is never decoded. Only when a byte sequence turns out not to be
// UTF-8 are the rows re-read as Windows-1252, those before it and all after it.

namespace {

constexpr std::size_t blockSize = std::size_t(1) << 20;

constexpr std::size_t maskBits = 64;

// Bit i tells of byte i of a block of up to 64 bytes.
struct BlockMasks {
    std::uint64_t lineEnds = 0;  // CR or LF
    std::uint64_t tabs = 0;
    std::uint64_t high = 0;      // 0x80 and above: not ASCII
    std::uint64_t nuls = 0;      // NUL: the file is no text
};

constexpr std::uint64_t bitsBelow(std::size_t count)
{
    return count >= maskBits ? ~std::uint64_t(0) : (std::uint64_t(1) << count) - 1;
}

BlockMasks masksOf(const unsigned char* bytes, std::size_t count)
{
    BlockMasks masks;
#if defined(__SSE2__)
    if (count == maskBits) {
        const __m128i tab = _mm_set1_epi8('\t');
        const __m128i carriageReturn = _mm_set1_epi8('\r');
        const __m128i lineFeed = _mm_set1_epi8('\n');
        const __m128i nul = _mm_setzero_si128();
        for (int part = 0; part < 4; ++part) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * part));
            const auto bitsOf = [part](__m128i matches) {
                return std::uint64_t(unsigned(_mm_movemask_epi8(matches))) << (16 * part);
            };
            masks.tabs |= bitsOf(_mm_cmpeq_epi8(v, tab));
            masks.lineEnds |= bitsOf(_mm_or_si128(_mm_cmpeq_epi8(v, carriageReturn), _mm_cmpeq_epi8(v, lineFeed)));
            masks.high |= bitsOf(v);
            masks.nuls |= bitsOf(_mm_cmpeq_epi8(v, nul));
        }
        return masks;
    }
#endif
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t bit = std::uint64_t(1) << i;
        if (bytes[i] == '\t')
            masks.tabs |= bit;
        else if (bytes[i] == '\r' || bytes[i] == '\n')
            masks.lineEnds |= bit;
        else if (bytes[i] >= 0x80)
            masks.high |= bit;
        else if (bytes[i] == 0)
            masks.nuls |= bit;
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

bool hasHighByte(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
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

std::string transcode1252(std::string_view bytes)
{
    const Utf8Of1252& table = utf8Of1252();
    std::size_t size = 0;
    for (const char c : bytes)
        size += table.length[static_cast<unsigned char>(c)];
    std::string utf8(size, '\0');
    char* out = utf8.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        std::memcpy(out, table.bytes[byte].data(), table.length[byte]);
        out += table.length[byte];
    }
    return utf8;
}

// Turns the lines of the file into rows and settles the code page on the way.
class RowSink {
public:
    explicit RowSink(FlexTable& table) : table_(table) {}

    // line: the whole line without its line end; kept: its first dataFileColumns cells.
    void add(std::string_view line, std::string_view kept, bool hasHigh)
    {
        const bool firstRow = table_.rowCount() == 0;
        if (hasHigh && utf8_ && !isValidUtf8(line))
            switchTo1252();
        if (!hasHigh) {
            table_.appendRow(kept);
        } else if (!utf8_) {
            table_.appendRow(transcode1252(kept));
        } else {
            if (firstRow && kept.substr(0, byteOrderMark.size()) == byteOrderMark) {
                kept.remove_prefix(byteOrderMark.size());
                byteOrderMarkDropped_ = true;
            }
            table_.appendRow(kept);
        }
    }

private:

    // The rows read so far were valid UTF-8 but the file is not: read them again as 1252.
    void switchTo1252()
    {
        utf8_ = false;
        for (int row = 0; row < table_.rowCount(); ++row) {
            const std::string_view bytes = table_.row(row);
            if (hasHighByte(bytes))
                table_.setRow(row, transcode1252(bytes));
        }
        if (byteOrderMarkDropped_)
            table_.setRow(0, transcode1252(byteOrderMark) + std::string(table_.row(0)));
    }

    FlexTable& table_;
    bool utf8_ = true;
    bool byteOrderMarkDropped_ = false;
};

// Rows a file of this size will likely have, judged by the lines of its first block.
std::size_t estimatedRows(std::string_view firstBlock, qint64 fileSize)
{
    if (firstBlock.empty() || fileSize <= 0)
        return 0;
    const auto lineFeeds = std::count(firstBlock.begin(), firstBlock.end(), '\n');
    const auto returns = std::count(firstBlock.begin(), firstBlock.end(), '\r');
    const double lines = double(std::max(lineFeeds, returns)) + 1.0;
    return std::size_t(lines * double(fileSize) / double(firstBlock.size()) * 1.02) + 16;
}

// Splits the file into lines, block by block. A line that runs past the end of the block is
// moved to the front of the buffer and completed by the next read; the buffer grows only for a
// line longer than itself.
class LineReader {
public:
    // read fills a buffer as QIODevice::read does; size is what it will likely give in all.
    using Read = std::function<qint64(char* into, qint64 most)>;

    LineReader(Read read, qint64 size, FlexTable& table)
        : read_(std::move(read)), size_(size), table_(table), sink_(table), buffer_(blockSize)
    {
    }

    bool readAll(QString* error)
    {
        while (fill(error) && scan())
            ;
        if (notText_ && error)
            *error = nulCharactersProblem();
        if (readFailed_ || notText_)
            return false;
        if (lineStart_ < dataEnd_)
            endLine(dataEnd_);
        return true;
    }

private:
    // Reads the next block after the unfinished line; false at the end of the file or on failure.
    bool fill(QString* error)
    {
        if (atEnd_)
            return false;
        const std::size_t unfinished = dataEnd_ - lineStart_;
        if (lineStart_ > 0)
            std::memmove(buffer_.data(), buffer_.data() + lineStart_, unfinished);
        if (unfinished > buffer_.size() / 2)
            buffer_.resize(buffer_.size() * 2);
        lineStart_ = 0;
        position_ = unfinished;
        dataEnd_ = unfinished;

        const qint64 count = read_(buffer_.data() + dataEnd_, qint64(buffer_.size() - dataEnd_));
        if (count < 0) {
            readFailed_ = true;
            if (error && error->isEmpty())
                *error = QStringLiteral("The file could not be read.");
            return false;
        }
        if (count == 0) {
            atEnd_ = true;
            return false;
        }
        if (firstBlock_) {
            firstBlock_ = false;
            // The rows take the file's bytes and their room for rewrites: one block, taken at once.
            const std::size_t rows = estimatedRows({buffer_.data(), std::size_t(count)}, size_);
            table_.reserve(rows);
            if (size_ > 0)
                table_.reserveBytes(std::size_t(size_) + std::size_t(size_) / 8 + 8 * rows);
        }
        dataEnd_ += std::size_t(count);
        // A CR at the end of the last block may have its LF at the start of this one.
        if (lineFeedMayFollow_ && buffer_[position_] == '\n')
            lineStart_ = ++position_;
        lineFeedMayFollow_ = false;
        return true;
    }

    // Goes through the buffer 64 bytes at a time, line ends found by their bits; false when
    // the file turns out to be no text.
    bool scan()
    {
        const auto* bytes = reinterpret_cast<const unsigned char*>(buffer_.data());
        while (position_ < dataEnd_) {
            const std::size_t blockStart = position_;
            const std::size_t count = std::min(maskBits, dataEnd_ - blockStart);
            const BlockMasks masks = masksOf(bytes + blockStart, count);
            if (masks.nuls != 0) {
                notText_ = true;
                return false;
            }
            scanBlock(blockStart, masks);
            position_ = blockStart + count;
        }
        return true;
    }

    void scanBlock(std::size_t blockStart, const BlockMasks& masks)
    {
        // Bits of the block that belong to lines already ended.
        std::uint64_t done = lineStart_ > blockStart ? bitsBelow(lineStart_ - blockStart) : 0;
        std::uint64_t lineEnds = masks.lineEnds & ~done;
        while (lineEnds != 0) {
            const int bit = std::countr_zero(lineEnds);
            countCells(masks, bitsBelow(std::size_t(bit)) & ~done, blockStart);
            const std::size_t end = blockStart + std::size_t(bit);
            std::size_t next = end + 1;
            if (buffer_[end] == '\r') {
                if (next == dataEnd_)
                    lineFeedMayFollow_ = true;
                else if (buffer_[next] == '\n')
                    ++next;
            }
            endLine(end);
            lineStart_ = next;
            done = bitsBelow(next - blockStart);
            lineEnds &= ~done;
        }
        countCells(masks, ~done, blockStart);
    }

    // Counts the tabs of the current line's bits in the block; the one that ends the kept cells
    // marks the cut.
    void countCells(const BlockMasks& masks, std::uint64_t lineBits, std::size_t blockStart)
    {
        std::uint64_t tabs = masks.tabs & lineBits;
        const int count = std::popcount(tabs);
        if (tabs_ < dataFileColumns && tabs_ + count >= dataFileColumns) {
            for (int seen = tabs_ + 1; seen < dataFileColumns; ++seen)
                tabs &= tabs - 1;
            cut_ = blockStart + std::size_t(std::countr_zero(tabs)) - lineStart_;
        }
        tabs_ += count;
        hasHigh_ = hasHigh_ || (masks.high & lineBits) != 0;
    }

    void endLine(std::size_t end)
    {
        const std::string_view line(buffer_.data() + lineStart_, end - lineStart_);
        sink_.add(line, line.substr(0, cut_), hasHigh_);
        tabs_ = 0;
        cut_ = std::string_view::npos;
        hasHigh_ = false;
    }

    Read read_;
    qint64 size_;
    FlexTable& table_;
    RowSink sink_;
    std::vector<char> buffer_;
    std::size_t lineStart_ = 0;
    std::size_t position_ = 0;
    std::size_t dataEnd_ = 0;
    // The line being scanned: tabs seen, where its kept cells end, whether it has bytes >= 0x80.
    int tabs_ = 0;
    std::size_t cut_ = std::string_view::npos;
    bool hasHigh_ = false;
    bool lineFeedMayFollow_ = false;
    bool firstBlock_ = true;
    bool atEnd_ = false;
    bool readFailed_ = false;
    bool notText_ = false;
};

// A UTF-16 file is decoded whole and its text read as UTF-8.
bool readUtf16(QFile& file, FlexTable& table, QString* error)
{
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QString notText;
    const QByteArray utf8 = decodeDataText(bytes, &notText).toUtf8();
    if (!notText.isEmpty()) {
        if (error)
            *error = notText;
        return false;
    }
    qsizetype done = 0;
    const auto read = [&](char* into, qint64 most) {
        const qint64 count = std::min<qint64>(most, utf8.size() - done);
        std::memcpy(into, utf8.constData() + done, std::size_t(count));
        done += count;
        return count;
    };
    return LineReader(read, utf8.size(), table).readAll(error);
}

}  // namespace

bool loadDataFile(const QString& hostPath, FlexTable& table, QString* error)
{
    table = FlexTable();
    if (!checkRegularFile(hostPath, error))
        return false;
    QFile file(hostPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    try {
        char start[2];
        const bool utf16 = file.peek(start, 2) == 2 && startsAsUtf16(QByteArrayView(start, 2));
        const auto read = [&file, error](char* into, qint64 most) {
            const qint64 count = file.read(into, most);
            if (count < 0 && error)
                *error = file.errorString();
            return count;
        };
        if (utf16 ? readUtf16(file, table, error) : LineReader(read, file.size(), table).readAll(error))
            return true;
    } catch (const std::bad_alloc&) {
        if (error)
            *error = QStringLiteral("There is not enough memory to hold the whole file.");
    }
    table = FlexTable();
    return false;
}

bool loadChosenDataFile(const QString& shownPath, const QByteArray& hostPath, FlexTable& table, QString* failure)
{
    const ReadableFile file(hostPath);
    QString error = file.error();
    bool loaded = false;
    if (file.ok()) {
        const BusyPointer busy;
        loaded = loadDataFile(file.path(), table, &error);
    }
    if (!loaded && failure)
        *failure = QStringLiteral("The file %1 could not be read: %2").arg(shownPath, error);
    return loaded;
}
