#pragma once

#include <QString>
#include <QStringList>

// The 14 entries of settings step 1's time zone list, in their order: a code,
// a blank and a name (the two-letter codes are followed by two blanks).
QStringList timeZoneEntries();
