/*
 * Turns the rows of a FlexTable grid into KOV import records, lines of "~"-separated fields
 * appended to the output file, one record per non-empty result cell. convertToKov drives a
 * Conversion through a fixed order: prepare builds the result columns, check walks the rows and
 * stops at the first value that cannot be written, and write appends the records. prepare must run
 * first, because both check and write read the columns it fills. RowCells holds one row as a copy
 * split into views, and RowPass reads the row's station, date, time, activity id and other values
 * from it, rewriting some cells. When writing fails, write tries to resize the file back to its
 * size before the conversion.
 */
#include "conversion/kovrecord.h"

#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Because this character ends every field, fieldProblem refuses any value that contains it.
constexpr QChar kSeparator = u'~';
// normalizeKovResult returns views of these two constants, which live for the whole program, so
// RowCells::replace can keep them.
constexpr std::string_view kNonDetect = "*Non-detect";
constexpr std::string_view kPresent = "*Present >QL";

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Only spaces are dropped, so "  4.5" becomes "4.5" but a leading tab stays.
QString withoutLeadingBlanks(const QString& text)
{
    qsizetype begin = 0;
    while (begin < text.size() && text[begin] == u' ')
        ++begin;
    return text.mid(begin);
}

bool isPlainAscii(std::string_view text)
{
    // Printable ASCII other than "~"; a tab passes, as it separates the cells of a row.
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes of 0x80 and above fail, which means any multi-byte UTF-8 character does; for
        // example "é" is two such bytes, so its value takes the slower QString check.
        return byte >= 0x20 ? byte < 0x80 && c != '~' : c == '\t';
    });
}

// Why a value cannot stand in one field of a KOV record, or an empty text when it can.
QString fieldProblem(QStringView value)
{
    if (value.contains(kSeparator))
        return QStringLiteral("The value holds \"~\", which separates the fields of a KOV import record.");
    return recordValueProblem(value);
}

QString fieldProblem(std::string_view utf8)
{
    // Plain ASCII gets an empty answer at once, without conversion to QString and without calling
    // recordValueProblem.
    return isPlainAscii(utf8) ? QString() : fieldProblem(fromUtf8(utf8));
}

QString cellName(int row, int col)
{
    // Cells are counted from one for the user, so row 0, column 2 reads "Row 1, column 3".
    return QStringLiteral("Row %1, column %2").arg(row + 1).arg(col + 1);
}

QString refusal(const QString& where, const QString& problem)
{
    return QStringLiteral("%1: %2 No record was written.").arg(where, problem);
}

// One grid row as the conversion sees it: a copy that takes the row pass's rewrites.
class RowCells {
public:
    void load(const FlexTable& grid, int row)
    {
        // The row is copied, and split then makes the views in cells_ point into this copy.
        row_.assign(grid.row(row));
        changed_ = false;
        split();
    }
    std::string_view cell(int col) const
    {
        // A mapped column past the end of a short row reads as empty rather than failing.
        return col >= 0 && col < int(cells_.size()) ? cells_[std::size_t(col)] : std::string_view();
    }
    QString text(int col) const { return fromUtf8(cell(col)); }
    void setText(int col, const QString& text)
    {
        const QByteArray utf8 = text.toUtf8();
        // setCellText changes row_ itself, and split then rebuilds every view from it, so any
        // earlier replace on this row is lost; write only calls replace after the row pass.
        setCellText(row_, col, std::string_view(utf8.constData(), std::size_t(utf8.size())));
        changed_ = true;
        split();
    }
    // Cell col reads as text from now on; text must stay as long as the row (a constant or a cell).
    void replace(int col, std::string_view text)
    {
        // Unlike setText, replace leaves row_ untouched and only swaps the view, and it silently
        // ignores an out-of-range column.
        if (col < 0 || col >= int(cells_.size()))
            return;
        cells_[std::size_t(col)] = text;
        changed_ = true;
    }
    bool changed() const { return changed_; }
    // The row's cells as they stand, joined by tabs.
    const std::string& joined()
    {
        joined_.clear();
        for (std::size_t col = 0; col < cells_.size(); ++col) {
            if (col > 0)
                joined_ += FlexTable::separator;
            joined_ += cells_[col];
        }
        return joined_;
    }

private:
    void split()
    {
        cells_.clear();
        const std::string_view line = row_;
        std::size_t start = 0;
        for (;;) {
            const std::size_t tab = line.find(FlexTable::separator, start);
            // A substr length of npos takes the rest of the line. So "a\tb" gives two cells, an
            // empty row gives one empty cell, and a trailing tab gives an empty last cell.
            cells_.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
            if (tab == std::string_view::npos)
                return;
            start = tab + 1;
        }
    }

    std::string row_;
    std::vector<std::string_view> cells_;
    std::string joined_;
    bool changed_ = false;
};

// Windows-1252 bytes of text already checked to be writable.
std::string windows1252(QStringView text)
{
    // encodeWindows1252 yields nothing for text it cannot encode, and this then returns an empty
    // string; callers pass only text that has been checked.
    const std::optional<QByteArray> bytes = encodeWindows1252(text);
    return bytes ? std::string(bytes->constData(), std::size_t(bytes->size())) : std::string();
}

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The row pass for one row: its values; the cells it rewrites are set in cells as it goes.
struct RowPass {
    KovRowValues values;
    bool activityIdFromFiller = false;

    // counter is the 1-based row number that walk supplies, used to build activity ids from the
    // filler.
    void run(RowCells& cells, const KovColumnMapping& mapping, QStringView filler, int counter)
    {
        values.station = cells.text(mapping.station);
        values.date = cells.text(mapping.date);
        values.time.clear();
        if (mapping.time) {
            const QString cell = cells.text(*mapping.time);
            // kovTime adds a zero only to three-character times, so the cell is rewritten only
            // when the length changed, e.g. "930" to "0930".
            values.time = kovTime(cell);
            if (values.time.size() != cell.size())
                rewrite(cells, *mapping.time, values.time);
        }
        std::optional<QString> sampleCell;
        if (mapping.sample)
            sampleCell = cells.text(*mapping.sample);
        // Without a sample column, or with an empty sample cell, the id is the filler with the
        // counter: filler "TRIP" at counter 3 gives "TRIP-3".
        values.activityId = kovActivityId(sampleCell, filler, counter);
        activityIdFromFiller = !sampleCell || sampleCell->isEmpty();
        // Only an empty sample cell that exists is filled in the grid; a missing sample column
        // leaves the grid as it is.
        if (sampleCell && sampleCell->isEmpty())
            rewrite(cells, *mapping.sample, values.activityId);
        // depthAssigned later decides whether the depth unit field is written.
        values.depthAssigned = mapping.depth.has_value();
        values.depth = mapping.depth ? withoutLeadingBlanks(cells.text(*mapping.depth)) : QString();
        values.comments = mapping.comments ? trimBlanks(cells.text(*mapping.comments)) : QString();
        values.person = mapping.person ? trimBlanks(cells.text(*mapping.person)) : QString();
    }

private:
    void rewrite(RowCells& cells, int col, const QString& text)
    {
        cells.setText(col, text);
    }
};

// A result column and the characteristic it pairs with.
struct ResultColumn {
    int col;
    CharacteristicDetails characteristic;
    std::string head;  // fields 20 to 29, in Windows-1252
    std::string tail;  // fields 31 to 33, in Windows-1252
    QString source;  // where its values come from, for a refusal
};

struct ActivityField {
    // A pointer to member lets this one table drive the trimming in kovActivityValues and the
    // checks in activityLabelProblem.
    QString KovActivityValues::*member;
    QLatin1StringView name;
};

// The trip first: it is the one field written untrimmed, and for a KOV configuration too.
const ActivityField kActivityFields[] = {
    {&KovActivityValues::trip, QLatin1StringView("trip")},
    {&KovActivityValues::timeZone, QLatin1StringView("time zone")},
    {&KovActivityValues::activityCategory, QLatin1StringView("activity category")},
    {&KovActivityValues::activityType, QLatin1StringView("activity type")},
    {&KovActivityValues::medium, QLatin1StringView("medium")},
    {&KovActivityValues::sampleCollectionProcedure, QLatin1StringView("sample collection procedure")},
    {&KovActivityValues::fieldGear, QLatin1StringView("gear")},
    {&KovActivityValues::gearConfiguration, QLatin1StringView("gear configuration")},
    {&KovActivityValues::sampleTransport, QLatin1StringView("sample transport")},
    {&KovActivityValues::projectId, QLatin1StringView("project")},
    {&KovActivityValues::depthUnits, QLatin1StringView("depth unit")},
};

// Returns a refusal for the first configuration field that cannot be written, in table order.
QString activityLabelProblem(const KovActivityValues& activity, bool depthAssigned)
{
    for (const ActivityField& field : kActivityFields) {
        // The depth unit is written only beside a depth column.
        if (field.member == &KovActivityValues::depthUnits && !depthAssigned)
            continue;
        const QString problem = fieldProblem(activity.*field.member);
        if (!problem.isEmpty())
            return refusal(QStringLiteral("The configuration's %1").arg(field.name), problem);
    }
    return {};
}

class Conversion {
public:
    // in_ and map_ are references, so the input must outlive the Conversion; the activity values
    // are computed once here.
    explicit Conversion(const KovConversionInput& input)
        : in_(input), map_(input.mapping), filler_(trimBlanks(input.activityIdFiller)),
          activity_(kovActivityValues(input.configuration))
    {
    }

    QString prepare();
    QString check();
    KovConversionResult write(FlexTable* rewritten);

private:
    // Runs the row pass and, for every non-empty result, onResult(row, column index,
    // normalised cell, trimmed value); onRow(row) after each row pass. A false return stops.
    // Rows for which skipRow(row) is true are passed over (they still count).
    template <typename SkipRow, typename OnRow, typename OnResult, typename AfterRow>
    bool walk(SkipRow&& skipRow, OnRow&& onRow, OnResult&& onResult, AfterRow&& afterRow);

    // Whether every value that does not come from a grid cell can be written.
    bool valuesBesideTheGridArePlain() const;
    QString rowProblem(int row) const;
    void addColumn(int col, CharacteristicDetails characteristic, const QString& source);

    const KovConversionInput& in_;
    const KovColumnMapping& map_;
    const QString filler_;
    const KovActivityValues activity_;
    std::vector<ResultColumn> columns_;
    RowCells cells_;
    RowPass pass_;
};

void Conversion::addColumn(int col, CharacteristicDetails characteristic, const QString& source)
{
    // Head and tail are encoded before characteristic is moved into the vector, and are then
    // reused for every record of the column.
    std::string head = windows1252(kovCharacteristicHead(characteristic));
    std::string tail = windows1252(kovCharacteristicTail(characteristic));
    columns_.push_back({col, std::move(characteristic), std::move(head), std::move(tail), source});
}

QString Conversion::prepare()
{
    const FlexTable& grid = *in_.grid;
    // Too many rows refuses the whole conversion before any row is read.
    if (grid.rowCount() > kMaxKovGridRows)
        return QStringLiteral("The data file has %1 lines; at most %2 can be converted. No record was written.")
            .arg(grid.rowCount())
            .arg(kMaxKovGridRows);

    const int first = map_.firstResultsColumn;
    if (in_.configuration.forKovConfiguration) {
        // The headings as they stand after the row pass, which may rewrite row 0.
        RowCells headings;
        if (grid.rowCount() > 0) {
            // When the data starts at row 0, the headings row is also a data row. Running the row
            // pass on it with counter 1 gives the same rewritten cells that walk later sees,
            // because walk's counter is 1 at row 0.
            headings.load(grid, 0);
            if (map_.firstDataRow == 0)
                RowPass().run(headings, map_, filler_, 1);
        }
        // In a KOV configuration, each column from the first results column onward takes only its
        // row-0 heading, trimmed, as the characteristic name.
        for (int col = first; col < in_.columnCount; ++col) {
            CharacteristicDetails characteristic;
            characteristic.name = trimBlanks(headings.text(col));
            addColumn(col, std::move(characteristic), cellName(0, col));
        }
        return {};
    }

    QString error;
    const auto lines = readCharacteristicDetailsFile(in_.detailsFilePath, &error);
    if (!lines)
        return QStringLiteral("The configuration's characteristic details file could not be read. %1 "
                              "No record was written.")
            .arg(error);
    // Line k pairs with column first + k; extra lines or extra columns are ignored, so a short
    // file leaves later columns without results.
    for (qsizetype k = 0; k < lines->size() && first + k < in_.columnCount; ++k)
        addColumn(int(first + k), (*lines)[k],
                  QStringLiteral("Line %1 of the characteristic details file").arg(k + 1));
    return {};
}

template <typename SkipRow, typename OnRow, typename OnResult, typename AfterRow>
bool Conversion::walk(SkipRow&& skipRow, OnRow&& onRow, OnResult&& onResult, AfterRow&& afterRow)
{
    const FlexTable& grid = *in_.grid;
    int counter = 1;
    // The counter still advances on skipped rows, so filler-based ids match between check, which
    // skips rows, and write, which skips none.
    for (int row = std::max(map_.firstDataRow, 0); row < grid.rowCount(); ++row, ++counter) {
        if (skipRow(row))
            continue;
        cells_.load(grid, row);
        pass_.run(cells_, map_, filler_, counter);
        if (!onRow(row))
            return false;
        for (std::size_t k = 0; k < columns_.size(); ++k) {
            // normalized is either a view into the row's cells or one of the two constants, and
            // stays valid until the next load.
            const std::string_view normalized = normalizeKovResult(cells_.cell(columns_[k].col));
            const std::string_view value = trimmedBlanks(normalized);
            // A blank or empty result produces no record and no check.
            if (!value.empty() && !onResult(row, k, normalized, value))
                return false;
        }
        afterRow();
    }
    return true;
}

QString Conversion::rowProblem(int row) const
{
    const KovRowValues& v = pass_.values;
    const std::pair<std::optional<int>, const QString*> cells[] = {
        {map_.station, &v.station},   {map_.date, &v.date},         {map_.time, &v.time},
        {map_.depth, &v.depth},       {map_.comments, &v.comments}, {map_.person, &v.person},
    };
    for (const auto& [col, value] : cells) {
        // The first mapped value that cannot be written names its cell in the refusal.
        const QString problem = fieldProblem(*value);
        if (!problem.isEmpty())
            return refusal(cellName(row, *col), problem);
    }
    const QString problem = fieldProblem(v.activityId);
    if (problem.isEmpty())
        return {};
    // An id built from the filler blames the filler rather than a cell, as no cell held that text.
    return refusal(pass_.activityIdFromFiller ? QStringLiteral("The activity id filler")
                                              : cellName(row, *map_.sample),
                   problem);
}

bool Conversion::valuesBesideTheGridArePlain() const
{
    // Covers every value not taken from a grid cell: the filler, the activity labels and all
    // characteristic fields.
    if (!fieldProblem(filler_).isEmpty() || !activityLabelProblem(activity_, map_.depth.has_value()).isEmpty())
        return false;
    for (const ResultColumn& column : columns_)
        for (int field = 0; field < CharacteristicDetails::fieldCount; ++field)
            if (!fieldProblem(column.characteristic.field(field)).isEmpty())
                return false;
    return true;
}

QString Conversion::check()
{
    // Values of a row whose cells are plain text can all be written; only the other rows
    // need their values looked at one by one (unless something beside the grid cannot).
    const bool onlyUnplainRows = valuesBesideTheGridArePlain();
    const FlexTable& grid = *in_.grid;
    QString problem;
    bool anyRecord = false;
    bool rowChecked = false;
    std::vector<bool> columnChecked(columns_.size(), false);
    walk(
        [&](int row) { return onlyUnplainRows && isPlainAscii(grid.row(row)); },
        [&](int) {
            rowChecked = false;
            return true;
        },
         [&](int row, std::size_t k, std::string_view, std::string_view value) {
             // Activity labels are checked lazily, only once a record would be written, so a grid
             // with no results never fails on them.
             if (!anyRecord) {
                 anyRecord = true;
                 problem = activityLabelProblem(activity_, map_.depth.has_value());
             }
             // rowChecked is reset by the onRow callback, so each row's values are checked once,
             // on its first result.
             if (problem.isEmpty() && !rowChecked) {
                 rowChecked = true;
                 problem = rowProblem(row);
             }
             const ResultColumn& column = columns_[k];
             // Each column's characteristic is checked only once, on the first result it has in
             // any row.
             if (problem.isEmpty() && !columnChecked[k]) {
                 columnChecked[k] = true;
                 for (int field = 0; field < CharacteristicDetails::fieldCount && problem.isEmpty(); ++field) {
                     const QString why = fieldProblem(column.characteristic.field(field));
                     if (!why.isEmpty())
                         problem = refusal(column.source, why);
                 }
             }
             if (problem.isEmpty()) {
                 const QString why = fieldProblem(value);
                 if (!why.isEmpty())
                     problem = refusal(cellName(row, column.col), why);
             }
             // A non-empty problem returns false, which stops walk at the first refusal.
             return problem.isEmpty();
         },
        [] {});
    return problem;
}

KovConversionResult Conversion::write(FlexTable* rewritten)
{
    KovConversionResult result;
    // The size is taken before opening so that it can be restored after a failed write; for a
    // missing file QFileInfo reports 0.
    const qint64 sizeBefore = QFileInfo(in_.outputPath).size();
    TextLineAppender out(in_.outputPath);
    if (!out.open(&result.error)) {
        result.ok = false;
        result.error += QStringLiteral(" No record was written.");
        return result;
    }

    // Every value was checked before, so each is encoded once: the row's fields per row, a
    // result only when it is not plain ASCII.
    std::string prefix;
    std::string encodedValue;
    int lastRow = -1;
    // The row is written back to the rewritten grid only if the row pass or a normalized result
    // changed one of its cells.
    const auto finishRow = [&] {
        if (rewritten && lastRow >= 0 && cells_.changed())
            rewritten->setRow(lastRow, cells_.joined());
    };
    const bool completed = walk(
        [](int) { return false; },
        [&](int row) {
            lastRow = row;
            prefix = windows1252(kovRowPrefix(pass_.values, activity_));
            return true;
        },
        [&](int, std::size_t k, std::string_view normalized, std::string_view value) {
            const ResultColumn& column = columns_[k];
            // The grid takes the normalized form, e.g. "<0.5" becomes "*Non-detect"; the view
            // stays valid because it points at a constant or at the cell itself.
            if (normalized != cells_.cell(column.col))
                cells_.replace(column.col, normalized);
            // ASCII values are written as they are, since Windows-1252 agrees with ASCII below
            // 0x80.
            if (!isAscii(value)) {
                encodedValue = windows1252(fromUtf8(value));
                value = encodedValue;
            }
            // One record is the row prefix, the characteristic head, the result and the
            // characteristic tail.
            if (!out.appendLineBytes({prefix, column.head, value, column.tail}, &result.error))
                return false;
            ++result.records;
            return true;
        },
        finishRow);

    QString finishError;
    // finish runs even after a failed append, so the file is closed before any resize.
    const bool finished = out.finish(&finishError);
    if (completed && finished)
        return result;
    // The first error, from open or append, is kept in preference to the finish error.
    if (result.error.isEmpty())
        result.error = finishError;
    result.ok = false;
    // On failure no records are counted, whether or not the resize succeeds.
    result.records = 0;
    // A half-written KOV import file would load half a file into Vantir.
    if (QFile::resize(in_.outputPath, sizeBefore))
        result.error += QStringLiteral(" The KOV import file was returned to what it held before the conversion.");
    else
        result.error += QStringLiteral(" The KOV import file may hold only part of the records.");
    return result;
}

}  // namespace

// A KOV configuration keeps only the trip, untrimmed, and leaves every other activity value empty;
// otherwise all but the trip are trimmed.
KovActivityValues kovActivityValues(const KovConfiguration& configuration)
{
    KovActivityValues values;
    values.trip = configuration.labels.trip;
    if (configuration.forKovConfiguration)
        return values;
    for (const ActivityField& field : kActivityFields)
        if (field.member != &KovActivityValues::trip)
            values.*field.member = trimBlanks(configuration.labels.*field.member);
    return values;
}

QString kovTime(const QString& cell)
{
    // Only a three-character time is padded, so "930" becomes "0930" while "9" and "1030" stay as
    // they are.
    return cell.size() == 3 ? QLatin1Char('0') + cell : cell;
}

QString kovActivityId(const std::optional<QString>& sampleCell, QStringView filler, int counter)
{
    if (sampleCell && !sampleCell->isEmpty())
        return trimBlanks(*sampleCell);
    return trimBlanks(filler) + QLatin1Char('-') + QString::number(counter);
}

std::string_view trimmedBlanks(std::string_view text)
{
    // Only spaces are trimmed; an all-blank text gives an empty view.
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos)
        return text.substr(0, 0);
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// Tests are literal and in order: " nd " becomes "*Non-detect", "<0.5" and "5<" become
// "*Non-detect", and "0.5>" becomes "*Present >QL". "<5>" stays "*Non-detect", because after the
// "<" rule the value no longer ends in ">". An unmatched cell is returned untrimmed.
std::string_view normalizeKovResult(std::string_view cell)
{
    std::string_view t = cell;
    const std::string_view trimmed = trimmedBlanks(t);
    if (trimmed == kNonDetect)
        t = kNonDetect;
    else if (trimmed == kPresent)
        t = kPresent;
    if (trimmedBlanks(t) == "ND" || trimmedBlanks(t) == "nd")
        t = kNonDetect;
    if (!t.empty() && (t.front() == '<' || t.back() == '<'))
        t = kNonDetect;
    if (!t.empty() && (t.front() == '>' || t.back() == '>'))
        t = kPresent;
    return t;
}

// There are nineteen fields, each followed by "~", so the characteristic head starts at field 20.
// The station visit number is always empty, and the depth unit is empty without a depth column.
QString kovRowPrefix(const KovRowValues& row, const KovActivityValues& activity)
{
    const QString* fields[] = {
        &activity.trip,
        &row.station,
        nullptr,  // station visit number
        &row.date,
        &row.time,
        &activity.timeZone,
        &row.activityId,
        &row.comments,
        &activity.activityCategory,
        &row.depth,
        row.depthAssigned ? &activity.depthUnits : nullptr,
        &activity.activityType,
        &activity.medium,
        &activity.sampleCollectionProcedure,
        &activity.fieldGear,
        &activity.gearConfiguration,
        &activity.sampleTransport,
        &row.person,
        &activity.projectId,
    };
    QString prefix;
    prefix.reserve(256);
    for (const QString* field : fields) {
        if (field)
            prefix += *field;
        prefix += kSeparator;
    }
    return prefix;
}

QString kovCharacteristicHead(const CharacteristicDetails& c)
{
    // Fields 20 to 29: the name and the details up to the duration, grid columns 0 to 9.
    QString head;
    // The head ends with a separator so the result lands in field 30, and the tail then opens with
    // one.
    for (int column = 0; column <= 9; ++column)
        head += c.field(column) + kSeparator;
    return head;
}

QString kovCharacteristicTail(const CharacteristicDetails& c)
{
    // Fields 31 to 33: lab, detection limit and its unit, grid columns 10 to 12.
    QString tail;
    for (int column = 10; column < CharacteristicDetails::fieldCount; ++column)
        tail += kSeparator + c.field(column);
    return tail;
}

// Builds the same record as write does, but as a QString instead of Windows-1252 bytes.
QString kovRecordLine(const KovRowValues& row, const KovActivityValues& activity,
                      const CharacteristicDetails& characteristic, QStringView result)
{
    QString line = kovRowPrefix(row, activity) + kovCharacteristicHead(characteristic);
    line += result;
    return line + kovCharacteristicTail(characteristic);
}

KovConversionResult convertToKov(const KovConversionInput& input, FlexTable* rewritten)
{
    Conversion conversion(input);
    QString problem = conversion.prepare();
    if (problem.isEmpty())
        problem = conversion.check();
    // A refusal from prepare or check returns before the output file is opened, so it is left
    // untouched.
    if (!problem.isEmpty())
        return {false, problem, 0};
    return conversion.write(rewritten);
}
