#include "core/kov/outputfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

std::filesystem::path fsPath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

}  // namespace

void KovOutputFile::forget()
{
    agreedPath_.clear();
    createdPath_.clear();
}

void KovOutputFile::agreeToReplace(const QString& existingPath) { agreedPath_ = existingPath; }

bool KovOutputFile::replaceAgreed(const QString& existingPath) const
{
    return !agreedPath_.isEmpty() && agreedPath_ == existingPath;
}

bool KovOutputFile::createEmpty(const QString& outputPath, QString* reason)
{
    QFile file(outputPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *reason = file.errorString();
        return false;
    }
    createdPath_ = outputPath;
    return true;
}

std::optional<QString> KovOutputFile::startRecords(const QString& outputPath, QString* reason)
{
    removeAside();
    outputPath_ = outputPath;
    const QString folder = QFileInfo(outputPath).absolutePath();
    removeLeftoverTemporaries(folder, EarlierLeftovers::ConversionRecords);
    if (!aside_.create(folder, reason))
        return std::nullopt;
    return aside_.path();
}

bool KovOutputFile::commit(QString* reason)
{
    std::error_code same;
    // Where names ignore letter case an agreed DATA.TXT is the output data.txt itself;
    // elsewhere it is another file, which goes once the new one stands.
    const bool otherFileAgreed = !agreedPath_.isEmpty() && agreedPath_ != outputPath_
                                 && !std::filesystem::equivalent(fsPath(agreedPath_), fsPath(outputPath_), same);
    // Renaming over a file makes ext4 write the new one out before returning; the empty file
    // this road made holds nothing to keep, so it goes first.
    if (agreedPath_.isEmpty() && createdPath_ == outputPath_ && createdFileIsOursAndEmpty())
        QFile::remove(createdPath_);
    // Not forced to the disk first: the records are large, and a kill loses nothing the system holds.
    if (!aside_.putInPlace(outputPath_, reason, false)) {
        removeAside();
        return false;
    }
    aside_.letGo();
    createdPath_.clear();
    if (otherFileAgreed)
        QFile::remove(agreedPath_);
    agreedPath_.clear();
    return true;
}

bool KovOutputFile::abandon()
{
    removeAside();
    if (createdPath_.isEmpty())
        return false;
    // Only the empty file this road made goes; anything else there now is not ours.
    const bool gone = !QFileInfo::exists(createdPath_) || (createdFileIsOursAndEmpty() && QFile::remove(createdPath_));
    createdPath_.clear();
    return gone;
}

bool KovOutputFile::createdFileIsOursAndEmpty() const
{
    const QFileInfo created(createdPath_);
    return created.isFile() && created.size() == 0;
}

void KovOutputFile::removeAside() { aside_.remove(); }
