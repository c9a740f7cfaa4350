#pragma once

#include "core/datafiles/flextable.h"

#include <QString>

// Cells per row of the data grid; fields beyond these are dropped.
constexpr int dataFileColumns = 50;

// Reads a tab-delimited data file whole into table, replacing what it held: one row per line,
// empty lines included, in file order (row 0 is the heading line), at most dataFileColumns
// cells per row. CR LF, CR and LF each end a line; a final line end adds no row. A file of
// valid UTF-8 (byte-order mark optional, dropped) is read as UTF-8, one with a UTF-16 byte-order
// mark as UTF-16, any other as Windows-1252. A file whose text the table cannot hold is refused
// before it is read; one that is no text as soon as the part that shows it has come.
// When the file cannot be read, table is left empty, error gets the reason and false is returned.
bool loadDataFile(const QString& hostPath, FlexTable& table, QString* error = nullptr);

// The screens' way to load the data file chosen in a file list (hostPath: the list entry's own
// bytes): a regular file only, under the busy pointer, with a failure worded for the user by the
// path shown ("The file ... could not be read: ...").
bool loadChosenDataFile(const QString& shownPath, const QByteArray& hostPath, FlexTable& table, QString* failure);
