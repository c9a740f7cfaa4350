#pragma once

// Logger files and the logger output files made from them for Vantir's batch update.
// A logger file is tab-delimited: date, time and up to ten readings per line. A logger
// output file is plain text where every value is followed by a comma.

#include "core/datafiles/flextable.h"
#include "core/files/textfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>
#include <utility>

// Fields of a logger line that are kept: date, time and ten readings.
inline constexpr int loggerFieldCount = 12;

// Every line of a logger file as a row of the logger grid's table: its fields, split at tabs, in
// the first twelve cells, further fields dropped and missing ones empty. Nullopt with the reason
// when it cannot be read, or its lines and their rows do not fit in the memory left.
std::optional<FlexTable> readLoggerTable(const QString& hostPath, QString* error = nullptr);

// The chosen logger file (hostPath: the host's own bytes of its path) read as readLoggerTable reads
// it, when it is a regular file; else nullopt with the notice naming it as shown (shownPath),
// without opening it: a pipe would wait for a writer.
std::optional<FlexTable> readChosenLoggerTable(const QByteArray& hostPath, const QString& shownPath,
                                               QString* error = nullptr);

// Why a value cannot be written into a file of comma-terminated values (a comma, a control
// character, a line break, a character outside Windows-1252), or an empty text when it can.
QString commaValueProblem(QStringView value);

// Where a field of a logger file is, as the user counts in the file: "Line 3, field 5 of the logger file".
QString loggerFieldPlace(int record, int field);

// Lines of a file of comma-terminated values, or the first value that cannot stand in it.
struct CommaLines {
    QByteArray bytes;  // the lines as the file holds them: Windows-1252, each ended by CR LF
    QString problem;   // "<where>: <why> Nothing was written."; the lines are then incomplete
    bool ok() const { return problem.isEmpty(); }
};

// Takes the lines built so far off a builder's hands, writing them out: an empty text, or the
// notice of why it could not.
using CommaSpill = std::function<QString(QByteArrayView bytes)>;

// Builds comma-terminated lines, stopping at the first value that cannot stand in the file.
class CommaLineBuilder {
public:
    // Names where a value comes from, as the user sees it; asked only when the value is refused.
    using Place = std::function<QString()>;

    // spill (may be empty): given the lines whenever they pass a mebibyte, which then leave out's
    // bytes; a spill that fails stops the building with its notice.
    explicit CommaLineBuilder(CommaLines& out, CommaSpill spill = {}) : out_(out), spill_(std::move(spill)) {}

    void start(const QString& keyword) { line_ = keyword; }
    // Adds the value and its comma, or records why it cannot stand in the file.
    void value(QStringView value, const Place& place);
    void end();
    // A line of one keyword and one value.
    void single(const QString& keyword, QStringView text, const Place& place);
    // A last line without values.
    void closing(const QString& text);
    // Lines already built, as a builder of no spill gave them, times over.
    void encoded(QByteArrayView lines, qsizetype times = 1);

private:
    void append(QStringView line);
    void spillWhenFull();

    CommaLines& out_;
    CommaSpill spill_;
    QString line_;
};

// --- Logger output file of the data logger results screen ---------------------------------------

// The date field as written: "mm-dd-yyyy" when it reads as a calendar date (m/d/yyyy, m/d/yy,
// m-d-yyyy, m-d-yy, yyyy-mm-dd, yyyy/mm/dd; two-digit years 00-29 are 20xx, 30-99 19xx), else
// the field itself; trimmed either way.
QString recordDate(const QString& field);

// The time field as written: "hhmmss" when it reads as a time of day (h:mm or h:mm:ss, 24-hour,
// or 12-hour followed by AM or PM), else the field unchanged.
QString recordTime(const QString& field);

struct LoggerOutputHeader {
    QString organization;
    QString installation;
    QString operatingPeriodLog;
    QString group;
    QStringList rowIds;
};

// The whole logger output file: five header lines, a "Record Date," and a "Result," line per
// record (a row of the logger grid's table), "END" last. Header values and row ids are trimmed;
// empty readings are skipped.
// spill: as CommaLineBuilder takes it, so that a large output need not be held whole.
CommaLines loggerOutputLines(const LoggerOutputHeader& header, const FlexTable& records, const CommaSpill& spill = {});

// Puts the written forms of each record's date and time (recordDate, recordTime) in their cells.
void writeRecordDatesAndTimes(FlexTable& records);

// --- Logger output file of the second data logger road ------------------------------------------

// The logger output file of this road, c:\marrowfen\logoutfiles\ and the main window's chosen data
// file name exactly; empty, with the reason, when no data file is chosen or its name cannot name a
// file of its own in that folder.
QString groupOutputPath(const QString& dataFileName, QString* problem = nullptr);

// Why no logger output file can be named after the file (described as the notice names it, e.g.
// "the file c:\data\x.txt"), or an empty text when one can; hostPath as takenFileNameProblem's.
QString loggerOutputNameProblem(const QString& describedFile, const QString& name, const QByteArray& hostPath = {});

// The first three lines, written when the operating period is confirmed.
CommaLines loggerHeadLines(const QString& organization, const QString& installation, const QString& logFile);

// A date field of five (mddyy) or six (mmddyy) characters as "mm-dd-20yy", trimmed; nullopt for
// any other length.
std::optional<QString> groupRecordDate(const QString& field);

// A time field padded to six digits: "0" or empty becomes "000000", four characters get "00" in
// front, five get "0", six are trimmed; each rule works on what the one before left.
QString groupRecordTime(const QString& field);

// One conversion block, appended after the first three lines: the group line, the "Row ID," line,
// the lines of every logger record, and "End". The group id and the row ids are written as given.
CommaLines loggerGroupBlock(const QString& group, const QStringList& rowIds, const FlexTable& records);

// Appends a block's lines to the file, or writes nothing: the file is replaced whole by its old
// bytes and the block. A block that was refused while built writes nothing.
WriteResult appendBlock(const QString& hostPath, const CommaLines& block);
