/*
 * Runs the characteristics translation screen. The found headings fill both a single-selection
 * list and the translation table, with a taxa search filter beside them. A name picked from the
 * table or from the list becomes the selected name, and selectedFromList_ records which, so that
 * acceptRule compares the table's rows in the matching form and marks translated list entries with
 * "*". Next builds the details screen from the table and moves to it, while Exit returns to the
 * file chooser. Other screens call in to load headings, show names read from a details file, hide
 * the translation panels or offer Next again.
 */
#include "characteristics/frmCharacteristics.h"

#include "characteristics/frmCharSource.h"
#include "characteristics/frmCharacteristicDetails.h"
#include "conversion/frmImportFileDisplay.h"
#include "core/database/vantirqueries.h"
#include "core/files/marrowfenfolders.h"
#include "core/files/textfile.h"
#include "flow/forms.h"
#include "platform/controls.h"
#include "platform/listbox.h"

#include <QHBoxLayout>
#include <QListWidget>

frmCharacteristics::frmCharacteristics(Forms& forms)
    : TranslationScreen(forms,
                        {QStringLiteral("frmCharacteristics"), QStringLiteral("Characteristics Translation"),
                         Form::Texture::A, false, marrowfen::helpFile},
                        {QStringLiteral("Select Each Characteristic In Turn From The List Below."),
                         QStringLiteral("Translate to Vantir Characteristic Name")})
{
    auto* names = new ListBox(this, QStringLiteral("lstCharacteristics"));
    lstCharacteristics = names;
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
    connect(names, &ListBox::Click, this, [this] { lstCharacteristics_Click(); });
}

void frmCharacteristics::Form_Load()
{
    TranslationScreen::Form_Load();
    setCursor(Qt::ArrowCursor);
}

QString frmCharacteristics::matchesStatement() const
{
    return sql::characteristicsLike;
}

bool frmCharacteristics::searchShortcut(const QString& text)
{
    // Only the exact text "PH" takes this shortcut; it sets the translation to "pH" at once and
    // offers Change and Display.
    if (text != QLatin1String("PH"))
        return false;
    lblChange->setText(QStringLiteral("pH"));
    frameTranslate->setVisible(true);
    cmdChange->setEnabled(true);
    cmdDisplay->setEnabled(true);
    return true;
}

void frmCharacteristics::tableRowPicked(const QString& name)
{
    lblCharacteristics->setText(name);
    // Marks the pick as coming from the table, so acceptRule compares the table's rows as found;
    // the taxa filter goes back to excluding taxa, with its panel hidden.
    selectedFromList_ = false;
    lstCharacteristics->clearSelection();
    frameTaxa->setVisible(false);
    setValue(chkNoTaxa, 1);
    setValue(chkTaxa, 0);
}

void frmCharacteristics::lstCharacteristics_Click()
{
    const QListWidgetItem* entry = lstCharacteristics->currentItem();
    // A click that leaves no selected current item does nothing.
    if (!entry || !entry->isSelected())
        return;
    // A pick like one from the table, so that what the screen names is what Yes translates;
    // "Search" stays as it was.
    const QString name = listedName(entry->text());
    startTranslating(name);
    lblCharacteristics->setText(name);
    selectedFromList_ = true;
    // The table's selection is cleared so that only the list's pick stands.
    MSFlexChar->clearSelection();
    frameOptions->setVisible(true);
}

QString frmCharacteristics::listedName(const QString& entryText)
{
    // Trimmed and upper-cased, so "Nitrate" and "NITRATE" name the same entry.
    return trimBlanks(entryText).toUpper();
}

// The table's rows are compared as the selected name was taken: as found after a pick from the
// table, upper-cased after a pick from the list. An entry is marked only when the rows of its
// own name took the translation, so the list never shows a name done that the table lacks.
void frmCharacteristics::acceptRule(const QString& accepted)
{
    const QString selected = lblCharacteristics->text();
    const QSet<QString> translated =
        translateRows(selected, accepted, selectedFromList_ ? NameForm::UpperCased : NameForm::AsFound);
    for (int i = 0; i < lstCharacteristics->count(); ++i) {
        QListWidgetItem* entry = lstCharacteristics->item(i);
        // An entry is marked when its upper-cased name equals the selected name and its trimmed
        // text is in the set translateRows returned; it is then renamed to "*" plus the accepted
        // name.
        if (listedName(entry->text()) == selected && translated.contains(trimBlanks(entry->text())))
            entry->setText(QLatin1Char('*') + accepted);
    }
}

void frmCharacteristics::chkNoTaxa_Click()
{
    // Ticking the exclude box unticks the taxa-only box and offers Display and the options.
    if (value(chkNoTaxa) == 1) {
        setValue(chkTaxa, 0);
        cmdDisplay->setEnabled(true);
        frameOptions->setVisible(true);
    }
    // With neither box ticked, Display and the options go away.
    if (value(chkNoTaxa) == 0 && value(chkTaxa) == 0) {
        cmdDisplay->setEnabled(false);
        frameOptions->setVisible(false);
    }
}

// Builds the details screen and moves on to it; a failure stays here with its notice.
void frmCharacteristics::cmdNext_Click()
{
    clearNotice();
    auto& details = forms.frmCharacteristicDetails();
    QString error;
    // On failure the notice shows here and the details screen stays hidden.
    if (!details.buildDetailsScreen(*MSFlexChar, &error)) {
        showNotice(error);
        return;
    }
    hide();
    details.show();
}

void frmCharacteristics::mnuExit_Click()
{
    hide();
    forms.frmCharSource().returnToFileChooser();
    forms.frmImportFileDisplay().hideCharacteristicColumn();
}

// --- Steps of other screens ---------------------------------------------------

void frmCharacteristics::showCharacteristicNames(const QList<CharacteristicDetails>& rows)
{
    const int count = static_cast<int>(rows.size());
    // Shrinking to zero first drops every old row before the new count is set; an empty list
    // leaves no rows.
    MSFlexChar->setRows(0);
    MSFlexChar->setRows(count);
    for (int i = 0; i < count; ++i)
        MSFlexChar->setTextMatrix(i, 0, rows.at(i).name);
}

void frmCharacteristics::hideTranslationPanels()
{
    for (QGroupBox* panel : {frameAutoTranslate, frameMatch, frameTranslate})
        panel->setVisible(false);
}

void frmCharacteristics::openWithHeadings(Form& callingScreen, const QStringList& headings, bool fullHandOver)
{
    lstCharacteristics->clear();
    MSFlexChar->Clear();
    lstCharacteristics->addItems(headings);
    MSFlexChar->setRows(0);
    // Only a full hand-over empties the details screen, and it does so before this screen is
    // shown.
    if (fullHandOver)
        forms.frmCharacteristicDetails().clearDetails();
    for (const QString& heading : headings)
        MSFlexChar->AddItem(heading);
    callingScreen.hide();
    show();
    // A partial hand-over stops here, so no pH translation is filled in.
    if (!fullHandOver)
        return;
    for (int row = 0; row < MSFlexChar->Rows(); ++row) {
        const QString name = trimBlanks(MSFlexChar->TextMatrix(row, 0));
        // Only these three spellings get "pH" in the translation column; "Ph" is left
        // untranslated.
        if (name == QLatin1String("pH") || name == QLatin1String("ph") || name == QLatin1String("PH"))
            MSFlexChar->setTextMatrix(row, 1, QStringLiteral("pH"));
    }
}

void frmCharacteristics::offerNext()
{
    // The details screen's Exit calls this so that Next can be pressed again.
    cmdNext->setEnabled(true);
}

void frmCharacteristics::showConfigurationName(const QString& name)
{
    lblFile->setText(name);
}
