#pragma once

#include "core/database/logonsession.h"
#include "platform/boundgrid.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>

class DataControl;
class Forms;

// Runs one lookup query on control: the program's data source, the credentials of the run's logon
// session, a 15 s connect and a 30 s statement time-out, and selectText with one ?
// placeholder per value, each value bound whole as text. On success the control holds the new
// rows and its bound grid or drop-down list shows them. The call waits for the result while the
// windows keep repainting (see DataControl::refresh). On failure the reason (a plain sentence,
// then the driver's text, never the password) goes to the notice line of the form that holds the
// control and false is returned:
// the caller abandons its operation (a BusyPointer guard in the caller restores the pointer).
bool RunLookupQuery(Forms& forms, DataControl& control, const QString& selectText,
                    const QStringList& values = {}, LogonBlanks blanks = LogonBlanks::AsTyped);

// Whether a result row of the grid is chosen; after a run, or with no result rows, none is.
bool hasChosenRow(const MSHFlexGrid& grid);

// The text of shown column col in the grid's chosen row; empty when no result row is chosen.
QString ChosenCell(const MSHFlexGrid& grid, int col);

// The stored column layout of a list grid that lookups fill, by form and grid name
// ("frmLogger", "MSHFlexADL"), with the given widths in twips for the first columns. Empty for
// a grid that shows its query's columns in SELECT order, and for a grid not in the table.
QList<BoundColumn> storedColumnLayout(QStringView formName, QStringView gridName,
                                      std::initializer_list<int> widthsTwips = {});
