#include "core/files/datatext.h"

#include <algorithm>
#include <cstring>

namespace {
// Parts small enough to stay in the processor's cache while they are looked at.
constexpr qint64 dataTextPart = qint64(256) << 10;
}  // namespace

QString dataTextTooLarge() { return QStringLiteral("It is larger than the 4 GiB of text a data grid holds."); }

QString dataTextSizeProblem(qint64 fileSize, bool utf16)
{
    const auto least = std::size_t(utf16 ? (fileSize - 2) / 2 : fileSize);
    if (least >= largestDataText)
        return dataTextTooLarge();
    if (utf16 && fileSize % 2 != 0)
        return utf16Problem();
    return {};
}

QString notEnoughMemoryForFile() { return QStringLiteral("There is not enough memory to hold the whole file."); }

std::optional<QString> readDataText(QFile& file, QString* reason)
{
    char start[2] = {};
    const QByteArrayView mark(start, 2);
    const bool utf16 = file.read(start, 2) == 2 && startsAsUtf16(mark);
    if (*reason = dataTextSizeProblem(file.size(), utf16); !reason->isEmpty())
        return std::nullopt;
    if (!file.seek(utf16 ? 2 : 0)) {
        *reason = file.errorString();
        return std::nullopt;
    }
    Utf16FileReader utf16Reader(file, mark, reason);
    QByteArray bytes;  // the UTF-8 of a UTF-16 file, else the file's own bytes
    std::vector<char> part(static_cast<std::size_t>(dataTextPart));
    for (;;) {
        const qint64 count =
            utf16 ? utf16Reader.read(part.data(), dataTextPart) : file.read(part.data(), dataTextPart);
        if (count == 0)
            break;
        if (count < 0) {
            if (!utf16)
                *reason = file.errorString();
            return std::nullopt;
        }
        // Checked part by part, so that a file that is no text takes no more memory than came before.
        if (std::memchr(part.data(), 0, std::size_t(count))) {
            *reason = nulCharactersProblem();
            return std::nullopt;
        }
        bytes.append(part.data(), count);
    }
    return utf16 ? QString::fromUtf8(bytes) : decodeUtf8OrWindows1252(bytes);
}

Utf16FileReader::Utf16FileReader(QFile& file, QByteArrayView mark, QString* error)
    : file_(file), decoder_(mark), error_(error), raw_(std::size_t(dataTextPart / 2))
{
}

qint64 Utf16FileReader::read(char* into, qint64 most)
{
    while (given_ == decoded_.size()) {
        const qint64 count = file_.read(raw_.data(), qint64(raw_.size()));
        if (count < 0)
            return fail(file_.errorString());
        if (count == 0)
            return decoder_.atCharacterEnd() ? 0 : fail(utf16Problem());
        if (!decode(QByteArrayView(raw_.data(), count)))
            return fail(utf16Problem());
    }
    const std::size_t count = std::min(std::size_t(most), decoded_.size() - given_);
    std::memcpy(into, decoded_.data() + given_, count);
    given_ += count;
    return qint64(count);
}

bool Utf16FileReader::decode(QByteArrayView bytes)
{
    decoded_.resize(Utf16Decoder::utf8Room(std::size_t(bytes.size())));
    const qsizetype size = decoder_.decode(bytes, decoded_.data());
    decoded_.resize(std::size_t(std::max<qsizetype>(size, 0)));
    given_ = 0;
    return size >= 0;
}

qint64 Utf16FileReader::fail(const QString& reason)
{
    if (error_)
        *error_ = reason;
    return -1;
}
