/*
 * Drives the import-and-convert screen with Qt Test clicks and keys, then checks which panels
 * show, what the labels hold and which files appear in the output folder at each step. The
 * ConversionScreen fixture builds on DriveTest. viewFile copies the survey fixture into c:\data
 * and walks the main window's chooser to the screen. Later steps need answerYesAndChooseKov or
 * answerYesAndAttach, then reachColumnMapping, called in that order. Forms come from the shared
 * forms() registry, so tests that loop over cases call registry.reset() before each one.
 * CharacteristicSetUp first sets the sample option's chkChar flag so that viewing asks the
 * characteristic question, and a standalone test checks bareFileNameProblem and nameInFolder.
 */
#include "conversion/frmImportFileDisplay.h"

#include "characteristics/frmCharSource.h"
#include "characteristics/frmCharacteristicDetails.h"
#include "characteristics/frmCharacteristics.h"
#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesSampleOption.h"
#include "core/kov/outputname.h"
#include "mainwindow/frmStart.h"
#include "platform/controls.h"
#include "platform/filelists.h"
#include "platform/flexgrid.h"
#include "support/choosefile.h"
#include "support/drive.h"
#include "support/gridmouse.h"
#include "support/testlimit.h"
#include "support/typing.h"

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QScreen>
#include <QScrollBar>
#include <QStringEncoder>
#include <QTest>
#include <QWheelEvent>

#include <functional>

// Readable failures.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
// Joining with " | " keeps entry boundaries visible, so an empty or space-padded entry still shows
// in a failure message.
static void PrintTo(const QStringList& list, std::ostream* out) { *out << list.join(" | ").toStdString(); }

namespace {
// The trailing backslash lets a bare file name be appended directly, as in kovOut + "survey1.txt",
// for writeFile, readFile and the expected label texts.
const QString kovOut = QStringLiteral("c:\\marrowfen\\kovoutfiles\\");
// The fixture directory comes from a build-defined macro, so the path is fixed at compile time.
const QString surveyFixture = QStringLiteral(MARROWFEN_FIXTURES "/conversion/survey1.txt");

// Sets the grid's current cell and emits Click itself rather than sending a mouse event. The
// screen's click handling then runs for any cell, shown or not, without the grid needing to be
// exposed.
void clickCell(MSFlexGrid* grid, int row, int col)
{
    grid->setRow(row);
    grid->setCol(col);
    emit grid->Click();
}

// Collects the visible texts of a list in row order, so a whole list can be compared with one
// QStringList.
QStringList entriesOf(const QListWidget* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}
}  // namespace

// Walks the conversion screen as a user does, from the main window's "View File =>" on.
class ConversionScreen : public DriveTest {
protected:
    frmStart& start() { return forms().frmStart(); }
    frmImportFileDisplay& screen() { return forms().frmImportFileDisplay(); }
    frmPreferences& chooser() { return forms().frmPreferences(); }
    // MSFlexVantirIN is the grid in which the viewed file's cells appear; every cell click in
    // these tests goes to it.
    MSFlexGrid* grid() { return screen().MSFlexVantirIN; }

    // Picks c:\data\<name> (a copy of the survey fixture) in the file chooser and views it.
    void viewFile(const QString& name = QStringLiteral("survey1.txt"))
    {
        // The copy must exist before the chooser looks in c:\data, or the name would not be found
        // there.
        copySurvey(name);
        viewWrittenFile(name);
    }

    void copySurvey(const QString& name)
    {
        QFile fixture(surveyFixture);
        // An ASSERT in a void helper returns only from the helper, so the caller goes on without a
        // copied file.
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        writeFile("c:\\data\\" + name, fixture.readAll());
    }

    void viewWrittenFile(const QString& name)
    {
        // The main window is shown and its import menu opened before the chooser is driven; then
        // the View button opens the conversion screen.
        start().show();
        start().mnuImport_Click();
        chooseDataFile(start(), QStringLiteral("c:\\data"), name);
        QTest::mouseClick(start().cmdView, Qt::LeftButton);
    }

    // "Import This File?" Yes, then the chooser's KOV option.
    void answerYesAndChooseKov()
    {
        // Yes hides the screen and opens the chooser (see the Yes test). Checking optKov then
        // brings the screen back on the KOV road.
        QTest::mouseClick(screen().cmdYes, Qt::LeftButton);
        setChosen(chooser().optKov, true);
    }

    // "Import This File?" Yes, then the screen as attaching a configuration leaves it.
    void answerYesAndAttach()
    {
        // Setting chkPreferences to 1 and arranging the frames by hand reproduces what attaching a
        // configuration leaves, without going through the chooser's file step.
        QTest::mouseClick(screen().cmdYes, Qt::LeftButton);
        setValue(start().chkPreferences, 1);
        chooser().hide();
        screen().show();
        screen().frameConfiguration->show();
        screen().frameImportedFile->hide();
    }

    // From the output file step to the column mapping, skipping the filler.
    void reachColumnMapping()
    {
        // Continue on the output name creates the file and opens the filler step. Skipping it
        // leads straight to the category buttons.
        QTest::mouseClick(screen().cmdSave, Qt::LeftButton);
        QTest::mouseClick(screen().cmdActivitySkip, Qt::LeftButton);
    }

    void assign(QPushButton* category, int col)
    {
        // The category button picks which label pair the next cell click fills. Row 1 is a data
        // row, so only the column matters.
        QTest::mouseClick(category, Qt::LeftButton);
        clickCell(grid(), 1, col);
    }

    // 200 rows, as wide as the grid: more than the screen shows either way.
    static QByteArray tallFile()
    {
        // There is a heading line plus 200 data lines with CRLF endings. Three columns of data
        // still fill the grid's full width of columns, so both scroll bars have room to move.
        QByteArray bytes = "Station\tDate\tpH\r\n";
        for (int i = 1; i <= 200; ++i)
            bytes += "ST-" + QByteArray::number(i) + "\t06/14/2005\t7.2\r\n";
        return bytes;
    }

    // Turns the wheel over the grid, right and down, as far as it goes.
    void scrollToTheFarCorner(frmImportFileDisplay& s)
    {
        // Waiting for the window to be exposed gives the viewport a real size. Without it the
        // wheel events could find nothing to scroll.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&s, waitLeftMs()));
        QCoreApplication::processEvents();
        QWidget* cells = grid()->viewport();
        const QPoint at = cells->rect().center();
        // Negative angle deltas turn the wheel toward the right and the bottom. The two directions
        // are sent as separate events, one per axis.
        for (const QPoint turn : {QPoint(-1200, 0), QPoint(0, -12000)}) {
            // The arguments are position, global position, no pixel delta, the angle delta, no
            // buttons, no modifiers, no scroll phase and not inverted.
            QWheelEvent wheel(at, cells->mapToGlobal(at), QPoint(), turn, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(cells, &wheel);
        }
        // Both bars must have moved off zero, or a later "opens at top-left" check would pass
        // without proving anything.
        ASSERT_GT(grid()->horizontalScrollBar()->value(), 0);
        ASSERT_GT(grid()->verticalScrollBar()->value(), 0);
    }

    // The characteristic source's pick of c:\data\<name> (a copy of the survey fixture) and its
    // "View File =>".
    void viewInTheCharacteristicSource(const QString& name)
    {
        copySurvey(name);
        // The characteristic source must already be showing; the helper only picks a file in it,
        // it does not open it.
        frmCharSource& source = forms().frmCharSource();
        ASSERT_FALSE(source.isHidden());
        source.Dir1->setPath(QStringLiteral("c:\\data"));
        // An exact, single match proves the copied name is listed once before its row is clicked.
        const auto found = source.lstImportFileBox->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        // A real click at the item's centre selects it through the list's own mouse handling, as a
        // user's click would.
        QTest::mouseClick(source.lstImportFileBox->viewport(), Qt::LeftButton, {},
                          source.lstImportFileBox->visualItemRect(found.first()).center());
        QTest::mouseClick(source.cmdView, Qt::LeftButton);
    }

    // Looks for the name under kovOut, passed through host() as every direct file check in this
    // document is.
    bool existsInKovOut(const QString& name) { return QFile::exists(host(kovOut + name)); }

    // The output data.txt exists, so "File Management" opens; old.txt is picked in its list.
    void pickOldTxtInTheConvertedFiles()
    {
        // old.txt is written first so that it is listed in the converted-files list.
        writeFile(kovOut + "old.txt", "x");
        viewFile(QStringLiteral("data.txt"));
        // data.txt is written after viewing, so the default output name already exists. Continue
        // then opens the output-file panel instead of creating the file.
        writeFile(kovOut + "data.txt", "y");
        answerYesAndChooseKov();
        frmImportFileDisplay& s = screen();
        QTest::mouseClick(s.cmdSave, Qt::LeftButton);
        ASSERT_FALSE(s.frameOutputFile->isHidden());
        const auto found = s.fileConvertedFiles->findItems("old.txt", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        // Selecting the item does not run the screen's handler, so fileConvertedFiles_Click is
        // called directly afterwards.
        s.fileConvertedFiles->setCurrentItem(found.first());
        s.fileConvertedFiles_Click();
    }
};

// Checks the screen as first opened: only the confirm question, the imported-file panels and the
// file name show, and Continue and Exit are off.
TEST_F(ConversionScreen, ViewFileOpensOnImportThisFileWithTheStoredPages)
{
    viewFile();
    frmImportFileDisplay& s = screen();
    EXPECT_EQ(s.windowTitle(), "File Contents And Converting Imported File");
    EXPECT_FALSE(s.isHidden());
    EXPECT_FALSE(s.frameImportConfirm->isHidden());
    EXPECT_EQ(s.lblImportConfirm->text(), "Import This File?");
    EXPECT_TRUE(s.frameChar->isHidden());
    EXPECT_FALSE(s.frameImportedFile->isHidden());
    EXPECT_FALSE(s.frameFileBeingConverted->isHidden());
    // Streaming objectName names the panel that failed, since the loop alone would not say which
    // one.
    for (QWidget* panel : {s.frameCharColumn, s.frameConfiguration, s.frameKOV, s.frameOutputFile, s.frameActivity,
                           s.frameSameSelections, s.frameCategoryResults, s.frameRowSelection, s.frameConverted,
                           s.frameExistingFile, s.frameKillFileConfirm})
        EXPECT_TRUE(panel->isHidden()) << panel->objectName().toStdString();
    EXPECT_FALSE(s.cmdSave->isEnabled());
    EXPECT_FALSE(s.mnuExit->isEnabled());
    EXPECT_EQ(s.cmdSave->toolTip(), "Save Name of New Converted File");
    // The grid holds 50 columns whatever the file's width; the survey fixture fills 3 rows, a
    // heading and two data lines.
    EXPECT_EQ(s.MSFlexVantirIN->Cols(), 50);
    EXPECT_EQ(s.MSFlexVantirIN->Rows(), 3);
    EXPECT_EQ(s.fileConvertedFiles->Path(), "c:\\marrowfen\\kovoutfiles");
    EXPECT_EQ(s.fileConvertedFiles->Pattern(), "*.txt*");
    // A length of 6 is why typing "WQ12345" in the KOV walk keeps "WQ1234".
    EXPECT_EQ(s.txtActivityID->maxLength(), 6);
}

TEST_F(ConversionScreen, YesOpensTheChooserAndSetsTheDefaultOutputName)
{
    viewFile();
    // The chooser's file and view frames are shown first so that the test can see Yes hide them.
    chooser().frameFiles->show();
    chooser().frameView->show();
    QTest::mouseClick(screen().cmdYes, Qt::LeftButton);

    EXPECT_TRUE(screen().isHidden());
    EXPECT_TRUE(screen().frameImportConfirm->isHidden());
    EXPECT_FALSE(chooser().isHidden());
    EXPECT_EQ(chooser().windowTitle(), "Select Configuration File");
    EXPECT_FALSE(chooser().frameOptions->isHidden());
    EXPECT_TRUE(chooser().frameFiles->isHidden());
    EXPECT_TRUE(chooser().frameView->isHidden());
    EXPECT_TRUE(chooser().optKov->isEnabled());
    EXPECT_TRUE(chooser().optUseConfig->isEnabled());
    // The default output name is kovOut plus the viewed file's bare name; both the label and the
    // editable field receive it.
    EXPECT_EQ(screen().lblSelectedFile->text(), "c:\\marrowfen\\kovoutfiles\\survey1.txt");
    EXPECT_EQ(screen().txtSave->text(), "c:\\marrowfen\\kovoutfiles\\survey1.txt");
    EXPECT_TRUE(screen().cmdSave->isEnabled());
}

TEST_F(ConversionScreen, ViewingTheSameFileAgainStillOffersContinue)
{
    viewFile();
    QTest::mouseClick(screen().cmdYes, Qt::LeftButton);
    // Leaving the chooser by Exit and viewing the same file again must reset Continue to off until
    // Yes is answered once more.
    chooser().mnuExit->trigger();
    viewFile();
    EXPECT_FALSE(screen().cmdSave->isEnabled());
    QTest::mouseClick(screen().cmdYes, Qt::LeftButton);
    EXPECT_TRUE(screen().cmdSave->isEnabled());
}

TEST_F(ConversionScreen, NoReturnsToTheMainWindowAsAPlainConversion)
{
    viewFile();
    // chkPreferences is set to 1 first so that No's reset of it to 0 can be seen.
    setValue(start().chkPreferences, 1);
    QTest::mouseClick(screen().cmdNo, Qt::LeftButton);
    EXPECT_TRUE(screen().isHidden());
    EXPECT_FALSE(start().isHidden());
    EXPECT_EQ(value(start().chkPreferences), 0);
    EXPECT_FALSE(start().optLogNo->isChecked());
    EXPECT_FALSE(start().optLogYes->isChecked());
    EXPECT_FALSE(screen().frameImportConfirm->isHidden());
    // After No the grid keeps the file's cells; "ST-01" is the first data line's station.
    EXPECT_EQ(screen().MSFlexVantirIN->TextMatrix(1, 0), "ST-01");
}

TEST_F(ConversionScreen, ExitIsOfferedByTheKovOptionAndReturnsToTheChooserWithNoOptionChosen)
{
    viewFile();
    answerYesAndChooseKov();
    frmImportFileDisplay& s = screen();
    EXPECT_FALSE(s.isHidden());
    EXPECT_TRUE(s.mnuExit->isEnabled());
    EXPECT_FALSE(s.frameKOV->isHidden());
    // frameNewFile is shown first so that Exit's hiding of it can be checked.
    chooser().frameNewFile->show();

    s.mnuExit->trigger();
    EXPECT_TRUE(s.isHidden());
    EXPECT_FALSE(chooser().isHidden());
    for (QRadioButton* option : {chooser().optMarrowfenEdit, chooser().optMarrowfenNew, chooser().optKov, chooser().optUseConfig})
        EXPECT_FALSE(option->isChecked());
    EXPECT_TRUE(chooser().frameNewFile->isHidden());
    EXPECT_TRUE(chooser().lblWait->isHidden());
}

TEST_F(ConversionScreen, ExitAndTheCloseBoxDoNothingOnceTheFillerIsAnswered)
{
    viewFile();
    answerYesAndChooseKov();
    reachColumnMapping();
    EXPECT_FALSE(screen().mnuExit->isEnabled());
    // The close attempt must leave the screen visible and the chooser unopened, which is what
    // "does nothing" means here.
    screen().close();
    EXPECT_FALSE(screen().isHidden());
    EXPECT_TRUE(chooser().isHidden());
}

TEST_F(ConversionScreen, KovRoadWalksEveryPageToTheFirstDataRow)
{
    viewFile();
    answerYesAndChooseKov();
    frmImportFileDisplay& s = screen();

    // Continue creates the output file empty in kovOut and adds it to the converted-files list;
    // the grid switches to column selection for the mapping.
    QTest::mouseClick(s.cmdSave, Qt::LeftButton);
    EXPECT_TRUE(existsInKovOut("survey1.txt"));
    EXPECT_EQ(readFile(kovOut + "survey1.txt"), "");
    EXPECT_TRUE(entriesOf(s.fileConvertedFiles).contains("survey1.txt"));
    EXPECT_FALSE(s.cmdSave->isEnabled());
    EXPECT_FALSE(s.frameActivity->isHidden());
    EXPECT_FALSE(s.cmdActivityContinue->isEnabled());
    EXPECT_TRUE(s.frameCategoryResults->isHidden());
    EXPECT_FALSE(s.frameImportedFile->isHidden());
    EXPECT_EQ(s.MSFlexVantirIN->selectionMode(), MSFlexGrid::SelectionMode::ByColumn);

    // Seven characters are typed and the field keeps six, the limit checked in the first test. A
    // non-empty ID enables the filler's Continue.
    QTest::keyClicks(s.txtActivityID, "WQ12345");
    EXPECT_EQ(s.txtActivityID->text(), "WQ1234");
    EXPECT_TRUE(s.cmdActivityContinue->isEnabled());
    QTest::mouseClick(s.cmdActivityContinue, Qt::LeftButton);
    EXPECT_TRUE(s.frameActivity->isHidden());
    EXPECT_FALSE(s.mnuExit->isEnabled());
    EXPECT_TRUE(s.frameSameSelections->isHidden());
    EXPECT_FALSE(s.frameCategoryResults->isHidden());
    EXPECT_FALSE(s.cmdContinue->isEnabled());
    EXPECT_TRUE(s.cmdTimeClear->isEnabled());
    EXPECT_EQ(s.txtActivityID->text(), "WQ1234");

    QTest::mouseClick(s.cmdStation, Qt::LeftButton);
    EXPECT_EQ(s.lblSelectedCategory->text(), "Station ID");
    EXPECT_FALSE(s.lblStationSelected->isHidden());
    EXPECT_EQ(s.MSFlexVantirIN->highLight(), MSFlexGrid::HighLight::WithFocus);
    // lblStation holds the zero-based column and lblStationVis the one-based one shown to the
    // user: column 2 gives "2" and "3".
    clickCell(grid(), 1, 2);
    EXPECT_EQ(s.lblStation->text(), "2");
    EXPECT_EQ(s.lblStationVis->text(), "3");
    // Clicking another row in column 0 replaces the choice, because only the column counts: the
    // labels become "0" and "1".
    clickCell(grid(), 2, 0);
    EXPECT_EQ(s.lblStation->text(), "0");
    EXPECT_EQ(s.lblStationVis->text(), "1");

    // Station and Date are set, but Continue stays off until Results is chosen.
    assign(s.cmdDate, 1);
    EXPECT_TRUE(s.lblStationSelected->isHidden());
    EXPECT_FALSE(s.lblDateSelected->isHidden());
    EXPECT_FALSE(s.cmdContinue->isEnabled());

    // Pressing Results alone turns Continue on, even before a results column is clicked, while
    // lblResultsSelected stays hidden on this road.
    QTest::mouseClick(s.cmdResults, Qt::LeftButton);
    EXPECT_EQ(s.lblSelectedCategory->text(), "Field and Sample Results");
    EXPECT_TRUE(s.lblResultsSelected->isHidden());
    EXPECT_TRUE(s.cmdContinue->isEnabled());
    clickCell(grid(), 0, 3);
    EXPECT_EQ(s.lblColumn->text(), "3");
    EXPECT_EQ(s.lblColumnVis->text(), "4");
    EXPECT_TRUE(s.cmdContinue->isEnabled());

    // Clearing a required category (Station) empties both labels and turns Continue off again;
    // assigning Station once more turns it back on.
    QTest::mouseClick(s.cmdStationClear, Qt::LeftButton);
    EXPECT_EQ(s.lblStation->text(), "");
    EXPECT_EQ(s.lblStationVis->text(), "");
    EXPECT_FALSE(s.cmdContinue->isEnabled());
    assign(s.cmdStation, 0);
    EXPECT_TRUE(s.cmdContinue->isEnabled());

    // Continue moves to picking the first data row; the grid now selects by row.
    QTest::mouseClick(s.cmdContinue, Qt::LeftButton);
    EXPECT_FALSE(s.isHidden());
    EXPECT_TRUE(s.frameCategoryResults->isHidden());
    EXPECT_FALSE(s.frameRowSelection->isHidden());
    EXPECT_EQ(s.lblSelectedCategory->text(), "First Row Of Data Results");
    EXPECT_EQ(s.MSFlexVantirIN->selectionMode(), MSFlexGrid::SelectionMode::ByRow);
    EXPECT_TRUE(s.lblStationSelected->isHidden());
    EXPECT_FALSE(s.cmdRowContinue->isEnabled());
    EXPECT_FALSE(s.cmdFormatConfirm->isEnabled());
    EXPECT_TRUE(forms().frmCharacteristics().isHidden());

    // The row click fills lblRow and lblRowVis from the row (2 gives "2" and "3"). The earlier
    // results column "3" is kept, as the inline note says.
    clickCell(grid(), 2, 5);
    EXPECT_EQ(s.lblRow->text(), "2");
    EXPECT_EQ(s.lblRowVis->text(), "3");
    EXPECT_EQ(s.lblColumn->text(), "3");  // a row click assigns no column
    EXPECT_TRUE(s.cmdRowContinue->isEnabled());

    // Confirming the row clears the category caption, stops highlighting and enables the format
    // confirmation, while the row panel stays open.
    QTest::mouseClick(s.cmdRowContinue, Qt::LeftButton);
    EXPECT_EQ(s.lblSelectedCategory->text(), "");
    EXPECT_EQ(s.MSFlexVantirIN->highLight(), MSFlexGrid::HighLight::Never);
    EXPECT_TRUE(s.cmdFormatConfirm->isEnabled());
    EXPECT_FALSE(s.frameRowSelection->isHidden());

    // Back returns to the category panel in column mode and turns the format confirmation off
    // again.
    QTest::mouseClick(s.cmdRowIdBack, Qt::LeftButton);
    EXPECT_FALSE(s.frameCategoryResults->isHidden());
    EXPECT_TRUE(s.frameRowSelection->isHidden());
    EXPECT_EQ(s.MSFlexVantirIN->selectionMode(), MSFlexGrid::SelectionMode::ByColumn);
    EXPECT_FALSE(s.cmdFormatConfirm->isEnabled());
    // Continuing a second time starts the row choice over, with both row labels empty.
    QTest::mouseClick(s.cmdContinue, Qt::LeftButton);
    EXPECT_EQ(s.lblRow->text(), "");
    EXPECT_EQ(s.lblRowVis->text(), "");
    EXPECT_FALSE(s.cmdFormatConfirm->isEnabled());
    clickCell(grid(), 0, 0);  // the heading line can be chosen too
    EXPECT_EQ(s.lblRow->text(), "0");
    EXPECT_EQ(s.lblRowVis->text(), "1");
}

// One column may serve several categories: Station and Date both take column 0. Clearing the
// optional Time category leaves Continue on and the caption on "Time".
TEST_F(ConversionScreen, ColumnsCanBeSharedAndOptionalClearsLeaveContinueAsItWas)
{
    viewFile();
    answerYesAndChooseKov();
    reachColumnMapping();
    frmImportFileDisplay& s = screen();
    assign(s.cmdStation, 0);
    assign(s.cmdDate, 0);
    assign(s.cmdResults, 5);
    EXPECT_EQ(s.lblDate->text(), "0");
    EXPECT_TRUE(s.cmdContinue->isEnabled());
    assign(s.cmdTime, 2);
    EXPECT_EQ(s.lblTimeVis->text(), "3");
    QTest::mouseClick(s.cmdTimeClear, Qt::LeftButton);
    EXPECT_EQ(s.lblTime->text(), "");
    EXPECT_EQ(s.lblTimeVis->text(), "");
    EXPECT_TRUE(s.cmdContinue->isEnabled());
    EXPECT_EQ(s.lblSelectedCategory->text(), "Time");
}

TEST_F(ConversionScreen, EachCategoryButtonFillsItsOwnPair)
{
    viewFile();
    answerYesAndChooseKov();
    reachColumnMapping();
    frmImportFileDisplay& s = screen();
    int col = 10;
    // Each category takes the next column from 10 upward, so a category's column is 10 plus its
    // place in categories().
    for (const frmImportFileDisplay::Category& category : s.categories()) {
        assign(category.button, col);
        EXPECT_EQ(s.lblSelectedCategory->text(), category.text);
        EXPECT_EQ(category.column->text(), QString::number(col)) << category.text.toStdString();
        EXPECT_EQ(category.columnVis->text(), QString::number(col + 1)) << category.text.toStdString();
        EXPECT_TRUE(category.column->isHidden());
        EXPECT_FALSE(category.columnVis->isHidden());
        ++col;
    }
    // Person is seventh in categories(), so it takes 10 + 6 = 16; Sample is fourth and takes 10 +
    // 3 = 13.
    EXPECT_EQ(s.lblPerson->text(), "16");
    EXPECT_EQ(s.lblSample->text(), "13");
    // Column 49, the grid's last, is shown to the user as "50".
    assign(s.cmdResults, 49);
    EXPECT_EQ(s.lblColumnVis->text(), "50");
}

TEST_F(ConversionScreen, AttachedConfigurationEnablesContinueOnceTheResultsColumnIsClicked)
{
    viewFile();
    answerYesAndAttach();
    reachColumnMapping();
    frmImportFileDisplay& s = screen();
    // With a configuration attached, Results shows lblResultsSelected, which the KOV road keeps
    // hidden, and Continue is on at once.
    QTest::mouseClick(s.cmdResults, Qt::LeftButton);
    EXPECT_FALSE(s.lblResultsSelected->isHidden());
    EXPECT_TRUE(s.cmdContinue->isEnabled());
    clickCell(grid(), 1, 3);
    EXPECT_TRUE(s.cmdContinue->isEnabled());
    QTest::mouseClick(s.cmdContinue, Qt::LeftButton);
    clickCell(grid(), 1, 0);
    EXPECT_TRUE(s.cmdRowContinue->isEnabled());
    QTest::mouseClick(s.cmdRowContinue, Qt::LeftButton);
    // Confirming the first row on this road closes the configuration panel.
    EXPECT_TRUE(s.frameConfiguration->isHidden());
}

TEST_F(ConversionScreen, AKeptMappingAsksUseExistingColumnSelections)
{
    viewFile();
    answerYesAndChooseKov();
    reachColumnMapping();
    frmImportFileDisplay& s = screen();
    assign(s.cmdStation, 0);
    assign(s.cmdDate, 1);
    assign(s.cmdResults, 3);

    // The next file of the same layout, with the mapping still set.
    viewFile(QStringLiteral("survey2.txt"));
    for (QPushButton* button : {s.cmdStation, s.cmdDate, s.cmdResults})
        button->setEnabled(false);  // as "Convert Another File" leaves them
    answerYesAndChooseKov();
    reachColumnMapping();
    // Finding a kept mapping, the screen asks whether to reuse it, with Continue off and every
    // clear button disabled.
    EXPECT_EQ(s.Label6->text(), "Use Existing Column Selections ?");
    EXPECT_FALSE(s.frameSameSelections->isHidden());
    EXPECT_FALSE(s.frameCategoryResults->isHidden());
    EXPECT_FALSE(s.cmdContinue->isEnabled());
    for (const frmImportFileDisplay::Category& category : s.categories())
        EXPECT_FALSE(category.clear->isEnabled()) << category.text.toStdString();

    // Yes turns Continue on but leaves the question showing and the category buttons disabled.
    QTest::mouseClick(s.cmdColumnYes, Qt::LeftButton);
    EXPECT_TRUE(s.cmdContinue->isEnabled());
    EXPECT_FALSE(s.frameSameSelections->isHidden());
    EXPECT_FALSE(s.cmdStation->isEnabled());

    // No hides the question, re-enables every button and clear button, and keeps the earlier
    // columns: Station 0 shows "1" and Results 3 shows "4".
    QTest::mouseClick(s.cmdColumnNo, Qt::LeftButton);
    EXPECT_TRUE(s.frameSameSelections->isHidden());
    EXPECT_TRUE(s.cmdContinue->isEnabled());
    for (const frmImportFileDisplay::Category& category : s.categories()) {
        EXPECT_TRUE(category.button->isEnabled()) << category.text.toStdString();
        EXPECT_TRUE(category.clear->isEnabled()) << category.text.toStdString();
    }
    EXPECT_EQ(s.lblStationVis->text(), "1");
    EXPECT_EQ(s.lblColumnVis->text(), "4");
}

// ---- the output file in c:\marrowfen\kovoutfiles ----

TEST_F(ConversionScreen, AnExistingNameDifferingInCaseIsReplacedOnlyAfterTwoYes)
{
    // The output folder already holds DATA.TXT while the default name is data.txt. The test
    // expects the clash to be found despite the different letter case.
    viewFile(QStringLiteral("data.txt"));
    writeFile(kovOut + "DATA.TXT", "old records\r\n");
    answerYesAndChooseKov();
    frmImportFileDisplay& s = screen();

    QTest::mouseClick(s.cmdSave, Qt::LeftButton);
    EXPECT_FALSE(s.frameOutputFile->isHidden());
    EXPECT_FALSE(s.frameExistingFile->isHidden());
    EXPECT_EQ(s.lblAlreadyExists->text(), "A file with this name already exists, do you want to overwrite it?");
    EXPECT_TRUE(s.frameActivity->isHidden());
    EXPECT_EQ(readFile(kovOut + "DATA.TXT"), "old records\r\n");
    // No lower-case file may be created beside the existing one while the clash is unanswered.
    EXPECT_FALSE(existsInKovOut("data.txt"));

    // Overwrite Yes names the existing file, in its on-disk case, for deletion and asks again; No
    // returns to the first question with the file untouched.
    QTest::mouseClick(s.cmdOverwriteYes, Qt::LeftButton);
    EXPECT_EQ(s.lblDeletedFile->text(), kovOut + "DATA.TXT");
    EXPECT_FALSE(s.frameKillFileConfirm->isHidden());
    QTest::mouseClick(s.cmdKillNo, Qt::LeftButton);
    EXPECT_TRUE(s.frameKillFileConfirm->isHidden());
    EXPECT_FALSE(s.frameExistingFile->isHidden());
    EXPECT_EQ(readFile(kovOut + "DATA.TXT"), "old records\r\n");

    // The second Yes and the deletion confirmation close both panels and re-enable Continue, yet
    // the old file's contents are still on disk.
    QTest::mouseClick(s.cmdOverwriteYes, Qt::LeftButton);
    QTest::mouseClick(s.cmdKillYes, Qt::LeftButton);
    EXPECT_TRUE(s.frameKillFileConfirm->isHidden());
    EXPECT_TRUE(s.frameExistingFile->isHidden());
    EXPECT_EQ(s.lblDeletedFile->text(), kovOut + "DATA.TXT");
    EXPECT_TRUE(s.cmdSave->isEnabled());
    // The old records stay until Convert has written the new ones.
    EXPECT_EQ(readFile(kovOut + "DATA.TXT"), "old records\r\n");

    // Continue then opens the filler. The test expects the old contents unchanged and no
    // lower-case file, and the deletion label emptied.
    QTest::mouseClick(s.cmdSave, Qt::LeftButton);
    EXPECT_EQ(readFile(kovOut + "DATA.TXT"), "old records\r\n");
    EXPECT_FALSE(existsInKovOut("data.txt"));
    EXPECT_FALSE(s.frameActivity->isHidden());
    EXPECT_TRUE(s.frameOutputFile->isHidden());
    EXPECT_EQ(s.lblDeletedFile->text(), "");
}

TEST_F(ConversionScreen, AConvertedFilePickedInTheListIsDeletedAfterAreYouSure)
{
    pickOldTxtInTheConvertedFiles();
    frmImportFileDisplay& s = screen();
    // The label's folder differs in letter case from kovOut, so the exact text is compared instead
    // of building it from kovOut.
    EXPECT_EQ(s.lblDeletedFile->text(), "c:\\Marrowfen\\kovoutfiles\\old.txt");
    EXPECT_TRUE(s.cmdExistingFileDelete->isEnabled());
    // For a KOV configuration no other output name can be given: Continue stays.
    EXPECT_TRUE(s.cmdSave->isEnabled());

    // The Delete button disables itself while the confirmation is open; the file stays until Yes.
    QTest::mouseClick(s.cmdExistingFileDelete, Qt::LeftButton);
    EXPECT_FALSE(s.frameKillFileConfirm->isHidden());
    EXPECT_FALSE(s.cmdExistingFileDelete->isEnabled());
    EXPECT_TRUE(existsInKovOut("old.txt"));
    QTest::mouseClick(s.cmdKillYes, Qt::LeftButton);
    EXPECT_FALSE(existsInKovOut("old.txt"));
    EXPECT_TRUE(existsInKovOut("data.txt"));
    // After deletion the list is refreshed to hold only data.txt, the file that made the panel
    // open.
    EXPECT_EQ(entriesOf(s.fileConvertedFiles), QStringList{"data.txt"});
}

// The converted-files list highlights a file only while it is the one named for deletion.
TEST_F(ConversionScreen, TheConvertedFilesListHighlightsNoFileOnceItsPickIsForgotten)
{
    // Each entry pairs a trace name with one action that should drop the picked file from
    // deletion.
    const std::vector<std::pair<const char*, std::function<void(frmImportFileDisplay&)>>> forgetting = {
        {"a click in the output name", [](frmImportFileDisplay& s) { QTest::mouseClick(s.txtSave, Qt::LeftButton); }},
        {"a typed output name", [](frmImportFileDisplay& s) { QTest::keyClick(s.txtSave, Qt::Key_X); }},
        {"Yes to overwrite the output file",
         [](frmImportFileDisplay& s) { QTest::mouseClick(s.cmdOverwriteYes, Qt::LeftButton); }},
    };
    for (const auto& [name, forget] : forgetting) {
        SCOPED_TRACE(name);
        // Fresh forms for each case keep one case's selection or labels from carrying into the
        // next.
        registry.reset();
        pickOldTxtInTheConvertedFiles();
        frmImportFileDisplay& s = screen();
        // The pick must be selected in the list before the action, or the empty selection checked
        // afterwards would prove nothing.
        ASSERT_EQ(s.fileConvertedFiles->selectedItems().size(), 1);

        forget(s);

        // Only the old.txt pick must go; another file may be named afterwards, as Overwrite Yes
        // names the output file.
        EXPECT_FALSE(s.lblDeletedFile->text().endsWith("old.txt")) << s.lblDeletedFile->text().toStdString();
        EXPECT_TRUE(s.fileConvertedFiles->selectedItems().isEmpty());
    }
}

TEST_F(ConversionScreen, OverwriteNoEmptiesTheNameUntilAnotherIsTyped)
{
    viewFile();
    writeFile(kovOut + "survey1.txt", "kept");
    answerYesAndAttach();  // with a configuration the typed name counts
    frmImportFileDisplay& s = screen();
    QTest::mouseClick(s.cmdSave, Qt::LeftButton);
    QTest::mouseClick(s.cmdOverwriteNo, Qt::LeftButton);
    EXPECT_TRUE(s.frameExistingFile->isHidden());
    // Overwrite No empties the name and disables Continue until a new name is typed.
    EXPECT_EQ(s.txtSave->text(), "");
    EXPECT_FALSE(s.cmdSave->isEnabled());
    EXPECT_FALSE(s.txtSave->isHidden());

    QTest::mouseClick(s.txtSave, Qt::LeftButton);
    // A bare name typed by the user is saved under kovOut; the field then shows the full path, and
    // the new file is created empty beside the kept one.
    QTest::keyClicks(s.txtSave, "survey1 copy.txt");
    EXPECT_TRUE(s.cmdSave->isEnabled());
    QTest::mouseClick(s.cmdSave, Qt::LeftButton);
    EXPECT_EQ(s.txtSave->text(), kovOut + "survey1 copy.txt");
    EXPECT_EQ(readFile(kovOut + "survey1 copy.txt"), "");
    EXPECT_EQ(readFile(kovOut + "survey1.txt"), "kept");
    EXPECT_FALSE(s.frameActivity->isHidden());
    // An empty notice means the save raised no message.
    EXPECT_EQ(s.noticeText(), "");
}

TEST_F(ConversionScreen, ATypedNameThatIsNoBareFileNameIsRefusedOnTheForm)
{
    viewFile();
    answerYesAndAttach();
    frmImportFileDisplay& s = screen();
    // The folder's entries are noted first so that the test can prove no refused name created
    // anything anywhere under it.
    const QStringList before = QDir(host("c:\\marrowfen")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Refused shapes: a parent reference, either slash, a full path in another folder, "..",
    // blanks only, a control character, and a subfolder inside kovOut.
    for (const QString& typed : {QStringLiteral("..\\escape.txt"), QStringLiteral("sub/escape.txt"),
                                 QStringLiteral("c:\\marrowfen\\escape.txt"), QStringLiteral(".."),
                                 QStringLiteral("   "), QStringLiteral("bad\x01name.txt"),
                                 QStringLiteral("c:\\marrowfen\\kovoutfiles\\sub\\x.txt")}) {
        // setText puts the exact string in the field, control character included, which typing
        // could not do; Continue must still be enabled so that the click reaches the check.
        s.txtSave->setText(typed);
        ASSERT_TRUE(s.cmdSave->isEnabled());
        QTest::mouseClick(s.cmdSave, Qt::LeftButton);
        EXPECT_FALSE(s.noticeText().isEmpty()) << typed.toStdString();
        EXPECT_TRUE(s.frameActivity->isHidden()) << typed.toStdString();
        // A refused name stays in the field as typed, so the user can correct it.
        EXPECT_EQ(s.txtSave->text(), typed);
    }
    EXPECT_EQ(QDir(host("c:\\marrowfen")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_TRUE(QDir(host("c:\\marrowfen\\kovoutfiles")).isEmpty());
    // The root is checked for escape.txt because "..\\escape.txt" and the other escape attempts
    // aim above the output folder.
    EXPECT_TRUE(QDir(host("c:\\")).entryList({"escape.txt"}).isEmpty());
}

// The program removes its own temporary files from the folder; a name it could take for one of
// them, or for its lock file, in any letter case, is refused when typed, so that no file of the
// user's is removed or hidden.
TEST_F(ConversionScreen, ANameOfTheProgramsTemporaryFilesIsRefusedWhenTyped)
{
    viewFile();
    answerYesAndAttach();
    frmImportFileDisplay& s = screen();
    // The six names mix letter case on the two temporary-file shapes and on the lock-file name,
    // and each must be refused.
    for (const QString& typed :
         {QStringLiteral(".~marrowfen-Ab12Cd.part"), QStringLiteral("kov-records-backup.part"),
          QStringLiteral(".~MARROWFEN-000000.NOTE"), QStringLiteral("KOV-Records-2024ab.Part"),
          QStringLiteral(".~marrowfen-changes.lock"), QStringLiteral(".~Marrowfen-Changes.LOCK")}) {
        QTest::mouseClick(s.txtSave, Qt::LeftButton);
        s.txtSave->clear();
        // typeText enters the name key by key after the field is emptied, as a user would.
        typeText(s.txtSave, typed);
        QTest::mouseClick(s.cmdSave, Qt::LeftButton);
        // The notice quotes the typed name back exactly, so each case compares against its own
        // text.
        EXPECT_EQ(s.noticeText(), QStringLiteral("The converted file cannot be named so. \"%1\" is a name Marrowfen "
                                                 "gives its temporary files, which it removes. Type another name.")
                                      .arg(typed));
        EXPECT_TRUE(s.frameActivity->isHidden()) << typed.toStdString();
    }
    EXPECT_TRUE(QDir(host("c:\\marrowfen\\kovoutfiles")).isEmpty());

    // A name like them that the program never gives is the user's to take.
    s.txtSave->clear();
    // In the OutputName cases a six-character part between the prefix and the extension is
    // refused, while five or four are accepted; "2024" has four.
    typeText(s.txtSave, QStringLiteral("kov-records-2024.part"));
    QTest::mouseClick(s.cmdSave, Qt::LeftButton);
    EXPECT_EQ(s.noticeText(), "");
    EXPECT_FALSE(s.frameActivity->isHidden());
    EXPECT_TRUE(QFile::exists(host(kovOut + "kov-records-2024.part")));
}

// A file name holds at most 255 bytes: a longer output name is refused when typed, a name at the
// limit is made.
TEST_F(ConversionScreen, AnOutputNameLongerThanAFileNameMayBeIsRefusedWhenTyped)
{
    viewFile();
    answerYesAndAttach();
    frmImportFileDisplay& s = screen();
    // Each accented letter takes two bytes in UTF-8, so 125 of them give 250, and "LL.txt" adds 6,
    // for 256.
    const QString tooLong = QString(125, u'\u00e9') + QStringLiteral("LL.txt");  // 256 bytes
    QTest::mouseClick(s.txtSave, Qt::LeftButton);
    s.txtSave->clear();
    typeText(s.txtSave, tooLong);
    QTest::mouseClick(s.cmdSave, Qt::LeftButton);
    EXPECT_EQ(s.noticeText(), "The converted file cannot be named so. The name is too long: its file name would take 256 "
                              "bytes, and a file name holds at most 255 (an accented letter takes two). "
                              "Type a shorter name.");
    EXPECT_TRUE(s.frameActivity->isHidden());
    EXPECT_TRUE(QDir(host("c:\\marrowfen\\kovoutfiles")).isEmpty());

    // One "L" fewer gives 250 + 5 = 255 bytes, exactly the limit, and the file is created.
    const QString atTheLimit = QString(125, u'\u00e9') + QStringLiteral("L.txt");
    s.txtSave->clear();
    typeText(s.txtSave, atTheLimit);
    QTest::mouseClick(s.cmdSave, Qt::LeftButton);
    EXPECT_EQ(s.noticeText(), "");
    EXPECT_FALSE(s.frameActivity->isHidden());
    EXPECT_TRUE(QFile::exists(host(kovOut + atTheLimit)));
}

TEST_F(ConversionScreen, AFailedCreationIsReportedAndTheStepDoesNotAdvance)
{
    viewFile();
    answerYesAndChooseKov();
    // Removing the output folder makes the creation of the output file fail.
    QDir(host("c:\\marrowfen\\kovoutfiles")).removeRecursively();
    QTest::mouseClick(screen().cmdSave, Qt::LeftButton);
    // Only the start and the final period are checked; the reason in between comes from the file
    // system.
    EXPECT_TRUE(screen().noticeText().startsWith("The converted file c:\\marrowfen\\kovoutfiles\\survey1.txt could not be created: "))
        << screen().noticeText().toStdString();
    EXPECT_TRUE(screen().noticeText().endsWith(QLatin1Char('.'))) << screen().noticeText().toStdString();
    EXPECT_TRUE(screen().frameActivity->isHidden());
    // The step does not advance: the filler stays hidden and Continue stays enabled for another
    // try.
    EXPECT_TRUE(screen().cmdSave->isEnabled());
}

TEST_F(ConversionScreen, AFailedDeletionIsReportedInWholeSentences)
{
    pickOldTxtInTheConvertedFiles();
    frmImportFileDisplay& s = screen();
    QTest::mouseClick(s.cmdExistingFileDelete, Qt::LeftButton);
    // The file is removed after the confirmation opens, so the delete finds nothing and reports
    // "not found".
    QFile::remove(host(kovOut + "old.txt"));
    QTest::mouseClick(s.cmdKillYes, Qt::LeftButton);
    EXPECT_EQ(s.noticeText(), "The converted file c:\\Marrowfen\\kovoutfiles\\old.txt could not be deleted: it was not found.");
}

// bareFileNameProblem returns an empty string for an accepted name and a message otherwise, which
// is what the test compares.
TEST(OutputName, BareFileNames)
{
    struct Case {
        const char* name;
        bool accepted;
    };
    // Plain ASCII letters take one byte each, so 255 of them sit at the limit and 256 go one over.
    const std::string longest(255, 'x');  // a file name's limit in bytes
    const std::string tooLong(256, 'x');
    for (const Case& c :
         {Case{"survey1.txt", true}, Case{"a b.txt.bak", true}, Case{"x", true}, Case{"", false}, Case{"  ", false},
          Case{"a\\b", false}, Case{"a/b", false}, Case{"..", false}, Case{"a..b", false}, Case{"tab\there", false},
          Case{"cr\rlf", false}, Case{longest.c_str(), true}, Case{tooLong.c_str(), false},
          Case{".~marrowfen-Ab12Cd.part", false}, Case{".~marrowfen-Ab12Cd.note", false},
          Case{"kov-records-kAxqTG.part", false}, Case{".~marrowfen-Ab12C.part", true},
          Case{"kov-records-2024.part", true}, Case{"out.txt.kAxqTG", true}}) {
        // fromLatin1 keeps each byte of these ASCII cases, the tab and carriage return included,
        // as one character.
        EXPECT_EQ(bareFileNameProblem(QString::fromLatin1(c.name)).isEmpty(), c.accepted) << c.name;
    }
    // A configuration's files end in ".txt", so no configuration name gives a temporary file's name.
    EXPECT_TRUE(bareFileNameProblem(QStringLiteral(".~marrowfen-Ab12Cd.part"), u".txt").isEmpty());
    // The folder is matched without regard to letter case and stripped; a bare name passes
    // unchanged, and a path in another folder is returned whole.
    EXPECT_EQ(nameInFolder("C:\\Marrowfen\\KOVOUTFILES\\x.txt", "c:\\marrowfen\\kovoutfiles"), "x.txt");
    EXPECT_EQ(nameInFolder("x.txt", "c:\\marrowfen\\kovoutfiles"), "x.txt");
    EXPECT_EQ(nameInFolder("c:\\other\\x.txt", "c:\\marrowfen\\kovoutfiles"), "c:\\other\\x.txt");
}

// ---- the characteristic set-up road ----

class CharacteristicSetUp : public ConversionScreen {
protected:
    // Setting chkChar before each test makes viewing a file ask the characteristic question
    // instead of "Import This File?".
    void SetUp() override
    {
        ConversionScreen::SetUp();
        setValue(forms().frmPreferencesSampleOption().chkChar, 1);
    }

    // Views the file with the mode flag the configuration editor leaves (1).
    void viewSourceFile()
    {
        viewFile();
        // chkPreferences is set after viewing, as the configuration editor leaves it, and
        // cmdCharContinue depends on it.
        setValue(start().chkPreferences, 1);
    }

    // The column is the one highlighted block, and the grid paints its heading cell as the cells
    // below it.
    void expectColumnHighlightedWhole(int col)
    {
        // The selection must be one range from row 0 to the last row in that one column; several
        // ranges or a partial column fail.
        const QItemSelection column = grid()->selectionModel()->selection();
        ASSERT_EQ(column.size(), 1);
        EXPECT_EQ(column.first().top(), 0);
        EXPECT_EQ(column.first().bottom(), grid()->Rows() - 1);
        EXPECT_EQ(column.first().left(), col);
        EXPECT_EQ(column.first().right(), col);
        // What the window shows, as last painted.
        QCoreApplication::processEvents();
        // The grid's area is grabbed from the screen, so the check is on painted pixels rather
        // than on selection state.
        const QPoint origin = grid()->mapTo(grid()->window(), QPoint(0, 0));
        const QImage shown = grid()->screen()->grabWindow(grid()->window()->winId(), origin.x(), origin.y(), grid()->width(),
                                                          grid()->height())
                                 .toImage();
        // The pixel 3,3 inside the heading cell must be the palette's Highlight colour, and the
        // column to its left must not be. Every caller passes a column of 3 or more, so col - 1
        // exists.
        const QPoint corner(3, 3);  // clear of the cell's text
        const QColor heading = shown.pixelColor(grid()->cellRect(0, col).topLeft() + corner);
        const QColor highlight = grid()->palette().color(QPalette::Highlight);
        EXPECT_EQ(heading, highlight) << heading.name().toStdString();
        EXPECT_NE(shown.pixelColor(grid()->cellRect(0, col - 1).topLeft() + corner), highlight);
    }
};

TEST_F(CharacteristicSetUp, SelectCharacteristicsOpensAtTheTopLeftOfAFileViewedAfterAnother)
{
    writeFile("c:\\data\\tall.txt", tallFile());
    viewWrittenFile(QStringLiteral("tall.txt"));
    setValue(start().chkPreferences, 1);
    scrollToTheFarCorner(screen());

    // No sends the user back to the characteristic source, which then offers another file to view.
    QTest::mouseClick(screen().cmdCharNo, Qt::LeftButton);
    viewInTheCharacteristicSource(QStringLiteral("survey1.txt"));
    QTest::mouseClick(screen().cmdCharYes, Qt::LeftButton);
    ASSERT_FALSE(screen().frameCharColumn->isHidden());
    QCoreApplication::processEvents();
    // The second file must open scrolled to the top-left, with column 3's heading visible,
    // although the first was scrolled to the far corner.
    EXPECT_EQ(grid()->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(grid()->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(grid()->cellRect(0, 3).isEmpty()) << "the first characteristic heading is in sight";
}

// The panel asks for a column, so a click highlights the whole column, also when the grid last
// asked for a row.
TEST_F(CharacteristicSetUp, SelectCharacteristicsHighlightsTheClickedColumnWhole)
{
    struct Run {
        const char* name;
        std::function<void()> before;  // leaves the screen asking "Set Up Characteristic Defaults ..."
    };
    const std::vector<Run> runs = {
        {"a fresh run", [this] { viewSourceFile(); }},
        {"after a row was asked for",
         [this] {
             viewSourceFile();
             QTest::mouseClick(screen().cmdCharYes, Qt::LeftButton);
             clickCell(grid(), 0, 3);
             // With the flag at 0, characteristic Continue opens row selection instead of the
             // translation form; the flag is restored before the next file.
             setValue(forms().frmPreferencesSampleOption().chkChar, 0);
             QTest::mouseClick(screen().cmdCharContinue, Qt::LeftButton);
             ASSERT_FALSE(screen().frameRowSelection->isHidden());
             setValue(forms().frmPreferencesSampleOption().chkChar, 1);
             // The characteristic source offers the next file.
             forms().frmCharSource().openFileChooser();
             viewInTheCharacteristicSource(QStringLiteral("survey1.txt"));
         }},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        // Each run starts from fresh forms and sets chkChar again, because the reset forms start
        // from their defaults.
        registry.reset();
        setValue(forms().frmPreferencesSampleOption().chkChar, 1);
        run.before();
        QTest::mouseClick(screen().cmdCharYes, Qt::LeftButton);
        ASSERT_FALSE(screen().frameCharColumn->isHidden());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen(), waitLeftMs()));

        // The click goes to the viewport at cell (2,4)'s centre, so the grid's own mouse handling
        // does the selecting, unlike clickCell.
        const QRect cell = grid()->visualRect(grid()->model()->index(2, 4));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());

        // Column 4 is shown to the user as "5".
        EXPECT_EQ(screen().lblColumnVis->text(), "5");
        expectColumnHighlightedWhole(4);
    }
}

// However the column is chosen, the whole column shows highlighted, its heading included, also
// where the grid scrolled sideways to it.
TEST_F(CharacteristicSetUp, SelectCharacteristicsHighlightsAColumnChosenByKeyOrDragWhole)
{
    struct Choice {
        const char* name;
        std::function<void(MSFlexGrid&)> choose;  // from column 3 clicked
        int col;
    };
    // From column 3: one Right gives 4; twelve Rights give 15, past the visible area; End gives
    // 49, the last column. A drag ends on the column under its last cell, 4 or back to 3.
    const std::vector<Choice> choices = {
        {"the Right key", [](MSFlexGrid& g) { QTest::keyClick(&g, Qt::Key_Right); }, 4},
        {"the Right key out of sight",
         [](MSFlexGrid& g) {
             for (int step = 0; step < 12; ++step)
                 QTest::keyClick(&g, Qt::Key_Right);
         },
         15},
        {"the End key", [](MSFlexGrid& g) { QTest::keyClick(&g, Qt::Key_End); }, 49},
        {"a drag", [](MSFlexGrid& g) { dragOverGridCells(g, {{2, 3}, {2, 4}}); }, 4},
        {"a drag back onto the chosen column", [](MSFlexGrid& g) { dragOverGridCells(g, {{2, 4}, {2, 5}, {2, 3}}); }, 3},
    };
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.name);
        registry.reset();
        setValue(forms().frmPreferencesSampleOption().chkChar, 1);
        viewSourceFile();
        QTest::mouseClick(screen().cmdCharYes, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen(), waitLeftMs()));
        // A real click on (2,3) sets the starting column; "4" confirms it before the key or drag
        // is applied.
        clickGridCell(*grid(), 2, 3);
        ASSERT_EQ(screen().lblColumnVis->text(), "4");

        choice.choose(*grid());

        // The label follows the column reached by key or drag, one above its zero-based index.
        EXPECT_EQ(screen().lblColumnVis->text(), QString::number(choice.col + 1));
        expectColumnHighlightedWhole(choice.col);
    }
}

TEST_F(CharacteristicSetUp, ViewFileAsksTheCharacteristicQuestion)
{
    viewSourceFile();
    frmImportFileDisplay& s = screen();
    EXPECT_FALSE(s.frameChar->isHidden());
    EXPECT_TRUE(s.frameImportConfirm->isHidden());
    EXPECT_EQ(s.lblCharQuestion->text(), "Set Up Characteristic Defaults For This File?  They Can Be Used For Similar Files");
}

TEST_F(CharacteristicSetUp, YesAsksForTheFirstCharacteristicColumnAndHandsTheHeadingsOver)
{
    viewSourceFile();
    frmImportFileDisplay& s = screen();
    // The main window's file frame is shown first so that the test can see Yes hide it.
    start().frameFiles->show();
    QTest::mouseClick(s.cmdCharYes, Qt::LeftButton);
    EXPECT_TRUE(s.frameChar->isHidden());
    EXPECT_FALSE(s.frameCharColumn->isHidden());
    EXPECT_EQ(s.frameCharColumn->title(), "Select Characteristics");
    EXPECT_TRUE(s.frameCategoryResults->isHidden());
    EXPECT_TRUE(start().frameFiles->isHidden());
    EXPECT_FALSE(start().cmdView->isEnabled());
    EXPECT_EQ(s.lblSelectedCategory->text(), "Field and Sample Results");
    EXPECT_TRUE(s.lblResultsSelected->isHidden());
    EXPECT_TRUE(s.cmdResultsClear->isEnabled());
    EXPECT_FALSE(s.cmdContinue->isEnabled());  // the mode flag 1 takes it back
    EXPECT_FALSE(s.cmdCharContinue->isEnabled());

    // Clicking column 3 in the heading row fills the results labels and enables characteristic
    // Continue.
    clickCell(grid(), 0, 3);
    EXPECT_EQ(s.lblColumn->text(), "3");
    EXPECT_EQ(s.lblColumnVis->text(), "4");
    EXPECT_TRUE(s.cmdCharContinue->isEnabled());

    // The details grid is given four rows so that the hand-over can be seen to empty it.
    forms().frmCharacteristicDetails().MSFlexDetails->setRows(4);
    QTest::mouseClick(s.cmdCharContinue, Qt::LeftButton);
    frmCharacteristics& translation = forms().frmCharacteristics();
    EXPECT_TRUE(s.isHidden());
    EXPECT_FALSE(translation.isHidden());
    EXPECT_FALSE(s.frameCharColumn->isHidden());  // the screen keeps its panels
    EXPECT_TRUE(s.frameRowSelection->isHidden());
    // The names from column 3 on are handed over unchanged, spaces included. Only the " pH " row
    // gets "pH" in its second cell; "Lead" and "Ph" get none.
    EXPECT_EQ(entriesOf(translation.lstCharacteristics), (QStringList{" pH ", "Lead", "Zinc", "Ph"}));
    ASSERT_EQ(translation.MSFlexChar->Rows(), 4);
    EXPECT_EQ(translation.MSFlexChar->TextMatrix(0, 0), " pH ");
    EXPECT_EQ(translation.MSFlexChar->TextMatrix(0, 1), "pH");
    EXPECT_EQ(translation.MSFlexChar->TextMatrix(1, 0), "Lead");
    EXPECT_EQ(translation.MSFlexChar->TextMatrix(1, 1), "");
    EXPECT_EQ(translation.MSFlexChar->TextMatrix(3, 0), "Ph");
    EXPECT_EQ(translation.MSFlexChar->TextMatrix(3, 1), "");
    EXPECT_EQ(forms().frmCharacteristicDetails().MSFlexDetails->Rows(), 0);
}

TEST_F(CharacteristicSetUp, ASecondHandOverReplacesTheNamesAndTheLastColumnGivesAtMostOne)
{
    viewSourceFile();
    frmImportFileDisplay& s = screen();
    QTest::mouseClick(s.cmdCharYes, Qt::LeftButton);
    clickCell(grid(), 0, 3);
    QTest::mouseClick(s.cmdCharContinue, Qt::LeftButton);
    frmCharacteristics& translation = forms().frmCharacteristics();
    // The user's edit to a translation cell lets the test see whether a later hand-over keeps or
    // replaces it.
    translation.MSFlexChar->setTextMatrix(1, 1, "Lead (total)");

    s.show();
    // Column 49 gives no name, so the list and the translation grid are both emptied.
    clickCell(grid(), 0, 49);
    QTest::mouseClick(s.cmdCharContinue, Qt::LeftButton);
    EXPECT_EQ(translation.lstCharacteristics->count(), 0);
    EXPECT_EQ(translation.MSFlexChar->Rows(), 0);

    s.show();
    // From column 6 only "Zinc" and "Ph" come, and the earlier " pH " preset is gone from row 0's
    // second cell.
    clickCell(grid(), 0, 6);
    QTest::mouseClick(s.cmdCharContinue, Qt::LeftButton);
    EXPECT_EQ(entriesOf(translation.lstCharacteristics), (QStringList{"Zinc", "Ph"}));
    EXPECT_EQ(translation.MSFlexChar->TextMatrix(0, 1), "");
}

TEST_F(CharacteristicSetUp, FlagZeroOpensTheRowSelectionInstead)
{
    viewSourceFile();
    frmImportFileDisplay& s = screen();
    QTest::mouseClick(s.cmdCharYes, Qt::LeftButton);
    clickCell(grid(), 0, 3);
    // Clearing the flag after the column is picked sends Continue to row selection on this same
    // screen.
    setValue(forms().frmPreferencesSampleOption().chkChar, 0);
    QTest::mouseClick(s.cmdCharContinue, Qt::LeftButton);
    EXPECT_FALSE(s.isHidden());
    EXPECT_TRUE(s.frameCharColumn->isHidden());
    EXPECT_FALSE(s.frameRowSelection->isHidden());
    EXPECT_EQ(s.lblSelectedCategory->text(), "First Row Of Data Results");
    // The translation form must be either not loaded or hidden; checking isLoaded first avoids
    // creating the form just to test it.
    EXPECT_FALSE(forms().isLoaded("frmCharacteristics") && !forms().frmCharacteristics().isHidden());
}

TEST_F(CharacteristicSetUp, NoReturnsToTheCharacteristicSourceScreen)
{
    viewSourceFile();
    frmImportFileDisplay& s = screen();
    // Four buttons are disabled before No. Afterwards Station and the comments clear are enabled
    // again, while the person clear and Results stay disabled.
    for (QPushButton* button : {s.cmdStation, s.cmdCommentsClear, s.cmdPersonClear, s.cmdResults})
        button->setEnabled(false);
    // A file name is set on the source so that No can be seen to clear it.
    forms().frmCharSource().lblSelectedFile->setText("survey1.txt");
    QTest::mouseClick(s.cmdCharNo, Qt::LeftButton);
    frmCharSource& source = forms().frmCharSource();
    EXPECT_TRUE(s.isHidden());
    EXPECT_TRUE(s.frameChar->isHidden());
    EXPECT_TRUE(s.frameCharColumn->isHidden());
    EXPECT_FALSE(source.isHidden());
    EXPECT_FALSE(source.frameFiles->isHidden());
    EXPECT_FALSE(source.cmdView->isEnabled());
    EXPECT_EQ(source.lblSelectedFile->text(), "");
    EXPECT_TRUE(s.cmdStation->isEnabled());
    EXPECT_TRUE(s.cmdCommentsClear->isEnabled());
    EXPECT_FALSE(s.cmdPersonClear->isEnabled());
    EXPECT_FALSE(s.cmdResults->isEnabled());
}

TEST_F(CharacteristicSetUp, ResultsContinueHandsOverWithoutThePhPresetAndOffersNext)
{
    viewSourceFile();
    frmImportFileDisplay& s = screen();
    QTest::mouseClick(s.cmdCharYes, Qt::LeftButton);
    clickCell(grid(), 0, 3);
    // The details grid holds three rows and Next is disabled, so that the test can see this road
    // keep the details and enable Next.
    forms().frmCharacteristicDetails().MSFlexDetails->setRows(3);
    forms().frmCharacteristics().cmdNext->setEnabled(false);
    // The handler is called directly; unlike characteristic Continue it hands over no "pH" preset
    // and leaves the details' three rows.
    s.cmdResultsContinue_Click();
    frmCharacteristics& translation = forms().frmCharacteristics();
    EXPECT_TRUE(s.isHidden());
    EXPECT_FALSE(translation.isHidden());
    EXPECT_EQ(entriesOf(translation.lstCharacteristics), (QStringList{" pH ", "Lead", "Zinc", "Ph"}));
    EXPECT_EQ(translation.MSFlexChar->Rows(), 4);
    EXPECT_EQ(translation.MSFlexChar->TextMatrix(0, 1), "");
    EXPECT_EQ(forms().frmCharacteristicDetails().MSFlexDetails->Rows(), 3);
    EXPECT_TRUE(translation.cmdNext->isEnabled());
}

TEST_F(ConversionScreen, AFileViewedAfterAnotherOpensAtItsTopLeft)
{
    writeFile("c:\\data\\tall.txt", tallFile());
    viewWrittenFile(QStringLiteral("tall.txt"));
    // The tall file is scrolled to its far corner before No, so the next file's position is not
    // left at zero by chance.
    scrollToTheFarCorner(screen());

    QTest::mouseClick(screen().cmdNo, Qt::LeftButton);
    viewFile(QStringLiteral("next.txt"));
    ASSERT_EQ(screen().lblSelectedFile->text(), "c:\\data\\next.txt");
    QCoreApplication::processEvents();
    EXPECT_EQ(grid()->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(grid()->verticalScrollBar()->value(), 0);
    // Cell (1,1) in sight shows the grid opened at its top-left for the new file.
    EXPECT_FALSE(grid()->cellRect(1, 1).isEmpty()) << "the first data cells are in sight";
}

// The grid shows a byte-order mark's bytes as the encoding the file is read in takes them.
TEST_F(ConversionScreen, AByteOrderMarkIsAMarkOnlyInTheEncodingTheFileIsReadIn)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList firstRow;
    };
    // The encoder writes little-endian UTF-16 and, with WriteBom, a byte-order mark on output.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    // Each case starts with a mark, then a quote, tab, quote, tab and an accented letter in its
    // own bytes. Only the UTF-8 case loses the mark, so there the quote pair encloses the tab.
    const Case cases[] = {
        // No UTF-8 (the last byte): the mark's bytes are text and the quote after them opens nothing.
        {"windows1252.txt", QByteArray("\xEF\xBB\xBF\"\t\"\t\xE9"), {"\u00EF\u00BB\u00BF\"", "\"", "\u00E9"}},
        {"utf8.txt", QByteArray("\xEF\xBB\xBF\"\t\"\t\xC3\xA9"), {"\t", "\u00E9", ""}},
        {"utf16.txt", utf16.encode(QStringView(u"\uFEFF\"\t\"\t\u00E9")), {QStringView(u"\uFEFF\"").toString(), "\"", "\u00E9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each file gets its own name, so the label check proves the grid shows the file just
        // written.
        writeFile(QStringLiteral("c:\\data\\") + QString::fromLatin1(c.name), c.bytes);
        viewWrittenFile(QString::fromLatin1(c.name));
        ASSERT_EQ(screen().lblSelectedFile->text(), QStringLiteral("c:\\data\\") + QString::fromLatin1(c.name));
        QStringList firstRow;
        for (int col = 0; col < 3; ++col)
            firstRow << grid()->TextMatrix(0, col);
        EXPECT_EQ(firstRow, c.firstRow);
        // No returns to the main window so that the next case can view its file.
        QTest::mouseClick(screen().cmdNo, Qt::LeftButton);
    }
}

TEST_F(ConversionScreen, TheHeadingLineStaysInSightAndCanBeClickedWhileTheDataScrolls)
{
    viewFile();
    answerYesAndChooseKov();
    reachColumnMapping();
    frmImportFileDisplay& s = screen();
    // The grid's contents are replaced with 500 rows of 50 cells after reaching the mapping, so
    // the screen's own reading of the file is not involved.
    FlexTable rows;
    rows.appendCells("Station\tDate\tpH", 50);
    for (int i = 1; i < 500; ++i)
        rows.appendCells("ST-" + std::to_string(i) + "\t06/14/2005\t7.2", 50);
    grid()->setTable(std::move(rows), 50);
    s.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s, waitLeftMs()));
    // With row 400 at the top, row 1 is out of sight while the heading row still has a cell above
    // row 400's.
    grid()->setTopRow(400);
    QCoreApplication::processEvents();
    EXPECT_TRUE(grid()->cellRect(1, 2).isEmpty());
    const QRect heading = grid()->cellRect(0, 2);
    ASSERT_FALSE(heading.isEmpty());
    EXPECT_FALSE(grid()->cellRect(400, 2).isEmpty());
    EXPECT_LT(heading.bottom(), grid()->cellRect(400, 2).top());

    QTest::mouseClick(s.cmdStation, Qt::LeftButton);
    // The heading may be drawn by a child widget of the grid, so the click goes to whatever widget
    // is at that point, or to the grid itself.
    QWidget* target = grid()->childAt(heading.center());
    if (!target)
        target = grid();
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(grid(), heading.center()));
    // Clicking the heading of column 2 assigns Station column 2 and makes row 0 current.
    EXPECT_EQ(s.lblStation->text(), "2");
    EXPECT_EQ(grid()->Row(), 0);
}

TEST_F(ConversionScreen, AClickOnALargeGridSelectsTheWholeColumnOrRowAsOneBlock)
{
    viewFile();
    answerYesAndChooseKov();
    reachColumnMapping();
    frmImportFileDisplay& s = screen();
    FlexTable rows;
    // Reserving avoids regrowing the table while 650001 rows are appended.
    rows.reserve(650001);
    for (int i = 0; i < 650001; ++i)
        rows.appendCells("ST-" + std::to_string(i) + "\t06/14/2005\t7.2", 50);
    grid()->setTable(std::move(rows), 50);
    QTest::mouseClick(s.cmdResults, Qt::LeftButton);
    QCoreApplication::processEvents();

    // A real click at a cell's centre, so the grid's own selection is what the test checks.
    const auto clickAt = [this](int row, int col) {
        const QRect cell = grid()->visualRect(grid()->model()->index(row, col));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
    };
    clickAt(1, 2);
    EXPECT_EQ(s.lblColumn->text(), "2");
    const QItemSelection column = grid()->selectionModel()->selection();
    // On 650001 rows the column must still be one range from row 0 to 650000.
    ASSERT_EQ(column.size(), 1);
    EXPECT_EQ(column.first().top(), 0);
    EXPECT_EQ(column.first().bottom(), 650000);
    EXPECT_EQ(column.first().left(), 2);
    EXPECT_EQ(column.first().right(), 2);

    // Station and Date are set so that Continue leads on to row selection.
    assign(s.cmdStation, 0);
    assign(s.cmdDate, 1);
    QTest::mouseClick(s.cmdContinue, Qt::LeftButton);
    // A row click selects row 3 across all 50 columns as one range.
    clickAt(3, 1);
    EXPECT_EQ(s.lblRow->text(), "3");
    const QItemSelection row = grid()->selectionModel()->selection();
    ASSERT_EQ(row.size(), 1);
    EXPECT_EQ(row.first().top(), 3);
    EXPECT_EQ(row.first().bottom(), 3);
    EXPECT_EQ(row.first().left(), 0);
    EXPECT_EQ(row.first().right(), 49);
}
