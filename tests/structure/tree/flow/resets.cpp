#include "flow/resets.h"
#include "conversion/frmA.h"

// The resets set screens back by their controls' names.
void ResetToStart(Forms& forms) { forms.frmB().lblName->clear(); }
