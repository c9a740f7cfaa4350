#include "conversion/frmA.h"

// Writes this check does not follow, one of each family README names: none may be listed. A check
// that learns one moves it to the listed ones.
#define CLEAR_NAME(screen) (screen).lblName->clear()

void frmA::writesNotFollowed(Forms& forms, QWidget* widget, QPointer<frmB> guarded, const std::vector<frmB*>& many, bool first)
{
    forms.frmB().findChild<QLabel*>("lblName")->setText(QString());
    auto* item = forms.frmB().lstNames->item(0);
    item->setText(QString());
    bOfTheRegistry(forms).lblName->clear();
    memberDeclaredInTheHeader_->lblName->clear();
    for (frmB* each : many) each->lblName->clear();
    auto& dereferenced = *static_cast<frmB*>(widget);
    dereferenced.lblName->clear();
    std::addressof(forms.frmB())->lblName->clear();
    (first ? forms.frmB().lblName : forms.frmB().lblTitle)->clear();
    static_cast<frmB*>(parentOf(parentOf(parentOf(widget))))->lblName->clear();
    guarded->lblName->clear();
    const auto clearName = [](auto& screen) { screen.lblName->clear(); };
    clearName(forms.frmB());
    CLEAR_NAME(forms.frmB());
    std::reference_wrapper<frmB> wrapped = forms.frmB();
    wrapped.get().lblName->clear();
    auto [b, a] = std::pair{&forms.frmB(), &forms.frmA()};
    b->lblName->clear();
}

// Parentheses that call a function hand on what it returns, which may be another screen.
void frmA::writesToWhatACallReturns(Forms& forms, frmB* pointed)
{
    partnerOf(*pointed).lblName->clear();
    partnerOf(forms.frmB()).lblName->clear();
}

// A member holding another screen's control, set in another file.
void frmA::writesThroughAHeldControl() { heldNameOfB_->setText(QString()); }
