#include "core/kov/kovconversion.h"

#include "core/files/textfile.h"
#include "core/host/memoryshortage.h"
#include "core/kov/orderedwork.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <exception>
#include <new>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace {

// What the user is told of an exception that ended the conversion, such as memory running out.
QString unexpectedFailure(const std::exception& failure)
{
    if (isMemoryShortage(failure))
        return notEnoughMemoryToConvert();
    return QStringLiteral("The conversion stopped on an unexpected error (%1).")
        .arg(QString::fromLocal8Bit(failure.what()));
}

// A run of rows made into records by one worker thread, then written and taken back into
// the grid by the conversion's own thread.
struct RecordBatch {
    int firstRow = 0;
    std::vector<std::string_view> rows;  // the rows' bytes, read from the grid before the batch is made
    KovRecords made;
};

class Conversion {
public:
    explicit Conversion(const KovConversionInput& input)
        : in_(input), maker_(input.mapping, input.activityIdFiller, input.configuration),
          firstRow_(std::max(input.mapping.firstDataRow, 0))
    {
    }

    // Everything that can be checked before the first record; a refusal for the user, or empty.
    QString prepare();
    KovConversionResult write(FlexTable* rewritten);

private:
    // How many rows a batch takes: enough for about a quarter of a megabyte of records.
    int rowsPerBatch() const;
    // Writes the records batch by batch, made on worker threads, and hands rewritten the rows
    // they rewrite; false when a write failed (its reason in result).
    bool writeRecords(TextLineAppender& out, FlexTable* rewritten, KovConversionResult* result) const;

    const KovConversionInput& in_;
    KovRecordMaker maker_;
    const int firstRow_;
};

QString Conversion::prepare()
{
    const FlexTable& grid = *in_.grid;
    if (grid.rowCount() > maxKovGridRows)
        return QStringLiteral("The data file has %1 lines; at most %2 can be converted. No record was written.")
            .arg(grid.rowCount())
            .arg(maxKovGridRows);
    QString problem = maker_.pairResultColumns(grid, in_.columnCount, in_.detailsFilePath);
    if (problem.isEmpty())
        problem = maker_.check(grid);
    return problem;
}

int Conversion::rowsPerBatch() const
{
    constexpr std::size_t batchBytes = std::size_t(256) << 10;
    // Sized from the first data row; a batch's room grows when its rows are longer.
    const std::size_t rowBytes = std::max<std::size_t>(maker_.rowRecordsBound(firstRow_, in_.grid->row(firstRow_)), 1);
    return int(std::clamp<std::size_t>(batchBytes / rowBytes, 1, 4096));
}

bool Conversion::writeRecords(TextLineAppender& out, FlexTable* rewritten, KovConversionResult* result) const
{
    const FlexTable& grid = *in_.grid;
    const int rows = std::max(grid.rowCount() - firstRow_, 0);
    const int perBatch = rowsPerBatch();
    const int batches = (rows + perBatch - 1) / perBatch;
    // Two batches per maker keep each of them busy.
    const int workers = std::max(in_.recordMakers, 0);
    std::vector<RecordBatch> batchSlots(std::size_t(2 * std::max(std::min(workers, batches), 1)));

    const auto prepare = [&](int k, RecordBatch& batch) {
        batch.firstRow = firstRow_ + k * perBatch;
        batch.rows.clear();
        for (int row = batch.firstRow; row < std::min(batch.firstRow + perBatch, grid.rowCount()); ++row)
            batch.rows.push_back(grid.row(row));
    };
    const auto make = [&](RecordBatch& batch) { maker_.makeRecords(batch.firstRow, batch.rows, batch.made); };
    // A row made longer may take the spare room of the row behind it and move that row's bytes,
    // so each batch's last row goes back into the grid only once the next batch has been made.
    std::string heldRowBytes;
    int heldRow = -1;
    const auto putBack = [&](int row, std::string_view bytes) {
        if (rewritten)
            rewritten->setRow(row, bytes);
    };
    const auto take = [&](int, RecordBatch& batch) {
        const KovRecords& made = batch.made;
        if (!out.appendLines(std::string_view(made.bytes.data(), made.used), &result->error))
            return false;
        result->records += made.count;
        if (heldRow >= 0)
            putBack(std::exchange(heldRow, -1), heldRowBytes);
        const int lastRow = batch.firstRow + int(batch.rows.size()) - 1;
        std::size_t begin = 0;
        for (const auto& [row, end] : made.rewrites) {
            const std::string_view bytes = std::string_view(made.rewritten).substr(begin, end - begin);
            if (row == lastRow) {
                heldRowBytes.assign(bytes);
                heldRow = row;
            } else {
                putBack(row, bytes);
            }
            begin = end;
        }
        return true;
    };
    const bool taken = runInOrder(batches, batchSlots, workers, prepare, make, take);
    if (heldRow >= 0)
        putBack(heldRow, heldRowBytes);
    return taken;
}

KovConversionResult Conversion::write(FlexTable* rewritten)
{
    KovConversionResult result;
    const qint64 sizeBefore = QFileInfo(in_.outputPath).size();
    TextLineAppender out(in_.outputPath);
    if (!out.open(&result.error)) {
        result.ok = false;
        result.error += QStringLiteral(" No record was written.");
        return result;
    }
    bool completed = false;
    try {
        completed = writeRecords(out, rewritten, &result);
    } catch (const std::exception& failure) {
        result.error = unexpectedFailure(failure);
    }
    QString finishError;
    const bool finished = out.finish(&finishError);
    if (completed && finished) {
        if (result.records > 0)
            return result;
        // An empty KOV import file would stand for a conversion that never happened.
        result.ok = false;
        result.error = QStringLiteral(
            "The data file holds no result to convert from the first data row on. "
            "No record was written.");
        return result;
    }
    if (result.error.isEmpty())
        result.error = finishError;
    result.ok = false;
    result.records = 0;
    // A half-written KOV import file would load half a file into Vantir.
    if (QFile::resize(in_.outputPath, sizeBefore))
        result.error += QStringLiteral(" The KOV import file was returned to what it held before the conversion.");
    else
        result.error += QStringLiteral(" The KOV import file may hold only part of the records.");
    return result;
}

}  // namespace

int machineRecordMakers()
{
    // Beyond three makers the writer gains nothing (convert_bench prints a line of 0 to 6 makers
    // for each configuration; on an idle 8-CPU machine three are the fastest, five or more slower).
    constexpr int mostThatHelp = 3;
    int cpus = int(std::thread::hardware_concurrency());
#ifdef __linux__
    // The CPUs this process may use (taskset, a container's cpuset), not the machine's.
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        cpus = CPU_COUNT(&allowed);
#endif
    // One CPU is the writing thread's; with it alone, the writer makes the records between
    // writes. A lone maker is no faster than none, while two are, even sharing two CPUs with
    // the writer (convert_bench under taskset -c 0,1).
    if (cpus < 2)
        return 0;
    return std::clamp(cpus - 1, 2, mostThatHelp);
}

KovConversionResult convertToKov(const KovConversionInput& input, FlexTable* rewritten)
{
    try {
        Conversion conversion(input);
        const QString problem = conversion.prepare();
        if (!problem.isEmpty())
            return {false, problem, 0};
        return conversion.write(rewritten);
    } catch (const std::exception& failure) {
        return {false, unexpectedFailure(failure) + QStringLiteral(" No record was written."), 0};
    }
}
