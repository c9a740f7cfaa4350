// A configuration's two files when the program is killed in the middle of saving them: the
// pair found at the next start is one save's pair, and nothing of the killed save is listed or
// left once the next save is done.

#include "configuration/chooser.h"
#include "configuration/frmPreferences.h"
#include "core/configuration/configurationfiles.h"
#include "core/files/filestogether.h"
#include "mainwindow/frmStart.h"
#include "platform/filelists.h"
#include "support/childanswer.h"
#include "support/drive.h"
#include "support/lockholder.h"

#include <QDataStream>
#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <functional>

namespace {
// Values long enough that a save takes a while, so that a kill lands inside one: each file and
// its copy aside are written out to the disk, which takes most of a save whatever its size.
const qsizetype padding = 1 << 20;

DefaultsSettings settingsOfRound(int round)
{
    DefaultsSettings settings;
    settings.organization = QStringLiteral("ROUND%1").arg(round);
    settings.person = QString(padding, u'p');
    settings.timeZone = QStringLiteral("EST");
    return settings;
}

SuggestionFileInput suggestionOfRound(int round)
{
    return {QStringLiteral("Lake"), QString(), QStringLiteral("ROUND%1 ").arg(round) + QString(padding, u'o')};
}

// Every file of the folder, hidden ones too, by name.
QStringList filesIn(const QString& hostFolder)
{
    return QDir(hostFolder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The round a file's "ROUNDn" names, or -1 when it names none.
int roundIn(const QByteArray& bytes)
{
    static const QRegularExpression round(QStringLiteral("ROUND(\\d+)"));
    const QRegularExpressionMatch found = round.match(QString::fromLatin1(bytes.left(4096)));
    return found.hasMatch() ? found.captured(1).toInt() : -1;
}
}  // namespace

class KilledConfigurationSave : public DriveTest {
protected:
    QString defaultsPath() const { return host(QStringLiteral("c:\\marrowfen\\preferences\\Lake.txt")); }
    QString suggestionPath() const { return host(QStringLiteral("c:\\marrowfen\\kovconfiguration\\Lake.txt")); }

    bool save(int round) const
    {
        return writeConfigurationFiles(DrivePaths(root.path()), QStringLiteral("Lake.txt"), settingsOfRound(round),
                                       suggestionOfRound(round))
            .ok;
    }

    // A child process saves round after round; it is killed delayMs after its first save stood.
    void killWhileSaving(int delayMs)
    {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            for (int round = 1;; ++round) {
                if (!save(round))
                    ::_exit(3);
                if (round == 1 && ::write(ready[1], "1", 1) != 1)
                    ::_exit(4);
            }
        }
        ::close(ready[1]);
        char byte = 0;
        const bool saved = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        if (saved)
            ::usleep(delayMs * 1000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(saved) << "the child's first save failed, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself, status " << status;
    }

    static QStringList entries(const QListWidget& list)
    {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts << list.item(i)->text();
        return texts;
    }
};

TEST_F(KilledConfigurationSave, TheNextStartFindsOneSavesPairAndTheNextSaveLeavesNothingElse)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(defaultsPath()).path()));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(suggestionPath()).path()));
    const QString preferences = QFileInfo(defaultsPath()).path();
    const QString suggestions = QFileInfo(suggestionPath()).path();
    for (int delayMs : {0, 7, 17, 31, 59, 97}) {
        SCOPED_TRACE(delayMs);
        killWhileSaving(delayMs);

        registry.reset();
        forms().frmStart();  // the program starts again
        frmPreferences& chooser = forms().frmPreferences();
        chooser.filePreferences->Refresh();
        EXPECT_EQ(entries(*chooser.filePreferences), QStringList{"Lake.txt"});
        const int defaultsRound = roundIn(readFile(QStringLiteral("c:\\marrowfen\\preferences\\Lake.txt")));
        const int suggestionRound = roundIn(readFile(QStringLiteral("c:\\marrowfen\\kovconfiguration\\Lake.txt")));
        EXPECT_GT(defaultsRound, 0);
        EXPECT_EQ(defaultsRound, suggestionRound);

        ASSERT_TRUE(save(1000));
        EXPECT_EQ(filesIn(preferences), QStringList({".~marrowfen-changes.lock", "Lake.txt"}));
        EXPECT_EQ(filesIn(suggestions), QStringList{"Lake.txt"});
    }
}

namespace {
// A run killed at a step of a save: the watcher of the child that saves.
ChangeStep killedAt = ChangeStep::NoteWritten;
int placedBeforeKill = 0;

void killAtStep(ChangeStep step)
{
    if (step == killedAt && (step == ChangeStep::NoteWritten || --placedBeforeKill <= 0))
        ::raise(SIGKILL);
}

// The saving child of two at once: says when its first file is in place, then waits until the
// other program says its save is done, for 1 s at the most. The other program's save waits for
// the lock meanwhile, well within the 5 s a save waits for it.
int placedSignal = -1;
int otherSavedSignal = -1;

void waitForTheOtherAfterFirstFile(ChangeStep step)
{
    if (step != ChangeStep::FilePlaced || placedSignal < 0)
        return;
    [[maybe_unused]] const ssize_t said = ::write(placedSignal, "1", 1);
    ::close(placedSignal);
    placedSignal = -1;
    pollfd otherSaved{otherSavedSignal, POLLIN, 0};
    ::poll(&otherSaved, 1, 1000);
}

const QString defaultsDrivePath = QStringLiteral("c:\\marrowfen\\preferences\\Lake.txt");
const QString suggestionDrivePath = QStringLiteral("c:\\marrowfen\\kovconfiguration\\Lake.txt");
}  // namespace

// A save killed after its note, then what the user did before the next start.
class SaveLeftUndone : public ChooserTest {
protected:
    void SetUp() override
    {
        ChooserTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(host(QStringLiteral("c:\\marrowfen\\kovconfiguration"))));
        ASSERT_TRUE(save(1));
    }

    bool save(int round, QString* earlierSave = nullptr, int suggestionRound = -1) const
    {
        return writeConfigurationFiles(DrivePaths(root.path()), QStringLiteral("Lake.txt"), settingsOfRound(round),
                                       suggestionOfRound(suggestionRound < 0 ? round : suggestionRound), earlierSave)
            .ok;
    }

    // A child saves round 2 (its suggestion file of suggestionRound) and is killed at the step:
    // after the note, or after placedFirst files took their places.
    void killSave(ChangeStep step, int placedFirst, int suggestionRound = 2)
    {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            killedAt = step;
            placedBeforeKill = placedFirst;
            watchChangeSteps(killAtStep);
            save(2, nullptr, suggestionRound);
            ::_exit(3);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself, status " << status;
        ASSERT_EQ(notes().size(), 1);
    }

    QStringList notes() const
    {
        return QDir(host(QStringLiteral("c:\\marrowfen\\preferences")))
            .entryList({QStringLiteral(".~marrowfen-*.note")}, QDir::Files | QDir::Hidden | QDir::System);
    }

    // The program starts again; what its start screen tells.
    QString start()
    {
        registry.reset();
        return forms().frmStart().noticeText();
    }

    // The program starts again in a child process given a minute; what its start screen tells.
    QString startInChild()
    {
        registry.reset();
        return answerInChild([this] { return QStringLiteral("told: ") + forms().frmStart().noticeText(); }, 60000);
    }

    int defaultsRound() const { return roundIn(readFile(defaultsDrivePath)); }
    int suggestionRound() const { return roundIn(readFile(suggestionDrivePath)); }
};

TEST_F(SaveLeftUndone, IsFinishedAtTheNextStartWhileItsFilesAreAsTheKillLeftThem)
{
    for (const int placed : {0, 1, 2}) {
        SCOPED_TRACE(placed);
        ASSERT_TRUE(save(1));
        killSave(placed == 0 ? ChangeStep::NoteWritten : ChangeStep::FilePlaced, placed);
        EXPECT_EQ(start(),
                  "The save of the configuration c:\\marrowfen\\preferences\\Lake.txt that an earlier run of Marrowfen "
                  "left unfinished has been finished.");
        EXPECT_EQ(defaultsRound(), 2);
        EXPECT_EQ(suggestionRound(), 2);
        EXPECT_TRUE(notes().isEmpty());
        EXPECT_EQ(start(), "");  // told once
    }
}

TEST_F(SaveLeftUndone, IsDroppedWithANoticeWhenAFileChangedAfterTheKill)
{
    const QString dropped =
        "The save of the configuration c:\\marrowfen\\preferences\\Lake.txt that an earlier run "
        "of Marrowfen left unfinished was dropped, as its files were changed since; they were left "
        "as they are.";
    const QString defaults = host(defaultsDrivePath);
    const QString suggestion = host(suggestionDrivePath);
    struct Change {
        const char* name;
        std::function<void()> make;
        std::function<bool()> leftAsTheUserLeftIt;
    };
    const QList<Change> changes{
        {"a hand edit of the Defaults file", [&] { writeDefaults("Lake.txt", "edited by hand"); },
         [&] { return readFile(defaultsDrivePath) == "edited by hand"; }},
        {"the configuration deleted", [&] { QFile::remove(defaults); }, [&] { return !QFile::exists(defaults); }},
        {"a folder where the suggestion file goes",
         [&] {
             QFile::remove(suggestion);
             QDir().mkpath(suggestion);
         },
         [&] { return defaultsRound() == 1 && QFileInfo(suggestion).isDir(); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        QDir(suggestion).removeRecursively();
        ASSERT_TRUE(save(1));
        killSave(ChangeStep::NoteWritten, 0);
        change.make();
        EXPECT_EQ(start(), dropped);
        EXPECT_TRUE(notes().isEmpty());
        EXPECT_TRUE(change.leftAsTheUserLeftIt());
        EXPECT_EQ(start(), "");  // never applied again
    }
}

TEST_F(SaveLeftUndone, DeleteSettlesItFirstSoTheDeletedConfigurationStaysDeleted)
{
    forms().frmStart();  // this copy runs from before the kill
    killSave(ChangeStep::FilePlaced, 1);  // the Defaults file is the new one, the suggestion the old
    // A second running copy, started before the kill, deletes the configuration.
    viewFromFilesMenu(QStringLiteral("Lake.txt"));
    QTest::mouseClick(chooser().cmdDelete, Qt::LeftButton);
    QTest::mouseClick(chooser().cmdFileDeleteYes, Qt::LeftButton);
    EXPECT_EQ(chooser().noticeText(),
              "The save of the configuration c:\\marrowfen\\preferences\\Lake.txt that an earlier run of Marrowfen "
              "left unfinished has been finished.");
    EXPECT_EQ(suggestionRound(), 2);
    EXPECT_FALSE(QFile::exists(host(defaultsDrivePath)));

    EXPECT_EQ(start(), "");
    EXPECT_FALSE(QFile::exists(host(defaultsDrivePath)));
}

TEST_F(SaveLeftUndone, ANoteOfAnEarlierVersionIsDroppedWithANoticeAndWritesNothing)
{
    // Earlier versions noted whole paths, which named any file.
    const QString outside = root.filePath(QStringLiteral("outside.txt"));
    writeFile(QStringLiteral("c:\\outside.txt"), "the user's own");
    QByteArray note;
    QDataStream out(&note, QIODevice::WriteOnly);
    out << quint32(0x4d464e31) << qint32(1) << outside << QByteArray("overwritten");
    writeFile(QStringLiteral("c:\\marrowfen\\preferences\\.~marrowfen-Ab12Cd.note"), note);

    EXPECT_EQ(start(),
              "A note of a configuration save that an earlier run of Marrowfen left unfinished could not be "
              "read and was removed; no file was changed.");
    EXPECT_EQ(readFile(QStringLiteral("c:\\outside.txt")), "the user's own");
    EXPECT_TRUE(notes().isEmpty());
}

TEST_F(SaveLeftUndone, TwoProgramsSavingAtOnceLeaveOneSavesPair)
{
    int placed[2];
    int otherSaved[2];
    ASSERT_EQ(::pipe(placed), 0);
    ASSERT_EQ(::pipe(otherSaved), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(placed[0]);
        ::close(otherSaved[1]);
        placedSignal = placed[1];
        otherSavedSignal = otherSaved[0];
        watchChangeSteps(waitForTheOtherAfterFirstFile);
        ::_exit(save(3) ? 0 : 3);
    }
    ::close(placed[1]);
    char byte = 0;
    const bool childPlacedOne = ::read(placed[0], &byte, 1) == 1;
    ::close(placed[0]);
    const bool saved = save(4);  // while the child is between its two files
    // Its own end of the pipe stays open until here, so the child that stopped waiting is no fault.
    [[maybe_unused]] const ssize_t said = ::write(otherSaved[1], "1", 1);
    ::close(otherSaved[1]);
    ::close(otherSaved[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(childPlacedOne);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ASSERT_TRUE(saved);
    EXPECT_EQ(defaultsRound(), suggestionRound());
}

// A start while another program holds the lock goes on without the note after a few seconds;
// the next start finishes it.
TEST_F(SaveLeftUndone, AStartWhileAnotherProgramHoldsTheLockGoesOnAndTheNextFinishesIt)
{
    killSave(ChangeStep::NoteWritten, 0);
    {
        const LockHolder otherProgram(host(QStringLiteral("c:\\marrowfen\\preferences\\") + changeLockFileName()));
        ASSERT_TRUE(otherProgram.holding());
        EXPECT_EQ(startInChild(), "told: ");
        EXPECT_EQ(notes().size(), 1);
        EXPECT_EQ(defaultsRound(), 1);
    }
    EXPECT_EQ(start(),
              "The save of the configuration c:\\marrowfen\\preferences\\Lake.txt that an earlier run of Marrowfen "
              "left unfinished has been finished.");
    EXPECT_EQ(defaultsRound(), 2);
    EXPECT_EQ(suggestionRound(), 2);
}

// A symbolic link planted where a file of the killed save lies is not followed: the note is
// dropped with a notice and nothing outside the two folders is written or made. A save the
// user makes over the same link follows it, as every save does.
TEST_F(SaveLeftUndone, ALinkPlantedWhereItsFileLiesDropsItAndNothingOutsideIsWritten)
{
    const QString dropped =
        "told: The save of the configuration c:\\marrowfen\\preferences\\Lake.txt that an earlier run of "
        "Marrowfen left unfinished was dropped, as one of its files is now a symbolic link, which such a save "
        "does not follow; no file was changed.";
    const QString outside = root.filePath(QStringLiteral("outside.txt"));
    struct Planted {
        const char* name;
        QString drivePath;      // where the link goes
        bool newConfiguration;  // the killed save made the configuration: nothing stood there before
        bool targetExists;      // a copy of the file the link replaced
    };
    const QList<Planted> cases{
        {"to a copy of the Defaults file", defaultsDrivePath, false, true},
        {"to a copy of the suggestion file", suggestionDrivePath, false, true},
        {"dangling, where a new configuration's Defaults file goes", defaultsDrivePath, true, false},
        {"dangling, where a new configuration's suggestion file goes", suggestionDrivePath, true, false},
    };
    for (const Planted& planted : cases) {
        SCOPED_TRACE(planted.name);
        QFile::remove(outside);
        QFile::remove(host(defaultsDrivePath));
        QFile::remove(host(suggestionDrivePath));
        if (!planted.newConfiguration) {
            ASSERT_TRUE(save(1));
        }
        killSave(ChangeStep::NoteWritten, 0);
        const QString link = host(planted.drivePath);
        if (planted.targetExists) {
            ASSERT_TRUE(QFile::rename(link, outside));
        }
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(outside, link));
        const QByteArray outsideBefore = readFile(QStringLiteral("c:\\outside.txt"));

        EXPECT_EQ(startInChild(), dropped);
        EXPECT_TRUE(notes().isEmpty());
        EXPECT_EQ(QFile::exists(outside), planted.targetExists);
        EXPECT_EQ(readFile(QStringLiteral("c:\\outside.txt")), outsideBefore);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
    ASSERT_TRUE(save(3));
    EXPECT_EQ(roundIn(readFile(QStringLiteral("c:\\outside.txt"))), 3);
    EXPECT_TRUE(QFileInfo(host(suggestionDrivePath)).isSymLink());
}

// A killed save whose suggestion file needed no new bytes left that file's copy aside all the
// same; finishing it leaves nothing of the killed save in either folder.
TEST_F(SaveLeftUndone, FinishingItLeavesNothingOfTheKilledSaveAlsoBesideAFileAlreadyNew)
{
    killSave(ChangeStep::NoteWritten, 0, 1);
    EXPECT_EQ(filesIn(host(QStringLiteral("c:\\marrowfen\\kovconfiguration"))).size(), 2);
    EXPECT_EQ(start(),
              "The save of the configuration c:\\marrowfen\\preferences\\Lake.txt that an earlier run of Marrowfen "
              "left unfinished has been finished.");
    EXPECT_EQ(defaultsRound(), 2);
    EXPECT_EQ(suggestionRound(), 1);
    EXPECT_EQ(filesIn(host(QStringLiteral("c:\\marrowfen\\preferences"))),
              QStringList({changeLockFileName(), QStringLiteral("Lake.txt")}));
    EXPECT_EQ(filesIn(host(QStringLiteral("c:\\marrowfen\\kovconfiguration"))), QStringList{"Lake.txt"});
}
