#pragma once

// Text files as the program's users and KOV expect them: Windows-1252, CR LF.
// Every path here is a host path (drive letters are mapped before these calls).

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <sys/types.h>

// Windows-1252 bytes of text; nullopt when a character cannot be held (error names it).
std::optional<QByteArray> encodeWindows1252(QStringView text, QString* error = nullptr);

// Text of Windows-1252 bytes; every byte decodes, so decoding then encoding gives the bytes back.
QString decodeWindows1252(QByteArrayView bytes);
// Text of UTF-8 bytes, each U+FEFF kept as a character, a leading one too (QString::fromUtf8
// drops that one as a byte-order mark).
QString textOfUtf8(QByteArrayView utf8);
// Valid UTF-8 as UTF-8 (every U+FEFF kept), anything else as Windows-1252.
QString decodeUtf8OrWindows1252(QByteArrayView bytes);

// Lines of a text: CR LF, CR and LF each end a line; a final line end adds no empty line.
QStringList splitTextLines(QStringView text);

// Text without leading and trailing blanks (tabs and other white space are kept).
QString trimBlanks(QStringView text);

// The text ending as a sentence does, with a full stop added when it has none (a reason
// from the system ends without one).
QString asSentence(QStringView text);

// Why a value cannot stand on one line of a Windows-1252 file, or an empty text when it can.
QString lineValueProblem(QStringView value);

// Why a value cannot stand in a field of a record file: a control character (TAB aside), a line
// break or a character Windows-1252 cannot hold; an empty text when it can.
QString recordValueProblem(QStringView value);

// Lines of a whole file the program wrote (Windows-1252); nullopt with an error text when it
// cannot be read. A logger file's lines are read by readDataTextLines (datatext.h).
std::optional<QStringList> readTextLines(const QString& hostPath, QString* error = nullptr);

struct WriteResult {
    bool ok = true;
    QString error;  // what went wrong, for the user; empty when ok
};

// Replaces the file whole with the lines (CR LF, Windows-1252) through a temporary file beside it
// (below); on any failure the old file stays.
WriteResult writeTextFileWhole(const QString& hostPath, const QStringList& lines);

// Appends lines (CR LF, Windows-1252) to a file through a large buffer; for output of millions of lines.
class TextLineAppender {
public:
    explicit TextLineAppender(const QString& hostPath);
    ~TextLineAppender();  // flushes what is still buffered; call finish() to learn of a failure
    TextLineAppender(const TextLineAppender&) = delete;
    TextLineAppender& operator=(const TextLineAppender&) = delete;

    // Opens the file for appending, creating it when missing.
    bool open(QString* error = nullptr);
    // Buffers one line; a line holding CR, LF or a character 1252 cannot hold is refused and nothing of it is kept.
    bool appendLine(QStringView line, QString* error = nullptr);
    // Writes bytes of whole lines already in Windows-1252 (CR LF included) after what is
    // buffered, before returning; false after a failure.
    bool appendLines(std::string_view bytes, QString* error = nullptr);
    // Writes what is buffered and closes the file; false when any write (or the open) failed.
    bool finish(QString* error = nullptr);

private:
    // Writes what is buffered; false after a failure.
    bool flush();
    // Writes bytes to the file, noting the first failure; false after a failure.
    bool write(const char* data, std::size_t size);
    bool fail(QString* error) const;
    // Where the next bytes go, with room for needed of them; null after a failure.
    char* room(std::size_t needed);

    QFile file_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    QString failure_;  // the first open or write failure; every later call reports it
};

// --- Files replaced whole -------------------------------------------------------------------
// A file is replaced by writing its new bytes under a temporary name in its folder and renaming
// that over it. The temporary name is hidden and carries a fixed marker, ".~marrowfen-" with six
// letters or digits and ".part" (".note" for the note of files replaced together), so that no
// file list shows it. A writer holds a lock on its temporary file while it lives; a kill drops
// the lock and leaves the file, which the next write into that folder removes. A file merely
// named like one is the user's and stays.

// Whether the name is one the program gives its temporary files or its lock file (a file list
// leaves them out).
bool isProgramTemporaryName(QStringView fileName);

// Whether the program could take a file of this name for one of its temporary files, of this
// version or an earlier one, or for its lock file, in any letter case. A name typed for a file may not be one, so that
// nothing of the user's is ever removed as a leftover.
bool mayBeTakenForLeftover(QStringView fileName);

// What a clean-up removes besides the temporary files of this version.
enum class EarlierLeftovers {
    None,
    ConversionRecords,  // kov-records-XXXXXX.part, the records files of earlier versions
};

// Removes the folder's temporary files whose writer no longer runs, and the earlier versions'
// leftovers that no running writer holds. Where the folder's file system does not support locks
// it removes nothing: a running writer's file could not be told from a leftover.
void removeLeftoverTemporaries(const QString& hostFolder, EarlierLeftovers earlier = EarlierLeftovers::None);

// A new, empty temporary file of the program in a folder, open for writing and locked while
// this object holds it, so that another run of the program leaves it alone. Where the folder's
// file system does not support locks it is held unlocked (no clean-up runs there).
class HeldTemporaryFile {
public:
    HeldTemporaryFile() = default;
    ~HeldTemporaryFile();  // lets go of the file; it stays where it is
    HeldTemporaryFile(const HeldTemporaryFile&) = delete;
    HeldTemporaryFile& operator=(const HeldTemporaryFile&) = delete;

    // Makes the file in the folder; false with the reason when it cannot.
    bool create(const QString& hostFolder, QString* reason);
    QFile& file() { return file_; }
    const QString& path() const { return path_; }
    // Gives the file the permissions that finalHostPath has (a new file keeps those of any new
    // file) and renames it to finalHostPath, after writing it out to the disk when asked; false
    // with the reason, also when finalHostPath is a file the running user may not write. The file
    // stays held until it is let go.
    bool putInPlace(const QString& finalHostPath, QString* reason, bool writeOutFirst = true);
    // Closes the file, dropping the lock; the file stays.
    void letGo();
    // Removes the file, unless it was put in place, and lets go of it.
    void remove();

private:
    QFile file_;
    QString path_;         // where the file is now
    bool placed_ = false;  // renamed to its final name
};

// The bytes of lines as a file holds them (Windows-1252, CR LF); nullopt with the reason, naming
// the line, when one cannot be written.
std::optional<QByteArray> encodeTextLines(const QStringList& lines, QString* error);

// Replaces the file whole with the bytes through a temporary file beside it; on any failure the
// old file stays. A path that is a symbolic link replaces the file it points to.
WriteResult replaceFileWhole(const QString& hostPath, const QByteArray& bytes);

// Replaces the file whole with what write writes into the open temporary file beside it, part by
// part, so that the whole need not be held at once. write returns an empty text, or the notice
// that stops the replacing, which then leaves the old file and no temporary one (as does an
// exception, which goes on to the caller).
WriteResult replaceFileWhole(const QString& hostPath, const std::function<QString(QFile& into)>& write);

// Writes the bytes at the file's position: an empty text, or the notice of a failed write naming
// the path.
QString writePart(QFile& file, QByteArrayView bytes, const QString& hostPath);

// --- Shared with files replaced together (filestogether.cpp) ---------------------------------

// "Could not <verb> the file "<path>": <reason>."
QString fileError(const QString& verb, const QString& hostPath, const QString& reason);

// The file a write to the path replaces: the one a symbolic link points to, through every link.
QString fileToReplace(const QString& hostPath);

QString folderOf(const QString& hostPath);

// Writes the bytes into a new temporary file in the folder; false with the reason.
bool writeAside(HeldTemporaryFile& aside, const QString& hostFolder, const QByteArray& bytes, QString* reason);

// "Existing file "<path>" is not writable" when the running user may not write the existing
// file, which a save then leaves as it is; empty otherwise.
QString notWritableReason(const QString& hostPath);

// The system's text for an errno value.
QString systemReason(int code);

// Opens the path as the clean-up opens files it did not write: no symbolic link followed, no
// wait on a pipe or device; -1 with errno set when it cannot.
int openWithoutFollowing(const QString& hostPath, int flags, mode_t mode = 0);

// Why the open file could not be locked without waiting (an errno value), or 0 once it is locked.
int lockFailure(int descriptor);

// Whether the name is one a note of files replaced together has.
bool isNoteName(QStringView fileName);

// The name a note takes once written under the temporary path.
QString notePathFor(const QString& temporaryPath);

// The name of the lock file that files replaced together hold while they change.
QString changeLockFileName();
