#pragma once

// The conversion of a data grid into a KOV import file: runs of rows are made into records on
// worker threads and written in order by the converting thread, which puts the cells the records
// rewrite back into the grid.

#include "core/datafiles/flextable.h"
#include "core/kov/kovrecord.h"

#include <QString>

// The conversion keeps at most this many grid rows, the heading row included.
inline constexpr int maxKovGridRows = 650001;

// As many record makers as help with the CPUs this process may use: none with one CPU, else
// one CPU is left to the writing thread, but never a lone maker, which does not help; beyond
// three, more only slow the writing down.
int machineRecordMakers();

// Everything one conversion reads. Paths are host paths.
struct KovConversionInput {
    const FlexTable* grid = nullptr;
    int columnCount = 0;  // the grid's columns; result columns beyond them pair with nothing
    KovColumnMapping mapping;
    QString activityIdFiller;
    KovConfiguration configuration;
    QString detailsFilePath;  // the characteristic details file; read only with a configuration
    QString outputPath;  // the KOV import file, appended to
    // Threads that make records while the converting thread writes them; with none it makes
    // them itself between writes.
    int recordMakers = machineRecordMakers();
};

struct KovConversionResult {
    bool ok = true;
    QString error;  // for the user; empty when ok
    qint64 records = 0;
};

// Appends one record per non-empty result cell, row by row and left to right, streaming the
// output. Everything that can be checked is checked before the first record: the grid's size,
// the characteristic details file, every value that would be written (no "~", control
// character, line break or character Windows-1252 cannot hold; a cell is named by row and column
// from 1) and the output file's opening. A write that fails, or memory that runs out, returns
// the file to what it held before; a grid that gives no record is refused once it is read. The
// cells a row's records rewrite (padded time, filled activity id, normalised result) are set in
// rewritten, which may be the grid itself, once the row's records are written; nothing before a
// refusal.
KovConversionResult convertToKov(const KovConversionInput& input, FlexTable* rewritten);
