/*
 * Builds the comma-separated lines of logger output files, and reads and rewrites the logger
 * tables they come from. A CommaLineBuilder gathers one line's values and checks each one, then
 * encodes the finished line in Windows-1252 with CRLF into a CommaLines. When it has a spill, it
 * hands the bytes on each time they reach a mebibyte. The first refused value clears the bytes and
 * records the problem, and later values are then ignored. loggerOutputLines and loggerGroupBlock
 * write header lines, then each record's lines, with runs of empty rows copied from one prepared
 * copy, then a closing word. appendBlock puts a finished block after a file's existing lines.
 */
#include "core/logger/loggeroutput.h"

#include "core/files/datatext.h"
#include "core/files/drivepaths.h"
#include "core/files/hostfiles.h"
#include "core/files/marrowfenfolders.h"
#include "core/kov/outputname.h"

#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

using Place = CommaLineBuilder::Place;

// What a builder holds before it hands its lines to its spill.
constexpr qsizetype spillSize = qsizetype(1) << 20;

Place named(const char* what)
{
    // The text is made only when a value is refused, since value calls the place only then.
    return [what] { return QString::fromLatin1(what); };
}

Place rowIdPlace(int index)
{
    // Ids count from 1 in the notice: index 0 reads "Row id 1".
    return [index] { return QStringLiteral("Row id %1 of the characteristic group").arg(index + 1); };
}

Place fieldPlace(int record, int field)
{
    return [record, field] { return loggerFieldPlace(record, field); };
}

int twoDigitYear(int year)
{
    // 0 to 29 fall in the 2000s and 30 to 99 in the 1900s, so 29 gives 2029 and 30 gives 1930.
    return year < 30 ? 2000 + year : 1900 + year;
}

std::optional<QDate> readDate(const QString& text)
{
    // The backreference makes both separators the same: "3/4/21" and "3-4-2021" match, "3/4-21"
    // does not.
    static const QRegularExpression monthFirst(QStringLiteral("^(\\d{1,2})([/-])(\\d{1,2})\\2(\\d{2}|\\d{4})$"));
    static const QRegularExpression yearFirst(QStringLiteral("^(\\d{4})([/-])(\\d{1,2})\\2(\\d{1,2})$"));
    QDate date;
    if (const auto m = monthFirst.match(text); m.hasMatch()) {
        const QString year = m.captured(4);
        // A date that does not exist, such as 2/30/2021, makes an invalid QDate and so nullopt
        // below.
        date = QDate(year.size() == 2 ? twoDigitYear(year.toInt()) : year.toInt(), m.captured(1).toInt(),
                     m.captured(3).toInt());
    } else if (const auto y = yearFirst.match(text); y.hasMatch()) {
        date = QDate(y.captured(1).toInt(), y.captured(3).toInt(), y.captured(4).toInt());
    }
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QTime> readTime(const QString& text)
{
    // Takes H:MM or H:MM:SS, optionally followed by white space and AM or PM in any letter case.
    static const QRegularExpression clock(
        QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?(?:\\s*([AaPp])[Mm])?$"));
    const auto m = clock.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    int hour = m.captured(1).toInt();
    const QString half = m.captured(4).toUpper();
    if (!half.isEmpty()) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13; an hour outside 1 to 12 was refused
        // just above.
        hour = hour % 12 + (half == u"P" ? 12 : 0);
    }
    // Without AM or PM the hour counts on a 24-hour clock, and QTime refuses an hour of 24 or more
    // and minutes or seconds past 59.
    const QTime time(hour, m.captured(2).toInt(), m.captured(3).isEmpty() ? 0 : m.captured(3).toInt());
    if (!time.isValid())
        return std::nullopt;
    return time;
}

// The readings of a record (fields 3 to 12) that are not empty, trimmed, each followed by a comma.
void addReadings(CommaLineBuilder& line, const QStringList& record, int recordIndex)
{
    for (int field = 2; field < loggerFieldCount && field < record.size(); ++field) {
        const QString& reading = record.at(field);
        // A reading of blanks only is not empty here; trimmed to "", it still writes an empty
        // value and its comma.
        if (!reading.isEmpty())
            line.value(trimBlanks(reading), fieldPlace(recordIndex, field));
    }
}

QString fieldOf(const QStringList& record, int field)
{
    // A short record reads its missing fields as empty.
    return field < record.size() ? record.at(field) : QString();
}

// A row of the logger grid's table as its twelve fields.
QStringList recordOf(const FlexTable& records, int row)
{
    QStringList record;
    record.reserve(loggerFieldCount);
    for (int field = 0; field < loggerFieldCount; ++field)
        record.append(records.text(row, field));
    return record;
}

// Whether every cell of a row is empty, as on an empty line.
bool holdsNoText(std::string_view row)
{
    // An empty row, or one of nothing but separators, counts as empty.
    return row.find_first_not_of(FlexTable::separator) == std::string_view::npos;
}

// Writes a record's lines; record names where a refused value comes from.
using RecordLines = void (*)(CommaLineBuilder& line, const QStringList& fields, int record);

// Every record's lines. A record of empty cells always gives the same lines, made once, so that a
// file of millions of empty lines is written at the pace of copying them.
void addRecords(CommaLines& out, CommaLineBuilder& line, const FlexTable& records, RecordLines write)
{
    CommaLines blank;
    CommaLineBuilder blankLine(blank);
    // The lines of an empty record are made once; blank has no spill, so its bytes gather whole.
    write(blankLine, {}, 0);
    // The loop stops at the first refused value, leaving the problem in out.
    for (int r = 0; r < records.rowCount() && out.ok();) {
        int blanks = 0;
        // Counts the run of empty rows from r: rows empty, empty, full, empty give one copy of
        // two, the full row's own lines, then one copy of one.
        while (r + blanks < records.rowCount() && holdsNoText(records.row(r + blanks)))
            ++blanks;
        if (blanks > 0) {
            line.encoded(blank.bytes, blanks);
            r += blanks;
        } else {
            // The row index goes along so that a refused value names its line as r + 1.
            write(line, recordOf(records, r), r);
            ++r;
        }
    }
}

void addOutputRecord(CommaLineBuilder& line, const QStringList& record, int r)
{
    // Every record, even one with an empty date, gives a Record Date line, then a Result line of
    // its time and readings.
    line.single(QStringLiteral("Record Date,"), recordDate(fieldOf(record, 0)), fieldPlace(r, 0));
    line.start(QStringLiteral("Result,"));
    line.value(recordTime(fieldOf(record, 1)), fieldPlace(r, 1));
    addReadings(line, record, r);
    line.end();
}

void addGroupRecord(CommaLineBuilder& line, const QStringList& record, int r)
{
    // Only a date field of 5 or 6 characters gives a Record Date line; other records get only
    // their Result line.
    if (const auto date = groupRecordDate(fieldOf(record, 0)))
        line.single(QStringLiteral("Record Date,"), *date, fieldPlace(r, 0));
    line.start(QStringLiteral("Result,"));
    line.value(groupRecordTime(fieldOf(record, 1)), fieldPlace(r, 1));
    addReadings(line, record, r);
    line.end();
}

// Copies the bytes of the file the path names, when there is one, into into, part by part: an
// empty text, or the notice of why it could not.
QString copyFileInto(const QString& hostPath, QFile& into)
{
    const QString existing = fileToReplace(hostPath);
    // With no file there nothing is copied, and the block becomes the whole file.
    if (!QFileInfo::exists(existing))
        return {};
    QString reason;
    QFile from;
    if (!openRegularFile(from, existing, &reason))
        return fileError(QStringLiteral("read"), hostPath, reason);
    // Reads in mebibyte parts so a large file is never held whole; a read of 0 bytes ends the
    // copy.
    std::vector<char> part(static_cast<std::size_t>(spillSize));
    for (;;) {
        const qint64 count = from.read(part.data(), qint64(part.size()));
        if (count < 0)
            return fileError(QStringLiteral("read"), hostPath, from.errorString());
        if (count == 0)
            return {};
        if (QString failed = writePart(into, QByteArrayView(part.data(), count), hostPath); !failed.isEmpty())
            return failed;
    }
}

}  // namespace

void CommaLineBuilder::value(QStringView value, const Place& place)
{
    if (!out_.ok())
        return;
    // An empty value skips the checks and writes just its comma.
    const QString problem = value.isEmpty() ? QString() : commaValueProblem(value);
    if (!problem.isEmpty()) {
        out_.problem = QStringLiteral("%1: %2 Nothing was written.").arg(place(), problem);
        // The bytes gathered so far are dropped, so a refused value leaves no partial output.
        out_.bytes.clear();
        return;
    }
    line_ += value;
    line_ += u',';
}

void CommaLineBuilder::append(QStringView line)
{
    QString problem;
    const std::optional<QByteArray> bytes = encodeWindows1252(line, &problem);
    // A line that cannot be encoded refuses the whole output in the same way as a refused value.
    if (!bytes) {
        out_.problem = problem + QStringLiteral(" Nothing was written.");
        out_.bytes.clear();
        return;
    }
    out_.bytes += *bytes;
    out_.bytes += "\r\n";
    spillWhenFull();
}

void CommaLineBuilder::encoded(QByteArrayView lines, qsizetype times)
{
    if (lines.isEmpty())
        return;
    while (times > 0 && out_.ok()) {
        // As many as fill the spill's mebibyte, copied in one go.
        const qsizetype room = std::max<qsizetype>(1, (spillSize - out_.bytes.size()) / lines.size());
        // Without a spill every copy goes in at once.
        const qsizetype now = spill_ ? std::min(times, room) : times;
        const qsizetype at = out_.bytes.size();
        out_.bytes.resize(at + now * lines.size());
        for (char* into = out_.bytes.data() + at; into != out_.bytes.data() + out_.bytes.size(); into += lines.size())
            std::memcpy(into, lines.data(), std::size_t(lines.size()));
        times -= now;
        spillWhenFull();
    }
}

void CommaLineBuilder::spillWhenFull()
{
    if (spill_ && out_.bytes.size() >= spillSize) {
        // The text the spill returns is stored as the problem, and the bytes are emptied either
        // way.
        out_.problem = spill_(out_.bytes);
        out_.bytes.resize(0);
    }
}

void CommaLineBuilder::end()
{
    if (out_.ok())
        append(line_);
    // The line is cleared even after a problem, so nothing of it carries into the next line.
    line_.clear();
}

void CommaLineBuilder::single(const QString& keyword, QStringView text, const Place& place)
{
    start(keyword);
    value(text, place);
    end();
}

void CommaLineBuilder::closing(const QString& text)
{
    // Unlike a value, the closing text gets no trailing comma.
    if (out_.ok())
        append(text);
}

std::optional<FlexTable> readLoggerTable(const QString& hostPath, QString* error)
{
    std::optional<FlexTable> table;
    // When memory runs out while reading, the partial table is dropped and the error names the
    // shortage.
    const bool withinMemory = ranWithinMemory([&] {
        const std::optional<DataTextLines> lines = readDataTextLines(hostPath, error);
        // An unreadable file leaves table empty, so nullopt comes back with whatever
        // readDataTextLines put in error.
        if (!lines)
            return;
        table.emplace();
        table->reserve(std::size_t(lines->count()));
        std::string scratch;
        // One scratch buffer serves every line, and each line is cut into loggerFieldCount cells.
        for (int row = 0; row < lines->count(); ++row)
            table->appendCells(lines->utf8Line(row, scratch), loggerFieldCount);
    });
    if (!withinMemory) {
        table.reset();
        if (error)
            *error = fileError(QStringLiteral("read"), hostPath, notEnoughMemoryForFile());
    }
    return table;
}

std::optional<FlexTable> readChosenLoggerTable(const QByteArray& hostPath, const QString& shownPath, QString* error)
{
    const ReadableFile file(hostPath);
    if (!file.ok()) {
        if (error)
            *error = file.failure(shownPath);
        return std::nullopt;
    }
    return readLoggerTable(file.path(), error);
}

QString commaValueProblem(QStringView value)
{
    // The comma test comes first, since a comma would split the value in two.
    if (value.contains(u','))
        return QStringLiteral("The value holds a comma, which ends every value of the file.");
    return recordValueProblem(value);
}

QString loggerFieldPlace(int record, int field)
{
    return QStringLiteral("Line %1, field %2 of the logger file").arg(record + 1).arg(field + 1);
}

QString recordDate(const QString& field)
{
    const QString text = trimBlanks(field);
    if (text.isEmpty())
        return text;
    const auto date = readDate(text);
    // "2021/3/4" and "3/4/21" both become "03-04-2021"; a date that cannot be read is kept,
    // trimmed.
    return date ? date->toString(QStringLiteral("MM-dd-yyyy")) : text;
}

QString recordTime(const QString& field)
{
    if (field.isEmpty())
        return field;
    // "1:05 PM" becomes "130500". A time that cannot be read comes back untrimmed, and a field of
    // blanks comes back unchanged.
    const auto time = readTime(trimBlanks(field));
    return time ? time->toString(QStringLiteral("HHmmss")) : field;
}

CommaLines loggerOutputLines(const LoggerOutputHeader& header, const FlexTable& records, const CommaSpill& spill)
{
    CommaLines out;
    CommaLineBuilder line(out, spill);
    // These header lines come in this order, before the Row Id line, the records and END.
    line.single(QStringLiteral("Organization ID,"), trimBlanks(header.organization), named("The organization id"));
    line.single(QStringLiteral("Installation ID,"), trimBlanks(header.installation), named("The installation id"));
    line.single(QStringLiteral("Op Log,"), trimBlanks(header.operatingPeriodLog), named("The operating period log"));
    line.single(QStringLiteral("Char Group ID,"), trimBlanks(header.group), named("The characteristic group id"));
    line.start(QStringLiteral("Row Id,"));
    for (int i = 0; i < header.rowIds.size(); ++i)
        line.value(trimBlanks(header.rowIds.at(i)), rowIdPlace(i));
    line.end();

    addRecords(out, line, records, addOutputRecord);
    line.closing(QStringLiteral("END"));
    return out;
}

void writeRecordDatesAndTimes(FlexTable& records)
{
    const auto rewrite = [&records](int row, int col, QString (*written)(const QString&)) {
        const QString field = records.text(row, col);
        // A cell is set only when its text changes.
        if (QString text = written(field); text != field)
            records.setText(row, col, text);
    };
    for (int row = 0; row < records.rowCount(); ++row) {
        // An empty date and time are written as they are.
        if (holdsNoText(records.row(row)))
            continue;
        rewrite(row, 0, recordDate);
        rewrite(row, 1, recordTime);
    }
}

QString loggerOutputNameProblem(const QString& describedFile, const QString& name, const QByteArray& hostPath)
{
    const QString why = takenFileNameProblem(name, hostPath);
    if (why.isEmpty())
        return {};
    return QStringLiteral("No logger output file can be named after %1: %2 Nothing was written.").arg(describedFile, why);
}

QString groupOutputPath(const QString& dataFileName, QString* problem)
{
    if (dataFileName.isEmpty()) {
        if (problem)
            *problem = QStringLiteral("No data file is chosen in the main window, so the logger output file has no "
                                      "name. Nothing was written.");
        return {};
    }
    // No host bytes are passed, so only the tests on the shown name apply.
    if (const QString refused = loggerOutputNameProblem(QStringLiteral("the data file ") + dataFileName, dataFileName);
        !refused.isEmpty()) {
        if (problem)
            *problem = refused;
        return {};
    }
    return joinDrivePath(marrowfen::logOutFilesFolder, dataFileName);
}

CommaLines loggerHeadLines(const QString& organization, const QString& installation, const QString& logFile)
{
    CommaLines out;
    // There is no spill here, so these few lines are held whole.
    CommaLineBuilder line(out);
    line.single(QStringLiteral("Organization ID,"), trimBlanks(organization), named("The organization id"));
    line.single(QStringLiteral("Installation ID,"), trimBlanks(installation), named("The installation id"));
    line.single(QStringLiteral("OP Log,"), trimBlanks(logFile), named("The log file name"));
    return out;
}

std::optional<QString> groupRecordDate(const QString& field)
{
    // Five characters read as MDDYY and six as MMDDYY: "31521" gives "03-15-2021" and "121521"
    // gives "12-15-2021". The characters are not checked for digits, and blanks count toward the
    // length.
    if (field.size() == 5)
        return trimBlanks(QStringLiteral("0%1-%2-20%3").arg(field.left(1), field.mid(1, 2), field.mid(3, 2)));
    if (field.size() == 6)
        return trimBlanks(QStringLiteral("%1-%2-20%3").arg(field.left(2), field.mid(2, 2), field.mid(4, 2)));
    return std::nullopt;
}

QString groupRecordTime(const QString& field)
{
    QString time = field;
    const QString trimmed = trimBlanks(time);
    // The steps run in turn, so a short time is padded to six characters: "1530" becomes "001530"
    // and "93000" becomes "093000". Any other length is returned as it is.
    if (trimmed.isEmpty() || trimmed == u"0")
        time = QStringLiteral("000000");
    if (time.size() == 4)
        time = QStringLiteral("00") + trimBlanks(time);
    if (time.size() == 5)
        time = QStringLiteral("0") + trimBlanks(time);
    if (time.size() == 6)
        time = trimBlanks(time);
    return time;
}

CommaLines loggerGroupBlock(const QString& group, const QStringList& rowIds, const FlexTable& records)
{
    CommaLines out;
    CommaLineBuilder line(out);
    // Unlike in loggerOutputLines, the group and row ids are written untrimmed.
    line.single(QStringLiteral("Char Group ID,"), group, named("The characteristic group id"));
    line.start(QStringLiteral("Row ID,"));
    for (int i = 0; i < rowIds.size(); ++i)
        line.value(rowIds.at(i), rowIdPlace(i));
    line.end();

    addRecords(out, line, records, addGroupRecord);
    line.closing(QStringLiteral("End"));
    return out;
}

WriteResult appendBlock(const QString& hostPath, const CommaLines& block)
{
    // A block that holds a refusal is reported without touching the file.
    if (!block.ok())
        return {false, block.problem};
    // The old lines and the block go into a new file beside the old one, which is then renamed over
    // it: a failure or a kill leaves the old lines, or the old lines and the whole block.
    return replaceFileWhole(hostPath, [&](QFile& into) {
        const QString copied = copyFileInto(hostPath, into);
        // When the copy fails, its notice is returned and the block is not written.
        return copied.isEmpty() ? writePart(into, block.bytes, hostPath) : copied;
    });
}
