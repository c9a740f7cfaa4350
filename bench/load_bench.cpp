// Loading a large data file into the data grid, the way "View File =>" does, in its two parts: the
// file reading (loadDataFile) beside what any loader meets, reading the file into memory of the
// kind and size the loader reads it into (a block mapped with huge pages and faulted in at once)
// followed by a memchr line split keeping each line's offset and length in a table of entries the
// size of the loader's, advised to take huge pages as the loader's is; and the grid's setup of the
// rows it is handed beside two plain table views of one model handed as many rows.
//
//   load_bench [--rows N] [--repeats N] [--keep] [--file PATH]
//
// Writes tab-delimited files of 10,000, 100,000 and 650,000 data rows plus a heading row, 50
// columns (or only N rows, or the file given), and with 100,000 rows once more with a quoted
// cell in one row of ten, into a temporary folder (kept with --keep). For each it runs rounds of
// the read, the read and split, the load and the plain views, each round in an order of its own,
// for about 8 s a file (at least 21 rounds, at most 401; --repeats N: N rounds, at least 5). The
// file reading and the grid's setup are each judged by the lowest processor time of their rounds
// against the lowest of their baseline's, the file reading over the rounds in which the kernel
// stalled on memory in neither (see MemoryStalls) nor took pages from the load (see
// PagesTakenWatch); the wall times, the medians, the memory the
// load added at its peak, how fast the loaded grid scrolls, what other work did on the CPUs, the
// stalls and the load average are printed beside. Targets, for files of 100,000 rows and more:
// the file reading within 2.5x the read and split (3.5x for the quoted file), the grid's setup
// within 1.75x the plain views' (from 650,000 rows), the load's added peak memory at most 1.3x
// the file's size, the rows loaded the sheet's. The file reading has no verdict with fewer than 5
// such rounds, the memory none when the kernel took pages from every load. Exits 0 when
// every target is met, 1 when one is missed or a load fails, 3 when none is missed but one had no
// verdict, 2 when the run could not be set up; its folder is removed in any case.

#include "core/datafiles/datafile.h"
#include "core/datafiles/flextable.h"
#include "platform/flexgrid.h"

#include "benchsupport.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableView>
#include <QDir>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr int columns = 50;
constexpr int resultColumns = columns - 7;

double seconds(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e9; }
double megabytes(long long bytes) { return double(bytes) / (1024.0 * 1024.0); }

// Field and laboratory values as monitoring spreadsheets hold them.
class Values {
public:
    std::string station() { return "ST-" + padded(pick(4000), 5); }
    std::string date()
    {
        return "2023-" + padded(1 + pick(12), 2) + "-" + padded(1 + pick(28), 2);
    }
    std::string time() { return padded(pick(24), 2) + ":" + padded(pick(60), 2); }
    std::string depth() { return std::to_string(pick(30)) + "." + std::to_string(pick(10)); }
    // Texts are built by appending: "S" + text makes GCC 12 warn falsely at -O3 (-Wrestrict).
    std::string sample(long long row) { return std::string("S").append(padded(row, 7)); }
    std::string comment()
    {
        static const char* const comments[] = {"", "", "", "", "Field duplicate", "Ice cover", "Windy, light rain"};
        return comments[pick(std::size(comments))];
    }
    std::string person()
    {
        static const char* const persons[] = {"J. Smith", "A. Okafor", "M. Lindqvist", "R. Patel"};
        return persons[pick(std::size(persons))];
    }
    std::string result()
    {
        switch (pick(20)) {
        case 0: return "ND";
        case 1: return "<0.5";
        case 2: return "";
        case 3:
            return std::string("<").append(std::to_string(1 + pick(9))).append("0");
        default: {
            std::string value = std::to_string(pick(1000)) + "." + padded(pick(1000), 3);
            return value;
        }
        }
    }

private:
    long long pick(std::size_t count) { return std::uniform_int_distribution<long long>(0, count - 1)(random_); }
    static std::string padded(long long value, int width)
    {
        std::string text = std::to_string(value);
        return std::string(std::max<int>(0, width - int(text.size())), '0') + text;
    }
    std::mt19937_64 random_{20230514};
};

// quotedNotes: one row in ten holds a Comments cell a spreadsheet program writes quoted, with a
// line break, a doubled quote and a tab in it.
bool writeDataFile(const QString& path, long long dataRows, bool quotedNotes = false)
{
    std::FILE* file = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (!file)
        return false;
    std::string line = "Station\tDate\tTime\tDepth\tSample\tComments\tPerson";
    for (int i = 0; i < resultColumns; ++i)
        line += "\tResult " + std::to_string(i + 1);
    line += "\r\n";
    std::fwrite(line.data(), 1, line.size(), file);

    Values values;
    for (long long row = 1; row <= dataRows; ++row) {
        line = values.station();
        const std::string comment =
            quotedNotes && row % 10 == 0 ? "\"Rain \"\"heavy\"\"\nafter 10:00\twind NW\"" : values.comment();
        for (const std::string& cell : {values.date(), values.time(), values.depth(), values.sample(row), comment,
                                        values.person()})
            line.append(1, '\t').append(cell);
        for (int i = 0; i < resultColumns; ++i)
            line.append(1, '\t').append(values.result());
        line += "\r\n";
        std::fwrite(line.data(), 1, line.size(), file);
    }
    return std::fclose(file) == 0;
}

constexpr std::size_t hugePage = std::size_t(2) << 20;

// The file read whole into a fresh block of the loader's kind and size, taken as the loader takes
// it (whole huge pages from a huge page's bound, faulted in at once before the read). Empty when
// the file cannot be read.
class FileInMemory {
public:
    explicit FileInMemory(const QString& path)
    {
        const int file = ::open(path.toLocal8Bit().constData(), O_RDONLY);
        if (file < 0)
            return;
        const std::size_t size = std::size_t(QFileInfo(path).size());
        data_ = block_.storeBytes(size + 1);
        while (size_ < size) {
            const ssize_t count = ::read(file, data_ + size_, size - size_);
            if (count <= 0)
                break;
            size_ += std::size_t(count);
        }
        if (size_ != size)
            size_ = 0;
        ::close(file);
    }

    std::string_view bytes() const
    {
        return {data_, size_};
    }

private:
    FlexTable block_;
    char* data_ = nullptr;
    std::size_t size_ = 0;
};

// A line's place, an entry the size of the loader's row entry.
struct Line {
    std::uint64_t offset;
    std::uint64_t size;
};

// Each line's offset and length, found by memchr; CR LF line ends lose their CR.
std::vector<Line> splitLines(std::string_view bytes)
{
    std::vector<Line> lines;
    // As the loader does, room for as many lines as the first part of the file promises, the
    // whole huge pages in it advised to take them, faulted as the lines come.
    const std::string_view first = bytes.substr(0, std::size_t(1) << 20);
    const std::size_t firstLines = std::size_t(std::count(first.begin(), first.end(), '\n')) + 1;
    lines.reserve(
        first.empty() ? 0 : std::size_t(double(firstLines) * double(bytes.size()) / double(first.size()) * 1.02) + 16);
    const auto begin = (reinterpret_cast<std::uintptr_t>(lines.data()) + hugePage - 1) / hugePage * hugePage;
    const auto end = reinterpret_cast<std::uintptr_t>(lines.data() + lines.capacity()) / hugePage * hugePage;
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    const char* const start = bytes.data();
    const char* const stop = start + bytes.size();
    for (const char* line = start; line < stop;) {
        const char* lineFeed = static_cast<const char*>(std::memchr(line, '\n', std::size_t(stop - line)));
        const char* next = lineFeed ? lineFeed + 1 : stop;
        const char* lineEnd = lineFeed ? lineFeed : stop;
        if (lineEnd > line && lineEnd[-1] == '\r')
            --lineEnd;
        lines.push_back({std::uint64_t(line - start), std::uint64_t(lineEnd - line)});
        line = next;
    }
    return lines;
}

// The file read into memory of the loader's kind, and with split its lines split after; the
// split's line count goes to lines.
Cost readFile(const QString& path, bool split, std::size_t& lines)
{
    const Stopwatch watch;
    const FileInMemory file(path);
    if (file.bytes().empty())
        throw RunStopped{2, "could not read " + path.toStdString()};
    if (!split)
        return watch.elapsed();
    const std::vector<Line> found = splitLines(file.bytes());
    const Cost taken = watch.elapsed();
    lines = found.size();
    return taken;
}

// Cost of the slowest of several jumps through the grid, each painted at once.
double slowestScroll(MSFlexGrid& grid)
{
    const int last = grid.Rows() - 1;
    const int targets[] = {last / 2, last, 0, last / 3, last - 20, 1, last / 7 * 5};
    double slowest = 0;
    for (const int target : targets) {
        QElapsedTimer timer;
        timer.start();
        grid.setTopRow(target);
        grid.viewport()->repaint();
        QApplication::processEvents();
        slowest = std::max(slowest, seconds(timer));
    }
    for (int step = 0; step < 50; ++step) {  // page by page, as the scroll bar does
        QElapsedTimer timer;
        timer.start();
        grid.setTopRow(std::min(last, step * grid.visibleRowCount()));
        grid.viewport()->repaint();
        slowest = std::max(slowest, seconds(timer));
    }
    return slowest;
}

struct Load {
    Cost load;
    Cost loadDataFile;  // the file read into the table alone
    long long peakBytes = 0;
    long long residentBefore = 0;
    std::string pagesTaken;  // why the memory figures are no measure, or empty
};

Cost operator-(const Cost& whole, const Cost& part)
{
    return {whole.wall - part.wall, whole.processor - part.processor};
}

// As many rows of empty cells as a file has: what a plain table view is handed.
class BareRows : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    void setRows(int rows)
    {
        beginResetModel();
        rows_ = rows;
        endResetModel();
    }

private:
    int rows_ = 0;
};

// Beside the grid's setup: two plain table views of one model, as the grid shows its rows through
// itself and the pane that holds its frozen heading row, shown at the grid's size with their
// headers hidden as the grid's are, handed as many rows, given the same column widths, and with
// the first row hidden in the one that scrolls. Each view of a model keeps an entry for every row,
// so the setup of either is mostly the kernel handing that memory over, page by page.
Cost setUpPlainViews(int rows)
{
    BareRows model;
    QTableView view;
    view.setModel(&model);
    QTableView pane(&view);
    pane.setModel(&model);
    pane.setSelectionModel(view.selectionModel());
    for (QTableView* each : {&view, &pane}) {
        each->horizontalHeader()->hide();
        each->verticalHeader()->hide();
    }
    view.resize(1000, 700);
    view.show();
    QApplication::processEvents();
    const Stopwatch watch;
    model.setRows(rows);
    view.setRowHidden(0, true);
    for (QTableView* each : {&view, &pane}) {
        each->setColumnWidth(0, 120);
        each->setColumnWidth(2, 93);
    }
    return watch.elapsed();
}

// "View File =>": the file read into a table, the table handed to the grid, the grid set up.
Load loadIntoGrid(const QString& path, MSFlexGrid& grid)
{
    Load load;
    const PagesTakenWatch pages;
    load.residentBefore = statusKilobytes("VmRSS") * 1024;
    resetPeak();
    const Stopwatch watch;
    FlexTable table;
    QString error;
    if (!loadDataFile(path, table, &error))
        throw RunStopped{1, "the load failed: " + error.toStdString()};
    load.loadDataFile = watch.elapsed();
    grid.setTable(std::move(table), dataFileColumns);
    grid.setColWidth(0, 1800);
    grid.setColWidth(2, 1400);
    grid.setHighLight(MSFlexGrid::HighLight::Never);
    load.load = watch.elapsed();
    QApplication::processEvents();
    load.peakBytes = statusKilobytes("VmHWM") * 1024;
    load.pagesTaken = pages.taken();
    return load;
}

// The file reading (loadDataFile) is judged by processor time, which another program on the
// machine does not add to as it adds to wall time, against its own baseline, the read and split.
// The grid's setup of the rows it is handed is judged apart, the same way, against two plain
// table views handed as many.
constexpr double readingTarget = 2.5;
// The plain views' fastest round swings by a third from run to run on a quiet machine (the
// kernel's page faults), so the target lies between the unmodified setup and one twice as costly.
constexpr double setupTarget = 1.75;
// The grid's setup is judged where the rows' entries make most of it. Beside them it has fixed
// work (its panes, the current cell, the scroll bars), about 0.3 ms here: at 100,001 rows, where
// the views take under a millisecond, that put it at 1.5x to 1.8x the views on a quiet machine as
// beside 22 busy loops, a figure of this machine's page-fault speed more than of the setup.
constexpr int setupTargetRows = 650001;
// A quoted cell's line is taken byte by byte from that cell on, so the file with one in every
// tenth row reads slower than a plain one.
constexpr double quotedReadingTarget = 3.5;
constexpr double memoryTarget = 1.3;

// What the rounds of one file measured.
struct Rounds {
    std::vector<Cost> reads, readsAndSplits, loads, loadDataFiles, setups, plainViews;
    // Whether the kernel stalled on memory neither in the round's load nor in its read and split,
    // nor took pages from the load (reading dropped code back costs the load processor time).
    std::vector<bool> calm;
    MemoryStalls stalls;  // during the loads and the reads and splits
    long long added = 0;  // the most memory a load added, of the loads the kernel took no pages from
    int pagesTakenLoads = 0;
    std::string pagesTaken;  // the last such load's reason
    bool lastLoadLostPages = false;
    long long peak = 0;
    int rows = 0;
    std::size_t lines = 0;
    OtherWork other;  // beside the counted rounds
};

// The load into a fresh grid, set up as the conversion screen sets up its data grid; with detail,
// how fast the loaded grid scrolls too.
void measureLoad(const QString& path, bool detail, Rounds& rounds)
{
    MSFlexGrid grid(nullptr, QStringLiteral("MSFlexVantirIN"), 0, columns);
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setFrozenRows(1);
    grid.resize(1000, 700);
    grid.show();
    QApplication::processEvents();
    const Load load = loadIntoGrid(path, grid);
    rounds.loads.push_back(load.load);
    rounds.loadDataFiles.push_back(load.loadDataFile);
    rounds.setups.push_back(load.load - load.loadDataFile);
    if (load.pagesTaken.empty()) {
        rounds.added = std::max(rounds.added, load.peakBytes - load.residentBefore);
    } else {
        ++rounds.pagesTakenLoads;
        rounds.pagesTaken = load.pagesTaken;
    }
    rounds.lastLoadLostPages = !load.pagesTaken.empty();
    rounds.peak = std::max(rounds.peak, load.peakBytes);
    rounds.rows = grid.Rows();
    if (detail) {
        std::printf("  scrolling    slowest jump or page %.1f ms\n", slowestScroll(grid) * 1000.0);
        const int lastRow = grid.Rows() - 1;
        std::printf("  last row     %s | %s | %s\n", qPrintable(grid.TextMatrix(lastRow, 0)),
                    qPrintable(grid.TextMatrix(lastRow, 4)), qPrintable(grid.TextMatrix(lastRow, columns - 1)));
    }
}

// A round: the read, the read and split, the load, and the plain views' setup, in an order of its
// own. The plain views are handed as many rows as a load gave the grid.
void measureRound(const QString& path, bool detail, std::mt19937& random, Rounds& rounds)
{
    std::array<int, 4> order = {0, 1, 2, 3};
    std::shuffle(order.begin(), order.end(), random);
    MemoryStalls stalls;
    const auto watchingStalls = [&stalls](const std::function<void()>& measure) {
        const MemoryStalls before = MemoryStalls::now();
        measure();
        stalls += MemoryStalls::now() - before;
    };
    for (const int measure : order) {
        if (measure == 0)
            rounds.reads.push_back(readFile(path, false, rounds.lines));
        else if (measure == 1)
            watchingStalls([&] { rounds.readsAndSplits.push_back(readFile(path, true, rounds.lines)); });
        else if (measure == 2)
            watchingStalls([&] { measureLoad(path, detail, rounds); });
        else
            rounds.plainViews.push_back(setUpPlainViews(rounds.rows));
    }
    rounds.calm.push_back(!stalls.any() && !rounds.lastLoadLostPages);
    rounds.stalls += stalls;
}

// Rounds of one file: given, or as many as fit in about secondsPerFile, so that a small file,
// whose rounds are short and easily swayed by a moment's noise, gets many. A first round, which
// finds the huge pages and warms the caches, is not counted; with detail, one more at the end
// tells how fast the grid it loaded scrolls.
constexpr double secondsPerFile = 8.0;
constexpr int leastRounds = 21;
constexpr int mostRounds = 401;

Rounds measureRounds(const QString& path, int given, bool detail, const Cpus& cpus)
{
    std::mt19937 random(20231215);
    Rounds rounds;
    measureRound(path, false, random, rounds);
    const int gridRows = rounds.rows;  // for the plain views, should they come first in a round
    rounds = Rounds();
    rounds.rows = gridRows;
    QElapsedTimer timer;
    timer.start();
    const OtherWorkWatch watch(cpus);
    const auto more = [&](int done) {
        if (given > 0)
            return done < given;
        return done < leastRounds || (done < mostRounds && seconds(timer) < secondsPerFile);
    };
    for (int done = 0; more(done); ++done)
        measureRound(path, false, random, rounds);
    rounds.other = watch.elapsed();
    if (detail)
        measureRound(path, true, random, rounds);
    return rounds;
}

std::vector<double> wallOf(const std::vector<Cost>& runs) { return timesOf(runs, &Cost::wall); }
std::vector<double> processorOf(const std::vector<Cost>& runs) { return timesOf(runs, &Cost::processor); }

// The verdict is taken from the lowest of many rounds. On a shared machine noise only adds time:
// other work, interrupts, huge pages not to be had at once, pages faulted in anew that an earlier
// round had left ready. The fastest round of each is the one that met the least of it; medians
// move with how busy the machine is and with slow spells that last a whole run.
//
// The load's lowest processor time of a part (noise only adds time) beside its baseline's, with
// the wall times and medians beside. Its verdict on target (met when there is none), or none
// when withheld gives a reason.
Verdict comparePart(const char* part, const std::vector<Cost>& timed, const char* baseline,
                    const std::vector<Cost>& baselines, const double* target, const std::string& withheld = {})
{
    const double ratio = lowest(processorOf(timed)) / lowest(processorOf(baselines));
    const Verdict verdict = !target             ? Verdict::met
                            : !withheld.empty() ? Verdict::none
                            : ratio <= *target  ? Verdict::met
                                                : Verdict::missed;
    const std::string bound = target ? "target <= " + QString::number(*target, 'g', 3).toStdString() : "";
    const std::string goal = !target                    ? "no target"
                             : verdict == Verdict::none ? "NO VERDICT on " + bound + ": " + withheld
                             : verdict == Verdict::met  ? bound
                                                        : "MISSED: " + bound;
    std::printf(
        "  %-13s %.4f s  %-17s %.4f s  lowest processor time %.2fx (%s)\n"
        "  %13s wall: lowest %.4f s against %.4f s (%.2fx), medians %.4f s against %.4f s (%.2fx)\n",
        part, lowest(processorOf(timed)), baseline, lowest(processorOf(baselines)), ratio, goal.c_str(), "",
        lowest(wallOf(timed)), lowest(wallOf(baselines)), lowest(wallOf(timed)) / lowest(wallOf(baselines)),
        median(wallOf(timed)), median(wallOf(baselines)), median(wallOf(timed)) / median(wallOf(baselines)));
    return verdict;
}

// The rounds' costs of one kind in the rounds picked.
std::vector<Cost> picked(const std::vector<Cost>& costs, const std::vector<bool>& pick)
{
    std::vector<Cost> kept;
    for (std::size_t round = 0; round < costs.size() && round < pick.size(); ++round)
        if (pick[round])
            kept.push_back(costs[round]);
    return kept;
}

// The file reading is judged in the rounds where the kernel stalled on memory in neither the load
// nor its baseline. Both fault a fresh block of huge pages of the same size, so both would pay for
// a stall; but one stall (a compaction can take tens of milliseconds) lands in one of them, and
// in a spell of them the fastest round of either may be the one spared. With fewer calm rounds
// than this, the reading has no verdict.
constexpr int leastCalmRounds = 5;

Verdict judgeReading(const Rounds& rounds, const double* target)
{
    const int calm = int(std::count(rounds.calm.begin(), rounds.calm.end(), true));
    std::printf("  memory stalls during the loads and the reads and splits: %s; loads the kernel took pages from: %d; "
                "%d of %zu rounds without either\n",
                rounds.stalls.text().c_str(), rounds.pagesTakenLoads, calm, rounds.calm.size());
    if (calm >= leastCalmRounds)
        return comparePart("file reading", picked(rounds.loadDataFiles, rounds.calm), "read + line split",
                           picked(rounds.readsAndSplits, rounds.calm), target);
    const std::string reason = "the kernel stalled on memory or took pages from the load in "
                               + std::to_string(rounds.calm.size() - calm) + " of " + std::to_string(rounds.calm.size())
                               + " rounds, leaving fewer than " + std::to_string(leastCalmRounds) + " without either";
    return comparePart("file reading", rounds.loadDataFiles, "read + line split", rounds.readsAndSplits, target, reason);
}

// Measures one file in rounds, prints the load's parts beside their baselines and the whole load
// beside the read, and adds the verdicts on the targets to outcome when targets is set.
void benchFile(const QString& path, bool targets, bool detail, int givenRounds, const Cpus& cpus, Outcome& outcome,
               long long expectedRows = 0, const double& target = readingTarget)
{
    const long long fileSize = QFileInfo(path).size();
    const Rounds rounds = measureRounds(path, givenRounds, detail, cpus);
    const int count = int(rounds.loads.size());
    std::printf("%8d rows  %7.1f MiB  %d rounds, other work kept %.2f of %d CPUs busy; lowest processor times:\n",
                rounds.rows, megabytes(fileSize), count, rounds.other.cpus(), cpus.count());
    outcome.add(judgeReading(rounds, targets ? &target : nullptr));
    const bool setupTargeted = targets && rounds.rows >= setupTargetRows;
    outcome.add(comparePart("grid setup", rounds.setups, "two plain views", rounds.plainViews,
                            setupTargeted ? &setupTarget : nullptr));
    const double load = lowest(wallOf(rounds.loads));
    std::printf(
        "  whole load    wall: lowest %.4f s = %.2fx the read and split, %.2fx the read alone (%.4f s); "
        "processor time, medians: %.4f s = %.2fx the read and split\n",
        load, load / lowest(wallOf(rounds.readsAndSplits)), load / lowest(wallOf(rounds.reads)),
        lowest(wallOf(rounds.reads)), median(processorOf(rounds.loads)),
        median(processorOf(rounds.loads)) / median(processorOf(rounds.readsAndSplits)));
    // A load the kernel took pages from shows less memory than it took: it counts only when none
    // other does.
    const int trusted = count - rounds.pagesTakenLoads;
    const double memoryRatio = double(rounds.added) / double(fileSize);
    const Verdict memory = !targets                      ? Verdict::met
                           : trusted == 0                ? Verdict::none
                           : memoryRatio <= memoryTarget ? Verdict::met
                                                         : Verdict::missed;
    const std::string memoryGoal = !targets                  ? "no target at this size"
                                   : memory == Verdict::none ? "NO VERDICT on target <= 1.3: " + rounds.pagesTaken
                                   : memory == Verdict::met  ? "target <= 1.3"
                                                             : "MISSED: target <= 1.3";
    std::printf(
        "  memory the load added at its peak (largest of %d loads the kernel took no pages from, of %d) %.1f MiB = "
        "%.2fx the file (%s); process peak %.1f MiB\n",
        trusted, count, megabytes(rounds.added), memoryRatio, memoryGoal.c_str(), megabytes(rounds.peak));
    if (memory != Verdict::none && rounds.pagesTakenLoads > 0)
        std::printf("  in %d loads %s\n", rounds.pagesTakenLoads, rounds.pagesTaken.c_str());
    outcome.add(memory);
    // A line break inside a quoted cell starts no row.
    const std::size_t rowsDue = expectedRows > 0 ? std::size_t(expectedRows) : rounds.lines;
    const bool rowsMatch = std::size_t(rounds.rows) == rowsDue;
    if (!rowsMatch)
        std::printf("  ROWS %d FOR %zu DUE\n", rounds.rows, rowsDue);
    outcome.add(rowsMatch);
}

// The run, once its folder is made; a step it cannot go on without throws RunStopped.
int run(const RunFolder& dir, const std::vector<long long>& sizes, int rounds, bool keep, const QString& given)
{
    // Every block of 128 KiB or more is memory new from the kernel, as on a program's first load,
    // not memory an earlier round gave back: the allocator's state then decides neither the grid's
    // setup nor its baseline, each mostly the kernel handing over the views' row entries.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    const Stopwatch watch;
    const Cpus cpus;
    std::printf(
        "load_bench: \"View File =>\": its file reading beside reading the file into a block of huge pages\n"
        "faulted in at once followed by a memchr line split, its grid's setup beside two plain table views';\n"
        "load average %s\n",
        loadAverage().c_str());
    Outcome outcome;
    if (!given.isEmpty()) {
        benchFile(given, true, true, rounds, cpus, outcome);
    } else {
        for (const long long dataRows : sizes) {
            const QString path = dir.filePath(QStringLiteral("bench_%1.txt").arg(dataRows));
            if (!writeDataFile(path, dataRows))
                throw RunStopped{2, "could not write " + path.toStdString()};
            benchFile(path, dataRows >= 100000, dataRows == sizes.back(), rounds, cpus, outcome);
            if (!keep)
                QFile::remove(path);
        }
        if (std::find(sizes.begin(), sizes.end(), 100000) != sizes.end()) {
            const QString path = dir.filePath(QStringLiteral("bench_100000_quoted.txt"));
            if (!writeDataFile(path, 100000, true))
                throw RunStopped{2, "could not write " + path.toStdString()};
            std::printf("the same with a quoted Comments cell holding a line break, a doubled quote and a tab in "
                        "one row of ten:\n");
            benchFile(path, true, false, rounds, cpus, outcome, 100001, quotedReadingTarget);
            if (!keep)
                QFile::remove(path);
        }
    }
    std::printf("load average %s; took %.0f s; %s\n", loadAverage().c_str(), watch.elapsed().wall, outcome.summary());
    return outcome.exitStatus();
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<long long> sizes = {10000, 100000, 650000};
    bool keep = false;
    int rounds = 0;  // as many as fit in the time each file gets
    QString given;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rows" && i + 1 < argc)
            sizes = {std::stoll(argv[++i])};
        else if (arg == "--repeats" && i + 1 < argc)
            rounds = std::max(5, std::stoi(argv[++i]));
        else if (arg == "--keep")
            keep = true;
        else if (arg == "--file" && i + 1 < argc)
            given = QString::fromLocal8Bit(argv[++i]);
    }
    const RunFolder dir(QDir::tempPath(), "load_bench", keep);
    if (keep && dir.isValid())
        std::printf("files kept in %s\n", qPrintable(dir.path()));
    return runInFolder("load_bench", argc, argv, dir, [&] { return run(dir, sizes, rounds, keep, given); });
}
