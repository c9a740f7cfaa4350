/*
 * Checks that the program's forms fit a 1024x768 screen and show their text whole, with every
 * panel shown and the longest demo values filled in. The tests reach forms through the forms()
 * registry their fixtures provide. showEveryPanel fills a form to its widest before its minimum
 * size is measured. showAt sizes and shows a form before its widgets are measured. The last test
 * checks Form::fittedInside against worked rectangles of a window and its frame.
 */
#include "characteristics/frmCharSource.h"
#include "characteristics/frmCharacteristicDetails.h"
#include "characteristics/frmCharacteristics.h"
#include "characteristics/frmSubjectTaxon.h"
#include "configuration/chooser.h"
#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesCharacteristics.h"
#include "configuration/frmPreferencesSampleOption.h"
#include "configuration/frmPreferencesSamples.h"
#include "configuration/frmPreferencesSettings.h"
#include "configuration/settingssteps.h"
#include "core/configuration/defaultsfile.h"
#include "conversion/frmConfigurationDisplay.h"
#include "conversion/frmImport.h"
#include "conversion/frmImportContinue.h"
#include "conversion/frmImportFileDisplay.h"
#include "logger/frmDataLogger.h"
#include "logger/frmDataLoggerResults.h"
#include "logger/frmLogger.h"
#include "logger/frmLoggerResults.h"
#include "logger/frmPortableDataLogger.h"
#include "mainwindow/frmStart.h"
#include "platform/valuelabel.h"
#include "shared/frmHelp.h"
#include "support/vantirtest.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>

#include <functional>

namespace {
// The size every form must fit; a form's scrolling body gets 24 pixels less width, 1000 in all.
const QSize smallScreen(1024, 768);

using FormOf = std::function<Form&(Forms&)>;

// Built once, on the first call; each entry pairs the object name a form must carry with the
// registry accessor that returns it, so a misnamed form or table entry stops the test at its
// ASSERT_EQ.
const std::vector<std::pair<const char*, FormOf>>& everyForm()
{
    static const std::vector<std::pair<const char*, FormOf>> all = {
        {"frmStart", [](Forms& f) -> Form& { return f.frmStart(); }},
        {"frmImportFileDisplay", [](Forms& f) -> Form& { return f.frmImportFileDisplay(); }},
        {"frmConfigurationDisplay", [](Forms& f) -> Form& { return f.frmConfigurationDisplay(); }},
        {"frmImport", [](Forms& f) -> Form& { return f.frmImport(); }},
        {"frmImportContinue", [](Forms& f) -> Form& { return f.frmImportContinue(); }},
        {"frmPreferences", [](Forms& f) -> Form& { return f.frmPreferences(); }},
        {"frmPreferencesSettings", [](Forms& f) -> Form& { return f.frmPreferencesSettings(); }},
        {"frmPreferencesSamples", [](Forms& f) -> Form& { return f.frmPreferencesSamples(); }},
        {"frmPreferencesSampleOption", [](Forms& f) -> Form& { return f.frmPreferencesSampleOption(); }},
        {"frmPreferencesCharacteristics", [](Forms& f) -> Form& { return f.frmPreferencesCharacteristics(); }},
        {"frmCharSource", [](Forms& f) -> Form& { return f.frmCharSource(); }},
        {"frmCharacteristics", [](Forms& f) -> Form& { return f.frmCharacteristics(); }},
        {"frmCharacteristicDetails", [](Forms& f) -> Form& { return f.frmCharacteristicDetails(); }},
        {"frmSubjectTaxon", [](Forms& f) -> Form& { return f.frmSubjectTaxon(); }},
        {"frmLogger", [](Forms& f) -> Form& { return f.frmLogger(); }},
        {"frmLoggerResults", [](Forms& f) -> Form& { return f.frmLoggerResults(); }},
        {"frmDataLogger", [](Forms& f) -> Form& { return f.frmDataLogger(); }},
        {"frmDataLoggerResults", [](Forms& f) -> Form& { return f.frmDataLoggerResults(); }},
        {"frmPortableDataLogger", [](Forms& f) -> Form& { return f.frmPortableDataLogger(); }},
        {"frmHelp", [](Forms& f) -> Form& { return f.frmHelp(); }},
    };
    return all;
}

// The longest name the demo data holds (an organization's, as wide as its column).
const QString longestDemoName = QStringLiteral("River Keepers of the Upper Fenwater and Its Tributaries Coal");

// Shows every panel of a form and what each panel holds, as the form's steps
// can show them, every value read from the database as long as the demo data's
// longest, with a long notice on top.
void showEveryPanel(Form& form)
{
    // Every value label gets the longest name, hidden ones too, so that showing them below widens
    // the form as far as the data can.
    for (ValueLabel* value : form.findChildren<ValueLabel*>())
        value->setText(longestDemoName);
    // findChildren searches all descendants, so nested boxes are shown as well, along with every
    // widget inside them.
    for (QGroupBox* panel : form.findChildren<QGroupBox*>()) {
        panel->setVisible(true);
        for (QWidget* inside : panel->findChildren<QWidget*>())
            inside->setVisible(true);
    }
    // Each run of ten x becomes nine x and a space, so the 400 characters turn into 40 nine-letter
    // words and the notice can wrap at the spaces.
    form.showNotice(QString(400, QLatin1Char('x')).replace(QRegularExpression("(x{9})x"), "\\1 "));
}
}  // namespace

class ScreenFit : public DriveTest {};

TEST_F(ScreenFit, EveryFormFitsASmallScreenWithEveryPanelShown)
{
    // The fixture's registry is reused for every form, so each form is measured with whatever
    // state the calls before left in it.
    for (const auto& [name, formOf] : everyForm()) {
        Form& form = formOf(forms());
        ASSERT_EQ(form.objectName(), name);
        showEveryPanel(form);
        // Takes the larger of each dimension, so an explicit minimum counts too: a hint of 900x800
        // with a minimum of 1000x600 gives 1000x800.
        const QSize least = form.minimumSizeHint().expandedTo(form.minimumSize());
        EXPECT_LE(least.width(), smallScreen.width()) << name << " " << least.width() << "x" << least.height();
        EXPECT_LE(least.height(), smallScreen.height()) << name << " " << least.width() << "x" << least.height();
        // Panels may scroll up and down where they need the room, never sideways.
        const QWidget* panels = form.findChild<QWidget*>(QStringLiteral("body"));
        // An ASSERT inside the loop ends the whole test, so forms after one without a "body" child
        // go unchecked.
        ASSERT_NE(panels, nullptr) << name;
        EXPECT_LE(panels->minimumSizeHint().width(), smallScreen.width() - 24) << name;
    }
}

namespace {
// Shows a form at a size and lets its layout settle.
void showAt(Form& form, QSize size)
{
    // Resized before it is shown, so the first layout already runs at the size under test.
    form.resize(size);
    form.show();
    // A second pass handles events posted while the first was handled, such as further layout
    // requests.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Every line of a wrapped label is inside the label.
void expectWholeText(const QLabel* label)
{
    // An ASSERT here returns only from this helper; the caller goes on.
    ASSERT_FALSE(label->isHidden());
    EXPECT_TRUE(label->wordWrap()) << label->objectName().toStdString();
    // The label's height must hold every wrapped line at its present width.
    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->objectName().toStdString();
    // At least two lines tall, so a long text that was not wrapped onto several lines fails even
    // if one line fits.
    EXPECT_GE(label->height(), 2 * label->fontMetrics().lineSpacing()) << label->objectName().toStdString();
    // A label wider than its own window would be cut at the right edge.
    EXPECT_LE(label->width(), label->window()->width());
}
}  // namespace

TEST_F(ScreenFit, ALongNoticeWrapsAndShowsEveryLine)
{
    const QString longNotice = QStringLiteral(
        "The file c:\\marrowfen\\kovoutfiles\\a rather long data file name.txt could not be written: "
        "the disk is full or the folder is not writable, so nothing was saved and the conversion was abandoned.");
    // The same two forms are checked at a small screen size and at a smaller one.
    for (const QSize size : {QSize(1024, 768), QSize(640, 480)}) {
        Forms& registry = forms();
        // Cast to Form* so both forms share one initializer list type.
        for (Form* form : {static_cast<Form*>(&registry.frmStart()), static_cast<Form*>(&registry.frmPreferences())}) {
            form->showNotice(longNotice);
            showAt(*form, size);
            expectWholeText(form->lblNotice);
            // Hidden again, so the form is shown afresh at the next size.
            form->hide();
        }
    }
}

class ScreenFitLogon : public VantirTest {};

TEST_F(ScreenFitLogon, TheWrongPasswordNoticeIsReadInFull)
{
    REQUIRE_TEST_DATABASE();
    frmStart& start = forms().frmStart();
    // A wrong password makes the start form show its error frame, whose Label4 must wrap at the
    // sizes below, the widest of them included.
    logOn(testdb::user(), QStringLiteral("wrong"));
    start.cmdUIDok->click();
    ASSERT_FALSE(start.frameOracleError->isHidden());
    for (const QSize size : {QSize(1024, 768), QSize(760, 560), QSize(1600, 1000)}) {
        showAt(start, size);
        expectWholeText(start.Label4);
    }
}

TEST_F(ScreenFit, TheHelpTextFillsTheHelpWindowAndFollowsItsSize)
{
    // The help window needs a file to show; its content does not matter here.
    writeFile("c:\\marrowfen\\MARROWFEN.HLP", "Marrowfen help\r\n");
    forms().showHelp(QStringLiteral("c:\\marrowfen\\MARROWFEN.HLP"));
    frmHelp& help = forms().frmHelp();
    // Sizes go up and then down to 500x400, so the help text must follow the window as it shrinks
    // as well as when it grows.
    for (const QSize size : {QSize(760, 560), QSize(900, 700), QSize(500, 400)}) {
        showAt(help, size);
        const QWidget* inner = help.centralWidget();
        // Within 40 pixels of the central widget in each dimension.
        EXPECT_GE(help.txtHelp->height(), inner->height() - 40) << size.width() << "x" << size.height();
        EXPECT_GE(help.txtHelp->width(), inner->width() - 40) << size.width() << "x" << size.height();
    }
}

namespace {
// Lies inside its window's inner area, where the user sees it without scrolling sideways.
void expectInSight(const QWidget* widget)
{
    // The area is the central widget of the widget's main window, not the window itself, so menus
    // and tool bars are left out.
    const QWidget* inner = qobject_cast<const QMainWindow*>(widget->window())->centralWidget();
    // The widget's top-left corner in the central widget's coordinates, with the widget's own
    // size.
    const QRect at(widget->mapTo(inner, QPoint(0, 0)), widget->size());
    // QRect::contains with a rectangle requires all of it inside, so a control that sticks out
    // past the right edge by a single pixel fails.
    EXPECT_TRUE(inner->rect().contains(at)) << widget->objectName().toStdString() << " at " << at.x() << "," << at.y()
                                            << " " << at.width() << "x" << at.height() << " in " << inner->width();
}

// Shows its whole text, or the text cut with the whole of it in the tool tip.
void expectReadable(const QLabel* label)
{
    // Whole when the text's advance in the label's font fits the contents width; text 620 pixels
    // wide in a 600-pixel area is cut, and then the tool tip must hold the exact text.
    const bool whole = label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(label->text());
    EXPECT_TRUE(whole || label->toolTip() == label->text())
        << label->objectName().toStdString() << " " << label->width() << " for " << label->text().toStdString();
}
}  // namespace

class ScreenFitNames : public SettingsSteps {};

// The demo data's longest organization name, and its widest one (accents).
TEST_F(ScreenFitNames, SettingsStep1KeepsTheTimeZonesAndContinueInSightWithTheLongestOrganizations)
{
    REQUIRE_TEST_DATABASE();
    // SCOPED_TRACE tags every failure below with the organization it came from.
    for (const char* id : {"RIVRKEEP", "SOCEAUQC"}) {
        SCOPED_TRACE(id);
        pickOrganization(QString::fromLatin1(id));
        setValue(step1().chkSample, 1);
        setValue(step1().chkWater, 1);
        const QWidget* panels = step1().findChild<QWidget*>(QStringLiteral("body"));
        // Measured before the form is shown, as in the first test.
        EXPECT_LE(step1().minimumSizeHint().width(), smallScreen.width());
        EXPECT_LE(panels->minimumSizeHint().width(), smallScreen.width() - 24);
        // Laid out at the size of a small screen, whatever the size of the screen the tests have.
        step1().setAttribute(Qt::WA_DontShowOnScreen);
        for (const QSize size : {smallScreen, QSize(1024, 700)}) {
            showAt(step1(), size);
            const auto* scroller = step1().findChild<QScrollArea*>(QStringLiteral("scroller"));
            // A horizontal scroll bar whose maximum is 0 has nothing to scroll, so the content
            // fits the width.
            EXPECT_EQ(scroller->horizontalScrollBar()->maximum(), 0) << step1().width();
            expectInSight(step1().lstTimeZone);
            expectInSight(step1().cmdSave);
            expectReadable(step1().lblOrganizationName);
        }
        // Hidden before the next organization is picked.
        step1().hide();
    }
}

namespace {
// The value label holds its whole value, on every line it takes.
void expectValueWhole(const ValueLabel& value)
{
    SCOPED_TRACE(value.objectName().toStdString());
    // Compared as std::string so a failure prints both texts.
    EXPECT_EQ(value.shownText().toStdString(), value.text().toStdString());
    EXPECT_TRUE(value.toolTip().isEmpty());
    // The height must hold every line the value wraps onto at its present width.
    EXPECT_GE(value.height(), value.heightForWidth(value.width())) << value.width();
}

// Each value label of the panel that is shown holds its whole value.
void expectEveryValueWhole(const QWidget& panel)
{
    // Labels that are hidden or empty are skipped; isHidden reflects only the label's own flag,
    // not its parents'.
    for (const ValueLabel* value : panel.findChildren<ValueLabel*>())
        if (!value->isHidden() && !value->text().isEmpty())
            expectValueWhole(*value);
}
}  // namespace

class ScreenFitView : public ChooserTest {};

// The longest values of the demo data, the two projects the screenshot walk picks among them.
TEST_F(ScreenFitView, TheChooserViewShowsTheLongestValuesWholeAtItsOwnSizeAndOnASmallScreen)
{
    // The defaults file carries the longest demo values for each field the view shows.
    writeDefaults(
        "Lakes.txt",
        crlf({defaultsLine("organization", "RIVRKEEP"), defaultsLine("organizationname", longestDemoName),
              defaultsLine("samplecollectionid", "GRAB-SURFACE"), defaultsLine("fieldgearid", "BOTTLE-1L-HDPE"),
              defaultsLine("projectid", "LAKES04/SECCHI"),
              defaultsLine("projectname", "Volunteer lake monitoring 2004/Secchi Dip-In, lakes of the north shore"),
              defaultsLine("person", "O'Brien, Siobhan"), defaultsLine("timezone", "EST")}));
    viewFromFilesMenu("Lakes.txt");
    frmPreferences& c = chooser();
    // Viewing the file must have opened the view panel before its values are measured.
    ASSERT_FALSE(c.frameView->isHidden());
    c.setAttribute(Qt::WA_DontShowOnScreen);
    // Checked at a large size and at the small screen.
    for (const QSize size : {QSize(1280, 1024), smallScreen}) {
        SCOPED_TRACE(size.width());
        showAt(c, size);
        expectEveryValueWhole(*c.frameView);
    }
    // Asked whether to use the configuration, the side panel stays as narrow.
    c.frameFileOptions->hide();
    c.frameUseFile->show();
    showAt(c, smallScreen);
    expectEveryValueWhole(*c.frameView);
}

TEST_F(ScreenFitNames, SettingsStep3ShowsTheLongestProjectNamesWhole)
{
    REQUIRE_TEST_DATABASE();
    // One way of filling step 3's project panel: a name for the trace, the steps that fill it, and
    // whether the two projects share one line.
    struct Projects {
        const char* name;
        std::function<void(frmPreferencesSampleOption&)> show;
        bool joined = false;  // two projects on one line, whose names a small screen may cut
    };
    const std::vector<Projects> shown = {
        {"two projects picked",
         [this](frmPreferencesSampleOption& three) {
             // Two rows are picked; the assert confirms the second project's name reached its
             // label before anything is measured.
             clickRow(*three.MSHFlexProjects, 0, "LAKES04");
             clickRow(*three.MSHFlexProjects, 0, "SECCHI");
             ASSERT_EQ(three.lblProjectNameTwo->text(), "Secchi Dip-In, lakes of the north shore");
         }},
        // An edited configuration shows both projects joined on the first line: the ids stay whole.
        {"an edited configuration's projects",
         [](frmPreferencesSampleOption& three) {
             // One id and one name hold both projects, joined by a slash.
             DefaultsSettings settings;
             settings.projectOneId = QStringLiteral("LAKES04/SECCHI");
             settings.projectOneName =
                 QStringLiteral("Volunteer lake monitoring 2004/Secchi Dip-In, lakes of the north shore");
             three.showEditedConfiguration(QStringLiteral("Lake"), settings);
         },
         true},
    };
    for (const Projects& projects : shown) {
        SCOPED_TRACE(projects.name);
        // Each case starts from a reset registry and walks step 1 again to reach step 3.
        registry.reset();
        pickOrganization(QStringLiteral("LAKEWTCH"));
        setValue(step1().chkField, 1);
        setValue(step1().chkHabitat, 1);
        step1().cmdSave->click();
        frmPreferencesSampleOption& three = step3();
        ASSERT_FALSE(three.isHidden());
        projects.show(three);
        three.setAttribute(Qt::WA_DontShowOnScreen);
        for (const QSize size : {QSize(1280, 1024), smallScreen}) {
            SCOPED_TRACE(size.width());
            showAt(three, size);
            // Only where two projects are joined on a small screen may the names be cut, so there
            // only the selected projects' label must be whole; otherwise every value in the
            // project panel must be.
            if (projects.joined && size == smallScreen)
                expectValueWhole(*qobject_cast<ValueLabel*>(three.lblSelectedProject));
            else
                expectEveryValueWhole(*three.FrameProject);
        }
    }
}

// A window manager frames a window only once it is shown, so a window shown for the first
// time is fitted for the frame the program's other windows have; a reshown one for its own.
struct FitCase {
    // Case name, given in each failure message.
    const char* name;
    // The area the window and its frame must fit in.
    QRect room;
    // The requested client rectangle, without the frame.
    QRect inner;
    // How far the frame reaches beyond the client area on each side.
    QMargins frame;
    // The client rectangle fittedInside must return.
    QRect fitted;
};

TEST(ScreenFitFrame, AWindowAndItsFrameLieInsideTheScreensRoom)
{
    const QRect screen(0, 0, 1024, 768);
    const QRect besidePanel(0, 0, 1024, 648);
    const QMargins openbox(1, 21, 1, 5);
    // Worked cases: sticking out below, 300+560+5 is 865, past 768 by 97, so y becomes 203;
    // sticking out right, x becomes 1024-1-760, which is 263; at full screen, the frame takes 2
    // from the width and 26 from the height, giving 1022x742; beside the panel, the room is 648
    // high, so the height becomes 622.
    const FitCase cases[] = {
        {"FullScreenSizeShrinksByTheFrame", screen, {0, 20, 1024, 768}, openbox, {1, 21, 1022, 742}},
        {"StandingOutBelowMovesUp", screen, {100, 300, 760, 560}, openbox, {100, 203, 760, 560}},
        {"StandingOutRightMovesLeft", screen, {500, 40, 760, 560}, openbox, {263, 40, 760, 560}},
        {"AboveTheScreenMovesDown", screen, {10, 0, 760, 560}, openbox, {10, 21, 760, 560}},
        {"InsideStaysPut", screen, {40, 60, 760, 560}, openbox, {40, 60, 760, 560}},
        {"WithoutAFrameTheWholeScreen", screen, {0, 0, 1100, 800}, {}, {0, 0, 1024, 768}},
        {"RoomBesideAPanel", besidePanel, {0, 0, 1040, 660}, openbox, {1, 21, 1022, 622}},
    };
    for (const FitCase& c : cases) {
        const QRect fitted = Form::fittedInside(c.room, c.inner, c.frame);
        EXPECT_EQ(fitted, c.fitted) << c.name << ": " << fitted.x() << "," << fitted.y() << " " << fitted.width() << "x"
                                    << fitted.height();
        // Whatever the case, the fitted rectangle with its frame added must lie inside the room.
        EXPECT_TRUE(c.room.contains(fitted.marginsAdded(c.frame))) << c.name;
    }
}
