#pragma once

#include <vector>

// The widths, in pixels, a grid shows its columns at so that each shows its heading and cells
// whole where the grid has room, never narrower than given.
//   given:  the width the program gave each column (or the grid's default)
//   need:   the width each column's text asks for whole (0: nothing to show)
//   frozen: how many leading columns stay in sight while the rest scroll sideways
//   room:   the width the grid's view shows at once
// A grid whose given widths fit its room shares the room left beside them among the columns that
// cut their text, the smallest wants met first, and so never comes to scroll sideways. A grid that
// scrolls sideways already widens each scrolling column up to the room beside the frozen ones,
// and its frozen columns within half the room. Where the room runs out a column stays cut.
std::vector<int> fittedColumnWidths(const std::vector<int>& given, const std::vector<int>& need, int frozen,
                                    int room);
