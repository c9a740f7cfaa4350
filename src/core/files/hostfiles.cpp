/*
 * Lists, checks, opens and deletes host files by the host's own name bytes, so a name that is not
 * UTF-8 still reaches the right file. Every check goes through stat or fstat and accepts only
 * regular files, so folders, pipes and devices are refused before any read could wait on them.
 * ReadableFile turns those bytes into a path a by-path reader can open. When the name cannot be
 * given as text, it holds a descriptor open for its own lifetime instead.
 */
#include "core/files/hostfiles.h"

#include "core/files/textfile.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Shared by isRegular and openRegularFile, so both refuse a non-regular file in the same words.
const QString notRegular = QStringLiteral("it is not a regular file (a folder, a pipe or a device cannot be read)");

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// stat follows symbolic links and opens nothing, so a pipe is refused without waiting for a
// writer.
bool isRegular(const QByteArray& hostPath, QString* error)
{
    struct stat info {};
    if (::stat(hostPath.constData(), &info) != 0) {
        if (error)
            *error = systemError(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        if (error)
            *error = notRegular;
        return false;
    }
    return true;
}
}  // namespace

QList<ListedFile> listRegularFiles(const QByteArray& hostFolder, const QString& pattern)
{
    QList<ListedFile> files;
    DIR* folder = ::opendir(hostFolder.constData());
    if (!folder)
        return files;
    // An empty pattern becomes "*", so it lists every regular file. Letter case is ignored in
    // matching.
    const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(pattern.isEmpty() ? QStringLiteral("*") : pattern),
                                   QRegularExpression::CaseInsensitiveOption);
    // A slash is added only when it is missing, so "dir" and "dir/" give the same paths.
    const QByteArray prefix = hostFolder.endsWith('/') ? hostFolder : hostFolder + '/';
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArray bytes(entry->d_name);
        if (bytes == "." || bytes == "..")
            continue;
        // The shown name may differ from the bytes, so later reads and deletes go by hostPath.
        ListedFile file{decodeUtf8OrWindows1252(bytes), prefix + bytes};  // shown name, own bytes
        // Checked in this order, stat runs only for names that passed the pattern and are not the
        // program's own temporaries.
        if (match.match(file.name).hasMatch() && !isProgramTemporaryName(file.name) && isRegular(file.hostPath, nullptr))
            files.append(std::move(file));
    }
    ::closedir(folder);
    // Names equal in any letter case are ordered by their raw bytes, so two such files keep a
    // stable order.
    std::sort(files.begin(), files.end(), [](const ListedFile& a, const ListedFile& b) {
        const int order = a.name.compare(b.name, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.hostPath < b.hostPath;
    });
    return files;
}

bool travelsAsText(const ListedFile& file)
{
    const qsizetype cut = file.hostPath.lastIndexOf('/');
    // Only the last path part is compared. A name read as Windows-1252 re-encodes to bytes other
    // than the host's, and a backslash would split the drive path, so either gives false.
    return !file.name.contains(QLatin1Char('\\')) && QFile::encodeName(file.name) == file.hostPath.mid(cut + 1);
}

bool checkRegularFile(const QByteArray& hostPath, QString* error) { return isRegular(hostPath, error); }

bool checkRegularFile(const QString& hostPath, QString* error)
{
    return isRegular(QFile::encodeName(hostPath), error);
}

bool removeHostFile(const QByteArray& hostPath, QString* error)
{
    if (::unlink(hostPath.constData()) == 0)
        return true;
    if (error)
        *error = errno == ENOENT ? QStringLiteral("it was not found") : systemError(errno);
    return false;
}

// path_ stays empty and error_ is set when the file is no regular file or cannot be opened, and
// ok() is then false.
ReadableFile::ReadableFile(const QByteArray& hostPath)
{
    if (!isRegular(hostPath, &error_))
        return;
    const QString text = QFile::decodeName(hostPath);
    // A name that round-trips through text is kept as a plain path, and no descriptor is held.
    if (QFile::encodeName(text) == hostPath) {
        path_ = text;
        return;
    }
    // Qt opens by UTF-8 names only; the descriptor's own path reaches any other name.
    descriptor_ = openRegularFile(hostPath, &error_);
    if (descriptor_ >= 0)
        path_ = QStringLiteral("/proc/self/fd/%1").arg(descriptor_);
}

int openRegularFile(const QByteArray& hostPath, QString* error)
{
    // O_NONBLOCK keeps the open itself from waiting on a pipe. fstat then checks the file that was
    // actually opened.
    const int descriptor = ::open(hostPath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        if (error)
            *error = systemError(errno);
        return -1;
    }
    struct stat info {};
    const bool regular = ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
    // Reads of a regular file never wait anyway; the flag only kept the open from waiting.
    if (!regular || ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0) {
        if (error)
            *error = regular ? systemError(errno) : notRegular;
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

bool openRegularFile(QFile& file, const QString& hostPath, QString* error)
{
    const int descriptor = openRegularFile(QFile::encodeName(hostPath), error);
    if (descriptor < 0)
        return false;
    // On success the QFile owns the descriptor and closes it. On failure it is closed here.
    if (file.open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
        return true;
    ::close(descriptor);
    if (error)
        *error = file.errorString();
    return false;
}

QString ReadableFile::failure(const QString& shownPath) const
{
    return QStringLiteral("The file %1 could not be read: %2.").arg(shownPath, error_);
}

ReadableFile::~ReadableFile()
{
    // The /proc path reaches the file only while this descriptor is open, so readers must open
    // path() before the object goes.
    if (descriptor_ >= 0)
        ::close(descriptor_);
}
