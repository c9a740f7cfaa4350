#include "shared/datafilechooser.h"
#include "flow/forms.h"

// Code the screens share is checked as theirs is.
void DataFileChooser::showIn(Forms& forms) { forms.frmB().lblName->setText(QString()); }
