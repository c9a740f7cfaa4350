/*
 * Drives the main window's import file chooser through clicks on its folder, file and drive lists
 * and its View button. It then checks what the conversion screen shows, or what notice keeps the
 * user on the chooser. SetUp writes a small drive of files and opens the import view from the
 * menu, and each test shows frmStart before clicking. The helpers find a list entry by its text
 * and click the centre of its row, so selection passes through the list's own mouse handling.
 */
#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesSampleOption.h"
#include "conversion/frmImportFileDisplay.h"
#include "mainwindow/frmStart.h"
#include "platform/controls.h"
#include "platform/filelists.h"
#include "platform/flexgrid.h"
#include "support/drive.h"
#include "support/gridwidths.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringEncoder>
#include <QTest>

// The main window's file chooser and "View File =>", driven as a user does.
class FileChooser : public DriveTest {
protected:
    // Four files give the filter something to sort: lake.txt and old.txt.bak match, notes.doc does
    // not, and root.txt sits one level up. Triggering mnuImport last opens the chooser with these
    // files already in place.
    void SetUp() override
    {
        DriveTest::SetUp();
        writeFile("c:\\data\\lake.txt", "Station\tDate\tpH\r\nA1\t2026-05-01\t7.1\r\n");
        writeFile("c:\\data\\notes.doc", "x");
        writeFile("c:\\data\\old.txt.bak", "a\tb\r\n");
        writeFile("c:\\root.txt", "r\r\n");
        forms().frmStart().mnuImport->trigger();
    }

    frmStart& start() { return forms().frmStart(); }

    // Matches the folder entry case-insensitively and clicks the centre of its row in the
    // viewport; FAIL marks the test failed and returns from the helper.
    void clickFolder(const QString& drivePath)
    {
        DirListBox& dirs = *start().Dir1;
        for (int i = 0; i < dirs.ListCount(); ++i)
            if (dirs.List(i).compare(drivePath, Qt::CaseInsensitive) == 0) {
                const QRect cell = dirs.visualItemRect(dirs.item(i));
                QTest::mouseClick(dirs.viewport(), Qt::LeftButton, {}, cell.center());
                return;
            }
        FAIL() << "no folder entry " << drivePath.toStdString();
    }

    // Requires exactly one entry with that name before clicking its row's centre.
    void clickFile(const QString& name)
    {
        FileListBox& files = *start().lstImportFileBox;
        const auto found = files.findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        QTest::mouseClick(files.viewport(), Qt::LeftButton, {}, files.visualItemRect(found.first()).center());
    }

    QStringList listedFiles()
    {
        QStringList names;
        for (int i = 0; i < start().lstImportFileBox->ListCount(); ++i)
            names << start().lstImportFileBox->List(i);
        return names;
    }

    // A pick in the drive list, as from its drop-down.
    void chooseDrive(const QString& drive)
    {
        // setCurrentIndex alone does not emit activated, the signal a user's pick sends, so it is
        // emitted by hand after selecting the index.
        DriveListBox& drives = *start().Drive1;
        const int at = drives.findText(drive);
        ASSERT_GE(at, 0) << drive.toStdString();
        drives.setCurrentIndex(at);
        emit drives.activated(at);
    }

    QStringList folderEntries()
    {
        QStringList paths;
        for (int i = 0; i < start().Dir1->ListCount(); ++i)
            paths << start().Dir1->List(i);
        return paths;
    }

    frmImportFileDisplay& conversion() { return forms().frmImportFileDisplay(); }
};

TEST_F(FileChooser, AClickOpensAFolderAndShowsTheFilesMatchingTxt)
{
    start().show();
    clickFolder("c:\\data");
    EXPECT_EQ(start().Dir1->Path(), "c:\\data");
    EXPECT_FALSE(start().lstImportFileBox->isHidden());
    EXPECT_FALSE(start().lblAvailableFiles->isHidden());
    // notes.doc is filtered out while old.txt.bak stays, as the pattern admits anything after
    // .txt.
    EXPECT_EQ(listedFiles(), QStringList({"lake.txt", "old.txt.bak"}));
    clickFolder("c:\\");
    EXPECT_EQ(start().Dir1->Path(), "c:\\");
    EXPECT_EQ(listedFiles(), QStringList({"root.txt"}));
}

TEST_F(FileChooser, ChoosingAFileNamesItEverywhereAndAFolderChangeForgetsIt)
{
    start().show();
    clickFolder("c:\\data");
    clickFile("lake.txt");
    EXPECT_EQ(start().lblSelectedFile->text(), "lake.txt");
    EXPECT_EQ(conversion().lblSelectedFile->text(), "lake.txt");
    EXPECT_EQ(forms().frmPreferences().lblFileConverted->text(), "lake.txt");
    EXPECT_TRUE(start().optLogNo->isChecked());
    EXPECT_TRUE(start().frameLog->isHidden());
    EXPECT_TRUE(start().cmdView->isEnabled());

    // A folder change clears the chosen file, disables View and unchecks optLogNo.
    clickFolder("c:\\");
    EXPECT_EQ(start().lblSelectedFile->text(), "");
    EXPECT_FALSE(start().cmdView->isEnabled());
    EXPECT_FALSE(start().optLogNo->isChecked());
}

TEST_F(FileChooser, ChangingTheDriveOpensItsRootInTheFolderAndFileLists)
{
    start().show();
    clickFolder("c:\\data");
    clickFile("lake.txt");
    // Drive z: is the host's root, so the folder holding this test's drive c: is listed there.
    const QString hostTop = QDir::cleanPath(root.path()).section(QLatin1Char('/'), 1, 1);
    ASSERT_FALSE(hostTop.isEmpty());

    chooseDrive("z:");
    EXPECT_EQ(start().Dir1->Path(), "z:\\");
    EXPECT_TRUE(folderEntries().contains("z:\\" + hostTop, Qt::CaseInsensitive)) << folderEntries().join(" | ").toStdString();
    EXPECT_EQ(start().lstImportFileBox->Path(), "z:\\");
    EXPECT_FALSE(listedFiles().contains("lake.txt"));
    EXPECT_EQ(start().lblSelectedFile->text(), "");
    EXPECT_FALSE(start().cmdView->isEnabled());

    // Coming back to c: lands at its root, not at the c:\data folder opened before.
    chooseDrive("c:");
    EXPECT_EQ(start().Dir1->Path(), "c:\\");
    EXPECT_TRUE(folderEntries().contains("c:\\data", Qt::CaseInsensitive)) << folderEntries().join(" | ").toStdString();
    EXPECT_EQ(start().lstImportFileBox->Path(), "c:\\");
    EXPECT_EQ(listedFiles(), QStringList({"root.txt"}));
}

TEST_F(FileChooser, ViewFileLoadsTheGridAndAsksTheFirstQuestion)
{
    start().show();
    clickFolder("c:\\data");
    clickFile("lake.txt");
    start().cmdView->click();

    EXPECT_TRUE(start().isHidden());
    frmImportFileDisplay& screen = conversion();
    EXPECT_FALSE(screen.isHidden());
    EXPECT_EQ(screen.lblSelectedFile->text(), "c:\\data\\lake.txt");
    EXPECT_FALSE(screen.frameImportConfirm->isHidden());
    EXPECT_TRUE(screen.frameChar->isHidden());
    EXPECT_FALSE(screen.frameImportedFile->isHidden());
    EXPECT_FALSE(screen.mnuExit->isEnabled());
    EXPECT_FALSE(screen.cmdSave->isEnabled());
    EXPECT_FALSE(start().cmdView->isEnabled());
    MSFlexGrid& grid = *screen.MSFlexVantirIN;
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(0, 2), "pH");
    EXPECT_EQ(grid.TextMatrix(1, 0), "A1");
    EXPECT_EQ(grid.ColWidth(0), 1800);
    EXPECT_EQ(grid.ColWidth(2), 1400);
    EXPECT_EQ(grid.highLight(), MSFlexGrid::HighLight::Never);
}

// The data grid shows the dates and headings of its first rows whole, beside many empty columns,
// and cuts only what the view could not show whole; rows past those it measures are not read for
// their widths and keep their tool tips.
TEST_F(FileChooser, TheDataGridShowsItsFirstRowsWholeWhereTheViewHasRoom)
{
    // Wider than any view, short enough for a tool tip of one line.
    const QString longNote = QStringLiteral("Gusty wind ") + QString(100, QLatin1Char('W'));
    // Accented text and a tab kept in a quoted cell (drawn as an arrow) are measured as drawn too.
    QByteArray sheet = "Station\tSample Date\tTime\tDissolved Oxygen (mg/l)\tNotes\tTempérature de l'eau (°C)\r\n";
    // Fifty rows past those measured for widths. The corrected date sits in the last row, beyond
    // them, so its cell may be cut and keep a tool tip.
    const int lastRow = FrozenPaneView::measuredRows + 50;
    for (int row = 1; row <= lastRow; ++row) {
        const QByteArray date = row == lastRow ? "2026-06-14 07:30:15 (corrected)" : "2026-06-14";
        // Row 2 carries the long note and row 3 a quoted tab; every other row says calm.
        const QByteArray note = row == 2 ? longNote.toUtf8() : QByteArray(row == 3 ? "\"calm\tgusty later\"" : "calm");
        sheet += "MF-" + QByteArray::number(row) + "\t" + date + "\t9:05\t9.8\t" + note + "\t12,5 °C\r\n";
    }
    writeFile("c:\\data\\survey.txt", sheet);
    start().show();
    clickFolder("c:\\data");
    clickFile("survey.txt");
    QTest::mouseClick(start().cmdView, Qt::LeftButton);

    MSFlexGrid& grid = *conversion().MSFlexVantirIN;
    // lastRow data rows plus the heading row.
    ASSERT_EQ(grid.Rows(), lastRow + 1);
    expectWholeWhereTheGridHasRoom(grid, FrozenPaneView::measuredRows);
    // Measured cells shown whole get no tool tip, here a date in row 1 and a heading in row 0.
    EXPECT_EQ(toolTipOfCell(grid, 1, 1), "");
    EXPECT_EQ(toolTipOfCell(grid, 0, 3), "");
    // The long note fits no view, so its cell is cut and the tool tip gives it in full.
    EXPECT_EQ(toolTipOfCell(grid, 2, 4), longNote);
    EXPECT_EQ(toolTipOfCell(grid, lastRow, 1), "2026-06-14 07:30:15 (corrected)");
    // A tab inside a cell shows its text in the tool tip though the cell is not cut.
    EXPECT_EQ(toolTipOfCell(grid, 3, 4), QStringLiteral("calm\u2192gusty later"));
    EXPECT_EQ(toolTipOfCell(grid, 0, 5), "");
}

TEST_F(FileChooser, TheCharacteristicFlagChoosesTheCharacteristicQuestionWhateverTheMode)
{
    // chkChar is ticked on the preferences form before viewing, so the conversion screen opens on
    // frameChar instead of frameImportConfirm.
    setValue(forms().frmPreferencesSampleOption().chkChar, 1);
    start().show();
    clickFolder("c:\\data");
    clickFile("lake.txt");
    start().cmdView->click();
    EXPECT_FALSE(conversion().frameChar->isHidden());
    EXPECT_TRUE(conversion().frameImportConfirm->isHidden());
}

TEST_F(FileChooser, AFileGoneBeforeLoadingIsReportedAndTheUserStaysOnTheChooser)
{
    start().show();
    clickFolder("c:\\data");
    clickFile("lake.txt");
    // host() maps the drive path to the real file. Removing it after it was chosen leaves the
    // chooser naming a file that is gone when View is clicked.
    QFile::remove(host("c:\\data\\lake.txt"));
    start().cmdView->click();
    EXPECT_FALSE(start().isHidden());
    EXPECT_TRUE(conversion().isHidden());
    EXPECT_TRUE(start().noticeText().contains("c:\\data\\lake.txt"));
    EXPECT_FALSE(start().frameFiles->isHidden());
}

// A spreadsheet's "Unicode Text" export: UTF-16 with its byte-order mark, either byte order.
TEST_F(FileChooser, ViewFileReadsAUtf16FileAsText)
{
    const QString text = QString::fromUtf16(u"Station\tUnit\tResult\r\nLK-01\t\u00B5g/L\t\u20AC 12\r\n");
    for (const auto order : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        QStringEncoder encoder(order, QStringConverter::Flag::WriteBom);
        writeFile("c:\\data\\unicode.txt", encoder.encode(text));
        // Hides the display left open by the previous pass, so the check below reflects this
        // pass's View.
        forms().frmImportFileDisplay().hide();
        start().show();
        clickFolder("c:\\data");
        clickFile("unicode.txt");
        start().cmdView->click();

        ASSERT_FALSE(conversion().isHidden()) << start().noticeText().toStdString();
        MSFlexGrid& grid = *conversion().MSFlexVantirIN;
        EXPECT_EQ(grid.Rows(), 2);
        EXPECT_EQ(grid.TextMatrix(0, 0), "Station");
        EXPECT_EQ(grid.TextMatrix(1, 1), QString::fromUtf16(u"\u00B5g/L"));
        EXPECT_EQ(grid.TextMatrix(1, 2), QString::fromUtf16(u"\u20AC 12"));
    }
}

TEST_F(FileChooser, AFileOverTheSizeLimitIsRefusedNamingTheLimit)
{
    writeFile("c:\\data\\huge.txt", "Station\tDate\r\n");
    ASSERT_TRUE(QFile::resize(host("c:\\data\\huge.txt"), qint64(9) << 29));  // 4.5 GiB, sparse
    start().show();
    clickFolder("c:\\data");
    clickFile("huge.txt");
    QTest::mouseClick(start().cmdView, Qt::LeftButton);

    // Refused before the display opens; the notice names the 4 GiB limit though the file is 4.5
    // GiB.
    EXPECT_TRUE(conversion().isHidden());
    EXPECT_EQ(start().noticeText().toStdString(),
              "The file c:\\data\\huge.txt could not be read: It is larger than the 4 GiB of text a data grid holds.");
}

TEST_F(FileChooser, AFileThatIsNotTextIsRefusedWithANotice)
{
    // Fourteen bytes, each text character followed by a zero byte and no byte-order mark, unlike
    // the UTF-16 files above, which carry one.
    writeFile("c:\\data\\binary.txt", QByteArray("S\0t\0a\0\t\0D\0\r\0\n\0", 14));
    start().show();
    clickFolder("c:\\data");
    clickFile("binary.txt");
    start().cmdView->click();

    EXPECT_TRUE(conversion().isHidden());
    EXPECT_FALSE(start().isHidden());
    EXPECT_TRUE(start().noticeText().contains("c:\\data\\binary.txt")) << start().noticeText().toStdString();
    EXPECT_TRUE(start().noticeText().contains("not a text file")) << start().noticeText().toStdString();
}
