/*
 * Converts text to and from Windows-1252 and writes it to host files by appending lines through a
 * buffer or by replacing a whole file through a temporary renamed over it. Decoding uses a table
 * built at compile time, and a paged reverse table derived from it lets every byte decode while
 * only characters 1252 holds encode. Temporary files carry a fixed prefix, six random letters or
 * digits and a suffix, and stay under an exclusive flock while in use. removeLeftoverTemporaries
 * deletes only those whose lock it can take, so a file whose writer still holds it is left alone.
 * A HeldTemporaryFile is created, written, then put in place or removed.
 */
#include "core/files/textfile.h"

#include "core/host/memoryshortage.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>

#include <array>
#include <cstdint>
#include <cstring>
#include <new>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Bytes 0x80-0x9F of Windows-1252. The five bytes Windows leaves unassigned map to the
// C1 controls of the same value, as Windows itself does, so that no byte is ever lost.
constexpr std::array<char16_t, 32> bytes80To9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Each byte maps to one UTF-16 unit: 0x80-0x9F go through the table above, and any other byte maps
// to the unit of equal value (0xE9 to U+00E9). So decoding never fails.
constexpr std::array<char16_t, 256> makeDecodeTable()
{
    std::array<char16_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[byte] = (byte >= 0x80 && byte < 0xA0) ? bytes80To9F[byte - 0x80] : char16_t(byte);
    return table;
}

constexpr std::array<char16_t, 256> decodeTable = makeDecodeTable();

// Reverse table in 256-entry pages, one per high byte of a UTF-16 unit that 1252 can hold.
struct EncodeTable {
    // Index into pages for each high byte of a unit, or -1 when no byte decodes to a unit with
    // that high byte.
    std::array<std::int8_t, 256> pageOfHighByte{};
    // Byte for each low byte within a page, or -1 where no byte decodes to that unit. The page
    // count must cover every distinct high byte in decodeTable, since makeEncodeTable hands pages
    // out in the order it meets them.
    std::array<std::array<std::int16_t, 256>, 5> pages{};
};

constexpr EncodeTable makeEncodeTable()
{
    EncodeTable table{};
    for (auto& page : table.pageOfHighByte)
        page = -1;
    for (auto& page : table.pages)
        for (auto& byte : page)
            byte = -1;
    int pagesUsed = 0;
    for (int byte = 0; byte < 256; ++byte) {
        const char16_t unit = decodeTable[byte];
        const int high = unit >> 8;
        // A high byte not seen before gets the next free page.
        if (table.pageOfHighByte[high] < 0)
            table.pageOfHighByte[high] = std::int8_t(pagesUsed++);
        table.pages[table.pageOfHighByte[high]][unit & 0xFF] = std::int16_t(byte);
    }
    return table;
}

constexpr EncodeTable encodeTable = makeEncodeTable();

// Returns -1 when the unit's high byte has no page, or when its slot was never filled. Example:
// U+00E9 finds the page of high byte 0x00, whose slot 0xE9 holds byte 0xE9.
inline int encodeUnit(char16_t unit)
{
    const int page = encodeTable.pageOfHighByte[unit >> 8];
    return page < 0 ? -1 : encodeTable.pages[page][unit & 0xFF];
}

// Writes one byte per character into out; returns the index of the first character
// that 1252 cannot hold (or, with refuseLineBreaks, the first CR or LF), else -1.
qsizetype encodeInto(QStringView text, char* out, bool refuseLineBreaks)
{
    const char16_t* units = text.utf16();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = units[i];
        // Units below 0x80 are the same byte in 1252, so they skip the table lookup.
        if (unit < 0x80) {
            if (refuseLineBreaks && (unit == u'\r' || unit == u'\n'))
                return i;
            out[i] = char(unit);
            continue;
        }
        const int byte = encodeUnit(unit);
        // Bytes before the refused index are already in out, and each caller discards or
        // overwrites them.
        if (byte < 0)
            return i;
        out[i] = char(byte);
    }
    return -1;
}

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

QString lineBreakProblem()
{
    return QStringLiteral("The value holds a line break.");
}

QString unencodableProblem(QStringView text, qsizetype index)
{
    // A surrogate pair is told as one character with its full code point. A lone surrogate is told
    // as its own unit.
    char32_t codePoint = text[index].unicode();
    qsizetype length = 1;
    if (text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
        codePoint = QChar::surrogateToUcs4(text[index], text[index + 1]);
        length = 2;
    }
    // The code point is shown in upper-case hex padded to four digits, so 0x3B1 shows as U+03B1.
    return QStringLiteral("The character \"%1\" (U+%2) cannot be written in the Windows-1252 code page.")
        .arg(text.mid(index, length).toString(),
             QString::number(codePoint, 16).toUpper().rightJustified(4, u'0'));
}

QString problemAt(QStringView text, qsizetype index)
{
    return isLineBreak(text[index]) ? lineBreakProblem() : unencodableProblem(text, index);
}

// A short write (such as a full disk) shows its reason only on the next attempt, so keep trying.
bool writeAll(QFileDevice& file, const char* data, qint64 size)
{
    // Loops until every byte is out. A write of zero or less ends it with false, and the device's
    // errorString tells why.
    for (qint64 done = 0; done < size;) {
        const qint64 written = file.write(data + done, size - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// 1 << 20, that is 1048576 bytes of encoded lines, are gathered before each write to the file.
constexpr std::size_t appendBufferSize = std::size_t(1) << 20;

}  // namespace

std::optional<QByteArray> encodeWindows1252(QStringView text, QString* error)
{
    // Each unit becomes one byte, so text.size() bytes hold the whole result.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    const qsizetype bad = encodeInto(text, bytes.data(), false);
    if (bad < 0)
        return bytes;
    if (error)
        *error = unencodableProblem(text, bad);
    return std::nullopt;
}

QString decodeWindows1252(QByteArrayView bytes)
{
    // Each byte becomes exactly one unit, so the text has the byte count as its length.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = decodeTable[static_cast<unsigned char>(bytes[i])];
    return text;
}

namespace {
constexpr QByteArrayView utf8Mark("\xEF\xBB\xBF", 3);
constexpr QChar markCharacter(0xFEFF);
}  // namespace

// Text that starts with utf8Mark comes back starting with markCharacter, followed by the decoded
// bytes after the mark.
QString textOfUtf8(QByteArrayView utf8)
{
    if (!utf8.startsWith(utf8Mark))
        return QString::fromUtf8(utf8);
    return markCharacter + QString::fromUtf8(utf8.sliced(utf8Mark.size()));
}

QString decodeUtf8OrWindows1252(QByteArrayView bytes)
{
    // Stateless, so a sequence cut off at the end counts as invalid instead of being held back.
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    // Any UTF-8 error makes every byte be read as Windows-1252 instead, so bytes of any kind yield
    // text.
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? decodeWindows1252(bytes) : text;
}

// CR LF, a lone CR and a lone LF each end a line, and a break at the very end adds no empty line.
// Example: a, CR LF, LF, b, LF gives "a", "", "b". Empty text gives no lines.
QStringList splitTextLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (!isLineBreak(text[i]))
            continue;
        lines.append(text.mid(start, i - start).toString());
        // A CR followed by LF is one break, so the LF is skipped.
        if (text[i] == u'\r' && i + 1 < size && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.mid(start).toString());
    return lines;
}

QString asSentence(QStringView text)
{
    // An empty text, or one already ending in a period, exclamation or question mark, is returned
    // as it is.
    if (text.isEmpty() || text.endsWith(u'.') || text.endsWith(u'!') || text.endsWith(u'?'))
        return text.toString();
    return text.toString() + QLatin1Char('.');
}

// Strips only spaces from both ends, so tabs stay.
QString trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin).toString();
}

// Empty when the value fits on one 1252 line. Otherwise it gives the reason for its first refused
// character, a CR or LF counting as refused.
QString lineValueProblem(QStringView value)
{
    QByteArray scratch(value.size(), Qt::Uninitialized);
    const qsizetype bad = encodeInto(value, scratch.data(), true);
    return bad < 0 ? QString() : problemAt(value, bad);
}

QString recordValueProblem(QStringView value)
{
    // The whole value is checked for controls first, so a control anywhere is told before a line
    // break that comes earlier in it.
    for (const QChar c : value)
        if (c.unicode() < 0x20 && c != u'\t' && !isLineBreak(c))
            return QStringLiteral("The value holds the control character U+%1.")
                .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0'));
    return lineValueProblem(value);
}

std::optional<QStringList> readTextLines(const QString& hostPath, QString* error)
{
    QFile file(hostPath);
    std::optional<QStringList> lines;
    QString reason;
    // The result of ranWithinMemory picks the reason. When false, the memory notice replaces the
    // file's own error text.
    const bool withinMemory = ranWithinMemory([&] {
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return;
        const QByteArray bytes = file.readAll();
        // A read error leaves lines empty, so part of a file is never returned as if it were all.
        if (file.error() == QFileDevice::NoError)
            lines = splitTextLines(decodeWindows1252(bytes));
    });
    if (lines)
        return lines;
    if (error)
        *error = fileError(QStringLiteral("read"), hostPath, withinMemory ? file.errorString() : notEnoughMemoryForFile());
    return std::nullopt;
}

// open() must succeed before lines are appended, or room() will refuse them.
TextLineAppender::TextLineAppender(const QString& hostPath)
    : file_(hostPath), buffer_(appendBufferSize)
{
}

TextLineAppender::~TextLineAppender()
{
    // Flushes and closes, so lines appended without a call to finish() still reach the file. The
    // result is dropped here.
    finish();
}

bool TextLineAppender::open(QString* error)
{
    // Append adds to the end of an existing file instead of truncating it. Unbuffered leaves all
    // gathering to buffer_.
    if (file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return true;
    // Once failure_ is set, room() and write() refuse, so one failure stops every later append.
    failure_ = fileError(QStringLiteral("open"), file_.fileName(), file_.errorString());
    return fail(error);
}

// Gives space for needed bytes at the buffer's end, flushing first when they do not fit. A line
// longer than the whole buffer grows it to that size. Returns null once any failure is recorded.
char* TextLineAppender::room(std::size_t needed)
{
    if (!failure_.isEmpty())
        return nullptr;
    if (buffer_.size() - used_ < needed) {
        if (!flush())
            return nullptr;
        if (buffer_.size() < needed)
            buffer_.resize(needed);
    }
    return buffer_.data() + used_;
}

bool TextLineAppender::appendLine(QStringView line, QString* error)
{
    // Each character becomes one byte, plus CR LF, so a 10-character line needs 12 bytes.
    const std::size_t needed = std::size_t(line.size()) + 2;
    char* out = room(needed);
    if (!out)
        return fail(error);
    const qsizetype bad = encodeInto(line, out, true);
    // A refused line leaves used_ unchanged and failure_ unset. Its partly encoded bytes are
    // overwritten by the next line, and later lines may still be appended.
    if (bad >= 0) {
        if (error)
            *error = problemAt(line, bad);
        return false;
    }
    out[line.size()] = '\r';
    out[line.size() + 1] = '\n';
    used_ += needed;
    return true;
}

bool TextLineAppender::appendLines(std::string_view bytes, QString* error)
{
    // Flushes the buffer first, so these already encoded bytes land after the lines appended
    // before them.
    return (flush() && write(bytes.data(), bytes.size())) || fail(error);
}

bool TextLineAppender::finish(QString* error)
{
    // A second call writes nothing more, since used_ is then zero. The result tells whether any
    // open or write failed since construction.
    flush();
    file_.close();
    return failure_.isEmpty() || fail(error);
}

bool TextLineAppender::flush()
{
    const std::size_t pending = used_;
    // used_ is reset before the write, so the bytes of a failed flush are dropped rather than sent
    // again.
    used_ = 0;
    return write(buffer_.data(), pending);
}

bool TextLineAppender::write(const char* data, std::size_t size)
{
    // The first failure is kept, and later writes return false without touching the file.
    if (!failure_.isEmpty())
        return false;
    if (size > 0 && !writeAll(file_, data, qint64(size))) {
        failure_ = fileError(QStringLiteral("write"), file_.fileName(), file_.errorString());
        return false;
    }
    return true;
}

bool TextLineAppender::fail(QString* error) const
{
    // Always returns false, copying the recorded failure into error when one is asked for.
    if (error)
        *error = failure_;
    return false;
}

// --- Files replaced whole -------------------------------------------------------------------

namespace {

// Names starting with a dot are hidden on the host, so a listing must include hidden files to find
// these.
const QString temporaryPrefix = QStringLiteral(".~marrowfen-");
const QString temporarySuffix = QStringLiteral(".part");
const QString noteSuffix = QStringLiteral(".note");
const QString changeLockName = QStringLiteral(".~marrowfen-changes.lock");

// The names create() gives: the prefix, six letters or digits, and the suffix.
QString programNamePattern(const QString& suffix)
{
    // Escaped so the dots in prefix and suffix match only dots. It matches names such as
    // .~marrowfen-Ab3xY9.part.
    return QStringLiteral("^%1[A-Za-z0-9]{6}%2$")
        .arg(QRegularExpression::escape(temporaryPrefix), QRegularExpression::escape(suffix));
}

// The records files that earlier versions wrote beside a conversion's output.
const QString earlierRecordsPattern = QStringLiteral("^kov-records-[A-Za-z0-9]{6}\\.part$");

const QRegularExpression& temporaryName()
{
    // Compiled once on first use and shared by every later call.
    static const QRegularExpression name(programNamePattern(temporarySuffix));
    return name;
}

const QRegularExpression& noteName()
{
    static const QRegularExpression name(programNamePattern(noteSuffix));
    return name;
}

const QRegularExpression& earlierRecordsName()
{
    static const QRegularExpression name(earlierRecordsPattern);
    return name;
}

// Every name a clean-up or the notes' finishing may act on, and the lock file's, in any letter case.
const QRegularExpression& leftoverNameInAnyCase()
{
    // Each alternative carries its own anchors, so a name matches only when it is wholly one of
    // these forms, in any letter case.
    static const QRegularExpression name(
        QStringList{programNamePattern(temporarySuffix), programNamePattern(noteSuffix), earlierRecordsPattern,
                    QStringLiteral("^%1$").arg(QRegularExpression::escape(changeLockName))}
            .join(u'|'),
        QRegularExpression::CaseInsensitiveOption);
    return name;
}

// Whether the path still names the open file (a file removed or replaced since it was opened does not).
bool namesOpenFile(const QString& hostPath, int descriptor)
{
    struct stat byName {};
    struct stat open {};
    // True only when the name and the descriptor have the same device and inode. A failed stat or
    // fstat gives false.
    return ::stat(QFile::encodeName(hostPath).constData(), &byName) == 0 && ::fstat(descriptor, &open) == 0
           && byName.st_dev == open.st_dev && byName.st_ino == open.st_ino;
}

// An exclusive lock that does not wait: one held through another descriptor fails at once.
bool lockWithoutWaiting(int descriptor) { return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0; }


QString randomLettersAndDigits(int count)
{
    // sizeof counts the closing null, hence the -1. That leaves 62 characters to pick from.
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    for (int i = 0; i < count; ++i)
        text += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return text;
}

}  // namespace

QString fileError(const QString& verb, const QString& hostPath, const QString& reason)
{
    // Example: verb "write", path /x/a and reason "No space left on device" give: Could not write
    // the file "/x/a": No space left on device.
    return QStringLiteral("Could not %1 the file \"%2\": %3").arg(verb, hostPath, asSentence(reason));
}

// The file a write to the path replaces: the one a symbolic link points to, through every link.
QString fileToReplace(const QString& hostPath)
{
    // Follows at most 127 links. A longer chain or a loop leaves the given path itself as the one
    // to replace.
    QFileInfo info(hostPath);
    int depth = 128;
    while (info.isSymLink() && --depth > 0)
        info.setFile(info.symLinkTarget());
    return depth > 0 ? info.filePath() : hostPath;
}

QString folderOf(const QString& hostPath) { return QFileInfo(hostPath).absolutePath(); }

// Writes the bytes into a new temporary file in the folder; false with the reason.
bool writeAside(HeldTemporaryFile& aside, const QString& hostFolder, const QByteArray& bytes, QString* reason)
{
    // A failed write removes the aside file, so no part-written temporary stays behind.
    if (!aside.create(hostFolder, reason))
        return false;
    if (writeAll(aside.file(), bytes.constData(), bytes.size()))
        return true;
    *reason = aside.file().errorString();
    aside.remove();
    return false;
}

bool isNoteName(QStringView fileName)
{
    return noteName().match(fileName).hasMatch();
}

QString notePathFor(const QString& temporaryPath)
{
    // Expects a path ending in the temporary suffix. For example .~marrowfen-Ab3xY9.part becomes
    // .~marrowfen-Ab3xY9.note, so a note and its file share the random letters.
    return temporaryPath.chopped(temporarySuffix.size()) + noteSuffix;
}

QString changeLockFileName()
{
    return changeLockName;
}

bool isProgramTemporaryName(QStringView fileName)
{
    // Exact letter case only, and it does not include the earlier records names.
    return temporaryName().match(fileName).hasMatch() || noteName().match(fileName).hasMatch() ||
           fileName == changeLockName;
}

bool mayBeTakenForLeftover(QStringView fileName)
{
    // Wider than isProgramTemporaryName: any letter case, and the earlier records names too.
    return leftoverNameInAnyCase().match(fileName).hasMatch();
}

void removeLeftoverTemporaries(const QString& hostFolder, EarlierLeftovers earlier)
{
    const QDir folder(hostFolder);
    // Hidden is needed since every matched name starts with a dot. Only temporary names, and
    // earlier records when asked for, are acted on, so notes and the lock file are never touched.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!temporaryName().match(name).hasMatch() &&
            !(earlier == EarlierLeftovers::ConversionRecords && earlierRecordsName().match(name).hasMatch()))
            continue;
        const QString path = folder.filePath(name);
        // A symbolic link bearing such a name fails to open and is skipped. Being non-blocking,
        // the open does not wait on a pipe.
        const int descriptor = openWithoutFollowing(path, O_RDONLY);
        if (descriptor < 0)
            continue;
        struct stat info {};
        const bool regular = ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
        // Anything but a regular file is treated as held, so it is not deleted. Closing the
        // descriptor below releases the lock taken here.
        const int lock = regular ? lockFailure(descriptor) : EWOULDBLOCK;
        // A writer that still runs holds its file locked.
        if (lock == 0 && namesOpenFile(path, descriptor))
            ::unlink(QFile::encodeName(path).constData());
        ::close(descriptor);
        // Without locks a running writer's file cannot be told from a leftover.
        if (lock == ENOLCK)
            return;
    }
}

// Same text as the system's own message for that errno.
QString systemReason(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

int openWithoutFollowing(const QString& hostPath, int flags, mode_t mode)
{
    // O_NOFOLLOW refuses a final symbolic link, O_NONBLOCK keeps an open of a pipe from waiting,
    // and O_CLOEXEC keeps the descriptor out of child processes.
    return ::open(QFile::encodeName(hostPath).constData(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, mode);
}

// Returns 0 when locked, else the errno of the failed flock: EWOULDBLOCK when it is held
// elsewhere, ENOLCK where the file system has no locks.
int lockFailure(int descriptor) { return lockWithoutWaiting(descriptor) ? 0 : errno; }

// The rename needs only the folder's permission; a file its user may not write stays as it is
// (root may write any).
QString notWritableReason(const QString& hostPath)
{
    // Tests with the effective ids. Only a plain permission refusal gives a reason, so a missing
    // file or any other error lets the rename go ahead.
    if (::faccessat(AT_FDCWD, QFile::encodeName(hostPath).constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES)
        return QStringLiteral("Existing file \"%1\" is not writable").arg(hostPath);
    return {};
}

// Only closes the file, which lets its lock go. A temporary not yet in place is not deleted here.
HeldTemporaryFile::~HeldTemporaryFile() { letGo(); }

bool HeldTemporaryFile::create(const QString& hostFolder, QString* reason)
{
    const QDir folder(hostFolder);
    // Up to 100 random names are tried, and a name already taken only moves on to the next.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = folder.filePath(temporaryPrefix + randomLettersAndDigits(6) + temporarySuffix);
        file_.setFileName(path);
        // NewOnly fails on an existing name, so two runs never open the same temporary file.
        if (!file_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            if (QFileInfo::exists(path))
                continue;
            *reason = file_.errorString();
            return false;
        }
        const int lock = lockFailure(file_.handle());
        // Another run's clean-up may have taken the new file for a leftover before it was locked.
        // Where locks are not supported no clean-up runs, and the file goes on unlocked.
        if ((lock == 0 || lock == ENOLCK) && namesOpenFile(path, file_.handle())) {
            path_ = path;
            placed_ = false;
            return true;
        }
        // A lock error other than EWOULDBLOCK or ENOLCK ends the attempt, deleting the new file if
        // its name still leads to it. EWOULDBLOCK, or a name that no longer leads to the file,
        // just tries a fresh name.
        if (lock != 0 && lock != EWOULDBLOCK && lock != ENOLCK) {
            if (namesOpenFile(path, file_.handle()))
                ::unlink(QFile::encodeName(path).constData());
            file_.close();
            *reason = QStringLiteral("the temporary file beside it could not be locked: %1").arg(systemReason(lock));
            return false;
        }
        file_.close();
    }
    *reason = QStringLiteral("no temporary file could be made in the folder");
    return false;
}

bool HeldTemporaryFile::putInPlace(const QString& finalHostPath, QString* reason, bool writeOutFirst)
{
    // With writeOutFirst, the bytes reach the disk before the rename makes them the file's
    // content.
    if (writeOutFirst && ::fsync(file_.handle()) != 0) {
        *reason = systemReason(errno);
        return false;
    }
    const QFileInfo existing(finalHostPath);
    if (const QString notWritable = notWritableReason(finalHostPath); !notWritable.isEmpty()) {
        *reason = notWritable;
        return false;
    }
    // The new file takes the permissions of the one it replaces. A new target keeps the
    // temporary's own.
    if (existing.exists())
        file_.setPermissions(existing.permissions());
    // A rename within one folder replaces the old file in one step, so readers see the old content
    // or the new. The file stays open, and locked, until letGo().
    if (::rename(QFile::encodeName(path_).constData(), QFile::encodeName(finalHostPath).constData()) != 0) {
        *reason = systemReason(errno);
        return false;
    }
    path_ = finalHostPath;
    // From here remove() leaves the file alone, as it now holds the final name.
    placed_ = true;
    return true;
}

void HeldTemporaryFile::letGo() { file_.close(); }

void HeldTemporaryFile::remove()
{
    // Deletes the temporary only while it is not yet in place, then closes it.
    if (!placed_ && !path_.isEmpty())
        QFile::remove(path_);  // before the lock goes, so that no clean-up meets it unlocked
    path_.clear();
    letGo();
}

std::optional<QByteArray> encodeTextLines(const QStringList& lines, QString* error)
{
    // Each line takes its length plus CR LF, so lines "ab" and "c" need 4 + 3 = 7 bytes.
    qsizetype total = 0;
    for (const QString& line : lines)
        total += line.size() + 2;
    QByteArray bytes(total, Qt::Uninitialized);
    char* out = bytes.data();
    for (qsizetype row = 0; row < lines.size(); ++row) {
        const QString& line = lines[row];
        const qsizetype bad = encodeInto(line, out, true);
        // Rows in the message count from one, and no file has been touched yet.
        if (bad >= 0) {
            *error = QStringLiteral("Line %1: %2 Nothing was written.").arg(QString::number(row + 1), problemAt(line, bad));
            return std::nullopt;
        }
        out += line.size();
        *out++ = '\r';
        *out++ = '\n';
    }
    return bytes;
}

WriteResult replaceFileWhole(const QString& hostPath, const QByteArray& bytes)
{
    // Wraps the bytes in a write callback, so both forms share one path.
    return replaceFileWhole(hostPath, [&](QFile& into) { return writePart(into, bytes, hostPath); });
}

QString writePart(QFile& file, QByteArrayView bytes, const QString& hostPath)
{
    // An empty string means success. Otherwise the message names the host path.
    if (writeAll(file, bytes.data(), bytes.size()))
        return {};
    return fileError(QStringLiteral("write"), hostPath, file.errorString());
}

WriteResult replaceFileWhole(const QString& hostPath, const std::function<QString(QFile& into)>& write)
{
    // A symbolic link is resolved, so its target gets the new content and the link stays a link.
    const QString target = fileToReplace(hostPath);
    // Clears this folder's abandoned temporaries before a new one is made beside the target.
    removeLeftoverTemporaries(folderOf(target));
    HeldTemporaryFile aside;
    QString reason;
    // Made in the target's own folder, so the rename later stays within one file system.
    if (!aside.create(folderOf(target), &reason))
        return {false, fileError(QStringLiteral("write"), hostPath, reason)};
    QString refused;
    try {
        // The callback returns an empty string or its own message, which is passed on unchanged.
        refused = write(aside.file());
    } catch (...) {
        aside.remove();
        throw;
    }
    if (!refused.isEmpty()) {
        aside.remove();
        return {false, refused};
    }
    if (!aside.putInPlace(target, &reason)) {
        aside.remove();
        return {false, fileError(QStringLiteral("write"), hostPath, reason)};
    }
    return {};
}

WriteResult writeTextFileWhole(const QString& hostPath, const QStringList& lines)
{
    QString error;
    // All lines are encoded first, so a refused line leaves the file untouched.
    const std::optional<QByteArray> bytes = encodeTextLines(lines, &error);
    if (!bytes)
        return {false, error};
    return replaceFileWhole(hostPath, *bytes);
}
