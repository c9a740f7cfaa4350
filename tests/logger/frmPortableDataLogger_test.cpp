/*
 * Drives the portable data-logger entry screen from typed keys to the batch file it saves. A count
 * of lines shapes a label grid and a results grid, labels are copied into the results grid,
 * readings are typed in, and Save appends a comma-separated block under c:\fernholt\batchfile.
 * After a save, a panel of Yes/No boxes asks about more data. The fixture helpers send real key
 * events through QTest, so the screen's own key handling moves the cursor and edits cells, and
 * keyInThreeLines builds the state that the save tests write out.
 */
#include "logger/frmPortableDataLogger.h"

#include "logger/loggerroad.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Save is expected to write here when the first batch-file name is empty and the second is
// field.txt; a non-empty first name takes precedence, as the half.txt test shows.
const char* const batchFile = "c:\\fernholt\\batchfile\\field.txt";

class PortableDataLogger : public LoggerRoad {
protected:
    frmPortableDataLogger& portable() { return forms().frmPortableDataLogger(); }
    MSFlexGrid& labels() { return *portable().MSHFlexLabels; }
    MSFlexGrid& results() { return *portable().MSHFlexResults; }

    // Types the count and presses Continue, which builds both grids from it.
    void enterLines(const QString& typed)
    {
        portable().txtLines->setText(typed);
        portable().cmdContinue->click();
    }

    // Types into the label grid's cell of the row, as the user does, and moves on with Enter.
    void typeLabel(int row, const QString& text)
    {
        // Only the row is set; the label grid's cursor stays in column 1, where labels are typed.
        labels().setRow(row);
        QTest::keyClicks(&labels(), text);
        // Enter moves the label grid's cursor down one row, which is also what copies the label
        // into the results grid.
        QTest::keyClick(&labels(), Qt::Key_Return);
    }

    void typeReading(int row, int col, const QString& text)
    {
        // No Enter is sent, because Enter does not move the cursor in the results grid.
        results().setRow(row);
        results().setCol(col);
        QTest::keyClicks(&results(), text);
    }

    // Three lines with two readings each, ready to be saved to the batch file.
    void keyInThreeLines()
    {
        // The blank before "2" is kept, and the save writes the row-id line as "Row ID,1, 2,".
        portable().setReadingColumns({QStringLiteral("1"), QStringLiteral(" 2")});
        // The first name is empty, so the save falls back to field.txt.
        portable().setBatchFileNames(QString(), QStringLiteral("field.txt"));
        enterLines(QStringLiteral("3"));
        typeLabel(0, QStringLiteral("Surface"));
        typeLabel(1, QStringLiteral("Mid depth"));
        portable().cmdLinesContinue->click();
        // Results row 1 is the first line, because row 0 holds headings, and column 2 is its first
        // reading. The blanks around 7.2 reach the file unchanged.
        typeReading(1, 2, QStringLiteral(" 7.2 "));
        typeReading(1, 3, QStringLiteral("15"));
        typeReading(3, 3, QStringLiteral("0"));
    }

    // Uses MSFlexGrid and a start row: fromRow 1 skips the results grid's heading row, while the
    // label grid has no heading and starts at 0.
    QStringList column(const MSFlexGrid& grid, int col, int fromRow = 0)
    {
        QStringList cells;
        for (int row = fromRow; row < grid.Rows(); ++row)
            cells << grid.TextMatrix(row, col);
        return cells;
    }
};

TEST_F(PortableDataLogger, ContinueIsOfferedWhileTheBoxHoldsText)
{
    portable().txtLines->setText(QStringLiteral("2"));
    EXPECT_TRUE(portable().cmdContinue->isEnabled());
    portable().txtLines->setText(QString());
    EXPECT_FALSE(portable().cmdContinue->isEnabled());
}

// Each case gives the label rows and the result rows including the heading. For example, "2.5"
// gives two labels but three result lines, "3.5" gives four labels and three lines, "0" leaves
// only the heading, and " 1 " is read despite its blanks.
TEST_F(PortableDataLogger, NumberOfLinesShapesBothGrids)
{
    const struct {
        const char* typed;
        int labelRows;
        int resultRows;
    } cases[] = {{"3", 3, 4}, {"2.5", 2, 4}, {"3.5", 4, 4}, {"0", 0, 1}, {" 1 ", 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The registry is reset before each case, so each case's expectations hold for a screen
        // that has seen only its own count.
        registry.reset();
        enterLines(QString::fromLatin1(c.typed));
        EXPECT_FALSE(portable().frameLabelLines->isHidden());
        EXPECT_FALSE(portable().frameLines->isHidden());
        EXPECT_EQ(labels().Rows(), c.labelRows);
        EXPECT_EQ(results().Rows(), c.resultRows);
        QStringList labelNumbers, resultNumbers;
        for (int n = 1; n <= c.labelRows; ++n)
            labelNumbers << QString::number(n);
        for (int n = 1; n < c.resultRows; ++n)
            resultNumbers << QString::number(n);
        EXPECT_EQ(column(labels(), 0), labelNumbers);
        EXPECT_EQ(column(results(), 0, 1), resultNumbers);
    }
}

// Text that is not a number, a negative count and a count too large are each refused. The notice
// quotes what was typed, the label panel stays hidden, and the label grid keeps its starting two
// rows.
TEST_F(PortableDataLogger, NumberThatIsNoneIsNoticedAndGoesNoFurther)
{
    for (const char* typed : {"abc", "-1", "40000"}) {
        SCOPED_TRACE(typed);
        registry.reset();
        enterLines(QString::fromLatin1(typed));
        EXPECT_TRUE(portable().noticeText().contains(QString::fromLatin1(typed))) << portable().noticeText().toStdString();
        EXPECT_TRUE(portable().frameLabelLines->isHidden());
        EXPECT_EQ(labels().Rows(), 2);
    }
}

TEST_F(PortableDataLogger, LabelsGoToTheResultsGridAndTheCursorToTheFirstReading)
{
    portable().setReadingColumns({QStringLiteral("1"), QStringLiteral("2")});
    enterLines(QStringLiteral("3"));
    typeLabel(0, QStringLiteral("Surface"));
    // After Enter the cursor is on the next label, still in column 1.
    EXPECT_EQ(labels().Row(), 1);
    EXPECT_EQ(labels().Col(), 1);
    // Leaving a label's cell copies it one row down in the results grid.
    EXPECT_EQ(results().TextMatrix(1, 1), "Surface");
    typeLabel(1, QStringLiteral("Mid"));
    labels().setRow(2);
    // "Bottom" is typed with no Enter, yet it still reaches the results grid once Continue is
    // pressed.
    QTest::keyClicks(&labels(), QStringLiteral("Bottom"));

    portable().cmdLinesContinue->click();
    EXPECT_TRUE(portable().frameLabelLines->isHidden());
    EXPECT_TRUE(portable().frameLines->isHidden());
    EXPECT_FALSE(portable().frameResults->isHidden());
    EXPECT_EQ(column(results(), 1, 1), QStringList({"Surface", "Mid", "Bottom"}));
    EXPECT_EQ(results().Row(), 1);
    EXPECT_EQ(results().Col(), 2);
    EXPECT_EQ(results().TextMatrix(0, 2), "1");

    portable().cmdBack->click();
    EXPECT_TRUE(portable().frameResults->isHidden());
    EXPECT_FALSE(portable().frameLabelLines->isHidden());
    EXPECT_FALSE(portable().frameLines->isHidden());
    // Back leaves the typed labels in place.
    EXPECT_EQ(labels().TextMatrix(2, 1), "Bottom");
}

TEST_F(PortableDataLogger, FewerLinesAfterBackKeepWhatRemains)
{
    keyInThreeLines();
    portable().cmdBack->click();
    enterLines(QStringLiteral("2"));
    EXPECT_EQ(column(labels(), 1), QStringList({"Surface", "Mid depth"}));
    EXPECT_EQ(column(results(), 0, 1), QStringList({"1", "2"}));
    EXPECT_EQ(results().TextMatrix(1, 2), " 7.2 ");
}

TEST_F(PortableDataLogger, KeysTypeIntoTheCellAsTheScreenAllows)
{
    enterLines(QStringLiteral("2"));
    labels().setRow(0);
    QTest::keyClicks(&labels(), QStringLiteral("a+b=c-d_e"));
    // Only the letters remain; +, =, - and _ are dropped.
    EXPECT_EQ(labels().TextMatrix(0, 1), "abcde");
    QTest::keyClick(&labels(), Qt::Key_Escape);
    // Escape leaves the cell as it was, and Backspace removes its last character.
    QTest::keyClick(&labels(), Qt::Key_Backspace);
    EXPECT_EQ(labels().TextMatrix(0, 1), "abcd");

    // Delete empties that cell only.
    labels().setTextMatrix(1, 1, QStringLiteral("keep"));
    // Delete clears only the current cell; row 1 keeps its text.
    QTest::keyClick(&labels(), Qt::Key_Delete);
    EXPECT_EQ(labels().TextMatrix(0, 1), "");
    EXPECT_EQ(labels().TextMatrix(1, 1), "keep");
    QTest::keyClick(&labels(), Qt::Key_Backspace);
    EXPECT_EQ(labels().TextMatrix(0, 1), "");

    // Enter moves down column 1 and stays on the last row.
    QTest::keyClick(&labels(), Qt::Key_Return);
    EXPECT_EQ(labels().Row(), 1);
    // The cursor is already on the last of the two rows, so both Return and Enter leave it there.
    QTest::keyClick(&labels(), Qt::Key_Enter);
    EXPECT_EQ(labels().Row(), 1);
    EXPECT_EQ(labels().Col(), 1);
    EXPECT_EQ(labels().highLight(), MSFlexGrid::HighLight::Always);

    // In the results grid Enter does nothing; the arrow keys move.
    portable().setReadingColumns({QStringLiteral("1")});
    portable().cmdLinesContinue->click();
    QTest::keyClicks(&results(), QStringLiteral("7"));
    QTest::keyClick(&results(), Qt::Key_Return);
    EXPECT_EQ(results().Row(), 1);
    EXPECT_EQ(results().TextMatrix(1, 2), "7");
    QTest::keyClick(&results(), Qt::Key_Down);
    QTest::keyClicks(&results(), QStringLiteral("8"));
    EXPECT_EQ(results().TextMatrix(2, 2), "8");
}

// The current cell is painted green, and the cell just left goes back to the palette's base color.
// The results grid paints its label column the same way.
TEST_F(PortableDataLogger, CurrentCellIsPaintedAndPaintedBackWhenLeft)
{
    enterLines(QStringLiteral("2"));
    labels().setRow(1);
    EXPECT_EQ(labels().cellBackColor(1, 1), QColor(8, 255, 192));
    labels().setRow(0);
    EXPECT_EQ(labels().cellBackColor(0, 1), QColor(8, 255, 192));
    EXPECT_EQ(labels().cellBackColor(1, 1), labels().palette().color(QPalette::Base));

    results().setRow(2);
    EXPECT_EQ(results().cellBackColor(2, 1), QColor(8, 255, 192));
    EXPECT_EQ(results().cellBackColor(1, 1), results().palette().color(QPalette::Base));
}

TEST_F(PortableDataLogger, SaveAppendsOneBlockPerSave)
{
    makeFolder(QStringLiteral("c:\\fernholt\\batchfile"));
    keyInThreeLines();
    portable().cmdSave->click();
    const QByteArray block = "Data Line Count,3,\r\n"
                             "Row ID,1, 2,\r\n"
                             "Result,1,Surface, 7.2 ,15,\r\n"
                             "Result,2,Mid depth,,,\r\n"
                             "Result,3,,,0,\r\n";
    EXPECT_EQ(readFile(QString::fromLatin1(batchFile)), block);
    EXPECT_TRUE(portable().noticeText().isEmpty());
    // After a good save the more-data panel shows, and the results stay on screen.
    EXPECT_FALSE(portable().frameEnterMoreData->isHidden());
    EXPECT_FALSE(portable().frameResults->isHidden());

    portable().cmdSave->click();
    // A second save appends a second identical block instead of replacing the file.
    EXPECT_EQ(readFile(QString::fromLatin1(batchFile)), block + block);
}

// With no reading columns the row-id line is empty. The count text is written as typed, and "2.5"
// still writes three lines, as the results grid has three.
TEST_F(PortableDataLogger, HalfLinesAndNoLinesWriteWhatTheGridsHold)
{
    makeFolder(QStringLiteral("c:\\fernholt\\batchfile"));
    portable().setBatchFileNames(QStringLiteral("half.txt"), QStringLiteral("field.txt"));
    enterLines(QStringLiteral("2.5"));
    portable().cmdLinesContinue->click();
    portable().cmdSave->click();
    EXPECT_EQ(readFile(QStringLiteral("c:\\fernholt\\batchfile\\half.txt")),
              QByteArray("Data Line Count,2.5,\r\nRow ID,\r\nResult,1,,\r\nResult,2,,\r\nResult,3,,\r\n"));

    portable().cmdBack->click();
    enterLines(QStringLiteral("0"));
    portable().cmdLinesContinue->click();
    portable().cmdSave->click();
    // The file already holds the 2.5 block, so only its end is checked; a count of 0 writes no
    // Result lines.
    EXPECT_TRUE(readFile(QStringLiteral("c:\\fernholt\\batchfile\\half.txt"))
                    .endsWith("Data Line Count,0,\r\nRow ID,\r\n"));
}

TEST_F(PortableDataLogger, SaveThatCannotWriteIsNoticedAndWritesNothing)
{
    keyInThreeLines();
    // Nothing creates the folder.
    portable().cmdSave->click();
    EXPECT_FALSE(portable().noticeText().isEmpty());
    EXPECT_TRUE(portable().frameEnterMoreData->isHidden());
    // Without its folder, the save fails and creates no part of the path.
    EXPECT_FALSE(QFileInfo::exists(host(QStringLiteral("c:\\fernholt"))));

    // Without a name.
    makeFolder(QStringLiteral("c:\\fernholt\\batchfile"));
    portable().setBatchFileNames(QString(), QString());
    portable().cmdSave->click();
    EXPECT_EQ(portable().noticeText(), "No portable batch file is named. Nothing was written.");
    EXPECT_TRUE(QDir(host(QStringLiteral("c:\\fernholt\\batchfile"))).isEmpty());

    // A name that is not a bare file name.
    portable().setBatchFileNames(QStringLiteral("..\\..\\marrowfen\\x.txt"), QString());
    portable().cmdSave->click();
    EXPECT_TRUE(portable().noticeText().contains(QStringLiteral("..")));
    EXPECT_TRUE(QDir(host(QStringLiteral("c:\\fernholt\\batchfile"))).isEmpty());
    EXPECT_TRUE(portable().frameEnterMoreData->isHidden());
}

// The comma check runs on every value before the file is opened. The notice names the line and the
// column heading prefixed with "Row ID", and the file keeps exactly its old contents.
TEST_F(PortableDataLogger, ValueThatWouldBreakTheFileIsRefusedNamingItsLineAndColumn)
{
    makeFolder(QStringLiteral("c:\\fernholt\\batchfile"));
    const QByteArray old = "Data Line Count,1,\r\n";
    writeFile(QString::fromLatin1(batchFile), old);
    keyInThreeLines();
    typeReading(2, 2, QStringLiteral("7,5"));
    portable().cmdSave->click();
    EXPECT_EQ(portable().noticeText(), "Line 2, column \"Row ID 1\": The value holds a comma, which ends every value of "
                                       "the file. Nothing was written.");
    EXPECT_EQ(readFile(QString::fromLatin1(batchFile)), old);
    EXPECT_TRUE(portable().frameEnterMoreData->isHidden());
}

// Yes and No untick each other. Confirm is disabled only once Yes is off and No has been unticked
// after it. Unticking the station box clears and disables the visit box.
TEST_F(PortableDataLogger, MoreDataBoxesTickOneAtATime)
{
    frmPortableDataLogger& p = portable();
    setValue(p.chkDataYes, 1);
    EXPECT_TRUE(p.cmdMoreData->isEnabled());
    setValue(p.chkDataNo, 1);
    EXPECT_EQ(value(p.chkDataYes), 0);
    EXPECT_TRUE(p.cmdMoreData->isEnabled());
    // Unticking "No" leaves Confirm as it was.
    setValue(p.chkDataNo, 0);
    EXPECT_TRUE(p.cmdMoreData->isEnabled());
    setValue(p.chkDataYes, 1);
    setValue(p.chkDataYes, 0);
    EXPECT_FALSE(p.cmdMoreData->isEnabled());

    setValue(p.chkStationYes, 1);
    EXPECT_TRUE(p.chkVisitYes->isEnabled());
    setValue(p.chkVisitYes, 1);
    setValue(p.chkStationYes, 0);
    EXPECT_EQ(value(p.chkVisitYes), 0);
    EXPECT_FALSE(p.chkVisitYes->isEnabled());
}

TEST_F(PortableDataLogger, ExitGoesToTheMainWindowAndFileInfoIsNotOffered)
{
    portable().show();
    portable().mnuExit->trigger();
    EXPECT_TRUE(portable().isHidden());
    EXPECT_FALSE(forms().frmStart().isHidden());
    // The File Info menu item is hidden.
    EXPECT_FALSE(portable().mnuFileInfo->isVisible());
}

}  // namespace
