#include "conversion/frmA.h"

// Saved in Windows-1252, not UTF-8: «no check can read this».
void frmA::writesUnread(Forms& forms) { forms.frmB().lblName->clear(); }
