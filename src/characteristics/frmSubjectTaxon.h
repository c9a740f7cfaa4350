#pragma once

#include "characteristics/translationscreen.h"

// The taxon translation screen: the taxon twin of the translation screen,
// with a translation table of its own.
class frmSubjectTaxon : public TranslationScreen {
    Q_OBJECT
public:
    explicit frmSubjectTaxon(Forms& forms);
};
