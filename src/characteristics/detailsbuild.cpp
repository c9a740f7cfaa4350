/*
 * Builds the characteristic details screen from the translation screen's table. buildDetailsScreen
 * hides the attribute panels, empties the details grid when the source screen's chkNew is nonzero,
 * and copies one name per translation row into column 0. It then calls prepareDetailsLookups,
 * which writes the headings, connects the four data controls to the logon session and sets the
 * column widths. Under a busy pointer it runs three lookup queries and fills four drop-down lists
 * from files in the working folder. Because the two steps are joined by &&, the lists are read
 * only when every query succeeded; any failure lands in the translation screen's notice line and
 * the screens are not switched.
 */
#include "characteristics/detailsbuild.h"

#include "characteristics/detailsfile.h"
#include "characteristics/frmCharSource.h"
#include "characteristics/frmCharacteristicDetails.h"
#include "characteristics/frmCharacteristics.h"
#include "characteristics/lookuplists.h"
#include "configuration/defaultsview.h"
#include "configuration/frmPreferences.h"
#include "platform/controls.h"
#include "platform/datacontrol.h"
#include "platform/drivepaths.h"
#include "platform/flexgrid.h"
#include "platform/marrowfenfolders.h"
#include "platform/textfile.h"
#include "platform/vantirqueries.h"
#include "shared/forms.h"
#include "shared/lookupquery.h"

#include <QComboBox>

#include <optional>

namespace {

// The widths the translation screen's Next gives the details grid, in twips.
void setTranslationColumnWidths(MSFlexGrid& grid)
{
    // Column i gets entry i. Aggregate initialisation zeroes any entry past the 13 listed, so this
    // list must grow with fieldCount.
    constexpr int widthsTwips[CharacteristicDetails::fieldCount] = {2000, 1500, 2200, 1000, 1000, 1300, 1200,
                                                                    1100, 1100, 1800, 1100, 1400, 1500};
    for (int column = 0; column < CharacteristicDetails::fieldCount; ++column)
        grid.setColWidth(column, widthsTwips[column]);
}

// Runs the units, procedure sources and labs queries in that order; only the labs query takes a
// bound value, the organization name trimmed from the preferences screen's label.
bool runDetailsLookups(Forms& forms, QString* error)
{
    frmCharacteristicDetails& details = forms.frmCharacteristicDetails();
    const QString organization = trimBlanks(forms.frmPreferences().lblOrganization->text());
    const struct {
        DataControl* control;
        QString select;
        QStringList values;
    } lookups[] = {
        {details.AdodcUOM, sql::allUnits, {}},
        {details.AdodcProcSource, sql::procedureSources, {}},
        {details.AdodcLab, sql::labsOfOrganization, {organization}},
    };
    for (const auto& lookup : lookups) {
        // The first failing query stops the loop and reports that control's lastError; queries
        // already run keep their results.
        if (!RunLookupQuery(forms, *lookup.control, lookup.select, lookup.values)) {
            *error = QStringLiteral("The lists of the characteristic details could not be read from Vantir: %1")
                         .arg(lookup.control->lastError());
            return false;
        }
    }
    return true;
}

// Each file name is joined to the working folder and turned into a host path by forms.host before
// it is read. The loop stops at the first unreadable file, so later lists keep whatever items they
// held before.
bool fillDetailsLists(Forms& forms, QString* error)
{
    frmCharacteristicDetails& details = forms.frmCharacteristicDetails();
    const struct {
        QComboBox* list;
        const char* file;
        bool byItem;  // samplefraction.txt holds comma-separated items; the others one entry a line
    } lists[] = {
        {details.cmbFraction, "samplefraction.txt", true},
        {details.cmbStatistic, "statistictype.txt", false},
        {details.cmbDuration, "duration.txt", false},
        {details.cmbTemperature, "temperature.txt", false},
    };
    for (const auto& entry : lists) {
        const QString name = QString::fromLatin1(entry.file);
        const QString drivePath = joinDrivePath(marrowfen::workingFolder, name);
        const QString path = forms.host(drivePath);
        // The list is cleared before the read, so a failed read leaves this list empty rather than
        // stale.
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

// Each translation table row's accepted name, or the name as found while it is untranslated.
void writeCharacteristicNames(MSFlexGrid& grid, const MSFlexGrid& table)
{
    // Row 0 of the details grid holds the headings, so table row i lands in grid row i+1. For
    // example, a 3-row table gives a 4-row grid with names in rows 1 to 3. Column 1, the accepted
    // name, wins unless it is blank after trimming, in which case column 0 is used.
    const int count = table.Rows();
    grid.setRows(count + 1);
    for (int i = 0; i < count; ++i) {
        const QString accepted = table.TextMatrix(i, 1);
        grid.setTextMatrix(i + 1, 0, trimBlanks(accepted).isEmpty() ? table.TextMatrix(i, 0) : accepted);
    }
}

}  // namespace

bool prepareDetailsLookups(Forms& forms, void (*setColumnWidths)(MSFlexGrid&), QString* error)
{
    frmCharacteristicDetails& details = forms.frmCharacteristicDetails();
    writeCharacteristicHeadings(*details.MSFlexDetails);
    // The controls must be connected before runDetailsLookups queries them. AdodcProc is connected
    // here but is not queried by this file.
    for (DataControl* control : {details.AdodcProc, details.AdodcUOM, details.AdodcProcSource, details.AdodcLab})
        forms.logonSession().connect(*control);
    setColumnWidths(*details.MSFlexDetails);

    // The busy pointer lives until the function returns, so it covers both the queries and the
    // file reads.
    const BusyPointer busy;
    return runDetailsLookups(forms, error) && fillDetailsLists(forms, error);
}

bool buildDetailsScreen(Forms& forms)
{
    frmCharacteristics& translation = forms.frmCharacteristics();
    frmCharacteristicDetails& details = forms.frmCharacteristicDetails();
    translation.clearNotice();
    for (QGroupBox* panel : details.attributePanels())
        panel->hide();

    MSFlexGrid& grid = *details.MSFlexDetails;
    // A new source file starts the details afresh; otherwise what was entered stays in its row.
    if (value(forms.frmCharSource().chkNew) != 0)
        grid.Clear();
    writeCharacteristicNames(grid, *translation.MSFlexChar);

    QString error;
    // On failure the grid keeps its names and whatever lookups and lists were already filled.
    if (!prepareDetailsLookups(forms, setTranslationColumnWidths, &error)) {
        translation.showNotice(error);
        return false;
    }
    translation.hide();
    details.show();
    return true;
}
