#include "conversion/frmA.h"

// Saved with a UTF-8 byte-order mark: a write is listed on its own line.
void frmA::writesBelowAMarkedFirstLine(Forms& forms) { forms.frmB().lblName->clear(); }
