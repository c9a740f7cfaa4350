/*
 * Step two of a grab sample configuration is a chain of three picks: a sample collection
 * procedure, then a field gear of that procedure's gear type, then one of the organization's
 * configurations of that gear. Each pick is made in a list bound to its own DataControl. Each
 * click runs the next lookup and copies its choice into the display labels that step three's
 * heldSettings later reads. loadProcedures must run before the first list has rows. For an edited
 * configuration the entry panel is hidden and Keep or Change is offered instead. Continue and Keep
 * both fill step three through prepareStepThree.
 */
#include "configuration/frmPreferencesSamples.h"

#include "configuration/frmPreferencesSampleOption.h"
#include "configuration/frmPreferencesSettings.h"
#include "core/configuration/defaultsfile.h"
#include "core/database/datacontrol.h"
#include "core/database/vantirqueries.h"
#include "core/files/marrowfenfolders.h"
#include "core/files/textfile.h"
#include "flow/forms.h"
#include "platform/boundgrid.h"
#include "platform/controls.h"
#include "platform/valuelabel.h"
#include "shared/lookupquery.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
// Assigns the widths to columns 0, 1, 2 and so on in order, so three widths set the first three
// columns.
void setWidths(MSHFlexGrid* grid, std::initializer_list<int> widths)
{
    int col = 0;
    for (int width : widths)
        grid->setColWidth(col++, width);
}
}  // namespace

frmPreferencesSamples::frmPreferencesSamples(Forms& forms)
    : Form(forms, {QStringLiteral("frmPreferencesSamples"),
                   QStringLiteral("Setting Configuration File Sample Collection Procedures"), Form::Texture::A, false,
                   marrowfen::helpFile})
{
    buildNameAndDisplay();
    buildEntry();

    // The data controls are created after buildEntry, because the lists they are bound to must
    // already exist.
    FrameAdodc = makePanel(this, QStringLiteral("FrameAdodc"), QStringLiteral("adodc controls"));
    AdodcSampleCollection = new DataControl(this, QStringLiteral("AdodcSampleCollection"));
    AdodcGear = new DataControl(this, QStringLiteral("AdodcGear"));
    AdodcGearConfiguration = new DataControl(this, QStringLiteral("AdodcGearConfiguration"));
    MSHFlexSampleCollection->setDataSource(AdodcSampleCollection);
    MSHFlexGear->setDataSource(AdodcGear);
    MSHFlexGearConfiguration->setDataSource(AdodcGearConfiguration);
    body()->addWidget(FrameAdodc);

    resize(980, 700);
    connectHandlers();
}

void frmPreferencesSamples::buildNameAndDisplay()
{
    auto* nameRow = new QHBoxLayout;
    lblFileNameCaption = makeLabel(this, QStringLiteral("lblFileNameCaption"), QStringLiteral("Configuration File Name:"));
    lblFileName = makeLabel(this, QStringLiteral("lblFileName"));
    nameRow->addWidget(lblFileNameCaption);
    nameRow->addWidget(lblFileName, 1);
    body()->addLayout(nameRow);

    // Shows the chain's current choice in four value labels; Keep and Change under them appear
    // only for an edited configuration, through prepareForConfiguration.
    frameDisplay = makePanel(this, QStringLiteral("frameDisplay"),
                             QStringLiteral("Sample Collection Procedures And Field Gear Display"), true);
    lblSampleCollectionCaption = makeLabel(frameDisplay, QStringLiteral("lblSampleCollectionCaption"), QStringLiteral("Sample Collection ID:"));
    lblSampleCollectionProcedureID = makeValueLabel(frameDisplay, QStringLiteral("lblSampleCollectionProcedureID"));
    lblGearTypeCaption = makeLabel(frameDisplay, QStringLiteral("lblGearTypeCaption"), QStringLiteral("Gear Type:"));
    lblFieldGearID = makeValueLabel(frameDisplay, QStringLiteral("lblFieldGearID"));
    lblFieldGearIDCaption = makeLabel(frameDisplay, QStringLiteral("lblFieldGearIDCaption"), QStringLiteral("Field Gear ID:"));
    lblFieldGearIDSelected = makeValueLabel(frameDisplay, QStringLiteral("lblFieldGearIDSelected"));
    lblGearConfigurationCaption = makeLabel(frameDisplay, QStringLiteral("lblGearConfigurationCaption"), QStringLiteral("Gear Configuration ID:"));
    lblGearConfiguration = makeValueLabel(frameDisplay, QStringLiteral("lblGearConfiguration"));
    cmdChange = makeButton(frameDisplay, QStringLiteral("cmdChange"), QStringLiteral("Change =>"), true, false);
    cmdKeep = makeButton(frameDisplay, QStringLiteral("cmdKeep"), QStringLiteral("<= Keep"), true, false);

    auto* layout = new QGridLayout(frameDisplay);
    layout->addWidget(lblSampleCollectionCaption, 0, 0);
    layout->addWidget(lblSampleCollectionProcedureID, 0, 1);
    layout->addWidget(lblGearTypeCaption, 1, 0);
    layout->addWidget(lblFieldGearID, 1, 1);
    layout->addWidget(lblFieldGearIDCaption, 2, 0);
    layout->addWidget(lblFieldGearIDSelected, 2, 1);
    layout->addWidget(lblGearConfigurationCaption, 3, 0);
    layout->addWidget(lblGearConfiguration, 3, 1);
    layout->addWidget(cmdKeep, 4, 0);
    layout->addWidget(cmdChange, 4, 1, Qt::AlignLeft);
    layout->setColumnStretch(1, 1);
    body()->addWidget(frameDisplay);
}

void frmPreferencesSamples::buildEntry()
{
    frameSampleCollection = makePanel(this, QStringLiteral("frameSampleCollection"),
                                      QStringLiteral("Sample Collection Procedures And Field Gear Entry "));
    QWidget* p = frameSampleCollection;
    lblSampleCollectionList = makeLabel(p, QStringLiteral("lblSampleCollectionList"), QStringLiteral("Sample Collection Procedure ID:"));
    MSHFlexSampleCollection = new MSHFlexGrid(p, QStringLiteral("MSHFlexSampleCollection"));
    MSHFlexSampleCollection->setColumnLayout(
        storedColumnLayout(u"frmPreferencesSamples", u"MSHFlexSampleCollection", {1300, 3800, 3000}));
    lblFieldGear = makeLabel(p, QStringLiteral("lblFieldGear"), QStringLiteral("Field Gear:"), false);
    MSHFlexGear = new MSHFlexGrid(p, QStringLiteral("MSHFlexGear"));
    // This list shows its query's columns in SELECT order: the gear id first.
    MSHFlexGear->setColumnLayout(storedColumnLayout(u"frmPreferencesSamples", u"MSHFlexGear"));
    // The gear and configuration lists stay hidden until the chain reaches them.
    MSHFlexGear->hide();
    lblGearConfigurationList = makeLabel(p, QStringLiteral("lblGearConfigurationList"), QStringLiteral("Gear Configuration:"), false);
    MSHFlexGearConfiguration = new MSHFlexGrid(p, QStringLiteral("MSHFlexGearConfiguration"));
    MSHFlexGearConfiguration->setColumnLayout(
        storedColumnLayout(u"frmPreferencesSamples", u"MSHFlexGearConfiguration", {1300, 4000}));
    MSHFlexGearConfiguration->hide();
    // Shown in place of the configuration list when a gear has no configurations.
    frameGearConfigurationError = makePanel(p, QStringLiteral("frameGearConfigurationError"), QString());
    lblGearConfigurationError = makeLabel(frameGearConfigurationError, QStringLiteral("lblGearConfigurationError"),
                                          QStringLiteral("There are no configurations associated with this gear"));
    (new QVBoxLayout(frameGearConfigurationError))->addWidget(lblGearConfigurationError);
    lblGearDeploymentComments = makeLabel(p, QStringLiteral("lblGearDeploymentComments"), QStringLiteral("Gear Deployment Comments:"), false);
    txtGearDeploymentComments = makeTextBox(p, QStringLiteral("txtGearDeploymentComments"), false);
    cmdContinue = makeButton(p, QStringLiteral("cmdContinue"), QStringLiteral("Continue =>"), false);

    lstGearNumber = new QListWidget(p);
    lstGearNumber->setObjectName(QStringLiteral("lstGearNumber"));
    lstGearNumber->hide();
    lblGrab = makeLabel(p, QStringLiteral("lblGrab"), QString(), false);
    lblFieldGearConfigurationNumber = makeLabel(p, QStringLiteral("lblFieldGearConfigurationNumber"), QString(), false);

    // Captions sit in column 0, aligned to the top of their lists; column 1 holds the lists and
    // stretches.
    auto* layout = new QGridLayout(p);
    layout->addWidget(lblSampleCollectionList, 0, 0, Qt::AlignTop);
    layout->addWidget(MSHFlexSampleCollection, 0, 1);
    layout->addWidget(lblFieldGear, 1, 0, Qt::AlignTop);
    layout->addWidget(MSHFlexGear, 1, 1);
    layout->addWidget(lblGearConfigurationList, 2, 0, Qt::AlignTop);
    layout->addWidget(MSHFlexGearConfiguration, 2, 1);
    layout->addWidget(frameGearConfigurationError, 3, 1);
    layout->addWidget(lblGearDeploymentComments, 4, 0);
    layout->addWidget(txtGearDeploymentComments, 4, 1);
    layout->addWidget(cmdContinue, 5, 1, Qt::AlignRight);
    layout->addWidget(lstGearNumber, 6, 0);
    layout->addWidget(lblGrab, 6, 1);
    layout->addWidget(lblFieldGearConfigurationNumber, 6, 1);
    layout->setColumnStretch(1, 1);
    body()->addWidget(frameSampleCollection, 1);
}

void frmPreferencesSamples::connectHandlers()
{
    connect(MSHFlexSampleCollection, &MSHFlexGrid::Click, this, [this] { MSHFlexSampleCollection_Click(); });
    connect(MSHFlexGear, &MSHFlexGrid::Click, this, [this] { MSHFlexGear_Click(); });
    connect(MSHFlexGearConfiguration, &MSHFlexGrid::Click, this, [this] { MSHFlexGearConfiguration_Click(); });
    onClick(cmdChange, [this] { cmdChange_Click(); });
    onClick(cmdContinue, [this] { cmdContinue_Click(); });
    onClick(cmdKeep, [this] { cmdKeep_Click(); });
}

bool frmPreferencesSamples::loadProcedures()
{
    // Widths are reset before the query; the result is false when the lookup fails.
    setWidths(MSHFlexSampleCollection, {1300, 3800, 3000});
    BusyPointer busy;
    return RunLookupQuery(forms, *AdodcSampleCollection, sql::sampleCollectionProcedures,
                          {forms.frmPreferencesSettings().organizationParameter()});
}

// ---------------------------------------------------------------------------
// The chain: procedure, then gear of its type, then the organization's configuration of that gear.

void frmPreferencesSamples::MSHFlexSampleCollection_Click()
{
    if (!hasChosenRow(*MSHFlexSampleCollection))
        return;  // the heading row names no procedure
    // A new procedure invalidates everything after it. The comments, the four display labels and
    // the gear and configuration lists are reset, and Continue and Keep go off until the chain is
    // complete again.
    txtGearDeploymentComments->clear();
    txtGearDeploymentComments->hide();
    lblGearDeploymentComments->hide();
    clearAll({lblGearConfiguration, lblFieldGearIDSelected, lblSampleCollectionProcedureID, lblFieldGearID});
    for (QLabel* label : {lblSampleCollectionCaption, lblSampleCollectionProcedureID, lblGearTypeCaption, lblFieldGearID,
                          lblFieldGearIDCaption, lblFieldGearIDSelected, lblGearConfigurationCaption, lblGearConfiguration})
        label->show();
    cmdContinue->setEnabled(false);
    cmdKeep->setEnabled(false);
    MSHFlexSampleCollection->setHighLight(MSHFlexGrid::HighLight::WithFocus);
    frameGearConfigurationError->hide();
    lblFieldGear->hide();
    MSHFlexGearConfiguration->hide();

    // Column 2 of the procedure row is its gear type, the key of the gear lookup.
    const QString gearType = ChosenCell(*MSHFlexSampleCollection, 2);
    MSHFlexGear->show();
    // On a failed lookup the procedure and gear type labels stay empty, since they are filled only
    // after the query.
    if (BusyPointer busy; !RunLookupQuery(forms, *AdodcGear, sql::gearOfType, {gearType}))
        return;
    // Shown in SELECT order, the gear list takes its widths once its columns are there.
    setWidths(MSHFlexGear, {1300, 3300, 3500});
    lblSampleCollectionProcedureID->setText(ChosenCell(*MSHFlexSampleCollection, 0));
    lblFieldGearID->setText(gearType);

    // Rows() counts the heading row, so 1 means no gear of this type: the procedure alone
    // completes the choice, Continue goes on at once and no gear id is kept. With 4 rows, 3 gears
    // are listed and the user must pick one.
    if (MSHFlexGear->Rows() <= 1) {
        cmdContinue->setEnabled(true);
        MSHFlexGear->hide();
        lblFieldGear->hide();
        lblGearConfigurationList->hide();
        MSHFlexGearConfiguration->hide();
        lblFieldGearIDSelected->clear();
    } else {
        MSHFlexGear->show();
        lblFieldGear->show();
    }
}

void frmPreferencesSamples::MSHFlexGear_Click()
{
    if (!hasChosenRow(*MSHFlexGear))
        return;
    // Picking a gear opens the comment box and empties any configuration of an earlier gear.
    frameGearConfigurationError->hide();
    txtGearDeploymentComments->show();
    lblGearDeploymentComments->show();
    lblGearConfiguration->clear();
    lblGearConfiguration->show();
    setWidths(MSHFlexGearConfiguration, {1300, 4000});
    MSHFlexGear->setHighLight(MSHFlexGrid::HighLight::WithFocus);

    // The gear id from column 0 is shown as it is, but queried with its blanks trimmed, together
    // with the organization.
    const QString gearId = ChosenCell(*MSHFlexGear, 0);
    lblFieldGearIDSelected->setText(gearId);
    if (BusyPointer busy; !RunLookupQuery(forms, *AdodcGearConfiguration, sql::gearConfigurations,
                        {forms.frmPreferencesSettings().organizationParameter(), trimBlanks(gearId)}))
        return;
    // More than the heading row means configurations exist: the list shows and Continue waits for
    // a pick. If there are none, the error panel shows and Continue is enabled, so the gear is
    // kept with an empty configuration.
    const bool found = MSHFlexGearConfiguration->Rows() > 1;
    MSHFlexGearConfiguration->setVisible(found);
    frameGearConfigurationError->setVisible(!found);
    lblGearConfigurationList->setVisible(!found);
    cmdContinue->setEnabled(!found);
}

void frmPreferencesSamples::MSHFlexGearConfiguration_Click()
{
    if (!hasChosenRow(*MSHFlexGearConfiguration))
        return;
    MSHFlexGearConfiguration->setHighLight(MSHFlexGrid::HighLight::WithFocus);
    // Column 0 holds the configuration id; choosing one completes the chain.
    lblGearConfiguration->setText(ChosenCell(*MSHFlexGearConfiguration, 0));
    lblGearConfiguration->show();
    cmdContinue->setEnabled(true);
}

// ---------------------------------------------------------------------------
// Change, Continue, Keep and Exit

void frmPreferencesSamples::cmdChange_Click()
{
    // Reopens the entry panel for a new choice. Continue stays off until the chain is complete
    // again, and no list keeps a highlight until its own click sets WithFocus again.
    frameSampleCollection->show();
    cmdContinue->setEnabled(false);
    for (MSHFlexGrid* grid : {MSHFlexSampleCollection, MSHFlexGear, MSHFlexGearConfiguration})
        grid->setHighLight(MSHFlexGrid::HighLight::Never);
}

bool frmPreferencesSamples::prepareStepThree()
{
    // Keep and Change are hidden on the move to step three; Keep is left enabled for when
    // offerStoredValuesAgain shows it again.
    cmdKeep->setEnabled(true);
    cmdKeep->hide();
    cmdChange->hide();
    auto& options = forms.frmPreferencesSampleOption();
    // The grab sample road refills projects, transports and persons on step three.
    if (options.fillForGrabSample())
        return true;
    if (options.isHidden())
        showNotice(options.noticeText());  // the failure shows where the user is
    return false;
}

void frmPreferencesSamples::cmdContinue_Click()
{
    // The forms switch only on success, so a failed lookup keeps the user here with the copied
    // notice.
    clearNotice();
    if (!prepareStepThree())
        return;
    hide();
    forms.frmPreferencesSampleOption().show();
}

void frmPreferencesSamples::cmdKeep_Click()
{
    clearNotice();
    // Keep switches forms first, so step three is visible while its lists fill and any failure
    // stays in its notice; the result is not checked.
    hide();
    forms.frmPreferencesSampleOption().show();
    prepareStepThree();
}

void frmPreferencesSamples::mnuExit_Click()
{
    // Exit returns to settings step 1.
    hide();
    forms.frmPreferencesSettings().show();
}

// ---------------------------------------------------------------------------
// Asked by the chooser and by settings steps 1 and 3

void frmPreferencesSamples::showConfigurationName(const QString& name)
{
    lblFileName->setText(name);
}

void frmPreferencesSamples::clearOrganizationValues()
{
    // Only the chosen values are emptied; the lists keep their rows until loadProcedures or a
    // click runs a query again.
    lblSampleCollectionProcedureID->clear();
    lblFieldGearID->clear();
    lblFieldGearIDSelected->clear();
    lblGearConfiguration->clear();
    txtGearDeploymentComments->clear();
}

void frmPreferencesSamples::prepareForConfiguration(const QString& name, bool isNew)
{
    // A new configuration shows the entry panel and hides Keep and Change; editing hides the entry
    // panel and offers Keep or Change for the stored choice.
    frameSampleCollection->setVisible(isNew);
    cmdChange->setVisible(!isNew);
    cmdKeep->setVisible(!isNew);
    lblFileName->setText(name);
}

void frmPreferencesSamples::showEditedConfiguration(const QString& name, const DefaultsSettings& shown)
{
    lblFileName->setText(name);
    // The stored chain is already complete, so Continue is enabled without any list click.
    lblSampleCollectionProcedureID->setText(shown.sampleCollectionId);
    lblFieldGearIDSelected->setText(shown.fieldGearId);
    lblFieldGearID->setText(shown.gearType);
    lblGearConfiguration->setText(shown.gearConfiguration);
    cmdContinue->setEnabled(true);
}

void frmPreferencesSamples::offerStoredValuesAgain()
{
    // The buttons come back only on the edit road, where the entry panel was left hidden; after
    // Change has opened the panel they stay hidden.
    if (frameSampleCollection->isHidden()) {
        cmdChange->show();
        cmdKeep->show();
    }
}
