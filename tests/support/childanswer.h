#pragma once

// A step run in a child process that is given the time left to the test: a step that would hang
// fails the test, saying so, instead of being ended by the run. The child answers with a text
// through a pipe.

#include <QByteArray>
#include <QString>

#include "support/testlimit.h"

#include <csignal>
#include <functional>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

// What the step returned in a child process; a text beginning "child:" when the child could not
// be made, beforeStep (run in the child first) said why it could not go on, or the child gave no
// answer within the time left to the test.
inline QString answerInChild(const std::function<QString()>& step, const std::function<QString()>& beforeStep = {})
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return QStringLiteral("child: no pipe");
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return QStringLiteral("child: no fork");
    }
    if (child == 0) {
        ::close(ends[0]);
        const QString refused = beforeStep ? beforeStep() : QString();
        const QByteArray answer = (refused.isEmpty() ? step() : refused).toUtf8();
        for (qsizetype done = 0; done < answer.size();) {
            const ssize_t written = ::write(ends[1], answer.constData() + done, size_t(answer.size() - done));
            if (written <= 0)
                break;
            done += written;
        }
        ::_exit(0);
    }
    ::close(ends[1]);
    QByteArray answer;
    bool answered = false;
    for (pollfd wait{ends[0], POLLIN, 0}; ::poll(&wait, 1, waitLeftMs()) > 0;) {
        char bytes[4096];
        const ssize_t got = ::read(ends[0], bytes, sizeof bytes);
        if (got <= 0) {
            answered = got == 0;
            break;
        }
        answer.append(bytes, got);
    }
    ::close(ends[0]);
    if (!answered)
        ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!answered || !WIFEXITED(status))
        return QStringLiteral("child: gave no answer");
    return QString::fromUtf8(answer);
}

// A child process running a step round after round (rounds 1 to lastRound, or for ever when it is
// 0), to be killed at a moment of the test's choosing.
struct RepeatingChild {
    pid_t pid = -1;           // -1 when the child could not be made
    bool firstStood = false;  // whether round 1 ended well before the call returned
};

// Starts the child and returns once its first round has ended.
inline RepeatingChild startRepeatingInChild(const std::function<bool(int round)>& step, int lastRound = 0)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return {};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        return {};
    }
    if (child == 0) {
        ::close(ready[0]);
        for (int round = 1; lastRound == 0 || round <= lastRound; ++round) {
            if (!step(round))
                ::_exit(3);
            if (round == 1 && ::write(ready[1], "1", 1) != 1)
                ::_exit(4);
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    char byte = 0;
    const bool stood = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    return {child, stood};
}
