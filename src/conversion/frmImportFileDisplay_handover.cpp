// The end of the column choice: the characteristic hand-over to the translation screen, or on
// to the first data row.
#include "conversion/frmImportFileDisplay.h"

#include "characteristics/frmCharacteristics.h"
#include "configuration/frmPreferencesSampleOption.h"
#include "conversion/frmImportFileDisplay_internal.h"
#include "flow/forms.h"
#include "platform/controls.h"

using namespace importfiledisplay;

void frmImportFileDisplay::cmdCharContinue_Click() { endColumnChoice(true); }
void frmImportFileDisplay::cmdContinue_Click() { endColumnChoice(false); }

void frmImportFileDisplay::endColumnChoice(bool fromCharacteristicColumn)
{
    MSFlexVantirIN->setHighLight(MSFlexGrid::HighLight::WithFocus);
    frameSameSelections->hide();
    if (value(forms.frmPreferencesSampleOption().chkChar) == 1) {
        handOverCharacteristics(true);
        return;
    }
    frameCategoryResults->hide();
    if (fromCharacteristicColumn)
        frameCharColumn->hide();
    frameRowSelection->show();
    MSFlexVantirIN->setSelectionMode(MSFlexGrid::SelectionMode::ByRow);
    lblRow->clear();
    lblRowVis->clear();
    for (const Category& category : categories())
        category.mark->hide();
    lblSelectedCategory->setText(firstRowCategory);
    cmdRowContinue->setEnabled(false);
    cmdFormatConfirm->setEnabled(false);
}

void frmImportFileDisplay::cmdResultsContinue_Click()
{
    handOverCharacteristics(false);
    forms.frmCharacteristics().offerNext();
}

// The non-empty headings from the first results column on, untrimmed, left to right.
QStringList frmImportFileDisplay::characteristicHeadings() const
{
    QStringList headings;
    if (MSFlexVantirIN->Rows() == 0)
        return headings;
    for (int col = lblColumn->text().toInt(); col < MSFlexVantirIN->Cols(); ++col) {
        const QString heading = MSFlexVantirIN->TextMatrix(0, col);
        if (!heading.isEmpty())
            headings.append(heading);
    }
    return headings;
}

// The translation screen takes over with the data file's characteristic names.
void frmImportFileDisplay::handOverCharacteristics(bool full)
{
    forms.frmCharacteristics().openWithHeadings(*this, characteristicHeadings(), full);
}
