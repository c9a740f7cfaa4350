/*
 * Builds a form holding a single label, lblOrganization, with no handlers.
 */
#include "conversion/frmImportContinue.h"

#include "flow/forms.h"
#include "platform/controls.h"

#include <QVBoxLayout>

frmImportContinue::frmImportContinue(Forms& forms)
    : Form(forms, {QStringLiteral("frmImportContinue"), QStringLiteral("Select Characteristic Group"),
                   Form::Texture::None, true, QString()})
{
    lblOrganization = makeLabel(this, QStringLiteral("lblOrganization"));
    body()->addWidget(lblOrganization);
    body()->addStretch(1);
}
