// New, replaced and deleted Defaults files.

#include "characteristics/frmCharSource.h"
#include "characteristics/frmCharacteristicDetails.h"
#include "characteristics/frmCharacteristics.h"
#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesSampleOption.h"
#include "configuration/frmPreferencesSamples.h"
#include "configuration/frmPreferencesSettings.h"
#include "core/configuration/configurationfiles.h"
#include "core/database/logoncheck.h"
#include "core/database/vantirqueries.h"
#include "core/files/marrowfenfolders.h"
#include "core/files/textfile.h"
#include "core/kov/outputname.h"
#include "flow/forms.h"
#include "platform/boundgrid.h"
#include "platform/controls.h"
#include "platform/filelists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// The Defaults file name a typed name gives, as the existence check compares it.
QString comparableName(const QString& name) { return trimBlanks(name) + QStringLiteral(".txt"); }

bool sameFileName(const QString& entry, const QString& wanted)
{
    return trimBlanks(entry).compare(wanted, Qt::CaseInsensitive) == 0;
}
}  // namespace

bool frmPreferences::acceptTypedName()
{
    // Its files are named as the trimmed name with ".txt".
    QString problem = bareFileNameProblem(trimBlanks(txtFileName->text()), u".txt");
    // The name is written into the configuration's files, which hold Windows-1252 only.
    if (problem.isEmpty())
        problem = lineValueProblem(txtFileName->text());
    if (!problem.isEmpty()) {
        showNotice(QStringLiteral("The configuration was not created. %1").arg(problem));
        return false;
    }
    // The name is trimmed once, so the file, its later rewriting and the labels all agree.
    const QString trimmed = trimBlanks(txtFileName->text());
    if (trimmed != txtFileName->text())
        txtFileName->setText(trimmed);
    return true;
}

QStringList frmPreferences::filesNamed(const QString& name) const
{
    const QString wanted = comparableName(name);
    QStringList found;
    const QDir folder(forms.host(marrowfen::preferencesFolder));
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden))
        if (sameFileName(entry, wanted))
            found << entry;
    return found;
}

// A new name starts the steps from nothing, so no value of an abandoned road is written under it.
void frmPreferences::startFromNothing()
{
    forms.emptySettingsSteps();
    clearAll({lblOrganization, lblActivityType, lblActivityCategory, lblMedium});
}

bool frmPreferences::configurationExists(const QString& name) const
{
    const QString wanted = comparableName(name);
    for (int i = 0; i < filePreferences->ListCount(); ++i)
        if (sameFileName(filePreferences->List(i), wanted))
            return true;
    // A file written since the list was last refreshed must not be emptied without a question.
    for (const QString& entry : filesNamed(name))
        if (QFileInfo(preferencesPath(entry)).size() > 0)
            return true;
    return false;
}

bool frmPreferences::removeDefaultsFileSettled(const std::function<QString()>& entry, QString* earlierSave)
{
    const WriteResult removed = removeDefaultsFile(forms.paths(), entry, earlierSave);
    showNotice(*earlierSave);
    if (!removed.ok)
        appendNotice(removed.error);
    return removed.ok;
}

void frmPreferences::cmdNewFileSave_Click()
{
    clearNotice();
    if (!acceptTypedName())
        return;
    const QString name = txtFileName->text();
    const bool exists = configurationExists(name);
    if (exists)
        frameFileExistsWarning->show();
    setValue(chkEdit, 0);
    if (exists) {
        forms.frmPreferencesSettings().fillTimeZones();
        return;
    }

    QFile file(preferencesPath(name + QStringLiteral(".txt")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        showNotice(QStringLiteral("The configuration file \"%1.txt\" could not be created: %2")
                       .arg(name, file.errorString()));
        return;
    }
    file.close();

    auto& settings = forms.frmPreferencesSettings();
    settings.fillTimeZones();
    startFromNothing();  // hides the activity panel too
    forms.frmPreferencesSamples().showConfigurationName(name);
    forms.frmPreferencesSampleOption().showConfigurationName(name);
    forms.frmCharSource().showConfigurationName(name);
    forms.frmCharacteristics().showConfigurationName(name);
    forms.frmCharacteristicDetails().showConfigurationName(name);
    hide();
    settings.openForNewConfiguration(name);
}

void frmPreferences::cmdReplaceNo_Click()
{
    frameFileExistsWarning->hide();
    frameConfirm->hide();
    cmdNewFileSave->setEnabled(false);
    txtFileName->clear();
    txtFileName->setFocus();
}

void frmPreferences::cmdReplaceYes_Click() { frameConfirm->show(); }

void frmPreferences::cmdNo_Click() { frameConfirm->hide(); }

void frmPreferences::cmdYes_Click()
{
    clearNotice();
    if (!acceptTypedName())
        return;
    const QString name = txtFileName->text();
    // The logon is proven before anything is deleted, so a failed check loses no file.
    bool loggedOn = false;
    {
        BusyPointer busy;
        const LogonSession& session = forms.logonSession();
        loggedOn = logonCheckWithSelect(session.user(), session.password(), sql::organizationIds, session.dataSource());
    }
    if (!loggedOn) {
        showNotice(QStringLiteral("The logon to Vantir could not be checked again, so \"%1.txt\" was not replaced. "
                                  "Check the connection to the database and answer Yes again.")
                       .arg(name));
        return;
    }
    // One file is replaced: the one named as typed, else the one whose name differs only in case.
    QString earlierSave;
    const bool removed = removeDefaultsFileSettled(
        [&] { return matchingFolderEntry(forms.host(marrowfen::preferencesFolder), comparableName(name)); },
        &earlierSave);
    filePreferences->Refresh();
    if (!removed)
        return;
    startFromNothing();
    auto& settings = forms.frmPreferencesSettings();
    hide();
    settings.show();
    settings.showConfigurationName(name);
    settings.appendNotice(earlierSave);
    clearNotice();
}

void frmPreferences::cmdDelete_Click()
{
    frameConfirmDelete->show();
    setValue(chkEdit, 0);
}

void frmPreferences::cmdFileDeleteNo_Click() { frameConfirmDelete->hide(); }

QString frmPreferences::listedEntry(const QString& fileName) const
{
    QString caseVariant;
    for (int i = 0; i < filePreferences->ListCount(); ++i) {
        const QString entry = filePreferences->List(i);
        if (entry == fileName)
            return entry;
        if (caseVariant.isEmpty() && entry.compare(fileName, Qt::CaseInsensitive) == 0)
            caseVariant = entry;
    }
    return caseVariant;
}

void frmPreferences::cmdFileDeleteYes_Click()
{
    QString earlierSave;
    if (!removeDefaultsFileSettled([this] { return listedEntry(lblSelectedFile->text()); }, &earlierSave))
        return;
    filePreferences->Refresh();
    frameConfirmDelete->hide();
    frameView->hide();
    lblSelectedFile->clear();
}
