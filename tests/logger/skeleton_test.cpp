/*
 * Checks the state five logger forms are in when first built, as handed out by the DriveTest
 * fixture's forms(). It covers each form's caption, texture, help file and menu entries. For each
 * screen it then checks the visibility, enabled state and text of its named controls through
 * expectStored, plus further properties such as grid data sources, the file list pattern and grid
 * shapes. Table-driven tests reach each form through a lambda over Forms and tag failures with
 * SCOPED_TRACE. The one behaviour test builds a fresh Forms per checkbox from root.path() and
 * dataSource, so a tick left by one pass cannot reach the next.
 */
#include "characteristics/storedcontrols.h"
#include "logger/frmDataLogger.h"
#include "logger/frmDataLoggerResults.h"
#include "logger/frmLogger.h"
#include "logger/frmLoggerResults.h"
#include "logger/frmPortableDataLogger.h"
#include "platform/boundgrid.h"
#include "platform/controls.h"
#include "platform/filelists.h"
#include "platform/flexgrid.h"
#include "platform/twips.h"
#include "support/drive.h"

#include <QAction>
#include <QListWidget>
#include <QMenuBar>

#include <functional>

namespace {
// Named flags for the second and third fields of each expectStored row, visibility then enabled
// state, so a row reads {"cmdContinue", shown, disabled, ...} rather than bare true and false.
constexpr bool shown = true;
constexpr bool hidden = false;
constexpr bool enabled = true;
constexpr bool disabled = false;

// Texts of the menu bar's top-level actions in menu order; comparing with a QStringList checks
// order and count too, so {"Exit", "File Info", "Help"} would not match fileInfoMenu.
QStringList menuEntries(const Form& form)
{
    QStringList entries;
    for (const QAction* entry : form.menuBar()->actions())
        entries.append(entry->text());
    return entries;
}
}  // namespace

class LoggerScreens : public DriveTest {};

TEST_F(LoggerScreens, EachFormHasItsCaptionTextureHelpAndMenu)
{
    const QStringList plainMenu = {"Exit", "Help"};
    const QStringList fileInfoMenu = {"File Info", "Exit", "Help"};
    // Each case reaches its form through a function of Forms, called only when the loop passes it
    // forms(). The menu field is a reference, which holds because plainMenu and fileInfoMenu are
    // declared before the table and live until the test ends.
    const struct {
        std::function<Form&(Forms&)> form;
        const char* caption;
        Form::Texture texture;
        const char* helpFile;
        const QStringList& menu;
    } cases[] = {
        {[](Forms& f) -> Form& { return f.frmLogger(); }, "Automatic Data Loggers", Form::Texture::A,
         "c:\\marrowfen\\MARROWFEN.HLP", plainMenu},
        {[](Forms& f) -> Form& { return f.frmLoggerResults(); }, "Data Logger Results", Form::Texture::A,
         "c:\\marrowfen\\MARROWFEN.HLP", plainMenu},
        {[](Forms& f) -> Form& { return f.frmDataLogger(); }, "Automatic Data Logger", Form::Texture::A, "",
         plainMenu},
        {[](Forms& f) -> Form& { return f.frmDataLoggerResults(); }, "Data Logger Results Import", Form::Texture::B,
         "c:\\fernholt\\FERNHOLT.HLP", fileInfoMenu},
        {[](Forms& f) -> Form& { return f.frmPortableDataLogger(); }, "Portable Data Logger", Form::Texture::B,
         "c:\\fernholt\\FERNHOLT.HLP", fileInfoMenu},
    };
    for (const auto& c : cases) {
        Form& form = c.form(forms());
        // The caption doubles as the trace label, so a failure inside the loop names the form,
        // e.g. "Portable Data Logger", not just the loop line.
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(form.windowTitle(), c.caption);
        EXPECT_EQ(form.texture(), c.texture);
        EXPECT_EQ(form.helpFile(), c.helpFile);
        // Menus are compared whole: the two forms with texture B carry "File Info" ahead of "Exit"
        // and "Help", the other three only those two.
        EXPECT_EQ(menuEntries(form), c.menu);
    }
}

TEST_F(LoggerScreens, InstallationScreenIsStoredAtItsQuestion)
{
    frmLogger& logger = forms().frmLogger();
    // Each row names a control by object name, with its expected visibility and enabled state at
    // load and, where given, its text. Here cmdContinue is the only control stored disabled, and
    // the hidden ones include the frameDetails and FrameDetailsDisplay panels while frameImport is
    // shown.
    expectStored(logger, {
                             {"frameImport", shown, enabled},
                             {"cmdYes", shown, enabled, "Yes"},
                             {"cmdNo", shown, enabled, "No"},
                             {"lblLoggerDetails", shown, enabled, "Logger Details"},
                             {"lstDetails", shown, enabled},
                             {"frameNote", shown, enabled},
                             {"lblNote", shown, enabled,
                              "Data Logger Files Must Be Loaded Into Vantir With The 'Batch Update' Function In The "
                              "Vantir Data Entry Module.  See 'Help\" For Details."},
                             {"lblSelectedFile", shown, enabled, ""},
                             {"frameDetails", hidden, enabled, "Organization/Log File Name/Installation IDSelection"},
                             {"MSHFlexOrganization", shown, enabled},
                             {"lblInstallationLabel", hidden, enabled, "Installation ID:"},
                             {"MSHFlexADL", hidden, enabled},
                             {"lblLogFileLabel", hidden, enabled, "Log File Name:"},
                             {"MSHFlexLogFile", hidden, enabled},
                             {"cmdBack", shown, enabled, "<= Back"},
                             {"FrameDetailsDisplay", hidden, enabled},
                             {"lblOrganization", shown, enabled, ""},
                             {"lblOrganizationName", shown, enabled, ""},
                             {"lblInstallationID", shown, enabled, ""},
                             {"lblLogFile", shown, enabled, ""},
                             {"cmdContinue", shown, disabled, "Continue =>"},
                         });
    // A count of 0 means nothing was added to the details list while the form was built.
    EXPECT_EQ(logger.lstDetails->count(), 0);
}

TEST_F(LoggerScreens, GroupConversionScreenIsStoredAtTheGroupChoice)
{
    frmLoggerResults& results = forms().frmLoggerResults();
    // Only MSHFlexChars, frameConverted and MSFlexLog start hidden, and only cmdContinue starts
    // disabled.
    expectStored(results, {
                              {"frameCharacteristicGroup", shown, enabled, "Characteristic Groups"},
                              {"MSHFlexCharGroup", shown, enabled},
                              {"lblCharGroup", shown, enabled, ""},
                              {"MSHFlexChars", hidden, enabled},
                              {"cmdConvert", shown, enabled, "Convert =>"},
                              {"frameConverted", hidden, enabled, "File Converted"},
                              {"lblConvertedFile", shown, enabled, ""},
                              {"chkYes", shown, enabled, "Import Another Data Logger File"},
                              {"chkNo", shown, enabled, "Quit"},
                              {"cmdContinue", shown, disabled, "Continue =>"},
                              {"MSFlexLog", hidden, enabled},
                          });
}

TEST_F(LoggerScreens, UntickingTheAnswerBoxesChangesNothingElse)
{
    // Pointers to the two checkbox members let one body drive chkYes and then chkNo; results.*box
    // picks the member on this pass's form.
    for (auto box : {&frmLoggerResults::chkYes, &frmLoggerResults::chkNo}) {
        // A Forms of its own per pass, built on the same root path and data source as the fixture,
        // so chkYes's tick and untick leave no state behind when chkNo is tried.
        Forms fresh(root.path(), dataSource);
        frmLoggerResults& results = fresh.frmLoggerResults();
        SCOPED_TRACE((results.*box)->objectName().toStdString());
        // Ticking either box is expected to enable cmdContinue, which is stored disabled. ASSERT
        // ends this pass if it does not, since the check after unticking would then prove nothing.
        setValue(results.*box, 1);
        ASSERT_TRUE(results.cmdContinue->isEnabled());
        // Continue stays enabled with neither box ticked.
        setValue(results.*box, 0);
        EXPECT_TRUE(results.cmdContinue->isEnabled());
        EXPECT_TRUE(results.frameConverted->isHidden());
        // The sum is 0 only when both boxes read 0, so it also catches one box setting the other:
        // chkYes back at 0 but chkNo left at 1 gives 1.
        EXPECT_EQ(value(results.chkYes) + value(results.chkNo), 0);
    }
}

TEST_F(LoggerScreens, ChoiceScreenIsStoredAtTheOrganizationPanel)
{
    frmDataLogger& logger = forms().frmDataLogger();
    expectStored(logger, {
                             {"frameOrganizations", shown, enabled, "Select Organization"},
                             {"MSHFlexOrganization", shown, enabled},
                             {"lblOrganizationSelect", shown, enabled, ""},
                             {"lblOrgName", shown, enabled, ""},
                             {"cmdLoggerNext", shown, disabled, "Continue =>"},
                             {"frameInstallation", hidden, enabled, "Enter Installation ID And Operating Period Log"},
                             {"txtInstallationID", shown, enabled},
                             {"txtOperatingPeriod", shown, enabled},
                             {"cmdCharContinue", hidden, disabled, "Continue =>"},
                             {"frameCharacteristicGroup", hidden, enabled, "Select Characteristic Group"},
                             {"MSHFlexGroups", shown, enabled},
                             {"lblGroupName", shown, enabled, ""},
                             {"MSHFlexContents", shown, enabled},
                             {"cmdConvertContinue", shown, disabled, "Continue =>"},
                             {"lstFinalOut", hidden, enabled},
                         });
    // Each grid is bound to its own data control, compared as the dataSource() pointer against the
    // form's member, so MSHFlexGroups bound to AdodcChars would fail here.
    EXPECT_EQ(logger.MSHFlexOrganization->dataSource(), logger.AdodcOrganization);
    EXPECT_EQ(logger.MSHFlexGroups->dataSource(), logger.AdodcGroups);
    EXPECT_EQ(logger.MSHFlexContents->dataSource(), logger.AdodcChars);
}

TEST_F(LoggerScreens, ResultsScreenIsStoredWithNothingChosen)
{
    frmDataLoggerResults& results = forms().frmDataLoggerResults();
    expectStored(results, {
                              {"frameLoggerFiles", shown, enabled, "Select Data Logger File Results"},
                              {"fileLogger", shown, enabled},
                              {"lblSelectedFile", shown, enabled, ""},
                              {"frameWarning", shown, enabled},
                              {"cmdView", shown, disabled, "Display =>"},
                              {"frameDisplay", shown, enabled, "Display File"},
                              {"lstLoggerFile", shown, enabled},
                              {"cmdConvert", shown, disabled, "Convert =>"},
                              {"lblSelectedFileConverted", hidden, enabled, ""},
                              {"lblConvertedFile", hidden, enabled, "Has Been Converted To Vantir Format "},
                              {"lblInstallationID", shown, enabled, ""},
                              {"lblOperatingPeriodLog", shown, enabled, ""},
                              {"lblRowId", shown, enabled, "Row ID"},
                              {"lblDisplayName", shown, enabled, "Display Name"},
                              {"lblUnits", shown, enabled, "Units"},
                              {"lblResult", shown, enabled, "Result"},
                              {"frameEnterMoreData", hidden, enabled},
                              {"cmdEnterMoreDataYes", shown, enabled, "Yes"},
                              {"cmdEnterMoreDataNo", shown, enabled, "No"},
                              {"MSFlexLog", hidden, enabled},
                              {"AutoReturn", hidden, enabled, "Check1"},
                              {"chkManualDate", hidden, enabled, "manual"},
                              {"chkAutoDate", hidden, enabled, "auto"},
                              {"lstRows", hidden, enabled},
                              {"lblConstituentIndex", hidden, enabled},
                              {"lblKValue", hidden, enabled},
                          });
    // The pattern ends in *, so it also admits names with more after .txt, e.g. old.txt.bak.
    EXPECT_EQ(results.fileLogger->Pattern(), "*.txt*");
}

TEST_F(LoggerScreens, PortableScreenIsStoredAtTheNumberOfLines)
{
    frmPortableDataLogger& portable = forms().frmPortableDataLogger();
    expectStored(portable, {
                               {"frameDisplay", shown, enabled},
                               {"lblTrip", shown, enabled, ""},
                               {"lblStartTime", shown, enabled, ""},
                               {"frameLines", shown, enabled, "Enter Number Of Data Lines"},
                               {"txtLines", shown, enabled},
                               {"cmdContinue", shown, disabled, "Continue =>"},
                               {"frameLabelLines", hidden, enabled, "Enter Data Line Labels"},
                               {"cmdLinesContinue", shown, enabled, "Continue =>"},
                               {"frameResults", hidden, enabled, "Results"},
                               {"cmdBack", shown, enabled, "<= Back"},
                               {"cmdSave", shown, enabled, "Save"},
                               {"frameEnterMoreData", hidden, enabled},
                               {"chkDataYes", shown, enabled, "Yes"},
                               {"chkDataNo", shown, enabled, "No"},
                               {"cmdMoreData", shown, disabled, "Confirm =>"},
                               {"frameMoreData", hidden, enabled, "More Data Options:"},
                               {"chkStationYes", shown, enabled, "Station"},
                               {"chkVisitYes", shown, disabled, "Visit"},
                               {"cmdMoreDataContinue", shown, enabled, "Continue =>"},
                               {"lstLines", hidden, enabled},
                           });
}

TEST_F(LoggerScreens, TextGridsAreStoredWithTheirShape)
{
    // Expected Rows, Cols, FixedRows and FixedCols per text grid. Both MSFlexLog grids start with
    // 12 columns and no rows. The two portable grids are 2 by 2 with one fixed column, and
    // MSHFlexResults also has one fixed row.
    const struct {
        const char* name;
        std::function<MSFlexGrid&(Forms&)> grid;
        int rows, cols, fixedRows, fixedCols;
    } cases[] = {
        {"frmLoggerResults.MSFlexLog", [](Forms& f) -> MSFlexGrid& { return *f.frmLoggerResults().MSFlexLog; }, 0, 12, 0,
         0},
        {"frmDataLoggerResults.MSFlexLog",
         [](Forms& f) -> MSFlexGrid& { return *f.frmDataLoggerResults().MSFlexLog; }, 0, 12, 0, 0},
        {"MSHFlexLabels", [](Forms& f) -> MSFlexGrid& { return *f.frmPortableDataLogger().MSHFlexLabels; }, 2, 2, 0, 1},
        {"MSHFlexResults", [](Forms& f) -> MSFlexGrid& { return *f.frmPortableDataLogger().MSHFlexResults; }, 2, 2, 1,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MSFlexGrid& grid = c.grid(forms());
        EXPECT_EQ(grid.Rows(), c.rows);
        EXPECT_EQ(grid.Cols(), c.cols);
        EXPECT_EQ(grid.FixedRows(), c.fixedRows);
        EXPECT_EQ(grid.FixedCols(), c.fixedCols);
    }
    // Widths in twips come back to the nearest pixel.
    EXPECT_NEAR(forms().frmPortableDataLogger().MSHFlexLabels->ColWidth(1), 2500, twips::perPixel);
}
