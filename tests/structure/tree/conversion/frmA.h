/*
 * Declares frmA with two inline members: one clears frmB's name label, one copies its text.
 */
#pragma once
#include "flow/forms.h"
#include "conversion/frmB.h"
#include "flow/resets.h"

class frmA {
    void inlineWrite(Forms& forms) { forms.frmB().lblName->clear(); }
    void inlineRead(Forms& forms) { lblOwn->setText(forms.frmB().lblName->text()); }
};
