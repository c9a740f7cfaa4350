// The texts that name the working folder or a file in it, as the user reads them on the screens.

#include "core/files/marrowfenfolders.h"

#include "characteristics/detailsroad.h"
#include "logger/frmLoggerResults.h"
#include "mainwindow/frmStart.h"
#include "support/drive.h"
#include "vantir/testdb.h"

#include <QGroupBox>
#include <QLabel>

// Adds nothing to DriveTest; host() gives the host folder that each drive-letter path maps to.
class WorkingFolderTexts : public DriveTest {};

TEST_F(WorkingFolderTexts, AMissingWorkingFolderIsNamedAsADrivePathAndAsTheHostFolder)
{
    QDir(host("c:\\marrowfen")).removeRecursively();
    const frmStart& start = forms().frmStart();
    // The notice names the folder twice, once as the drive path the program uses and once as the
    // host folder, so the user knows which folder to create.
    EXPECT_EQ(start.noticeText(), "Marrowfen cannot start: the working folder c:\\marrowfen (" + host("c:\\marrowfen") +
                                      ") is missing. Create it, then start Marrowfen again.");
}

TEST_F(WorkingFolderTexts, TheLoggerResultsPointToTheInstructionsDocument)
{
    QStringList texts;
    // Every label in frameConverted is gathered, so the sentence passes in whichever label holds
    // it, and a failure prints them all.
    for (const QLabel* label : forms().frmLoggerResults().frameConverted->findChildren<QLabel*>())
        texts.append(label->text());
    EXPECT_TRUE(
        texts.contains("This File Is Ready To Be Loaded Into Vantir.  Please Follow The Instructions In "
                       "\"c:\\marrowfen\\loggerdocs.doc\" "))
        << texts.join('|').toStdString();
}

class MissingListFile : public DetailsRoad {};

TEST_F(MissingListFile, IsNamedByItsDrivePath)
{
    REQUIRE_TEST_DATABASE();
    ASSERT_TRUE(QFile::remove(host("c:\\marrowfen\\duration.txt")));
    readyForNext();
    translate({{"pH", "pH"}});
    next();
    // Only the start of the notice is checked; the reason after the colon is not fixed here.
    EXPECT_TRUE(translation().noticeText().contains("The list file c:\\marrowfen\\duration.txt could not be read: "))
        << translation().noticeText().toStdString();
}
