/*
 * Checks fittedColumnWidths against a table of cases. Each case gives the widths shown now, the
 * width each column's content needs, how many columns are frozen and the room in pixels, along
 * with the widths expected back.
 */
#include "platform/columnfit.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* what;
    std::vector<int> given;
    std::vector<int> need;
    int frozen;
    int room;
    std::vector<int> shown;
};

}  // namespace

TEST(ColumnFit, ColumnsWidenWhereTheGridHasRoomAndOnlyThere)
{
    // In the third case neither want fits an even share of 105, so the room splits 52 and 52 and
    // the odd pixel goes to the first column: 53 and 52.
    const FitCase cases[] = {
        {"room for every want; a column needing less keeps its width", {80, 200}, {100, 150}, 0, 400, {100, 200}},
        {"the smaller want met first, the rest of the room to the larger", {80, 200, 100}, {100, 400, 0}, 0, 420, {100, 220, 100}},
        {"wants larger than an even share split the room, the odd pixel to the first", {50, 50}, {200, 300}, 0, 105, {53, 52}},
        {"no room beside the given widths: nothing widens", {80, 200}, {100, 400}, 0, 280, {80, 200}},
        {"a grid already scrolling sideways widens a column up to the room", {64, 64, 64}, {90, 0, 1000}, 0, 150, {90, 64, 150}},
        {"frozen columns widen within half the room, scrolling ones up to the room beside them", {60, 64, 64}, {90, 80, 0}, 1, 150, {75, 75, 64}},
        {"frozen columns already past half the room stay", {100, 64, 64}, {300, 80, 0}, 1, 200, {100, 80, 64}},
        {"a view not laid out yet shows the given widths", {64, 64}, {90, 90}, 0, 0, {64, 64}},
        {"columns measured fewer than shown ask for nothing", {64, 64}, {90}, 0, 400, {90, 64}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fittedColumnWidths(c.given, c.need, c.frozen, c.room), c.shown);
    }
}
