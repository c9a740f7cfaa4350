/*
 * Builds the screen that both translation screens share and runs its translation cycle. A pick in
 * the table makes its column 0 name the reference name and opens the search. Search runs the
 * subclass's matches query with the text as a LIKE pattern and fills the matches list. When the
 * match shown is the reference name itself, it is accepted at once; otherwise the user picks a
 * match, presses "Translate To =>", then Yes or No. Subclasses supply the query and acceptRule,
 * and may hook searchShortcut, tableRowPicked and referenceUpperCased; translateRows is the helper
 * that writes column 1.
 */
#include "characteristics/translationscreen.h"

#include "core/database/datacontrol.h"
#include "core/files/textfile.h"
#include "flow/forms.h"
#include "platform/controls.h"
#include "platform/datacombo.h"
#include "platform/flexgrid.h"
#include "platform/panelrows.h"
#include "platform/valuelabel.h"
#include "shared/lookupquery.h"

#include <QHBoxLayout>

// The two layouts must exist before the build steps, which add their panels to them;
// connectHandlers comes last because it connects the widgets those steps create.
TranslationScreen::TranslationScreen(Forms& forms, const Form::Style& style, const Texts& texts)
    : Form(forms, style)
{
    auto* sides = new QHBoxLayout;
    tableArea_ = new QVBoxLayout;
    panelArea_ = new QVBoxLayout;
    sides->addLayout(tableArea_, 1);
    sides->addLayout(panelArea_, 1);
    body()->addLayout(sides, 1);

    buildTable(texts);
    buildSearch();
    buildTranslate(texts);

    frameAutoTranslate = makePanel(this, QStringLiteral("frameAutoTranslate"), QString());
    addNotice(frameAutoTranslate, QStringLiteral("Automatic Translation Performed"));
    panelArea_->addWidget(frameAutoTranslate);
    panelArea_->addStretch(1);

    cmdNext = makeButton(this, QStringLiteral("cmdNext"), QStringLiteral("Next =>"));
    auto* next = new QHBoxLayout;
    next->addStretch(1);
    next->addWidget(cmdNext);
    body()->addLayout(next);
    resize(900, 600);

    connectHandlers();
}

void TranslationScreen::connectHandlers()
{
    connect(MSFlexChar, &MSFlexGrid::Click, this, [this] { MSFlexChar_Click(); });
    onClick(cmdDisplay, [this] { cmdDisplay_Click(); });
    connect(cmbCharacteristics, &DataCombo::Click, this, [this] { cmbCharacteristics_Click(); });
    onClick(cmdChange, [this] { cmdChange_Click(); });
    onClick(cmdYes, [this] { cmdYes_Click(); });
    onClick(cmdNo, [this] { cmdNo_Click(); });
    // cmdNext_Click is virtual, so the lambda reaches a subclass's override.
    onClick(cmdNext, [this] { cmdNext_Click(); });
}

void TranslationScreen::buildTable(const Texts& texts)
{
    frameInstructions = makePanel(this, QStringLiteral("frameInstructions"), QString(), true);
    addNotice(frameInstructions, texts.instructions);
    tableArea_->addWidget(frameInstructions);

    MSFlexChar = new MSFlexGrid(this, QStringLiteral("MSFlexChar"), 2, 2);
    // With no fixed rows or columns, row 0 is a data row: the pick check and translateRows both
    // count rows from 0.
    MSFlexChar->setFixedRows(0);
    MSFlexChar->setFixedCols(0);
    // A click picks the name to translate.
    MSFlexChar->setClickKind(MSFlexGrid::ClickKind::RecordsChoice);
    auto* headings = new QHBoxLayout;
    // Heading stretches of 1 and 2 follow the 2000 and 4000 column widths set in Form_Load.
    headings->addWidget(fixedText(this, QStringLiteral("Original Name")), 1);
    headings->addWidget(fixedText(this, QStringLiteral("Translate To:")), 2);
    tableArea_->addLayout(headings);
    tableArea_->addWidget(MSFlexChar, 1);
}

void TranslationScreen::buildSearch()
{
    frameFile = makePanel(this, QStringLiteral("frameFile"), QString(), true);
    lblFile = makeLabel(frameFile, QStringLiteral("lblFile"));
    addRow(new QVBoxLayout(frameFile), {fixedText(frameFile, QStringLiteral("Configuration File Name:")), lblFile});
    panelArea_->addWidget(frameFile);

    frameOptions = makePanel(this, QStringLiteral("frameOptions"), QStringLiteral("Enter Search String"));
    txtCharacteristic = makeTextBox(frameOptions, QStringLiteral("txtCharacteristic"));
    cmdDisplay = makeButton(frameOptions, QStringLiteral("cmdDisplay"), QStringLiteral("Search"), false);
    auto* options = new QVBoxLayout(frameOptions);
    QHBoxLayout* search = addRow(options, {fixedText(frameOptions, QStringLiteral("Search On =>")), txtCharacteristic,
                                           cmdDisplay});
    search->setStretchFactor(txtCharacteristic, 1);
    options->addWidget(wrappedText(
        frameOptions, QStringLiteral("Type In A Search String Then Click \"Search\" To See Matches From Vantir.")));
    panelArea_->addWidget(frameOptions);

    frameMatch = makePanel(this, QStringLiteral("frameMatch"), QStringLiteral("Search Characteristic Name Matches"));
    AdodcCharacteristics = new DataControl(this, QStringLiteral("AdodcCharacteristics"));
    cmbCharacteristics = new DataCombo(frameMatch, QStringLiteral("cmbCharacteristics"));
    cmbCharacteristics->setDataSource(AdodcCharacteristics);
    cmbCharacteristics->setListField(QStringLiteral("DISPLAY_NAME"));
    cmbCharacteristics->setBoundColumn(QStringLiteral("SEARCH_NAME"));
    auto* match = new QVBoxLayout(frameMatch);
    QHBoxLayout* matches = addRow(match, {fixedText(frameMatch, QStringLiteral("Matches =>")), cmbCharacteristics});
    matches->setStretchFactor(cmbCharacteristics, 1);
    match->addWidget(fixedText(frameMatch, QStringLiteral("Click appropriate match")));
    panelArea_->addWidget(frameMatch);
}

void TranslationScreen::buildTranslate(const Texts& texts)
{
    frameTranslate = makePanel(this, QStringLiteral("frameTranslate"), texts.translateCaption);
    lblSelectedCharacteristic = makeValueLabel(frameTranslate, QStringLiteral("lblSelectedCharacteristic"));
    cmdChange = makeButton(frameTranslate, QStringLiteral("cmdChange"), QStringLiteral("Translate To =>"), false);
    lblChange = makeValueLabel(frameTranslate, QStringLiteral("lblChange"));
    cmdYes = makeButton(frameTranslate, QStringLiteral("cmdYes"), QStringLiteral("Yes"), false);
    cmdNo = makeButton(frameTranslate, QStringLiteral("cmdNo"), QStringLiteral("No"), false);
    auto* translate = new QVBoxLayout(frameTranslate);
    addRow(translate, {fixedText(frameTranslate, QStringLiteral("Original Name =>")), lblSelectedCharacteristic});
    addRow(translate, {cmdChange, lblChange});
    addRow(translate, {fixedText(frameTranslate, QStringLiteral("Accept Change?")), cmdYes, cmdNo});
    panelArea_->addWidget(frameTranslate);
}

void TranslationScreen::Form_Load()
{
    MSFlexChar->setColWidth(0, 2000);
    MSFlexChar->setColWidth(1, 4000);
}

// ---- The translation cycle ----

void TranslationScreen::MSFlexChar_Click()
{
    // A click with a negative current row, or one past the last row, does nothing.
    if (MSFlexChar->Row() < 0 || MSFlexChar->Row() >= MSFlexChar->Rows())
        return;
    const QString name = trimBlanks(MSFlexChar->TextMatrix(MSFlexChar->Row(), 0));
    startTranslating(name);
    // The search opens only after a pick, so it always has a reference name to compare matches
    // with.
    cmdDisplay->setEnabled(true);
    frameOptions->setVisible(true);
    tableRowPicked(name);
}

// A new name to translate: what the search, the match and the translate panels held was for
// the name before.
void TranslationScreen::startTranslating(const QString& name)
{
    for (QGroupBox* panel : {frameMatch, frameTranslate, frameAutoTranslate})
        panel->setVisible(false);
    txtCharacteristic->setText(name);
    lblSelectedCharacteristic->setText(name);
    lblChange->clear();
    // The match text is cleared so that no match found for the previous name is taken for this
    // one.
    cmbCharacteristics->setText(QString());
}

void TranslationScreen::cmdDisplay_Click()
{
    // The box itself is upper-cased, then trimmed for the query: " ph " becomes " PH " in the box
    // and "%PH%" as the pattern.
    txtCharacteristic->setText(txtCharacteristic->text().toUpper());
    const QString text = trimBlanks(txtCharacteristic->text());
    // A shortcut that handles the text ends Search with no query, leaving the panels and
    // "Translate To =>" as they were.
    if (searchShortcut(text))
        return;

    // "Translate To =>" is disabled while the query runs, and put back as it was if nothing is
    // found.
    const bool translateWasEnabled = cmdChange->isEnabled();
    cmdChange->setEnabled(false);
    bool found = false;
    {
        // The busy pointer lives only for the query, so it is gone before the panels change.
        const BusyPointer busy;
        found = RunLookupQuery(forms, *AdodcCharacteristics, matchesStatement(),
                               {QLatin1Char('%') + text + QLatin1Char('%')}, LogonBlanks::Trimmed);
    }
    if (!found) {
        // The query's own notice tells why; the screen stays as it was.
        cmdChange->setEnabled(translateWasEnabled);
        return;
    }
    cmbCharacteristics->Refresh();
    cmbCharacteristics->setVisible(true);
    // Example: reference "PH" with matches "PH FIELD" and "PH": the list opens on "PH", which is
    // the reference name, so the name is translated with no question; had only "PH FIELD" matched,
    // the match panel would open for a choice.
    showFirstMatch();

    if (isReferenceName(cmbCharacteristics->Text()))
        translateAutomatically();
    else
        frameMatch->setVisible(true);
}

// The matches come in no order, so the list opens on the match that is the name being
// translated when there is one, else on the first match.
void TranslationScreen::showFirstMatch()
{
    if (cmbCharacteristics->count() == 0)
        return;
    // Index 0 is kept when no match is the reference name; when several are, the first equal match
    // wins.
    int shown = 0;
    for (int i = 0; i < cmbCharacteristics->count(); ++i) {
        if (isReferenceName(cmbCharacteristics->itemText(i))) {
            shown = i;
            break;
        }
    }
    cmbCharacteristics->setText(cmbCharacteristics->itemText(shown));
}

// A match is the reference name itself as the name was picked: as found from the table,
// upper-cased from a name list.
bool TranslationScreen::isReferenceName(const QString& match) const
{
    const QString name = trimBlanks(match);
    // Only the match is upper-cased, after trimming: picked from a list, reference "PH" equals
    // match " pH "; picked from the table, reference "pH" does not equal match "PH".
    return (referenceUpperCased() ? name.toUpper() : name) == trimBlanks(lblSelectedCharacteristic->text());
}

void TranslationScreen::translateAutomatically()
{
    lblChange->setText(cmbCharacteristics->Text());
    frameMatch->setVisible(false);
    frameTranslate->setVisible(false);
    frameAutoTranslate->setVisible(true);
    acceptRule(acceptedName());
    cmdNext->setEnabled(true);
    cmdYes->setEnabled(false);
    cmdNo->setEnabled(false);
}

void TranslationScreen::cmbCharacteristics_Click()
{
    // The translate panel shows the choice with "Translate To =>" enabled; Yes and No stay closed
    // until that button is pressed.
    lblChange->setText(cmbCharacteristics->Text());
    cmdChange->setEnabled(true);
    frameTranslate->setVisible(true);
}

void TranslationScreen::cmdChange_Click()
{
    // "Translate To =>" stays disabled until No, so Yes and No are the only way on.
    cmdYes->setEnabled(true);
    cmdNo->setEnabled(true);
    cmdChange->setEnabled(false);
}

void TranslationScreen::cmdYes_Click()
{
    acceptRule(acceptedName());
    cmdNext->setEnabled(true);
    cmdYes->setEnabled(false);
    cmdNo->setEnabled(false);
}

void TranslationScreen::cmdNo_Click()
{
    cmdYes->setEnabled(false);
    cmdNo->setEnabled(false);
    cmdChange->setEnabled(true);
}

// The chosen name, not the list's current row: a search run again after "Translate To =>" lists
// other matches while the screen still names the one chosen.
QString TranslationScreen::acceptedName() const
{
    return trimBlanks(lblChange->text());
}

QSet<QString> TranslationScreen::translateRows(const QString& name, const QString& accepted, NameForm form)
{
    // Only the name is trimmed; UpperCased upper-cases the row's text and not the name, so the
    // name must already be upper-cased to match in that form.
    const QString wanted = trimBlanks(name);
    QSet<QString> translated;
    // Every row is scanned, so each duplicate row is translated; for example, with UpperCased and
    // name "PH", rows " pH" and "PH " both get the accepted name and the set returned is {"pH",
    // "PH"}.
    for (int row = 0; row < MSFlexChar->Rows(); ++row) {
        const QString found = trimBlanks(MSFlexChar->TextMatrix(row, 0));
        if ((form == NameForm::UpperCased ? found.toUpper() : found) != wanted)
            continue;
        MSFlexChar->setTextMatrix(row, 1, accepted);
        translated.insert(found);
    }
    return translated;
}
