// The details screen's outline, the wiring of its handlers and the attribute tabs.

#include "characteristics/frmCharacteristicDetails.h"

#include "core/files/marrowfenfolders.h"
#include "flow/forms.h"
#include "platform/boundgrid.h"
#include "platform/controls.h"
#include "platform/datacombo.h"
#include "platform/flexgrid.h"
#include "shared/defaultsview.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>

#include <algorithm>

// The layout is a row of two columns: the nine attribute boxes on the left, and a stretching
// column on the right that stacks all ten attribute panels. The details grid and the save row go
// into the form body below that row.
frmCharacteristicDetails::frmCharacteristicDetails(Forms& forms)
    : Form(forms, {QStringLiteral("frmCharacteristicDetails"), QStringLiteral("Characteristic Details"),
                   Form::Texture::A, false, marrowfen::helpFile})
{
    auto* tabs = new QHBoxLayout;
    auto* choices = new QVBoxLayout;
    auto* panels = new QVBoxLayout;
    tabs->addLayout(choices);
    // The stretch factor of 1 gives the panel column the row's spare width, while the choices
    // column keeps its natural width.
    tabs->addLayout(panels, 1);
    body()->addLayout(tabs);

    // Every widget pointer in the header starts as nullptr and is set by these build calls, so
    // they must all run before anything reads a member.
    buildChoices(choices);
    buildProcedurePages(panels);
    buildUnits(panels);
    buildListTabs(panels);
    buildOptionTabs(panels);
    buildDetails();
    // This runs last because every onClick and connect call below reads a member pointer, and a
    // pointer still null at connect time would leave that handler unwired.
    resize(1100, 760);
    connectHandlers();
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
    // The procedure source list is a hierarchical flex grid with its own Click signal, not a
    // QWidget click, so it is connected directly rather than through onClick.
    connect(MSHFlexSource, &MSHFlexGrid::Click, this, [this] { MSHFlexSource_Click(); });
    onClick(cmdProcSearch, [this] { cmdProcSearch_Click(); });
    onClick(cmdReset, [this] { cmdReset_Click(); });
    onClick(cmdSourceBack, [this] { cmdSourceBack_Click(); });
    onClick(cmdUOMSearch, [this] { cmdUOMSearch_Click(); });
    onClick(cmdRefresh, [this] { cmdRefresh_Click(); });

    connect(MSHFlexProc, &MSHFlexGrid::Click, this, [this] { MSHFlexProc_Click(); });
    connect(MSHFlexUOM, &MSHFlexGrid::Click, this, [this] { MSHFlexUOM_Click(); });
    // QComboBox::activated fires only on a user's choice, so a list filled or reset in code does
    // not run these pick handlers.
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
    // The key event is passed on as-is so the handler can read the typed character for the grid's
    // current cell.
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

// The column layouts name the query fields each bound list shows and give their widths. For
// example, the source list shows SOURCE_ACR at 1600 and SOURCE_NAME at 3500.
void frmCharacteristicDetails::Form_Load()
{
    MSHFlexSource->setColumnLayout({{QStringLiteral("SOURCE_ACR"), 1600}, {QStringLiteral("SOURCE_NAME"), 3500}});
    MSHFlexProc->setColumnLayout({{QStringLiteral("PROCEDURE_ID"), 1500}, {QStringLiteral("NAME"), 4000}});
    MSHFlexUOM->setColumnLayout({{QStringLiteral("SHORT_FORM_NAME"), 1000}, {QStringLiteral("DESCRIPTION_TEXT"), 2200}});
}

// This pairs each attribute box with the panel it opens. The fraction box opens frameOther and the
// procedure box opens frameProc, which is the source page; frameProcedure is not paired with any
// box.
QList<frmCharacteristicDetails::AttributeTab> frmCharacteristicDetails::attributeTabs() const
{
    return {{chkProc, frameProc},         {chkUOM, frameUOM},           {chkFraction, frameOther},
            {chkValue, frameValueType},   {chkStat, frameStatistic},    {chkWeight, frameWeight},
            {chkTemperature, frameTemperature}, {chkDuration, frameDuration}, {chkLab, frameLab}};
}

// This list has one more panel than there are boxes because it includes frameProcedure. Hiding
// every panel therefore also closes the procedure name page.
QList<QGroupBox*> frmCharacteristicDetails::attributePanels() const
{
    return {frameProcedure, frameUOM,       frameOther,     frameWeight,   frameTemperature,
            frameLab,       frameStatistic, frameValueType, frameDuration, frameProc};
}

// --- Attribute tabs -----------------------------------------------------------

void frmCharacteristicDetails::attributeBox_Click(QCheckBox* box)
{
    const QList<AttributeTab> tabs = attributeTabs();
    // The box's value is read after the click has changed it, so 1 means this click has just
    // ticked the box.
    if (value(box) == 1) {
        // Unticking the box of the tab that was open runs its handler, which
        // then finds this box ticked and leaves the panels alone.
        for (const AttributeTab& tab : tabs)
            if (tab.box != box)
                setValue(tab.box, 0);
        for (QGroupBox* panel : attributePanels())
            panel->setVisible(false);
        // For the procedure box this shows only the source page; the procedure name page stays
        // hidden until some other code shows it.
        for (const AttributeTab& tab : tabs)
            if (tab.box == box)
                tab.panel->setVisible(true);
        // Only the labels are reset to the texts they are built with; the option buttons keep
        // whatever was last chosen.
        if (box == chkValue)
            lblValue->setText(QStringLiteral("Actual"));
        if (box == chkWeight)
            lblWeight->setText(QStringLiteral("None"));
    }
    // This runs on every click, ticked or not. For example, if the units box was open and is
    // clicked again, its value becomes 0, the first block is skipped, no box is ticked, and every
    // panel is hidden.
    const bool anyTicked = std::any_of(tabs.begin(), tabs.end(), [](const AttributeTab& tab) { return value(tab.box) == 1; });
    if (!anyTicked)
        for (QGroupBox* panel : attributePanels())
            panel->setVisible(false);
}

// Each box handler forwards its own box, so all nine share the one-of-nine logic.
void frmCharacteristicDetails::chkProc_Click() { attributeBox_Click(chkProc); }
void frmCharacteristicDetails::chkUOM_Click() { attributeBox_Click(chkUOM); }
void frmCharacteristicDetails::chkFraction_Click() { attributeBox_Click(chkFraction); }
void frmCharacteristicDetails::chkValue_Click() { attributeBox_Click(chkValue); }
void frmCharacteristicDetails::chkStat_Click() { attributeBox_Click(chkStat); }
void frmCharacteristicDetails::chkWeight_Click() { attributeBox_Click(chkWeight); }
void frmCharacteristicDetails::chkTemperature_Click() { attributeBox_Click(chkTemperature); }
void frmCharacteristicDetails::chkDuration_Click() { attributeBox_Click(chkDuration); }
void frmCharacteristicDetails::chkLab_Click() { attributeBox_Click(chkLab); }

// ---------------------------------------------------------------------------
// Asked by the configuration editor

void frmCharacteristicDetails::showConfigurationName(const QString& name)
{
    lblFileName->setText(name);
}

void frmCharacteristicDetails::enableSave()
{
    cmdSave->setEnabled(true);
}

void frmCharacteristicDetails::hideProcedureSourcePanel()
{
    frameProc->hide();
}

void frmCharacteristicDetails::clearDetails()
{
    // Zero rows removes the headings row too; showCharacteristicRows writes it back.
    MSFlexDetails->setRows(0);
}

void frmCharacteristicDetails::showCharacteristicRows(const QList<CharacteristicDetails>& rows)
{
    const int count = static_cast<int>(rows.size());
    // Cutting the grid to its headings row before growing it to 1 + count rows means no earlier
    // data row is left below the new ones. For example, three rows give a four-row grid with data
    // in rows 1 to 3.
    MSFlexDetails->setRows(1);
    MSFlexDetails->setRows(1 + count);
    for (int i = 0; i < count; ++i)
        for (int column = 0; column < CharacteristicDetails::fieldCount; ++column)
            MSFlexDetails->setTextMatrix(i + 1, column, rows.at(i).field(column));
    // The fixed row is set only after rows exist, because clearDetails may have left the grid with
    // none. The headings are then rewritten for the same reason.
    MSFlexDetails->setFixedRows(1);
    for (int column = 0; column < CharacteristicDetails::fieldCount; ++column)
        MSFlexDetails->setTextMatrix(0, column, characteristicDetailsHeading(column));
}

void frmCharacteristicDetails::alignDetailsColumns()
{
    alignCharacteristicColumns(*MSFlexDetails);
}

void frmCharacteristicDetails::showViewedCharacteristics(const QList<CharacteristicDetails>* rows)
{
    // A null list leaves just the headings row, and each given row is appended below it.
    MSFlexDetails->setRows(1);
    if (!rows)
        return;
    for (const CharacteristicDetails& row : *rows)
        appendCharacteristicRow(*MSFlexDetails, row);
}
