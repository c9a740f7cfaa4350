#pragma once

#include "characteristics/translationscreen.h"

class QCheckBox;
class QListWidget;

// The translation screen: each characteristic name of the data file is given
// a Vantir characteristic name.
class frmCharacteristics : public TranslationScreen {
    Q_OBJECT
public:
    explicit frmCharacteristics(Forms& forms);
    void Form_Load() override;

    // The data file's characteristic names, one entry each, unsorted.
    QListWidget* lstCharacteristics = nullptr;
    // The name being translated.
    QLabel* lblCharacteristics = nullptr;

    QGroupBox* frameTaxa = nullptr;
    QCheckBox* chkNoTaxa = nullptr;
    QCheckBox* chkTaxa = nullptr;

    void chkNoTaxa_Click();
};
