#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

// Files as the host holds them. A Linux name may hold a backslash or bytes that are not
// UTF-8; no drive-letter text carries such a name back, so a listed file keeps the host's
// own bytes and the program reads or deletes by them.
struct ListedFile {
    QString name;         // as shown: UTF-8 names as they are, any other read as Windows-1252
    QByteArray hostPath;  // the host's own bytes
};

// The regular files of a host folder whose shown names match the wildcard pattern in any
// letter case (an empty pattern matches all), hidden ones included but for the program's own
// temporary files, sorted by name without regard to case. A folder that cannot be read lists nothing.
QList<ListedFile> listRegularFiles(const QByteArray& hostFolder, const QString& pattern);

// Whether the shown name leads back to the same file when joined into a drive-letter path.
bool travelsAsText(const ListedFile& file);

// False, with the reason, when the path is not a regular file (a folder, a pipe, a device) or
// is missing; the file is not opened, since opening a pipe waits for a writer.
bool checkRegularFile(const QByteArray& hostPath, QString* error);
bool checkRegularFile(const QString& hostPath, QString* error);

// Opens a regular file for reading without waiting on a pipe or a device: its descriptor, or -1
// with the reason, in checkRegularFile's words when it is no regular file.
int openRegularFile(const QByteArray& hostPath, QString* error);
// The same, opened into file (unbuffered, read only); false with the reason.
bool openRegularFile(QFile& file, const QString& hostPath, QString* error);

// Deletes exactly that host file; false with the reason when it cannot.
bool removeHostFile(const QByteArray& hostPath, QString* error);

// A chosen file made ready for readers that open by path: only a regular file is let through,
// and path() opens that same file even when its name is no valid UTF-8.
class ReadableFile {
public:
    explicit ReadableFile(const QByteArray& hostPath);
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    bool ok() const { return error_.isEmpty(); }
    // Why the file cannot be read, for the user.
    const QString& error() const { return error_; }
    const QString& path() const { return path_; }
    // The notice for the user when the file cannot be read, naming it as shown.
    QString failure(const QString& shownPath) const;

private:
    int descriptor_ = -1;
    QString path_;
    QString error_;
};
