#include "logger/frmLogger.h"

#include "characteristics/panelrows.h"
#include "platform/boundgrid.h"
#include "platform/controls.h"
#include "platform/datacontrol.h"

#include <QHBoxLayout>
#include <QListWidget>

frmLogger::frmLogger(Forms& forms)
    : Form(forms, {QStringLiteral("frmLogger"), QStringLiteral("Automatic Data Loggers"), Form::Texture::A, false,
                   QStringLiteral("c:\\marrowfen\\MARROWFEN.HLP")})
{
    buildQuestion();
    buildChoices();
    buildSummary();
    cmdContinue = makeButton(this, QStringLiteral("cmdContinue"), QStringLiteral("Continue =>"), false);
    auto* next = new QHBoxLayout;
    next->addStretch(1);
    next->addWidget(cmdContinue);
    body()->addLayout(next);
    resize(820, 640);
}

void frmLogger::buildQuestion()
{
    frameImport = makePanel(this, QStringLiteral("frameImport"), QString(), true);
    cmdYes = makeButton(frameImport, QStringLiteral("cmdYes"), QStringLiteral("Yes"));
    cmdNo = makeButton(frameImport, QStringLiteral("cmdNo"), QStringLiteral("No"));
    addRow(new QVBoxLayout(frameImport),
           {fixedText(frameImport, QStringLiteral("Convert This File To Vantir Format?")), cmdYes, cmdNo});
    body()->addWidget(frameImport);

    lblLoggerDetails = makeLabel(this, QStringLiteral("lblLoggerDetails"), QStringLiteral("Logger Details"));
    lstDetails = new QListWidget(this);
    lstDetails->setObjectName(QStringLiteral("lstDetails"));
    lstDetails->setMaximumHeight(100);
    body()->addWidget(lblLoggerDetails);
    body()->addWidget(lstDetails);

    frameNote = makePanel(this, QStringLiteral("frameNote"), QString(), true);
    lblNote = makeLabel(frameNote, QStringLiteral("lblNote"),
                        QStringLiteral("Data Logger Files Must Be Loaded Into Vantir With The 'Batch Update' Function In "
                                       "The Vantir Data Entry Module.  See 'Help\" For Details."));
    lblNote->setWordWrap(true);
    (new QVBoxLayout(frameNote))->addWidget(lblNote);
    body()->addWidget(frameNote);

    lblSelectedFile = makeLabel(this, QStringLiteral("lblSelectedFile"));
    addRow(body(), {fixedText(this, QStringLiteral("Selected File Name:")), lblSelectedFile});
}

void frmLogger::buildChoices()
{
    frameDetails = makePanel(this, QStringLiteral("frameDetails"),
                             QStringLiteral("Organization/Log File Name/Installation IDSelection"));
    AdodcOrganization = new DataControl(this, QStringLiteral("AdodcOrganization"));
    MSHFlexOrganization = new MSHFlexGrid(frameDetails, QStringLiteral("MSHFlexOrganization"));
    MSHFlexOrganization->setDataSource(AdodcOrganization);
    lblInstallationLabel = makeLabel(frameDetails, QStringLiteral("lblInstallationLabel"),
                                     QStringLiteral("Installation ID:"), false);
    AdodcADL = new DataControl(this, QStringLiteral("AdodcADL"));
    MSHFlexADL = new MSHFlexGrid(frameDetails, QStringLiteral("MSHFlexADL"));
    MSHFlexADL->setDataSource(AdodcADL);
    MSHFlexADL->setVisible(false);
    lblLogFileLabel = makeLabel(frameDetails, QStringLiteral("lblLogFileLabel"), QStringLiteral("Log File Name:"), false);
    AdodcLogFile = new DataControl(this, QStringLiteral("AdodcLogFile"));
    MSHFlexLogFile = new MSHFlexGrid(frameDetails, QStringLiteral("MSHFlexLogFile"));
    MSHFlexLogFile->setDataSource(AdodcLogFile);
    MSHFlexLogFile->setVisible(false);
    cmdBack = makeButton(frameDetails, QStringLiteral("cmdBack"), QStringLiteral("<= Back"));

    auto* column = new QVBoxLayout(frameDetails);
    column->addWidget(fixedText(frameDetails, QStringLiteral("Select Organization:")));
    column->addWidget(MSHFlexOrganization);
    column->addWidget(lblInstallationLabel);
    column->addWidget(MSHFlexADL);
    column->addWidget(lblLogFileLabel);
    column->addWidget(MSHFlexLogFile);
    addRow(column, {cmdBack});
    body()->addWidget(frameDetails, 1);
}

void frmLogger::buildSummary()
{
    FrameDetailsDisplay = makePanel(this, QStringLiteral("FrameDetailsDisplay"), QString());
    lblOrganization = makeLabel(FrameDetailsDisplay, QStringLiteral("lblOrganization"));
    lblOrganizationName = makeLabel(FrameDetailsDisplay, QStringLiteral("lblOrganizationName"));
    lblInstallationID = makeLabel(FrameDetailsDisplay, QStringLiteral("lblInstallationID"));
    lblLogFile = makeLabel(FrameDetailsDisplay, QStringLiteral("lblLogFile"));
    auto* column = new QVBoxLayout(FrameDetailsDisplay);
    addRow(column, {fixedText(FrameDetailsDisplay, QStringLiteral("Organization:")), lblOrganization, lblOrganizationName});
    addRow(column, {fixedText(FrameDetailsDisplay, QStringLiteral("Installation ID:")), lblInstallationID});
    addRow(column, {fixedText(FrameDetailsDisplay, QStringLiteral("Log File Name:")), lblLogFile});
    body()->addWidget(FrameDetailsDisplay);
}

void frmLogger::Form_Load()
{
    MSHFlexOrganization->setColumnLayout({{QStringLiteral("ORG_ID"), 1800}, {QStringLiteral("NAME"), 3000}});
    MSHFlexADL->setColumnLayout({{QStringLiteral("ID_CODE"), 1000},
                                 {QStringLiteral("SERIAL_NUMBER"), 2000},
                                 {QStringLiteral("MODEL")},
                                 {QStringLiteral("MAKE")},
                                 {QStringLiteral("KVRADL_ORG_ID")}});
    MSHFlexLogFile->setColumnLayout({{QStringLiteral("LOG_FILE_NAME")},
                                     {QStringLiteral("START_DATE")},
                                     {QStringLiteral("STOP_DATE")},
                                     {QStringLiteral("KVRADL_IS_NUMBER")},
                                     {QStringLiteral("KVRADL_ORG_ID")},
                                     {QStringLiteral("KVROPPRD_IS_NUMBER")},
                                     {QStringLiteral("KVROPPRD_ORG_ID")}});
}
