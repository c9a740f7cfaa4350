// The note of a configuration save that a kill left undone, as the next start meets it: a note
// that no longer reads as the killed save wrote it is never finished, and a start that only
// tells of notes keeps no Delete from settling them.

#include "configuration/chooser.h"
#include "configuration/frmPreferences.h"
#include "core/configuration/configurationfiles.h"
#include "core/files/filestogether.h"
#include "mainwindow/frmStart.h"
#include "support/testlimit.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <ostream>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const QString defaultsDrivePath = QStringLiteral("c:\\marrowfen\\preferences\\Lake.txt");
const QString suggestionDrivePath = QStringLiteral("c:\\marrowfen\\kovconfiguration\\Lake.txt");
const QString unreadableNote =
    "A note of a configuration save that an earlier run of Marrowfen left unfinished could not be read and was "
    "removed; no file was changed.";

DefaultsSettings settingsOfRound(int round)
{
    DefaultsSettings settings;
    settings.organization = QStringLiteral("ROUND%1").arg(round);
    settings.person = QStringLiteral("Ann");
    settings.timeZone = QStringLiteral("EST");
    return settings;
}

SuggestionFileInput suggestionOfRound(int round)
{
    return {QStringLiteral("Lake"), QString(), QStringLiteral("ROUND%1").arg(round)};
}

void killAtNote(ChangeStep step)
{
    if (step == ChangeStep::NoteWritten)
        ::raise(SIGKILL);
}

void killAfterFirstFile(ChangeStep step)
{
    if (step == ChangeStep::FilePlaced)
        ::raise(SIGKILL);
}

// A child's start stopped once it has read a note to tell of: its watcher says so, then waits
// until this program lets it go on, up to the test's limit.
int stoppedSignal = -1;
int goOnSignal = -1;

void stopAfterNoteRead(ChangeStep step)
{
    if (step != ChangeStep::NoteReadToTell || stoppedSignal < 0)
        return;
    [[maybe_unused]] const ssize_t said = ::write(stoppedSignal, "1", 1);
    ::close(stoppedSignal);
    stoppedSignal = -1;
    pollfd goOn{goOnSignal, POLLIN, 0};
    ::poll(&goOn, 1, waitLeftMs());
}

// What a damage does to a note's bytes; the Defaults file's bytes before the save help to find
// what the note holds of them.
struct Damage {
    const char* name;
    std::function<QByteArray(QByteArray note, const QByteArray& defaultsBefore)> apply;
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

QByteArray flipped(QByteArray bytes, qsizetype at, char bits)
{
    bytes[at] = char(bytes[at] ^ bits);
    return bytes;
}

// Where the note holds the hash of the Defaults file as it was before the save.
qsizetype hashBefore(const QByteArray& note, const QByteArray& defaultsBefore)
{
    return note.indexOf(QCryptographicHash::hash(defaultsBefore, QCryptographicHash::Sha256));
}

const QList<Damage> damages{
    {"aBitFlippedInTheNewDefaults",
     [](QByteArray note, const QByteArray&) { return flipped(note, note.indexOf("ROUND2") + 5, 0x01); }},
    {"aBitFlippedInTheNewSuggestion",
     [](QByteArray note, const QByteArray&) { return flipped(note, note.lastIndexOf("ROUND2") + 5, 0x04); }},
    {"aByteChangedNearItsHead", [](QByteArray note, const QByteArray&) { return flipped(note, 8, 0x01); }},
    {"aByteChangedNearItsTail",
     [](QByteArray note, const QByteArray&) { return flipped(note, note.size() - 2, 0x20); }},
    {"itsLastByteChanged", [](QByteArray note, const QByteArray&) { return flipped(note, note.size() - 1, 0x40); }},
    {"cutShortByOneByte", [](QByteArray note, const QByteArray&) { return note.chopped(1); }},
    {"cutToHalf", [](QByteArray note, const QByteArray&) { return note.left(note.size() / 2); }},
    {"empty", [](QByteArray, const QByteArray&) { return QByteArray(); }},
    {"bytesInsertedInTheNewDefaults",
     [](QByteArray note, const QByteArray&) { return note.insert(note.indexOf("ROUND2"), "xyz"); }},
    {"bytesAddedAtItsEnd", [](QByteArray note, const QByteArray&) { return note + QByteArray(3, '\0'); }},
    {"itsTailZeroed",  // as a crash of the disk may leave a file's last block
     [](QByteArray note, const QByteArray&) {
         const qsizetype zeroed = qMin<qsizetype>(64, note.size() / 4);
         return note.left(note.size() - zeroed) + QByteArray(zeroed, '\0');
     }},
    {"aLengthMadeHuge",  // the name's length, the first after the mark
     [](QByteArray note, const QByteArray&) {
         note[4] = char(0x7f);
         return note;
     }},
    {"theNewDefaultsLengthMadeHuge",
     [](QByteArray note, const QByteArray& before) {
         const qsizetype length = hashBefore(note, before) + 32;
         note[length] = char(0x7f);
         return note;
     }},
    {"theHashOfTheDefaultsBeforeChanged",
     [](QByteArray note, const QByteArray& before) { return flipped(note, hashBefore(note, before) + 31, 0x01); }},
    {"ofTheVersionBeforeTheCheck",  // whole, but without the check that ends a note now
     [](QByteArray note, const QByteArray&) {
         note[3] = char(0x32);
         return note.chopped(32);
     }},
    {"theDefaultsBeforeNotedAsMissing",
     [](QByteArray note, const QByteArray& before) { return flipped(note, hashBefore(note, before) - 5, 0x01); }},
};
}  // namespace

class SaveNote : public ChooserTest {
protected:
    void SetUp() override
    {
        ChooserTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(host(QStringLiteral("c:\\marrowfen\\kovconfiguration"))));
    }

    bool save(int round) const
    {
        return writeConfigurationFiles(DrivePaths(root.path()), QStringLiteral("Lake.txt"), settingsOfRound(round),
                                       suggestionOfRound(round))
            .ok;
    }

    // A child saves round 2, killed at the step the watcher kills at; its note is left.
    void killSave(ChangeStepWatcher killer)
    {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            watchChangeSteps(killer);
            save(2);
            ::_exit(3);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself, status " << status;
        ASSERT_EQ(notes().size(), 1);
    }

    QString notePath() const { return host(preferences + notes().value(0)); }

    QStringList notes() const
    {
        return QDir(host(preferences))
            .entryList({QStringLiteral(".~marrowfen-*.note")}, QDir::Files | QDir::Hidden | QDir::System);
    }

    static QStringList filesIn(const QString& hostFolder)
    {
        return QDir(hostFolder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    // The program starts again; what its start screen tells.
    QString start()
    {
        registry.reset();
        return forms().frmStart().noticeText();
    }

    // The Files menu's configuration entry, "View or Edit", a click on Lake.txt, Delete and Yes:
    // what the chooser tells.
    QString deleteByClicks()
    {
        openFromFilesMenu();
        QTest::mouseClick(chooser().optMarrowfenEdit, Qt::LeftButton);
        QListWidget* list = chooser().filePreferences;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(list->window(), waitLeftMs()));
        const auto found = list->findItems(QStringLiteral("Lake.txt"), Qt::MatchExactly);
        if (found.size() != 1)
            return QStringLiteral("Lake.txt is not listed");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
        QTest::mouseClick(chooser().cmdDelete, Qt::LeftButton);
        QTest::mouseClick(chooser().cmdFileDeleteYes, Qt::LeftButton);
        return chooser().noticeText();
    }
};

class DamagedSaveNote : public SaveNote, public testing::WithParamInterface<Damage> {};

// The note of a killed save, damaged before the next start: not one of its bytes is acted on.
TEST_P(DamagedSaveNote, IsDroppedAsUnreadableAndEveryFileStaysAsItWas)
{
    ASSERT_TRUE(save(1));
    const QByteArray defaultsBefore = readFile(defaultsDrivePath);
    const QByteArray suggestionBefore = readFile(suggestionDrivePath);
    killSave(killAtNote);
    QFile note(notePath());
    ASSERT_TRUE(note.open(QIODevice::ReadOnly));
    const QByteArray damaged = GetParam().apply(note.readAll(), defaultsBefore);
    note.close();
    ASSERT_TRUE(note.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(note.write(damaged), damaged.size());
    note.close();

    EXPECT_EQ(start().toStdString(), unreadableNote.toStdString());
    EXPECT_EQ(readFile(defaultsDrivePath), defaultsBefore);
    EXPECT_EQ(readFile(suggestionDrivePath), suggestionBefore);
    EXPECT_EQ(filesIn(host(preferences)), QStringList({changeLockFileName(), QStringLiteral("Lake.txt")}));
    EXPECT_EQ(filesIn(host(QStringLiteral("c:\\marrowfen\\kovconfiguration"))), QStringList{"Lake.txt"});
    EXPECT_EQ(start(), "");
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSaveNote, testing::ValuesIn(damages),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// A start that cannot take the lock (here its file is a folder a moment) reads the note of a
// killed save to tell of it; a Delete in another program at that very moment settles the note
// all the same, so the deleted configuration does not come back later.
TEST_F(SaveNote, DeleteWhileAStartTellsOfTheNoteSettlesItAndTheDeletedConfigurationStaysDeleted)
{
    forms().frmStart();            // the program that deletes runs from before the kill
    killSave(killAfterFirstFile);  // a new configuration: its Defaults file is in place, its suggestion not yet
    const QString lock = host(preferences + changeLockFileName());
    QFile::remove(lock);
    ASSERT_TRUE(QDir().mkdir(lock));

    int stopped[2];
    int goOn[2];
    ASSERT_EQ(::pipe(stopped), 0);
    ASSERT_EQ(::pipe(goOn), 0);
    int told[2];
    ASSERT_EQ(::pipe(told), 0);
    const pid_t teller = ::fork();
    ASSERT_GE(teller, 0);
    if (teller == 0) {
        ::close(stopped[0]);
        ::close(goOn[1]);
        ::close(told[0]);
        stoppedSignal = stopped[1];
        goOnSignal = goOn[0];
        watchChangeSteps(stopAfterNoteRead);
        registry.reset();
        const QByteArray notice = forms().frmStart().noticeText().toUtf8();
        ::_exit(::write(told[1], notice.constData(), size_t(notice.size())) == notice.size() ? 0 : 3);
    }
    ::close(stopped[1]);
    ::close(goOn[0]);
    ::close(told[1]);
    char byte = 0;
    const bool reached = ::read(stopped[0], &byte, 1) == 1;
    ::close(stopped[0]);
    ASSERT_TRUE(QDir().rmdir(lock));

    const QString deleted = reached ? deleteByClicks() : QString();
    [[maybe_unused]] const ssize_t said = ::write(goOn[1], "1", 1);
    ::close(goOn[1]);
    QByteArray notice(4096, '\0');
    const ssize_t got = ::read(told[0], notice.data(), size_t(notice.size()));
    ::close(told[0]);
    int status = 0;
    ::waitpid(teller, &status, 0);
    ASSERT_TRUE(reached) << "the start told of no note";
    EXPECT_EQ(QString::fromUtf8(notice.left(qMax<ssize_t>(got, 0))).toStdString(),
              "The save of the configuration c:\\marrowfen\\preferences\\Lake.txt that an earlier run of Marrowfen "
              "left unfinished is still unfinished, as it could not be made sure that no other program saves a "
              "configuration at the same time (Is a directory); a later start or save finishes or drops it.");

    EXPECT_EQ(deleted.toStdString(),
              "The save of the configuration c:\\marrowfen\\preferences\\Lake.txt that an earlier run of Marrowfen "
              "left unfinished has been finished.");
    EXPECT_TRUE(notes().isEmpty());
    EXPECT_FALSE(QFile::exists(host(defaultsDrivePath)));
    EXPECT_TRUE(readFile(suggestionDrivePath).contains("ROUND2"));
    EXPECT_EQ(start(), "");
    EXPECT_FALSE(QFile::exists(host(defaultsDrivePath)));
}
