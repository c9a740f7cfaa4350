#pragma once
#include "conversion/frmA.h"

// A header of any ending is read.
template <typename Text> void showInB(Forms& forms, Text text) { forms.frmB().lblName->setText(text); }
