#pragma once

// The KOV import record (33 fields separated by "~", one line per result): what a grid row
// gives each of its records, the checks every written value passes, and the making of the
// records of a run of rows.

#include "core/characteristics/detailsfile.h"
#include "core/datafiles/flextable.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// The records of a run of grid rows in Windows-1252, and the rows they rewrite. Made again and
// again, it keeps its room.
struct KovRecords {
    KovRecords();
    ~KovRecords();
    KovRecords(KovRecords&&) noexcept;
    KovRecords& operator=(KovRecords&&) noexcept;

    std::vector<char> bytes;  // the records are its first used bytes
    std::size_t used = 0;
    qint64 count = 0;
    std::string rewritten;  // the rewritten rows, end to end
    std::vector<std::pair<int, std::size_t>> rewrites;  // a rewritten row and where it ends in rewritten

    struct RowWork;
    std::unique_ptr<RowWork> work;  // what turning one row into records needs
};

// Turns the rows of a data grid into KOV records: pairs the result columns with their
// characteristics, checks every value a record would hold, and makes the records row by row.
// Once the columns are paired it is only read, so several threads may make records with it.
class KovRecordMaker {
public:
    KovRecordMaker(const KovColumnMapping& mapping, const QString& activityIdFiller,
                   const KovConfiguration& configuration);
    ~KovRecordMaker();
    KovRecordMaker(const KovRecordMaker&) = delete;
    KovRecordMaker& operator=(const KovRecordMaker&) = delete;

    // Pairs the result columns up to columnCount with characteristics: for a KOV configuration
    // the headings (row 0 as the row pass leaves it), else the lines of the characteristic
    // details file. A refusal for the user, or an empty text.
    QString pairResultColumns(const FlexTable& grid, int columnCount, const QString& detailsFilePath);
    // The first value that a record of the grid's data rows would hold and cannot, as a refusal
    // for the user naming it (a cell by row and column from 1); an empty text when there is none.
    QString check(const FlexTable& grid) const;
    // The most bytes the records of grid row row, holding bytes, can take.
    std::size_t rowRecordsBound(int row, std::string_view bytes) const;
    // Makes the records of rows, the grid's rows from firstRow on, checked before.
    void makeRecords(int firstRow, const std::vector<std::string_view>& rows, KovRecords& made) const;

private:
    class Maker;
    std::unique_ptr<Maker> maker_;
};
