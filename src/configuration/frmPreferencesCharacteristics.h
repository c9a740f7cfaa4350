#pragma once

#include "platform/form.h"

class QLabel;

// A store form, never shown: it holds the habitat definition of the configuration last read.
class frmPreferencesCharacteristics : public Form {
    Q_OBJECT
public:
    explicit frmPreferencesCharacteristics(Forms& forms);

    // Asked by the chooser when a new configuration starts.
    void clearHabitatDefinition();
    // Asked by the chooser when a configuration's Defaults file is read.
    void showHabitatDefinition(const QString& definition);

    QLabel* lblChar = nullptr;
};
