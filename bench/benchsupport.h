#pragma once

// What the benches measure with alike: wall and processor time, medians, the memory figures
// of /proc/self/status, the load average they print beside their figures, and how a run ends.

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <time.h>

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

// The load average over the last minute, or -1.
inline double recentLoad()
{
    double average = -1;
    return getloadavg(&average, 1) == 1 ? average : -1;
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

// Why the machine is too busy for a wall-time verdict, or empty: the load average, less the bench's
// own thread, leaves fewer CPUs free than the work timed wants, or the baseline, a single thread,
// took more wall time than processor time in its median round, so it waited for a CPU. Its own
// time from round to round is no sign of a busy machine: on a quiet one a copy into memory-backed
// files took up to half as long again in its median round as in its fastest, in processor time as
// much as in wall time (the kernel finding memory), which is why each ratio is taken in one round.
inline std::string busyMachine(double load, int cpus, int wanted, const std::vector<Cost>& baseline)
{
    constexpr double mostWaiting = 1.1;
    const double waited = waitingOverWork(baseline);
    char reason[160] = "";
    if (load - 1 > cpus - wanted)
        std::snprintf(reason, sizeof reason, "load average %.2f leaves fewer than %d of %d CPUs free", load, wanted, cpus);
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
