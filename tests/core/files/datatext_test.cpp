/*
 * Each case's bytes are written to a file in a fresh temporary folder and read back through
 * readDataTextLines. The lines it yields are compared, in order, with the case's list. A further
 * test checks that reading a file that does not exist fails with a reason naming that file.
 */
#include "core/files/datatext.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// name doubles as the generated test name, bytes is the whole file content, and lines is the exact
// list expected after decoding and splitting.
struct LinesCase {
    const char* name;
    QByteArray bytes;
    QStringList lines;
};

class LoggerFileLines : public testing::TestWithParam<LinesCase> {};

// The lines as the logger screens show them: CR LF, CR and LF each end a line, a final line end
// adds none; UTF-16 by its mark, else UTF-8 when valid (its leading mark dropped), else
// Windows-1252; a U+FEFF anywhere else is a character of its line.
TEST_P(LoggerFileLines, AreTheFilesLinesInItsEncoding)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("log.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().bytes);
    file.close();
    QString error;
    // An empty optional means the read failed, and error then holds the reason, which the
    // assertion prints.
    const std::optional<DataTextLines> lines = readDataTextLines(path, &error);
    ASSERT_TRUE(lines) << error.toStdString();
    QStringList read;
    // Collecting through count() and line() makes the comparison cover both how many lines there
    // are and the text of each.
    for (int line = 0; line < lines->count(); ++line)
        read.append(lines->line(line));
    EXPECT_EQ(read, GetParam().lines);
}

// A plain string literal converted to QByteArray stops at its first zero byte, so the UTF-16 cases
// pass an explicit size (8 and 10 bytes) to keep their zero bytes.
QByteArray bytes(const char* text, qsizetype size) { return QByteArray(text, size); }

// The cases separate an empty file (no lines) from a lone line feed (one empty line), and an
// encoding mark alone (no lines) from a mark repeated after the first, which stays a character of
// its line.
INSTANTIATE_TEST_SUITE_P(
    Files, LoggerFileLines,
    testing::Values(
        LinesCase{"empty", "", {}},
        LinesCase{"one_line_feed", "\n", {""}},
        LinesCase{"every_line_end", "a\r\n\r\nb\rc\n\nlast", {"a", "", "b", "c", "", "last"}},
        LinesCase{"final_cr_lf", "a\tb\r\n", {"a\tb"}},
        LinesCase{"windows_1252", "\xb5S\r\nend \x80", {QString::fromUtf8("\xc2\xb5S"), QString::fromUtf8("end \xe2\x82\xac")}},
        LinesCase{"utf8_with_its_mark", "\xEF\xBB\xBF"
                                        "20 \xC2\xB0"
                                        "C\r\n\xEF\xBB\xBFx",
                  {QString::fromUtf8("20 \xc2\xb0"
                                     "C"),
                   QString(QChar(0xFEFF)) + u'x'}},
        LinesCase{"windows_1252_keeps_the_marks_bytes", "\xEF\xBB\xBF"
                                                        "a\xB5",
                  {QString::fromUtf8("\xc3\xaf\xc2\xbb\xc2\xbf"
                                     "a\xc2\xb5")}},
        LinesCase{"utf8_mark_only", "\xEF\xBB\xBF", {}},
        LinesCase{"utf16le_second_mark_kept", bytes("\xFF\xFE\xFF\xFE"
                                                    "a\0\n\0",
                                                    8),
                  {QString(QChar(0xFEFF)) + u'a'}},
        LinesCase{"utf16be_lines", bytes("\xFE\xFF\0a\0\r\0\n\0b", 10), {"a", "b"}}),
    [](const testing::TestParamInfo<LinesCase>& info) { return std::string(info.param.name); });

TEST(LoggerFileLines, AMissingFileIsNamedInTheReason)
{
    QTemporaryDir folder;
    QString error;
    EXPECT_FALSE(readDataTextLines(folder.filePath(QStringLiteral("missing.txt")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("missing.txt"))) << error.toStdString();
}

}  // namespace
