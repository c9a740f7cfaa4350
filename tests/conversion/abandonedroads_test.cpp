// Roads left by Exit: the conversion screen's Exit and then the configuration chooser's, back to
// the main window. The next file viewed starts a road of its own, and what it writes is what a
// run without the abandoned road writes.
#include "conversion/frmImportFileDisplay.h"

#include "configuration/frmPreferences.h"
#include "mainwindow/frmStart.h"
#include "platform/filelists.h"
#include "platform/flexgrid.h"
#include "support/drive.h"
#include "support/gridmouse.h"
#include "support/kovfixture.h"

#include <QAction>
#include <QMenuBar>
#include <QTest>

#include <functional>
#include <map>

// Readable failures.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

const QString kovOut = QStringLiteral("c:\\marrowfen\\kovoutfiles\\");
const QString lake = QStringLiteral("lake-survey.txt");
const QString river = QStringLiteral("river-survey.txt");
const QString creek = QStringLiteral("creek-survey.txt");

using Folder = std::map<QString, QByteArray>;

}  // namespace

// Every action here is a user's press or click on a control in sight.
class AbandonedRoad : public DriveTest {
protected:
    void SetUp() override
    {
        DriveTest::SetUp();
        dataSource = QStringLiteral("marrowfen-no-such-source");  // nothing here reads the database
        writeFile(QStringLiteral("c:\\data\\") + lake, kovFixture("lake-survey.txt"));
        writeFile(QStringLiteral("c:\\data\\") + river, kovFixture("river-survey.txt"));
        writeFile(QStringLiteral("c:\\data\\") + creek, kovFixture("river-survey.txt"));
        writeFile(QStringLiteral("c:\\marrowfen\\preferences\\lake.txt"), kovFixture("lake.defaults.txt"));
        writeFile(QStringLiteral("c:\\marrowfen\\characteristics\\lake.txt"), kovFixture("lake.characteristics.txt"));
    }

    frmStart& start() { return forms().frmStart(); }
    frmImportFileDisplay& screen() { return forms().frmImportFileDisplay(); }
    frmPreferences& chooser() { return forms().frmPreferences(); }

    static void click(QAbstractButton* button)
    {
        ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        // An option or a box is hit on its mark, a push button anywhere.
        const bool marked = qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button);
        const QPoint at = marked ? QPoint(button->height() / 2, button->height() / 2) : button->rect().center();
        QTest::mouseClick(button, Qt::LeftButton, {}, at);
    }

    static void clickEntry(QListWidget* list, const QString& name)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window(), waitLeftMs()));
        ASSERT_TRUE(list->isVisible()) << list->objectName().toStdString();
        const auto found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }

    // The Exit of a window's menu bar, clicked.
    static void clickExit(Form& form)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, waitLeftMs()));
        ASSERT_TRUE(form.mnuExit->isEnabled()) << form.objectName().toStdString();
        QTest::mouseClick(form.menuBar(), Qt::LeftButton, {}, form.menuBar()->actionGeometry(form.mnuExit).center());
    }

    // The conversion screen's Exit, then the chooser's: back in the main window.
    void exitBothWays()
    {
        ASSERT_NO_FATAL_FAILURE(clickExit(screen()));
        ASSERT_NO_FATAL_FAILURE(clickExit(chooser()));
        ASSERT_FALSE(start().isHidden());
    }

    // Picks c:\data\<name> in the main window's file chooser and views it.
    void viewFile(const QString& name)
    {
        if (start().frameFiles->isHidden()) {
            start().show();
            start().mnuImport->trigger();
        }
        start().Dir1->setPath(QStringLiteral("c:\\data"));
        if (start().lstImportFileBox->isHidden()) {
            QListWidget* folders = start().Dir1;
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&start(), waitLeftMs()));
            QTest::mouseClick(folders->viewport(), Qt::LeftButton, {},
                              folders->visualItemRect(folders->currentItem()).center());
        }
        ASSERT_NO_FATAL_FAILURE(clickEntry(start().lstImportFileBox, name));
        ASSERT_NO_FATAL_FAILURE(click(start().cmdView));
    }

    void chooseKov()
    {
        ASSERT_NO_FATAL_FAILURE(click(screen().cmdYes));
        ASSERT_NO_FATAL_FAILURE(click(chooser().optKov));
    }

    // "Import This File?" Yes, the use option and a click on the configuration: viewed.
    void viewConfiguration(const QString& name)
    {
        ASSERT_NO_FATAL_FAILURE(click(screen().cmdYes));
        ASSERT_NO_FATAL_FAILURE(click(chooser().optUseConfig));
        ASSERT_NO_FATAL_FAILURE(clickEntry(chooser().filePreferences, name));
    }

    void tickUseAndConfirm()
    {
        ASSERT_NO_FATAL_FAILURE(click(chooser().chkYes));
        ASSERT_NO_FATAL_FAILURE(click(chooser().cmdConfirm));
    }

    void attach(const QString& name)
    {
        ASSERT_NO_FATAL_FAILURE(viewConfiguration(name));
        ASSERT_NO_FATAL_FAILURE(tickUseAndConfirm());
    }

    void fill(const QString& filler)
    {
        QTest::mouseClick(screen().txtActivityID, Qt::LeftButton);
        QTest::keyClicks(screen().txtActivityID, filler);
        ASSERT_NO_FATAL_FAILURE(click(screen().cmdActivityContinue));
    }

    void assign(QPushButton* category, int col)
    {
        ASSERT_NO_FATAL_FAILURE(click(category));
        ASSERT_NO_FATAL_FAILURE(clickGridCell(*screen().MSFlexVantirIN, 1, col));
    }

    // The survey files hold the categories' columns in the screen's order, the results last.
    void mapEveryColumn()
    {
        int col = 0;
        for (const frmImportFileDisplay::Category& category : screen().categories())
            ASSERT_NO_FATAL_FAILURE(assign(category.button, col++));
    }

    void firstRowAndConvert()
    {
        ASSERT_NO_FATAL_FAILURE(click(screen().cmdContinue));
        ASSERT_NO_FATAL_FAILURE(clickGridCell(*screen().MSFlexVantirIN, 1, 0));
        ASSERT_NO_FATAL_FAILURE(click(screen().cmdRowContinue));
        ASSERT_NO_FATAL_FAILURE(click(screen().cmdFormatConfirm));
        ASSERT_FALSE(screen().frameConverted->isHidden());
    }

    void convertAnotherFile()
    {
        ASSERT_NO_FATAL_FAILURE(click(screen().optAnotherFile));
        ASSERT_NO_FATAL_FAILURE(click(screen().cmdConfirm));
    }

    // The lake survey with the lake configuration attached, then "Convert Another File".
    void convertTheLakeWithItsConfiguration()
    {
        ASSERT_NO_FATAL_FAILURE(viewFile(lake));
        ASSERT_NO_FATAL_FAILURE(attach(QStringLiteral("lake.txt")));
        ASSERT_NO_FATAL_FAILURE(click(screen().cmdSave));
        ASSERT_NO_FATAL_FAILURE(fill(QStringLiteral("WQ")));
        ASSERT_NO_FATAL_FAILURE(mapEveryColumn());
        ASSERT_NO_FATAL_FAILURE(firstRowAndConvert());
        ASSERT_EQ(output(lake), kovFixture("lake-survey.expected.txt"));
        ASSERT_NO_FATAL_FAILURE(convertAnotherFile());
    }

    // The creek survey for a KOV configuration, its own filler, the selections kept.
    void convertTheCreekForKov()
    {
        ASSERT_NO_FATAL_FAILURE(viewFile(creek));
        ASSERT_NO_FATAL_FAILURE(expectOnlyTheEntryQuestion());
        ASSERT_NO_FATAL_FAILURE(chooseKov());
        ASSERT_NO_FATAL_FAILURE(click(screen().cmdSave));
        ASSERT_NO_FATAL_FAILURE(fill(QStringLiteral("CK")));
        ASSERT_NO_FATAL_FAILURE(click(screen().cmdColumnYes));
        ASSERT_NO_FATAL_FAILURE(firstRowAndConvert());
    }

    // A newly viewed file shows its question, the file's name, the data and nothing more.
    void expectOnlyTheEntryQuestion()
    {
        frmImportFileDisplay& s = screen();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&s, waitLeftMs()));
        QStringList shown;
        for (QGroupBox* panel : s.findChildren<QGroupBox*>()) {
            if (panel->isVisible())
                shown << panel->objectName();
        }
        shown.sort();
        EXPECT_EQ(shown.join(QStringLiteral(", ")).toStdString(), "frameFileBeingConverted, frameImportConfirm, frameImportedFile");
        EXPECT_EQ(s.lblSelectedFile->text().section(QLatin1Char('\\'), -1),
                  start().lblSelectedFile->text());
        EXPECT_FALSE(s.cmdSave->isEnabled());
        EXPECT_FALSE(s.mnuExit->isEnabled());
    }

    QByteArray output(const QString& name) const { return readFile(kovOut + name); }

    Folder convertedFolder() const
    {
        Folder files;
        const QDir folder(host(QStringLiteral("c:\\marrowfen\\kovoutfiles")));
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
            files[name] = readFile(kovOut + name);
        return files;
    }

    // The creek's records in a run where no road was left by Exit.
    Folder folderOfARunWithoutAnAbandonedRoad()
    {
        convertTheLakeWithItsConfiguration();
        convertTheCreekForKov();
        Folder files = convertedFolder();
        registry.reset();
        QDir(host(QStringLiteral("c:\\marrowfen\\kovoutfiles"))).removeRecursively();
        QDir().mkpath(host(QStringLiteral("c:\\marrowfen\\kovoutfiles")));
        return files;
    }
};

// A configuration attached to the first file; the second viewed for a KOV configuration, its
// output created and left on the filler step by Exit, Exit: the third file asks its own question
// and writes its own records into its own file with none of the configuration's values.
TEST_F(AbandonedRoad, AFileViewedAfterARoadLeftByExitStartsItsOwnRoad)
{
    const Folder expected = folderOfARunWithoutAnAbandonedRoad();
    ASSERT_EQ(expected.size(), 2u);

    convertTheLakeWithItsConfiguration();
    viewFile(river);
    chooseKov();
    click(screen().cmdSave);
    ASSERT_FALSE(screen().frameActivity->isHidden());
    exitBothWays();

    viewFile(creek);
    expectOnlyTheEntryQuestion();
    chooseKov();
    EXPECT_EQ(screen().lblSelectedFile->text(), kovOut + creek);
    EXPECT_TRUE(screen().frameActivity->isHidden()) << "the output is asked before the filler";
    click(screen().cmdSave);
    fill(QStringLiteral("CK"));
    click(screen().cmdColumnYes);
    firstRowAndConvert();

    Folder withTheEmptyRiver = expected;
    withTheEmptyRiver[river] = "";
    EXPECT_EQ(convertedFolder(), withTheEmptyRiver);
    EXPECT_TRUE(output(creek).contains("~CK-1~")) << output(creek).toStdString();
}

// The overwrite of the lake's records agreed twice, then Exit, Exit: the agreement belongs to
// that road. The lake viewed again is asked about anew; another file writes its own file.
TEST_F(AbandonedRoad, AnOutputIsReplacedOnlyAfterTheTwoYesOfItsOwnRoad)
{
    const Folder expected = folderOfARunWithoutAnAbandonedRoad();

    convertTheLakeWithItsConfiguration();
    const QByteArray lakeRecords = output(lake);
    viewFile(lake);
    chooseKov();
    click(screen().cmdSave);
    click(screen().cmdOverwriteYes);
    click(screen().cmdKillYes);
    click(screen().cmdSave);
    ASSERT_FALSE(screen().frameActivity->isHidden());
    exitBothWays();

    viewFile(lake);
    expectOnlyTheEntryQuestion();
    chooseKov();
    click(screen().cmdSave);
    EXPECT_FALSE(screen().frameExistingFile->isHidden()) << "asked again";
    EXPECT_TRUE(screen().frameKillFileConfirm->isHidden());
    EXPECT_TRUE(screen().frameActivity->isHidden());
    exitBothWays();

    convertTheCreekForKov();
    EXPECT_EQ(convertedFolder(), expected);
    EXPECT_EQ(output(lake), lakeRecords);
}

// Exit at every step where the KOV road and the road with a configuration offer it, then another
// file converted: its records, its file and every earlier file are those of a run without the
// abandoned road; only an output the abandoned road created stays, empty.
TEST_F(AbandonedRoad, ExitAtEveryStepLeavesNothingForTheNextFile)
{
    struct Step {
        const char* name;
        QString dataFile;
        std::function<void()> walkAndExit;
        bool createsItsOutput;
    };
    const auto kovThen = [this](std::function<void()> more) {
        return [this, more] {
            chooseKov();
            more();
            exitBothWays();
        };
    };
    const auto overwriteAgreed = [this] {
        click(screen().cmdSave);
        click(screen().cmdOverwriteYes);
        click(screen().cmdKillYes);
    };
    const auto attachedAfterKov = [this] {
        chooseKov();
        clickExit(screen());
        click(chooser().optUseConfig);
        clickEntry(chooser().filePreferences, QStringLiteral("lake.txt"));
        tickUseAndConfirm();
    };
    const std::vector<Step> steps = {
        {"the chooser's options", river, [this] { click(screen().cmdYes); clickExit(chooser()); }, false},
        {"KOV: the output step", river, kovThen([] {}), false},
        {"KOV: the filler", river, kovThen([this] { click(screen().cmdSave); }), true},
        {"KOV: the filler typed", river,
         kovThen([this] {
             click(screen().cmdSave);
             QTest::keyClicks(screen().txtActivityID, "ZZ");
         }),
         true},
        {"KOV: the overwrite question", lake, kovThen([this] { click(screen().cmdSave); }), false},
        {"KOV: Are you sure?", lake,
         kovThen([this] {
             click(screen().cmdSave);
             click(screen().cmdOverwriteYes);
         }),
         false},
        {"KOV: overwrite agreed", lake, kovThen(overwriteAgreed), false},
        {"KOV: overwrite agreed, the filler", lake, kovThen([&] {
             overwriteAgreed();
             click(screen().cmdSave);
         }),
         false},
        {"KOV: overwrite refused", lake,
         kovThen([this] {
             click(screen().cmdSave);
             click(screen().cmdOverwriteNo);
         }),
         false},
        {"configuration: the file list", river,
         [this] {
             click(screen().cmdYes);
             click(chooser().optUseConfig);
             clickExit(chooser());
         },
         false},
        {"configuration: viewed", river,
         [this] {
             viewConfiguration(QStringLiteral("lake.txt"));
             clickExit(chooser());
         },
         false},
        {"configuration: Yes ticked", river,
         [this] {
             viewConfiguration(QStringLiteral("lake.txt"));
             click(chooser().chkYes);
             clickExit(chooser());
         },
         false},
        {"configuration attached after KOV: the output step", river,
         [&] {
             attachedAfterKov();
             exitBothWays();
         },
         false},
        {"configuration attached after KOV: the filler", river,
         [&] {
             attachedAfterKov();
             click(screen().cmdSave);
             exitBothWays();
         },
         true},
    };

    const Folder expected = folderOfARunWithoutAnAbandonedRoad();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        registry.reset();
        QDir(host(QStringLiteral("c:\\marrowfen\\kovoutfiles"))).removeRecursively();
        QDir().mkpath(host(QStringLiteral("c:\\marrowfen\\kovoutfiles")));

        convertTheLakeWithItsConfiguration();
        viewFile(step.dataFile);
        step.walkAndExit();
        ASSERT_FALSE(start().isHidden());
        ASSERT_FALSE(testing::Test::HasFatalFailure());

        convertTheCreekForKov();
        Folder written = expected;
        if (step.createsItsOutput)
            written[step.dataFile] = "";
        EXPECT_EQ(convertedFolder(), written);
    }
}

// For a KOV configuration the output carries the data file's name: the file management panel
// offers no name box, says what can be done instead, and each of those ways goes on.
TEST_F(AbandonedRoad, TheKovRoadOffersNoNameBoxButWhatItDoes)
{
    writeFile(kovOut + lake, "old records\r\n");
    viewFile(lake);
    chooseKov();
    frmImportFileDisplay& s = screen();
    click(s.cmdSave);
    ASSERT_FALSE(s.frameExistingFile->isHidden());
    EXPECT_FALSE(s.txtSave->isVisible());
    EXPECT_FALSE(s.lblSaveName->isVisible());
    EXPECT_TRUE(s.lblKovOutputName->isVisible());
    EXPECT_EQ(s.lblKovOutputName->text(),
              "For a KOV configuration the converted file takes the data file's name. Answer Yes to replace the file, "
              "Delete it in the list, or Exit and choose another data file.");

    // No: the question goes, Continue asks it again.
    click(s.cmdOverwriteNo);
    EXPECT_TRUE(s.frameExistingFile->isHidden());
    click(s.cmdSave);
    EXPECT_FALSE(s.frameExistingFile->isHidden());
    EXPECT_TRUE(s.frameActivity->isHidden());
    EXPECT_EQ(output(lake), "old records\r\n");

    // Delete in the list, then Continue makes the file anew.
    click(s.cmdOverwriteNo);
    clickEntry(s.fileConvertedFiles, lake);
    click(s.cmdExistingFileDelete);
    click(s.cmdKillYes);
    EXPECT_FALSE(QFile::exists(host(kovOut + lake)));
    click(s.cmdSave);
    EXPECT_FALSE(s.frameActivity->isHidden());
    EXPECT_EQ(s.txtSave->text(), kovOut + lake);
    EXPECT_TRUE(QFile::exists(host(kovOut + lake)));
    EXPECT_EQ(output(lake), "");

    // Exit, and another data file.
    writeFile(kovOut + river, "old river records\r\n");
    exitBothWays();
    viewFile(river);
    chooseKov();
    click(s.cmdSave);
    ASSERT_FALSE(s.frameExistingFile->isHidden());
    click(s.cmdOverwriteNo);
    exitBothWays();
    viewFile(creek);
    chooseKov();
    click(s.cmdSave);
    EXPECT_FALSE(s.frameActivity->isHidden());
    EXPECT_EQ(output(creek), "");
    EXPECT_EQ(output(river), "old river records\r\n");
}

// With a configuration attached a typed name is used: the name box is offered, and no KOV text.
TEST_F(AbandonedRoad, TheRoadWithAConfigurationOffersTheNameBox)
{
    writeFile(kovOut + lake, "old records\r\n");
    viewFile(lake);
    attach(QStringLiteral("lake.txt"));
    frmImportFileDisplay& s = screen();
    click(s.cmdSave);
    ASSERT_FALSE(s.frameExistingFile->isHidden());
    EXPECT_TRUE(s.txtSave->isVisible());
    EXPECT_TRUE(s.lblSaveName->isVisible());
    EXPECT_FALSE(s.lblKovOutputName->isVisible());
}
