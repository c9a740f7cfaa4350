#pragma once

// The characteristic details file: one fixed-column line of 13 fields per characteristic.

#include "core/files/textfile.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// One characteristic's row: the 13 columns of the details grid, in grid order.
struct CharacteristicDetails {
    static constexpr int fieldCount = 13;

    QString name;
    QString procedureSource;
    QString procedureName;
    QString units;
    QString fraction;
    QString valueType;
    QString statType;
    QString weightBasis;
    QString tempBasis;
    QString duration;
    QString lab;
    QString detectionLimit;
    QString detectionLimitUom;

    // Field by grid column, 0 ("Name") to 12 ("Detection Limit UOM").
    QString& field(int column);
    const QString& field(int column) const;

    bool operator==(const CharacteristicDetails&) const = default;
};

// Grid heading of a column, 0 ("Name") to 12 ("Detection Limit UOM").
QString characteristicDetailsHeading(int column);

// Replaces the file whole (creating its folder); a value too wide for its column or holding a line break
// is refused, naming the row (1 = first characteristic) and the column, and nothing is written.
WriteResult writeCharacteristicDetailsFile(const QString& hostPath, const QList<CharacteristicDetails>& rows);

// The 13 fields of one line, each read over its whole room and trimmed; a short line gives empty fields.
CharacteristicDetails parseCharacteristicDetailsLine(QStringView line);

// Every line of the file, in order; nullopt with an error text when it cannot be read.
std::optional<QList<CharacteristicDetails>> readCharacteristicDetailsFile(const QString& hostPath,
                                                                          QString* error = nullptr);
