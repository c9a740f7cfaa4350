#pragma once

#include "core/datafiles/flextable.h"

#include <QString>

// Cells per row of the data grid; fields beyond these are dropped.
constexpr int dataFileColumns = 50;

// Columns past the dataFileColumns kept that a loaded file gave values: how many, up to the last
// that holds anything, and the heading line's text for the first of them.
struct LeftOutColumns {
    int count = 0;
    QString firstHeading;
};

// Reads a tab-delimited data file whole into table, replacing what it held, as spreadsheet
// programs write it: one row per line, empty lines included, in file order (row 0 is the heading
// line), at most dataFileColumns cells per row, the columns past them told in leftOut. A field
// that starts with a double quote whose closing quote comes before a tab, a line end or the
// file's end is quoted: the cell is its text inside the quotes with each doubled quote made one,
// and tabs, CR and LF in it belong to the cell (a tab kept as FlexTable::cellTab). Any other field
// is taken as it stands. Outside quoted fields lines end as the first line ends: after a CR LF or
// a CR a lone LF is a character of its cell; after a lone LF, CR LF, CR and LF each end a line.
// A final line end adds no row. A file of
// valid UTF-8 is read as UTF-8, one with a UTF-16 byte-order mark as UTF-16, any other as
// Windows-1252. A byte-order mark is one only in the encoding the file is read in, and is dropped
// there (a file of only a mark is an empty file); in a file read as Windows-1252 UTF-8's mark is
// text of the first cell, and any other U+FEFF is a character of its cell. A file whose text the table cannot hold is refused
// before it is read; one that is no text as soon as the part that shows it has come.
// When the file cannot be read, table is left empty, error gets the reason and false is returned.
bool loadDataFile(const QString& hostPath, FlexTable& table, QString* error = nullptr,
                  LeftOutColumns* leftOut = nullptr);

// The screens' way to load the data file chosen in a file list (hostPath: the list entry's own
// bytes): a regular file only, under the busy pointer, with a failure worded for the user by the
// path shown ("The file ... could not be read: ...").
bool loadChosenDataFile(const QString& shownPath, const QByteArray& hostPath, FlexTable& table, QString* failure,
                        LeftOutColumns* leftOut = nullptr);

// "The file <shownPath> could not be read: <reason>"
QString unreadableDataFileNotice(const QString& shownPath, const QString& reason);

// What the user is told of the columns left out; empty when there were none.
QString leftOutNotice(const LeftOutColumns& leftOut);
