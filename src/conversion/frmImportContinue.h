#pragma once

#include "platform/form.h"

class QLabel;

// A store that is never shown: settings step 1 puts the chosen organization here, and nothing reads it.
class frmImportContinue : public Form {
    Q_OBJECT
public:
    explicit frmImportContinue(Forms& forms);

    QLabel* lblOrganization = nullptr;
};
