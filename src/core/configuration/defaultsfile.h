#pragma once

// The Defaults file: one "key padded to 19 blanks, '=', value" line per configuration value.

#include "core/files/textfile.h"

#include <QString>

#include <optional>

// What a Defaults file supplies: each key's value, or nothing when the file has no line for it.
struct DefaultsValues {
    std::optional<QString> organization;  // trimmed on reading
    std::optional<QString> organizationName;
    std::optional<QString> trip;
    std::optional<QString> activityType;
    std::optional<QString> activityCategory;
    std::optional<QString> medium;
    std::optional<QString> sampleCollectionId;
    std::optional<QString> sampleTransport;
    std::optional<QString> fieldGearId;
    std::optional<QString> gearType;
    std::optional<QString> gearConfiguration;
    std::optional<QString> depthUnit;
    std::optional<QString> projectId;    // one code, or two joined by "/"
    std::optional<QString> projectName;  // one name, or two joined by "/"
    std::optional<QString> person;
    std::optional<QString> timeZone;
    std::optional<QString> habitatDefinition;  // read from hand-made files; never written

    bool operator==(const DefaultsValues&) const = default;
};

// What the settings steps hold when the configuration is saved; an empty text is "not set".
struct DefaultsSettings {
    QString organization;
    QString organizationName;
    QString trip;
    QString activityType;
    QString activityCategory;
    QString medium;
    QString sampleCollectionId;
    QString sampleTransport;
    QString fieldGearId;
    QString gearType;
    QString gearConfiguration;
    QString depthUnit;
    QString projectOneId;
    QString projectOneName;
    QString projectTwoId;
    QString projectTwoName;
    QString person;
    QString timeZone;
    bool fieldMeasurements = false;  // "Field Measurements and Observations" ticked: the sample lines are left out
};

// The Defaults file's lines; nullopt with the problem when a value cannot stand on a line.
std::optional<QStringList> defaultsFileLines(const DefaultsSettings& settings, QString* problem);

// Replaces the Defaults file whole; a value holding a line break (or a character 1252 cannot hold) is refused by name.
WriteResult writeDefaultsFile(const QString& hostPath, const DefaultsSettings& settings);

// The values of a Defaults file; nullopt with an error text when it cannot be read.
std::optional<DefaultsValues> readDefaultsFile(const QString& hostPath, QString* error = nullptr);
