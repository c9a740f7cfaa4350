/*
 * Checks the typed data line count, names the batch file in a fixed folder and builds one block of
 * comma-terminated lines from the screen's row ids and rows. The block is built with no spill, so
 * it is held whole in the returned CommaLines, and the first refused value leaves its problem set.
 */
#include "core/logger/portablebatch.h"

#include "core/files/drivepaths.h"
#include "core/files/textfile.h"
#include "core/kov/outputname.h"

#include <QLocale>

#include <cmath>

namespace {
const char* const batchFolder = "c:\\fernholt\\batchfile";

// Columns 0 and 1 are the line number and label, so later columns map to rowIds[col - 2]; past the
// end of the ids, QList::value gives an empty id.
QString columnName(const QStringList& rowIds, int col)
{
    if (col == 0)
        return QStringLiteral("Line #");
    if (col == 1)
        return QStringLiteral("Label");
    return QStringLiteral("Row ID %1").arg(rowIds.value(col - 2));
}
}  // namespace

std::optional<double> dataLineNumber(const QString& typed, QString* problem)
{
    QLocale plain = QLocale::c();
    // With the C locale and group separators refused, "1,000" is not a number while "1000" and
    // "12.5" are; the text is trimmed first.
    plain.setNumberOptions(QLocale::RejectGroupSeparator);
    bool isNumber = false;
    const double number = plain.toDouble(typed.trimmed(), &isNumber);
    // The upper bound applies to the rounded value: 32767.4 passes, while 32767.5 rounds to 32768
    // and fails. The number returned is the unrounded one.
    if (!isNumber || !std::isfinite(number) || number < 0 || roundHalfEven(number) > maxDataLines) {
        if (problem)
            *problem = QStringLiteral("The number of data lines must be a number from 0 to %1; \"%2\" is not.")
                           .arg(maxDataLines)
                           .arg(typed);
        return std::nullopt;
    }
    return number;
}

int roundHalfEven(double number)
{
    const double whole = std::floor(number);
    const double rest = number - whole;
    double rounded = whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0))
        rounded = whole + 1;
    // Clamped so that a huge input such as 1e300 still casts to an int, as 32768, which is above
    // maxDataLines and so fails the caller's check.
    return rounded > maxDataLines + 1.0 ? maxDataLines + 1 : static_cast<int>(rounded);
}

QString portableBatchPath(const QString& newFileName, const QString& chosenFileName, QString* problem)
{
    // A blank new name falls back to the chosen one; whichever is picked is used untrimmed.
    const QString name = !trimBlanks(newFileName).isEmpty() ? newFileName : chosenFileName;
    QString why = trimBlanks(name).isEmpty() ? QStringLiteral("No portable batch file is named.")
                                             : bareFileNameProblem(name);
    if (!why.isEmpty()) {
        if (problem)
            *problem = why + QStringLiteral(" Nothing was written.");
        return {};
    }
    return joinDrivePath(QString::fromLatin1(batchFolder), name);
}

CommaLines portableBatchBlock(const QString& lineCount, const QStringList& rowIds, const QList<QStringList>& lines)
{
    CommaLines out;
    CommaLineBuilder line(out);
    line.single(QStringLiteral("Data Line Count,"), trimBlanks(lineCount),
                [] { return QStringLiteral("The number of data lines"); });
    line.start(QStringLiteral("Row ID,"));
    for (int i = 0; i < rowIds.size(); ++i)
        line.value(rowIds.at(i), [i] { return QStringLiteral("The Row ID heading of column %1").arg(i + 3); });
    line.end();

    // Once a value has been refused, the remaining rows are not built.
    for (int r = 0; r < lines.size() && out.ok(); ++r) {
        line.start(QStringLiteral("Result,"));
        for (int c = 0; c < lines.at(r).size(); ++c)
            line.value(lines.at(r).at(c), [&] {
                return QStringLiteral("Line %1, column \"%2\"").arg(r + 1).arg(columnName(rowIds, c));
            });
        line.end();
    }
    return out;
}
