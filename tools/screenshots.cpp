// Walks the main roads of Marrowfen through its forms' controls, as a user
// clicks and types, and saves a picture of the screen after every step.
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
#include "mainwindow/frmStart.h"
#include "platform/boundgrid.h"
#include "platform/controls.h"
#include "platform/filelists.h"
#include "platform/flexgrid.h"
#include "shared/forms.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextStream>

#include <cstdio>

namespace {

class Walk {
public:
    Walk(Forms& forms, const QString& folder) : forms_(forms), folder_(folder) {}

    int failures() const { return failures_; }

    // Lets the forms settle and saves what the screen shows.
    void snap(const QString& name)
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
        const QString path = QDir(folder_).filePath(QStringLiteral("%1-%2.png").arg(++count_, 2, 10, QLatin1Char('0')).arg(name));
        if (!screen.save(path))
            fail(QStringLiteral("cannot save ") + path);
        else
            say(path);
    }

    // A step the walk needs; when it cannot be done the road ends here.
    bool check(bool condition, const QString& what)
    {
        if (!condition)
            fail(what);
        return condition;
    }

    void click(QPushButton* button)
    {
        if (check(button->isVisible() && button->isEnabled(), button->objectName() + QStringLiteral(" can be clicked")))
            QTest::mouseClick(button, Qt::LeftButton);
    }

    void click(QAbstractButton* button)
    {
        if (check(button->isVisible() && button->isEnabled(), button->objectName() + QStringLiteral(" can be clicked")))
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, text);
    }

    static void clickCell(MSFlexGrid* grid, int row, int col)
    {
        grid->setRow(row);
        grid->setCol(col);
        emit grid->Click();
    }

    // A click on the first row whose cell in the column holds the text.
    bool clickRow(MSHFlexGrid* grid, int col, const QString& text)
    {
        for (int row = 1; row < grid->Rows(); ++row) {
            if (grid->TextMatrix(row, col) == text) {
                grid->setRow(row);
                grid->setCol(col);
                emit grid->Click();
                return true;
            }
        }
        return check(false, grid->objectName() + QStringLiteral(" holds ") + text);
    }

    bool pickFile(FileListBox* list, const QString& name)
    {
        const auto found = list->findItems(name, Qt::MatchExactly);
        if (!check(found.size() == 1, list->objectName() + QStringLiteral(" lists ") + name))
            return false;
        list->setCurrentItem(found.first());
        emit list->Click();
        return true;
    }

    void say(const QString& text) { QTextStream(stdout) << text << '\n'; }
    void fail(const QString& what)
    {
        ++failures_;
        QTextStream(stderr) << "screenshots: step failed: " << what << '\n';
    }

private:
    Forms& forms_;
    QString folder_;
    int count_ = 0;
    int failures_ = 0;
};

const QString dataFolder = QStringLiteral("c:\\marrowfen");
const QString dataFile = QStringLiteral("riverwatch_june.txt");

bool logOn(Walk& walk, frmStart& start)
{
    start.show();
    walk.snap(QStringLiteral("logon"));
    walk.type(start.txtOracleID, qEnvironmentVariable("MARROWFEN_TEST_UID"));
    walk.type(start.txtOraclePassWord, QStringLiteral("not the password"));
    walk.click(start.cmdUIDok);
    walk.snap(QStringLiteral("logon-failed"));
    walk.click(start.cmdOracleErrorOk);
    walk.type(start.txtOracleID, qEnvironmentVariable("MARROWFEN_TEST_UID"));
    walk.type(start.txtOraclePassWord, qEnvironmentVariable("MARROWFEN_TEST_PWD"));
    walk.snap(QStringLiteral("logon-typed"));
    walk.click(start.cmdUIDok);
    walk.snap(QStringLiteral("logged-on"));
    start.mnuAbout_Click();
    walk.snap(QStringLiteral("about"));
    walk.click(start.mnuAboutClose);
    return walk.check(start.mnuFiles->menuAction()->isEnabled(), QStringLiteral("the logon succeeds"));
}

// The main window's file chooser on the demo data file and "View File =>".
bool viewDataFile(Walk& walk, frmStart& start, const QString& name)
{
    start.mnuImport_Click();
    start.Dir1->setPath(dataFolder);
    if (!walk.pickFile(start.lstImportFileBox, dataFile))
        return false;
    walk.snap(name + QStringLiteral("-file-chosen"));
    walk.click(start.cmdView);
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
        Walk::clickCell(s.MSFlexVantirIN, 1, col);
    }
    walk.snap(name + QStringLiteral("-columns"));
    walk.click(s.cmdContinue);
    Walk::clickCell(s.MSFlexVantirIN, 1, 0);
    walk.snap(name + QStringLiteral("-first-data-row"));
    walk.click(s.cmdRowContinue);
    walk.snap(name + QStringLiteral("-ready-to-convert"));
    walk.click(s.cmdFormatConfirm);
    walk.snap(name + QStringLiteral("-converted"));
}

void kovConversion(Walk& walk, Forms& forms)
{
    frmStart& start = forms.frmStart();
    if (!viewDataFile(walk, start, QStringLiteral("kov")))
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

bool newConfiguration(Walk& walk, Forms& forms, const QString& name)
{
    forms.frmStart().mnuPreferences_Click();
    frmPreferences& c = forms.frmPreferences();
    walk.snap(QStringLiteral("new-chooser"));
    walk.click(c.optMarrowfenNew);
    walk.type(c.txtFileName, name);
    walk.snap(QStringLiteral("new-name"));
    walk.click(c.cmdNewFileSave);

    frmPreferencesSettings& one = forms.frmPreferencesSettings();
    if (!walk.check(!one.isHidden(), QStringLiteral("settings step 1 opens")))
        return false;
    walk.snap(QStringLiteral("new-step1"));
    walk.clickRow(one.MSHFlexOrganization, 0, QStringLiteral("LAKEWTCH"));
    walk.click(one.chkSample);
    walk.click(one.chkWater);
    const auto zones = one.lstTimeZone->findItems(QStringLiteral("EST Eastern Standard Time"), Qt::MatchExactly);
    if (walk.check(zones.size() == 1, QStringLiteral("the time zone list holds EST"))) {
        one.lstTimeZone->setCurrentItem(zones.first());
        emit one.lstTimeZone->itemClicked(zones.first());
    }
    walk.snap(QStringLiteral("new-step1-filled"));
    walk.click(one.cmdSave);

    frmPreferencesSamples& two = forms.frmPreferencesSamples();
    if (!walk.check(!two.isHidden(), QStringLiteral("settings step 2 opens")))
        return false;
    walk.snap(QStringLiteral("new-step2"));
    walk.clickRow(two.MSHFlexSampleCollection, 0, QStringLiteral("GRAB-SURFACE"));
    walk.clickRow(two.MSHFlexGear, 0, QStringLiteral("BOTTLE-1L-HDPE"));
    walk.clickRow(two.MSHFlexGearConfiguration, 0, QStringLiteral("HDPE-ICE"));
    walk.snap(QStringLiteral("new-step2-filled"));
    walk.click(two.cmdContinue);

    frmPreferencesSampleOption& three = forms.frmPreferencesSampleOption();
    if (!walk.check(!three.isHidden(), QStringLiteral("settings step 3 opens")))
        return false;
    walk.snap(QStringLiteral("new-step3"));
    walk.click(three.chkMeters);
    walk.clickRow(three.MSHFlexProjects, 0, QStringLiteral("LAKES04"));
    walk.clickRow(three.MSHFlexPerson, 0, QStringLiteral("O'Brien"));
    walk.clickRow(three.MSHFlexSampleTransportation, 0, QStringLiteral("ICE-4C"));
    walk.snap(QStringLiteral("new-step3-filled"));
    walk.click(three.cmdNext);
    return walk.check(!forms.frmCharSource().isHidden(), QStringLiteral("the characteristic source screen opens"));
}

// The characteristic source file, its characteristic column, the translation and the details screen.
void characteristicDetails(Walk& walk, Forms& forms)
{
    frmCharSource& source = forms.frmCharSource();
    walk.snap(QStringLiteral("details-source"));
    source.Dir1->setPath(dataFolder);
    if (!walk.pickFile(source.lstImportFileBox, dataFile))
        return;
    walk.snap(QStringLiteral("details-source-chosen"));
    walk.click(source.cmdView);
    frmImportFileDisplay& s = forms.frmImportFileDisplay();
    walk.snap(QStringLiteral("details-question"));
    walk.click(s.cmdCharYes);
    Walk::clickCell(s.MSFlexVantirIN, 0, 4);
    walk.snap(QStringLiteral("details-first-column"));
    walk.click(s.cmdCharContinue);

    frmCharacteristics& translation = forms.frmCharacteristics();
    if (!walk.check(!translation.isHidden(), QStringLiteral("the translation screen opens")))
        return;
    walk.snap(QStringLiteral("details-translation"));
    walk.click(translation.cmdNext);
    frmCharacteristicDetails& details = forms.frmCharacteristicDetails();
    if (!walk.check(!details.isHidden(), QStringLiteral("the details screen opens")))
        return;
    walk.snap(QStringLiteral("details-screen"));
    Walk::clickCell(details.MSFlexDetails, 1, 1);
    walk.snap(QStringLiteral("details-cell"));
    walk.click(details.cmdSave);
    walk.snap(QStringLiteral("details-save-question"));
    walk.click(details.cmdYes);
    walk.snap(QStringLiteral("details-saved"));
}

// Views the data file again, attaches the new configuration and converts with it.
void attachedConversion(Walk& walk, Forms& forms, const QString& name)
{
    for (Form* open : {static_cast<Form*>(&forms.frmCharacteristicDetails()), static_cast<Form*>(&forms.frmCharSource())})
        open->hide();
    frmStart& start = forms.frmStart();
    start.show();
    if (!viewDataFile(walk, start, QStringLiteral("attach")))
        return;
    frmImportFileDisplay& s = forms.frmImportFileDisplay();
    walk.click(s.cmdYes);
    frmPreferences& c = forms.frmPreferences();
    walk.click(c.optUseConfig);
    c.filePreferences->Refresh();
    if (!walk.pickFile(c.filePreferences, name + QStringLiteral(".txt")))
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
    Walk walk(forms, folder);
    frmStart& start = forms.frmStart();
    if (!start.startedInWorkingFolder()) {
        walk.snap(QStringLiteral("no-working-folder"));
        return 1;
    }
    if (logOn(walk, start)) {
        kovConversion(walk, forms);
        const QString name = QStringLiteral("Walk");
        if (newConfiguration(walk, forms, name))
            characteristicDetails(walk, forms);
        attachedConversion(walk, forms, name);
    }
    return walk.failures() == 0 ? 0 : 1;
}
