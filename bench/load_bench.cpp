// Loading a large data file into the data grid, the way "View File =>" does, against reading
// the same file whole into one fresh buffer, which is as fast as this machine can have the file
// in memory at all.
//
//   load_bench [--rows N] [--keep] [--file PATH]
//
// Writes tab-delimited files of 10,000, 100,000 and 650,000 data rows plus a heading row, 50
// columns (or only N rows, or the file given), into a temporary folder (kept with --keep), and
// reports for each the best of three loads against the best of three whole-file reads, the
// memory the load added at its peak, and how fast the loaded grid scrolls. Exits 1 when a target
// is missed: every load within 1.5x the whole-file read; the load's added peak memory at most
// 1.3x the file's size for files of 100,000 rows and more.

#include "platform/flexgrid.h"
#include "shared/datafile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int columns = 50;
constexpr int resultColumns = columns - 7;

// A memory figure of this process from /proc/self/status, in bytes ("VmHWM", "VmRSS").
long long statusBytes(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::stoll(line.substr(prefix.size())) * 1024;
    return -1;
}

// Starts a new peak: VmHWM falls back to the current resident size.
void resetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

struct Usage {
    double userSeconds = 0;
    double systemSeconds = 0;
    long long pageFaults = 0;
};

Usage usageNow()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto toSeconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return {toSeconds(usage.ru_utime), toSeconds(usage.ru_stime), usage.ru_minflt + usage.ru_majflt};
}

Usage operator-(const Usage& after, const Usage& before)
{
    return {after.userSeconds - before.userSeconds, after.systemSeconds - before.systemSeconds,
            after.pageFaults - before.pageFaults};
}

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
    std::string sample(long long row) { return "S" + padded(row, 7); }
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
        case 3: return "<" + std::to_string(1 + pick(9)) + "0";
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

bool writeDataFile(const QString& path, long long dataRows)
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
        for (const std::string& cell : {values.date(), values.time(), values.depth(), values.sample(row),
                                        values.comment(), values.person()})
            line += "\t" + cell;
        for (int i = 0; i < resultColumns; ++i)
            line += "\t" + values.result();
        line += "\r\n";
        std::fwrite(line.data(), 1, line.size(), file);
    }
    return std::fclose(file) == 0;
}

long long getlineLines(const QString& path)
{
    std::ifstream in(path.toLocal8Bit().constData(), std::ios::binary);
    std::string line;
    long long lines = 0;
    while (std::getline(in, line))
        ++lines;
    return lines;
}

// Seconds to read the file whole into one fresh buffer. The buffer is mapped anew each time:
// malloc would hand a file of a few MiB the same heap pages again from the second try on,
// pages already faulted in, which no load of a new file gets.
double wholeFileSeconds(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    const int file = ::open(path.toLocal8Bit().constData(), O_RDONLY);
    if (file < 0)
        return -1;
    const std::size_t size = std::size_t(QFileInfo(path).size());
    void* mapped = ::mmap(nullptr, size + 1, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        ::close(file);
        return -1;
    }
    char* buffer = static_cast<char*>(mapped);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = ::read(file, buffer + done, size - done);
        if (count <= 0)
            break;
        done += std::size_t(count);
    }
    ::close(file);
    const double spent = seconds(timer);
    ::munmap(mapped, size + 1);
    return done == size ? spent : -1;
}

// Seconds of the slowest of several jumps through the grid, each painted at once.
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
    double seconds = 0;
    double readSeconds = 0;  // loadDataFile alone
    Usage usage;
    long long peakBytes = 0;
    long long residentBefore = 0;
};

// "View File =>": the file read into a table, the table handed to the grid, the grid set up.
Load loadIntoGrid(const QString& path, MSFlexGrid& grid)
{
    Load load;
    load.residentBefore = statusBytes("VmRSS");
    resetPeak();
    const Usage before = usageNow();
    QElapsedTimer timer;
    timer.start();
    FlexTable table;
    QString error;
    if (!loadDataFile(path, table, &error)) {
        std::fprintf(stderr, "load failed: %s\n", qPrintable(error));
        std::exit(2);
    }
    load.readSeconds = seconds(timer);
    grid.setTable(std::move(table), dataFileColumns);
    grid.setColWidth(0, 1800);
    grid.setColWidth(2, 1400);
    grid.setHighLight(MSFlexGrid::HighLight::Never);
    load.seconds = seconds(timer);
    load.usage = usageNow() - before;
    QApplication::processEvents();
    load.peakBytes = statusBytes("VmHWM");
    return load;
}

// Loads one file three times into a fresh grid; prints and checks the targets.
bool benchFile(const QString& path, bool checkMemory, bool detail)
{
    const long long fileSize = QFileInfo(path).size();
    double whole = 0;
    for (int i = 0; i < 3; ++i) {
        const double spent = wholeFileSeconds(path);
        whole = i == 0 ? spent : std::min(whole, spent);
    }

    double best = 0;
    double bestRead = 0;
    long long added = 0;
    Load last;
    int rows = 0;
    for (int i = 0; i < 3; ++i) {
        MSFlexGrid grid(nullptr, QStringLiteral("MSFlexVantirIN"), 0, columns);
        grid.resize(1000, 700);
        grid.show();
        QApplication::processEvents();
        last = loadIntoGrid(path, grid);
        rows = grid.Rows();
        if (i == 0 || last.seconds < best) {
            best = last.seconds;
            bestRead = last.readSeconds;
        }
        added = std::max(added, last.peakBytes - last.residentBefore);
        if (detail && i == 2) {
            std::printf("  scrolling    slowest jump or page %.1f ms\n", slowestScroll(grid) * 1000.0);
            const int lastRow = grid.Rows() - 1;
            std::printf("  last row     %s | %s | %s\n", qPrintable(grid.TextMatrix(lastRow, 0)),
                        qPrintable(grid.TextMatrix(lastRow, 4)), qPrintable(grid.TextMatrix(lastRow, columns - 1)));
        }
    }
    const double timeRatio = best / whole;
    const double memoryRatio = double(added) / double(fileSize);
    const long long lines = getlineLines(path);
    std::printf("%8d rows  %7.1f MiB  load %.3f s (loadDataFile %.3f s)  whole-file read %.3f s  ratio %.2f (target <= 1.5)\n",
                rows, megabytes(fileSize), best, bestRead, whole, timeRatio);
    std::printf("                          memory added at the peak %.1f MiB = %.2fx the file%s; process peak %.1f MiB\n",
                megabytes(added), memoryRatio, checkMemory ? " (target <= 1.3)" : "", megabytes(last.peakBytes));
    const bool met = timeRatio <= 1.5 && (!checkMemory || memoryRatio <= 1.3) && rows == lines;
    if (rows != lines)
        std::printf("                          ROWS %d FOR %lld LINES\n", rows, lines);
    return met;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    std::vector<long long> sizes = {10000, 100000, 650000};
    bool keep = false;
    QString given;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rows" && i + 1 < argc)
            sizes = {std::stoll(argv[++i])};
        else if (arg == "--keep")
            keep = true;
        else if (arg == "--file" && i + 1 < argc)
            given = QString::fromLocal8Bit(argv[++i]);
    }

    QTemporaryDir dir;
    dir.setAutoRemove(!keep);
    std::printf("load_bench: \"View File =>\" (file read into the grid) against reading the file whole into one buffer\n");
    bool met = true;
    if (!given.isEmpty()) {
        met = benchFile(given, true, true);
    } else {
        for (const long long dataRows : sizes) {
            const QString path = dir.filePath(QStringLiteral("bench_%1.txt").arg(dataRows));
            if (!writeDataFile(path, dataRows)) {
                std::fprintf(stderr, "could not write %s\n", qPrintable(path));
                return 2;
            }
            met = benchFile(path, dataRows >= 100000, dataRows == sizes.back()) && met;
            if (!keep)
                QFile::remove(path);
        }
    }
    std::printf("%s\n", met ? "targets met" : "TARGETS MISSED");
    return met ? 0 : 1;
}
