#include "characteristics/frmSubjectTaxon.h"

#include <QLabel>

frmSubjectTaxon::frmSubjectTaxon(Forms& forms)
    : TranslationScreen(forms,
                        {QStringLiteral("frmSubjectTaxon"), QStringLiteral("Subject Taxon Translation"),
                         Form::Texture::A, false, QString()},
                        {QStringLiteral("Select Each Taxon Name In Turn From The List Below."),
                         QStringLiteral("Translate to Vantir Taxon Name")})
{
}

QString frmSubjectTaxon::matchesStatement() const
{
    return QStringLiteral("Select Distinct search_name, display_name, d_scr_type_cd From kvrchar "
                          "Where d_scr_type_cd = 'TAXA' And search_name Like ?");
}

// With no name list here, the rows of the reference name are the ones translated.
void frmSubjectTaxon::acceptRule(const QString& accepted)
{
    translateRows(lblSelectedCharacteristic->text(), accepted);
}
