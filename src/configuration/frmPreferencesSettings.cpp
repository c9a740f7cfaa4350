/*
 * Builds and runs step 1 of the configuration editor: an organization grid filled from a lookup
 * query, trip options, activity type, category and medium boxes, a time zone list, and trip and
 * station panels. Form_Load fills the organization grid; clicking a row records the organization
 * on the chooser and voids the values steps 2 and 3 hold for it. Continue passes the configuration
 * name to the later forms and then, by activity type, opens the procedure list on the samples form
 * or the field measurement options. A failed load there shows that form's notice on this one and
 * keeps the user on step 1. openForEditing loads a stored configuration's values back into the
 * labels and boxes.
 */
#include "configuration/frmPreferencesSettings.h"

#include "characteristics/frmCharSource.h"
#include "characteristics/frmCharacteristicDetails.h"
#include "characteristics/frmCharacteristics.h"
#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesSampleOption.h"
#include "configuration/frmPreferencesSamples.h"
#include "core/configuration/defaultsfile.h"
#include "core/configuration/timezones.h"
#include "core/database/datacontrol.h"
#include "core/database/vantirqueries.h"
#include "core/files/marrowfenfolders.h"
#include "core/files/textfile.h"
#include "flow/forms.h"
#include "mainwindow/frmStart.h"
#include "platform/boundgrid.h"
#include "platform/controls.h"
#include "platform/valuelabel.h"
#include "shared/lookupquery.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

// The configuration name panel sits above two columns of equal stretch: organization and trip on
// the left, then trip options, activity and stations on the right, with a stretch at the bottom.
frmPreferencesSettings::frmPreferencesSettings(Forms& forms)
    : Form(forms, {QStringLiteral("frmPreferencesSettings"), QStringLiteral("Configuration File Settings"),
                   Form::Texture::A, false, marrowfen::helpFile})
{
    Frame1 = makePanel(this, QStringLiteral("Frame1"), QStringLiteral("Configuration File:"), true);
    lblFileName = makeLabel(Frame1, QStringLiteral("lblFileName"));
    (new QHBoxLayout(Frame1))->addWidget(lblFileName);
    body()->addWidget(Frame1);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    body()->addLayout(columns);

    buildOrganization();
    left->addWidget(frameView);
    buildTrip();
    left->addWidget(frameTrip);
    buildTripOptions();
    right->addWidget(frameTripOptions);
    buildActivity();
    right->addWidget(frameActivity);
    buildStations();
    right->addWidget(frameStations);
    right->addStretch(1);

    resize(1040, 660);
    // Handlers are connected only after every builder has run, since connectHandlers takes the
    // widget pointers the builders set; before them those pointers are still null.
    connectHandlers();
}

void frmPreferencesSettings::buildOrganization()
{
    frameView = makePanel(this, QStringLiteral("frameView"), QStringLiteral("Select Organization"), true);
    MSHFlexOrganization = new MSHFlexGrid(frameView, QStringLiteral("MSHFlexOrganization"));
    AdodcOrganization = new DataControl(this, QStringLiteral("AdodcOrganization"));
    MSHFlexOrganization->setDataSource(AdodcOrganization);
    // The list gives one width per column; the organization grid's two columns are read by
    // MSHFlexOrganization_Click as id (column 0) and name (column 1).
    MSHFlexOrganization->setColumnLayout(storedColumnLayout(u"frmPreferencesSettings", u"MSHFlexOrganization", {1300, 3000}));
    lblOrganizationCaption = makeLabel(frameView, QStringLiteral("lblOrganizationCaption"), QStringLiteral("Organization:"));
    lblSelectedOrganization = makeValueLabel(frameView, QStringLiteral("lblSelectedOrganization"));
    lblOrganizationName = makeValueLabel(frameView, QStringLiteral("lblOrganizationName"));

    auto* layout = new QGridLayout(frameView);
    layout->addWidget(MSHFlexOrganization, 0, 0, 1, 3);
    layout->addWidget(lblOrganizationCaption, 1, 0);
    layout->addWidget(lblSelectedOrganization, 1, 1);
    layout->addWidget(lblOrganizationName, 1, 2);
    layout->setColumnStretch(2, 1);
}

void frmPreferencesSettings::buildTripOptions()
{
    frameTripOptions = makePanel(this, QStringLiteral("frameTripOptions"), QStringLiteral("Trip Options"));
    frameTripMessage = makePanel(frameTripOptions, QStringLiteral("frameTripMessage"), QString(), true);
    lblTripMessage = makeLabel(frameTripMessage, QStringLiteral("lblTripMessage"),
                               QStringLiteral("Be Sure To Set The Instructions In KOV To Create A Trip And Station Visits."));
    lblTripMessage->setWordWrap(true);
    (new QVBoxLayout(frameTripMessage))->addWidget(lblTripMessage);
    optKOVTrip = makeOption(frameTripOptions, QStringLiteral("optKOVTrip"), QStringLiteral("Let KOV Create A Trip (Recommended)"));
    optVantirTrip = makeOption(frameTripOptions, QStringLiteral("optVantirTrip"), QStringLiteral("Select Trip From Vantir"));
    // KOV is the default trip option; the header marks trip options as taking no action.
    optKOVTrip->setChecked(true);

    auto* layout = new QVBoxLayout(frameTripOptions);
    layout->addWidget(frameTripMessage);
    layout->addWidget(optKOVTrip);
    layout->addWidget(optVantirTrip);
}

void frmPreferencesSettings::buildActivity()
{
    frameActivity = makePanel(this, QStringLiteral("frameActivity"), QStringLiteral("Activity Details"));

    frameActivityType = makePanel(frameActivity, QStringLiteral("frameActivityType"), QStringLiteral("Activity Type"), true);
    chkSample = makeCheckBox(frameActivityType, QStringLiteral("chkSample"), QStringLiteral("Grab Sample"));
    chkField = makeCheckBox(frameActivityType, QStringLiteral("chkField"), QStringLiteral("Field Measurements and Observations"));
    auto* typeLayout = new QVBoxLayout(frameActivityType);
    typeLayout->addWidget(chkSample);
    typeLayout->addWidget(chkField);

    frameActivityCategory = makePanel(frameActivity, QStringLiteral("frameActivityCategory"), QStringLiteral("Activity Category"));
    chkRoutine = makeCheckBox(frameActivityCategory, QStringLiteral("chkRoutine"), QStringLiteral("Routine Field Measurement"));
    chkHabitat = makeCheckBox(frameActivityCategory, QStringLiteral("chkHabitat"), QStringLiteral("Routine Habitat Assessment"));
    auto* categoryLayout = new QVBoxLayout(frameActivityCategory);
    categoryLayout->addWidget(chkRoutine);
    categoryLayout->addWidget(chkHabitat);

    frameMedium = makePanel(frameActivity, QStringLiteral("frameMedium"), QStringLiteral("Medium"));
    chkWater = makeCheckBox(frameMedium, QStringLiteral("chkWater"), QStringLiteral("Water"));
    chkAir = makeCheckBox(frameMedium, QStringLiteral("chkAir"), QStringLiteral("Air"));
    chkSediment = makeCheckBox(frameMedium, QStringLiteral("chkSediment"), QStringLiteral("Sediment"));
    chkSoil = makeCheckBox(frameMedium, QStringLiteral("chkSoil"), QStringLiteral("Soil"));
    // Biological starts disabled, so the user cannot tick it by hand, but tickActivityBoxes can
    // still tick it with setValue when a stored medium is Biological.
    chkBiological = makeCheckBox(frameMedium, QStringLiteral("chkBiological"), QStringLiteral("Biological"), false);
    chkBiological->setEnabled(false);
    auto* mediumLayout = new QVBoxLayout(frameMedium);
    for (QCheckBox* box : {chkWater, chkAir, chkSediment, chkSoil, chkBiological})
        mediumLayout->addWidget(box);

    frameTimeZone = makePanel(frameActivity, QStringLiteral("frameTimeZone"), QStringLiteral("Activity Start Time Time Zone"));
    lstTimeZone = new ListBox(frameTimeZone, QStringLiteral("lstTimeZone"));
    lstTimeZone->setSelectionMode(QAbstractItemView::SingleSelection);
    lstTimeZone->setMinimumWidth(290);  // the longest entry, unclipped
    lblTimeZone = makeLabel(frameTimeZone, QStringLiteral("lblTimeZone"));
    auto* zoneLayout = new QVBoxLayout(frameTimeZone);
    zoneLayout->addWidget(lstTimeZone);
    zoneLayout->addWidget(lblTimeZone);

    // lstTimeZone_Click and openForEditing are the two places that enable Continue.
    cmdSave = makeButton(frameActivity, QStringLiteral("cmdSave"), QStringLiteral("Continue =>"), false);

    auto* layout = new QGridLayout(frameActivity);
    layout->addWidget(frameActivityType, 0, 0);
    layout->addWidget(frameActivityCategory, 0, 1);
    layout->addWidget(frameMedium, 1, 0);
    layout->addWidget(frameTimeZone, 1, 1);
    layout->addWidget(cmdSave, 2, 1, Qt::AlignRight);
}

void frmPreferencesSettings::buildTrip()
{
    frameTrip = makePanel(this, QStringLiteral("frameTrip"), QStringLiteral("Select Trip From Vantir"));
    MSHFlexTrip = new MSHFlexGrid(frameTrip, QStringLiteral("MSHFlexTrip"));
    AdodcTrips = new DataControl(this, QStringLiteral("AdodcTrips"));
    MSHFlexTrip->setDataSource(AdodcTrips);
    MSHFlexTrip->setColumnLayout(storedColumnLayout(u"frmPreferencesSettings", u"MSHFlexTrip", {1300, 3000, 1200}));
    lblTripCaption = makeLabel(frameTrip, QStringLiteral("lblTripCaption"), QStringLiteral("Trip:"));
    lblTrip = makeValueLabel(frameTrip, QStringLiteral("lblTrip"));
    lblTripName = makeValueLabel(frameTrip, QStringLiteral("lblTripName"));
    lblTripNumber = makeLabel(frameTrip, QStringLiteral("lblTripNumber"), QString(), false);

    auto* layout = new QGridLayout(frameTrip);
    layout->addWidget(MSHFlexTrip, 0, 0, 1, 4);
    layout->addWidget(lblTripCaption, 1, 0);
    layout->addWidget(lblTrip, 1, 1);
    layout->addWidget(lblTripName, 1, 2);
    layout->addWidget(lblTripNumber, 1, 3);
}

void frmPreferencesSettings::buildStations()
{
    frameStations = makePanel(this, QStringLiteral("frameStations"), QStringLiteral("View Stations Visited On Trip"));
    MSHFlexStations = new MSHFlexGrid(frameStations, QStringLiteral("MSHFlexStations"));
    AdodcStations = new DataControl(this, QStringLiteral("AdodcStations"));
    MSHFlexStations->setDataSource(AdodcStations);
    lstStations = new QListWidget(frameStations);
    lstStations->setObjectName(QStringLiteral("lstStations"));
    cmdPrint = makeButton(frameStations, QStringLiteral("cmdPrint"), QStringLiteral("Save List"));
    cmdStationCheck = makeButton(frameStations, QStringLiteral("cmdStationCheck"), QStringLiteral("Close"));

    auto* layout = new QGridLayout(frameStations);
    layout->addWidget(MSHFlexStations, 0, 0, 1, 2);
    layout->addWidget(lstStations, 1, 0, 1, 2);
    layout->addWidget(cmdPrint, 2, 0);
    layout->addWidget(cmdStationCheck, 2, 1);
}

void frmPreferencesSettings::connectHandlers()
{
    // Grids and the time zone list report through their own Click signals; buttons and checkboxes
    // go through onClick. Each case calls the named _Click method, so other code can call those
    // methods directly as well.
    connect(MSHFlexOrganization, &MSHFlexGrid::Click, this, [this] { MSHFlexOrganization_Click(); });
    connect(MSHFlexTrip, &MSHFlexGrid::Click, this, [this] { MSHFlexTrip_Click(); });
    connect(lstTimeZone, &ListBox::Click, this, [this] { lstTimeZone_Click(); });
    onClick(cmdSave, [this] { cmdSave_Click(); });
    onClick(cmdStationCheck, [this] { cmdStationCheck_Click(); });
    onClick(chkSample, [this] { chkSample_Click(); });
    onClick(chkField, [this] { chkField_Click(); });
    onClick(chkRoutine, [this] { chkRoutine_Click(); });
    onClick(chkHabitat, [this] { chkHabitat_Click(); });
    onClick(chkWater, [this] { chkWater_Click(); });
    onClick(chkAir, [this] { chkAir_Click(); });
    onClick(chkSediment, [this] { chkSediment_Click(); });
    onClick(chkSoil, [this] { chkSoil_Click(); });
    onClick(chkBiological, [this] { chkBiological_Click(); });
}

void frmPreferencesSettings::Form_Load()
{
    // The list is emptied on every load; only fillTimeZones, which the chooser calls, puts entries
    // back.
    lstTimeZone->clear();
    // Widths are set again on each load. The organization and trip grids get the same figures the
    // constructor passes; these are the only widths the stations grid ever gets.
    MSHFlexOrganization->setColWidth(0, 1300);
    MSHFlexOrganization->setColWidth(1, 3000);
    MSHFlexTrip->setColWidth(0, 1300);
    MSHFlexTrip->setColWidth(1, 3000);
    MSHFlexStations->setColWidth(0, 1800);
    MSHFlexStations->setColWidth(1, 3800);

    // The station list gets its connection but never a query.
    forms.logonSession().connect(*AdodcStations);
    // The busy object lives to the end of the function, so it spans the organization lookup.
    BusyPointer busy;
    RunLookupQuery(forms, *AdodcOrganization, sql::organizationsById);
}

// ---------------------------------------------------------------------------
// Organization, trip and time zone

void frmPreferencesSettings::MSHFlexOrganization_Click()
{
    if (!hasChosenRow(*MSHFlexOrganization))
        return;  // the heading row names no organization
    // Highlighting comes on only once a real row is picked. Both open methods set it to Never, so
    // no row looks chosen until the user clicks one.
    MSHFlexOrganization->setHighLight(MSHFlexGrid::HighLight::WithFocus);
    // A trip belongs to the organization it was picked for, so a new organization empties the trip
    // labels.
    lblTrip->clear();
    lblTripName->clear();
    // The id is trimmed for display and recording. organizationParameter later trims it again and
    // upper-cases it, so a cell of " abc " shows as "abc" and binds as "ABC".
    const QString id = trimBlanks(ChosenCell(*MSHFlexOrganization, 0));
    lblSelectedOrganization->setText(id);
    forms.frmPreferences().recordOrganization(id);
    lblOrganizationName->setText(trimBlanks(ChosenCell(*MSHFlexOrganization, 1)));
    // This runs after the new id is recorded, so step 2 and step 3 lose any values picked under
    // the previous organization.
    clearOrganizationDependents();
    // Activity details and trip options appear only after an organization has been picked.
    frameActivity->show();
    frameTripOptions->show();
}

// Steps 2 and 3 hold values chosen for the organization; a new one voids them.
void frmPreferencesSettings::clearOrganizationDependents()
{
    forms.frmPreferencesSamples().clearOrganizationValues();
    forms.frmPreferencesSampleOption().clearOrganizationValues();
}

void frmPreferencesSettings::MSHFlexTrip_Click()
{
    if (!hasChosenRow(*MSHFlexTrip))
        return;
    // Columns 0 to 2 of the trip grid give the trip id, name and number.
    lblTrip->setText(trimBlanks(ChosenCell(*MSHFlexTrip, 0)));
    lblTripName->setText(trimBlanks(ChosenCell(*MSHFlexTrip, 1)));
    lblTripNumber->setText(trimBlanks(ChosenCell(*MSHFlexTrip, 2)));
    frameActivity->show();
    frameActivityType->show();
}

void frmPreferencesSettings::cmdStationCheck_Click()
{
    // Closing the stations panel brings the activity type panel back in its place.
    frameStations->hide();
    frameActivityType->show();
}

void frmPreferencesSettings::lstTimeZone_Click()
{
    // With single selection at most one entry is selected. Its first three characters, trimmed,
    // become the zone: an entry starting "AB " gives "AB". If nothing is selected, the label keeps
    // its earlier text.
    for (int i = 0; i < lstTimeZone->count(); ++i) {
        const QListWidgetItem* entry = lstTimeZone->item(i);
        if (entry->isSelected())
            lblTimeZone->setText(trimBlanks(QStringView(entry->text()).left(3)));
    }
    // Continue is enabled on any click on the list, even one that leaves no entry selected.
    cmdSave->setEnabled(true);
}

// ---------------------------------------------------------------------------
// Continue and Exit

void frmPreferencesSettings::handNameOn()
{
    auto& chooser = forms.frmPreferences();
    auto& samples = forms.frmPreferencesSamples();
    // An empty selected-file label on the chooser means the configuration is new, so its name
    // comes from the chooser's text box. For example, an empty label and "lake" typed in the box
    // give the name "lake" with isNew true.
    const bool isNew = chooser.lblSelectedFile->text().isEmpty();
    const QString name = isNew ? chooser.txtFileName->text() : chooser.lblSelectedFile->text();
    // isNew tells the samples form whether to ask for a procedure or to offer Change and Keep on
    // the stored values.
    samples.prepareForConfiguration(name, isNew);
    forms.frmPreferencesSampleOption().showConfigurationName(name);
    forms.frmCharSource().showConfigurationName(name);
    forms.frmCharacteristics().showConfigurationName(name);
    forms.frmCharacteristicDetails().showConfigurationName(name);
}

void frmPreferencesSettings::cmdSave_Click()
{
    // Clears any notice left by an earlier failed Continue before trying again.
    clearNotice();
    handNameOn();
    // Configuration mode is entered before the branch below, so it is already set even when a
    // lookup fails and the user stays here.
    forms.frmStart().enterConfigurationMode();

    auto& options = forms.frmPreferencesSampleOption();
    // A value of 1 means ticked. Grab sample is checked first, so the field measurement branch
    // runs whenever Sample is not ticked, including when neither type box is ticked.
    if (value(chkSample) == 1) {
        options.showSampleSpecifications();
        auto& samples = forms.frmPreferencesSamples();
        if (!samples.loadProcedures()) {
            showNotice(samples.noticeText());  // the failure shows where the user is
            return;
        }
        // This form hides only after the procedures loaded, so the user is never left without a
        // visible step.
        hide();
        samples.show();
        return;
    }
    // Field measurement follows the same pattern: on failure the sample option form's notice is
    // shown here and step 1 stays open.
    if (!options.fillForFieldMeasurement()) {
        showNotice(options.noticeText());
        return;
    }
    hide();
    options.show();
}

QString frmPreferencesSettings::organizationParameter() const
{
    // Trimming and upper-casing here give every settings query the same form of the id, whatever
    // spacing or case the grid cell had.
    return trimBlanks(lblSelectedOrganization->text()).toUpper();
}

void frmPreferencesSettings::mnuExit_Click()
{
    // Exit leaves step 1 and gives the chooser's options back to the user.
    hide();
    forms.frmPreferences().showOptionsAgain();
}

void frmPreferencesSettings::clearOrganizationName()
{
    lblOrganizationName->clear();
}

void frmPreferencesSettings::showConfigurationName(const QString& name)
{
    lblFileName->setText(name);
}

void frmPreferencesSettings::fillTimeZones()
{
    lstTimeZone->clear();
    lstTimeZone->addItems(timeZoneEntries());
}

void frmPreferencesSettings::openForNewConfiguration(const QString& name)
{
    // No organization row looks chosen for a new configuration until the user clicks one, and that
    // click turns highlighting on.
    MSHFlexOrganization->setHighLight(MSHFlexGrid::HighLight::Never);
    lblFileName->setText(name);
    show();
}

void frmPreferencesSettings::openForEditing(const QString& name, const DefaultsSettings& shown)
{
    lblFileName->setText(name);
    show();
    MSHFlexOrganization->setHighLight(MSHFlexGrid::HighLight::Never);
    // Stored values go straight into the labels, with no grid click, so no organization is
    // recorded again and no dependent values are cleared.
    lblSelectedOrganization->setText(shown.organization);
    lblOrganizationName->setText(shown.organizationName);
    lblTimeZone->setText(shown.timeZone);
    // When editing, the trip grid and its labels are hidden.
    hideAll({MSHFlexTrip, lblTripCaption, lblTrip, lblTripName});
    frameActivity->show();
    // Continue is enabled directly because the stored time zone already sits in lblTimeZone
    // without any list click.
    cmdSave->setEnabled(true);
    // The ticks run the boxes' handlers, which record the values again on the chooser.
    tickActivityBoxes(shown.activityType, shown.activityCategory, shown.medium);
}

void frmPreferencesSettings::untickActivityBoxes()
{
    // All nine activity boxes are unticked, type, category and medium alike.
    untickAll({chkAir, chkBiological, chkField, chkHabitat, chkRoutine, chkSample, chkSediment, chkSoil, chkWater});
}

void frmPreferencesSettings::tickActivityBoxes(const QString& type, const QString& category, const QString& medium)
{
    // "Sample" ticks Grab Sample. "Field Msr/Obs" ticks both Field and Routine. Any other type
    // ticks no type box and leaves the panel's visibility as it was.
    if (type == QLatin1String("Sample")) {
        setValue(chkSample, 1);
        frameActivityType->show();
    } else if (type == QLatin1String("Field Msr/Obs")) {
        setValue(chkField, 1);
        setValue(chkRoutine, 1);
        frameActivityType->show();
    }
    // Category matching is separate from type, so a field type stored with "Routine Msr/Obs" sets
    // Routine a second time. Any other category ticks nothing.
    if (category == QLatin1String("Routine Msr/Obs")) {
        setValue(chkRoutine, 1);
        frameActivityCategory->show();
    } else if (category == QLatin1String("Routine Habitat Assessment")) {
        setValue(chkHabitat, 1);
        frameActivityCategory->show();
    }
    // Each medium name maps to one box. The match is exact and case-sensitive, and the names
    // differ, so at most one box is ticked. Biological can be ticked here although the user cannot
    // tick it.
    const QList<std::pair<QString, QCheckBox*>> media{
        {QStringLiteral("Air"), chkAir},
        {QStringLiteral("Sediment"), chkSediment},
        {QStringLiteral("Water"), chkWater},
        {QStringLiteral("Soil"), chkSoil},
        {QStringLiteral("Biological"), chkBiological},
    };
    for (const auto& [value, box] : media) {
        if (medium == value) {
            setValue(box, 1);
            frameMedium->show();
        }
    }
}
