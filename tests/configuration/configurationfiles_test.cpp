// A configuration's two files when the program is killed in the middle of saving them: the
// pair found at the next start is one save's pair, and nothing of the killed save is listed or
// left once the next save is done.

#include "configuration/chooser.h"
#include "configuration/frmPreferences.h"
#include "core/configuration/configurationfiles.h"
#include "core/files/filestogether.h"
#include "mainwindow/frmStart.h"
#include "platform/filelists.h"
#include "support/casename.h"
#include "support/childanswer.h"
#include "support/drive.h"
#include "support/lockholder.h"
#include "support/testlimit.h"
#include "support/typing.h"
#include "support/unprivileged.h"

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
        const RepeatingChild saving = startRepeatingInChild([this](int round) { return save(round); });
        ASSERT_GT(saving.pid, 0);
        const pid_t child = saving.pid;
        const bool saved = saving.firstStood;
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

// Another program's save (a child) stopped at a step: its watcher says when it gets there, then
// waits until this program lets it go on, for a time at the most.
ChangeStep pauseAt = ChangeStep::NoteWritten;
int pauseLimitMs = 0;
int reachedSignal = -1;
int goOnSignal = -1;

void pauseAtStep(ChangeStep step)
{
    if (step != pauseAt || reachedSignal < 0)
        return;
    [[maybe_unused]] const ssize_t said = ::write(reachedSignal, "1", 1);
    ::close(reachedSignal);
    reachedSignal = -1;
    pollfd goOn{goOnSignal, POLLIN, 0};
    ::poll(&goOn, 1, pauseLimitMs);
}

class PausedSave {
public:
    PausedSave(const std::function<bool()>& save, ChangeStep step, int limitMs)
    {
        if (::pipe(reached_) != 0 || ::pipe(goOn_) != 0)
            return;
        child_ = ::fork();
        if (child_ == 0) {
            ::close(reached_[0]);
            ::close(goOn_[1]);
            pauseAt = step;
            pauseLimitMs = limitMs;
            reachedSignal = reached_[1];
            goOnSignal = goOn_[0];
            watchChangeSteps(pauseAtStep);
            ::_exit(save() ? 0 : 3);
        }
        ::close(reached_[1]);
    }
    ~PausedSave()
    {
        if (child_ > 0 && !finished_) {
            ::kill(child_, SIGKILL);
            finish();
        }
    }
    PausedSave(const PausedSave&) = delete;
    PausedSave& operator=(const PausedSave&) = delete;

    // Whether the child stopped at its step.
    bool reached() const
    {
        char byte = 0;
        return child_ > 0 && ::read(reached_[0], &byte, 1) == 1;
    }

    // Lets the child go on; whether it ended with its save made. This program keeps the child's
    // end of the pipe open until here, so a child that stopped waiting is no fault.
    bool finish()
    {
        finished_ = true;
        [[maybe_unused]] const ssize_t said = ::write(goOn_[1], "1", 1);
        for (const int end : {goOn_[0], goOn_[1], reached_[0]})
            ::close(end);
        int status = 0;
        return child_ > 0 && ::waitpid(child_, &status, 0) == child_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    bool finished_ = false;
    pid_t child_ = -1;
    int reached_[2] = {-1, -1};
    int goOn_[2] = {-1, -1};
};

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

    // The program starts again in a child process given the test's time; what its start screen tells.
    QString startInChild()
    {
        registry.reset();
        return answerInChild([this] { return QStringLiteral("told: ") + forms().frmStart().noticeText(); });
    }

    int defaultsRound() const { return roundIn(readFile(defaultsDrivePath)); }
    int suggestionRound() const { return roundIn(readFile(suggestionDrivePath)); }

    // A save of the new configuration Lake killed after its note and its Defaults file: the
    // suggestion file is not there yet.
    void killNewConfigurationsSave()
    {
        QFile::remove(host(defaultsDrivePath));
        QFile::remove(host(suggestionDrivePath));
        killSave(ChangeStep::FilePlaced, 1);
    }

    // A user's click on the configuration's entry in the chooser's list on the screen.
    void clickEntry(const QString& fileName)
    {
        QListWidget* list = chooser().filePreferences;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window(), waitLeftMs()));
        const auto found = list->findItems(fileName, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << fileName.toStdString();
        list->scrollToItem(found.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }

    // The Files menu's configuration entry, "View or Edit", a click on Lake.txt, Delete and Yes:
    // what the chooser tells.
    QString deleteByClicks()
    {
        openFromFilesMenu();
        QTest::mouseClick(chooser().optMarrowfenEdit, Qt::LeftButton);
        clickEntry(QStringLiteral("Lake.txt"));
        QTest::mouseClick(chooser().cmdDelete, Qt::LeftButton);
        QTest::mouseClick(chooser().cmdFileDeleteYes, Qt::LeftButton);
        return chooser().noticeText();
    }

    // The Files menu's configuration entry, "Create", the name Lake typed and saved, and both
    // Yes answers of Replace: what the chooser tells.
    QString replaceByClicks()
    {
        logOn();
        openFromFilesMenu();
        QTest::mouseClick(chooser().optMarrowfenNew, Qt::LeftButton);
        typeText(chooser().txtFileName, QStringLiteral("Lake"));
        QTest::mouseClick(chooser().cmdNewFileSave, Qt::LeftButton);
        QTest::mouseClick(chooser().cmdReplaceYes, Qt::LeftButton);
        QTest::mouseClick(chooser().cmdYes, Qt::LeftButton);
        return chooser().noticeText() + (step1().isHidden() ? "" : " [step 1 opened]");
    }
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

// The saving child of two at once stops once its first file is in place until the other program's
// save is done, for 1 s at the most; that save waits for the lock meanwhile, well within the 5 s a
// save waits for it.
TEST_F(SaveLeftUndone, TwoProgramsSavingAtOnceLeaveOneSavesPair)
{
    PausedSave other([this] { return save(3); }, ChangeStep::FilePlaced, 1000);
    ASSERT_TRUE(other.reached());
    const bool saved = save(4);  // while the child is between its two files
    ASSERT_TRUE(other.finish());
    ASSERT_TRUE(saved);
    EXPECT_EQ(defaultsRound(), suggestionRound());
}

// A start while another program holds the lock goes on without the note after a few seconds,
// saying which configuration's save is still unfinished; the next start finishes it.
TEST_F(SaveLeftUndone, AStartWhileAnotherProgramHoldsTheLockGoesOnAndTheNextFinishesIt)
{
    killSave(ChangeStep::NoteWritten, 0);
    {
        const LockHolder otherProgram(host(QStringLiteral("c:\\marrowfen\\preferences\\") + changeLockFileName()));
        ASSERT_TRUE(otherProgram.holding());
        EXPECT_EQ(startInChild().toStdString(),
                  "told: The save of the configuration c:\\marrowfen\\preferences\\Lake.txt that an earlier run of "
                  "Marrowfen left unfinished is still unfinished, as another program is saving a configuration just "
                  "now; a later start or save finishes or drops it.");
        EXPECT_EQ(notes().size(), 1);
        EXPECT_EQ(defaultsRound(), 1);
    }
    EXPECT_EQ(start(),
              "The save of the configuration c:\\marrowfen\\preferences\\Lake.txt that an earlier run of Marrowfen "
              "left unfinished has been finished.");
    EXPECT_EQ(defaultsRound(), 2);
    EXPECT_EQ(suggestionRound(), 2);
}

// The note of a save another program is making is no save left unfinished: a start meanwhile
// tells nothing of it and leaves it to that program.
TEST_F(SaveLeftUndone, AStartWhileAnotherProgramSavesTellsNothingOfThatSave)
{
    PausedSave other([this] { return save(2); }, ChangeStep::NoteWritten, waitLeftMs());
    ASSERT_TRUE(other.reached());
    EXPECT_EQ(startInChild(), "told: ");
    ASSERT_TRUE(other.finish());
    EXPECT_EQ(defaultsRound(), 2);
    EXPECT_EQ(suggestionRound(), 2);
    EXPECT_TRUE(notes().isEmpty());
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

namespace {
const QString finishedAtStart =
    "The save of the configuration c:\\marrowfen\\preferences\\Lake.txt that an earlier run of Marrowfen left "
    "unfinished has been finished.";

// What keeps a save a kill left undone from being settled, with what the start and a refused
// change say of it.
struct Obstacle {
    enum Kind {
        LockHeld,
        LockFileUnopenable,
        NoteUnreadable,
    };
    const char* name;
    Kind kind;
    QString toldAtStart;
    QString refusal;
};

const QList<Obstacle> obstacles{
    {"another program holds the lock", Obstacle::LockHeld,
     "The save of the configuration c:\\marrowfen\\preferences\\Lake.txt that an earlier run of Marrowfen left "
     "unfinished is still unfinished, as another program is saving a configuration just now; a later start or save "
     "finishes or drops it.",
     "Another program is saving a configuration just now; try again when it is done. Nothing was changed."},
    {"the lock file cannot be opened", Obstacle::LockFileUnopenable,
     "The save of the configuration c:\\marrowfen\\preferences\\Lake.txt that an earlier run of Marrowfen left "
     "unfinished is still unfinished, as it could not be made sure that no other program saves a configuration at "
     "the same time (Is a directory); a later start or save finishes or drops it.",
     "Could not make sure that no other program saves a configuration at the same time: Is a directory. Nothing was "
     "changed."},
    {"the note cannot be read", Obstacle::NoteUnreadable,
     "A configuration save that an earlier run of Marrowfen left unfinished is still unfinished, as its note cannot "
     "be read (Permission denied); a later start or save finishes or drops it.",
     "A configuration save that an earlier run of Marrowfen left unfinished cannot be finished, as its note cannot "
     "be read (Permission denied). Nothing was changed."},
};
}  // namespace

// Delete and Replace settle a killed save under the lock, as a save does; what keeps them from it
// keeps them from changing anything. A test for each obstacle.
class ObstructedSaveLeftUndone : public SaveLeftUndone, public testing::WithParamInterface<Obstacle> {
protected:
    QString lockPath() const { return host(preferences + changeLockFileName()); }

    // Sets the obstacle up; a lock it takes is held while the returned holder lives.
    std::unique_ptr<LockHolder> obstruct(const Obstacle& obstacle)
    {
        switch (obstacle.kind) {
        case Obstacle::LockHeld: {
            auto holder = std::make_unique<LockHolder>(lockPath());
            EXPECT_TRUE(holder->holding());
            return holder;
        }
        case Obstacle::LockFileUnopenable:
            QFile::remove(lockPath());
            EXPECT_TRUE(QDir().mkdir(lockPath()));
            break;
        case Obstacle::NoteUnreadable:
            // The note may be read by no one but root; the rest is the user's to change.
            for (const QString& note : notes())
                EXPECT_TRUE(QFile::setPermissions(host(preferences + note), QFileDevice::Permissions()));
            for (const char* folder :
                 {"c:\\marrowfen", "c:\\marrowfen\\preferences", "c:\\marrowfen\\kovconfiguration"})
                EXPECT_TRUE(letEveryoneWriteIn(root.path(), host(QString::fromLatin1(folder))));
            break;
        }
        return nullptr;
    }

    void clear(const Obstacle& obstacle) const
    {
        if (obstacle.kind == Obstacle::LockFileUnopenable) {
            EXPECT_TRUE(QDir().rmdir(lockPath()));
        }
        if (obstacle.kind == Obstacle::NoteUnreadable) {
            for (const QString& note : notes())
                EXPECT_TRUE(QFile::setPermissions(host(preferences + note),
                                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        }
    }

    // The program starts and the user makes the change by clicks, in a child given the test's time (as
    // the user who is not root when asked): what the start screen and then the chooser told. A child
    // paints the screens, not this process: a child forked after painting would wait forever on
    // the painting threads that stayed behind.
    QString startAndChange(const std::function<QString()>& change, bool asUserNotRoot = false)
    {
        registry.reset();
        const auto step = [&] { return forms().frmStart().noticeText() + " | " + change(); };
        return (asUserNotRoot ? asUnprivilegedUser(step) : answerInChild(step));
    }

    // The killed save of a new configuration, then the change the user makes by clicks at the
    // next start while the obstacle stands: refused, nothing changed. Once it is gone, the start
    // after finishes the killed save and the change is made (the chooser telling toldOnceMade),
    // and the next start brings nothing back.
    void refusedThenMade(const Obstacle& obstacle, const std::function<QString()>& change, const QString& toldOnceMade)
    {
        killNewConfigurationsSave();
        {
            const auto holder = obstruct(obstacle);
            EXPECT_EQ(startAndChange(change, obstacle.kind == Obstacle::NoteUnreadable).toStdString(),
                      (obstacle.toldAtStart + " | " + obstacle.refusal).toStdString());
        }
        clear(obstacle);
        EXPECT_EQ(defaultsRound(), 2);
        EXPECT_FALSE(QFile::exists(host(suggestionDrivePath)));
        EXPECT_EQ(notes().size(), 1);

        EXPECT_EQ(startAndChange(change).toStdString(), (finishedAtStart + " | " + toldOnceMade).toStdString());
        EXPECT_FALSE(QFile::exists(host(defaultsDrivePath)));
        EXPECT_EQ(suggestionRound(), 2);
        EXPECT_EQ(startInChild(), "told: ");
        EXPECT_FALSE(QFile::exists(host(defaultsDrivePath)));
        EXPECT_TRUE(notes().isEmpty());
    }
};

std::string obstacleName(const testing::TestParamInfo<Obstacle>& info)
{
    return caseName(QString::fromLatin1(info.param.name));
}

TEST_P(ObstructedSaveLeftUndone, DeleteIsRefusedAndAConfigurationOnceDeletedStaysDeleted)
{
    refusedThenMade(
        GetParam(), [this] { return deleteByClicks(); }, "");
}

INSTANTIATE_TEST_SUITE_P(Obstacles, ObstructedSaveLeftUndone, testing::ValuesIn(obstacles), obstacleName);

// Replace, which reaches the database, meets the obstacles the tests' own user can meet: the test
// database's data source is set up for that user.
class ObstructedReplace : public ObstructedSaveLeftUndone {};

// Replace opens step 1 once it is made, and the user leaves it there.
TEST_P(ObstructedReplace, IsRefusedAndAReplacedConfigurationDoesNotComeBack)
{
    REQUIRE_TEST_DATABASE();
    refusedThenMade(
        GetParam(), [this] { return replaceByClicks(); }, " [step 1 opened]");
}

INSTANTIATE_TEST_SUITE_P(Obstacles, ObstructedReplace,
                         testing::Values(obstacles[Obstacle::LockHeld], obstacles[Obstacle::LockFileUnopenable]),
                         obstacleName);
