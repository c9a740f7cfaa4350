/*
 * Tests step one of the configuration settings, frmPreferencesSettings, through the shared
 * SettingsSteps fixture, which supplies step1(), chooser(), setValue and the database helpers. A
 * table of tick sequences is replayed with setValue against the step's nine activity check boxes.
 * After each sequence the test compares the chooser's type, category and medium labels, the
 * visibility of the step's panels, whether Continue (cmdSave) is enabled and exactly which boxes
 * stay ticked. The other tests cover the step's starting state, time zone picks, the organization
 * grid read from the test database, handing over to steps two and three on Continue, and the Exit
 * menu.
 */
#include "configuration/frmPreferencesSettings.h"

#include "characteristics/frmCharacteristicDetails.h"
#include "characteristics/frmCharacteristics.h"
#include "configuration/settingssteps.h"
#include "core/configuration/timezones.h"

#include <QRadioButton>

#include <vector>

namespace {

using Box = QCheckBox* frmPreferencesSettings::*;

// One setValue call of a sequence: the box to set and the value to give it, 1 to tick and 0 to
// untick.
struct Tick {
    Box box;
    int value;
};

// A named tick sequence and the state expected once its last tick is applied.
struct ActivityCase {
    const char* name;
    // Applied in order, so the same ticks in another order can end in another state.
    std::vector<Tick> ticks;
    // Compared with the chooser's lblActivityType, lblActivityCategory and lblMedium, not with
    // labels of step one.
    QString type;
    QString category;
    QString medium;
    // True means the panel is expected to be shown (not hidden) once the sequence ends.
    bool categoryPanel;
    bool mediumPanel;
    bool timeZonePanel;
    // Expected cmdSave->isEnabled() after the sequence.
    bool continueEnabled;
    // The boxes expected to stay ticked; every box of allBoxes that is not listed here must be
    // unticked.
    std::vector<Box> ticked;
};

// Pointers to members let one static table name a box without a form instance; the test reaches
// the widget with s.*box on the form that step1() returns.
constexpr Box Sample = &frmPreferencesSettings::chkSample;
constexpr Box Field = &frmPreferencesSettings::chkField;
constexpr Box Routine = &frmPreferencesSettings::chkRoutine;
constexpr Box Habitat = &frmPreferencesSettings::chkHabitat;
constexpr Box Water = &frmPreferencesSettings::chkWater;
constexpr Box Air = &frmPreferencesSettings::chkAir;
constexpr Box Sediment = &frmPreferencesSettings::chkSediment;
constexpr Box Soil = &frmPreferencesSettings::chkSoil;
constexpr Box Biological = &frmPreferencesSettings::chkBiological;
// Every case checks all nine boxes, so a stray tick left on any box fails the case.
const std::vector<Box> allBoxes = {Sample, Field, Routine, Habitat, Water, Air, Sediment, Soil, Biological};
// The order in which the configuration menu's reset unticks them.
const std::vector<Tick> everyBoxUnticked = {{Air, 0},     {Biological, 0}, {Field, 0},    {Habitat, 0}, {Routine, 0},
                                     {Sample, 0},  {Sediment, 0},   {Soil, 0},     {Water, 0}};

// Takes the first vector by value and appends to that copy, so a setup prefix can be followed by
// the reset sequence. For example {Sample,1},{Water,1} plus the nine unticks gives eleven ticks.
std::vector<Tick> operator+(std::vector<Tick> first, const std::vector<Tick>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Each row reads: name, ticks, type, category, medium, category panel, medium panel, time zone
// panel, Continue, boxes left ticked. In GrabSampleThenWaterWaitsForATimeZone, Sample then Water
// gives "Sample", "Routine Sample" and "Water", shows the medium and time zone panels and leaves
// Continue off, while GrabSampleThenAir enables it. The last two rows show that unticking
// everything in the reset order empties all three labels, yet the time zone panel stays shown
// after a Water to Air change.
const std::vector<ActivityCase> activityCases = {
    {"GrabSampleThenAir", {{Sample, 1}, {Air, 1}}, "Sample", "Routine Sample", "Air", false, true, false, true, {Sample, Air}},
    {"GrabSampleThenWaterWaitsForATimeZone", {{Sample, 1}, {Water, 1}}, "Sample", "Routine Sample", "Water", false, true, true, false,
     {Sample, Water}},
    {"FieldRoutineSediment", {{Field, 1}, {Routine, 1}, {Sediment, 1}}, "Field Msr/Obs", "Routine Msr/Obs", "Sediment", true, true,
     false, true, {Field, Routine, Sediment}},
    {"FieldHabitatNeedsNoMedium", {{Field, 1}, {Habitat, 1}}, "Field Msr/Obs", "Routine Habitat Assessment", "", true, false, false,
     true, {Field, Habitat}},
    {"GrabSampleOverFieldAndRoutine", {{Field, 1}, {Routine, 1}, {Sample, 1}}, "Sample", "Routine Sample", "", false, true, false,
     false, {Sample}},
    {"UntickingGrabSampleKeepsTheMedium", {{Sample, 1}, {Air, 1}, {Sample, 0}}, "", "", "Air", false, false, false, false, {Air}},
    {"FieldOverGrabSampleKeepsSoil", {{Sample, 1}, {Soil, 1}, {Field, 1}}, "Field Msr/Obs", "", "Soil", true, false, false, true,
     {Field, Soil}},
    {"WaterToAirKeepsTheTimeZonePanel", {{Sample, 1}, {Water, 1}, {Air, 1}}, "Sample", "Routine Sample", "Air", false, true, true,
     true, {Sample, Air}},
    {"UntickingTheOnlyMedium", {{Sample, 1}, {Air, 1}, {Air, 0}}, "Sample", "Routine Sample", "", false, true, false, false,
     {Sample}},
    {"UntickingWaterHidesTheTimeZonePanel", {{Sample, 1}, {Water, 1}, {Water, 0}}, "Sample", "Routine Sample", "", false, true,
     false, false, {Sample}},
    {"FieldEmptiesTheCategoryOfATickedCategoryBox", {{Field, 1}, {Routine, 1}, {Field, 0}, {Field, 1}}, "Field Msr/Obs", "", "",
     true, false, false, false, {Field, Routine}},
    {"HabitatToRoutineLeavesContinueEnabled", {{Field, 1}, {Habitat, 1}, {Routine, 1}}, "Field Msr/Obs", "Routine Msr/Obs", "",
     true, true, false, true, {Field, Routine}},
    {"GrabSampleKeepsSoilAndContinue", {{Field, 1}, {Routine, 1}, {Soil, 1}, {Sample, 1}}, "Sample", "Routine Sample", "Soil",
     false, true, false, true, {Sample, Soil}},
    {"HabitatUnticksWaterThenEnablesContinue", {{Field, 1}, {Routine, 1}, {Water, 1}, {Habitat, 1}}, "Field Msr/Obs",
     "Routine Habitat Assessment", "", true, false, false, true, {Field, Habitat}},
    {"UntickingHabitatAloneDisablesContinue", {{Field, 1}, {Habitat, 1}, {Habitat, 0}}, "Field Msr/Obs", "", "", true, false,
     false, false, {Field}},
    {"UntickingAllNineInTheResetOrder", std::vector<Tick>{{Sample, 1}, {Water, 1}} + everyBoxUnticked, "", "", "", false, false, false,
     false, {}},
    {"ResetOrderAfterWaterToAirKeepsTheTimeZonePanel", std::vector<Tick>{{Sample, 1}, {Water, 1}, {Air, 1}} + everyBoxUnticked, "", "",
     "", false, false, true, false, {}},
};

// Parameterised over activityCases; SettingsSteps supplies the forms and helpers each case uses.
class ActivityBoxes : public SettingsSteps, public ::testing::WithParamInterface<ActivityCase> {};

}  // namespace

// Replays one case's ticks on step one, then checks every expectation of the case.
TEST_P(ActivityBoxes, LeaveValuesPanelsAndContinueAsTheSequenceSays)
{
    const ActivityCase& c = GetParam();
    frmPreferencesSettings& s = step1();
    // s.*tick.box resolves the member pointer to the QCheckBox* of this form instance.
    for (const Tick& tick : c.ticks)
        setValue(s.*tick.box, tick.value);

    EXPECT_EQ(chooser().lblActivityType->text(), c.type);
    EXPECT_EQ(chooser().lblActivityCategory->text(), c.category);
    EXPECT_EQ(chooser().lblMedium->text(), c.medium);
    EXPECT_EQ(!s.frameActivityCategory->isHidden(), c.categoryPanel);
    EXPECT_EQ(!s.frameMedium->isHidden(), c.mediumPanel);
    EXPECT_EQ(!s.frameTimeZone->isHidden(), c.timeZonePanel);
    // The activity type panel is expected to be shown whatever the sequence.
    EXPECT_FALSE(s.frameActivityType->isHidden());
    EXPECT_EQ(s.cmdSave->isEnabled(), c.continueEnabled);
    for (Box box : allBoxes) {
        // A box is expected ticked only if the case lists it in ticked.
        const bool expected = std::find(c.ticked.begin(), c.ticked.end(), box) != c.ticked.end();
        // The object name is streamed so a failure says which box is wrong.
        EXPECT_EQ((s.*box)->isChecked(), expected) << (s.*box)->objectName().toStdString();
    }
}

// The lambda turns each case's name field into its test name, so names must be unique and valid
// test identifiers.
INSTANTIATE_TEST_SUITE_P(Sequences, ActivityBoxes, ::testing::ValuesIn(activityCases),
                         [](const auto& info) { return std::string(info.param.name); });

class SettingsStepOne : public SettingsSteps {};

// The step's state before any input: only frameView and Frame1 are shown, Continue is disabled,
// the trip option defaults to optKOVTrip, and the time zone list is still empty.
TEST_F(SettingsStepOne, StartsWithOnlyTheOrganizationAndNamePanels)
{
    frmPreferencesSettings& s = step1();
    EXPECT_EQ(s.windowTitle(), "Configuration File Settings");
    EXPECT_FALSE(s.frameView->isHidden());
    EXPECT_FALSE(s.Frame1->isHidden());
    // Each of these widgets must start hidden; chkBiological is also expected disabled below.
    for (QWidget* hidden : std::initializer_list<QWidget*>{s.frameTripOptions, s.frameActivity, s.frameActivityCategory,
                                                           s.frameMedium, s.frameTimeZone, s.frameTrip, s.frameStations,
                                                           s.lblTripNumber, s.chkBiological})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_FALSE(s.chkBiological->isEnabled());
    EXPECT_FALSE(s.cmdSave->isEnabled());
    EXPECT_EQ(s.cmdSave->text(), "Continue =>");
    EXPECT_TRUE(s.optKOVTrip->isChecked());
    EXPECT_FALSE(s.optVantirTrip->isChecked());
    EXPECT_EQ(s.lstTimeZone->count(), 0);
}

// Seeds the labels, the medium panel and Continue, then sets every already unticked box to 0 in
// the reset order. The expectations show that this changes none of the seeded state.
TEST_F(SettingsStepOne, SettingUntickedBoxesToZeroChangesNoLabelAndNoPanel)
{
    frmPreferencesSettings& s = step1();
    chooser().lblActivityType->setText("Sample");
    chooser().lblActivityCategory->setText("Routine Sample");
    chooser().lblMedium->setText("Soil");
    s.frameMedium->show();
    s.cmdSave->setEnabled(true);
    for (const Tick& tick : everyBoxUnticked)
        setValue(s.*tick.box, tick.value);
    EXPECT_EQ(chooser().lblActivityType->text(), "Sample");
    EXPECT_EQ(chooser().lblActivityCategory->text(), "Routine Sample");
    EXPECT_EQ(chooser().lblMedium->text(), "Soil");
    EXPECT_FALSE(s.frameMedium->isHidden());
    EXPECT_TRUE(s.cmdSave->isEnabled());
}

// A picked time zone entry leaves only its code in lblTimeZone, e.g. "HI  Hawaii Standard Time"
// gives "HI" without the two trailing blanks, and "AST Atlantic or Alaska Standard Time" gives
// "AST".
TEST_F(SettingsStepOne, TimeZonePickKeepsTheTrimmedCodeAndEnablesContinue)
{
    const std::vector<std::pair<QString, QString>> picks = {{"HI  Hawaii Standard Time", "HI"},
                                                            {"AST Atlantic or Alaska Standard Time", "AST"},
                                                            {"GMT Greenwich Mean Time", "GMT"},
                                                            {"AK  Alaska Standard Time", "AK"}};
    // The list must hold timeZoneEntries() before pickTimeZone can find an entry in it.
    step1().lstTimeZone->addItems(timeZoneEntries());
    for (const auto& [entry, code] : picks) {
        // Continue is disabled before each pick, so its enabled state afterwards comes from the
        // pick itself.
        step1().cmdSave->setEnabled(false);
        pickTimeZone(entry);
        EXPECT_EQ(step1().lblTimeZone->text(), code);
        EXPECT_TRUE(step1().cmdSave->isEnabled());
    }
}

// A time zone picked while the medium is Water is kept after Sediment is ticked, and its panel
// stays shown.
TEST_F(SettingsStepOne, TimeZonePickedForWaterStaysWhenTheMediumChanges)
{
    frmPreferencesSettings& s = step1();
    s.lstTimeZone->addItems(timeZoneEntries());
    setValue(s.chkSample, 1);
    setValue(s.chkWater, 1);
    pickTimeZone("EST Eastern Standard Time");
    setValue(s.chkSediment, 1);
    EXPECT_EQ(s.lblTimeZone->text(), "EST");
    EXPECT_EQ(chooser().lblMedium->text(), "Sediment");
    EXPECT_FALSE(s.frameTimeZone->isHidden());
}

// The list is read from the test database after logOn. Its two columns are headed ORG_ID and NAME,
// the rows come in id order, and no error notice is raised.
TEST_F(SettingsStepOne, OrganizationListLeavesOutTheNationalOrganizationAndIsOrderedById)
{
    REQUIRE_TEST_DATABASE();
    logOn();
    const MSHFlexGrid& list = *step1().MSHFlexOrganization;
    EXPECT_EQ(step1().noticeText(), "");
    EXPECT_EQ(list.Cols(), 2);
    EXPECT_EQ(list.TextMatrix(0, 0), "ORG_ID");
    EXPECT_EQ(list.TextMatrix(0, 1), "NAME");
    // column() returns column 0 of the data rows; the six ids below are what the test data yields
    // after the filter the test name describes.
    EXPECT_EQ(column(list, 0), QStringList({"BAYMON", "EMPTYORG", "LAKEWTCH", "MRWFNDEP", "RIVRKEEP", "SOCEAUQC"}));
    EXPECT_NEAR(list.ColWidth(0), 1300, 15);  // twips kept as whole pixels
    EXPECT_NEAR(list.ColWidth(1), 3000, 15);
}

// The first step1() after logOn fills the grid. The later logOn with a wrong password would make
// any new query fail, so the filled rows after show and hide prove there is no second read.
TEST_F(SettingsStepOne, OrganizationListIsReadOnceARun)
{
    REQUIRE_TEST_DATABASE();
    logOn();
    step1();
    logOn(testdb::user(), "wrong");  // a second query would now fail
    step1().show();
    step1().hide();
    // Seven rows: the heading row and the six organizations listed in the test above.
    EXPECT_EQ(step1().MSHFlexOrganization->Rows(), 7);
    EXPECT_EQ(step1().noticeText(), "");
}

// A refused logon leaves the grid with only its heading row and puts a notice on the step that
// does not contain the password.
TEST_F(SettingsStepOne, RefusedLogonIsReportedOnTheStepWithoutItsPassword)
{
    REQUIRE_TEST_DATABASE();
    logOn(testdb::user(), "not-the-password");
    EXPECT_EQ(step1().MSHFlexOrganization->Rows(), 1);
    EXPECT_FALSE(step1().noticeText().isEmpty());
    EXPECT_FALSE(step1().noticeText().contains("not-the-password"));
}

// Picking an organization fills step one's name label and the chooser's lblOrganization,
// highlights the grid with focus, and shows the activity and trip option panels but not the trip
// panel.
TEST_F(SettingsStepOne, OrganizationPickRecordsTheOrganizationAndShowsTheActivityPanels)
{
    REQUIRE_TEST_DATABASE();
    pickOrganization("SOCEAUQC");
    frmPreferencesSettings& s = step1();
    EXPECT_EQ(s.lblOrganizationName->text(), "Société de l'Eau du Québec, Région Mégantic");
    EXPECT_EQ(chooser().lblOrganization->text(), "SOCEAUQC");
    EXPECT_EQ(s.MSHFlexOrganization->highLight(), MSHFlexGrid::HighLight::WithFocus);
    EXPECT_FALSE(s.frameActivity->isHidden());
    EXPECT_FALSE(s.frameTripOptions->isHidden());
    EXPECT_TRUE(s.frameTrip->isHidden());
}

TEST_F(SettingsStepOne, ClickOnTheHeadingRowPicksNothing)
{
    REQUIRE_TEST_DATABASE();
    logOn();
    step1().MSHFlexOrganization->setRow(0);
    // Row 0 is the heading row; the grid's Click signal is emitted as a user click would emit it.
    emit step1().MSHFlexOrganization->Click();
    EXPECT_EQ(step1().lblSelectedOrganization->text(), "");
    EXPECT_TRUE(step1().frameActivity->isHidden());
}

// Changing the organization empties the trip and every value of steps two and three, including
// lblDepthUnits, and resets chkMeters and cmdNext. The activity boxes, the time zone and the
// chooser's medium are kept.
TEST_F(SettingsStepOne, AnotherOrganizationClearsStepsTwoAndThreeButKeepsTheActivityAndTimeZone)
{
    REQUIRE_TEST_DATABASE();
    pickOrganization("LAKEWTCH");
    frmPreferencesSettings& s = step1();
    setValue(s.chkSample, 1);
    setValue(s.chkWater, 1);
    s.lblTimeZone->setText("EST");
    s.lblTrip->setText("LW-2004-SPRING");
    s.lblTripName->setText("Spring lake survey 2004");
    // Each step-two label is seeded with "x" so that emptying it is visible.
    frmPreferencesSamples& two = step2();
    for (QLabel* label : {two.lblSampleCollectionProcedureID, two.lblFieldGearID, two.lblFieldGearIDSelected, two.lblGearConfiguration})
        label->setText("x");
    two.txtGearDeploymentComments->setText("comment");
    frmPreferencesSampleOption& three = step3();
    for (QLabel* label : {three.lblSelectedProject, three.lblProjectName, three.lblSelectedProjectTwo, three.lblProjectNameTwo,
                          three.lblSampleTransportID, three.lblSampleTransportName, three.lblSelectedName, three.lblLastName,
                          three.lblFirstName})
        label->setText("x");
    // Ticked and enabled here so that their reset by the new pick can be seen.
    setValue(three.chkMeters, 1);
    three.cmdNext->setEnabled(true);

    // Clicks the grid row that holds MRWFNDEP in column 0.
    clickRow(*s.MSHFlexOrganization, 0, "MRWFNDEP");

    EXPECT_EQ(s.lblSelectedOrganization->text(), "MRWFNDEP");
    EXPECT_EQ(s.lblTrip->text(), "");
    EXPECT_EQ(s.lblTripName->text(), "");
    for (QLabel* label : {two.lblSampleCollectionProcedureID, two.lblFieldGearID, two.lblFieldGearIDSelected, two.lblGearConfiguration})
        EXPECT_EQ(label->text(), "") << label->objectName().toStdString();
    EXPECT_EQ(two.txtGearDeploymentComments->text(), "");
    for (QLabel* label : {three.lblSelectedProject, three.lblProjectName, three.lblSelectedProjectTwo, three.lblProjectNameTwo,
                          three.lblSampleTransportID, three.lblSampleTransportName, three.lblSelectedName, three.lblLastName,
                          three.lblFirstName, three.lblDepthUnits})
        EXPECT_EQ(label->text(), "") << label->objectName().toStdString();
    EXPECT_FALSE(three.chkMeters->isChecked());
    EXPECT_FALSE(three.cmdNext->isEnabled());
    EXPECT_TRUE(s.chkSample->isChecked());
    EXPECT_TRUE(s.chkWater->isChecked());
    EXPECT_EQ(s.lblTimeZone->text(), "EST");
    EXPECT_EQ(chooser().lblMedium->text(), "Water");
}

// Continue with a grab sample (Sample and Air) hides step one and shows step two, filled with the
// picked organization's collection procedures. It also shows step three's specification and
// transport panels and ticks the main window's chkPreferences.
TEST_F(SettingsStepOne, ContinueWithAGrabSampleShowsStepTwoWithTheOrganizationsProcedures)
{
    REQUIRE_TEST_DATABASE();
    pickOrganization("LAKEWTCH");
    chooser().txtFileName->setText("Lake");
    chooser().lblSelectedFile->setText("");
    setValue(step1().chkSample, 1);
    setValue(step1().chkAir, 1);
    // Shown first, so its hidden state afterwards comes from Continue.
    step1().show();
    step1().cmdSave->click();

    EXPECT_TRUE(step1().isHidden());
    EXPECT_FALSE(step2().isHidden());
    EXPECT_EQ(column(*step2().MSHFlexSampleCollection, 0), QStringList({"GRAB-SURFACE", "KEMMERER-2L", "SECCHI-20CM"}));
    EXPECT_EQ(step2().MSHFlexSampleCollection->TextMatrix(0, 2), "FLD_GEAR_TYPE_NAME");
    EXPECT_NEAR(step2().MSHFlexSampleCollection->ColWidth(1), 3800, 15);
    EXPECT_FALSE(step2().frameSampleCollection->isHidden());
    // For a grab sample the change and keep buttons of step two stay hidden; the field route below
    // shows them.
    EXPECT_TRUE(step2().cmdChange->isHidden());
    EXPECT_TRUE(step2().cmdKeep->isHidden());
    EXPECT_FALSE(step3().frameSampleSpecifications->isHidden());
    EXPECT_FALSE(step3().frameSampleTransportID->isHidden());
    EXPECT_TRUE(forms().frmStart().chkPreferences->isChecked());
    // Here lblSelectedFile is empty and the typed name "Lake" reaches the four screens; the next
    // test sets lblSelectedFile and that text reaches them instead.
    for (QLabel* label : {step2().lblFileName, step3().lblFileName, forms().frmCharacteristics().lblFile,
                          forms().frmCharacteristicDetails().lblFileName})
        EXPECT_EQ(label->text(), "Lake") << label->objectName().toStdString();
}

// Continue with field measurements (Field and Habitat) skips step two and shows step three without
// its transport panel. The transport grid keeps only its heading row because it is not queried.
TEST_F(SettingsStepOne, ContinueWithFieldMeasurementsShowsStepThreeWithoutTheTransportPanel)
{
    REQUIRE_TEST_DATABASE();
    pickOrganization("LAKEWTCH");
    chooser().lblSelectedFile->setText("Lake.txt");
    // Unticked first, so the ticked state checked below comes from Continue.
    setValue(forms().frmStart().chkPreferences, 0);
    setValue(step1().chkField, 1);
    setValue(step1().chkHabitat, 1);
    step1().cmdSave->click();

    EXPECT_FALSE(step3().isHidden());
    EXPECT_TRUE(step2().isHidden());
    EXPECT_EQ(column(*step3().MSHFlexProjects, 0), QStringList({"LAKES04", "OBRIEN'S", "SECCHI"}));
    EXPECT_EQ(column(*step3().MSHFlexPerson, 0), QStringList({"Anderson", "O'Brien", "Whitcombe-Fairweather-Smythe"}));
    EXPECT_EQ(step3().MSHFlexSampleTransportation->Rows(), 1);  // not queried
    EXPECT_TRUE(step3().frameSampleTransportID->isHidden());
    EXPECT_FALSE(step3().framePerson->isHidden());
    EXPECT_FALSE(step3().FrameProject->isHidden());
    EXPECT_TRUE(forms().frmStart().chkPreferences->isChecked());
    EXPECT_TRUE(step2().frameSampleCollection->isHidden());
    EXPECT_FALSE(step2().cmdChange->isHidden());
    EXPECT_FALSE(step2().cmdKeep->isHidden());
    for (QLabel* label : {step2().lblFileName, step3().lblFileName, forms().frmCharacteristics().lblFile,
                          forms().frmCharacteristicDetails().lblFileName})
        EXPECT_EQ(label->text(), "Lake.txt") << label->objectName().toStdString();
}

// Continue on the field route does not enable the main window's cmdView.
TEST_F(SettingsStepOne, ContinueLeavesTheViewFileButtonAsItWas)
{
    REQUIRE_TEST_DATABASE();
    pickOrganization("LAKEWTCH");
    setValue(step1().chkField, 1);
    setValue(step1().chkHabitat, 1);
    step1().cmdSave->click();
    EXPECT_FALSE(forms().frmStart().cmdView->isEnabled());
}

// The wrong-password logOn after the pick makes the lookup behind Continue fail. Step one stays
// shown, step two stays hidden, and the step carries a notice.
TEST_F(SettingsStepOne, ContinueWhoseLookupFailsStaysOnStepOneAndSaysWhy)
{
    REQUIRE_TEST_DATABASE();
    pickOrganization("LAKEWTCH");
    setValue(step1().chkSample, 1);
    setValue(step1().chkSoil, 1);
    step1().show();
    logOn(testdb::user(), "wrong");
    step1().cmdSave->click();
    EXPECT_FALSE(step1().isHidden());
    EXPECT_TRUE(step2().isHidden());
    EXPECT_FALSE(step1().noticeText().isEmpty());
}

// Exit hides step one and shows the chooser again with its confirm state cleared. Both create and
// edit options end enabled and unticked, and optKov and optUseConfig end disabled. The step keeps
// its own ticks and time zone.
TEST_F(SettingsStepOne, ExitReturnsToTheChoosersOptionsAndKeepsTheStep)
{
    frmPreferencesSettings& s = step1();
    frmPreferences& c = chooser();
    setValue(c.chkYes, 1);
    c.cmdConfirm->setEnabled(true);
    c.frameConfirm->show();
    c.frameConfirmDelete->show();
    c.frameFileExistsWarning->show();
    c.frameOptions->hide();
    c.optMarrowfenNew->setChecked(true);
    c.optKov->setEnabled(true);
    c.optUseConfig->setEnabled(true);
    setValue(s.chkSample, 1);
    s.lblTimeZone->setText("EST");
    s.show();

    s.mnuExit->trigger();

    EXPECT_TRUE(s.isHidden());
    EXPECT_FALSE(c.isHidden());
    EXPECT_FALSE(c.chkYes->isChecked());
    EXPECT_FALSE(c.cmdConfirm->isEnabled());
    for (QWidget* hidden : std::initializer_list<QWidget*>{c.frameConfirm, c.frameConfirmDelete, c.frameFileExistsWarning})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_FALSE(c.frameOptions->isHidden());
    EXPECT_TRUE(c.optMarrowfenEdit->isEnabled());
    EXPECT_TRUE(c.optMarrowfenNew->isEnabled());
    EXPECT_FALSE(c.optMarrowfenEdit->isChecked());
    EXPECT_FALSE(c.optMarrowfenNew->isChecked());
    EXPECT_FALSE(c.optKov->isEnabled());
    EXPECT_FALSE(c.optUseConfig->isEnabled());
    EXPECT_TRUE(s.chkSample->isChecked());
    EXPECT_EQ(s.lblTimeZone->text(), "EST");
}
