#include "characteristics/frmSubjectTaxon.h"

#include "core/database/vantirqueries.h"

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
    return sql::taxaLike;
}

// With no name list here, the rows of the reference name are the ones translated.
void frmSubjectTaxon::acceptRule(const QString& accepted)
{
    translateRows(lblSelectedCharacteristic->text(), accepted);
}
