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

// What the user is told when a file's text does not fit in the memory left.
QString notEnoughMemoryForFile();

// The text of an open data file, read from its start part by part; nullopt with the reason (for
// a notice) when it cannot be read or is no text.
std::optional<QString> readDataText(QFile& file, QString* reason);

// Gives a data file's text as a file gives its bytes: a UTF-16 file's (one starting with a UTF-16
// byte-order mark) as UTF-8, decoded a part at a time, any other's as it lies.
class DataTextReader {
public:
    // file: open for reading, at its start. The file is refused by its size before it is read when
    // its text could not be held (a UTF-16 file's text in UTF-8 is at least half its bytes), or
    // its size shows it is no UTF-16: ok() is then false. error (may be null) gets the reason of
    // a refusal or of a failed read.
    DataTextReader(QFile& file, QString* error);

    bool ok() const { return ok_; }
    bool utf16() const { return decoder_.has_value(); }
    // What the text will likely give in all: a UTF-16 file of ASCII gives half its bytes.
    std::size_t likelySize() const;
    // Up to most bytes into into, as QIODevice::read gives them: 0 at the text's end, -1 when the
    // file cannot be read or is no UTF-16.
    qint64 read(char* into, qint64 most);

private:
    qint64 readUtf16(char* into, qint64 most);
    bool decode(QByteArrayView bytes);
    qint64 fail(const QString& reason);

    QFile& file_;
    QString* error_;
    bool ok_ = false;
    std::optional<Utf16Decoder> decoder_;  // for a UTF-16 file only
    std::vector<char> raw_;
    std::vector<char> decoded_;
    std::size_t given_ = 0;
};
