#include "core/datafiles/flextable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

TEST(FlexTable, CellsOfRowsOfEveryLength)
{
    FlexTable table;
    table.appendRow("a\tb\tc");
    table.appendRow("");
    table.appendCells("1\t2\t3\t4", 2);
    table.appendRow(std::string(40u << 20, 'x'));  // longer than any block
    ASSERT_EQ(table.rowCount(), 4);
    EXPECT_EQ(table.text(0, 1), "b");
    EXPECT_EQ(table.text(0, 3), "");
    EXPECT_EQ(table.text(1, 0), "");
    EXPECT_EQ(table.row(2), "1\t2");
    EXPECT_EQ(table.textUtf8(3, 0).size(), 40u << 20);
    EXPECT_EQ(table.widestRow(), 3);
    EXPECT_EQ(table.text(9, 0), "");
}

TEST(FlexTable, WritingACellKeepsItsNeighbours)
{
    FlexTable table;
    table.appendRow("a\tb");
    table.appendRow("next");
    table.setText(0, 1, "longer value");
    table.setText(0, 4, "far\tout");  // the row grows; a tab stays the cell's own
    table.setText(1, 0, "n");
    EXPECT_EQ(table.row(0), std::string("a\tlonger value\t\t\tfar") + FlexTable::cellTab + "out");
    EXPECT_EQ(table.text(0, 4), "far\tout");
    EXPECT_EQ(table.row(1), "n");
    table.setText(0, 0, "µg/L");
    EXPECT_EQ(table.text(0, 0), "µg/L");
    EXPECT_EQ(table.text(0, 1), "longer value");
}

TEST(FlexTable, CopiesAndClearsWhileKeepingRows)
{
    FlexTable table;
    for (int i = 0; i < 5000; ++i)
        table.appendRow("row " + std::to_string(i) + "\tvalue");
    const FlexTable copy = table;
    table.clearCells();
    EXPECT_EQ(table.rowCount(), 5000);
    EXPECT_EQ(table.text(4999, 0), "");
    EXPECT_EQ(copy.text(4999, 0), "row 4999");
    table.setRowCount(2);
    table.setText(1, 1, "x");
    EXPECT_EQ(table.row(1), "\tx");
}

TEST(FlexTable, CellHelpers)
{
    EXPECT_EQ(cellOf("a\tb\tc", 2), "c");
    EXPECT_EQ(cellOf("a", 1), "");
    EXPECT_EQ(firstCells("a\tb\tc", 1), "a");
    EXPECT_EQ(firstCells("a\tb", 5), "a\tb");
    std::string row = "a";
    setCellText(row, 2, "c");
    EXPECT_EQ(row, "a\t\tc");
}

namespace {

// A table holding text the way a file read into it does: lines end to end in its own block,
// each row's line end behind it.
FlexTable storedTable(const std::vector<std::string>& lines)
{
    FlexTable table;
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    char* store = table.storeBytes(bytes.size());
    std::copy(bytes.begin(), bytes.end(), store);
    std::size_t offset = 0;
    for (const std::string& line : lines) {
        table.appendStored(offset, line.size(), line.size() + 2);
        offset += line.size() + 2;
    }
    return table;
}

std::vector<std::string> numberedLines(int count)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("ST-" + std::to_string(i) + "\t" + std::string(std::size_t(i % 7), 'v') + "\t<0.5");
    return lines;
}

struct RewriteCase {
    const char* name;
    bool stored;  // rows as a file read into the table leaves them, else appended
    bool backward;  // rows rewritten from the last to the first
    int growth;  // bytes each row gains (or loses)
};

class RowRewrites : public testing::TestWithParam<RewriteCase> {};

// Rows rewritten one by one, as a conversion does: each comes out as set, and no row but the
// rewritten one and the one behind it moves, which is what lets the conversion hold views of
// rows it has not yet rewritten.
TEST_P(RowRewrites, KeepEveryOtherRowWhereItLies)
{
    const RewriteCase& c = GetParam();
    const int count = 3000;
    const std::vector<std::string> lines = numberedLines(count);
    FlexTable table;
    if (c.stored) {
        table = storedTable(lines);
    } else {
        for (const std::string& line : lines)
            table.appendRow(line);
    }
    std::vector<std::string> expected = lines;
    for (int step = 0; step < count; ++step) {
        const int row = c.backward ? count - 1 - step : step;
        std::string& line = expected[std::size_t(row)];
        line = c.growth >= 0 ? line + std::string(std::size_t(c.growth + row % 3), '+')
                             : line.substr(0, line.size() - std::size_t(-c.growth));
        std::vector<const char*> before(static_cast<std::size_t>(count));
        for (int r = 0; r < count; ++r)
            before[std::size_t(r)] = table.row(r).data();
        table.setRow(row, line);
        ASSERT_EQ(table.row(row), line) << "row " << row;
        for (int r = 0; r < count; ++r) {
            if (r != row && r != row + 1) {
                ASSERT_EQ(table.row(r).data(), before[std::size_t(r)]) << "row " << r << " moved, setting " << row;
            }
        }
    }
    for (int r = 0; r < count; ++r)
        ASSERT_EQ(table.row(r), expected[std::size_t(r)]) << "row " << r;
}

INSTANTIATE_TEST_SUITE_P(Growths, RowRewrites,
                         testing::Values(RewriteCase{"stored_within_line_ends", true, false, 0},
                                         RewriteCase{"stored_longer", true, false, 9},
                                         RewriteCase{"stored_much_longer", true, false, 60},
                                         RewriteCase{"stored_longer_backward", true, true, 9},
                                         RewriteCase{"stored_shorter", true, false, -3},
                                         RewriteCase{"appended_longer", false, false, 9},
                                         RewriteCase{"appended_much_longer_backward", false, true, 60}),
                         [](const testing::TestParamInfo<RewriteCase>& info) { return std::string(info.param.name); });

}  // namespace

TEST(FlexTable, RowsSetFromTheirOwnBytes)
{
    FlexTable table = storedTable({"a\tb", "next", "last"});
    table.setRow(0, table.row(1));
    table.setRow(1, std::string(table.row(1)) + std::string(table.row(2)) + std::string(table.row(0)));
    table.setRow(2, table.row(1));
    EXPECT_EQ(table.row(0), "next");
    EXPECT_EQ(table.row(1), "nextlastnext");
    EXPECT_EQ(table.row(2), "nextlastnext");
}

// Every row rewritten where it lies into longer bytes, as a file read as Windows-1252 is.
TEST(FlexTable, RowsWidenWhereTheyLie)
{
    for (const int count : {0, 1, 5, 40000}) {  // the last fills more than a huge page
        std::vector<std::string> lines = numberedLines(count);
        FlexTable table = storedTable(lines);
        // Each "v" doubles, each "<" becomes "&lt;".
        const auto widened = [](std::string_view row) {
            std::string text;
            for (const char c : row)
                text += c == 'v' ? "vv" : c == '<' ? "&lt;" : std::string(1, c);
            return text;
        };
        table.widenRows([&](std::string_view row) { return widened(row).size(); },
                        [&](std::string_view row, char* into) {
                            for (const char c : row) {
                                const std::string text = widened(std::string_view(&c, 1));
                                into = std::copy(text.begin(), text.end(), into);
                            }
                        });
        ASSERT_EQ(table.rowCount(), count);
        for (int r = 0; r < count; ++r)
            ASSERT_EQ(table.row(r), widened(lines[std::size_t(r)])) << "row " << r;
        if (count > 1) {
            table.setText(count - 1, 3, "added");  // the last row grows into the free bytes
            EXPECT_EQ(table.text(count - 1, 3), "added");
            EXPECT_EQ(table.row(count / 2 - 1), widened(lines[std::size_t(count / 2) - 1]));
        }
    }
}
