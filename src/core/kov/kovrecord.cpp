#include "core/kov/kovrecord.h"

#include "core/files/textfile.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

// Inline here, as every result cell is trimmed.
inline std::string_view blanksTrimmed(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;
    return text.substr(begin, end - begin);
}

constexpr char kovSeparator = '~';
constexpr std::string_view nonDetect = "*Non-detect";
constexpr std::string_view present = "*Present >QL";
constexpr std::string_view lineEnd = "\r\n";

QString fromUtf8(std::string_view text)
{
    return textOfUtf8(QByteArrayView(text.data(), qsizetype(text.size())));
}

std::string utf8Of(QStringView text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

std::string_view withoutLeadingBlanks(std::string_view text)
{
    const std::size_t begin = text.find_first_not_of(' ');
    return begin == std::string_view::npos ? text.substr(text.size()) : text.substr(begin);
}

// Every row and every result is looked at, so these two test all bytes without branching,
// which lets the compiler check many bytes at once.
bool isAscii(std::string_view text)
{
    unsigned char high = 0;
    for (const char c : text)
        high |= static_cast<unsigned char>(c);
    return high < 0x80;
}

bool isPlainAscii(std::string_view text)
{
    // Printable ASCII other than "~"; a tab passes, as it separates the cells of a row.
    unsigned char unplain = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        unplain |= (byte < 0x20 && byte != '\t') | (byte >= 0x80) | (byte == '~');
    }
    return unplain == 0;
}

// Why a value cannot stand in one field of a KOV record, or an empty text when it can.
QString fieldProblem(QStringView value)
{
    if (value.contains(QChar(kovSeparator)))
        return QStringLiteral("The value holds \"~\", which separates the fields of a KOV import record.");
    return recordValueProblem(value);
}

QString fieldProblem(std::string_view utf8)
{
    // A tab kept inside a cell is written as the tab it is.
    return isPlainAscii(utf8) ? QString() : fieldProblem(cellTextOf(fromUtf8(utf8)));
}

QString cellName(int row, int col)
{
    return QStringLiteral("Row %1, column %2").arg(row + 1).arg(col + 1);
}

QString refusal(const QString& where, const QString& problem)
{
    return QStringLiteral("%1: %2 No record was written.").arg(where, problem);
}

// The length of UTF-8 text in UTF-16 units, as a QString of it counts.
qsizetype utf16Length(std::string_view utf8)
{
    qsizetype units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        units += (byte & 0xC0) != 0x80;  // a character's first byte
        units += byte >= 0xF0;           // beyond U+FFFF: two units
    }
    return units;
}

std::string paddedTime(std::string_view cell)
{
    std::string time;
    if (utf16Length(cell) == 3)
        time += '0';
    time += cell;
    return time;
}

std::string activityIdOf(std::optional<std::string_view> sampleCell, std::string_view filler, int counter)
{
    if (sampleCell && !sampleCell->empty())
        return std::string(blanksTrimmed(*sampleCell));
    std::string id(blanksTrimmed(filler));
    id += '-';
    id += std::to_string(counter);
    return id;
}

// A result cell as the record writes it (value) and as the grid keeps it afterwards (cell).
struct NormalizedResult {
    std::string_view cell;
    std::string_view value;
    bool cellRewritten = false;  // the grid's cell takes another text
};

NormalizedResult becomes(std::string_view cell, std::string_view text)
{
    return {text, text, cell != text};
}

// Inline as well: every result cell is normalised.
inline NormalizedResult normalizedResult(std::string_view cell)
{
    if (cell.empty())
        return {cell, cell};
    // The tests look at the untrimmed first and last character; a cell that passes them is
    // trimmed for the texts it is compared with, none of which starts or ends with "<" or ">".
    const char first = cell.front();
    const char last = cell.back();
    if (first == '<' || last == '<')
        return becomes(cell, nonDetect);
    if (first == '>' || last == '>')
        return becomes(cell, present);
    const std::string_view trimmed = first == ' ' || last == ' ' ? blanksTrimmed(cell) : cell;
    if (trimmed == "ND" || trimmed == "nd" || trimmed == nonDetect)
        return becomes(cell, nonDetect);
    if (trimmed == present)
        return becomes(cell, present);
    return {cell, trimmed};
}

// One grid row as the conversion sees it. The cells are views into the grid's row until the
// row pass rewrites one; the grid takes the rewritten row when the row is done.
class RowCells {
public:
    void load(std::string_view row)
    {
        own_.clear();
        changed_ = false;
        split(row);
    }
    std::string_view cell(int col) const
    {
        return col >= 0 && col < int(cells_.size()) ? cells_[std::size_t(col)] : std::string_view();
    }
    // The bytes of every cell, without the tabs between them.
    std::size_t textBytes() const { return textBytes_; }
    // Cell col reads as text from now on; text must last as long as the row is worked on.
    void replace(int col, std::string_view text)
    {
        changed_ = true;
        if (col >= 0 && col < int(cells_.size()) && text.find(FlexTable::separator) == std::string_view::npos) {
            textBytes_ += text.size();
            textBytes_ -= cells_[std::size_t(col)].size();
            cells_[std::size_t(col)] = text;
            replaced_[std::size_t(col)] = true;
            return;
        }
        // A cell beyond the row's end, or text with a tab, which no cell holds: set it in a copy.
        std::string row;
        appendJoined(row);
        setCellText(row, col, text);
        own_ = std::move(row);
        split(own_);
    }
    bool changed() const { return changed_; }
    // Appends the row's cells as they stand, joined by tabs.
    void appendJoined(std::string& row) const
    {
        // A run of cells still lying in the row is copied whole, with the tabs between them.
        for (std::size_t col = 0; col < cells_.size(); ++col) {
            if (col > 0)
                row += FlexTable::separator;
            std::size_t last = col;
            while (!replaced_[last] && last + 1 < cells_.size() && !replaced_[last + 1])
                ++last;
            row.append(cells_[col].data(), std::size_t(cells_[last].data() + cells_[last].size() - cells_[col].data()));
            col = last;
        }
    }

private:
    void split(std::string_view line)
    {
        cells_.clear();
        // One pass over the bytes: most cells are too short for a search to pay.
        const char* start = line.data();
        const char* const end = start + line.size();
        for (const char* at = start; at != end; ++at)
            if (*at == FlexTable::separator) {
                cells_.emplace_back(start, std::size_t(at - start));
                start = at + 1;
            }
        cells_.emplace_back(start, std::size_t(end - start));
        textBytes_ = line.size() + 1 - cells_.size();
        replaced_.assign(cells_.size(), false);
    }

    std::string own_;
    std::vector<std::string_view> cells_;
    std::vector<char> replaced_;  // whether a cell no longer lies in the row it was split from
    std::size_t textBytes_ = 0;
    bool changed_ = false;
};

// Windows-1252 bytes of text already checked to be writable.
std::string windows1252(QStringView text)
{
    const std::optional<QByteArray> bytes = encodeWindows1252(text);
    return bytes ? std::string(bytes->constData(), std::size_t(bytes->size())) : std::string();
}

// The same for UTF-8 text; most is ASCII, which is its own Windows-1252.
std::string windows1252(std::string_view utf8)
{
    return isAscii(utf8) ? std::string(utf8) : windows1252(fromUtf8(utf8));
}

// The row pass for one row: what the row gives each of its records, in UTF-8. The cells it
// rewrites (padded time, filled activity id) are set in cells as it goes.
struct RowPass {
    std::string_view station;  // untrimmed
    std::string_view date;     // untrimmed
    std::string time;          // untrimmed, a 3-character time with "0" put in front
    std::string activityId;
    std::string_view depth;     // leading blanks removed
    std::string_view comments;  // trimmed
    std::string_view person;    // trimmed
    bool activityIdFromFiller = false;

    void run(RowCells& cells, const KovColumnMapping& mapping, std::string_view filler, int counter)
    {
        station = cells.cell(mapping.station);
        date = cells.cell(mapping.date);
        time.clear();
        if (mapping.time) {
            const std::string_view cell = cells.cell(*mapping.time);
            time = paddedTime(cell);
            if (time.size() != cell.size())
                cells.replace(*mapping.time, time);
        }
        std::optional<std::string_view> sampleCell;
        if (mapping.sample)
            sampleCell = cells.cell(*mapping.sample);
        activityId = activityIdOf(sampleCell, filler, counter);
        activityIdFromFiller = !sampleCell || sampleCell->empty();
        if (sampleCell && sampleCell->empty())
            cells.replace(*mapping.sample, activityId);
        depth = mapping.depth ? withoutLeadingBlanks(cells.cell(*mapping.depth)) : std::string_view();
        comments = mapping.comments ? blanksTrimmed(cells.cell(*mapping.comments)) : std::string_view();
        person = mapping.person ? blanksTrimmed(cells.cell(*mapping.person)) : std::string_view();
    }
};

// Fields 1 to 19 hold the row's values between the configuration's: these are the
// configuration's runs, each field followed by "~", in UTF-8, made once per conversion.
struct PrefixRuns {
    std::string trip;              // field 1
    std::string timeZone;          // 6
    std::string activityCategory;  // 9
    std::string depthUnitToGear;   // 11 to 17
    std::string project;           // 19
};

// Fields 1 to 19 of a row's records, each followed by "~", in UTF-8.
void rowPrefix(const RowPass& row, const PrefixRuns& runs, std::string& prefix)
{
    constexpr std::string_view emptyVisitNumber = "~";  // field 3 stays empty
    // Each row value comes after a run of the configuration's fields (or none).
    const std::pair<std::string_view, std::string_view> runsThenValues[] = {
        {runs.trip, row.station},
        {emptyVisitNumber, row.date},
        {{}, row.time},
        {runs.timeZone, row.activityId},
        {{}, row.comments},
        {runs.activityCategory, row.depth},
        {runs.depthUnitToGear, row.person},
    };
    prefix.clear();
    for (const auto& [run, value] : runsThenValues) {
        prefix += run;
        prefix += value;
        prefix += kovSeparator;
    }
    prefix += runs.project;
}

// Fields 20 (the name) to 29, each followed by "~": grid columns 0 to 9 of the details.
QString characteristicHead(const CharacteristicDetails& c)
{
    QString head;
    for (int column = 0; column <= 9; ++column)
        head += c.field(column) + QChar(kovSeparator);
    return head;
}

// "~" and fields 31 to 33: lab, detection limit and its unit, grid columns 10 to 12.
QString characteristicTail(const CharacteristicDetails& c)
{
    QString tail;
    for (int column = 10; column < CharacteristicDetails::fieldCount; ++column)
        tail += QChar(kovSeparator) + c.field(column);
    return tail;
}

// A result column and the characteristic it pairs with.
struct ResultColumn {
    int col;
    CharacteristicDetails characteristic;
    std::string head;      // fields 20 to 29, in Windows-1252
    std::string tailLine;  // fields 31 to 33 and the line end, in Windows-1252
    QString source;  // where its values come from, for a refusal
};

struct ActivityField {
    QString KovActivityValues::*member;
    QLatin1StringView name;
};

// The trip first: it is the one field written untrimmed, and for a KOV configuration too.
const ActivityField activityFields[] = {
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

QString activityLabelProblem(const KovActivityValues& activity, bool depthAssigned)
{
    for (const ActivityField& field : activityFields) {
        // The depth unit is written only beside a depth column.
        if (field.member == &KovActivityValues::depthUnits && !depthAssigned)
            continue;
        const QString problem = fieldProblem(activity.*field.member);
        if (!problem.isEmpty())
            return refusal(QStringLiteral("The configuration's %1").arg(field.name), problem);
    }
    return {};
}

// Two copies of step bytes that overlap: every size from step to twice step.
template <std::size_t step>
void copyOverlapping(char* out, const char* from, std::size_t size)
{
    std::memcpy(out, from, step);
    std::memcpy(out + size - step, from + size - step, step);
}

// Copies one of a record's parts, mostly a few bytes to a few dozen, in copies of a fixed size,
// which the compiler makes a move or two each; a call of memcpy for every part took longer than
// the copying itself.
inline char* put(char* out, std::string_view part)
{
    const char* from = part.data();
    const std::size_t size = part.size();
    if (size > 64)
        std::memcpy(out, from, size);
    else if (size >= 32)
        copyOverlapping<32>(out, from, size);
    else if (size >= 16)
        copyOverlapping<16>(out, from, size);
    else if (size >= 8)
        copyOverlapping<8>(out, from, size);
    else if (size >= 4)
        copyOverlapping<4>(out, from, size);
    else if (size >= 2)
        copyOverlapping<2>(out, from, size);
    else if (size == 1)
        *out = *from;
    return out + size;
}

}  // namespace

struct KovRecords::RowWork {
    RowCells cells;
    RowPass pass;
    std::string prefix;
    std::string encodedValue;
};

KovRecords::KovRecords() = default;
KovRecords::~KovRecords() = default;
KovRecords::KovRecords(KovRecords&&) noexcept = default;
KovRecords& KovRecords::operator=(KovRecords&&) noexcept = default;

class KovRecordMaker::Maker {
public:
    Maker(const KovColumnMapping& mapping, const QString& activityIdFiller, const KovConfiguration& configuration)
        : map_(mapping), filler_(trimBlanks(activityIdFiller)), fillerUtf8_(utf8Of(filler_)),
          activity_(kovActivityValues(configuration)), prefixRuns_(prefixRuns(activity_, map_.depth.has_value())),
          forKovConfiguration_(configuration.forKovConfiguration)
    {
    }

    QString pairResultColumns(const FlexTable& grid, int columnCount, const QString& detailsFilePath);
    QString check(const FlexTable& grid) const;
    // The most bytes the records of a row of the grid can take.
    std::size_t rowRecordsBound(int row, std::string_view bytes) const
    {
        RowWork work;
        startRow(work, row, bytes);
        rowPrefix(work.pass, prefixRuns_, work.prefix);
        return rowRecordsBound(work.cells, work.prefix.size());
    }
    void makeRecords(int firstRow, const std::vector<std::string_view>& rows, KovRecords& made) const;

private:
    using RowWork = KovRecords::RowWork;

    static PrefixRuns prefixRuns(const KovActivityValues& activity, bool depthAssigned);

    // Splits a row into its cells and runs the row pass on them.
    void startRow(RowWork& work, int row, std::string_view bytes) const;
    // onResult(column index, result) for every non-empty result of the row; a false return stops.
    template <typename OnResult>
    bool forEachResult(const RowCells& cells, OnResult&& onResult) const;

    // Whether every value that does not come from a grid cell can be written.
    bool valuesBesideTheGridArePlain() const;
    QString rowProblem(const RowPass& pass, int row) const;
    void addColumn(int col, CharacteristicDetails characteristic, const QString& source);
    // The most bytes a row's records can take.
    std::size_t rowRecordsBound(const RowCells& cells, std::size_t prefixSize) const;
    // Writes one record straight into out; returns where the next one goes.
    static char* putRecord(char* out, std::string_view prefix, const ResultColumn& column, std::string_view value);

    const KovColumnMapping map_;
    const QString filler_;
    const std::string fillerUtf8_;
    const KovActivityValues activity_;
    const PrefixRuns prefixRuns_;
    const bool forKovConfiguration_;
    std::vector<ResultColumn> columns_;
    std::size_t columnPartsBytes_ = 0;  // the columns' heads and tails together
};

PrefixRuns KovRecordMaker::Maker::prefixRuns(const KovActivityValues& activity, bool depthAssigned)
{
    const auto run = [](std::initializer_list<const QString*> fields) {
        std::string bytes;
        for (const QString* field : fields) {
            bytes += utf8Of(*field);
            bytes += kovSeparator;
        }
        return bytes;
    };
    const QString none;
    return {
        run({&activity.trip}),
        run({&activity.timeZone}),
        run({&activity.activityCategory}),
        // The depth unit is written only beside a depth column.
        run({depthAssigned ? &activity.depthUnits : &none, &activity.activityType, &activity.medium,
             &activity.sampleCollectionProcedure, &activity.fieldGear, &activity.gearConfiguration,
             &activity.sampleTransport}),
        run({&activity.projectId}),
    };
}

void KovRecordMaker::Maker::addColumn(int col, CharacteristicDetails characteristic, const QString& source)
{
    std::string head = windows1252(characteristicHead(characteristic));
    std::string tailLine = windows1252(characteristicTail(characteristic));
    tailLine += lineEnd;
    columnPartsBytes_ += head.size() + tailLine.size();
    columns_.push_back({col, std::move(characteristic), std::move(head), std::move(tailLine), source});
}

QString KovRecordMaker::Maker::pairResultColumns(const FlexTable& grid, int columnCount, const QString& detailsFilePath)
{
    const int first = map_.firstResultsColumn;
    if (forKovConfiguration_) {
        // The headings as they stand after the row pass, which may rewrite row 0.
        RowCells headings;
        RowPass headingPass;  // holds the rewritten cells while the headings are read
        headings.load(grid.row(0));
        if (grid.rowCount() > 0 && map_.firstDataRow == 0)
            headingPass.run(headings, map_, fillerUtf8_, 1);
        for (int col = first; col < columnCount; ++col) {
            CharacteristicDetails characteristic;
            characteristic.name = cellTextOf(fromUtf8(blanksTrimmed(headings.cell(col))));
            addColumn(col, std::move(characteristic), cellName(0, col));
        }
        return {};
    }

    QString error;
    const auto lines = readCharacteristicDetailsFile(detailsFilePath, &error);
    if (!lines)
        return QStringLiteral("The configuration's characteristic details file could not be read. %1 "
                              "No record was written.")
            .arg(error);
    for (qsizetype k = 0; k < lines->size() && first + k < columnCount; ++k)
        addColumn(int(first + k), (*lines)[k],
                  QStringLiteral("Line %1 of the characteristic details file").arg(k + 1));
    return {};
}

void KovRecordMaker::Maker::startRow(RowWork& work, int row, std::string_view bytes) const
{
    work.cells.load(bytes);
    // Every row from the first data row counts, those passed over too.
    work.pass.run(work.cells, map_, fillerUtf8_, row - std::max(map_.firstDataRow, 0) + 1);
}

template <typename OnResult>
bool KovRecordMaker::Maker::forEachResult(const RowCells& cells, OnResult&& onResult) const
{
    for (std::size_t k = 0; k < columns_.size(); ++k) {
        const NormalizedResult result = normalizedResult(cells.cell(columns_[k].col));
        if (!result.value.empty() && !onResult(k, result))
            return false;
    }
    return true;
}

QString KovRecordMaker::Maker::rowProblem(const RowPass& v, int row) const
{
    const std::pair<std::optional<int>, std::string_view> cells[] = {
        {map_.station, v.station}, {map_.date, v.date},         {map_.time, v.time},
        {map_.depth, v.depth},     {map_.comments, v.comments}, {map_.person, v.person},
    };
    for (const auto& [col, value] : cells) {
        const QString problem = fieldProblem(value);
        if (!problem.isEmpty())
            return refusal(cellName(row, *col), problem);
    }
    const QString problem = fieldProblem(std::string_view(v.activityId));
    if (problem.isEmpty())
        return {};
    return refusal(v.activityIdFromFiller ? QStringLiteral("The activity id filler") : cellName(row, *map_.sample),
                   problem);
}

bool KovRecordMaker::Maker::valuesBesideTheGridArePlain() const
{
    if (!fieldProblem(QStringView(filler_)).isEmpty() ||
        !activityLabelProblem(activity_, map_.depth.has_value()).isEmpty())
        return false;
    for (const ResultColumn& column : columns_)
        for (int field = 0; field < CharacteristicDetails::fieldCount; ++field)
            if (!fieldProblem(QStringView(column.characteristic.field(field))).isEmpty())
                return false;
    return true;
}

QString KovRecordMaker::Maker::check(const FlexTable& grid) const
{
    // Values of a row whose cells are plain text can all be written; only the other rows
    // need their values looked at one by one (unless something beside the grid cannot).
    const bool onlyUnplainRows = valuesBesideTheGridArePlain();
    QString problem;
    bool anyRecord = false;
    std::vector<bool> columnChecked(columns_.size(), false);
    RowWork work;
    for (int row = std::max(map_.firstDataRow, 0); row < grid.rowCount() && problem.isEmpty(); ++row) {
        const std::string_view bytes = grid.row(row);
        if (onlyUnplainRows && isPlainAscii(bytes))
            continue;
        bool rowChecked = false;
        startRow(work, row, bytes);
        forEachResult(work.cells, [&](std::size_t k, const NormalizedResult& result) {
            if (!anyRecord) {
                anyRecord = true;
                problem = activityLabelProblem(activity_, map_.depth.has_value());
            }
            if (problem.isEmpty() && !rowChecked) {
                rowChecked = true;
                problem = rowProblem(work.pass, row);
            }
            const ResultColumn& column = columns_[k];
            if (problem.isEmpty() && !columnChecked[k]) {
                columnChecked[k] = true;
                for (int field = 0; field < CharacteristicDetails::fieldCount && problem.isEmpty(); ++field) {
                    const QString why = fieldProblem(QStringView(column.characteristic.field(field)));
                    if (!why.isEmpty())
                        problem = refusal(column.source, why);
                }
            }
            if (problem.isEmpty()) {
                const QString why = fieldProblem(result.value);
                if (!why.isEmpty())
                    problem = refusal(cellName(row, column.col), why);
            }
            return problem.isEmpty();
        });
    }
    return problem;
}

std::size_t KovRecordMaker::Maker::rowRecordsBound(const RowCells& cells, std::size_t prefixSize) const
{
    // A value is at most its cell or one of the normalisation's texts, and the result cells
    // together are at most the row's text.
    const std::size_t longestText = std::max(nonDetect.size(), present.size());
    return columns_.size() * (prefixSize + longestText) + columnPartsBytes_ + cells.textBytes();
}

char* KovRecordMaker::Maker::putRecord(char* out, std::string_view prefix, const ResultColumn& column,
                                       std::string_view value)
{
    out = put(out, prefix);
    out = put(out, column.head);
    out = put(out, value);
    return put(out, column.tailLine);
}

void KovRecordMaker::Maker::makeRecords(int firstRow, const std::vector<std::string_view>& rows, KovRecords& made) const
{
    // Every value was checked before, so each is encoded once: the row's fields per row, a
    // result only when its row is not plain ASCII. A row's records go straight into the
    // records, in room taken once for the whole row.
    made.used = 0;
    made.count = 0;
    made.rewritten.clear();
    made.rewrites.clear();
    if (!made.work)
        made.work = std::make_unique<RowWork>();
    RowWork& work = *made.work;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = firstRow + int(i);
        const std::string_view bytes = rows[i];
        startRow(work, row, bytes);
        rowPrefix(work.pass, prefixRuns_, work.prefix);
        if (!isAscii(work.prefix))
            work.prefix = windows1252(std::string_view(work.prefix));
        // The activity id may have filled an empty sample cell, which can be a result cell too.
        const bool rowIsAscii = isAscii(bytes) && isAscii(work.pass.activityId);
        const std::size_t most = made.used + rowRecordsBound(work.cells, work.prefix.size());
        if (made.bytes.size() < most)
            made.bytes.resize(std::max(most, 2 * made.bytes.size()));
        char* next = made.bytes.data() + made.used;
        const std::string_view prefix = work.prefix;
        qint64 records = 0;
        forEachResult(work.cells, [&](std::size_t k, const NormalizedResult& normalized) {
            const ResultColumn& column = columns_[k];
            if (normalized.cellRewritten)
                work.cells.replace(column.col, normalized.cell);
            std::string_view value = normalized.value;
            if (!rowIsAscii && !isAscii(value)) {
                work.encodedValue = windows1252(value);
                value = work.encodedValue;
            }
            next = putRecord(next, prefix, column, value);
            ++records;
            return true;
        });
        made.count += records;
        char* const rowRecords = made.bytes.data() + made.used;
        // The grid keeps a tab inside a cell apart from the tabs between cells; the records hold the tab.
        if (!bytes.empty() && std::memchr(bytes.data(), FlexTable::cellTab, bytes.size()))
            std::replace(rowRecords, next, FlexTable::cellTab, '\t');
        made.used = std::size_t(next - made.bytes.data());
        if (work.cells.changed()) {
            work.cells.appendJoined(made.rewritten);
            made.rewrites.emplace_back(row, made.rewritten.size());
        }
    }
}

KovRecordMaker::KovRecordMaker(const KovColumnMapping& mapping, const QString& activityIdFiller,
                               const KovConfiguration& configuration)
    : maker_(std::make_unique<Maker>(mapping, activityIdFiller, configuration))
{
}

KovRecordMaker::~KovRecordMaker() = default;

QString KovRecordMaker::pairResultColumns(const FlexTable& grid, int columnCount, const QString& detailsFilePath)
{
    return maker_->pairResultColumns(grid, columnCount, detailsFilePath);
}

QString KovRecordMaker::check(const FlexTable& grid) const
{
    return maker_->check(grid);
}

std::size_t KovRecordMaker::rowRecordsBound(int row, std::string_view bytes) const
{
    return maker_->rowRecordsBound(row, bytes);
}

void KovRecordMaker::makeRecords(int firstRow, const std::vector<std::string_view>& rows, KovRecords& made) const
{
    maker_->makeRecords(firstRow, rows, made);
}

KovActivityValues kovActivityValues(const KovConfiguration& configuration)
{
    KovActivityValues values;
    values.trip = configuration.labels.trip;
    if (configuration.forKovConfiguration)
        return values;
    for (const ActivityField& field : activityFields)
        if (field.member != &KovActivityValues::trip)
            values.*field.member = trimBlanks(configuration.labels.*field.member);
    return values;
}

QString kovTime(const QString& cell)
{
    return fromUtf8(paddedTime(utf8Of(cell)));
}

QString kovActivityId(const std::optional<QString>& sampleCell, QStringView filler, int counter)
{
    std::optional<std::string> sample;
    if (sampleCell)
        sample = utf8Of(*sampleCell);
    return fromUtf8(activityIdOf(sample, utf8Of(filler), counter));
}

std::string_view trimmedBlanks(std::string_view text)
{
    return blanksTrimmed(text);
}

std::string_view normalizeKovResult(std::string_view cell)
{
    return normalizedResult(cell).cell;
}
