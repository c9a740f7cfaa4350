#pragma once

#include "platform/form.h"
#include "shared/configurationview.h"

class QGroupBox;
class QPushButton;

// Read-only display of the attached configuration beside the conversion screen.
class frmConfigurationDisplay : public Form, public ConfigurationView {
    Q_OBJECT
public:
    explicit frmConfigurationDisplay(Forms& forms);

    QGroupBox* frameView;
    QPushButton* cmdReturn;

    // "<= Details" of the conversion screen: fills the display from the files on disk and shows it.
    void showConfiguration();

    void cmdReturn_Click();
    void mnuExit_Click() override;
};
