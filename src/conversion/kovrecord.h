#pragma once

// The KOV import record (33 fields separated by "~", one line per result) and the
// conversion that writes one record for every non-empty result cell of a data grid.

#include "characteristics/detailsfile.h"
#include "platform/flextable.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <string_view>

// The conversion keeps at most this many grid rows, the heading row included.
inline constexpr int maxKovGridRows = 650001;

// Where the categories stand in the data grid, counted from 0; nullopt = not assigned.
struct KovColumnMapping {
    int station = 0;
    int date = 0;
    std::optional<int> time;
    std::optional<int> sample;
    std::optional<int> depth;
    std::optional<int> comments;
    std::optional<int> person;
    int firstResultsColumn = 0;
    int firstDataRow = 0;
};

// The configuration's activity fields, in the order the record writes them.
struct KovActivityValues {
    QString trip;
    QString timeZone;
    QString activityCategory;
    QString activityType;
    QString medium;
    QString sampleCollectionProcedure;
    QString fieldGear;
    QString gearConfiguration;
    QString sampleTransport;
    QString projectId;
    QString depthUnits;
};

// The current configuration: its value labels as they stand.
struct KovConfiguration {
    bool forKovConfiguration = false;  // activity fields left to KOV, headings as characteristic names
    KovActivityValues labels;
};

// The activity fields as every record of one conversion writes them: trimmed, and all but
// the (untrimmed) trip empty for a KOV configuration.
KovActivityValues kovActivityValues(const KovConfiguration& configuration);

// A time cell as written: a text of exactly 3 characters gets "0" in front (930 -> 0930).
QString kovTime(const QString& cell);

// The activity id of a row: the sample cell trimmed, or, when there is no sample column or
// its cell is empty, the filler trimmed, "-" and the row counter. A cell of blanks gives "".
QString kovActivityId(const std::optional<QString>& sampleCell, QStringView filler, int counter);

// A result cell after the normalisation's tests, before the final trim: "ND"/"nd" and a
// leading or trailing "<" give "*Non-detect", a leading or trailing ">" "*Present >QL".
// Returns either cell itself or one of those two texts.
std::string_view normalizeKovResult(std::string_view cell);

// Text without leading and trailing blanks.
std::string_view trimmedBlanks(std::string_view text);

// Everything one conversion reads. Paths are host paths.
// As many record makers as help on this machine: writing is bound by memory, and beyond a few
// makers more only slow the writing thread down.
int machineRecordMakers();

struct KovConversionInput {
    const FlexTable* grid = nullptr;
    int columnCount = 0;  // the grid's columns; result columns beyond them pair with nothing
    KovColumnMapping mapping;
    QString activityIdFiller;
    KovConfiguration configuration;
    QString detailsFilePath;  // the characteristic details file; read only with a configuration
    QString outputPath;       // the KOV import file, appended to
    // Threads that make records while the converting thread writes them; with none it makes
    // them itself between writes.
    int recordMakers = machineRecordMakers();
};

struct KovConversionResult {
    bool ok = true;
    QString error;  // for the user; empty when ok
    qint64 records = 0;
};

// Appends one record per non-empty result cell, row by row and left to right, streaming
// the output; runs of rows are made into records on worker threads and written in order. Everything that can be checked is checked before the first record: the grid's
// size, the characteristic details file, every value that would be written (no "~", control
// character, line break or character Windows-1252 cannot hold; a cell is named by row and column
// from 1) and the output file's opening. A write that fails returns the file to what it held
// before. The cells a row's records rewrite (padded time, filled activity id, normalised result)
// are set in rewritten, which may be the grid itself, once the row's records are written; nothing
// before a refusal.
KovConversionResult convertToKov(const KovConversionInput& input, FlexTable* rewritten);
