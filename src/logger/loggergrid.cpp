/*
 * Moves logger records between lists and a grid: each record goes in as one tab-joined row, and
 * each row comes back as its first loggerFieldCount cells.
 */
#include "logger/loggergrid.h"

#include "core/logger/loggeroutput.h"
#include "platform/flexgrid.h"

void fillLoggerGrid(MSFlexGrid& grid, const QList<QStringList>& records)
{
    grid.Clear();
    // The row count is set to zero so the added rows are the only rows.
    grid.setRows(0);
    for (const QStringList& record : records)
        grid.AddItem(record.join(u'\t'));
}

QList<QStringList> loggerGridRecords(const MSFlexGrid& grid)
{
    QList<QStringList> records;
    records.reserve(grid.Rows());
    for (int row = 0; row < grid.Rows(); ++row) {
        QStringList record;
        for (int col = 0; col < loggerFieldCount; ++col)
            record.append(grid.TextMatrix(row, col));
        records.append(record);
    }
    return records;
}
