#include "mainwindow/frmStart.h"
#include "shared/forms.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("marrowfen"));
    Forms forms;
    frmStart& start = forms.frmStart();
    start.show();
    const int status = app.exec();
    return start.startedInWorkingFolder() ? status : 1;
}
