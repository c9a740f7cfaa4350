// Settings step 1's activity type, category and medium: exclusive groups whose handlers also
// run when code changes a box, so unticking a rival runs the rival's handler first.

#include "configuration/frmPreferencesSettings.h"

#include "configuration/frmPreferences.h"
#include "flow/forms.h"
#include "platform/controls.h"

#include <QCheckBox>

// Soil and Biological are left as they are. Each box this unticks runs its own handler, which
// clears the recorded medium only when no medium box is still ticked.
void frmPreferencesSettings::untickWaterAirSediment()
{
    setValue(chkWater, 0);
    setValue(chkAir, 0);
    setValue(chkSediment, 0);
}

// The medium handlers test this so that unticking one medium while another is still ticked keeps
// the recorded medium.
bool frmPreferencesSettings::anyMediumTicked() const
{
    return chkWater->isChecked() || chkAir->isChecked() || chkSediment->isChecked() || chkSoil->isChecked()
           || chkBiological->isChecked();
}

void frmPreferencesSettings::chkSample_Click()
{
    auto& chooser = forms.frmPreferences();
    // Field, Habitat and Routine are unticked before anything is recorded. Their handlers run
    // first and may clear the activity category, so the "Routine Sample" pair recorded below is
    // the last write.
    if (value(chkSample) == 1) {
        setValue(chkField, 0);
        setValue(chkHabitat, 0);
        setValue(chkRoutine, 0);
        chooser.recordActivity(QStringLiteral("Sample"), QStringLiteral("Routine Sample"));
        untickWaterAirSediment();
        frameActivityCategory->hide();
        frameMedium->show();
    } else if (value(chkField) == 0) {
        chooser.recordActivity(QString(), QString());
        frameActivityCategory->hide();
        frameMedium->hide();
        cmdSave->setEnabled(false);
    }
}

void frmPreferencesSettings::chkField_Click()
{
    auto& chooser = forms.frmPreferences();
    if (value(chkField) == 1) {
        setValue(chkSample, 0);
        chooser.recordActivity(QStringLiteral("Field Msr/Obs"), QString());
        untickWaterAirSediment();
        frameActivityCategory->show();
        frameMedium->hide();
    } else if (value(chkSample) == 0) {
        chooser.recordActivity(QString(), QString());
        frameActivityCategory->hide();
        frameMedium->hide();
    }
}

void frmPreferencesSettings::chkRoutine_Click()
{
    auto& chooser = forms.frmPreferences();
    // Ticking Routine unticks Habitat. Habitat's handler then sees Routine ticked and leaves the
    // category, the panel and Save alone.
    if (value(chkRoutine) == 1) {
        setValue(chkHabitat, 0);
        chooser.recordActivityCategory(QStringLiteral("Routine Msr/Obs"));
        frameMedium->show();
    } else if (value(chkHabitat) == 0) {
        chooser.recordActivityCategory(QString());
        frameMedium->hide();
    }
}

void frmPreferencesSettings::chkHabitat_Click()
{
    auto& chooser = forms.frmPreferences();
    // Routine's handler skips because Habitat is already ticked. A habitat assessment shows no
    // medium panel, so Save is enabled here at once.
    if (value(chkHabitat) == 1) {
        setValue(chkRoutine, 0);
        chooser.recordActivityCategory(QStringLiteral("Routine Habitat Assessment"));
        frameMedium->hide();
        untickWaterAirSediment();
        cmdSave->setEnabled(true);
    } else if (value(chkRoutine) == 0) {
        chooser.recordActivityCategory(QString());
        frameMedium->hide();
        cmdSave->setEnabled(false);
    }
}

void frmPreferencesSettings::medium_Click(QCheckBox* box, const QString& medium,
                                          std::initializer_list<QCheckBox*> rivals)
{
    auto& chooser = forms.frmPreferences();
    // Each rival's handler runs while this box is still ticked. anyMediumTicked therefore stops
    // the rival from clearing the medium recorded next.
    if (value(box) == 1) {
        for (QCheckBox* rival : rivals)
            setValue(rival, 0);
        chooser.recordMedium(medium);
        if (box == chkWater)
            frameTimeZone->show();  // Continue waits for a time zone
        else
            cmdSave->setEnabled(true);
    } else if (!anyMediumTicked()) {
        // This is reached only when the last ticked medium is unticked. For Water, the time zone
        // panel is hidden as well.
        chooser.recordMedium(QString());
        cmdSave->setEnabled(false);
        if (box == chkWater)
            frameTimeZone->hide();
    }
}

void frmPreferencesSettings::chkWater_Click()
{
    medium_Click(chkWater, QStringLiteral("Water"), {chkSediment, chkAir, chkBiological, chkSoil});
}

void frmPreferencesSettings::chkAir_Click()
{
    medium_Click(chkAir, QStringLiteral("Air"), {chkSediment, chkWater, chkBiological, chkSoil});
}

void frmPreferencesSettings::chkSediment_Click()
{
    medium_Click(chkSediment, QStringLiteral("Sediment"), {chkWater, chkAir, chkSoil, chkBiological});
}

void frmPreferencesSettings::chkSoil_Click()
{
    medium_Click(chkSoil, QStringLiteral("Soil"), {chkSediment, chkWater, chkBiological, chkAir});
}

void frmPreferencesSettings::chkBiological_Click()
{
    medium_Click(chkBiological, QStringLiteral("Biological"), {chkSediment, chkAir, chkWater, chkSoil});
}
