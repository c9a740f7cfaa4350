// A configuration's two files when the program is killed in the middle of saving them: the
// pair found at the next start is one save's pair, and nothing of the killed save is listed or
// left once the next save is done.

#include "configuration/configurationfiles.h"
#include "configuration/frmPreferences.h"
#include "mainwindow/frmStart.h"
#include "platform/filelists.h"
#include "support/drive.h"

#include <QDir>
#include <QRegularExpression>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Values long enough that a save takes a while, so that a kill lands inside one.
const qsizetype padding = 4 << 20;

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
        return writeConfigurationFiles(defaultsPath(), settingsOfRound(round), suggestionPath(), suggestionOfRound(round))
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

    static QStringList filesIn(const QString& hostFolder)
    {
        return QDir(hostFolder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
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
    for (int delayMs : {0, 3, 7, 11, 17, 23, 31, 43, 59, 71, 89, 97}) {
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
        EXPECT_EQ(filesIn(preferences), QStringList{"Lake.txt"});
        EXPECT_EQ(filesIn(suggestions), QStringList{"Lake.txt"});
    }
}
