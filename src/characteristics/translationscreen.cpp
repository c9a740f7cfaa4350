#include "characteristics/translationscreen.h"

#include "characteristics/panelrows.h"
#include "platform/controls.h"
#include "platform/datacombo.h"
#include "platform/datacontrol.h"
#include "platform/flexgrid.h"

#include <QHBoxLayout>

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
}

void TranslationScreen::buildTable(const Texts& texts)
{
    frameInstructions = makePanel(this, QStringLiteral("frameInstructions"), QString(), true);
    addNotice(frameInstructions, texts.instructions);
    tableArea_->addWidget(frameInstructions);

    MSFlexChar = new MSFlexGrid(this, QStringLiteral("MSFlexChar"), 2, 2);
    MSFlexChar->setFixedRows(0);
    MSFlexChar->setFixedCols(0);
    auto* headings = new QHBoxLayout;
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
    lblSelectedCharacteristic = makeLabel(frameTranslate, QStringLiteral("lblSelectedCharacteristic"));
    cmdChange = makeButton(frameTranslate, QStringLiteral("cmdChange"), QStringLiteral("Translate To =>"), false);
    lblChange = makeLabel(frameTranslate, QStringLiteral("lblChange"));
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
