// The conversion screen's "Row Selection" with "Convert", its closing panel and the resets it leads to.
#include "conversion/frmImportFileDisplay.h"

#include "configuration/frmPreferences.h"
#include "conversion/frmConfigurationDisplay.h"
#include "conversion/frmImportFileDisplay_internal.h"
#include "core/files/drivepaths.h"
#include "core/files/textfile.h"
#include "core/kov/kovconversion.h"
#include "flow/forms.h"
#include "platform/controls.h"
#include "platform/filelists.h"

#include <QGridLayout>

using namespace importfiledisplay;

namespace {

// Closing text for a successful conversion. lblConvertedFile, shown above it, carries the output
// name, and showConversionEnd may append the left-out columns notice after it.
const QString convertedMessage = QStringLiteral(
    "Has been created and is ready to be loaded in Vantir through KOV. ** Note that this is a tilde ~ delimited file. **");

// A mapping label's column or row; an empty caption counts as 0.
int numberOf(const QLabel* label)
{
    // The caption is the 0-based grid column or row that a grid click stored; the visible twin
    // shows that number plus one. toInt also gives 0 for any caption that is not a whole number.
    return label->text().toInt();
}

// An optional category's column; an empty caption means not assigned.
std::optional<int> assigned(const QLabel* label)
{
    // Only an empty caption is absent. A non-empty caption that is not a number still reads as
    // column 0, through toInt.
    if (label->text().isEmpty())
        return std::nullopt;
    return label->text().toInt();
}

KovColumnMapping columnMapping(const frmImportFileDisplay& f)
{
    KovColumnMapping mapping;
    mapping.station = numberOf(f.lblStation);
    mapping.date = numberOf(f.lblDate);
    mapping.time = assigned(f.lblTime);
    mapping.sample = assigned(f.lblSample);
    mapping.depth = assigned(f.lblDepth);
    mapping.comments = assigned(f.lblComments);
    mapping.person = assigned(f.lblPerson);
    mapping.firstResultsColumn = numberOf(f.lblColumn);
    mapping.firstDataRow = numberOf(f.lblRow);
    return mapping;
}

// Every activity value is copied from the preferences screen except medium, which comes from this
// screen's lblMedium. The configuration editor fills lblMedium through showConfigurationMedium and
// empties it through clearConfigurationMedium. The texts are read at the moment Convert is
// clicked.
KovConfiguration configuration(const frmImportFileDisplay& f, const frmPreferences& chooser)
{
    KovConfiguration c;
    c.forKovConfiguration = chooser.optKov->isChecked();
    KovActivityValues& labels = c.labels;
    labels.trip = chooser.lblTrip->text();
    labels.timeZone = chooser.lblTimeZone->text();
    labels.activityCategory = chooser.lblActivityCategory->text();
    labels.activityType = chooser.lblActivityType->text();
    labels.medium = f.lblMedium->text();
    labels.sampleCollectionProcedure = chooser.lblSampleCollectionID->text();
    labels.fieldGear = chooser.lblFieldGearID->text();
    labels.gearConfiguration = chooser.lblGearConfiguration->text();
    labels.sampleTransport = chooser.lblSampleTransport->text();
    labels.projectId = chooser.lblProjectID->text();
    labels.depthUnits = chooser.lblDepthUnits->text();
    return c;
}

}  // namespace

// lblRow is made but never placed in the layout. It holds the 0-based first data row that
// columnMapping reads, while lblRowVis shows the 1-based row.
void frmImportFileDisplay::buildRowSelection()
{
    frameRowSelection = makePanel(this, QStringLiteral("frameRowSelection"), QStringLiteral("Row Selection"));
    Label15 = makeLabel(frameRowSelection, QStringLiteral("Label15"), QStringLiteral("Click FIRST ROW of actual data"));
    lblRow = makeLabel(frameRowSelection, QStringLiteral("lblRow"), QString(), false);
    lblRowVis = makeLabel(frameRowSelection, QStringLiteral("lblRowVis"));
    lblRowVis->setMinimumWidth(40);
    // The grid click handler turns this Continue on once lblRowVis holds a row.
    cmdRowContinue = makeButton(frameRowSelection, QStringLiteral("cmdRowContinue"), QStringLiteral("Continue =>"), false);
    cmdRowIdBack = makeButton(frameRowSelection, QStringLiteral("cmdRowIdBack"), QStringLiteral("<= Back"));
    // Convert is turned on by cmdRowContinue_Click and turned off again by Back and by
    // endColumnChoice.
    cmdFormatConfirm = makeButton(frameRowSelection, QStringLiteral("cmdFormatConfirm"), QStringLiteral("Convert"), false);
    cmdFormatConfirm->setFont(boldFont(cmdFormatConfirm, true));
    auto* layout = new QHBoxLayout(frameRowSelection);
    layout->addWidget(Label15);
    layout->addWidget(lblRowVis);
    layout->addWidget(cmdRowIdBack);
    layout->addWidget(cmdRowContinue);
    layout->addWidget(cmdFormatConfirm);
    layout->addStretch();
    body()->addWidget(frameRowSelection);
}

// Clearing the selected category makes later grid clicks match no category and not the first-row
// category either, so the chosen row and columns stay as they are.
void frmImportFileDisplay::cmdRowContinue_Click()
{
    lblSelectedCategory->clear();
    MSFlexVantirIN->setHighLight(MSFlexGrid::HighLight::Never);
    frameConfiguration->hide();
    cmdFormatConfirm->setEnabled(true);
}

// Back returns to Column Selections, where grid clicks pick columns again instead of rows.
void frmImportFileDisplay::cmdRowIdBack_Click()
{
    // Convert waits for a first data row chosen after this.
    cmdFormatConfirm->setEnabled(false);
    frameCategoryResults->show();
    frameRowSelection->hide();
    MSFlexVantirIN->setSelectionMode(MSFlexGrid::SelectionMode::ByColumn);
}

// The conversion runs in order: the panels are hidden, the input is gathered from this screen and
// the preferences, records are started beside the output file, and the grid is converted under a
// busy pointer. The records are committed only when the conversion succeeded. Host paths in any
// error are turned back into drive paths before the closing panel shows.
void frmImportFileDisplay::cmdFormatConfirm_Click()
{
    frameCategoryResults->hide();
    frameRowSelection->hide();
    frameSameSelections->hide();
    const frmPreferences& chooser = forms.frmPreferences();

    KovConversionInput input;
    input.columnCount = MSFlexVantirIN->Cols();
    input.mapping = columnMapping(*this);
    // The filler may be empty, since Skip keeps whatever the box holds.
    input.activityIdFiller = txtActivityID->text();
    input.configuration = configuration(*this, chooser);
    // The details file is the preferences' selected file inside the characteristics folder. It is
    // kept as a drive path for messages and passed to the conversion as a host path.
    const QString detailsDrivePath = joinDrivePath(marrowfen::characteristicsFolder, chooser.lblSelectedFile->text());
    input.detailsFilePath = forms.host(detailsDrivePath);
    const QString outputDrivePath = txtSave->text();

    // The records go beside the output file and take its place once all are written.
    QString reason;
    // On success this gives the path the conversion writes to. On failure reason is filled and
    // nothing is converted.
    const std::optional<QString> records = outputFile_.startRecords(forms.host(outputDrivePath), &reason);
    if (!records) {
        // showConversionEnd then asks outputFile_ to abandon, which decides the sentence about the
        // earlier file.
        showConversionEnd(QStringLiteral("The KOV import file %1 could not be written: %2 No record was written.")
                              .arg(outputDrivePath, asSentence(reason)));
        return;
    }
    // The conversion writes to the records path, not to the final output path.
    input.outputPath = *records;

    KovConversionResult result;
    {
        // busy is scoped to this block, so it ends before the closing panel is shown.
        const BusyPointer busy;
        // The conversion rewrites cells of the rows it has read; the grid is told once.
        MSFlexVantirIN->changeCells([&](FlexTable& grid) {
            // The grid handed in is used only inside this lambda, so input.grid must not be kept
            // past it.
            input.grid = &grid;
            result = convertToKov(input, &grid);
        });
    }

    // A failed conversion skips the commit. A failed commit turns a successful conversion into a
    // failure.
    if (result.ok && !outputFile_.commit(&reason)) {
        result.ok = false;
        result.error = QStringLiteral("The KOV import file %1 could not be put in place: %2 No record was written.")
                           .arg(outputDrivePath, asSentence(reason));
    }
    // The conversion knows files by their host paths; the user by their drive letters.
    QString failure = result.ok ? QString() : result.error;
    // On success failure is empty and the replacements change nothing. Otherwise, for example, a
    // mention of the records path becomes the name typed in txtSave.
    failure.replace(input.detailsFilePath, detailsDrivePath).replace(*records, outputDrivePath);
    showConversionEnd(failure);
}

// On failure outputFile_ is abandoned. If abandoning succeeds, the new file was not created. If it
// fails while an earlier file is being replaced, that file keeps its old contents. In any other
// case no sentence about the file is added.
void frmImportFileDisplay::showConversionEnd(const QString& failure)
{
    QString fate;
    if (!failure.isEmpty()) {
        if (outputFile_.abandon())
            fate = QStringLiteral(" The file %1 was not created.").arg(txtSave->text());
        else if (outputFile_.replacing())
            fate = QStringLiteral(" The file %1 keeps what it held before.").arg(txtSave->text());
    }
    // Only a file that was made is named as the converted file.
    lblConvertedFile->setText(failure.isEmpty() ? txtSave->text() : QString());
    // The list of converted files is refreshed so a file just made appears in it.
    fileConvertedFiles->Refresh();
    frameConverted->show();
    QString closing = failure.isEmpty() ? convertedMessage : QStringLiteral("Was NOT converted. ") + failure + fate;
    // Columns left out were left out of the file whether or not it converted.
    if (!leftOutColumnsNotice_.isEmpty())
        closing += QLatin1Char(' ') + leftOutColumnsNotice_;
    lblConverted->setText(closing);
    frameOutputFile->hide();
}

// The file name and the message each span the three columns. The two options and Confirm share the
// row below.
void frmImportFileDisplay::buildClosingPanel()
{
    frameConverted = makePanel(this, QStringLiteral("frameConverted"), QStringLiteral("Confirmation Of Converted File"));
    lblConvertedFile = makeLabel(frameConverted, QStringLiteral("lblConvertedFile"));
    lblConverted = makeLabel(frameConverted, QStringLiteral("lblConverted"));
    lblConverted->setWordWrap(true);
    optAnotherFile = makeOption(frameConverted, QStringLiteral("optAnotherFile"), QStringLiteral("Convert Another File"));
    optQuit = makeOption(frameConverted, QStringLiteral("optQuit"), QStringLiteral("Quit"));
    cmdConfirm = makeButton(frameConverted, QStringLiteral("cmdConfirm"), QStringLiteral("Confirm"), false);
    auto* layout = new QGridLayout(frameConverted);
    layout->addWidget(lblConvertedFile, 0, 0, 1, 3);
    layout->addWidget(lblConverted, 1, 0, 1, 3);
    layout->addWidget(optAnotherFile, 2, 0);
    layout->addWidget(optQuit, 2, 1);
    layout->addWidget(cmdConfirm, 2, 2);
    body()->addWidget(frameConverted);
}


// Either option turns Confirm on. cmdConfirm_Click turns it off again before acting.
void frmImportFileDisplay::optAnotherFile_Click() { cmdConfirm->setEnabled(true); }

void frmImportFileDisplay::optQuit_Click() { cmdConfirm->setEnabled(true); }

// Confirm goes off first and stays off until an option is clicked again. With neither option
// checked, nothing else happens.
void frmImportFileDisplay::cmdConfirm_Click()
{
    cmdConfirm->setEnabled(false);
    if (optAnotherFile->isChecked())
        ResetForAnotherFile();
    else if (optQuit->isChecked())
        ResetToStart(*this);
}

void frmImportFileDisplay::cmdDetails_Click() { forms.frmConfigurationDisplay().showConfiguration(); }

// This screen passes itself as the screen to hide when returning to the start.
void frmImportFileDisplay::ResetToStart(Form& callingScreen) { forms.ResetToStart(callingScreen); }

void frmImportFileDisplay::ResetForAnotherFile() { forms.ResetForAnotherFile(); }
