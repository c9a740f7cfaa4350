/*
 * Reads and writes the characteristic details file as fixed-width columns. One table of member
 * pointers, headings, starts and widths drives field access by grid column, the heading lookup,
 * line formatting and line parsing, so a column's place is set in one spot. Writing checks and
 * formats every row before it makes the folder and replaces the file, so a refused value leaves
 * the file as it was.
 */
#include "core/characteristics/detailsfile.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace {

using Member = QString CharacteristicDetails::*;

struct Column {
    Member member;
    QStringView heading;
    qsizetype start;  // counted from 0
    qsizetype width;  // the last column runs to the end of the line
};

constexpr qsizetype toEndOfLine = -1;

// Each start is the previous start plus its width (0+59=59, 59+14=73, 73+18=91), so formatLine
// puts each padded value where parseCharacteristicDetailsLine reads it; a changed width shifts
// every later start.
const std::array<Column, CharacteristicDetails::fieldCount> columns = {{
    {&CharacteristicDetails::name, u"Name", 0, 59},
    {&CharacteristicDetails::procedureSource, u"Procedure Source", 59, 14},
    {&CharacteristicDetails::procedureName, u"Procedure Name", 73, 18},
    {&CharacteristicDetails::units, u"Units", 91, 10},
    {&CharacteristicDetails::fraction, u"Fraction", 101, 10},
    {&CharacteristicDetails::valueType, u"Value Type", 111, 15},
    {&CharacteristicDetails::statType, u"Stat Type", 126, 18},
    {&CharacteristicDetails::weightBasis, u"Weight Basis", 144, 12},
    {&CharacteristicDetails::tempBasis, u"Temp. Basis", 156, 18},
    {&CharacteristicDetails::duration, u"Duration", 174, 10},
    {&CharacteristicDetails::lab, u"Lab", 184, 10},
    {&CharacteristicDetails::detectionLimit, u"Detection Limit", 194, 15},
    {&CharacteristicDetails::detectionLimitUom, u"Detection Limit UOM", 209, toEndOfLine},
}};

// Why a trimmed value cannot stand in its column, or an empty text when it can.
QString valueProblem(const QString& value, const Column& column)
{
    // The width limit is tested on the trimmed value and does not apply to the last column;
    // lineValueProblem then tests what the characters may be.
    if (column.width != toEndOfLine && value.size() > column.width)
        return QStringLiteral("\"%1\" is %2 characters long; the column holds at most %3.")
            .arg(value, QString::number(value.size()), QString::number(column.width));
    return lineValueProblem(value);
}

// The line of one row, or an empty text with *problem set when a value cannot be written.
QString formatLine(const CharacteristicDetails& row, int rowNumber, QString* problem)
{
    QString line;
    for (const Column& column : columns) {
        const QString value = trimBlanks(row.*(column.member));
        const QString why = valueProblem(value, column);
        if (!why.isEmpty()) {
            *problem = QStringLiteral("Row %1, column \"%2\": %3 Nothing was written.")
                           .arg(QString::number(rowNumber), column.heading, why);
            return {};
        }
        // Padding with blanks keeps the next value at its start; the last value is left unpadded,
        // so lines end without trailing blanks.
        line += column.width == toEndOfLine ? value : value.leftJustified(column.width, u' ');
    }
    return line;
}

}  // namespace

// columns.at throws std::out_of_range for a column outside 0 to 12 instead of reading past the
// table.
QString& CharacteristicDetails::field(int column)
{
    return this->*(columns.at(column).member);
}

const QString& CharacteristicDetails::field(int column) const
{
    return this->*(columns.at(column).member);
}

QString characteristicDetailsHeading(int column)
{
    return columns.at(column).heading.toString();
}

WriteResult writeCharacteristicDetailsFile(const QString& hostPath, const QList<CharacteristicDetails>& rows)
{
    QStringList lines;
    lines.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QString problem;
        // Rows count from 1 in the message; the first refused row returns before any folder is
        // made or file written.
        lines.append(formatLine(rows[i], int(i + 1), &problem));
        if (!problem.isEmpty())
            return {false, problem};
    }
    const QString folder = QFileInfo(hostPath).absolutePath();
    if (!QDir().mkpath(folder))
        return {false, QStringLiteral("Could not create the folder \"%1\".").arg(folder)};
    return writeTextFileWhole(hostPath, lines);
}

CharacteristicDetails parseCharacteristicDetailsLine(QStringView line)
{
    CharacteristicDetails row;
    for (const Column& column : columns) {
        // A line that ends before a column's start leaves that field empty; for the last column
        // the width of -1 makes mid take the rest of the line, and a room cut short by the line's
        // end gives what is there, trimmed.
        if (column.start < line.size())
            row.*(column.member) = trimBlanks(line.mid(column.start, column.width));
    }
    return row;
}

std::optional<QList<CharacteristicDetails>> readCharacteristicDetailsFile(const QString& hostPath, QString* error)
{
    const std::optional<QStringList> lines = readTextLines(hostPath, error);
    if (!lines)
        return std::nullopt;
    QList<CharacteristicDetails> rows;
    rows.reserve(lines->size());
    for (const QString& line : *lines)
        rows.append(parseCharacteristicDetailsLine(line));
    return rows;
}
