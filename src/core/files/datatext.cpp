#include "core/files/datatext.h"

#include <algorithm>
#include <cstring>

namespace {
// Parts small enough to stay in the processor's cache while they are looked at.
constexpr qint64 dataTextPart = qint64(256) << 10;
}  // namespace

QString dataTextTooLarge() { return QStringLiteral("It is larger than the 4 GiB of text a data grid holds."); }

QString notEnoughMemoryForFile() { return QStringLiteral("There is not enough memory to hold the whole file."); }

std::optional<QString> readDataText(QFile& file, QString* reason)
{
    DataTextReader reader(file, reason);
    if (!reader.ok())
        return std::nullopt;
    QByteArray bytes;  // the UTF-8 of a UTF-16 file, else the file's own bytes
    std::vector<char> part(static_cast<std::size_t>(dataTextPart));
    for (;;) {
        const qint64 count = reader.read(part.data(), dataTextPart);
        if (count == 0)
            break;
        if (count < 0)
            return std::nullopt;
        // Checked part by part, so that a file that is no text takes no more memory than came before.
        if (std::memchr(part.data(), 0, std::size_t(count))) {
            *reason = nulCharactersProblem();
            return std::nullopt;
        }
        bytes.append(part.data(), count);
    }
    return reader.utf16() ? textOfUtf8(bytes) : decodeEightBitDataText(bytes);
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
