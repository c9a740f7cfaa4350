#pragma once

// Steps that depend on the running user's rights run as a user who is not root: root may
// write any file. When the tests run as root, the step runs in a child process that has become
// the user nobody; the parent checks what it left.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include "support/childanswer.h"

#include <functional>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

// The user a step runs as: this process's own when it is not root, else nobody.
inline uid_t unprivilegedUser()
{
    if (::geteuid() != 0)
        return ::geteuid();
    const passwd* nobody = ::getpwnam("nobody");
    return nobody ? nobody->pw_uid : uid_t(65534);
}

// Gives the file to the unprivileged user, as a file of their own, with the permissions.
inline bool giveToUnprivilegedUser(const QString& hostPath, QFileDevice::Permissions permissions)
{
    return ::chown(QFile::encodeName(hostPath).constData(), unprivilegedUser(), gid_t(-1)) == 0 &&
           QFile::setPermissions(hostPath, permissions);
}

// Lets everyone pass through each folder from `from` down to `folder` and write in `folder`.
inline bool letEveryoneWriteIn(const QString& from, const QString& folder)
{
    const QFileDevice::Permissions pass = QFileDevice::Permissions(0x7755);
    const QFileDevice::Permissions write = QFileDevice::Permissions(0x7777);
    bool ok = QFile::setPermissions(folder, write);
    for (QDir up(folder); up.cdUp() && up.absolutePath().startsWith(from);)
        ok = QFile::setPermissions(up.absolutePath(), pass) && ok;
    return ok;
}

// The notice of a save refused over a file the running user may not write.
inline QString notWritableRefusal(const QString& drivePath)
{
    return QStringLiteral("Could not write the file \"%1\": Existing file \"%1\" is not writable.").arg(drivePath);
}

// What the step returned, run as the unprivileged user; a text beginning "child:" when the
// child could not become that user or gave no answer within the time left to the test.
inline QString asUnprivilegedUser(const std::function<QString()>& step)
{
    if (::geteuid() != 0)
        return step();
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        return QStringLiteral("child: there is no user nobody");
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    return answerInChild(step, [uid, gid] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0 || ::geteuid() == 0)
            return QStringLiteral("child: could not become nobody");
        return QString();
    });
}
