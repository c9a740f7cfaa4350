#pragma once

// Shared set-up for the data logger screens' tests: a drive of their own, the test database as
// the data source, the logon credentials typed into the main window, and the user's clicks.

#include "mainwindow/frmStart.h"
#include "platform/boundgrid.h"
#include "platform/controls.h"
#include "platform/filelists.h"
#include "platform/flexgrid.h"
#include "platform/textlineslist.h"
#include "support/vantirtest.h"
#include "vantir/testdb.h"

#include <QLineEdit>
#include <QListWidget>

class LoggerRoad : public VantirTest {
protected:
    static QStringList headings(const MSHFlexGrid& grid)
    {
        QStringList cells;
        for (int col = 0; col < grid.Cols(); ++col)
            cells << grid.TextMatrix(0, col);
        return cells;
    }

    static QStringList entries(const QListWidget& list)
    {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts << list.item(i)->text();
        return texts;
    }

    static QStringList entries(const TextLinesList& list)
    {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts << list.List(i);
        return texts;
    }

    // Every row of a text grid as its cells.
    static QList<QStringList> rows(const MSFlexGrid& grid)
    {
        QList<QStringList> all;
        for (int row = 0; row < grid.Rows(); ++row) {
            QStringList cells;
            for (int col = 0; col < grid.Cols(); ++col)
                cells << grid.TextMatrix(row, col);
            all << cells;
        }
        return all;
    }

    // A user's click on a file of a file list.
    static void clickFile(FileListBox& list, const QString& name)
    {
        const auto found = list.findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        list.setCurrentItem(found.first());
        emit list.Click();
    }

    void makeFolder(const QString& drivePath) const { ASSERT_TRUE(QDir().mkpath(host(drivePath))); }
};
