// Every grid whose click records a choice follows the keyboard as well as the mouse: a key that
// moves the current cell runs the grid's click handler as a click on that cell does, and Space
// or Enter choose the current cell, so what the screen records is what is highlighted. A move
// made from code records nothing; the details grid, whose click writes a pick into the cell,
// writes nothing on a key move.

#include "characteristics/detailsroad.h"
#include "conversion/frmImportFileDisplay.h"
#include "mainwindow/frmStart.h"
#include "support/choosefile.h"
#include "support/gridmouse.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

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
        int row;  // the cell clicked first: a middle one, so that every key moves away from it
        int col;
        std::function<QString()> recorded;
        std::function<QString(const FrozenPaneView&)> highlighted;
    };

    // How the grid holds its current cell before the key: clicked, or entered by Tab with
    // nothing chosen.
    enum class Start { Clicked, TabbedIn };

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
             [this] { return forms().frmImportFileDisplay().lblColumn->text(); }, highlightedColumnNumber},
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
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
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
        {"Down", Qt::Key_Down, Start::Clicked},          {"Up", Qt::Key_Up, Start::Clicked},
        {"Page Down", Qt::Key_PageDown, Start::Clicked}, {"Page Up", Qt::Key_PageUp, Start::Clicked},
        {"Home", Qt::Key_Home, Start::Clicked},          {"End", Qt::Key_End, Start::Clicked},
        {"Left", Qt::Key_Left, Start::Clicked},          {"Right", Qt::Key_Right, Start::Clicked},
        {"Space", Qt::Key_Space, Start::TabbedIn},       {"Enter", Qt::Key_Return, Start::TabbedIn},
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

    EXPECT_EQ(allCells(grid()), written);
    clickGridCell(grid(), 2, units);
    EXPECT_EQ(grid().TextMatrix(2, units), unit) << "a click still writes";
}
