// Repainting the conversion screen's data grid while one of its cells holds 10 MB of text.
//
//   repaint_bench [--megabytes N] [--repaints N]
//
// Loads a small data file whose second row carries one huge cell into the data grid of the
// conversion screen, shows the screen, and times full repaints of the grid. The verdict takes
// processor time, which another program on the machine does not add to as it adds to wall time;
// the wall time is printed beside. Prints the slowest repaint, its target and the load average,
// and exits 1 when the slowest takes 0.1 s or more of processor time.

#include "conversion/frmImportFileDisplay.h"
#include "flow/forms.h"
#include "platform/flexgrid.h"

#include "benchsupport.h"

#include <QApplication>
#include <QGroupBox>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr double kSlowestTarget = 0.1;  // seconds of processor time

}  // namespace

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

    Cost slowest{0, 0};
    for (int i = 0; i < repaints; ++i) {
        const Stopwatch watch;
        grid.viewport()->repaint();
        for (QWidget* pane : grid.findChildren<QWidget*>())
            if (pane->isVisible())
                pane->repaint();
        const Cost cost = watch.elapsed();
        slowest = {std::max(slowest.wall, cost.wall), std::max(slowest.processor, cost.processor)};
    }
    const bool stored = grid.TextMatrix(1, 2).size() == qsizetype(megabytes) * 1024 * 1024;
    const bool met = slowest.processor < kSlowestTarget;
    std::printf(
        "repaint of the conversion grid with a %d MB cell, slowest of %d: %.4f s of processor time (%s %.1f), "
        "%.4f s wall%s\n",
        megabytes, repaints, slowest.processor, met ? "target <" : "MISSED: target <", kSlowestTarget, slowest.wall,
        stored ? "" : ", THE CELL'S TEXT WAS CHANGED");
    Outcome outcome;
    outcome.add(met && stored);
    std::printf("load average %s; %s\n", loadAverage().c_str(), outcome.summary());
    return outcome.exitStatus();
}
