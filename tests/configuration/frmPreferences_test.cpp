#include "configuration/frmPreferences.h"

#include "characteristics/frmCharSource.h"
#include "characteristics/frmCharacteristicDetails.h"
#include "characteristics/frmCharacteristics.h"
#include "configuration/chooser.h"
#include "configuration/frmPreferencesCharacteristics.h"
#include "conversion/frmImportFileDisplay.h"
#include "core/configuration/timezones.h"
#include "core/database/datacontrol.h"
#include "platform/datacombo.h"
#include "platform/filelists.h"
#include "support/typing.h"

#include <QAction>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>

namespace {
// Text lblOption shows for both the view-or-edit option and the use option, as the tests below
// check.
const QString viewOrEditText = QStringLiteral("View or edit a Configuration File created in Marrowfen.");
}  // namespace

// ---- The chooser and its modes -------------------------------------------------------------

class Chooser : public ChooserTest {
protected:
    // Every value label of the view, with the store label of the habitat definition.
    QList<QLabel*> valueLabels()
    {
        // lblViewFileName holds the viewed file's name rather than a stored value, which is why
        // one test below skips it.
        frmPreferences& c = chooser();
        return {c.lblViewFileName, c.lblOrganization, c.lblOrganizationName, c.lblTrip, c.lblTimeZone,
                c.lblActivityType, c.lblActivityCategory, c.lblMedium, c.lblDepthUnits, c.lblSampleCollectionID,
                c.lblFieldGearID, c.lblGearType, c.lblGearConfiguration, c.lblSampleTransport, c.lblProjectID,
                c.lblProjectName, c.lblPerson, c.lblChar};
    }
};

// Before any input only the options panel is shown, no option is chosen, every save, confirm, open
// and delete button is disabled and chkEdit is 0.
TEST_F(Chooser, StoredStateHasTheOptionsPanelAloneAndEveryCaption)
{
    frmPreferences& c = chooser();
    EXPECT_EQ(c.windowTitle(), "Selecting Creating And Editing Configuration Files");
    EXPECT_FALSE(c.frameOptions->isHidden());
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             c.frameFiles, c.frameNewFile, c.frameNoFile, c.frameView, c.frameFileExistsWarning, c.frameConfirm,
             c.frameConfirmDelete, c.frameDescription, c.frameFileConverted, c.frameFileOptions, c.frameNoChar, c.lblWait,
             c.lblDefaults, c.chkEdit, c.lblChar, c.lblTrip, c.lblTripCaption})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    for (QRadioButton* option : {c.optMarrowfenEdit, c.optMarrowfenNew, c.optUseConfig, c.optKov})
        EXPECT_FALSE(option->isChecked()) << option->objectName().toStdString();
    EXPECT_EQ(c.optMarrowfenEdit->text(), "View or Edit Existing Marrowfen Configuration File");
    EXPECT_EQ(c.optMarrowfenNew->text(), "Create New Marrowfen Configuration File");
    EXPECT_EQ(c.optUseConfig->text(), "Use Existing Marrowfen Configuration File");
    EXPECT_EQ(c.optKov->text(), "Use Existing KOV Configuration File");
    EXPECT_EQ(c.lblOption->text(), "");
    EXPECT_FALSE(c.cmdNewFileSave->isEnabled());
    EXPECT_FALSE(c.cmdConfirm->isEnabled());
    EXPECT_FALSE(c.cmdOpen->isEnabled());
    EXPECT_FALSE(c.cmdDelete->isEnabled());
    EXPECT_EQ(c.cmdOpen->text(), "Edit");
    EXPECT_EQ(c.lblUseFile->text(), "Use This Configuration  With Imported File?");
    EXPECT_EQ(c.lblFileExists->text(),
              "A file with this name already exists.  Do you want to replace it with a new file?");
    EXPECT_EQ(c.lblConfirm->text(), "Are You Sure?");
    EXPECT_EQ(c.lblConfirmDelete->text(), "Are You Sure You Want to Delete This File?");
    EXPECT_EQ(c.lblNoFile->text(), "There Are No Marrowfen Configuration Files.  Click \"Create\" To Create A "
                                   "Configuration File");
    EXPECT_EQ(c.lblDescription->text(), "This Sets Default Values For The Vantir Activity Information That Will Be "
                                        "Added To The Files Being Converted.  ");
    EXPECT_EQ(c.lblWait->text(), "** Please Wait **");
    EXPECT_EQ(c.chkEdit->text(), "Edit");
    EXPECT_EQ(value(c.chkEdit), 0);
}

// The list takes every file of the preferences folder, not only ".txt" files, and keeps its path
// in the backslash form.
TEST_F(Chooser, ListShowsEveryFileOfThePreferencesFolder)
{
    writeDefaults("Lake.txt", "");
    writeDefaults("notes.doc", "x");
    EXPECT_EQ(chooser().filePreferences->Path(), "c:\\marrowfen\\preferences");
    EXPECT_EQ(entries(*chooser().filePreferences), QStringList({"Lake.txt", "notes.doc"}));
}

// Choosing one option unticks the other. setChosen(false) clears an option from code without
// running its handler, since frameNewFile stays hidden, and a later click chooses it again and
// does run the handler.
TEST_F(Chooser, AtMostOneOptionIsChosenAndClearingOneFromCodeRunsNothing)
{
    frmPreferences& c = chooser();
    c.optMarrowfenEdit->click();
    c.optMarrowfenNew->click();
    EXPECT_FALSE(c.optMarrowfenEdit->isChecked());
    EXPECT_TRUE(c.optMarrowfenNew->isChecked());
    c.frameNewFile->hide();
    setChosen(c.optMarrowfenNew, false);
    EXPECT_FALSE(c.optMarrowfenNew->isChecked());
    EXPECT_TRUE(c.frameNewFile->isHidden());
    c.optMarrowfenNew->click();  // chosen again after a clear from code
    EXPECT_FALSE(c.frameNewFile->isHidden());
}

// The view-or-edit option opens the file list and hides the new-file, view, warning and confirm
// panels. It empties the typed name and the picked file, disables Save and ticks the main window's
// chkPreferences.
TEST_F(Chooser, ViewOrEditOptionOpensTheListAndForgetsThePickedFileAndTypedName)
{
    frmPreferences& c = chooser();
    c.txtFileName->setText("Lake");
    c.frameNewFile->show();
    c.frameView->show();
    c.frameFileExistsWarning->show();
    c.frameConfirm->show();
    c.lblSelectedFile->setText("Old.txt");
    c.optMarrowfenEdit->click();
    EXPECT_EQ(c.lblOption->text(), viewOrEditText);
    EXPECT_FALSE(c.frameFiles->isHidden());
    for (QWidget* hidden : std::initializer_list<QWidget*>{c.frameNewFile, c.frameView, c.frameFileExistsWarning, c.frameConfirm})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_EQ(c.txtFileName->text(), "");
    EXPECT_FALSE(c.cmdNewFileSave->isEnabled());
    EXPECT_EQ(c.lblSelectedFile->text(), "");
    EXPECT_EQ(value(forms().frmStart().chkPreferences), 1);
}

// After a file is viewed, the create option empties every value label except the activity type and
// the depth unit, together with the characteristics screen's lblChar and step one's organization
// name. The picked file name stays until the user types.
TEST_F(Chooser, CreateOptionAfterAViewEmptiesEveryValueButTheActivityTypeAndDepthUnit)
{
    writeDefaults("Lake.txt", fixture("odd_defaults.txt"));
    viewFromFilesMenu("Lake.txt");
    frmPreferences& c = chooser();
    // Seeded so that emptying step one's organization name by the create option is visible.
    forms().frmPreferencesSettings().lblOrganizationName->setText("Lake Watchers");
    ASSERT_EQ(c.lblActivityType->text(), "Sample");
    ASSERT_EQ(c.lblDepthUnits->text(), "ft");

    c.optMarrowfenNew->click();

    EXPECT_EQ(c.lblOption->text(), "This Sets Default Values For The Vantir Activity Information That Will Be Added To "
                                   "The Files Being Converted.  Click HELP for details.");
    EXPECT_FALSE(c.frameNewFile->isHidden());
    for (QWidget* hidden : std::initializer_list<QWidget*>{c.frameView, c.frameFiles, c.frameFileExistsWarning,
                                                           c.frameConfirm, c.frameFileConverted})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_FALSE(c.cmdNewFileSave->isEnabled());
    for (QLabel* label : valueLabels()) {
        if (label == c.lblActivityType || label == c.lblDepthUnits)
            continue;
        EXPECT_EQ(label->text(), "") << label->objectName().toStdString();
    }
    EXPECT_EQ(c.lblActivityType->text(), "Sample");
    EXPECT_EQ(c.lblDepthUnits->text(), "ft");
    EXPECT_EQ(forms().frmPreferencesCharacteristics().lblChar->text(), "");
    EXPECT_EQ(forms().frmPreferencesSettings().lblOrganizationName->text(), "");
    EXPECT_EQ(c.lblSelectedFile->text(), "Lake.txt");
    // Typed as key clicks, so the text-change handling runs; one letter clears the picked file and
    // enables Save.
    QTest::keyClicks(c.txtFileName, "N");
    EXPECT_EQ(c.lblSelectedFile->text(), "");
    EXPECT_TRUE(c.cmdNewFileSave->isEnabled());
}

// With an empty folder, the use option only shows the no-file panel and sets chkPreferences to 0;
// lblOption and the new-file panel keep their earlier state. cmdCreate then hides the no-file
// panel, empties the name and leaves Save disabled.
TEST_F(Chooser, UseOptionWithAnEmptyFolderShowsTheNoFilePanelAndChangesNothingElse)
{
    frmPreferences& c = chooser();
    c.lblOption->setText("earlier text");
    c.frameNewFile->show();
    c.show();
    // A disabled button ignores click(), so the option is enabled first.
    c.optUseConfig->setEnabled(true);
    c.optUseConfig->click();
    EXPECT_FALSE(c.frameNoFile->isHidden());
    EXPECT_EQ(value(forms().frmStart().chkPreferences), 0);
    EXPECT_EQ(c.lblOption->text(), "earlier text");
    EXPECT_FALSE(c.frameNewFile->isHidden());
    EXPECT_TRUE(c.frameFiles->isHidden());

    c.txtFileName->setText("typed");
    QTest::mouseClick(c.cmdCreate, Qt::LeftButton);
    EXPECT_TRUE(c.frameNoFile->isHidden());
    EXPECT_FALSE(c.frameNewFile->isHidden());
    EXPECT_EQ(c.txtFileName->text(), "");
    EXPECT_FALSE(c.cmdNewFileSave->isEnabled());
    EXPECT_EQ(c.lblOption->text(), "earlier text");
}

// With a file present, the use option opens the list instead of the no-file panel, empties the
// typed name, ticks chkPreferences and hides the conversion screen's frameKOV.
TEST_F(Chooser, UseOptionOpensTheListAndHidesTheKovNotice)
{
    writeDefaults("Lake.txt", "");
    frmPreferences& c = chooser();
    c.frameNoFile->show();
    c.frameNewFile->show();
    c.txtFileName->setText("Lake");
    forms().frmImportFileDisplay().frameKOV->show();
    c.optUseConfig->click();
    EXPECT_TRUE(c.frameNoFile->isHidden());
    EXPECT_TRUE(c.frameNewFile->isHidden());
    EXPECT_FALSE(c.frameFiles->isHidden());
    EXPECT_EQ(c.txtFileName->text(), "");
    EXPECT_FALSE(c.cmdNewFileSave->isEnabled());
    EXPECT_EQ(value(forms().frmStart().chkPreferences), 1);
    EXPECT_EQ(c.lblOption->text(), viewOrEditText);
    EXPECT_TRUE(forms().frmImportFileDisplay().frameKOV->isHidden());
}

// The optKov option hides the chooser and shows the conversion screen with its exit menu enabled,
// the file-being-converted and frameKOV panels shown and the configuration panel hidden.
// chkPreferences is left at 0.
TEST_F(Chooser, KovOptionGoesOnToTheConversionScreenLeavingTheModeFlag)
{
    frmPreferences& c = chooser();
    frmImportFileDisplay& conversion = forms().frmImportFileDisplay();
    conversion.mnuExit->setEnabled(false);
    conversion.frameConfiguration->show();
    c.frameFiles->show();
    c.show();
    c.optKov->setEnabled(true);
    c.optKov->click();
    EXPECT_TRUE(c.isHidden());
    EXPECT_FALSE(conversion.isHidden());
    EXPECT_TRUE(conversion.mnuExit->isEnabled());
    EXPECT_TRUE(c.frameFiles->isHidden());
    EXPECT_TRUE(c.frameNoFile->isHidden());
    EXPECT_EQ(c.lblOption->text(), "Attach data converted by Marrowfen to a Configuration File created in KOV.  Click "
                                   "HELP for step by step procedures.");
    EXPECT_FALSE(conversion.frameFileBeingConverted->isHidden());
    EXPECT_TRUE(conversion.frameConfiguration->isHidden());
    EXPECT_FALSE(conversion.frameKOV->isHidden());
    EXPECT_EQ(value(forms().frmStart().chkPreferences), 0);
}

// Save is enabled only while the name holds text; clear() from code also disables it, and typing
// hides every open question panel and unpicks the file.
TEST_F(Chooser, EmptyingTheNameDisablesSaveAndTypingCancelsOpenQuestions)
{
    frmPreferences& c = chooser();
    QTest::keyClicks(c.txtFileName, "L");
    EXPECT_TRUE(c.cmdNewFileSave->isEnabled());
    c.txtFileName->clear();
    EXPECT_FALSE(c.cmdNewFileSave->isEnabled());
    for (QWidget* panel : std::initializer_list<QWidget*>{c.frameFileExistsWarning, c.frameConfirm, c.frameConfirmDelete, c.frameView})
        panel->show();
    c.lblSelectedFile->setText("Lake.txt");
    QTest::keyClicks(c.txtFileName, "R");
    EXPECT_TRUE(c.cmdNewFileSave->isEnabled());
    for (QWidget* panel : std::initializer_list<QWidget*>{c.frameFileExistsWarning, c.frameConfirm, c.frameConfirmDelete, c.frameView})
        EXPECT_TRUE(panel->isHidden()) << panel->objectName().toStdString();
    EXPECT_EQ(c.lblSelectedFile->text(), "");
}

// A click into the name box hides the view and clears both the list selection and lblSelectedFile,
// but leaves the value labels as they were.
TEST_F(Chooser, ClickIntoTheNameBoxUnpicksTheFileWithoutViewingAnything)
{
    writeDefaults("Lake.txt", fixture("odd_defaults.txt"));
    viewFromFilesMenu("Lake.txt");
    frmPreferences& c = chooser();
    ASSERT_FALSE(c.frameView->isHidden());
    c.lblOrganization->setText("kept");
    QTest::mouseClick(c.txtFileName, Qt::LeftButton);
    EXPECT_TRUE(c.frameView->isHidden());
    EXPECT_TRUE(c.filePreferences->selectedItems().isEmpty());
    EXPECT_EQ(c.lblSelectedFile->text(), "");
    EXPECT_EQ(c.lblOrganization->text(), "kept");
}

// chkYes also drives cmdConfirm when changed from code: setValue to 0 disables Confirm again.
TEST_F(Chooser, UseQuestionsYesEnablesConfirmAndUntickingFromCodeDisablesIt)
{
    frmPreferences& c = chooser();
    c.chkYes->click();
    EXPECT_TRUE(c.cmdConfirm->isEnabled());
    setValue(c.chkYes, 0);
    EXPECT_FALSE(c.cmdConfirm->isEnabled());
}

// Close hides the view and the delete question, clears lblSelectedFile and the edit flag, but
// keeps the list selection and the viewed values.
TEST_F(Chooser, CloseHidesTheViewAndEndsEditModeKeepingTheValuesAndTheSelection)
{
    writeDefaults("Lake.txt", fixture("odd_defaults.txt"));
    viewFromFilesMenu("Lake.txt");
    frmPreferences& c = chooser();
    c.frameConfirmDelete->show();
    setValue(c.chkEdit, 1);
    QTest::mouseClick(c.cmdClose, Qt::LeftButton);
    EXPECT_TRUE(c.frameView->isHidden());
    EXPECT_TRUE(c.frameConfirmDelete->isHidden());
    EXPECT_EQ(c.lblSelectedFile->text(), "");
    EXPECT_EQ(value(c.chkEdit), 0);
    EXPECT_EQ(c.filePreferences->selectedItems().size(), 1);
    EXPECT_EQ(c.lblOrganization->text(), "LAKEWTCH");
}

// Runs once with no data file picked and once with one. cmdView is seeded opposite to what is
// expected, so the state after Exit comes from Exit: enabled only when a data file is picked. The
// chosen option and the file list survive Exit.
TEST_F(Chooser, ExitReturnsToTheMainWindowOfferingViewFileOnlyWithADataFilePicked)
{
    frmPreferences& c = chooser();
    frmStart& start = forms().frmStart();
    for (const QString& picked : {QString(), QStringLiteral("survey1.txt")}) {
        start.lblSelectedFile->setText(picked);
        start.cmdView->setEnabled(picked.isEmpty());
        start.hide();
        c.show();
        c.lblWait->show();
        c.optMarrowfenEdit->click();
        c.mnuExit->trigger();
        EXPECT_TRUE(c.isHidden());
        EXPECT_FALSE(start.isHidden());
        EXPECT_TRUE(c.lblWait->isHidden());
        EXPECT_EQ(start.cmdView->isEnabled(), !picked.isEmpty()) << picked.toStdString();
        EXPECT_TRUE(c.optMarrowfenEdit->isChecked());
        EXPECT_FALSE(c.frameFiles->isHidden());
    }
}

// ---- Viewing --------------------------------------------------------------------------------

class Viewing : public Chooser {};

TEST_F(Viewing, OddDefaultsLinesAreReadByKeywordFromColumn21ToTheEnd)
{
    writeDefaults("Lake.txt", fixture("odd_defaults.txt"));
    viewFromFilesMenu("Lake.txt");
    frmPreferences& c = chooser();
    EXPECT_EQ(c.noticeText(), "");
    EXPECT_EQ(c.lblOrganization->text(), "LAKEWTCH");  // trimmed; the capitalised key is ignored
    EXPECT_EQ(c.lblOrganizationName->text(), "Lake Watchers' Association, Inc.");  // the comma is kept
    EXPECT_EQ(c.lblTrip->text(), "  SECOND TRIP");  // untrimmed, the later line wins, unpadded key ignored
    EXPECT_EQ(c.lblPerson->text().size(), 60);      // no cut at 50 characters
    EXPECT_EQ(c.lblPerson->text(), QString::fromLatin1(fixture("odd_defaults.txt")).split("\r\n").at(14).mid(20));
    EXPECT_EQ(texts({c.lblActivityType, c.lblActivityCategory, c.lblMedium, c.lblSampleCollectionID,
                     c.lblSampleTransport, c.lblFieldGearID, c.lblGearType, c.lblGearConfiguration, c.lblProjectID,
                     c.lblProjectName, c.lblDepthUnits, c.lblTimeZone}),
              QStringList({"Sample", "Routine Sample", "Water", "GRAB-SURFACE", "ICE-4C", "BOTTLE-1L", "Water Bottle",
                           "CFG-1L", "LAKES04", "Volunteer lake monitoring 2004", "ft", "EST"}));
    // The characteristics setting is copied both to the characteristics screen and to the
    // chooser's own lblChar.
    EXPECT_EQ(forms().frmPreferencesCharacteristics().lblChar->text(), "S");
    EXPECT_EQ(c.lblChar->text(), "S");
    EXPECT_EQ(forms().frmImportFileDisplay().lblMedium->text(), "Water");
}

// A pick names the configuration on eight labels across the chooser, the three steps, the
// conversion screen and both characteristic screens, and offers the open and delete options.
TEST_F(Viewing, PickNamesTheConfigurationOnEveryScreenAndOffersTheFileOptions)
{
    writeDefaults("Lake.txt", "");
    viewFromFilesMenu("Lake.txt");
    frmPreferences& c = chooser();
    for (QLabel* label : {c.lblSelectedFile, c.lblViewFileName, forms().frmPreferencesSettings().lblFileName,
                          forms().frmPreferencesSamples().lblFileName, forms().frmPreferencesSampleOption().lblFileName,
                          forms().frmImportFileDisplay().lblConfiguration, forms().frmCharacteristics().lblFile,
                          forms().frmCharacteristicDetails().lblFileName})
        EXPECT_EQ(label->text(), "Lake.txt") << label->objectName().toStdString();
    EXPECT_FALSE(c.frameView->isHidden());
    EXPECT_FALSE(c.frameFileOptions->isHidden());
    EXPECT_TRUE(c.frameUseFile->isHidden());
    EXPECT_TRUE(c.frameNoChar->isHidden());
    EXPECT_TRUE(c.cmdOpen->isEnabled());
    EXPECT_TRUE(c.cmdDelete->isEnabled());
}

// In use mode a pick shows the use question instead of the file options. chkYes is re-enabled and
// unticked even though it was ticked and disabled before, Confirm stays off, and the warning,
// confirm and no-characteristics panels are hidden.
TEST_F(Viewing, UseModeAsksTheUseQuestionWithYesUnticked)
{
    writeDefaults("Lake.txt", "");
    frmPreferences& c = chooser();
    setValue(c.chkYes, 1);
    c.chkYes->setEnabled(false);
    c.frameFileOptions->show();
    c.frameFileExistsWarning->show();
    c.frameConfirm->show();
    c.frameNoChar->show();
    c.optUseConfig->setEnabled(true);
    c.optUseConfig->click();
    pick("Lake.txt");
    EXPECT_TRUE(c.frameFileOptions->isHidden());
    EXPECT_FALSE(c.frameUseFile->isHidden());
    EXPECT_TRUE(c.chkYes->isEnabled());
    EXPECT_FALSE(c.chkYes->isChecked());
    EXPECT_FALSE(c.cmdConfirm->isEnabled());
    EXPECT_TRUE(c.frameFileExistsWarning->isHidden());
    EXPECT_TRUE(c.frameConfirm->isHidden());
    EXPECT_TRUE(c.frameNoChar->isHidden());
}

// Picking an empty file after a full one empties every value label, step one's organization name
// and the conversion screen's medium, so nothing carries over from the earlier file.
TEST_F(Viewing, AnEmptyDefaultsFileAfterAFullOneLeavesEveryValueEmpty)
{
    writeDefaults("Lake.txt", fixture("odd_defaults.txt"));
    writeDefaults("New.txt", "");
    viewFromFilesMenu("Lake.txt");
    forms().frmPreferencesSettings().lblOrganizationName->setText("Lake Watchers");
    pick("New.txt");
    frmPreferences& c = chooser();
    for (QLabel* label : valueLabels()) {
        // lblViewFileName names New.txt here, so it is the one label not expected empty.
        if (label != c.lblViewFileName) {
            EXPECT_EQ(label->text(), "") << label->objectName().toStdString();
        }
    }
    EXPECT_EQ(forms().frmPreferencesCharacteristics().lblChar->text(), "");
    EXPECT_EQ(forms().frmImportFileDisplay().lblMedium->text(), "");
    EXPECT_EQ(forms().frmPreferencesSettings().lblOrganizationName->text(), "");
}

// A three-line details file gives a heading row and three data rows. The first line fills all 13
// columns at full width, the blank line gives 13 empty cells, and the short line fills only the
// Name column.
TEST_F(Viewing, DetailsLinesFillBothGridsWithFullWidthValuesBlankAndShortLines)
{
    writeDefaults("Lake.txt", "");
    writeDetails("Lake.txt", fixture("details_three.txt"));
    viewFromFilesMenu("Lake.txt");
    const MSFlexGrid& view = *chooser().MSFlexCharacteristics;
    const MSFlexGrid& details = *forms().frmCharacteristicDetails().MSFlexDetails;
    ASSERT_EQ(view.Rows(), 4);
    ASSERT_EQ(details.Rows(), 4);
    EXPECT_EQ(view.FixedRows(), 1);
    EXPECT_EQ(view.FixedCols(), 0);
    EXPECT_EQ(gridRow(view, 0),
              QStringList({"Name", "Procedure Source", "Procedure Name", "Units", "Fraction", "Value Type", "Stat Type",
                           "Weight Basis", "Temp. Basis", "Duration", "Lab", "Detection Limit", "Detection Limit UOM"}));
    const QStringList full = {"Nitrogen, Kjeldahl, total (organic + ammonia) as N in water",
                              "STANDARD-METHO", "SM 4500-NORG B(20)", "ug/kg(dry)", "Settleable", "Estimated Value",
                              "Standard Deviation", "Ash-free Dry", "103-105 deg C Oven", "120 Minute", "LABCODE-10",
                              "0.0000000012345", "mg/L as CaCO3 at 25 C"};
    EXPECT_EQ(gridRow(view, 1), full);
    EXPECT_EQ(gridRow(view, 2), QStringList(13, QString()));
    EXPECT_EQ(gridRow(view, 3), QStringList({"Temperature, water"}) + QStringList(12, QString()));
    // Only the first 13 columns of the details grid are compared with the view grid.
    for (int row = 1; row < 4; ++row)
        EXPECT_EQ(gridRow(details, row).mid(0, 13), gridRow(view, row)) << row;
}

// After Lake.txt filled both grids, picking Bare.txt, which has no details file, cuts both back to
// the heading row without a notice.
TEST_F(Viewing, AConfigurationWithoutDetailsFileShowsTheHeadingRowAlone)
{
    writeDefaults("Lake.txt", "");
    writeDefaults("Bare.txt", "");
    writeDetails("Lake.txt", fixture("details_three.txt"));
    viewFromFilesMenu("Lake.txt");
    pick("Bare.txt");
    EXPECT_EQ(chooser().MSFlexCharacteristics->Rows(), 1);
    EXPECT_EQ(forms().frmCharacteristicDetails().MSFlexDetails->Rows(), 1);
    EXPECT_EQ(chooser().noticeText(), "");
}

// A pick of a file deleted after the list was filled raises a notice naming it and leaves the
// values empty, although lblSelectedFile still shows the name. No override cursor is left set. A
// later valid pick clears the notice.
TEST_F(Viewing, AFileRemovedSinceTheListWasFilledIsReportedAndThePickAbandoned)
{
    writeDefaults("Lake.txt", fixture("odd_defaults.txt"));
    writeDefaults("Gone.txt", fixture("odd_defaults.txt"));
    viewFromFilesMenu("Lake.txt");
    QFile::remove(host(preferences + "Gone.txt"));
    pick("Gone.txt");
    frmPreferences& c = chooser();
    EXPECT_TRUE(c.noticeText().contains("Gone.txt")) << c.noticeText().toStdString();
    EXPECT_EQ(c.lblOrganization->text(), "");
    EXPECT_EQ(c.lblSelectedFile->text(), "Gone.txt");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    pick("Lake.txt");
    EXPECT_EQ(c.noticeText(), "");
    EXPECT_EQ(c.lblOrganization->text(), "LAKEWTCH");
}

// Names are Config000.txt to Config149.txt (three digits, zero-padded, e.g. i = 7 gives
// "Config007.txt" with organization "ORG7"), each holding one organization line.
TEST_F(Viewing, OneHundredAndFiftyFilesAreViewedLikeFive)
{
    for (int i = 0; i < 150; ++i)
        writeDefaults(QStringLiteral("Config%1.txt").arg(i, 3, 10, QLatin1Char('0')),
                      crlf({defaultsLine("organization", QStringLiteral("ORG%1").arg(i))}));
    viewFromFilesMenu("Config149.txt");
    EXPECT_EQ(chooser().filePreferences->count(), 150);
    EXPECT_EQ(chooser().lblOrganization->text(), "ORG149");
}

// ---- Attaching -------------------------------------------------------------------------------

class Attaching : public Chooser {
protected:
    // The chooser as "Import This File?" Yes leaves it, then the use option and a pick.
    void viewForUse(const QString& fileName)
    {
        // Refresh first, so files written by the test are in the list before the pick.
        chooser().filePreferences->Refresh();
        forms().frmImportFileDisplay().cmdYes_Click();
        chooser().optUseConfig->click();
        pick(fileName);
    }
};

// Yes and Confirm hide the chooser and show the conversion screen with the configuration panel,
// the file being converted and the data grid. frameKOV and the output and imported-file panels are
// hidden, and Save is enabled. The chooser itself switches to its waiting state and new title.
TEST_F(Attaching, ConfirmMarksTheConfigurationAndHandsOverToTheOutputStep)
{
    writeDefaults("Lake.txt", fixture("odd_defaults.txt"));
    frmImportFileDisplay& conversion = forms().frmImportFileDisplay();
    viewForUse("Lake.txt");
    frmPreferences& c = chooser();
    EXPECT_FALSE(c.cmdConfirm->isEnabled());
    // Each of these is seeded opposite to its expected end state, so the result comes from
    // Confirm.
    conversion.frameKOV->show();
    conversion.frameOutputFile->show();
    conversion.MSFlexVantirIN->hide();
    conversion.cmdSave->setEnabled(false);

    c.chkYes->click();
    QTest::mouseClick(c.cmdConfirm, Qt::LeftButton);

    EXPECT_TRUE(c.isHidden());
    EXPECT_FALSE(conversion.isHidden());
    EXPECT_FALSE(conversion.frameConfiguration->isHidden());
    EXPECT_EQ(conversion.lblConfiguration->text(), "Lake.txt");
    EXPECT_TRUE(conversion.frameKOV->isHidden());
    EXPECT_FALSE(conversion.frameFileBeingConverted->isHidden());
    EXPECT_TRUE(conversion.frameOutputFile->isHidden());
    EXPECT_TRUE(conversion.frameImportedFile->isHidden());
    EXPECT_FALSE(conversion.MSFlexVantirIN->isHidden());
    EXPECT_TRUE(conversion.cmdSave->isEnabled());
    EXPECT_FALSE(c.lblWait->isHidden());
    EXPECT_FALSE(c.frameDescription->isHidden());
    EXPECT_EQ(c.windowTitle(), "Create or View Configuration Files");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(c.lblOrganization->text(), "LAKEWTCH");  // the conversion reads the values from here
    EXPECT_EQ(conversion.lblMedium->text(), "Water");
}

// A second attach replaces both the configuration name and the medium shown on the conversion
// screen.
TEST_F(Attaching, ASecondAttachShowsTheNewlyViewedName)
{
    writeDefaults("Lake.txt", "");
    writeDefaults("River.txt", crlf({defaultsLine("medium", "Sediment")}));
    viewForUse("Lake.txt");
    chooser().chkYes->click();
    chooser().cmdConfirm->click();
    viewForUse("River.txt");
    chooser().chkYes->click();
    chooser().cmdConfirm->click();
    EXPECT_EQ(forms().frmImportFileDisplay().lblConfiguration->text(), "River.txt");
    EXPECT_EQ(forms().frmImportFileDisplay().lblMedium->text(), "Sediment");
}

// Attaching on the road of a plain conversion, then converting with the attached configuration.
class AttachAndConvert : public Attaching {
protected:
    frmImportFileDisplay& screen() { return forms().frmImportFileDisplay(); }

    // Sets row and column before emitting Click, so the grid's click handling sees that cell as
    // current.
    static void clickCell(MSFlexGrid* grid, int row, int col)
    {
        grid->setRow(row);
        grid->setCol(col);
        emit grid->Click();
    }

    // The main window's file chooser on c:\data\<name>, a copy of the survey fixture, and "View File =>".
    void viewDataFile(const QString& name)
    {
        // Each call copies the same survey fixture under a new name in c:\data, so two conversions
        // read equal data under different names.
        QFile survey(QStringLiteral(MARROWFEN_FIXTURES "/conversion/survey1.txt"));
        ASSERT_TRUE(survey.open(QIODevice::ReadOnly));
        writeFile("c:\\data\\" + name, survey.readAll());
        frmStart& start = forms().frmStart();
        // Opens the main window's import chooser, points its folder box at c:\data and clicks the
        // one list entry matching the name before View File.
        start.mnuImport_Click();
        start.Dir1->setPath(QStringLiteral("c:\\data"));
        const auto found = start.lstImportFileBox->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        start.lstImportFileBox->setCurrentItem(found.first());
        start.lstImportFileBox_Click();
        start.cmdView->click();
    }

    // "Import This File?" Yes, the use option, a pick, "Yes" and "Confirm".
    void attach(const QString& fileName)
    {
        screen().cmdYes->click();
        chooser().optUseConfig->click();
        pick(fileName);
        chooser().chkYes->click();
        chooser().cmdConfirm->click();
    }

    // The output file, no filler, station, date, time and results columns, the first data row, "Convert".
    void convert(bool keptMapping)
    {
        // keptMapping true answers Yes to reusing the column mapping; false assigns station, date,
        // time and results to columns 0 to 3 by pressing each button and then clicking row 1 of
        // that column. Row 1, column 0 is then clicked as the first data row.
        frmImportFileDisplay& s = screen();
        MSFlexGrid* grid = s.MSFlexVantirIN;
        s.cmdSave->click();
        s.cmdActivitySkip->click();
        if (keptMapping) {
            s.cmdColumnYes->click();
        } else {
            const std::pair<QPushButton*, int> columns[] = {{s.cmdStation, 0}, {s.cmdDate, 1}, {s.cmdTime, 2}, {s.cmdResults, 3}};
            for (const auto& [button, col] : columns) {
                button->click();
                clickCell(grid, 1, col);
            }
        }
        s.cmdContinue->click();
        clickCell(grid, 1, 0);
        s.cmdRowContinue->click();
        s.cmdFormatConfirm->click();
    }

    // Reads the output file named after the data file, splits it on CRLF, skips empty lines and
    // splits each record on "~".
    QList<QStringList> records(const QString& dataFileName)
    {
        QList<QStringList> all;
        for (const QString& line : QString::fromLatin1(readFile("c:\\marrowfen\\kovoutfiles\\" + dataFileName)).split("\r\n"))
            if (!line.isEmpty())
                all << line.split(u'~');
        return all;
    }
};

// Lake.txt supplies trip, time zone, category, type, medium, the sample and gear ids and the
// project, and its details supply the characteristic names in field 19. River.txt stores no sample
// collection id, so field 13 of its records is empty rather than carried over from Lake.txt.
TEST_F(AttachAndConvert, TheRecordsCarryTheAttachedConfigurationAndASecondFileTakesAnotherOne)
{
    writeDefaults("Lake.txt", fixture("odd_defaults.txt"));
    writeDetails("Lake.txt", crlf({"pH", "Empty column", "Lead", "Zinc", "pH again"}));
    writeDefaults("River.txt", crlf({defaultsLine("trip", "R-1"), defaultsLine("activitytype", "Field Msr/Obs"),
                                     defaultsLine("activitycategory", "Routine Msr/Obs"), defaultsLine("medium", "Sediment"),
                                     defaultsLine("timezone", "PST")}));
    writeDetails("River.txt", crlf({"Hydrogen ion", "Nothing", "Lead, total", "Zinc, total", "pH, field"}));

    viewDataFile("survey1.txt");
    attach("Lake.txt");
    EXPECT_EQ(screen().lblConfiguration->text(), "Lake.txt");
    convert(false);
    const QList<QStringList> lake = records("survey1.txt");
    ASSERT_EQ(lake.size(), 8);  // two rows of four non-empty results
    const QStringList& first = lake.first();
    ASSERT_EQ(first.size(), 33);
    EXPECT_EQ(first.at(0), "  SECOND TRIP");
    EXPECT_EQ(first.at(1), "ST-01");
    EXPECT_EQ(first.at(4), "0930");
    EXPECT_EQ(first.at(5), "EST");
    EXPECT_EQ(first.at(8), "Routine Sample");
    EXPECT_EQ(first.at(11), "Sample");
    EXPECT_EQ(first.at(12), "Water");
    EXPECT_EQ(first.at(13), "GRAB-SURFACE");
    EXPECT_EQ(first.at(14), "BOTTLE-1L");
    EXPECT_EQ(first.at(15), "CFG-1L");
    EXPECT_EQ(first.at(16), "ICE-4C");
    EXPECT_EQ(first.at(18), "LAKES04");
    EXPECT_EQ(first.at(19), "pH");
    EXPECT_EQ(first.at(29), "7.2");
    // The second record carries Lead, so the second details line yields no record for this data.
    EXPECT_EQ(lake.at(1).at(19), "Lead");

    // Chooses another file and confirms, which returns to the main window for the second
    // conversion.
    screen().optAnotherFile->click();
    screen().cmdConfirm->click();
    EXPECT_FALSE(forms().frmStart().isHidden());
    viewDataFile("survey2.txt");
    attach("River.txt");
    EXPECT_EQ(screen().lblConfiguration->text(), "River.txt");
    convert(true);
    const QList<QStringList> river = records("survey2.txt");
    ASSERT_EQ(river.size(), 8);
    EXPECT_EQ(river.first().at(0), "R-1");
    EXPECT_EQ(river.first().at(5), "PST");
    EXPECT_EQ(river.first().at(8), "Routine Msr/Obs");
    EXPECT_EQ(river.first().at(11), "Field Msr/Obs");
    EXPECT_EQ(river.first().at(12), "Sediment");
    EXPECT_EQ(river.first().at(13), "");
    EXPECT_EQ(river.first().at(19), "Hydrogen ion");
    EXPECT_EQ(river.at(1).at(19), "Lead, total");
}

// ---- New, replaced and deleted files ---------------------------------------------------------

class NewFiles : public Chooser {
protected:
    // Shows the chooser, chooses the create option, replaces any typed name with the given one and
    // clicks Save.
    void typeAndSave(const QString& name)
    {
        frmPreferences& c = chooser();
        c.show();
        c.optMarrowfenNew->click();
        c.txtFileName->clear();
        typeText(c.txtFileName, name);
        QTest::mouseClick(c.cmdNewFileSave, Qt::LeftButton);
    }

    // Save of a name whose file exists, then both Yes answers.
    void replace(const QString& name)
    {
        // Expects the exists warning to be shown, then answers Yes to it and Yes to the following
        // question.
        typeAndSave(name);
        ASSERT_FALSE(chooser().frameFileExistsWarning->isHidden());
        QTest::mouseClick(chooser().cmdReplaceYes, Qt::LeftButton);
        QTest::mouseClick(chooser().cmdYes, Qt::LeftButton);
    }
};

// Save of a new name writes an empty Lake.txt and opens step one for it. The earlier activity
// panel is hidden, the time zone list is refilled in place of "junk", the organization grid is not
// highlighted, chkEdit is cleared and six screens show the name without ".txt".
TEST_F(NewFiles, SaveCreatesAnEmptyFileAndOpensStepOneForIt)
{
    frmPreferencesSettings& one = step1();
    one.frameActivity->show();
    one.lstTimeZone->addItem("junk");
    setValue(chooser().chkEdit, 1);
    typeAndSave("Lake");

    EXPECT_TRUE(defaultsExists("Lake.txt"));
    EXPECT_EQ(readFile(preferences + "Lake.txt"), "");
    EXPECT_EQ(entries(*chooser().filePreferences), QStringList());  // listed at the next refresh
    EXPECT_TRUE(chooser().isHidden());
    EXPECT_FALSE(one.isHidden());
    EXPECT_TRUE(one.frameActivity->isHidden());
    EXPECT_EQ(one.MSHFlexOrganization->highLight(), MSHFlexGrid::HighLight::Never);
    EXPECT_EQ(entries(*one.lstTimeZone), timeZoneEntries());
    EXPECT_EQ(value(chooser().chkEdit), 0);
    for (QLabel* label : {one.lblFileName, step2().lblFileName, step3().lblFileName, forms().frmCharSource().lblFile,
                          forms().frmCharacteristics().lblFile, forms().frmCharacteristicDetails().lblFileName})
        EXPECT_EQ(label->text(), "Lake") << label->objectName().toStdString();
}

// "lAKE" matches the existing Lake.txt, so the comparison ignores case. The warning is shown,
// nothing is written and step one stays hidden, but the time zone list has still been refilled.
TEST_F(NewFiles, SaveOfAnExistingNameInAnyCaseWarnsAndCreatesNothing)
{
    writeDefaults("Lake.txt", crlf({defaultsLine("medium", "Water")}));
    step1().lstTimeZone->addItems({"junk", "more junk"});
    chooser().filePreferences->Refresh();
    typeAndSave("lAKE");
    frmPreferences& c = chooser();
    EXPECT_FALSE(c.frameFileExistsWarning->isHidden());
    EXPECT_TRUE(c.frameConfirm->isHidden());
    EXPECT_FALSE(c.isHidden());
    EXPECT_TRUE(step1().isHidden());
    EXPECT_FALSE(defaultsExists("lAKE.txt"));
    EXPECT_EQ(readFile(preferences + "Lake.txt"), crlf({defaultsLine("medium", "Water")}));
    EXPECT_EQ(entries(*step1().lstTimeZone), timeZoneEntries());
}

// The list is not refreshed after the first save, so the empty Lake.txt is not in it; the second
// save raises no warning and leaves the file empty.
TEST_F(NewFiles, SavingTheSameNewNameAgainCutsTheEmptyFileWithoutAWarning)
{
    typeAndSave("Lake");
    typeAndSave("Lake");
    EXPECT_TRUE(chooser().frameFileExistsWarning->isHidden());
    EXPECT_FALSE(step1().isHidden());
    EXPECT_EQ(readFile(preferences + "Lake.txt"), "");
}

// The second save warns although the list was not refreshed, so it also finds the file written on
// disk in between.
TEST_F(NewFiles, SaveOverAFileWrittenSinceTheListWasFilledWarnsFirst)
{
    typeAndSave("Lake");
    // Step 3 writes the file; the list is not refreshed in between here.
    writeDefaults("Lake.txt", crlf({defaultsLine("medium", "Water")}));
    typeAndSave("Lake");
    EXPECT_FALSE(chooser().frameFileExistsWarning->isHidden());
    EXPECT_EQ(readFile(preferences + "Lake.txt"), crlf({defaultsLine("medium", "Water")}));
}

// Each name holding a path separator, "..", a tab or only blanks is refused with a notice. Step
// one stays hidden and neither the preferences folder nor c:\marrowfen gets a file.
TEST_F(NewFiles, ANameThatIsNoBareFileNameIsRefusedOnTheForm)
{
    for (const QString& name : {QStringLiteral("..\\escape"), QStringLiteral("sub/Lake"), QStringLiteral("a\\b"),
                                QStringLiteral("x..y"), QStringLiteral("tab\there"), QStringLiteral("   ")}) {
        chooser().txtFileName->setText(name);
        QTest::mouseClick(chooser().cmdNewFileSave, Qt::LeftButton);
        EXPECT_FALSE(chooser().noticeText().isEmpty()) << name.toStdString();
        EXPECT_TRUE(step1().isHidden()) << name.toStdString();
        EXPECT_TRUE(QDir(host(preferences)).entryList(QDir::Files).isEmpty()) << name.toStdString();
        EXPECT_TRUE(QDir(host("c:\\marrowfen")).entryList(QDir::Files).isEmpty()) << name.toStdString();
    }
}

// Every file of a configuration is named as typed with ".txt", and a file name holds at most 255
// bytes: a longer one is refused when typed, not at a later save. Letters beyond ASCII take two.
TEST_F(NewFiles, ANameWhoseFileNameWouldBeTooLongIsRefusedAtSave)
{
    // The byte count adds four for ".txt": 252 L gives 256, 126 letters é at two bytes each give
    // 252 + 4 = 256, and 300 x give 304. After the loop, 125 é and one L give 250 + 1 + 4 = 255,
    // which is accepted.
    const struct {
        QString name;
        int bytes;
    } cases[] = {{QString(252, u'L'), 256}, {QString(126, u'\u00e9'), 256}, {QString(300, u'x'), 304}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.size());
        typeAndSave(c.name);
        EXPECT_EQ(chooser().noticeText(),
                  QStringLiteral("The configuration was not created. The name is too long: its file name would take %1 "
                                 "bytes, and a file name holds at most 255 (an accented letter takes two). "
                                 "Type a shorter name.")
                      .arg(c.bytes));
        EXPECT_TRUE(step1().isHidden());
        EXPECT_FALSE(chooser().frameNewFile->isHidden());
        // Hidden files are listed too, so no leftover file of any kind passes unseen.
        EXPECT_TRUE(QDir(host(preferences)).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
    typeAndSave(QString(125, u'\u00e9') + QStringLiteral("L"));
    EXPECT_EQ(chooser().noticeText(), "");
    EXPECT_FALSE(step1().isHidden());
}

// "  Lake  " becomes "Lake" in the name box, in the file name and on step one.
TEST_F(NewFiles, BlanksAroundTheNameAreTrimmedOnce)
{
    typeAndSave("  Lake  ");
    EXPECT_EQ(chooser().txtFileName->text(), "Lake");
    EXPECT_TRUE(defaultsExists("Lake.txt"));
    EXPECT_EQ(step1().lblFileName->text(), "Lake");
}

TEST_F(NewFiles, AFileThatCannotBeCreatedIsReportedAndTheNamePanelStays)
{
    forms().frmStart();  // its start-up makes the working sub-folders
    // A plain file takes the preferences folder's place, so Lake.txt cannot be created there.
    QDir(host(preferences)).removeRecursively();
    writeFile("c:\\marrowfen\\preferences", "a file where the folder should be");
    typeAndSave("Lake");
    EXPECT_TRUE(chooser().noticeText().contains("Lake.txt")) << chooser().noticeText().toStdString();
    EXPECT_FALSE(chooser().frameNewFile->isHidden());
    EXPECT_TRUE(step1().isHidden());
}

// Yes on the warning shows the confirm question on top of it. No on the confirm question hides
// only that question, while No on the warning hides both, empties the name and disables Save, and
// the file keeps its content.
TEST_F(NewFiles, WarningNoEmptiesTheNameAndConfirmationNoKeepsTheWarning)
{
    writeDefaults("Lake.txt", "x");
    chooser().filePreferences->Refresh();
    typeAndSave("Lake");
    frmPreferences& c = chooser();
    QTest::mouseClick(c.cmdReplaceYes, Qt::LeftButton);
    EXPECT_FALSE(c.frameConfirm->isHidden());
    EXPECT_FALSE(c.frameFileExistsWarning->isHidden());
    QTest::mouseClick(c.cmdNo, Qt::LeftButton);
    EXPECT_TRUE(c.frameConfirm->isHidden());
    EXPECT_FALSE(c.frameFileExistsWarning->isHidden());
    QTest::mouseClick(c.cmdReplaceYes, Qt::LeftButton);
    QTest::mouseClick(c.cmdReplaceNo, Qt::LeftButton);
    EXPECT_TRUE(c.frameFileExistsWarning->isHidden());
    EXPECT_TRUE(c.frameConfirm->isHidden());
    EXPECT_EQ(c.txtFileName->text(), "");
    EXPECT_FALSE(c.cmdNewFileSave->isEnabled());
    EXPECT_EQ(readFile(preferences + "Lake.txt"), "x");
}

// Typed "Lake" matches the stored LAKE.txt; after a good logon the defaults file is deleted and
// step one opens under the typed name. The details file of the same name in the characteristics
// folder is kept.
TEST_F(NewFiles, ReplaceChecksTheLogonThenDeletesTheMatchedEntryAndOpensStepOne)
{
    REQUIRE_TEST_DATABASE();
    logOn();
    writeDefaults("LAKE.txt", crlf({defaultsLine("medium", "Water")}));
    writeDetails("LAKE.txt", fixture("details_three.txt"));
    chooser().filePreferences->Refresh();
    replace("Lake");
    frmPreferences& c = chooser();
    EXPECT_EQ(c.noticeText(), "");
    EXPECT_FALSE(defaultsExists("LAKE.txt"));
    EXPECT_FALSE(defaultsExists("Lake.txt"));  // nothing is created until step 3 writes it
    EXPECT_EQ(entries(*c.filePreferences), QStringList());
    EXPECT_TRUE(QFile::exists(host(characteristics + "LAKE.txt")));
    EXPECT_TRUE(c.isHidden());
    EXPECT_FALSE(step1().isHidden());
    EXPECT_EQ(step1().lblFileName->text(), "Lake");
    EXPECT_FALSE(c.frameFileExistsWarning->isHidden());  // left set on the hidden chooser
}

TEST_F(NewFiles, ReplaceWithTheDatabaseDownDeletesNothing)
{
    REQUIRE_TEST_DATABASE();
    // A data source that is closed makes the logon check fail while the logOn call itself goes
    // through.
    dataSource = testdb::closedDataSource();
    logOn();
    writeDefaults("Lake.txt", crlf({defaultsLine("medium", "Water")}));
    chooser().filePreferences->Refresh();
    // With the check failing, the file and its list entry stay and the chooser keeps both question
    // panels open. The notice leaves the password out and no override cursor remains.
    replace("Lake");
    frmPreferences& c = chooser();
    EXPECT_FALSE(c.noticeText().isEmpty());
    EXPECT_FALSE(c.noticeText().contains(testdb::password()));
    EXPECT_EQ(readFile(preferences + "Lake.txt"), crlf({defaultsLine("medium", "Water")}));
    EXPECT_EQ(entries(*c.filePreferences), QStringList({"Lake.txt"}));
    EXPECT_FALSE(c.isHidden());
    EXPECT_TRUE(step1().isHidden());
    EXPECT_FALSE(c.frameFileExistsWarning->isHidden());
    EXPECT_FALSE(c.frameConfirm->isHidden());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A refused logon likewise deletes nothing and keeps the password out of the notice.
TEST_F(NewFiles, ReplaceWithARefusedLogonDeletesNothing)
{
    REQUIRE_TEST_DATABASE();
    logOn(testdb::user(), "not-the-password");
    writeDefaults("Lake.txt", "x");
    chooser().filePreferences->Refresh();
    replace("Lake");
    EXPECT_FALSE(chooser().noticeText().isEmpty());
    EXPECT_FALSE(chooser().noticeText().contains("not-the-password"));
    EXPECT_EQ(readFile(preferences + "Lake.txt"), "x");
    EXPECT_TRUE(step1().isHidden());
}

// The file is removed between Save and the answers; the confirmed replace still opens step one
// without a notice.
TEST_F(NewFiles, ConfirmedReplaceOfANameWhoseFileIsGoneStillOpensStepOne)
{
    REQUIRE_TEST_DATABASE();
    logOn();
    writeDefaults("Lake.txt", "x");
    chooser().filePreferences->Refresh();
    typeAndSave("Lake");
    QFile::remove(host(preferences + "Lake.txt"));
    QTest::mouseClick(chooser().cmdReplaceYes, Qt::LeftButton);
    QTest::mouseClick(chooser().cmdYes, Qt::LeftButton);
    EXPECT_EQ(chooser().noticeText(), "");
    EXPECT_FALSE(step1().isHidden());
}

// With Lake.txt and LAKE.txt both present, replacing "Lake" leaves only LAKE.txt and replacing
// "LAKE" leaves only Lake.txt, so the exact-case match is the file deleted. Deleting the viewed
// LAKE.txt likewise leaves Lake.txt with its own content.
TEST_F(NewFiles, ReplaceAndDeleteActOnTheOneFileThatMatchedOfNamesDifferingInCase)
{
    REQUIRE_TEST_DATABASE();
    logOn();
    const auto filesLeft = [this] { return QDir(host(preferences)).entryList(QDir::Files, QDir::Name); };
    const QList<std::pair<QString, QString>> replaced{{"Lake", "LAKE.txt"}, {"LAKE", "Lake.txt"}};
    for (const auto& [typed, kept] : replaced) {
        writeDefaults("Lake.txt", "lower");
        writeDefaults("LAKE.txt", "upper");
        chooser().filePreferences->Refresh();
        replace(typed);
        EXPECT_FALSE(step1().isHidden()) << typed.toStdString();
        EXPECT_EQ(filesLeft(), QStringList({kept})) << typed.toStdString();
        // Step one's Exit returns to the chooser before the next round writes both files again.
        step1().mnuExit->trigger();
    }

    writeDefaults("Lake.txt", "lower");
    writeDefaults("LAKE.txt", "upper");
    viewFromFilesMenu("LAKE.txt");
    QTest::mouseClick(chooser().cmdDelete, Qt::LeftButton);
    QTest::mouseClick(chooser().cmdFileDeleteYes, Qt::LeftButton);
    EXPECT_EQ(filesLeft(), QStringList({"Lake.txt"}));
    EXPECT_EQ(readFile(preferences + "Lake.txt"), "lower");
}

TEST_F(NewFiles, ANameWindows1252CannotHoldIsRefusedAtSaveNamingTheCharacter)
{
    // Pasted: the name is no key sequence.
    frmPreferences& c = chooser();
    c.show();
    c.optMarrowfenNew->click();
    c.txtFileName->setText(QStringLiteral("\u0141ake"));
    QTest::mouseClick(c.cmdNewFileSave, Qt::LeftButton);
    EXPECT_TRUE(chooser().noticeText().contains(QStringLiteral("\u0141"))) << chooser().noticeText().toStdString();
    EXPECT_FALSE(chooser().frameNewFile->isHidden());
    EXPECT_TRUE(step1().isHidden());
    EXPECT_TRUE(QDir(host(preferences)).entryList(QDir::Files).isEmpty());

    // A name the code page holds, beyond Latin-1 too, is taken.
    c.txtFileName->setText(QStringLiteral("Lac \u20ac"));
    QTest::mouseClick(c.cmdNewFileSave, Qt::LeftButton);
    EXPECT_EQ(chooser().noticeText(), "");
    EXPECT_FALSE(step1().isHidden());
    EXPECT_TRUE(defaultsExists(QStringLiteral("Lac \u20ac.txt")));
}

// Delete asks first: No keeps the file, while Yes removes only the defaults file. The details file
// and the kovconfiguration file of the same name remain, the list is refreshed to River.txt, the
// view closes and the values stay shown.
TEST_F(NewFiles, DeleteAfterItsQuestionRemovesOnlyTheDefaultsFile)
{
    writeDefaults("Lake.txt", fixture("odd_defaults.txt"));
    writeDefaults("River.txt", "");
    writeDetails("Lake.txt", fixture("details_three.txt"));
    writeFile("c:\\marrowfen\\kovconfiguration\\Lake.txt", "suggestion");
    viewFromFilesMenu("Lake.txt");
    frmPreferences& c = chooser();
    setValue(c.chkEdit, 1);
    QTest::mouseClick(c.cmdDelete, Qt::LeftButton);
    EXPECT_FALSE(c.frameConfirmDelete->isHidden());
    // Pressing Delete also clears the edit flag.
    EXPECT_EQ(value(c.chkEdit), 0);
    QTest::mouseClick(c.cmdFileDeleteNo, Qt::LeftButton);
    EXPECT_TRUE(c.frameConfirmDelete->isHidden());
    EXPECT_TRUE(defaultsExists("Lake.txt"));

    QTest::mouseClick(c.cmdDelete, Qt::LeftButton);
    QTest::mouseClick(c.cmdFileDeleteYes, Qt::LeftButton);
    EXPECT_FALSE(defaultsExists("Lake.txt"));
    EXPECT_TRUE(QFile::exists(host(characteristics + "Lake.txt")));
    EXPECT_TRUE(QFile::exists(host("c:\\marrowfen\\kovconfiguration\\Lake.txt")));
    EXPECT_EQ(entries(*c.filePreferences), QStringList({"River.txt"}));
    EXPECT_TRUE(c.frameConfirmDelete->isHidden());
    EXPECT_TRUE(c.frameView->isHidden());
    EXPECT_EQ(c.lblSelectedFile->text(), "");
    EXPECT_EQ(c.lblOrganization->text(), "LAKEWTCH");
}

// ---- Editing ---------------------------------------------------------------------------------

class Editing : public Chooser {
protected:
    // Copies four list files from the resources into c:\marrowfen, where editing reads them to
    // fill the characteristic details screen's combo boxes.
    void SetUp() override
    {
        Chooser::SetUp();
        for (const char* list : {"samplefraction.txt", "statistictype.txt", "duration.txt", "temperature.txt"}) {
            QFile file(QStringLiteral(MARROWFEN_RESOURCES "/") + QString::fromLatin1(list));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            writeFile(QStringLiteral("c:\\marrowfen\\") + QString::fromLatin1(list), file.readAll());
        }
    }

    // Views the file, then clicks Open to start editing it.
    void edit(const QString& fileName)
    {
        viewFromFilesMenu(fileName);
        QTest::mouseClick(chooser().cmdOpen, Qt::LeftButton);
    }

    static QStringList items(const QComboBox& list)
    {
        QStringList all;
        for (int i = 0; i < list.count(); ++i)
            all << list.itemText(i);
        return all;
    }

    // Splits on CRLF and drops the piece after the final CRLF, so a file ending in CRLF gives just
    // its lines.
    static QStringList lines(const QByteArray& bytes)
    {
        QStringList all = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
        all.removeLast();
        return all;
    }
};

// Without a details file, Open shows the no-characteristics panel and stays on the chooser. Step
// one is not opened or preset: the time zone list stays empty and the chkField ticked beforehand
// stays ticked. Continue then goes to frmCharSource with step three's chkChar ticked.
TEST_F(Editing, AConfigurationWithoutCharacteristicsShowsOnlyTheNoCharacteristicsPanel)
{
    writeDefaults("Lake.txt", fixture("odd_defaults.txt"));
    viewFromFilesMenu("Lake.txt");
    setValue(step1().chkField, 1);
    QTest::mouseClick(chooser().cmdOpen, Qt::LeftButton);
    frmPreferences& c = chooser();
    EXPECT_FALSE(c.frameNoChar->isHidden());
    EXPECT_FALSE(c.isHidden());
    EXPECT_EQ(step1().lstTimeZone->count(), 0);
    EXPECT_EQ(value(c.chkEdit), 0);
    EXPECT_TRUE(step1().chkField->isChecked());
    EXPECT_TRUE(step1().isHidden());
    EXPECT_EQ(c.lblNoChar->text(), "No Characteristics Configurations Have Been Set Up For This Configuration File.  "
                                   "Click Continue To Go To Characteristic Configuration Set Up.");

    QTest::mouseClick(c.cmdContinue, Qt::LeftButton);
    frmCharSource& source = forms().frmCharSource();
    EXPECT_TRUE(c.frameNoChar->isHidden());
    EXPECT_TRUE(c.isHidden());
    EXPECT_FALSE(source.isHidden());
    EXPECT_EQ(source.lblFile->text(), "Lake.txt");
    EXPECT_EQ(value(step3().chkChar), 1);
    EXPECT_EQ(value(c.chkEdit), 0);
    for (QWidget* panel : std::initializer_list<QWidget*>{source.framChar, source.frameFile, source.frameFiles})
        EXPECT_FALSE(panel->isHidden()) << panel->objectName().toStdString();
}

// Open on a full configuration presets step one from the stored values, with ticks, panels, time
// zone and organization. It also presets steps two and three and fills the details screen from the
// details file, the database lookups and the list files, leaving that screen hidden.
TEST_F(Editing, AGrabSampleConfigurationPresetsEveryStepAndTheDetailsScreen)
{
    REQUIRE_TEST_DATABASE();
    logOn();
    writeDefaults("Lake.txt", fixture("odd_defaults.txt"));
    writeDetails("Lake.txt", fixture("details_three.txt"));
    edit("Lake.txt");
    frmPreferences& c = chooser();
    frmPreferencesSettings& one = step1();
    EXPECT_EQ(one.noticeText(), "");

    EXPECT_TRUE(c.isHidden());
    EXPECT_FALSE(c.frameView->isHidden());
    EXPECT_TRUE(c.frameNoChar->isHidden());
    EXPECT_FALSE(one.isHidden());
    EXPECT_EQ(value(c.chkEdit), 1);
    EXPECT_EQ(entries(*one.lstTimeZone), timeZoneEntries());
    EXPECT_EQ(one.lblFileName->text(), "Lake.txt");
    EXPECT_EQ(one.lblSelectedOrganization->text(), "LAKEWTCH");
    EXPECT_EQ(one.lblOrganizationName->text(), "Lake Watchers' Association, Inc.");
    EXPECT_EQ(one.lblTimeZone->text(), "EST");
    EXPECT_EQ(one.MSHFlexOrganization->highLight(), MSHFlexGrid::HighLight::Never);
    // In edit mode the trip grid and its labels stay hidden on step one.
    for (QWidget* trip : std::initializer_list<QWidget*>{one.MSHFlexTrip, one.lblTripCaption, one.lblTrip, one.lblTripName})
        EXPECT_TRUE(trip->isHidden()) << trip->objectName().toStdString();
    EXPECT_FALSE(one.frameActivity->isHidden());
    EXPECT_TRUE(one.chkSample->isChecked());
    EXPECT_TRUE(one.chkWater->isChecked());
    EXPECT_FALSE(one.chkField->isChecked());
    EXPECT_FALSE(one.frameMedium->isHidden());
    EXPECT_FALSE(one.frameTimeZone->isHidden());
    EXPECT_TRUE(one.frameActivityCategory->isHidden());
    EXPECT_TRUE(one.cmdSave->isEnabled());
    EXPECT_EQ(c.lblActivityType->text(), "Sample");
    EXPECT_EQ(c.lblActivityCategory->text(), "Routine Sample");
    EXPECT_EQ(c.lblMedium->text(), "Water");

    frmPreferencesSamples& two = step2();
    EXPECT_EQ(texts({two.lblFileName, two.lblSampleCollectionProcedureID, two.lblFieldGearIDSelected, two.lblFieldGearID,
                     two.lblGearConfiguration}),
              QStringList({"Lake.txt", "GRAB-SURFACE", "BOTTLE-1L", "Water Bottle", "CFG-1L"}));
    EXPECT_TRUE(two.cmdContinue->isEnabled());

    frmPreferencesSampleOption& three = step3();
    EXPECT_EQ(texts({three.lblFileName, three.lblDepthUnits, three.lblSelectedProject, three.lblProjectName,
                     three.lblSampleTransportID}),
              QStringList({"Lake.txt", "ft", "LAKES04", "Volunteer lake monitoring 2004", "ICE-4C"}));
    EXPECT_EQ(three.lblSelectedName->text(), c.lblPerson->text());
    EXPECT_TRUE(three.chkFeet->isChecked());
    EXPECT_FALSE(three.chkMeters->isChecked());
    EXPECT_TRUE(three.cmdNext->isEnabled());

    frmCharacteristicDetails& details = forms().frmCharacteristicDetails();
    const MSFlexGrid& grid = *details.MSFlexDetails;
    const QStringList detailLines = lines(fixture("details_three.txt"));
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(0, 0), "Name");
    EXPECT_EQ(grid.TextMatrix(0, 12), "Detection Limit UOM");
    // Each data row holds its details line whole in column 0 and nothing in column 1.
    for (int row = 1; row < 4; ++row) {
        EXPECT_EQ(grid.TextMatrix(row, 0), detailLines.at(row - 1)) << row;
        EXPECT_EQ(grid.TextMatrix(row, 1), "") << row;
    }
    EXPECT_NEAR(grid.ColWidth(0), 2200, 15);
    EXPECT_NEAR(grid.ColWidth(2), 2400, 15);
    EXPECT_NEAR(grid.ColWidth(12), 1500, 15);
    EXPECT_TRUE(details.cmdSave->isEnabled());
    EXPECT_EQ(details.MSHFlexUOM->Rows(), 16);  // 15 distinct units and the heading row
    EXPECT_EQ(details.MSHFlexSource->TextMatrix(1, 0), "APHA");
    EXPECT_EQ(details.MSHFlexSource->Rows(), 7);
    EXPECT_EQ(details.cmbLab->count(), 2);
    EXPECT_EQ(details.AdodcProc->userName(), testdb::user());
    EXPECT_EQ(details.AdodcProc->dataSource(), testdb::dataSource());
    EXPECT_FALSE(items(*details.cmbFraction).isEmpty());
    EXPECT_FALSE(items(*details.cmbStatistic).isEmpty());
    EXPECT_FALSE(items(*details.cmbDuration).isEmpty());
    EXPECT_FALSE(items(*details.cmbTemperature).isEmpty());
    // Nothing is chosen until the user picks, so a Fraction cell click writes nothing.
    EXPECT_EQ(details.cmbFraction->currentIndex(), -1);
    EXPECT_EQ(details.cmbFraction->currentText(), "");
    EXPECT_TRUE(details.isHidden());
}

// A stored field-measurement configuration and the ticks and depth unit boxes expected after Open;
// medium and depthUnit are written to the file only when non-empty.
struct FieldCase {
    const char* name;
    QString category;
    QString medium;
    QString depthUnit;
    bool routine;
    bool habitat;
    bool mediumPanel;
    bool feet;
    bool meters;
};

class EditingFieldConfigurations : public Editing, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(EditingFieldConfigurations, TickTheStoredChoices)
{
    REQUIRE_TEST_DATABASE();
    logOn();
    const FieldCase& f = GetParam();
    QStringList lines = {defaultsLine("organization", "MRWFNDEP"), defaultsLine("activitytype", "Field Msr/Obs"),
                         defaultsLine("activitycategory", f.category)};
    if (!f.medium.isEmpty())
        lines << defaultsLine("medium", f.medium);
    if (!f.depthUnit.isEmpty())
        lines << defaultsLine("depthunit", f.depthUnit);
    writeDefaults("Field.txt", crlf(lines));
    writeDetails("Field.txt", crlf({"pH"}));
    // chkFeet is ticked and cmdNext disabled beforehand, so the depth boxes afterwards come from
    // the stored depth unit: "m" gives meters only, and no unit leaves both unticked.
    setValue(step3().chkFeet, 1);
    step3().cmdNext->setEnabled(false);
    edit("Field.txt");

    frmPreferencesSettings& one = step1();
    EXPECT_TRUE(one.chkField->isChecked());
    EXPECT_FALSE(one.chkSample->isChecked());
    EXPECT_EQ(one.chkRoutine->isChecked(), f.routine);
    EXPECT_EQ(one.chkHabitat->isChecked(), f.habitat);
    EXPECT_FALSE(one.frameActivityCategory->isHidden());
    EXPECT_EQ(!one.frameMedium->isHidden(), f.mediumPanel);
    EXPECT_EQ(chooser().lblActivityType->text(), "Field Msr/Obs");
    EXPECT_EQ(chooser().lblActivityCategory->text(), f.category);
    EXPECT_EQ(chooser().lblMedium->text(), f.medium);
    EXPECT_EQ(step3().chkFeet->isChecked(), f.feet);
    EXPECT_EQ(step3().chkMeters->isChecked(), f.meters);
    EXPECT_EQ(step3().lblDepthUnits->text(), f.depthUnit);
    EXPECT_FALSE(step3().cmdNext->isEnabled());  // no project stored
    EXPECT_EQ(forms().frmCharacteristicDetails().cmbLab->count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditingFieldConfigurations,
    ::testing::Values(FieldCase{"HabitatInMeters", "Routine Habitat Assessment", "", "m", false, true, false, false, true},
                      FieldCase{"RoutineSedimentWithoutDepth", "Routine Msr/Obs", "Sediment", "", true, false, true, false,
                                false},
                      FieldCase{"RoutineSoil", "Routine Msr/Obs", "Soil", "ft", true, false, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A projectid holding two ids joined by "/" goes whole into project one, along with the joined
// names, and project two is emptied even though it was seeded.
TEST_F(Editing, TwoStoredProjectsGoWholeIntoProjectOne)
{
    REQUIRE_TEST_DATABASE();
    logOn();
    writeDefaults("Two.txt", crlf({defaultsLine("organization", "LAKEWTCH"), defaultsLine("projectid", "LAKES04/SECCHI"),
                                   defaultsLine("projectname", "Volunteer lake monitoring 2004/Secchi Dip-In")}));
    writeDetails("Two.txt", crlf({"pH"}));
    viewFromFilesMenu("Two.txt");
    step3().lblSelectedProjectTwo->setText("kept");
    QTest::mouseClick(chooser().cmdOpen, Qt::LeftButton);
    EXPECT_EQ(step3().lblSelectedProject->text(), "LAKES04/SECCHI");
    EXPECT_EQ(step3().lblProjectName->text(), "Volunteer lake monitoring 2004/Secchi Dip-In");
    EXPECT_EQ(step3().lblSelectedProjectTwo->text(), "");
    EXPECT_TRUE(step3().cmdNext->isEnabled());
}

// With failing lookups, Open still shows step one with the stored ticks and a notice without the
// password. The combo lists keep their earlier items, and the details grid is still filled from
// the file.
TEST_F(Editing, AFailingLookupIsReportedAndLeavesTheListsAsTheyWere)
{
    REQUIRE_TEST_DATABASE();
    writeDefaults("Lake.txt", fixture("odd_defaults.txt"));
    writeDetails("Lake.txt", fixture("details_three.txt"));
    logOn(testdb::user(), "not-the-password");
    forms().frmCharacteristicDetails().cmbStatistic->addItem("earlier");
    edit("Lake.txt");
    EXPECT_FALSE(step1().isHidden());
    EXPECT_TRUE(step1().chkSample->isChecked());
    EXPECT_FALSE(step1().noticeText().isEmpty());
    EXPECT_FALSE(step1().noticeText().contains("not-the-password"));
    EXPECT_FALSE(chooser().frameNoChar->isHidden());
    EXPECT_EQ(items(*forms().frmCharacteristicDetails().cmbStatistic), QStringList({"earlier"}));
    EXPECT_EQ(forms().frmCharacteristicDetails().MSFlexDetails->Rows(), 4);

    // Once the lookups work, Edit again leaves no stale report on step 1.
    logOn();
    // After a good logon, Edit again clears the notice and refills the lists.
    edit("Lake.txt");
    EXPECT_EQ(step1().noticeText(), "");
    EXPECT_NE(items(*forms().frmCharacteristicDetails().cmbStatistic), QStringList({"earlier"}));
}

// duration.txt is missing: the lists filled before it (statistic type) are filled, the duration
// list stays empty, and the temperature list after it keeps its earlier item. The notice names the
// missing file.
TEST_F(Editing, AMissingListFileIsReportedAfterTheListsBeforeItAreFilled)
{
    REQUIRE_TEST_DATABASE();
    logOn();
    writeDefaults("Lake.txt", fixture("odd_defaults.txt"));
    writeDetails("Lake.txt", fixture("details_three.txt"));
    QFile::remove(host("c:\\marrowfen\\duration.txt"));
    frmCharacteristicDetails& details = forms().frmCharacteristicDetails();
    details.cmbTemperature->addItem("earlier");
    edit("Lake.txt");
    EXPECT_TRUE(step1().noticeText().contains("duration.txt")) << step1().noticeText().toStdString();
    EXPECT_FALSE(chooser().frameNoChar->isHidden());
    EXPECT_FALSE(items(*details.cmbStatistic).isEmpty());
    EXPECT_TRUE(items(*details.cmbDuration).isEmpty());
    EXPECT_EQ(items(*details.cmbTemperature), QStringList({"earlier"}));
}

// The details file is removed between View and Open: step one still opens preset, the
// no-characteristics panel is shown, the details grid keeps only its heading row and step one
// carries a notice.
TEST_F(Editing, ADetailsFileRemovedSinceTheViewShowsTheNoCharacteristicsPanelLater)
{
    REQUIRE_TEST_DATABASE();
    logOn();
    writeDefaults("Lake.txt", fixture("odd_defaults.txt"));
    writeDetails("Lake.txt", fixture("details_three.txt"));
    viewFromFilesMenu("Lake.txt");
    QFile::remove(host(characteristics + "Lake.txt"));
    QTest::mouseClick(chooser().cmdOpen, Qt::LeftButton);
    EXPECT_FALSE(step1().isHidden());
    EXPECT_TRUE(step1().chkWater->isChecked());
    EXPECT_FALSE(chooser().frameNoChar->isHidden());
    EXPECT_EQ(forms().frmCharacteristicDetails().MSFlexDetails->Rows(), 1);
    EXPECT_FALSE(step1().noticeText().isEmpty());
}
