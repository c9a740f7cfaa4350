#pragma once

// The lookup list files installed in the working folder (samplefraction.txt, statistictype.txt,
// duration.txt, temperature.txt); the program only reads them.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Items of samplefraction.txt text: a comma or line end ends an item, a comma inside double quotes
// does not; quotes are dropped and blanks around an unquoted item too.
QStringList parseSampleFractionItems(QStringView text);

// The entries of samplefraction.txt; nullopt with an error text when it cannot be read.
std::optional<QStringList> readSampleFractionFile(const QString& hostPath, QString* error = nullptr);

// The entries of statistictype.txt, duration.txt or temperature.txt: each line whole, one entry.
std::optional<QStringList> readLookupLineFile(const QString& hostPath, QString* error = nullptr);
