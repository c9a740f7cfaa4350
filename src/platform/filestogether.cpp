#include "platform/filestogether.h"

#include <QDataStream>
#include <QDir>
#include <QFile>

#include <memory>
#include <optional>
#include <vector>

#include <sys/file.h>

namespace {

bool lockWithoutWaiting(int descriptor)
{
    return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
}

QString nothingChanged()
{
    return QStringLiteral(" Nothing was changed.");
}

// The whole file, or nothing when there is none; an error when it is there but cannot be read.
std::optional<QByteArray> earlierContent(const QString& hostPath, QString* error)
{
    QFile file(hostPath);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return QByteArray();
    }
    return file.readAll();
}

// A file back to what it held before (removed when there was none); false when it cannot be.
bool putBack(const QString& hostPath, const std::optional<QByteArray>& earlier)
{
    if (!earlier)
        return QFile::remove(hostPath) || !QFile::exists(hostPath);
    return replaceFileWhole(hostPath, *earlier).ok;
}

// A note of files replaced together: each file's path and its new bytes.
constexpr quint32 noteMark = 0x4d464e31;

QByteArray noteOf(const QStringList& paths, const QList<QByteArray>& contents)
{
    QByteArray note;
    QDataStream out(&note, QIODevice::WriteOnly);
    out << noteMark << qint32(paths.size());
    for (qsizetype i = 0; i < paths.size(); ++i)
        out << paths[i] << contents[i];
    return note;
}

// The files a note names with their bytes; nullopt when the note cannot be read whole.
std::optional<QList<std::pair<QString, QByteArray>>> readNote(const QByteArray& note)
{
    QDataStream in(note);
    quint32 mark = 0;
    qint32 count = 0;
    in >> mark >> count;
    if (mark != noteMark || count < 0)
        return std::nullopt;
    QList<std::pair<QString, QByteArray>> files;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        std::pair<QString, QByteArray> file;
        in >> file.first >> file.second;
        files.append(std::move(file));
    }
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return files;
}

}  // namespace

WriteResult replaceFilesTogether(const QString& noteFolder, const QList<FileReplacement>& files)
{
    QStringList targets;
    QList<QByteArray> contents;
    std::vector<std::optional<QByteArray>> earlier;
    for (const FileReplacement& file : files) {
        QString error;
        std::optional<QByteArray> bytes = encodeTextLines(file.lines, &error);
        if (!bytes)
            return {false, error};
        targets << fileToReplace(file.hostPath);
        contents << *bytes;
        // Kept to put the file back should a later one fail in this run.
        earlier.push_back(earlierContent(targets.last(), &error));
        if (!error.isEmpty())
            return {false, QStringLiteral("The file \"%1\" cannot be read: %2 Nothing was written.")
                               .arg(file.hostPath, asSentence(error))};
    }

    std::vector<std::unique_ptr<HeldTemporaryFile>> asides;
    HeldTemporaryFile note;
    QString notePath;
    const auto dropAsides = [&] {
        for (auto& aside : asides)
            aside->remove();
    };
    const auto dropNote = [&] {
        if (!notePath.isEmpty())
            QFile::remove(notePath);  // while it is held, so that no other run finishes it
        note.remove();
    };
    QString reason;
    for (qsizetype i = 0; i < targets.size(); ++i) {
        removeLeftoverTemporaries(folderOf(targets[i]));
        asides.push_back(std::make_unique<HeldTemporaryFile>());
        if (!writeAside(*asides.back(), folderOf(targets[i]), contents[i], &reason)) {
            dropAsides();
            return {false, fileError(QStringLiteral("write"), files[i].hostPath, reason) + nothingChanged()};
        }
    }
    // From the note on, the change is made whole even when this run is killed.
    if (!writeAside(note, noteFolder, noteOf(targets, contents), &reason) ||
        !note.putInPlace(notePathFor(note.path()), &reason)) {
        dropAsides();
        note.remove();
        return {false, fileError(QStringLiteral("write"), noteFolder, reason) + nothingChanged()};
    }
    notePath = note.path();
    for (qsizetype i = 0; i < targets.size(); ++i) {
        if (asides[i]->putInPlace(targets[i], &reason))
            continue;
        const QString failed = fileError(QStringLiteral("write"), files[i].hostPath, reason);
        dropAsides();
        QStringList notBack;
        for (qsizetype j = 0; j < i; ++j)
            if (!putBack(targets[j], earlier[j]))
                notBack << files[j].hostPath;
        dropNote();
        if (notBack.isEmpty())
            return {false, failed + nothingChanged()};
        return {
            false,
            failed + QStringLiteral(" %1 could not be put back as it was.").arg(notBack.join(QStringLiteral(", ")))};
    }
    dropNote();
    return {};
}

void finishReplacementsLeftUndone(const QString& noteFolder)
{
    const QDir folder(noteFolder);
    for (const QString& name :
         folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Time | QDir::Reversed)) {
        if (!isNoteName(name))
            continue;
        QFile note(folder.filePath(name));
        // A note still locked belongs to a change a running program is making.
        if (!note.open(QIODevice::ReadOnly) || !lockWithoutWaiting(note.handle()))
            continue;
        const std::optional<QList<std::pair<QString, QByteArray>>> files = readNote(note.readAll());
        bool done = true;
        if (files)
            for (const auto& [path, bytes] : *files)
                done = replaceFileWhole(path, bytes).ok && done;
        // A note that cannot be read promises nothing; one whose files could not be written waits.
        if (done || !files)
            note.remove();
    }
}
