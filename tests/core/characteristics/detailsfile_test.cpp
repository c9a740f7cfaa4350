/*
 * Tests the fixed-width characteristic details file: thirteen fields per row, each padded to its
 * column except the unpadded last, with CR LF line ends. Rows are built with rowOf, written with
 * writeCharacteristicDetailsFile into a fresh temporary directory, and compared byte for byte with
 * a fixture or read back with readCharacteristicDetailsFile. parseCharacteristicDetailsLine is
 * tested alone on cut lines. Refused writes must name the row and column heading and leave the
 * earlier file unchanged.
 */
#include "core/characteristics/detailsfile.h"
#include "support/filebytes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Assigns the cells to fields in grid column order through field(i); fields past the end of the
// list keep their defaults, so a short list gives a row that is empty at its end.
CharacteristicDetails rowOf(const QStringList& cells)
{
    CharacteristicDetails row;
    for (int i = 0; i < cells.size(); ++i)
        row.field(i) = cells[i];
    return row;
}

// Every value as wide as its column; the last column is unpadded and may be longer.
const QStringList kFullWidth = {
    "Nitrogen, Kjeldahl, total (organic and ammonia) as N, water",
    "STANDARD-METH.",
    "SM 4500-NORG B(20)",
    "ug/kg(dry)",
    "Settleable",
    "Estimated Value",
    "Standard Deviation",
    "Ash-free Dry",
    "103-105 deg C Oven",
    "120 Minute",
    "LABCODE-10",
    "0.0000000012345",
    QString::fromUtf16(u"mg/L as CaCO3 at 25 \u00B0C"),
};

// A name-only row, a row with every column full, and a default row; the same three rows are
// compared against details_full_width.txt in both directions.
const QList<CharacteristicDetails> kFixtureRows = {
    rowOf({"Nitrogen, ammonia as N"}),
    rowOf(kFullWidth),
    CharacteristicDetails(),
};

// Each test gets its own temporary directory; path() points into a characteristics subfolder that
// does not exist yet.
class DetailsFileTest : public testing::Test {
protected:
    QString path() const { return dir_.filePath("characteristics/lake.txt"); }
    QTemporaryDir dir_;
};

TEST(CharacteristicDetails, FieldsFollowTheGridColumns)
{
    const CharacteristicDetails row = rowOf(kFullWidth);
    EXPECT_EQ(row.name, kFullWidth[0]);
    EXPECT_EQ(row.weightBasis, "Ash-free Dry");
    EXPECT_EQ(row.detectionLimitUom, kFullWidth[12]);
    EXPECT_EQ(characteristicDetailsHeading(0), "Name");
    EXPECT_EQ(characteristicDetailsHeading(8), "Temp. Basis");
    EXPECT_EQ(characteristicDetailsHeading(12), "Detection Limit UOM");
}

TEST_F(DetailsFileTest, WritesFullWidthAndEmptyRowsAtTheirColumns)
{
    // The writer creates the missing characteristics folder.
    const WriteResult result = writeCharacteristicDetailsFile(path(), kFixtureRows);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // The bytes must match the checked-in fixture exactly, padding and CR LF included.
    EXPECT_EQ(fileBytes(path()), fileBytes(fixturePath("details_full_width.txt")));
}

TEST_F(DetailsFileTest, AllEmptyRowIs209Blanks)
{
    ASSERT_TRUE(writeCharacteristicDetailsFile(path(), {CharacteristicDetails()}).ok);
    // The twelve padded columns add up to 209 (59+14+18+10+10+15+18+12+18+10+10+15), and an empty
    // unpadded last field adds nothing before CR LF.
    EXPECT_EQ(fileBytes(path()), QByteArray(209, ' ') + "\r\n");
}

TEST_F(DetailsFileTest, ValuesAreTrimmedButInnerBlanksStay)
{
    CharacteristicDetails row;
    row.name = "  pH ";
    row.weightBasis = " Ash-free Dry ";
    row.detectionLimitUom = " mg/L  ";
    ASSERT_TRUE(writeCharacteristicDetailsFile(path(), {row}).ok);
    // The name is padded to 144, the widths of the first seven columns, so the weight basis starts
    // at column 145. The 65 covers it through the detection limit (12+18+10+10+15), and the
    // trimmed UOM follows unpadded.
    const QByteArray expected =
        QByteArray("pH").leftJustified(144, ' ') + QByteArray("Ash-free Dry").leftJustified(65, ' ') + "mg/L\r\n";
    EXPECT_EQ(fileBytes(path()), expected);
}

TEST_F(DetailsFileTest, ReadsTheFixtureBack)
{
    const std::optional<QList<CharacteristicDetails>> rows =
        readCharacteristicDetailsFile(fixturePath("details_full_width.txt"));
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(*rows, kFixtureRows);
}

TEST_F(DetailsFileTest, RoundTripKeepsEveryValue)
{
    const QList<CharacteristicDetails> rows = {
        rowOf({"Phosphorus, total", "EPA", "365.1", "mg/L", "Total", "Actual", "", "", "", "", "LAB1", "0.01",
               "mg/L"}),
        rowOf(kFullWidth),
        rowOf({"", "", "", QString::fromUtf16(u"\u00B5S/cm")}),
        rowOf({"Untranslated name", "", "", "", "", "", "", "", "", "", "", "", QString(120, u'u')}),
    };
    ASSERT_TRUE(writeCharacteristicDetailsFile(path(), rows).ok);
    EXPECT_EQ(readCharacteristicDetailsFile(path()), rows);
}

TEST_F(DetailsFileTest, SecondWriteLeavesNoTraceOfALongerFile)
{
    // The first write leaves a three-row file. The shorter write must replace it completely, and
    // repeating that write must give the same bytes.
    ASSERT_TRUE(writeCharacteristicDetailsFile(path(), kFixtureRows).ok);
    const QList<CharacteristicDetails> shorter = {rowOf({"pH"})};
    ASSERT_TRUE(writeCharacteristicDetailsFile(path(), shorter).ok);
    const QByteArray once = fileBytes(path());
    ASSERT_TRUE(writeCharacteristicDetailsFile(path(), shorter).ok);
    EXPECT_EQ(fileBytes(path()), once);
    EXPECT_EQ(once, QByteArray("pH").leftJustified(209, ' ') + "\r\n");
}

struct LineCase {
    const char* name;
    QString line;
    QStringList cells;
};

class DetailsLineReading : public testing::TestWithParam<LineCase> {};

TEST_P(DetailsLineReading, ReadsEachFieldOverItsWholeRoom)
{
    EXPECT_EQ(parseCharacteristicDetailsLine(GetParam().line), rowOf(GetParam().cells));
}

// Concatenates the first twelve values without separators, since each exactly fills its column,
// then appends the last, so every field boundary falls at its computed offset.
QString fullWidthLine()
{
    QString line;
    for (int i = 0; i < 12; ++i)
        line += kFullWidth[i];
    return line + kFullWidth[12];
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DetailsLineReading,
    testing::Values(
        LineCase{"cut_after_column_100", fullWidthLine().left(100),
                 {kFullWidth[0], kFullWidth[1], kFullWidth[2], "ug/kg(dry"}},
        LineCase{"cut_inside_the_name", "Chloride", {"Chloride"}},
        LineCase{"ends_before_the_last_field", fullWidthLine().left(209), kFullWidth.mid(0, 12)},
        LineCase{"blanks_only", QString(209, u' '), {}},
        LineCase{"empty", QString(), {}},
        LineCase{"full_width", fullWidthLine(), kFullWidth}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DetailsFileTest, MissingFileIsAnError)
{
    QString error;
    // A missing file gives no value and sets the optional error text.
    EXPECT_FALSE(readCharacteristicDetailsFile(path(), &error).has_value());
    EXPECT_FALSE(error.isEmpty());
}

struct RefusalCase {
    const char* name;
    int row;  // 1 = first characteristic
    int column;
    QString value;
    const char* says;
};

class DetailsFileRefusal : public DetailsFileTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(DetailsFileRefusal, NamesRowAndColumnAndWritesNothing)
{
    // A one-row file is written first so that the test can check that a refused write leaves these
    // bytes untouched.
    ASSERT_TRUE(writeCharacteristicDetailsFile(path(), {rowOf({"old"})}).ok);
    const QByteArray before = fileBytes(path());
    QList<CharacteristicDetails> rows = {rowOf({"pH"}), rowOf({"Chloride"}), rowOf({"Sodium"})};
    // The 1-based row is converted to a list index here; the column picks the field by its grid
    // index.
    rows[GetParam().row - 1].field(GetParam().column) = GetParam().value;

    const WriteResult result = writeCharacteristicDetailsFile(path(), rows);
    EXPECT_FALSE(result.ok);
    // The error must locate the value as Row N, column "Heading", with the heading taken from
    // characteristicDetailsHeading.
    const QString where = QStringLiteral("Row %1, column \"%2\"")
                              .arg(GetParam().row)
                              .arg(characteristicDetailsHeading(GetParam().column));
    EXPECT_TRUE(result.error.contains(where)) << result.error.toStdString();
    EXPECT_TRUE(result.error.contains(QLatin1String(GetParam().says))) << result.error.toStdString();
    EXPECT_EQ(fileBytes(path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DetailsFileRefusal,
    testing::Values(RefusalCase{"name_of_60", 1, 0, QString(60, u'n'), "at most 59"},
                    RefusalCase{"lab_of_11", 2, 10, "LABCODE-11X", "at most 10"},
                    RefusalCase{"detection_limit_of_16", 3, 11, "0.00000000123456", "at most 15"},
                    RefusalCase{"line_feed_in_last_field", 3, 12, "mg/\nL", "line break"},
                    RefusalCase{"carriage_return", 2, 2, "365\r1", "line break"},
                    RefusalCase{"character_outside_1252", 1, 3, QString::fromUtf16(u"k\u03A9"), "U+03A9"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DetailsFileTest, WidthIsCountedAfterTrimming)
{
    CharacteristicDetails row;
    row.lab = "  LABCODE-10  ";
    // Trimming comes before the width check, so the 14-character value with blanks is accepted as
    // a 10-character one. The 15 trailing blanks are the empty detection limit column.
    const WriteResult result = writeCharacteristicDetailsFile(path(), {row});
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // The lab fills its ten columns, 185 to 194, with no blank of its own left over.
    EXPECT_EQ(fileBytes(path()), QByteArray(184, ' ') + "LABCODE-10" + QByteArray(15, ' ') + "\r\n");
}

}  // namespace
