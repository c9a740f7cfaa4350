// The conversion screen's output file: "File Management", with the converted files, the
// overwrite question, deleting a converted file and the name of the new one.
#include "conversion/frmImportFileDisplay.h"

#include "configuration/frmPreferences.h"
#include "conversion/frmImportFileDisplay_internal.h"
#include "core/files/hostfiles.h"
#include "core/files/textfile.h"
#include "core/kov/outputname.h"
#include "flow/forms.h"
#include "platform/controls.h"
#include "platform/filelists.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>

using namespace importfiledisplay;

// "File Management": the converted files, the overwrite question and the
// name box where the user gives another output name.
void frmImportFileDisplay::buildOutputPanels()
{
    frameOutputFile = makePanel(this, QStringLiteral("frameOutputFile"), QStringLiteral("File Management"));
    lblConvertedFiles = makeLabel(frameOutputFile, QStringLiteral("lblConvertedFiles"), QStringLiteral("Existing Converted Files"));
    fileConvertedFiles = new FileListBox(frameOutputFile, QStringLiteral("fileConvertedFiles"), forms.paths());
    fileConvertedFiles->setPattern(QStringLiteral("*.txt*"));
    fileConvertedFiles->setMaximumHeight(110);
    lblDeletedFile = makeLabel(frameOutputFile, QStringLiteral("lblDeletedFile"));
    cmdExistingFileDelete = makeButton(frameOutputFile, QStringLiteral("cmdExistingFileDelete"), QStringLiteral("Delete"), false);
    lblSaveName = makeLabel(frameOutputFile, QStringLiteral("lblSaveName"), QStringLiteral("Name Of New Converted File:"));
    txtSave = makeTextBox(frameOutputFile, QStringLiteral("txtSave"));
    lblKovOutputName = makeLabel(frameOutputFile, QStringLiteral("lblKovOutputName"),
                                 QStringLiteral("For a KOV configuration the converted file takes the data file's name. "
                                                "Answer Yes to replace the file, Delete it in the list, or Exit and "
                                                "choose another data file."),
                                 false);
    lblKovOutputName->setWordWrap(true);

    frameExistingFile = makePanel(frameOutputFile, QStringLiteral("frameExistingFile"), QString());
    lblAlreadyExists = makeLabel(frameExistingFile, QStringLiteral("lblAlreadyExists"),
                                 QStringLiteral("A file with this name already exists, do you want to overwrite it?"));
    cmdOverwriteYes = makeButton(frameExistingFile, QStringLiteral("cmdOverwriteYes"), QStringLiteral("Yes"));
    cmdOverwriteNo = makeButton(frameExistingFile, QStringLiteral("cmdOverwriteNo"), QStringLiteral("No"));
    questionRow(frameExistingFile, {lblAlreadyExists, cmdOverwriteYes, cmdOverwriteNo});

    frameKillFileConfirm = makePanel(frameOutputFile, QStringLiteral("frameKillFileConfirm"), QString());
    lblKillFileConfirm = makeLabel(frameKillFileConfirm, QStringLiteral("lblKillFileConfirm"), QStringLiteral("Are you sure?"));
    cmdKillYes = makeButton(frameKillFileConfirm, QStringLiteral("cmdKillYes"), QStringLiteral("Yes"));
    cmdKillNo = makeButton(frameKillFileConfirm, QStringLiteral("cmdKillNo"), QStringLiteral("No"));
    questionRow(frameKillFileConfirm, {lblKillFileConfirm, cmdKillYes, cmdKillNo});

    auto* layout = new QGridLayout(frameOutputFile);
    layout->addWidget(lblConvertedFiles, 0, 0);
    layout->addWidget(fileConvertedFiles, 1, 0, 3, 1);
    layout->addWidget(lblDeletedFile, 4, 0);
    layout->addWidget(cmdExistingFileDelete, 4, 1);
    layout->addWidget(frameExistingFile, 0, 1, 1, 2);
    layout->addWidget(frameKillFileConfirm, 1, 1, 1, 2);
    layout->addWidget(lblSaveName, 2, 1);
    layout->addWidget(txtSave, 2, 2);
    layout->addWidget(lblKovOutputName, 2, 1, 2, 2);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(2, 2);
    body()->addWidget(frameOutputFile);
}

QString frmImportFileDisplay::kovOutHostFolder() const
{
    return forms.host(marrowfen::kovOutFilesFolder);
}

void frmImportFileDisplay::txtSave_Change()
{
    outputFile_.forget();
    if (!txtSave->text().isEmpty()) {
        cmdSave->setEnabled(true);
        cmdExistingFileDelete->setEnabled(false);
        frameExistingFile->hide();
        lblDeletedFile->clear();
        fileConvertedFiles->clearSelection();
    } else {
        cmdSave->setEnabled(false);
        frameExistingFile->hide();
    }
}

void frmImportFileDisplay::txtSave_Click()
{
    killConfirmsOverwrite_ = false;
    cmdExistingFileDelete->setEnabled(false);
    frameExistingFile->hide();
    lblDeletedFile->clear();
    fileConvertedFiles->clearSelection();
}

void frmImportFileDisplay::cmdSave_Click()
{
    if (lblStationVis->text().isEmpty()) {
        frameSameSelections->hide();
        cmdFormatConfirm->setEnabled(false);
    }
    // On the KOV road the output name is always the default one.
    if (forms.frmPreferences().optKov->isChecked() && txtSave->text() != lblSelectedFile->text())
        txtSave->setText(lblSelectedFile->text());

    const QString name = nameInFolder(txtSave->text(), marrowfen::kovOutFilesFolder);
    const QString problem = bareFileNameProblem(name);
    if (!problem.isEmpty()) {
        showNotice(QStringLiteral("The converted file cannot be named so. ") + problem);
        return;
    }
    const QString outputPath = joinDrivePath(marrowfen::kovOutFilesFolder, name);
    if (txtSave->text() != outputPath)
        txtSave->setText(outputPath);

    // A file the user agreed to replace keeps its bytes until Convert has written the new ones.
    const QString entry = matchingFolderEntry(kovOutHostFolder(), name);
    const bool replacing = !entry.isEmpty() && outputFile_.replaceAgreed(QDir(kovOutHostFolder()).filePath(entry));
    if (!entry.isEmpty() && !replacing) {
        offerOutputName();
        frameOutputFile->show();
        frameExistingFile->show();
        return;
    }
    if (!replacing && !createEmptyOutputFile(outputPath))
        return;
    clearNotice();
    cmdSave->setEnabled(false);
    lblDeletedFile->clear();
    fileConvertedFiles->Refresh();

    frameActivity->show();
    txtActivityID->setFocus();
    cmdActivityContinue->setEnabled(false);

    frameCategoryResults->hide();
    frameOutputFile->hide();
    frameImportedFile->show();
    MSFlexVantirIN->setSelectionMode(MSFlexGrid::SelectionMode::ByColumn);
}

bool frmImportFileDisplay::createEmptyOutputFile(const QString& drivePath)
{
    QString reason;
    if (!outputFile_.createEmpty(forms.host(drivePath), &reason)) {
        showNotice(QStringLiteral("The converted file %1 could not be created: %2").arg(drivePath, asSentence(reason)));
        return false;
    }
    return true;
}

void frmImportFileDisplay::cmdOverwriteYes_Click()
{
    // Name the folder's own entry, which may differ from the output name in letter case.
    const QString name = nameInFolder(txtSave->text(), marrowfen::kovOutFilesFolder);
    const QString entry = matchingFolderEntry(kovOutHostFolder(), name);
    lblDeletedFile->setText(joinDrivePath(marrowfen::kovOutFilesFolder, entry.isEmpty() ? name : entry));
    // The file to delete is the output file now, not one picked in the list.
    fileConvertedFiles->clearSelection();
    fileToDelete_ = entry.isEmpty() ? QByteArray() : QFile::encodeName(QDir(kovOutHostFolder()).filePath(entry));
    killConfirmsOverwrite_ = true;
    frameKillFileConfirm->show();
}

bool frmImportFileDisplay::outputTakesTheDataFileName() const
{
    return forms.frmPreferences().optKov->isChecked();
}

// The name box only where a typed name is used; for a KOV configuration, what the user can do.
void frmImportFileDisplay::offerOutputName()
{
    const bool fixedName = outputTakesTheDataFileName();
    lblSaveName->setVisible(!fixedName);
    txtSave->setVisible(!fixedName);
    lblKovOutputName->setVisible(fixedName);
}

void frmImportFileDisplay::cmdOverwriteNo_Click()
{
    frameExistingFile->hide();
    // No other name can be given: Continue stays to ask again once the file is deleted or is to go.
    if (outputTakesTheDataFileName())
        return;
    cmdSave->setEnabled(false);
    txtSave->clear();
}

void frmImportFileDisplay::fileConvertedFiles_Click()
{
    killConfirmsOverwrite_ = false;
    cmdSave->setEnabled(outputTakesTheDataFileName());
    cmdExistingFileDelete->setEnabled(false);
    lblDeletedFile->setText(joinDrivePath(kovOutFolderOnLabels, fileConvertedFiles->FileName()));
    fileToDelete_ = fileConvertedFiles->ChosenHostPath();
    cmdExistingFileDelete->setEnabled(true);
}

void frmImportFileDisplay::cmdExistingFileDelete_Click()
{
    killConfirmsOverwrite_ = false;
    frameKillFileConfirm->show();
    cmdExistingFileDelete->setEnabled(false);
}

void frmImportFileDisplay::cmdKillYes_Click()
{
    // Both writers of the label keep the host file it names: a shown name may not lead back to it.
    if (killConfirmsOverwrite_) {
        // Overwriting waits for Convert: until then the old file stays whole.
        killConfirmsOverwrite_ = false;
        if (!fileToDelete_.isEmpty())
            outputFile_.agreeToReplace(QFile::decodeName(fileToDelete_));
    } else if (QString error = QStringLiteral("it was not found");
               fileToDelete_.isEmpty() || lblDeletedFile->text().isEmpty() || !removeHostFile(fileToDelete_, &error)) {
        showNotice(QStringLiteral("The converted file %1 could not be deleted: %2").arg(lblDeletedFile->text(), asSentence(error)));
        fileConvertedFiles->Refresh();
        return;
    }
    clearNotice();
    frameKillFileConfirm->hide();
    frameExistingFile->hide();
    fileConvertedFiles->Refresh();
}

void frmImportFileDisplay::cmdKillNo_Click() { frameKillFileConfirm->hide(); }
