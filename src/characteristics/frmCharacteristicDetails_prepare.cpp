// The details screen made ready: its grid filled from the translation table or a
// configuration's details file, its lookups run and its lists filled.

#include "characteristics/frmCharSource.h"
#include "characteristics/frmCharacteristicDetails.h"
#include "configuration/frmPreferences.h"
#include "core/characteristics/detailsfile.h"
#include "core/characteristics/lookuplists.h"
#include "core/database/datacontrol.h"
#include "core/database/vantirqueries.h"
#include "core/files/drivepaths.h"
#include "core/files/marrowfenfolders.h"
#include "core/files/textfile.h"
#include "flow/forms.h"
#include "platform/controls.h"
#include "platform/flexgrid.h"
#include "shared/defaultsview.h"
#include "shared/lookupquery.h"

#include <QComboBox>

#include <optional>

namespace {

// The widths the translation screen's Next gives the details grid, in twips.
void setTranslationColumnWidths(MSFlexGrid& grid)
{
    constexpr int widthsTwips[CharacteristicDetails::fieldCount] = {2000, 1500, 2200, 1000, 1000, 1300, 1200,
                                                                    1100, 1100, 1800, 1100, 1400, 1500};
    for (int column = 0; column < CharacteristicDetails::fieldCount; ++column)
        grid.setColWidth(column, widthsTwips[column]);
}

}  // namespace

bool frmCharacteristicDetails::runDetailsLookups(QString* error)
{
    const QString organization = trimBlanks(forms.frmPreferences().lblOrganization->text());
    const struct {
        DataControl* control;
        QString select;
        QStringList values;
    } lookups[] = {
        {AdodcUOM, sql::allUnits, {}},
        {AdodcProcSource, sql::procedureSources, {}},
        {AdodcLab, sql::labsOfOrganization, {organization}},
    };
    for (const auto& lookup : lookups) {
        if (!RunLookupQuery(forms, *lookup.control, lookup.select, lookup.values)) {
            *error = QStringLiteral("The lists of the characteristic details could not be read from Vantir: %1")
                         .arg(lookup.control->lastError());
            return false;
        }
    }
    return true;
}

bool frmCharacteristicDetails::fillDetailsLists(QString* error)
{
    const struct {
        QComboBox* list;
        const char* file;
        bool byItem;  // samplefraction.txt holds comma-separated items; the others one entry a line
    } lists[] = {
        {cmbFraction, "samplefraction.txt", true},
        {cmbStatistic, "statistictype.txt", false},
        {cmbDuration, "duration.txt", false},
        {cmbTemperature, "temperature.txt", false},
    };
    for (const auto& entry : lists) {
        const QString name = QString::fromLatin1(entry.file);
        const QString drivePath = joinDrivePath(marrowfen::workingFolder, name);
        const QString path = forms.host(drivePath);
        entry.list->clear();
        QString readError;
        const std::optional<QStringList> items =
            entry.byItem ? readSampleFractionFile(path, &readError) : readLookupLineFile(path, &readError);
        if (!items) {
            *error = QStringLiteral("The list file %1 could not be read: %2").arg(drivePath, readError);
            return false;
        }
        entry.list->addItems(*items);
        // Nothing is chosen until the user picks or types.
        entry.list->setCurrentIndex(-1);
        entry.list->setEditText(QString());
    }
    return true;
}

namespace {

// Each translation table row's accepted name, or the name as found while it is untranslated.
void writeCharacteristicNames(MSFlexGrid& grid, const MSFlexGrid& table)
{
    const int count = table.Rows();
    grid.setRows(count + 1);
    for (int i = 0; i < count; ++i) {
        const QString accepted = table.TextMatrix(i, 1);
        grid.setTextMatrix(i + 1, 0, trimBlanks(accepted).isEmpty() ? table.TextMatrix(i, 0) : accepted);
    }
}

}  // namespace

bool frmCharacteristicDetails::prepareDetailsLookups(void (*setColumnWidths)(MSFlexGrid&), QString* error)
{
    writeCharacteristicHeadings(*MSFlexDetails);
    for (DataControl* control : {AdodcProc, AdodcUOM, AdodcProcSource, AdodcLab})
        forms.logonSession().connect(*control);
    setColumnWidths(*MSFlexDetails);

    const BusyPointer busy;
    return runDetailsLookups(error) && fillDetailsLists(error);
}

bool frmCharacteristicDetails::buildDetailsScreen(const MSFlexGrid& translationTable, QString* error)
{
    for (QGroupBox* panel : attributePanels())
        panel->hide();

    // A new source file starts the details afresh; otherwise what was entered stays in its row.
    if (value(forms.frmCharSource().chkNew) != 0)
        MSFlexDetails->Clear();
    writeCharacteristicNames(*MSFlexDetails, translationTable);
    return prepareDetailsLookups(setTranslationColumnWidths, error);
}

bool frmCharacteristicDetails::prepareForEditing(const QString& hostPath, const QString& fileName, QString* error)
{
    MSFlexDetails->setRows(1);

    // Whole lines, one per row: step 3's Next cuts them into fields when it rebuilds the grid.
    QString readError;
    const auto lines = readTextLines(hostPath, &readError);
    if (!lines) {
        *error = QStringLiteral("The characteristic details of \"%1\" could not be read: %2").arg(fileName, readError);
        return false;
    }
    for (const QString& line : *lines) {
        const int row = MSFlexDetails->Rows();
        MSFlexDetails->setRows(row + 1);
        MSFlexDetails->setTextMatrix(row, 0, line);
    }
    return prepareDetailsLookups(setCharacteristicColumnWidths, error);
}
