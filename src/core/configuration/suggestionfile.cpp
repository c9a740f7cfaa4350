/*
 * Builds and writes the KOV configuration suggestion file from the chooser's fields.
 * suggestionFileLines first checks the name, the file and the organization with lineValueProblem,
 * in that order, and stops at the first one refused, naming it by caption. Only when all three
 * pass does suggestionLines put together the fixed instructions, those values and the column
 * table. writeSuggestionFile writes nothing on a refusal and hands back a failed WriteResult
 * carrying the problem text.
 */
#include "core/configuration/suggestionfile.h"

#include <array>
#include <utility>

namespace {

// Pads every column name so the positions line up: "Trip ID" (7 characters) gets 27 blanks and its
// position starts at character 35. leftJustified does not cut a longer name, which would push its
// position right; the longest name here has 29 characters.
constexpr qsizetype columnNameWidth = 34;

// Positions follow the fields of the KOV import record the conversion writes.
const std::array<std::pair<QStringView, QStringView>, 18> columns = {{
    {u"Trip ID", u"1"},
    {u"Station ID", u"2"},
    {u"Station Visit Number", u"3"},
    {u"Activity Start Date", u"4"},
    {u"Activity Start Time", u"5"},
    {u"Activity Start Time Zone", u"6"},
    {u"Activity ID", u"7"},
    {u"Visit Comments", u"8"},
    {u"Activity Category", u"9"},
    {u"Activity Type", u"12"},
    {u"Medium", u"13"},
    {u"Sample Collection Procedure", u"14"},
    {u"Gear ID", u"15"},
    {u"Gear Configuration ID", u"16"},
    {u"Sample Preservation Transport", u"17"},
    {u"Personnel", u"18"},
    {u"Project ID", u"19"},
    {u"Result Value", u"30"},
}};

// Example: ("Medium", "13") gives "Medium", then 28 blanks, then "13".
QString tableLine(QStringView name, QStringView position)
{
    return name.toString().leftJustified(columnNameWidth, u' ') + position.toString();
}

QStringList suggestionLines(const SuggestionFileInput& input)
{
    QStringList lines = {
        QStringLiteral("This is the suggested format for creating the KOV Configuration Format that will be"),
        QStringLiteral("used to Import data converted with Marrowfen Defaults File:"),
        QString(),
    };
    // Only the typed name is skipped when empty, because it is empty when editing. The selected
    // file is added either way, so a new configuration gets an empty line there.
    if (!input.typedName.isEmpty())
        lines << input.typedName;
    lines << input.selectedFile
          << QString()
          << QStringLiteral("Always set delimiter to tilda ~")
          << QString()
          << QStringLiteral("If you do not select a 'Trip ID' in your configuration file do the following:")
          << QString()
          << QStringLiteral("** For 'Trip ID' click 'Instructions' tab in KOV then select either")
          << QStringLiteral("'Create one trip per month' or 'Create one trip per year.'")
          << QString()
          << QStringLiteral("** For 'Station Visit Number' also click 'Instructions' tab in KOV then select")
          << QStringLiteral("'Create one visit per date and time.")
          << QString()
          << QStringLiteral("For 'Activity Start Date' select the format 'MM/DD/YYYY'")
          << QString()
          << QStringLiteral("For 'Activity Start Time select the format 'HH24MI'")
          << QString()
          << QStringLiteral("Organization = ") + input.organization
          << QString()
          << QString(80, u'-')
          << QString()
          << tableLine(u"Column Name", u"Position");
    for (const auto& [name, position] : columns)
        lines << tableLine(name, position);
    return lines;
}

}  // namespace

std::optional<QStringList> suggestionFileLines(const SuggestionFileInput& input, QString* problem)
{
    // Pointers to the input's own texts, so each value is checked without being copied.
    const std::array<std::pair<QStringView, const QString*>, 3> values = {{
        {u"Configuration name", &input.typedName},
        {u"Configuration file", &input.selectedFile},
        {u"Organization ID", &input.organization},
    }};
    for (const auto& [caption, value] : values) {
        const QString why = lineValueProblem(*value);
        if (!why.isEmpty()) {
            *problem = QStringLiteral("\"%1\": %2 Nothing was written.").arg(caption, why);
            return std::nullopt;
        }
    }
    return suggestionLines(input);
}

WriteResult writeSuggestionFile(const QString& hostPath, const SuggestionFileInput& input)
{
    QString problem;
    const std::optional<QStringList> lines = suggestionFileLines(input, &problem);
    // A refused value never reaches the file; an existing file is left as it was.
    return lines ? writeTextFileWhole(hostPath, *lines) : WriteResult{false, problem};
}
