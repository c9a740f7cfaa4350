#include "characteristics/frmCharacteristicDetails.h"

#include "characteristics/detailsfile.h"
#include "characteristics/frmCharSource.h"
#include "characteristics/frmCharacteristics.h"
#include "platform/panelrows.h"
#include "configuration/defaultsview.h"
#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesSampleOption.h"
#include "conversion/frmImportFileDisplay.h"
#include "conversion/outputname.h"
#include "mainwindow/frmStart.h"
#include "platform/boundgrid.h"
#include "platform/controls.h"
#include "platform/datacombo.h"
#include "platform/datacontrol.h"
#include "platform/flexgrid.h"
#include "platform/incelledit.h"
#include "platform/textfile.h"
#include "platform/vantirqueries.h"
#include "shared/forms.h"
#include "shared/lookupquery.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalBlocker>

#include <algorithm>

namespace {
constexpr int listHeightPixels = 150;

// Columns of the characteristic details grid.
constexpr int sourceColumn = 1;
constexpr int procedureColumn = 2;
constexpr int unitsColumn = 3;
constexpr int fractionColumn = 4;
constexpr int valueTypeColumn = 5;
constexpr int statisticColumn = 6;
constexpr int weightColumn = 7;
constexpr int temperatureColumn = 8;
constexpr int durationColumn = 9;
constexpr int labColumn = 10;
constexpr int limitUnitColumn = 12;
constexpr int firstDataRow = 1;


// "None" as a weight basis is no weight basis: an empty cell.
QString weightCell(const QString& weight)
{
    return weight == QLatin1String("None") ? QString() : weight;
}

// The search text with its first character upper-cased and the rest as typed, between wild cards.
QString firstUpperPattern(const QString& typed)
{
    const QString first = typed.left(1).toUpper();
    return QLatin1Char('%') + first + typed.mid(1) + QLatin1Char('%');
}

QString trimmedPattern(const QString& typed)
{
    return QLatin1Char('%') + trimBlanks(typed) + QLatin1Char('%');
}

QComboBox* makeEditableList(QWidget* parent, const QString& name)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setMinimumWidth(220);
    return list;
}

MSHFlexGrid* makeList(QWidget* parent, const QString& name, DataControl* source)
{
    auto* grid = new MSHFlexGrid(parent, name);
    grid->setDataSource(source);
    grid->setMaximumHeight(listHeightPixels);
    return grid;
}
}  // namespace

frmCharacteristicDetails::frmCharacteristicDetails(Forms& forms)
    : Form(forms, {QStringLiteral("frmCharacteristicDetails"), QStringLiteral("Characteristic Details"), Form::Texture::A,
                   false, QStringLiteral("c:\\marrowfen\\MARROWFEN.HLP")})
{
    auto* tabs = new QHBoxLayout;
    auto* choices = new QVBoxLayout;
    auto* panels = new QVBoxLayout;
    tabs->addLayout(choices);
    tabs->addLayout(panels, 1);
    body()->addLayout(tabs);

    buildChoices(choices);
    buildProcedurePages(panels);
    buildUnits(panels);
    buildListTabs(panels);
    buildOptionTabs(panels);
    buildDetails();
    resize(1100, 760);
    connectHandlers();
}

void frmCharacteristicDetails::buildChoices(QVBoxLayout* into)
{
    frameChoices = makePanel(this, QStringLiteral("frameChoices"), QStringLiteral("Characteristic Detail Choices"), true);
    auto* column = new QVBoxLayout(frameChoices);
    chkProc = makeCheckBox(frameChoices, QStringLiteral("chkProc"), QStringLiteral("Analytical Procedure"));
    chkUOM = makeCheckBox(frameChoices, QStringLiteral("chkUOM"), QStringLiteral("Units Of Measure"));
    chkFraction = makeCheckBox(frameChoices, QStringLiteral("chkFraction"), QStringLiteral("Sample Fraction"));
    chkValue = makeCheckBox(frameChoices, QStringLiteral("chkValue"), QStringLiteral("Actual Value"));
    chkStat = makeCheckBox(frameChoices, QStringLiteral("chkStat"), QStringLiteral("Statistic Type"));
    chkWeight = makeCheckBox(frameChoices, QStringLiteral("chkWeight"), QStringLiteral("Weight Basis"));
    chkTemperature = makeCheckBox(frameChoices, QStringLiteral("chkTemperature"), QStringLiteral("Temperature"));
    chkDuration = makeCheckBox(frameChoices, QStringLiteral("chkDuration"), QStringLiteral("Duration"));
    chkLab = makeCheckBox(frameChoices, QStringLiteral("chkLab"), QStringLiteral("Lab"));
    column->addWidget(fixedText(frameChoices, QStringLiteral("Required:")));
    for (QCheckBox* box : {chkProc, chkUOM, chkFraction})
        column->addWidget(box);
    column->addWidget(fixedText(frameChoices, QStringLiteral("Optional:")));
    for (QCheckBox* box : {chkValue, chkStat, chkWeight, chkTemperature, chkDuration, chkLab})
        column->addWidget(box);
    column->addStretch(1);
    into->addWidget(frameChoices);
}

void frmCharacteristicDetails::buildProcedurePages(QVBoxLayout* into)
{
    frameProc = makePanel(this, QStringLiteral("frameProc"), QStringLiteral("Select Analytical Procedures Source"));
    AdodcProcSource = new DataControl(this, QStringLiteral("AdodcProcSource"));
    MSHFlexSource = makeList(frameProc, QStringLiteral("MSHFlexSource"), AdodcProcSource);
    lblSource = makeLabel(frameProc, QStringLiteral("lblSource"));
    auto* source = new QVBoxLayout(frameProc);
    source->addWidget(MSHFlexSource);
    addRow(source, {fixedText(frameProc, QStringLiteral("Selected Source:")), lblSource});
    into->addWidget(frameProc);

    frameProcedure = makePanel(this, QStringLiteral("frameProcedure"), QStringLiteral("Select Analytical Procedure Names"));
    auto* page = new QVBoxLayout(frameProcedure);

    frameProcID = makePanel(frameProcedure, QStringLiteral("frameProcID"), QString(), true);
    chkProcName = makeCheckBox(frameProcID, QStringLiteral("chkProcName"), QStringLiteral("Search On Procedure Name"));
    chkProcId = makeCheckBox(frameProcID, QStringLiteral("chkProcId"), QStringLiteral("Search On Procedure ID"));
    cmdProcSearch = makeButton(frameProcID, QStringLiteral("cmdProcSearch"), QStringLiteral("Search"), false);
    cmdReset = makeButton(frameProcID, QStringLiteral("cmdReset"), QStringLiteral("Reset"));
    addRow(new QVBoxLayout(frameProcID), {chkProcName, chkProcId, cmdProcSearch, cmdReset});
    page->addWidget(frameProcID);

    frameSearch = makePanel(frameProcedure, QStringLiteral("frameSearch"), QString(), true);
    txtSearch = makeTextBox(frameSearch, QStringLiteral("txtSearch"));
    lblProc = makeLabel(frameSearch, QStringLiteral("lblProc"));
    auto* search = new QVBoxLayout(frameSearch);
    addRow(search, {fixedText(frameSearch, QStringLiteral("Enter Search =>")), txtSearch});
    addRow(search, {fixedText(frameSearch, QStringLiteral("Selected Procedure:")), lblProc});
    page->addWidget(frameSearch);

    frameNoMatch = makePanel(frameProcedure, QStringLiteral("frameNoMatch"), QString());
    addNotice(frameNoMatch, QStringLiteral("No Match - Please Try A Different Search"));
    page->addWidget(frameNoMatch);

    frameSelectedProcedureYes = makePanel(frameProcedure, QStringLiteral("frameSelectedProcedureYes"), QString(), true);
    cmdProcAll = makeButton(frameSelectedProcedureYes, QStringLiteral("cmdProcAll"), QStringLiteral("Yes"), false);
    addRow(new QVBoxLayout(frameSelectedProcedureYes),
           {fixedText(frameSelectedProcedureYes, QStringLiteral("Use Selected Procedure For All Characteristics")),
            cmdProcAll});
    page->addWidget(frameSelectedProcedureYes);

    AdodcProc = new DataControl(this, QStringLiteral("AdodcProc"));
    MSHFlexProc = makeList(frameProcedure, QStringLiteral("MSHFlexProc"), AdodcProc);
    MSHFlexProc->setHighLight(MSHFlexGrid::HighLight::WithFocus);
    page->addWidget(MSHFlexProc);
    page->addWidget(fixedText(frameProcedure, QStringLiteral("Click In Analytical Procedure Name Column To Add Selection.")));

    cmdSourceBack = makeButton(frameProcedure, QStringLiteral("cmdSourceBack"), QStringLiteral("<= Back"));
    lblProcSource = makeLabel(frameProcedure, QStringLiteral("lblProcSource"));
    addRow(page, {cmdSourceBack, fixedText(frameProcedure, QStringLiteral("<= Go Back To Procedure Sources")),
                  fixedText(frameProcedure, QStringLiteral("Source:")), lblProcSource});
    into->addWidget(frameProcedure);
}

void frmCharacteristicDetails::buildUnits(QVBoxLayout* into)
{
    frameUOM = makePanel(this, QStringLiteral("frameUOM"), QStringLiteral("Select Units of Measure"));
    txtUOM = makeTextBox(frameUOM, QStringLiteral("txtUOM"));
    cmdUOMSearch = makeButton(frameUOM, QStringLiteral("cmdUOMSearch"), QStringLiteral("Search"), false);
    cmdRefresh = makeButton(frameUOM, QStringLiteral("cmdRefresh"), QStringLiteral("Refresh"));
    frameHint = makePanel(frameUOM, QStringLiteral("frameHint"), QString(), true);
    addNotice(frameHint, QStringLiteral("Type % Then Click Search To View All Units"));
    AdodcUOM = new DataControl(this, QStringLiteral("AdodcUOM"));
    MSHFlexUOM = makeList(frameUOM, QStringLiteral("MSHFlexUOM"), AdodcUOM);
    MSHFlexUOM->setHighLight(MSHFlexGrid::HighLight::WithFocus);
    lblUom = makeLabel(frameUOM, QStringLiteral("lblUom"));
    cmdUOMAll = makeButton(frameUOM, QStringLiteral("cmdUOMAll"), QStringLiteral("Yes"), false);

    auto* column = new QVBoxLayout(frameUOM);
    addRow(column, {fixedText(frameUOM, QStringLiteral("Enter Search =>")), txtUOM, cmdUOMSearch, cmdRefresh});
    column->addWidget(frameHint);
    column->addWidget(MSHFlexUOM);
    addRow(column, {fixedText(frameUOM, QStringLiteral("Selected Unit Of Measure")), lblUom});
    addRow(column, {fixedText(frameUOM, QStringLiteral("Use Selected Unit For All Characteristics =>")), cmdUOMAll});
    into->addWidget(frameUOM);
}

void frmCharacteristicDetails::buildListTabs(QVBoxLayout* into)
{
    frameOther = makePanel(this, QStringLiteral("frameOther"), QStringLiteral("Sample Fraction"));
    cmbFraction = makeEditableList(frameOther, QStringLiteral("cmbFraction"));
    lblFraction = makeLabel(frameOther, QStringLiteral("lblFraction"), QString(), false);
    cmdFractionAll = makeButton(frameOther, QStringLiteral("cmdFractionAll"), QStringLiteral("Yes"), false);
    auto* fraction = new QVBoxLayout(frameOther);
    addRow(fraction, {fixedText(frameOther, QStringLiteral("Sample Fraction Type: (Required)")), cmbFraction, lblFraction});
    addRow(fraction, {fixedText(frameOther, QStringLiteral("Use Fraction Selection For All =>")), cmdFractionAll});
    into->addWidget(frameOther);

    frameStatistic = makePanel(this, QStringLiteral("frameStatistic"), QStringLiteral("Statistic Type"));
    cmbStatistic = makeEditableList(frameStatistic, QStringLiteral("cmbStatistic"));
    lblStatistic = makeLabel(frameStatistic, QStringLiteral("lblStatistic"));
    frameStatAll = makePanel(frameStatistic, QStringLiteral("frameStatAll"), QString(), true);
    cmdStatYes = makeButton(frameStatAll, QStringLiteral("cmdStatYes"), QStringLiteral("Yes"));
    addRow(new QVBoxLayout(frameStatAll),
           {fixedText(frameStatAll, QStringLiteral("Use Selected Statistical Type For All Characteristics ?")), cmdStatYes});
    auto* statistic = new QVBoxLayout(frameStatistic);
    addRow(statistic, {cmbStatistic, lblStatistic});
    statistic->addWidget(frameStatAll);
    into->addWidget(frameStatistic);

    frameTemperature = makePanel(this, QStringLiteral("frameTemperature"), QStringLiteral("Temperature Basis"));
    cmbTemperature = makeEditableList(frameTemperature, QStringLiteral("cmbTemperature"));
    lblTemperature = makeLabel(frameTemperature, QStringLiteral("lblTemperature"));
    cmdTemperatureYes = makeButton(frameTemperature, QStringLiteral("cmdTemperatureYes"), QStringLiteral("Yes"), false);
    auto* temperature = new QVBoxLayout(frameTemperature);
    addRow(temperature, {cmbTemperature, lblTemperature});
    addRow(temperature, {fixedText(frameTemperature, QStringLiteral("Apply Selected Temperature To All Characteristics ?")),
                         cmdTemperatureYes});
    into->addWidget(frameTemperature);

    frameDuration = makePanel(this, QStringLiteral("frameDuration"), QStringLiteral("Duration Basis"));
    cmbDuration = makeEditableList(frameDuration, QStringLiteral("cmbDuration"));
    lblDuration = makeLabel(frameDuration, QStringLiteral("lblDuration"));
    cmdDurationYes = makeButton(frameDuration, QStringLiteral("cmdDurationYes"), QStringLiteral("Yes"), false);
    auto* duration = new QVBoxLayout(frameDuration);
    addRow(duration, {cmbDuration, lblDuration});
    addRow(duration, {fixedText(frameDuration, QStringLiteral("Apply Selected Duration To All Characteristics?")),
                      cmdDurationYes});
    into->addWidget(frameDuration);

    frameLab = makePanel(this, QStringLiteral("frameLab"), QStringLiteral("Lab"));
    AdodcLab = new DataControl(this, QStringLiteral("AdodcLab"));
    // Bound to the labs' data control only; which field it shows is set with the lab query.
    cmbLab = new DataCombo(frameLab, QStringLiteral("cmbLab"));
    cmbLab->setDataSource(AdodcLab);
    // The lab's id code: the details file keeps ten characters for the lab.
    cmbLab->setListField(QStringLiteral("ID_CODE"));
    cmbLab->setMinimumWidth(220);
    lblLab = makeLabel(frameLab, QStringLiteral("lblLab"));
    cmdLab = makeButton(frameLab, QStringLiteral("cmdLab"), QStringLiteral("Yes"), false);
    auto* lab = new QVBoxLayout(frameLab);
    addRow(lab, {cmbLab, lblLab});
    addRow(lab, {fixedText(frameLab, QStringLiteral("Apply Selected Lab To All Characteristics ?")), cmdLab});
    into->addWidget(frameLab);
}

void frmCharacteristicDetails::buildOptionTabs(QVBoxLayout* into)
{
    frameValueType = makePanel(this, QStringLiteral("frameValueType"), QStringLiteral("Value Type"));
    optActual = makeOption(frameValueType, QStringLiteral("optActual"), QStringLiteral("Actual"));
    optEstimated = makeOption(frameValueType, QStringLiteral("optEstimated"), QStringLiteral("Estimated"));
    optCalculated = makeOption(frameValueType, QStringLiteral("optCalculated"), QStringLiteral("Calculated"));
    optActual->setChecked(true);
    lblValue = makeLabel(frameValueType, QStringLiteral("lblValue"), QStringLiteral("Actual"), false);
    cmdValueYes = makeButton(frameValueType, QStringLiteral("cmdValueYes"), QStringLiteral("Yes"));
    auto* value = new QVBoxLayout(frameValueType);
    addRow(value, {optActual, fixedText(frameValueType, QStringLiteral("<= Default"))});
    addRow(value, {optEstimated});
    addRow(value, {optCalculated, lblValue});
    addRow(value, {fixedText(frameValueType, QStringLiteral("Use Selected Value Type For All Characteristics ?")),
                   cmdValueYes});
    into->addWidget(frameValueType);

    frameWeight = makePanel(this, QStringLiteral("frameWeight"), QStringLiteral("Weight Basis"));
    optNone = makeOption(frameWeight, QStringLiteral("optNone"), QStringLiteral("None"));
    optWet = makeOption(frameWeight, QStringLiteral("optWet"), QStringLiteral("Wet"));
    optDry = makeOption(frameWeight, QStringLiteral("optDry"), QStringLiteral("Dry"));
    optAshFree = makeOption(frameWeight, QStringLiteral("optAshFree"), QStringLiteral("Ash-free Dry"));
    optNone->setChecked(true);
    lblWeight = makeLabel(frameWeight, QStringLiteral("lblWeight"), QStringLiteral("None"));
    cmdWeightYes = makeButton(frameWeight, QStringLiteral("cmdWeightYes"), QStringLiteral("Yes"));
    auto* weight = new QVBoxLayout(frameWeight);
    addRow(weight, {optNone, fixedText(frameWeight, QStringLiteral("<= Default"))});
    addRow(weight, {optWet});
    addRow(weight, {optDry});
    addRow(weight, {optAshFree});
    addRow(weight, {lblWeight});
    addRow(weight, {fixedText(frameWeight, QStringLiteral("Apply Selected Weight Basis to All Characteristics ?")),
                    cmdWeightYes});
    into->addWidget(frameWeight);
}

void frmCharacteristicDetails::buildDetails()
{
    Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Configuration File Name:"));
    lblFileName = makeLabel(this, QStringLiteral("lblFileName"));
    addRow(body(), {Label1, lblFileName});
    Label4 = makeLabel(this, QStringLiteral("Label4"), QStringLiteral("Type Detection Limit Values As Needed"));
    body()->addWidget(Label4);

    MSFlexDetails = new MSFlexGrid(this, QStringLiteral("MSFlexDetails"), 2, CharacteristicDetails::fieldCount);
    MSFlexDetails->setFixedRows(1);
    MSFlexDetails->setFixedCols(1);
    for (int column = 0; column < CharacteristicDetails::fieldCount; ++column)
        MSFlexDetails->setTextMatrix(0, column, characteristicDetailsHeading(column));
    MSFlexDetails->setMinimumHeight(180);
    // Tab leaves the grid; every other key edits or moves within it.
    MSFlexDetails->setTabKeyNavigation(false);
    body()->addWidget(MSFlexDetails, 1);

    cmdSave = makeButton(this, QStringLiteral("cmdSave"), QStringLiteral("Save"));

    frameSaveConfirm = makePanel(this, QStringLiteral("frameSaveConfirm"), QStringLiteral("Confirm Save"));
    cmdYes = makeButton(frameSaveConfirm, QStringLiteral("cmdYes"), QStringLiteral("Yes"));
    cmdNo = makeButton(frameSaveConfirm, QStringLiteral("cmdNo"), QStringLiteral("No"));
    addRow(new QVBoxLayout(frameSaveConfirm), {fixedText(frameSaveConfirm, QStringLiteral("Confirm File Save:")), cmdYes, cmdNo});

    frameError = makePanel(this, QStringLiteral("frameError"), QString());
    cmdClose = makeButton(frameError, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    auto* error = new QHBoxLayout(frameError);
    error->addWidget(wrappedText(frameError,
                                QStringLiteral("At Least One Characteristic Has Not Been Translated To An Equivalent Vantir "
                                               "Characteristic.  Click GO BACK To Return To Characteristic Translation "
                                               "Screen And Complete Translations.")),
                     1);
    error->addWidget(cmdClose);

    chkBack = makeCheckBox(this, QStringLiteral("chkBack"), QStringLiteral("Back"), false);

    auto* save = new QHBoxLayout;
    save->addWidget(cmdSave, 0, Qt::AlignTop);
    save->addWidget(frameSaveConfirm);
    save->addWidget(frameError, 1);
    save->addWidget(chkBack);
    save->addStretch(1);
    body()->addLayout(save);
}

void frmCharacteristicDetails::connectHandlers()
{
    onClick(chkProc, [this] { chkProc_Click(); });
    onClick(chkUOM, [this] { chkUOM_Click(); });
    onClick(chkFraction, [this] { chkFraction_Click(); });
    onClick(chkValue, [this] { chkValue_Click(); });
    onClick(chkStat, [this] { chkStat_Click(); });
    onClick(chkWeight, [this] { chkWeight_Click(); });
    onClick(chkTemperature, [this] { chkTemperature_Click(); });
    onClick(chkDuration, [this] { chkDuration_Click(); });
    onClick(chkLab, [this] { chkLab_Click(); });
    onClick(chkProcId, [this] { chkProcId_Click(); });
    onClick(chkProcName, [this] { chkProcName_Click(); });
    onChange(txtSearch, [this] { txtSearch_Change(); });
    onChange(txtUOM, [this] { txtUOM_Change(); });
    connect(MSHFlexSource, &MSHFlexGrid::Click, this, [this] { MSHFlexSource_Click(); });
    onClick(cmdProcSearch, [this] { cmdProcSearch_Click(); });
    onClick(cmdReset, [this] { cmdReset_Click(); });
    onClick(cmdSourceBack, [this] { cmdSourceBack_Click(); });
    onClick(cmdUOMSearch, [this] { cmdUOMSearch_Click(); });
    onClick(cmdRefresh, [this] { cmdRefresh_Click(); });

    connect(MSHFlexProc, &MSHFlexGrid::Click, this, [this] { MSHFlexProc_Click(); });
    connect(MSHFlexUOM, &MSHFlexGrid::Click, this, [this] { MSHFlexUOM_Click(); });
    connect(cmbFraction, &QComboBox::activated, this, [this] { cmbFraction_Click(); });
    connect(cmbStatistic, &QComboBox::activated, this, [this] { cmbStatistic_Click(); });
    connect(cmbTemperature, &QComboBox::activated, this, [this] { cmbTemperature_Click(); });
    connect(cmbDuration, &QComboBox::activated, this, [this] { cmbDuration_Click(); });
    connect(cmbLab, &DataCombo::Click, this, [this] { cmbLab_Click(); });
    onClick(optActual, [this] { optActual_Click(); });
    onClick(optCalculated, [this] { optCalculated_Click(); });
    onClick(optEstimated, [this] { optEstimated_Click(); });
    onClick(optDry, [this] { optDry_Click(); });
    onClick(optWet, [this] { optWet_Click(); });
    onClick(optAshFree, [this] { optAshFree_Click(); });
    onClick(optNone, [this] { optNone_Click(); });

    connect(MSFlexDetails, &MSFlexGrid::Click, this, [this] { MSFlexDetails_Click(); });
    connect(MSFlexDetails, &MSFlexGrid::KeyPress, this, [this](QKeyEvent* event) { MSFlexDetails_KeyPress(event); });
    onClick(cmdProcAll, [this] { cmdProcAll_Click(); });
    onClick(cmdUOMAll, [this] { cmdUOMAll_Click(); });
    onClick(cmdFractionAll, [this] { cmdFractionAll_Click(); });
    onClick(cmdValueYes, [this] { cmdValueYes_Click(); });
    onClick(cmdStatYes, [this] { cmdStatYes_Click(); });
    onClick(cmdWeightYes, [this] { cmdWeightYes_Click(); });
    onClick(cmdTemperatureYes, [this] { cmdTemperatureYes_Click(); });
    onClick(cmdDurationYes, [this] { cmdDurationYes_Click(); });
    onClick(cmdLab, [this] { cmdLab_Click(); });

    onClick(cmdSave, [this] { cmdSave_Click(); });
    onClick(cmdYes, [this] { cmdYes_Click(); });
    onClick(cmdNo, [this] { cmdNo_Click(); });
    onClick(cmdClose, [this] { cmdClose_Click(); });
}

void frmCharacteristicDetails::Form_Load()
{
    MSHFlexSource->setColumnLayout({{QStringLiteral("SOURCE_ACR"), 1600}, {QStringLiteral("SOURCE_NAME"), 3500}});
    MSHFlexProc->setColumnLayout({{QStringLiteral("PROCEDURE_ID"), 1500}, {QStringLiteral("NAME"), 4000}});
    MSHFlexUOM->setColumnLayout({{QStringLiteral("SHORT_FORM_NAME"), 1000}, {QStringLiteral("DESCRIPTION_TEXT"), 2200}});
}

QList<frmCharacteristicDetails::AttributeTab> frmCharacteristicDetails::attributeTabs() const
{
    return {{chkProc, frameProc},         {chkUOM, frameUOM},           {chkFraction, frameOther},
            {chkValue, frameValueType},   {chkStat, frameStatistic},    {chkWeight, frameWeight},
            {chkTemperature, frameTemperature}, {chkDuration, frameDuration}, {chkLab, frameLab}};
}

QList<QGroupBox*> frmCharacteristicDetails::attributePanels() const
{
    return {frameProcedure, frameUOM,       frameOther,     frameWeight,   frameTemperature,
            frameLab,       frameStatistic, frameValueType, frameDuration, frameProc};
}

// --- Attribute tabs -----------------------------------------------------------

void frmCharacteristicDetails::attributeBox_Click(QCheckBox* box)
{
    const QList<AttributeTab> tabs = attributeTabs();
    if (value(box) == 1) {
        // Unticking the box of the tab that was open runs its handler, which
        // then finds this box ticked and leaves the panels alone.
        for (const AttributeTab& tab : tabs)
            if (tab.box != box)
                setValue(tab.box, 0);
        for (QGroupBox* panel : attributePanels())
            panel->setVisible(false);
        for (const AttributeTab& tab : tabs)
            if (tab.box == box)
                tab.panel->setVisible(true);
        if (box == chkValue)
            lblValue->setText(QStringLiteral("Actual"));
        if (box == chkWeight)
            lblWeight->setText(QStringLiteral("None"));
    }
    const bool anyTicked = std::any_of(tabs.begin(), tabs.end(), [](const AttributeTab& tab) { return value(tab.box) == 1; });
    if (!anyTicked)
        for (QGroupBox* panel : attributePanels())
            panel->setVisible(false);
}

void frmCharacteristicDetails::chkProc_Click() { attributeBox_Click(chkProc); }
void frmCharacteristicDetails::chkUOM_Click() { attributeBox_Click(chkUOM); }
void frmCharacteristicDetails::chkFraction_Click() { attributeBox_Click(chkFraction); }
void frmCharacteristicDetails::chkValue_Click() { attributeBox_Click(chkValue); }
void frmCharacteristicDetails::chkStat_Click() { attributeBox_Click(chkStat); }
void frmCharacteristicDetails::chkWeight_Click() { attributeBox_Click(chkWeight); }
void frmCharacteristicDetails::chkTemperature_Click() { attributeBox_Click(chkTemperature); }
void frmCharacteristicDetails::chkDuration_Click() { attributeBox_Click(chkDuration); }
void frmCharacteristicDetails::chkLab_Click() { attributeBox_Click(chkLab); }

// --- Procedure search mode ----------------------------------------------------

void frmCharacteristicDetails::searchModeBox_Click(QCheckBox* box, QCheckBox* partner)
{
    if (value(box) == 1)
        setValue(partner, 0);
    const bool noText = txtSearch->text().isEmpty();
    if (value(box) == 1 && !noText)
        cmdProcSearch->setEnabled(true);
    if (noText || (value(box) == 0 && value(partner) == 0))
        cmdProcSearch->setEnabled(false);
}

void frmCharacteristicDetails::chkProcId_Click() { searchModeBox_Click(chkProcId, chkProcName); }
void frmCharacteristicDetails::chkProcName_Click() { searchModeBox_Click(chkProcName, chkProcId); }

// A procedure picked before the search text changed must be picked again.
void frmCharacteristicDetails::txtSearch_Change() { lblProc->clear(); }

void frmCharacteristicDetails::txtUOM_Change() { cmdUOMSearch->setEnabled(!txtUOM->text().isEmpty()); }

// --- Procedure and unit searches ----------------------------------------------

bool frmCharacteristicDetails::listProcedures(const QString& source)
{
    const BusyPointer busy;
    return RunLookupQuery(forms, *AdodcProc, sql::proceduresOfSource, {source});
}

void frmCharacteristicDetails::showProcedureRows(bool any)
{
    MSHFlexProc->setVisible(any);
    frameNoMatch->setVisible(!any);
}

void frmCharacteristicDetails::emptyProcedureSearch()
{
    lblProc->clear();
    txtSearch->clear();
    setValue(chkProcId, 0);
    setValue(chkProcName, 0);
    cmdProcSearch->setEnabled(false);
}

void frmCharacteristicDetails::MSHFlexSource_Click()
{
    const QString source = trimBlanks(ChosenCell(*MSHFlexSource, 0));
    lblSource->setText(source);
    lblProcSource->setText(source);
    if (!listProcedures(source))
        return;
    frameProc->hide();
    frameProcedure->show();
    showProcedureRows(true);
}

void frmCharacteristicDetails::cmdProcSearch_Click()
{
    const QString source = trimBlanks(lblSource->text());
    const QString typed = txtSearch->text();
    const QString byFirstUpper = firstUpperPattern(typed);
    bool ran = false;
    {
        const BusyPointer busy;
        if (value(chkProcName) == 1) {
            ran = RunLookupQuery(forms, *AdodcProc, sql::proceduresOfSourceByName, {source, byFirstUpper});
        } else {
            // Ids are mostly upper case; the typed text is tried as typed, trimmed and upper-cased.
            ran = RunLookupQuery(forms, *AdodcProc, sql::proceduresOfSourceById,
                                 {source, byFirstUpper, trimmedPattern(typed), trimmedPattern(typed.toUpper())});
        }
    }
    if (ran)
        showProcedureRows(!AdodcProc->result().rows.empty());
}

void frmCharacteristicDetails::cmdReset_Click()
{
    frameNoMatch->hide();
    const QString source = trimBlanks(ChosenCell(*MSHFlexSource, 0));
    lblSource->setText(source);
    lblProcSource->setText(source);
    if (!listProcedures(source))
        return;
    frameProc->hide();
    frameProcedure->show();
    emptyProcedureSearch();
    MSHFlexProc->show();
}

void frmCharacteristicDetails::cmdSourceBack_Click()
{
    frameProcedure->hide();
    frameProc->show();
    lblSource->clear();
    lblProcSource->clear();
    emptyProcedureSearch();
}

void frmCharacteristicDetails::cmdUOMSearch_Click()
{
    const QString typed = txtUOM->text();
    const BusyPointer busy;
    RunLookupQuery(forms, *AdodcUOM, sql::unitsLike, {firstUpperPattern(typed), trimmedPattern(typed)});
}

// The unit list's last statement again; text typed since the last Search is not used.
void frmCharacteristicDetails::cmdRefresh_Click()
{
    const BusyPointer busy;
    RunLookupQuery(forms, *AdodcUOM, AdodcUOM->recordSource(), AdodcUOM->parameters());
}

// --- Picks --------------------------------------------------------------------

void frmCharacteristicDetails::MSHFlexProc_Click()
{
    if (MSHFlexProc->TextMatrix(MSHFlexProc->Row(), MSHFlexProc->Col()).isEmpty())
        return;
    lblProc->setText(trimBlanks(ChosenCell(*MSHFlexProc, 0)));
    cmdProcAll->setEnabled(true);
    setValue(chkProcId, 0);
    setValue(chkProcName, 0);
    cmdProcSearch->setEnabled(false);
}

void frmCharacteristicDetails::MSHFlexUOM_Click()
{
    lblUom->setText(ChosenCell(*MSHFlexUOM, 0));
    cmdUOMAll->setEnabled(true);
}

void frmCharacteristicDetails::cmbFraction_Click() { cmdFractionAll->setEnabled(true); }

void frmCharacteristicDetails::cmbStatistic_Click()
{
    lblStatistic->setText(trimBlanks(cmbStatistic->currentText()));
    cmdStatYes->setEnabled(true);
}

void frmCharacteristicDetails::cmbTemperature_Click()
{
    lblTemperature->setText(trimBlanks(cmbTemperature->currentText()));
    cmdTemperatureYes->setEnabled(true);
}

void frmCharacteristicDetails::cmbDuration_Click()
{
    lblDuration->setText(trimBlanks(cmbDuration->currentText()));
    cmdDurationYes->setEnabled(true);
}

void frmCharacteristicDetails::cmbLab_Click()
{
    const QString lab = cmbLab->Text();
    if (lab.isEmpty())
        return;
    lblLab->setText(trimBlanks(lab));
    cmdLab->setEnabled(true);
}

void frmCharacteristicDetails::optActual_Click() { lblValue->setText(QStringLiteral("Actual")); }
void frmCharacteristicDetails::optCalculated_Click() { lblValue->setText(QStringLiteral("Calculated")); }
void frmCharacteristicDetails::optEstimated_Click() { lblValue->setText(QStringLiteral("Estimated")); }
void frmCharacteristicDetails::optDry_Click() { lblWeight->setText(QStringLiteral("Dry")); }
void frmCharacteristicDetails::optWet_Click() { lblWeight->setText(QStringLiteral("Wet")); }
void frmCharacteristicDetails::optAshFree_Click() { lblWeight->setText(QStringLiteral("Ash-free Dry")); }
void frmCharacteristicDetails::optNone_Click() { lblWeight->setText(QStringLiteral("None")); }

// --- Writing picks into the grid ------------------------------------------------

// For the statistic, temperature, duration and lab the label tells that a pick was made,
// while a cell click writes the list's current text.
QList<frmCharacteristicDetails::Pick> frmCharacteristicDetails::picks() const
{
    return {
        {chkProc, procedureColumn, lblProc->text(), lblProc->text()},
        {chkUOM, unitsColumn, lblUom->text(), lblUom->text()},
        {chkFraction, fractionColumn, cmbFraction->currentText(), cmbFraction->currentText()},
        {chkValue, valueTypeColumn, lblValue->text(), lblValue->text()},
        {chkStat, statisticColumn, lblStatistic->text(), cmbStatistic->currentText()},
        {chkWeight, weightColumn, lblWeight->text(), weightCell(lblWeight->text())},
        {chkTemperature, temperatureColumn, lblTemperature->text(), cmbTemperature->currentText()},
        {chkDuration, durationColumn, lblDuration->text(), cmbDuration->currentText()},
        {chkLab, labColumn, lblLab->text(), cmbLab->Text()},
    };
}

void frmCharacteristicDetails::writePick(int row, const Pick& pick)
{
    MSFlexGrid& grid = *MSFlexDetails;
    grid.setTextMatrix(row, pick.column, trimBlanks(pick.written));
    // A procedure takes its source along, a unit is also the detection limit's unit.
    if (pick.column == procedureColumn) {
        grid.setCol(sourceColumn);
        grid.setTextMatrix(row, sourceColumn, trimBlanks(lblSource->text()));
        grid.setCol(procedureColumn);
    } else if (pick.column == unitsColumn) {
        grid.setCol(limitUnitColumn);
        grid.setTextMatrix(row, limitUnitColumn, trimBlanks(lblUom->text()));
        grid.setCol(unitsColumn);
    }
}

void frmCharacteristicDetails::MSFlexDetails_Click()
{
    MSFlexGrid& grid = *MSFlexDetails;
    const int row = grid.Row();
    const int col = grid.Col();
    // The headings and the names are no place for a pick.
    if (row < grid.FixedRows() || col < grid.FixedCols())
        return;
    for (const Pick& pick : picks()) {
        if (value(pick.tab) == 1 && !pick.held.isEmpty() && col == pick.column) {
            writePick(row, pick);
            grid.setHighLight(MSFlexGrid::HighLight::WithFocus);
            return;
        }
    }
}

void frmCharacteristicDetails::writeColumn(int column, const QString& value)
{
    MSFlexGrid& grid = *MSFlexDetails;
    const int rows = grid.Rows();
    if (rows <= firstDataRow)
        return;
    int follower = -1;
    QString followerValue;
    if (column == procedureColumn) {
        follower = sourceColumn;
        followerValue = trimBlanks(lblSource->text());
    } else if (column == unitsColumn) {
        follower = limitUnitColumn;
        followerValue = trimBlanks(lblUom->text());
    }
    const QString written = trimBlanks(value);
    for (int row = firstDataRow; row < rows; ++row) {
        grid.setTextMatrix(row, column, written);
        if (follower >= 0)
            grid.setTextMatrix(row, follower, followerValue);
    }
    // The current cell ends where the last write went.
    grid.setRow(rows - 1);
    grid.setCol(follower >= 0 ? follower : column);
}

void frmCharacteristicDetails::cmdProcAll_Click() { writeColumn(procedureColumn, lblProc->text()); }
void frmCharacteristicDetails::cmdUOMAll_Click() { writeColumn(unitsColumn, lblUom->text()); }

void frmCharacteristicDetails::cmdFractionAll_Click()
{
    MSFlexDetails->setCol(fractionColumn);
    writeColumn(fractionColumn, cmbFraction->currentText());
}

void frmCharacteristicDetails::cmdValueYes_Click() { writeColumn(valueTypeColumn, lblValue->text()); }
void frmCharacteristicDetails::cmdStatYes_Click() { writeColumn(statisticColumn, lblStatistic->text()); }
void frmCharacteristicDetails::cmdWeightYes_Click() { writeColumn(weightColumn, weightCell(lblWeight->text())); }
void frmCharacteristicDetails::cmdTemperatureYes_Click() { writeColumn(temperatureColumn, lblTemperature->text()); }
void frmCharacteristicDetails::cmdDurationYes_Click() { writeColumn(durationColumn, lblDuration->text()); }
void frmCharacteristicDetails::cmdLab_Click() { writeColumn(labColumn, cmbLab->Text()); }

// --- Typing into the grid -------------------------------------------------------

void frmCharacteristicDetails::MSFlexDetails_KeyPress(QKeyEvent* event)
{
    MSFlexGrid& grid = *MSFlexDetails;
    // Deleting a procedure deletes its source too, and the current cell ends on the source.
    const bool procedureDeleted = event->key() == Qt::Key_Delete && grid.Col() == procedureColumn
                                  && grid.Row() >= grid.FixedRows();
    editCellByKey(grid, event);
    if (procedureDeleted) {
        grid.setCol(sourceColumn);
        grid.setTextMatrix(grid.Row(), sourceColumn, QString());
    }
}

// --- Saving -------------------------------------------------------------------

void frmCharacteristicDetails::cmdSave_Click()
{
    clearNotice();
    const MSFlexGrid& grid = *MSFlexDetails;
    for (int row = firstDataRow; row < grid.Rows(); ++row) {
        const bool named = !trimBlanks(grid.TextMatrix(row, 0)).isEmpty();
        frameSaveConfirm->setVisible(named);
        frameError->setVisible(!named);
        if (named)
            return;
    }
}

QList<CharacteristicDetails> frmCharacteristicDetails::detailsRows() const
{
    const MSFlexGrid& grid = *MSFlexDetails;
    QList<CharacteristicDetails> rows;
    rows.reserve(grid.Rows());
    for (int row = firstDataRow; row < grid.Rows(); ++row) {
        CharacteristicDetails details;
        for (int column = 0; column < CharacteristicDetails::fieldCount; ++column)
            details.field(column) = grid.TextMatrix(row, column);
        rows.append(details);
    }
    return rows;
}

QString frmCharacteristicDetails::detailsFileName() const
{
    const frmPreferences& chooser = forms.frmPreferences();
    if (!chooser.txtFileName->text().isEmpty())
        return chooser.txtFileName->text() + QStringLiteral(".txt");
    if (!chooser.lblSelectedFile->text().isEmpty())
        return lblFileName->text();
    return {};
}

void frmCharacteristicDetails::cmdYes_Click()
{
    clearNotice();
    setValue(chkBack, 0);
    frmStart& start = forms.frmStart();
    start.frameFiles->hide();
    start.mnuFiles->menuAction()->setEnabled(true);
    start.mnuImport->setEnabled(true);
    start.mnuPreferences->setEnabled(true);

    // The grid as it stands now, not as it stood at Save.
    const QList<CharacteristicDetails> rows = detailsRows();
    const QString name = detailsFileName();
    frameSaveConfirm->hide();
    // A save that fails stays on this screen with the reason, so that the details are not lost.
    if (name.isEmpty()) {
        showNotice(QStringLiteral("The characteristic details were not saved: no configuration name is known."));
        return;
    }
    if (const QString problem = bareFileNameProblem(name); !problem.isEmpty()) {
        showNotice(QStringLiteral("The characteristic details were not saved: %1").arg(problem));
        return;
    }
    const QString drivePath = detailsFileDrivePath(name);
    const WriteResult written = writeCharacteristicDetailsFile(forms.host(drivePath), rows);
    if (!written.ok) {
        showNotice(QStringLiteral("The characteristic details were not saved in %1: %2").arg(drivePath, written.error));
        return;
    }

    lblFraction->clear();
    const bool procedureTab = value(chkProc) == 1;
    forms.frmImportFileDisplay().ResetToStart(*this);
    // The procedure tab stays chosen across a save; its panels stay hidden until the screen is built again.
    if (procedureTab) {
        const QSignalBlocker quiet(chkProc);
        setValue(chkProc, 1);
    }
}

void frmCharacteristicDetails::cmdNo_Click() { frameSaveConfirm->hide(); }

void frmCharacteristicDetails::cmdClose_Click() { frameError->hide(); }

void frmCharacteristicDetails::mnuExit_Click()
{
    if (value(forms.frmPreferences().chkEdit) == 1) {
        hide();
        forms.frmPreferencesSampleOption().show();
        return;
    }
    hide();
    frmCharacteristics& translation = forms.frmCharacteristics();
    translation.show();
    translation.cmdNext->setEnabled(true);
    // Next then keeps the details already set while it rebuilds the names.
    setValue(forms.frmCharSource().chkNew, 0);
}

void frmCharacteristicDetails::clearDetails()
{
    MSFlexDetails->setRows(0);
}
