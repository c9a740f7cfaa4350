#pragma once

class Forms;
class MSFlexGrid;
class QString;

// The translation screen's "Next =>": fills the characteristic details grid's
// name column from the translation table (emptying the grid first when a new
// source file was loaded), prepares the lookups and lists as
// prepareDetailsLookups does, hides the translation screen and shows the
// details screen. On a failure the translation screen stays shown with the
// reason in its notice line, and false is returned.
bool buildDetailsScreen(Forms& forms);

// What the translation screen's Next and the chooser's Edit both do once the
// details grid holds its rows: the headings in row 0 as its one fixed row, the
// four lookup controls given the data source and the logon, the grid's column
// widths (setColumnWidths), the units, procedure sources and labs queries,
// and the four drop-down lists filled from the lookup list files. Stops at
// the first failure with *error set; what was done stays done.
bool prepareDetailsLookups(Forms& forms, void (*setColumnWidths)(MSFlexGrid&), QString* error);
