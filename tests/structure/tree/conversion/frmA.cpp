/*
 * Sample source in which frmA reaches frmB's controls through the forms registry: writes() changes
 * them in many spellings, while readsAndCalls() only reads them or calls a frmB method, changes
 * its own label through forms.frmA(), and mentions a write inside a comment and a string literal.
 */
#include "conversion/frmA.h"

void frmA::writes()
{
    forms.frmB().lblName->setText(QString());
    forms_->frmB().lblName->setText(QString());
    host().forms.frmB().cmdGo->setEnabled(false);
    forms.frmB()
        .lblName
        ->setText(QString());
    // The same write, with spaces around every token.
    forms . frmB ( ) . lblName -> setVisible ( true );
    auto& b = forms_->frmB();
    b.lblName->clear();
    frmB* other = &forms.frmB();
    other->lblName->hide();
    setChosen(forms.frmB().optYes, true);
    const QList<QLabel*> labels = {forms.frmB().lblName,
                                   lblOwn};
}

void frmA::readsAndCalls()
{
    lblOwn->setText(forms.frmB().lblName->text());
    forms.frmB().showName(QString());
    forms.frmA().lblOwn->setText(QString());
    // forms.frmB().lblName->setText("in a comment");
    lblOwn->setText("forms.frmB().lblName->setText(in a literal)");
}
