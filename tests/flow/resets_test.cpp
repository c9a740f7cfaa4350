/*
 * Checks the two resets that the import screen's closing panel runs. Confirming Quit must put
 * every screen back to its start values. Confirming another file must clear only the state tied to
 * one file. A test first spoils each control listed in a state table by putting it into the
 * opposite state with its signals blocked, then plants the values that must survive, clicks
 * Confirm and reads every listed control back. Controls are found by form name and object name.
 * Other tests check the handlers the reset relies on, which forms end loaded and shown, and the
 * input grid kept by the another-file reset.
 */
#include "flow/resets.h"

#include "characteristics/frmCharSource.h"
#include "characteristics/frmCharacteristicDetails.h"
#include "characteristics/frmCharacteristics.h"
#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesSampleOption.h"
#include "configuration/frmPreferencesSamples.h"
#include "configuration/frmPreferencesSettings.h"
#include "conversion/frmImportFileDisplay.h"
#include "logger/frmLogger.h"
#include "logger/frmLoggerResults.h"
#include "mainwindow/frmStart.h"
#include "platform/controls.h"
#include "platform/flexgrid.h"
#include "support/drive.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QTest>

namespace {

// What a control holds after a reset.
enum class Is { Hidden, Shown, Disabled, Enabled, Empty, NoItems, Unticked, Ticked, NotChosen, Chosen, Text };

// One row of a state table: a control, named within one form, and the condition it must meet after
// a reset.
struct Expected {
    const char* form;
    const char* control;
    Is is;
    // Read only by Is::Text, where it is compared exactly after Latin-1 conversion and planted as
    // the kept value. Every other kind leaves it empty.
    const char* text = "";
};

// Builds "form.control", for example "frmStart.cmdView", to label assertion failures.
std::string describe(const Expected& e)
{
    return std::string(e.form) + "." + e.control;
}

// Maps a form's name to its accessor on Forms by exact comparison. A name that is not listed
// throws std::invalid_argument, so a misspelt form in a table stops the test instead of quietly
// checking nothing.
Form& formNamed(Forms& forms, const QString& name)
{
    if (name == "frmStart")
        return forms.frmStart();
    if (name == "frmImportFileDisplay")
        return forms.frmImportFileDisplay();
    if (name == "frmCharacteristicDetails")
        return forms.frmCharacteristicDetails();
    if (name == "frmCharacteristics")
        return forms.frmCharacteristics();
    if (name == "frmLogger")
        return forms.frmLogger();
    if (name == "frmLoggerResults")
        return forms.frmLoggerResults();
    if (name == "frmPreferences")
        return forms.frmPreferences();
    if (name == "frmPreferencesSampleOption")
        return forms.frmPreferencesSampleOption();
    if (name == "frmPreferencesSamples")
        return forms.frmPreferencesSamples();
    if (name == "frmPreferencesSettings")
        return forms.frmPreferencesSettings();
    if (name == "frmCharSource")
        return forms.frmCharSource();
    throw std::invalid_argument(name.toStdString());
}

QWidget* controlOf(Forms& forms, const Expected& e)
{
    // findChildren searches the whole tree of children, so a control that sits inside a frame or
    // group box is still found by its object name.
    const auto found = formNamed(forms, QString::fromLatin1(e.form)).findChildren<QWidget*>(QString::fromLatin1(e.control));
    // A missing name and a name found twice both give null, which the callers report as the same
    // failure. Names such as lblSelectedFile recur across forms, but each search stays within one
    // form.
    return found.size() == 1 ? found.first() : nullptr;
}

// Reads the visible text of the three widget kinds that carry one. For a combo box this is
// currentText, which on an editable combo is the edit text. Any other widget gives a fixed
// non-empty placeholder, so an Empty check on the wrong kind of control fails instead of passing.
QString textOf(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* box = qobject_cast<QLineEdit*>(w))
        return box->text();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    return QStringLiteral("<no text>");
}

// Puts the control into the opposite of what the reset should leave, running no handler.
void spoil(QWidget* w, const Expected& e)
{
    // Blocks only w's own signals for this scope, so the spoiled value reaches no handler of the
    // form. A handler could otherwise change other controls before the reset runs, and the test
    // would then no longer show what the reset itself does.
    const QSignalBlocker quiet(w);
    switch (e.is) {
    case Is::Hidden: w->show(); break;
    case Is::Shown: w->hide(); break;
    case Is::Disabled: w->setEnabled(true); break;
    case Is::Enabled: w->setEnabled(false); break;
    // Unticked and NotChosen are both spoiled by checking the button, so the reset must uncheck
    // it.
    case Is::Unticked: static_cast<QAbstractButton*>(w)->setChecked(true); break;
    case Is::Ticked: static_cast<QAbstractButton*>(w)->setChecked(false); break;
    case Is::NotChosen: static_cast<QAbstractButton*>(w)->setChecked(true); break;
    // setChecked(false) is ignored by Qt on the checked button of an auto-exclusive group, which
    // is why the setChosen helper is used here instead.
    case Is::Chosen: setChosen(static_cast<QRadioButton*>(w), false); break;
    // One added item is enough: an item count of zero after the reset then proves that the reset
    // cleared the list or combo box.
    case Is::NoItems:
        if (auto* list = qobject_cast<QListWidget*>(w))
            list->addItem(QStringLiteral("spoilt"));
        else
            static_cast<QComboBox*>(w)->addItem(QStringLiteral("spoilt"));
        break;
    case Is::Empty:
    case Is::Text:
        if (auto* label = qobject_cast<QLabel*>(w))
            label->setText(QStringLiteral("spoilt"));
        else if (auto* box = qobject_cast<QLineEdit*>(w))
            box->setText(QStringLiteral("spoilt"));
        else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // Making the combo box editable lets it show arbitrary text without adding an item, so
            // an Empty or Text check afterwards tests the text alone.
            combo->setEditable(true);
            combo->setEditText(QStringLiteral("spoilt"));
        }
        break;
    }
}

// Reads the condition back. isHidden is used rather than isVisible because isHidden reflects only
// the widget's own hide flag. isVisible is false whenever an ancestor is hidden, and the forms are
// not necessarily shown during the test.
bool holds(QWidget* w, const Expected& e)
{
    switch (e.is) {
    case Is::Hidden: return w->isHidden();
    case Is::Shown: return !w->isHidden();
    case Is::Disabled: return !w->isEnabled();
    case Is::Enabled: return w->isEnabled();
    case Is::Unticked:
    // Unticked and NotChosen are the same check, and so are Ticked and Chosen. The table keeps
    // both names so that each entry says what kind of control it is.
    case Is::NotChosen: return !static_cast<QAbstractButton*>(w)->isChecked();
    case Is::Ticked:
    case Is::Chosen: return static_cast<QAbstractButton*>(w)->isChecked();
    case Is::NoItems:
        if (auto* list = qobject_cast<QListWidget*>(w))
            return list->count() == 0;
        return static_cast<QComboBox*>(w)->count() == 0;
    // Goes through textOf, so a widget with no text fails this check because the placeholder is
    // not empty.
    case Is::Empty: return textOf(w).isEmpty();
    case Is::Text: return textOf(w) == QString::fromLatin1(e.text);
    }
    // Reached only for a value outside the enum.
    return false;
}

// The end state of every control that ResetToStart writes, form by form in its order.
const std::vector<Expected> kStartState = {
    {"frmImportFileDisplay", "frameKOV", Is::Hidden},
    {"frmImportFileDisplay", "frameConfiguration", Is::Hidden},
    {"frmImportFileDisplay", "lblConfiguration", Is::Empty},
    {"frmImportFileDisplay", "lblSelectedFile", Is::Empty},
    {"frmImportFileDisplay", "cmdSave", Is::Disabled},
    {"frmImportFileDisplay", "txtSave", Is::Empty},
    {"frmImportFileDisplay", "lblDeletedFile", Is::Empty},
    {"frmImportFileDisplay", "frameSameSelections", Is::Hidden},
    {"frmImportFileDisplay", "frameExistingFile", Is::Hidden},
    {"frmImportFileDisplay", "frameKillFileConfirm", Is::Hidden},
    {"frmImportFileDisplay", "cmdExistingFileDelete", Is::Disabled},
    {"frmImportFileDisplay", "frameActivity", Is::Hidden},
    {"frmImportFileDisplay", "txtActivityID", Is::Empty},
    {"frmImportFileDisplay", "cmdActivityContinue", Is::Disabled},
    {"frmImportFileDisplay", "frameConverted", Is::Hidden},
    {"frmImportFileDisplay", "optAnotherFile", Is::NotChosen},
    {"frmImportFileDisplay", "optQuit", Is::NotChosen},
    {"frmImportFileDisplay", "lblConvertedFile", Is::Empty},
    {"frmImportFileDisplay", "cmdConfirm", Is::Disabled},
    {"frmImportFileDisplay", "frameImportConfirm", Is::Hidden},
    {"frmImportFileDisplay", "lblMedium", Is::Empty},
    {"frmImportFileDisplay", "frameChar", Is::Hidden},
    {"frmImportFileDisplay", "lblRow", Is::Empty},
    {"frmImportFileDisplay", "lblRowVis", Is::Empty},
    {"frmImportFileDisplay", "cmdRowContinue", Is::Disabled},
    {"frmImportFileDisplay", "frameRowSelection", Is::Hidden},
    {"frmImportFileDisplay", "lblSelectedCategory", Is::Empty},
    {"frmImportFileDisplay", "lblStation", Is::Empty},
    {"frmImportFileDisplay", "lblStationVis", Is::Empty},
    {"frmImportFileDisplay", "lblDate", Is::Empty},
    {"frmImportFileDisplay", "lblDateVis", Is::Empty},
    {"frmImportFileDisplay", "lblTime", Is::Empty},
    {"frmImportFileDisplay", "lblTimeVis", Is::Empty},
    {"frmImportFileDisplay", "lblSample", Is::Empty},
    {"frmImportFileDisplay", "lblSampleVis", Is::Empty},
    {"frmImportFileDisplay", "lblDepth", Is::Empty},
    {"frmImportFileDisplay", "lblDepthVis", Is::Empty},
    {"frmImportFileDisplay", "lblComments", Is::Empty},
    {"frmImportFileDisplay", "lblCommentsVis", Is::Empty},
    {"frmImportFileDisplay", "lblPerson", Is::Empty},
    {"frmImportFileDisplay", "lblPersonVis", Is::Empty},
    {"frmImportFileDisplay", "lblColumn", Is::Empty},
    {"frmImportFileDisplay", "lblColumnVis", Is::Empty},
    {"frmImportFileDisplay", "cmdContinue", Is::Disabled},
    {"frmImportFileDisplay", "frameCategoryResults", Is::Hidden},
    {"frmImportFileDisplay", "lblStationSelected", Is::Hidden},
    {"frmImportFileDisplay", "lblDateSelected", Is::Hidden},
    {"frmImportFileDisplay", "lblTimeSelected", Is::Hidden},
    {"frmImportFileDisplay", "lblActivitySelected", Is::Hidden},
    {"frmImportFileDisplay", "lblDepthSelected", Is::Hidden},
    {"frmImportFileDisplay", "lblCommentsSelected", Is::Hidden},
    {"frmImportFileDisplay", "lblPersonSelected", Is::Hidden},
    {"frmImportFileDisplay", "lblResultsSelected", Is::Hidden},

    {"frmCharacteristicDetails", "frameSaveConfirm", Is::Hidden},
    {"frmCharacteristicDetails", "lblSource", Is::Empty},
    {"frmCharacteristicDetails", "txtSearch", Is::Empty},
    {"frmCharacteristicDetails", "lblProc", Is::Empty},
    {"frmCharacteristicDetails", "chkProcId", Is::Unticked},
    {"frmCharacteristicDetails", "chkProcName", Is::Unticked},
    {"frmCharacteristicDetails", "chkDuration", Is::Unticked},
    {"frmCharacteristicDetails", "chkFraction", Is::Unticked},
    {"frmCharacteristicDetails", "chkLab", Is::Unticked},
    {"frmCharacteristicDetails", "chkProc", Is::Unticked},
    {"frmCharacteristicDetails", "chkStat", Is::Unticked},
    {"frmCharacteristicDetails", "chkTemperature", Is::Unticked},
    {"frmCharacteristicDetails", "chkUOM", Is::Unticked},
    {"frmCharacteristicDetails", "chkValue", Is::Unticked},
    {"frmCharacteristicDetails", "chkWeight", Is::Unticked},
    {"frmCharacteristicDetails", "txtUOM", Is::Empty},
    {"frmCharacteristicDetails", "lblUom", Is::Empty},
    {"frmCharacteristicDetails", "cmdUOMSearch", Is::Disabled},
    {"frmCharacteristicDetails", "cmdUOMAll", Is::Disabled},
    {"frmCharacteristicDetails", "cmdProcSearch", Is::Disabled},
    {"frmCharacteristicDetails", "cmdProcAll", Is::Disabled},
    {"frmCharacteristicDetails", "cmdFractionAll", Is::Disabled},
    {"frmCharacteristicDetails", "cmdDurationYes", Is::Disabled},
    {"frmCharacteristicDetails", "cmdLab", Is::Disabled},
    {"frmCharacteristicDetails", "cmdStatYes", Is::Disabled},
    {"frmCharacteristicDetails", "cmdTemperatureYes", Is::Disabled},
    {"frmCharacteristicDetails", "lblDuration", Is::Empty},
    {"frmCharacteristicDetails", "lblLab", Is::Empty},
    {"frmCharacteristicDetails", "lblStatistic", Is::Empty},
    {"frmCharacteristicDetails", "lblTemperature", Is::Empty},
    {"frmCharacteristicDetails", "lblValue", Is::Text, "Actual"},
    {"frmCharacteristicDetails", "lblWeight", Is::Text, "None"},
    {"frmCharacteristicDetails", "optActual", Is::Chosen},
    {"frmCharacteristicDetails", "optNone", Is::Chosen},
    {"frmCharacteristicDetails", "cmbFraction", Is::NoItems},
    {"frmCharacteristicDetails", "frameError", Is::Hidden},
    {"frmCharacteristicDetails", "lblProcSource", Is::Empty},
    {"frmCharacteristicDetails", "frameProcedure", Is::Hidden},

    {"frmCharacteristics", "chkNoTaxa", Is::Unticked},
    {"frmCharacteristics", "chkTaxa", Is::Unticked},
    {"frmCharacteristics", "txtCharacteristic", Is::Empty},
    {"frmCharacteristics", "frameOptions", Is::Hidden},
    {"frmCharacteristics", "cmdDisplay", Is::Disabled},
    {"frmCharacteristics", "cmbCharacteristics", Is::Empty},
    {"frmCharacteristics", "cmdChange", Is::Disabled},
    {"frmCharacteristics", "cmdYes", Is::Disabled},
    {"frmCharacteristics", "lblCharacteristics", Is::Empty},

    {"frmLogger", "lblSelectedFile", Is::Empty},
    {"frmLogger", "lblOrganization", Is::Empty},
    {"frmLogger", "lblOrganizationName", Is::Empty},
    {"frmLogger", "lblInstallationID", Is::Empty},
    {"frmLogger", "lblLogFile", Is::Empty},
    {"frmLogger", "FrameDetailsDisplay", Is::Hidden},
    {"frmLogger", "frameDetails", Is::Hidden},
    {"frmLogger", "cmdContinue", Is::Disabled},
    {"frmLogger", "lstDetails", Is::NoItems},
    {"frmLogger", "frameImport", Is::Shown},
    {"frmLoggerResults", "lblCharGroup", Is::Empty},
    {"frmLoggerResults", "lblConvertedFile", Is::Empty},
    {"frmLoggerResults", "frameConverted", Is::Hidden},
    {"frmLoggerResults", "cmdContinue", Is::Disabled},
    {"frmLoggerResults", "chkNo", Is::Unticked},
    {"frmLoggerResults", "chkYes", Is::Unticked},

    {"frmPreferences", "txtFileName", Is::Empty},
    {"frmPreferences", "cmdNewFileSave", Is::Disabled},
    {"frmPreferences", "lblFileConverted", Is::Empty},
    {"frmPreferences", "frameFileConverted", Is::Hidden},
    {"frmPreferences", "frameNewFile", Is::Hidden},
    {"frmPreferences", "frameFileExistsWarning", Is::Hidden},
    {"frmPreferences", "frameConfirm", Is::Hidden},
    {"frmPreferences", "frameView", Is::Hidden},
    {"frmPreferences", "chkYes", Is::Unticked},
    {"frmPreferences", "cmdConfirm", Is::Disabled},
    {"frmPreferences", "cmdDelete", Is::Disabled},
    {"frmPreferences", "frameConfirmDelete", Is::Hidden},
    {"frmPreferences", "lblWait", Is::Hidden},

    {"frmPreferencesSampleOption", "lblSelectedProject", Is::Empty},
    {"frmPreferencesSampleOption", "lblProjectName", Is::Empty},
    {"frmPreferencesSampleOption", "lblSelectedProjectTwo", Is::Empty},
    {"frmPreferencesSampleOption", "lblProjectNameTwo", Is::Empty},
    {"frmPreferencesSampleOption", "lblSelectedName", Is::Empty},
    {"frmPreferencesSampleOption", "lblLastName", Is::Empty},
    {"frmPreferencesSampleOption", "lblFirstName", Is::Empty},
    {"frmPreferencesSampleOption", "chkChar", Is::Unticked},
    {"frmPreferencesSampleOption", "lblSampleTransportID", Is::Empty},
    {"frmPreferencesSampleOption", "lblSampleTransportName", Is::Empty},
    {"frmPreferencesSampleOption", "lblDepthUnits", Is::Empty},
    {"frmPreferencesSampleOption", "chkFeet", Is::Unticked},
    {"frmPreferencesSampleOption", "chkMeters", Is::Unticked},
    {"frmPreferencesSampleOption", "cmdNext", Is::Disabled},
    {"frmPreferencesSampleOption", "lblFileName", Is::Empty},

    {"frmPreferencesSamples", "lblFileName", Is::Empty},
    {"frmPreferencesSamples", "lblSampleCollectionProcedureID", Is::Empty},
    {"frmPreferencesSamples", "lblFieldGearIDSelected", Is::Empty},
    {"frmPreferencesSamples", "lblFieldGearID", Is::Empty},
    {"frmPreferencesSamples", "lblGearConfiguration", Is::Empty},
    {"frmPreferencesSamples", "cmdKeep", Is::Hidden},
    {"frmPreferencesSamples", "cmdChange", Is::Hidden},
    {"frmPreferencesSamples", "lblFieldGear", Is::Hidden},
    {"frmPreferencesSamples", "MSHFlexGear", Is::Hidden},
    {"frmPreferencesSamples", "lblGearConfigurationList", Is::Hidden},
    {"frmPreferencesSamples", "MSHFlexGearConfiguration", Is::Hidden},
    {"frmPreferencesSamples", "frameGearConfigurationError", Is::Hidden},
    {"frmPreferencesSamples", "lblGearDeploymentComments", Is::Hidden},
    {"frmPreferencesSamples", "txtGearDeploymentComments", Is::Hidden},
    {"frmPreferencesSamples", "txtGearDeploymentComments", Is::Empty},
    {"frmPreferencesSamples", "cmdContinue", Is::Disabled},

    {"frmPreferencesSettings", "lblFileName", Is::Empty},
    {"frmPreferencesSettings", "lblSelectedOrganization", Is::Empty},
    {"frmPreferencesSettings", "lblOrganizationName", Is::Empty},
    {"frmPreferencesSettings", "frameTripOptions", Is::Hidden},
    {"frmPreferencesSettings", "lblTripNumber", Is::Empty},
    {"frmPreferencesSettings", "lblTrip", Is::Empty},
    {"frmPreferencesSettings", "lblTripName", Is::Empty},
    {"frmPreferencesSettings", "frameActivity", Is::Hidden},
    {"frmPreferencesSettings", "chkSample", Is::Unticked},
    {"frmPreferencesSettings", "chkField", Is::Unticked},
    {"frmPreferencesSettings", "frameActivityCategory", Is::Hidden},
    {"frmPreferencesSettings", "chkRoutine", Is::Unticked},
    {"frmPreferencesSettings", "chkHabitat", Is::Unticked},
    {"frmPreferencesSettings", "frameMedium", Is::Hidden},
    {"frmPreferencesSettings", "chkAir", Is::Unticked},
    {"frmPreferencesSettings", "chkBiological", Is::Unticked},
    {"frmPreferencesSettings", "chkSediment", Is::Unticked},
    {"frmPreferencesSettings", "chkSoil", Is::Unticked},
    {"frmPreferencesSettings", "chkWater", Is::Unticked},
    {"frmPreferencesSettings", "frameTimeZone", Is::Hidden},
    {"frmPreferencesSettings", "lstTimeZone", Is::NoItems},
    {"frmPreferencesSettings", "lblTimeZone", Is::Empty},
    {"frmPreferencesSettings", "cmdSave", Is::Disabled},

    {"frmStart", "frameAbout", Is::Hidden},
    {"frmStart", "chkPreferences", Is::Unticked},
    {"frmStart", "cmdView", Is::Disabled},
    {"frmStart", "lblAvailableFiles", Is::Hidden},
    {"frmStart", "lstImportFileBox", Is::Hidden},
    {"frmStart", "lblSelectedFile", Is::Empty},
    {"frmStart", "optLogNo", Is::NotChosen},
    {"frmStart", "optLogYes", Is::NotChosen},
    {"frmStart", "frameFiles", Is::Hidden},
};

// State that ResetToStart leaves alone.
const std::vector<Expected> kKeptByResetToStart = {
    {"frmPreferences", "lblSelectedFile", Is::Text, "lake.txt"},
    {"frmPreferences", "lblTrip", Is::Text, "TRIP1"},
    {"frmPreferences", "lblProjectID", Is::Text, "P1/P2"},
    {"frmPreferences", "optKov", Is::Chosen},
    {"frmCharSource", "chkNew", Is::Ticked},
    {"frmCharacteristicDetails", "cmdValueYes", Is::Enabled},
    {"frmCharacteristicDetails", "cmdWeightYes", Is::Enabled},
    {"frmImportFileDisplay", "frameFileBeingConverted", Is::Shown},
    {"frmStart", "txtOracleID", Is::Text, "SCOTT"},
};

// The end state of every control that ResetForAnotherFile writes.
const std::vector<Expected> kAnotherFileState = {
    {"frmImportFileDisplay", "frameKOV", Is::Hidden},
    {"frmImportFileDisplay", "frameConfiguration", Is::Hidden},
    {"frmImportFileDisplay", "frameConverted", Is::Hidden},
    {"frmImportFileDisplay", "txtActivityID", Is::Empty},
    {"frmImportFileDisplay", "cmdConfirm", Is::Disabled},
    {"frmImportFileDisplay", "cmdStation", Is::Disabled},
    {"frmImportFileDisplay", "cmdDate", Is::Disabled},
    {"frmImportFileDisplay", "cmdTime", Is::Disabled},
    {"frmImportFileDisplay", "cmdDepth", Is::Disabled},
    {"frmImportFileDisplay", "cmdComments", Is::Disabled},
    {"frmImportFileDisplay", "cmdSample", Is::Disabled},
    {"frmImportFileDisplay", "cmdPerson", Is::Disabled},
    {"frmImportFileDisplay", "cmdResults", Is::Disabled},
    {"frmImportFileDisplay", "cmdContinue", Is::Disabled},
    {"frmStart", "cmdView", Is::Disabled},
    {"frmStart", "optLogNo", Is::NotChosen},
    {"frmStart", "optLogYes", Is::NotChosen},
    {"frmStart", "lblSelectedFile", Is::Empty},
    {"frmImportFileDisplay", "cmdRowContinue", Is::Disabled},
    {"frmImportFileDisplay", "cmdFormatConfirm", Is::Disabled},
    {"frmImportFileDisplay", "lblMedium", Is::Empty},
    {"frmImportFileDisplay", "optQuit", Is::NotChosen},
    {"frmImportFileDisplay", "optAnotherFile", Is::NotChosen},
    {"frmImportFileDisplay", "lblSelectedFile", Is::Empty},
    {"frmImportFileDisplay", "txtSave", Is::Empty},
    {"frmImportFileDisplay", "lblDeletedFile", Is::Empty},
    {"frmImportFileDisplay", "cmdExistingFileDelete", Is::Disabled},
    {"frmImportFileDisplay", "cmdActivityContinue", Is::Disabled},
    {"frmImportFileDisplay", "frameCategoryResults", Is::Hidden},
    {"frmImportFileDisplay", "frameActivity", Is::Hidden},
    {"frmImportFileDisplay", "frameRowSelection", Is::Hidden},
    {"frmImportFileDisplay", "frameOutputFile", Is::Hidden},
    {"frmImportFileDisplay", "lblRow", Is::Empty},
    {"frmImportFileDisplay", "lblStationSelected", Is::Hidden},
    {"frmImportFileDisplay", "lblDateSelected", Is::Hidden},
    {"frmImportFileDisplay", "lblTimeSelected", Is::Hidden},
    {"frmImportFileDisplay", "lblActivitySelected", Is::Hidden},
    {"frmImportFileDisplay", "lblDepthSelected", Is::Hidden},
    {"frmImportFileDisplay", "lblCommentsSelected", Is::Hidden},
    {"frmImportFileDisplay", "lblResultsSelected", Is::Hidden},
    {"frmPreferences", "txtFileName", Is::Empty},
    {"frmPreferences", "cmdNewFileSave", Is::Disabled},
    {"frmPreferences", "cmdConfirm", Is::Disabled},
    {"frmPreferences", "frameConfirm", Is::Hidden},
    {"frmPreferences", "frameFileExistsWarning", Is::Hidden},
    {"frmPreferences", "frameConfirmDelete", Is::Hidden},
    {"frmPreferences", "frameFileOptions", Is::Hidden},
    {"frmPreferences", "lblWait", Is::Hidden},
    {"frmPreferences", "frameView", Is::Shown},
    {"frmPreferences", "chkYes", Is::Unticked},
};

// State that ResetForAnotherFile leaves alone: the mapping, the flags, the steps, the file chooser.
const std::vector<Expected> kKeptByAnotherFile = {
    {"frmImportFileDisplay", "lblStation", Is::Text, "0"},
    {"frmImportFileDisplay", "lblStationVis", Is::Text, "1"},
    {"frmImportFileDisplay", "lblColumn", Is::Text, "7"},
    {"frmImportFileDisplay", "lblColumnVis", Is::Text, "8"},
    {"frmImportFileDisplay", "lblPerson", Is::Text, "6"},
    {"frmImportFileDisplay", "lblRowVis", Is::Text, "2"},
    {"frmImportFileDisplay", "lblSelectedCategory", Is::Text, "Personnel"},
    {"frmImportFileDisplay", "lblPersonSelected", Is::Shown},
    {"frmStart", "chkPreferences", Is::Ticked},
    {"frmStart", "frameFiles", Is::Shown},
    {"frmPreferencesSampleOption", "chkChar", Is::Ticked},
    {"frmPreferencesSampleOption", "lblSelectedProject", Is::Text, "P1"},
    {"frmPreferencesSettings", "lblTimeZone", Is::Text, "PST"},
    {"frmPreferences", "lblTrip", Is::Text, "TRIP1"},
    {"frmPreferences", "lblSelectedFile", Is::Text, "lake.txt"},
    {"frmCharacteristicDetails", "lblValue", Is::Text, "Estimated"},
};

// With spoilIt set, every entry is put into the opposite of its expected state. Otherwise its
// expected value is planted, and the reset must leave that value alone. Only Text, Shown, Enabled,
// Ticked and Chosen can be planted.
void setUp(Forms& forms, const std::vector<Expected>& state, bool spoilIt)
{
    for (const Expected& e : state) {
        QWidget* w = controlOf(forms, e);
        // A fatal assertion inside a helper returns from setUp only. The failure is recorded, but
        // the calling test carries on.
        ASSERT_NE(w, nullptr) << describe(e) << " is missing or named twice";
        if (spoilIt) {
            spoil(w, e);
            continue;
        }
        // A kept value, put in place without running anything.
        const QSignalBlocker quiet(w);
        switch (e.is) {
        case Is::Text:
            if (auto* label = qobject_cast<QLabel*>(w))
                label->setText(QString::fromLatin1(e.text));
            else
                static_cast<QLineEdit*>(w)->setText(QString::fromLatin1(e.text));
            break;
        case Is::Shown: w->show(); break;
        case Is::Enabled: w->setEnabled(true); break;
        case Is::Ticked:
        case Is::Chosen: static_cast<QAbstractButton*>(w)->setChecked(true); break;
        // Any other kind in a table of kept values fails the test here.
        default: FAIL() << describe(e);
        }
    }
}

// A missing control stops the loop. A control in the wrong state is reported with its current text
// and the loop continues, so one run lists every mismatch.
void expectState(Forms& forms, const std::vector<Expected>& state)
{
    for (const Expected& e : state) {
        QWidget* w = controlOf(forms, e);
        ASSERT_NE(w, nullptr) << describe(e);
        EXPECT_TRUE(holds(w, e)) << describe(e) << " holds \"" << textOf(w).toStdString() << "\"";
    }
}

class Resets : public DriveTest {
protected:
    void SetUp() override
    {
        DriveTest::SetUp();
        // Assigned after DriveTest::SetUp, so this value replaces whatever the base fixture left
        // in dataSource.
        dataSource = QStringLiteral("marrowfen-no-such-source");  // the load steps' lookups find nothing
    }

    // The import screen, whose Confirm button runs both resets.
    frmImportFileDisplay& screen() { return forms().frmImportFileDisplay(); }

    // The closing panel as the conversion leaves it, then the user's choice and "Confirm".
    void confirm(QRadioButton* choice)
    {
        // The screen and its closing frame are shown first, as the conversion leaves them.
        screen().show();
        screen().frameConverted->show();
        setChosen(choice, true);
        // Confirms that choosing an option enabled Confirm. A click on a disabled button does
        // nothing, so without this check the test would go on to check state that no reset had
        // touched.
        ASSERT_TRUE(screen().cmdConfirm->isEnabled());
        QTest::mouseClick(screen().cmdConfirm, Qt::LeftButton);
    }
};

TEST_F(Resets, QuitReturnsEveryScreenToItsStartValues)
{
    // The spoil pass must come before the planting pass. Both tables name lblTrip on
    // frmPreferences only in the kept table, so neither pass undoes the other.
    setUp(forms(), kStartState, true);
    setUp(forms(), kKeptByResetToStart, false);
    // The Files menu is disabled through its menu action, and the main window gets the wait
    // cursor. The reset must undo both.
    forms().frmStart().mnuFiles->menuAction()->setEnabled(false);
    forms().frmStart().mnuImport->setEnabled(false);
    forms().frmStart().mnuPreferences->setEnabled(false);
    forms().frmStart().setCursor(Qt::WaitCursor);

    confirm(screen().optQuit);

    expectState(forms(), kStartState);
    expectState(forms(), kKeptByResetToStart);
    frmStart& start = forms().frmStart();
    EXPECT_TRUE(start.mnuFiles->menuAction()->isEnabled());
    EXPECT_TRUE(start.mnuImport->isEnabled());
    EXPECT_TRUE(start.mnuPreferences->isEnabled());
    // The reset must put the main window's cursor back to the ordinary arrow.
    EXPECT_EQ(start.cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(screen().isHidden());
    EXPECT_FALSE(start.isHidden());
}

// Unlike spoil, setValue lets the box's handler run, the same as a user tick. The labels it fills
// can therefore only be emptied if Quit reaches the same handlers.
TEST_F(Resets, QuitRunsTheHandlersItReliesOn)
{
    // Ticked by the user, so that their handlers filled the configuration's labels.
    frmPreferencesSettings& step1 = forms().frmPreferencesSettings();
    setValue(step1.chkSample, 1);
    setValue(step1.chkRoutine, 1);
    setValue(step1.chkWater, 1);
    frmPreferences& chooser = forms().frmPreferences();
    // These preconditions prove that the ticks ran their handlers. Without them, an empty label
    // after Quit would prove nothing.
    ASSERT_EQ(chooser.lblMedium->text(), "Water");
    ASSERT_FALSE(chooser.lblActivityType->text().isEmpty());
    frmPreferencesSampleOption& step3 = forms().frmPreferencesSampleOption();
    setValue(step3.chkFeet, 1);
    ASSERT_EQ(step3.lblDepthUnits->text(), "ft");
    frmCharacteristicDetails& details = forms().frmCharacteristicDetails();
    setValue(details.chkUOM, 1);
    setValue(details.chkProcId, 1);
    // Text is set without a signal blocker, so the line edit's handler runs. The next assertion
    // shows that it enabled cmdSave.
    screen().txtSave->setText(QStringLiteral("c:\\marrowfen\\kovoutfiles\\lake.txt"));
    ASSERT_TRUE(screen().cmdSave->isEnabled());

    confirm(screen().optQuit);

    EXPECT_TRUE(chooser.lblMedium->text().isEmpty());
    EXPECT_TRUE(chooser.lblActivityType->text().isEmpty());
    EXPECT_TRUE(chooser.lblActivityCategory->text().isEmpty());
    EXPECT_TRUE(step1.frameTimeZone->isHidden());
    EXPECT_TRUE(step3.lblDepthUnits->text().isEmpty());
    // Every attribute panel of the details screen must end hidden. The failure message names the
    // panel that was left shown.
    for (QGroupBox* panel : details.attributePanels())
        EXPECT_TRUE(panel->isHidden()) << panel->objectName().toStdString();
    EXPECT_FALSE(details.cmdProcSearch->isEnabled());
    // Quit leaves Actual and None chosen, with their labels and both Yes buttons enabled again.
    // This is the same state kStartState and kKeptByResetToStart describe, checked here after real
    // handler runs.
    EXPECT_EQ(details.lblValue->text(), "Actual");
    EXPECT_EQ(details.lblWeight->text(), "None");
    EXPECT_TRUE(details.cmdValueYes->isEnabled());
    EXPECT_TRUE(details.cmdWeightYes->isEnabled());
    EXPECT_FALSE(screen().cmdSave->isEnabled());
}

TEST_F(Resets, AMediumReadFromADefaultsFileWithoutItsBoxStays)
{
    // The medium is set directly, with no box ticked. Quit does not blank lblMedium itself, so the
    // text survives.
    forms().frmPreferences().lblMedium->setText(QStringLiteral("Sediment"));
    confirm(screen().optQuit);
    EXPECT_EQ(forms().frmPreferences().lblMedium->text(), "Sediment");
}

// Quit is the first thing done in the test. Afterwards every form the reset writes to must be
// loaded, yet only the main window may be shown.
TEST_F(Resets, QuitAsTheFirstResetCreatesTheScreensButShowsOnlyTheMainWindow)
{
    confirm(screen().optQuit);

    const QStringList touched = {"frmLogger", "frmLoggerResults", "frmCharacteristicDetails", "frmCharacteristics",
                                 "frmPreferencesSettings", "frmPreferencesSamples", "frmPreferencesSampleOption"};
    for (const QString& name : touched)
        EXPECT_TRUE(forms().isLoaded(name)) << name.toStdString();
    // The import screen and the preferences screen are checked for being hidden along with the
    // forms the reset loaded.
    for (const QString& name : touched + QStringList{"frmImportFileDisplay", "frmPreferences"})
        EXPECT_TRUE(formNamed(forms(), name).isHidden()) << name.toStdString();
    EXPECT_FALSE(forms().frmStart().isHidden());
}

// ResetToStart is called directly with the details screen as the form the reset starts from. That
// screen must end hidden, exactly as the import screen does when the reset runs through Confirm.
TEST_F(Resets, TheDetailsScreenHidesItselfThroughTheSameReset)
{
    frmCharacteristicDetails& details = forms().frmCharacteristicDetails();
    details.show();
    screen().lblStation->setText(QStringLiteral("3"));

    ResetToStart(forms(), details);

    EXPECT_TRUE(details.isHidden());
    EXPECT_FALSE(forms().frmStart().isHidden());
    // The emptied station label on another form proves that the whole reset ran, not only the
    // hiding of the details screen.
    EXPECT_TRUE(screen().lblStation->text().isEmpty());
}

TEST_F(Resets, ConvertAnotherFileClearsOnlyThePerFileState)
{
    // Gives the input grid a heading row and one data row and turns on highlighting with focus.
    // This is what the per-file reset must clear.
    screen().MSFlexVantirIN->setTable(FlexTable(), 50);
    screen().MSFlexVantirIN->AddItem(QStringLiteral("Station\tDate"));
    screen().MSFlexVantirIN->AddItem(QStringLiteral("LK-01\t06/14/2005"));
    screen().MSFlexVantirIN->setHighLight(MSFlexGrid::HighLight::WithFocus);
    setUp(forms(), kAnotherFileState, true);
    setUp(forms(), kKeptByAnotherFile, false);

    confirm(screen().optAnotherFile);

    expectState(forms(), kAnotherFileState);
    expectState(forms(), kKeptByAnotherFile);
    EXPECT_TRUE(screen().isHidden());
    EXPECT_FALSE(forms().frmStart().isHidden());
    // The grid keeps its two rows, but the first cell of the data row is emptied and highlighting
    // is switched off.
    EXPECT_EQ(screen().MSFlexVantirIN->Rows(), 2);
    EXPECT_TRUE(screen().MSFlexVantirIN->TextMatrix(1, 0).isEmpty());
    EXPECT_EQ(screen().MSFlexVantirIN->highLight(), MSFlexGrid::HighLight::Never);
}

}  // namespace
