#include "core/files/datatext.h"

#include "core/files/hostfiles.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

namespace {
// Parts small enough to stay in the processor's cache while they are looked at.
constexpr qint64 dataTextPart = qint64(256) << 10;
// What a text is first given before it has shown itself to be text.
constexpr std::size_t firstReserve = std::size_t(8) << 20;
// The most bytes of text a logger file may give; only a test lowers it.
std::size_t largestLoggerText = largestDataText;
}  // namespace

void lowerLoggerTextBoundForTest(std::size_t bytes) { largestLoggerText = bytes == 0 ? largestDataText : bytes; }

bool startsAsUtf16(QByteArrayView bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

QString utf16Problem()
{
    return QStringLiteral("It is not a text file; it begins as UTF-16 but does not decode as UTF-16.");
}

Utf16Decoder::Utf16Decoder(QByteArrayView mark) : bigEndian_(mark.startsWith("\xFE\xFF")) {}

namespace {

char* appendUtf8(char32_t code, char* into)
{
    if (code < 0x80) {
        *into++ = char(code);
    } else if (code < 0x800) {
        *into++ = char(0xC0 | code >> 6);
        *into++ = char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *into++ = char(0xE0 | code >> 12);
        *into++ = char(0x80 | (code >> 6 & 0x3F));
        *into++ = char(0x80 | (code & 0x3F));
    } else {
        *into++ = char(0xF0 | code >> 18);
        *into++ = char(0x80 | (code >> 12 & 0x3F));
        *into++ = char(0x80 | (code >> 6 & 0x3F));
        *into++ = char(0x80 | (code & 0x3F));
    }
    return into;
}

}  // namespace

qsizetype Utf16Decoder::decode(QByteArrayView bytes, char* into)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    char* const start = into;
    const auto unitOf = [this](unsigned char first, unsigned char second) {
        return char16_t(bigEndian_ ? first << 8 | second : second << 8 | first);
    };
    const auto take = [&](char16_t unit) {
        const bool high = unit >= 0xD800 && unit < 0xDC00;
        const bool low = unit >= 0xDC00 && unit < 0xE000;
        if (heldHighSurrogate_ != 0) {
            if (!low)
                return false;
            into = appendUtf8(0x10000 + (char32_t(heldHighSurrogate_ - 0xD800) << 10) + (unit - 0xDC00), into);
            heldHighSurrogate_ = 0;
        } else if (high) {
            heldHighSurrogate_ = unit;
        } else if (low) {
            return false;
        } else {
            into = appendUtf8(unit, into);
        }
        return true;
    };
    if (heldByte_ && p < end) {
        if (!take(unitOf(*heldByte_, *p++)))
            return -1;
        heldByte_.reset();
    }
    for (; end - p >= 2; p += 2) {
        const char16_t unit = unitOf(p[0], p[1]);
        // Most units of a data file are ASCII.
        if (unit < 0x80 && heldHighSurrogate_ == 0)
            *into++ = char(unit);
        else if (!take(unit))
            return -1;
    }
    if (p < end)
        heldByte_ = *p;
    return into - start;
}

QString nulCharactersProblem()
{
    return QStringLiteral("It is not a text file; it holds NUL characters.");
}

QString decodeEightBitDataText(QByteArrayView bytes)
{
    QString text = decodeUtf8OrWindows1252(bytes);
    // In Windows-1252 the mark's bytes give other characters, so this is UTF-8's mark.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QString decodeDataText(QByteArrayView bytes, QString* notText)
{
    QString text;
    QString problem;
    if (startsAsUtf16(bytes)) {
        Utf16Decoder utf16(bytes);
        QByteArray utf8(qsizetype(Utf16Decoder::utf8Room(std::size_t(bytes.size()))), Qt::Uninitialized);
        const qsizetype size = utf16.decode(bytes.sliced(2), utf8.data());
        if (size < 0 || !utf16.atCharacterEnd())
            problem = utf16Problem();
        else
            text = textOfUtf8(QByteArrayView(utf8.constData(), size));
    } else {
        text = decodeEightBitDataText(bytes);
    }
    if (problem.isEmpty() && text.contains(QChar(0)))
        problem = nulCharactersProblem();
    if (notText)
        *notText = problem;
    return text;
}

QString dataTextTooLarge() { return QStringLiteral("It is larger than the 4 GiB of text a data grid holds."); }

namespace {

// The file's text as it lies (a UTF-16 file's as UTF-8), read part by part; false with the reason
// when it cannot be read or is no text.
bool readText(DataTextReader& reader, QByteArray& text, QString* reason)
{
    text.reserve(qsizetype(std::min<std::size_t>(reader.likelySize(), firstReserve)));
    std::vector<char> part(static_cast<std::size_t>(dataTextPart));
    for (;;) {
        const qint64 count = reader.read(part.data(), dataTextPart);
        if (count == 0)
            return true;
        if (count < 0)
            return false;
        // Checked part by part, so that a file that is no text takes no more memory than came before.
        if (std::memchr(part.data(), 0, std::size_t(count))) {
            *reason = nulCharactersProblem();
            return false;
        }
        // A UTF-16 file's text may pass what its size let through: up to three bytes for two.
        if (std::size_t(text.size()) + std::size_t(count) > largestLoggerText) {
            *reason = dataTextTooLarge();
            return false;
        }
        text.append(part.data(), count);
    }
}

bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Whether the text is valid UTF-8, looked at in parts cut between characters, so that no copy of
// the whole text is made.
bool isUtf8(QByteArrayView text)
{
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = std::min(text.size(), at + qsizetype(dataTextPart));
        for (int step = 0; step < 3 && end < text.size() && isContinuation(text[end]); ++step)
            ++end;
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString decoded = utf8.decode(text.sliced(at, end - at));
        if (utf8.hasError())
            return false;
        at = end;
    }
    return true;
}

bool isLineEnd(char byte) { return byte == '\r' || byte == '\n'; }

// Lines the text holds: CR LF, CR and LF each end one; a last line without an end counts too.
std::size_t lineCount(QByteArrayView text)
{
    std::size_t lines = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (!isLineEnd(text[at]))
            continue;
        ++lines;
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
    }
    return lines + (!text.isEmpty() && !isLineEnd(text.back()) ? 1 : 0);
}

}  // namespace

std::optional<DataTextLines> readDataTextLines(const QString& hostPath, QString* error)
{
    QString reason;
    try {
        QFile file;
        std::optional<DataTextReader> reader;
        if (openRegularFile(file, hostPath, &reason))
            reader.emplace(file, &reason);
        DataTextLines lines;
        if (reader && reader->ok() && readText(*reader, lines.text_, &reason)) {
            lines.utf8_ = reader->utf16() || isUtf8(lines.text_);
            // A UTF-8 mark is a mark only at the start of a file read as UTF-8; a UTF-16 file's was read.
            const qsizetype begin = !reader->utf16() && lines.utf8_ && lines.text_.startsWith("\xEF\xBB\xBF") ? 3 : 0;
            lines.index(begin);
            return lines;
        }
    } catch (const std::length_error&) {
        reason = dataTextTooLarge();
    } catch (const std::exception& failure) {
        if (!isMemoryShortage(failure))
            throw;
        reason = notEnoughMemoryForFile();
    }
    if (error)
        *error = fileError(QStringLiteral("read"), hostPath, reason);
    return std::nullopt;
}

void DataTextLines::index(qsizetype begin)
{
    const QByteArrayView text = QByteArrayView(text_).sliced(begin);
    const std::size_t lines = lineCount(text);
    // The lists and grids that show the lines count them in an int.
    if (lines >= std::size_t(std::numeric_limits<int>::max()))
        throw std::bad_alloc();
    starts_.reserve(lines + 1);
    // Each line end becomes one LF where it lies, the lines moving up over the bytes that go.
    char* const data = text_.data();
    qsizetype written = 0;
    bool lineStarts = true;
    for (qsizetype at = begin; at < text_.size(); ++at) {
        if (lineStarts)
            starts_.push_back(std::uint32_t(written));
        const char byte = data[at];
        lineStarts = isLineEnd(byte);
        data[written++] = lineStarts ? '\n' : byte;
        if (byte == '\r' && at + 1 < text_.size() && data[at + 1] == '\n')
            ++at;
    }
    text_.truncate(written);
    // Every start, the text's end included, is kept in 32 bits.
    if (!lineStarts && std::size_t(written) >= std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("logger text");
    if (!lineStarts)
        text_.append('\n');
    starts_.push_back(std::uint32_t(text_.size()));
    text_.squeeze();
}

std::string_view DataTextLines::bytesOf(int index) const
{
    const std::size_t start = starts_[std::size_t(index)];
    return {text_.constData() + start, starts_[std::size_t(index) + 1] - 1 - start};
}

QString DataTextLines::line(int index) const
{
    const std::string_view bytes = bytesOf(index);
    const QByteArrayView view(bytes.data(), qsizetype(bytes.size()));
    if (!utf8_)
        return decodeWindows1252(view);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return utf8.decode(view);
}

std::string_view DataTextLines::utf8Line(int index, std::string& scratch) const
{
    if (utf8_)
        return bytesOf(index);
    const QByteArray bytes = line(index).toUtf8();
    scratch.assign(bytes.constData(), std::size_t(bytes.size()));
    return scratch;
}

DataTextReader::DataTextReader(QFile& file, QString* error) : file_(file), error_(error)
{
    char start[2] = {};
    const QByteArrayView mark(start, 2);
    const bool utf16 = file_.read(start, 2) == 2 && startsAsUtf16(mark);
    const qint64 size = file_.size();
    if (const auto least = std::size_t(utf16 ? (size - 2) / 2 : size); least >= largestDataText)
        fail(dataTextTooLarge());
    else if (utf16 && size % 2 != 0)
        fail(utf16Problem());
    else if (!file_.seek(utf16 ? 2 : 0))
        fail(file_.errorString());
    else
        ok_ = true;
    if (ok_ && utf16) {
        decoder_.emplace(mark);
        raw_.resize(std::size_t(dataTextPart / 2));
    }
}

std::size_t DataTextReader::likelySize() const
{
    return std::size_t(decoder_ ? file_.size() / 2 : file_.size());
}

qint64 DataTextReader::read(char* into, qint64 most)
{
    if (decoder_)
        return readUtf16(into, most);
    const qint64 count = file_.read(into, most);
    return count < 0 ? fail(file_.errorString()) : count;
}

qint64 DataTextReader::readUtf16(char* into, qint64 most)
{
    while (given_ == decoded_.size()) {
        const qint64 count = file_.read(raw_.data(), qint64(raw_.size()));
        if (count < 0)
            return fail(file_.errorString());
        if (count == 0)
            return decoder_->atCharacterEnd() ? 0 : fail(utf16Problem());
        if (!decode(QByteArrayView(raw_.data(), count)))
            return fail(utf16Problem());
    }
    const std::size_t count = std::min(std::size_t(most), decoded_.size() - given_);
    std::memcpy(into, decoded_.data() + given_, count);
    given_ += count;
    return qint64(count);
}

bool DataTextReader::decode(QByteArrayView bytes)
{
    decoded_.resize(Utf16Decoder::utf8Room(std::size_t(bytes.size())));
    const qsizetype size = decoder_->decode(bytes, decoded_.data());
    decoded_.resize(std::size_t(std::max<qsizetype>(size, 0)));
    given_ = 0;
    return size >= 0;
}

qint64 DataTextReader::fail(const QString& reason)
{
    if (error_)
        *error_ = reason;
    return -1;
}
