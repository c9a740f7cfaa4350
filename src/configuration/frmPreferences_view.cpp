// The chooser's view of a picked configuration and its attaching to a conversion.

#include "characteristics/frmCharacteristicDetails.h"
#include "characteristics/frmCharacteristics.h"
#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesCharacteristics.h"
#include "configuration/frmPreferencesSampleOption.h"
#include "configuration/frmPreferencesSamples.h"
#include "configuration/frmPreferencesSettings.h"
#include "conversion/frmImportFileDisplay.h"
#include "flow/forms.h"
#include "platform/controls.h"
#include "platform/filelists.h"
#include "platform/flexgrid.h"
#include "shared/defaultsview.h"

// Reads the defaults file of the configuration named in lblSelectedFile into this form's value
// labels. If the read fails it shows the read's report and returns nullopt, and the caller stops
// there. The medium goes to the conversion screen only when withConversionMedium is set and the
// file has a medium. The habitat definition goes into the characteristics store.
std::optional<DefaultsValues> frmPreferences::readDefaultsInto(bool withConversionMedium)
{
    QString report;
    std::optional<DefaultsValues> values =
        readDefaultsTargets(preferencesPath(lblSelectedFile->text()), lblSelectedFile->text(), valueTargets(), &report);
    if (!values) {
        showNotice(report);
        return std::nullopt;
    }
    if (withConversionMedium && values->medium)
        forms.frmImportFileDisplay().showConfigurationMedium(*values->medium);
    auto& store = forms.frmPreferencesCharacteristics();
    if (values->habitatDefinition)
        store.showHabitatDefinition(*values->habitatDefinition);
    // This line runs whether or not a habitat definition was read, so without one lblChar takes
    // whatever text the store's label already holds.
    lblChar->setText(store.lblChar->text());
    return values;
}

// Sends one name to this form's two labels and to six other screens so that they all name the same
// configuration. lblSelectedFile is the label that readDefaultsInto and the rest of
// filePreferences_Click read afterwards.
void frmPreferences::writeConfigurationName(const QString& name)
{
    lblSelectedFile->setText(name);
    lblViewFileName->setText(name);
    forms.frmPreferencesSettings().showConfigurationName(name);
    forms.frmPreferencesSamples().showConfigurationName(name);
    forms.frmPreferencesSampleOption().showConfigurationName(name);
    forms.frmImportFileDisplay().showConfigurationName(name);
    forms.frmCharacteristics().showConfigurationName(name);
    forms.frmCharacteristicDetails().showConfigurationName(name);
}

// Clears everything the last viewed configuration filled before reading the new one, so a failed
// read leaves empty fields, not stale ones.
void frmPreferences::filePreferences_Click()
{
    clearNotice();
    auto& details = forms.frmCharacteristicDetails();
    {
        // The busy pointer lives only for this block, so the early return below also releases it.
        BusyPointer busy;
        frameNoChar->hide();
        setValue(chkYes, 0);
        cmdConfirm->setEnabled(false);

        lblViewFileName->clear();
        emptyDefaultsTargets(valueTargets());
        forms.frmImportFileDisplay().clearConfigurationMedium();
        forms.frmPreferencesCharacteristics().clearHabitatDefinition();
        lblChar->clear();
        forms.frmPreferencesSettings().clearOrganizationName();
        frameFileExistsWarning->hide();
        frameConfirm->hide();

        // If neither option is checked, both frames keep whatever visibility they had.
        if (optMarrowfenEdit->isChecked()) {
            frameFileOptions->show();
            frameUseFile->hide();
        } else if (optUseConfig->isChecked()) {
            frameFileOptions->hide();
            frameUseFile->show();
            chkYes->setEnabled(true);
        }

        const QList<QListWidgetItem*> picked = filePreferences->selectedItems();
        // With nothing selected, lblSelectedFile keeps its earlier name, and the read below uses
        // that name.
        if (!picked.isEmpty()) {
            writeConfigurationName(picked.first()->text());
            cmdOpen->setEnabled(true);
            cmdDelete->setEnabled(true);
            frameView->show();
        }
        // When the read fails, the notice is already shown and the handler ends here, before the
        // grid is cut back at setRows(1).
        if (!lblSelectedFile->text().isEmpty() && !readDefaultsInto(true))
            return;
        alignCharacteristicColumns(*MSFlexCharacteristics);
        details.alignDetailsColumns();
    }

    // Only the headings row is kept; showCharacteristics adds the data rows after it.
    MSFlexCharacteristics->setRows(1);
    if (lblSelectedFile->text().isEmpty()) {
        details.showViewedCharacteristics(nullptr);
        return;
    }
    // A configuration without a characteristic details file shows the headings row alone.
    const auto rows = readCharacteristicDetailsFile(characteristicsPath(lblSelectedFile->text()));
    // The pointer passed in refers to rows, which lives until this handler returns.
    details.showViewedCharacteristics(rows ? &*rows : nullptr);
    if (!rows)
        return;
    showCharacteristics(*rows);
}

// lblWait, frameDescription and the title are set before hide(), so the chooser is already in that
// state when it is next shown. The conversion screen then opens with the name in lblViewFileName.
void frmPreferences::cmdConfirm_Click()
{
    auto& conversion = forms.frmImportFileDisplay();
    {
        lblWait->show();
        BusyPointer busy;
        frameDescription->show();
        setWindowTitle(QStringLiteral("Create or View Configuration Files"));
    }
    hide();
    conversion.openWithConfiguration(lblViewFileName->text());
}
