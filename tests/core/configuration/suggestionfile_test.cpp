/*
 * Checks that writeSuggestionFile produces exactly the bytes of the stored fixture files, lays out
 * its column table as fixed-width text and refuses a value that would break a line. Each test
 * writes into a QTemporaryDir, reads the file back with fileBytes, and compares either whole bytes
 * or the lines split on CRLF. A refused write must report the offending field in its error and
 * leave any existing file as it was.
 */
#include "core/configuration/suggestionfile.h"
#include "support/filebytes.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One parameterised run: name labels the test instance, input goes to writeSuggestionFile, fixture
// names the file whose bytes must match, and lineCount is the number of CRLF pairs expected.
struct SuggestionCase {
    const char* name;
    SuggestionFileInput input;
    const char* fixture;
    int lineCount;
};

class SuggestionFileWriting : public testing::TestWithParam<SuggestionCase> {
protected:
    QString path() const { return dir_.filePath("Lake.txt"); }
    QTemporaryDir dir_;
};

TEST_P(SuggestionFileWriting, WritesTheExactBytes)
{
    const WriteResult result = writeSuggestionFile(path(), GetParam().input);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const QByteArray bytes = fileBytes(path());
    EXPECT_EQ(bytes, fileBytes(fixturePath(GetParam().fixture)));
    // The CRLF count is checked apart from the fixture comparison, so a fixture saved with other
    // line endings cannot pass on its own.
    EXPECT_EQ(bytes.count("\r\n"), GetParam().lineCount);
}

INSTANTIATE_TEST_SUITE_P(
    Configurations, SuggestionFileWriting,
    testing::Values(SuggestionCase{"new_configuration", {"Lake", "", "21XYZ"}, "suggestion_new_lake.txt", 43},
                    SuggestionCase{"edited_configuration_without_organization",
                                   {"", "Lake.txt", ""},
                                   "suggestion_edit_lake.txt",
                                   42}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SuggestionFile, TableRowsAre34CharactersThenThePosition)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Lake.txt");
    ASSERT_TRUE(writeSuggestionFile(path, {"Lake", "", "21XYZ"}).ok);
    const QStringList lines = QString::fromLatin1(fileBytes(path)).split("\r\n");
    // Split on CRLF, entries 24 to 42 are the table: the header "Column Name" padded to 34
    // characters plus "Position", then 18 rows of letters and blanks padded to 34 characters, each
    // followed by a one- or two-digit position.
    const QStringList table = lines.mid(24, 19);
    ASSERT_EQ(table.size(), 19);
    EXPECT_EQ(table.first(), QStringLiteral("Column Name").leftJustified(34) + "Position");
    const QRegularExpression row(QStringLiteral("^[A-Za-z ]{34}[0-9]{1,2}$"));
    for (const QString& line : table.mid(1))
        EXPECT_TRUE(row.match(line).hasMatch()) << line.toStdString();
    // Entry 20 carries the third input field, the one the error text calls "Organization ID".
    EXPECT_EQ(lines[20], "Organization = 21XYZ");
}

TEST(SuggestionFile, LineBreakInAValueIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Lake.txt");
    // The file already exists with known bytes, so the test can show that a refused write leaves
    // it untouched.
    ASSERT_TRUE(writeFileBytes(path, "old\r\n"));
    const WriteResult result = writeSuggestionFile(path, {"Lake", "", "21\nXYZ"});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("\"Organization ID\"")) << result.error.toStdString();
    EXPECT_EQ(fileBytes(path), QByteArray("old\r\n"));
}

}  // namespace
