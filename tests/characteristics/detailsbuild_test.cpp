/*
 * Tests that the translation screen's Next builds the details screen. DetailsRoad's set-up copies
 * the installed list files onto the test drive, readyForNext sets the logon, the flag and the
 * organization, translate fills the translation table, and next presses Next. Each test then
 * checks the grid, the lookup lists and the data controls. A good run hides the translation screen
 * and shows the details. A missing list file or a failed query keeps the translation screen up
 * with a notice and leaves the later steps undone.
 */
#include "characteristics/detailsroad.h"
#include "core/database/datacontrol.h"
#include "platform/boundgrid.h"
#include "platform/datacombo.h"
#include "platform/twips.h"

#include <QFile>

namespace {

// Adds to DetailsRoad a reader of the installed list files, so the combo boxes are compared with
// what the files hold and not with a copied list.
class BuildingDetails : public DetailsRoad {
protected:
    // The items of an installed lookup list file as the program reads them.
    static QStringList installedItems(const char* list, bool byComma)
    {
        // Reads the same resource files that DetailsRoad::SetUp copies onto the test drive, so the
        // expected items match what the program finds there.
        QFile file(QStringLiteral(MARROWFEN_RESOURCES "/") + QLatin1String(list));
        // An unreadable file yields an empty list, so the comparison passes only if the combo box
        // is empty too.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList all;
        // Splitting on \n and then dropping \r handles both CRLF and LF lines. With byComma each
        // line is split again at every comma, so "a,b" gives two items.
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QString text = QString::fromLatin1(line).remove(QLatin1Char('\r'));
            all << (byComma ? text.split(QLatin1Char(',')) : QStringList{text});
        }
        // A file ending in a line end splits into one empty trailing piece: "Mean\r\n" gives
        // ["Mean", ""], and removeLast leaves ["Mean"].
        all.removeLast();  // after the last line end
        return all;
    }
};

// Three table rows become data rows 1 to 3 under one fixed heading row, hence 4 rows. Each name
// cell takes the translation when there is one and the found name otherwise, so " Temp", with an
// empty translation, keeps its leading blank.
TEST_F(BuildingDetails, NextWritesTheNamesHeadingsAndWidthsFillsTheListsAndShowsTheScreen)
{
    REQUIRE_TEST_DATABASE();
    readyForNext();
    translate({{"pH ", "pH"}, {" Temp", ""}, {"DO", "Oxygen, dissolved"}});
    next();

    frmCharacteristicDetails& d = details();
    EXPECT_TRUE(translation().isHidden());
    EXPECT_FALSE(d.isHidden());
    ASSERT_EQ(grid().Rows(), 4);
    EXPECT_EQ(cells(grid(), 0), QStringList({"pH", " Temp", "Oxygen, dissolved"}));
    EXPECT_EQ(grid().FixedRows(), 1);
    // Widths are in twips, and EXPECT_NEAR allows one pixel's worth of twips either way.
    const int widths[] = {2000, 1500, 2200, 1000, 1000, 1300, 1200, 1100, 1100, 1800, 1100, 1400, 1500};
    const QStringList headings = {"Name",        "Procedure Source", "Procedure Name", "Units",       "Fraction",
                                  "Value Type",  "Stat Type",        "Weight Basis",   "Temp. Basis", "Duration",
                                  "Lab",         "Detection Limit",  "Detection Limit UOM"};
    for (int column = 0; column < 13; ++column) {
        EXPECT_EQ(grid().TextMatrix(0, column), headings.at(column));
        EXPECT_NEAR(grid().ColWidth(column), widths[column], twips::perPixel) << column;
    }

    EXPECT_EQ(d.MSHFlexUOM->Rows(), 16);  // 15 distinct units and the heading row
    // Seven rows: the heading row plus the sources read from the test database, the first of them
    // in row 1.
    EXPECT_EQ(d.MSHFlexSource->Rows(), 7);
    EXPECT_EQ(d.MSHFlexSource->TextMatrix(1, 0), "APHA");
    EXPECT_EQ(d.MSHFlexSource->TextMatrix(1, 1), "Standard Methods (APHA, AWWA, WEF)");
    EXPECT_EQ(items(*d.cmbLab), QStringList({"LWLAB", "STATE-LAB1"}));
    // Each data control must carry the data source and logon that readyForNext's logOn set, so
    // every query runs against the test database.
    for (DataControl* control : {d.AdodcProc, d.AdodcUOM, d.AdodcProcSource, d.AdodcLab}) {
        EXPECT_EQ(control->dataSource(), testdb::dataSource());
        EXPECT_EQ(control->userName(), testdb::user());
        EXPECT_EQ(control->password(), testdb::password());
    }
    // Sample fractions are read item by item at commas, while the other three lists take each line
    // whole, matching installedItems' byComma flag.
    EXPECT_EQ(items(*d.cmbFraction), installedItems("samplefraction.txt", true));
    EXPECT_EQ(items(*d.cmbStatistic), installedItems("statistictype.txt", false));
    EXPECT_EQ(items(*d.cmbDuration), installedItems("duration.txt", false));
    EXPECT_EQ(items(*d.cmbTemperature), installedItems("temperature.txt", false));
}

// The organization is given with blanks around it; both the lab query's parameter and the
// resulting lab list expect it trimmed.
TEST_F(BuildingDetails, TheLabsAreThoseOfTheConfigurationsOrganizationTrimmed)
{
    REQUIRE_TEST_DATABASE();
    readyForNext(QStringLiteral(" MRWFNDEP "));
    translate({{"pH", "pH"}});
    next();
    EXPECT_EQ(items(*details().cmbLab), QStringList({"MDEP-CHEM"}));
    EXPECT_EQ(details().AdodcLab->parameters(), QStringList({"MRWFNDEP"}));
}

// With no translation rows the grid keeps only its heading row, and the details screen is still
// shown.
TEST_F(BuildingDetails, AnEmptyTranslationTableLeavesTheHeadingRowAlone)
{
    REQUIRE_TEST_DATABASE();
    readyForNext();
    translate({});
    next();
    EXPECT_EQ(grid().Rows(), 1);
    EXPECT_EQ(grid().TextMatrix(0, 0), "Name");
    EXPECT_FALSE(details().isHidden());
}

// Every attribute panel is hidden on Next, even one shown before, while a check box the user
// ticked keeps its value.
TEST_F(BuildingDetails, EveryNextHidesTheAttributePanelsButLeavesTheBoxesTicked)
{
    REQUIRE_TEST_DATABASE();
    readyForNext();
    translate({{"pH", "pH"}});
    setValue(details().chkLab, 1);
    details().frameProcedure->show();
    next();
    for (QGroupBox* panel : details().attributePanels())
        EXPECT_TRUE(panel->isHidden()) << panel->objectName().toStdString();
    EXPECT_EQ(value(details().chkLab), 1);
}

TEST_F(BuildingDetails, BackAndNextAgainKeepTheDetailsAndWriteTheNewTranslation)
{
    REQUIRE_TEST_DATABASE();
    readyForNext();
    translate({{"pH", "pH"}, {"Temp", ""}, {"DO", "Oxygen, dissolved"}});
    next();
    // The new-source flag is 0 on the second Next, so these typed details must survive the trip
    // back; only the names column is rewritten from the table.
    grid().setTextMatrix(2, 3, "deg C");
    grid().setTextMatrix(3, 11, "0.2");

    details().mnuExit->trigger();  // back to the translation screen; the new-source flag drops to 0
    ASSERT_FALSE(translation().isHidden());
    translation().MSFlexChar->setTextMatrix(1, 1, "Temperature, water");
    next();

    EXPECT_EQ(cells(grid(), 0), QStringList({"pH", "Temperature, water", "Oxygen, dissolved"}));
    EXPECT_EQ(grid().TextMatrix(2, 3), "deg C");
    EXPECT_EQ(grid().TextMatrix(3, 11), "0.2");
    EXPECT_EQ(grid().TextMatrix(0, 3), "Units");
    EXPECT_EQ(items(*details().cmbLab).size(), 2);  // refilled, not added to
}

// With chkNew set again, the second Next starts the details afresh. The grid gets one row per
// table row (2 plus the heading), and the units typed earlier come back empty.
TEST_F(BuildingDetails, ANewSourceFileEmptiesTheDetailsAndAShorterTableDropsRows)
{
    REQUIRE_TEST_DATABASE();
    readyForNext();
    translate({{"pH", "pH"}, {"Temp", ""}, {"DO", ""}});
    next();
    grid().setTextMatrix(1, 3, "None");
    grid().setTextMatrix(3, 3, "mg/l");

    setValue(forms().frmCharSource().chkNew, 1);
    translate({{"Secchi", ""}, {"pH", "pH"}});
    next();
    ASSERT_EQ(grid().Rows(), 3);
    EXPECT_EQ(cells(grid(), 0), QStringList({"Secchi", "pH"}));
    EXPECT_EQ(cells(grid(), 3), QStringList({"", ""}));
    EXPECT_EQ(grid().TextMatrix(0, 0), "Name");
}

TEST_F(BuildingDetails, SampleFractionsAreItemsWhileTheOtherListsTakeWholeLines)
{
    REQUIRE_TEST_DATABASE();
    // Every list file gets the same lines: a comma line, a quoted line with a comma inside, a line
    // with leading blanks, and an empty line before the final line end.
    const QByteArray lines = "Dissolved,Total\r\n\"Total, recoverable\"\r\n  Suspended\r\n\r\n";
    for (const char* list : listFiles)
        writeFile(QStringLiteral("c:\\marrowfen\\") + QLatin1String(list), lines);
    readyForNext();
    translate({{"pH", "pH"}});
    next();
    // Fractions expect items split at commas, with the quotes removed and the quoted comma kept
    // inside its item, blanks trimmed, and the empty line kept as an empty item.
    EXPECT_EQ(items(*details().cmbFraction), QStringList({"Dissolved", "Total", "Total, recoverable", "Suspended", ""}));
    // The other lists expect each line as it stands, quotes and leading blanks included, with the
    // empty line as an item but nothing after the final line end.
    const QStringList whole = {"Dissolved,Total", "\"Total, recoverable\"", "  Suspended", ""};
    EXPECT_EQ(items(*details().cmbStatistic), whole);
    EXPECT_EQ(items(*details().cmbDuration), whole);
    EXPECT_EQ(items(*details().cmbTemperature), whole);
}

// With the statistic file gone, filling stops at that file. The fraction list before it is filled,
// the statistic list is cleared, and the duration list after it keeps its earlier item.
TEST_F(BuildingDetails, AMissingListFileStopsThereAndTheTranslationScreenReportsIt)
{
    REQUIRE_TEST_DATABASE();
    QFile::remove(host("c:\\marrowfen\\statistictype.txt"));
    frmCharacteristicDetails& d = details();
    d.cmbStatistic->addItem("earlier");
    d.cmbDuration->addItem("kept");
    readyForNext();
    translate({{"pH", "pH"}});
    next();

    EXPECT_FALSE(translation().isHidden());
    EXPECT_TRUE(d.isHidden());
    EXPECT_TRUE(translation().noticeText().contains("statistictype.txt")) << translation().noticeText().toStdString();
    EXPECT_FALSE(items(*d.cmbFraction).isEmpty());
    EXPECT_TRUE(items(*d.cmbStatistic).isEmpty());
    EXPECT_EQ(items(*d.cmbDuration), QStringList({"kept"}));
    EXPECT_EQ(grid().Rows(), 2);  // the steps before stay done

    // Once the file is back, Next goes on and the report goes.
    writeFile("c:\\marrowfen\\statistictype.txt", "Mean\r\n");
    // A second Next with the file restored has to finish the build and clear the earlier notice.
    next();
    EXPECT_FALSE(d.isHidden());
    EXPECT_EQ(translation().noticeText(), "");
    EXPECT_EQ(items(*d.cmbStatistic), QStringList({"Mean"}));
}

// A wrong password makes the query fail. The notice must not echo the password, the fraction list
// is not refilled, and the names written to the grid before the query stay.
TEST_F(BuildingDetails, AFailedQueryIsReportedWithoutThePasswordAndNextGoesNoFurther)
{
    REQUIRE_TEST_DATABASE();
    readyForNext();
    logOn(testdb::user(), "not-the-password");
    details().cmbFraction->addItem("earlier");
    translate({{"pH", "pH"}});
    next();
    EXPECT_FALSE(translation().isHidden());
    EXPECT_TRUE(details().isHidden());
    EXPECT_FALSE(translation().noticeText().isEmpty());
    EXPECT_FALSE(translation().noticeText().contains("not-the-password"));
    EXPECT_EQ(items(*details().cmbFraction), QStringList({"earlier"}));
    EXPECT_EQ(cells(grid(), 0), QStringList({"pH"}));
}

}  // namespace
