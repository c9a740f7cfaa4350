/*
 * Runs editCellByKey on every KeyPress the grid sends, as the details screen edits a grid, and
 * checks what each key does to the current cell's text and position. Text keys append to the cell,
 * Backspace drops its last character, Delete empties it, Enter moves one row down, and arrows,
 * Home, End and the page keys move within the cells that are not fixed. Keys without text are left
 * to the grid. The fixture keeps in used what editCellByKey returned for the last key.
 */
#include "platform/flexgrid.h"
#include "platform/incelledit.h"
#include "support/testlimit.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A grid of the details grid's shape, its keys edited the way the details screen edits them.
class InCellEditing : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid = new MSFlexGrid(&window, QStringLiteral("grid"), 6, 13);
        grid->setTabKeyNavigation(false);
        // The result of each key press lands in used, so a test reads whether the last key was
        // taken by the edit. The connection has the grid as its context and ends with it.
        QObject::connect(grid, &MSFlexGrid::KeyPress, grid, [this](QKeyEvent* event) { used = editCellByKey(*grid, event); });
        grid->setRow(1);
        // Row 1 is the first row under the heading row, so every test starts on an editable cell
        // in column 11.
        grid->setCol(11);
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(grid, key, modifiers); }
    // A key whose text the keyboard layout gives (an accented letter, say).
    void typeText(const QString& text)
    {
        // The key code is Key_unknown, so only the event's text can make the edit append it.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(grid, &press);
    }
    QString current() const { return grid->TextMatrix(grid->Row(), grid->Col()); }

    // The window is the grid's parent and deletes it, so grid needs no delete of its own.
    QWidget window;
    MSFlexGrid* grid = nullptr;
    bool used = false;
};

TEST_F(InCellEditing, TypedCharactersAreAppendedAndBackspaceTakesTheLastAway)
{
    QTest::keyClicks(grid, QStringLiteral("0.05"));
    EXPECT_EQ(current(), "0.05");
    key(Qt::Key_Backspace);
    EXPECT_EQ(current(), "0.0");
    EXPECT_TRUE(used);

    // Backspace on an empty cell leaves it empty rather than failing.
    grid->setTextMatrix(1, 11, QString());
    key(Qt::Key_Backspace);
    EXPECT_EQ(current(), "");
}

TEST_F(InCellEditing, TypingGoesToTheEndOfWhatTheCellHolds)
{
    grid->setCol(2);
    grid->setTextMatrix(1, 2, QStringLiteral("150"));
    // The space is appended too, after the cell's existing "150".
    QTest::keyClicks(grid, QStringLiteral(".1 "));
    typeText(QStringLiteral("é"));
    EXPECT_EQ(current(), "150.1 é");
}

TEST_F(InCellEditing, DeleteEmptiesTheCellWhateverModifierIsHeld)
{
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
                                                  Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        grid->setTextMatrix(1, 11, QStringLiteral("0.5"));
        grid->setTextMatrix(1, 10, QStringLiteral("LWLAB"));
        key(Qt::Key_Delete, modifiers);
        EXPECT_EQ(current(), "");
        // Delete touches the current cell only, never the one beside it.
        EXPECT_EQ(grid->TextMatrix(1, 10), "LWLAB");
    }
}

TEST_F(InCellEditing, EscapeAndOtherControlCharactersAreAppendedToo)
{
    key(Qt::Key_Escape);
    // Escape carries the character 27 as its text, and that character goes into the cell.
    EXPECT_EQ(current(), QString(QChar(27)));
    EXPECT_TRUE(used);
}

TEST_F(InCellEditing, EnterMovesDownTheColumnAndStopsOnTheLastRow)
{
    grid->setRow(3);
    grid->setCol(7);
    key(Qt::Key_Return);
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_EQ(grid->Col(), 7);
    EXPECT_EQ(grid->TextMatrix(3, 7), "");  // Enter adds nothing to the text

    key(Qt::Key_Enter);
    EXPECT_EQ(grid->Row(), 5);
    key(Qt::Key_Return);
    EXPECT_EQ(grid->Row(), 5);
    EXPECT_EQ(grid->Col(), 7);
    // Expects highLight to be Always after these Enter moves.
    EXPECT_EQ(grid->highLight(), MSFlexGrid::HighLight::Always);
}

TEST_F(InCellEditing, EnterBelowTheVisibleRowsScrollsByExactlyOneRow)
{
    grid->setRows(40);
    window.resize(600, 400);
    // The height holds 8 rows plus the frame, so the heading row and the 40 rows of the grid leave
    // at least 4 rows that scroll.
    grid->setGeometry(0, 0, 600, 8 * grid->verticalHeader()->defaultSectionSize() + 2 * grid->frameWidth());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, waitLeftMs()));
    const int visible = grid->visibleRowCount();
    ASSERT_GE(visible, 4);

    // The heading row stays above the rows that scroll, the first of which is TopRow.
    const int top = grid->TopRow();
    EXPECT_EQ(top, grid->FixedRows());
    // Enter then moves onto a row that is not wholly shown. With top 1 and visible 6, say, row 6
    // goes to row 7 and TopRow goes from 1 to 2.
    grid->setRow(top + visible - 1);  // the last row that shows whole
    grid->setCol(4);
    key(Qt::Key_Return);
    EXPECT_EQ(grid->Row(), top + visible);
    EXPECT_EQ(grid->TopRow(), top + 1);

    // Inside the visible rows Enter does not scroll.
    grid->setTopRow(0);
    grid->setRow(2);
    key(Qt::Key_Return);
    EXPECT_EQ(grid->TopRow(), top);
}

TEST_F(InCellEditing, KeysOnAFixedCellChangeNothing)
{
    grid->setRow(2);
    // Column 0 is fixed here. Every key below is still reported as used, so none reaches the grid,
    // and the name and the row stay as they were.
    grid->setCol(0);
    grid->setTextMatrix(2, 0, QStringLiteral("pH"));
    QTest::keyClicks(grid, QStringLiteral("x"));
    key(Qt::Key_Backspace);
    key(Qt::Key_Delete);
    key(Qt::Key_Return);
    EXPECT_EQ(grid->TextMatrix(2, 0), "pH");
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_TRUE(used);
}

TEST_F(InCellEditing, ArrowsMoveTheCurrentCellWithinTheEditableCells)
{
    const struct {
        Qt::Key key;
        int row;
        int col;
    } steps[] = {
        {Qt::Key_Left, 1, 10}, {Qt::Key_Up, 1, 10},    {Qt::Key_Down, 2, 10},   {Qt::Key_Home, 2, 1},
        {Qt::Key_Left, 2, 1},  {Qt::Key_End, 2, 12},   {Qt::Key_Right, 2, 12},  {Qt::Key_PageUp, 1, 12},
    };
    // From (1,11): Up stays on row 1 above the heading row, Home goes to column 1 after the fixed
    // column, End goes to column 12, Left and Right stop at those ends, and PageUp goes back to
    // row 1.
    for (const auto& step : steps) {
        key(step.key);
        EXPECT_EQ(grid->Row(), step.row) << step.key;
        EXPECT_EQ(grid->Col(), step.col) << step.key;
    }
    // A page down never leaves the grid's last row.
    for (int i = 0; i < 6; ++i)
        key(Qt::Key_PageDown);
    // Row 5 is the last of the grid's 6 rows.
    EXPECT_EQ(grid->Row(), 5);

    // Typing then goes where the user moved to.
    QTest::keyClicks(grid, QStringLiteral("ug/l"));
    EXPECT_EQ(grid->TextMatrix(5, 12), "ug/l");
}

TEST_F(InCellEditing, KeysWithoutTextAreLeftToTheGrid)
{
    // F2 has no text, so editCellByKey returns false and the cell keeps its text.
    key(Qt::Key_F2);
    EXPECT_FALSE(used);
    EXPECT_EQ(current(), "");
}

}  // namespace
