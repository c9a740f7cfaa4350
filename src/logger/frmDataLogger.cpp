/*
 * Leads the user through a logger run's choices one panel at a time. Clicking an organization
 * fills its labels and enables the first Continue, which opens the installation panel and looks up
 * that organization's installations and groups. Typing both the installation and the operating
 * period enables the second Continue, which opens the group panel. Clicking a group loads its
 * characteristics and copies their row ids into the hidden lstFinalOut, and the last Continue
 * hands the typed heading to the results screen. That screen reads these choices back while
 * converting, and wipes them through clearChoices when a conversion ends.
 */
#include "logger/frmDataLogger.h"

#include "core/database/datacontrol.h"
#include "core/database/vantirqueries.h"
#include "core/files/textfile.h"
#include "flow/forms.h"
#include "logger/frmDataLoggerResults.h"
#include "mainwindow/frmStart.h"
#include "platform/boundgrid.h"
#include "platform/controls.h"
#include "platform/panelrows.h"
#include "platform/valuelabel.h"
#include "shared/lookupquery.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>

// The panels are built in the order they stack in the body, organizations on top. AdodcLogger
// receives the installations lookup in cmdLoggerNext_Click but is bound to no grid here.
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
    // Handlers are connected last, since every connection needs a widget that the build steps have
    // just created.
    connectHandlers();
}

void frmDataLogger::connectHandlers()
{
    connect(MSHFlexOrganization, &MSHFlexGrid::Click, this, [this] { MSHFlexOrganization_Click(); });
    onClick(cmdLoggerNext, [this] { cmdLoggerNext_Click(); });
    onChange(txtInstallationID, [this] { txtInstallationID_Change(); });
    onChange(txtOperatingPeriod, [this] { txtOperatingPeriod_Change(); });
    onClick(cmdCharContinue, [this] { cmdCharContinue_Click(); });
    connect(MSHFlexGroups, &MSHFlexGrid::Click, this, [this] { MSHFlexGroups_Click(); });
    onClick(cmdConvertContinue, [this] { cmdConvertContinue_Click(); });
}

void frmDataLogger::buildOrganizations()
{
    // Only this panel is made with the trailing true; the installation and group panels are shown
    // later by the Continue handlers.
    frameOrganizations = makePanel(this, QStringLiteral("frameOrganizations"), QStringLiteral("Select Organization"), true);
    AdodcOrganization = new DataControl(this, QStringLiteral("AdodcOrganization"));
    MSHFlexOrganization = new MSHFlexGrid(frameOrganizations, QStringLiteral("MSHFlexOrganization"));
    MSHFlexOrganization->setDataSource(AdodcOrganization);
    lblOrganizationSelect = makeValueLabel(frameOrganizations, QStringLiteral("lblOrganizationSelect"));
    lblOrgName = makeValueLabel(frameOrganizations, QStringLiteral("lblOrgName"));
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
    lblGroupName = makeValueLabel(frameCharacteristicGroup, QStringLiteral("lblGroupName"));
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
    // Each grid takes the layout stored under this screen's name and its own, with the listed
    // widths as the fallback; the groups and contents widths match their two and four caption
    // columns.
    MSHFlexOrganization->setColumnLayout(storedColumnLayout(u"frmDataLogger", u"MSHFlexOrganization", {1500, 4500}));
    MSHFlexGroups->setColumnLayout(storedColumnLayout(u"frmDataLogger", u"MSHFlexGroups", {1500, 4000}));
    MSHFlexContents->setColumnLayout(
        storedColumnLayout(u"frmDataLogger", u"MSHFlexContents", {1500, 3000, 1000, 1200}));
}

// Column 0 holds the organization id, which the lookups take as their parameter, and column 1
// holds its name. Picking another organization hides the later panels and disables the last
// Continue, so nothing chosen under the previous organization can be carried forward.
void frmDataLogger::MSHFlexOrganization_Click()
{
    lblOrganizationSelect->setText(trimBlanks(ChosenCell(*MSHFlexOrganization, 0)));
    lblOrgName->setText(trimBlanks(ChosenCell(*MSHFlexOrganization, 1)));
    cmdLoggerNext->setEnabled(true);
    frameInstallation->setVisible(false);
    frameCharacteristicGroup->setVisible(false);
    lblGroupName->clear();
    cmdConvertContinue->setEnabled(false);
}

void frmDataLogger::cmdLoggerNext_Click()
{
    frameInstallation->setVisible(true);
    // Without this button the group panel could never be reached.
    cmdCharContinue->setVisible(true);
    const QStringList organization = {lblOrganizationSelect->text()};
    // Both lookups take the organization id as their only parameter. If either fails, Continue
    // stays enabled so the step can be retried; it is disabled only when both succeed, until
    // another organization is clicked.
    if (!RunLookupQuery(forms, *AdodcLogger, sql::dataLoggerInstallations, organization))
        return;
    if (!RunLookupQuery(forms, *AdodcGroups, sql::dataLoggerGroups, organization))
        return;
    cmdLoggerNext->setEnabled(false);
}

// The group panel opens once both the installation and the operating period are typed.
void frmDataLogger::txtInstallationID_Change()
{
    // Text made only of blanks counts as empty: an ID of "12" with a period of three spaces leaves
    // Continue disabled.
    cmdCharContinue->setEnabled(!trimBlanks(txtInstallationID->text()).isEmpty()
                                && !trimBlanks(txtOperatingPeriod->text()).isEmpty());
}

// Both boxes share one rule, so a change in either rechecks both.
void frmDataLogger::txtOperatingPeriod_Change() { txtInstallationID_Change(); }

void frmDataLogger::cmdCharContinue_Click() { frameCharacteristicGroup->setVisible(true); }

void frmDataLogger::MSHFlexGroups_Click()
{
    MSHFlexGroups->setCol(0);
    // The group id goes, with the organization id, as the two parameters of the contents lookup.
    const QString group = ChosenCell(*MSHFlexGroups, 0);
    // A failed lookup keeps the group and its row ids together as they were.
    if (!RunLookupQuery(forms, *AdodcChars, sql::dataLoggerGroupContents, {lblOrganizationSelect->text(), group}))
        return;
    // Only a successful lookup updates the group label and shows the contents grid.
    lblGroupName->setText(group);
    MSHFlexContents->Refresh();
    MSHFlexContents->setVisible(true);

    // lstFinalOut is rebuilt from column 0 of each row from 1 on, in grid order: with Rows() of 4,
    // rows 1 to 3 give three row ids. The last Continue is enabled after the rebuild, even when
    // the group has no rows.
    lstFinalOut->clear();
    MSHFlexContents->setCol(0);
    for (int row = 1; row < MSHFlexContents->Rows(); ++row)
        lstFinalOut->addItem(MSHFlexContents->TextMatrix(row, 0));
    cmdConvertContinue->setEnabled(true);
}

void frmDataLogger::cmdConvertContinue_Click()
{
    // The choices stay on this screen after it hides, since convertLoggerGrid reads the
    // organization, group and row ids straight from it.
    frmDataLoggerResults& results = forms.frmDataLoggerResults();
    // The typed installation and operating period head the logger output file.
    results.takeHeading(txtInstallationID->text(), txtOperatingPeriod->text());
    hide();
    results.show();
}

// Exit leaves every choice in place; only clearChoices wipes them.
void frmDataLogger::mnuExit_Click()
{
    hide();
    forms.frmStart().show();
}

// --- Steps of other screens -------------------------------------------------------------------------

void frmDataLogger::listOrganizations()
{
    // The organization lookup takes no parameters; the grid is then refreshed to show what the
    // control holds.
    RunLookupQuery(forms, *AdodcOrganization, sql::organizationsUnordered, {});
    MSHFlexOrganization->Refresh();
}

// Called when a conversion ends: both later panels are hidden and both Continue buttons disabled,
// so the next run starts again from the organization grid.
void frmDataLogger::clearChoices()
{
    lblOrganizationSelect->clear();
    lblOrgName->clear();
    cmdLoggerNext->setEnabled(false);
    frameInstallation->setVisible(false);
    frameCharacteristicGroup->setVisible(false);
    lblGroupName->clear();
    cmdConvertContinue->setEnabled(false);
    lstFinalOut->clear();
}
