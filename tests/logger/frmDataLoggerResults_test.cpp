/*
 * Drives the data logger results screen from choosing a folder and a logger file, through View,
 * which lists the file's lines, to Convert, which writes a comma-separated output file into the
 * logoutfiles folder. The fixture builds on LoggerRoad and writes a fixed logger file. Its helpers
 * stand in for the choice screen, filling the labels and the row list that the conversion reads,
 * and for clicks in the folder and file lists. convert chains these with View and then Convert, in
 * that order, because Convert is enabled only after View. Output is compared byte for byte,
 * including its line ends.
 */
#include "logger/frmDataLoggerResults.h"

#include "core/host/memoryshortage.h"
#include "logger/frmDataLogger.h"
#include "logger/loggerroad.h"
#include "platform/textlineslist.h"
#include "support/addressspace.h"
#include "support/ownprocess.h"
#include "support/unprivileged.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringEncoder>
#include <QTest>

#include <string>
#include <vector>

namespace {

const char* const loggerFile = "c:\\marrowfen\\logs\\sonde.txt";
// The output path is the logger file's path with its folder changed to logoutfiles and the same
// file name, as the file-choice test checks.
const char* const outputFile = "c:\\marrowfen\\logoutfiles\\sonde.txt";

// Two readings, a heading line, an empty line, a line of fourteen fields and a reading of blanks.
const QByteArray loggerBytes = "Date\tTime\tTemp\tpH\r\n"
                               "10/5/2005\t1:05:00 PM\t7.2\t\t15\r\n"
                               "\r\n"
                               "10/6/2005\t13:30\t0\t 8.1 \t   \t4\t5\t6\t7\t8\t9\t10\t11\t12\r\n"
                               "12/23/05\t930\t\xb5";

// Traced from loggerBytes and the choice screen. Labels and row entries are trimmed: " SONDE1"
// becomes SONDE1, and " 2 " becomes 2. Each logger line gives a Record Date line and a Result
// line. "10/5/2005" becomes 10-05-2005, "1:05:00 PM" becomes 130500, "13:30" becomes 133000,
// "12/23/05" becomes 12-23-2005, and "930" stays 930. An empty field is dropped, while a field of
// blanks stays as an empty value. The fourteen-field line keeps only eleven values after its date.
// The final byte passes through unchanged.
const QByteArray expectedOutput = "Organization ID,LAKEWTCH,\r\n"
                                  "Installation ID,SONDE-NORTH,\r\n"
                                  "Op Log,north_2004_spring.txt,\r\n"
                                  "Char Group ID,SONDE1,\r\n"
                                  "Row Id,1,2,10,\r\n"
                                  "Record Date,Date,\r\n"
                                  "Result,Time,Temp,pH,\r\n"
                                  "Record Date,10-05-2005,\r\n"
                                  "Result,130500,7.2,15,\r\n"
                                  "Record Date,,\r\n"
                                  "Result,,\r\n"
                                  "Record Date,10-06-2005,\r\n"
                                  "Result,133000,0,8.1,,4,5,6,7,8,9,10,\r\n"
                                  "Record Date,12-23-2005,\r\n"
                                  "Result,930,\xb5,\r\n"
                                  "END\r\n";

class DataLoggerResults : public LoggerRoad {
protected:
    void SetUp() override
    {
        LoggerRoad::SetUp();
        // The output folder exists before each test. The failed-write test removes it to make the
        // write fail.
        makeFolder(QStringLiteral("c:\\marrowfen\\logoutfiles"));
        // Each test starts from the same logger file. Tests that need other content write over it.
        writeFile(QString::fromLatin1(loggerFile), loggerBytes);
    }

    frmDataLoggerResults& results() { return forms().frmDataLoggerResults(); }

    // What the choice screen leaves for the results screen.
    void chooseOnTheChoiceScreen()
    {
        frmDataLogger& choice = forms().frmDataLogger();
        choice.lblOrganizationSelect->setText(QStringLiteral("LAKEWTCH"));
        choice.lblOrgName->setText(QStringLiteral("Lake Watchers"));
        // The leading blank is kept here. The expected output shows it trimmed.
        choice.lblGroupName->setText(QStringLiteral(" SONDE1"));
        choice.lstFinalOut->addItems({QStringLiteral("1"), QStringLiteral(" 2 "), QStringLiteral("10")});
        choice.cmdConvertContinue->setEnabled(true);
        choice.frameInstallation->setVisible(true);
        choice.frameCharacteristicGroup->setVisible(true);
        // These two labels belong to the results screen itself, not to the choice screen.
        results().lblInstallationIDConvert->setText(QStringLiteral("SONDE-NORTH"));
        results().lblOperatingPeriodLogConvert->setText(QStringLiteral("north_2004_spring.txt "));
    }

    // Selects the folder whose list text equals drivePath and emits Click, as a user's click
    // would. If the folder is absent, a non-fatal failure is recorded and the test continues.
    void openFolder(const QString& drivePath)
    {
        DirListBox& folders = *results().dirLoggerFile;
        for (int i = 0; i < folders.ListCount(); ++i) {
            if (folders.List(i) == drivePath) {
                folders.setCurrentRow(i);
                emit folders.Click();
                return;
            }
        }
        ADD_FAILURE() << "no folder " << drivePath.toStdString();
    }

    void chooseLoggerFile()
    {
        openFolder(QStringLiteral("c:\\marrowfen\\logs"));
        clickFile(*results().fileLogger, QStringLiteral("sonde.txt"));
    }

    // Order matters: the choice screen must be filled before the file is chosen, and View must run
    // before Convert, which stays disabled until then.
    void convert()
    {
        chooseOnTheChoiceScreen();
        chooseLoggerFile();
        results().cmdView->click();
        results().cmdConvert->click();
    }
};

TEST_F(DataLoggerResults, ChoosingAFileNamesItAndItsOutputFile)
{
    writeFile(QStringLiteral("c:\\marrowfen\\logs\\more.txt.old"), "x");
    writeFile(QStringLiteral("c:\\marrowfen\\logs\\table.csv"), "x");
    // The folder list starts in c:\marrowfen.
    EXPECT_EQ(results().dirLoggerFile->Path(), "c:\\marrowfen");
    openFolder(QStringLiteral("c:\\marrowfen\\logs"));
    EXPECT_EQ(results().dirLoggerFile->Path(), "c:\\marrowfen\\logs");
    QStringList offered;
    for (int i = 0; i < results().fileLogger->ListCount(); ++i)
        offered << results().fileLogger->List(i);
    // The file list offers more.txt.old and sonde.txt but not table.csv.
    EXPECT_EQ(offered, QStringList({"more.txt.old", "sonde.txt"}));

    // Choosing a file fills both path labels, deriving the output path from the logger path, and
    // enables View.
    clickFile(*results().fileLogger, QStringLiteral("sonde.txt"));
    EXPECT_EQ(results().lblSelectedFile->text(), QString::fromLatin1(loggerFile));
    EXPECT_EQ(results().lblSelectedFileConverted->text(), QString::fromLatin1(outputFile));
    EXPECT_TRUE(results().cmdView->isEnabled());

    // Another folder forgets the file.
    openFolder(QStringLiteral("c:\\marrowfen"));
    EXPECT_EQ(results().lblSelectedFile->text(), "");
    EXPECT_FALSE(results().cmdView->isEnabled());
}

TEST_F(DataLoggerResults, DriveChangeOpensTheDrivesFolderAndForgetsTheFile)
{
    chooseLoggerFile();
    // A new drive opens that drive's root and forgets the chosen file. Going back to c: returns to
    // c:\marrowfen, not to the root of c:.
    results().Drive1->setDrive(QStringLiteral("z:"));
    EXPECT_EQ(results().dirLoggerFile->Path(), "z:\\");
    EXPECT_EQ(results().lblSelectedFile->text(), "");
    EXPECT_FALSE(results().cmdView->isEnabled());
    results().Drive1->setDrive(QStringLiteral("c:"));
    EXPECT_EQ(results().dirLoggerFile->Path(), "c:\\marrowfen");
}

TEST_F(DataLoggerResults, DisplayListsTheLinesUnchanged)
{
    chooseLoggerFile();
    results().cmdView->click();
    // Line ends are removed, but tabs, blanks and the empty line are kept as they are. The last
    // line, which has no line end, is still listed.
    EXPECT_EQ(entries(*results().lstLoggerFile),
              QStringList({"Date\tTime\tTemp\tpH", "10/5/2005\t1:05:00 PM\t7.2\t\t15", "",
                           "10/6/2005\t13:30\t0\t 8.1 \t   \t4\t5\t6\t7\t8\t9\t10\t11\t12", "12/23/05\t930\tµ"}));
    EXPECT_TRUE(results().cmdConvert->isEnabled());

    // Choosing the file again empties the list until it is displayed again.
    clickFile(*results().fileLogger, QStringLiteral("sonde.txt"));
    EXPECT_EQ(results().lstLoggerFile->count(), 0);
}

TEST_F(DataLoggerResults, DisplayOfAVanishedFileIsNoticed)
{
    chooseLoggerFile();
    // host maps the program's drive path to the file on the host. The file vanishes between
    // choosing it and clicking View.
    ASSERT_TRUE(QFile::remove(host(QString::fromLatin1(loggerFile))));
    results().cmdView->click();
    EXPECT_FALSE(results().noticeText().isEmpty());
    EXPECT_FALSE(results().cmdConvert->isEnabled());
}

TEST_F(DataLoggerResults, ConvertWritesTheOutputFileWhole)
{
    // The earlier file is longer than the new output. Comparing the whole file afterwards proves
    // that no tail of the old content remains.
    writeFile(QString::fromLatin1(outputFile), "an earlier conversion, longer than this one will be\r\n");
    convert();
    EXPECT_EQ(readFile(QString::fromLatin1(outputFile)), expectedOutput);
    EXPECT_TRUE(results().noticeText().isEmpty());

    for (const QLabel* heading : {results().lblRowId, results().lblDisplayName, results().lblUnits, results().lblResult})
        EXPECT_TRUE(heading->isHidden()) << heading->objectName().toStdString();
    EXPECT_FALSE(results().lblSelectedFileConverted->isHidden());
    EXPECT_FALSE(results().lblConvertedFile->isHidden());
    EXPECT_FALSE(results().frameEnterMoreData->isHidden());
    EXPECT_FALSE(results().cmdConvert->isEnabled());
    EXPECT_FALSE(results().cmdView->isEnabled());

    // The work grid holds the lines, their dates and times in written form.
    const QList<QStringList> grid = rows(*results().MSFlexLog);
    // The work grid has one row per logger line, five in all, including the heading line and the
    // empty line.
    ASSERT_EQ(grid.size(), 5);
    EXPECT_EQ(grid[1].mid(0, 5), QStringList({"10-05-2005", "130500", "7.2", "", "15"}));
    // The fourteen-field line is cut to twelve cells: its date and eleven values, ending at 10.
    EXPECT_EQ(grid[3].size(), 12);
    EXPECT_EQ(grid[3].last(), "10");

    // Converting again replaces the file.
    chooseLoggerFile();
    results().cmdView->click();
    results().cmdConvert->click();
    EXPECT_EQ(readFile(QString::fromLatin1(outputFile)), expectedOutput);
}

TEST_F(DataLoggerResults, EmptyLoggerFileGivesTheHeaderAndEnd)
{
    writeFile(QString::fromLatin1(loggerFile), QByteArray());
    chooseOnTheChoiceScreen();
    // With no row entries and no lines, the Row Id line holds no values and no records follow,
    // leaving only the header and END.
    forms().frmDataLogger().lstFinalOut->clear();
    chooseLoggerFile();
    results().cmdView->click();
    results().cmdConvert->click();
    EXPECT_EQ(readFile(QString::fromLatin1(outputFile)),
              QByteArray("Organization ID,LAKEWTCH,\r\nInstallation ID,SONDE-NORTH,\r\nOp Log,north_2004_spring.txt,\r\n"
                         "Char Group ID,SONDE1,\r\nRow Id,\r\nEND\r\n"));
}

TEST_F(DataLoggerResults, FailedWriteIsNoticedWithoutASuccessText)
{
    // Removing the output folder makes the write fail. Convert stays enabled so the user can
    // retry, and the folder is not created again.
    ASSERT_TRUE(QDir(host(QStringLiteral("c:\\marrowfen\\logoutfiles"))).removeRecursively());
    convert();
    EXPECT_TRUE(results().noticeText().contains(QStringLiteral("sonde.txt"))) << results().noticeText().toStdString();
    EXPECT_TRUE(results().lblSelectedFileConverted->isHidden());
    EXPECT_TRUE(results().lblConvertedFile->isHidden());
    EXPECT_TRUE(results().frameEnterMoreData->isHidden());
    EXPECT_TRUE(results().cmdConvert->isEnabled());
    EXPECT_FALSE(QFileInfo::exists(host(QStringLiteral("c:\\marrowfen\\logoutfiles"))));
}

// An output file its user made read-only is not replaced: Convert is refused with the notice.
TEST_F(DataLoggerResults, AReadOnlyOutputFileIsNotReplaced)
{
    const QString output = QString::fromLatin1(outputFile);
    writeFile(output, "an earlier conversion\r\n");
    // The file is made read-only and given to an unprivileged user, while the folder is made
    // writable by everyone. Only the file's own permission can then stop the write, and a
    // replacement created beside it would have succeeded.
    ASSERT_TRUE(giveToUnprivilegedUser(host(output), QFileDevice::ReadOwner | QFileDevice::ReadOther));
    ASSERT_TRUE(letEveryoneWriteIn(root.path(), QFileInfo(host(output)).path()));

    // The conversion runs as the unprivileged user, because a privileged process could write the
    // file regardless of its permissions.
    const QString notice = asUnprivilegedUser([this] {
        convert();
        return results().noticeText();
    });
    EXPECT_EQ(notice.toStdString(), notWritableRefusal(output).toStdString());
    EXPECT_EQ(readFile(output), "an earlier conversion\r\n");
    // Hidden files are listed too, so a leftover temporary file beside the output, even a
    // dot-file, would fail the check.
    EXPECT_EQ(QDir(QFileInfo(host(output)).path()).entryList(QDir::Files | QDir::Hidden), QStringList{"sonde.txt"});
}

TEST_F(DataLoggerResults, ValueThatWouldBreakTheFileIsRefusedBeforeWriting)
{
    const QByteArray old = "the earlier output\r\n";
    writeFile(QString::fromLatin1(outputFile), old);
    // The second line holds "7,3". Since commas separate the output's values, that value would
    // turn into two.
    writeFile(QString::fromLatin1(loggerFile), "10/5/2005\t13:00\t7.2\r\n10/5/2005\t13:15\t7,3\r\n");
    convert();
    EXPECT_EQ(results().noticeText(),
              "Line 2, field 3 of the logger file: The value holds a comma, which ends every value of the file. "
              "Nothing was written.");
    EXPECT_EQ(readFile(QString::fromLatin1(outputFile)), old);
    EXPECT_TRUE(results().frameEnterMoreData->isHidden());
    EXPECT_TRUE(results().lblConvertedFile->isHidden());
}

// The output is written as it is built: a value refused after megabytes of it leaves the old file
// and nothing beside it.
TEST_F(DataLoggerResults, AValueRefusedLateLeavesTheOldFileAndNothingBesideIt)
{
    const QByteArray old = "the earlier output\r\n";
    writeFile(QString::fromLatin1(outputFile), old);
    QByteArray bytes;
    for (int line = 0; line < 100000; ++line)
        bytes += "10/5/2005\t13:00\t7.2\t8.1\r\n";
    writeFile(QString::fromLatin1(loggerFile), bytes + "10/5/2005\t13:15\t7,3\r\n");
    convert();
    EXPECT_EQ(results().noticeText(),
              "Line 100001, field 3 of the logger file: The value holds a comma, which ends every value of the file. "
              "Nothing was written.");
    EXPECT_EQ(readFile(QString::fromLatin1(outputFile)), old);
    // Only sonde.txt remains in the folder, so the partial output built before the refusal is
    // gone.
    EXPECT_EQ(QDir(host(QStringLiteral("c:\\marrowfen\\logoutfiles"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{"sonde.txt"});
}

TEST_F(DataLoggerResults, AControlCharacterIsRefusedBeforeWriting)
{
    // The literal is split after the hex escape because an escape takes every following hex digit,
    // and 3 is one. Without the split, the escape would swallow the 3.
    writeFile(QString::fromLatin1(loggerFile), "10/5/2005\t13:00\t7.2\r\n10/5/2005\t13:15\t7\x1A" "3\r\n");
    convert();
    EXPECT_EQ(results().noticeText(),
              "Line 2, field 3 of the logger file: The value holds the control character U+001A. Nothing was written.");
    // The output file is never created when the refusal comes before writing.
    EXPECT_FALSE(QFileInfo::exists(host(QString::fromLatin1(outputFile))));
}

TEST_F(DataLoggerResults, AUtf16LoggerFileIsReadAsText)
{
    // The same text, encoded as big-endian UTF-16 with a byte-order mark, must list and convert
    // exactly as the 8-bit file does. The reader therefore decodes the file by its mark.
    QStringEncoder encoder(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
    writeFile(QString::fromLatin1(loggerFile), encoder.encode(QString::fromLatin1(loggerBytes)));
    convert();
    EXPECT_EQ(entries(*results().lstLoggerFile).last(), QString::fromUtf16(u"12/23/05\t930\t\u00B5"));
    EXPECT_EQ(readFile(QString::fromLatin1(outputFile)), expectedOutput);
}

// After the file's UTF-16 byte-order mark, U+FEFF is a character of the first field, which the
// logger output file's code page cannot hold.
TEST_F(DataLoggerResults, ASecondByteOrderMarkIsACharacterOfTheFirstLine)
{
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    // WriteBom writes one mark, and the prepended 0xFEFF adds a second. Only the first is taken as
    // the file's mark.
    writeFile(QString::fromLatin1(loggerFile), encoder.encode(QChar(0xFEFF) + QString::fromLatin1(loggerBytes)));
    convert();
    EXPECT_EQ(entries(*results().lstLoggerFile).first(), QStringView(u"\uFEFFDate\tTime\tTemp\tpH").toString());
    EXPECT_TRUE(results().noticeText().contains("(U+FEFF) cannot be written")) << results().noticeText().toStdString();
    EXPECT_FALSE(QFileInfo::exists(host(QString::fromLatin1(outputFile))));
}

TEST_F(DataLoggerResults, ALoggerFileThatIsNotTextIsRefusedWithANotice)
{
    // The length is given explicitly because the zero bytes would otherwise end the literal. The
    // bytes hold zeros between characters and have no byte-order mark.
    writeFile(QString::fromLatin1(loggerFile), QByteArray("1\0/\0" "5\0\t\0", 8));
    chooseLoggerFile();
    results().cmdView->click();
    EXPECT_TRUE(results().noticeText().contains("not a text file")) << results().noticeText().toStdString();
    EXPECT_EQ(results().lstLoggerFile->count(), 0);
    EXPECT_FALSE(results().cmdConvert->isEnabled());
}

// Wherever memory runs short on the way, View and Convert end in a notice (the list empty, the
// output file as it was) or in their result, never in the end of the program. Caps from too little
// to read the file to enough to convert it, on each side of where one notice turns into the next
// and the last into the result (when measured: View refused at 1 MiB of headroom, the reading for
// Convert refused from 2 MiB, Convert itself from 5 MiB, the file converted from 8 MiB).
TEST_F(DataLoggerResults, ViewAndConvertUnderEveryCapEndInANoticeOrTheirResult)
{
    if (ranInItsOwnProcess())
        return;
    QByteArray bytes;
    // 20000 lines of fourteen fields each give the memory caps a file large enough to exhaust
    // them.
    for (int line = 0; line < 20000; ++line)
        bytes += "10/5/2005\t13:05:00\t7.2\t8.1\t15\t4\t5\t6\t7\t8\t9\t10\t11\t12\r\n";
    writeFile(QString::fromLatin1(loggerFile), bytes);
    const QByteArray earlier = "an earlier conversion\r\n";
    writeFile(QString::fromLatin1(outputFile), earlier);
    chooseOnTheChoiceScreen();
    chooseLoggerFile();
    // Nothing is painted in the child, whose copy of the process has no painting threads.
    QCoreApplication::processEvents();
    const QString output = host(QString::fromLatin1(outputFile));

    // Returns where a run ended: View refused, with its notice and the list count; View
    // incomplete; or, after Convert, whether the output file kept its earlier size, along with the
    // notice.
    const auto walk = [&] {
        QTest::mouseClick(results().cmdView, Qt::LeftButton);
        const QString viewed = results().noticeText();
        if (!viewed.isEmpty())
            return "view refused: " + viewed.toStdString() + " / " + std::to_string(results().lstLoggerFile->count());
        if (results().lstLoggerFile->count() != 20000)
            return "view incomplete: " + std::to_string(results().lstLoggerFile->count());
        QTest::mouseClick(results().cmdConvert, Qt::LeftButton);
        // The file is not read whole here: the memory left may not hold it.
        const bool kept = QFileInfo(output).size() == earlier.size();
        return std::string(kept ? "file kept: " : "file changed: ") + results().noticeText().toStdString();
    };
    // A read refusal ends with the file name quoted before the not-enough-memory text. A View
    // refusal must also leave the list empty, shown as " / 0".
    const std::string readRefused = "\": " + notEnoughMemoryForFile().toStdString();
    const std::string viewRefused = readRefused + " / 0";
    const std::string converted = "file changed: ";
    std::string said;
    for (const rlim_t mib : {1, 2, 4, 5, 7, 8, 12, 24}) {
        // Converts the cap to bytes: for example, 5 << 20 is 5,242,880.
        const rlim_t headroom = mib << 20;
        // Each step starts from the file as it was, whatever the step before did to it.
        writeFile(QString::fromLatin1(outputFile), earlier);
        // saidWithHeadroom returns what walk said when run with that much headroom.
        said = saidWithHeadroom(walk, headroom);
        // The accepted outcomes are a View refusal with an empty list, a Convert refusal with the
        // file kept, a read refusal with the file kept, or a converted file.
        const bool noticed = (said.starts_with("view refused: ") && said.ends_with(viewRefused))
                             || said == "file kept: " + notEnoughMemoryToConvert().toStdString()
                             || (said.starts_with("file kept: ") && said.ends_with(readRefused));
        EXPECT_TRUE(noticed || said == converted) << said << " with " << headroom / 1024 << " KiB of headroom";
    }
    // said holds the last cap's outcome, 24 MiB, which must be a completed conversion.
    EXPECT_EQ(said, converted) << "the steps end with memory enough to convert";
}

// A file of millions of empty lines is shown and converted like any other: a line each.
TEST_F(DataLoggerResults, AFileOfMillionsOfEmptyLinesIsShownAndConverted)
{
    constexpr int lines = 2000000;
    // Each byte is a lone line feed, and each one ends a line of its own.
    writeFile(QString::fromLatin1(loggerFile), QByteArray(lines, '\n'));
    chooseOnTheChoiceScreen();
    forms().frmDataLogger().lstFinalOut->clear();
    chooseLoggerFile();
    QTest::mouseClick(results().cmdView, Qt::LeftButton);
    EXPECT_EQ(results().lstLoggerFile->count(), lines);
    EXPECT_EQ(results().lstLoggerFile->List(lines - 1), "");
    QTest::mouseClick(results().cmdConvert, Qt::LeftButton);
    EXPECT_EQ(results().noticeText(), "");
    const QByteArray head = "Organization ID,LAKEWTCH,\r\nInstallation ID,SONDE-NORTH,\r\nOp Log,north_2004_spring.txt,\r\n"
                            "Char Group ID,SONDE1,\r\nRow Id,\r\n";
    const QByteArray record = "Record Date,,\r\nResult,,\r\n";
    const QByteArray written = readFile(QString::fromLatin1(outputFile));
    // Each empty line writes a 25-byte record, 15 bytes of Record Date and 10 of Result. That
    // makes 2,000,000 × 25 bytes between the header and the 5-byte END line.
    EXPECT_EQ(written.size(), head.size() + qsizetype(lines) * record.size() + 5);
    EXPECT_TRUE(written.startsWith(head + record));
    EXPECT_TRUE(written.endsWith(record + "END\r\n"));
    EXPECT_EQ(results().MSFlexLog->Rows(), lines);
}

TEST_F(DataLoggerResults, ChoosingAnotherFileTakesBackTheConvertedText)
{
    convert();
    ASSERT_FALSE(results().lblConvertedFile->isHidden());
    // Choosing the file again withdraws the success text but keeps the question about converting
    // more data.
    clickFile(*results().fileLogger, QStringLiteral("sonde.txt"));
    EXPECT_TRUE(results().lblConvertedFile->isHidden());
    EXPECT_TRUE(results().lblSelectedFileConverted->isHidden());
    // The question stays while another file may be viewed and converted.
    EXPECT_FALSE(results().frameEnterMoreData->isHidden());
    EXPECT_TRUE(results().cmdView->isEnabled());
}

TEST_F(DataLoggerResults, EitherAnswerToConvertMoreDataStartsBothScreensOver)
{
    // Pointers to members let one loop body run once for each answer button.
    for (auto answer : {&frmDataLoggerResults::cmdEnterMoreDataYes, &frmDataLoggerResults::cmdEnterMoreDataNo}) {
        registry.reset();
        convert();
        SCOPED_TRACE((results().*answer)->objectName().toStdString());
        (results().*answer)->click();

        for (const QLabel* label : {results().lblSelectedFile, results().lblInstallationIDConvert,
                                    results().lblOperatingPeriodLogConvert, results().lblStartDateTime,
                                    results().lblStopDateTime, results().lblSelectedFileConverted})
            EXPECT_EQ(label->text(), "") << label->objectName().toStdString();
        EXPECT_EQ(results().lstLoggerFile->count(), 0);
        EXPECT_TRUE(results().fileLogger->selectedItems().isEmpty()) << "no file is chosen, none highlighted";
        EXPECT_FALSE(results().cmdView->isEnabled());
        EXPECT_FALSE(results().cmdConvert->isEnabled());
        EXPECT_TRUE(results().frameEnterMoreData->isHidden());
        EXPECT_TRUE(results().lblConvertedFile->isHidden());

        const frmDataLogger& choice = forms().frmDataLogger();
        EXPECT_EQ(choice.lblOrganizationSelect->text(), "");
        EXPECT_EQ(choice.lblOrgName->text(), "");
        EXPECT_EQ(choice.lblGroupName->text(), "");
        EXPECT_EQ(choice.lstFinalOut->count(), 0);
        EXPECT_FALSE(choice.cmdLoggerNext->isEnabled());
        EXPECT_FALSE(choice.cmdConvertContinue->isEnabled());
        EXPECT_TRUE(choice.frameInstallation->isHidden());
        EXPECT_TRUE(choice.frameCharacteristicGroup->isHidden());

        EXPECT_TRUE(results().isHidden());
        EXPECT_FALSE(forms().frmStart().isHidden());
        // The lists keep their places.
        EXPECT_EQ(results().dirLoggerFile->Path(), "c:\\marrowfen\\logs");
    }
}

TEST_F(DataLoggerResults, ExitClearsTheWorkGridAndGoesBackToTheChoice)
{
    convert();
    results().mnuExit->trigger();
    // Exit empties every cell of the work grid but keeps its five rows. It returns to the choice
    // screen without clearing it: the group label still has its leading blank.
    EXPECT_EQ(results().MSFlexLog->Rows(), 5);
    for (const QStringList& row : rows(*results().MSFlexLog))
        EXPECT_EQ(row.join(QString()), "");
    EXPECT_TRUE(results().isHidden());
    EXPECT_FALSE(forms().frmDataLogger().isHidden());
    EXPECT_EQ(forms().frmDataLogger().lblGroupName->text(), " SONDE1");
}

TEST_F(DataLoggerResults, FileInfoIsNotOffered)
{
    EXPECT_FALSE(results().mnuFileInfo->isVisible());
}

// The whole first road, from the main window's menu entry to the output file.
TEST_F(DataLoggerResults, WholeRoadWritesTheChosenOrganizationGroupAndInstallation)
{
    REQUIRE_TEST_DATABASE();
    writeFile(QString::fromLatin1(loggerFile), "10/5/2005\t1:05:00 PM\t7.2\r\n");
    logOn();
    forms().frmStart().mnuLogger_Click();
    frmDataLogger& choice = forms().frmDataLogger();
    clickRow(*choice.MSHFlexOrganization, 0, QStringLiteral("SOCEAUQC"));
    choice.cmdLoggerNext->click();
    // The blanks around the installation ID are trimmed in the output.
    choice.txtInstallationID->setText(QStringLiteral(" SONDE-LAC "));
    // Each accented letter of the file name is written to the output as a single byte, in the
    // output file's 8-bit code page.
    choice.txtOperatingPeriod->setText(QStringLiteral("lac_mégantic_été.txt"));
    choice.cmdCharContinue->click();
    clickRow(*choice.MSHFlexGroups, 0, QStringLiteral("SONDEQC"));
    choice.cmdConvertContinue->click();
    chooseLoggerFile();
    results().cmdView->click();
    results().cmdConvert->click();
    EXPECT_EQ(readFile(QString::fromLatin1(outputFile)),
              QByteArray("Organization ID,SOCEAUQC,\r\nInstallation ID,SONDE-LAC,\r\n"
                         "Op Log,lac_m\xe9gantic_\xe9t\xe9.txt,\r\nChar Group ID,SONDEQC,\r\nRow Id,1,2,3,\r\n"
                         "Record Date,10-05-2005,\r\nResult,130500,7.2,\r\nEND\r\n"));
}

}  // namespace
