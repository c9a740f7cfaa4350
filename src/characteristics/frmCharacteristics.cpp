#include "characteristics/frmCharacteristics.h"

#include "platform/controls.h"

#include <QHBoxLayout>
#include <QListWidget>

frmCharacteristics::frmCharacteristics(Forms& forms)
    : TranslationScreen(forms,
                        {QStringLiteral("frmCharacteristics"), QStringLiteral("Characteristics Translation"),
                         Form::Texture::A, false, QStringLiteral("c:\\marrowfen\\MARROWFEN.HLP")},
                        {QStringLiteral("Select Each Characteristic In Turn From The List Below."),
                         QStringLiteral("Translate to Vantir Characteristic Name")})
{
    lstCharacteristics = new QListWidget(this);
    lstCharacteristics->setObjectName(QStringLiteral("lstCharacteristics"));
    lstCharacteristics->setSelectionMode(QAbstractItemView::SingleSelection);
    lstCharacteristics->setMaximumHeight(120);
    tableArea()->addWidget(lstCharacteristics);

    lblCharacteristics = makeLabel(this, QStringLiteral("lblCharacteristics"), QString(), false);
    tableArea()->addWidget(lblCharacteristics);

    frameTaxa = makePanel(this, QStringLiteral("frameTaxa"), QStringLiteral("Select Search Filter"));
    chkNoTaxa = makeCheckBox(frameTaxa, QStringLiteral("chkNoTaxa"), QStringLiteral("Exclude Taxa From Search"));
    chkTaxa = makeCheckBox(frameTaxa, QStringLiteral("chkTaxa"), QStringLiteral("Taxa Only Search"));
    auto* filters = new QHBoxLayout(frameTaxa);
    filters->addWidget(chkNoTaxa);
    filters->addWidget(chkTaxa);
    panelArea()->addWidget(frameTaxa);

    onClick(chkNoTaxa, [this] { chkNoTaxa_Click(); });
}

void frmCharacteristics::Form_Load()
{
    TranslationScreen::Form_Load();
    setCursor(Qt::ArrowCursor);
}

void frmCharacteristics::chkNoTaxa_Click()
{
    if (value(chkNoTaxa) == 1) {
        setValue(chkTaxa, 0);
        cmdDisplay->setEnabled(true);
        frameOptions->setVisible(true);
    }
    if (value(chkNoTaxa) == 0 && value(chkTaxa) == 0) {
        cmdDisplay->setEnabled(false);
        frameOptions->setVisible(false);
    }
}
