/*
 * Help window with one text browser filling its body; showFile loads a text file into it and
 * brings it forward, and Exit only hides it, so the same window is reused.
 */
#include "shared/frmHelp.h"

#include "core/files/textfile.h"
#include "flow/forms.h"

#include <QTextBrowser>
#include <QVBoxLayout>

frmHelp::frmHelp(Forms& forms)
    : Form(forms, {QStringLiteral("frmHelp"), QStringLiteral("Marrowfen Help"), Texture::None, false, QString(),
                   false})
{
    txtHelp = new QTextBrowser(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    body()->addWidget(txtHelp, 1);
    letBodyFill();
}

void frmHelp::showFile(const QString& helpFile)
{
    // Reloads only for another file, named without regard to case, or for a hidden window;
    // otherwise the shown text is kept.
    if (helpFile.compare(shownFile_, Qt::CaseInsensitive) != 0 || isHidden()) {
        shownFile_ = helpFile;
        const auto lines = readTextLines(forms.host(helpFile));
        if (lines)
            txtHelp->setPlainText(lines->join(QLatin1Char('\n')));
        else
            txtHelp->setPlainText(QStringLiteral("The help file %1 could not be opened.").arg(helpFile));
        setWindowTitle(QStringLiteral("Marrowfen Help - ") + driveFileName(helpFile));
    }
    show();
    raise();
}

void frmHelp::mnuExit_Click() { hide(); }
