#include "conversion/frmA.h"

using Other = frmB;
typedef frmB* OtherPointer;
using OtherAgain = Other;

// Names bound to another screen through qualifiers, deduced types and this file's aliases.
void writesThroughQualifiedNames(Forms& forms, Other& aliased, OtherPointer pointed, const OtherAgain* again)
{
    frmB const& constant = forms.frmB();
    constant.lblName->setText(QString());
    auto const& deduced = forms.frmB();
    deduced.lblName->clear();
    decltype(auto) exact = forms_->frmB();
    exact.lblName->hide();
    frmB *const fixed = pointed;
    fixed->lblName->show();
    decltype(forms.frmB())& spelled = forms.frmB();
    spelled.lblName->clear();
    aliased.lblName->setText(QString());
    pointed->lblName->clear();
    again->lblName->hide();
}

// Writes that are no plain call on the control.
void writesWithoutAPlainCall(Forms& forms, frmB& other)
{
    forms.frmB().lblLines[0]->setText(QString());
    other.lblRows[1].setText(QString());
    forms.frmB().lblName = nullptr;
    other.lblLines[0] = nullptr;
    (forms.frmB().lblName->*setter)(QString());
    (other.*label)->setText(QString());
    delete other.lblName;
}

void readsInTheseSpellings(Forms& forms, frmB const& other)
{
    frmA const& self = forms.frmA();
    self.lblOwn->setText(QString());
    lblOwn->setText(forms.frmB().lblLines[0]->text());
    lblOwn->setText(other.lblRows[1].text());
    lblOwn->setEnabled(forms.frmB().lblName == nullptr);
    lblOwn->setEnabled(other.lblName != lblOwn);
    lblOwn->setEnabled(other.lblName->isVisible() && other.lblName->text().size() * 2 > 3);
}

// One name bound to another screen in one function and to its own in the next, and a name given
// one bound before.
void frmA::bindsOneNameTwice(Forms& forms)
{
    auto& screen = forms.frmB();
    screen.lblName->clear();
    auto& again = screen;
    again.lblName->hide();
}

void frmA::bindsItToItsOwn(Forms& forms)
{
    auto& screen = forms.frmA();
    screen.lblOwn->clear();
}

void frmA::writesThroughCasts(QWidget* widget)
{
    static_cast<frmB*>(widget)->lblName->setText(QString());
    qobject_cast<frmB*>(widget->parentWidget())->lblName->clear();
    ((frmB*)widget)->lblName->hide();
    auto* cast = dynamic_cast<const frmB*>(widget);
    cast->lblName->show();
    auto& old = (frmB&)*widget;
    old.lblName->clear();
    static_cast<frmA*>(widget)->lblOwn->clear();
}
