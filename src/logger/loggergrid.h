#pragma once

#include <QList>
#include <QStringList>

class MSFlexGrid;

// The work grid of both logger roads: one row per logger file line, its twelve fields in the
// columns. It is never shown.

// Empties the grid (every cell cleared, then no rows left) and adds one row per record.
void fillLoggerGrid(MSFlexGrid& grid, const QList<QStringList>& records);

// Every row of the grid as its twelve fields.
QList<QStringList> loggerGridRecords(const MSFlexGrid& grid);
