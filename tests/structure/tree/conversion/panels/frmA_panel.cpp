#include "conversion/frmA.h"

// A screen's file in a subfolder of its screen folder.
void frmA::writesFromAPanel() { forms.frmB().lblName->setText(QString()); }
