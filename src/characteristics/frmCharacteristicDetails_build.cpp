// Building the details screen's widgets: the attribute tabs, the details grid and the save panels.

#include "characteristics/frmCharacteristicDetails.h"

#include "core/database/datacontrol.h"
#include "platform/boundgrid.h"
#include "platform/controls.h"
#include "platform/datacombo.h"
#include "platform/flexgrid.h"
#include "platform/panelrows.h"
#include "platform/valuelabel.h"

#include <QComboBox>
#include <QHBoxLayout>

namespace {
// This caps the height of the bound lists so a long query result scrolls inside the list instead
// of stretching its panel.
constexpr int listHeightPixels = 150;

// The lists are editable so a value can be typed as well as picked. NoInsert keeps typed text out
// of the list's own items.
QComboBox* makeEditableList(QWidget* parent, const QString& name)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setMinimumWidth(220);
    return list;
}

// Each list grid is bound to its data control, so its rows come from whatever query that control
// runs.
MSHFlexGrid* makeList(QWidget* parent, const QString& name, DataControl* source)
{
    auto* grid = new MSHFlexGrid(parent, name);
    grid->setDataSource(source);
    grid->setMaximumHeight(listHeightPixels);
    return grid;
}
}  // namespace

// The nine boxes act as tabs, not independent options; attributeBox_Click keeps at most one ticked
// and shows its panel.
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
    // The plain text headings split the boxes into three required attributes and six optional
    // ones. They are texts only, and nothing here enforces them.
    column->addWidget(fixedText(frameChoices, QStringLiteral("Required:")));
    for (QCheckBox* box : {chkProc, chkUOM, chkFraction})
        column->addWidget(box);
    column->addWidget(fixedText(frameChoices, QStringLiteral("Optional:")));
    for (QCheckBox* box : {chkValue, chkStat, chkWeight, chkTemperature, chkDuration, chkLab})
        column->addWidget(box);
    // The stretch holds the boxes at the top of the column when the panel column beside it is
    // taller.
    column->addStretch(1);
    into->addWidget(frameChoices);
}

void frmCharacteristicDetails::buildProcedurePages(QVBoxLayout* into)
{
    frameProc = makePanel(this, QStringLiteral("frameProc"), QStringLiteral("Select Analytical Procedures Source"));
    // The data controls are parented to the form, not to their panels, so hiding a panel does not
    // hide or destroy its control.
    AdodcProcSource = new DataControl(this, QStringLiteral("AdodcProcSource"));
    MSHFlexSource = makeList(frameProc, QStringLiteral("MSHFlexSource"), AdodcProcSource);
    lblSource = makeValueLabel(frameProc, QStringLiteral("lblSource"));
    // The source page is a single bound list with a label below it showing the source that was
    // picked.
    auto* source = new QVBoxLayout(frameProc);
    source->addWidget(MSHFlexSource);
    addRow(source, {fixedText(frameProc, QStringLiteral("Selected Source:")), lblSource});
    into->addWidget(frameProc);

    frameProcedure = makePanel(this, QStringLiteral("frameProcedure"), QStringLiteral("Select Analytical Procedure Names"));
    auto* page = new QVBoxLayout(frameProcedure);

    // The name page is built from nested panels: search mode, search text, a no-match notice, an
    // apply-to-all prompt, then the procedure list. Other handlers show or hide these sub-panels
    // separately.
    frameProcID = makePanel(frameProcedure, QStringLiteral("frameProcID"), QString(), true);
    // There are two search-mode boxes, by name and by ID; searchModeBox_Click handles each
    // together with its partner.
    chkProcName = makeCheckBox(frameProcID, QStringLiteral("chkProcName"), QStringLiteral("Search On Procedure Name"));
    chkProcId = makeCheckBox(frameProcID, QStringLiteral("chkProcId"), QStringLiteral("Search On Procedure ID"));
    cmdProcSearch = makeButton(frameProcID, QStringLiteral("cmdProcSearch"), QStringLiteral("Search"), false);
    cmdReset = makeButton(frameProcID, QStringLiteral("cmdReset"), QStringLiteral("Reset"));
    // The vertical layout is installed on frameProcID by its constructor, and addRow then puts the
    // four controls in one row inside it.
    addRow(new QVBoxLayout(frameProcID), {chkProcName, chkProcId, cmdProcSearch, cmdReset});
    page->addWidget(frameProcID);

    frameSearch = makePanel(frameProcedure, QStringLiteral("frameSearch"), QString(), true);
    txtSearch = makeTextBox(frameSearch, QStringLiteral("txtSearch"));
    lblProc = makeValueLabel(frameSearch, QStringLiteral("lblProc"));
    auto* search = new QVBoxLayout(frameSearch);
    addRow(search, {fixedText(frameSearch, QStringLiteral("Enter Search =>")), txtSearch});
    addRow(search, {fixedText(frameSearch, QStringLiteral("Selected Procedure:")), lblProc});
    page->addWidget(frameSearch);

    // The no-match panel holds only a notice, and is meant to appear when a procedure search finds
    // nothing.
    frameNoMatch = makePanel(frameProcedure, QStringLiteral("frameNoMatch"), QString());
    addNotice(frameNoMatch, QStringLiteral("No Match - Please Try A Different Search"));
    page->addWidget(frameNoMatch);

    frameSelectedProcedureYes = makePanel(frameProcedure, QStringLiteral("frameSelectedProcedureYes"), QString(), true);
    cmdProcAll = makeButton(frameSelectedProcedureYes, QStringLiteral("cmdProcAll"), QStringLiteral("Yes"), false);
    addRow(new QVBoxLayout(frameSelectedProcedureYes),
           {fixedText(frameSelectedProcedureYes, QStringLiteral("Use Selected Procedure For All Characteristics")),
            cmdProcAll});
    page->addWidget(frameSelectedProcedureYes);

    // The procedure list has its own data control, separate from the source list's, so listing
    // procedures does not disturb the list of sources.
    AdodcProc = new DataControl(this, QStringLiteral("AdodcProc"));
    MSHFlexProc = makeList(frameProcedure, QStringLiteral("MSHFlexProc"), AdodcProc);
    // With focus-only highlighting, the selected row in the procedure list is marked only while
    // that list has focus.
    MSHFlexProc->setHighLight(MSHFlexGrid::HighLight::WithFocus);
    page->addWidget(MSHFlexProc);
    page->addWidget(fixedText(frameProcedure, QStringLiteral("Click In Analytical Procedure Name Column To Add Selection.")));

    // Back returns from the name page to the source page, and lblProcSource shows which source the
    // listed procedures belong to.
    cmdSourceBack = makeButton(frameProcedure, QStringLiteral("cmdSourceBack"), QStringLiteral("<= Back"));
    lblProcSource = makeValueLabel(frameProcedure, QStringLiteral("lblProcSource"));
    addRow(page, {cmdSourceBack, fixedText(frameProcedure, QStringLiteral("<= Go Back To Procedure Sources")),
                  fixedText(frameProcedure, QStringLiteral("Source:")), lblProcSource});
    into->addWidget(frameProcedure);
}

// The units page searches by the typed text. The hint panel points out that % matches every unit.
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
    // As with the procedure list, the selected unit row is highlighted only while the list has
    // focus.
    MSHFlexUOM->setHighLight(MSHFlexGrid::HighLight::WithFocus);
    lblUom = makeValueLabel(frameUOM, QStringLiteral("lblUom"));
    // This Yes writes the selected unit into the units column of every details row.
    cmdUOMAll = makeButton(frameUOM, QStringLiteral("cmdUOMAll"), QStringLiteral("Yes"), false);

    // The page is one column of rows: search, hint, the units list, the selected unit, and the
    // apply-to-all row.
    auto* column = new QVBoxLayout(frameUOM);
    addRow(column, {fixedText(frameUOM, QStringLiteral("Enter Search =>")), txtUOM, cmdUOMSearch, cmdRefresh});
    column->addWidget(frameHint);
    column->addWidget(MSHFlexUOM);
    addRow(column, {fixedText(frameUOM, QStringLiteral("Selected Unit Of Measure")), lblUom});
    addRow(column, {fixedText(frameUOM, QStringLiteral("Use Selected Unit For All Characteristics =>")), cmdUOMAll});
    into->addWidget(frameUOM);
}

// The four list-based tabs (fraction, statistic, temperature, duration) each have an editable
// list, a label showing the pick, and a Yes button that applies the pick to every row. The lab tab
// is similar but uses a bound data combo instead.
void frmCharacteristicDetails::buildListTabs(QVBoxLayout* into)
{
    frameOther = makePanel(this, QStringLiteral("frameOther"), QStringLiteral("Sample Fraction"));
    cmbFraction = makeEditableList(frameOther, QStringLiteral("cmbFraction"));
    // lblFraction is built with text empty, and it sits beside the list showing the fraction
    // picked.
    lblFraction = makeLabel(frameOther, QStringLiteral("lblFraction"), QString(), false);
    cmdFractionAll = makeButton(frameOther, QStringLiteral("cmdFractionAll"), QStringLiteral("Yes"), false);
    auto* fraction = new QVBoxLayout(frameOther);
    addRow(fraction, {fixedText(frameOther, QStringLiteral("Sample Fraction Type: (Required)")), cmbFraction, lblFraction});
    addRow(fraction, {fixedText(frameOther, QStringLiteral("Use Fraction Selection For All =>")), cmdFractionAll});
    into->addWidget(frameOther);

    frameStatistic = makePanel(this, QStringLiteral("frameStatistic"), QStringLiteral("Statistic Type"));
    cmbStatistic = makeEditableList(frameStatistic, QStringLiteral("cmbStatistic"));
    lblStatistic = makeLabel(frameStatistic, QStringLiteral("lblStatistic"));
    // The statistic tab's apply-to-all row is a panel of its own, frameStatAll, so it can be shown
    // or hidden apart from the list.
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

    // The lab tab's list is filled from the lab query run through AdodcLab, not from a lookup list
    // file.
    frameLab = makePanel(this, QStringLiteral("frameLab"), QStringLiteral("Lab"));
    AdodcLab = new DataControl(this, QStringLiteral("AdodcLab"));
    // Bound to the labs' data control only; which field it shows is set with the lab query.
    cmbLab = new DataCombo(frameLab, QStringLiteral("cmbLab"));
    cmbLab->setDataSource(AdodcLab);
    // The lab's id code: the details file keeps ten characters for the lab.
    cmbLab->setListField(QStringLiteral("ID_CODE"));
    cmbLab->setMinimumWidth(220);
    // lblLab shows the lab that was picked, and cmdLab writes that lab into the lab column of
    // every row.
    lblLab = makeValueLabel(frameLab, QStringLiteral("lblLab"));
    cmdLab = makeButton(frameLab, QStringLiteral("cmdLab"), QStringLiteral("Yes"), false);
    auto* lab = new QVBoxLayout(frameLab);
    addRow(lab, {cmbLab, lblLab});
    addRow(lab, {fixedText(frameLab, QStringLiteral("Apply Selected Lab To All Characteristics ?")), cmdLab});
    into->addWidget(frameLab);
}

// The value type and weight basis tabs use option buttons instead of lists. Each tab has a default
// that is checked at build time.
void frmCharacteristicDetails::buildOptionTabs(QVBoxLayout* into)
{
    frameValueType = makePanel(this, QStringLiteral("frameValueType"), QStringLiteral("Value Type"));
    optActual = makeOption(frameValueType, QStringLiteral("optActual"), QStringLiteral("Actual"));
    optEstimated = makeOption(frameValueType, QStringLiteral("optEstimated"), QStringLiteral("Estimated"));
    optCalculated = makeOption(frameValueType, QStringLiteral("optCalculated"), QStringLiteral("Calculated"));
    // Actual is the default. Its label starts as Actual, matching the text attributeBox_Click
    // writes back when the tab is opened.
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
    // None is the default weight basis. Like the value label, lblWeight is set back to None each
    // time its tab is opened.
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

// This builds the lower part of the form body: the configuration name, a prompt to type detection
// limits, the details grid, and the save row.
void frmCharacteristicDetails::buildDetails()
{
    Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Configuration File Name:"));
    lblFileName = makeLabel(this, QStringLiteral("lblFileName"));
    addRow(body(), {Label1, lblFileName});
    Label4 = makeLabel(this, QStringLiteral("Label4"), QStringLiteral("Type Detection Limit Values As Needed"));
    body()->addWidget(Label4);

    // The grid starts with two rows, the headings and one empty data row, and one column per
    // details field.
    MSFlexDetails = new MSFlexGrid(this, QStringLiteral("MSFlexDetails"), 2, CharacteristicDetails::fieldCount);
    // The fixed first row holds the headings and the fixed first column stays in view when
    // scrolling. Data therefore starts at row 1 and column 1, matching firstDataRow and
    // sourceColumn.
    MSFlexDetails->setFixedRows(1);
    MSFlexDetails->setFixedCols(1);
    for (int column = 0; column < CharacteristicDetails::fieldCount; ++column)
        MSFlexDetails->setTextMatrix(0, column, characteristicDetailsHeading(column));
    MSFlexDetails->setMinimumHeight(180);
    // A click writes the pick into the cell: a key move or a drag writes nothing.
    MSFlexDetails->setClickKind(MSFlexGrid::ClickKind::WritesValue);
    // The stretch factor of 1 lets the grid take the body's spare height, above its 180-pixel
    // minimum.
    body()->addWidget(MSFlexDetails, 1);

    cmdSave = makeButton(this, QStringLiteral("cmdSave"), QStringLiteral("Save"));

    // Save opens this confirmation panel, whose Yes and No buttons are handled by cmdYes_Click and
    // cmdNo_Click.
    frameSaveConfirm = makePanel(this, QStringLiteral("frameSaveConfirm"), QStringLiteral("Confirm Save"));
    cmdYes = makeButton(frameSaveConfirm, QStringLiteral("cmdYes"), QStringLiteral("Yes"));
    cmdNo = makeButton(frameSaveConfirm, QStringLiteral("cmdNo"), QStringLiteral("No"));
    addRow(new QVBoxLayout(frameSaveConfirm), {fixedText(frameSaveConfirm, QStringLiteral("Confirm File Save:")), cmdYes, cmdNo});

    // The error panel tells the user that some characteristic has not been translated. Close
    // dismisses it through cmdClose_Click.
    frameError = makePanel(this, QStringLiteral("frameError"), QString());
    cmdClose = makeButton(frameError, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    auto* error = new QHBoxLayout(frameError);
    error->addWidget(wrappedText(frameError,
                                QStringLiteral("At Least One Characteristic Has Not Been Translated To An Equivalent Vantir "
                                               "Characteristic.  Click GO BACK To Return To Characteristic Translation "
                                               "Screen And Complete Translations.")),
                     1);
    error->addWidget(cmdClose);

    // chkBack is a Back box placed in the save row beside the error panel.
    chkBack = makeCheckBox(this, QStringLiteral("chkBack"), QStringLiteral("Back"), false);

    // The save row is laid out left to right: Save held at the top, the confirmation panel, the
    // error panel taking the spare width, the Back box, and a trailing stretch.
    auto* save = new QHBoxLayout;
    save->addWidget(cmdSave, 0, Qt::AlignTop);
    save->addWidget(frameSaveConfirm);
    save->addWidget(frameError, 1);
    save->addWidget(chkBack);
    save->addStretch(1);
    body()->addLayout(save);
}
