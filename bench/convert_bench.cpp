// Speed and memory of "Convert": a generated data file of 40 result columns, converted for a
// KOV configuration and with a configuration of 40 characteristics, through the conversion
// screen's own handler.
//
//   convert_bench [rows]     (default 100000, so 4,000,000 records)
//
// Each conversion is set beside the two fastest ways to have its output on disk: one write of
// the ready bytes, and copying the finished output file as cat does. Conversions and baselines
// take turns, round after round, with all the CPUs the process may use and pinned to one; each
// figure is the median of the rounds. Then the conversion alone with 0 to 6 record makers, which
// shows where more makers stop helping. Memory is taken on every conversion, and without a row
// count also at 10,000 and 650,000 rows: the peak (VmHWM) beyond the loaded data grid and the
// bytes the conversion writes into the grid's rows (padded times, filled ids, "*Non-detect"),
// which the screen shows and so must keep; and what the grid takes before and after, beside the
// file.
// Exits 1 when a target is missed: conversion within 1.5x the copy of its output with all CPUs;
// memory beyond the grid and its new bytes under 16 MB at every size; at 650,000 rows, what the
// grid takes for its new bytes at most 1.2x those bytes.

#include "configuration/frmPreferences.h"
#include "conversion/frmImportFileDisplay.h"
#include "core/characteristics/detailsfile.h"
#include "core/datafiles/datafile.h"
#include "core/kov/kovconversion.h"
#include "flow/forms.h"
#include "platform/controls.h"
#include "platform/flexgrid.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>

#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace {

constexpr int kResultColumns = 40;
constexpr int kFirstResultColumn = 7;
// Medians of this many rounds, as disk write-back and other work make single timings uneven.
constexpr int kRounds = 5;

long statusKilobytes(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(std::strlen(key))).trimmed().split(' ').first().toLong();
    return -1;
}

// Starts VmHWM again from the present size, so that a run's peak is its own.
bool resetPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

// A survey file: station, date, time, sample, depth, notes, collector, then 40 results,
// some of them "<0.5" and "ND", which the conversion rewrites.
std::string surveyFile(int rows)
{
    std::string file;
    file.reserve(std::size_t(rows + 1) * 300);
    std::string heading = "Station\tDate\tTime\tSample\tDepth\tNotes\tCollector";
    for (int k = 0; k < kResultColumns; ++k)
        heading += "\tResult " + std::to_string(k + 1);
    file += heading + "\r\n";
    char cell[32];
    for (int r = 1; r <= rows; ++r) {
        std::string row;
        row.reserve(300);
        std::snprintf(cell, sizeof cell, "ST-%04d\t06/%02d/2005\t", r % 500, 1 + r % 28);
        row += cell;
        row += r % 3 == 0 ? "930\t" : "1015\t";
        row += r % 4 == 0 ? std::string("\t") : "S-" + std::to_string(r) + "\t";
        row += "1.5\t";
        row += r % 10 == 0 ? "windy\t" : "\t";
        row += "Crew A";
        for (int k = 0; k < kResultColumns; ++k) {
            const int n = r * kResultColumns + k;
            if (n % 17 == 0)
                row += "\t<0.5";
            else if (n % 23 == 0)
                row += "\tND";
            else {
                std::snprintf(cell, sizeof cell, "\t%d.%d", n % 97, n % 10);
                row += cell;
            }
        }
        file += row + "\r\n";
    }
    return file;
}

QString surveyPath(int rows)
{
    static const QTemporaryDir files;
    return files.filePath(QStringLiteral("survey_%1.txt").arg(rows));
}

// The grid as "View File =>" loads it, so that the rows the conversion rewrites have the room a
// loaded grid gives them. The file is written once per size.
FlexTable generateGrid(int rows)
{
    const QString path = surveyPath(rows);
    if (!QFile::exists(path)) {
        QFile file(path);
        const std::string bytes = surveyFile(rows);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
            std::fprintf(stderr, "convert_bench: could not write %s\n", qPrintable(path));
            std::exit(2);
        }
    }
    FlexTable table;
    QString error;
    if (!loadDataFile(path, table, &error)) {
        std::fprintf(stderr, "convert_bench: could not load %s: %s\n", qPrintable(path), qPrintable(error));
        std::exit(2);
    }
    return table;
}

QString detailsFile(const QString& folder)
{
    QList<CharacteristicDetails> lines;
    for (int k = 0; k < kResultColumns; ++k) {
        CharacteristicDetails c;
        c.name = QStringLiteral("Characteristic %1").arg(k + 1);
        c.procedureSource = QStringLiteral("EPA");
        c.procedureName = QStringLiteral("200.%1").arg(k);
        c.units = QStringLiteral("ug/l");
        c.fraction = QStringLiteral("Total");
        c.valueType = QStringLiteral("Actual");
        c.lab = QStringLiteral("LAB1");
        c.detectionLimit = QStringLiteral("0.5");
        c.detectionLimitUom = QStringLiteral("ug/l");
        lines.append(c);
    }
    const QString path = folder + QStringLiteral("/characteristics/bench.txt");
    writeCharacteristicDetailsFile(path, lines);
    return path;
}

void mapColumns(frmImportFileDisplay& screen)
{
    const std::pair<QLabel*, int> columns[] = {
        {screen.lblStation, 0}, {screen.lblDate, 1},     {screen.lblTime, 2},
        {screen.lblSample, 3},  {screen.lblDepth, 4},    {screen.lblComments, 5},
        {screen.lblPerson, 6},  {screen.lblColumn, kFirstResultColumn}, {screen.lblRow, 1},
    };
    for (const auto& [label, number] : columns)
        label->setText(QString::number(number));
    screen.txtActivityID->setText(QStringLiteral("WQ"));
}

void configure(frmPreferences& chooser, bool kov)
{
    if (kov) {
        const QSignalBlocker quiet(chooser.optKov);  // the option's screen changes are not measured
        chooser.optKov->setChecked(true);
    } else {
        setChosen(chooser.optKov, false);
    }
    chooser.lblSelectedFile->setText(QStringLiteral("bench.txt"));
    chooser.lblTrip->setText(QStringLiteral("TRIP1"));
    chooser.lblTimeZone->setText(QStringLiteral("PST"));
    chooser.lblActivityCategory->setText(QStringLiteral("Routine Sample"));
    chooser.lblActivityType->setText(QStringLiteral("Sample"));
    chooser.lblSampleCollectionID->setText(QStringLiteral("GRAB1"));
    chooser.lblFieldGearID->setText(QStringLiteral("BUCKET"));
    chooser.lblGearConfiguration->setText(QStringLiteral("CFG1"));
    chooser.lblSampleTransport->setText(QStringLiteral("ICE"));
    chooser.lblProjectID->setText(QStringLiteral("PRJ1/PRJ2"));
    chooser.lblDepthUnits->setText(QStringLiteral("ft"));
}

// Seconds a write into a new file at target takes, sync to close; -1 when it fails.
double timed(const QString& target, const std::function<bool(int)>& write)
{
    ::sync();  // start from the same write-back state as the conversion
    QElapsedTimer timer;
    timer.start();
    const int out = ::open(target.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0)
        return -1;
    const bool written = write(out);
    ::close(out);
    const double seconds = timer.nsecsElapsed() / 1e9;
    QFile::remove(target);
    return written ? seconds : -1;
}

bool writeAll(int out, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t count = ::write(out, data, size);
        if (count <= 0)
            return false;
        data += count;
        size -= std::size_t(count);
    }
    return true;
}

double oneWrite(const QByteArray& bytes, const QString& target)
{
    return timed(target, [&](int out) { return writeAll(out, bytes.constData(), std::size_t(bytes.size())); });
}

// A copy of source as cat makes it: reads and writes of 128 KiB.
double catCopy(const QString& source, const QString& target)
{
    return timed(target, [&](int out) {
        const int from = ::open(source.toLocal8Bit().constData(), O_RDONLY);
        std::vector<char> buffer(std::size_t(128) << 10);
        bool ok = from >= 0;
        for (ssize_t count; ok && (count = ::read(from, buffer.data(), buffer.size())) != 0;)
            ok = count > 0 && writeAll(out, buffer.data(), std::size_t(count));
        if (from >= 0)
            ::close(from);
        return ok;
    });
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString loadAverage()
{
    return QString::fromLatin1(fileBytes(QStringLiteral("/proc/loadavg"))).section(QLatin1Char(' '), 0, 2);
}

// The CPUs the process may use when it starts, and a pin to one of them.
class Cpus {
public:
    Cpus() { sched_getaffinity(0, sizeof all_, &all_); }
    int count() const { return CPU_COUNT(&all_); }
    // Threads started from now on inherit the calling thread's CPUs.
    bool pinToOne() const
    {
        int cpu = sched_getcpu();
        if (cpu < 0 || !CPU_ISSET(cpu, &all_))
            for (cpu = 0; !CPU_ISSET(cpu, &all_); ++cpu) {
            }
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        return sched_setaffinity(0, sizeof one, &one) == 0;
    }
    void unpin() const { sched_setaffinity(0, sizeof all_, &all_); }

private:
    cpu_set_t all_;
};

double megabytes(double kilobytes)
{
    return kilobytes / 1024.0;
}

// The bytes of a grid's rows, in MB.
double rowMegabytes(const FlexTable& table)
{
    double bytes = 0;
    for (int r = 0; r < table.rowCount(); ++r)
        bytes += double(table.row(r).size());
    return bytes / (1024.0 * 1024.0);
}

struct Measured {
    double seconds = 0;
    double fileMegabytes = 0;
    double loadedGrid = 0, convertedGrid = 0;  // memory the grid takes, in MB
    double rowsGrew = 0;  // bytes the conversion wrote into the rows, in MB
    double beyondGrid = 0;  // peak beyond the grid and its new bytes, in MB
    bool peakReset = false;
    bool converted = false;
};

// One "Convert" on a freshly loaded grid (the conversion rewrites cells, so a grid serves once).
Measured convertOnce(Forms& forms, bool kov, int rows, const QString& output)
{
    frmImportFileDisplay& screen = forms.frmImportFileDisplay();
    const FlexTable& grid = screen.MSFlexVantirIN->table();
    screen.MSFlexVantirIN->setTable(FlexTable(), 50);
    const long rssWithoutGrid = statusKilobytes("VmRSS:");
    screen.MSFlexVantirIN->setTable(generateGrid(rows), 50);
    mapColumns(screen);
    configure(forms.frmPreferences(), kov);
    // The output step's Continue makes the empty output file, as on the screen.
    QFile::remove(output);
    screen.lblSelectedFile->setText(QStringLiteral("bench.txt"));
    screen.txtSave->setText(QStringLiteral("c:\\marrowfen\\kovoutfiles\\bench.txt"));
    screen.cmdSave_Click();
    if (!QFile::exists(output))
        std::fprintf(stderr, "convert_bench: Continue made no output file\n");

    Measured m;
    m.fileMegabytes = QFileInfo(surveyPath(rows)).size() / (1024.0 * 1024.0);
    const double rowsBefore = rowMegabytes(grid);
    ::sync();
    const long rssBefore = statusKilobytes("VmRSS:");
    m.peakReset = resetPeak();
    QElapsedTimer timer;
    timer.start();
    screen.cmdFormatConfirm_Click();
    m.seconds = timer.nsecsElapsed() / 1e9;
    m.rowsGrew = rowMegabytes(grid) - rowsBefore;
    m.beyondGrid = megabytes(statusKilobytes("VmHWM:") - rssBefore) - m.rowsGrew;
    m.loadedGrid = megabytes(rssBefore - rssWithoutGrid);
    m.convertedGrid = megabytes(statusKilobytes("VmRSS:") - rssWithoutGrid);
    m.converted = screen.lblConverted->text().startsWith(QStringLiteral("Has been created"));
    if (!m.converted)
        std::fprintf(stderr, "conversion failed: %s\n", qPrintable(screen.lblConverted->text()));
    return m;
}

constexpr double kTimeTarget = 1.5;
constexpr double kMemoryTargetMegabytes = 16;
// What the grid takes for the bytes the conversion writes into it, beside those bytes.
constexpr double kGrowthTarget = 1.2;

// The figures of one configuration with one set of CPUs, round by round.
struct Series {
    bool kov = false;
    bool oneCpu = false;
    std::vector<double> conversion, write, copy;
    double mostBeyond = 0;
    bool peaksReset = true;
    bool converted = true;
    qint64 bytes = 0;
};

bool memoryMet(const Series& s)
{
    return s.peaksReset && s.mostBeyond < kMemoryTargetMegabytes;
}

// Prints a series and tells whether it met its targets; the time target holds with all CPUs only.
bool report(const Series& s, int rows)
{
    const double conversion = median(s.conversion), copy = median(s.copy), write = median(s.write);
    const bool timeMet = s.oneCpu || conversion <= kTimeTarget * copy;
    std::printf(
        "%-18s %-8s %7d rows %6.1f MB  convert %6.3f s  one write %6.3f s  cat copy %6.3f s  "
        "convert/copy %4.2f%s  convert/write %4.2f  memory beyond the grid and its new bytes %5.1f MB%s\n",
        s.kov ? "KOV configuration" : "40 characteristics", s.oneCpu ? "one CPU" : "all CPUs", rows, s.bytes / 1e6,
        conversion, write, copy, conversion / copy, s.oneCpu ? "" : (timeMet ? " (<= 1.5)" : " (MISSED: > 1.5)"),
        conversion / write, s.mostBeyond, s.peaksReset ? "" : ", PEAK NOT RESET");
    return s.converted && timeMet && memoryMet(s);
}

// Rounds of every configuration with all CPUs and with one, each conversion followed by its two
// baselines on the bytes it wrote.
bool timeConversions(Forms& forms, const QString& output, int rows, const Cpus& cpus)
{
    std::vector<Series> series;
    for (bool oneCpu : {false, true})
        for (bool kov : {true, false})
            series.push_back({kov, oneCpu, {}, {}, {}, 0, true, true, 0});
    for (int round = 0; round < kRounds; ++round)
        for (Series& s : series) {
            if (s.oneCpu && !cpus.pinToOne())
                std::fprintf(stderr, "convert_bench: could not pin to one CPU\n");
            const Measured m = convertOnce(forms, s.kov, rows, output);
            const QByteArray bytes = fileBytes(output);
            s.bytes = bytes.size();
            s.conversion.push_back(m.seconds);
            s.copy.push_back(catCopy(output, output + QStringLiteral(".plain")));
            s.write.push_back(oneWrite(bytes, output + QStringLiteral(".plain")));
            s.mostBeyond = std::max(s.mostBeyond, m.beyondGrid);
            s.peaksReset = s.peaksReset && m.peakReset;
            s.converted = s.converted && m.converted;
            cpus.unpin();
            QFile::remove(output);
        }
    bool met = true;
    for (const Series& s : series)
        met = report(s, rows) && met;
    return met;
}

// The conversion alone with 0 to 6 record makers, the rounds taking turns; no target.
void timeRecordMakers(const QString& folder, int rows, bool kov)
{
    const FlexTable grid = generateGrid(rows);
    KovConversionInput input;
    input.columnCount = 50;
    input.mapping = {0, 1, 2, 3, 4, 5, 6, kFirstResultColumn, 1};
    input.activityIdFiller = QStringLiteral("WQ");
    input.configuration.forKovConfiguration = kov;
    input.configuration.labels.trip = QStringLiteral("TRIP1");
    input.detailsFilePath = folder + QStringLiteral("/marrowfen/characteristics/bench.txt");
    input.outputPath = folder + QStringLiteral("/makers.txt");
    std::array<std::vector<double>, 7> seconds;
    for (int round = 0; round < kRounds; ++round)
        for (int makers = 0; makers < int(seconds.size()); ++makers) {
            FlexTable rewritten = grid;
            input.grid = &rewritten;
            input.recordMakers = makers;
            QFile::remove(input.outputPath);
            ::sync();
            QElapsedTimer timer;
            timer.start();
            const KovConversionResult result = convertToKov(input, &rewritten);
            seconds[std::size_t(makers)].push_back(result.ok ? timer.nsecsElapsed() / 1e9 : -1);
        }
    QFile::remove(input.outputPath);
    std::printf("%-18s record makers (this machine picks %d):", kov ? "KOV configuration" : "40 characteristics",
                machineRecordMakers());
    for (std::size_t makers = 0; makers < seconds.size(); ++makers)
        std::printf("  %zu: %.3f s", makers, median(seconds[makers]));
    std::printf("\n");
}

// One conversion at a size, for its memory alone. What the grid takes for its new bytes is held
// to a target where they are many enough that pages already in use do not hide them.
bool measureMemory(Forms& forms, const QString& output, int rows)
{
    const Measured m = convertOnce(forms, false, rows, output);
    QFile::remove(output);
    const double growth = (m.convertedGrid - m.loadedGrid) / m.rowsGrew;
    const bool growthTargeted = rows >= 650000;
    const bool growthMet = !growthTargeted || growth <= kGrowthTarget;
    const bool beyondMet = m.beyondGrid < kMemoryTargetMegabytes;
    const QString growthFigure =
        growthTargeted ? QStringLiteral(", the grid %1x that%2")
                             .arg(growth, 0, 'f', 2)
                             .arg(growthMet ? QStringLiteral(" (<= 1.2)") : QStringLiteral(" (MISSED: > 1.2)"))
                       : QString();
    std::printf(
        "%-18s %-8s %7d rows  file %6.1f MB  grid %6.1f MB (%4.2fx the file), converted %6.1f MB (%4.2fx)  "
        "rows grew %5.1f MB%s  memory beyond the grid and its new bytes %5.1f MB%s%s\n",
        "40 characteristics", "all CPUs", rows, m.fileMegabytes, m.loadedGrid, m.loadedGrid / m.fileMegabytes,
        m.convertedGrid, m.convertedGrid / m.fileMegabytes, m.rowsGrew, qPrintable(growthFigure), m.beyondGrid,
        beyondMet ? "" : " (MISSED: >= 16)", m.peakReset ? "" : ", PEAK NOT RESET");
    return m.converted && m.peakReset && growthMet && beyondMet;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool sizeGiven = argc > 1;
    const int rows = sizeGiven ? std::atoi(argv[1]) : 100000;
    if (rows <= 0) {
        std::fprintf(stderr, "usage: convert_bench [rows]\n");
        return 2;
    }

    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("marrowfen/kovoutfiles"));
    detailsFile(root.path() + QStringLiteral("/marrowfen"));
    Forms forms(root.path(), QStringLiteral("marrowfen-bench-no-source"));
    const QString output = root.path() + QStringLiteral("/marrowfen/kovoutfiles/bench.txt");
    const Cpus cpus;

    std::printf(
        "convert_bench: %d result columns, records = rows x %d; %d CPUs; medians of %d rounds; "
        "load average %s\n",
        kResultColumns, kResultColumns, cpus.count(), kRounds, qPrintable(loadAverage()));
    bool ok = timeConversions(forms, output, rows, cpus);
    for (bool kov : {true, false})
        timeRecordMakers(root.path(), rows, kov);
    if (!sizeGiven)
        for (int memoryRows : {10000, 650000})
            ok = measureMemory(forms, output, memoryRows) && ok;
    std::printf("load average %s; %s\n", qPrintable(loadAverage()), ok ? "targets met" : "TARGETS MISSED");
    return ok ? 0 : 1;
}
