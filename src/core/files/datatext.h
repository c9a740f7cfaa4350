#pragma once

// The text of data files and logger files, read within memory: a file is refused by its size
// before it is read, and as soon as a part shows it is no text; a UTF-16 file is decoded part by
// part as it is read. Every path here is a host path.

#include "core/files/textfile.h"

#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

// The most bytes of text a data file may give: what a data grid holds.
constexpr std::size_t largestDataText = 0xFFFFFFFF;

// "It is larger than the 4 GiB of text a data grid holds."
QString dataTextTooLarge();

// Why a file is refused by its size before it is read: its text could not be held (a UTF-16
// file's text in UTF-8 is at least half its bytes), or its size shows it is no UTF-16 (utf16: it
// starts with a UTF-16 byte-order mark). Empty when its size lets it be read.
QString dataTextSizeProblem(qint64 fileSize, bool utf16);

// What the user is told when a file's text does not fit in the memory left.
QString notEnoughMemoryForFile();

// The text of an open data file, read from its start part by part; nullopt with the reason (for
// a notice) when it cannot be read or is no text.
std::optional<QString> readDataText(QFile& file, QString* reason);

// Gives the UTF-8 of a UTF-16 file, decoded a part at a time, as a file gives its bytes.
class Utf16FileReader {
public:
    // mark: the file's byte-order mark; the file is read from behind it. error gets the reason
    // of a failed read.
    Utf16FileReader(QFile& file, QByteArrayView mark, QString* error);

    // Up to most bytes of UTF-8 into into, as QIODevice::read gives them: 0 at the file's end,
    // -1 when it cannot be read or is no UTF-16.
    qint64 read(char* into, qint64 most);

private:
    bool decode(QByteArrayView bytes);
    qint64 fail(const QString& reason);

    QFile& file_;
    Utf16Decoder decoder_;
    QString* error_;
    std::vector<char> raw_;
    std::vector<char> decoded_;
    std::size_t given_ = 0;
};
