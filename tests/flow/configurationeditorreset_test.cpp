/*
 * Checks what opening the configuration editor from the Files menu resets on the chooser and the
 * three step forms. Radio options are unticked, step boxes are cleared, value labels and both
 * project slots are emptied, panels are hidden, and frmStart's chkPreferences is set to 1.
 * Question panels, trip labels and values a view filled in without ticking boxes are left alone.
 * Each test first puts the forms into a prepared state through the ChooserTest helpers, then calls
 * openFromFilesMenu and compares. A second reset over already-cleared boxes changes nothing
 * further.
 */
#include "flow/configurationeditorreset.h"

#include "characteristics/frmCharacteristicDetails.h"
#include "configuration/chooser.h"
#include "core/configuration/timezones.h"

#include <QRadioButton>
#include <QTest>

// Adds a setup that puts the chooser into the opposite of a fresh open, so every field the reset
// restores can be seen to flip.
class ConfigurationEditorReset : public ChooserTest {
protected:
    // The chooser as a plain conversion's "Import This File?" Yes leaves it.
    void chooserOfAPlainConversion()
    {
        frmPreferences& c = chooser();
        // The enabled states are the reverse of what a fresh open shows: Edit and New off, Use
        // Config and Kov on.
        c.optMarrowfenEdit->setEnabled(false);
        c.optMarrowfenNew->setEnabled(false);
        c.optUseConfig->setEnabled(true);
        c.optKov->setEnabled(true);
        // Clicking checks the option, so the reset has to uncheck it.
        c.optUseConfig->click();
        // These panels are shown so that the reset must hide each one.
        for (QWidget* panel : std::initializer_list<QWidget*>{c.frameFiles, c.frameNewFile, c.frameView, c.frameFileOptions,
                                                              c.frameUseFile, c.frameFileConverted, c.frameDescription,
                                                              c.lblDefaults})
            panel->show();
        c.lblDescription->hide();
        c.lblSelectedFile->setText("Lake.txt");
        c.setWindowTitle("Select Configuration File");
    }
};

// On the first open after logon, the four step forms are loaded and frmStart is hidden. Only
// frameOptions is visible, Edit and New are enabled, and no option is checked.
TEST_F(ConfigurationEditorReset, RightAfterTheLogonShowsTheChooserOnItsOptionsAlone)
{
    frmStart& start = forms().frmStart();
    start.show();
    start.frameFiles->show();
    openFromFilesMenu();
    frmPreferences& c = chooser();
    EXPECT_TRUE(forms().isLoaded("frmPreferencesSettings"));
    EXPECT_TRUE(forms().isLoaded("frmPreferencesSamples"));
    EXPECT_TRUE(forms().isLoaded("frmPreferencesSampleOption"));
    EXPECT_TRUE(forms().isLoaded("frmCharacteristicDetails"));
    EXPECT_TRUE(start.isHidden());
    EXPECT_TRUE(start.frameFiles->isHidden());
    EXPECT_FALSE(c.isHidden());
    EXPECT_EQ(c.windowTitle(), "Create Or View Marrowfen Configuration Files");
    EXPECT_FALSE(c.frameOptions->isHidden());
    for (QWidget* panel : std::initializer_list<QWidget*>{c.frameFiles, c.frameNewFile, c.frameNoFile, c.frameView,
                                                          c.frameFileExistsWarning, c.frameConfirm, c.frameConfirmDelete,
                                                          c.frameDescription, c.frameFileConverted})
        EXPECT_TRUE(panel->isHidden()) << panel->objectName().toStdString();
    EXPECT_TRUE(c.optMarrowfenEdit->isEnabled());
    EXPECT_TRUE(c.optMarrowfenNew->isEnabled());
    EXPECT_FALSE(c.optUseConfig->isEnabled());
    EXPECT_FALSE(c.optKov->isEnabled());
    for (QRadioButton* option : {c.optMarrowfenEdit, c.optMarrowfenNew, c.optUseConfig, c.optKov})
        EXPECT_FALSE(option->isChecked()) << option->objectName().toStdString();
    // chkPreferences at 1 marks configuration mode.
    EXPECT_EQ(value(start.chkPreferences), 1);
}

TEST_F(ConfigurationEditorReset, ClearsThePlainConversionsChooserAndTurnsOnConfigurationMode)
{
    // The defaults file exists with empty content.
    writeDefaults("Lake.txt", "");
    chooserOfAPlainConversion();
    frmPreferences& c = chooser();
    // These two panels and lblOption stand for the question state, which the reset must not touch.
    c.frameNoFile->show();
    c.frameConfirmDelete->show();
    c.lblOption->setText("kept");
    // The flag is set to 0 first, so the check at the end proves the reset turned it on.
    setValue(forms().frmStart().chkPreferences, 0);
    openFromFilesMenu();

    for (QRadioButton* option : {c.optMarrowfenEdit, c.optMarrowfenNew, c.optUseConfig, c.optKov})
        EXPECT_FALSE(option->isChecked()) << option->objectName().toStdString();
    for (QWidget* hidden : std::initializer_list<QWidget*>{c.frameFiles, c.frameNewFile, c.frameView, c.frameFileOptions,
                                                           c.frameUseFile, c.frameFileConverted, c.frameDescription,
                                                           c.lblDefaults})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_FALSE(c.lblDescription->isHidden());
    EXPECT_EQ(c.lblSelectedFile->text(), "");
    EXPECT_EQ(c.windowTitle(), "Create Or View Marrowfen Configuration Files");
    EXPECT_TRUE(c.optMarrowfenEdit->isEnabled());
    EXPECT_FALSE(c.optKov->isEnabled());
    // The question panels keep the state the chooser was left in.
    EXPECT_FALSE(c.frameNoFile->isHidden());
    EXPECT_FALSE(c.frameConfirmDelete->isHidden());
    EXPECT_EQ(c.lblOption->text(), "kept");
    EXPECT_EQ(value(forms().frmStart().chkPreferences), 1);
}

// Step 1 is left as an earlier configuration would leave it, with boxes ticked, a time zone chosen
// and Save enabled.
TEST_F(ConfigurationEditorReset, GrabSampleAndWaterFromAnEarlierConfigurationAreUntickedAndTheirValuesEmptied)
{
    frmPreferencesSettings& one = step1();
    setValue(one.chkSample, 1);
    setValue(one.chkWater, 1);
    one.lstTimeZone->addItems(timeZoneEntries());
    one.lblTimeZone->setText("EST");
    one.cmdSave->setEnabled(true);
    one.frameActivity->show();
    // Ticking Water has already filled the chooser's medium label through its box handler, so
    // clearing the label shows that unticking happened.
    ASSERT_EQ(chooser().lblMedium->text(), "Water");
    openFromFilesMenu();

    for (QCheckBox* box : {one.chkSample, one.chkField, one.chkRoutine, one.chkHabitat, one.chkWater, one.chkAir,
                           one.chkSediment, one.chkSoil, one.chkBiological})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(chooser().lblActivityType->text(), "");
    EXPECT_EQ(chooser().lblActivityCategory->text(), "");
    EXPECT_EQ(chooser().lblMedium->text(), "");
    for (QWidget* hidden : std::initializer_list<QWidget*>{one.frameActivityCategory, one.frameMedium, one.frameTimeZone,
                                                           one.frameActivity})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_FALSE(one.cmdSave->isEnabled());
    EXPECT_EQ(one.lblTimeZone->text(), "");
    // The time zone list keeps its entries; only the chosen label is emptied.
    EXPECT_EQ(entries(*one.lstTimeZone), timeZoneEntries());
}

// A view fills the chooser's labels without ticking any step 1 box, so no handler clears them on
// reset. Only the selected file name goes.
TEST_F(ConfigurationEditorReset, ValuesReadByAViewWithoutTickingBoxesStay)
{
    writeDefaults("Lake.txt", fixture("odd_defaults.txt"));
    viewFromFilesMenu("Lake.txt");
    openFromFilesMenu();
    EXPECT_EQ(chooser().lblActivityType->text(), "Sample");
    EXPECT_EQ(chooser().lblActivityCategory->text(), "Routine Sample");
    EXPECT_EQ(chooser().lblMedium->text(), "Water");
    EXPECT_EQ(chooser().lblOrganization->text(), "LAKEWTCH");
    EXPECT_EQ(chooser().lblSelectedFile->text(), "");
}

TEST_F(ConfigurationEditorReset, EmptiesTheStepsAndBothProjectSlots)
{
    frmPreferencesSettings& one = step1();
    frmPreferencesSamples& two = step2();
    frmPreferencesSampleOption& three = step3();
    // Every listed label is filled with "x" to show that the reset empties it. The expected list
    // adds lblDepthUnits, which has to end up empty even though it was not filled here.
    for (QLabel* label : {one.lblFileName, one.lblSelectedOrganization, one.lblOrganizationName, one.lblTimeZone,
                          two.lblFieldGearID, two.lblFieldGearIDSelected, two.lblSampleCollectionProcedureID,
                          two.lblGearConfiguration, three.lblSelectedProject, three.lblProjectName,
                          three.lblSelectedProjectTwo, three.lblProjectNameTwo, three.lblSampleTransportID,
                          three.lblSampleTransportName, three.lblSelectedName, three.lblFirstName, three.lblLastName})
        label->setText("x");
    // The trip labels are set so the test can show that the reset keeps them.
    one.lblTrip->setText("LW-2004-SPRING");
    one.lblTripName->setText("Spring lake survey 2004");
    two.txtGearDeploymentComments->setText("comment");
    setValue(three.chkMeters, 1);
    setValue(three.chkChar, 1);
    three.cmdNext->setEnabled(true);
    // These detail panels are shown so that the reset must hide them.
    frmCharacteristicDetails& details = forms().frmCharacteristicDetails();
    for (QWidget* panel : std::initializer_list<QWidget*>{details.frameProc, details.frameProcedure, details.frameUOM})
        panel->show();

    openFromFilesMenu();

    for (QLabel* label : {one.lblFileName, one.lblSelectedOrganization, one.lblOrganizationName, one.lblTimeZone,
                          two.lblFieldGearID, two.lblFieldGearIDSelected, two.lblSampleCollectionProcedureID,
                          two.lblGearConfiguration, three.lblSelectedProject, three.lblProjectName,
                          three.lblSelectedProjectTwo, three.lblProjectNameTwo, three.lblSampleTransportID,
                          three.lblSampleTransportName, three.lblSelectedName, three.lblFirstName, three.lblLastName,
                          three.lblDepthUnits})
        EXPECT_EQ(label->text(), "") << label->objectName().toStdString();
    EXPECT_EQ(two.txtGearDeploymentComments->text(), "");
    EXPECT_EQ(one.lblTrip->text(), "LW-2004-SPRING");
    EXPECT_EQ(one.lblTripName->text(), "Spring lake survey 2004");
    EXPECT_FALSE(three.chkMeters->isChecked());
    EXPECT_FALSE(three.chkFeet->isChecked());
    EXPECT_EQ(value(three.chkChar), 0);
    EXPECT_FALSE(three.cmdNext->isEnabled());
    for (QWidget* panel : std::initializer_list<QWidget*>{details.frameProc, details.frameProcedure, details.frameUOM})
        EXPECT_TRUE(panel->isHidden()) << panel->objectName().toStdString();
}

// After the first reset no box is ticked, so a second reset unticks nothing. The text typed and
// the Save button enabled in between must therefore survive.
TEST_F(ConfigurationEditorReset, RunningItTwiceRunsNoBoxHandlerTheSecondTime)
{
    setValue(step1().chkField, 1);
    openFromFilesMenu();
    chooser().lblActivityType->setText("typed after the first reset");
    step1().cmdSave->setEnabled(true);
    openFromFilesMenu();
    EXPECT_EQ(chooser().lblActivityType->text(), "typed after the first reset");
    EXPECT_TRUE(step1().cmdSave->isEnabled());
}

// Needs the test database. After logon, a view and Open load both files into the steps, ticking
// Water and Feet, and step 1 is hidden as if the edit were abandoned. The next open must still
// clear the step boxes and labels and disable Next. It must also show the chooser with frameView
// hidden, in configuration mode.
TEST_F(ConfigurationEditorReset, AfterAHalfFinishedEditTheNextConfigurationStartsClean)
{
    REQUIRE_TEST_DATABASE();
    logOn();
    writeDefaults("Lake.txt", fixture("odd_defaults.txt"));
    writeDetails("Lake.txt", fixture("details_three.txt"));
    viewFromFilesMenu("Lake.txt");
    QTest::mouseClick(chooser().cmdOpen, Qt::LeftButton);
    ASSERT_TRUE(step1().chkWater->isChecked());
    ASSERT_TRUE(step3().chkFeet->isChecked());
    step1().hide();

    openFromFilesMenu();

    frmPreferencesSettings& one = step1();
    for (QCheckBox* box : {one.chkSample, one.chkWater, step3().chkFeet, step3().chkMeters})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(chooser().lblActivityType->text(), "");
    EXPECT_EQ(chooser().lblMedium->text(), "");
    EXPECT_EQ(chooser().lblDepthUnits->text(), "ft");  // a value label of the chooser, left alone
    EXPECT_EQ(one.lblSelectedOrganization->text(), "");
    EXPECT_EQ(one.lblTimeZone->text(), "");
    EXPECT_TRUE(one.frameActivity->isHidden());
    EXPECT_FALSE(one.cmdSave->isEnabled());
    for (QLabel* label : {step2().lblSampleCollectionProcedureID, step3().lblSelectedProject, step3().lblDepthUnits,
                          step3().lblSampleTransportID, step3().lblSelectedName})
        EXPECT_EQ(label->text(), "") << label->objectName().toStdString();
    EXPECT_FALSE(step3().cmdNext->isEnabled());
    EXPECT_FALSE(chooser().isHidden());
    EXPECT_TRUE(chooser().frameView->isHidden());
    EXPECT_EQ(value(forms().frmStart().chkPreferences), 1);
}
