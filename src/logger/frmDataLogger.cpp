#include "logger/frmDataLogger.h"

#include "characteristics/panelrows.h"
#include "platform/boundgrid.h"
#include "platform/controls.h"
#include "platform/datacontrol.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>

frmDataLogger::frmDataLogger(Forms& forms)
    : Form(forms, {QStringLiteral("frmDataLogger"), QStringLiteral("Automatic Data Logger"), Form::Texture::A, true,
                   QString()})
{
    buildOrganizations();
    buildInstallation();
    buildGroups();
    AdodcLogger = new DataControl(this, QStringLiteral("AdodcLogger"));
    AdodcOperatingPeriod = new DataControl(this, QStringLiteral("AdodcOperatingPeriod"));
    resize(820, 680);
}

void frmDataLogger::buildOrganizations()
{
    frameOrganizations = makePanel(this, QStringLiteral("frameOrganizations"), QStringLiteral("Select Organization"), true);
    AdodcOrganization = new DataControl(this, QStringLiteral("AdodcOrganization"));
    MSHFlexOrganization = new MSHFlexGrid(frameOrganizations, QStringLiteral("MSHFlexOrganization"));
    MSHFlexOrganization->setDataSource(AdodcOrganization);
    lblOrganizationSelect = makeLabel(frameOrganizations, QStringLiteral("lblOrganizationSelect"));
    lblOrgName = makeLabel(frameOrganizations, QStringLiteral("lblOrgName"));
    cmdLoggerNext = makeButton(frameOrganizations, QStringLiteral("cmdLoggerNext"), QStringLiteral("Continue =>"), false);

    auto* column = new QVBoxLayout(frameOrganizations);
    column->addWidget(MSHFlexOrganization);
    QHBoxLayout* chosen = addRow(column, {lblOrganizationSelect, lblOrgName});
    chosen->addWidget(cmdLoggerNext);
    body()->addWidget(frameOrganizations, 1);
}

void frmDataLogger::buildInstallation()
{
    frameInstallation = makePanel(this, QStringLiteral("frameInstallation"),
                                  QStringLiteral("Enter Installation ID And Operating Period Log"));
    txtInstallationID = makeTextBox(frameInstallation, QStringLiteral("txtInstallationID"));
    txtOperatingPeriod = makeTextBox(frameInstallation, QStringLiteral("txtOperatingPeriod"));
    cmdCharContinue = makeButton(frameInstallation, QStringLiteral("cmdCharContinue"), QStringLiteral("Continue =>"),
                                 false, false);
    auto* grid = new QGridLayout(frameInstallation);
    grid->addWidget(fixedText(frameInstallation, QStringLiteral("Installation ID:")), 0, 0);
    grid->addWidget(txtInstallationID, 0, 1);
    grid->addWidget(fixedText(frameInstallation, QStringLiteral("Operating Period:")), 1, 0);
    grid->addWidget(txtOperatingPeriod, 1, 1);
    grid->addWidget(cmdCharContinue, 1, 2);
    grid->setColumnStretch(3, 1);
    body()->addWidget(frameInstallation);
}

void frmDataLogger::buildGroups()
{
    frameCharacteristicGroup =
        makePanel(this, QStringLiteral("frameCharacteristicGroup"), QStringLiteral("Select Characteristic Group"));
    AdodcGroups = new DataControl(this, QStringLiteral("AdodcGroups"));
    MSHFlexGroups = new MSHFlexGrid(frameCharacteristicGroup, QStringLiteral("MSHFlexGroups"));
    MSHFlexGroups->setDataSource(AdodcGroups);
    lblGroupName = makeLabel(frameCharacteristicGroup, QStringLiteral("lblGroupName"));
    AdodcChars = new DataControl(this, QStringLiteral("AdodcChars"));
    MSHFlexContents = new MSHFlexGrid(frameCharacteristicGroup, QStringLiteral("MSHFlexContents"));
    MSHFlexContents->setDataSource(AdodcChars);
    cmdConvertContinue =
        makeButton(frameCharacteristicGroup, QStringLiteral("cmdConvertContinue"), QStringLiteral("Continue =>"), false);
    lstFinalOut = new QListWidget(frameCharacteristicGroup);
    lstFinalOut->setObjectName(QStringLiteral("lstFinalOut"));
    lstFinalOut->setVisible(false);

    auto* column = new QVBoxLayout(frameCharacteristicGroup);
    column->addLayout(captionRow(frameCharacteristicGroup, {"Group ID", "Group Name"}));
    column->addWidget(MSHFlexGroups);
    addRow(column, {lblGroupName});
    column->addWidget(fixedText(frameCharacteristicGroup, QStringLiteral("Characteristics In Selected Group")));
    column->addLayout(captionRow(frameCharacteristicGroup, {"Row ID", "Display Name", "Units", "Fraction"}));
    column->addWidget(MSHFlexContents);
    column->addWidget(lstFinalOut);
    auto* next = new QHBoxLayout;
    next->addStretch(1);
    next->addWidget(cmdConvertContinue);
    column->addLayout(next);
    body()->addWidget(frameCharacteristicGroup, 1);
}

void frmDataLogger::Form_Load()
{
    MSHFlexOrganization->setColumnLayout({{QStringLiteral("ORG_ID"), 1500}, {QStringLiteral("NAME"), 4500}});
    MSHFlexGroups->setColumnLayout({{QStringLiteral("ID_CODE"), 1500},
                                    {QStringLiteral("NAME"), 4000},
                                    {QStringLiteral("KVRCHGRP_ORG_ID")},
                                    {QStringLiteral("FLD_ACT_TYPE_NM")}});
    MSHFlexContents->setColumnLayout({{QStringLiteral("ROW_ID"), 1500},
                                      {QStringLiteral("DISPLAY_NAME"), 3000},
                                      {QStringLiteral("UOM_NAME"), 1000},
                                      {QStringLiteral("SMPL_FRAC_TYPE_NM"), 1200}});
}
