#include "core/files/filestogether.h"

#include "core/host/busypointer.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A note holds the new bytes of every file, so it is bounded by what a change may write.
constexpr qint64 noteSizeLimit = qint64(64) << 20;

// Notes of earlier versions are dropped as unreadable: those of 0x4d464e31 named whole paths and
// recorded nothing of the files before, those of 0x4d464e32 carried no check of their bytes.
constexpr quint32 noteMark = 0x4d464e33;

ChangeStepWatcher stepWatcher = nullptr;

void stepDone(ChangeStep step)
{
    if (stepWatcher)
        stepWatcher(step);
}

QString nothingChanged()
{
    return QStringLiteral(" Nothing was changed.");
}

QByteArray hashOf(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// A descriptor closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

// A file's bytes as found: none when it is not there, refused when it is no regular file within
// the size limit. Opened as the clean-up opens leftovers: no link followed, no wait on a pipe.
struct FoundFile {
    enum { Missing, Read, Refused } found = Missing;
    QByteArray bytes;
    QString reason;  // with Refused
};

FoundFile readFrom(int descriptor)
{
    struct stat info {};
    if (::fstat(descriptor, &info) != 0)
        return {FoundFile::Refused, {}, systemReason(errno)};
    if (!S_ISREG(info.st_mode))
        return {FoundFile::Refused, {}, QStringLiteral("it is not a regular file")};
    if (info.st_size > noteSizeLimit)
        return {FoundFile::Refused, {}, QStringLiteral("it is larger than %1 bytes").arg(noteSizeLimit)};
    QByteArray bytes(qsizetype(info.st_size) + 1, Qt::Uninitialized);  // one more shows a file that grew
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(descriptor, bytes.data() + done, size_t(bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {FoundFile::Refused, {}, systemReason(errno)};
        if (got == 0)
            break;
        done += got;
    }
    if (done > info.st_size)
        return {FoundFile::Refused, {}, QStringLiteral("it grew while it was read")};
    bytes.truncate(done);
    return {FoundFile::Read, bytes, {}};
}

FoundFile readFile(const QString& hostPath)
{
    const Descriptor file(openWithoutFollowing(hostPath, O_RDONLY));
    if (file.get() < 0)
        return {errno == ENOENT ? FoundFile::Missing : FoundFile::Refused, {}, systemReason(errno)};
    return readFrom(file.get());
}

// How long a change waits for another program's change to end before it is refused: a save
// takes a moment, so a lock held longer belongs to a program that stopped or a mount that stalled.
constexpr std::chrono::milliseconds lockWaitLimit{5000};
constexpr std::chrono::milliseconds lockRetryPause{20};

// Why a change cannot be made now, as a change is refused for it and as a note left meanwhile is
// told of ("is still unfinished, as ...").
struct Obstruction {
    QString refusal;
    QString clause;
};

// The lock file is the program's own, hidden from the user: no text names it.
Obstruction lockHeld()
{
    return {QStringLiteral("Another program is saving a configuration just now; try again when it is done.")
                + nothingChanged(),
            QStringLiteral("another program is saving a configuration just now")};
}

Obstruction lockFailed(const QString& reason)
{
    return {QStringLiteral("Could not make sure that no other program saves a configuration at the same time: %1")
                    .arg(asSentence(reason))
                + nothingChanged(),
            QStringLiteral("it could not be made sure that no other program saves a configuration at the same time "
                           "(%1)")
                .arg(reason)};
}

QString noteUnreadable(const QString& reason)
{
    return QStringLiteral("its note cannot be read (%1)").arg(reason);
}

// The lock that one change at a time holds, a file beside the notes. It is opened for reading
// only, so that a lock file one user made serves every user who may write the folder. Where the
// folder does not support locks the change goes on without one.
class ChangeLock {
public:
    // Why the lock cannot be had, or nullopt once it is held.
    std::optional<Obstruction> take(const QString& noteFolder)
    {
        const QString path = QDir(noteFolder).filePath(changeLockFileName());
        file_ = std::make_unique<Descriptor>(openWithoutFollowing(path, O_RDONLY | O_CREAT, 0666));
        struct stat info {};
        if (file_->get() < 0 || ::fstat(file_->get(), &info) != 0)
            return lockFailed(systemReason(errno));
        if (!S_ISREG(info.st_mode))
            return lockFailed(QStringLiteral("the lock beside the configurations is not a regular file"));
        const int failure = lockFailureWithinLimit();
        if (failure == EWOULDBLOCK)
            return lockHeld();
        if (failure != 0 && failure != ENOLCK)
            return lockFailed(systemReason(failure));
        return std::nullopt;
    }

private:
    // Waits for the lock under the busy pointer, a bounded time; the errno value of a failure.
    int lockFailureWithinLimit() const
    {
        int failure = lockFailure(file_->get());
        if (failure != EWOULDBLOCK)
            return failure;
        const BusyPointer busy;
        const auto giveUp = std::chrono::steady_clock::now() + lockWaitLimit;
        while (failure == EWOULDBLOCK && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(lockRetryPause);
            failure = lockFailure(file_->get());
        }
        return failure;
    }

    std::unique_ptr<Descriptor> file_;
};

// What a file held before a change: nothing, or bytes of this hash.
struct Before {
    bool present = false;
    QByteArray hash;

    bool matches(const FoundFile& file) const
    {
        if (file.found == FoundFile::Missing)
            return !present;
        return file.found == FoundFile::Read && present && hashOf(file.bytes) == hash;
    }
};

struct NoteOfChange {
    QString fileName;
    QList<Before> before;
    QList<QByteArray> contents;
};

// A note ends in the hash of all its bytes before it, so that a note damaged since it was written
// is never acted on.
constexpr qsizetype noteCheckSize = 32;

QByteArray noteOf(const NoteOfChange& change)
{
    QByteArray note;
    {
        QDataStream out(&note, QIODevice::WriteOnly);
        out << noteMark << change.fileName << qint32(change.contents.size());
        for (qsizetype i = 0; i < change.contents.size(); ++i)
            out << change.before[i].present << change.before[i].hash << change.contents[i];
    }
    note.append(hashOf(note));
    return note;
}

// The change a note holds; nullopt when it fails its check, cannot be read whole or is of an
// earlier version.
std::optional<NoteOfChange> readNote(const QByteArray& note)
{
    if (note.size() < noteCheckSize)
        return std::nullopt;
    const QByteArray held = QByteArray::fromRawData(note.constData(), note.size() - noteCheckSize);
    if (QByteArrayView(hashOf(held)) != QByteArrayView(note).last(noteCheckSize))
        return std::nullopt;
    QDataStream in(held);
    quint32 mark = 0;
    qint32 count = 0;
    NoteOfChange change;
    in >> mark >> change.fileName >> count;
    if (mark != noteMark || count < 0)
        return std::nullopt;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        Before before;
        QByteArray content;
        in >> before.present >> before.hash >> content;
        change.before.append(before);
        change.contents.append(content);
    }
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return change;
}

// A name that stays inside the folder it is joined to, and is none of the program's own files.
bool isBareName(const QString& name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(QChar(0)) &&
           !isProgramTemporaryName(name) && name != changeLockFileName();
}

// Files to replace with their new content, and what each held before, to put it back.
struct Replacement {
    QStringList shownPaths;  // as the caller named them, for messages
    QStringList targets;  // the files written, links followed
    QList<QByteArray> contents;
    std::vector<std::optional<QByteArray>> earlier;
};

// A file back to what it held before (removed when there was none); false when it cannot be.
bool putBack(const QString& hostPath, const std::optional<QByteArray>& earlier)
{
    if (!earlier)
        return QFile::remove(hostPath) || !QFile::exists(hostPath);
    return replaceFileWhole(hostPath, *earlier).ok;
}

using Asides = std::vector<std::unique_ptr<HeldTemporaryFile>>;

void dropAsides(Asides& asides)
{
    for (auto& aside : asides)
        aside->remove();
}

// Writes each new content aside in its target's folder; false with the error naming the file.
bool writeAsides(const Replacement& replacement, Asides& asides, QString* error)
{
    QString reason;
    for (qsizetype i = 0; i < replacement.targets.size(); ++i) {
        const QString folder = folderOf(replacement.targets[i]);
        removeLeftoverTemporaries(folder);
        asides.push_back(std::make_unique<HeldTemporaryFile>());
        if (!writeAside(*asides.back(), folder, replacement.contents[i], &reason)) {
            dropAsides(asides);
            *error = fileError(QStringLiteral("write"), replacement.shownPaths[i], reason) + nothingChanged();
            return false;
        }
    }
    return true;
}

// Puts the asides in place; when one fails, puts back what had been replaced.
WriteResult placeAsides(const Replacement& replacement, Asides& asides)
{
    QString reason;
    for (qsizetype i = 0; i < replacement.targets.size(); ++i) {
        if (asides[i]->putInPlace(replacement.targets[i], &reason)) {
            stepDone(ChangeStep::FilePlaced);
            continue;
        }
        const QString failed = fileError(QStringLiteral("write"), replacement.shownPaths[i], reason);
        dropAsides(asides);
        QStringList notBack;
        for (qsizetype j = 0; j < i; ++j)
            if (!putBack(replacement.targets[j], replacement.earlier[j]))
                notBack << replacement.shownPaths[j];
        if (notBack.isEmpty())
            return {false, failed + nothingChanged()};
        return {
            false,
            failed + QStringLiteral(" %1 could not be put back as it was.").arg(notBack.join(QStringLiteral(", ")))};
    }
    return {};
}

// Whether a change follows a symbolic link where its file lies. A save the user makes does, as
// any save; the finishing of a note does not, so that it never writes outside its folders.
enum class Links {
    Followed,
    NotFollowed,
};

bool isSymbolicLink(const QString& hostPath)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(hostPath).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

// The replacement of the files named in each folder, each as found now; false with the error.
bool findTargets(const QStringList& hostFolders, const QString& fileName, Links links, Replacement& replacement,
                 QString* error)
{
    for (const QString& folder : hostFolders) {
        const QString path = QDir(folder).filePath(fileName);
        const QString target = links == Links::Followed ? fileToReplace(path) : path;
        const FoundFile found = readFile(target);
        if (found.found == FoundFile::Refused) {
            *error = QStringLiteral("The file \"%1\" cannot be read: %2 Nothing was written.")
                         .arg(path, asSentence(found.reason));
            return false;
        }
        // Refused before anything is written, so that nothing has to be put back.
        if (const QString notWritable = notWritableReason(target); !notWritable.isEmpty()) {
            *error = fileError(QStringLiteral("write"), path, notWritable) + nothingChanged();
            return false;
        }
        replacement.shownPaths << path;
        replacement.targets << target;
        replacement.earlier.push_back(found.found == FoundFile::Read ? std::optional(found.bytes) : std::nullopt);
    }
    return true;
}

// Finishes the change a note holds, while each file is as before it or as after it.
ChangeLeftUndone finishChange(const QStringList& hostFolders, const NoteOfChange& change)
{
    for (const QString& folder : hostFolders)
        if (isSymbolicLink(QDir(folder).filePath(change.fileName)))
            return {ChangeLeftUndone::LinkFound, change.fileName, {}};
    Replacement found;
    QString error;
    if (!findTargets(hostFolders, change.fileName, Links::NotFollowed, found, &error))
        return {ChangeLeftUndone::FilesChanged, change.fileName, {}};
    Replacement still;  // the files not yet replaced
    for (qsizetype i = 0; i < found.targets.size(); ++i) {
        const FoundFile now = found.earlier[i] ? FoundFile{FoundFile::Read, *found.earlier[i], {}} : FoundFile{};
        if (now.found == FoundFile::Read && now.bytes == change.contents[i])
            continue;
        if (!change.before[i].matches(now))
            return {ChangeLeftUndone::FilesChanged, change.fileName, {}};
        still.shownPaths << found.shownPaths[i];
        still.targets << found.targets[i];
        still.contents << change.contents[i];
        still.earlier.push_back(found.earlier[i]);
    }
    Asides asides;
    if (!writeAsides(still, asides, &error))
        return {ChangeLeftUndone::NotWritten, change.fileName, error};
    if (const WriteResult placed = placeAsides(still, asides); !placed.ok)
        return {ChangeLeftUndone::NotWritten, change.fileName, placed.error};
    return {ChangeLeftUndone::Finished, change.fileName, {}};
}

// A note opened to be read, or why it is not.
struct OpenedNote {
    enum {
        NoneToActOn,  // gone, no regular file (merely named like a note), or a change still being made
        Unreadable,   // it cannot be opened or locked (reason)
        Opened,
    } state = NoneToActOn;
    std::unique_ptr<Descriptor> file;
    QString reason;
};

// The note being written holds a second lock, of the kind that can be tested without taking it,
// so that a run that only tells of notes can pass it by and yet lock none: a note it locked, a
// Delete or Replace at that moment would take for a change still being made, and leave.
void markBeingMade(int descriptor)
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ::fcntl(descriptor, F_OFD_SETLK, &lock);  // without it, such a run would tell of this note too
}

bool isBeingMade(int descriptor)
{
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    return ::fcntl(descriptor, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

OpenedNote openNote(const QString& notePath)
{
    auto file = std::make_unique<Descriptor>(openWithoutFollowing(notePath, O_RDONLY));
    struct stat info {};
    if (file->get() < 0) {
        // A link or a socket is merely named like a note.
        if (errno == ENOENT || errno == ELOOP || errno == ENXIO)
            return {};
        return {OpenedNote::Unreadable, nullptr, systemReason(errno)};
    }
    if (::fstat(file->get(), &info) != 0)
        return {OpenedNote::Unreadable, nullptr, systemReason(errno)};
    if (!S_ISREG(info.st_mode))
        return {};
    return {OpenedNote::Opened, std::move(file), {}};
}

// An opened note locked to be acted on.
OpenedNote lockedNote(OpenedNote note)
{
    if (note.state != OpenedNote::Opened)
        return note;
    // A note still locked belongs to a change a running program is making.
    const int lock = lockFailure(note.file->get());
    if (lock == EWOULDBLOCK)
        return {};
    if (lock != 0 && lock != ENOLCK)
        return {OpenedNote::Unreadable, nullptr, systemReason(lock)};
    return note;
}

// The change an opened note holds, when it can be acted on.
std::optional<NoteOfChange> changeOf(const OpenedNote& note, const QStringList& hostFolders)
{
    const FoundFile found = readFrom(note.file->get());
    const std::optional<NoteOfChange> change = found.found == FoundFile::Read ? readNote(found.bytes) : std::nullopt;
    if (change && isBareName(change->fileName) && change->contents.size() == hostFolders.size())
        return change;
    return std::nullopt;
}

// What becomes of one note; nullopt when it is none to act on. One that cannot be opened is left.
std::optional<ChangeLeftUndone> finishNote(const QStringList& hostFolders, const QString& notePath)
{
    const OpenedNote note = lockedNote(openNote(notePath));
    if (note.state == OpenedNote::NoneToActOn)
        return std::nullopt;
    if (note.state == OpenedNote::Unreadable)
        return ChangeLeftUndone{ChangeLeftUndone::Left, {}, noteUnreadable(note.reason)};
    ChangeLeftUndone done;
    if (const std::optional<NoteOfChange> change = changeOf(note, hostFolders))
        done = finishChange(hostFolders, *change);
    // Finished or not, the note is acted on once.
    ::unlink(QFile::encodeName(notePath).constData());
    return done;
}

// The notes in the folder, the oldest first.
QStringList noteNames(const QString& hostFolder)
{
    QStringList names;
    for (const QString& name :
         QDir(hostFolder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Time | QDir::Reversed))
        if (isNoteName(name))
            names << name;
    return names;
}

QList<ChangeLeftUndone> finishUnderLock(const QStringList& hostFolders)
{
    QList<ChangeLeftUndone> done;
    const QDir folder(hostFolders.value(0));
    for (const QString& name : noteNames(folder.path()))
        if (const std::optional<ChangeLeftUndone> outcome = finishNote(hostFolders, folder.filePath(name)))
            done << *outcome;
    // What the killed runs wrote aside goes too, also beside a file that needed no writing.
    if (!done.isEmpty())
        for (const QString& hostFolder : hostFolders)
            removeLeftoverTemporaries(hostFolder);
    return done;
}

// The notes of changes left undone that cannot be acted on now, for the reason the clause gives;
// each read, without acting on it or locking it, for the name it holds.
QList<ChangeLeftUndone> notesLeft(const QStringList& hostFolders, const QString& clause)
{
    QList<ChangeLeftUndone> left;
    const QDir folder(hostFolders.value(0));
    for (const QString& name : noteNames(folder.path())) {
        const OpenedNote note = openNote(folder.filePath(name));
        if (note.state == OpenedNote::Unreadable)
            left << ChangeLeftUndone{ChangeLeftUndone::Left, {}, noteUnreadable(note.reason)};
        if (note.state != OpenedNote::Opened || isBeingMade(note.file->get()))
            continue;
        const std::optional<NoteOfChange> change = changeOf(note, hostFolders);
        stepDone(ChangeStep::NoteReadToTell);
        left << ChangeLeftUndone{ChangeLeftUndone::Left, change ? change->fileName : QString(), clause};
    }
    return left;
}

// Writes the note aside and puts it in place, marked as being made while it is held.
bool putDownNote(HeldTemporaryFile& note, const QString& hostFolder, const QByteArray& bytes, QString* reason)
{
    if (!writeAside(note, hostFolder, bytes, reason))
        return false;
    markBeingMade(note.file().handle());
    return note.putInPlace(notePathFor(note.path()), reason);
}

WriteResult replaceUnderLock(const QStringList& hostFolders, const QString& fileName, const QList<QStringList>& lines)
{
    QString error;
    Replacement replacement;
    if (!findTargets(hostFolders, fileName, Links::Followed, replacement, &error))
        return {false, error};
    NoteOfChange change{fileName, {}, {}};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        std::optional<QByteArray> bytes = encodeTextLines(lines[i], &error);
        if (!bytes)
            return {false, error};
        const std::optional<QByteArray>& earlier = replacement.earlier[i];
        change.before.append({earlier.has_value(), earlier ? hashOf(*earlier) : QByteArray()});
        change.contents << *bytes;
    }
    replacement.contents = change.contents;
    const QByteArray noteBytes = noteOf(change);
    if (noteBytes.size() > noteSizeLimit)
        return {false,
                QStringLiteral("The files of \"%1\" are too large to be saved.%2").arg(fileName, nothingChanged())};

    Asides asides;
    if (!writeAsides(replacement, asides, &error))
        return {false, error};
    // From the note on, the change is made whole even when this run is killed.
    HeldTemporaryFile note;
    QString reason;
    if (!putDownNote(note, hostFolders.value(0), noteBytes, &reason)) {
        dropAsides(asides);
        note.remove();
        return {false, fileError(QStringLiteral("write"), hostFolders.value(0), reason) + nothingChanged()};
    }
    stepDone(ChangeStep::NoteWritten);
    const WriteResult placed = placeAsides(replacement, asides);
    QFile::remove(note.path());  // while it is held, so that no other run finishes it
    note.remove();
    return placed;
}

}  // namespace

WriteResult changeFilesTogether(const QStringList& hostFolders, const std::function<WriteResult()>& change,
                                QList<ChangeLeftUndone>* leftUndone)
{
    ChangeLock lock;
    if (const std::optional<Obstruction> obstructed = lock.take(hostFolders.value(0)))
        return {false, obstructed->refusal};
    QList<ChangeLeftUndone> settled;
    QString leftFor;  // why a note is left, which could undo this change later
    for (const ChangeLeftUndone& note : finishUnderLock(hostFolders)) {
        if (note.outcome != ChangeLeftUndone::Left)
            settled << note;
        else if (leftFor.isEmpty())
            leftFor = note.reason;
    }
    if (leftUndone)
        *leftUndone = settled;
    if (!leftFor.isEmpty())
        return {false, QStringLiteral("A configuration save that an earlier run of Marrowfen left unfinished cannot be "
                                      "finished, as %1.")
                               .arg(leftFor)
                           + nothingChanged()};
    return change();
}

WriteResult replaceFilesTogether(const QStringList& hostFolders, const QString& fileName,
                                 const QList<QStringList>& lines, QList<ChangeLeftUndone>* leftUndone)
{
    return changeFilesTogether(
        hostFolders, [&] { return replaceUnderLock(hostFolders, fileName, lines); }, leftUndone);
}

QList<ChangeLeftUndone> finishReplacementsLeftUndone(const QStringList& hostFolders)
{
    if (noteNames(hostFolders.value(0)).isEmpty())
        return {};  // no lock file is made where nothing was ever saved
    ChangeLock lock;
    if (const std::optional<Obstruction> obstructed = lock.take(hostFolders.value(0)))
        return notesLeft(hostFolders, obstructed->clause);
    return finishUnderLock(hostFolders);
}

void watchChangeSteps(ChangeStepWatcher watcher)
{
    stepWatcher = watcher;
}
