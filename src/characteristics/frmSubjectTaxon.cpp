#include "characteristics/frmSubjectTaxon.h"

frmSubjectTaxon::frmSubjectTaxon(Forms& forms)
    : TranslationScreen(forms,
                        {QStringLiteral("frmSubjectTaxon"), QStringLiteral("Subject Taxon Translation"),
                         Form::Texture::A, false, QString()},
                        {QStringLiteral("Select Each Taxon Name In Turn From The List Below."),
                         QStringLiteral("Translate to Vantir Taxon Name")})
{
}
