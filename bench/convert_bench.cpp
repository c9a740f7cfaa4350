// Speed and memory of "Convert": a generated survey file of a heading row and 100,000 data rows
// of 7 columns and 40 results, converted for a KOV configuration and with a configuration of 40
// characteristics, through the conversion screen's own handler.
//
//   convert_bench [rows] [--keep-outputs FOLDER] [--seed N]
//
// rows: the data rows (default 100000, so 4,000,000 records).
// --keep-outputs: the records of each configuration and the grid rows its conversion left are
// also written into FOLDER, to compare the output of two builds.
// --seed: the order of the rounds, as a run prints it, to replay that run's order.
//
// Every file goes into a memory-backed folder (/dev/shm) where there is one, so that disk
// write-back, which swings the same copy from 0.1 s to 0.9 s on a busy machine, does not decide
// the times; without one they go into the temp folder, and the bench says so. Each round's
// output is removed before the next. The bench prints what the run had written to storage.
//
// Each conversion is set beside a copy of a finished output file by reads and writes of 128 KiB,
// the baseline judged against, and one write of the ready bytes, the floor no writer goes below.
// Rounds of the conversion and its baselines, with all the CPUs the process may use and pinned to
// one, come in a new random order every round; wall and processor time are both printed. Then
// the conversion alone with 0 to 6 record makers, which shows where more makers stop helping.
// Every conversion, with any number of record makers, must succeed, write the same bytes and
// leave the same grid as the first one of its configuration (its reference). Memory is taken on every conversion, and without a row count also at 10,000 and
// 650,000 data rows: the peak (VmHWM) beyond the loaded data grid and the bytes the conversion
// writes into the grid's rows (padded times, filled ids, "*Non-detect"), which the screen shows
// and so must keep; and what the grid takes before and after, beside the file.
// Targets: the conversion within 1.3x the copy with all CPUs (wall time) and within 1.5x pinned to
// one (processor time); the same output for every number of record makers; memory beyond the grid
// and its new bytes under 16 MB at every size; at 650,000 data rows, what the grid takes for its
// new bytes at most 1.2x those bytes. The memory figures are read from resident memory, which the
// kernel lowers when it takes pages from the process (see PagesTakenWatch): a conversion it took
// pages from gives no verdict on them. Exits 1 when a target is missed, a load or conversion
// failed or a baseline failed to write, 3 when none was missed but the machine was too busy for
// the wall-time verdict or a memory verdict was withheld, 2 when the run could not be set up,
// else 0; its folder is removed in any case.

#include "configuration/frmPreferences.h"
#include "conversion/frmImportFileDisplay.h"
#include "core/characteristics/detailsfile.h"
#include "core/datafiles/datafile.h"
#include "core/kov/kovconversion.h"
#include "flow/forms.h"
#include "platform/controls.h"
#include "platform/flexgrid.h"

#include "benchsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

constexpr int kResultColumns = 40;
constexpr int kFirstResultColumn = 7;
// Rounds of the conversion beside its baselines; the verdicts take medians over them.
constexpr int kRounds = 7;
// Rounds of each number of record makers, and the numbers timed. They have no time target, so one
// round shows where more makers stop helping; each conversion's output is still checked.
constexpr int kMakerRounds = 1;
constexpr std::array<int, 6> kMakerCounts = {0, 1, 2, 3, 4, 6};

// The verdicts. Pinned to one CPU, processor time (user and system, all threads) is the fair
// measure: it is what the work costs, and it leaves out the time the process waits while other
// work has the CPU, so a busy machine cannot flip it. With all CPUs the record makers are there
// to shorten the wait, which only wall time shows. Either way the figure judged is the median,
// over the rounds, of the conversion's time over the copy's in the same round: the two ran
// moments apart in a random order, so the machine's slow swings touch both alike, and a round
// that one burst of other work slowed falls out of the median. Wall time with all CPUs is judged
// only while the machine leaves the conversion's threads their CPUs (see busyMachine). The one-CPU
// target lies between the unmodified conversion (1.0-1.1x) and one made twice as costly (2x).
constexpr double kAllCpusTarget = 1.3;  // wall time
constexpr double kOneCpuTarget = 1.5;   // processor time
constexpr double kMemoryTargetMegabytes = 16;
// What the grid takes for the bytes the conversion writes into it, beside those bytes.
constexpr double kGrowthTarget = 1.2;

// The text after key on its line of a /proc file.
QByteArray procField(const QString& path, const char* key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(std::strlen(key))).trimmed();
    return {};
}

// A count from /proc/self/io, or -1.
double ioCount(const char* key)
{
    const QByteArray field = procField(QStringLiteral("/proc/self/io"), key);
    return field.isEmpty() ? -1 : field.toDouble();
}

// Bytes the process has sent to storage: those it dirtied less those removed before being written.
double storageWrites()
{
    return ioCount("write_bytes:") - ioCount("cancelled_write_bytes:");
}

bool memoryBacked(const QString& folder)
{
    struct statfs fs {};
    return ::statfs(QFile::encodeName(folder).constData(), &fs) == 0 && (fs.f_type == TMPFS_MAGIC || fs.f_type == RAMFS_MAGIC);
}

// The folder every file of the run goes into, removed when the run ends, however it ends.
struct Workplace {
    std::unique_ptr<RunFolder> dir;
    bool inMemory = false;

    QString path(const QString& name) const { return dir->filePath(name); }
};

// Made before any thread starts (see RunFolder).
Workplace workplace()
{
    const QString shm = QStringLiteral("/dev/shm");
    if (memoryBacked(shm)) {
        auto dir = std::make_unique<RunFolder>(shm, "convert_bench", false);
        if (dir->isValid())
            return {std::move(dir), true};
    }
    auto dir = std::make_unique<RunFolder>(QDir::tempPath(), "convert_bench", false);
    const bool inMemory = memoryBacked(dir->path());
    return {std::move(dir), inMemory};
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

QString surveyPath(const Workplace& place, int rows)
{
    return place.path(QStringLiteral("survey_%1.txt").arg(rows));
}

// The grid as "View File =>" loads it, so that the rows the conversion rewrites have the room a
// loaded grid gives them. The file is written once per size.
FlexTable generateGrid(const Workplace& place, int rows)
{
    const QString path = surveyPath(place, rows);
    if (!QFile::exists(path)) {
        QFile file(path);
        const std::string bytes = surveyFile(rows);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
            throw RunStopped{2, "could not write " + path.toStdString()};
    }
    FlexTable table;
    QString error;
    if (!loadDataFile(path, table, &error))
        throw RunStopped{1, "could not load " + path.toStdString() + ": " + error.toStdString()};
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

// Where the survey's categories stand, and the activity id filler, as the bench gives them on the
// conversion screen.
const KovColumnMapping kMapping = {0, 1, 2, 3, 4, 5, 6, kFirstResultColumn, 1};
const QString kActivityIdFiller = QStringLiteral("WQ");

// The configuration's values, as the bench gives them on the configuration screen (the medium
// is the conversion screen's, empty here).
KovActivityValues activityValues()
{
    return {.trip = QStringLiteral("TRIP1"), .timeZone = QStringLiteral("PST"), .activityCategory = QStringLiteral("Routine Sample"), .activityType = QStringLiteral("Sample"), .medium = QString(), .sampleCollectionProcedure = QStringLiteral("GRAB1"), .fieldGear = QStringLiteral("BUCKET"), .gearConfiguration = QStringLiteral("CFG1"), .sampleTransport = QStringLiteral("ICE"), .projectId = QStringLiteral("PRJ1/PRJ2"), .depthUnits = QStringLiteral("ft")};
}

void mapColumns(frmImportFileDisplay& screen)
{
    const std::pair<QLabel*, int> columns[] = {
        {screen.lblStation, kMapping.station},
        {screen.lblDate, kMapping.date},
        {screen.lblTime, *kMapping.time},
        {screen.lblSample, *kMapping.sample},
        {screen.lblDepth, *kMapping.depth},
        {screen.lblComments, *kMapping.comments},
        {screen.lblPerson, *kMapping.person},
        {screen.lblColumn, kMapping.firstResultsColumn},
        {screen.lblRow, kMapping.firstDataRow},
    };
    for (const auto& [label, number] : columns)
        label->setText(QString::number(number));
    screen.lblMedium->clear();
    screen.txtActivityID->setText(kActivityIdFiller);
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
    const KovActivityValues values = activityValues();
    const std::pair<QLabel*, QString> labels[] = {
        {chooser.lblTrip, values.trip},
        {chooser.lblTimeZone, values.timeZone},
        {chooser.lblActivityCategory, values.activityCategory},
        {chooser.lblActivityType, values.activityType},
        {chooser.lblSampleCollectionID, values.sampleCollectionProcedure},
        {chooser.lblFieldGearID, values.fieldGear},
        {chooser.lblGearConfiguration, values.gearConfiguration},
        {chooser.lblSampleTransport, values.sampleTransport},
        {chooser.lblProjectID, values.projectId},
        {chooser.lblDepthUnits, values.depthUnits},
    };
    for (const auto& [label, text] : labels)
        label->setText(text);
}

// The cost of a write into a new file at target, open to close; wall -1 when it fails. The
// file is removed afterwards.
Cost timed(const Workplace& place, const QString& target, const std::function<bool(int)>& write)
{
    if (!place.inMemory)
        ::sync();  // start from the same write-back state as the conversion
    const Stopwatch watch;
    const int out = ::open(target.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0)
        return {};
    const bool written = write(out);
    ::close(out);
    const Cost cost = watch.elapsed();
    QFile::remove(target);
    return written ? cost : Cost{};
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

Cost oneWrite(const Workplace& place, const QByteArray& bytes)
{
    return timed(place, place.path(QStringLiteral("one_write.txt")),
                 [&](int out) { return writeAll(out, bytes.constData(), std::size_t(bytes.size())); });
}

// A copy of source by reads and writes of 128 KiB.
Cost readWriteCopy(const Workplace& place, const QString& source)
{
    return timed(place, place.path(QStringLiteral("read_write_copy.txt")), [&](int out) {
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

using ::median;

double median(const std::vector<Cost>& costs, double Cost::*measure) { return median(timesOf(costs, measure)); }

// The median of the rounds' own ratios.
double medianRatio(const std::vector<Cost>& over, const std::vector<Cost>& under, double Cost::*measure)
{
    std::vector<double> ratios;
    for (std::size_t round = 0; round < std::min(over.size(), under.size()); ++round)
        ratios.push_back(over[round].*measure / under[round].*measure);
    return median(ratios);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool sameFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != bytes.size())
        return false;
    if (bytes.isEmpty())
        return true;
    const uchar* mapped = file.map(0, file.size());
    return mapped && std::memcmp(mapped, bytes.constData(), std::size_t(bytes.size())) == 0;
}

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

const char* configurationName(bool kov)
{
    return kov ? "KOV configuration" : "40 characteristics";
}

struct Measured {
    Cost cost;
    double fileMegabytes = 0;
    double loadedGrid = 0, convertedGrid = 0;  // memory the grid takes, in MB
    double rowsGrew = 0;                       // bytes the conversion wrote into the rows, in MB
    double beyondGrid = 0;                     // peak beyond the grid and its new bytes, in MB
    std::string pagesTaken;                    // why the memory figures are no measure, or empty
    bool peakReset = false;
    bool converted = false;
};

// The bench's screens, its files and where the conversion writes.
struct Setup {
    const Workplace& place;
    Forms& forms;
    QString output;
};

// One "Convert" on a freshly loaded grid (the conversion rewrites cells, so a grid serves once).
// The output file stays for the caller.
Measured convertOnce(const Setup& setup, bool kov, int rows)
{
    frmImportFileDisplay& screen = setup.forms.frmImportFileDisplay();
    const FlexTable& grid = screen.MSFlexVantirIN->table();
    screen.MSFlexVantirIN->setTable(FlexTable(), 50);
    const long rssWithoutGrid = statusKilobytes("VmRSS");
    screen.MSFlexVantirIN->setTable(generateGrid(setup.place, rows), 50);
    mapColumns(screen);
    configure(setup.forms.frmPreferences(), kov);
    // The output step's Continue makes the empty output file, as on the screen.
    QFile::remove(setup.output);
    screen.lblSelectedFile->setText(QStringLiteral("bench.txt"));
    screen.txtSave->setText(QStringLiteral("c:\\marrowfen\\kovoutfiles\\bench.txt"));
    screen.cmdSave_Click();
    if (!QFile::exists(setup.output))
        std::fprintf(stderr, "convert_bench: Continue made no output file\n");

    Measured m;
    m.fileMegabytes = QFileInfo(surveyPath(setup.place, rows)).size() / (1024.0 * 1024.0);
    const double rowsBefore = rowMegabytes(grid);
    if (!setup.place.inMemory)
        ::sync();
    const PagesTakenWatch pages;
    const long rssBefore = statusKilobytes("VmRSS");
    m.peakReset = resetPeak();
    const Stopwatch watch;
    screen.cmdFormatConfirm_Click();
    m.cost = watch.elapsed();
    m.rowsGrew = rowMegabytes(grid) - rowsBefore;
    m.beyondGrid = megabytes(statusKilobytes("VmHWM") - rssBefore) - m.rowsGrew;
    m.loadedGrid = megabytes(rssBefore - rssWithoutGrid);
    m.convertedGrid = megabytes(statusKilobytes("VmRSS") - rssWithoutGrid);
    m.pagesTaken = pages.taken();
    m.converted = screen.lblConverted->text().startsWith(QStringLiteral("Has been created"));
    if (!m.converted)
        std::fprintf(stderr, "conversion failed: %s\n", qPrintable(screen.lblConverted->text()));
    return m;
}

// A configuration's records as its first conversion wrote them, which every later conversion
// must write again byte for byte, and which the baselines write.
struct Reference {
    bool kov = false;
    QString path;  // a copy of the records, which the read/write copy reads
    QByteArray bytes;
    FlexTable grid;  // the grid as that conversion left it
};

Reference makeReference(const Setup& setup, bool kov, int rows)
{
    Reference reference;
    reference.kov = kov;
    if (!convertOnce(setup, kov, rows).converted)
        throw RunStopped{1, std::string("the first conversion for the ") + configurationName(kov) + " failed"};
    reference.path = setup.place.path(kov ? QStringLiteral("reference_kov.txt") : QStringLiteral("reference_40.txt"));
    QFile::remove(reference.path);
    QFile::rename(setup.output, reference.path);
    reference.bytes = fileBytes(reference.path);
    reference.grid = setup.forms.frmImportFileDisplay().MSFlexVantirIN->table();
    return reference;
}

bool keepOutputs(const std::vector<Reference>& references, const QString& folder)
{
    QDir().mkpath(folder);
    bool kept = true;
    for (const Reference& reference : references) {
        const QString name = reference.kov ? QStringLiteral("kov-configuration") : QStringLiteral("40-characteristics");
        QFile records(folder + QLatin1Char('/') + name + QStringLiteral(".records.txt"));
        kept = records.open(QIODevice::WriteOnly) && records.write(reference.bytes) == reference.bytes.size() && kept;
        QFile grid(folder + QLatin1Char('/') + name + QStringLiteral(".grid.txt"));
        kept = grid.open(QIODevice::WriteOnly) && kept;
        for (int r = 0; r < reference.grid.rowCount() && kept; ++r) {
            const std::string_view row = reference.grid.row(r);
            kept = grid.write(row.data(), qint64(row.size())) == qint64(row.size()) && grid.write("\n", 1) == 1;
        }
    }
    return kept;
}

// The figures of one configuration with one set of CPUs, round by round.
struct Series {
    const Reference* reference = nullptr;
    bool oneCpu = false;
    std::vector<Cost> conversion, write, copy;
    double mostBeyond = 0;  // of the rounds the kernel took no pages from
    bool peaksReset = true;
    bool converted = true;
    bool identical = true;
    int pagesTakenRounds = 0;
    std::string pagesTaken;  // the last such round's reason
};

// The verdict on memory figures read from resident memory: none when in every conversion the
// kernel took pages from the process, as each figure may then be lower than what it took.
Verdict memoryVerdict(bool met, int pagesTakenRounds, int rounds)
{
    return pagesTakenRounds >= rounds ? Verdict::none : met ? Verdict::met
                                                            : Verdict::missed;
}

// Whether every baseline of a series wrote its bytes: a failed one has no time to set beside.
bool baselinesWrote(const Series& s)
{
    const auto wrote = [](const Cost& cost) { return cost.wall >= 0; };
    return std::all_of(s.copy.begin(), s.copy.end(), wrote) && std::all_of(s.write.begin(), s.write.end(), wrote);
}

// The verdict on a series' time target. Pinned to one CPU it is always had; with all CPUs it is
// wall time, and busy says why the machine gave none.
Verdict timeVerdict(const Series& s, double ratio, const std::string& busy, const std::string& pagesTaken)
{
    if (!baselinesWrote(s))
        return Verdict::missed;
    if ((!s.oneCpu && !busy.empty()) || !pagesTaken.empty())
        return Verdict::none;
    return ratio <= (s.oneCpu ? kOneCpuTarget : kAllCpusTarget) ? Verdict::met : Verdict::missed;
}

// Why the kernel's taking pages may have decided a series' median time, or empty: it took pages
// from the process in half its conversions or more, and reading dropped code back costs
// processor time the code did not ask for. Fewer such rounds cannot move the median far.
std::string pagesTakenFromMost(const Series& s)
{
    if (s.pagesTakenRounds * 2 < int(s.conversion.size()))
        return {};
    return "in " + std::to_string(s.pagesTakenRounds) + " of " + std::to_string(s.conversion.size()) + " rounds "
           + s.pagesTaken;
}

// Prints a series and adds its verdicts to outcome.
void report(const Series& s, int rows, const std::string& busy, Outcome& outcome)
{
    double Cost::*const judged = s.oneCpu ? &Cost::processor : &Cost::wall;
    const double target = s.oneCpu ? kOneCpuTarget : kAllCpusTarget;
    const double ratio = medianRatio(s.conversion, s.copy, judged);
    const std::string pagesTaken = pagesTakenFromMost(s);
    const Verdict time = timeVerdict(s, ratio, busy, pagesTaken);
    const Verdict memory = s.peaksReset ? memoryVerdict(s.mostBeyond < kMemoryTargetMegabytes, s.pagesTakenRounds,
                                                        int(s.conversion.size()))
                                        : Verdict::missed;
    std::printf(
        "%-18s %-8s %7d rows %6.1f MB, medians wall/processor s: convert %.3f/%.3f  read/write copy %.3f/%.3f  "
        "one write (the floor) %.3f/%.3f\n",
        configurationName(s.reference->kov), s.oneCpu ? "one CPU" : "all CPUs", rows,
        double(s.reference->bytes.size()) / 1e6, median(s.conversion, &Cost::wall),
        median(s.conversion, &Cost::processor), median(s.copy, &Cost::wall), median(s.copy, &Cost::processor),
        median(s.write, &Cost::wall), median(s.write, &Cost::processor));
    const std::string verdict = time == Verdict::none  ? "NO VERDICT: " + (pagesTaken.empty() ? busy : pagesTaken)
                                : time == Verdict::met ? "<= " + QString::number(target, 'f', 2).toStdString()
                                                       : "MISSED: > " + QString::number(target, 'f', 2).toStdString() + " !";
    std::printf(
        "%27s convert/copy wall %4.2f, processor %4.2f; %s %4.2f %s  convert/write wall %4.2f, processor %4.2f  "
        "memory beyond the grid and its new bytes %5.1f MB%s%s%s%s%s\n",
        "", medianRatio(s.conversion, s.copy, &Cost::wall), medianRatio(s.conversion, s.copy, &Cost::processor),
        s.oneCpu ? "by processor time" : "by wall time", ratio, verdict.c_str(),
        medianRatio(s.conversion, s.write, &Cost::wall), medianRatio(s.conversion, s.write, &Cost::processor),
        s.mostBeyond, memory == Verdict::none ? " (NO VERDICT: in every round " : "",
        memory == Verdict::none ? (s.pagesTaken + ")").c_str() : s.peaksReset ? ""
                                                                              : ", PEAK NOT RESET",
        s.converted ? "" : ", A CONVERSION FAILED",
        s.identical ? "" : ", OUTPUT DIFFERS FROM THE FIRST CONVERSION", baselinesWrote(s) ? "" : ", A BASELINE FAILED");
    if (!s.oneCpu)
        std::printf("%27s the copy: wall over processor time %.2f in its median round; median over fastest round %.2fx by wall "
                    "time, %.2fx by processor time\n",
                    "", waitingOverWork(s.copy), spread(s.copy, &Cost::wall), spread(s.copy, &Cost::processor));
    if (memory != Verdict::none && s.pagesTakenRounds > 0)
        std::printf("%27s memory beyond the grid of %zu rounds; in %d %s\n", "",
                    s.conversion.size() - std::size_t(s.pagesTakenRounds), s.pagesTakenRounds, s.pagesTaken.c_str());
    outcome.add(time);
    outcome.add(memory);
    outcome.add(s.converted && s.identical);
}

void convertInRound(const Setup& setup, Series& s, int rows)
{
    const Measured m = convertOnce(setup, s.reference->kov, rows);
    s.conversion.push_back(m.cost);
    if (m.pagesTaken.empty()) {
        s.mostBeyond = std::max(s.mostBeyond, m.beyondGrid);
    } else {
        ++s.pagesTakenRounds;
        s.pagesTaken = m.pagesTaken;
    }
    s.peaksReset = s.peaksReset && m.peakReset;
    s.converted = s.converted && m.converted;
    s.identical = s.identical && sameFile(setup.output, s.reference->bytes)
                  && setup.forms.frmImportFileDisplay().MSFlexVantirIN->table() == s.reference->grid;
    QFile::remove(setup.output);
}

// Why the rounds with all CPUs give no wall-time verdict, or empty: other work on the CPUs while
// they ran, or the copy waiting for a CPU in a series of all CPUs. The conversion wants a CPU for
// each record maker and one for its writer.
std::string busyForAllCpus(const std::vector<Series>& series, const OtherWork& other, const Cpus& cpus)
{
    for (const Series& s : series) {
        if (s.oneCpu)
            continue;
        const std::string reason = busyMachine(other, cpus, machineRecordMakers() + 1, s.copy);
        if (!reason.empty())
            return reason;
    }
    return {};
}

// Rounds of every configuration with all CPUs and with one. Each round takes the series in a new
// random order, and within each the conversion and its two baselines in a new random order.
void timeConversions(const Setup& setup, const std::vector<Reference>& references, int rows, const Cpus& cpus,
                     std::mt19937& random, Outcome& outcome)
{
    std::vector<Series> series;
    for (bool oneCpu : {false, true})
        for (const Reference& reference : references)
            series.push_back({&reference, oneCpu, {}, {}, {}, 0, true, true, true, 0, {}});
    std::vector<Series*> order;
    for (Series& s : series)
        order.push_back(&s);
    OtherWork other;  // beside the rounds with all CPUs
    for (int round = 0; round < kRounds; ++round) {
        std::shuffle(order.begin(), order.end(), random);
        for (Series* s : order) {
            if (s->oneCpu && !cpus.pinToOne())
                std::fprintf(stderr, "convert_bench: could not pin to one CPU\n");
            const OtherWorkWatch watch(cpus);
            std::array<std::function<void()>, 3> steps = {
                [&] { convertInRound(setup, *s, rows); },
                [&] { s->copy.push_back(readWriteCopy(setup.place, s->reference->path)); },
                [&] { s->write.push_back(oneWrite(setup.place, s->reference->bytes)); },
            };
            std::shuffle(steps.begin(), steps.end(), random);
            for (const auto& step : steps)
                step();
            cpus.unpin();
            if (!s->oneCpu)
                other += watch.elapsed();
        }
    }
    std::printf("other work kept %.2f of %d CPUs busy on average during the rounds with all CPUs\n", other.cpus(),
                cpus.count());
    const std::string busy = busyForAllCpus(series, other, cpus);
    for (const Series& s : series)
        report(s, rows, busy, outcome);
}

// The conversion alone with 0 to 6 record makers (kMakerCounts), the rounds taking them in a new
// random order each; no time target, but with each it must convert, write the reference's records
// and leave the reference's grid.
bool timeRecordMakers(const Workplace& place, int rows, const Reference& reference, std::mt19937& random)
{
    const FlexTable grid = generateGrid(place, rows);
    KovConversionInput input;
    input.columnCount = 50;
    input.mapping = kMapping;
    input.activityIdFiller = kActivityIdFiller;
    input.configuration = {reference.kov, activityValues()};
    input.detailsFilePath = place.path(QStringLiteral("marrowfen/characteristics/bench.txt"));
    input.outputPath = place.path(QStringLiteral("makers.txt"));
    std::array<std::vector<double>, kMakerCounts.size()> seconds;
    std::array<std::size_t, kMakerCounts.size()> order;
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    bool same = true;
    for (int round = 0; round < kMakerRounds; ++round) {
        std::shuffle(order.begin(), order.end(), random);
        for (const std::size_t k : order) {
            const int makers = kMakerCounts[k];
            FlexTable rewritten = grid;
            input.grid = &rewritten;
            input.recordMakers = makers;
            QFile::remove(input.outputPath);
            if (!place.inMemory)
                ::sync();
            const Stopwatch watch;
            const KovConversionResult result = convertToKov(input, &rewritten);
            seconds[k].push_back(watch.elapsed().wall);
            const char* const fault = !result.ok                                     ? "CONVERSION FAILED"
                                      : !sameFile(input.outputPath, reference.bytes) ? "RECORDS DIFFER FROM THE REFERENCE"
                                      : !(rewritten == reference.grid)               ? "GRID DIFFERS FROM THE REFERENCE"
                                                                                     : nullptr;
            if (fault) {
                same = false;
                std::printf("%s with %d record makers: %s %s\n", configurationName(reference.kov), makers, fault,
                            qPrintable(result.error));
            }
            QFile::remove(input.outputPath);
        }
    }
    std::printf("%-18s record makers (this machine picks %d), wall s:", configurationName(reference.kov),
                machineRecordMakers());
    for (std::size_t k = 0; k < seconds.size(); ++k)
        std::printf("  %d: %.3f", kMakerCounts[k], median(seconds[k]));
    std::printf("; %s\n", same ? "the reference's records and grid with each" : "NOT THE REFERENCE'S OUTPUT WITH EACH");
    return same;
}

// One conversion at a size, for its memory alone. What the grid takes for its new bytes is held
// to a target where they are many enough that pages already in use do not hide them. Both figures
// come from resident memory, which the kernel lowers when it takes pages from the process: then
// they have no verdict.
Verdict measureMemory(const Setup& setup, int rows)
{
    const Measured m = convertOnce(setup, false, rows);
    QFile::remove(setup.output);
    const double growth = (m.convertedGrid - m.loadedGrid) / m.rowsGrew;
    const bool growthTargeted = rows >= 650000;
    const bool trusted = m.pagesTaken.empty();
    const bool growthMet = !growthTargeted || growth <= kGrowthTarget;
    const bool beyondMet = m.beyondGrid < kMemoryTargetMegabytes;
    const QString withheld = trusted ? QString() : QStringLiteral("NO VERDICT: ");
    const QString growthFigure =
        growthTargeted ? QStringLiteral(", the grid %1x that (%2)")
                             .arg(growth, 0, 'f', 2)
                             .arg(withheld + (growthMet ? QStringLiteral("<= 1.2") : QStringLiteral("MISSED: > 1.2")))
                       : QString();
    std::printf(
        "%-18s %-8s %7d rows  file %6.1f MB  grid %6.1f MB (%4.2fx the file), converted %6.1f MB (%4.2fx)  "
        "rows grew %5.1f MB%s  memory beyond the grid and its new bytes %5.1f MB%s%s\n",
        configurationName(false), "all CPUs", rows, m.fileMegabytes, m.loadedGrid, m.loadedGrid / m.fileMegabytes,
        m.convertedGrid, m.convertedGrid / m.fileMegabytes, m.rowsGrew, qPrintable(growthFigure), m.beyondGrid,
        trusted ? (beyondMet ? "" : " (MISSED: >= 16)") : " (NO VERDICT)", m.peakReset ? "" : ", PEAK NOT RESET");
    if (!trusted)
        std::printf("%27s no verdict on memory: %s\n", "", m.pagesTaken.c_str());
    if (!m.converted || !m.peakReset)
        return Verdict::missed;
    return memoryVerdict(growthMet && beyondMet, trusted ? 0 : 1, 1);
}

// The run, once its folder is made; a step it cannot go on without throws RunStopped.
int run(const Workplace& place, int rows, bool sizeGiven, const QString& outputsFolder, unsigned seed)
{
    QDir(place.dir->path()).mkpath(QStringLiteral("marrowfen/kovoutfiles"));
    detailsFile(place.path(QStringLiteral("marrowfen")));
    Forms forms(place.dir->path(), QStringLiteral("marrowfen-bench-no-source"));
    const Setup setup{place, forms, place.path(QStringLiteral("marrowfen/kovoutfiles/bench.txt"))};
    const Cpus cpus;
    const Stopwatch watch;
    std::mt19937 random(seed);
    const double storageBefore = storageWrites(), writtenBefore = ioCount("wchar:");

    std::printf(
        "convert_bench: %d result columns, records = rows x %d; %d CPUs; %d rounds in random order "
        "(--seed %u replays it); load average %s\n",
        kResultColumns, kResultColumns, cpus.count(), kRounds, seed, loadAverage().c_str());
    if (place.inMemory)
        std::printf("files in %s, which is memory-backed\n", qPrintable(place.dir->path()));
    else
        std::printf("files in %s: NO MEMORY-BACKED FOLDER, so disk write-back may swing the times\n",
                    qPrintable(place.dir->path()));

    std::vector<Reference> references;
    for (bool kov : {true, false})
        references.push_back(makeReference(setup, kov, rows));
    if (!outputsFolder.isEmpty() && !keepOutputs(references, outputsFolder))
        throw RunStopped{2, "could not write into " + outputsFolder.toStdString()};
    Outcome outcome;
    timeConversions(setup, references, rows, cpus, random, outcome);
    for (const Reference& reference : references)
        outcome.add(timeRecordMakers(place, rows, reference, random));
    references.clear();
    if (!sizeGiven)
        for (int memoryRows : {10000, 650000})
            outcome.add(measureMemory(setup, memoryRows));
    std::printf("this run wrote %.2f GB to storage and passed %.2f GB to write calls\n",
                (storageWrites() - storageBefore) / 1e9, (ioCount("wchar:") - writtenBefore) / 1e9);
    std::printf("load average %s; took %.0f s; %s\n", loadAverage().c_str(), watch.elapsed().wall, outcome.summary());
    return outcome.exitStatus();
}

}  // namespace

int main(int argc, char** argv)
{
    int rows = 100000;
    bool sizeGiven = false;
    QString outputsFolder;
    unsigned seed = std::random_device{}();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--keep-outputs") == 0 && i + 1 < argc) {
            outputsFolder = QString::fromLocal8Bit(argv[++i]);
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            seed = unsigned(std::strtoul(argv[++i], nullptr, 10));
        } else {
            rows = std::atoi(argv[i]);
            sizeGiven = true;
        }
    }
    if (rows <= 0) {
        std::fprintf(stderr, "usage: convert_bench [rows] [--keep-outputs FOLDER] [--seed N]\n");
        return 2;
    }
    const Workplace place = workplace();
    return runInFolder("convert_bench", argc, argv, *place.dir,
                       [&] { return run(place, rows, sizeGiven, outputsFolder, seed); });
}
