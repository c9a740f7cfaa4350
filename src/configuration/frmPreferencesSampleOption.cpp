/*
 * Step three of building a configuration: the user picks a depth unit, a collecting person, one or
 * two projects and, for grab samples, a sample transport. Each choice comes from a lookup list
 * bound to its own DataControl. The fill methods run these lookups with the settings form's
 * organization parameter. A click on a list copies the chosen row into value labels, and each
 * Clear button empties them again. Next gathers the labels of the chooser, the settings form, the
 * samples form and this form through heldSettings, writes the configuration's files, then moves on
 * to the characteristic source or to the reloaded characteristic details. The Clear handlers and
 * clearOrganizationValues turn Next off when no project slot is left filled.
 */
#include "configuration/frmPreferencesSampleOption.h"

#include "characteristics/frmCharSource.h"
#include "characteristics/frmCharacteristicDetails.h"
#include "characteristics/frmCharacteristics.h"
#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesSamples.h"
#include "configuration/frmPreferencesSettings.h"
#include "conversion/frmImportFileDisplay.h"
#include "core/characteristics/detailsfile.h"
#include "core/configuration/configurationfiles.h"
#include "core/database/datacontrol.h"
#include "core/database/vantirqueries.h"
#include "core/files/drivepaths.h"
#include "core/files/marrowfenfolders.h"
#include "flow/forms.h"
#include "platform/boundgrid.h"
#include "platform/controls.h"
#include "platform/filelists.h"
#include "platform/flexgrid.h"
#include "platform/valuelabel.h"
#include "shared/defaultsview.h"
#include "shared/lookupquery.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
// Sets only columns 0 and 1; the fill methods call it so each list gets its widths back before its
// query runs.
void setWidths(MSHFlexGrid* grid, int first, int second)
{
    grid->setColWidth(0, first);
    grid->setColWidth(1, second);
}

// A Clear takes the list's highlight with the choice: what a list shows highlighted is what
// Next writes.
void forgetChosenRow(MSHFlexGrid& grid)
{
    // Clearing the selection alone would leave the current row on the cleared item; moving to row
    // 0, the heading row the click handlers skip, leaves no row to read.
    grid.clearSelection();
    grid.setRow(0);
}
}  // namespace

// Widgets are built in the order the body stacks them: name row, project and optional panel,
// transport panel, then Next aligned right. Handlers are connected last, once every control they
// name exists.
frmPreferencesSampleOption::frmPreferencesSampleOption(Forms& forms)
    : Form(forms,
           {QStringLiteral("frmPreferencesSampleOption"), QStringLiteral("Sample Options For Configuration File"),
            Form::Texture::A, false, marrowfen::helpFile})
{
    auto* nameRow = new QHBoxLayout;
    lblFileNameCaption = makeLabel(this, QStringLiteral("lblFileNameCaption"), QStringLiteral("Configuration File Name:"));
    lblFileName = makeLabel(this, QStringLiteral("lblFileName"));
    nameRow->addWidget(lblFileNameCaption);
    nameRow->addWidget(lblFileName, 1);
    body()->addLayout(nameRow);

    buildProjectAndOptionalInformation();
    buildTransport();

    cmdNext = makeButton(this, QStringLiteral("cmdNext"), QStringLiteral("Next =>"), false);
    body()->addWidget(cmdNext, 0, Qt::AlignRight);

    resize(980, 720);
    connectHandlers();
}

void frmPreferencesSampleOption::buildTransport()
{
    // The transport list has its own DataControl, so querySampleTransport refills this list alone
    // by running a lookup on AdodcSampleTransportation.
    frameSampleTransportID = makePanel(this, QStringLiteral("frameSampleTransportID"), QStringLiteral("Select Sample Transport ID"));
    MSHFlexSampleTransportation = new MSHFlexGrid(frameSampleTransportID, QStringLiteral("MSHFlexSampleTransportation"));
    AdodcSampleTransportation = new DataControl(this, QStringLiteral("AdodcSampleTransportation"));
    MSHFlexSampleTransportation->setDataSource(AdodcSampleTransportation);
    // Column layout stored under this form's and list's names, with 1300 and 3400 passed as the
    // widths; fillForGrabSample sets the same pair again before each query.
    MSHFlexSampleTransportation->setColumnLayout(
        storedColumnLayout(u"frmPreferencesSampleOption", u"MSHFlexSampleTransportation", {1300, 3400}));
    cmdSampleTransportClear = makeButton(frameSampleTransportID, QStringLiteral("cmdSampleTransportClear"), QStringLiteral("Clear"));
    lblSampleTransportID = makeValueLabel(frameSampleTransportID, QStringLiteral("lblSampleTransportID"));
    lblSampleTransportName = makeValueLabel(frameSampleTransportID, QStringLiteral("lblSampleTransportName"));

    // The list spans all three grid columns in row 0; under it sit Clear, the id and the name, and
    // column 2 stretches so long transport names get the spare width.
    auto* layout = new QGridLayout(frameSampleTransportID);
    layout->addWidget(MSHFlexSampleTransportation, 0, 0, 1, 3);
    layout->addWidget(cmdSampleTransportClear, 1, 0);
    layout->addWidget(lblSampleTransportID, 1, 1);
    layout->addWidget(lblSampleTransportName, 1, 2);
    layout->setColumnStretch(2, 1);
    body()->addWidget(frameSampleTransportID);
}

void frmPreferencesSampleOption::buildProjectAndOptionalInformation()
{
    // Depth units, person and projects share one panel, which both fill methods show; chkChar sits
    // in it as a flag that cmdNext_Click and flagCharacteristicSetUp tick.
    frameSampleSpecifications = makePanel(this, QStringLiteral("frameSampleSpecifications"), QStringLiteral("Project And Optional Information"));
    QWidget* panel = frameSampleSpecifications;
    chkChar = makeCheckBox(panel, QStringLiteral("chkChar"), QStringLiteral("Characteristics"), false);

    frameDepthUnits = makePanel(panel, QStringLiteral("frameDepthUnits"), QStringLiteral("Depth Units"), true);
    lblDepthUnitsCaption = makeLabel(frameDepthUnits, QStringLiteral("lblDepthUnitsCaption"), QStringLiteral("Units of Measure for Sample Depths:"));
    chkFeet = makeCheckBox(frameDepthUnits, QStringLiteral("chkFeet"), QStringLiteral("Feet"));
    chkMeters = makeCheckBox(frameDepthUnits, QStringLiteral("chkMeters"), QStringLiteral("Meters"));
    lblDepthUnits = makeLabel(frameDepthUnits, QStringLiteral("lblDepthUnits"), QString(), false);
    // The two boxes act as a pair through chkFeet_Click and chkMeters_Click; lblDepthUnits beside
    // them holds the unit text that heldSettings writes.
    auto* depthLayout = new QHBoxLayout(frameDepthUnits);
    depthLayout->addWidget(lblDepthUnitsCaption);
    depthLayout->addWidget(chkFeet);
    depthLayout->addWidget(chkMeters);
    depthLayout->addWidget(lblDepthUnits);
    depthLayout->addStretch(1);

    framePerson = makePanel(panel, QStringLiteral("framePerson"), QStringLiteral("Person Collecting Sample"));
    MSHFlexPerson = new MSHFlexGrid(framePerson, QStringLiteral("MSHFlexPerson"));
    AdodcPerson = new DataControl(this, QStringLiteral("AdodcPerson"));
    MSHFlexPerson->setDataSource(AdodcPerson);
    MSHFlexPerson->setColumnLayout(storedColumnLayout(u"frmPreferencesSampleOption", u"MSHFlexPerson", {2500, 2500}));
    cmdNameDelete = makeButton(framePerson, QStringLiteral("cmdNameDelete"), QStringLiteral("Clear"));
    lblSelectedName = makeValueLabel(framePerson, QStringLiteral("lblSelectedName"));
    lblLastName = makeValueLabel(framePerson, QStringLiteral("lblLastName"), false);
    lblFirstName = makeValueLabel(framePerson, QStringLiteral("lblFirstName"), false);
    // Last and first name have their own labels, but heldSettings reads only the joined
    // lblSelectedName.
    auto* personLayout = new QGridLayout(framePerson);
    personLayout->addWidget(MSHFlexPerson, 0, 0, 1, 4);
    personLayout->addWidget(cmdNameDelete, 1, 0);
    personLayout->addWidget(lblSelectedName, 1, 1);
    personLayout->addWidget(lblLastName, 1, 2);
    personLayout->addWidget(lblFirstName, 1, 3);
    personLayout->setColumnStretch(1, 1);

    FrameProject = makePanel(panel, QStringLiteral("FrameProject"), QStringLiteral("Select Up To Two Projects For Activities"));
    MSHFlexProjects = new MSHFlexGrid(FrameProject, QStringLiteral("MSHFlexProjects"));
    AdodcProject = new DataControl(this, QStringLiteral("AdodcProject"));
    MSHFlexProjects->setDataSource(AdodcProject);
    MSHFlexProjects->setColumnLayout(storedColumnLayout(u"frmPreferencesSampleOption", u"MSHFlexProjects", {1300, 4000}));
    // The upper Clear empties the first project slot and the lower one the second.
    cmdProjectClear = makeButton(FrameProject, QStringLiteral("cmdProjectClear"), QStringLiteral("<= Clear"));
    cmdProjectTwoClear = makeButton(FrameProject, QStringLiteral("cmdProjectTwoClear"), QStringLiteral("<= Clear"));
    lblSelectedProject = makeValueLabel(FrameProject, QStringLiteral("lblSelectedProject"));
    lblProjectName = makeValueLabel(FrameProject, QStringLiteral("lblProjectName"));
    lblSelectedProjectTwo = makeValueLabel(FrameProject, QStringLiteral("lblSelectedProjectTwo"));
    lblProjectNameTwo = makeValueLabel(FrameProject, QStringLiteral("lblProjectNameTwo"));
    auto* projectLayout = new QGridLayout(FrameProject);
    projectLayout->addWidget(MSHFlexProjects, 0, 0, 1, 4);
    projectLayout->addWidget(new QLabel(QStringLiteral("Project One:"), FrameProject), 1, 0);
    projectLayout->addWidget(lblSelectedProject, 1, 1);
    projectLayout->addWidget(lblProjectName, 1, 2);
    projectLayout->addWidget(cmdProjectClear, 1, 3);
    projectLayout->addWidget(new QLabel(QStringLiteral("Project Two:"), FrameProject), 2, 0);
    projectLayout->addWidget(lblSelectedProjectTwo, 2, 1);
    projectLayout->addWidget(lblProjectNameTwo, 2, 2);
    projectLayout->addWidget(cmdProjectTwoClear, 2, 3);
    // Ids are short and shown whole, also two joined as an edited configuration shows them; the
    // names take the room the ids leave.
    for (QLabel* id : {lblSelectedProject, lblSelectedProjectTwo})
        id->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    projectLayout->setColumnStretch(2, 1);

    // The depth units run across both columns; projects and person sit side by side under them,
    // with chkChar below the projects.
    auto* layout = new QGridLayout(panel);
    layout->addWidget(frameDepthUnits, 0, 0, 1, 2);
    layout->addWidget(FrameProject, 1, 0);
    layout->addWidget(framePerson, 1, 1);
    layout->addWidget(chkChar, 2, 0);
    // Project names are longer than person names: the projects take the greater part.
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    body()->addWidget(frameSampleSpecifications, 1);
}

void frmPreferencesSampleOption::connectHandlers()
{
    // Buttons and check boxes connect through onClick, lists through their own Click signal; each
    // lambda forwards to a public member handler.
    onClick(chkFeet, [this] { chkFeet_Click(); });
    onClick(chkMeters, [this] { chkMeters_Click(); });
    connect(MSHFlexPerson, &MSHFlexGrid::Click, this, [this] { MSHFlexPerson_Click(); });
    onClick(cmdNameDelete, [this] { cmdNameDelete_Click(); });
    connect(MSHFlexProjects, &MSHFlexGrid::Click, this, [this] { MSHFlexProjects_Click(); });
    onClick(cmdProjectClear, [this] { cmdProjectClear_Click(); });
    onClick(cmdProjectTwoClear, [this] { cmdProjectTwoClear_Click(); });
    connect(MSHFlexSampleTransportation, &MSHFlexGrid::Click, this, [this] { MSHFlexSampleTransportation_Click(); });
    onClick(cmdSampleTransportClear, [this] { cmdSampleTransportClear_Click(); });
    onClick(cmdNext, [this] { cmdNext_Click(); });
}

// ---------------------------------------------------------------------------
// Filling the lists (from step 1 or step 2)

bool frmPreferencesSampleOption::queryProjects()
{
    // Both queries take the organization parameter from the settings form. With no trip number
    // shown there, every project of the organization is listed; otherwise only that trip's
    // projects, so a trip entered in step 1 narrows this list.
    const auto& settings = forms.frmPreferencesSettings();
    const QString organization = settings.organizationParameter();
    const QString tripNumber = settings.lblTripNumber->text();
    if (tripNumber.isEmpty())
        return RunLookupQuery(forms, *AdodcProject, sql::projectsOfOrganization, {organization});
    return RunLookupQuery(forms, *AdodcProject, sql::projectsOfTrip, {organization, tripNumber});
}

bool frmPreferencesSampleOption::querySampleTransport()
{
    // Transports and persons are listed per organization only; the result is false when the lookup
    // fails.
    return RunLookupQuery(forms, *AdodcSampleTransportation, sql::sampleTransports,
                          {forms.frmPreferencesSettings().organizationParameter()});
}

bool frmPreferencesSampleOption::queryPersons()
{
    return RunLookupQuery(forms, *AdodcPerson, sql::activePersons, {forms.frmPreferencesSettings().organizationParameter()});
}

bool frmPreferencesSampleOption::fillForFieldMeasurement()
{
    // Field measurements need no sample transport, so that panel is hidden while the project and
    // person lists are shown and refilled.
    frameSampleSpecifications->show();
    framePerson->show();
    FrameProject->show();
    frameSampleTransportID->hide();
    setWidths(MSHFlexProjects, 1300, 4000);
    setWidths(MSHFlexPerson, 2500, 2500);
    // The busy pointer lasts until return. && stops at the first failed lookup, so a failing
    // project query leaves the person list unqueried and the method returns false.
    BusyPointer busy;
    return queryProjects() && queryPersons();
}

bool frmPreferencesSampleOption::fillForGrabSample()
{
    // Grab samples show every panel and refill all three lists in the order projects, transports,
    // persons; the first failure stops the rest.
    frameSampleSpecifications->show();
    FrameProject->show();
    frameSampleTransportID->show();
    framePerson->show();
    setWidths(MSHFlexProjects, 1300, 4000);
    setWidths(MSHFlexSampleTransportation, 1300, 3400);
    setWidths(MSHFlexPerson, 2500, 2500);
    BusyPointer busy;
    return queryProjects() && querySampleTransport() && queryPersons();
}

// ---------------------------------------------------------------------------
// Depth unit, person, projects, sample transport

void frmPreferencesSampleOption::chkFeet_Click()
{
    // Ticking Feet unticks Meters and shows ft, so at most one unit is ticked. Example: with
    // Meters ticked, a click on Feet leaves Feet 1, Meters 0 and the label ft.
    if (value(chkFeet) == 1) {
        setValue(chkMeters, 0);
        lblDepthUnits->setText(QStringLiteral("ft"));
    }
    // Unticking the ticked box leaves both at 0, so the unit label empties and heldSettings writes
    // no unit.
    if (value(chkFeet) == 0 && value(chkMeters) == 0)
        lblDepthUnits->clear();
}

void frmPreferencesSampleOption::chkMeters_Click()
{
    // Mirror of chkFeet_Click for meters, showing m.
    if (value(chkMeters) == 1) {
        setValue(chkFeet, 0);
        lblDepthUnits->setText(QStringLiteral("m"));
    }
    if (value(chkFeet) == 0 && value(chkMeters) == 0)
        lblDepthUnits->clear();
}

void frmPreferencesSampleOption::MSHFlexPerson_Click()
{
    if (!hasChosenRow(*MSHFlexPerson))
        return;  // the heading row names nobody
    // Column 0 is read as the last name and column 1 as the first; the two are joined with one
    // space, so cells A and B give the selected name A B.
    lblLastName->clear();
    lblFirstName->clear();
    lblLastName->setText(ChosenCell(*MSHFlexPerson, 0));
    lblFirstName->setText(ChosenCell(*MSHFlexPerson, 1));
    lblSelectedName->setText(lblLastName->text() + u' ' + lblFirstName->text());
}

void frmPreferencesSampleOption::cmdNameDelete_Click()
{
    // Only the joined name is emptied. The last and first name labels keep their text, but
    // heldSettings reads just lblSelectedName, so no person is written.
    lblSelectedName->clear();
    forgetChosenRow(*MSHFlexPerson);
}

void frmPreferencesSampleOption::MSHFlexProjects_Click()
{
    if (!hasChosenRow(*MSHFlexProjects))
        return;
    const QString code = ChosenCell(*MSHFlexProjects, 0);
    const QString name = ChosenCell(*MSHFlexProjects, 1);
    // Slot one fills first; once it holds a project, each further click replaces slot two.
    // Example: clicks on P1, P2, P3 leave P1 in slot one and P3 in slot two; clearing slot one and
    // clicking P4 then puts P4 there.
    if (lblSelectedProject->text().isEmpty()) {
        lblSelectedProject->setText(code);
        lblProjectName->setText(name);
    } else {
        lblSelectedProjectTwo->setText(code);
        lblProjectNameTwo->setText(name);
    }
    // One filled slot is enough for Next.
    cmdNext->setEnabled(true);
}

void frmPreferencesSampleOption::cmdProjectClear_Click()
{
    // Next goes off only when the other slot is also empty, since one project suffices to
    // continue.
    lblSelectedProject->clear();
    lblProjectName->clear();
    if (lblSelectedProjectTwo->text().isEmpty())
        cmdNext->setEnabled(false);
    // Runs after the labels are emptied, so its comparison already sees this slot as cleared.
    forgetClearedProject();
}

void frmPreferencesSampleOption::cmdProjectTwoClear_Click()
{
    lblSelectedProjectTwo->clear();
    lblProjectNameTwo->clear();
    if (lblSelectedProject->text().isEmpty())
        cmdNext->setEnabled(false);
    forgetClearedProject();
}

// The list highlights the project last clicked, which stays highlighted while a slot holds it.
void frmPreferencesSampleOption::forgetClearedProject()
{
    // With the heading row current there is no highlight to drop.
    if (!hasChosenRow(*MSHFlexProjects))
        return;
    const QString code = ChosenCell(*MSHFlexProjects, 0);
    const QString name = ChosenCell(*MSHFlexProjects, 1);
    // A project counts as still chosen only when one slot holds both its code and its name. Only
    // then does the highlight stay; otherwise the list forgets its row, so the highlight matches
    // the slots.
    const bool chosen = (lblSelectedProject->text() == code && lblProjectName->text() == name)
                        || (lblSelectedProjectTwo->text() == code && lblProjectNameTwo->text() == name);
    if (!chosen)
        forgetChosenRow(*MSHFlexProjects);
}

void frmPreferencesSampleOption::MSHFlexSampleTransportation_Click()
{
    if (!hasChosenRow(*MSHFlexSampleTransportation))
        return;
    // Id from column 0, name from column 1; a later click replaces both.
    lblSampleTransportID->setText(ChosenCell(*MSHFlexSampleTransportation, 0));
    lblSampleTransportName->setText(ChosenCell(*MSHFlexSampleTransportation, 1));
}

void frmPreferencesSampleOption::cmdSampleTransportClear_Click()
{
    // Empties both labels, so heldSettings writes an empty sample transport.
    lblSampleTransportID->clear();
    lblSampleTransportName->clear();
    forgetChosenRow(*MSHFlexSampleTransportation);
}

void frmPreferencesSampleOption::mnuExit_Click()
{
    // Going back leads to step 1 when field measurements are ticked there, since that road comes
    // here straight from step 1; otherwise it leads to step 2, the samples form.
    hide();
    if (value(forms.frmPreferencesSettings().chkField) == 1)
        forms.frmPreferencesSettings().show();
    else
        forms.frmPreferencesSamples().show();
    // Runs on both roads; the samples form offers Change and Keep again only when its entry panel
    // is hidden.
    forms.frmPreferencesSamples().offerStoredValuesAgain();
}

// ---------------------------------------------------------------------------
// Next: the configuration's two files, then on to its characteristics

namespace {
DefaultsSettings heldSettings(Forms& forms)
{
    // Reads the values of one configuration from four forms' labels at the moment of the call, so
    // each step must have filled its labels before Next. An empty label gives an empty field.
    auto& chooser = forms.frmPreferences();
    auto& settings = forms.frmPreferencesSettings();
    auto& samples = forms.frmPreferencesSamples();
    auto& options = forms.frmPreferencesSampleOption();
    DefaultsSettings held;
    held.organization = chooser.lblOrganization->text();
    held.organizationName = settings.lblOrganizationName->text();
    held.trip = settings.lblTrip->text();
    held.activityType = chooser.lblActivityType->text();
    held.activityCategory = chooser.lblActivityCategory->text();
    held.medium = chooser.lblMedium->text();
    held.sampleCollectionId = samples.lblSampleCollectionProcedureID->text();
    held.sampleTransport = options.lblSampleTransportID->text();
    held.fieldGearId = samples.lblFieldGearIDSelected->text();
    held.gearType = samples.lblFieldGearID->text();
    held.gearConfiguration = samples.lblGearConfiguration->text();
    held.depthUnit = options.lblDepthUnits->text();
    held.projectOneId = options.lblSelectedProject->text();
    held.projectOneName = options.lblProjectName->text();
    held.projectTwoId = options.lblSelectedProjectTwo->text();
    held.projectTwoName = options.lblProjectNameTwo->text();
    held.person = options.lblSelectedName->text();
    held.timeZone = settings.lblTimeZone->text();
    // Recorded as true only when the settings box is ticked.
    held.fieldMeasurements = value(settings.chkField) == 1;
    return held;
}
}  // namespace

void frmPreferencesSampleOption::cmdNext_Click()
{
    // Each press starts with an empty notice, so only this attempt's messages show.
    clearNotice();
    auto& chooser = forms.frmPreferences();
    forms.frmCharacteristicDetails().hideProcedureSourcePanel();

    const QString typed = chooser.txtFileName->text();
    // A typed name gets .txt added, so lake gives lake.txt. With nothing typed, the selected
    // file's name is used unchanged, and the files are written under that name.
    const QString fileName = typed.isEmpty() ? chooser.lblSelectedFile->text() : typed + QStringLiteral(".txt");
    const SuggestionFileInput suggestion{typed, chooser.lblSelectedFile->text(), chooser.lblOrganization->text()};
    QString earlierSave;
    // earlierSave is shown on both outcomes: before the error on failure, and on the next form on
    // success.
    const WriteResult written =
        writeConfigurationFiles(forms.paths(), fileName, heldSettings(forms), suggestion, &earlierSave);
    // On failure the form stays open with its values, so the user can change them and press Next
    // again.
    if (!written.ok) {
        showNotice(earlierSave);
        appendNotice(written.error);
        return;
    }

    // The chooser's list is refreshed before leaving, so it includes the file just written.
    chooser.refreshConfigurationList();
    setValue(chkChar, 1);
    hide();
    // Editing reloads the characteristics of the selected file; a new configuration goes to the
    // characteristic source form instead.
    if (value(chooser.chkEdit) == 1) {
        reloadCharacteristicDetails(chooser.lblSelectedFile->text());
        forms.frmCharacteristicDetails().appendNotice(earlierSave);
    } else {
        showCharacteristicSource();
        forms.frmCharSource().appendNotice(earlierSave);
    }
}

void frmPreferencesSampleOption::showCharacteristicSource()
{
    // Opens the source form for a new source and hides the import display's file being converted.
    forms.frmCharSource().openForNewSource();
    forms.frmImportFileDisplay().hideFileBeingConverted();
}

void frmPreferencesSampleOption::reloadCharacteristicDetails(const QString& fileName)
{
    // The source form's configuration panel is hidden and the details form shown before the read,
    // so a read failure is reported on the visible details form.
    forms.frmCharSource().hideConfigurationPanel();
    auto& details = forms.frmCharacteristicDetails();
    details.show();

    // The whole file is read before the grids change, so a failure leaves them as they were.
    QString error;
    // The details file path is derived from the configuration file name and resolved through
    // forms.host. A false result means the read failed, and error then holds the reason.
    const auto rows = readCharacteristicDetailsFile(forms.host(detailsFileDrivePath(fileName)), &error);
    if (!rows) {
        details.showNotice(QStringLiteral("The characteristics of this configuration could not be loaded: %1").arg(error));
        return;
    }
    // The notice is cleared only on success, so a failure message stays until a read works.
    details.clearNotice();

    // The same rows feed both the details form and the characteristics form's names, keeping the
    // two in step.
    details.showCharacteristicRows(*rows);
    forms.frmCharacteristics().showCharacteristicNames(*rows);
}

// ---------------------------------------------------------------------------
// Asked by the chooser and settings step 1

void frmPreferencesSampleOption::showConfigurationName(const QString& name)
{
    lblFileName->setText(name);
}

void frmPreferencesSampleOption::clearOrganizationValues()
{
    // Every value label on this form is emptied, since projects, persons and transports are all
    // looked up by organization. The lists keep their rows until the next fill.
    for (QLabel* label :
         {lblProjectName, lblSelectedProject, lblSampleTransportID, lblSampleTransportName, lblSelectedName,
          lblLastName, lblFirstName, lblDepthUnits, lblSelectedProjectTwo, lblProjectNameTwo})
        label->clear();
    setValue(chkFeet, 0);
    setValue(chkMeters, 0);
    // Both project slots are now empty, so Next goes off.
    cmdNext->setEnabled(false);
}

void frmPreferencesSampleOption::showSampleSpecifications()
{
    // Only the panels are shown; the lists are not refilled here.
    frameSampleSpecifications->show();
    frameSampleTransportID->show();
}

void frmPreferencesSampleOption::showEditedConfiguration(const QString& name, const DefaultsSettings& shown)
{
    // Only the first project, the transport id and the joined person are restored here; the second
    // slot and the transport name keep whatever they held.
    lblFileName->setText(name);
    lblDepthUnits->setText(shown.depthUnit);
    lblSelectedProject->setText(shown.projectOneId);
    lblProjectName->setText(shown.projectOneName);
    lblSampleTransportID->setText(shown.sampleTransport);
    lblSelectedName->setText(shown.person);
    // The ticks run the handlers, which write the depth unit again.
    if (shown.depthUnit == QLatin1String("ft")) {
        setValue(chkFeet, 1);
        setValue(chkMeters, 0);
    } else if (shown.depthUnit == QLatin1String("m")) {
        setValue(chkFeet, 0);
        setValue(chkMeters, 1);
    } else if (shown.depthUnit.isEmpty()) {
        setValue(chkFeet, 0);
        setValue(chkMeters, 0);
    }
    // Next is turned on only when a first project was stored; otherwise its state is left
    // unchanged.
    if (!lblSelectedProject->text().isEmpty())
        cmdNext->setEnabled(true);
}

void frmPreferencesSampleOption::flagCharacteristicSetUp()
{
    setValue(chkChar, 1);
}
