#pragma once

// What the benches measure with alike: wall and processor time, medians, the memory figures
// of /proc/self/status, and the load average they print beside their figures.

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
