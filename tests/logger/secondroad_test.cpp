/*
 * Tests the second logger road, where the logger screen's Yes loads a tab-separated logger file
 * into the results screen's work grid, three grid clicks choose organization, installation and
 * operating period, Continue writes three head lines to an output named after the main window's
 * data file, and Convert appends one block for the chosen group. The fixture's helpers build on
 * each other: answerYes logs on and presses Yes, choosePeriod adds the three clicks, and
 * convertSonde goes on through Continue, the group click and Convert. Every test reads the two
 * screens and the main window from the shared forms() registry and the files on the test's own
 * drive, and the looped tests call registry.reset() so each case starts from new forms.
 */
#include "logger/frmLogger.h"
#include "logger/frmLoggerResults.h"
#include "logger/loggerroad.h"
#include "core/host/memoryshortage.h"
#include "support/addressspace.h"
#include "support/ownprocess.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <QTest>

#include <functional>
#include <string>

namespace {

// SetUp writes loggerBytes here; tests that need other contents overwrite it after SetUp.
const char* const loggerFile = "c:\\marrowfen\\logs\\flow.txt";
// Named after the data file "tribs.txt" that answerYes puts into the main window, inside the
// output folder that SetUp creates.
const char* const outputFile = "c:\\marrowfen\\logoutfiles\\tribs.txt";

// Five lines: a date written as "12305", a date with slashes, a date alone, an empty line, and a
// line of 13 fields. The grid keeps 12 columns, so the last line's "11" is dropped and that row
// ends with "10".
const QByteArray loggerBytes = "12305\t0930\t7.2\t\t 15 \r\n"
                               "12/23/05\t930\t   \t0\r\n"
                               "122305\r\n"
                               "\r\n"
                               "010105\t12345\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\r\n";

// What Continue writes from the three chosen rows, one "label,value," line each.
const QByteArray headLines = "Organization ID,LAKEWTCH,\r\n"
                             "Installation ID,SONDE-NORTH,\r\n"
                             "OP Log,south_2004.txt,\r\n";

// As the test expects it: "12305" becomes Record Date 01-23-2005 and time 0930 becomes 000930; on
// that line the empty field is dropped and " 15 " is written as 15. The date-only line and the
// empty line each give "Result,000000,", and the last line stops at 10 because of the 12 columns.
const QByteArray block = "Char Group ID,SONDE1,\r\n"
                         "Row ID,1,2,3,4,10,, ,\r\n"
                         "Record Date,01-23-2005,\r\n"
                         "Result,000930,7.2,15,\r\n"
                         "Result,930,,0,\r\n"
                         "Record Date,12-23-2005,\r\n"
                         "Result,000000,\r\n"
                         "Result,000000,\r\n"
                         "Record Date,01-01-2005,\r\n"
                         "Result,012345,1,2,3,4,5,6,7,8,9,10,\r\n"
                         "End\r\n";

class SecondLoggerRoad : public LoggerRoad {
protected:
    // Other tests depend on the output folder existing, or remove it themselves to make writing
    // fail.
    void SetUp() override
    {
        LoggerRoad::SetUp();
        makeFolder(QStringLiteral("c:\\marrowfen\\logoutfiles"));
        writeFile(QString::fromLatin1(loggerFile), loggerBytes);
    }

    frmLogger& logger() { return forms().frmLogger(); }
    frmLoggerResults& results() { return forms().frmLoggerResults(); }

    // The screen's logger file and the main window's data file, which names the output.
    void answerYes()
    {
        // Yes looks up the organizations in the database, so the logon has to be in place before
        // the click.
        logOn();
        // This name, not the logger file's name, decides the output's name.
        forms().frmStart().lblSelectedFile->setText(QStringLiteral("tribs.txt"));
        logger().lblSelectedFile->setText(QString::fromLatin1(loggerFile));
        logger().show();
        logger().cmdYes->click();
    }

    // The order matters: the installation grid is shown only after an organization is clicked, and
    // the period grid only after an installation is clicked.
    void choosePeriod()
    {
        answerYes();
        clickRow(*logger().MSHFlexOrganization, 0, QStringLiteral("LAKEWTCH"));
        clickRow(*logger().MSHFlexADL, 0, QStringLiteral("SONDE-NORTH"));
        clickRow(*logger().MSHFlexLogFile, 0, QStringLiteral("south_2004.txt"));
    }

    void convertSonde()
    {
        choosePeriod();
        logger().cmdContinue->click();
        clickRow(*results().MSHFlexCharGroup, 0, QStringLiteral("SONDE1"));
        results().cmdConvert->click();
    }
};

TEST_F(SecondLoggerRoad, YesLoadsTheLoggerFileAndListsTheOrganizations)
{
    REQUIRE_TEST_DATABASE();
    answerYes();
    EXPECT_TRUE(logger().frameImport->isHidden());
    EXPECT_TRUE(logger().lstDetails->isHidden());
    EXPECT_TRUE(logger().lblLoggerDetails->isHidden());
    EXPECT_FALSE(logger().frameDetails->isHidden());
    EXPECT_FALSE(logger().FrameDetailsDisplay->isHidden());

    // Rows are read from the results screen's grid, which Yes fills even while that screen is
    // still hidden.
    const QList<QStringList> grid = rows(*results().MSFlexLog);
    ASSERT_EQ(grid.size(), 5);
    // The short first line is padded with empty cells to the grid's 12 columns.
    EXPECT_EQ(grid[0], QStringList({"12305", "0930", "7.2", "", " 15 ", "", "", "", "", "", "", ""}));
    EXPECT_EQ(grid[3].join(QString()), "");
    EXPECT_EQ(grid[4].last(), "10");

    EXPECT_EQ(headings(*logger().MSHFlexOrganization), QStringList({"ORG_ID", "NAME"}));
    EXPECT_EQ(column(*logger().MSHFlexOrganization, 0),
              QStringList({"BAYMON", "EMPTYORG", "LAKEWTCH", "MRWFNDEP", "RIVRKEEP", "SOCEAUQC"}));
    EXPECT_EQ(logger().MSHFlexOrganization->ColWidth(0), 1800);

    // Back and Yes again load the file once more, not twice.
    logger().cmdBack->click();
    EXPECT_FALSE(logger().frameImport->isHidden());
    EXPECT_FALSE(logger().lstDetails->isHidden());
    EXPECT_TRUE(logger().frameDetails->isHidden());
    logger().cmdYes->click();
    // A second load would give 10 rows here.
    EXPECT_EQ(results().MSFlexLog->Rows(), 5);
}

// Wherever memory runs short, Yes (which loads the work grid) and Convert (which appends the grid's
// block) end in a notice, the output file as it was, or in their result, never in the end of the
// program. Caps from too little to read the file to enough to convert it, on each side of where the
// notice turns into the result and back (when measured: Yes refused up to 3 MiB of headroom,
// Convert refused from 4 MiB, the file converted from 7 MiB, Convert refused again from 11 MiB,
// where the grid's next block is larger, and the file converted from 15 MiB). The
// lookups Yes runs next reach no database (a data source that does not exist): what a database
// driver does when memory runs short is not the program's to mend.
TEST_F(SecondLoggerRoad, YesAndConvertUnderEveryCapEndInANoticeOrTheirResult)
{
    // Everything below runs only where ranInItsOwnProcess() is false.
    if (ranInItsOwnProcess())
        return;
    dataSource = QStringLiteral("no-such-data-source");
    // 20000 lines of 14 fields make a file large enough that loading and converting it need
    // megabytes, and walk uses this row count to tell that the whole file was loaded.
    QByteArray bytes;
    for (int line = 0; line < 20000; ++line)
        bytes += "12305\t0930\t7.2\t8.1\t15\t4\t5\t6\t7\t8\t9\t10\t11\t12\r\n";
    writeFile(QString::fromLatin1(loggerFile), bytes);
    // The output starts as exactly headLines, so a size equal to headLines.size() after Convert
    // means nothing was appended.
    writeFile(QString::fromLatin1(outputFile), headLines);
    forms().frmStart().lblSelectedFile->setText(QStringLiteral("tribs.txt"));
    logger().lblSelectedFile->setText(QString::fromLatin1(loggerFile));
    QCoreApplication::processEvents();
    const QString output = host(QString::fromLatin1(outputFile));

    // The prefix of the returned text shows how far the walk got: refused at Yes, output
    // unchanged, or output changed.
    const auto walk = [&] {
        QTest::mouseClick(logger().cmdYes, Qt::LeftButton);
        if (results().MSFlexLog->Rows() != 20000)
            return "yes refused: " + logger().noticeText().toStdString();
        QTest::mouseClick(results().cmdConvert, Qt::LeftButton);
        // The file is not read whole here: the memory left may not hold it.
        const bool kept = QFileInfo(output).size() == headLines.size();
        return std::string(kept ? "file kept: " : "file changed: ") + results().noticeText().toStdString();
    };
    // A Yes refusal only counts when its notice ends with the file-read shortage text, so other
    // failures are caught.
    const std::string readRefused = "\": " + notEnoughMemoryForFile().toStdString();
    const std::string converted = "file changed: ";
    std::string said;
    // The caps fall on both sides of each turning point listed above, for example 3 then 4, and 6
    // then 7.
    for (const rlim_t mib : {1, 3, 4, 6, 7, 10, 11, 14, 15, 24}) {
        // For example, 3 MiB becomes 3 << 20 = 3145728 bytes.
        const rlim_t headroom = mib << 20;
        // Each step starts from the file as it was, whatever the step before did to it.
        writeFile(QString::fromLatin1(outputFile), headLines);
        said = saidWithHeadroom(walk, headroom);
        const bool noticed = (said.starts_with("yes refused: ") && said.ends_with(readRefused))
                             || said == "file kept: " + notEnoughMemoryToConvert().toStdString();
        EXPECT_TRUE(noticed || said == converted) << said << " with " << headroom / 1024 << " KiB of headroom";
    }
    // The last cap of 24 MiB has to convert, so the test cannot pass by being refused under every
    // cap.
    EXPECT_EQ(said, converted) << "the steps end with memory enough to convert";
}

TEST_F(SecondLoggerRoad, YesWithoutALoggerFileIsNoticedAndKeepsTheQuestion)
{
    // An empty path and a path to a file that does not exist should both leave the question
    // showing.
    for (const char* path : {"", "c:\\marrowfen\\logs\\missing.txt"}) {
        SCOPED_TRACE(path);
        logger().lblSelectedFile->setText(QString::fromLatin1(path));
        logger().cmdYes->click();
        EXPECT_FALSE(logger().noticeText().isEmpty());
        EXPECT_FALSE(logger().frameImport->isHidden());
        EXPECT_TRUE(logger().frameDetails->isHidden());
    }
}

TEST_F(SecondLoggerRoad, OrganizationInstallationAndPeriodAreChosenInTurn)
{
    REQUIRE_TEST_DATABASE();
    answerYes();
    clickRow(*logger().MSHFlexOrganization, 0, QStringLiteral("LAKEWTCH"));
    EXPECT_EQ(logger().lblOrganization->text(), "LAKEWTCH");
    EXPECT_EQ(logger().lblOrganizationName->text(), "Lake Watchers' Association, Inc.");
    EXPECT_FALSE(logger().MSHFlexADL->isHidden());
    EXPECT_FALSE(logger().lblInstallationLabel->isHidden());
    EXPECT_TRUE(logger().MSHFlexLogFile->isHidden());
    EXPECT_EQ(headings(*logger().MSHFlexADL), QStringList({"ID_CODE", "SERIAL_NUMBER", "MODEL", "MAKE", "KVRADL_ORG_ID"}));
    // Sorted because the grid's row order is not what is tested.
    QStringList installations = column(*logger().MSHFlexADL, 0);
    installations.sort();
    EXPECT_EQ(installations, QStringList({"SONDE-NORTH", "SONDE-SOUTH"}));
    EXPECT_EQ(logger().MSHFlexADL->ColWidth(1), 2000);
    EXPECT_FALSE(logger().cmdContinue->isEnabled());

    // Every operating period of the organization, whichever installation is clicked.
    clickRow(*logger().MSHFlexADL, 0, QStringLiteral("SONDE-NORTH"));
    EXPECT_EQ(logger().lblInstallationID->text(), "SONDE-NORTH");
    EXPECT_FALSE(logger().MSHFlexLogFile->isHidden());
    EXPECT_FALSE(logger().lblLogFileLabel->isHidden());
    EXPECT_EQ(headings(*logger().MSHFlexLogFile),
              QStringList({"LOG_FILE_NAME", "START_DATE", "STOP_DATE", "KVRADL_IS_NUMBER", "KVRADL_ORG_ID",
                           "KVROPPRD_IS_NUMBER", "KVRADL_ORG_ID", "KVRADL_IS_NUMBER", "KVROPPRD_ORG_ID"}));
    QStringList periods = column(*logger().MSHFlexLogFile, 0);
    periods.sort();
    EXPECT_EQ(periods, QStringList({"north_2004_spring.txt", "north_2004_summer.txt", "south_2004.txt"}));

    clickRow(*logger().MSHFlexLogFile, 0, QStringLiteral("south_2004.txt"));
    EXPECT_EQ(logger().lblLogFile->text(), "south_2004.txt");
    EXPECT_TRUE(logger().cmdContinue->isEnabled());

    // Another organization keeps the installation, the period and Continue.
    clickRow(*logger().MSHFlexOrganization, 0, QStringLiteral("MRWFNDEP"));
    EXPECT_EQ(logger().lblOrganization->text(), "MRWFNDEP");
    EXPECT_EQ(logger().lblInstallationID->text(), "SONDE-NORTH");
    EXPECT_EQ(logger().lblLogFile->text(), "south_2004.txt");
    EXPECT_TRUE(logger().cmdContinue->isEnabled());
    // The period grid is hidden again, while the labels keep the earlier choices.
    EXPECT_TRUE(logger().MSHFlexLogFile->isHidden());
    EXPECT_EQ(column(*logger().MSHFlexADL, 0), QStringList({"FLOW-GAUGE-7"}));
}

TEST_F(SecondLoggerRoad, ContinueWritesTheFirstThreeLinesAndListsTheLoggerGroups)
{
    REQUIRE_TEST_DATABASE();
    // Older contents show that Continue replaces the file instead of appending to it.
    writeFile(QString::fromLatin1(outputFile), "an older file\r\n");
    choosePeriod();
    logger().cmdContinue->click();
    EXPECT_EQ(readFile(QString::fromLatin1(outputFile)), headLines);
    EXPECT_TRUE(logger().isHidden());
    EXPECT_FALSE(results().isHidden());
    EXPECT_FALSE(results().MSHFlexCharGroup->isHidden());
    EXPECT_TRUE(results().MSFlexLog->isHidden());
    EXPECT_EQ(headings(*results().MSHFlexCharGroup),
              QStringList({"ID_CODE", "NAME", "KVRCHGRP_ORG_ID", "FLD_ACT_TYPE_NM"}));
    QStringList groups = column(*results().MSHFlexCharGroup, 0);
    groups.sort();
    EXPECT_EQ(groups, QStringList({"DLEMPTY", "SONDE1"}));

    // Exit back, and Continue again empties the file and writes the lines anew.
    results().mnuExit->trigger();
    EXPECT_FALSE(logger().isHidden());
    // The kept installation and period go into the new head lines together with the new
    // organization.
    clickRow(*logger().MSHFlexOrganization, 0, QStringLiteral("MRWFNDEP"));
    logger().cmdContinue->click();
    EXPECT_EQ(readFile(QString::fromLatin1(outputFile)),
              QByteArray("Organization ID,MRWFNDEP,\r\nInstallation ID,SONDE-NORTH,\r\nOP Log,south_2004.txt,\r\n"));
    EXPECT_EQ(column(*results().MSHFlexCharGroup, 0), QStringList({"FLOWSTN"}));
}

TEST_F(SecondLoggerRoad, ContinueWithoutADataFileNameIsNoticedAndWritesNothing)
{
    REQUIRE_TEST_DATABASE();
    choosePeriod();
    // The name is cleared after the choices are made, so only Continue meets the missing name.
    forms().frmStart().lblSelectedFile->clear();
    logger().cmdContinue->click();
    EXPECT_FALSE(logger().noticeText().isEmpty());
    EXPECT_FALSE(logger().isHidden());
    // Continue must not create even an empty output file.
    EXPECT_TRUE(QDir(host(QStringLiteral("c:\\marrowfen\\logoutfiles"))).isEmpty());
}

TEST_F(SecondLoggerRoad, GroupClickShowsEveryRowDefinitionInSequenceOrder)
{
    REQUIRE_TEST_DATABASE();
    choosePeriod();
    logger().cmdContinue->click();
    EXPECT_TRUE(results().MSHFlexChars->isHidden());
    clickRow(*results().MSHFlexCharGroup, 0, QStringLiteral("SONDE1"));
    EXPECT_EQ(results().lblCharGroup->text(), "SONDE1");
    const MSHFlexGrid& chars = *results().MSHFlexChars;
    EXPECT_FALSE(chars.isHidden());
    // All 19 columns of the row definitions are shown, though only the first three headings are
    // checked.
    EXPECT_EQ(chars.Cols(), 19);
    EXPECT_EQ(headings(chars).mid(0, 3), QStringList({"ROW_ID", "DISPLAY_NAME", "UOM_NAME"}));
    // Row definitions without a row id are listed too on this road.
    EXPECT_EQ(column(chars, 0), QStringList({"1", "2", "3", "4", "10", "", " "}));
    EXPECT_EQ(column(chars, 1).first(), "Temperature, water");
    EXPECT_EQ(chars.ColWidth(0), 1800);
    EXPECT_EQ(chars.ColWidth(1), 3200);
    EXPECT_EQ(chars.ColWidth(2), 2000);
}

TEST_F(SecondLoggerRoad, ConvertAppendsTheBlockAfterTheFirstThreeLines)
{
    REQUIRE_TEST_DATABASE();
    convertSonde();
    EXPECT_EQ(readFile(QString::fromLatin1(outputFile)), headLines + block);
    EXPECT_FALSE(results().frameConverted->isHidden());
    EXPECT_EQ(results().lblConvertedFile->text(), QString::fromLatin1(outputFile));
    EXPECT_TRUE(results().cmdConvert->isEnabled());
    EXPECT_TRUE(results().noticeText().isEmpty());

    // A second Convert appends the same block again: it starts from the values as loaded.
    results().cmdConvert->click();
    EXPECT_EQ(readFile(QString::fromLatin1(outputFile)), headLines + block + block);
    // The grid still holds the raw "12305" and "0930", not the written 000930, so Convert leaves
    // the grid unchanged.
    EXPECT_EQ(rows(*results().MSFlexLog).first().mid(0, 2), QStringList({"12305", "0930"}));
}

// Millions of empty lines between data lines: each still gives its "Result," line, in its place.
TEST_F(SecondLoggerRoad, ConvertWritesEveryEmptyLineAmongDataLines)
{
    REQUIRE_TEST_DATABASE();
    constexpr int emptyLines = 1000000;
    writeFile(QString::fromLatin1(loggerFile), "12305\t0930\t7.2\r\n" + QByteArray(emptyLines, '\n') + "\t\t\r\n"
                                                   + QByteArray("\r\n").repeated(emptyLines) + "122305\t1200\r\n");
    convertSonde();
    EXPECT_TRUE(results().noticeText().isEmpty()) << results().noticeText().toStdString();
    EXPECT_EQ(results().MSFlexLog->Rows(), 2 * emptyLines + 3);
    // The 2000001 "Result,000000," lines come from both runs of empty lines plus the line of empty
    // fields, each in its own place between the two Record Date lines.
    const QByteArray written = "Char Group ID,SONDE1,\r\nRow ID,1,2,3,4,10,, ,\r\n"
                               "Record Date,01-23-2005,\r\nResult,000930,7.2,\r\n"
                               + QByteArray("Result,000000,\r\n").repeated(2 * emptyLines + 1)
                               + "Record Date,12-23-2005,\r\nResult,001200,\r\nEnd\r\n";
    // EXPECT_TRUE on == keeps gtest from printing megabytes of file contents when the check fails.
    EXPECT_TRUE(readFile(QString::fromLatin1(outputFile)) == headLines + written);
}

TEST_F(SecondLoggerRoad, ConvertThatCannotWriteIsNoticedWithoutTheConvertedPanel)
{
    REQUIRE_TEST_DATABASE();
    choosePeriod();
    logger().cmdContinue->click();
    clickRow(*results().MSHFlexCharGroup, 0, QStringLiteral("SONDE1"));
    const struct {
        const char* name;
        std::function<void()> breakIt;
    } cases[] = {
        {"no data file name", [this] { forms().frmStart().lblSelectedFile->clear(); }},
        {"no folder",
         [this] { ASSERT_TRUE(QDir(host(QStringLiteral("c:\\marrowfen\\logoutfiles"))).removeRecursively()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The breaks add up: the second case runs with the data file name still cleared by the
        // first.
        c.breakIt();
        results().cmdConvert->click();
        EXPECT_FALSE(results().noticeText().isEmpty());
        EXPECT_TRUE(results().frameConverted->isHidden());
        // The label stays empty, so no earlier output is shown as if it had been converted.
        EXPECT_EQ(results().lblConvertedFile->text(), "");
    }
}

TEST_F(SecondLoggerRoad, ConvertRefusesAReadingThatWouldBreakTheFile)
{
    REQUIRE_TEST_DATABASE();
    // "7,2" would add a column to the comma-separated output, and the notice names it by line and
    // field.
    writeFile(QString::fromLatin1(loggerFile), "12305\t0930\t7,2\r\n");
    convertSonde();
    EXPECT_TRUE(results().noticeText().startsWith(QStringLiteral("Line 1, field 3 of the logger file:")))
        << results().noticeText().toStdString();
    // The head lines are kept as they were, and nothing of the block is written.
    EXPECT_EQ(readFile(QString::fromLatin1(outputFile)), headLines);
    EXPECT_TRUE(results().frameConverted->isHidden());
}

TEST_F(SecondLoggerRoad, ClosingContinueActsOnTheTickedBox)
{
    REQUIRE_TEST_DATABASE();
    const struct {
        const char* name;
        // A pointer to member picks which box the case ticks, either chkYes or chkNo.
        QCheckBox* frmLoggerResults::*box;
        bool filesShown;
    } cases[] = {{"Import Another Data Logger File", &frmLoggerResults::chkYes, true},
                 {"Quit", &frmLoggerResults::chkNo, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh forms for each case, so what the first case did to the screens cannot decide the
        // second.
        registry.reset();
        convertSonde();
        frmStart& start = forms().frmStart();
        // The main window is put into a filled-in state so that the checks below show Continue
        // clearing it.
        start.frameFiles->setVisible(true);
        start.frameLog->setVisible(true);
        start.optLogYes->setChecked(true);
        start.cmdView->setEnabled(true);

        setValue(results().*c.box, 1);
        ASSERT_TRUE(results().cmdContinue->isEnabled());
        results().cmdContinue->click();

        EXPECT_FALSE(results().cmdContinue->isEnabled());
        EXPECT_TRUE(results().frameConverted->isHidden());
        EXPECT_EQ(value(results().*c.box), 1);
        for (const QLabel* label : {logger().lblInstallationID, logger().lblSelectedFile, logger().lblOrganization,
                                    logger().lblOrganizationName, logger().lblLogFile})
            EXPECT_EQ(label->text(), "") << label->objectName().toStdString();
        EXPECT_FALSE(logger().cmdContinue->isEnabled());
        EXPECT_EQ(start.lblSelectedFile->text(), "");
        EXPECT_FALSE(start.cmdView->isEnabled());
        EXPECT_TRUE(start.frameLog->isHidden());
        EXPECT_FALSE(start.optLogYes->isChecked());
        EXPECT_FALSE(start.optLogNo->isChecked());
        // Only "Import Another Data Logger File" leaves the main window's file frame shown.
        EXPECT_EQ(!start.frameFiles->isHidden(), c.filesShown);
        EXPECT_TRUE(results().isHidden());
        EXPECT_FALSE(start.isHidden());
        // The grids keep their content.
        EXPECT_EQ(results().MSFlexLog->Rows(), 5);
        EXPECT_EQ(column(*results().MSHFlexChars, 0).size(), 7);
    }
}

TEST_F(SecondLoggerRoad, TickingOneBoxUnticksTheOtherAndContinueWithNeitherDoesNothing)
{
    setValue(results().chkYes, 1);
    // Ticking No unticks Yes, so the two boxes are never both ticked.
    setValue(results().chkNo, 1);
    EXPECT_EQ(value(results().chkYes), 0);
    EXPECT_TRUE(results().cmdContinue->isEnabled());
    // With neither box ticked, Continue stays enabled but its click changes nothing.
    setValue(results().chkNo, 0);
    results().show();
    results().cmdContinue->click();
    EXPECT_FALSE(results().isHidden());
    EXPECT_TRUE(results().cmdContinue->isEnabled());
}

TEST_F(SecondLoggerRoad, NoAndExitGoBackToTheMainWindowKeepingEverything)
{
    // A null member pointer makes the case use the menu's Exit instead of a button.
    for (QPushButton* frmLogger::*leave : {&frmLogger::cmdNo, static_cast<QPushButton* frmLogger::*>(nullptr)}) {
        registry.reset();
        logger().lblSelectedFile->setText(QString::fromLatin1(loggerFile));
        logger().show();
        if (leave)
            (logger().*leave)->click();
        else
            logger().mnuExit->trigger();
        EXPECT_TRUE(logger().isHidden());
        EXPECT_FALSE(forms().frmStart().isHidden());
        // The chosen logger file stays on the screen, so coming back to this screen keeps it.
        EXPECT_EQ(logger().lblSelectedFile->text(), QString::fromLatin1(loggerFile));
    }
}

}  // namespace
