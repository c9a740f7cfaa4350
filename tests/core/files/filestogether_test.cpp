// Notes of files replaced together that no save of the program wrote: each is left or dropped
// without writing a file, and the finisher neither waits nor runs out of memory on one.

#include "core/files/filestogether.h"
#include "support/addressspace.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// make builds the note at the note path, and some cases also use the path of the file outside the
// folders.
struct CraftedNote {
    const char* name;
    std::function<void(const QString& notePath, const QString& outsidePath)> make;
    int toldOf;  // notes the finisher reports as dropped
};

// A note as a save writes one, its check included, naming the file.
QByteArray noteNaming(const QString& fileName)
{
    // A header word, the file name and a count of two are streamed, then two entries of a flag, an
    // empty array and a text. The SHA-256 of all of it is appended as the check, so chopping bytes
    // off the end breaks the check.
    QByteArray note;
    QDataStream out(&note, QIODevice::WriteOnly);
    out << quint32(0x4d464e33) << fileName << qint32(2);
    for (int i = 0; i < 2; ++i)
        out << false << QByteArray() << QByteArray("overwritten");
    return note + QCryptographicHash::hash(note, QCryptographicHash::Sha256);
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Each test gets a fresh temporary root holding two folders, passed in order to the finisher, plus
// a file beside them whose content must survive.
class CraftedNotes : public testing::TestWithParam<CraftedNote> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        for (const char* folder : {"preferences", "kovconfiguration"}) {
            ASSERT_TRUE(QDir(root.path()).mkdir(QString::fromLatin1(folder)));
            folders << root.filePath(QString::fromLatin1(folder));
        }
        writeBytes(outside(), "the user's own");
    }

    QString outside() const { return root.filePath(QStringLiteral("outside.txt")); }

    // The finisher in a child with little memory, given 10 s; the count of notes it told of, or -1.
    int finishInChild() const
    {
        // The pipe carries the finisher's count out of the forked child as a single byte.
        int told[2];
        if (::pipe(told) != 0)
            return -1;
        const pid_t child = ::fork();
        if (child == 0) {
            // Capping the child's address space at 1 << 30 bytes leaves too little room to load
            // the sparse 4 GiB note whole.
            capAddressSpace(rlim_t(1) << 30);
            const char count = char(finishReplacementsLeftUndone(folders).size());
            ::_exit(::write(told[1], &count, 1) == 1 ? 0 : 3);
        }
        ::close(told[1]);
        int status = 0;
        // The loop polls every 10 ms up to 1000 times, about 10 s. A child still running after
        // that is killed, so a finisher that blocks, for example opening a pipe with no writer,
        // fails the test instead of hanging it.
        for (int waited = 0; waited < 1000 && ::waitpid(child, &status, WNOHANG) == 0; ++waited)
            ::usleep(10 * 1000);
        if (::waitpid(child, &status, WNOHANG) == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        }
        char count = -1;
        const bool read = ::read(told[0], &count, 1) == 1;
        ::close(told[0]);
        // A missing byte, a killed child or a nonzero exit (3 when the write failed) all give -1,
        // which matches no case's expected count.
        return read && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? count : -1;
    }

    QTemporaryDir root;
    QStringList folders;
};

TEST_P(CraftedNotes, WriteNothingAndEndAtOnce)
{
    // The note lies in the first folder under a hidden name. After the finisher ends, the outside
    // file must be unchanged and the second folder must hold no files, hidden ones included.
    const QString notePath = QDir(folders[0]).filePath(QStringLiteral(".~marrowfen-Ab12Cd.note"));
    GetParam().make(notePath, outside());
    EXPECT_EQ(finishInChild(), GetParam().toldOf);
    QFile kept(outside());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the user's own");
    EXPECT_EQ(QDir(folders[1]).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A pipe and links to a device or to the outside file are expected to go unreported. A note whose
// name leads out of its folder, whose check fails, or whose size (1 << 32 bytes) exceeds any note
// is counted once.
INSTANTIATE_TEST_SUITE_P(
    Notes, CraftedNotes,
    testing::Values(
        CraftedNote{"pipe",
                    [](const QString& note, const QString&) { ASSERT_EQ(::mkfifo(QFile::encodeName(note), 0600), 0); },
                    0},
        CraftedNote{"linkToDevZero",
                    [](const QString& note, const QString&) { ASSERT_TRUE(QFile::link("/dev/zero", note)); }, 0},
        CraftedNote{"linkToOutsideFile",
                    [](const QString& note, const QString& outside) { ASSERT_TRUE(QFile::link(outside, note)); }, 0},
        CraftedNote{
            "pathOutTheFolder",
            [](const QString& note, const QString&) { writeBytes(note, noteNaming(QStringLiteral("../outside.txt"))); },
            1},
        CraftedNote{"damaged",
                    [](const QString& note, const QString&) {
                        writeBytes(note, noteNaming(QStringLiteral("Lake.txt")).chopped(3));
                    },
                    1},
        CraftedNote{"largerThanAnyNote",
                    [](const QString& note, const QString&) {
                        QFile file(note);
                        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                        ASSERT_TRUE(file.resize(qint64(1) << 32));  // sparse: takes no room
                    },
                    1}),
    [](const testing::TestParamInfo<CraftedNote>& info) { return std::string(info.param.name); });

}  // namespace
