// Saving the details file, and leaving the screen back to the translation or the configuration editor.

#include "characteristics/frmCharacteristicDetails.h"

#include "characteristics/frmCharSource.h"
#include "characteristics/frmCharacteristics.h"
#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesSampleOption.h"
#include "conversion/frmImportFileDisplay.h"
#include "core/characteristics/detailsfile.h"
#include "core/files/textfile.h"
#include "core/kov/outputname.h"
#include "flow/forms.h"
#include "mainwindow/frmStart.h"
#include "platform/controls.h"
#include "platform/flexgrid.h"
#include "shared/defaultsview.h"

#include <QMenu>
#include <QSignalBlocker>

void frmCharacteristicDetails::cmdSave_Click()
{
    clearNotice();
    const MSFlexGrid& grid = *MSFlexDetails;
    for (int row = firstDataRow; row < grid.Rows(); ++row) {
        const bool named = !trimBlanks(grid.TextMatrix(row, 0)).isEmpty();
        frameSaveConfirm->setVisible(named);
        frameError->setVisible(!named);
        if (named)
            return;
    }
}

QList<CharacteristicDetails> frmCharacteristicDetails::detailsRows() const
{
    const MSFlexGrid& grid = *MSFlexDetails;
    QList<CharacteristicDetails> rows;
    rows.reserve(grid.Rows());
    for (int row = firstDataRow; row < grid.Rows(); ++row) {
        CharacteristicDetails details;
        for (int column = 0; column < CharacteristicDetails::fieldCount; ++column)
            details.field(column) = grid.TextMatrix(row, column);
        rows.append(details);
    }
    return rows;
}

QString frmCharacteristicDetails::detailsFileName() const
{
    const frmPreferences& chooser = forms.frmPreferences();
    if (!chooser.txtFileName->text().isEmpty())
        return chooser.txtFileName->text() + QStringLiteral(".txt");
    if (!chooser.lblSelectedFile->text().isEmpty())
        return lblFileName->text();
    return {};
}

void frmCharacteristicDetails::cmdYes_Click()
{
    clearNotice();
    setValue(chkBack, 0);
    forms.frmStart().offerMenusAgain();

    // The grid as it stands now, not as it stood at Save.
    const QList<CharacteristicDetails> rows = detailsRows();
    const QString name = detailsFileName();
    frameSaveConfirm->hide();
    // A save that fails stays on this screen with the reason, so that the details are not lost.
    if (name.isEmpty()) {
        showNotice(QStringLiteral("The characteristic details were not saved: no configuration name is known."));
        return;
    }
    if (const QString problem = bareFileNameProblem(name); !problem.isEmpty()) {
        showNotice(QStringLiteral("The characteristic details were not saved: %1").arg(problem));
        return;
    }
    const QString drivePath = detailsFileDrivePath(name);
    const WriteResult written = writeCharacteristicDetailsFile(forms.host(drivePath), rows);
    if (!written.ok) {
        showNotice(QStringLiteral("The characteristic details were not saved in %1: %2").arg(drivePath, written.error));
        return;
    }

    lblFraction->clear();
    const bool procedureTab = value(chkProc) == 1;
    forms.frmImportFileDisplay().ResetToStart(*this);
    // The procedure tab stays chosen across a save; its panels stay hidden until the screen is built again.
    if (procedureTab) {
        const QSignalBlocker quiet(chkProc);
        setValue(chkProc, 1);
    }
}

void frmCharacteristicDetails::cmdNo_Click() { frameSaveConfirm->hide(); }

void frmCharacteristicDetails::cmdClose_Click() { frameError->hide(); }

void frmCharacteristicDetails::mnuExit_Click()
{
    if (value(forms.frmPreferences().chkEdit) == 1) {
        hide();
        forms.frmPreferencesSampleOption().show();
        return;
    }
    hide();
    frmCharacteristics& translation = forms.frmCharacteristics();
    translation.show();
    translation.offerNext();
    // Next then keeps the details already set while it rebuilds the names.
    forms.frmCharSource().keepDetailsOnNext();
}
