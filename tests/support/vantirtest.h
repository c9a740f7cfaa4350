#pragma once

// A drive of its own with the test database as the data source, and what the
// tests of database screens share: the logon typed into the main window and a
// user's clicks in the list grids.

#include "mainwindow/frmStart.h"
#include "platform/boundgrid.h"
#include "support/drive.h"
#include "vantir/testdb.h"

#include <QLineEdit>

class VantirTest : public DriveTest {
protected:
    void SetUp() override
    {
        DriveTest::SetUp();
        dataSource = testdb::dataSource();
    }

    // Types the test login into the main window and keeps it in the logon session, as an
    // accepted logon leaves them.
    void logOn(const QString& user = testdb::user(), const QString& password = testdb::password())
    {
        frmStart& start = forms().frmStart();
        start.txtOracleID->setText(user);
        start.txtOraclePassWord->setText(password);
        forms().logonSession().logOn(user, password);
    }

    // The column's cells of every result row, from row 1 on.
    static QStringList column(const MSHFlexGrid& grid, int col)
    {
        QStringList cells;
        for (int row = 1; row < grid.Rows(); ++row)
            cells << grid.TextMatrix(row, col);
        return cells;
    }

    // A user's click on the first result row whose cell in column col holds text.
    static void clickRow(MSHFlexGrid& grid, int col, const QString& text)
    {
        for (int row = 1; row < grid.Rows(); ++row) {
            if (grid.TextMatrix(row, col) == text) {
                grid.setRow(row);
                grid.setCol(col);
                emit grid.Click();
                return;
            }
        }
        ADD_FAILURE() << "no row with " << text.toStdString() << " in " << grid.objectName().toStdString();
    }
};
