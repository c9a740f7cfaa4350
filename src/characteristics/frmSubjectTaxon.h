#pragma once

#include "characteristics/translationscreen.h"

// The taxon translation screen: the taxon twin of the translation screen,
// with a translation table of its own and a search among taxa only. Its
// "Next =>", Exit and Help do nothing.
class frmSubjectTaxon : public TranslationScreen {
    Q_OBJECT
public:
    explicit frmSubjectTaxon(Forms& forms);

protected:
    QString matchesStatement() const override;
    void acceptRule(const QString& accepted) override;
};
