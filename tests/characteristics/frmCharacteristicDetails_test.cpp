/*
 * Drives the characteristic details form the way a user would and checks what it shows and what it
 * writes. DetailsPicks builds on DetailsRoad: its SetUp fills the details grid when the test
 * database is available, and its helpers tick a tab's check box before clicking into that tab's
 * list or grid. The tests cover several paths. Procedure and unit searches fill the pick lists; a
 * pick goes into one clicked cell or, through an all-rows button, into a whole column. Text can be
 * typed straight into the grid, and the pick lists keep their heading row in sight while they
 * scroll. Saving compares the written file byte for byte with lines built by detailsLines.
 */
#include "characteristics/detailsroad.h"
#include "core/database/datacontrol.h"
#include "mainwindow/frmStart.h"
#include "platform/boundgrid.h"
#include "platform/datacombo.h"
#include "support/gridmouse.h"
#include "support/gridwidths.h"
#include "support/testlimit.h"
#include "support/unprivileged.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QWheelEvent>

#include <functional>

namespace {

// Columns of the details grid.
enum Column {
    // The values are used directly as details-grid column indexes, so Name is column 0 and
    // DetectionLimitUom is column 12; detailsLines writes the same thirteen cells in this order.
    Name, ProcedureSource, ProcedureName, Units, Fraction, ValueType, StatType,
    WeightBasis, TempBasis, Duration, Lab, DetectionLimit, DetectionLimitUom
};

// Fixture for every test in this file; SavingDetails and the parameterised suites derive from it
// so they share its SetUp and helpers.
class DetailsPicks : public DetailsRoad {
protected:
    // Runs DetailsRoad's own setup first, so the form exists before the grid is filled.
    void SetUp() override
    {
        DetailsRoad::SetUp();
        // The three grid rows are built only when testdb::missing() reports nothing missing; the
        // tests then expect three characteristic rows under the heading row.
        if (testdb::missing().isEmpty())
            buildThree();
    }

    // The source list's pick, then a procedure of it.
    void pickProcedure(const QString& source, const QString& procedure)
    {
        // The order is needed: ticking chkProc shows the source list, and the procedure list is
        // filled only by the click on a source row, so the second click finds rows only after the
        // first.
        frmCharacteristicDetails& d = details();
        setValue(d.chkProc, 1);
        clickRow(*d.MSHFlexSource, 0, source);
        clickRow(*d.MSHFlexProc, 0, procedure);
    }

    void pickUnit(const QString& unit)
    {
        // Ticks the unit tab before clicking, so the click goes to the shown unit list and sets
        // the unit label that later grid clicks copy.
        setValue(details().chkUOM, 1);
        clickRow(*details().MSHFlexUOM, 0, unit);
    }

    // Column 0 of the procedure list holds the ids; the tests compare the result with plain id
    // lists, without the heading text.
    QStringList procedureIds() { return column(*details().MSHFlexProc, 0); }

    void typeInto(int row, int col, const QString& text)
    {
        // Setting row and column first makes the keys land in that cell through the grid's own key
        // handling, which appends to the text already there.
        grid().setRow(row);
        grid().setCol(col);
        QTest::keyClicks(&grid(), text);
    }
};

// --- Procedure and unit searches ----------------------------------------------

// The source and unit lists show their ids and headings whole where they have room, and so does
// the details grid, beside its names.
TEST_F(DetailsPicks, ListsAndTheGridShowTheirHeadingsAndIdsWholeWhereTheyHaveRoom)
{
    // Returns early unless the test database is reachable, as every test here does before touching
    // the form.
    REQUIRE_TEST_DATABASE();
    frmCharacteristicDetails& d = details();
    QTest::mouseClick(d.chkProc, Qt::LeftButton);
    ASSERT_EQ(value(d.chkProc), 1);
    MSHFlexGrid& sources = *d.MSHFlexSource;
    expectWholeWhereTheGridHasRoom(sources, sources.Rows());
    // indexOf counts data rows from 0 and the heading is grid row 0, so adding 1 gives the grid
    // row; a missing source gives -1 + 1 = 0, which the next assertion rejects.
    const int astm = int(column(sources, 0).indexOf("ASTM-INTERNATL")) + 1;
    ASSERT_GT(astm, 0);
    // An empty tooltip on a cell that has room means its text is drawn whole, with nothing cut off
    // to be shown on hover.
    EXPECT_EQ(toolTipOfCell(sources, astm, 0), "");

    // The second click unticks the procedure tab again before the unit tab is opened.
    QTest::mouseClick(d.chkProc, Qt::LeftButton);
    QTest::mouseClick(d.chkUOM, Qt::LeftButton);
    ASSERT_EQ(value(d.chkUOM), 1);
    d.txtUOM->setFocus();
    // "%" as the search text matches every unit, filling the list for the width check.
    QTest::keyClicks(d.txtUOM, "%");
    QTest::mouseClick(d.cmdUOMSearch, Qt::LeftButton);
    MSHFlexGrid& units = *d.MSHFlexUOM;
    ASSERT_GT(units.Rows(), 1);
    expectWholeWhereTheGridHasRoom(units, units.Rows());
    EXPECT_EQ(toolTipOfCell(units, 0, 0), "");  // SHORT_FORM_NAME

    // The details grid gets the same check; its procedure-source heading must fit without a
    // tooltip.
    expectWholeWhereTheGridHasRoom(grid(), grid().Rows());
    EXPECT_EQ(toolTipOfCell(grid(), 0, ProcedureSource), "");
}

TEST_F(DetailsPicks, ASourceClickListsItsProceduresOnTheNamePage)
{
    REQUIRE_TEST_DATABASE();
    frmCharacteristicDetails& d = details();
    setValue(d.chkProc, 1);
    EXPECT_FALSE(d.frameProc->isHidden());
    // The no-match panel, the search text and the id tick are set before the click to show which
    // of them a source click resets and which it keeps.
    d.frameNoMatch->show();
    d.txtSearch->setText("kept");
    setValue(d.chkProcId, 1);

    clickRow(*d.MSHFlexSource, 0, "USGS");
    EXPECT_EQ(d.lblSource->text(), "USGS");
    EXPECT_EQ(d.lblProcSource->text(), "USGS");
    EXPECT_TRUE(d.frameProc->isHidden());
    EXPECT_FALSE(d.frameProcedure->isHidden());
    EXPECT_FALSE(d.MSHFlexProc->isHidden());
    EXPECT_TRUE(d.frameNoMatch->isHidden());
    QStringList ids = procedureIds();
    // Sorted because the database decides the row order.
    ids.sort();
    EXPECT_EQ(ids, QStringList({"I-2601-90-DISSOLVE", "i-1586-85"}));
    // Column 1 holds procedure names; exactly one of the source's procedures has a name containing
    // this word.
    EXPECT_EQ(column(*d.MSHFlexProc, 1).filter("Orthophosphate").size(), 1);
    EXPECT_EQ(d.txtSearch->text(), "kept");
    EXPECT_EQ(value(d.chkProcId), 1);
}

TEST_F(DetailsPicks, ASourceClickOffTheRowsListsNoProcedureAndNoNoMatchPanel)
{
    REQUIRE_TEST_DATABASE();
    frmCharacteristicDetails& d = details();
    setValue(d.chkProc, 1);
    // Row 0 is the heading, so this click has no source under it: the label stays empty and the
    // procedure list keeps only its heading row.
    d.MSHFlexSource->setRow(0);
    emit d.MSHFlexSource->Click();
    EXPECT_EQ(d.lblSource->text(), "");
    EXPECT_EQ(d.MSHFlexProc->Rows(), 1);
    EXPECT_TRUE(d.frameNoMatch->isHidden());
    EXPECT_FALSE(d.frameProcedure->isHidden());
}

// One procedure search: byName picks the name tick instead of the id tick; parameters are the
// values the query is expected to bind, source first; ids are the procedures expected in the list,
// empty meaning a no-match.
struct SearchCase {
    const char* name;
    const char* source;
    bool byName;
    const char* text;
    QStringList parameters;
    QStringList ids;
};

// Runs the same search test once per SearchCase below.
class ProcedureSearches : public DetailsPicks, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(ProcedureSearches, FindTheSourcesProceduresByTheirPatterns)
{
    REQUIRE_TEST_DATABASE();
    const SearchCase& c = GetParam();
    frmCharacteristicDetails& d = details();
    setValue(d.chkProc, 1);
    clickRow(*d.MSHFlexSource, 0, c.source);
    // Search comes available with a tick made while text stands in the box, and stays so as the text changes.
    d.txtSearch->setText("x");
    // The text "x" must already be in the box when the tick is made, or the search button would
    // stay unavailable.
    setValue(c.byName ? d.chkProcName : d.chkProcId, 1);
    d.txtSearch->setText(c.text);
    ASSERT_TRUE(d.cmdProcSearch->isEnabled());
    QTest::mouseClick(d.cmdProcSearch, Qt::LeftButton);

    // With "i-" by id on USGS, for example, the bound values are the source followed by "%I-%",
    // "%i-%" and "%I-%".
    EXPECT_EQ(d.AdodcProc->parameters(), c.parameters);
    QStringList ids = procedureIds();
    QStringList expected = c.ids;
    ids.sort();  // the database's collation orders "I-" and "i-" its own way
    expected.sort();
    EXPECT_EQ(ids, expected);
    // An empty result hides the list and shows the no-match panel in its place; any result does
    // the reverse.
    EXPECT_EQ(d.MSHFlexProc->isHidden(), c.ids.isEmpty());
    EXPECT_EQ(d.frameNoMatch->isHidden(), !c.ids.isEmpty());
}

// The name field of each case becomes the test's name. The APHA case shows that the source
// restricts the search, since "150" matches an EPA procedure but not an APHA one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProcedureSearches,
    ::testing::Values(
        SearchCase{"IdInLowerCaseFindsUpperAndLower", "USGS", false, "i-", {"USGS", "%I-%", "%i-%", "%I-%"},
                   {"I-2601-90-DISSOLVE", "i-1586-85"}},
        SearchCase{"LeadingBlankStaysInTheFirstPatternOnly", "EPA", false, " 150", {"EPA", "% 150%", "%150%", "%150%"},
                   {"150.1"}},
        SearchCase{"NameTakesTheFirstLetterUpperCased", "USGS", true, "oxygen", {"USGS", "%Oxygen%"}, {"i-1586-85"}},
        SearchCase{"NameIsMatchedAsTyped", "EPA", true, "oxygen", {"EPA", "%Oxygen%"}, {}},
        SearchCase{"NeverAnotherSourcesProcedure", "APHA", false, "150", {"APHA", "%150%", "%150%", "%150%"}, {}},
        SearchCase{"EmptyTextListsTheWholeSource", "EPA", false, "", {"EPA", "%%", "%%", "%%"},
                   {"150.1", "351.2", "360.1", "365.1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DetailsPicks, SearchStaysAvailableWhenTheTextIsEmptiedAndThenListsTheWholeSource)
{
    REQUIRE_TEST_DATABASE();
    frmCharacteristicDetails& d = details();
    setValue(d.chkProc, 1);
    clickRow(*d.MSHFlexSource, 0, "EPA");
    d.txtSearch->setText("360");
    setValue(d.chkProcId, 1);
    // Emptying the box after the tick keeps the search button available, and an empty text binds
    // "%%", which matches all four EPA procedures.
    d.txtSearch->clear();
    ASSERT_TRUE(d.cmdProcSearch->isEnabled());
    QTest::mouseClick(d.cmdProcSearch, Qt::LeftButton);
    EXPECT_EQ(procedureIds().size(), 4);
}

TEST_F(DetailsPicks, ResetAfterANoMatchListsTheSourceAgainAndClearsTheSearch)
{
    REQUIRE_TEST_DATABASE();
    frmCharacteristicDetails& d = details();
    setValue(d.chkProc, 1);
    clickRow(*d.MSHFlexSource, 0, "EPA");
    // "zzz" matches no name, so the search ends on the no-match panel.
    d.txtSearch->setText("zzz");
    setValue(d.chkProcName, 1);
    QTest::mouseClick(d.cmdProcSearch, Qt::LeftButton);
    ASSERT_FALSE(d.frameNoMatch->isHidden());
    // Overwriting the label shows that Reset reads the source again rather than keeping the
    // label's text.
    d.lblSource->setText("changed");

    QTest::mouseClick(d.cmdReset, Qt::LeftButton);
    EXPECT_TRUE(d.frameNoMatch->isHidden());
    EXPECT_FALSE(d.MSHFlexProc->isHidden());
    EXPECT_EQ(d.lblSource->text(), "EPA");  // read again from the source list's row
    EXPECT_EQ(d.lblProcSource->text(), "EPA");
    EXPECT_EQ(procedureIds().size(), 4);
    EXPECT_EQ(d.txtSearch->text(), "");
    EXPECT_EQ(d.lblProc->text(), "");
    EXPECT_EQ(value(d.chkProcName), 0);
    EXPECT_EQ(value(d.chkProcId), 0);
    // With both search ticks cleared, the search button goes back to unavailable.
    EXPECT_FALSE(d.cmdProcSearch->isEnabled());
}

TEST_F(DetailsPicks, BackReturnsToTheSourcesForgettingThePickButNotTheList)
{
    REQUIRE_TEST_DATABASE();
    frmCharacteristicDetails& d = details();
    pickProcedure("EPA", "360.1");
    // A search text and tick are set so the test can check that Back clears them too.
    d.txtSearch->setText("3");
    setValue(d.chkProcId, 1);
    QTest::mouseClick(d.cmdSourceBack, Qt::LeftButton);
    EXPECT_TRUE(d.frameProcedure->isHidden());
    EXPECT_FALSE(d.frameProc->isHidden());
    for (QLabel* label : {d.lblSource, d.lblProcSource, d.lblProc})
        EXPECT_EQ(label->text(), "") << label->objectName().toStdString();
    EXPECT_EQ(d.txtSearch->text(), "");
    EXPECT_EQ(value(d.chkProcId), 0);
    EXPECT_FALSE(d.cmdProcSearch->isEnabled());
    // The procedure list is not emptied by Back: the four EPA rows are still there.
    EXPECT_EQ(procedureIds().size(), 4);

    // The all-rows button stays available and now empties both procedure columns.
    grid().setTextMatrix(1, ProcedureSource, "EPA");
    // Back cleared the picked procedure, so the all-rows button writes empty text; row 1's source
    // is set beforehand to show that the source column is emptied as well.
    QTest::mouseClick(d.cmdProcAll, Qt::LeftButton);
    EXPECT_EQ(cells(grid(), ProcedureName), QStringList({"", "", ""}));
    EXPECT_EQ(cells(grid(), ProcedureSource), QStringList({"", "", ""}));
}

TEST_F(DetailsPicks, AUnitReachedByKeyIsTheOneTheNextClickedCellGets)
{
    REQUIRE_TEST_DATABASE();
    frmCharacteristicDetails& d = details();
    d.show();
    setValue(d.chkUOM, 1);
    d.txtUOM->setText("%");
    QTest::mouseClick(d.cmdUOMSearch, Qt::LeftButton);
    MSHFlexGrid& units = *d.MSHFlexUOM;
    // The loop keeps the last row that reads "deg C"; degC stays 0 when there is none, which the
    // assertion catches.
    int degC = 0;
    for (int row = 1; row < units.Rows(); ++row)
        if (units.TextMatrix(row, 0) == "deg C")
            degC = row;
    ASSERT_GT(degC, 0);
    clickGridCell(units, degC, 0);
    ASSERT_EQ(d.lblUom->text(), "deg C");

    // Moving the highlight by key, with no click, must still change the unit label to the
    // highlighted row.
    QTest::keyClick(&units, Qt::Key_PageDown);
    QTest::keyClick(&units, Qt::Key_Down);
    const QString highlighted = units.TextMatrix(highlightedRow(units), 0);
    ASSERT_NE(highlighted, "deg C");
    EXPECT_EQ(d.lblUom->text(), highlighted);

    // The grid click takes the unit the keys reached, not the one clicked before, and writes it
    // into both unit columns of row 2.
    clickGridCell(grid(), 2, Units);
    EXPECT_EQ(grid().TextMatrix(2, Units), highlighted);
    EXPECT_EQ(grid().TextMatrix(2, DetectionLimitUom), highlighted);
}

TEST_F(DetailsPicks, UnitSearchesMatchTheShortNameAndRefreshRunsTheLastSearchAgain)
{
    REQUIRE_TEST_DATABASE();
    frmCharacteristicDetails& d = details();
    setValue(d.chkUOM, 1);
    d.txtUOM->setText("%");
    QTest::mouseClick(d.cmdUOMSearch, Qt::LeftButton);
    // Sixteen rows are the heading plus fifteen units; "%" matches them all.
    EXPECT_EQ(d.MSHFlexUOM->Rows(), 16);

    d.txtUOM->setText("mg");
    QTest::mouseClick(d.cmdUOMSearch, Qt::LeftButton);
    // The text "mg" binds two patterns, one with its first letter upper-cased and one as typed.
    EXPECT_EQ(d.AdodcUOM->parameters(), QStringList({"%Mg%", "%mg%"}));
    QStringList units = column(*d.MSHFlexUOM, 0);
    units.sort();
    EXPECT_EQ(units, QStringList({"Mg/m3", "mg/kg", "mg/l"}));

    d.txtUOM->setText("NTU");
    // Refresh ignores the new text "NTU" and runs the "mg" search again, giving the heading plus
    // its three units.
    QTest::mouseClick(d.cmdRefresh, Qt::LeftButton);
    EXPECT_EQ(d.MSHFlexUOM->Rows(), 4);  // still the "mg" rows

    d.txtUOM->setText("zzz");
    QTest::mouseClick(d.cmdUOMSearch, Qt::LeftButton);
    // A unit search that finds nothing leaves only the heading row, and the unit list stays shown
    // with no no-match panel.
    EXPECT_EQ(d.MSHFlexUOM->Rows(), 1);
    EXPECT_FALSE(d.MSHFlexUOM->isHidden());
}

TEST_F(DetailsPicks, AFailingSearchIsReportedAndChangesNoPanel)
{
    REQUIRE_TEST_DATABASE();
    frmCharacteristicDetails& d = details();
    setValue(d.chkProc, 1);
    // Logging on with a wrong password makes the next query fail.
    logOn(testdb::user(), "not-the-password");
    clickRow(*d.MSHFlexSource, 0, "EPA");
    EXPECT_FALSE(d.noticeText().isEmpty());
    // The notice reports the failure without showing the password that was used.
    EXPECT_FALSE(d.noticeText().contains("not-the-password"));
    // The failed source click leaves the source list shown and does not open the procedure page.
    EXPECT_FALSE(d.frameProc->isHidden());
    EXPECT_TRUE(d.frameProcedure->isHidden());
}

// --- Picking into one cell or a whole column ------------------------------------

TEST_F(DetailsPicks, AProcedureClickWritesTheIdAndItsSourceIntoTheClickedRow)
{
    REQUIRE_TEST_DATABASE();
    frmCharacteristicDetails& d = details();
    pickProcedure("USGS", "i-1586-85");
    EXPECT_EQ(d.lblProc->text(), "i-1586-85");
    // A picked procedure makes the all-rows button available.
    EXPECT_TRUE(d.cmdProcAll->isEnabled());

    clickCell(grid(), 2, ProcedureName);
    EXPECT_EQ(grid().TextMatrix(2, ProcedureName), "i-1586-85");
    EXPECT_EQ(grid().TextMatrix(2, ProcedureSource), "USGS");
    EXPECT_EQ(grid().Col(), ProcedureName);
    // The clicked cell becomes current and is highlighted.
    EXPECT_EQ(grid().highLight(), MSFlexGrid::HighLight::WithFocus);

    clickCell(grid(), 3, ProcedureSource);
    // Only the procedure-name column takes the pick; a click in the source column writes nothing
    // there.
    EXPECT_EQ(grid().TextMatrix(3, ProcedureSource), "");

    // A new source keeps the earlier procedure until another is picked.
    setValue(d.chkProc, 0);
    setValue(d.chkProc, 1);
    clickRow(*d.MSHFlexSource, 0, "EPA");
    clickCell(grid(), 3, ProcedureName);
    // The id still comes from the earlier pick, while the source written beside it is now the
    // newly clicked EPA.
    EXPECT_EQ(grid().TextMatrix(3, ProcedureName), "i-1586-85");
    EXPECT_EQ(grid().TextMatrix(3, ProcedureSource), "EPA");
}

TEST_F(DetailsPicks, AProcedureClickUnticksTheSearchModeAndAnEmptyCellPicksNothing)
{
    REQUIRE_TEST_DATABASE();
    frmCharacteristicDetails& d = details();
    setValue(d.chkProc, 1);
    clickRow(*d.MSHFlexSource, 0, "EPA");
    d.txtSearch->setText("3");
    setValue(d.chkProcName, 1);
    ASSERT_TRUE(d.cmdProcSearch->isEnabled());

    d.MSHFlexProc->setRow(1);
    d.MSHFlexProc->setCol(5);  // beyond the shown columns: no text there
    // A click on a cell with no text picks nothing and leaves the name tick as it was.
    emit d.MSHFlexProc->Click();
    EXPECT_EQ(d.lblProc->text(), "");
    EXPECT_EQ(value(d.chkProcName), 1);

    d.MSHFlexProc->setCol(1);  // the procedure's name
    clickRow(*d.MSHFlexProc, 0, "365.1");
    EXPECT_EQ(d.lblProc->text(), "365.1");
    // A real pick unticks the search mode, which also makes the search button unavailable again.
    EXPECT_EQ(value(d.chkProcName), 0);
    EXPECT_FALSE(d.cmdProcSearch->isEnabled());
}

TEST_F(DetailsPicks, AUnitClickWritesUnitsAndDetectionLimitUnitButNotFromThatColumn)
{
    REQUIRE_TEST_DATABASE();
    pickUnit("mg/l");
    EXPECT_EQ(details().lblUom->text(), "mg/l");
    EXPECT_TRUE(details().cmdUOMAll->isEnabled());
    clickCell(grid(), 3, Units);
    EXPECT_EQ(grid().TextMatrix(3, Units), "mg/l");
    EXPECT_EQ(grid().TextMatrix(3, DetectionLimitUom), "mg/l");
    EXPECT_EQ(grid().Col(), Units);

    // The detection-limit unit column is written only together with Units; a click in it alone
    // leaves the cell empty.
    clickCell(grid(), 2, DetectionLimitUom);
    EXPECT_EQ(grid().TextMatrix(2, DetectionLimitUom), "");
}

// One single-cell pick: pick sets up the form's tab, column is where the click goes, and written
// is the text expected in row 2.
struct CellPick {
    const char* name;
    std::function<void(frmCharacteristicDetails&)> pick;
    int column;
    QString written;
};

class CellPicks : public DetailsPicks, public ::testing::WithParamInterface<CellPick> {};

TEST_P(CellPicks, WriteTheOpenTabsValueIntoItsColumn)
{
    REQUIRE_TEST_DATABASE();
    GetParam().pick(details());
    clickCell(grid(), 2, GetParam().column);
    EXPECT_EQ(grid().TextMatrix(2, GetParam().column), GetParam().written);
    // Joining the three rows checks that rows 1 and 3 stay empty; written "Actual", for example,
    // must give "|Actual|".
    EXPECT_EQ(cells(grid(), GetParam().column).join('|'), "|" + GetParam().written + "|");
}

// Each case names its test. Together they show that only the open tab's value is written, that
// typed text counts for one cell, and that an untouched option writes its default.
INSTANTIATE_TEST_SUITE_P(
    Cases, CellPicks,
    ::testing::Values(
        CellPick{"ValueTypeUntouchedIsActual", [](auto& d) { setValue(d.chkValue, 1); }, ValueType, "Actual"},
        CellPick{"ValueTypeCalculated",
                 [](auto& d) {
                     setValue(d.chkValue, 1);
                     // Clicking the option changes the value type from its default "Actual".
                     d.optCalculated->click();
                 },
                 ValueType, "Calculated"},
        CellPick{"WeightNoneIsAnEmptyCell",
                 [](auto& d) {
                     setValue(d.chkWeight, 1);
                     d.optNone->click();
                 },
                 WeightBasis, ""},
        CellPick{"WeightAshFreeDry",
                 [](auto& d) {
                     setValue(d.chkWeight, 1);
                     d.optAshFree->click();
                 },
                 WeightBasis, "Ash-free Dry"},
        CellPick{"FractionWithNothingPickedOrTyped", [](auto& d) { setValue(d.chkFraction, 1); }, Fraction, ""},
        CellPick{"FractionTypedWithoutAPick",
                 [](auto& d) {
                     setValue(d.chkFraction, 1);
                     // The blanks around typed text are dropped, so "  Total " is written as
                     // "Total".
                     d.cmbFraction->setEditText("  Total ");
                 },
                 Fraction, "Total"},
        CellPick{"StatisticTypedAfterAPickIsWhatIsWritten",
                 [](auto& d) {
                     setValue(d.chkStat, 1);
                     pickEntry(*d.cmbStatistic, "Mean");
                     // For a single cell the typed text wins over the earlier pick; the all-rows
                     // button behaves otherwise, see AllRowsButtons.
                     d.cmbStatistic->setEditText("Mode");
                 },
                 StatType, "Mode"},
        CellPick{"Temperature",
                 [](auto& d) {
                     setValue(d.chkTemperature, 1);
                     pickEntry(*d.cmbTemperature, "25 deg C");
                 },
                 TempBasis, "25 deg C"},
        CellPick{"Duration",
                 [](auto& d) {
                     setValue(d.chkDuration, 1);
                     pickEntry(*d.cmbDuration, "24 Hour");
                 },
                 Duration, "24 Hour"},
        CellPick{"Lab",
                 [](auto& d) {
                     setValue(d.chkLab, 1);
                     pickEntry(*d.cmbLab, "STATE-LAB1");
                 },
                 Lab, "STATE-LAB1"},
        CellPick{"LabPickedWhileTheStatisticTabIsOpen",
                 [](auto& d) {
                     setValue(d.chkLab, 1);
                     pickEntry(*d.cmbLab, "LWLAB");
                     // Opening the statistic tab after the lab pick makes the click write the
                     // statistic tab's value, so the lab column stays empty.
                     setValue(d.chkStat, 1);
                 },
                 Lab, ""},
        CellPick{"StatisticWithoutAPick", [](auto& d) { setValue(d.chkStat, 1); }, StatType, ""},
        CellPick{"NoTabOpen", [](auto& d) { d.lblValue->setText("Actual"); }, ValueType, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DetailsPicks, ListPicksEnableTheirAllRowsButtonsButTypedTextDoesNot)
{
    REQUIRE_TEST_DATABASE();
    frmCharacteristicDetails& d = details();
    // Typed text alone leaves the all-rows button unavailable; only a pick from the list enables
    // it.
    d.cmbFraction->setEditText("Total");
    EXPECT_FALSE(d.cmdFractionAll->isEnabled());
    pickEntry(*d.cmbFraction, "Dissolved");
    EXPECT_TRUE(d.cmdFractionAll->isEnabled());

    pickEntry(*d.cmbStatistic, "Mean");
    pickEntry(*d.cmbTemperature, "4 deg C");
    pickEntry(*d.cmbDuration, "1 Hour");
    // Each pick also copies its text into the tab's label.
    EXPECT_EQ(d.lblStatistic->text(), "Mean");
    EXPECT_EQ(d.lblTemperature->text(), "4 deg C");
    EXPECT_EQ(d.lblDuration->text(), "1 Hour");
    for (QPushButton* button : {d.cmdStatYes, d.cmdTemperatureYes, d.cmdDurationYes})
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
}

TEST_F(DetailsPicks, HeadingsAndNamesTakeNoPick)
{
    REQUIRE_TEST_DATABASE();
    pickUnit("mg/l");
    clickCell(grid(), 0, Units);
    EXPECT_EQ(grid().TextMatrix(0, Units), "Units");
    EXPECT_EQ(grid().TextMatrix(0, DetectionLimitUom), "Detection Limit UOM");
    clickCell(grid(), 1, Name);
    EXPECT_EQ(grid().TextMatrix(1, Name), "pH");
}

TEST_F(DetailsPicks, AllRowsButtonsFillTheirColumnsInEveryRowEvenWithoutAName)
{
    REQUIRE_TEST_DATABASE();
    frmCharacteristicDetails& d = details();
    // Row 3 loses its name, yet the all-rows buttons still write into it.
    grid().setTextMatrix(3, Name, "");
    const QStringList three = {"", "", ""};
    auto all = [](const QString& value) { return QStringList({value, value, value}); };

    pickProcedure("USGS", "i-1586-85");
    QTest::mouseClick(d.cmdProcAll, Qt::LeftButton);
    EXPECT_EQ(cells(grid(), ProcedureName), all("i-1586-85"));
    EXPECT_EQ(cells(grid(), ProcedureSource), all("USGS"));
    // After an all-rows fill the current cell is the last row, in the second of the two columns
    // written.
    EXPECT_EQ(grid().Row(), 3);
    EXPECT_EQ(grid().Col(), ProcedureSource);

    pickUnit("ug/l");
    QTest::mouseClick(d.cmdUOMAll, Qt::LeftButton);
    EXPECT_EQ(cells(grid(), Units), all("ug/l"));
    EXPECT_EQ(cells(grid(), DetectionLimitUom), all("ug/l"));
    EXPECT_EQ(grid().Col(), DetectionLimitUom);

    d.cmbFraction->setEditText(" Dissolved ");
    // With nothing picked yet the button is unavailable, so this click writes nothing despite the
    // typed text.
    QTest::mouseClick(d.cmdFractionAll, Qt::LeftButton);  // still unavailable: nothing picked
    EXPECT_EQ(cells(grid(), Fraction), three);
    pickEntry(*d.cmbFraction, "Total");
    d.cmbFraction->setEditText(" Dissolved ");
    QTest::mouseClick(d.cmdFractionAll, Qt::LeftButton);
    // After a pick the button writes the edited text trimmed, so " Dissolved " becomes "Dissolved"
    // in every row.
    EXPECT_EQ(cells(grid(), Fraction), all("Dissolved"));

    setValue(d.chkValue, 1);
    d.optEstimated->click();
    QTest::mouseClick(d.cmdValueYes, Qt::LeftButton);
    EXPECT_EQ(cells(grid(), ValueType), all("Estimated"));

    pickEntry(*d.cmbStatistic, "Maximum");
    d.cmbStatistic->setEditText("typed");
    QTest::mouseClick(d.cmdStatYes, Qt::LeftButton);
    // Unlike a single-cell pick, the statistic all-rows button writes the picked "Maximum", not
    // the typed text.
    EXPECT_EQ(cells(grid(), StatType), all("Maximum"));

    d.optDry->click();
    QTest::mouseClick(d.cmdWeightYes, Qt::LeftButton);
    EXPECT_EQ(cells(grid(), WeightBasis), all("Dry"));
    d.optNone->click();
    QTest::mouseClick(d.cmdWeightYes, Qt::LeftButton);
    // The None option empties the weight column in every row.
    EXPECT_EQ(cells(grid(), WeightBasis), three);

    pickEntry(*d.cmbTemperature, "20 deg C");
    QTest::mouseClick(d.cmdTemperatureYes, Qt::LeftButton);
    EXPECT_EQ(cells(grid(), TempBasis), all("20 deg C"));
    pickEntry(*d.cmbDuration, "48 Hour");
    QTest::mouseClick(d.cmdDurationYes, Qt::LeftButton);
    EXPECT_EQ(cells(grid(), Duration), all("48 Hour"));
    pickEntry(*d.cmbLab, "LWLAB");
    QTest::mouseClick(d.cmdLab, Qt::LeftButton);
    EXPECT_EQ(cells(grid(), Lab), all("LWLAB"));
    EXPECT_EQ(grid().Row(), 3);
    EXPECT_EQ(grid().Col(), Lab);
    // The heading row is never overwritten by an all-rows fill.
    EXPECT_EQ(grid().TextMatrix(0, Lab), "Lab");
}

TEST_F(DetailsPicks, TheStatisticButtonFirstEmptiesTheColumnAndAGridWithoutRowsStaysAsItIs)
{
    REQUIRE_TEST_DATABASE();
    frmCharacteristicDetails& d = details();
    grid().setTextMatrix(2, StatType, "Mean");
    // The statistic button is available with nothing picked, and then it empties the column, as
    // row 2's "Mean" shows.
    ASSERT_TRUE(d.cmdStatYes->isEnabled());
    QTest::mouseClick(d.cmdStatYes, Qt::LeftButton);
    EXPECT_EQ(cells(grid(), StatType), QStringList({"", "", ""}));

    // Only the heading row is left, so the fill has no rows to write; it still moves the current
    // column to Fraction.
    grid().setRows(1);
    grid().setCol(Units);
    pickEntry(*d.cmbFraction, "Total");
    QTest::mouseClick(d.cmdFractionAll, Qt::LeftButton);
    EXPECT_EQ(grid().Rows(), 1);
    EXPECT_EQ(grid().TextMatrix(0, Fraction), "Fraction");
    EXPECT_EQ(grid().Col(), Fraction);
}

// --- Typing into the details grid -------------------------------------------------

TEST_F(DetailsPicks, DeleteInAProcedureNameAlsoEmptiesItsSource)
{
    REQUIRE_TEST_DATABASE();
    pickProcedure("EPA", "150.1");
    // Fills every row with EPA and 150.1 first, so it can be seen which cells the deletes empty.
    QTest::mouseClick(details().cmdProcAll, Qt::LeftButton);
    grid().setTextMatrix(2, Units, "mg/l");

    grid().setRow(2);
    grid().setCol(ProcedureName);
    // Shift+Delete in a procedure name empties the name and its source in that row and moves to
    // the source column; other rows keep their values.
    QTest::keyClick(&grid(), Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(grid().TextMatrix(2, ProcedureName), "");
    EXPECT_EQ(grid().TextMatrix(2, ProcedureSource), "");
    EXPECT_EQ(grid().Col(), ProcedureSource);
    EXPECT_EQ(grid().TextMatrix(1, ProcedureName), "150.1");

    grid().setCol(Units);
    // Delete in any other column empties only that cell; row 3's procedure source stays "EPA".
    QTest::keyClick(&grid(), Qt::Key_Delete);
    EXPECT_EQ(grid().TextMatrix(2, Units), "");
    EXPECT_EQ(grid().TextMatrix(2, ProcedureName), "");
    EXPECT_EQ(grid().TextMatrix(3, ProcedureSource), "EPA");
}

TEST_F(DetailsPicks, TypingIsFreeTextAndAPickedValueCanBeCorrectedAtOnce)
{
    REQUIRE_TEST_DATABASE();
    typeInto(1, DetectionLimit, "0.05");
    EXPECT_EQ(grid().TextMatrix(1, DetectionLimit), "0.05");
    // Backspace removes the last character typed, leaving "0.0".
    QTest::keyClick(&grid(), Qt::Key_Backspace);
    EXPECT_EQ(grid().TextMatrix(1, DetectionLimit), "0.0");

    // The source column takes free text that matches no source in the list.
    typeInto(2, ProcedureSource, "MY SOURCE");
    EXPECT_EQ(grid().TextMatrix(2, ProcedureSource), "MY SOURCE");

    pickUnit("mg/l");
    clickCell(grid(), 3, Units);
    // Typing right after a pick appends to the picked text.
    QTest::keyClicks(&grid(), "x");
    EXPECT_EQ(grid().TextMatrix(3, Units), "mg/lx");
    // Return on the last row does not move off it.
    QTest::keyClick(&grid(), Qt::Key_Return);
    EXPECT_EQ(grid().Row(), 3);  // the last row
    EXPECT_EQ(grid().Col(), Units);
}

TEST_F(DetailsPicks, TheListsStartWithNothingChosen)
{
    REQUIRE_TEST_DATABASE();
    frmCharacteristicDetails& d = details();
    // Each list is filled but has no current entry, so nothing is picked until the user chooses.
    for (QComboBox* list : {d.cmbFraction, d.cmbStatistic, d.cmbTemperature, d.cmbDuration}) {
        EXPECT_GT(list->count(), 0) << list->objectName().toStdString();
        EXPECT_EQ(list->currentIndex(), -1) << list->objectName().toStdString();
        EXPECT_EQ(list->currentText(), "") << list->objectName().toStdString();
    }
}

TEST_F(DetailsPicks, AnyClickOnTheLabListTakesItsText)
{
    REQUIRE_TEST_DATABASE();
    frmCharacteristicDetails& d = details();
    d.show();
    setValue(d.chkLab, 1);
    // The click opens the list's popup, which hidePopup closes again so the next click acts the
    // same way.
    QTest::mouseClick(d.cmbLab, Qt::LeftButton);
    d.cmbLab->hidePopup();
    EXPECT_EQ(d.lblLab->text(), "");  // no lab chosen takes nothing
    EXPECT_FALSE(d.cmdLab->isEnabled());
    // Once the list holds text, a click copies it into the label and enables the lab button.
    d.cmbLab->setText("LWLAB");
    QTest::mouseClick(d.cmbLab, Qt::LeftButton);
    d.cmbLab->hidePopup();
    EXPECT_EQ(d.lblLab->text(), "LWLAB");
    EXPECT_TRUE(d.cmdLab->isEnabled());
}

// A user's click on a cell at the place the details grid shows it.
static void clickShownCell(MSFlexGrid& grid, int row, int col)
{
    // A small screen may show the cell only after scrolling to it, as a user would.
    grid.scrollTo(grid.model()->index(std::max(row, grid.FixedRows()), std::max(col, grid.FixedCols())));
    // Lets the scrolling take effect before the cell's rectangle is measured.
    QCoreApplication::processEvents();
    const QRect cell = grid.cellRect(row, col);
    // An empty rectangle means the cell is still not in sight, and no click could reach it.
    ASSERT_FALSE(cell.isEmpty()) << row << "," << col;
    // Whichever child widget lies at the cell's centre gets the click, as it would from a user;
    // the grid itself is used when no child is there.
    QWidget* target = grid.childAt(cell.center());
    if (!target)
        target = &grid;
    // The point is mapped from grid coordinates into the target's own coordinates.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&grid, cell.center()));
}

TEST_F(DetailsPicks, HeadingsAndNamesNeverBecomeCurrentSoNothingTypedIsLost)
{
    REQUIRE_TEST_DATABASE();
    details().show();
    // Clicks at cell positions need the window to be shown on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&details(), waitLeftMs()));
    // Typing before any click goes into the first detail cell.
    QTest::keyClicks(&grid(), "a");
    EXPECT_EQ(grid().TextMatrix(1, ProcedureSource), "a");

    clickShownCell(grid(), 2, DetectionLimit);
    QTest::keyClicks(&grid(), "1");
    clickShownCell(grid(), 0, Units);
    clickShownCell(grid(), 3, Name);
    clickShownCell(grid(), 0, Name);
    // The clicks on headings and names did not change the current cell, so "2" is appended to the
    // "1" in row 2, giving "12".
    QTest::keyClicks(&grid(), "2");
    EXPECT_EQ(grid().Row(), 2);
    EXPECT_EQ(grid().Col(), DetectionLimit);
    EXPECT_EQ(grid().TextMatrix(2, DetectionLimit), "12");
    EXPECT_EQ(grid().TextMatrix(0, Units), "Units");
    EXPECT_EQ(grid().TextMatrix(3, Name), "DO");
    EXPECT_EQ(grid().TextMatrix(0, Name), "Name");
}

TEST_F(DetailsPicks, TheNameColumnStaysInSightWhenTheGridScrollsRight)
{
    REQUIRE_TEST_DATABASE();
    // A narrow window makes the grid scroll sideways.
    details().resize(700, 600);
    details().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&details(), waitLeftMs()));
    grid().horizontalScrollBar()->setValue(grid().horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    ASSERT_FALSE(grid().cellRect(2, DetectionLimitUom).isEmpty());
    // The procedure source column has scrolled out of sight.
    EXPECT_TRUE(grid().cellRect(2, ProcedureSource).isEmpty());
    const QRect name = grid().cellRect(2, Name);
    ASSERT_FALSE(name.isEmpty());
    // The Name cell is still drawn, left of the last column, so it stays put while the other
    // columns scroll.
    EXPECT_LT(name.right(), grid().cellRect(2, DetectionLimitUom).left());
    clickShownCell(grid(), 2, Name);
    // A click on a shown Name cell does not make it current.
    EXPECT_NE(grid().Col(), Name);
}

// A click that writes a pick into the clicked row also writes a cell beside it; the grid stays
// where the user sees it all the same.
TEST_F(DetailsPicks, AClickThatWritesAPickLeavesTheGridWhereItWas)
{
    REQUIRE_TEST_DATABASE();
    details().resize(700, 600);
    details().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&details(), waitLeftMs()));
    QScrollBar& across = *grid().horizontalScrollBar();
    // The test needs sideways scrolling; with room for every column it would prove nothing.
    ASSERT_GT(across.maximum(), 0);
    // firstShownColumn is the column to be first in sight after Name once scrolled; clicked is the
    // cell clicked in row 2, and alsoWritten is the column the same pick writes beside it.
    const struct {
        const char* name;
        std::function<void()> pick;
        int firstShownColumn;
        int clicked;
        int alsoWritten;
    } cases[] = {
        {"a unit at the start", [this] { pickUnit("mg/l"); }, ProcedureSource, Units, DetectionLimitUom},
        {"a procedure with its source scrolled away", [this] { pickProcedure("EPA", "150.1"); }, ProcedureName,
         ProcedureName, ProcedureSource},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.pick();
        // Each case starts from the top row, scrolled fully left.
        grid().setTopRow(1);
        across.setValue(0);
        // Scrolls right one step at a time until every column before firstShownColumn is out of
        // sight, or the scroll bar is at its end. For the unit case the loop runs no steps,
        // because firstShownColumn is ProcedureSource.
        for (int col = ProcedureSource; col < c.firstShownColumn; ++col)
            while (!grid().cellRect(2, col).isEmpty() && across.value() < across.maximum())
                across.setValue(across.value() + 1);
        QCoreApplication::processEvents();
        // The scroll position before the click, which the click must not change.
        const int scrolled = across.value();
        const QRect clicked = grid().cellRect(2, c.clicked);
        ASSERT_FALSE(clicked.isEmpty());
        ASSERT_EQ(clicked.size(), grid().visualRect(grid().model()->index(2, c.clicked)).size());  // wholly in sight

        clickShownCell(grid(), 2, c.clicked);
        // The view brings a clicked cell into sight a moment after the click.
        QTest::qWait(QApplication::doubleClickInterval() + 200);
        EXPECT_FALSE(grid().TextMatrix(2, c.alsoWritten).isEmpty());
        EXPECT_EQ(grid().Col(), c.clicked);
        // The write into the column beside the clicked cell must not scroll the grid, even when
        // that column is out of sight.
        EXPECT_EQ(across.value(), scrolled);
        EXPECT_EQ(grid().cellRect(2, c.clicked), clicked);
        EXPECT_FALSE(grid().cellRect(0, c.firstShownColumn).isEmpty());
    }
}

// --- Pick lists keep their heading row in sight -----------------------------------

// The text a user sees at a point of a grid, whichever of its parts draws that point.
static QString textShownAt(QWidget& grid, QPoint at)
{
    // childAt returns the deepest widget at the point, which for a cell is an item view's
    // viewport.
    QWidget* cells = grid.childAt(at);
    auto* view = cells ? qobject_cast<QAbstractItemView*>(cells->parentWidget()) : nullptr;
    // Points on headers, scroll bars or anything but a view's viewport give empty text.
    if (!view || cells != view->viewport())
        return {};
    // The point is mapped into the viewport's coordinates, and the model text of the index there
    // is returned.
    return view->indexAt(cells->mapFrom(&grid, at)).data().toString();
}

static void wheelDown(QAbstractItemView& list, int steps)
{
    const QPoint at = list.viewport()->rect().center();
    for (int i = 0; i < steps; ++i) {
        // An angle delta of -120 is one standard wheel step downward; an empty pixel delta leaves
        // the scroll to the angle.
        QWheelEvent wheel(at, list.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // The event is delivered at once to the viewport, where item views handle wheel scrolling.
        QCoreApplication::sendEvent(list.viewport(), &wheel);
    }
}

struct ListScroll {
    const char* name;
    std::function<void(QAbstractItemView&)> scroll;
    // Lets gtest print a case by its name instead of its bytes.
    friend void PrintTo(const ListScroll& c, std::ostream* out) { *out << c.name; }
};

class PickListScrolls : public DetailsPicks, public ::testing::WithParamInterface<ListScroll> {};

TEST_P(PickListScrolls, KeepTheHeadingRowInSight)
{
    REQUIRE_TEST_DATABASE();
    frmCharacteristicDetails& d = details();
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, waitLeftMs()));
    setValue(d.chkUOM, 1);
    d.txtUOM->setText("%");
    QTest::mouseClick(d.cmdUOMSearch, Qt::LeftButton);
    MSHFlexGrid& list = *d.MSHFlexUOM;
    // Sixteen rows are more than the list shows, so it can scroll.
    ASSERT_EQ(list.Rows(), 16);
    QCoreApplication::processEvents();

    GetParam().scroll(list);
    QCoreApplication::processEvents();
    ASSERT_GT(list.verticalScrollBar()->value(), 0);  // the rows did scroll
    // Three pixels inside the frame lands on the top-left cell as drawn, where the heading row
    // starts.
    const int top = list.frameWidth() + 3;
    const int left = list.frameWidth() + 3;
    // After scrolling, the heading texts are still what the top of the list shows.
    EXPECT_EQ(textShownAt(list, {left, top}).toStdString(), "SHORT_FORM_NAME");
    EXPECT_EQ(textShownAt(list, {left + list.columnWidth(0), top}).toStdString(), "DESCRIPTION_TEXT");
    // Below the heading the scrolled rows follow, the current one in sight.
    const QString below = textShownAt(list, {left, top + list.rowHeight(1)});
    EXPECT_FALSE(below.isEmpty());
    // The row under the heading is no longer the first data row, so the rows did move beneath it.
    EXPECT_NE(below, list.TextMatrix(1, 0));
    const QModelIndex current = list.currentIndex();
    // A wheel scroll does not move the current row, so this check runs only when there is one.
    if (current.isValid()) {
        const QPoint at = list.viewport()->mapTo(&list, list.visualRect(current).center());
        EXPECT_EQ(textShownAt(list, at).toStdString(), current.data().toString().toStdString());
    }
}

// The wheel case scrolls without changing the current row; the keyboard cases move the current
// row, by twelve single steps or by a Down press followed by a page or end key.
INSTANTIATE_TEST_SUITE_P(ByWheelAndKeyboard, PickListScrolls,
                         ::testing::Values(ListScroll{"ThreeWheelSteps",
                                                      [](QAbstractItemView& list) { wheelDown(list, 3); }},
                                           ListScroll{"ArrowKeys",
                                                      [](QAbstractItemView& list) {
                                                          for (int i = 0; i < 12; ++i)
                                                              QTest::keyClick(&list, Qt::Key_Down);
                                                      }},
                                           ListScroll{"PageDown",
                                                      [](QAbstractItemView& list) {
                                                          QTest::keyClick(&list, Qt::Key_Down);
                                                          QTest::keyClick(&list, Qt::Key_PageDown);
                                                      }},
                                           ListScroll{"CtrlEnd",
                                                      [](QAbstractItemView& list) {
                                                          QTest::keyClick(&list, Qt::Key_Down);
                                                          QTest::keyClick(&list, Qt::Key_End, Qt::ControlModifier);
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Saving ---------------------------------------------------------------------

class SavingDetails : public DetailsPicks {
protected:
    // The path as the form names it; host() turns such a path into the place on disk, which QFile
    // and QDir calls here need.
    static inline const QString lakesFile = QStringLiteral("c:\\marrowfen\\characteristics\\lakes.txt");

    void save() { QTest::mouseClick(details().cmdSave, Qt::LeftButton); }
    void yes() { QTest::mouseClick(details().cmdYes, Qt::LeftButton); }

    // The lines of a details file: each cell at its column, blanks up to the next, CR LF.
    static QByteArray detailsLines(const QList<QStringList>& rows)
    {
        // Twelve widths pad cells 0 to 11; cell 12 is appended without padding, then CR LF. "pH",
        // for example, becomes "pH" followed by 57 blanks.
        const int widths[] = {59, 14, 18, 10, 10, 15, 18, 12, 18, 10, 10, 15};
        QByteArray bytes;
        for (const QStringList& row : rows) {
            QString line;
            for (int i = 0; i < 12; ++i)
                line += row.value(i).leftJustified(widths[i], u' ');
            bytes += line.toLatin1() + row.value(12).toLatin1() + "\r\n";
        }
        return bytes;
    }
};

// Each case sets up the grid's names, clicks Save, and checks whether the confirmation or the
// error panel appears.
TEST_F(SavingDetails, SaveAsksForConfirmationAsSoonAsOneCharacteristicHasAName)
{
    REQUIRE_TEST_DATABASE();
    const struct {
        const char* name;
        QStringList names;
        bool confirm;
        bool error;
    } cases[] = {
        {"all named", {"pH", "Temp", "DO"}, true, false},
        {"first unnamed", {"", "Temp", ""}, true, false},
        {"blank names only", {"", "  ", ""}, false, true},
        {"no characteristic rows", {}, false, false},
    };
    frmCharacteristicDetails& d = details();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both panels are hidden between cases, so each case's result is its own.
        d.frameSaveConfirm->hide();
        d.frameError->hide();
        // The row count is the names plus the heading row.
        grid().setRows(int(c.names.size()) + 1);
        for (int i = 0; i < c.names.size(); ++i)
            grid().setTextMatrix(i + 1, Name, c.names.at(i));
        save();
        EXPECT_EQ(!d.frameSaveConfirm->isHidden(), c.confirm);
        EXPECT_EQ(!d.frameError->isHidden(), c.error);
        EXPECT_TRUE(d.cmdSave->isEnabled());
    }
    // Close hides the error panel; No hides the confirmation and writes nothing.
    QTest::mouseClick(d.cmdClose, Qt::LeftButton);
    EXPECT_TRUE(d.frameError->isHidden());
    grid().setRows(2);
    grid().setTextMatrix(1, Name, "pH");
    save();
    QTest::mouseClick(d.cmdNo, Qt::LeftButton);
    EXPECT_TRUE(d.frameSaveConfirm->isHidden());
    // Answering No writes nothing, and not even the folder is created.
    EXPECT_FALSE(QFile::exists(host("c:\\marrowfen\\characteristics")));
}

TEST_F(SavingDetails, YesWritesTheGridOfANewConfigurationByteForByteAndStartsOver)
{
    REQUIRE_TEST_DATABASE();
    frmCharacteristicDetails& d = details();
    chooser().txtFileName->setText("lakes");
    d.lblFileName->setText("lakes");

    pickProcedure("USGS", "i-1586-85");
    QTest::mouseClick(d.cmdProcAll, Qt::LeftButton);
    // Unticking returns to the sources, so a second source and procedure can be picked.
    setValue(d.chkProc, 0);
    pickProcedure("EPA", "150.1");
    // Row 1 takes EPA 150.1 over the USGS values that the all-rows button gave it.
    clickCell(grid(), 1, ProcedureName);
    pickUnit("mg/l");
    QTest::mouseClick(d.cmdUOMAll, Qt::LeftButton);
    // A unit click writes both unit columns, so row 1 ends with "None" in Units and in the
    // detection-limit unit.
    clickRow(*d.MSHFlexUOM, 0, "None");
    clickCell(grid(), 1, Units);
    setValue(d.chkFraction, 1);
    pickEntry(*d.cmbFraction, "Dissolved");
    clickCell(grid(), 3, Fraction);
    setValue(d.chkValue, 1);
    // The button fills every row with the default "Actual"; the next pick changes only row 2 to
    // "Estimated".
    QTest::mouseClick(d.cmdValueYes, Qt::LeftButton);
    d.optEstimated->click();
    clickCell(grid(), 2, ValueType);
    setValue(d.chkWeight, 1);
    d.optAshFree->click();
    // Ash-free Dry goes into every row, then None empties row 1 alone.
    QTest::mouseClick(d.cmdWeightYes, Qt::LeftButton);
    d.optNone->click();
    clickCell(grid(), 1, WeightBasis);
    setValue(d.chkStat, 1);
    pickEntry(*d.cmbStatistic, "Mean");
    clickCell(grid(), 2, StatType);
    setValue(d.chkTemperature, 1);
    pickEntry(*d.cmbTemperature, "25 deg C");
    QTest::mouseClick(d.cmdTemperatureYes, Qt::LeftButton);
    setValue(d.chkDuration, 1);
    pickEntry(*d.cmbDuration, "24 Hour");
    clickCell(grid(), 3, Duration);
    setValue(d.chkLab, 1);
    pickEntry(*d.cmbLab, "LWLAB");
    QTest::mouseClick(d.cmdLab, Qt::LeftButton);
    typeInto(3, DetectionLimit, "0.2");

    save();
    ASSERT_FALSE(d.frameSaveConfirm->isHidden());
    typeInto(2, DetectionLimit, "1");  // after Save: Yes writes the grid as it stands then
    // Start-form state that Yes is expected to put back.
    forms().frmStart().frameFiles->show();
    forms().frmStart().mnuImport->setEnabled(false);
    yes();

    EXPECT_EQ(readFile(lakesFile),
              detailsLines({
                  {"pH", "EPA", "150.1", "None", "", "Actual", "", "", "25 deg C", "", "LWLAB", "", "None"},
                  {"Temperature, water", "USGS", "i-1586-85", "mg/l", "", "Estimated", "Mean", "Ash-free Dry",
                   "25 deg C", "", "LWLAB", "1", "mg/l"},
                  {"DO", "USGS", "i-1586-85", "mg/l", "Dissolved", "Actual", "", "Ash-free Dry", "25 deg C",
                   "24 Hour", "LWLAB", "0.2", "mg/l"},
              }));
    frmStart& start = forms().frmStart();
    // After the write the details form closes and the start form is shown with its file panel
    // hidden and its menus available.
    EXPECT_TRUE(d.isHidden());
    EXPECT_FALSE(start.isHidden());
    EXPECT_TRUE(start.frameFiles->isHidden());
    EXPECT_TRUE(start.mnuImport->isEnabled());
    EXPECT_TRUE(start.mnuPreferences->isEnabled());
    EXPECT_TRUE(start.mnuFiles->menuAction()->isEnabled());
    EXPECT_EQ(value(start.chkPreferences), 0);
    EXPECT_EQ(d.noticeText(), "");
}

TEST_F(SavingDetails, YesLeavesTheScreenAtItsStartButForTheGridAndTheProcedureTab)
{
    REQUIRE_TEST_DATABASE();
    frmCharacteristicDetails& d = details();
    chooser().txtFileName->setText("lakes");
    pickUnit("mg/l");
    // Sets one value on many tabs, so that the checks after Yes show everything that is reset.
    pickProcedure("EPA", "150.1");  // the procedure tab stays open
    d.txtSearch->setText("1");
    setValue(d.chkProcName, 1);
    d.txtUOM->setText("mg");
    d.optCalculated->click();
    d.optWet->click();
    pickEntry(*d.cmbLab, "LWLAB");
    pickEntry(*d.cmbFraction, "Total");
    pickEntry(*d.cmbStatistic, "Mean");
    setValue(d.chkBack, 1);
    save();
    yes();

    EXPECT_EQ(value(d.chkProc), 1);
    for (QCheckBox* box : {d.chkUOM, d.chkFraction, d.chkValue, d.chkStat, d.chkWeight, d.chkTemperature,
                           d.chkDuration, d.chkLab, d.chkProcId, d.chkProcName, d.chkBack})
        EXPECT_EQ(value(box), 0) << box->objectName().toStdString();
    for (QGroupBox* panel : {d.frameSaveConfirm, d.frameError, d.frameProcedure})
        EXPECT_TRUE(panel->isHidden()) << panel->objectName().toStdString();
    for (QLabel* label : {d.lblSource, d.lblProcSource, d.lblProc, d.lblUom, d.lblDuration, d.lblFraction, d.lblLab,
                          d.lblStatistic, d.lblTemperature})
        EXPECT_EQ(label->text(), "") << label->objectName().toStdString();
    EXPECT_EQ(d.txtSearch->text(), "");
    EXPECT_EQ(d.txtUOM->text(), "");
    EXPECT_EQ(d.lblValue->text(), "Actual");
    EXPECT_TRUE(d.optActual->isChecked());
    EXPECT_EQ(d.lblWeight->text(), "None");
    EXPECT_TRUE(d.optNone->isChecked());
    for (QPushButton* button : {d.cmdUOMSearch, d.cmdProcSearch, d.cmdUOMAll, d.cmdProcAll, d.cmdFractionAll,
                                d.cmdDurationYes, d.cmdLab, d.cmdStatYes, d.cmdTemperatureYes})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_TRUE(d.cmdValueYes->isEnabled());
    EXPECT_TRUE(d.cmdWeightYes->isEnabled());
    // After Yes the fraction list is empty while the statistic list keeps its entries, and the lab
    // list holds two.
    EXPECT_EQ(d.cmbFraction->count(), 0);
    EXPECT_GT(d.cmbStatistic->count(), 0);
    EXPECT_EQ(d.cmbLab->count(), 2);
    EXPECT_EQ(cells(grid(), Name), QStringList({"pH", "Temperature, water", "DO"}));
}

TEST_F(SavingDetails, AnEditedConfigurationIsWrittenUnderItsPickedNameReplacingTheOldFileWhole)
{
    REQUIRE_TEST_DATABASE();
    const QString lakeFile = QStringLiteral("c:\\marrowfen\\characteristics\\Lake.txt");
    // The old file is longer than the new one, so any leftover bytes would show up after the new
    // lines.
    writeFile(lakeFile, QByteArray(600, 'x') + "\r\n" + QByteArray(600, 'y') + "\r\n" + "z\r\n" + "w\r\n");
    chooser().txtFileName->clear();
    // With no typed name, the picked file's name decides where the save goes.
    chooser().lblSelectedFile->setText("Lake.txt");
    details().lblFileName->setText("Lake.txt");
    save();
    yes();
    // The grid keeps only its names, so each line is just a name followed by blanks.
    EXPECT_EQ(readFile(lakeFile), detailsLines({{"pH"}, {"Temperature, water"}, {"DO"}}));
    EXPECT_FALSE(forms().frmStart().isHidden());
}

TEST_F(SavingDetails, AValueTooWideForItsColumnIsReportedAndNothingIsWritten)
{
    REQUIRE_TEST_DATABASE();
    writeFile(lakesFile, "earlier\r\n");
    chooser().txtFileName->setText("lakes");
    // The file already holds "earlier", so it can be seen whether a refused save touched it.
    typeInto(2, DetectionLimit, "0.0000000000001234");  // 18 characters; the column holds 15
    save();
    yes();
    frmCharacteristicDetails& d = details();
    // The refused save leaves the earlier file as it was and the details form open.
    EXPECT_EQ(readFile(lakesFile), "earlier\r\n");
    EXPECT_FALSE(d.isHidden());
    EXPECT_TRUE(forms().frmStart().isHidden());
    // The notice names the row and the column heading of the value that does not fit.
    EXPECT_TRUE(d.noticeText().contains("Row 2")) << d.noticeText().toStdString();
    EXPECT_TRUE(d.noticeText().contains("Detection Limit")) << d.noticeText().toStdString();
    EXPECT_TRUE(d.frameSaveConfirm->isHidden());

    // Put right, the next Save and Yes go through.
    grid().setTextMatrix(2, DetectionLimit, "0.001");
    save();
    yes();
    EXPECT_TRUE(d.isHidden());
    // Only row 2 has a detection limit, at cell 11; every other cell is padded with blanks.
    EXPECT_EQ(readFile(lakesFile), detailsLines({{"pH"}, {"Temperature, water", "", "", "", "", "", "", "", "", "", "", "0.001"}, {"DO"}}));
}

TEST_F(SavingDetails, ASaveThatCannotWriteNamesTheFileAsTheUserSeesIt)
{
    REQUIRE_TEST_DATABASE();
    QDir().mkpath(host(lakesFile));  // a folder where the file should go
    chooser().txtFileName->setText("lakes");
    save();
    yes();
    const QString notice = details().noticeText();
    EXPECT_FALSE(details().isHidden());
    // The notice quotes the path in the form the user knows it, not the place on disk.
    EXPECT_TRUE(notice.contains("\"c:\\marrowfen\\characteristics\\lakes.txt\"")) << notice.toStdString();
    EXPECT_FALSE(notice.contains(root.path())) << notice.toStdString();
}

// A details file its user made read-only is not replaced: the save is refused with the notice.
TEST_F(SavingDetails, AReadOnlyDetailsFileIsNotReplaced)
{
    REQUIRE_TEST_DATABASE();
    writeFile(lakesFile, "earlier\r\n");
    chooser().txtFileName->setText("lakes");
    // The file goes to an unprivileged user, who may only read it.
    ASSERT_TRUE(giveToUnprivilegedUser(host(lakesFile), QFileDevice::ReadOwner | QFileDevice::ReadOther));
    // The folder is made writable for everyone, so it is the file's own permissions that stop the
    // replacement.
    ASSERT_TRUE(letEveryoneWriteIn(root.path(), QFileInfo(host(lakesFile)).path()));

    // Save and Yes run as that unprivileged user, and the notice they leave is returned.
    const QString notice = asUnprivilegedUser([this] {
        save();
        yes();
        return details().noticeText();
    });
    EXPECT_EQ(notice.toStdString(), QStringLiteral("The characteristic details were not saved in %1: %2")
                                        .arg(lakesFile, notWritableRefusal(lakesFile))
                                        .toStdString());
    EXPECT_EQ(readFile(lakesFile), "earlier\r\n");
    // No other file is left behind in the folder, hidden files included.
    EXPECT_EQ(QDir(QFileInfo(host(lakesFile)).path()).entryList(QDir::Files | QDir::Hidden), QStringList{"lakes.txt"});
}

// A name as long as a file name may be is saved like any other, over the file saved before.
TEST_F(SavingDetails, ANameAsLongAsAFileNameMayBeIsSaved)
{
    REQUIRE_TEST_DATABASE();
    // 251 letters plus ".txt" give a file name of 255 characters.
    const QString name(251, u'L');
    writeFile("c:\\marrowfen\\characteristics\\" + name + ".txt", "saved before\r\n");
    chooser().txtFileName->setText(name);
    grid().setRows(2);
    grid().setTextMatrix(1, Name, "pH");
    save();
    yes();
    EXPECT_EQ(details().noticeText(), "");
    // The save goes through without a notice and replaces the earlier content whole.
    EXPECT_EQ(readFile("c:\\marrowfen\\characteristics\\" + name + ".txt"), detailsLines({{"pH"}}));
}

TEST_F(SavingDetails, WithoutAConfigurationNameNothingIsWritten)
{
    REQUIRE_TEST_DATABASE();
    // With neither a typed nor a picked file name there is nowhere to save.
    chooser().txtFileName->clear();
    chooser().lblSelectedFile->clear();
    save();
    yes();
    EXPECT_FALSE(details().noticeText().isEmpty());
    EXPECT_FALSE(details().isHidden());
    // Nothing is written, and the characteristics folder is not created.
    EXPECT_FALSE(QFile::exists(host("c:\\marrowfen\\characteristics")));
}

}  // namespace
