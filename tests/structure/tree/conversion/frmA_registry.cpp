#include "conversion/frmA.h"

using Aliased = ::frmB;

// Screens named as the registry's header names them (::frmB), the registry's call and a pointer
// dereferenced in parentheses, and a name bound by assignment alone.
void frmA::writesInTheRegistrysSpellings(Forms& forms, Aliased& aliased, ::frmB* pointed)
{
    aliased.lblName->setText(QString());
    pointed->lblName->clear();
    (forms.frmB()).lblName->hide();
    ( forms_->frmB() ).lblName->show();
    (*pointed).lblName->clear();
    other_ = &forms.frmB();
    other_->lblName->setEnabled(false);
    (forms.frmA()).lblOwn->clear();
}

// Another screen's control handed on where it can be changed unseen, and the ticking helpers.
QLabel* frmA::handsOn(Forms& forms)
{
    keep(forms.frmB().lblName);
    QLabel* kept = forms.frmB().lblName;
    setValue(forms.frmB().chkShown, true);
    lblOwn->setText(value(forms.frmB().lblName));
    return forms.frmB().lblName;
}

// A name used above its only binding, as a member a header declares is used above where it is set.
void frmA::writesBeforeTheBinding() { bound_->lblName->clear(); }
void frmA::binds(Forms& forms) { bound_ = &forms.frmB(); }
