#pragma once

// Program-wide resets, above the screens: they set every screen's controls back by name, since
// a reset must reach each control the runs before it changed, whichever screen owns it.

class Form;
class Forms;

// Returns every screen's per-run state to its start, the whole column mapping and both
// project slots included; hides callingScreen and shows the main window as after the logon.
void ResetToStart(Forms& forms, Form& callingScreen);

// Clears what belonged to the file just converted, keeping the column mapping, the mode flag
// and the configuration's values; shows the main window with its file chooser still open.
void ResetForAnotherFile(Forms& forms);

// A data file viewed from the main window starts a road of its own: nothing of the conversion
// screen's last road (one left by Exit included) stays but the column mapping.
void StartFileRoad(Forms& forms);
