/*
 * Tests two readers of lookup lists. One splits sample fraction text into items at commas and line
 * ends, with quote handling. The other takes each line of a file whole. Both decode files as
 * Windows-1252 and report a missing file through an error out-parameter. A parameterised test
 * reads the installed resource lists and checks that each has CR LF line ends and that every entry
 * fits the details column it is copied into.
 */
#include "core/characteristics/lookuplists.h"
#include "support/casename.h"
#include "support/filebytes.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ItemCase {
    const char* name;
    const char16_t* text;
    QStringList items;
};

class SampleFractionItems : public testing::TestWithParam<ItemCase> {};

TEST_P(SampleFractionItems, CommaOrLineEndEndsAnItem)
{
    EXPECT_EQ(parseSampleFractionItems(QString::fromUtf16(GetParam().text)), GetParam().items);
}

// Blanks around unquoted items are dropped, while quotes keep commas and blanks. Text after a
// closing quote is skipped up to the next comma, and an unclosed quote ends at the line end. A
// final line end adds no item, but an empty line or a trailing comma gives an empty one.
INSTANTIATE_TEST_SUITE_P(
    Texts, SampleFractionItems,
    testing::Values(
        ItemCase{"one_per_line", u"Dissolved\r\nTotal\r\n", {"Dissolved", "Total"}},
        ItemCase{"two_on_a_line", u"Dissolved,Total\r\n", {"Dissolved", "Total"}},
        ItemCase{"quoted_comma_kept", u"\"Total, Recoverable\",Dissolved\r\n", {"Total, Recoverable", "Dissolved"}},
        ItemCase{"blanks_around_unquoted_dropped", u"  Total , Fixed\r\n", {"Total", "Fixed"}},
        ItemCase{"blanks_inside_quotes_kept", u" \" Total \"\r\n", {" Total "}},
        ItemCase{"text_after_closing_quote_skipped", u"\"Total\" x,Fixed", {"Total", "Fixed"}},
        ItemCase{"unclosed_quote_ends_at_line_end", u"\"Total, Fixed\r\nDissolved", {"Total, Fixed", "Dissolved"}},
        ItemCase{"two_commas_give_an_empty_item", u"a,,b\r\n", {"a", "", "b"}},
        ItemCase{"empty_line_gives_an_empty_item", u"a\r\n\r\nb\r\n", {"a", "", "b"}},
        ItemCase{"comma_before_line_end", u"a,\r\nb", {"a", "", "b"}},
        ItemCase{"no_final_line_end", u"a\r\nb", {"a", "b"}},
        ItemCase{"number_keeps_its_text", u"0.45,007\r\n", {"0.45", "007"}},
        ItemCase{"empty_text", u"", {}}),
    [](const auto& info) { return std::string(info.param.name); });

class LookupListFile : public testing::Test {
protected:
    QString path() const { return dir_.filePath("list.txt"); }
    QTemporaryDir dir_;
};

TEST_F(LookupListFile, SampleFractionFileIsReadInWindows1252)
{
    // The raw byte 0xB5 must decode through Windows-1252 to the micro sign, and the quoted comma
    // stays inside its item.
    ASSERT_TRUE(writeFileBytes(path(), "Dissolved,\"Acid Sol., 0.45 \xB5m\"\r\nTotal\r\n"));
    EXPECT_EQ(readSampleFractionFile(path()), QStringList({"Dissolved", "Acid Sol., 0.45 \u00B5m", "Total"}));
}

TEST_F(LookupListFile, OtherListsTakeEachLineWhole)
{
    // The literal is split after \xB0 because otherwise the C would be read as another hex digit
    // of the escape. Lines keep their commas, quotes and blanks, an empty line stays as an empty
    // entry, and the last line is read without a line end.
    ASSERT_TRUE(writeFileBytes(path(), "7 Day,Mean\r\n\"25 deg C\" \r\n\r\n20 \xB0" "C"));
    EXPECT_EQ(readLookupLineFile(path()), QStringList({"7 Day,Mean", "\"25 deg C\" ", "", "20 \u00B0C"}));
}

TEST_F(LookupListFile, FinalLineEndAddsNoEntry)
{
    ASSERT_TRUE(writeFileBytes(path(), "1 Day\r\n7 Day\r\n"));
    EXPECT_EQ(readLookupLineFile(path()), QStringList({"1 Day", "7 Day"}));
}

TEST_F(LookupListFile, MissingFileIsAnError)
{
    QString error;
    // Both readers give no value for a missing file and each fills the error text; it is cleared
    // in between so the second check cannot pass on the first message.
    EXPECT_FALSE(readSampleFractionFile(path(), &error).has_value());
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_FALSE(readLookupLineFile(path(), &error).has_value());
    EXPECT_FALSE(error.isEmpty());
}

struct InstalledList {
    const char* file;
    int columnWidth;  // room of the details column the entry is copied into
    const char* contains;
};

class InstalledLookupList : public testing::TestWithParam<InstalledList> {};

TEST_P(InstalledLookupList, EveryEntryFitsItsDetailsColumn)
{
    const QString path = QStringLiteral(MARROWFEN_RESOURCES "/") + QLatin1String(GetParam().file);
    const QByteArray bytes = fileBytes(path);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Equal counts mean every line feed is preceded by a carriage return, so there is no bare LF
    // anywhere.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));  // CR LF only
    // Only the sample fraction list is split at commas; the other lists keep one entry per line.
    const std::optional<QStringList> entries = QLatin1String(GetParam().file) == QLatin1String("samplefraction.txt")
                                                   ? readSampleFractionFile(path)
                                                   : readLookupLineFile(path);
    ASSERT_TRUE(entries.has_value());
    EXPECT_TRUE(entries->contains(QLatin1String(GetParam().contains)));
    for (const QString& entry : *entries) {
        // An empty entry would come from a blank line or stray comma, and a longer entry could not
        // be stored in its fixed-width details column.
        EXPECT_FALSE(entry.isEmpty());
        EXPECT_LE(entry.size(), GetParam().columnWidth) << entry.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Resources, InstalledLookupList,
                         testing::Values(InstalledList{"samplefraction.txt", 10, "Dissolved"},
                                         InstalledList{"statistictype.txt", 18, "Standard Deviation"},
                                         InstalledList{"duration.txt", 10, "7 Day"},
                                         InstalledList{"temperature.txt", 18, "20 deg C"}),
                         [](const auto& info) { return caseName(QFileInfo(info.param.file).baseName()); });

}  // namespace
