#pragma once

// The KOV configuration suggestion file: how to set up KOV for files converted with a configuration.

#include "core/files/textfile.h"

#include <QString>

// The chooser's fields at the moment the configuration is saved.
struct SuggestionFileInput {
    QString typedName;     // name typed for a new configuration, without ".txt"; empty when editing
    QString selectedFile;  // picked Defaults file name, ".txt" included; empty for a new configuration
    QString organization;  // the configuration's organization id, written as held
};

// The suggestion file's lines; nullopt with the problem when a value cannot stand on a line.
std::optional<QStringList> suggestionFileLines(const SuggestionFileInput& input, QString* problem);

// Replaces the suggestion file whole; a value holding a line break is refused by name.
WriteResult writeSuggestionFile(const QString& hostPath, const SuggestionFileInput& input);
