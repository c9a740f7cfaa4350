#include "logger/frmLoggerResults.h"

#include "characteristics/panelrows.h"
#include "platform/boundgrid.h"
#include "platform/controls.h"
#include "platform/datacontrol.h"
#include "platform/flexgrid.h"

#include <QGridLayout>

namespace {
constexpr int loggerColumns = 12;
}

frmLoggerResults::frmLoggerResults(Forms& forms)
    : Form(forms, {QStringLiteral("frmLoggerResults"), QStringLiteral("Data Logger Results"), Form::Texture::A, false,
                   QStringLiteral("c:\\marrowfen\\MARROWFEN.HLP")})
{
    buildGroups();
    buildConverted();

    MSFlexLog = new MSFlexGrid(this, QStringLiteral("MSFlexLog"), 0, loggerColumns);
    MSFlexLog->setFixedRows(0);
    MSFlexLog->setFixedCols(0);
    MSFlexLog->setVisible(false);
    body()->addWidget(MSFlexLog);

    onClick(chkYes, [this] { chkYes_Click(); });
    onClick(chkNo, [this] { chkNo_Click(); });
    resize(820, 640);
}

void frmLoggerResults::buildGroups()
{
    frameCharacteristicGroup =
        makePanel(this, QStringLiteral("frameCharacteristicGroup"), QStringLiteral("Characteristic Groups"), true);
    AdodcCharGroup = new DataControl(this, QStringLiteral("AdodcCharGroup"));
    MSHFlexCharGroup = new MSHFlexGrid(frameCharacteristicGroup, QStringLiteral("MSHFlexCharGroup"));
    MSHFlexCharGroup->setDataSource(AdodcCharGroup);
    MSHFlexCharGroup->setColumnLayout({{QStringLiteral("ID_CODE")},
                                       {QStringLiteral("NAME")},
                                       {QStringLiteral("KVRCHGRP_ORG_ID")},
                                       {QStringLiteral("FLD_ACT_TYPE_NM")}});
    lblCharGroup = makeLabel(frameCharacteristicGroup, QStringLiteral("lblCharGroup"));
    AdodcCharacteristics = new DataControl(this, QStringLiteral("AdodcCharacteristics"));
    MSHFlexChars = new MSHFlexGrid(frameCharacteristicGroup, QStringLiteral("MSHFlexChars"));
    MSHFlexChars->setDataSource(AdodcCharacteristics);
    MSHFlexChars->setVisible(false);
    cmdConvert = makeButton(frameCharacteristicGroup, QStringLiteral("cmdConvert"), QStringLiteral("Convert =>"));

    auto* column = new QVBoxLayout(frameCharacteristicGroup);
    column->addWidget(MSHFlexCharGroup);
    addRow(column, {fixedText(frameCharacteristicGroup, QStringLiteral("Characteristic Group:")), lblCharGroup});
    column->addWidget(fixedText(frameCharacteristicGroup, QStringLiteral("Characteristics:")));
    column->addLayout(captionRow(frameCharacteristicGroup, {"Row ID", "Name", "Units of Measure"}));
    column->addWidget(MSHFlexChars);
    auto* convert = new QHBoxLayout;
    convert->addStretch(1);
    convert->addWidget(cmdConvert);
    column->addLayout(convert);
    body()->addWidget(frameCharacteristicGroup, 1);
}

void frmLoggerResults::buildConverted()
{
    frameConverted = makePanel(this, QStringLiteral("frameConverted"), QStringLiteral("File Converted"));
    lblConvertedFile = makeLabel(frameConverted, QStringLiteral("lblConvertedFile"));
    chkYes = makeCheckBox(frameConverted, QStringLiteral("chkYes"), QStringLiteral("Import Another Data Logger File"));
    chkNo = makeCheckBox(frameConverted, QStringLiteral("chkNo"), QStringLiteral("Quit"));
    cmdContinue = makeButton(frameConverted, QStringLiteral("cmdContinue"), QStringLiteral("Continue =>"), false);

    auto* column = new QVBoxLayout(frameConverted);
    column->addWidget(lblConvertedFile);
    column->addWidget(wrappedText(frameConverted,
                                 QStringLiteral("This File Is Ready To Be Loaded Into Vantir.  Please Follow The "
                                                "Instructions In \"c:\\marrowfen\\loggerdocs.doc\" ")));
    addRow(column, {chkYes, chkNo, cmdContinue});
    body()->addWidget(frameConverted);
}

void frmLoggerResults::Form_Load()
{
    MSHFlexChars->setColumnLayout(
        {{QStringLiteral("ROW_ID"), 1800}, {QStringLiteral("DISPLAY_NAME"), 3200}, {QStringLiteral("UOM_NAME"), 2000}});
}

// Unticking a box runs these to no effect; what ticking one leads to comes
// with the group conversion.
void frmLoggerResults::chkYes_Click() {}
void frmLoggerResults::chkNo_Click() {}
