// Speed and memory of "Convert": a generated data file of 40 result columns, converted once for a
// KOV configuration and once with a configuration of 40 characteristics, through the conversion
// screen's own handler.
//
//   convert_bench [rows]     (default 100000, so 4,000,000 records)
//
// The conversion (best of three) is set beside the two fastest ways to have its output on disk:
// writing the same bytes with one write of a ready buffer, and copying the finished output file
// as cat does. Its peak memory beyond the loaded data grid (VmHWM) is measured at 10,000, 100,000
// and 650,000 rows. Exits 1 when a target is missed: conversion within 1.5x the copy of its
// output; memory beyond the grid under 16 MB at every size.

#include "characteristics/detailsfile.h"
#include "configuration/frmPreferences.h"
#include "conversion/frmImportFileDisplay.h"
#include "platform/controls.h"
#include "platform/flexgrid.h"
#include "shared/forms.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

constexpr int kResultColumns = 40;
constexpr int kFirstResultColumn = 7;
// Best of several runs, as disk write-back makes single timings uneven.
constexpr int kRepeats = 3;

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
FlexTable generateGrid(int rows)
{
    FlexTable table;
    table.reserve(std::size_t(rows) + 1);
    std::string heading = "Station\tDate\tTime\tSample\tDepth\tNotes\tCollector";
    for (int k = 0; k < kResultColumns; ++k)
        heading += "\tResult " + std::to_string(k + 1);
    table.appendCells(heading, 50);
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
        table.appendCells(row, 50);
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

struct Baselines {
    double oneWrite = -1;  // the output's bytes handed to the system in one write
    double copy = -1;      // the output file copied the way cat does
};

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

Baselines baselines(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = in.readAll();
    in.close();
    Baselines best;
    for (int i = 0; i < kRepeats; ++i) {
        const double oneWrite = timed(target, [&](int out) {
            return writeAll(out, bytes.constData(), std::size_t(bytes.size()));
        });
        const double copy = timed(target, [&](int out) {
            const int from = ::open(source.toLocal8Bit().constData(), O_RDONLY);
            std::vector<char> buffer(std::size_t(128) << 10);
            bool ok = from >= 0;
            for (ssize_t count; ok && (count = ::read(from, buffer.data(), buffer.size())) != 0;)
                ok = count > 0 && writeAll(out, buffer.data(), std::size_t(count));
            if (from >= 0)
                ::close(from);
            return ok;
        });
        best.oneWrite = i == 0 ? oneWrite : std::min(best.oneWrite, oneWrite);
        best.copy = i == 0 ? copy : std::min(best.copy, copy);
    }
    return best;
}

struct Run {
    bool kov;
    int rows;
};

struct Measured {
    double seconds = 0;
    long rssBefore = 0;
    long peak = 0;
    bool peakReset = false;
};

// One "Convert" on a freshly loaded grid (the conversion rewrites cells, so a grid serves once).
Measured convertOnce(Forms& forms, const Run& run, const QString& output)
{
    frmImportFileDisplay& screen = forms.frmImportFileDisplay();
    screen.MSFlexVantirIN->setTable(FlexTable(), 50);
    screen.MSFlexVantirIN->setTable(generateGrid(run.rows), 50);
    mapColumns(screen);
    configure(forms.frmPreferences(), run.kov);
    // The output step's Continue makes the empty output file, as on the screen.
    QFile::remove(output);
    screen.lblSelectedFile->setText(QStringLiteral("bench.txt"));
    screen.txtSave->setText(QStringLiteral("c:\\marrowfen\\kovoutfiles\\bench.txt"));
    screen.cmdSave_Click();
    if (!QFile::exists(output))
        std::fprintf(stderr, "convert_bench: Continue made no output file\n");

    Measured m;
    ::sync();
    m.rssBefore = statusKilobytes("VmRSS:");
    m.peakReset = resetPeak();
    QElapsedTimer timer;
    timer.start();
    screen.cmdFormatConfirm_Click();
    m.seconds = timer.nsecsElapsed() / 1e9;
    m.peak = statusKilobytes("VmHWM:");
    return m;
}


constexpr double kTimeTarget = 1.5;
constexpr double kMemoryTargetMegabytes = 16;

// Converts, prints, and tells whether the targets were met; compare sets the time beside the baselines.
bool benchRun(Forms& forms, const QTemporaryDir& root, const Run& run, bool compare)
{
    frmImportFileDisplay& screen = forms.frmImportFileDisplay();
    const QString output = root.path() + QStringLiteral("/marrowfen/kovoutfiles/bench.txt");
    Measured best;
    for (int i = 0; i < (compare ? kRepeats : 1); ++i) {
        const Measured m = convertOnce(forms, run, output);
        if (i == 0 || m.seconds < best.seconds)
            best.seconds = m.seconds;
        if (i == 0 || m.peak - m.rssBefore > best.peak - best.rssBefore) {
            best.peak = m.peak;
            best.rssBefore = m.rssBefore;
            best.peakReset = m.peakReset;
        }
    }
    if (!screen.lblConverted->text().startsWith(QStringLiteral("Has been created"))) {
        std::fprintf(stderr, "conversion failed: %s\n", qPrintable(screen.lblConverted->text()));
        return false;
    }
    const qint64 bytes = QFileInfo(output).size();
    const double added = (best.peak - best.rssBefore) / 1024.0;
    bool met = best.peakReset && added < kMemoryTargetMegabytes;
    std::printf("%-20s %7d rows %9lld records %9.2f MB  convert %6.3f s\n", run.kov ? "KOV configuration" : "40 characteristics",
                run.rows, (long long)run.rows * kResultColumns, bytes / 1e6, best.seconds);
    if (compare) {
        const Baselines plain = baselines(output, output + QStringLiteral(".plain"));
        const double ratio = best.seconds / plain.copy;
        met = met && ratio <= kTimeTarget;
        std::printf("%32s one write of the ready bytes %6.3f s; copying the output as cat does %6.3f s; "
                    "conversion / copy %4.2f (target <= %.1f)\n",
                    "", plain.oneWrite, plain.copy, ratio, kTimeTarget);
    }
    std::printf("%32s memory beyond the loaded grid %5.1f MB (target < %.0f; grid loaded: %7.1f MB, peak %7.1f MB%s)\n", "",
                added, kMemoryTargetMegabytes, best.rssBefore / 1024.0, best.peak / 1024.0,
                best.peakReset ? "" : ", PEAK NOT RESET");
    QFile::remove(output);
    return met;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 100000;

    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("marrowfen/kovoutfiles"));
    detailsFile(root.path() + QStringLiteral("/marrowfen"));
    Forms forms(root.path(), QStringLiteral("marrowfen-bench-no-source"));

    std::printf("convert_bench: %d result columns, records = rows x %d\n", kResultColumns, kResultColumns);
    bool ok = true;
    for (bool kov : {true, false})
        ok = benchRun(forms, root, {kov, rows}, true) && ok;
    for (int memoryRows : {10000, 100000, 650000})
        if (memoryRows != rows)
            ok = benchRun(forms, root, {false, memoryRows}, false) && ok;
    std::printf("%s\n", ok ? "targets met" : "TARGETS MISSED");
    return ok ? 0 : 1;
}
