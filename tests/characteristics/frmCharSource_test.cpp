/*
 * Tests the characteristic source screen, where the user picks a data file from drive, folder and
 * file lists and presses View to load it into the conversion screen's data grid. The CharSource
 * fixture shows the screen as step 3 leaves it, picks a file by name and reads the grid back. Each
 * test writes its files on the test drive first. It then checks what choosing, viewing, changing
 * drive, exiting and coming back leave on this screen, the conversion screen and the translation
 * screen. Looping tests call registry.reset() before each case's own set-up.
 */
#include "characteristics/frmCharSource.h"
#include "characteristics/frmCharacteristics.h"
#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesSampleOption.h"
#include "conversion/frmImportFileDisplay.h"
#include "mainwindow/frmStart.h"
#include "platform/controls.h"
#include "platform/filelists.h"
#include "platform/flexgrid.h"
#include "platform/twips.h"
#include "support/drive.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTest>

// grid() is the conversion screen's data grid, the one View fills and choosing a file empties.
class CharSource : public DriveTest {
protected:
    frmCharSource& source() { return forms().frmCharSource(); }
    frmImportFileDisplay& conversion() { return forms().frmImportFileDisplay(); }
    MSFlexGrid& grid() { return *conversion().MSFlexVantirIN; }

    // The screen as step 3's Next shows it.
    void showScreen()
    {
        // Shows both the form and its file frame, the state the tests treat as step 3's Next
        // leaving.
        source().show();
        source().frameFiles->show();
    }

    // The user's pick of a file in the list of the folder the lists show.
    void choose(const QString& fileName)
    {
        FileListBox* list = source().lstImportFileBox;
        // Refresh rereads the folder, so a file written after the list was built can be found.
        list->Refresh();
        const auto found = list->findItems(fileName, Qt::MatchExactly);
        // Exactly one exact match is required; a file not listed stops the calling test here.
        ASSERT_EQ(found.size(), 1) << fileName.toStdString();
        list->setCurrentItem(found.first());
        // Setting the current item and then emitting Click is how the fixture stands in for the
        // user's click on a file.
        emit list->Click();
    }

    void chooseAndView(const QString& fileName)
    {
        choose(fileName);
        QTest::mouseClick(source().cmdView, Qt::LeftButton);
    }

    // The labels that show column positions to the user; View is expected to empty each one.
    QList<QLabel*> visibleColumnLabels()
    {
        frmImportFileDisplay& c = conversion();
        return {c.lblColumnVis, c.lblCommentsVis, c.lblDateVis, c.lblDepthVis, c.lblPersonVis,
                c.lblRowVis,    c.lblSampleVis,   c.lblStationVis, c.lblTimeVis};
    }

    // Reads the first cols cells of a row; cells past a line's content read as empty, which the
    // cases below rely on.
    QStringList rowCells(int row, int cols)
    {
        QStringList cells;
        for (int col = 0; col < cols; ++col)
            cells << grid().TextMatrix(row, col);
        return cells;
    }
};

TEST_F(CharSource, ChoosingAFileNamesItOnTheOtherScreensAndEmptiesTheGrid)
{
    writeFile("c:\\marrowfen\\lakes.txt", "pH\tTemp\r\n");
    // Two earlier rows in the data grid; choosing a file must keep the row count but empty every
    // cell.
    grid().AddItem("old\tfile");
    grid().AddItem("7.0\t12");
    showScreen();

    choose("lakes.txt");

    EXPECT_EQ(source().lblSelectedFile->text(), "lakes.txt");
    EXPECT_TRUE(source().cmdView->isEnabled());
    EXPECT_EQ(conversion().lblSelectedFile->text(), "lakes.txt");
    EXPECT_EQ(forms().frmPreferences().lblFileConverted->text(), "lakes.txt");
    ASSERT_EQ(grid().Rows(), 2);  // emptied, not cut
    EXPECT_EQ(grid().TextMatrix(0, 0), "");
    EXPECT_EQ(grid().TextMatrix(1, 1), "");
}

TEST_F(CharSource, ChangingDriveForgetsTheChosenFile)
{
    writeFile("c:\\marrowfen\\lakes.txt", "pH\r\n");
    showScreen();
    choose("lakes.txt");

    // Another drive moves the folder to that drive's root and drops the chosen file, so View is
    // disabled.
    source().Drive1->setDrive("z:");
    EXPECT_EQ(source().Dir1->Path(), "z:\\");
    EXPECT_EQ(source().lblSelectedFile->text(), "");
    EXPECT_FALSE(source().cmdView->isEnabled());

    source().Drive1->setDrive("c:");
    EXPECT_EQ(source().Dir1->Path(), "c:\\");
    EXPECT_EQ(source().lstImportFileBox->Path(), "c:\\");
}

TEST_F(CharSource, ViewLoadsTheFileIntoTheDataGridAndShowsTheConversionScreen)
{
    writeFile("c:\\marrowfen\\lakes.txt", "Station\tpH\tTemp\r\nST-1\t7.1\t12\r\n");
    setValue(forms().frmPreferencesSampleOption().chkChar, 1);
    frmImportFileDisplay& c = conversion();
    // What an earlier run left on the conversion screen.
    c.frameCharColumn->show();
    c.cmdCharContinue->setEnabled(true);
    c.cmdSave->setEnabled(true);
    c.frameImportConfirm->show();
    // Each label gets "4" so that View's emptying of it can be seen.
    for (QLabel* label : visibleColumnLabels())
        label->setText("4");
    c.lblStation->setText("3");
    frmCharacteristics& translation = forms().frmCharacteristics();
    for (QGroupBox* panel : {translation.frameAutoTranslate, translation.frameMatch, translation.frameTranslate})
        panel->show();
    showScreen();

    chooseAndView("lakes.txt");

    EXPECT_FALSE(source().cmdView->isEnabled());
    EXPECT_EQ(value(source().chkNew), 1);
    EXPECT_TRUE(source().isHidden());
    EXPECT_FALSE(c.isHidden());
    EXPECT_TRUE(translation.frameAutoTranslate->isHidden());
    EXPECT_TRUE(translation.frameMatch->isHidden());
    EXPECT_TRUE(translation.frameTranslate->isHidden());
    EXPECT_TRUE(c.frameCharColumn->isHidden());
    EXPECT_FALSE(c.cmdCharContinue->isEnabled());
    EXPECT_FALSE(c.cmdSave->isEnabled());
    EXPECT_FALSE(c.frameImportedFile->isHidden());
    for (QLabel* label : visibleColumnLabels())
        EXPECT_EQ(label->text(), "") << label->objectName().toStdString();
    EXPECT_EQ(c.lblStation->text(), "3");  // the 0-based twins stay
    EXPECT_FALSE(c.frameChar->isHidden());
    EXPECT_TRUE(c.frameImportConfirm->isHidden());
    // The conversion screen shows the folder and file name joined, while the source screen showed
    // only the file name.
    EXPECT_EQ(c.lblSelectedFile->text(), "c:\\marrowfen\\lakes.txt");

    ASSERT_EQ(grid().Rows(), 2);
    // Row 0 has three headings; a fourth cell is read to show that it is empty.
    EXPECT_EQ(rowCells(0, 4), (QStringList{"Station", "pH", "Temp", ""}));
    EXPECT_EQ(rowCells(1, 3), (QStringList{"ST-1", "7.1", "12"}));
    EXPECT_EQ(grid().Row(), 0);
    EXPECT_EQ(grid().Col(), 0);
    EXPECT_NEAR(grid().ColWidth(0), 1800, twips::perPixel);
    EXPECT_NEAR(grid().ColWidth(2), 1400, twips::perPixel);
    EXPECT_EQ(c.noticeText(), "");
    // View must leave no override cursor behind once the load is done.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(CharSource, TheQuestionFollowsTheCharacteristicSetUpFlagAlone)
{
    writeFile("c:\\marrowfen\\lakes.txt", "pH\r\n");
    // Both values are tried with chkPreferences set opposite to chkChar, so the outcome can only
    // follow chkChar: the question frame shows for 1, the import confirmation for 0.
    for (const int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        registry.reset();
        setValue(forms().frmPreferencesSampleOption().chkChar, flag);
        setValue(forms().frmStart().chkPreferences, 1 - flag);
        showScreen();
        chooseAndView("lakes.txt");
        EXPECT_EQ(conversion().frameChar->isHidden(), flag == 0);
        EXPECT_EQ(conversion().frameImportConfirm->isHidden(), flag == 1);
    }
}

TEST_F(CharSource, EachLineBecomesOneRowAsRead)
{
    // Each case lists the first three cells of each grid row. Tabs split cells, a short line
    // leaves the rest empty, blanks and quotes stay as read, an empty line gives an empty row, a
    // last line without a line end still counts, and an empty file gives no rows.
    const struct {
        const char* name;
        QByteArray bytes;
        QList<QStringList> rows;
    } cases[] = {
        {"three headings", "pH\tTemp\tDO\r\n", {{"pH", "Temp", "DO"}}},
        {"one line without a line end", "pH\tTemp", {{"pH", "Temp", ""}}},
        {"an empty line in between", "a\tb\r\n\r\nc\r\n", {{"a", "b", ""}, {"", "", ""}, {"c", "", ""}}},
        {"blanks and quotes kept", " \"x\" \t y \r\n", {{" \"x\" ", " y ", ""}}},
        {"an empty file", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        registry.reset();
        writeFile("c:\\marrowfen\\source.txt", c.bytes);
        setValue(forms().frmPreferencesSampleOption().chkChar, 1);
        showScreen();
        chooseAndView("source.txt");
        ASSERT_EQ(grid().Rows(), c.rows.size());
        for (int row = 0; row < c.rows.size(); ++row)
            EXPECT_EQ(rowCells(row, 3), c.rows.at(row));
        EXPECT_FALSE(conversion().isHidden());
        EXPECT_FALSE(conversion().frameChar->isHidden());
    }
}

TEST_F(CharSource, AFileInTheDriveRootGetsOneBackslash)
{
    writeFile("c:\\rootfile.txt", "pH\r\n");
    showScreen();
    // In the drive root the folder path already ends in a backslash, so the joined path must not
    // double it.
    source().Dir1->setPath("c:\\");
    chooseAndView("rootfile.txt");
    EXPECT_EQ(conversion().lblSelectedFile->text(), "c:\\rootfile.txt");
    EXPECT_EQ(grid().TextMatrix(0, 0), "pH");
}

TEST_F(CharSource, AFileGoneBeforeViewIsReportedOnTheConversionScreen)
{
    writeFile("c:\\marrowfen\\lakes.txt", "pH\r\n");
    grid().AddItem("old");
    showScreen();
    choose("lakes.txt");
    // The file is removed after choosing but before View, so View's read fails.
    ASSERT_TRUE(QFile::remove(host("c:\\marrowfen\\lakes.txt")));

    QTest::mouseClick(source().cmdView, Qt::LeftButton);

    EXPECT_FALSE(conversion().isHidden());
    // The failed read leaves the grid with no rows at all, not the earlier "old" row, and the
    // new-source flag is still set.
    EXPECT_EQ(grid().Rows(), 0);
    EXPECT_TRUE(conversion().noticeText().contains("c:\\marrowfen\\lakes.txt"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(value(source().chkNew), 1);

    // A file read afterwards clears the notice.
    writeFile("c:\\marrowfen\\lakes.txt", "pH\r\n");
    showScreen();
    // A later successful View must clear the notice left by the failed one.
    chooseAndView("lakes.txt");
    EXPECT_EQ(conversion().noticeText(), "");
    EXPECT_EQ(grid().Rows(), 1);
}

TEST_F(CharSource, ComingBackAFileMustBeChosenAgainBeforeView)
{
    writeFile("c:\\marrowfen\\lakes.txt", "Station\tpH\r\n");
    showScreen();
    chooseAndView("lakes.txt");
    ASSERT_FALSE(source().cmdView->isEnabled());

    // Exit from the translation screen comes back here with the file frame shown and no file
    // chosen; View stays disabled until a file is picked again.
    forms().frmCharacteristics().show();
    forms().frmCharacteristics().mnuExit->trigger();
    EXPECT_FALSE(source().isHidden());
    EXPECT_FALSE(source().frameFiles->isHidden());
    EXPECT_EQ(source().lblSelectedFile->text(), "");
    EXPECT_FALSE(source().cmdView->isEnabled());

    choose("lakes.txt");
    EXPECT_TRUE(source().cmdView->isEnabled());
}

TEST_F(CharSource, ExitGoesBackToStepThreeClearingNothing)
{
    writeFile("c:\\marrowfen\\lakes.txt", "pH\r\n");
    showScreen();
    choose("lakes.txt");
    setValue(source().chkNew, 1);

    // Exit from this screen goes to step 3 and leaves the chosen file, View and the new-source
    // flag as they were.
    source().mnuExit->trigger();

    EXPECT_TRUE(source().isHidden());
    EXPECT_FALSE(forms().frmPreferencesSampleOption().isHidden());
    EXPECT_EQ(source().lblSelectedFile->text(), "lakes.txt");
    EXPECT_TRUE(source().cmdView->isEnabled());
    EXPECT_FALSE(source().frameFiles->isHidden());
    EXPECT_EQ(value(source().chkNew), 1);
}
