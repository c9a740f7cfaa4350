/*
 * Tests step 2 of the configuration editor, the sample collection procedures form, entered from
 * step 1 either for a new grab-sample configuration or for an edited one with stored values.
 * Picking a procedure lists its gear, picking a gear lists that gear's configurations for the
 * organization, and Continue is enabled only once the chain is complete or the gear has no
 * configurations. An edited configuration opens with the entry panel closed and offers Keep, which
 * goes on with the stored values, or Change, which must then be completed. The tests also cover a
 * lookup that fails on Continue, Exit back to step 1, and column widths at several window sizes.
 */
#include "configuration/frmPreferencesSamples.h"

#include "configuration/settingssteps.h"
#include "support/gridmouse.h"
#include "support/gridwidths.h"

// Fixture with two routes into step 2 and a reader for the four values a configuration writes.
class SettingsStepTwo : public SettingsSteps {
protected:
    // Step 2 as step 1's Continue leaves it for a new grab-sample configuration.
    void enterNew(const QString& organization)
    {
        pickOrganization(organization);
        // Sample and Air are the ticks that make Save open step 2 instead of step 3.
        setValue(step1().chkSample, 1);
        setValue(step1().chkAir, 1);
        step1().cmdSave->click();
        ASSERT_FALSE(step2().isHidden());
    }

    // Step 2 as step 1's Continue leaves it for an edited configuration with stored values.
    void enterEdited()
    {
        pickOrganization("LAKEWTCH");
        // A selected file name plus stored values in step 2's labels make Save open step 2 as an
        // edited configuration, with the entry panel closed and Keep and Change shown.
        chooser().lblSelectedFile->setText("Lake.txt");
        setValue(step1().chkSample, 1);
        setValue(step1().chkAir, 1);
        step2().lblSampleCollectionProcedureID->setText("GRAB-SURFACE");
        step2().lblFieldGearID->setText("Water Bottle");
        step2().lblFieldGearIDSelected->setText("BOTTLE-1L-HDPE");
        step2().lblGearConfiguration->setText("HDPE-ICE");
        // Continue is enabled before Save, as stored values would leave it.
        step2().cmdContinue->setEnabled(true);
        step1().cmdSave->click();
        ASSERT_FALSE(step2().isHidden());
    }

    QStringList values()
    {
        frmPreferencesSamples& s = step2();
        // In order: the procedure id, the gear name, the selected gear id and the gear
        // configuration.
        return {s.lblSampleCollectionProcedureID->text(), s.lblFieldGearID->text(), s.lblFieldGearIDSelected->text(),
                s.lblGearConfiguration->text()};
    }
};

TEST_F(SettingsStepTwo, StartsWithTheDisplayPanelAndTheEntryPanelHidden)
{
    frmPreferencesSamples& s = step2();
    EXPECT_EQ(s.windowTitle(), "Setting Configuration File Sample Collection Procedures");
    EXPECT_FALSE(s.frameDisplay->isHidden());
    EXPECT_EQ(s.frameSampleCollection->title(), "Sample Collection Procedures And Field Gear Entry ");
    // Every part of the entry panel stays hidden until a procedure is picked or Change is pressed.
    for (QWidget* hidden : std::initializer_list<QWidget*>{s.frameSampleCollection, s.cmdChange, s.cmdKeep, s.lblFieldGear,
                                                           s.MSHFlexGear, s.lblGearConfigurationList, s.MSHFlexGearConfiguration,
                                                           s.frameGearConfigurationError, s.lblGearDeploymentComments,
                                                           s.txtGearDeploymentComments, s.FrameAdodc})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    // Continue starts disabled because nothing has been chosen yet.
    EXPECT_FALSE(s.cmdContinue->isEnabled());
    EXPECT_EQ(s.cmdChange->text(), "Change =>");
    EXPECT_EQ(s.cmdKeep->text(), "<= Keep");
}

TEST_F(SettingsStepTwo, ProcedurePickListsTheGearOfItsTypeOnceEachWithTheGearIdFirst)
{
    REQUIRE_TEST_DATABASE();
    enterNew("LAKEWTCH");
    frmPreferencesSamples& s = step2();
    clickRow(*s.MSHFlexSampleCollection, 0, "GRAB-SURFACE");

    // Column 0 holds the gear id, shown first in the list.
    EXPECT_EQ(s.MSHFlexGear->TextMatrix(0, 0), "ID_CODE");
    EXPECT_EQ(s.MSHFlexGear->Cols(), 4);
    // Three organizations have a water bottle procedure; each gear is listed once.
    EXPECT_EQ(column(*s.MSHFlexGear, 0), QStringList({"BOTTLE-1L-HDPE", "BOTTLE-500ML-GLASS"}));
    // The procedure fills its id and the gear name; the gear id and configuration wait for further
    // clicks.
    EXPECT_EQ(values(), QStringList({"GRAB-SURFACE", "Water Bottle", "", ""}));
    EXPECT_FALSE(s.MSHFlexGear->isHidden());
    EXPECT_FALSE(s.lblFieldGear->isHidden());
    EXPECT_TRUE(s.MSHFlexGearConfiguration->isHidden());
    EXPECT_FALSE(s.cmdContinue->isEnabled());
    // A new configuration highlights the procedure list while it has focus; after Change, the list
    // never highlights.
    EXPECT_EQ(s.MSHFlexSampleCollection->highLight(), MSHFlexGrid::HighLight::WithFocus);
}

TEST_F(SettingsStepTwo, GearWithConfigurationsWaitsForAConfigurationOfThisOrganization)
{
    REQUIRE_TEST_DATABASE();
    enterNew("LAKEWTCH");
    frmPreferencesSamples& s = step2();
    clickRow(*s.MSHFlexSampleCollection, 0, "GRAB-SURFACE");
    clickRow(*s.MSHFlexGear, 0, "BOTTLE-1L-HDPE");

    // The same gear configured by another organization is not offered.
    EXPECT_EQ(column(*s.MSHFlexGearConfiguration, 0), QStringList({"HDPE-H2SO4", "HDPE-ICE"}));
    EXPECT_EQ(s.MSHFlexGearConfiguration->TextMatrix(0, 1), "NAME");
    EXPECT_FALSE(s.MSHFlexGearConfiguration->isHidden());
    EXPECT_TRUE(s.frameGearConfigurationError->isHidden());
    EXPECT_TRUE(s.lblGearConfigurationList->isHidden());
    EXPECT_FALSE(s.txtGearDeploymentComments->isHidden());
    EXPECT_FALSE(s.lblGearDeploymentComments->isHidden());
    // A gear that has configurations keeps Continue disabled until one is picked.
    EXPECT_FALSE(s.cmdContinue->isEnabled());
    EXPECT_EQ(values(), QStringList({"GRAB-SURFACE", "Water Bottle", "BOTTLE-1L-HDPE", ""}));

    clickRow(*s.MSHFlexGearConfiguration, 0, "HDPE-ICE");
    EXPECT_EQ(values(), QStringList({"GRAB-SURFACE", "Water Bottle", "BOTTLE-1L-HDPE", "HDPE-ICE"}));
    EXPECT_TRUE(s.cmdContinue->isEnabled());
}

TEST_F(SettingsStepTwo, GearWithoutConfigurationsSaysSoAndLetsTheUserContinue)
{
    REQUIRE_TEST_DATABASE();
    enterNew("LAKEWTCH");
    frmPreferencesSamples& s = step2();
    clickRow(*s.MSHFlexSampleCollection, 0, "SECCHI-20CM");
    clickRow(*s.MSHFlexGear, 0, "SECCHI-20CM-BW");

    // With no configurations the error frame is shown and Continue is enabled, so the
    // configuration value stays empty.
    EXPECT_FALSE(s.frameGearConfigurationError->isHidden());
    EXPECT_EQ(s.lblGearConfigurationError->text(), "There are no configurations associated with this gear");
    EXPECT_FALSE(s.lblGearConfigurationList->isHidden());
    EXPECT_EQ(s.lblGearConfigurationList->text(), "Gear Configuration:");
    EXPECT_TRUE(s.MSHFlexGearConfiguration->isHidden());
    EXPECT_TRUE(s.cmdContinue->isEnabled());
    EXPECT_EQ(values(), QStringList({"SECCHI-20CM", "Secchi Disk", "SECCHI-20CM-BW", ""}));
}

TEST_F(SettingsStepTwo, ConfigurationsOfOtherGearAndWithoutGearAreNotOffered)
{
    REQUIRE_TEST_DATABASE();
    enterNew("MRWFNDEP");
    frmPreferencesSamples& s = step2();
    clickRow(*s.MSHFlexSampleCollection, 0, "DEPTH-INTEGRATED-20X");
    clickRow(*s.MSHFlexGear, 0, "DH81-SUSPENDED-SED-NOZ-01");
    // The list holds only configurations tied to this gear; configurations of other gear, and
    // those with no gear, are left out.
    EXPECT_EQ(column(*s.MSHFlexGearConfiguration, 0), QStringList({"DH81-EWI"}));
}

TEST_F(SettingsStepTwo, AnotherProcedureClearsGearConfigurationAndComments)
{
    REQUIRE_TEST_DATABASE();
    enterNew("LAKEWTCH");
    frmPreferencesSamples& s = step2();
    clickRow(*s.MSHFlexSampleCollection, 0, "GRAB-SURFACE");
    clickRow(*s.MSHFlexGear, 0, "BOTTLE-1L-HDPE");
    clickRow(*s.MSHFlexGearConfiguration, 0, "HDPE-ICE");
    s.txtGearDeploymentComments->setText("Rinsed twice");

    // Choosing another procedure discards everything below it, including the comment text.
    clickRow(*s.MSHFlexSampleCollection, 0, "KEMMERER-2L");

    EXPECT_EQ(values(), QStringList({"KEMMERER-2L", "Kemmerer Bottle", "", ""}));
    EXPECT_EQ(s.txtGearDeploymentComments->text(), "");
    EXPECT_TRUE(s.txtGearDeploymentComments->isHidden());
    EXPECT_TRUE(s.MSHFlexGearConfiguration->isHidden());
    // The gear list is reloaded for the new procedure.
    EXPECT_EQ(column(*s.MSHFlexGear, 0), QStringList({"KEMMERER-2L-ACRYLIC"}));
    EXPECT_FALSE(s.cmdContinue->isEnabled());
}

TEST_F(SettingsStepTwo, OrganizationIsBoundTrimmedAndInCapitals)
{
    REQUIRE_TEST_DATABASE();
    pickOrganization("LAKEWTCH");
    // The organization is bound trimmed and in capitals, so "  lakewtch " still finds LAKEWTCH's
    // procedures.
    step1().lblSelectedOrganization->setText("  lakewtch ");
    ASSERT_TRUE(step2().loadProcedures());
    EXPECT_EQ(column(*step2().MSHFlexSampleCollection, 0), QStringList({"GRAB-SURFACE", "KEMMERER-2L", "SECCHI-20CM"}));
}

TEST_F(SettingsStepTwo, KeepGoesOnToStepThreeWithTheStoredValues)
{
    REQUIRE_TEST_DATABASE();
    enterEdited();
    frmPreferencesSamples& s = step2();
    EXPECT_TRUE(s.frameSampleCollection->isHidden());
    EXPECT_FALSE(s.cmdKeep->isHidden());
    EXPECT_FALSE(s.cmdChange->isHidden());

    // Keep goes on without reopening the entry, and the stored values pass to step 3 unchanged.
    s.cmdKeep->click();

    EXPECT_TRUE(s.isHidden());
    EXPECT_FALSE(step3().isHidden());
    EXPECT_EQ(values(), QStringList({"GRAB-SURFACE", "Water Bottle", "BOTTLE-1L-HDPE", "HDPE-ICE"}));
    EXPECT_TRUE(s.cmdKeep->isHidden());
    EXPECT_TRUE(s.cmdChange->isHidden());
    frmPreferencesSampleOption& three = step3();
    // Step 3 shows all four grab-sample panels, each with its list filled.
    for (QWidget* shown : std::initializer_list<QWidget*>{three.frameSampleSpecifications, three.FrameProject,
                                                          three.frameSampleTransportID, three.framePerson})
        EXPECT_FALSE(shown->isHidden()) << shown->objectName().toStdString();
    EXPECT_EQ(column(*three.MSHFlexProjects, 0), QStringList({"LAKES04", "OBRIEN'S", "SECCHI"}));
    EXPECT_EQ(column(*three.MSHFlexSampleTransportation, 0), QStringList({"H2SO4-PH2", "ICE-4C"}));
    EXPECT_EQ(column(*three.MSHFlexPerson, 1), QStringList({"Karl", "Maureen", "Alexandra-Josephine"}));
}

TEST_F(SettingsStepTwo, ChangeOpensTheEntryAndAStartedChangeMustBeCompleted)
{
    REQUIRE_TEST_DATABASE();
    enterEdited();
    frmPreferencesSamples& s = step2();
    s.cmdChange->click();
    EXPECT_FALSE(s.frameSampleCollection->isHidden());
    // Change opens the entry but disables Continue until a new chain is picked.
    EXPECT_FALSE(s.cmdContinue->isEnabled());
    EXPECT_EQ(values(), QStringList({"GRAB-SURFACE", "Water Bottle", "BOTTLE-1L-HDPE", "HDPE-ICE"}));
    // After Change the procedure list shows no highlight.
    EXPECT_EQ(s.MSHFlexSampleCollection->highLight(), MSHFlexGrid::HighLight::Never);

    clickRow(*s.MSHFlexSampleCollection, 0, "GRAB-SURFACE");
    // Once a change has begun, Keep is disabled, so the half-made change cannot be dropped that
    // way.
    EXPECT_FALSE(s.cmdKeep->isEnabled());
    EXPECT_FALSE(s.cmdContinue->isEnabled());
    clickRow(*s.MSHFlexGear, 0, "BOTTLE-500ML-GLASS");
    clickRow(*s.MSHFlexGearConfiguration, 0, "AMBER-4C");
    s.cmdContinue->click();

    EXPECT_FALSE(step3().isHidden());
    // Completing the change enables Keep again but leaves it hidden.
    EXPECT_TRUE(s.cmdKeep->isEnabled());
    EXPECT_TRUE(s.cmdKeep->isHidden());
    EXPECT_EQ(values(), QStringList({"GRAB-SURFACE", "Water Bottle", "BOTTLE-500ML-GLASS", "AMBER-4C"}));
}

TEST_F(SettingsStepTwo, ContinueWhoseLookupFailsStaysOnStepTwoAndSaysWhy)
{
    REQUIRE_TEST_DATABASE();
    enterNew("LAKEWTCH");
    frmPreferencesSamples& s = step2();
    clickRow(*s.MSHFlexSampleCollection, 0, "SECCHI-20CM");
    clickRow(*s.MSHFlexGear, 0, "SECCHI-20CM-BW");
    // Logging on with a wrong password makes Continue's database lookup fail.
    logOn(testdb::user(), "wrong");
    s.cmdContinue->click();
    EXPECT_FALSE(s.isHidden());
    EXPECT_TRUE(step3().isHidden());
    // The form stays on step 2 and gives the reason in its notice.
    EXPECT_FALSE(s.noticeText().isEmpty());
}

TEST_F(SettingsStepTwo, ExitGoesBackToStepOneKeepingTheValues)
{
    REQUIRE_TEST_DATABASE();
    enterNew("LAKEWTCH");
    clickRow(*step2().MSHFlexSampleCollection, 0, "KEMMERER-2L");
    step2().mnuExit->trigger();
    EXPECT_TRUE(step2().isHidden());
    EXPECT_FALSE(step1().isHidden());
    // Exit keeps the values already picked.
    EXPECT_EQ(values(), QStringList({"KEMMERER-2L", "Kemmerer Bottle", "", ""}));

    // A later Continue reloads only the procedure list.
    step1().cmdSave->click();
    // The gear list from the earlier pick is still there and visible, because only the procedure
    // list is reloaded.
    EXPECT_EQ(column(*step2().MSHFlexGear, 0), QStringList({"KEMMERER-2L-ACRYLIC"}));
    EXPECT_FALSE(step2().MSHFlexGear->isHidden());
}

// The pick lists show the ids a configuration writes and their headings whole where the window
// leaves them room, as opened and made wider; made narrow, what no longer fits keeps its tool tip.
TEST_F(SettingsStepTwo, PickListsShowTheirIdsAndHeadingsWholeWhereTheyHaveRoom)
{
    REQUIRE_TEST_DATABASE();
    enterNew("LAKEWTCH");
    frmPreferencesSamples& s = step2();
    // Row 1 is the first procedure, GRAB-SURFACE, and row 1 of the gear list is its first gear,
    // which has configurations, so all three lists are visible.
    clickGridCell(*s.MSHFlexSampleCollection, 1, 0);
    ASSERT_EQ(values().first(), "GRAB-SURFACE");
    clickGridCell(*s.MSHFlexGear, 1, 0);
    ASSERT_FALSE(s.MSHFlexGearConfiguration->isHidden());

    const QSize opened = s.size();
    for (const QSize size : {opened, QSize(1000, 740), QSize(560, 560)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        s.resize(size);
        for (MSHFlexGrid* list : {s.MSHFlexSampleCollection, s.MSHFlexGear, s.MSHFlexGearConfiguration})
            expectWholeWhereTheGridHasRoom(*list, list->Rows());
        if (size.width() >= 1000) {
            // At 1000 wide, a value cell and a heading cell both fit, so neither has a tool tip.
            EXPECT_EQ(toolTipOfCell(*s.MSHFlexSampleCollection, 2, 0), "");  // KEMMERER-2L
            EXPECT_EQ(toolTipOfCell(*s.MSHFlexGear, 0, 3), "");              // FLD_GEAR_TYPE_NAME
        }
    }
}
