#include "flow/forms.h"

// A folder that no layer names: neither check may take it as allowed.
void frmReport::writes() { forms.frmB().lblName->setText(QString()); }
