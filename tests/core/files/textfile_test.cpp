/*
 * Tests the plain-text layer. A Windows-1252 codec refuses unmappable characters by code point.
 * decodeDataText takes UTF-8 (with or without a mark) and otherwise Windows-1252, and line
 * splitting and blank trimming are checked. writeTextFileWhole replaces a file only when the whole
 * write succeeds, and TextLineAppender adds CRLF lines to an existing file. Failures are forced by
 * FileSizeLimit, which lowers RLIMIT_FSIZE, and by FlockFails, which makes flock fail with a
 * chosen errno. Each fixture test works in its own QTemporaryDir and reads results back with
 * fileBytes.
 */
#include "core/files/datatext.h"
#include "core/files/textfile.h"
#include "flockshim/flockshim.h"
#include "support/casename.h"
#include "support/filebytes.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/resource.h>
#include <csignal>
#include <cstring>

namespace {

// Each case must hold both ways: the text encodes to the bytes, and the bytes decode back to the
// text.
struct CodecCase {
    const char16_t* text;
    QByteArray bytes;
};

class Windows1252Codec : public testing::TestWithParam<CodecCase> {};

TEST_P(Windows1252Codec, EncodesAndDecodes)
{
    const QString text = QString::fromUtf16(GetParam().text);
    QString error;
    const std::optional<QByteArray> encoded = encodeWindows1252(text, &error);
    // The error is printed only when encoding refuses the text.
    ASSERT_TRUE(encoded.has_value()) << error.toStdString();
    EXPECT_EQ(*encoded, GetParam().bytes);
    EXPECT_EQ(decodeWindows1252(GetParam().bytes), text);
}

INSTANTIATE_TEST_SUITE_P(Characters, Windows1252Codec,
                         testing::Values(CodecCase{u"mg/L", "mg/L"},
                                         CodecCase{u"\u00B5g/L", "\xB5g/L"},
                                         CodecCase{u"20 \u00B0C", "20 \xB0" "C"},
                                         CodecCase{u"\u20AC 5", "\x80 5"},
                                         CodecCase{u"caf\u00E9", "caf\xE9"},
                                         CodecCase{u"\u2026\u2019\u0178", "\x85\x92\x9F"},
                                         CodecCase{u"", ""}),
                         [](const auto& info) { return caseName(QString::fromUtf16(info.param.text)); });

// All 256 byte values must decode and encode back to themselves. So any bytes read in Windows-1252
// can be saved unchanged.
TEST(Windows1252Codec, EveryByteSurvivesDecodingAndEncoding)
{
    // Uninitialized skips zeroing; the loop sets every byte.
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    const std::optional<QByteArray> back = encodeWindows1252(decodeWindows1252(all));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
}

struct RefusalCase {
    const char16_t* text;
    const char* named;
};

class Windows1252Refusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(Windows1252Refusal, NamesTheCharacter)
{
    QString error;
    EXPECT_FALSE(encodeWindows1252(QString::fromUtf16(GetParam().text), &error).has_value());
    EXPECT_TRUE(error.contains(QLatin1String(GetParam().named))) << error.toStdString();
}

// U+0080 is refused although its value fits in a byte: the byte 0x80 stands for the euro sign, as
// a codec case shows. A character outside the BMP is named by its full code point, not by its two
// surrogates.
INSTANTIATE_TEST_SUITE_P(Characters, Windows1252Refusal,
                         testing::Values(RefusalCase{u"Ohm \u03A9", "U+03A9"},
                                         RefusalCase{u"\U0001F600", "U+1F600"},
                                         RefusalCase{u"\u0080", "U+0080"},
                                         RefusalCase{u"\u4E2D", "U+4E2D"}),
                         [](const auto& info) { return caseName(QString::fromUtf16(info.param.text)); });

// The error quotes the character itself as well as its code point.
TEST(Windows1252Refusal, ErrorShowsTheCharacterItself)
{
    QString error;
    // The return value is ignored; only the error text matters here.
    encodeWindows1252(u"5 \u03A9", &error);
    EXPECT_TRUE(error.contains(QStringLiteral("\"\u03A9\""))) << error.toStdString();
}

struct DataTextCase {
    const char* name;
    QByteArray bytes;
    const char16_t* text;
};

class DataText : public testing::TestWithParam<DataTextCase> {};

TEST_P(DataText, DecodesUtf8ElseWindows1252)
{
    // QStringView keeps a leading U+FEFF, which QString::fromUtf16 would take for a byte-order mark.
    EXPECT_EQ(decodeDataText(GetParam().bytes), QStringView(GetParam().text).toString());
}

// A first UTF-8 mark is dropped; a second one, or one after text, stays as U+FEFF. Bytes invalid
// as UTF-8, including a sequence cut at the end, decode entirely as Windows-1252, so mark bytes
// become three Latin letters. A UTF-16 mark selects UTF-16, and only the first mark is dropped.
INSTANTIATE_TEST_SUITE_P(Encodings, DataText,
                         testing::Values(DataTextCase{"utf8", "\xC2\xB5g/L", u"\u00B5g/L"},
                                         DataTextCase{"utf8_bom", "\xEF\xBB\xBF\xC2\xB5g/L", u"\u00B5g/L"},
                                         DataTextCase{"windows1252", "\xB5g/L", u"\u00B5g/L"},
                                         DataTextCase{"utf8_cut_at_end", "abc\xC3", u"abc\u00C3"},
                                         DataTextCase{"ascii", "a\tb", u"a\tb"},
                                         // A byte-order mark only in the encoding the bytes are read in.
                                         DataTextCase{"utf8_second_mark", "\xEF\xBB\xBF\xEF\xBB\xBFx", u"\uFEFFx"},
                                         DataTextCase{"utf8_mark_after_text", "a\xEF\xBB\xBF", u"a\uFEFF"},
                                         DataTextCase{"windows1252_mark", "\xEF\xBB\xBF\xB5", u"\u00EF\u00BB\u00BF\u00B5"},
                                         DataTextCase{"utf16le_second_mark", QByteArray("\xFF\xFE\xFF\xFEx\0", 6), u"\uFEFFx"},
                                         DataTextCase{"utf16be_mark_only", "\xFE\xFF", u""}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SplitCase {
    const char* name;
    const char16_t* text;
    QStringList lines;
};

class LineSplitting : public testing::TestWithParam<SplitCase> {};

// CR, LF and CRLF each end one line. A last line without an end still counts, and a final end adds
// no empty line.
TEST_P(LineSplitting, EachLineEndEndsOneLine)
{
    EXPECT_EQ(splitTextLines(QString::fromUtf16(GetParam().text)), GetParam().lines);
}

// "\n\r" is read as two ends, which puts an empty line between a and b. A lone "\r\n" is one empty
// line.
INSTANTIATE_TEST_SUITE_P(
    Ends, LineSplitting,
    testing::Values(SplitCase{"empty", u"", {}},
                    SplitCase{"crlf", u"a\r\nb\r\n", {"a", "b"}},
                    SplitCase{"cr", u"a\rb\r", {"a", "b"}},
                    SplitCase{"lf", u"a\nb\n", {"a", "b"}},
                    SplitCase{"mixed", u"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
                    SplitCase{"no_final_newline", u"a\r\nb", {"a", "b"}},
                    SplitCase{"empty_line_kept", u"a\r\n\r\nb\r\n", {"a", "", "b"}},
                    SplitCase{"only_a_line_end", u"\r\n", {""}},
                    SplitCase{"lf_then_cr_is_two_ends", u"a\n\rb", {"a", "", "b"}},
                    SplitCase{"blanks_kept", u" a \r\n", {" a "}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only spaces count as blanks: the leading tab is kept, and all blanks give an empty string.
TEST(TrimBlanks, RemovesBlanksOnlyAtBothEnds)
{
    EXPECT_EQ(trimBlanks(u"  Ash-free Dry  "), QStringLiteral("Ash-free Dry"));
    EXPECT_EQ(trimBlanks(u"\tx "), QStringLiteral("\tx"));
    EXPECT_EQ(trimBlanks(u"   "), QString());
}

// Each test gets a fresh folder; path() names a file inside it.
class TextFileTest : public testing::Test {
protected:
    QString path(const char* name) const { return dir_.filePath(QLatin1String(name)); }
    QTemporaryDir dir_;
};

// Every line is ended with CRLF, the last one included, so an empty line becomes a bare CRLF.
TEST_F(TextFileTest, WritesCrLfLinesInWindows1252)
{
    const WriteResult result = writeTextFileWhole(path("out.txt"), {"Temp \u00B0C", "", "5 \u00B5g/L"});
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(fileBytes(path("out.txt")), QByteArray("Temp \xB0" "C\r\n\r\n5 \xB5g/L\r\n"));
}

TEST_F(TextFileTest, NoLinesGiveAnEmptyFile)
{
    // No lines give zero bytes, not a lone line end.
    ASSERT_TRUE(writeTextFileWhole(path("out.txt"), {}).ok);
    EXPECT_EQ(fileBytes(path("out.txt")), QByteArray());
}

TEST_F(TextFileTest, ReplacesALongerFileWhole)
{
    // The 5000-byte file is replaced whole, so none of its tail is left after the 7 new bytes.
    ASSERT_TRUE(writeFileBytes(path("out.txt"), QByteArray(5000, 'x')));
    ASSERT_TRUE(writeTextFileWhole(path("out.txt"), {"short"}).ok);
    EXPECT_EQ(fileBytes(path("out.txt")), QByteArray("short\r\n"));
}

struct UnwritableLine {
    const char* name;
    const char16_t* line;
    const char* named;
};

class TextFileRefusal : public TextFileTest, public testing::WithParamInterface<UnwritableLine> {};

TEST_P(TextFileRefusal, KeepsTheOldFileAndNamesTheLine)
{
    ASSERT_TRUE(writeFileBytes(path("out.txt"), "old\r\n"));
    const WriteResult result = writeTextFileWhole(path("out.txt"), {"fine", QString::fromUtf16(GetParam().line)});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QLatin1String("Line 2"))) << result.error.toStdString();
    EXPECT_TRUE(result.error.contains(QLatin1String(GetParam().named))) << result.error.toStdString();
    // Refusal comes before the file is touched, so the old bytes stay.
    EXPECT_EQ(fileBytes(path("out.txt")), QByteArray("old\r\n"));
}

// A CR or LF inside a line is refused as a line break, since it would split that line when it is
// read back.
INSTANTIATE_TEST_SUITE_P(Lines, TextFileRefusal,
                         testing::Values(UnwritableLine{"omega", u"5 \u03A9", "U+03A9"},
                                         UnwritableLine{"lf", u"a\nb", "line break"},
                                         UnwritableLine{"cr", u"a\r", "line break"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Makes writes past a few kilobytes fail, as a full disk would.
class FileSizeLimit {
public:
    // Saves the current limits and lowers only the soft file-size limit to 4096 bytes.
    FileSizeLimit()
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        small.rlim_cur = 4096;
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // process.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        // A false active_ means the limit did not take; tests assert it so that they do not pass
        // without it.
        active_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    // Restores the saved limit and the earlier handler when the scope ends.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    bool active() const { return active_; }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
    bool active_ = false;
};

TEST_F(TextFileTest, FailedWriteKeepsTheOldFile)
{
    ASSERT_TRUE(writeFileBytes(path("out.txt"), "old\r\n"));
    WriteResult result;
    {
        FileSizeLimit limit;
        ASSERT_TRUE(limit.active());
        // 2000 lines of 40 characters plus CRLF make 84,000 bytes, far past 4096, so the write
        // fails partway. The limit ends with the block.
        result = writeTextFileWhole(path("out.txt"), QStringList(2000, QString(40, u'y')));
    }
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QLatin1String("out.txt"))) << result.error.toStdString();
    EXPECT_EQ(fileBytes(path("out.txt")), QByteArray("old\r\n"));
    // Hidden entries are listed too, so a leftover temporary file with a dot name would show up
    // here.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.txt"});
}

// A save removes what killed saves left in the folder: files under the program's temporary names
// that no running writer holds. A file that is the user's, however named, stays.
TEST_F(TextFileTest, ASaveRemovesTheLeftoversOfKilledSavesAlone)
{
    // The removed names share the dot-tilde prefix, six letters or digits and ".part". Each kept
    // name differs in one point: extension, length, missing dot, another form, or a held lock.
    const QStringList leftovers = {".~marrowfen-Ab12Cd.part", ".~marrowfen-000000.part"};
    const QStringList kept = {".~marrowfen-Ab12Cd.txt", ".~marrowfen-Ab12C.part", "~marrowfen-Ab12Cd.part",
                              "out.txt.kAxqTG", ".~marrowfen-held00.part"};
    for (const QString& name : leftovers + kept)
        ASSERT_TRUE(writeFileBytes(dir_.filePath(name), "bytes\r\n"));
    // Another run of the program is still writing this one.
    QFile held(dir_.filePath(".~marrowfen-held00.part"));
    // Read-only access is enough for flock; the exclusive lock stands for a running writer.
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    // LOCK_NB makes the test fail at once instead of waiting if the lock were taken.
    ASSERT_EQ(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);

    ASSERT_TRUE(writeTextFileWhole(path("out.txt"), {"new"}).ok);
    QStringList expected = kept;
    expected << "out.txt";
    expected.sort();
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);

    // Closing releases the lock, so the next save may remove that file.
    held.close();
    ASSERT_TRUE(writeTextFileWhole(path("out.txt"), {"newer"}).ok);
    expected.removeOne(".~marrowfen-held00.part");
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    EXPECT_EQ(fileBytes(path("out.txt")), QByteArray("newer\r\n"));
}

// Where the folder's file system has no lock service, a save goes on without the lock and leaves
// no temporary file; what may be another run's temporary file stays, as no lock tells it is not.
TEST_F(TextFileTest, WhereLocksAreNotSupportedASaveGoesOnAndLeavesNothingBehind)
{
    ASSERT_TRUE(writeFileBytes(path("out.txt"), "old\r\n"));
    ASSERT_TRUE(writeFileBytes(path(".~marrowfen-Ab12Cd.part"), "another run's\r\n"));
    {
        // For its lifetime, flock fails with ENOLCK, as on a file system without locks.
        const FlockFails noLockService(ENOLCK);
        for (const char* line : {"new", "newer"}) {
            const WriteResult result = writeTextFileWhole(path("out.txt"), {line});
            // Both saves must succeed, and neither may leave a temporary file of its own.
            EXPECT_TRUE(result.ok) << result.error.toStdString();
        }
    }
    EXPECT_EQ(fileBytes(path("out.txt")), QByteArray("newer\r\n"));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({".~marrowfen-Ab12Cd.part", "out.txt"}));
}

// A lock that fails for another reason stops the save with that reason and leaves nothing behind.
TEST_F(TextFileTest, ALockFailingOtherwiseStopsTheSaveNamingItsCause)
{
    ASSERT_TRUE(writeFileBytes(path("out.txt"), "old\r\n"));
    WriteResult result;
    {
        // EINVAL is not a missing lock service, so the save stops and reports the system's text
        // for it.
        const FlockFails failing(EINVAL);
        result = writeTextFileWhole(path("out.txt"), {"new"});
    }
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QString::fromLocal8Bit(std::strerror(EINVAL)))) << result.error.toStdString();
    EXPECT_EQ(fileBytes(path("out.txt")), QByteArray("old\r\n"));
    // Only out.txt remains, so the temporary file made before the lock failed is gone.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.txt"});
}

// The written file is the one a link points to, with the permissions it had.
TEST_F(TextFileTest, AReplacedFileKeepsItsPermissionsAndItsLinks)
{
    ASSERT_TRUE(writeFileBytes(path("target.txt"), "old\r\n"));
    ASSERT_TRUE(QFile::setPermissions(path("target.txt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::link(path("target.txt"), path("link.txt")));
    // Writing through the link changes the target, and the link stays a link.
    ASSERT_TRUE(writeTextFileWhole(path("link.txt"), {"new"}).ok);
    EXPECT_TRUE(QFileInfo(path("link.txt")).isSymLink());
    EXPECT_EQ(fileBytes(path("target.txt")), QByteArray("new\r\n"));
    EXPECT_EQ(QFile::permissions(path("target.txt")) & QFileDevice::Permissions(0x7077), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(TextFileTest, AppenderReportsAFailedWrite)
{
    // 3000 lines of 1000 characters plus CRLF are about 3 MB, well past the 4096-byte limit.
    const QString line(1000, u'k');
    bool finished = true;
    bool appendedAll = true;
    QString error;
    {
        FileSizeLimit limit;
        ASSERT_TRUE(limit.active());
        TextLineAppender appender(path("kov.txt"));
        ASSERT_TRUE(appender.open());
        for (int i = 0; i < 3000; ++i)
            appendedAll = appender.appendLine(line) && appendedAll;
        // finish runs inside the block so its final write also meets the limit, and it must report
        // the file name.
        finished = appender.finish(&error);
    }
    EXPECT_FALSE(appendedAll);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(error.contains(QLatin1String("kov.txt"))) << error.toStdString();
}

TEST_F(TextFileTest, WriteIntoAMissingFolderFails)
{
    // The missing folder is not created; the write fails and names the file.
    const WriteResult result = writeTextFileWhole(path("missing/out.txt"), {"a"});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QLatin1String("out.txt"))) << result.error.toStdString();
}

TEST_F(TextFileTest, ReadsLinesInWindows1252)
{
    ASSERT_TRUE(writeFileBytes(path("a.txt"), "20 \xB0" "C\r\nnext\nlast"));
    // Lines are decoded in Windows-1252, CR, LF or CRLF end them, and a last line without an end
    // is kept.
    EXPECT_EQ(readTextLines(path("a.txt")), QStringList({"20 \u00B0C", "next", "last"}));
}

TEST_F(TextFileTest, ReadingAMissingFileNamesIt)
{
    QString error;
    EXPECT_FALSE(readTextLines(path("none.txt"), &error).has_value());
    EXPECT_TRUE(error.contains(QLatin1String("none.txt"))) << error.toStdString();
}

TEST_F(TextFileTest, AppenderAddsCrLfLinesAfterWhatIsThere)
{
    ASSERT_TRUE(writeFileBytes(path("kov.txt"), "first\r\n"));
    // The appender adds after the existing bytes; it does not truncate them.
    TextLineAppender appender(path("kov.txt"));
    ASSERT_TRUE(appender.open());
    EXPECT_TRUE(appender.appendLine(u"a~\u00B5g/L"));
    EXPECT_TRUE(appender.appendLine(u""));
    ASSERT_TRUE(appender.finish());
    EXPECT_EQ(fileBytes(path("kov.txt")), QByteArray("first\r\na~\xB5g/L\r\n\r\n"));
}

TEST_F(TextFileTest, AppenderRefusesALineWholeAndGoesOn)
{
    TextLineAppender appender(path("kov.txt"));
    ASSERT_TRUE(appender.open());
    QString error;
    EXPECT_TRUE(appender.appendLine(u"one"));
    // A refused line is dropped whole and later lines go on; the error names the code point.
    EXPECT_FALSE(appender.appendLine(u"two \u03A9", &error));
    EXPECT_TRUE(error.contains(QLatin1String("U+03A9"))) << error.toStdString();
    EXPECT_FALSE(appender.appendLine(u"th\nree", &error));
    EXPECT_TRUE(appender.appendLine(u"four"));
    ASSERT_TRUE(appender.finish());
    EXPECT_EQ(fileBytes(path("kov.txt")), QByteArray("one\r\nfour\r\n"));
}

TEST_F(TextFileTest, AppenderKeepsEveryLineAcrossBufferFlushes)
{
    // 97 letters plus ° give 98 characters, written as 100 bytes with CRLF, so 30000 lines make
    // 3,000,000 bytes.
    const QString line = QString(97, u'r') + u'\u00B0';
    // 3 << 20 is 3,145,728 characters.
    const QString huge(3 << 20, u'h');  // longer than the buffer
    {
        TextLineAppender appender(path("kov.txt"));
        ASSERT_TRUE(appender.open());
        for (int i = 0; i < 30000; ++i)
            ASSERT_TRUE(appender.appendLine(line));
        ASSERT_TRUE(appender.appendLine(huge));
        ASSERT_TRUE(appender.appendLine(u"end"));
    }  // the destructor writes what is left
    const QByteArray bytes = fileBytes(path("kov.txt"));
    const QByteArray oneLine = QByteArray(97, 'r') + "\xB0\r\n";
    // The sum is the small lines, the huge line, its CRLF and the 5 bytes of "end\r\n".
    ASSERT_EQ(bytes.size(), 30000 * oneLine.size() + huge.size() + 2 + 5);
    EXPECT_EQ(bytes.left(oneLine.size()), oneLine);
    // The last small line sits at 29999 × 100 bytes, just before the huge line.
    EXPECT_EQ(bytes.mid(29999 * oneLine.size(), oneLine.size()), oneLine);
    EXPECT_TRUE(bytes.endsWith(QByteArray(10, 'h') + "\r\nend\r\n"));
}

TEST_F(TextFileTest, AppenderReportsAFileItCannotOpen)
{
    TextLineAppender appender(path("missing/kov.txt"));
    QString error;
    // Opening in a missing folder fails, and the error names the file.
    EXPECT_FALSE(appender.open(&error));
    EXPECT_TRUE(error.contains(QLatin1String("kov.txt"))) << error.toStdString();
}

}  // namespace
