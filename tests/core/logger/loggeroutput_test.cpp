/*
 * Tests the conversion of a tab-separated logger file into lines of comma-terminated values.
 * readLoggerTable reads the file into a FlexTable of loggerFieldCount cells per line, the date and
 * time functions rewrite single fields, and loggerHeadLines, loggerOutputLines and
 * loggerGroupBlock turn header values and table rows into CommaLines, which appendBlock writes to
 * disk. A CommaLines either holds bytes ending every line in CR LF, or holds no bytes and a
 * problem naming where the refused value is. The portable batch functions build a file path and a
 * block from cells typed by hand, under the same refusal rules.
 */
#include "core/logger/loggeroutput.h"
#include "core/logger/portablebatch.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Pads with empty strings up to loggerFieldCount, so a short list such as {"a", "1"} compares
// equal with rowOf, which always gives that many cells.
QStringList fields(std::initializer_list<const char*> given)
{
    QStringList all;
    for (const char* field : given)
        all.append(QString::fromUtf8(field));
    while (all.size() < loggerFieldCount)
        all.append(QString());
    return all;
}

// The logger grid's table holding the records, each in its first twelve cells.
FlexTable tableOf(std::initializer_list<QStringList> records)
{
    FlexTable table;
    for (const QStringList& record : records)
        table.appendCells(record.join(u'\t').toStdString(), loggerFieldCount);
    return table;
}

// The lines of a file of comma-terminated values, as text.
QStringList linesOf(const CommaLines& output)
{
    // The output bytes are Windows-1252, so they are decoded before splitting; output ending in CR
    // LF leaves one empty last piece.
    QStringList lines = decodeWindows1252(output.bytes).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.takeLast(), QString()) << "every line ends with CR LF";
    return lines;
}

QStringList rowOf(const FlexTable& table, int row)
{
    QStringList cells;
    for (int col = 0; col < loggerFieldCount; ++col)
        cells.append(table.text(row, col));
    return cells;
}

// The written bytes end lines by CR LF, a lone LF and a lone CR, and the last line has no ending
// at all, giving five rows. The 14-field line keeps only its first twelve, and spaces inside cells
// are kept as read.
TEST(LoggerFile, IsReadLineByLineIntoTwelveFieldsAsUtf8OrWindows1252)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("log.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 0xB5 is the micro sign in Windows-1252.
    file.write("a\t1\r\n\r\nb\t\xb5S\n1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\r \t b \t");
    file.close();
    const std::optional<FlexTable> records = readLoggerTable(path);
    ASSERT_TRUE(records);
    ASSERT_EQ(records->rowCount(), 5);
    EXPECT_EQ(rowOf(*records, 0), fields({"a", "1"}));
    EXPECT_EQ(rowOf(*records, 1), fields({}));
    // The lone byte is not valid UTF-8, so that line is read as Windows-1252 and its cell holds
    // the micro sign.
    EXPECT_EQ(rowOf(*records, 2), fields({"b", "\xc2\xb5S"}));
    EXPECT_EQ(rowOf(*records, 3), fields({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
    EXPECT_EQ(rowOf(*records, 4), fields({" ", " b ", ""}));

    QString error;
    // A file that cannot be opened gives no table and an error naming it.
    EXPECT_FALSE(readLoggerTable(folder.filePath(QStringLiteral("missing.txt")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("missing.txt"))) << error.toStdString();
}

// Dates come out as MM-DD-YYYY. Two-digit years 00 to 29 fall in 2000s and 30 to 99 in 1900s (99
// gives 1999, 29 gives 2029, 30 gives 1930); a year first is also read. Impossible dates, mixed
// separators and month 13 come back as given, and anything not read as a date is only trimmed, so
// blanks become empty.
TEST(RecordDate, ReadsCalendarDatesAndKeepsOtherTextTrimmed)
{
    const struct {
        const char* field;
        const char* written;
    } cases[] = {
        {"10/5/2005", "10-05-2005"},   {"10/05/05", "10-05-2005"},  {"1-2-99", "01-02-1999"},
        {"2/29/2004", "02-29-2004"},   {"12/31/29", "12-31-2029"},  {"1/1/30", "01-01-1930"},
        {"2005-10-05", "10-05-2005"},  {"2005/1/5", "01-05-2005"},  {" 10/5/2005 ", "10-05-2005"},
        {"2/30/2005", "2/30/2005"},    {"10/5-2005", "10/5-2005"},  {"13/1/2005", "13/1/2005"},
        {"  Date ", "Date"},           {"12305", "12305"},          {"", ""},
        {"   ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(recordDate(QString::fromUtf8(c.field)), QString::fromUtf8(c.written)) << c.field;
}

// Times come out as six digits HHMMSS, seconds 00 when missing; 12 AM gives 00 and 1 PM gives 13.
// Hours 24, minute 60, and 13 with PM are left unchanged, and unlike dates, text not read as a
// time is not trimmed, so "   " stays.
TEST(RecordTime, ReadsTimesOfDayAndKeepsOtherTextUnchanged)
{
    const struct {
        const char* field;
        const char* written;
    } cases[] = {
        {"13:05:00", "130500"}, {"1:05:00 pm", "130500"}, {"1:05:00PM", "130500"}, {"12:00 AM", "000000"},
        {"12:30 PM", "123000"}, {"9:30", "093000"},       {" 9:30 ", "093000"},    {"23:59:59", "235959"},
        {"24:00", "24:00"},     {"9:60", "9:60"},         {"13:05 PM", "13:05 PM"}, {"930", "930"},
        {"Time", "Time"},       {"   ", "   "},           {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(recordTime(QString::fromUtf8(c.field)), QString::fromUtf8(c.written)) << c.field;
}

// Header values are trimmed. In the first record the empty reading is skipped, giving "7.2,15". A
// header-like row passes through as text, an empty record still gives both lines, and in the last
// one the blank time stays "  " while the all-space reading is written as an empty value and the
// six empty ones are skipped.
TEST(LoggerOutputFile, HasFiveHeaderLinesTwoLinesPerRecordAndEnd)
{
    const LoggerOutputHeader header{" LAKEWTCH ", " SONDE-NORTH", "north_2004_spring.txt ", " SONDE1 ", {" 1", "2 ", "10"}};
    const FlexTable records = tableOf({
        fields({"10/5/2005", "1:05:00 pm", "7.2", "", "15"}),
        fields({"Date", "Time", "Temp", "pH"}),
        fields({}),
        fields({"10/6/2005", "  ", "0", " 8.1 ", "   ", "", "", "", "", "", "", "last"}),
    });
    const CommaLines output = loggerOutputLines(header, records);
    ASSERT_TRUE(output.ok()) << output.problem.toStdString();
    EXPECT_EQ(linesOf(output), QStringList({
                                   "Organization ID,LAKEWTCH,",
                                   "Installation ID,SONDE-NORTH,",
                                   "Op Log,north_2004_spring.txt,",
                                   "Char Group ID,SONDE1,",
                                   "Row Id,1,2,10,",
                                   "Record Date,10-05-2005,",
                                   "Result,130500,7.2,15,",
                                   "Record Date,Date,",
                                   "Result,Time,Temp,pH,",
                                   "Record Date,,",
                                   "Result,,",
                                   "Record Date,10-06-2005,",
                                   "Result,  ,0,8.1,,last,",
                                   "END",
                               }));
}

TEST(LoggerOutputFile, WithNoRecordsOrRowIdsKeepsItsHeader)
{
    // Empty header values still give their lines, and no row ids leaves only the label on the Row
    // Id line.
    const CommaLines output = loggerOutputLines({"ORG", "", "", "G", {}}, {});
    ASSERT_TRUE(output.ok());
    EXPECT_EQ(linesOf(output), QStringList({"Organization ID,ORG,", "Installation ID,,", "Op Log,,", "Char Group ID,G,",
                                            "Row Id,", "END"}));
}

// Many lines without text (empty, or only tabs) between data lines, written through a spill over
// several mebibytes: each still gives its record's lines, a time of blanks is no empty time, and a
// refused value after them names its line as the file counts it.
TEST(LoggerOutput, ManyEmptyLinesBetweenDataLinesGiveTheirRecordsInOrder)
{
    constexpr int emptyLines = 60000;
    const QStringList data = fields({"10/5/2005", "1:05 PM", "7.2"});
    FlexTable records;
    const auto addEmptyLines = [&records] {
        for (int i = 0; i < emptyLines; ++i)
            records.appendCells(i % 3 == 0 ? "\t\t\t" : "", loggerFieldCount);
    };
    for (int part = 0; part < 2; ++part) {
        records.appendCells(data.join(u'\t').toStdString(), loggerFieldCount);
        addEmptyLines();
        records.appendCells("\t ", loggerFieldCount);
    }
    // Builds the expected bytes: head, then twice a record, its empty lines and the blank-time
    // line, then the end line.
    const auto written = [](const QByteArray& head, const QByteArray& record, const QByteArray& empty,
                            const QByteArray& blank, const QByteArray& end) {
        QByteArray all = head;
        for (int part = 0; part < 2; ++part)
            all += record + empty.repeated(emptyLines) + blank;
        return all + end;
    };
    const struct {
        const char* road;
        std::function<CommaLines(const FlexTable&, const CommaSpill&)> convert;
        QByteArray expected;
    } roads[] = {
        {"results screen",
         [](const FlexTable& table, const CommaSpill& spill) {
             return loggerOutputLines({"O", "I", "L", "G", {"1"}}, table, spill);
         },
         written("Organization ID,O,\r\nInstallation ID,I,\r\nOp Log,L,\r\nChar Group ID,G,\r\nRow Id,1,\r\n",
                 "Record Date,10-05-2005,\r\nResult,130500,7.2,\r\n", "Record Date,,\r\nResult,,\r\n",
                 "Record Date,,\r\nResult, ,\r\n", "END\r\n")},
        {"group block",
         [](const FlexTable& table, const CommaSpill&) { return loggerGroupBlock("G", {"1"}, table); },
         written("Char Group ID,G,\r\nRow ID,1,\r\n", "Result,1:05 PM,7.2,\r\n", "Result,000000,\r\n",
                 "Result,000000,\r\n", "End\r\n")},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        QByteArray spilled;
        // The spill collects bytes handed over before the call returns; it always returns an empty
        // string, and the run must still succeed, so the whole file is the spilled bytes followed
        // by the returned ones.
        const CommaLines output = road.convert(records, [&spilled](QByteArrayView bytes) {
            spilled += bytes;
            return QString();
        });
        ASSERT_TRUE(output.ok()) << output.problem.toStdString();
        const QByteArray all = spilled + output.bytes;
        // Comparing sizes first, then using EXPECT_TRUE on equality, keeps a mismatch from
        // printing several mebibytes of bytes.
        EXPECT_EQ(all.size(), road.expected.size());
        EXPECT_TRUE(all == road.expected);

        FlexTable refused = records;
        refused.appendCells("d\tt\t1\t7,2", loggerFieldCount);
        const CommaLines stopped = road.convert(refused, {});
        EXPECT_TRUE(stopped.problem.startsWith(
            QStringLiteral("Line %1, field 4 of the logger file:").arg(2 * emptyLines + 5)))
            << stopped.problem.toStdString();
    }
}

// Five digits are read as MDDYY and six as MMDDYY; a two-digit year always lands in the 2000s, so
// 99 gives 2099, unlike recordDate. Anything else gives no date.
TEST(GroupRecordDate, TakesFiveAndSixCharacterDates)
{
    const struct {
        const char* field;
        std::optional<QString> written;
    } cases[] = {
        {"12305", QStringLiteral("01-23-2005")}, {"122305", QStringLiteral("12-23-2005")},
        {"010199", QStringLiteral("01-01-2099")}, {"12/23/05", std::nullopt},
        {"1234", std::nullopt},                    {"1234567", std::nullopt},
        {"", std::nullopt},                        {"12-23-2005", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(groupRecordDate(QString::fromUtf8(c.field)), c.written) << c.field;
}

// Padding follows the field's length as given, spaces counted, so "930" is left alone while " 930"
// and "0930" become "000930", and " 12345" is only trimmed. A field of just 0 or nothing becomes
// 000000.
TEST(GroupRecordTime, PadsTimesToSixDigitsRuleAfterRule)
{
    const struct {
        const char* field;
        const char* written;
    } cases[] = {
        {"0", "000000"},     {"", "000000"},      {"  0 ", "000000"}, {"930", "930"},
        {"0930", "000930"},  {" 930", "000930"}, {"12345", "012345"}, {"123456", "123456"},
        {" 12345", "12345"}, {"1234567", "1234567"}, {"13:05", "013:05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(groupRecordTime(QString::fromUtf8(c.field)), QString::fromUtf8(c.written)) << c.field;
}

// The group id and row ids are written as given, spaces and empty ones included. A Record Date
// line appears only when groupRecordDate reads the field; "12/23/05" gives none, so its readings
// follow under the previous date. Empty times become 000000, all-space readings empty values, and
// " 15 " is trimmed.
TEST(LoggerGroupBlock, WritesGroupRowIdsAndReadingsAsTheSecondRoadDoes)
{
    const FlexTable records = tableOf({
        fields({"12305", "0930", "7.2", "", " 15 "}),
        fields({"12/23/05", "930", "   ", "0"}),
        fields({"122305"}),
        fields({}),
    });
    const CommaLines block = loggerGroupBlock(QStringLiteral("SONDE1 "), {QStringLiteral("1"), QString(), QStringLiteral(" ")},
                                              records);
    ASSERT_TRUE(block.ok()) << block.problem.toStdString();
    EXPECT_EQ(linesOf(block), QStringList({
                                  "Char Group ID,SONDE1 ,",
                                  "Row ID,1,, ,",
                                  "Record Date,01-23-2005,",
                                  "Result,000930,7.2,15,",
                                  "Result,930,,0,",
                                  "Record Date,12-23-2005,",
                                  "Result,000000,",
                                  "Result,000000,",
                                  "End",
                              }));
    // With no id, row ids or records the block is still three lines.
    EXPECT_EQ(linesOf(loggerGroupBlock(QString(), {}, {})), QStringList({"Char Group ID,,", "Row ID,", "End"}));
}

// Values are trimmed; this head writes "OP Log", while loggerOutputLines writes "Op Log".
TEST(LoggerHeadLines, AreOrganizationInstallationAndLogFileTrimmed)
{
    const CommaLines head = loggerHeadLines(QStringLiteral(" MRWFNDEP "), QStringLiteral("FLOW-GAUGE-7 "),
                                            QStringLiteral(" gauge7_2005.txt"));
    ASSERT_TRUE(head.ok());
    EXPECT_EQ(linesOf(head), QStringList({"Organization ID,MRWFNDEP,", "Installation ID,FLOW-GAUGE-7,",
                                          "OP Log,gauge7_2005.txt,"}));
}

// A comma would split a value in two, a line break a line; either would shift what follows.
TEST(LoggerValues, ThatWouldBreakTheFileAreRefusedNamingWhereTheyAre)
{
    // Lines and fields of the logger file count from 1, and row ids by their place in the list, so
    // the second row id is "Row id 2". Each refused output must name the place, then a colon,
    // contain the reason and end with "Nothing was written.".
    const struct {
        const char* name;
        CommaLines output;
        const char* place;
        const char* why;
    } cases[] = {
        {"reading with a comma", loggerOutputLines({"O", "", "", "G", {}}, tableOf({fields({"d"}), fields({"d", "t", "1", "7,2"})})),
         "Line 2, field 4 of the logger file", "comma"},
        {"time with a comma", loggerGroupBlock("G", {}, tableOf({fields({"d", "9,30"})})), "Line 1, field 2 of the logger file",
         "comma"},
        {"date with a comma", loggerOutputLines({"O", "", "", "G", {}}, tableOf({fields({"Oct 5, 2005"})})),
         "Line 1, field 1 of the logger file", "comma"},
        {"row id with a line break", loggerGroupBlock("G", {"1", "2\r\n"}, {}), "Row id 2 of the characteristic group",
         "line break"},
        {"group with a comma", loggerOutputLines({"O", "", "", "A,B", {}}, {}), "The characteristic group id", "comma"},
        {"log file name with a comma", loggerHeadLines("O", "I", "a,b.txt"), "The log file name", "comma"},
        {"reading with a control character", loggerOutputLines({"O", "", "", "G", {}}, tableOf({fields({"d", "t", "7\x1A"})})),
         "Line 1, field 3 of the logger file", "control character U+001A"},
        {"time with a control character", loggerGroupBlock("G", {}, tableOf({fields({"d", "\x01"
                                                                                          "930"})})),
         "Line 1, field 2 of the logger file", "control character U+0001"},
        {"reading outside Windows-1252", loggerGroupBlock("G", {}, tableOf({fields({"d", "t", "\xce\xa9"})})),
         "Line 1, field 3 of the logger file", "Windows-1252"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.output.ok());
        EXPECT_TRUE(c.output.bytes.isEmpty());
        EXPECT_TRUE(c.output.problem.startsWith(QString::fromUtf8(c.place) + u':')) << c.output.problem.toStdString();
        EXPECT_TRUE(c.output.problem.contains(QString::fromUtf8(c.why))) << c.output.problem.toStdString();
        EXPECT_TRUE(c.output.problem.endsWith(QStringLiteral("Nothing was written."))) << c.output.problem.toStdString();
    }
    // An empty reading is skipped, so a comma in nothing cannot be; "€" is Windows-1252.
    EXPECT_TRUE(loggerGroupBlock("G", {}, tableOf({fields({"d", "t", "", "\xe2\x82\xac"})})).ok());
}

// A refused block leaves the file as the two earlier appends wrote it, and its error carries the
// converter's problem text.
TEST(AppendBlock, AddsToTheFileAndARefusedBlockWritesNothing)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.txt"));
    ASSERT_TRUE(appendBlock(path, loggerHeadLines("O", "I", "a.txt")).ok);
    ASSERT_TRUE(appendBlock(path, loggerGroupBlock("G", {}, {})).ok);
    const WriteResult refused = appendBlock(path, loggerGroupBlock("G", {"1", "2\n"}, {}));
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.error.contains(QStringLiteral("Row id 2"))) << refused.error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Organization ID,O,\r\nInstallation ID,I,\r\nOP Log,a.txt,\r\n"
                                         "Char Group ID,G,\r\nRow ID,\r\nEnd\r\n"));

    // A path in a folder that does not exist fails, and the folder is not created.
    const WriteResult noFolder = appendBlock(folder.filePath(QStringLiteral("missing/out.txt")), loggerGroupBlock("G", {}, {}));
    EXPECT_FALSE(noFolder.ok);
    EXPECT_FALSE(noFolder.error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("missing"))));
}

// A half goes to the even neighbour, so 0.5 gives 0, 2.5 gives 2 and 3.5 gives 4; 32766.5 checks
// this still holds at the upper range of data line numbers.
TEST(RoundHalfEven, TakesAHalfToTheEvenNeighbour)
{
    const struct {
        double number;
        int rounded;
    } cases[] = {{0, 0}, {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {2.4, 2}, {2.6, 3}, {3, 3}, {32766.5, 32766}};
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.number), c.rounded) << c.number;
}

TEST(DataLineNumber, TakesNumbersFromZeroUpAndRefusesTheRest)
{
    const struct {
        const char* typed;
        std::optional<double> number;
    } cases[] = {
        {"3", 3.0},         {" 2.5 ", 2.5},          {"0", 0.0},           {"1e2", 100.0},
        {"32767", 32767.0}, {"32767.5", std::nullopt}, {"32768", std::nullopt}, {"-1", std::nullopt},
        {"-0.4", std::nullopt}, {"abc", std::nullopt}, {"2,5", std::nullopt},  {"", std::nullopt},
        {"nan", std::nullopt}, {"inf", std::nullopt},
    };
    for (const auto& c : cases) {
        QString problem;
        EXPECT_EQ(dataLineNumber(QString::fromUtf8(c.typed), &problem), c.number) << c.typed;
        EXPECT_EQ(problem.isEmpty(), c.number.has_value()) << c.typed;
    }
}

// A new name that is not blank wins, else the chosen name is used, and either is joined onto a
// fixed folder. A name with a folder part, a parent reference or a slash gives an empty path, as
// do two empty names.
TEST(PortableBatchPath, TakesTheNewNameFirstAndOnlyBareNames)
{
    const struct {
        const char* newName;
        const char* chosenName;
        const char* path;
    } cases[] = {
        {"new.txt", "old.txt", "c:\\fernholt\\batchfile\\new.txt"},
        {"", "old.txt", "c:\\fernholt\\batchfile\\old.txt"},
        {"   ", "old.txt", "c:\\fernholt\\batchfile\\old.txt"},
        {"", "", ""},
        {"..\\batch.txt", "old.txt", ""},
        {"sub\\batch.txt", "", ""},
        {"", "/etc/passwd", ""},
    };
    for (const auto& c : cases) {
        QString problem;
        EXPECT_EQ(portableBatchPath(QString::fromUtf8(c.newName), QString::fromUtf8(c.chosenName), &problem),
                  QString::fromUtf8(c.path))
            << c.newName << " / " << c.chosenName;
        // Problem text is expected exactly when the path is empty.
        EXPECT_EQ(problem.isEmpty(), *c.path != '\0') << c.newName << " / " << c.chosenName;
    }
}

// The count is trimmed, but row ids and cells are written exactly as typed, spaces and empty cells
// included, unlike logger readings. The block has no end line, and with no lines it is just the
// first two.
TEST(PortableBatchBlock, WritesCountRowIdsAndEveryCellOfEveryLine)
{
    const CommaLines block =
        portableBatchBlock(QStringLiteral(" 2.5 "), {QStringLiteral("1"), QStringLiteral(" 2 ")},
                           {{"1", "Surface", " 7.2 ", ""}, {"2", "", "", "8"}, {"3", "Bottom", "0", "1"}});
    ASSERT_TRUE(block.ok()) << block.problem.toStdString();
    EXPECT_EQ(linesOf(block), QStringList({"Data Line Count,2.5,", "Row ID,1, 2 ,", "Result,1,Surface, 7.2 ,,",
                                           "Result,2,,,8,", "Result,3,Bottom,0,1,"}));
    EXPECT_EQ(linesOf(portableBatchBlock(QStringLiteral("0"), {}, {})), QStringList({"Data Line Count,0,", "Row ID,"}));
}

// Cells are named by their column: the first is the line number, the second "Label", and from the
// third on each is named by its row id. So the second row id heading sits in column 4, and the
// cell under row id 7 is "Row ID 7".
TEST(PortableBatchBlock, RefusesValuesThatWouldBreakItNamingLineAndColumn)
{
    const struct {
        const char* name;
        CommaLines block;
        const char* place;
    } cases[] = {
        {"label", portableBatchBlock("2", {"1"}, {{"1", "a", ""}, {"2", "Depth, m", ""}}), "Line 2, column \"Label\""},
        {"reading", portableBatchBlock("1", {"1", "7"}, {{"1", "a", "", "7\n2"}}), "Line 1, column \"Row ID 7\""},
        {"heading", portableBatchBlock("1", {"1", "a,b"}, {}), "The Row ID heading of column 4"},
        {"count", portableBatchBlock("2,5", {}, {}), "The number of data lines"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.block.ok());
        EXPECT_TRUE(c.block.bytes.isEmpty());
        EXPECT_TRUE(c.block.problem.startsWith(QString::fromUtf8(c.place) + u':')) << c.block.problem.toStdString();
    }
}

}  // namespace
