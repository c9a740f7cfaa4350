#pragma once

// Another program holding the lock that configuration saves share: a child process that takes
// it and keeps it until this object goes, as a second Marrowfen stopped in the middle of a save
// would, or a stalled network mount.

#include <QFile>
#include <QString>

#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

class LockHolder {
public:
    explicit LockHolder(const QString& lockPath)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        child_ = ::fork();
        if (child_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::close(ready[0]);
            const int lock = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_CREAT, 0644);
            if (lock < 0 || ::flock(lock, LOCK_EX) != 0 || ::write(ready[1], "1", 1) != 1)
                ::_exit(3);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char byte = 0;
        holding_ = child_ > 0 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    ~LockHolder()
    {
        if (child_ <= 0)
            return;
        ::kill(child_, SIGKILL);
        int status = 0;
        ::waitpid(child_, &status, 0);
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    // Whether the child holds the lock.
    bool holding() const { return holding_; }

private:
    pid_t child_ = -1;
    bool holding_ = false;
};
