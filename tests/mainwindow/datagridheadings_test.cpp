// The data grid's heading row stands over its columns in a file viewed after one the user scrolled.

#include "conversion/frmImportFileDisplay.h"
#include "mainwindow/frmStart.h"
#include "platform/flexgrid.h"
#include "support/choosefile.h"
#include "support/drive.h"
#include "support/gridheadings.h"

#include <QScrollBar>
#include <QTest>

namespace {
// rows x cols cells, the headings as wide as the heading text makes them.
QByteArray sheet(int rows, int cols, const QByteArray& heading)
{
    QByteArray bytes;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            bytes += col > 0 ? "\t" : "";
            // Heading cells are the heading text plus the column, body cells row.column, e.g.
            // sheet(2, 3, "H") gives H0 H1 H2 then 1.0 1.1 1.2, tab-separated, each line ended by
            // CR LF.
            bytes += row == 0 ? heading + QByteArray::number(col) : QByteArray::number(row) + "." + QByteArray::number(col);
        }
        bytes += "\r\n";
    }
    return bytes;
}
}  // namespace

class DataGridHeadings : public DriveTest {
protected:
    frmImportFileDisplay& conversion() { return forms().frmImportFileDisplay(); }
    MSFlexGrid& grid() { return *conversion().MSFlexVantirIN; }

    // Opens a file as a user does, through the import menu, the file chooser and View. The display
    // is then sized to 1024 by 768 and exposed before events are processed, so scroll bars and
    // column positions exist when checked. Its ASSERTs end only this helper, hence the callers'
    // ASSERT_NO_FATAL_FAILURE.
    void view(const QString& name)
    {
        frmStart& start = forms().frmStart();
        start.show();
        start.mnuImport_Click();
        chooseDataFile(start, QStringLiteral("c:\\data"), name);
        QTest::mouseClick(start.cmdView, Qt::LeftButton);
        ASSERT_FALSE(conversion().isHidden());
        conversion().resize(1024, 768);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&conversion(), waitLeftMs()));
        QCoreApplication::processEvents();
    }
};

TEST_F(DataGridHeadings, AFileViewedAfterAScrolledOneShowsEveryHeadingOverItsColumn)
{
    writeFile("c:\\data\\wide.txt", sheet(200, 50, "Dissolved oxygen at depth "));
    struct Next {
        const char* name;
        QByteArray bytes;
    };
    // The follow-on files have narrower headings, headings as wide across the same 50 columns, and
    // a heading row alone; each is viewed after wide.txt was left scrolled.
    for (const Next& next : {Next{"narrower headings", sheet(30, 12, "H")}, Next{"as wide", sheet(60, 50, "Conductivity ")},
                             Next{"its heading row only", sheet(1, 20, "Station name ")}}) {
        SCOPED_TRACE(next.name);
        writeFile("c:\\data\\next.txt", next.bytes);
        ASSERT_NO_FATAL_FAILURE(view("wide.txt"));
        turnWheel(grid(), QPoint(-2400, 0));
        turnWheel(grid(), QPoint(0, -2400));
        // Without a horizontal scroll on wide.txt, the next view would start unscrolled and the
        // check would prove nothing.
        ASSERT_GT(grid().horizontalScrollBar()->value(), 0);
        QTest::mouseClick(conversion().cmdNo, Qt::LeftButton);
        ASSERT_TRUE(conversion().isHidden());

        ASSERT_NO_FATAL_FAILURE(view("next.txt"));
        expectHeadingsOverTheirColumnsWhileScrolled(grid());
    }
}
