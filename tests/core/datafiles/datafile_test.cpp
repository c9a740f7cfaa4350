#include "core/datafiles/datafile.h"

#include "core/files/datatext.h"
#include "core/files/textfile.h"
#include "support/addressspace.h"
#include "support/ownprocess.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString fixture(const char* name)
{
    return QStringLiteral(MARROWFEN_FIXTURES "/datafile/") + QString::fromUtf8(name);
}

// Each row as its cells joined by tabs, in UTF-8.
std::vector<std::string> rowsOf(const FlexTable& table)
{
    std::vector<std::string> rows;
    for (int row = 0; row < table.rowCount(); ++row)
        rows.emplace_back(table.row(row));
    return rows;
}

// Lines read by the logger road, in UTF-8.
std::vector<std::string> utf8Lines(const DataTextLines& lines)
{
    std::vector<std::string> utf8;
    for (int line = 0; line < lines.count(); ++line)
        utf8.push_back(lines.line(line).toStdString());
    return utf8;
}

// Writes the bytes to a new file of the folder; its path.
QString writeBytes(const QTemporaryDir& dir, const QString& name, std::string_view bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
    return path;
}

FlexTable load(const QString& path)
{
    FlexTable table;
    QString error;
    EXPECT_TRUE(loadDataFile(path, table, &error)) << error.toStdString();
    return table;
}

// The rows of the text as the data file's rules say, a character at a time: each row's cells
// joined by tabs, a tab inside a cell kept as FlexTable::cellTab, at most dataFileColumns cells.
std::vector<std::string> sheetRows(const QString& text)
{
    enum class Ends { Undecided,
                      Returns,
                      Any } ends = Ends::Undecided;
    const auto endsLine = [&](QChar c) { return c == u'\r' || (c == u'\n' && ends != Ends::Returns); };
    std::vector<std::string> rows;
    QStringList cells;
    const qsizetype size = text.size();
    QString cell;
    for (qsizetype at = 0; at < size; cell.clear()) {
        if (text[at] == u'"') {
            for (qsizetype from = at + 1;;) {
                const qsizetype quote = text.indexOf(u'"', from);
                if (quote < 0)
                    break;
                if (quote + 1 < size && text[quote + 1] == u'"') {
                    from = quote + 2;
                    continue;
                }
                if (quote + 1 == size || text[quote + 1] == u'\t' || endsLine(text[quote + 1])) {
                    cell += text.mid(at + 1, quote - at - 1).replace(QStringLiteral("\"\""), QStringLiteral("\""));
                    cell.replace(u'\t', QChar(FlexTable::cellTab));
                    at = quote + 1;
                }
                break;
            }
        }
        while (at < size && text[at] != u'\t' && !endsLine(text[at]))
            cell += text[at++];
        cells << cell;
        if (at < size && text[at] == u'\t') {
            ++at;
            if (at == size)
                cells << QString();
            else
                continue;
        }
        if (at < size) {
            const QChar end = text[at++];
            if (end == u'\r' && at < size && text[at] == u'\n')
                ++at;
            if (ends == Ends::Undecided)
                ends = end == u'\r' ? Ends::Returns : Ends::Any;
        }
        rows.push_back(cells.mid(0, dataFileColumns).join(u'\t').toStdString());
        cells.clear();
    }
    return rows;
}

// The rows of a file's bytes: their text as the program's codec gives it (a byte-order mark only
// in the encoding the file is read in), then the data file's rules.
std::vector<std::string> sheetRowsOfBytes(const std::string& bytes)
{
    return sheetRows(decodeDataText(QByteArrayView(bytes.data(), qsizetype(bytes.size()))));
}

struct FixtureCase {
    const char* file;
    std::vector<std::string> rows;
};

class DataFileFixtures : public testing::TestWithParam<FixtureCase> {};

TEST_P(DataFileFixtures, LoadsOneRowPerLine)
{
    EXPECT_EQ(rowsOf(load(fixture(GetParam().file))), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    LineEndsAndCodePages, DataFileFixtures,
    testing::Values(
        FixtureCase{"crlf.txt", {"Station\tDate", "", "ST-01\t2023-05-14"}},
        FixtureCase{"cr.txt", {"Station\tDate", "", "ST-01\t2023-05-14"}},
        FixtureCase{"lf.txt", {"Station\tDate", "", "ST-01\t2023-05-14"}},
        // The first line ends in CR LF: a lone LF is a character of its cell.
        FixtureCase{"mixed.txt", {"Station", "ST-01", "ST-02\nST-03"}},
        FixtureCase{"no_final_line_end.txt", {"Station\tDate", "ST-01\t2023-05-14"}},
        FixtureCase{"header_only.txt", {"Station\tDate\tTime\tDepth"}},
        FixtureCase{"empty.txt", {}},
        FixtureCase{"windows1252.txt",
                    {"Characteristic\tUnit", "Phosphorus\t\u00B5g/L", "Temperature\t\u00B0C", "Cost\t\u20AC 12"}},
        FixtureCase{"utf8.txt",
                    {"Characteristic\tUnit", "Phosphorus\t\u00B5g/L", "Temperature\t\u00B0C", "Cost\t\u20AC 12"}},
        FixtureCase{"utf8_bom.txt", {"Characteristic\tUnit", "Phosphorus\t\u00B5g/L", "Temperature\t\u00B0C"}},
        // Valid UTF-8 lines followed by a 1252 byte: the whole file is 1252, the first lines too.
        FixtureCase{"utf8_then_1252.txt", {"Unit", "\u00C2\u00B5g/L", "\u00B0C"}}),
    [](const testing::TestParamInfo<FixtureCase>& info) {
        std::string name = info.param.file;
        name = name.substr(0, name.find('.'));
        for (char& c : name)
            if (c == '-')
                c = '_';
        return name;
    });

template <std::size_t N>
QByteArray utf16(QStringConverter::Encoding order, const char16_t (&text)[N])
{
    QStringEncoder encoder(order, QStringConverter::Flag::WriteBom);
    return encoder.encode(QStringView(text, qsizetype(N - 1)));
}

QByteArray utf16(QStringConverter::Encoding order, const QString& text)
{
    QStringEncoder encoder(order, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

// Every byte of a literal, NUL bytes too.
template <std::size_t N>
QByteArray bytesOf(const char (&text)[N])
{
    return QByteArray(text, qsizetype(N - 1));
}

// Bytes as a data file holds them, read by the data file loader and by the line reader of data text.
struct DataTextCase {
    const char* name;
    QByteArray bytes;
    std::vector<std::string> rows;  // none when the file is refused
    bool refused = false;
};

class DataTextFiles : public testing::TestWithParam<DataTextCase> {};

TEST_P(DataTextFiles, AreReadAsTextOrRefused)
{
    const DataTextCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = writeBytes(dir, QStringLiteral("data.txt"), std::string_view(c.bytes.constData(), std::size_t(c.bytes.size())));

    FlexTable table;
    QString loadError;
    const bool loaded = loadDataFile(path, table, &loadError);
    QString readError;
    const std::optional<DataTextLines> lines = readDataTextLines(path, &readError);
    if (c.refused) {
        EXPECT_FALSE(loaded);
        EXPECT_EQ(table.rowCount(), 0);
        EXPECT_TRUE(loadError.contains(QLatin1String("not a text file"))) << loadError.toStdString();
        EXPECT_FALSE(lines.has_value());
        EXPECT_TRUE(readError.contains(QLatin1String("not a text file"))) << readError.toStdString();
        return;
    }
    EXPECT_TRUE(loaded) << loadError.toStdString();
    EXPECT_EQ(rowsOf(table), c.rows);
    ASSERT_TRUE(lines.has_value()) << readError.toStdString();
    EXPECT_EQ(utf8Lines(*lines), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, DataTextFiles,
    testing::Values(
        DataTextCase{"utf16le", utf16(QStringConverter::Utf16LE, u"Station\tUnit\r\nLK-01\t\u00B5g/L\r\n"),
                     {"Station\tUnit", "LK-01\t\u00B5g/L"}},
        DataTextCase{"utf16be", utf16(QStringConverter::Utf16BE, u"Station\tUnit\r\nLK-01\t\u00B5g/L\r\n"),
                     {"Station\tUnit", "LK-01\t\u00B5g/L"}},
        DataTextCase{"utf16le_cr_and_beyond_the_basic_plane",
                     utf16(QStringConverter::Utf16LE, u"\u20AC\r\U0001F30A\t\rlast"), {"\u20AC", "\U0001F30A\t", "last"}},
        DataTextCase{"utf16be_mark_only", bytesOf("\xFE\xFF"), {}},
        DataTextCase{"utf16le_without_mark", bytesOf("S\0t\0\t\0D\0\r\0\n\0"), {}, true},
        DataTextCase{"utf16le_odd_length", bytesOf("\xFF\xFE" "a\0b"), {}, true},
        DataTextCase{"utf16le_lone_surrogate", bytesOf("\xFF\xFE" "a\0\x00\xD8" "b\0"), {}, true},
        DataTextCase{"utf16le_holding_nul", utf16(QStringConverter::Utf16LE, u"a\tb\0c"), {}, true},
        DataTextCase{"utf8_holding_nul", bytesOf("Station\r\nLK\0" "01\r\n"), {}, true},
        DataTextCase{"windows1252_holding_nul", bytesOf("\xB5g/L\0"), {}, true}),
    [](const testing::TestParamInfo<DataTextCase>& info) { return std::string(info.param.name); });

TEST(DataFile, KeepsTheFirstFiftyOfSixtyFields)
{
    const FlexTable table = load(fixture("sixty_fields.txt"));
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.text(0, 0), QStringLiteral("F1"));
    EXPECT_EQ(table.text(0, 49), QStringLiteral("F50"));
    EXPECT_EQ(table.text(0, 50), QString());
    EXPECT_EQ(table.text(1, 49), QStringLiteral("50"));
    EXPECT_EQ(table.widestRow(), 50);
}

// Blanks and commas stay; a quoted field loses its enclosing quotes, a quote inside a field stays.
TEST(DataFile, CellsAreTakenAsTheyAre)
{
    QTemporaryDir dir;
    const FlexTable table =
        load(writeBytes(dir, QStringLiteral("cells.txt"), "\"ST-01, upper\"\t\t <0.5 \tND\tSecchi \"approx.\"\r\n"));
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.text(0, 0), QStringLiteral("ST-01, upper"));
    EXPECT_EQ(table.text(0, 4), QStringLiteral("Secchi \"approx.\""));
    EXPECT_EQ(table.text(0, 1), QString());
    EXPECT_EQ(table.text(0, 2), QStringLiteral(" <0.5 "));
    EXPECT_EQ(table.text(0, 3), QStringLiteral("ND"));
}

TEST(DataFile, ByteOrderMarkStaysWhenTheFileIsNotUtf8)
{
    QTemporaryDir dir;
    const QString path = writeBytes(dir, QStringLiteral("bom1252.txt"), "\xEF\xBB\xBFUnit\r\n\xB5g/L\r\n");
    EXPECT_EQ(rowsOf(load(path)), (std::vector<std::string>{"\u00EF\u00BB\u00BFUnit", "\u00B5g/L"}));
}

// The file is read in parts of 256 KiB (so 1 MiB ends one too); lines that meet a part's end
// must come out whole.
TEST(DataFile, LinesAcrossReadBlocksStayWhole)
{
    constexpr std::size_t block = std::size_t(1) << 20;
    QTemporaryDir dir;

    // A CR as the first block's last byte, its LF the next block's first.
    std::string bytes(block - 1, 'x');
    bytes += "\r\n";
    // A line longer than a block, with a UTF-8 character, cut at 50 of its 60 cells.
    std::string longLine = "\u00B5g/L " + std::string(block + block / 2, 'y');
    std::string keptCells = longLine;
    for (int field = 2; field <= 60; ++field) {
        longLine += "\t" + std::to_string(field);
        if (field <= 50)
            keptCells += "\t" + std::to_string(field);
    }
    bytes += longLine + "\r\nend";

    const std::vector<std::string> rows = rowsOf(load(writeBytes(dir, QStringLiteral("blocks.txt"), bytes)));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], std::string(block - 1, 'x'));
    EXPECT_EQ(rows[1], keptCells);
    EXPECT_EQ(rows[2], "end");
}

// The one-pass loader must read any bytes exactly as the program's text codec and the data
// file's rules written plainly do (then cut at 50 cells): a seeded mix of line ends, tabs,
// quotes, UTF-8, 1252 bytes, byte-order marks and malformed sequences.
TEST(DataFile, ReadsAsTheTextCodecDoes)
{
    const std::vector<std::string> pieces = {
        "ST-01", "\"", "\"\"", "\t", "\t\t\t\t\t\t\t\t\t\t", "\r", "\n", "\r\n", "\u00B5g/L", "a", "\u20AC",
        " ", "\u00B0C",
        "\xB5", "\x80", "\xEF\xBB\xBF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC0\x80",
        "\xF0\x9F\x8C\x8A"};
    std::mt19937 random(std::mt19937::default_seed);
    QTemporaryDir dir;
    for (int round = 0; round < 400; ++round) {
        // Mostly well-formed text, so that both code pages come up often.
        const std::size_t choices = round % 2 ? pieces.size() : 11;
        std::string bytes;
        const int count = std::uniform_int_distribution<int>(0, 60)(random);
        for (int i = 0; i < count; ++i)
            bytes += pieces[std::uniform_int_distribution<std::size_t>(0, choices - 1)(random)];
        const QString path = writeBytes(dir, QStringLiteral("mix%1.txt").arg(round), bytes);

        ASSERT_EQ(rowsOf(load(path)), sheetRowsOfBytes(bytes)) << "round " << round;
    }
}

// Files of 9 MiB, read in many parts into a block that grows as they come and is widened for
// Windows-1252, or decoded from UTF-16 part by part: each row as the text codec and line splitter
// give it.
TEST(DataFile, ReadsLargeFilesAsTheTextCodecDoes)
{
    struct Case {
        const char* name;
        std::string start;  // the file's first bytes
        std::string firstLine;  // a heading with a character beyond ASCII
        std::string lastLine;  // decides the code page when not valid UTF-8
        std::optional<QStringConverter::Encoding> utf16 = std::nullopt;  // the text's UTF-8 written as UTF-16
    };
    const Case cases[] = {
        {"UTF-8", "", "Unit \u00B5g/L", "end \u20AC"},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF", "Unit \u00B5g/L", "end"},
        {"Windows-1252 at the last line", "", "Unit \u00B5g/L", "end \x80\xB5"},
        {"Windows-1252 with a byte-order mark", "\xEF\xBB\xBF", "Unit \xB5g/L", "end"},
        {"UTF-8 with a byte-order mark and a quoted heading", "\xEF\xBB\xBF\"", "Unit \u00B5g/L\"", "end"},
        // Known to be no UTF-8 only at its end: the quote after the mark opens no quoted field.
        {"Windows-1252 with a byte-order mark and a quote", "\xEF\xBB\xBF\"", "Unit \u00B5g/L\"", "end \xB5"},
        {"UTF-16LE", "", "Unit \u00B5g/L", "end \U0001F30A", QStringConverter::Utf16LE},
        {"UTF-16BE", "", "Unit \u00B5g/L", "end \u20AC", QStringConverter::Utf16BE},
        {"UTF-16LE with a second byte-order mark and a quote", "\xEF\xBB\xBF\"", "Unit \u00B5g/L\"", "end",
         QStringConverter::Utf16LE},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        std::string bytes = c.start + c.firstLine + "\r\n";
        for (int row = 0; bytes.size() < (std::size_t(9) << 20); ++row) {
            bytes += "ST-" + std::to_string(row) + "\t" + std::string(std::size_t(row % 11), 'x');
            // Characters beyond the basic plane: in UTF-16 some pairs meet the end of a part read.
            if (row % 3 == 0)
                bytes += "\t\U0001F30A";
            bytes += row % 5 == 0 ? "\t\u00B0C\r\n" : row % 7 == 0 ? "\r" : "\n";
        }
        bytes += c.lastLine;
        if (c.utf16) {
            QStringEncoder encoder(*c.utf16, QStringConverter::Flag::WriteBom);
            // Every U+FEFF of the text written, a leading one too.
            QStringDecoder text(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
            const QByteArray encoded = encoder.encode(text.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size()))));
            bytes.assign(encoded.constData(), std::size_t(encoded.size()));
        }
        const std::vector<std::string> expected = sheetRowsOfBytes(bytes);
        const std::vector<std::string> rows = rowsOf(load(writeBytes(dir, QString::fromUtf8(c.name), bytes)));
        ASSERT_EQ(rows.size(), expected.size()) << c.name;
        for (std::size_t row = 0; row < rows.size(); ++row)
            ASSERT_EQ(rows[row], expected[row]) << c.name << ", row " << row;
    }
}

constexpr qint64 gibibyte = qint64(1) << 30;

// The bytes given, then zeros up to size: a huge file that takes no room on the disk.
QString writeSparse(const QTemporaryDir& dir, const QString& name, std::string_view start, qint64 size)
{
    const QString path = writeBytes(dir, name, start);
    EXPECT_TRUE(QFile::resize(path, size));
    return path;
}

// What loadDataFile says of the file ("loaded", or why it refused it) within the headroom.
std::string loadWithHeadroom(const QString& path, rlim_t headroom)
{
    return inChildWithHeadroom(
        [&path] {
            FlexTable table;
            QString error;
            return loadDataFile(path, table, &error) ? std::string("loaded") : error.toStdString();
        },
        headroom);
}

// What the logger screens' reading of the file says ("read", or why it refused it) within the headroom.
std::string readLinesWithHeadroom(const QString& path, rlim_t headroom)
{
    return inChildWithHeadroom(
        [&path] {
            QString error;
            return readDataTextLines(path, &error) ? std::string("read") : error.toStdString();
        },
        headroom);
}

std::string readRefusal(const QString& path, const std::string& reason)
{
    return "Could not read the file \"" + path.toStdString() + "\": " + reason;
}

// Lines of text up to at least the size, beyond the part a file is first read in.
QByteArray linesOfText(qsizetype size)
{
    QByteArray text;
    text.reserve(size + 64);
    while (text.size() < size)
        text += "LK-01\t2023-05-14\t14:05\t7.1\r\n";
    return text;
}

struct HugeFileCase {
    const char* name;
    // The file's first bytes, then zeros. Made in the test, so that no test process builds the
    // larger ones as it lists its tests.
    QByteArray (*start)();
    qint64 size;
    std::string reason;
};

class HugeDataFiles : public testing::TestWithParam<HugeFileCase> {};

// A file refused for its size, or for what its start holds, is refused before its size in
// memory is taken, and the notice gives the true reason: by the data grid and by the logger
// screens alike.
TEST_P(HugeDataFiles, AreRefusedForTheirTrueReasonWithoutTakingTheirSize)
{
    const HugeFileCase& c = GetParam();
    QTemporaryDir dir;
    const QByteArray start = c.start();
    const QString path = writeSparse(dir, QStringLiteral("huge.txt"), std::string_view(start.constData(), std::size_t(start.size())), c.size);
    EXPECT_EQ(loadWithHeadroom(path, rlim_t(256) << 20), c.reason);
    EXPECT_EQ(readLinesWithHeadroom(path, rlim_t(256) << 20), readRefusal(path, c.reason));
}

const std::string tooLarge = "It is larger than the 4 GiB of text a data grid holds.";
const std::string notUtf16 = "It is not a text file; it begins as UTF-16 but does not decode as UTF-16.";

INSTANTIATE_TEST_SUITE_P(
    SparseFiles, HugeDataFiles,
    testing::Values(
        HugeFileCase{"eight_bit_nul_in_the_first_block", [] { return bytesOf("Station\tDate\r\nLK-01\t2023-05-14\r\n"); },
                     gibibyte * 39 / 10, nulCharactersProblem().toStdString()},
        HugeFileCase{"eight_bit_nul_after_the_first_part", [] { return linesOfText(9 << 20); }, gibibyte * 39 / 10,
                     nulCharactersProblem().toStdString()},
        HugeFileCase{"utf16_nul_after_the_first_part", [] { return utf16(QStringConverter::Utf16LE, QString::fromLatin1(linesOfText(9 << 20))); },
                     gibibyte * 3, nulCharactersProblem().toStdString()},
        HugeFileCase{"eight_bit_over_the_limit", [] { return bytesOf("Station\tDate\r\n"); }, gibibyte * 9 / 2, tooLarge},
        HugeFileCase{"eight_bit_one_byte_under_the_limit", [] { return bytesOf("Station\r\n"); }, (gibibyte << 2) - 2,
                     nulCharactersProblem().toStdString()},
        HugeFileCase{"eight_bit_at_the_limit", [] { return bytesOf("Station\r\n"); }, (gibibyte << 2) - 1, tooLarge},
        HugeFileCase{"utf16_nul_in_the_first_part", [] { return utf16(QStringConverter::Utf16LE, u"Station\tDate\r\n"); },
                     gibibyte * 9 / 2, nulCharactersProblem().toStdString()},
        HugeFileCase{"utf16_lone_surrogate_in_the_first_part", [] { return bytesOf("\xFF\xFE"
                                                                                   "a\0\x00\xD8"
                                                                                   "b\0"); },
                     gibibyte * 39 / 10, notUtf16},
        HugeFileCase{"utf16_odd_length", [] { return bytesOf("\xFE\xFF\0a"); }, gibibyte * 3 + 1, notUtf16},
        HugeFileCase{"utf16_over_the_limit", [] { return utf16(QStringConverter::Utf16BE, u"Station\r\n"); }, gibibyte * 9, tooLarge}),
    [](const testing::TestParamInfo<HugeFileCase>& info) { return std::string(info.param.name); });

// A file whose lines do not fit in the memory left is refused for that, and the program goes on.
TEST(DataFile, LinesBeyondTheMemoryLeftAreRefusedAndTheProgramGoesOn)
{
    QTemporaryDir dir;
    const QByteArray text = linesOfText(24 << 20);
    const QString path = writeBytes(dir, QStringLiteral("large.txt"), std::string_view(text.constData(), std::size_t(text.size())));
    EXPECT_EQ(readLinesWithHeadroom(path, rlim_t(8) << 20),
              readRefusal(path, "There is not enough memory to hold the whole file."));
}

// A UTF-16 file is decoded on the reading thread: wherever memory runs out, in the grid's block,
// the thread's stack or its decoding, the load ends in the notice on the caller's thread, never in
// the end of the program. Caps from too little to enough, closest where the notice turns into the
// grid (between 16,704 and 16,768 KiB of headroom when measured). In a process of its own, where
// no stack of an ended thread is kept for a new one.
TEST(DataFile, AUtf16LoadUnderEveryCapEndsInTheGridOrTheNotice)
{
    if (ranInItsOwnProcess())
        return;
    QTemporaryDir dir;
    const QByteArray text = utf16(QStringConverter::Utf16LE, QString::fromLatin1(linesOfText(2 << 20)));
    const QString path = writeBytes(dir, QStringLiteral("utf16.txt"), std::string_view(text.constData(), std::size_t(text.size())));
    std::string said;
    for (const rlim_t kib : {64, 2048, 6144, 10240, 14336, 16384, 16704, 16768, 17408, 20480}) {
        const rlim_t headroom = kib << 10;
        said = loadWithHeadroom(path, headroom);
        EXPECT_TRUE(said == "loaded" || said == notEnoughMemoryForFile().toStdString())
            << said << " with " << headroom / 1024 << " KiB of headroom";
    }
    EXPECT_EQ(said, "loaded") << "the steps end with memory enough to load";
}

// The load reads a larger file on a thread of its own; one that cannot be started for want of
// memory (its stack is memory too) is told of as memory running out. In a process of its own,
// where no stack of an ended thread is kept for a new one.
TEST(DataFile, AReaderThatCannotStartForWantOfMemoryIsToldAsSuch)
{
    if (ranInItsOwnProcess())
        return;
    QTemporaryDir dir;
    const QByteArray text = linesOfText(2 << 20);
    const QString path = writeBytes(dir, QStringLiteral("two.txt"), std::string_view(text.constData(), std::size_t(text.size())));
    EXPECT_EQ(loadWithHeadroom(path, rlim_t(6) << 20), "There is not enough memory to hold the whole file.");
}

TEST(DataFile, MissingFileIsReportedAndLeavesNoRows)
{
    QTemporaryDir dir;
    FlexTable table;
    table.appendRow("old");
    QString error;
    EXPECT_FALSE(loadDataFile(dir.filePath(QStringLiteral("gone.txt")), table, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(table.rowCount(), 0);
}

TEST(DataFile, FolderIsNoDataFile)
{
    QTemporaryDir dir;
    FlexTable table;
    QString error;
    EXPECT_FALSE(loadDataFile(dir.path(), table, &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace

namespace {

// How a spreadsheet program encloses cells in double quotes when it writes tab-delimited text.
enum class Quoting {
    None,         // nothing quoted
    WhereNeeded,  // a cell holding a tab, a line break or a quote (Excel, Python's excel-tab, gnumeric)
    AllText,      // every cell that is not a number, as LibreOffice's "Quote all text cells"
};

bool isNumber(const std::string& cell)
{
    return !cell.empty() && cell.find_first_not_of("0123456789.-") == std::string::npos;
}

// A sheet written as those programs write it: cells joined by tabs, lineEnd after every row.
std::string sheetFile(const std::vector<std::vector<std::string>>& sheet, std::string_view lineEnd, Quoting quoting)
{
    std::string bytes;
    for (const auto& row : sheet) {
        for (std::size_t col = 0; col < row.size(); ++col) {
            const std::string& cell = row[col];
            const bool quoted = quoting == Quoting::AllText       ? !cell.empty() && !isNumber(cell)
                                : quoting == Quoting::WhereNeeded ? cell.find_first_of("\t\r\n\"") != std::string::npos
                                                                  : false;
            if (col > 0)
                bytes += '\t';
            if (!quoted) {
                bytes += cell;
                continue;
            }
            bytes += '"';
            for (const char c : cell)
                bytes += c == '"' ? std::string("\"\"") : std::string(1, c);
            bytes += '"';
        }
        bytes += lineEnd;
    }
    return bytes;
}

using Sheet = std::vector<std::vector<std::string>>;

const Sheet monitoringSheet = {
    {"Station", "Date", "Notes", "pH", "Lead"},
    {"LK-01", "06/14/2005", "rain\nheavy after 10:00", "7.2", "< 5"},
    {"LK-02", "06/15/2005", "Secchi \"approx.\"", "7.4", "ND "},
    {"LK-03", "06/16/2005", " ", "7.1", ""},
};

// A sheet of 53 columns: F1 to F50, then Zinc, Copper and Iron.
Sheet wideSheet()
{
    Sheet sheet(2);
    for (int col = 1; col <= 53; ++col) {
        sheet[0].push_back(col <= 50 ? "F" + std::to_string(col) : col == 51 ? "Zinc"
                                                               : col == 52   ? "Copper"
                                                                             : "Iron");
        sheet[1].push_back(std::to_string(col));
    }
    return sheet;
}

// The sheet cut to the columns the grid keeps.
Sheet keptColumns(Sheet sheet)
{
    for (auto& row : sheet)
        row.resize(std::min<std::size_t>(row.size(), dataFileColumns));
    return sheet;
}

struct SpreadsheetCase {
    const char* name;
    std::string bytes;
    Sheet grid;  // every row's cells as the grid must give them
    LeftOutColumns leftOut = {};
};

// Every cell of the table as text, rows cut after their last non-empty cell.
Sheet gridOf(const FlexTable& table)
{
    Sheet grid;
    for (int row = 0; row < table.rowCount(); ++row) {
        std::vector<std::string> cells;
        for (int col = 0; col < dataFileColumns; ++col)
            cells.push_back(table.text(row, col).toStdString());
        while (!cells.empty() && cells.back().empty())
            cells.pop_back();
        grid.push_back(cells);
    }
    return grid;
}

Sheet withoutTrailingEmptyCells(Sheet sheet)
{
    for (auto& row : sheet)
        while (!row.empty() && row.back().empty())
            row.pop_back();
    return sheet;
}

class SpreadsheetExports : public testing::TestWithParam<SpreadsheetCase> {};

TEST_P(SpreadsheetExports, LoadAsTheSheetHoldsThem)
{
    const SpreadsheetCase& c = GetParam();
    QTemporaryDir dir;
    FlexTable table;
    QString error;
    LeftOutColumns leftOut;
    ASSERT_TRUE(loadDataFile(writeBytes(dir, QStringLiteral("export.txt"), c.bytes), table, &error, &leftOut))
        << error.toStdString();
    EXPECT_EQ(gridOf(table), withoutTrailingEmptyCells(c.grid));
    EXPECT_EQ(leftOut.count, c.leftOut.count);
    EXPECT_EQ(leftOut.firstHeading, c.leftOut.firstHeading);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, SpreadsheetExports,
    testing::Values(
        SpreadsheetCase{"crlf_with_a_quoted_line_feed", sheetFile(monitoringSheet, "\r\n", Quoting::WhereNeeded),
                        monitoringSheet},
        SpreadsheetCase{"lf_only_with_a_quoted_line_feed", sheetFile(monitoringSheet, "\n", Quoting::WhereNeeded),
                        monitoringSheet},
        SpreadsheetCase{"mac_cr_with_an_unquoted_line_feed", sheetFile(monitoringSheet, "\r", Quoting::None),
                        monitoringSheet},
        SpreadsheetCase{"every_text_cell_quoted", sheetFile(monitoringSheet, "\n", Quoting::AllText), monitoringSheet},
        SpreadsheetCase{"a_quoted_tab",
                        sheetFile({{"Station", "Notes", "pH"}, {"LK-01", "wind\tNW", "7.2"}}, "\r\n",
                                  Quoting::WhereNeeded),
                        {{"Station", "Notes", "pH"}, {"LK-01", "wind\tNW", "7.2"}}},
        SpreadsheetCase{"a_quoted_heading_on_two_lines",
                        sheetFile({{"Station", "Temp\u00E9rature eau\n(\u00B0C)"}, {"LK-01", "14.5"}}, "\r\n",
                                  Quoting::WhereNeeded),
                        {{"Station", "Temp\u00E9rature eau\n(\u00B0C)"}, {"LK-01", "14.5"}}},
        SpreadsheetCase{"fifty_three_columns", sheetFile(wideSheet(), "\r\n", Quoting::None), keptColumns(wideSheet()), {3, QStringLiteral("Zinc")}},
        // Not a quoted field: taken as it stands, its quote included, and the lines end as ever.
        SpreadsheetCase{"a_quote_that_never_closes", "Station\tNotes\r\nLK-01\t\"rain\t7.2\r\nLK-02\tcalm\t7.4\r\n", {{"Station", "Notes"}, {"LK-01", "\"rain", "7.2"}, {"LK-02", "calm", "7.4"}}}),
    [](const testing::TestParamInfo<SpreadsheetCase>& info) { return std::string(info.param.name); });

// Bytes around a byte-order mark, with the grid's cells they give (as the screens read them) and
// the lines the logger road reads.
struct MarkCase {
    const char* name;
    QByteArray bytes;
    Sheet cells;
    std::vector<std::string> lines;
};

class ByteOrderMarks : public testing::TestWithParam<MarkCase> {};

TEST_P(ByteOrderMarks, AreMarksOnlyInTheEncodingTheFileIsReadIn)
{
    const MarkCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = writeBytes(dir, QStringLiteral("marks.txt"), std::string_view(c.bytes.constData(), std::size_t(c.bytes.size())));
    EXPECT_EQ(gridOf(load(path)), c.cells);
    QString error;
    const std::optional<DataTextLines> lines = readDataTextLines(path, &error);
    ASSERT_TRUE(lines.has_value()) << error.toStdString();
    EXPECT_EQ(utf8Lines(*lines), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, ByteOrderMarks,
    testing::Values(
        MarkCase{"utf8_mark_then_a_quoted_field", bytesOf("\xEF\xBB\xBF\"a\tb\"\tc\r\n\xC2\xB5"), {{"a\tb", "c"}, {"\u00B5"}}, {"\"a\tb\"\tc", "\u00B5"}},
        // Not UTF-8, so the mark's bytes are text and the quote after them opens nothing.
        MarkCase{"windows1252_mark_then_a_quote", bytesOf("\xEF\xBB\xBF\"\t\"\t\xE9"), {{"\u00EF\u00BB\u00BF\"", "\"", "\u00E9"}}, {"\u00EF\u00BB\u00BF\"\t\"\t\u00E9"}},
        MarkCase{"windows1252_mark_then_a_quote_across_lines", bytesOf("\xEF\xBB\xBF\"\r\n\"\r\n\xE9"), {{"\u00EF\u00BB\u00BF\""}, {"\""}, {"\u00E9"}}, {"\u00EF\u00BB\u00BF\"", "\"", "\u00E9"}},
        MarkCase{"windows1252_mark_then_text", bytesOf("\xEF\xBB\xBF\xB5g/L"), {{"\u00EF\u00BB\u00BF\u00B5g/L"}}, {"\u00EF\u00BB\u00BF\u00B5g/L"}},
        // After the UTF-16 mark, U+FEFF is a character of its cell.
        MarkCase{"utf16le_second_mark_then_a_quote", utf16(QStringConverter::Utf16LE, u"\uFEFF\"a\tb\"\tc"), {{"\uFEFF\"a", "b\"", "c"}}, {"\uFEFF\"a\tb\"\tc"}},
        MarkCase{"utf16be_second_mark", utf16(QStringConverter::Utf16BE, u"\uFEFFx\r\ny"), {{"\uFEFFx"}, {"y"}}, {"\uFEFFx", "y"}},
        MarkCase{"utf8_second_mark_then_a_quote", bytesOf("\xEF\xBB\xBF\xEF\xBB\xBF\"x\""), {{"\uFEFF\"x\""}}, {"\uFEFF\"x\""}},
        MarkCase{"utf8_marks_after_a_tab_and_on_a_later_line", bytesOf("a\t\xEF\xBB\xBF"
                                                                       "b\r\n\xEF\xBB\xBF\"c\""),
                 {{"a", "\uFEFFb"}, {"\uFEFF\"c\""}},
                 {"a\t\uFEFFb", "\uFEFF\"c\""}},
        MarkCase{"utf8_quoted_first_cell_of_a_mark", bytesOf("\"\xEF\xBB\xBF\"\tx"), {{"\uFEFF", "x"}}, {"\"\uFEFF\"\tx"}},
        // A file of only a mark is an empty file; a line end after the mark is an empty line.
        MarkCase{"utf8_mark_only", bytesOf("\xEF\xBB\xBF"), {}, {}},
        MarkCase{"utf16le_mark_only", bytesOf("\xFF\xFE"), {}, {}},
        MarkCase{"utf16be_mark_only", bytesOf("\xFE\xFF"), {}, {}},
        MarkCase{"utf8_mark_then_a_line_end", bytesOf("\xEF\xBB\xBF\r\n"), {{}}, {""}}),
    [](const testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

}  // namespace
