#pragma once

// What the benches measure with alike: wall and processor time, medians, the memory figures
// of /proc/self/status, the load average they print beside their figures, what other work did
// on the CPUs, the folder of a run's files, and how a run ends.

#include <QApplication>
#include <QFile>
#include <QString>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <ftw.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <sched.h>
#include <time.h>
#include <unistd.h>

struct Cost {
    double wall = -1;
    double processor = -1;  // every thread of the process, user and system
};

// Seconds passed and seconds of processor time this process used, since it was made. On a busy
// machine the processor time shows the work apart from the waiting.
class Stopwatch {
public:
    Cost elapsed() const { return {now(CLOCK_MONOTONIC) - wall_, now(CLOCK_PROCESS_CPUTIME_ID) - processor_}; }

private:
    static double now(clockid_t clock)
    {
        timespec t{};
        clock_gettime(clock, &t);
        return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
    }
    double wall_ = now(CLOCK_MONOTONIC);
    double processor_ = now(CLOCK_PROCESS_CPUTIME_ID);
};

inline double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

inline double lowest(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

// One time of each round: its wall time or its processor time.
inline std::vector<double> timesOf(const std::vector<Cost>& rounds, double Cost::*time)
{
    std::vector<double> times;
    for (const Cost& round : rounds)
        times.push_back(round.*time);
    return times;
}

// A memory figure of this process from /proc/self/status ("VmHWM", "VmRSS"), in kilobytes, or -1.
inline long statusKilobytes(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLong();
    return -1;
}

// The machine's count of the kernel's stalls on memory, from /proc/vmstat: a thread that wanted a
// huge page and found none free compacted memory itself (compact_stall, compact_fail), or took
// small pages instead (thp_fault_fallback...), or reclaimed memory itself (allocstall_...). Each
// costs the faulting thread's own processor time, tens of milliseconds at times, and comes in
// spells while other work holds most of the memory. The counters are the whole machine's: a stall
// elsewhere counts too.
class MemoryStalls {
public:
    static MemoryStalls now()
    {
        MemoryStalls stalls;
        std::FILE* vmstat = std::fopen("/proc/vmstat", "r");
        if (!vmstat) {
            stalls.known_ = false;
            return stalls;
        }
        char name[64];
        unsigned long long count = 0;
        while (std::fscanf(vmstat, "%63s %llu", name, &count) == 2)
            for (std::size_t i = 0; i < names.size(); ++i)
                if (std::strcmp(name, names[i]) == 0)
                    stalls.counts_[i] = count;
        std::fclose(vmstat);
        return stalls;
    }
    bool known() const { return known_; }
    bool any() const
    {
        return std::any_of(counts_.begin(), counts_.end(), [](unsigned long long count) { return count > 0; });
    }
    // The stalls since before.
    MemoryStalls operator-(const MemoryStalls& before) const
    {
        MemoryStalls since = *this;
        for (std::size_t i = 0; i < names.size(); ++i)
            since.counts_[i] -= std::min(counts_[i], before.counts_[i]);
        return since;
    }
    MemoryStalls& operator+=(const MemoryStalls& more)
    {
        known_ = known_ && more.known_;
        for (std::size_t i = 0; i < names.size(); ++i)
            counts_[i] += more.counts_[i];
        return *this;
    }
    // "compact_stall 12, thp_fault_fallback 3", or "none".
    std::string text() const
    {
        std::string text;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (counts_[i] > 0)
                text += (text.empty() ? "" : ", ") + std::string(names[i]) + " " + std::to_string(counts_[i]);
        return !known_ ? "unknown (no /proc/vmstat)" : text.empty() ? "none"
                                                                    : text;
    }

private:
    static constexpr std::array<const char*, 8> names = {
        "compact_stall", "compact_fail", "thp_fault_fallback", "thp_fault_fallback_charge",
        "allocstall_dma", "allocstall_dma32", "allocstall_normal", "allocstall_movable"};
    std::array<unsigned long long, names.size()> counts_{};
    bool known_ = true;
};

// Whether the kernel took memory from this process while something was measured, which leaves
// a figure of its resident memory (VmRSS, VmHWM) lower than what the work took: it swapped some
// out (VmSwap rose), dropped pages of mapped files, the program's own code among them (RssFile
// fell), or had to read dropped pages back (major faults). Made before, asked after.
class PagesTakenWatch {
public:
    PagesTakenWatch() : swap_(statusKilobytes("VmSwap")), files_(statusKilobytes("RssFile")), majorFaults_(majorFaults()) {}
    // Why a resident figure taken since is no measure, or empty.
    std::string taken() const
    {
        const long swap = statusKilobytes("VmSwap"), files = statusKilobytes("RssFile");
        const long faults = majorFaults();
        std::string reason;
        const auto add = [&reason](const std::string& more) { reason += (reason.empty() ? "" : ", ") + more; };
        if (swap > swap_)
            add("swapped out " + std::to_string(swap - swap_) + " kB");
        if (files < files_)
            add("dropped " + std::to_string(files_ - files) + " kB of mapped files");
        if (faults > majorFaults_)
            add(std::to_string(faults - majorFaults_) + " major faults");
        return reason.empty() ? reason : "the kernel took pages from the process (" + reason + ")";
    }

private:
    static long majorFaults()
    {
        rusage usage{};
        return ::getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_majflt : 0;
    }
    long swap_, files_, majorFaults_;
};

// Starts VmHWM again from the present size, so that a run's peak is its own.
inline bool resetPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

// The load averages over 1, 5 and 15 minutes.
inline std::string loadAverage()
{
    double averages[3] = {};
    if (getloadavg(averages, 3) != 3)
        return "unknown";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", averages[0], averages[1], averages[2]);
    return text;
}

// A single thread's wall time over its processor time, in its median round: above 1 by the time
// it waited for a CPU.
inline double waitingOverWork(const std::vector<Cost>& rounds)
{
    std::vector<double> ratios;
    for (const Cost& round : rounds)
        if (round.processor > 0)
            ratios.push_back(round.wall / round.processor);
    return ratios.empty() ? 0 : median(ratios);
}

// The median over the fastest round.
inline double spread(const std::vector<Cost>& rounds, double Cost::*time)
{
    const std::vector<double> times = timesOf(rounds, time);
    return times.empty() ? 0 : median(times) / lowest(times);
}

// Processor time that work other than this process took on the CPUs the process may use, over
// some stretches of wall time.
struct OtherWork {
    double processor = 0;
    double wall = 0;

    double cpus() const { return wall > 0 ? std::max(0.0, processor / wall) : 0; }
    OtherWork& operator+=(const OtherWork& more)
    {
        processor += more.processor;
        wall += more.wall;
        return *this;
    }
};

// The CPUs the process may use when it starts (its affinity mask), a pin to one of them, and what
// other work did on them.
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

    // Seconds these CPUs spent on any work, from /proc/stat: user, nice, system, irq and softirq;
    // not idle, waiting for I/O, or taken by the host (steal).
    double busySeconds() const
    {
        std::FILE* stat = std::fopen("/proc/stat", "r");
        if (!stat)
            return 0;
        unsigned long long ticks = 0;
        char line[512];
        while (std::fgets(line, sizeof line, stat)) {
            int cpu = -1;
            unsigned long long user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0;
            // A CPU's own line ("cpu3 ..."), not the machine's total ("cpu  ...").
            if (std::strncmp(line, "cpu", 3) == 0 && std::isdigit(static_cast<unsigned char>(line[3]))
                && std::sscanf(line, "cpu%d %llu %llu %llu %llu %llu %llu %llu", &cpu, &user, &nice, &system, &idle,
                               &iowait, &irq, &softirq)
                       == 8
                && cpu >= 0 && cpu < CPU_SETSIZE && CPU_ISSET(cpu, &all_))
                ticks += user + nice + system + irq + softirq;
        }
        std::fclose(stat);
        return double(ticks) / double(sysconf(_SC_CLK_TCK));
    }

private:
    cpu_set_t all_;
};

// Watches what work other than this process does on its CPUs from when it is made: their busy
// time less this process's own processor time, beside the wall time passed.
class OtherWorkWatch {
public:
    explicit OtherWorkWatch(const Cpus& cpus) : cpus_(cpus), busy_(cpus.busySeconds()) {}
    OtherWork elapsed() const
    {
        const Cost own = watch_.elapsed();
        return {cpus_.busySeconds() - busy_ - own.processor, own.wall};
    }

private:
    const Cpus& cpus_;
    double busy_;
    Stopwatch watch_;
};

// Why the machine is too busy for a verdict on a target that other work can flip, or empty: other
// work kept more of the process's CPUs busy than the threads timed leave free (with a quarter of a
// CPU to spare, for the system's own small work), or the baseline, a single thread, took more wall
// time than processor time in its median round, so it waited for a CPU. The bench's own threads
// are not other work: they are left out of both. The baseline's own time from round to round is
// no sign of a busy machine (the kernel finding memory for it swings it on a quiet one too),
// which is why each ratio is taken in one round.
inline std::string busyMachine(const OtherWork& other, const Cpus& cpus, int wanted, const std::vector<Cost>& baseline)
{
    constexpr double spare = 0.25;
    constexpr double mostWaiting = 1.1;
    const int free = cpus.count() - std::min(wanted, cpus.count());
    const double waited = waitingOverWork(baseline);
    char reason[200] = "";
    if (other.cpus() > free + spare)
        std::snprintf(reason, sizeof reason, "other work kept %.2f of %d CPUs busy, leaving fewer than the %d wanted",
                      other.cpus(), cpus.count(), std::min(wanted, cpus.count()));
    else if (waited > mostWaiting)
        std::snprintf(reason, sizeof reason, "the baseline's wall time is %.2fx its processor time in its median round (more than %.2fx)",
                      waited, mostWaiting);
    return reason;
}

// A bench's verdict on one target. A wall-time figure taken while other work held the CPUs says
// more about that work than about the code, so such a target gets no verdict rather than a
// pass or a miss that the next run may turn round.
enum class Verdict { met,
                     missed,
                     none };

// What a run ends with: any miss outweighs a target left without a verdict.
class Outcome {
public:
    void add(Verdict verdict)
    {
        if (verdict == Verdict::missed || (verdict == Verdict::none && verdict_ == Verdict::met))
            verdict_ = verdict;
    }
    void add(bool met) { add(met ? Verdict::met : Verdict::missed); }
    const char* summary() const
    {
        return verdict_ == Verdict::met ? "targets met" : verdict_ == Verdict::missed ? "TARGETS MISSED"
                                                                                      : "NO VERDICT on a target, the others met";
    }
    // 0: every target met; 1: a target missed; 3: no target missed, but one had no verdict. (2 is
    // left to a bench that cannot measure at all.)
    int exitStatus() const { return verdict_ == Verdict::met ? 0 : verdict_ == Verdict::missed ? 1
                                                                                               : 3; }

private:
    Verdict verdict_ = Verdict::met;
};

// A step the run cannot go on without failed. It is thrown to main, so that every destructor on
// the way runs and the run's folder goes.
struct RunStopped {
    int exitStatus;  // 1: what is measured failed (a load, a conversion), a miss; 2: the run could not be set up
    std::string reason;
};


// A folder for a run's files, made in parent and removed with all it holds when the run ends: by
// its destructor, and should the bench end otherwise (a crash, a signal, an exit that skips the
// destructors) by a small process forked for it, which waits for the bench's end on a pipe that
// only the bench holds open. Make it before any thread starts. keep: left in place, unguarded.
class RunFolder {
public:
    RunFolder(const QString& parent, const char* prefix, bool keep) : keep_(keep)
    {
        std::string name = QFile::encodeName(parent).toStdString() + "/" + prefix + "-XXXXXX";
        if (!::mkdtemp(name.data()))
            return;
        path_ = name;
        int ends[2];
        if (keep_ || ::pipe2(ends, O_CLOEXEC) != 0)
            return;
        guard_ = ::fork();
        if (guard_ == 0) {
            ::close(ends[1]);
            guard(ends[0]);
        }
        ::close(ends[0]);
        pipe_ = ends[1];
    }
    ~RunFolder()
    {
        if (!keep_ && !path_.empty())
            removeTree(path_.c_str());
        if (pipe_ >= 0)
            ::close(pipe_);
        if (guard_ > 0)
            ::waitpid(guard_, nullptr, 0);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    bool isValid() const { return !path_.empty(); }
    QString path() const { return QFile::decodeName(path_.c_str()); }
    QString filePath(const QString& name) const { return path() + QLatin1Char('/') + name; }

private:
    static void removeTree(const char* path)
    {
        const auto removeEntry = [](const char* entry, const struct stat*, int, FTW*) {
            ::remove(entry);
            return 0;
        };
        ::nftw(path, removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
    // The forked process: out of the bench's session and deaf to the signals that end it, it waits
    // until the bench has ended, then removes the folder.
    [[noreturn]] void guard(int benchEnd) const
    {
        ::setsid();
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE})
            ::signal(signal, SIG_IGN);
        const int null = ::open("/dev/null", O_RDWR);
        for (int stream = 0; stream < 3 && null >= 0; ++stream)
            ::dup2(null, stream);
        char byte;
        while (::read(benchEnd, &byte, 1) < 0 && errno == EINTR) {
        }
        removeTree(path_.c_str());
        ::_exit(0);
    }

    std::string path_;
    bool keep_;
    pid_t guard_ = -1;
    int pipe_ = -1;
};

// A bench's run in folder, made before (see RunFolder), with the application it needs. A run that
// a failed step stopped says why and ends with that step's exit status; the folder goes either way.
inline int runInFolder(const char* bench, int& argc, char** argv, const RunFolder& folder, const std::function<int()>& run)
{
    if (!folder.isValid()) {
        std::fprintf(stderr, "%s: could not make a folder for its files\n", bench);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        return run();
    } catch (const RunStopped& stop) {
        std::fprintf(stderr, "%s: %s\n", bench, stop.reason.c_str());
        std::printf("load average %s; %s\n", loadAverage().c_str(),
                    stop.exitStatus == 1 ? "TARGETS MISSED" : "could not set up the run");
        return stop.exitStatus;
    }
}
