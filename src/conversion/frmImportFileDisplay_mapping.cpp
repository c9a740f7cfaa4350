// The conversion screen's column mapping: the activity id filler before it, "Keep Selections
// Option", "Column Selections" and the clicks on the data grid that assign columns and the first
// data row.
#include "conversion/frmImportFileDisplay.h"

#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesSampleOption.h"
#include "conversion/frmImportFileDisplay_internal.h"
#include "flow/forms.h"
#include "mainwindow/frmStart.h"
#include "platform/controls.h"

#include <QGridLayout>
#include <QVBoxLayout>

using namespace importfiledisplay;

// Continue and Skip both lead to leaveActivityFiller. Only the box's text differs between them.
void frmImportFileDisplay::buildFillerPanels()
{
    frameActivity = makePanel(this, QStringLiteral("frameActivity"), QStringLiteral("Activity ID Filler Option"));
    Label17 = makeLabel(frameActivity, QStringLiteral("Label17"),
                        QStringLiteral("Enter up to 6 characters that will be used as starting point to fill in any missing "
                                       "Activity ID codes.  Click 'Skip' if not necessary."));
    Label17->setWordWrap(true);
    txtActivityID = makeTextBox(frameActivity, QStringLiteral("txtActivityID"));
    // The six-character limit matches the instruction in Label17.
    txtActivityID->setMaxLength(6);
    txtActivityID->setMaximumWidth(120);
    // txtActivityID_Change turns Continue on once the box holds any text.
    cmdActivityContinue = makeButton(frameActivity, QStringLiteral("cmdActivityContinue"), QStringLiteral("Continue =>"));
    cmdActivitySkip = makeButton(frameActivity, QStringLiteral("cmdActivitySkip"), QStringLiteral("Skip =>"));
    auto* layout = new QHBoxLayout(frameActivity);
    layout->addWidget(Label17, 1);
    layout->addWidget(txtActivityID);
    layout->addWidget(cmdActivityContinue);
    layout->addWidget(cmdActivitySkip);
    body()->addWidget(frameActivity);
}

// A fresh list is built on each call, always in the same order. The indexes 0 to 7 used by the
// category and Clear handlers, and the layout's line order, all depend on this order. The text is
// matched against lblSelectedCategory on a grid click. The last flag marks the required
// categories: Station ID, Date and Field and Sample Results.
std::vector<frmImportFileDisplay::Category> frmImportFileDisplay::categories() const
{
    return {
        {QStringLiteral("Station ID"), cmdStation, cmdStationClear, lblStation, lblStationVis, lblStationSelected, true},
        {QStringLiteral("Date"), cmdDate, cmdDateClear, lblDate, lblDateVis, lblDateSelected, true},
        {QStringLiteral("Time"), cmdTime, cmdTimeClear, lblTime, lblTimeVis, lblTimeSelected, false},
        {QStringLiteral("Sample ID"), cmdSample, cmdSampleIdClear, lblSample, lblSampleVis, lblActivitySelected, false},
        {QStringLiteral("Depth"), cmdDepth, cmdDepthClear, lblDepth, lblDepthVis, lblDepthSelected, false},
        {QStringLiteral("Comments"), cmdComments, cmdCommentsClear, lblComments, lblCommentsVis, lblCommentsSelected, false},
        {QStringLiteral("Personnel"), cmdPerson, cmdPersonClear, lblPerson, lblPersonVis, lblPersonSelected, false},
        {QStringLiteral("Field and Sample Results"), cmdResults, cmdResultsClear, lblColumn, lblColumnVis, lblResultsSelected, true},
    };
}

// "Keep Selections Option" at the left of "Column Selections".
void frmImportFileDisplay::buildColumnMapping()
{
    // Keep Selections sits at the left of this row and Column Selections at the right, with
    // stretch 1.
    auto* row = new QHBoxLayout;
    body()->addLayout(row);

    frameSameSelections = makePanel(this, QStringLiteral("frameSameSelections"), QStringLiteral("Keep Selections Option"));
    Label6 = makeLabel(frameSameSelections, QStringLiteral("Label6"), QStringLiteral("Use Existing Column Selections ?"));
    cmdColumnYes = makeButton(frameSameSelections, QStringLiteral("cmdColumnYes"), QStringLiteral("Yes"));
    cmdColumnNo = makeButton(frameSameSelections, QStringLiteral("cmdColumnNo"), QStringLiteral("No"));
    cmdColumnYes->setFont(boldFont(cmdColumnYes));
    cmdColumnNo->setFont(boldFont(cmdColumnNo));
    auto* sameLayout = new QVBoxLayout(frameSameSelections);
    sameLayout->addWidget(Label6);
    sameLayout->addWidget(cmdColumnYes);
    sameLayout->addWidget(cmdColumnNo);
    sameLayout->addStretch();
    row->addWidget(frameSameSelections);

    // panel is a local alias for frameCategoryResults, used by the lambdas below.
    QGroupBox* panel = frameCategoryResults =
        makePanel(this, QStringLiteral("frameCategoryResults"), QStringLiteral("Column Selections"));
    Label21 = makeLabel(panel, QStringLiteral("Label21"),
                        QStringLiteral("Click a Category Button Then Click The Corresponding Column In 'Imported File Contents' Below"));
    Label11 = makeLabel(panel, QStringLiteral("Label11"), QStringLiteral("Buttons With "));
    Label18 = makeLabel(panel, QStringLiteral("Label18"), QStringLiteral("Bold"));
    Label18->setFont(boldFont(Label18, true));
    Label19 = makeLabel(panel, QStringLiteral("Label19"), QStringLiteral("Labels Are Required Entries"));
    Label13 = makeLabel(panel, QStringLiteral("Label13"), QStringLiteral("Category"));
    Label12 = makeLabel(panel, QStringLiteral("Label12"), QStringLiteral("Column #"));
    Label9 = makeLabel(panel, QStringLiteral("Label9"),
                       QStringLiteral("Click Results Button Then click the FIRST Column of Sample Results =====>"));
    Label21->setWordWrap(true);
    Label9->setWordWrap(true);
    lblSelectedCategory = makeLabel(panel, QStringLiteral("lblSelectedCategory"));
    lblSelectedCategory->setFont(boldFont(lblSelectedCategory));

    // Required buttons are bold and underlined, matching the "Buttons With Bold Labels" note in
    // the panel.
    const auto button = [panel](const char* name, const char* caption, bool required) {
        QPushButton* made = makeButton(panel, QString::fromLatin1(name), QString::fromLatin1(caption));
        if (required)
            made->setFont(boldFont(made, true));
        return made;
    };
    cmdStation = button("cmdStation", " Station ID", true);
    cmdDate = button("cmdDate", " Date", true);
    cmdTime = button("cmdTime", "Time", false);
    cmdSample = button("cmdSample", "Sample/Activity ID", false);
    cmdDepth = button("cmdDepth", "Depth", false);
    cmdComments = button("cmdComments", "Comments", false);
    cmdPerson = button("cmdPerson", "Personnel", false);
    cmdResults = button("cmdResults", " Results", true);
    const auto clear = [panel](const char* name) {
        return makeButton(panel, QString::fromLatin1(name), QStringLiteral("Clear"));
    };
    cmdStationClear = clear("cmdStationClear");
    cmdDateClear = clear("cmdDateClear");
    cmdTimeClear = clear("cmdTimeClear");
    cmdSampleIdClear = clear("cmdSampleIdClear");
    cmdDepthClear = clear("cmdDepthClear");
    cmdCommentsClear = clear("cmdCommentsClear");
    cmdPersonClear = clear("cmdPersonClear");
    cmdResultsClear = clear("cmdResultsClear");

    // The hidden labels hold the 0-based column that columnMapping reads, the shown labels hold
    // the 1-based number the user sees, and each mark shows an "X" beside the chosen category.
    const auto hidden = [panel](const char* name) { return makeLabel(panel, QString::fromLatin1(name), QString(), false); };
    const auto shown = [panel](const char* name) {
        QLabel* made = makeLabel(panel, QString::fromLatin1(name));
        made->setMinimumWidth(30);
        return made;
    };
    const auto mark = [panel](const char* name) { return makeLabel(panel, QString::fromLatin1(name), QStringLiteral("X"), false); };
    lblStation = hidden("lblStation");
    lblStationVis = shown("lblStationVis");
    lblDate = hidden("lblDate");
    lblDateVis = shown("lblDateVis");
    lblTime = hidden("lblTime");
    lblTimeVis = shown("lblTimeVis");
    lblSample = hidden("lblSample");
    lblSampleVis = shown("lblSampleVis");
    lblDepth = hidden("lblDepth");
    lblDepthVis = shown("lblDepthVis");
    lblComments = hidden("lblComments");
    lblCommentsVis = shown("lblCommentsVis");
    lblPerson = makeLabel(this, QStringLiteral("lblPerson"), QString(), false);
    lblPersonVis = shown("lblPersonVis");
    lblColumn = hidden("lblColumn");
    lblColumnVis = shown("lblColumnVis");
    lblStationSelected = mark("lblStationSelected");
    lblDateSelected = mark("lblDateSelected");
    lblTimeSelected = mark("lblTimeSelected");
    lblActivitySelected = mark("lblActivitySelected");
    lblDepthSelected = mark("lblDepthSelected");
    lblCommentsSelected = mark("lblCommentsSelected");
    lblPersonSelected = mark("lblPersonSelected");
    lblResultsSelected = mark("lblResultsSelected");
    cmdContinue = makeButton(panel, QStringLiteral("cmdContinue"), QStringLiteral("Continue =>"), false);

    auto* layout = new QGridLayout(panel);
    layout->addWidget(Label21, 0, 0, 1, 6);
    auto* required = new QHBoxLayout;
    required->addWidget(Label11);
    required->addWidget(Label18);
    required->addWidget(Label19);
    required->addStretch();
    layout->addLayout(required, 1, 0, 1, 6);
    layout->addWidget(lblSelectedCategory, 2, 0);
    layout->addWidget(Label13, 2, 1);
    layout->addWidget(Label12, 2, 3);
    int line = 3;
    for (const Category& category : categories()) {
        // Label9 takes column 0 of the Results line, pointing across at the Results button.
        if (category.button == cmdResults)
            layout->addWidget(Label9, line, 0);
        layout->addWidget(category.button, line, 1);
        layout->addWidget(category.mark, line, 2);
        layout->addWidget(category.columnVis, line, 3);
        layout->addWidget(category.clear, line, 4);
        ++line;
    }
    layout->addWidget(cmdContinue, line, 4);
    // Column 0 takes the spare width, so the wrapping Label9 and the selected category get the
    // room.
    layout->setColumnStretch(0, 1);
    row->addWidget(panel, 1);
}

// ---- Activity id filler ----

void frmImportFileDisplay::txtActivityID_Change()
{
    // Emptying the box again does not turn Continue off.
    if (!txtActivityID->text().isEmpty())
        cmdActivityContinue->setEnabled(true);
}

void frmImportFileDisplay::cmdActivityContinue_Click() { leaveActivityFiller(); }
void frmImportFileDisplay::cmdActivitySkip_Click() { leaveActivityFiller(); }

// Continue and Skip alike: whatever the box holds is the filler.
void frmImportFileDisplay::leaveActivityFiller()
{
    // A shown Station number is taken to mean a mapping from the previous file is still present.
    frameActivity->hide();
    mnuExit->setEnabled(false);
    // With a kept mapping, Keep Selections is offered and the Clear buttons stay off until it is
    // answered. Without one, the Clear buttons are turned on. Continue waits either way.
    const bool mappingKept = !lblStationVis->text().isEmpty();
    frameSameSelections->setVisible(mappingKept);
    frameCategoryResults->show();
    cmdContinue->setEnabled(false);
    setClearButtonsEnabled(!mappingKept);
}

void frmImportFileDisplay::setClearButtonsEnabled(bool enabled)
{
    for (const Category& category : categories())
        category.clear->setEnabled(enabled);
}

// ---- Use Existing Column Selections ? ----

void frmImportFileDisplay::cmdColumnYes_Click()
{
    // Yes keeps the earlier columns and leaves the Keep Selections panel shown. endColumnChoice
    // hides it later.
    frameCategoryResults->show();
    cmdContinue->setEnabled(true);
    setClearButtonsEnabled(false);
}

void frmImportFileDisplay::cmdColumnNo_Click()
{
    // No hides the question and makes every category and Clear button usable for a new mapping.
    frameSameSelections->hide();
    frameCategoryResults->show();
    cmdContinue->setEnabled(true);
    enableCategoryButtons();
}

void frmImportFileDisplay::enableCategoryButtons()
{
    for (const Category& category : categories())
        category.button->setEnabled(true);
    setClearButtonsEnabled(true);
}

// ---- Category buttons ----

void frmImportFileDisplay::selectCategory(int index)
{
    // The index follows the order in categories(); for example, index 2 is Time.
    const std::vector<Category> all = categories();
    const Category& chosen = all[static_cast<std::size_t>(index)];
    lblSelectedCategory->setText(chosen.text);
    for (const Category& category : all) {
        if (category.mark != chosen.mark)
            category.mark->hide();
    }
    // The Results mark is left to resultsMarkAndContinue.
    if (chosen.button != cmdResults)
        chosen.mark->show();
    // The chosen category's Clear is turned on even when Keep Selections left the others off.
    chosen.clear->setEnabled(true);
    showColumnAssignment();
}

// Whatever the grid asked for before, a click now chooses a column.
void frmImportFileDisplay::showColumnAssignment()
{
    MSFlexVantirIN->setHighLight(MSFlexGrid::HighLight::WithFocus);
    MSFlexVantirIN->setSelectionMode(MSFlexGrid::SelectionMode::ByColumn);
}

// The Results mark and Continue by the mode: each test acts on what the one before left.
void frmImportFileDisplay::resultsMarkAndContinue(bool fromResultsButton)
{
    // Later tests override earlier ones. For example, with the characteristic value 0,
    // chkPreferences at 1, not called from the Results button, and KOV checked: the first test
    // shows the mark, the third turns Continue off, and the last hides the mark and turns Continue
    // back on.
    const int characteristicSetUp = value(forms.frmPreferencesSampleOption().chkChar);
    if (characteristicSetUp == 0)
        lblResultsSelected->show();
    if (characteristicSetUp == 1) {
        lblResultsSelected->hide();
        cmdContinue->setEnabled(true);
    }
    if (value(forms.frmStart().chkPreferences) == 1) {
        if (fromResultsButton) {
            lblResultsSelected->show();
            cmdContinue->setEnabled(true);
        } else {
            cmdContinue->setEnabled(false);
        }
    }
    if (forms.frmPreferences().optKov->isChecked()) {
        lblResultsSelected->hide();
        cmdContinue->setEnabled(true);
    }
}

// These indexes follow the order of categories().
void frmImportFileDisplay::cmdStation_Click() { selectCategory(0); }
void frmImportFileDisplay::cmdDate_Click() { selectCategory(1); }
void frmImportFileDisplay::cmdTime_Click() { selectCategory(2); }
void frmImportFileDisplay::cmdSample_Click() { selectCategory(3); }
void frmImportFileDisplay::cmdDepth_Click() { selectCategory(4); }
void frmImportFileDisplay::cmdComments_Click() { selectCategory(5); }
void frmImportFileDisplay::cmdPerson_Click() { selectCategory(6); }

void frmImportFileDisplay::cmdResults_Click()
{
    // selectCategory leaves the Results mark alone, so resultsMarkAndContinue sets it.
    selectCategory(7);
    resultsMarkAndContinue(true);
}

// ---- Clear buttons ----

void frmImportFileDisplay::clearCategory(int index)
{
    // The category is copied, but its widgets are the same pointers. Both the hidden and the
    // visible numbers are cleared.
    const Category category = categories()[static_cast<std::size_t>(index)];
    category.column->clear();
    category.columnVis->clear();
    // Clearing an optional category leaves Continue as it was.
    if (category.required)
        cmdContinue->setEnabled(false);
}

void frmImportFileDisplay::cmdStationClear_Click() { clearCategory(0); }
void frmImportFileDisplay::cmdDateClear_Click() { clearCategory(1); }
void frmImportFileDisplay::cmdTimeClear_Click() { clearCategory(2); }
void frmImportFileDisplay::cmdSampleIdClear_Click() { clearCategory(3); }
void frmImportFileDisplay::cmdDepthClear_Click() { clearCategory(4); }
void frmImportFileDisplay::cmdCommentsClear_Click() { clearCategory(5); }
void frmImportFileDisplay::cmdPersonClear_Click() { clearCategory(6); }
void frmImportFileDisplay::cmdResultsClear_Click() { clearCategory(7); }

// ---- Click on the data grid ----

void frmImportFileDisplay::MSFlexVantirIN_Click()
{
    // Texts are compared exactly. The first-row text matches no category, so in row mode the loop
    // writes nothing. For example, with Date selected and a click in grid column 4, lblDate
    // becomes "4" and lblDateVis "5".
    const QString selected = lblSelectedCategory->text();
    const int col = MSFlexVantirIN->Col();
    const int row = MSFlexVantirIN->Row();
    for (const Category& category : categories()) {
        if (selected == category.text) {
            category.column->setText(QString::number(col));
            category.columnVis->setText(QString::number(col + 1));
            break;
        }
    }
    // At first Continue requires Station, Date and the results column. The tests below can then
    // turn it on even after this left it off.
    cmdContinue->setEnabled(!lblStationVis->text().isEmpty() && !lblDateVis->text().isEmpty()
                            && !lblColumnVis->text().isEmpty());
    if (selected == firstRowCategory) {
        lblRow->setText(QString::number(row));
        lblRowVis->setText(QString::number(row + 1));
    }
    // With chkPreferences at 0, a recorded first row is enough to turn on every Continue.
    // Otherwise a recorded results column is.
    if (value(forms.frmStart().chkPreferences) == 0) {
        if (!lblRow->text().isEmpty())
            cmdContinue->setEnabled(true);
        if (!lblRowVis->text().isEmpty()) {
            cmdRowContinue->setEnabled(true);
            cmdCharContinue->setEnabled(true);
        }
    } else if (!lblColumnVis->text().isEmpty()) {
        cmdContinue->setEnabled(true);
        cmdRowContinue->setEnabled(true);
        cmdCharContinue->setEnabled(true);
    }
}

// ---- Steps of other screens ----

void frmImportFileDisplay::resetCategoryChoice()
{
    // Before another file is mapped, Keep Selections and the KOV notice are hidden and every
    // category and Clear button is turned back on.
    frameSameSelections->setVisible(false);
    frameKOV->setVisible(false);
    enableCategoryButtons();
}
