#pragma once

// The portable batch file: readings keyed in on the portable data logger screen, one block
// appended per save. Every value is followed by a comma.

#include "core/logger/loggeroutput.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The largest number of data lines the screen takes.
inline constexpr int maxDataLines = 32767;

// The number typed for the data lines; nullopt with the reason when it is no number from 0 to
// maxDataLines.
std::optional<double> dataLineNumber(const QString& typed, QString* problem = nullptr);

// The whole number nearest to number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
int roundHalfEven(double number);

// Where the batch file is: the typed new name when one is given, else the chosen existing name.
// Empty (with the reason) when neither is given or the name is no bare file name.
QString portableBatchPath(const QString& newFileName, const QString& chosenFileName, QString* problem = nullptr);

// One block: "Data Line Count," with the typed count trimmed, "Row ID," with the row ids of the
// reading columns, and a "Result," line per data line with every cell of its row (line number,
// label, readings), untrimmed.
CommaLines portableBatchBlock(const QString& lineCount, const QStringList& rowIds, const QList<QStringList>& lines);
