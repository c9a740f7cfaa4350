#include "conversion/frmImportContinue.h"

#include "platform/controls.h"

frmImportContinue::frmImportContinue(Forms& forms)
    : Form(forms, {QStringLiteral("frmImportContinue"), QStringLiteral("Select Characteristic Group"),
                   Form::Texture::None, false, QString()})
{
    lblOrganization = makeLabel(this, QStringLiteral("lblOrganization"));
    body()->addWidget(lblOrganization);
    body()->addStretch(1);
}
