#pragma once

// What the configuration's view screens share: the labels that show a Defaults
// file's values and the grids that show its characteristic details file.

#include "core/characteristics/detailsfile.h"
#include "core/configuration/defaultsfile.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

class MSFlexGrid;
class QLabel;

// Each Defaults value and the labels it is written into.
using DefaultsTargets = QList<std::pair<std::optional<QString> DefaultsValues::*, QList<QLabel*>>>;

// c:\marrowfen\preferences\<name> and c:\marrowfen\characteristics\<name>, as the program writes them.
QString defaultsFileDrivePath(const QString& fileName);
QString detailsFileDrivePath(const QString& fileName);

void emptyDefaultsTargets(const DefaultsTargets& targets);
// Writes each value the file holds into its labels; a value the file lacks leaves its labels as they are.
void writeDefaultsTargets(const DefaultsValues& values, const DefaultsTargets& targets);
// Reads the Defaults file at hostPath into the targets; nullopt with a report naming fileName when it cannot be read.
std::optional<DefaultsValues> readDefaultsTargets(const QString& hostPath, const QString& fileName,
                                                  const DefaultsTargets& targets, QString* report);

// Left-aligned, vertically centred text in each of the 13 columns.
void alignCharacteristicColumns(MSFlexGrid& grid);
// The column widths the editor gives the details grid, used by every view of characteristic lines.
void setCharacteristicColumnWidths(MSFlexGrid& grid);
// The 13 headings in row 0, kept as the one fixed row.
void writeCharacteristicHeadings(MSFlexGrid& grid);
// Appends one characteristic's 13 cells as the grid's last row.
void appendCharacteristicRow(MSFlexGrid& grid, const CharacteristicDetails& row);
