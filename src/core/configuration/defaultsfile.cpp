/*
 * Writes and reads the Defaults file, one "key=value" line per set value, with keys padded to 19
 * characters so that each value starts at index 20. One table ties each key to its caption on the
 * screens and its DefaultsValues member. entriesToWrite picks the settings in table order,
 * defaultsFileLines checks and formats them, and parseDefaultsLines maps lines back by key.
 */
#include "core/configuration/defaultsfile.h"

#include <QList>

#include <array>

namespace {

using Member = std::optional<QString> DefaultsValues::*;

struct DefaultsKey {
    QStringView key;
    QStringView caption;  // how the screens name the value
    Member member;
};

// In the order the lines are written; habitatdefinition is only ever read.
const std::array<DefaultsKey, 17> keys = {{
    {u"organization", u"Organization ID", &DefaultsValues::organization},
    {u"organizationname", u"Organization Name", &DefaultsValues::organizationName},
    {u"trip", u"Trip ID", &DefaultsValues::trip},
    {u"activitytype", u"Activity Type", &DefaultsValues::activityType},
    {u"activitycategory", u"Activity Category", &DefaultsValues::activityCategory},
    {u"medium", u"Medium", &DefaultsValues::medium},
    {u"samplecollectionid", u"Sample Collection ID", &DefaultsValues::sampleCollectionId},
    {u"sampletransport", u"Sample Transport", &DefaultsValues::sampleTransport},
    {u"fieldgearid", u"Field Gear ID", &DefaultsValues::fieldGearId},
    {u"geartype", u"Gear Type", &DefaultsValues::gearType},
    {u"gearconfiguration", u"Gear Configuration", &DefaultsValues::gearConfiguration},
    {u"depthunit", u"Depth Units", &DefaultsValues::depthUnit},
    {u"projectid", u"Project ID", &DefaultsValues::projectId},
    {u"projectname", u"Project Name", &DefaultsValues::projectName},
    {u"person", u"Person", &DefaultsValues::person},
    {u"timezone", u"Time Zone", &DefaultsValues::timeZone},
    {u"habitatdefinition", u"Habitat Definition", &DefaultsValues::habitatDefinition},
}};

// A key is padded to 19, "=" stands at index 19 and the value starts at 20: "trip" gives "trip",
// 15 blanks, "=" and the value. The longest key, "samplecollectionid", has 18 characters, so it
// always fits.
constexpr qsizetype keyWidth = 19;
constexpr qsizetype valueStart = 20;

struct Entry {
    const DefaultsKey* key;
    QString value;
};

// nullptr for an unknown key, which parseDefaultsLines skips; the write path passes only keys from
// the table.
const DefaultsKey* findKey(QStringView key)
{
    for (const DefaultsKey& candidate : keys)
        if (candidate.key == key)
            return &candidate;
    return nullptr;
}

void addWhenSet(QList<Entry>& entries, QStringView key, const QString& value)
{
    // An empty value writes no line, so reading the file back leaves that member nullopt, not
    // empty.
    if (!value.isEmpty())
        entries.append({findKey(key), value});
}

// The choice follows the two codes alone; the name line follows the same choice even when empty.
void addProjects(QList<Entry>& entries, const DefaultsSettings& s)
{
    const bool one = !s.projectOneId.isEmpty();
    const bool two = !s.projectTwoId.isEmpty();
    if (!one && !two)
        return;
    // Both codes set joins them with "/": ids "A1" and "B2" give "A1/B2", and names "Lake" and
    // "River" give "Lake/River". With one code, its name is written even when empty, so both lines
    // are written together.
    const QString id = one && two ? s.projectOneId + u'/' + s.projectTwoId : (one ? s.projectOneId : s.projectTwoId);
    const QString name = one && two ? s.projectOneName + u'/' + s.projectTwoName : (one ? s.projectOneName : s.projectTwoName);
    entries.append({findKey(u"projectid"), id});
    entries.append({findKey(u"projectname"), name});
}

QList<Entry> entriesToWrite(const DefaultsSettings& s)
{
    QList<Entry> entries;
    addWhenSet(entries, u"organization", s.organization);
    addWhenSet(entries, u"organizationname", s.organizationName);
    addWhenSet(entries, u"trip", s.trip);
    addWhenSet(entries, u"activitytype", s.activityType);
    addWhenSet(entries, u"activitycategory", s.activityCategory);
    addWhenSet(entries, u"medium", s.medium);
    // With field measurements, these five settings stay out of the file whatever they hold.
    if (!s.fieldMeasurements) {
        addWhenSet(entries, u"samplecollectionid", s.sampleCollectionId);
        addWhenSet(entries, u"sampletransport", s.sampleTransport);
        addWhenSet(entries, u"fieldgearid", s.fieldGearId);
        addWhenSet(entries, u"geartype", s.gearType);
        addWhenSet(entries, u"gearconfiguration", s.gearConfiguration);
    }
    addWhenSet(entries, u"depthunit", s.depthUnit);
    addProjects(entries, s);
    addWhenSet(entries, u"person", s.person);
    addWhenSet(entries, u"timezone", s.timeZone);
    return entries;
}

DefaultsValues parseDefaultsLines(const QStringList& lines)
{
    DefaultsValues values;
    for (const QString& line : lines) {
        // The key is the first 19 characters, trimmed. A line with an unknown key, or a blank
        // line, is skipped. A line of 20 characters or fewer gives an empty value, and a later
        // line with the same key overwrites an earlier one.
        const DefaultsKey* key = findKey(trimBlanks(QStringView(line).left(qMin(keyWidth, line.size()))));
        if (!key)
            continue;
        const QString value = line.mid(valueStart);
        // Only organization is trimmed; every other value keeps its blanks as written.
        values.*(key->member) = key->member == &DefaultsValues::organization ? trimBlanks(value) : value;
    }
    return values;
}

}  // namespace

std::optional<QStringList> defaultsFileLines(const DefaultsSettings& settings, QString* problem)
{
    QStringList lines;
    for (const Entry& entry : entriesToWrite(settings)) {
        // The first value that lineValueProblem refuses stops the whole file, named by its
        // caption.
        const QString why = lineValueProblem(entry.value);
        if (!why.isEmpty()) {
            *problem = QStringLiteral("\"%1\": %2 Nothing was written.").arg(entry.key->caption, why);
            return std::nullopt;
        }
        lines.append(entry.key->key.toString().leftJustified(keyWidth, u' ') + u'=' + entry.value);
    }
    return lines;
}

WriteResult writeDefaultsFile(const QString& hostPath, const DefaultsSettings& settings)
{
    QString problem;
    const std::optional<QStringList> lines = defaultsFileLines(settings, &problem);
    return lines ? writeTextFileWhole(hostPath, *lines) : WriteResult{false, problem};
}

std::optional<DefaultsValues> readDefaultsFile(const QString& hostPath, QString* error)
{
    const std::optional<QStringList> lines = readTextLines(hostPath, error);
    if (!lines)
        return std::nullopt;
    return parseDefaultsLines(*lines);
}
