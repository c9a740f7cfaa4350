/*
 * Builds the screens, shows the start window and runs the event loop; a start outside the working
 * folder ends with status 1.
 */
#include "core/database/databasework.h"
#include "flow/forms.h"
#include "mainwindow/frmStart.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("marrowfen"));
    Forms forms;
    frmStart& start = forms.frmStart();
    start.show();
    const int shown = app.exec();
    const int status = start.startedInWorkingFolder() ? shown : 1;
    exitNowIfDatabaseWorkRuns(status);
    return status;
}
