/*
 * Checks the stored layout and basic behaviour of the characteristic-source, translation and
 * details screens, plus the details screen's exit route. Most tests build a screen through forms()
 * and compare it with expectStored, then drive check boxes, option buttons or clicks and check
 * which panels show and which buttons enable. The source-screen test creates files under the drive
 * the fixture provides and walks its folder and file lists. Loops over cases call registry.reset()
 * before each case so the case does not inherit screen or check-box state left by the previous
 * case.
 */
#include "characteristics/frmCharSource.h"
#include "characteristics/frmCharacteristicDetails.h"
#include "characteristics/frmCharacteristics.h"
#include "characteristics/frmSubjectTaxon.h"
#include "characteristics/storedcontrols.h"
#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesSampleOption.h"
#include "flow/resets.h"
#include "platform/controls.h"
#include "platform/datacombo.h"
#include "platform/filelists.h"
#include "platform/flexgrid.h"
#include "platform/twips.h"
#include "support/drive.h"

#include <QAction>
#include <QComboBox>

#include <functional>

namespace {
// Named flags make the visibility and enabled fields of each expectStored row readable; each row
// lists name, visibility, enabled state and an optional caption or text.
constexpr bool shown = true;
constexpr bool hidden = false;
constexpr bool enabled = true;
constexpr bool disabled = false;
}  // namespace

class CharacteristicScreens : public DriveTest {};

// Each case builds its form through a callable on Forms. The same loop can then reach four
// different form types through their common Form base.
TEST_F(CharacteristicScreens, EachFormHasItsCaptionTextureAndHelp)
{
    const struct {
        std::function<Form&(Forms&)> form;
        const char* caption;
        const char* helpFile;
    } cases[] = {
        {[](Forms& f) -> Form& { return f.frmCharSource(); }, "Select Characteristics Source",
         "c:\\marrowfen\\MARROWFEN.HLP"},
        {[](Forms& f) -> Form& { return f.frmCharacteristics(); }, "Characteristics Translation",
         "c:\\marrowfen\\MARROWFEN.HLP"},
        {[](Forms& f) -> Form& { return f.frmCharacteristicDetails(); }, "Characteristic Details",
         "c:\\marrowfen\\MARROWFEN.HLP"},
        {[](Forms& f) -> Form& { return f.frmSubjectTaxon(); }, "Subject Taxon Translation", ""},
    };
    for (const auto& c : cases) {
        Form& form = c.form(forms());
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(form.windowTitle(), c.caption);
        EXPECT_EQ(form.texture(), Form::Texture::A);
        EXPECT_EQ(form.helpFile(), c.helpFile);
        // The help menu must exist even where no help file is set, because tests elsewhere trigger
        // it.
        ASSERT_NE(form.mnuHelp, nullptr);
        EXPECT_EQ(form.mnuExit->text(), "Exit");
    }
}

TEST_F(CharacteristicScreens, SourceScreenIsStoredWithItsPanelsHidden)
{
    // The source screen starts with every panel hidden and View disabled; the labels that report a
    // chosen file start empty.
    frmCharSource& source = forms().frmCharSource();
    expectStored(source, {
                             {"chkNew", hidden, enabled, "newconfig"},
                             {"frameFile", hidden, enabled, "Configuration File:"},
                             {"lblFile", shown, enabled, ""},
                             {"framChar", hidden, enabled},
                             {"frameFiles", hidden, enabled, "Select File To Import And Convert"},
                             {"lstImportFileBox", hidden, enabled},
                             {"lblAvailableFiles", hidden, enabled, "Files In Selected Directory:"},
                             {"lblSelectedFile", shown, enabled, ""},
                             {"cmdView", shown, disabled, "View File =>"},
                         });
    EXPECT_EQ(value(source.chkNew), 0);
    EXPECT_EQ(source.Dir1->Path(), "c:\\marrowfen");
    // The pattern "*.txt*" lets through names whose extension begins with .txt.
    EXPECT_EQ(source.lstImportFileBox->Pattern(), "*.txt*");
}

TEST_F(CharacteristicScreens, PickingAFileEnablesViewAndAnotherFolderForgetsIt)
{
    // Only lakes.txt fits the file pattern, so notes.doc must never appear and the main folder
    // lists exactly one file.
    writeFile("c:\\marrowfen\\lakes.txt", "pH\tTemp\r\n");
    writeFile("c:\\marrowfen\\notes.doc", "x");
    QDir(host("c:\\marrowfen")).mkdir("sub");
    frmCharSource& source = forms().frmCharSource();

    // The first click in the folder list shows the file list; one on a
    // sub-folder opens it at once.
    source.Dir1->setCurrentRow(source.Dir1->ListCount() - 1);
    ASSERT_EQ(source.Dir1->List(source.Dir1->ListIndex()), "c:\\marrowfen\\sub");
    emit source.Dir1->Click();
    EXPECT_FALSE(source.lstImportFileBox->isHidden());
    EXPECT_FALSE(source.lblAvailableFiles->isHidden());
    EXPECT_EQ(source.Dir1->Path(), "c:\\marrowfen\\sub");
    // The new sub-folder holds no files, so the file list is empty once it opens.
    EXPECT_EQ(source.lstImportFileBox->ListCount(), 0);

    // Setting the path directly, without a click, is enough to refill the file list.
    source.Dir1->setPath("c:\\marrowfen");
    ASSERT_EQ(source.lstImportFileBox->ListCount(), 1);
    source.lstImportFileBox->setCurrentRow(0);
    emit source.lstImportFileBox->Click();
    EXPECT_EQ(source.lblSelectedFile->text(), "lakes.txt");
    EXPECT_TRUE(source.cmdView->isEnabled());

    // Moving to another folder must forget the chosen file, clearing its label and disabling View
    // again.
    source.Dir1->setPath("c:\\marrowfen\\sub");
    EXPECT_EQ(source.lblSelectedFile->text(), "");
    EXPECT_FALSE(source.cmdView->isEnabled());
}

TEST_F(CharacteristicScreens, TranslationScreensAreStoredAsTheSearchCycleStarts)
{
    // Both translation screens share the TranslationScreen base, so the common stored layout is
    // checked once for each through that base.
    for (TranslationScreen* screen :
         {static_cast<TranslationScreen*>(&forms().frmCharacteristics()),
          static_cast<TranslationScreen*>(&forms().frmSubjectTaxon())}) {
        SCOPED_TRACE(screen->objectName().toStdString());
        expectStored(*screen, {
                                  {"frameInstructions", shown, enabled},
                                  {"frameFile", shown, enabled},
                                  {"lblFile", shown, enabled, ""},
                                  {"frameOptions", hidden, enabled, "Enter Search String"},
                                  {"cmdDisplay", shown, disabled, "Search"},
                                  {"frameMatch", hidden, enabled, "Search Characteristic Name Matches"},
                                  {"frameTranslate", hidden, enabled},
                                  {"cmdChange", shown, disabled, "Translate To =>"},
                                  {"cmdYes", shown, disabled, "Yes"},
                                  {"cmdNo", shown, disabled, "No"},
                                  {"frameAutoTranslate", hidden, enabled},
                                  {"cmdNext", shown, enabled, "Next =>"},
                              });
    }
    // Only the characteristics screen has the search-filter panel and the name list. The list
    // starts empty with sorting off, and its combo is bound to the screen's own data control.
    frmCharacteristics& translation = forms().frmCharacteristics();
    expectStored(translation, {
                                  {"frameTranslate", hidden, enabled, "Translate to Vantir Characteristic Name"},
                                  {"frameTaxa", hidden, enabled, "Select Search Filter"},
                                  {"chkNoTaxa", shown, enabled, "Exclude Taxa From Search"},
                                  {"chkTaxa", shown, enabled, "Taxa Only Search"},
                                  {"lblCharacteristics", hidden, enabled, ""},
                              });
    EXPECT_EQ(translation.lstCharacteristics->count(), 0);
    EXPECT_FALSE(translation.lstCharacteristics->isSortingEnabled());
    EXPECT_EQ(translation.cmbCharacteristics->dataSource(), translation.AdodcCharacteristics);
}

TEST_F(CharacteristicScreens, TranslationTablesHaveTwoUnfixedColumnsOfTheirWidths)
{
    for (TranslationScreen* screen :
         {static_cast<TranslationScreen*>(&forms().frmCharacteristics()),
          static_cast<TranslationScreen*>(&forms().frmSubjectTaxon())}) {
        SCOPED_TRACE(screen->objectName().toStdString());
        MSFlexGrid& table = *screen->MSFlexChar;
        EXPECT_EQ(table.Cols(), 2);
        EXPECT_EQ(table.FixedRows(), 0);
        EXPECT_EQ(table.FixedCols(), 0);
        // Widths in twips come back to the nearest pixel.
        EXPECT_NEAR(table.ColWidth(0), 2000, twips::perPixel);
        EXPECT_NEAR(table.ColWidth(1), 4000, twips::perPixel);
    }
    // Beyond the shared table layout, the taxon screen's translate panel carries its own title.
    EXPECT_EQ(forms().frmSubjectTaxon().frameTranslate->title(), "Translate to Vantir Taxon Name");
}

TEST_F(CharacteristicScreens, UntickingExcludeTaxaWithBothBoxesClearHidesTheSearch)
{
    frmCharacteristics& translation = forms().frmCharacteristics();
    // Ticking the exclude box alone opens the search options and enables Search. Unticking it,
    // with the taxa-only box still clear, closes both again.
    setValue(translation.chkNoTaxa, 1);
    EXPECT_FALSE(translation.frameOptions->isHidden());
    EXPECT_TRUE(translation.cmdDisplay->isEnabled());

    setValue(translation.chkNoTaxa, 0);
    EXPECT_TRUE(translation.frameOptions->isHidden());
    EXPECT_FALSE(translation.cmdDisplay->isEnabled());
}

class DetailsScreen : public DriveTest {
protected:
    frmCharacteristicDetails& details() { return forms().frmCharacteristicDetails(); }

    // Lists the nine tab boxes in the same order as the panels they open, which the tab test
    // relies on to pair box i with panel i.
    QList<QCheckBox*> tabBoxes()
    {
        frmCharacteristicDetails& d = details();
        return {d.chkProc, d.chkUOM, d.chkFraction, d.chkValue, d.chkStat,
                d.chkWeight, d.chkTemperature, d.chkDuration, d.chkLab};
    }
    // Uses isHidden, not isVisible, so panels count as shown by their own flag even when the
    // details window itself was never shown.
    QList<QGroupBox*> shownPanels()
    {
        QList<QGroupBox*> panels;
        for (QGroupBox* panel : details().attributePanels())
            if (!panel->isHidden())
                panels.append(panel);
        return panels;
    }
};

// The stored screen opens no tab. Of the Yes buttons, only those for statistic, value type and
// weight start enabled. Every tab box is unticked, and Actual and None are the chosen options.
TEST_F(DetailsScreen, IsStoredWithNoTabOpenAndItsDefaults)
{
    frmCharacteristicDetails& d = details();
    expectStored(d, {
                        {"frameChoices", shown, enabled, "Characteristic Detail Choices"},
                        {"frameProc", hidden, enabled, "Select Analytical Procedures Source"},
                        {"frameProcedure", hidden, enabled, "Select Analytical Procedure Names"},
                        {"frameUOM", hidden, enabled, "Select Units of Measure"},
                        {"frameOther", hidden, enabled, "Sample Fraction"},
                        {"frameValueType", hidden, enabled, "Value Type"},
                        {"frameStatistic", hidden, enabled, "Statistic Type"},
                        {"frameWeight", hidden, enabled, "Weight Basis"},
                        {"frameTemperature", hidden, enabled, "Temperature Basis"},
                        {"frameDuration", hidden, enabled, "Duration Basis"},
                        {"frameLab", hidden, enabled, "Lab"},
                        {"frameNoMatch", hidden, enabled},
                        {"frameSaveConfirm", hidden, enabled, "Confirm Save"},
                        {"frameError", hidden, enabled},
                        {"chkBack", hidden, enabled, "Back"},
                        {"MSFlexDetails", shown, enabled},
                        {"cmdSave", shown, enabled, "Save"},
                        {"Label4", shown, enabled, "Type Detection Limit Values As Needed"},
                        {"Label1", shown, enabled, "Configuration File Name:"},
                        {"lblFileName", shown, enabled, ""},
                        {"lblValue", hidden, enabled, "Actual"},
                        {"lblWeight", shown, enabled, "None"},
                        {"chkProcName", shown, enabled, "Search On Procedure Name"},
                        {"chkProcId", shown, enabled, "Search On Procedure ID"},
                        {"cmdProcSearch", shown, disabled, "Search"},
                        {"cmdProcAll", shown, disabled, "Yes"},
                        {"cmdSourceBack", shown, enabled, "<= Back"},
                        {"cmdUOMSearch", shown, disabled, "Search"},
                        {"cmdUOMAll", shown, disabled, "Yes"},
                        {"cmdFractionAll", shown, disabled, "Yes"},
                        {"cmdDurationYes", shown, disabled, "Yes"},
                        {"cmdLab", shown, disabled, "Yes"},
                        {"cmdTemperatureYes", shown, disabled, "Yes"},
                        {"cmdStatYes", shown, enabled, "Yes"},
                        {"cmdValueYes", shown, enabled, "Yes"},
                        {"cmdWeightYes", shown, enabled, "Yes"},
                        {"optActual", shown, enabled, "Actual"},
                        {"optAshFree", shown, enabled, "Ash-free Dry"},
                    });
    for (QCheckBox* box : tabBoxes())
        EXPECT_EQ(value(box), 0) << box->objectName().toStdString();
    EXPECT_TRUE(d.optActual->isChecked());
    EXPECT_TRUE(d.optNone->isChecked());
    EXPECT_EQ(d.cmbLab->dataSource(), d.AdodcLab);
}

// One header row and the Name column are fixed, leaving a single data row of twelve editable
// detail columns.
TEST_F(DetailsScreen, GridHasThirteenHeadedColumnsWithTheNameColumnFixed)
{
    const MSFlexGrid& grid = *details().MSFlexDetails;
    const QStringList headings = {"Name",        "Procedure Source", "Procedure Name", "Units",       "Fraction",
                                  "Value Type",  "Stat Type",        "Weight Basis",   "Temp. Basis", "Duration",
                                  "Lab",         "Detection Limit",  "Detection Limit UOM"};
    EXPECT_EQ(grid.Cols(), 13);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    for (int column = 0; column < headings.size(); ++column)
        EXPECT_EQ(grid.TextMatrix(0, column), headings.at(column));
}

TEST_F(DetailsScreen, EachTabBoxShowsOnlyItsPanelAndUntickingItHidesThemAll)
{
    frmCharacteristicDetails& d = details();
    const QList<QGroupBox*> panelOfBox = {d.frameProc,   d.frameUOM,       d.frameOther,
                                          d.frameValueType, d.frameStatistic, d.frameWeight,
                                          d.frameTemperature, d.frameDuration, d.frameLab};
    const QList<QCheckBox*> boxes = tabBoxes();
    for (int i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(boxes.at(i)->objectName().toStdString());
        // The procedure-name panel is shown before each tick so the test proves every box hides
        // it, not just the procedure box.
        d.frameProcedure->setVisible(true);  // the procedure name page is hidden by every box
        setValue(boxes.at(i), 1);
        // Ticking a box shows exactly its panel and unticks every other box, so only one tab is
        // open at a time.
        EXPECT_EQ(shownPanels(), QList<QGroupBox*>{panelOfBox.at(i)});
        for (QCheckBox* other : boxes)
            EXPECT_EQ(value(other), other == boxes.at(i) ? 1 : 0);

        setValue(boxes.at(i), 0);
        EXPECT_TRUE(shownPanels().isEmpty());
    }
}

// Opening the value tab resets its label to "Actual" but leaves the Calculated option chosen.
// Opening the weight tab resets its label and unticks the value box.
TEST_F(DetailsScreen, OpeningValueAndWeightTabsRestoresTheirDefaultsButNotTheOptions)
{
    frmCharacteristicDetails& d = details();
    setChosen(d.optCalculated, true);
    d.lblValue->setText("Calculated");
    d.lblWeight->setText("Dry");
    setValue(d.chkValue, 1);
    EXPECT_EQ(d.lblValue->text(), "Actual");
    EXPECT_TRUE(d.optCalculated->isChecked());
    setValue(d.chkWeight, 1);
    EXPECT_EQ(d.lblWeight->text(), "None");
    EXPECT_EQ(value(d.chkValue), 0);
}

TEST_F(DetailsScreen, SearchModeBoxesEnableSearchOnlyWithTextAndAreOneAtATime)
{
    // procName of 1 ticks the name box after the id box, and -1 unticks the id box instead. The
    // After fields give the expected state of both boxes.
    const struct {
        const char* step;
        const char* text;
        int procId;
        int procName;
        bool searchEnabled;
        int procIdAfter;
        int procNameAfter;
    } cases[] = {
        {"id ticked without text", "", 1, 0, false, 1, 0},
        {"id ticked with text", "EPA", 1, 0, true, 1, 0},
        {"name ticked after id", "EPA", 1, 1, true, 0, 1},
        {"ticked box unticked", "EPA", 1, -1, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        registry.reset();
        frmCharacteristicDetails& d = details();
        d.txtSearch->setText(c.text);
        setValue(d.chkProcId, c.procId);
        if (c.procName == 1)
            setValue(d.chkProcName, 1);
        if (c.procName == -1)
            setValue(d.chkProcId, 0);
        EXPECT_EQ(d.cmdProcSearch->isEnabled(), c.searchEnabled);
        EXPECT_EQ(value(d.chkProcId), c.procIdAfter);
        EXPECT_EQ(value(d.chkProcName), c.procNameAfter);
    }
}

// Search is enabled only when a box is ticked, not when text is typed, so text entered after the
// tick leaves it disabled.
TEST_F(DetailsScreen, TypingAfterTickingLeavesSearchAsItWas)
{
    frmCharacteristicDetails& d = details();
    setValue(d.chkProcId, 1);
    d.txtSearch->setText("EPA");
    EXPECT_FALSE(d.cmdProcSearch->isEnabled());
}

TEST_F(DetailsScreen, SearchTextsClearTheProcedureAndSwitchTheUnitSearch)
{
    frmCharacteristicDetails& d = details();
    // Any edit of the procedure search text clears the procedure already chosen.
    d.lblProc->setText("150.1");
    d.txtSearch->setText("p");
    EXPECT_EQ(d.lblProc->text(), "");

    // The units Search button follows whether the units text is empty.
    d.txtUOM->setText("mg");
    EXPECT_TRUE(d.cmdUOMSearch->isEnabled());
    d.txtUOM->clear();
    EXPECT_FALSE(d.cmdUOMSearch->isEnabled());
}

TEST_F(DetailsScreen, ChoosingActualAndNoneSetsTheirLabels)
{
    frmCharacteristicDetails& d = details();
    // Other options and their labels are set first so that choosing Actual and None visibly
    // rewrites both labels.
    setChosen(d.optEstimated, true);
    setChosen(d.optWet, true);
    d.lblValue->setText("Estimated");
    d.lblWeight->setText("Wet");
    setChosen(d.optActual, true);
    setChosen(d.optNone, true);
    EXPECT_EQ(d.lblValue->text(), "Actual");
    EXPECT_EQ(d.lblWeight->text(), "None");
}

TEST_F(DetailsScreen, LabClickTakesANonEmptyTextTrimmed)
{
    frmCharacteristicDetails& d = details();
    // With empty combo text, a click sets no lab and leaves Yes disabled. A non-empty text is
    // trimmed into the label and enables Yes.
    d.cmbLab->setText("");
    emit d.cmbLab->Click();
    EXPECT_EQ(d.lblLab->text(), "");
    EXPECT_FALSE(d.cmdLab->isEnabled());

    d.cmbLab->addItem("  Lakeside Lab  ");
    d.cmbLab->setText("  Lakeside Lab  ");
    emit d.cmbLab->Click();
    EXPECT_EQ(d.lblLab->text(), "Lakeside Lab");
    EXPECT_TRUE(d.cmdLab->isEnabled());
}

TEST_F(DetailsScreen, ResetWritesLeaveNoTabNoSearchAndTheDefaults)
{
    frmCharacteristicDetails& d = details();
    // Fills every search field, ticks a tab and a search box, and picks non-default options, so
    // the reset has something to clear in each area.
    setValue(d.chkUOM, 1);
    d.txtUOM->setText("mg/L");
    d.txtSearch->setText("EPA");
    setValue(d.chkProcName, 1);
    d.lblProc->setText("150.1");
    setChosen(d.optDry, true);
    d.lblWeight->setText("Dry");
    d.show();
    ASSERT_FALSE(shownPanels().isEmpty());

    // After the reset, the screen matches its stored defaults in search fields, tabs and options,
    // and the three Yes buttons are back to their start states.
    ResetToStart(forms(), d);

    EXPECT_EQ(d.txtSearch->text(), "");
    EXPECT_EQ(d.lblProc->text(), "");
    EXPECT_FALSE(d.chkProcId->isChecked());
    EXPECT_FALSE(d.chkProcName->isChecked());
    EXPECT_FALSE(d.cmdProcSearch->isEnabled());
    for (QCheckBox* box : tabBoxes())
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_TRUE(shownPanels().isEmpty());
    EXPECT_EQ(d.txtUOM->text(), "");
    EXPECT_FALSE(d.cmdUOMSearch->isEnabled());
    EXPECT_TRUE(d.optActual->isChecked());
    EXPECT_TRUE(d.optNone->isChecked());
    EXPECT_EQ(d.lblValue->text(), "Actual");
    EXPECT_EQ(d.lblWeight->text(), "None");
    EXPECT_TRUE(d.cmdValueYes->isEnabled());
    EXPECT_TRUE(d.cmdWeightYes->isEnabled());
}

TEST_F(DetailsScreen, ExitGoesBackToTranslationOrToStepThreeByEditMode)
{
    // With editing off, Exit returns to the translation screen, enables its Next button and
    // unticks the source screen's new-configuration box. With editing on, Exit opens the
    // sample-option screen and leaves that box ticked. The details screen is hidden either way.
    for (const int editing : {0, 1}) {
        SCOPED_TRACE(editing);
        registry.reset();
        frmCharacteristicDetails& d = details();
        setValue(forms().frmPreferences().chkEdit, editing);
        setValue(forms().frmCharSource().chkNew, 1);
        forms().frmCharacteristics().cmdNext->setEnabled(false);
        d.show();

        d.mnuExit->trigger();

        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(forms().frmPreferencesSampleOption().isVisible(), editing == 1);
        EXPECT_EQ(forms().frmCharacteristics().isVisible(), editing == 0);
        EXPECT_EQ(forms().frmCharacteristics().cmdNext->isEnabled(), editing == 0);
        EXPECT_EQ(value(forms().frmCharSource().chkNew), editing == 0 ? 0 : 1);
    }
}
