/*
 * Tests the conversion of a data grid into KOV import records. A record is a tilde-separated line
 * in Windows-1252 ending in CRLF, made for each result cell that is not blank, and paired by
 * position with a line of a characteristic details file. Field helpers are checked alone first.
 * Then convertToKov runs over a FlexTable built from tab-separated rows; it writes the output file
 * and rewrites time, activity id and result cells in the grid. Later tests check that each refusal
 * comes before the grid or file changes, and that big grids come out in row order with any number
 * of record makers. They also check that running out of memory restores the file and how many
 * makers machineRecordMakers picks for the CPUs allowed.
 */
#include "core/kov/kovconversion.h"
#include "core/kov/kovrecord.h"
#include "support/addressspace.h"
#include "support/casename.h"
#include "support/filebytes.h"
#include "support/ownprocess.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <sched.h>

namespace {

// ---- field rules -------------------------------------------------------------

struct NormalisationCase {
    // The cell as the grid holds it before conversion.
    const char* cell;
    const char* gridAfter;  // the cell after the conversion rewrote it
    const char* written;    // field 30; empty: no record
};

class ResultNormalisation : public testing::TestWithParam<NormalisationCase> {};

TEST_P(ResultNormalisation, RewritesTheCellAndWritesItTrimmed)
{
    const NormalisationCase& c = GetParam();
    // The returned view is what the grid cell becomes; its trimmed form is what field 30 gets.
    const std::string_view normalized = normalizeKovResult(c.cell);
    EXPECT_EQ(normalized, c.gridAfter);
    EXPECT_EQ(trimmedBlanks(normalized), c.written);
}

// "ND" or "nd" after trimming becomes "*Non-detect", while mixed case stays. A '<' as the
// untrimmed first or last character means non-detect, and it wins over '>' in "<5>". Otherwise a
// '>' there means "*Present >QL". A leading blank hides the sign, so " <5" stays and is written as
// "<5". Markers already present are trimmed in the grid.
INSTANTIATE_TEST_SUITE_P(
    EveryRule, ResultNormalisation,
    testing::Values(NormalisationCase{"ND", "*Non-detect", "*Non-detect"},
                    NormalisationCase{"nd", "*Non-detect", "*Non-detect"},
                    NormalisationCase{"  ND ", "*Non-detect", "*Non-detect"},
                    NormalisationCase{"Nd", "Nd", "Nd"},
                    NormalisationCase{"nD", "nD", "nD"},
                    NormalisationCase{"<0.5", "*Non-detect", "*Non-detect"},
                    NormalisationCase{"0.5<", "*Non-detect", "*Non-detect"},
                    NormalisationCase{"<5>", "*Non-detect", "*Non-detect"},
                    NormalisationCase{">", "*Present >QL", "*Present >QL"},
                    NormalisationCase{"2000>", "*Present >QL", "*Present >QL"},
                    NormalisationCase{">2000", "*Present >QL", "*Present >QL"},
                    // The tests look at the untrimmed first and last character.
                    NormalisationCase{" <5", " <5", "<5"},
                    NormalisationCase{" >5 ", " >5 ", ">5"},
                    NormalisationCase{"  *Non-detect ", "*Non-detect", "*Non-detect"},
                    NormalisationCase{" *Present >QL", "*Present >QL", "*Present >QL"},
                    NormalisationCase{"*non-detect", "*non-detect", "*non-detect"},
                    NormalisationCase{" 7.2 ", " 7.2 ", "7.2"},
                    NormalisationCase{"0", "0", "0"},
                    NormalisationCase{"   ", "   ", ""},
                    NormalisationCase{"", "", ""}),
    [](const auto& info) { return caseName(QString::fromUtf8(info.param.cell)); });

// Only a text of exactly three characters gets a leading '0'. Blanks count, so " 93" becomes "0
// 93", while the six-character "12:30 " stays.
TEST(KovTime, PadsOnlyTextsOfExactlyThreeCharacters)
{
    const std::pair<QString, QString> cases[] = {
        {"930", "0930"}, {"1:30", "1:30"}, {"9", "9"}, {"", ""}, {" 93", "0 93"}, {"12:30 ", "12:30 "},
    };
    for (const auto& [cell, written] : cases)
        EXPECT_EQ(kovTime(cell), written) << cell.toStdString();
}

// Without a sample cell, or with an empty one, the id is the trimmed filler, '-' and the counter:
// " WQ  " and 12 give "WQ-12". A cell that is not empty is trimmed and used even when that leaves
// nothing.
TEST(KovActivityId, TakesTheCellOrTheFillerAndCounter)
{
    struct Case {
        std::optional<QString> sampleCell;
        QString filler;
        int counter;
        QString id;
    };
    const Case cases[] = {
        {std::nullopt, "WQ", 3, "WQ-3"},
        {std::nullopt, "", 1, "-1"},
        {std::nullopt, " WQ  ", 12, "WQ-12"},
        {QString(), "WQ", 2, "WQ-2"},
        {QString(" A1 "), "WQ", 2, "A1"},
        {QString("   "), "WQ", 2, ""},  // blanks are not empty: no filler
    };
    for (const Case& c : cases)
        EXPECT_EQ(kovActivityId(c.sampleCell, c.filler, c.counter), c.id) << c.id.toStdString();
}

// Time zone, project id and depth units are trimmed, and the trip is kept as written. A KOV
// configuration empties those three but keeps the trip.
TEST(KovActivityValues, TrimsTheConfigurationButNotTheTrip)
{
    KovConfiguration configuration;
    configuration.labels.trip = " T1 ";
    configuration.labels.timeZone = " PST ";
    configuration.labels.projectId = " P1/P2 ";
    configuration.labels.depthUnits = " ft";
    const KovActivityValues values = kovActivityValues(configuration);
    EXPECT_EQ(values.trip, " T1 ");
    EXPECT_EQ(values.timeZone, "PST");
    EXPECT_EQ(values.projectId, "P1/P2");
    EXPECT_EQ(values.depthUnits, "ft");

    configuration.forKovConfiguration = true;
    const KovActivityValues kov = kovActivityValues(configuration);
    EXPECT_EQ(kov.trip, " T1 ");
    EXPECT_TRUE(kov.timeZone.isEmpty());
    EXPECT_TRUE(kov.projectId.isEmpty());
    EXPECT_TRUE(kov.depthUnits.isEmpty());
}

// ---- the conversion over a grid ----------------------------------------------------

CharacteristicDetails characteristic(const QStringList& fields)
{
    // Sets fields from index 0 in order and leaves the rest as default-made.
    CharacteristicDetails c;
    for (int i = 0; i < fields.size(); ++i)
        c.field(i) = fields[i];
    return c;
}

// With the worked mapping, kPh pairs with results column 7 (pH) and kLead with column 8 (Lead).
const CharacteristicDetails kPh = characteristic({"pH", "", "", "None"});
// kLead fills the thirteen fields a details line has, as the worked record shows.
const CharacteristicDetails kLead =
    characteristic({"Lead", "SRCA", "200.7", "ug/l", "Total", "Actual", "", "", "", "", "LAB1", "0.5", "ug/l"});

KovConfiguration workedConfiguration()
{
    // Labels that the records repeat in fixed fields of every activity.
    KovConfiguration c;
    c.labels.timeZone = "PST";
    c.labels.activityCategory = "Routine Sample";
    c.labels.activityType = "Sample";
    c.labels.medium = "Water";
    c.labels.sampleCollectionProcedure = "GRAB1";
    c.labels.fieldGear = "BUCKET";
    c.labels.gearConfiguration = "CFG1";
    c.labels.sampleTransport = "ICE";
    c.labels.projectId = "PRJ1";
    c.labels.depthUnits = "ft";
    return c;
}

KovColumnMapping workedMapping()
{
    // Indices match kHeadings; row 0 is the headings row, so data starts at grid row 1.
    KovColumnMapping m;
    m.station = 0;
    m.date = 1;
    m.time = 2;
    m.sample = 3;
    m.depth = 4;
    m.comments = 5;
    m.person = 6;
    m.firstResultsColumn = 7;
    m.firstDataRow = 1;
    return m;
}

class KovConversion : public testing::Test {
public:
    void SetUp() override
    {
        // A failed folder would make every path below invalid.
        ASSERT_TRUE(dir.isValid());
        input.grid = &grid;
        // 50 columns is wider than any row here, so no result column is cut off by the count.
        input.columnCount = 50;
        input.mapping = workedMapping();
        input.activityIdFiller = "WQ";
        input.configuration = workedConfiguration();
        input.detailsFilePath = dir.filePath("details.txt");
        input.outputPath = dir.filePath("out.txt");
        // An empty output file lets each test compare the whole file against only its own records.
        ASSERT_TRUE(writeFileBytes(input.outputPath, {}));
        details({kPh, kLead});
    }

    void rows(const QStringList& lines)
    {
        for (const QString& line : lines)
            grid.appendCells(line.toStdString(), 50);
    }
    void details(const QList<CharacteristicDetails>& lines)
    {
        ASSERT_TRUE(writeCharacteristicDetailsFile(input.detailsFilePath, lines).ok);
    }

    // Station 0, date 1, results from the column given, data from row 1; nothing else.
    void resultsFrom(int firstResultsColumn)
    {
        // A default mapping leaves time, sample, depth, comments and person unset.
        input.mapping = KovColumnMapping();
        input.mapping.date = 1;
        input.mapping.firstResultsColumn = firstResultsColumn;
        input.mapping.firstDataRow = 1;
    }
    // No filler and an empty configuration: only the grid's values show in the records.
    void plainConfiguration()
    {
        input.activityIdFiller.clear();
        input.configuration = KovConfiguration();
    }

    KovConversionResult convert()
    {
        // The same table is both read through input.grid and rewritten through the pointer.
        return convertToKov(input, &grid);
    }
    QByteArray output() const { return fileBytes(input.outputPath); }

    QTemporaryDir dir;
    FlexTable grid;
    KovConversionInput input;
};


// Nine headings: results start at column 7 (pH) and column 8 (Lead).
const QString kHeadings = "Station\tDate\tTime\tSample\tDepth\tNotes\tCollector\tpH\tLead";

TEST_F(KovConversion, WritesTheWorkedExampleAndRewritesTheGrid)
{
    // One data row with two results gives two records, each repeating the activity fields, with an
    // empty trip leading.
    rows({kHeadings, "ST-01\t06/14/2005\t930\t\t1.5\tclear\tCrew A\t7.2\t<0.5"});

    const KovConversionResult result = convert();

    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.records, 2);
    // Traced: "930" is padded to "0930", and the empty sample cell becomes "WQ-1". In the Lead
    // record, "<0.5" becomes "*Non-detect" between Lead's tenth field and "LAB1".
    EXPECT_EQ(output(),
              "~ST-01~~06/14/2005~0930~PST~WQ-1~clear~Routine Sample~1.5~ft~Sample~Water~GRAB1~BUCKET~CFG1~ICE~"
              "Crew A~PRJ1~pH~~~None~~~~~~~7.2~~~\r\n"
              "~ST-01~~06/14/2005~0930~PST~WQ-1~clear~Routine Sample~1.5~ft~Sample~Water~GRAB1~BUCKET~CFG1~ICE~"
              "Crew A~PRJ1~Lead~SRCA~200.7~ug/l~Total~Actual~~~~~*Non-detect~LAB1~0.5~ug/l\r\n");
    // The grid is rewritten too: padded time, filled activity id and normalised result, while 7.2
    // stays.
    EXPECT_EQ(grid.text(1, 2), "0930");
    EXPECT_EQ(grid.text(1, 3), "WQ-1");
    EXPECT_EQ(grid.text(1, 8), "*Non-detect");
    EXPECT_EQ(grid.text(1, 7), "7.2");
}

TEST_F(KovConversion, RecordFieldsFollowTheRowRules)
{
    struct Case {
        const char* what;
        KovColumnMapping mapping;
        QString filler;
        QStringList dataRows;  // data from grid row 1; results in column 7
        QByteArray expected;
    };
    // Only station (0) and date are mapped. Time, comments, person, depth and depth units all come
    // out empty.
    KovColumnMapping bare;  // station 0, date 1, nothing optional
    bare.date = 1;
    bare.firstResultsColumn = 7;
    bare.firstDataRow = 1;
    KovColumnMapping withDepth = bare;
    withDepth.depth = 4;
    KovColumnMapping withSample = bare;
    withSample.sample = 3;
    KovColumnMapping fromRowTwo = bare;
    // Grid row 1 is skipped, and the counter starts at 1 on row 2.
    fromRowTwo.firstDataRow = 2;

    const Case cases[] = {
        {"no optional column: empty time, comments, person; depth part ~~", bare, "WQ",
         {"ST-01\t06/14/2005\t930\tS9\t1.5\tclear\tCrew A\t7.2"},
         "~ST-01~~06/14/2005~~PST~WQ-1~~Routine Sample~~~Sample~Water~GRAB1~BUCKET~CFG1~ICE~~PRJ1~pH~~~None~~~~~~~7.2~~~\r\n"},
        {"empty filler and no sample column count -1, -2, -3", bare, "",
         {"A\td\t\t\t\t\t\t1", "B\td\t\t\t\t\t\t2", "C\td\t\t\t\t\t\t3"},
         "~A~~d~~PST~-1~~Routine Sample~~~Sample~Water~GRAB1~BUCKET~CFG1~ICE~~PRJ1~pH~~~None~~~~~~~1~~~\r\n"
         "~B~~d~~PST~-2~~Routine Sample~~~Sample~Water~GRAB1~BUCKET~CFG1~ICE~~PRJ1~pH~~~None~~~~~~~2~~~\r\n"
         "~C~~d~~PST~-3~~Routine Sample~~~Sample~Water~GRAB1~BUCKET~CFG1~ICE~~PRJ1~pH~~~None~~~~~~~3~~~\r\n"},
        {"the counter counts every row, the filler only fills empty cells", withSample, " WQ ",
         {"A\td\t\tS1\t\t\t\t1", "B\td\t\t\t\t\t\t2", "C\td\t\t  \t\t\t\t3"},
         "~A~~d~~PST~S1~~Routine Sample~~~Sample~Water~GRAB1~BUCKET~CFG1~ICE~~PRJ1~pH~~~None~~~~~~~1~~~\r\n"
         "~B~~d~~PST~WQ-2~~Routine Sample~~~Sample~Water~GRAB1~BUCKET~CFG1~ICE~~PRJ1~pH~~~None~~~~~~~2~~~\r\n"
         "~C~~d~~PST~~~Routine Sample~~~Sample~Water~GRAB1~BUCKET~CFG1~ICE~~PRJ1~pH~~~None~~~~~~~3~~~\r\n"},
        {"station and date are written untrimmed, an empty station still writes", bare, "WQ",
         {" ST 1 \t 06/14/2005 \t\t\t\t\t\t7", "\t\t\t\t\t\t\t8"},
         "~ ST 1 ~~ 06/14/2005 ~~PST~WQ-1~~Routine Sample~~~Sample~Water~GRAB1~BUCKET~CFG1~ICE~~PRJ1~pH~~~None~~~~~~~7~~~\r\n"
         "~~~~~PST~WQ-2~~Routine Sample~~~Sample~Water~GRAB1~BUCKET~CFG1~ICE~~PRJ1~pH~~~None~~~~~~~8~~~\r\n"},
        {"depth loses its leading blanks only, and brings the unit", withDepth, "WQ",
         {"A\td\t\t\t  1.5 \t\t\t1", "B\td\t\t\t\t\t\t2"},
         "~A~~d~~PST~WQ-1~~Routine Sample~1.5 ~ft~Sample~Water~GRAB1~BUCKET~CFG1~ICE~~PRJ1~pH~~~None~~~~~~~1~~~\r\n"
         "~B~~d~~PST~WQ-2~~Routine Sample~~ft~Sample~Water~GRAB1~BUCKET~CFG1~ICE~~PRJ1~pH~~~None~~~~~~~2~~~\r\n"},
        {"rows before the first data row are skipped, the counter starts there", fromRowTwo, "WQ",
         {"A\td\t\t\t\t\t\t1", "B\td\t\t\t\t\t\t2"},
         "~B~~d~~PST~WQ-1~~Routine Sample~~~Sample~Water~GRAB1~BUCKET~CFG1~ICE~~PRJ1~pH~~~None~~~~~~~2~~~\r\n"},
        {"a cell of blanks writes nothing, 0 writes a record", bare, "WQ",
         {"A\td\t\t\t\t\t\t   ", "B\td\t\t\t\t\t\t0"},
         "~B~~d~~PST~WQ-2~~Routine Sample~~~Sample~Water~GRAB1~BUCKET~CFG1~ICE~~PRJ1~pH~~~None~~~~~~~0~~~\r\n"},
    };
    // Each case starts from a fresh grid, an empty output file and a details file holding only pH.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // In the blank-result case, row A writes nothing but still advances the counter, so B gets
        // WQ-2.
        grid = FlexTable();
        ASSERT_TRUE(writeFileBytes(input.outputPath, {}));
        details({kPh});
        rows({kHeadings});
        rows(c.dataRows);
        input.mapping = c.mapping;
        input.activityIdFiller = c.filler;
        const KovConversionResult result = convert();
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(output(), c.expected);
    }
}

TEST_F(KovConversion, TimeIsPaddedInTheGridAndTheRecord)
{
    resultsFrom(7);
    input.mapping.time = 2;
    details({characteristic({"X"})});
    // Only "930" has three characters; "1:30" and "9" are written as they are.
    rows({kHeadings, "A\td\t930\t\t\t\t\t1", "B\td\t1:30\t\t\t\t\t2", "C\td\t9\t\t\t\t\t3"});

    ASSERT_TRUE(convert().ok);

    // The final CRLF leaves an empty last piece, so three records split into four.
    const QList<QByteArray> lines = output().split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("~A~~d~0930~PST~"));
    EXPECT_TRUE(lines[1].startsWith("~B~~d~1:30~PST~"));
    EXPECT_TRUE(lines[2].startsWith("~C~~d~9~PST~"));
    EXPECT_EQ(grid.text(1, 2), "0930");
    EXPECT_EQ(grid.text(2, 2), "1:30");
}

TEST_F(KovConversion, AnAccentedActivityIdFilledIntoAResultCellIsWrittenInWindows1252)
{
    // The sample column is also the first result column: its empty cell takes the filled
    // activity id, which then is that column's result too, in a row that was plain ASCII.
    resultsFrom(7);
    // The sample column is also the first results column, so the filled id becomes that column's
    // result.
    input.mapping.sample = 7;
    input.activityIdFiller = QStringLiteral("\u00c9tang");
    // Two details lines pair with columns 7 and 8, so the row's 1 in column 8 gives the second
    // record.
    details({characteristic({"X"}), characteristic({"Y"})});
    rows({kHeadings, "A\td\t\t\t\t\t\t\t1"});

    ASSERT_TRUE(convert().ok);

    const QByteArray written = output();
    // The UTF-8 form of U+00C9 must not appear; the single Windows-1252 byte is expected instead.
    EXPECT_FALSE(written.contains("\xc3\x89")) << written.toStdString();
    const QList<QByteArray> records = written.split('\n');
    ASSERT_EQ(records.size(), 3);
    EXPECT_TRUE(records[0].contains("~\xc9tang-1~")) << records[0].toStdString();
    // The id is the result field, and the three fields after it are empty because line X fills no
    // more.
    EXPECT_TRUE(records[0].endsWith("~\xc9tang-1~~~\r")) << records[0].toStdString();
}

TEST_F(KovConversion, ResultsArePairedWithCharacteristicLinesByPosition)
{
    resultsFrom(2);
    plainConfiguration();
    // Line 2 is all blanks; there is no line for column 5; order is row then column.
    details({characteristic({"Lead"}), CharacteristicDetails(), characteristic({"Zinc", "", "", "mg/l"})});
    // Row B's empty column 3 writes no record; with no filler, the ids are -1 and -2.
    rows({"S\tD\tLead\tblank\tZinc\tCopper", "A\td\t1\t2\t3\t4", "B\td\t5\t\t7\t8"});

    const KovConversionResult result = convert();

    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(output(),
              "~A~~d~~~-1~~~~~~~~~~~~~Lead~~~~~~~~~~1~~~\r\n"
              "~A~~d~~~-1~~~~~~~~~~~~~~~~~~~~~~~2~~~\r\n"
              "~A~~d~~~-1~~~~~~~~~~~~~Zinc~~~mg/l~~~~~~~3~~~\r\n"
              "~B~~d~~~-2~~~~~~~~~~~~~Lead~~~~~~~~~~5~~~\r\n"
              "~B~~d~~~-2~~~~~~~~~~~~~Zinc~~~mg/l~~~~~~~7~~~\r\n");
}

TEST_F(KovConversion, SurplusCharacteristicLinesPairWithNothing)
{
    resultsFrom(2);
    // Column 3 holds 2 but lies past the count, so the Zinc line is left without a result.
    input.columnCount = 3;  // the grid's last column is 2
    details({characteristic({"Lead"}), characteristic({"Zinc"})});
    rows({"S\tD\tLead", "A\td\t1\t2"});

    const KovConversionResult result = convert();

    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.records, 1);
    EXPECT_TRUE(output().contains("~Lead~"));
}

TEST_F(KovConversion, DetailsAreReadOverTheirWholeRoom)
{
    // Values that fill their columns are kept whole, as the one details reader reads them.
    resultsFrom(2);
    plainConfiguration();
    // Traced from the expected record: details fields 0 to 9 come first, then the result 4, then
    // fields 10 to 12.
    details({characteristic({"Nitrogen, Kjeldahl, total (organic and ammonia) as N, water", "STANDARD-METH.",
                             "SM 4500-NORG B(20)", "ug/kg(dry)", "Settleable", "Estimated Value",
                             "Standard Deviation", "Ash-free Dry", "103-105 deg C Oven", "120 Minute", "LABCODE-10",
                             "0.0000000012345", "mg/L as CaCO3"})});
    rows({"S\tD\tN", "A\td\t4"});

    ASSERT_TRUE(convert().ok);
    EXPECT_EQ(output(),
              "~A~~d~~~-1~~~~~~~~~~~~~Nitrogen, Kjeldahl, total (organic and ammonia) as N, water~STANDARD-METH.~"
              "SM 4500-NORG B(20)~ug/kg(dry)~Settleable~Estimated Value~Standard Deviation~Ash-free Dry~"
              "103-105 deg C Oven~120 Minute~4~LABCODE-10~0.0000000012345~mg/L as CaCO3\r\n");
}

TEST_F(KovConversion, KovConfigurationLeavesTheActivityToKovAndNamesByHeading)
{
    // The details file is not read. Each characteristic name comes from the result column's
    // trimmed heading, and an empty heading gives an empty name.
    input.configuration.forKovConfiguration = true;
    input.configuration.labels.trip = " TRIP7 ";
    input.detailsFilePath = dir.filePath("no such file.txt");  // not read for a KOV configuration
    rows({"Station\tDate\tTime\tSample\tDepth\tNotes\tCollector\t pH Field \t\tLead",
          "ST-01\t06/14/2005\t930\t\t1.5\tclear\tCrew A\t7.2\t5\t>2000"});

    const KovConversionResult result = convert();

    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // Activity labels are empty, the trip stays untrimmed as the first field, and ">2000" becomes
    // "*Present >QL".
    EXPECT_EQ(output(),
              " TRIP7 ~ST-01~~06/14/2005~0930~~WQ-1~clear~~1.5~~~~~~~~Crew A~~pH Field~~~~~~~~~~7.2~~~\r\n"
              " TRIP7 ~ST-01~~06/14/2005~0930~~WQ-1~clear~~1.5~~~~~~~~Crew A~~~~~~~~~~~~5~~~\r\n"
              " TRIP7 ~ST-01~~06/14/2005~0930~~WQ-1~clear~~1.5~~~~~~~~Crew A~~Lead~~~~~~~~~~*Present >QL~~~\r\n");
}

// No data row, or data rows whose result cells are all blank: nothing is written, and the
// conversion says so instead of reporting an empty file as converted.
TEST_F(KovConversion, NothingToConvertWritesNothingAndSaysSo)
{
    for (const QStringList& lines :
         {QStringList{kHeadings}, QStringList{kHeadings, "ST-01\td\t930\t\t1.5\tclear\tCrew A\t\t  "}}) {
        SCOPED_TRACE(lines.size());
        grid = FlexTable();
        rows(lines);
        const KovConversionResult result = convert();
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.records, 0);
        EXPECT_EQ(result.error,
                  "The data file holds no result to convert from the first data row on. No record was written.");
        // The file was empty, and it stays so.
        EXPECT_EQ(output(), "");
    }
}

// ---- refusals and failures -------------------------------------------------------

TEST_F(KovConversion, RefusesBeforeWritingAndNamesWhatIsAtFault)
{
    struct Case {
        const char* what;
        // The arrange step adds rows or changes input on the fixture to set up one fault.
        std::function<void(KovConversion&)> arrange;
        const char* errorStart;
    };
    // A valid row comes before most faults, so a refusal must cover every row before anything is
    // written.
    const QString row1 = "ST-01\td\t930\t\t1.5\tclear\tCrew A\t7.2\t<0.5";
    const Case cases[] = {
        {"~ in a result cell", [&](KovConversion& t) { t.rows({kHeadings, row1, "ST-02\td\t\t\t\t\t\t1\t2~3"}); },
         "Row 3, column 9: The value holds \"~\""},
        {"~ in a station that is written",
         [&](KovConversion& t) { t.rows({kHeadings, row1, "ST~02\td\t\t\t\t\t\t1"}); },
         "Row 3, column 1: The value holds \"~\""},
        {"line break in a comments cell",
         [&](KovConversion& t) { t.rows({kHeadings, row1, "ST-02\td\t\t\t\tone\ntwo\t\t1"}); },
         "Row 3, column 6: The value holds a line break."},
        {"a character Windows-1252 cannot hold",
         [&](KovConversion& t) { t.rows({kHeadings, QString::fromUtf16(u"ST-01\td\t\t\t\t\t\u03A9 crew\t1")}); },
         "Row 2, column 7: The character"},
        // Not the first cell's: a byte-order mark starting a cell is a character of it.
        {"U+FEFF starting a cell",
         [&](KovConversion& t) { t.rows({kHeadings, QString::fromUtf16(u"ST-01\td\t\t\t\t\t\uFEFFcrew\t1")}); },
         "Row 2, column 7: The character"},
        {"a control character in a result cell",
         [&](KovConversion& t) { t.rows({kHeadings, row1, QStringLiteral("ST-02\td\t\t\t\t\t\t1\t2\x1A")}); },
         "Row 3, column 9: The value holds the control character U+001A."},
        // (A NUL in the grid is a tab kept inside its cell, which is written.)
        {"a control character in a sample cell",
         [&](KovConversion& t) { t.rows({kHeadings, QStringLiteral("ST-01\td\t\tS") + QChar(1) + QStringLiteral("1\t\t\t\t1")}); },
         "Row 2, column 4: The value holds the control character U+0001."},
        {"escape in a heading of a KOV configuration",
         [&](KovConversion& t) {
             // Headings are checked only when they become names, as they do in a KOV
             // configuration.
             t.input.configuration.forKovConfiguration = true;
             t.rows({"S\tD\tT\tS\tD\tN\tC\tpH\tLe\x1B" "ad", row1});
         },
         "Row 1, column 9: The value holds the control character U+001B."},
        {"a control character in a characteristic line",
         [&](KovConversion& t) {
             t.details({kPh, characteristic({"Lead", "SRC\x01"})});
             t.rows({kHeadings, row1});
         },
         "Line 2 of the characteristic details file: The value holds the control character U+0001."},
        {"~ in the filler", [&](KovConversion& t) { t.input.activityIdFiller = "W~Q"; t.rows({kHeadings, row1}); },
         "The activity id filler: The value holds \"~\""},
        {"~ in the trip", [&](KovConversion& t) { t.input.configuration.labels.trip = "T~1"; t.rows({kHeadings, row1}); },
         "The configuration's trip: The value holds \"~\""},
        {"~ in a characteristic line",
         [&](KovConversion& t) {
             t.details({kPh, characteristic({"Lead", "SRC~A"})});
             t.rows({kHeadings, row1});
         },
         "Line 2 of the characteristic details file: The value holds \"~\""},
        {"~ in a heading of a KOV configuration",
         [&](KovConversion& t) {
             t.input.configuration.forKovConfiguration = true;
             t.rows({"S\tD\tT\tS\tD\tN\tC\tpH\tLe~ad", row1});
         },
         "Row 1, column 9: The value holds \"~\""},
        {"more rows than the conversion holds",
         [&](KovConversion& t) {
             t.rows({kHeadings});
             // The message counts grid rows as file lines.
             t.grid.setRowCount(maxKovGridRows + 1);
         },
         "The data file has 650002 lines; at most 650001 can be converted."},
        {"the characteristic details file is missing",
         [&](KovConversion& t) {
             QFile::remove(t.input.detailsFilePath);
             t.rows({kHeadings, row1});
         },
         "The configuration's characteristic details file could not be read."},
        {"the output file cannot be opened",
         [&](KovConversion& t) {
             t.input.outputPath = t.dir.filePath("no such folder/out.txt");
             t.rows({kHeadings, row1});
         },
         "Could not open the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grid = FlexTable();
        input.configuration = workedConfiguration();
        input.activityIdFiller = "WQ";
        input.outputPath = dir.filePath("out.txt");
        details({kPh, kLead});
        // Preset bytes show that a refusal leaves the output file as it was.
        ASSERT_TRUE(writeFileBytes(input.outputPath, "earlier\r\n"));
        c.arrange(*this);
        // A copy taken before the call, to compare against after it.
        const FlexTable before = grid;

        const KovConversionResult result = convert();

        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.startsWith(c.errorStart)) << result.error.toStdString();
        EXPECT_EQ(fileBytes(dir.filePath("out.txt")), "earlier\r\n");
        EXPECT_TRUE(grid == before) << "no cell is rewritten before a refusal";
    }
}

TEST_F(KovConversion, ValuesThatAreNotWrittenAreNotChecked)
{
    // Row 2 has no result, so its station is never written; the depth unit goes unwritten without a depth column.
    input.mapping.depth.reset();
    input.configuration.labels.depthUnits = "f~t";
    // Both results in this row are blanks, so it writes no record and its station is not checked.
    rows({kHeadings, "ST-01\td\t\t\t\t\t\t7", "ST~02\td\t\t\t\t\t\t \t "});
    details({kPh});

    const KovConversionResult result = convert();

    EXPECT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.records, 1);
}

TEST_F(KovConversion, AGridOfManyRowsIsWrittenInRowOrderWithEveryRowRewritten)
{
    // Enough rows that the records are made in many pieces; some rows are not plain ASCII, and
    // padding a time makes each row longer than it was. With no maker threads the records are
    // made at the latest moment threads could make them, on any machine.
    constexpr int kRows = 20000;
    QStringList lines{kHeadings};
    QByteArray expected;
    // The expected bytes are built beside the rows: every seventh row's notes hold é, written as
    // one byte, and every third Lead becomes "*Non-detect".
    for (int r = 1; r <= kRows; ++r) {
        const QString notes = r % 7 == 0 ? QStringLiteral("caf\u00e9") : QStringLiteral("clear");
        const QString lead = r % 3 == 0 ? QStringLiteral("<0.5") : QString::number(r);
        lines << QStringLiteral("ST-%1\t06/14/2005\t930\t\t1.5\t%2\tCrew A\t7.%3\t%4").arg(r).arg(notes).arg(r % 10).arg(lead);
        const QByteArray head = "~ST-" + QByteArray::number(r) + "~~06/14/2005~0930~PST~WQ-" + QByteArray::number(r) + "~" +
                                (r % 7 == 0 ? QByteArray("caf\xe9") : QByteArray("clear")) +
                                "~Routine Sample~1.5~ft~Sample~Water~GRAB1~BUCKET~CFG1~ICE~Crew A~PRJ1~";
        expected += head + "pH~~~None~~~~~~~7." + QByteArray::number(r % 10) + "~~~\r\n";
        expected += head + "Lead~SRCA~200.7~ug/l~Total~Actual~~~~~" +
                    (r % 3 == 0 ? QByteArray("*Non-detect") : QByteArray::number(r)) + "~LAB1~0.5~ug/l\r\n";
    }

    // 0 makers means the writer makes every record itself; 1 and 4 run maker threads.
    for (const int makers : {0, 1, 4}) {
        SCOPED_TRACE(testing::Message() << makers << " record makers");
        grid = FlexTable();
        rows(lines);
        input.recordMakers = makers;
        ASSERT_TRUE(writeFileBytes(input.outputPath, ""));

        const KovConversionResult result = convert();

        ASSERT_TRUE(result.ok) << result.error.toStdString();
        // Two results per row give two records per row.
        EXPECT_EQ(result.records, 2 * kRows);
        EXPECT_TRUE(output() == expected) << "the records differ from the rows' own, in order";
        for (int r = 1; r <= kRows; ++r) {
            ASSERT_EQ(grid.text(r, 2), "0930") << "row " << r;
            ASSERT_EQ(grid.text(r, 3), QStringLiteral("WQ-%1").arg(r)) << "row " << r;
            ASSERT_EQ(grid.text(r, 8), r % 3 == 0 ? QStringLiteral("*Non-detect") : QString::number(r)) << "row " << r;
        }
    }
}

TEST_F(KovConversion, AFailedWriteIsReportedAndRecordsNothing)
{
    rows({kHeadings, "ST-01\td\t930\t\t1.5\tclear\tCrew A\t7.2\t<0.5"});
    // Writes to /dev/full fail, so no record counts even though the records were made.
    input.outputPath = "/dev/full";

    const KovConversionResult result = convert();

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.records, 0);
    EXPECT_TRUE(result.error.contains("/dev/full")) << result.error.toStdString();
}

// Record makers that cannot be started for want of memory (a thread's stack is memory too) are
// told of as memory running out, and the KOV import file keeps what it held. In a process of its
// own, where no stack of an ended thread is kept for a new one.
TEST_F(KovConversion, MemoryRunningOutIsToldAndTheFileKeepsWhatItHeld)
{
    if (ranInItsOwnProcess())
        return;
    rows({kHeadings, "ST-01\td\t930\t\t1.5\tclear\tCrew A\t7.2\t<0.5"});
    ASSERT_TRUE(writeFileBytes(input.outputPath, "earlier records\r\n"));
    // Three makers mean threads must be started, each needing a stack.
    input.recordMakers = 3;
    // The child gets 4 << 20, that is 4,194,304 bytes of headroom, and returns its error text.
    const std::string told = inChildWithHeadroom(
        [this] { return convert().error.toStdString(); }, rlim_t(4) << 20);
    EXPECT_EQ(told,
              "There was not enough memory to convert the whole file. The KOV import file was returned to what it "
              "held before the conversion.");
    // Even after failing partway, the output holds exactly its earlier bytes.
    EXPECT_EQ(output(), "earlier records\r\n");
}

// ---- record makers -------------------------------------------------------------

// The CPUs the calling thread may use, given back when it goes.
class AllowedCpus {
public:
    // The affinity is saved at construction and restored at destruction; copying is deleted so the
    // restore runs once.
    AllowedCpus() { sched_getaffinity(0, sizeof all_, &all_); }
    ~AllowedCpus() { sched_setaffinity(0, sizeof all_, &all_); }
    AllowedCpus(const AllowedCpus&) = delete;
    AllowedCpus& operator=(const AllowedCpus&) = delete;

    int count() const { return CPU_COUNT(&all_); }
    // Leaves the thread the first count of them, as taskset does.
    bool allowFirst(int count) const
    {
        cpu_set_t some;
        CPU_ZERO(&some);
        // Walks CPU numbers upward and keeps the allowed ones until count are taken: from {0, 2,
        // 3} with count 2, it keeps 0 and 2.
        for (int cpu = 0, allowed = 0; allowed < count; ++cpu)
            if (CPU_ISSET(cpu, &all_)) {
                CPU_SET(cpu, &some);
                ++allowed;
            }
        return sched_setaffinity(0, sizeof some, &some) == 0;
    }

private:
    cpu_set_t all_;
};

TEST(RecordMakers, LeaveOneOfTheCpusTheProcessMayUseToTheWriter)
{
    const AllowedCpus cpus;
    for (int allowed = 1; allowed <= cpus.count(); ++allowed) {
        SCOPED_TRACE(testing::Message() << allowed << " CPUs allowed");
        ASSERT_TRUE(cpus.allowFirst(allowed));
        // With two or three CPUs, the bounds force exactly 2 makers; with four or more, 2 or 3.
        const int makers = machineRecordMakers();
        if (allowed == 1) {
            EXPECT_EQ(makers, 0) << "one CPU: the writer makes the records itself";
        } else {
            EXPECT_GE(makers, 2) << "a lone maker is no faster than the writer alone";
            EXPECT_LE(makers, std::max(allowed - 1, 2));
            EXPECT_LE(makers, 3) << "more than three makers only slow the writer";
        }
    }
}

}  // namespace
