#pragma once

#include <QString>

// Every SQL text the program sends to Vantir, in one place. A "?" is a value bound as text, in
// the order the comment names them.
namespace sql {

// --- Connection ---------------------------------------------------------------------------
// Makes a PostgreSQL session's transactions read-only; part of opening a connection there.
extern const QString readOnlySession;

// --- Organizations ------------------------------------------------------------------------
// Every organization but "ZZZZZZZZ", in the order the database returns them (the data logger
// menu entry).
extern const QString organizationsUnordered;
// Every organization but "ZZZZZZZZ", ordered by id (settings step 1, the logger file screen).
extern const QString organizationsById;
// Every organization id: the read that proves a logon again before a configuration is replaced.
extern const QString organizationIds;

// --- Settings steps 2 and 3 ------------------------------------------------------------------
extern const QString sampleCollectionProcedures;  // ? organization
extern const QString gearOfType;  // ? gear type
extern const QString gearConfigurations;  // ? organization, gear id
extern const QString projectsOfOrganization;  // ? organization
extern const QString projectsOfTrip;  // ? organization, trip number
extern const QString activePersons;  // ? organization
extern const QString sampleTransports;  // ? organization

// --- Characteristic translation and details -----------------------------------------------
// Characteristics other than taxa, and taxa, whose search name is LIKE ?.
extern const QString characteristicsLike;
extern const QString taxaLike;
extern const QString allUnits;
extern const QString unitsLike;  // ? first-upper pattern, trimmed pattern
extern const QString procedureSources;
extern const QString proceduresOfSource;  // ? source
extern const QString proceduresOfSourceByName;  // ? source, name pattern
extern const QString proceduresOfSourceById;  // ? source, three id patterns
extern const QString labsOfOrganization;  // ? organization

// --- Data loggers ---------------------------------------------------------------------------
extern const QString loggerInstallations;  // ? organization (logger file screen)
extern const QString loggerOperatingPeriods;  // ? organization
extern const QString loggerGroups;  // ? organization (logger file screen)
extern const QString loggerGroupRows;  // ? organization, group id
extern const QString dataLoggerInstallations;  // ? organization (data logger screen)
extern const QString dataLoggerGroups;  // ? organization (data logger screen)
// Row definitions without a row id are left out.
extern const QString dataLoggerGroupContents;  // ? organization, group id

}  // namespace sql
