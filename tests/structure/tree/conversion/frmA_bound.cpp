#include "conversion/frmA.h"

// Names bound to another screen in each way a declaration can bind one.
void frmA::writesThroughBoundNames()
{
    auto* pointer = &forms.frmB();
    pointer->lblName->setText(QString());
    auto copiedPointer = &forms_->frmB();
    copiedPointer->lblName->clear();
    frmB& parenthesized(forms.frmB());
    parenthesized.lblName->hide();
    frmB& braced{forms.frmB()};
    braced.lblName->show();
    auto&& forwarded = forms.frmB();
    forwarded.lblName->clear();
    const auto later = [captured = &forms.frmB(), &referenced = forms_->frmB()] {
        captured->lblName->setText(QString());
        referenced.lblName->setEnabled(false);
    };
    auto* own = &forms.frmA();
    own->lblOwn->setText(QString());
}

// A write reached through what a read hands out: an item of a list.
void frmA::writesAfterReads()
{
    forms.frmB().lstNames->item(0)->setText(QString());
    forms.frmB().lstNames->selectedItems().first()->setSelected(false);
    forms.frmB().lstNames
        ->selectedItems()[0]
        ->setText(QString());
    lblOwn->setText(forms.frmB().lstNames->item(0)->text());
    lblOwn->setText(forms.frmB().lstNames->selectedItems().first()->text());
    lblOwn->setEnabled(forms.frmB().lstNames->selectedItems().isEmpty());
    lblOwn->setEnabled(forms.frmB().lblName->text().isEmpty());
}
