#pragma once

class MSFlexGrid;
class QKeyEvent;

// Typing into the current cell of a flex grid, without an edit box:
// - a key that produces text appends it to the cell (control characters too);
// - Backspace removes the cell's last character, Delete empties the cell,
//   whatever Shift or Ctrl is held;
// - Enter runs CellDown on the current column (nothing in a fixed column);
// - arrows, Page Up/Down, Home and End move the current cell within the
//   non-fixed cells, so that Row() and Col() follow what the user sees.
// Keys on a fixed cell change nothing. Returns true and accepts the event
// when the key was used; other keys (F-keys, Shift alone) are left to the grid.
// A grid edited this way has its tab-key navigation off, so that Tab leaves it.
bool editCellByKey(MSFlexGrid& grid, QKeyEvent* event);

// Makes the cell below the current one in column col current (the current
// cell stays on the last row) and scrolls the grid one row when that cell's
// bottom edge lies below the grid's visible part. The selection highlight is
// off while the cell moves and shown on it afterwards.
void CellDown(MSFlexGrid& grid, int col);
