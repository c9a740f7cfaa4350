/*
 * Shared helpers of the configuration view screens: drive-letter paths in the program's fixed
 * preferences and characteristics folders, copying a Defaults file's values into labels through
 * member pointers, and setting up the characteristic details grid. The grid helpers expect the
 * headings first, so that row 0 stays the one fixed row and appended rows start at row 1.
 */
#include "shared/defaultsview.h"

#include "core/files/drivepaths.h"
#include "core/files/marrowfenfolders.h"
#include "platform/flexgrid.h"

#include <QLabel>

QString defaultsFileDrivePath(const QString& fileName)
{
    return joinDrivePath(marrowfen::preferencesFolder, fileName);
}

QString detailsFileDrivePath(const QString& fileName)
{
    return joinDrivePath(marrowfen::characteristicsFolder, fileName);
}

void emptyDefaultsTargets(const DefaultsTargets& targets)
{
    for (const auto& [value, labels] : targets)
        for (QLabel* label : labels)
            label->clear();
}

void writeDefaultsTargets(const DefaultsValues& values, const DefaultsTargets& targets)
{
    for (const auto& [value, labels] : targets) {
        // Each target names a member of DefaultsValues; an empty optional is a value the file
        // lacks.
        const std::optional<QString>& read = values.*value;
        if (!read)
            continue;
        for (QLabel* label : labels)
            label->setText(*read);
    }
}

std::optional<DefaultsValues> readDefaultsTargets(const QString& hostPath, const QString& fileName,
                                                  const DefaultsTargets& targets, QString* report)
{
    QString error;
    std::optional<DefaultsValues> values = readDefaultsFile(hostPath, &error);
    // report is written without a check, so callers must pass a string; the labels stay untouched
    // when the read fails.
    if (!values) {
        *report = QStringLiteral("The configuration file \"%1\" could not be read: %2").arg(fileName, error);
        return std::nullopt;
    }
    writeDefaultsTargets(*values, targets);
    return values;
}

void alignCharacteristicColumns(MSFlexGrid& grid)
{
    for (int column = 0; column < CharacteristicDetails::fieldCount; ++column)
        grid.setColAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
}

void setCharacteristicColumnWidths(MSFlexGrid& grid)
{
    // One width per column, indexed by column number.
    constexpr int widthsTwips[CharacteristicDetails::fieldCount] = {2200, 1200, 2400, 1000, 1000, 1300, 1200,
                                                                    1100, 1100, 1800, 1100, 1400, 1500};
    for (int column = 0; column < CharacteristicDetails::fieldCount; ++column)
        grid.setColWidth(column, widthsTwips[column]);
}

void writeCharacteristicHeadings(MSFlexGrid& grid)
{
    grid.setFixedRows(1);
    for (int column = 0; column < CharacteristicDetails::fieldCount; ++column)
        grid.setTextMatrix(0, column, characteristicDetailsHeading(column));
}

void appendCharacteristicRow(MSFlexGrid& grid, const CharacteristicDetails& row)
{
    // Cell by cell, so that a tab inside a value cannot shift the columns.
    const int at = grid.Rows();
    // Grows by one row first: with only the heading row, Rows() is 1, so the new row lands at
    // index 1 and Rows() becomes 2.
    grid.setRows(at + 1);
    for (int column = 0; column < CharacteristicDetails::fieldCount; ++column)
        grid.setTextMatrix(at, column, row.field(column));
}
