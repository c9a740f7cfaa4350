// Writing picks and typed values into the characteristic details grid.

#include "characteristics/frmCharacteristicDetails.h"

#include "core/files/textfile.h"
#include "platform/controls.h"
#include "platform/datacombo.h"
#include "platform/flexgrid.h"
#include "platform/incelledit.h"

#include <QComboBox>
#include <QKeyEvent>

namespace {
// "None" as a weight basis is no weight basis: an empty cell.
QString weightCell(const QString& weight)
{
    return weight == QLatin1String("None") ? QString() : weight;
}
}  // namespace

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
