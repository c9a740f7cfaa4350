// Every grid whose click records a choice follows the keyboard as well as the mouse: a key that
// moves the current cell runs the grid's click handler as a click on that cell does, Space or
// Enter choose the current cell, and a press dragged to another cell chooses the cell it ends on
// (the chosen cell again when it ends back on it), so what the screen records is what is
// highlighted, and nothing else is. A right click, Tab and Shift+Tab choose
// nothing, and neither does a move made from code; the details grid, whose click writes a pick
// into the cell, writes nothing on a key move or a drag.

#include "characteristics/detailsroad.h"
#include "conversion/frmImportFileDisplay.h"
#include "mainwindow/frmStart.h"
#include "support/choosefile.h"
#include "support/gridmouse.h"
#include "support/testlimit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <functional>
#include <optional>

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class KeyboardGrids : public DetailsRoad {
protected:
    // A screen's grid and the choice the screen records from it.
    struct ChoiceGrid {
        const char* name;
        std::function<FrozenPaneView*()> open;  // the screen shown, the grid filled, nothing chosen
        int row;                                // the cell clicked first: a middle one, so that every key moves away from it
        int col;
        std::function<QString()> recorded;
        std::function<QString(const FrozenPaneView&)> highlighted;
        bool choosesColumns = false;  // its choice is a column: a drag goes across

        // The cell steps away from the one clicked first, down or across as the grid chooses.
        GridCell away(int steps) const { return choosesColumns ? GridCell{row, col + steps} : GridCell{row + steps, col}; }
        // The rows, or the columns, that show a highlight.
        std::set<int> highlightedLines(const FrozenPaneView& grid) const
        {
            return ::highlightedLines(grid, choosesColumns ? GridLines::Columns : GridLines::Rows);
        }
        std::set<int> clickedLine() const { return {choosesColumns ? col : row}; }
    };

    // How the grid holds its current cell before the key: clicked, or entered by Tab with
    // nothing chosen.
    enum class Start { Clicked,
                       TabbedIn };

    static QString highlightedName(const FrozenPaneView& grid, int col)
    {
        const int row = highlightedRow(grid);
        return row < 0 ? QString() : grid.model()->index(row, col).data().toString().trimmed();
    }
    static QString highlightedRowNumber(const FrozenPaneView& grid)
    {
        const int row = highlightedRow(grid);
        return row < 0 ? QString() : QString::number(row);
    }
    static QString highlightedColumnNumber(const FrozenPaneView& grid)
    {
        const int col = highlightedColumn(grid);
        return col < 0 ? QString() : QString::number(col);
    }

    std::vector<ChoiceGrid> choiceGrids()
    {
        return {
            {"settings step 2 procedures", [this] { return openProcedures(); }, 2, 1,
             [this] { return step2().lblSampleCollectionProcedureID->text(); },
             [](const FrozenPaneView& g) { return highlightedName(g, 0); }},
            {"details unit list", [this] { return openUnits(); }, 5, 1, [this] { return details().lblUom->text(); },
             [](const FrozenPaneView& g) { return highlightedName(g, 0); }},
            {"translation table", [this] { return openTranslationTable(); }, 2, 0,
             [this] { return translation().lblSelectedCharacteristic->text(); },
             [](const FrozenPaneView& g) { return highlightedName(g, 0); }},
            {"data grid, first row", [this] { return openRowSelection(); }, 4, 2,
             [this] { return forms().frmImportFileDisplay().lblRow->text(); }, highlightedRowNumber},
            {"data grid, results column", [this] { return openColumnAssignment(); }, 3, 2,
             [this] { return forms().frmImportFileDisplay().lblColumn->text(); }, highlightedColumnNumber, true},
        };
    }

    FrozenPaneView* openProcedures()
    {
        pickOrganization("LAKEWTCH");
        setValue(step1().chkSample, 1);
        setValue(step1().chkAir, 1);
        step1().cmdSave->click();
        return step2().MSHFlexSampleCollection;
    }

    FrozenPaneView* openUnits()
    {
        buildThree();
        setValue(details().chkUOM, 1);
        details().txtUOM->setText("%");
        QTest::mouseClick(details().cmdUOMSearch, Qt::LeftButton);
        return details().MSHFlexUOM;
    }

    FrozenPaneView* openTranslationTable()
    {
        translate({{"pH", ""},
                   {"Dissolved Oxygen", ""},
                   {"Water Temp C", ""},
                   {"Conductivity", ""},
                   {"Turbidity", ""},
                   {"Secchi", ""},
                   {"Lead", ""},
                   {"Zinc", ""}});
        translation().show();
        return translation().MSFlexChar;
    }

    // "View File =>" of a survey of twelve rows, "Yes", a KOV conversion, the output name saved and
    // the activity skipped: the screen asks for the category columns.
    frmImportFileDisplay& openColumnMapping()
    {
        QByteArray survey = "Station\tDate\tpH\tLead\tZinc\r\n";
        for (int i = 1; i <= 12; ++i)
            survey += "ST-" + QByteArray::number(i) + "\t06/14/2005\t7." + QByteArray::number(i % 10) + "\t0.8\t12\r\n";
        writeFile("c:\\data\\survey.txt", survey);
        frmStart& start = forms().frmStart();
        start.show();
        start.mnuImport_Click();
        chooseDataFile(start, QStringLiteral("c:\\data"), QStringLiteral("survey.txt"));
        QTest::mouseClick(start.cmdView, Qt::LeftButton);
        frmImportFileDisplay& screen = forms().frmImportFileDisplay();
        QTest::mouseClick(screen.cmdYes, Qt::LeftButton);
        setChosen(chooser().optKov, true);
        QTest::mouseClick(screen.cmdSave, Qt::LeftButton);
        QTest::mouseClick(screen.cmdActivitySkip, Qt::LeftButton);
        return screen;
    }

    FrozenPaneView* openColumnAssignment()
    {
        frmImportFileDisplay& screen = openColumnMapping();
        QTest::mouseClick(screen.cmdResults, Qt::LeftButton);
        return screen.MSFlexVantirIN;
    }

    FrozenPaneView* openRowSelection()
    {
        frmImportFileDisplay& screen = openColumnMapping();
        for (const auto& [category, col] :
             {std::pair{screen.cmdStation, 0}, std::pair{screen.cmdDate, 1}, std::pair{screen.cmdResults, 2}}) {
            QTest::mouseClick(category, Qt::LeftButton);
            clickGridCell(*screen.MSFlexVantirIN, 1, col);
        }
        QTest::mouseClick(screen.cmdContinue, Qt::LeftButton);
        EXPECT_FALSE(screen.frameRowSelection->isHidden());
        return screen.MSFlexVantirIN;
    }

    // The grid's window active and the grid entered by Tab, as a user reaches it from the keyboard.
    static void tabInto(FrozenPaneView& grid)
    {
        QWidget* window = grid.window();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, waitLeftMs()));
        grid.setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(grid.hasFocus());
    }

    static QStringList allCells(const MSFlexGrid& grid)
    {
        QStringList cells;
        for (int row = 0; row < grid.Rows(); ++row)
            for (int col = 0; col < grid.Cols(); ++col)
                cells << grid.TextMatrix(row, col);
        return cells;
    }

    // A fresh registry for every case, so that each starts from the screen as it opens.
    void startOver() { registry.reset(); }
};

TEST_F(KeyboardGrids, AKeyThatMovesTheCurrentCellOrChoosesItRecordsTheHighlightedCell)
{
    REQUIRE_TEST_DATABASE();
    struct Key {
        const char* name;
        int key;
        Start start;
    };
    const std::vector<Key> keys = {
        {"Down", Qt::Key_Down, Start::Clicked},
        {"Up", Qt::Key_Up, Start::Clicked},
        {"Page Down", Qt::Key_PageDown, Start::Clicked},
        {"Page Up", Qt::Key_PageUp, Start::Clicked},
        {"Home", Qt::Key_Home, Start::Clicked},
        {"End", Qt::Key_End, Start::Clicked},
        {"Left", Qt::Key_Left, Start::Clicked},
        {"Right", Qt::Key_Right, Start::Clicked},
        {"Space", Qt::Key_Space, Start::TabbedIn},
        {"Enter", Qt::Key_Return, Start::TabbedIn},
    };
    for (const ChoiceGrid& screen : choiceGrids()) {
        for (const Key& key : keys) {
            SCOPED_TRACE(std::string(screen.name) + ", " + key.name);
            startOver();
            FrozenPaneView* grid = screen.open();
            ASSERT_NE(grid, nullptr);
            ASSERT_EQ(screen.recorded(), "");
            if (key.start == Start::Clicked) {
                clickGridCell(*grid, screen.row, screen.col);
                ASSERT_NE(screen.recorded(), "");
                ASSERT_EQ(screen.recorded(), screen.highlighted(*grid));
            } else {
                tabInto(*grid);
            }

            QTest::keyClick(grid, Qt::Key(key.key));

            EXPECT_NE(screen.highlighted(*grid), "");
            EXPECT_EQ(screen.recorded(), screen.highlighted(*grid));
        }
    }
}

TEST_F(KeyboardGrids, AMoveFromCodeRecordsNothing)
{
    REQUIRE_TEST_DATABASE();
    for (const ChoiceGrid& screen : choiceGrids()) {
        SCOPED_TRACE(screen.name);
        startOver();
        FrozenPaneView* grid = screen.open();
        clickGridCell(*grid, screen.row, screen.col);
        const QString clicked = screen.recorded();

        grid->setCurrentIndex(grid->model()->index(screen.row + 1, screen.col + 1));
        grid->setCurrentIndex(grid->model()->index(1, 0));

        EXPECT_EQ(screen.recorded(), clicked);
    }
}

TEST_F(KeyboardGrids, TheDetailsGridWritesAPickOnlyWhereItIsClicked)
{
    REQUIRE_TEST_DATABASE();
    buildThree();
    setValue(details().chkUOM, 1);
    details().txtUOM->setText("deg");
    QTest::mouseClick(details().cmdUOMSearch, Qt::LeftButton);
    clickGridCell(*details().MSHFlexUOM, 1, 0);
    const QString unit = details().lblUom->text();
    ASSERT_NE(unit, "");
    constexpr int units = 3;
    clickGridCell(grid(), 1, units);
    ASSERT_EQ(grid().TextMatrix(1, units), unit);
    const QStringList written = allCells(grid());

    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Right,
                              Qt::Key_Left, Qt::Key_End, Qt::Key_Home})
        QTest::keyClick(&grid(), key);
    dragOverGridCells(grid(), {{1, units}, {2, units}, {3, units}});
    clickGridCell(grid(), 2, units, Qt::RightButton);

    EXPECT_EQ(allCells(grid()), written);
    clickGridCell(grid(), 2, units);
    EXPECT_EQ(grid().TextMatrix(2, units), unit) << "a click still writes";
}

TEST_F(KeyboardGrids, AMouseActionOrTabChoosesWhatItLeavesHighlighted)
{
    REQUIRE_TEST_DATABASE();
    enum class Outcome { ChoosesTheEndCell,
                         ChoosesTheChosenCellAgain,
                         ChangesNothing };
    struct Action {
        const char* name;
        std::function<void(FrozenPaneView&, const ChoiceGrid&)> act;  // on the grid with its cell clicked
        Outcome outcome;
        std::optional<int> endsSteps = {};  // the cell it ends on, in steps from the clicked one
    };
    const std::vector<Action> actions = {
        {"a press on one cell dragged over the clicked one to another",
         [](FrozenPaneView& g, const ChoiceGrid& s) { dragOverGridCells(g, {s.away(-1), s.away(0), s.away(1)}); },
         Outcome::ChoosesTheEndCell, 1},
        {"a press on another cell dragged off the grid",
         [](FrozenPaneView& g, const ChoiceGrid& s) { dragOverGridCells(g, {s.away(1), {-1, 0}}); },
         Outcome::ChoosesTheEndCell},
        {"a press on another cell dragged over a third back onto the chosen one",
         [](FrozenPaneView& g, const ChoiceGrid& s) { dragOverGridCells(g, {s.away(1), s.away(-1), s.away(0)}); },
         Outcome::ChoosesTheChosenCellAgain},
        {"a press on the chosen cell dragged away and back",
         [](FrozenPaneView& g, const ChoiceGrid& s) { dragOverGridCells(g, {s.away(0), s.away(1), s.away(0)}); },
         Outcome::ChoosesTheChosenCellAgain},
        {"a right click on another cell",
         [](FrozenPaneView& g, const ChoiceGrid& s) { clickGridCell(g, s.away(1).row, s.away(1).col, Qt::RightButton); },
         Outcome::ChangesNothing},
        {"a Ctrl+click on the chosen cell",
         [](FrozenPaneView& g, const ChoiceGrid& s) { clickGridCell(g, s.row, s.col, Qt::LeftButton, Qt::ControlModifier); },
         Outcome::ChangesNothing},
        {"Tab",
         [](FrozenPaneView& g, const ChoiceGrid&) {
             tabInto(g);
             QTest::keyClick(&g, Qt::Key_Tab);
             EXPECT_FALSE(g.hasFocus()) << "Tab leaves the grid";
         },
         Outcome::ChangesNothing},
        {"Shift+Tab",
         [](FrozenPaneView& g, const ChoiceGrid&) {
             tabInto(g);
             QTest::keyClick(&g, Qt::Key_Tab, Qt::ShiftModifier);
             EXPECT_FALSE(g.hasFocus()) << "Shift+Tab leaves the grid";
         },
         Outcome::ChangesNothing},
    };
    for (const ChoiceGrid& screen : choiceGrids()) {
        for (const Action& action : actions) {
            SCOPED_TRACE(std::string(screen.name) + ", " + action.name);
            startOver();
            FrozenPaneView* grid = screen.open();
            ASSERT_NE(grid, nullptr);
            clickGridCell(*grid, screen.row, screen.col);
            const QString clicked = screen.recorded();
            ASSERT_NE(clicked, "");
            ASSERT_EQ(screen.highlighted(*grid), clicked);
            QSignalSpy choices(grid, SIGNAL(Click()));

            action.act(*grid, screen);

            if (action.outcome != Outcome::ChoosesTheEndCell) {
                EXPECT_EQ(screen.recorded(), clicked);
                EXPECT_EQ(screen.highlightedLines(*grid), screen.clickedLine()) << "the chosen cell alone is highlighted";
                if (action.outcome == Outcome::ChoosesTheChosenCellAgain) {
                    EXPECT_EQ(choices.count(), 1) << "the release chooses the cell again";
                }
                continue;
            }
            // Off the grid the pointer still names a row or column beyond the ones in sight.
            if (action.endsSteps) {
                const GridCell end = screen.away(*action.endsSteps);
                if (screen.choosesColumns)
                    EXPECT_EQ(highlightedColumn(*grid), end.col);
                else
                    EXPECT_EQ(highlightedRow(*grid), end.row);
            }
            EXPECT_NE(screen.recorded(), clicked);
            EXPECT_EQ(screen.recorded(), screen.highlighted(*grid));
            EXPECT_EQ(screen.highlightedLines(*grid).size(), 1u) << "the chosen cell alone is highlighted";
        }
    }
}

// Step 1's organizations for a new configuration and step 2's lists after "Change =>" start with
// nothing highlighted.
TEST_F(KeyboardGrids, APickListsFirstChoiceIsHighlighted)
{
    REQUIRE_TEST_DATABASE();
    struct PickList {
        const char* name;
        std::function<FrozenPaneView*()> open;
        std::function<QString()> recorded;
    };
    const std::vector<PickList> lists = {
        {"settings step 1 organizations",
         [this] {
             logOn();
             step1().openForNewConfiguration(QStringLiteral("Lakes"));
             return step1().MSHFlexOrganization;
         },
         [this] { return step1().lblSelectedOrganization->text(); }},
        {"settings step 2 procedures after Change",
         [this] {
             FrozenPaneView* procedures = openProcedures();
             step2().cmdChange_Click();
             return procedures;
         },
         [this] { return step2().lblSampleCollectionProcedureID->text(); }},
    };
    struct Choice {
        const char* name;
        std::function<void(FrozenPaneView&)> choose;
    };
    const std::vector<Choice> choices = {
        {"a click", [](FrozenPaneView& g) { clickGridCell(g, 2, 0); }},
        {"a drag", [](FrozenPaneView& g) { dragOverGridCells(g, {{1, 0}, {2, 0}}); }},
        {"Space on the current cell", [](FrozenPaneView& g) {
             tabInto(g);
             QTest::keyClick(&g, Qt::Key_Space);
         }},
        {"the Down key", [](FrozenPaneView& g) {
             tabInto(g);
             QTest::keyClick(&g, Qt::Key_Down);
         }},
    };
    for (const PickList& list : lists) {
        for (const Choice& choice : choices) {
            SCOPED_TRACE(std::string(list.name) + ", " + choice.name);
            startOver();
            FrozenPaneView* grid = list.open();
            ASSERT_EQ(highlightedRow(*grid), -1);
            const QString before = list.recorded();

            choice.choose(*grid);

            EXPECT_NE(list.recorded(), before);
            EXPECT_EQ(highlightedName(*grid, 0), list.recorded());
        }
    }
}
