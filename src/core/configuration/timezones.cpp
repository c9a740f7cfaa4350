/*
 * Supplies the time zone choices as fixed texts, each a code, a blank and a name. The two-letter
 * codes carry a second blank so every name starts at character 5 and the list reads as two
 * columns; callers that rely on the code's position depend on that padding.
 */
#include "core/configuration/timezones.h"

QStringList timeZoneEntries()
{
    return {
        QStringLiteral("GMT Greenwich Mean Time"),     QStringLiteral("AST Atlantic or Alaska Standard Time"),
        QStringLiteral("EST Eastern Standard Time"),   QStringLiteral("CST Central Standard Time"),
        QStringLiteral("MST Mountain Standard Time"),  QStringLiteral("PST Pacific Standard Time"),
        QStringLiteral("ADT Atlantic Daylight Time"),  QStringLiteral("EDT Eastern Daylight Time"),
        QStringLiteral("CDT Central Daylight Time"),   QStringLiteral("MDT Mountain Daylight Time"),
        QStringLiteral("PDT Pacific Daylight Time"),   QStringLiteral("AK  Alaska Standard Time"),
        QStringLiteral("GU  Guam Standard Time"),      QStringLiteral("HI  Hawaii Standard Time"),
    };
}
