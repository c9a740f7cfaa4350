// The procedure and unit searches, and the picks made on the attribute tabs.

#include "characteristics/frmCharacteristicDetails.h"

#include "core/database/datacontrol.h"
#include "core/database/vantirqueries.h"
#include "core/files/textfile.h"
#include "platform/boundgrid.h"
#include "platform/controls.h"
#include "platform/datacombo.h"
#include "shared/lookupquery.h"

#include <QComboBox>

namespace {
// The search text with its first character upper-cased and the rest as typed, between wild cards.
QString firstUpperPattern(const QString& typed)
{
    // Only the first character is upper-cased and the rest is kept as typed, so "ph" gives "%Ph%";
    // empty text gives "%%".
    const QString first = typed.left(1).toUpper();
    return QLatin1Char('%') + first + typed.mid(1) + QLatin1Char('%');
}

// Unlike firstUpperPattern, the case is left as typed, and the text goes through trimBlanks before
// the wild cards are added.
QString trimmedPattern(const QString& typed)
{
    return QLatin1Char('%') + trimBlanks(typed) + QLatin1Char('%');
}
}  // namespace

// --- Procedure search mode ----------------------------------------------------

void frmCharacteristicDetails::searchModeBox_Click(QCheckBox* box, QCheckBox* partner)
{
    // The two boxes form a pair of which at most one stays ticked: ticking one unticks its
    // partner.
    if (value(box) == 1)
        setValue(partner, 0);
    const bool noText = txtSearch->text().isEmpty();
    if (value(box) == 1 && !noText)
        cmdProcSearch->setEnabled(true);
    // Empty text, or neither box ticked, disables Search; unticking a box while its partner is
    // ticked leaves the button as it was.
    if (noText || (value(box) == 0 && value(partner) == 0))
        cmdProcSearch->setEnabled(false);
}

void frmCharacteristicDetails::chkProcId_Click() { searchModeBox_Click(chkProcId, chkProcName); }
void frmCharacteristicDetails::chkProcName_Click() { searchModeBox_Click(chkProcName, chkProcId); }

// A procedure picked before the search text changed must be picked again.
void frmCharacteristicDetails::txtSearch_Change() { lblProc->clear(); }

void frmCharacteristicDetails::txtUOM_Change() { cmdUOMSearch->setEnabled(!txtUOM->text().isEmpty()); }

// --- Procedure and unit searches ----------------------------------------------

bool frmCharacteristicDetails::listProcedures(const QString& source)
{
    const BusyPointer busy;
    // The lookup's success is returned so that callers leave the frames alone when the procedure
    // list could not be refreshed.
    return RunLookupQuery(forms, *AdodcProc, sql::proceduresOfSource, {source});
}

void frmCharacteristicDetails::showProcedureRows(bool any)
{
    MSHFlexProc->setVisible(any);
    frameNoMatch->setVisible(!any);
}

void frmCharacteristicDetails::emptyProcedureSearch()
{
    // Leaves the search as searchModeBox_Click expects it with nothing typed: no pick, no text,
    // neither box ticked and Search disabled.
    lblProc->clear();
    txtSearch->clear();
    setValue(chkProcId, 0);
    setValue(chkProcName, 0);
    cmdProcSearch->setEnabled(false);
}

bool frmCharacteristicDetails::showProceduresOfChosenSource()
{
    // Column 0 of the chosen source row names the source; both labels take it before the lookup,
    // so they show it even when the lookup fails.
    const QString source = trimBlanks(ChosenCell(*MSHFlexSource, 0));
    lblSource->setText(source);
    lblProcSource->setText(source);
    if (!listProcedures(source))
        return false;
    frameProc->hide();
    frameProcedure->show();
    return true;
}

void frmCharacteristicDetails::MSHFlexSource_Click()
{
    if (showProceduresOfChosenSource())
        showProcedureRows(true);
}

void frmCharacteristicDetails::cmdProcSearch_Click()
{
    const QString source = trimBlanks(lblSource->text());
    const QString typed = txtSearch->text();
    const QString byFirstUpper = firstUpperPattern(typed);
    bool ran = false;
    {
        // With "ph" typed, the name query gets "%Ph%", and the id query gets "%Ph%", "%ph%" and
        // "%PH%".
        const BusyPointer busy;
        // The name box wins; the id query runs whenever the name box is not ticked.
        if (value(chkProcName) == 1) {
            ran = RunLookupQuery(forms, *AdodcProc, sql::proceduresOfSourceByName, {source, byFirstUpper});
        } else {
            // Ids are mostly upper case; the typed text is tried as typed, trimmed and upper-cased.
            ran = RunLookupQuery(forms, *AdodcProc, sql::proceduresOfSourceById,
                                 {source, byFirstUpper, trimmedPattern(typed), trimmedPattern(typed.toUpper())});
        }
    }
    // A failed query leaves the grid and frames as they were; an empty result shows the no-match
    // frame instead of the rows.
    if (ran)
        showProcedureRows(!AdodcProc->result().rows.empty());
}

void frmCharacteristicDetails::cmdReset_Click()
{
    frameNoMatch->hide();
    if (!showProceduresOfChosenSource())
        return;
    emptyProcedureSearch();
    MSHFlexProc->show();
}

void frmCharacteristicDetails::cmdSourceBack_Click()
{
    // Going back to the source list empties both source labels and the whole procedure search, so
    // the next source starts fresh.
    frameProcedure->hide();
    frameProc->show();
    lblSource->clear();
    lblProcSource->clear();
    emptyProcedureSearch();
}

void frmCharacteristicDetails::cmdUOMSearch_Click()
{
    const QString typed = txtUOM->text();
    const BusyPointer busy;
    RunLookupQuery(forms, *AdodcUOM, sql::unitsLike, {firstUpperPattern(typed), trimmedPattern(typed)});
}

// The unit list's last statement again; text typed since the last Search is not used.
void frmCharacteristicDetails::cmdRefresh_Click()
{
    const BusyPointer busy;
    // The statement and values are those stored on the unit control by its last run, whichever
    // lookup made it.
    RunLookupQuery(forms, *AdodcUOM, AdodcUOM->recordSource(), AdodcUOM->parameters());
}

// --- Picks --------------------------------------------------------------------

void frmCharacteristicDetails::MSHFlexProc_Click()
{
    // A click on an empty cell picks nothing; otherwise column 0 of the chosen row, not the
    // clicked cell, becomes the procedure.
    if (MSHFlexProc->TextMatrix(MSHFlexProc->Row(), MSHFlexProc->Col()).isEmpty())
        return;
    lblProc->setText(trimBlanks(ChosenCell(*MSHFlexProc, 0)));
    // A pick unticks both search boxes and disables Search, so a further search needs a box ticked
    // again.
    cmdProcAll->setEnabled(true);
    setValue(chkProcId, 0);
    setValue(chkProcName, 0);
    cmdProcSearch->setEnabled(false);
}

void frmCharacteristicDetails::MSHFlexUOM_Click()
{
    // The unit is kept here without trimBlanks; writePick and writeColumn trim it when it reaches
    // the grid.
    lblUom->setText(ChosenCell(*MSHFlexUOM, 0));
    cmdUOMAll->setEnabled(true);
}

// The fraction has no label: writing reads cmbFraction's current text directly, so a click here
// only enables the all button.
void frmCharacteristicDetails::cmbFraction_Click() { cmdFractionAll->setEnabled(true); }

void frmCharacteristicDetails::cmbStatistic_Click()
{
    // The label keeps the trimmed pick and shows that one was made; the Yes button writes the
    // label, not the list.
    lblStatistic->setText(trimBlanks(cmbStatistic->currentText()));
    cmdStatYes->setEnabled(true);
}

void frmCharacteristicDetails::cmbTemperature_Click()
{
    lblTemperature->setText(trimBlanks(cmbTemperature->currentText()));
    cmdTemperatureYes->setEnabled(true);
}

void frmCharacteristicDetails::cmbDuration_Click()
{
    lblDuration->setText(trimBlanks(cmbDuration->currentText()));
    cmdDurationYes->setEnabled(true);
}

void frmCharacteristicDetails::cmbLab_Click()
{
    const QString lab = cmbLab->Text();
    if (lab.isEmpty())
        return;
    lblLab->setText(trimBlanks(lab));
    cmdLab->setEnabled(true);
}

void frmCharacteristicDetails::optActual_Click() { lblValue->setText(QStringLiteral("Actual")); }
void frmCharacteristicDetails::optCalculated_Click() { lblValue->setText(QStringLiteral("Calculated")); }
void frmCharacteristicDetails::optEstimated_Click() { lblValue->setText(QStringLiteral("Estimated")); }
void frmCharacteristicDetails::optDry_Click() { lblWeight->setText(QStringLiteral("Dry")); }
void frmCharacteristicDetails::optWet_Click() { lblWeight->setText(QStringLiteral("Wet")); }
void frmCharacteristicDetails::optAshFree_Click() { lblWeight->setText(QStringLiteral("Ash-free Dry")); }
// "None" reaches the grid as an empty weight cell through weightCell.
void frmCharacteristicDetails::optNone_Click() { lblWeight->setText(QStringLiteral("None")); }
