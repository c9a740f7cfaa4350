#pragma once

// The text of data files and logger files, read within memory: a file is refused by its size
// before it is read, and as soon as a part shows it is no text; a UTF-16 file is decoded part by
// part as it is read. A logger file's lines are held compactly, each decoded when it is asked
// for. Every path here is a host path.

#include "core/files/textfile.h"
#include "core/host/memoryshortage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A byte-order mark is a mark only in the encoding the bytes are read in; a U+FEFF anywhere
// else is a character.
// Bytes that do not start as UTF-16: valid UTF-8 without a leading mark, else Windows-1252
// (where the mark's bytes are text).
QString decodeEightBitDataText(QByteArrayView bytes);
// UTF-16 (little or big endian) when the bytes start with its byte-order mark; else as
// decodeEightBitDataText. When notText is given it gets why the bytes are no text (NUL
// characters, UTF-16 that does not decode), or is emptied when they are.
QString decodeDataText(QByteArrayView bytes, QString* notText = nullptr);

// Whether the bytes start with a UTF-16 byte-order mark, in either byte order.
bool startsAsUtf16(QByteArrayView bytes);

// Why bytes that begin as UTF-16 are no text: they do not decode as UTF-16.
QString utf16Problem();

// Decodes UTF-16 into UTF-8 part by part, as the bytes come: a code unit or a surrogate pair cut
// at a part's end is finished by the next part. A lone surrogate is no UTF-16.
class Utf16Decoder {
public:
    // mark: the bytes' byte-order mark, which tells their byte order (the bytes decoded follow it).
    explicit Utf16Decoder(QByteArrayView mark);

    // Bytes of UTF-8 that the decoding of count more bytes may write at most.
    static std::size_t utf8Room(std::size_t count) { return count / 2 * 3 + 4; }
    // Writes the UTF-8 of the bytes, which follow those decoded before, to into (utf8Room of
    // them): the bytes written, or -1 when they are no UTF-16.
    qsizetype decode(QByteArrayView bytes, char* into);
    // Whether the bytes decoded so far end as UTF-16 may: no half code unit or surrogate pair left.
    bool atCharacterEnd() const { return !heldByte_ && heldHighSurrogate_ == 0; }

private:
    bool bigEndian_;
    std::optional<unsigned char> heldByte_;  // the first byte of a code unit cut by the part's end
    char16_t heldHighSurrogate_ = 0;         // waiting for its low surrogate
};

// Why a data file is no text when it holds NUL characters.
QString nulCharactersProblem();

// The most bytes of text a data file may give: what a data grid holds.
constexpr std::size_t largestDataText = 0xFFFFFFFF;

// "It is larger than the 4 GiB of text a data grid holds."
QString dataTextTooLarge();

// The lines of a data text as the logger screens read them: CR LF, CR and LF each end a line, a
// final line end adds no empty line. The text is held once, as the file gave it (UTF-8, or
// Windows-1252 when it is no valid UTF-8), beside where each line starts: a few bytes a line
// beyond the text.
class DataTextLines {
public:
    int count() const { return starts_.empty() ? 0 : int(starts_.size() - 1); }
    // The line's text; a U+FEFF in it is a character like any other.
    QString line(int index) const;
    // The line's bytes in UTF-8: where they lie, or made in scratch from Windows-1252 text.
    std::string_view utf8Line(int index, std::string& scratch) const;

private:
    friend std::optional<DataTextLines> readDataTextLines(const QString&, QString*);
    // Makes every line end one LF and notes where each line starts, from begin on.
    void index(qsizetype begin);
    std::string_view bytesOf(int index) const;

    QByteArray text_;                    // every line followed by one LF
    std::vector<std::uint32_t> starts_;  // where each line starts, then the text's end
    bool utf8_ = true;
};

// For tests only: the most bytes of text a logger file may give, lowered so that passing it takes
// no file of gigabytes; 0 puts back largestDataText.
void lowerLoggerTextBoundForTest(std::size_t bytes);

// Every line of a logger file; nullopt with the reason ("Could not read the file ...") when it
// is no regular file (it is then not opened), cannot be read, is no text, gives more text than a
// data grid holds, or its lines do not fit in the memory left.
std::optional<DataTextLines> readDataTextLines(const QString& hostPath, QString* error = nullptr);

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
