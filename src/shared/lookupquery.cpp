#include "shared/lookupquery.h"

#include "core/database/datacontrol.h"
#include "flow/forms.h"
#include "platform/form.h"

#include <array>

namespace {

constexpr int connectTimeoutSeconds = 15;
constexpr int statementTimeoutSeconds = 30;

// The shown columns of every list grid that lookups fill, from column 0 on; result columns a
// layout does not name are hidden. An empty list shows the query's columns in SELECT order.
struct StoredLayout {
    const char16_t* form;
    const char16_t* grid;
    std::array<const char16_t*, 5> shown;  // unused places stay null
};

const std::array<StoredLayout, 23> storedLayouts = {{
    {u"frmImport", u"MSHFlexUserHabitat", {}},
    {u"frmImport", u"MSHFlexSystemHabitat", {}},
    {u"frmImport", u"MSHFlexCharacteristics", {}},
    {u"frmPreferencesSettings", u"MSHFlexOrganization", {u"ORG_ID", u"NAME"}},
    {u"frmPreferencesSettings", u"MSHFlexTrip", {u"ID_CODE", u"NAME", u"KVRTRIP_IS_NUMBER"}},
    {u"frmPreferencesSamples", u"MSHFlexSampleCollection", {u"ID_CODE", u"NAME", u"FLD_GEAR_TYPE_NAME"}},
    // Its layout names a column the query does not select, so it shows the query's columns.
    {u"frmPreferencesSamples", u"MSHFlexGear", {}},
    {u"frmPreferencesSamples", u"MSHFlexGearConfiguration", {u"ID_CODE", u"NAME"}},
    {u"frmPreferencesSampleOption", u"MSHFlexProjects", {u"IDENTIFICATION_CD", u"NAME"}},
    {u"frmPreferencesSampleOption", u"MSHFlexPerson", {u"LAST_NAME", u"FIRST_NAME"}},
    {u"frmPreferencesSampleOption", u"MSHFlexSampleTransportation", {u"ID_CODE", u"NAME"}},
    {u"frmLogger", u"MSHFlexOrganization", {u"ORG_ID", u"NAME"}},
    {u"frmDataLogger", u"MSHFlexOrganization", {u"ORG_ID", u"NAME"}},
    {u"frmLogger", u"MSHFlexADL", {u"ID_CODE", u"SERIAL_NUMBER", u"MODEL", u"MAKE", u"KVRADL_ORG_ID"}},
    // Shows every column of its query, whose SELECT list is in the shown order.
    {u"frmLogger", u"MSHFlexLogFile", {}},
    {u"frmLoggerResults", u"MSHFlexCharGroup", {u"ID_CODE", u"NAME", u"KVRCHGRP_ORG_ID", u"FLD_ACT_TYPE_NM"}},
    {u"frmDataLogger", u"MSHFlexGroups", {u"ID_CODE", u"NAME", u"KVRCHGRP_ORG_ID", u"FLD_ACT_TYPE_NM"}},
    // Shows every column of its query: row id, name and unit first, then the rest.
    {u"frmLoggerResults", u"MSHFlexChars", {}},
    {u"frmDataLogger", u"MSHFlexContents", {u"ROW_ID", u"DISPLAY_NAME", u"UOM_NAME", u"SMPL_FRAC_TYPE_NM"}},
    {u"frmCharacteristicDetails", u"MSHFlexUOM", {u"SHORT_FORM_NAME", u"DESCRIPTION_TEXT"}},
    {u"frmCharacteristicDetails", u"MSHFlexSource", {u"SOURCE_ACR", u"SOURCE_NAME"}},
    {u"frmCharacteristicDetails", u"MSHFlexProc", {u"PROCEDURE_ID", u"NAME"}},
    // Bound, but no query ever runs on it.
    {u"frmPreferencesSettings", u"MSHFlexStations", {}},
}};

// The form whose notice line tells of a failed lookup: the one the data control sits on.
Form* formHolding(const QObject& control)
{
    for (QObject* owner = control.parent(); owner; owner = owner->parent())
        if (auto* form = qobject_cast<Form*>(owner))
            return form;
    return nullptr;
}

}  // namespace

bool RunLookupQuery(Forms& forms, DataControl& control, const QString& selectText,
                    const QStringList& values, LogonBlanks blanks)
{
    forms.logonSession().connect(control, blanks);
    control.setConnectTimeout(connectTimeoutSeconds);
    control.setCommandTimeout(statementTimeoutSeconds);
    control.setRecordSource(selectText);
    control.setParameters(values);

    const bool succeeded = control.refresh();
    if (Form* form = formHolding(control)) {
        if (succeeded)
            form->clearNotice();
        else
            form->showNotice(control.lastError());
    }
    return succeeded;
}

bool hasChosenRow(const MSHFlexGrid& grid)
{
    return grid.Row() >= 1 && grid.Row() < grid.Rows();
}

QString ChosenCell(const MSHFlexGrid& grid, int col)
{
    return hasChosenRow(grid) ? grid.TextMatrix(grid.Row(), col) : QString();
}

QList<BoundColumn> storedColumnLayout(QStringView formName, QStringView gridName,
                                      std::initializer_list<int> widthsTwips)
{
    QList<BoundColumn> layout;
    for (const StoredLayout& stored : storedLayouts) {
        if (formName != QStringView(stored.form) || gridName != QStringView(stored.grid))
            continue;
        const int* width = widthsTwips.begin();
        for (const char16_t* column : stored.shown) {
            if (!column)
                break;
            layout.append({QString::fromUtf16(column), width != widthsTwips.end() ? *width : 0});
            if (width != widthsTwips.end())
                ++width;
        }
        break;
    }
    return layout;
}
