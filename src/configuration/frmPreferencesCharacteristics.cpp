/*
 * A form with one label for the habitat definition: the constructor adds it to the body empty, and
 * the two methods set its text or empty it.
 */
#include "configuration/frmPreferencesCharacteristics.h"

#include "flow/forms.h"
#include "platform/controls.h"

#include <QVBoxLayout>

frmPreferencesCharacteristics::frmPreferencesCharacteristics(Forms& forms)
    : Form(forms, {QStringLiteral("frmPreferencesCharacteristics"), QStringLiteral("frmPreferencesCharacteristics"), Form::Texture::None, true,
                   QStringLiteral("")})
{
    lblChar = makeLabel(this, QStringLiteral("lblChar"), QString(), false);
    body()->addWidget(lblChar);
}

void frmPreferencesCharacteristics::clearHabitatDefinition()
{
    lblChar->clear();
}

void frmPreferencesCharacteristics::showHabitatDefinition(const QString& definition)
{
    lblChar->setText(definition);
}
