// Speed and memory of "Convert": a generated data file of 40 result columns, converted once for a
// KOV configuration and once with a configuration of 40 characteristics, through the conversion
// screen's own handler. Each run is compared with writing the same bytes through a plain buffered
// writer, and reports the peak memory (VmHWM) it added over the loaded data grid.
//
//   convert_bench [rows]     (default 100000; a run of rows / 10 is made too, to show that the
//                             conversion's own memory does not grow with the number of records)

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

struct PlainWrite {
    double perLine = -1;  // each record handed to stdio's buffered writer as one line
    double whole = -1;    // the bytes handed over in one piece
};

double timedWrite(const QString& target, const std::function<void(std::FILE*)>& write)
{
    ::sync();  // start from the same write-back state as the conversion
    QElapsedTimer timer;
    timer.start();
    std::FILE* out = std::fopen(target.toLocal8Bit().constData(), "wb");
    if (!out)
        return -1;
    std::setvbuf(out, nullptr, _IOFBF, 1 << 20);
    write(out);
    std::fclose(out);
    const double seconds = timer.nsecsElapsed() / 1e9;
    QFile::remove(target);
    return seconds;
}

// Writes the conversion's output again, the same bytes, with a plain buffered writer.
PlainWrite plainWriter(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = in.readAll();
    std::vector<qsizetype> lineStarts{0};
    for (qsizetype at = bytes.indexOf('\n'); at >= 0; at = bytes.indexOf('\n', at + 1))
        lineStarts.push_back(at + 1);
    PlainWrite best;
    for (int i = 0; i < kRepeats; ++i) {
        const double perLine = timedWrite(target, [&](std::FILE* out) {
            for (std::size_t k = 0; k + 1 < lineStarts.size(); ++k)
                std::fwrite(bytes.constData() + lineStarts[k], 1, std::size_t(lineStarts[k + 1] - lineStarts[k]), out);
        });
        const double whole = timedWrite(target, [&](std::FILE* out) {
            std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), out);
        });
        best.perLine = i == 0 ? perLine : std::min(best.perLine, perLine);
        best.whole = i == 0 ? whole : std::min(best.whole, whole);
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
    QFile::remove(output);
    QFile(output).open(QIODevice::WriteOnly);
    screen.txtSave->setText(QStringLiteral("c:\\marrowfen\\kovoutfiles\\bench.txt"));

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
    const double seconds = best.seconds;
    const long rssBefore = best.rssBefore;
    const long peak = best.peak;
    const bool peakReset = best.peakReset;

    if (!screen.lblConverted->text().startsWith(QStringLiteral("Has been created"))) {
        std::fprintf(stderr, "conversion failed: %s\n", qPrintable(screen.lblConverted->text()));
        return false;
    }
    const qint64 bytes = QFileInfo(output).size();
    std::printf("%-28s %7d rows  %9.2f MB  convert %6.2f s", run.kov ? "KOV configuration" : "40 characteristics",
                run.rows, bytes / 1e6, seconds);
    if (compare) {
        const PlainWrite plain = plainWriter(output, output + QStringLiteral(".plain"));
        std::printf("\n%36s plain writer: by line %5.2f s (ratio %4.2f), in one piece %5.2f s (ratio %5.2f)", "",
                    plain.perLine, seconds / plain.perLine, plain.whole, seconds / plain.whole);
    }
    std::printf("\n%36s VmHWM %7.1f MB (grid loaded: %7.1f MB, conversion added %5.1f MB%s)\n", "", peak / 1024.0,
                rssBefore / 1024.0, (peak - rssBefore) / 1024.0, peakReset ? "" : ", peak not reset");
    QFile::remove(output);
    return true;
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
    for (bool kov : {true, false}) {
        ok = ok && benchRun(forms, root, {kov, rows / 10}, false);
        ok = ok && benchRun(forms, root, {kov, rows}, true);
    }
    return ok ? 0 : 1;
}
