#include "core/logger/loggeroutput.h"

#include "core/files/drivepaths.h"
#include "core/files/marrowfenfolders.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

namespace {

using Place = CommaLineBuilder::Place;

Place named(const char* what)
{
    return [what] { return QString::fromLatin1(what); };
}

Place rowIdPlace(int index)
{
    return [index] { return QStringLiteral("Row id %1 of the characteristic group").arg(index + 1); };
}

Place fieldPlace(int record, int field)
{
    return [record, field] { return loggerFieldPlace(record, field); };
}

int twoDigitYear(int year)
{
    return year < 30 ? 2000 + year : 1900 + year;
}

std::optional<QDate> readDate(const QString& text)
{
    static const QRegularExpression monthFirst(QStringLiteral("^(\\d{1,2})([/-])(\\d{1,2})\\2(\\d{2}|\\d{4})$"));
    static const QRegularExpression yearFirst(QStringLiteral("^(\\d{4})([/-])(\\d{1,2})\\2(\\d{1,2})$"));
    QDate date;
    if (const auto m = monthFirst.match(text); m.hasMatch()) {
        const QString year = m.captured(4);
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
        hour = hour % 12 + (half == u"P" ? 12 : 0);
    }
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
        if (!reading.isEmpty())
            line.value(trimBlanks(reading), fieldPlace(recordIndex, field));
    }
}

QString fieldOf(const QStringList& record, int field)
{
    return field < record.size() ? record.at(field) : QString();
}

}  // namespace

void CommaLineBuilder::value(QStringView value, const Place& place)
{
    if (!out_.ok())
        return;
    const QString problem = commaValueProblem(value);
    if (!problem.isEmpty()) {
        out_.problem = QStringLiteral("%1: %2 Nothing was written.").arg(place(), problem);
        out_.lines.clear();
        return;
    }
    line_ += value;
    line_ += u',';
}

void CommaLineBuilder::end()
{
    if (out_.ok())
        out_.lines.append(line_);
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
    if (out_.ok())
        out_.lines.append(text);
}

QStringList loggerFields(QStringView line)
{
    QStringList fields;
    fields.reserve(loggerFieldCount);
    qsizetype start = 0;
    while (fields.size() < loggerFieldCount) {
        const qsizetype tab = line.indexOf(u'\t', start);
        if (tab < 0) {
            fields.append(line.mid(start).toString());
            break;
        }
        fields.append(line.mid(start, tab - start).toString());
        start = tab + 1;
    }
    while (fields.size() < loggerFieldCount)
        fields.append(QString());
    return fields;
}

std::optional<QList<QStringList>> readLoggerRecords(const QString& hostPath, QString* error)
{
    const auto lines = readTextLines(hostPath, error, TextEncoding::DataText);
    if (!lines)
        return std::nullopt;
    QList<QStringList> records;
    records.reserve(lines->size());
    for (const QString& line : *lines)
        records.append(loggerFields(line));
    return records;
}

QString commaValueProblem(QStringView value)
{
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
    const auto date = readDate(text);
    return date ? date->toString(QStringLiteral("MM-dd-yyyy")) : text;
}

QString recordTime(const QString& field)
{
    const auto time = readTime(trimBlanks(field));
    return time ? time->toString(QStringLiteral("HHmmss")) : field;
}

CommaLines loggerOutputLines(const LoggerOutputHeader& header, const QList<QStringList>& records)
{
    CommaLines out;
    CommaLineBuilder line(out);
    line.single(QStringLiteral("Organization ID,"), trimBlanks(header.organization), named("The organization id"));
    line.single(QStringLiteral("Installation ID,"), trimBlanks(header.installation), named("The installation id"));
    line.single(QStringLiteral("Op Log,"), trimBlanks(header.operatingPeriodLog), named("The operating period log"));
    line.single(QStringLiteral("Char Group ID,"), trimBlanks(header.group), named("The characteristic group id"));
    line.start(QStringLiteral("Row Id,"));
    for (int i = 0; i < header.rowIds.size(); ++i)
        line.value(trimBlanks(header.rowIds.at(i)), rowIdPlace(i));
    line.end();

    for (int r = 0; r < records.size() && out.ok(); ++r) {
        const QStringList& record = records.at(r);
        line.single(QStringLiteral("Record Date,"), recordDate(fieldOf(record, 0)), fieldPlace(r, 0));
        line.start(QStringLiteral("Result,"));
        line.value(recordTime(fieldOf(record, 1)), fieldPlace(r, 1));
        addReadings(line, record, r);
        line.end();
    }
    line.closing(QStringLiteral("END"));
    return out;
}

QString groupOutputPath(const QString& dataFileName, QString* problem)
{
    if (dataFileName.isEmpty()) {
        if (problem)
            *problem = QStringLiteral("No data file is chosen in the main window, so the logger output file has no "
                                      "name. Nothing was written.");
        return {};
    }
    return joinDrivePath(marrowfen::logOutFilesFolder, dataFileName);
}

CommaLines loggerHeadLines(const QString& organization, const QString& installation, const QString& logFile)
{
    CommaLines out;
    CommaLineBuilder line(out);
    line.single(QStringLiteral("Organization ID,"), trimBlanks(organization), named("The organization id"));
    line.single(QStringLiteral("Installation ID,"), trimBlanks(installation), named("The installation id"));
    line.single(QStringLiteral("OP Log,"), trimBlanks(logFile), named("The log file name"));
    return out;
}

std::optional<QString> groupRecordDate(const QString& field)
{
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

CommaLines loggerGroupBlock(const QString& group, const QStringList& rowIds, const QList<QStringList>& records)
{
    CommaLines out;
    CommaLineBuilder line(out);
    line.single(QStringLiteral("Char Group ID,"), group, named("The characteristic group id"));
    line.start(QStringLiteral("Row ID,"));
    for (int i = 0; i < rowIds.size(); ++i)
        line.value(rowIds.at(i), rowIdPlace(i));
    line.end();

    for (int r = 0; r < records.size() && out.ok(); ++r) {
        const QStringList& record = records.at(r);
        if (const auto date = groupRecordDate(fieldOf(record, 0)))
            line.single(QStringLiteral("Record Date,"), *date, fieldPlace(r, 0));
        line.start(QStringLiteral("Result,"));
        line.value(groupRecordTime(fieldOf(record, 1)), fieldPlace(r, 1));
        addReadings(line, record, r);
        line.end();
    }
    line.closing(QStringLiteral("End"));
    return out;
}

WriteResult appendBlock(const QString& hostPath, const CommaLines& block)
{
    if (!block.ok())
        return {false, block.problem};
    return appendTextLines(hostPath, block.lines);
}
