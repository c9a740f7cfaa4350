// Repainting the conversion screen's data grid while one of its cells holds 10 MB of text.
//
//   repaint_bench [--megabytes N] [--repaints N]
//
// Loads a small data file whose second row carries one huge cell into the data grid of the
// conversion screen, shows the screen, and times full repaints of the grid. Prints the
// slowest repaint and exits 1 when it takes 0.1 s or more.

#include "conversion/frmImportFileDisplay.h"
#include "flow/forms.h"
#include "platform/flexgrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    int megabytes = 10;
    int repaints = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--megabytes") == 0)
            megabytes = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--repaints") == 0)
            repaints = std::atoi(argv[i + 1]);
    }

    QTemporaryDir drive;
    Forms forms(drive.path());
    frmImportFileDisplay& screen = forms.frmImportFileDisplay();
    MSFlexGrid& grid = *screen.MSFlexVantirIN;

    FlexTable rows;
    rows.appendCells("Station\tDate\tNotes\tpH", 50);
    rows.appendCells("ST-1\t06/14/2005\t" + std::string(std::size_t(megabytes) * 1024 * 1024, 'n') + "\t7.2", 50);
    for (int i = 2; i < 200; ++i)
        rows.appendCells("ST-" + std::to_string(i) + "\t06/14/2005\tcalm\t7.1", 50);
    grid.setTable(std::move(rows), 50);
    screen.frameImportedFile->show();
    screen.resize(1024, 768);
    screen.show();
    QApplication::processEvents();

    double slowest = 0;
    for (int i = 0; i < repaints; ++i) {
        QElapsedTimer timer;
        timer.start();
        grid.viewport()->repaint();
        for (QWidget* pane : grid.findChildren<QWidget*>())
            if (pane->isVisible())
                pane->repaint();
        slowest = std::max(slowest, double(timer.nsecsElapsed()) / 1e9);
    }
    const bool stored = grid.TextMatrix(1, 2).size() == qsizetype(megabytes) * 1024 * 1024;
    std::printf("repaint of the conversion grid with a %d MB cell: %.4f s (slowest of %d)%s\n", megabytes, slowest,
                repaints, stored ? "" : ", the cell's text was changed");
    return slowest < 0.1 && stored ? 0 : 1;
}
