// Loading a large data file into the data grid, the way "View File =>" does, against reading
// the same file line by line with std::getline.
//
//   load_bench [--rows N] [--keep] [--file PATH]
//
// Writes a tab-delimited file of N data rows (default 650,000) plus a heading row, 50 columns,
// into a temporary folder (kept with --keep), or takes the file given with --file, then reports
// seconds, peak memory and how fast the loaded grid scrolls. Exits 1 when a target is missed:
// load within 3x the getline time, peak memory under 2.5x the file's size.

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

#include <sys/mman.h>
#include <sys/resource.h>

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

// The same loop keeping every line, as a plain program that loads a file into memory would.
long long getlineKeptBytes(const QString& path)
{
    std::ifstream in(path.toLocal8Bit().constData(), std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    long long bytes = 0;
    for (const std::string& kept : lines)
        bytes += static_cast<long long>(kept.size());
    return bytes;
}

// Seconds to touch fresh memory of the given size once, page by page: what holding that much
// newly costs on this machine, whatever the code that fills it.
double freshMemorySeconds(long long bytes)
{
    QElapsedTimer timer;
    timer.start();
    const std::size_t size = static_cast<std::size_t>(bytes);
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return -1;
    auto* pages = static_cast<volatile char*>(memory);
    for (std::size_t at = 0; at < size; at += 4096)
        pages[at] = 1;
    const double spent = seconds(timer);
    munmap(memory, size);
    return spent;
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

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    long long dataRows = 650000;
    bool keep = false;
    QString path;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rows" && i + 1 < argc)
            dataRows = std::stoll(argv[++i]);
        else if (arg == "--keep")
            keep = true;
        else if (arg == "--file" && i + 1 < argc)
            path = QString::fromLocal8Bit(argv[++i]);
    }

    QTemporaryDir dir;
    dir.setAutoRemove(!keep);
    QElapsedTimer timer;
    timer.start();
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("bench_data.txt"));
        if (!writeDataFile(path, dataRows)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            return 2;
        }
    }
    const long long fileSize = QFileInfo(path).size();
    std::printf("file         %s, %.1f MiB (ready in %.2f s)\n", qPrintable(path), megabytes(fileSize), seconds(timer));

    // The page cache holds the file for every reading alike.
    timer.restart();
    const Usage getlineBefore = usageNow();
    const long long lines = getlineLines(path);
    const double getlineSeconds = seconds(timer);
    const Usage getlineUsage = usageNow() - getlineBefore;
    std::printf("getline      %.3f s for %lld lines; cpu %.3f s user, %.3f s system\n", getlineSeconds, lines,
                getlineUsage.userSeconds, getlineUsage.systemSeconds);

    MSFlexGrid grid(nullptr, QStringLiteral("MSFlexVantirIN"), 0, columns);
    grid.resize(1000, 700);
    grid.show();
    QApplication::processEvents();
    const Load load = loadIntoGrid(path, grid);
    const double timeRatio = load.seconds / getlineSeconds;
    const double memoryRatio = double(load.peakBytes) / double(fileSize);
    std::printf("load         %.3f s (loadDataFile %.3f s) for %d rows x %d columns = %.2fx getline (target <= 3)\n",
                load.seconds, load.readSeconds, grid.Rows(), grid.Cols(), timeRatio);
    std::printf("             cpu %.3f s user, %.3f s system; %lld page faults\n", load.usage.userSeconds,
                load.usage.systemSeconds, load.usage.pageFaults);
    std::printf("memory       peak %.1f MiB = %.2fx the file (target < 2.5); %.1f MiB before loading\n",
                megabytes(load.peakBytes), memoryRatio, megabytes(load.residentBefore));
    std::printf("scrolling    slowest jump or page %.1f ms\n", slowestScroll(grid) * 1000.0);
    const int last = grid.Rows() - 1;
    std::printf("last row     %s | %s | %s\n", qPrintable(grid.TextMatrix(last, 0)), qPrintable(grid.TextMatrix(last, 4)),
                qPrintable(grid.TextMatrix(last, columns - 1)));

    // Measured after the load, so that memory they free cannot serve it.
    timer.restart();
    getlineKeptBytes(path);
    std::printf("getline+keep %.3f s, each line kept in a std::vector<std::string>\n", seconds(timer));
    std::printf("fresh memory %.3f s to touch as many new bytes as the file holds, page by page\n",
                freshMemorySeconds(fileSize));

    const bool met = timeRatio <= 3.0 && memoryRatio < 2.5 && grid.Rows() == lines;
    std::printf("%s\n", met ? "targets met" : "TARGETS MISSED");
    return met ? 0 : 1;
}
