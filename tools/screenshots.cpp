// Walks the main roads of Marrowfen as a user does, under a window manager, and saves a
// picture of the screen after every step. Every click, wheel turn and key press goes through
// the X server (xdotool) to the place on the screen where the control shows, so what a user
// would meet (a window standing out of the screen, a control out of sight or covered) stops
// the walk. A window that stands out of the screen is reported at every step.
//   marrowfen_screenshots FOLDER
// The logon comes from MARROWFEN_TEST_UID and MARROWFEN_TEST_PWD (the demo
// database's environment file); drive c: is the program's usual one.

#include "characteristics/frmCharSource.h"
#include "characteristics/frmCharacteristicDetails.h"
#include "characteristics/frmCharacteristics.h"
#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesSampleOption.h"
#include "configuration/frmPreferencesSamples.h"
#include "configuration/frmPreferencesSettings.h"
#include "conversion/frmImportFileDisplay.h"
#include "flow/forms.h"
#include "mainwindow/frmStart.h"
#include "platform/boundgrid.h"
#include "platform/controls.h"
#include "platform/filelists.h"
#include "platform/flexgrid.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTextStream>
#include <QThread>

#include <cstdio>
#include <functional>

namespace {

QString describe(const QRect& r)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

class Walk {
public:
    explicit Walk(const QString& folder) : folder_(folder) {}

    int failures() const { return failures_; }

    // Lets the program run for a while, as the user waits.
    static void settle(int ms = 250)
    {
        QElapsedTimer waited;
        waited.start();
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        } while (waited.elapsed() < ms);
    }

    // Waits until done holds, for at most ms.
    bool waitFor(const std::function<bool()>& done, const QString& what, int ms = 20000)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done()) {
            if (waited.elapsed() > ms)
                return check(false, what);
            settle(50);
        }
        return true;
    }

    // Lets the forms settle and saves what the screen shows.
    void snap(const QString& name)
    {
        settle(400);
        everyWindowInsideTheScreen(name);
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
        const QString path = QDir(folder_).filePath(QStringLiteral("%1-%2.png").arg(++count_, 2, 10, QLatin1Char('0')).arg(name));
        if (!screen.save(path))
            fail(QStringLiteral("cannot save ") + path);
        else
            say(path);
    }

    // Where a window first showed, frame and all, as Qt sees it and as the X server does: the
    // inner window (xwininfo) and the frame the window manager put around it (_NET_FRAME_EXTENTS).
    void noteShowing(const QWidget* window)
    {
        const QString id = QString::number(window->winId());
        QStringList inner;
        for (const QString& line : output(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}).split(u'\n'))
            if (line.contains(QStringLiteral("Absolute upper-left")) || line.contains(QStringLiteral("Width:"))
                || line.contains(QStringLiteral("Height:")))
                inner << line.section(u':', 1).trimmed();
        const QString extents = output(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
        say(QStringLiteral("%1 shown: frame %2, inner area %3, screen %4; X server: inner x,y,width,height %5, frame left,right,top,bottom %6")
                .arg(window->objectName(), describe(window->frameGeometry()), describe(window->geometry()),
                     describe(window->screen()->availableGeometry()), inner.join(u','), extents.section(u'=', 1).trimmed()));
    }

    static QString output(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(5000);
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

    // A step the walk needs; when it cannot be done the road ends here.
    bool check(bool condition, const QString& what)
    {
        if (!condition)
            fail(what);
        return condition;
    }

    // A left click on the place of target, as the user sees it: the window is brought to the
    // front as a click on its frame would, and the click is refused when something else shows there.
    bool clickOn(QWidget* target, QPoint local, const QString& what)
    {
        if (!pointAt(target, local, what))
            return false;
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
        settle();
        return true;
    }

    // A press of the left button on the first place of the view's cells, moved with the button held
    // through the others and released on the last.
    bool drag(QAbstractItemView* view, const QList<QPoint>& places, const QString& what)
    {
        if (!pointAt(view->viewport(), places.first(), what))
            return false;
        xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        for (qsizetype i = 1; i < places.size(); ++i) {
            const QPoint at = view->viewport()->mapToGlobal(places.at(i));
            xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y())});
            settle(80);
        }
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        settle();
        return true;
    }

    // The pointer on the place of target, its window in front; false when something else shows there.
    bool pointAt(QWidget* target, QPoint local, const QString& what)
    {
        if (!check(target->isVisible() && target->isEnabled(), what + QStringLiteral(" can be clicked")))
            return false;
        QWidget* window = target->window();
        if (QApplication::activeWindow() != window && window->windowType() != Qt::Popup) {
            xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window->winId())});
            waitFor([window] { return QApplication::activeWindow() == window; }, what + QStringLiteral("'s window comes to the front"), 3000);
        }
        const QPoint at = target->mapToGlobal(local);
        if (!check(window->screen()->geometry().contains(at), QStringLiteral("%1 is on the screen (at %2,%3)").arg(what).arg(at.x()).arg(at.y())))
            return false;
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y())});
        settle(80);
        const QWidget* under = QApplication::widgetAt(at);
        if (!check(under == target || target->isAncestorOf(under), QStringLiteral("%1 is under the pointer at %2,%3 (%4 is)")
                                                                 .arg(what).arg(at.x()).arg(at.y())
                                                                 .arg(under ? under->objectName() : QStringLiteral("nothing"))))
            return false;
        return true;
    }

    bool click(QAbstractButton* button)
    {
        // Check boxes and option buttons are clicked on their box.
        const QPoint on = qobject_cast<QPushButton*>(button) ? button->rect().center() : QPoint(8, button->height() / 2);
        return clickOn(button, on, button->objectName());
    }

    void type(QLineEdit* box, const QString& text)
    {
        if (!clickOn(box, box->rect().center(), box->objectName()))
            return;
        press(QStringLiteral("ctrl+a"));
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"), text});
        settle();
    }

    void press(const QString& keys)
    {
        xdotool({QStringLiteral("key"), keys});
        settle();
    }

    // Turns the mouse wheel towards the end of the list over the control.
    void wheelDown(QWidget* target, int steps)
    {
        if (!clickOn(target, target->rect().center(), target->objectName()))
            return;
        xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(steps), QStringLiteral("--delay"),
                 QStringLiteral("100"), QStringLiteral("5")});
        settle();
    }

    bool clickCell(MSFlexGrid* grid, int row, int col)
    {
        const QRect cell = grid->cellRect(row, col);
        const QString what = QStringLiteral("%1 cell %2,%3").arg(grid->objectName()).arg(row).arg(col);
        return check(!cell.isEmpty(), what + QStringLiteral(" shows")) && clickOn(grid, cell.center(), what);
    }

    // A click on the first row whose cell in the column holds the text.
    bool clickRow(QAbstractItemView* grid, int col, const QString& text)
    {
        const QAbstractItemModel* model = grid->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex cell = model->index(row, col);
            if (cell.data().toString() == text) {
                grid->scrollTo(cell);
                settle(50);
                return clickOn(grid->viewport(), grid->visualRect(cell).center(), grid->objectName() + QStringLiteral(" row ") + text);
            }
        }
        return check(false, grid->objectName() + QStringLiteral(" holds ") + text);
    }

    bool clickEntry(QListWidget* list, QListWidgetItem* entry)
    {
        list->scrollToItem(entry);
        settle(50);
        return clickOn(list->viewport(), list->visualItemRect(entry).center(), list->objectName() + QStringLiteral(" entry ") + entry->text());
    }

    bool clickEntry(QListWidget* list, const QString& text)
    {
        const auto found = list->findItems(text, Qt::MatchExactly);
        return check(found.size() == 1, list->objectName() + QStringLiteral(" lists ") + text) && clickEntry(list, found.first());
    }

    // A click on a folder's entry in the folder list: opens it, or shows its files when open.
    bool openFolder(DirListBox* folders, const QString& drivePath)
    {
        for (int i = 0; i < folders->ListCount(); ++i) {
            if (folders->List(i).compare(drivePath, Qt::CaseInsensitive) == 0) {
                return clickEntry(folders, folders->item(i))
                       && waitFor([&] { return folders->Path().compare(drivePath, Qt::CaseInsensitive) == 0; },
                                  folders->objectName() + QStringLiteral(" opens ") + drivePath, 3000);
            }
        }
        return check(false, folders->objectName() + QStringLiteral(" lists ") + drivePath);
    }

    // An entry of a menu of the window's menu bar.
    bool chooseMenu(QMainWindow* window, QMenu* menu, QAction* entry)
    {
        QMenuBar* bar = window->menuBar();
        return clickOn(bar, bar->actionGeometry(menu->menuAction()).center(), menu->title())
               && waitFor([menu] { return menu->isVisible(); }, menu->title() + QStringLiteral(" opens"), 3000)
               && clickOn(menu, menu->actionGeometry(entry).center(), entry->text());
    }

    // An entry of the menu bar itself (Exit, Help, About).
    bool chooseMenu(QMainWindow* window, QAction* entry)
    {
        QMenuBar* bar = window->menuBar();
        return clickOn(bar, bar->actionGeometry(entry).center(), entry->text());
    }

    void say(const QString& text) { QTextStream(stdout) << text << '\n'; }
    void fail(const QString& what)
    {
        ++failures_;
        QTextStream(stderr) << "screenshots: step failed: " << what << '\n';
    }

private:
    void xdotool(const QStringList& arguments)
    {
        if (QProcess::execute(QStringLiteral("xdotool"), arguments) != 0)
            fail(QStringLiteral("xdotool ") + arguments.join(u' '));
    }

    // A user cannot reach what lies beyond the screen's edge.
    void everyWindowInsideTheScreen(const QString& step)
    {
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (!qobject_cast<const Form*>(window) || !window->isVisible())
                continue;
            const QRect room = window->screen()->availableGeometry();
            if (!room.contains(window->frameGeometry()))
                fail(QStringLiteral("%1: %2 stands out of the screen: frame %3, screen %4")
                         .arg(step, window->objectName(), describe(window->frameGeometry()), describe(room)));
        }
    }

    QString folder_;
    int count_ = 0;
    int failures_ = 0;
};

const QString dataFolder = QStringLiteral("c:\\marrowfen");
const QString dataFile = QStringLiteral("riverwatch_june.txt");

bool logOn(Walk& walk, frmStart& start)
{
    start.show();
    walk.waitFor([&start] { return start.isActiveWindow(); }, QStringLiteral("the main window opens"), 5000);
    walk.snap(QStringLiteral("logon"));
    walk.type(start.txtOracleID, qEnvironmentVariable("MARROWFEN_TEST_UID"));
    walk.type(start.txtOraclePassWord, QStringLiteral("not the password"));
    walk.click(start.cmdUIDok);
    walk.waitFor([&start] { return !start.frameOracleError->isHidden(); }, QStringLiteral("the logon is refused"));
    walk.snap(QStringLiteral("logon-failed"));
    walk.click(start.cmdOracleErrorOk);
    walk.type(start.txtOracleID, qEnvironmentVariable("MARROWFEN_TEST_UID"));
    walk.type(start.txtOraclePassWord, qEnvironmentVariable("MARROWFEN_TEST_PWD"));
    walk.snap(QStringLiteral("logon-typed"));
    walk.click(start.cmdUIDok);
    walk.waitFor([&start] { return start.mnuFiles->menuAction()->isEnabled(); }, QStringLiteral("the logon succeeds"));
    walk.snap(QStringLiteral("logged-on"));
    walk.chooseMenu(&start, start.mnuAbout);
    walk.snap(QStringLiteral("about"));
    walk.click(start.mnuAboutClose);
    return start.mnuFiles->menuAction()->isEnabled();
}

// The main window's file chooser on the demo data file and "View File =>".
bool viewDataFile(Walk& walk, Forms& forms, const QString& name)
{
    frmStart& start = forms.frmStart();
    if (!walk.chooseMenu(&start, start.mnuFiles, start.mnuImport) || !walk.openFolder(start.Dir1, dataFolder)
        || !walk.clickEntry(start.lstImportFileBox, dataFile))
        return false;
    walk.snap(name + QStringLiteral("-file-chosen"));
    walk.click(start.cmdView);
    frmImportFileDisplay& s = forms.frmImportFileDisplay();
    if (!walk.waitFor([&s] { return s.isVisible() && s.isActiveWindow(); }, QStringLiteral("the conversion screen opens")))
        return false;
    walk.noteShowing(&s);
    walk.snap(name + QStringLiteral("-import-this-file"));
    return true;
}

// Output file, filler, columns, first data row and "Convert" on the conversion screen.
void convert(Walk& walk, frmImportFileDisplay& s, const QString& name, bool filler)
{
    walk.snap(name + QStringLiteral("-output-file"));
    walk.click(s.cmdSave);
    if (!s.frameExistingFile->isHidden()) {
        walk.snap(name + QStringLiteral("-overwrite"));
        walk.click(s.cmdOverwriteYes);
        walk.snap(name + QStringLiteral("-overwrite-sure"));
        walk.click(s.cmdKillYes);
        walk.click(s.cmdSave);  // the old file is gone; the name is free again
    }
    walk.snap(name + QStringLiteral("-activity-id"));
    if (filler) {
        walk.type(s.txtActivityID, QStringLiteral("RW0602"));
        walk.click(s.cmdActivityContinue);
    } else {
        walk.click(s.cmdActivitySkip);
    }
    if (!s.frameSameSelections->isHidden()) {
        walk.snap(name + QStringLiteral("-same-selections"));
        walk.click(s.cmdColumnNo);
    }
    const std::pair<QPushButton*, int> columns[] = {{s.cmdStation, 0}, {s.cmdDate, 1}, {s.cmdTime, 2}, {s.cmdDepth, 3}, {s.cmdResults, 4}};
    for (const auto& [button, col] : columns) {
        walk.click(button);
        walk.clickCell(s.MSFlexVantirIN, 1, col);
    }
    walk.snap(name + QStringLiteral("-columns"));
    walk.click(s.cmdContinue);
    walk.clickCell(s.MSFlexVantirIN, 1, 0);
    walk.snap(name + QStringLiteral("-first-data-row"));
    walk.click(s.cmdRowContinue);
    walk.snap(name + QStringLiteral("-ready-to-convert"));
    walk.click(s.cmdFormatConfirm);
    walk.waitFor([&s] { return !s.lblConverted->text().isEmpty(); }, name + QStringLiteral(" converts"));
    walk.snap(name + QStringLiteral("-converted"));
}

void kovConversion(Walk& walk, Forms& forms)
{
    if (!viewDataFile(walk, forms, QStringLiteral("kov")))
        return;
    frmImportFileDisplay& s = forms.frmImportFileDisplay();
    walk.click(s.cmdYes);
    walk.snap(QStringLiteral("kov-chooser"));
    walk.click(forms.frmPreferences().optKov);
    walk.snap(QStringLiteral("kov-option"));
    convert(walk, s, QStringLiteral("kov"), true);
    walk.click(s.optAnotherFile);
    walk.click(s.cmdConfirm);
    walk.snap(QStringLiteral("kov-another-file"));
}

// The file just converted viewed again for a KOV configuration: the overwrite question and its
// No, then Exit and Exit; the file viewed once more shows its question alone, and No.
void kovRoadLeftByExit(Walk& walk, Forms& forms)
{
    if (!viewDataFile(walk, forms, QStringLiteral("exit-road")))
        return;
    frmImportFileDisplay& s = forms.frmImportFileDisplay();
    frmPreferences& c = forms.frmPreferences();
    walk.click(s.cmdYes);
    walk.click(c.optKov);
    walk.click(s.cmdSave);
    walk.snap(QStringLiteral("exit-road-overwrite"));
    walk.click(s.cmdOverwriteNo);
    walk.snap(QStringLiteral("exit-road-overwrite-no"));
    walk.chooseMenu(&s, s.mnuExit);
    walk.chooseMenu(&c, c.mnuExit);
    walk.waitFor([&forms] { return forms.frmStart().isVisible(); }, QStringLiteral("the main window shows again"), 5000);
    if (!viewDataFile(walk, forms, QStringLiteral("exit-road-again")))
        return;
    walk.click(s.cmdNo);
}

// Step 1 with the demo data's longest organization name, then its widest (accented) one: the
// time zones and "Continue =>" stay in sight.
// The one row a pick list highlights holds the value its screen recorded.
bool highlightsTheChoice(const MSHFlexGrid& grid, const QString& recorded)
{
    const QModelIndexList rows = grid.selectionModel()->selectedRows();
    return rows.size() == 1 && grid.TextMatrix(rows.first().row(), 0).trimmed() == recorded;
}

void longOrganizations(Walk& walk, frmPreferencesSettings& one)
{
    walk.clickRow(one.MSHFlexOrganization, 0, QStringLiteral("RIVRKEEP"));
    walk.check(highlightsTheChoice(*one.MSHFlexOrganization, one.lblSelectedOrganization->text()),
               QStringLiteral("the first organization chosen is highlighted"));
    walk.click(one.chkSample);
    walk.click(one.chkWater);
    walk.clickEntry(one.lstTimeZone, QStringLiteral("EST Eastern Standard Time"));
    walk.snap(QStringLiteral("new-step1-longest-organization"));
    walk.clickRow(one.MSHFlexOrganization, 0, QStringLiteral("SOCEAUQC"));
    walk.snap(QStringLiteral("new-step1-accented-organization"));
}

// With a row chosen by a click, a press on another row dragged over a third and released back on
// the chosen one: that row alone is highlighted, and the screen still records its name. Rows
// from firstRow on can be chosen.
void dragBackOntoTheChosenRow(Walk& walk, QAbstractItemView* grid, int firstRow, const QLabel* recorded)
{
    const int chosen = grid->currentIndex().row();
    QList<int> others;
    for (int row = firstRow; row < grid->model()->rowCount() && others.size() < 2; ++row)
        if (row != chosen)
            others << row;
    const QString what = grid->objectName() + QStringLiteral(" drag back onto row %1").arg(chosen);
    if (!walk.check(chosen >= firstRow && others.size() == 2, what + QStringLiteral(": three rows to drag over")))
        return;
    const auto place = [grid](int row) { return grid->visualRect(grid->model()->index(row, 0)).center(); };
    if (!walk.drag(grid, {place(others.at(1)), place(others.at(0)), place(chosen)}, what))
        return;
    QList<int> highlighted;
    for (const QModelIndex& cell : grid->selectionModel()->selectedIndexes())
        if (!highlighted.contains(cell.row()))
            highlighted << cell.row();
    walk.check(highlighted == QList<int>{chosen} && grid->model()->index(chosen, 0).data().toString().trimmed() == recorded->text(),
               what + QStringLiteral(": the chosen row alone is highlighted and recorded"));
}

bool newConfiguration(Walk& walk, Forms& forms, const QString& name)
{
    frmStart& start = forms.frmStart();
    if (!walk.chooseMenu(&start, start.mnuFiles, start.mnuPreferences))
        return false;
    frmPreferences& c = forms.frmPreferences();
    walk.snap(QStringLiteral("new-chooser"));
    walk.click(c.optMarrowfenNew);
    walk.type(c.txtFileName, name);
    walk.snap(QStringLiteral("new-name"));
    walk.click(c.cmdNewFileSave);

    frmPreferencesSettings& one = forms.frmPreferencesSettings();
    if (!walk.waitFor([&one] { return one.isVisible() && one.MSHFlexOrganization->model()->rowCount() > 1; },
                      QStringLiteral("settings step 1 opens")))
        return false;
    walk.snap(QStringLiteral("new-step1"));
    longOrganizations(walk, one);
    walk.clickRow(one.MSHFlexOrganization, 0, QStringLiteral("LAKEWTCH"));
    walk.snap(QStringLiteral("new-step1-filled"));
    walk.click(one.cmdSave);

    frmPreferencesSamples& two = forms.frmPreferencesSamples();
    if (!walk.waitFor([&two] { return two.isVisible(); }, QStringLiteral("settings step 2 opens")))
        return false;
    walk.snap(QStringLiteral("new-step2"));
    walk.clickRow(two.MSHFlexSampleCollection, 0, QStringLiteral("GRAB-SURFACE"));
    dragBackOntoTheChosenRow(walk, two.MSHFlexSampleCollection, 1, two.lblSampleCollectionProcedureID);
    walk.clickRow(two.MSHFlexGear, 0, QStringLiteral("BOTTLE-1L-HDPE"));
    walk.clickRow(two.MSHFlexGearConfiguration, 0, QStringLiteral("HDPE-ICE"));
    walk.snap(QStringLiteral("new-step2-filled"));
    walk.click(two.cmdContinue);

    frmPreferencesSampleOption& three = forms.frmPreferencesSampleOption();
    if (!walk.waitFor([&three] { return three.isVisible(); }, QStringLiteral("settings step 3 opens")))
        return false;
    walk.snap(QStringLiteral("new-step3"));
    walk.click(three.chkMeters);
    // Two projects, the organization's longest project name the second, and its longest person name.
    walk.clickRow(three.MSHFlexProjects, 0, QStringLiteral("LAKES04"));
    walk.clickRow(three.MSHFlexProjects, 0, QStringLiteral("SECCHI"));
    walk.clickRow(three.MSHFlexPerson, 0, QStringLiteral("Whitcombe-Fairweather-Smythe"));
    walk.clickRow(three.MSHFlexSampleTransportation, 0, QStringLiteral("ICE-4C"));
    walk.snap(QStringLiteral("new-step3-filled"));
    walk.click(three.cmdNext);
    return walk.waitFor([&forms] { return forms.frmCharSource().isVisible(); }, QStringLiteral("the characteristic source screen opens"));
}

// The details grid's column whose heading names the units.
int unitsColumn(MSFlexGrid* grid)
{
    for (int col = 0; col < grid->Cols(); ++col)
        if (grid->TextMatrix(0, col).contains(QStringLiteral("Unit"), Qt::CaseInsensitive))
            return col;
    return -1;
}

// A click on a Units cell; the unit list searched for every unit, scrolled by the wheel, a unit picked.
void unitsOfACharacteristic(Walk& walk, frmCharacteristicDetails& details)
{
    const int units = unitsColumn(details.MSFlexDetails);
    if (!walk.check(units >= 0, QStringLiteral("the details grid has a Units column")) || !walk.clickCell(details.MSFlexDetails, 1, units))
        return;
    walk.snap(QStringLiteral("details-units-cell"));
    walk.click(details.chkUOM);
    walk.type(details.txtUOM, QStringLiteral("%"));
    walk.click(details.cmdUOMSearch);
    if (!walk.waitFor([&details] { return details.MSHFlexUOM->isVisible() && details.MSHFlexUOM->model()->rowCount() > 4; },
                      QStringLiteral("the unit list fills")))
        return;
    walk.snap(QStringLiteral("details-unit-list"));
    walk.wheelDown(details.MSHFlexUOM->viewport(), 3);
    walk.snap(QStringLiteral("details-unit-list-scrolled"));
    walk.clickRow(details.MSHFlexUOM, 0, QStringLiteral("mg/l"));
    walk.snap(QStringLiteral("details-unit-chosen"));
    // The unit below, chosen by the keyboard: the list records what it highlights.
    walk.press(QStringLiteral("Down"));
    const MSHFlexGrid& list = *details.MSHFlexUOM;
    walk.check(details.lblUom->text() != QStringLiteral("mg/l") &&
                   details.lblUom->text() == list.TextMatrix(list.currentIndex().row(), 0),
               QStringLiteral("the unit reached by the Down key is chosen"));
    walk.snap(QStringLiteral("details-unit-chosen-by-keyboard"));
}

// The characteristic source file, its characteristic column, the translation and the details screen.
void characteristicDetails(Walk& walk, Forms& forms)
{
    frmCharSource& source = forms.frmCharSource();
    walk.noteShowing(&source);
    walk.snap(QStringLiteral("details-source"));
    if (!walk.openFolder(source.Dir1, dataFolder) || !walk.clickEntry(source.lstImportFileBox, dataFile))
        return;
    walk.snap(QStringLiteral("details-source-chosen"));
    walk.click(source.cmdView);
    frmImportFileDisplay& s = forms.frmImportFileDisplay();
    walk.waitFor([&s] { return s.isVisible(); }, QStringLiteral("the data file shows"));
    walk.snap(QStringLiteral("details-question"));
    walk.click(s.cmdCharYes);
    if (walk.clickCell(s.MSFlexVantirIN, 0, 4))
        walk.check(s.MSFlexVantirIN->selectionModel()->isColumnSelected(4, {}),
                   QStringLiteral("Select Characteristics highlights the clicked column whole"));
    walk.snap(QStringLiteral("details-first-column"));
    walk.click(s.cmdCharContinue);

    frmCharacteristics& translation = forms.frmCharacteristics();
    if (!walk.waitFor([&translation] { return translation.isVisible(); }, QStringLiteral("the translation screen opens")))
        return;
    walk.snap(QStringLiteral("details-translation"));
    if (walk.clickCell(translation.MSFlexChar, 1, 0)) {
        dragBackOntoTheChosenRow(walk, translation.MSFlexChar, 0, translation.lblSelectedCharacteristic);
        walk.snap(QStringLiteral("details-translation-drag-back"));
    }
    // A name picked in the table, then another in the name list: the screen names the list's.
    if (walk.clickCell(translation.MSFlexChar, 0, 0) && walk.clickEntry(translation.lstCharacteristics, translation.lstCharacteristics->item(1))) {
        const QString listed = translation.lstCharacteristics->item(1)->text().trimmed().toUpper();
        walk.check(translation.lblSelectedCharacteristic->text() == listed && translation.lblCharacteristics->text() == listed,
                   QStringLiteral("the translation screen names the characteristic picked from the list"));
    }
    walk.snap(QStringLiteral("details-translation-list-pick"));
    walk.click(translation.cmdNext);
    frmCharacteristicDetails& details = forms.frmCharacteristicDetails();
    if (!walk.waitFor([&details] { return details.isVisible() && details.isActiveWindow(); }, QStringLiteral("the details screen opens")))
        return;
    walk.noteShowing(&details);
    walk.snap(QStringLiteral("details-screen"));
    unitsOfACharacteristic(walk, details);
    walk.click(details.cmdSave);
    walk.snap(QStringLiteral("details-save-question"));
    walk.click(details.cmdYes);
    walk.snap(QStringLiteral("details-saved"));
}

// Back to the main window by each screen's Exit, as far as the screens lead.
void backToTheMainWindow(Walk& walk, Forms& forms)
{
    for (Form* open : {static_cast<Form*>(&forms.frmCharacteristicDetails()), static_cast<Form*>(&forms.frmCharSource())}) {
        if (open->isVisible() && !forms.frmStart().isVisible())
            walk.chooseMenu(open, open->mnuExit);
    }
    walk.waitFor([&forms] { return forms.frmStart().isVisible(); }, QStringLiteral("the main window shows again"), 5000);
}

// Views the data file again, attaches the new configuration and converts with it.
void attachedConversion(Walk& walk, Forms& forms, const QString& name)
{
    backToTheMainWindow(walk, forms);
    if (!viewDataFile(walk, forms, QStringLiteral("attach")))
        return;
    frmImportFileDisplay& s = forms.frmImportFileDisplay();
    walk.click(s.cmdYes);
    frmPreferences& c = forms.frmPreferences();
    walk.click(c.optUseConfig);
    if (!walk.clickEntry(c.filePreferences, name + QStringLiteral(".txt")))
        return;
    walk.snap(QStringLiteral("attach-viewed"));
    walk.click(c.chkYes);
    walk.snap(QStringLiteral("attach-yes"));
    walk.click(c.cmdConfirm);
    convert(walk, s, QStringLiteral("attach"), false);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("marrowfen"));
    if (argc != 2) {
        std::fputs("usage: marrowfen_screenshots FOLDER\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "screenshots: cannot create %s\n", argv[1]);
        return 1;
    }
    Forms forms;
    Walk walk(folder);
    frmStart& start = forms.frmStart();
    if (!start.startedInWorkingFolder()) {
        walk.snap(QStringLiteral("no-working-folder"));
        return 1;
    }
    if (logOn(walk, start)) {
        kovConversion(walk, forms);
        kovRoadLeftByExit(walk, forms);
        const QString name = QStringLiteral("Walk");
        if (newConfiguration(walk, forms, name))
            characteristicDetails(walk, forms);
        attachedConversion(walk, forms, name);
    }
    return walk.failures() == 0 ? 0 : 1;
}
