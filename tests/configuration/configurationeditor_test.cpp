// The configuration editor walked end to end: the chooser's Save or Edit, settings steps 1 to 3,
// and step 3's Next with the two files it writes and the screen it leads to.

#include "characteristics/frmCharSource.h"
#include "characteristics/frmCharacteristicDetails.h"
#include "characteristics/frmCharacteristics.h"
#include "configuration/settingssteps.h"
#include "conversion/frmImportFileDisplay.h"
#include "core/characteristics/detailsfile.h"
#include "core/files/textfile.h"
#include "flockshim/flockshim.h"
#include "platform/filelists.h"
#include "platform/flexgrid.h"
#include "support/childanswer.h"
#include "support/gridmouse.h"
#include "support/lockholder.h"
#include "support/testlimit.h"
#include "support/unprivileged.h"

#include <QTest>

namespace {
// The folder's files, hidden ones too, but for the lock that configuration saves share, which stays.
QStringList filesBesideTheChangeLock(const QString& hostFolder)
{
    // QDir::Hidden is needed so that dot-named files, such as the note of an unfinished save, are
    // listed too. QDir::Files leaves out folders, so "." and ".." never appear.
    QStringList files = QDir(hostFolder).entryList(QDir::Files | QDir::Hidden);
    // Every entry equal to the lock's name is dropped. A comparison with {"Lake.txt"} therefore
    // holds whether or not some save has already made the lock file.
    files.removeAll(changeLockFileName());
    return files;
}

// A fixture from the settings folder. When it cannot be opened, a marker text comes back instead
// of empty bytes, so a missing fixture can never equal an empty file that was read back.
QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(MARROWFEN_FIXTURES "/configuration/settings/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing fixture>");
}

// Takes its list by value and fills exactly fieldCount columns. QStringList::value gives an empty
// string past the end, so a short list is padded with empty fields and details({}) is an all-empty
// row.
CharacteristicDetails details(QStringList fields)
{
    CharacteristicDetails row;
    for (int column = 0; column < CharacteristicDetails::fieldCount; ++column)
        row.field(column) = fields.value(column);
    return row;
}

// Three rows: pH with sparse fields, Temp with all thirteen fields, and an all-empty row. The edit
// tests expect these back in this order, the empty one included, in both the details grid and the
// names grid.
const QList<CharacteristicDetails> lakeCharacteristics = {
    details({"pH", "", "", "None", "", "Actual", "", "None", "", "", "", "", ""}),
    details({"Temp", "USGS", "Thermistor", "deg C", "Total", "Actual", "Mean", "None", "", "", "LAB1", "0.1", "deg C"}),
    details({}),
};
}  // namespace

// Walks the real screens, from the chooser through settings steps 1 to 3. Most tests need the test
// database for the organization, procedure, project and person grids.
class ConfigurationEditor : public SettingsSteps {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the drive these copies go to already exists.
        SettingsSteps::SetUp();
        // Four list files are copied from the resources into c:\marrowfen\. When a resource is
        // missing, fileBytes gives empty bytes, so the copy is an empty file and the set-up itself
        // does not fail.
        for (const char* list : {"samplefraction.txt", "statistictype.txt", "duration.txt", "temperature.txt"})
            writeFile(QStringLiteral("c:\\marrowfen\\") + QLatin1String(list),
                      fileBytes(QStringLiteral(MARROWFEN_RESOURCES "/") + QLatin1String(list)));
    }

    // Returns empty bytes when the file cannot be opened, so a missing resource is not told apart
    // from an empty one.
    static QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The chooser is reached through the start screen's Preferences handler after a log-on, as a
    // user reaches it. Because this is a void helper, an ASSERT here returns only from the helper,
    // not from the calling test.
    void openChooser()
    {
        logOn();
        forms().frmStart().mnuPreferences_Click();
        ASSERT_FALSE(chooser().isHidden());
    }

    // The chooser's "Create New" and "Save" of a typed name.
    void createNew(const QString& name)
    {
        // A new name goes the New road: the option is set, the name typed and Save clicked. The
        // chooser's notice is streamed with the assertion, so a refusal such as a bad name shows
        // up in the failure.
        openChooser();
        chooser().optMarrowfenNew->setChecked(true);
        chooser().txtFileName->setText(name);
        chooser().cmdNewFileSave->click();
        ASSERT_FALSE(step1().isHidden()) << chooser().noticeText().toStdString();
    }

    // The chooser's "View or Edit", a pick in its list and "Edit".
    void editExisting(const QString& fileName)
    {
        openChooser();
        chooser().optMarrowfenEdit->setChecked(true);
        FileListBox* list = chooser().filePreferences;
        // Refresh reads the folder again, so that a file written just before, as writeLake does,
        // is in the list before it is searched.
        list->Refresh();
        const auto found = list->findItems(fileName, Qt::MatchExactly);
        // An exact match must find exactly one entry; none, or a duplicate, stops the helper
        // before any click.
        ASSERT_EQ(found.size(), 1);
        list->setCurrentItem(found.first());
        // The list's own Click signal is emitted here, while editFromTheChooser emits itemClicked.
        // Both are picks that Edit then acts on.
        emit list->Click();
        chooser().cmdOpen->click();
        ASSERT_FALSE(step1().isHidden()) << chooser().noticeText().toStdString();
    }

    void writeLake()
    {
        // Lake is stored as two files: the Defaults file, copied from the fixture, and the
        // characteristic details file, built from lakeCharacteristics by the program's own writer.
        // Its result must be ok.
        writeFile("c:\\marrowfen\\preferences\\Lake.txt", fixture("lake_grab_defaults.txt"));
        ASSERT_TRUE(writeCharacteristicDetailsFile(host("c:\\marrowfen\\characteristics\\Lake.txt"), lakeCharacteristics).ok);
    }

    // Step 1 of a LAKEWTCH grab sample of water, from step 1 as Save shows it to step 2.
    void grabSampleToStepTwo(const QString& timeZone)
    {
        frmPreferencesSettings& one = step1();
        ASSERT_FALSE(one.isHidden());
        clickRow(*one.MSHFlexOrganization, 0, "LAKEWTCH");
        setValue(one.chkSample, 1);
        setValue(one.chkWater, 1);
        // Save stays disabled until a time zone is picked; the organization and the two checkboxes
        // alone are not enough.
        EXPECT_FALSE(one.cmdSave->isEnabled());
        pickTimeZone(timeZone);
        one.cmdSave->click();
        ASSERT_FALSE(step2().isHidden());
    }

    // Steps 1 and 2 of a LAKEWTCH grab sample of water, from step 1 as Save shows it to step 3.
    void grabSampleToStepThree(const QString& timeZone)
    {
        // Builds on the step-2 helper, so the step-1 choices, time zone included, are the same in
        // both.
        grabSampleToStepTwo(timeZone);
        frmPreferencesSamples& two = step2();
        // Procedure, gear and gear configuration are picked in this order, each from its own grid.
        // Continue is then clicked and step 3 must show.
        clickRow(*two.MSHFlexSampleCollection, 0, "GRAB-SURFACE");
        clickRow(*two.MSHFlexGear, 0, "BOTTLE-1L-HDPE");
        clickRow(*two.MSHFlexGearConfiguration, 0, "HDPE-ICE");
        two.cmdContinue->click();
        ASSERT_FALSE(step3().isHidden());
    }

    // Steps 1 to 3 of the Lake grab sample, from step 1 as Save shows it to step 3's Next.
    void walkLakeGrabSample()
    {
        // Eastern time is used here; abandonOther uses Pacific time so that its leftovers differ
        // from what the Lake fixtures hold.
        grabSampleToStepThree("EST Eastern Standard Time");
        lakeStepThree();
    }

    // Step 3 of the Lake grab sample to its Next.
    void lakeStepThree()
    {
        frmPreferencesSampleOption& three = step3();
        setValue(three.chkMeters, 1);
        // Two projects are clicked in turn. The order counts: in abandonOther the second pick is
        // the one that fills lblSelectedProjectTwo.
        clickRow(*three.MSHFlexProjects, 0, "LAKES04");
        clickRow(*three.MSHFlexProjects, 0, "SECCHI");
        clickRow(*three.MSHFlexPerson, 0, "O'Brien");
        clickRow(*three.MSHFlexSampleTransportation, 0, "ICE-4C");
        // Next both writes the files and moves on to another screen; the callers check the result.
        next();
    }

    // A new grab sample "Other" with two projects, left before step 3's Next by Exit on every step.
    void abandonOther()
    {
        // Unlike lakeStepThree, the projects go in reverse order and no transport is picked.
        // Anything that leaks from this road into a later one can then be told apart from the Lake
        // and Megantic fixtures.
        createNew("Other");
        grabSampleToStepThree("PST Pacific Standard Time");
        frmPreferencesSampleOption& three = step3();
        clickRow(*three.MSHFlexProjects, 0, "SECCHI");
        clickRow(*three.MSHFlexProjects, 0, "LAKES04");
        clickRow(*three.MSHFlexPerson, 0, "O'Brien");
        ASSERT_EQ(three.lblSelectedProjectTwo->text(), "LAKES04");
        // Exit is triggered on steps 3, 2 and 1 in turn, going back the way the steps were
        // entered, and the chooser must be showing at the end.
        three.mnuExit->trigger();
        step2().mnuExit->trigger();
        step1().mnuExit->trigger();
        ASSERT_FALSE(chooser().isHidden());
    }

    // The chooser as it stands: "View or Edit", a pick in its list and "Edit".
    void editFromTheChooser(const QString& fileName)
    {
        // The chooser is not opened again: this helper follows abandonOther, which leaves the
        // chooser already shown.
        frmPreferences& c = chooser();
        c.optMarrowfenEdit->click();
        const auto found = c.filePreferences->findItems(fileName, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        c.filePreferences->setCurrentItem(found.first());
        emit c.filePreferences->itemClicked(found.first());
        c.cmdOpen->click();
        ASSERT_FALSE(step1().isHidden()) << c.noticeText().toStdString();
    }

    void next()
    {
        // QAbstractButton::click does nothing on a disabled button. This assertion turns a
        // disabled Next into a failure instead of a silent no-op.
        ASSERT_TRUE(step3().cmdNext->isEnabled());
        step3().cmdNext->click();
    }

    // Every cell of the details grid below its heading row, one tab-joined row each.
    QStringList detailsRows()
    {
        // Row 0 is the heading (FixedRows is 1 in the edit test), so rows start at 1. Each row is
        // fieldCount cells joined by tabs; an all-empty row of 13 fields is twelve tabs.
        const MSFlexGrid& grid = *forms().frmCharacteristicDetails().MSFlexDetails;
        QStringList rows;
        for (int row = 1; row < grid.Rows(); ++row) {
            QStringList cells;
            for (int column = 0; column < CharacteristicDetails::fieldCount; ++column)
                cells << grid.TextMatrix(row, column);
            rows << cells.join(u'\t');
        }
        return rows;
    }
};

// Each of the three ways of moving the highlight from GRAB-SURFACE to KEMMERER-2L must leave
// KEMMERER-2L as the saved procedure.
TEST_F(ConfigurationEditor, AProcedureReachedByKeyOrByADragInStepTwoIsTheOneSaved)
{
    REQUIRE_TEST_DATABASE();
    struct Reach {
        const char* name;
        std::function<void(MSHFlexGrid&)> move;  // from GRAB-SURFACE, clicked, to KEMMERER-2L
        QString configuration;
    };
    const std::vector<Reach> reaches = {
        {"the Down key", [](MSHFlexGrid& g) { QTest::keyClick(&g, Qt::Key_Down); }, "ByKey"},
        {"a drag", [](MSHFlexGrid& g) { dragOverGridCells(g, {{1, 0}, {2, 0}}); }, "ByDrag"},
        {"a click, then a drag back onto it",
         [](MSHFlexGrid& g) {
             clickGridCell(g, 2, 0);
             dragOverGridCells(g, {{1, 0}, {3, 0}, {2, 0}});
         },
         "ByDragBack"},
    };
    for (const Reach& reach : reaches) {
        SCOPED_TRACE(reach.name);
        // Each pass resets the registry and uses its own configuration name, so no pass sees the
        // previous pass's settings or file.
        registry.reset();
        createNew(reach.configuration);
        grabSampleToStepTwo("EST Eastern Standard Time");
        MSHFlexGrid& procedures = *step2().MSHFlexSampleCollection;
        // Row 1 holds GRAB-SURFACE, the first entry below the grid's top row; the moves go to row
        // 2, and row 3 is only passed over by the drag back.
        ASSERT_EQ(procedures.TextMatrix(1, 0), "GRAB-SURFACE");
        clickGridCell(procedures, 1, 0);
        reach.move(procedures);
        ASSERT_EQ(procedures.TextMatrix(highlightedRow(procedures), 0), "KEMMERER-2L");
        // Exactly one highlighted row is required, so a drag that left several rows highlighted
        // does not count as a pick.
        ASSERT_EQ(highlightedRows(procedures).size(), 1u);
        EXPECT_EQ(step2().lblSampleCollectionProcedureID->text(), "KEMMERER-2L");

        clickRow(*step2().MSHFlexGear, 0, "KEMMERER-2L-ACRYLIC");
        clickRow(*step2().MSHFlexGearConfiguration, 0, "KEM-1M");
        step2().cmdContinue->click();
        ASSERT_FALSE(step3().isHidden());
        lakeStepThree();

        // The keys are padded to 19 characters before "=". "samplecollectionid" has 18 letters
        // plus one blank; "fieldgearid" has 11 letters plus eight blanks.
        const QByteArray saved = readFile("c:\\marrowfen\\preferences\\" + reach.configuration + ".txt");
        EXPECT_TRUE(saved.contains("samplecollectionid =KEMMERER-2L\r\n")) << saved.toStdString();
        EXPECT_TRUE(saved.contains("fieldgearid        =KEMMERER-2L-ACRYLIC\r\n")) << saved.toStdString();
    }
}

// A new grab sample's Next writes both files byte for byte as the fixtures hold them and opens the
// characteristic source screen with no file chosen yet.
TEST_F(ConfigurationEditor, NewGrabSampleConfigurationFromSaveToTheCharacteristicSource)
{
    REQUIRE_TEST_DATABASE();
    createNew("Lake");
    walkLakeGrabSample();

    frmPreferencesSampleOption& three = step3();
    EXPECT_EQ(readFile("c:\\marrowfen\\preferences\\Lake.txt"), fixture("lake_grab_defaults.txt"));
    EXPECT_EQ(readFile("c:\\marrowfen\\kovconfiguration\\Lake.txt"), fixture("lake_new_suggestion.txt"));
    EXPECT_TRUE(three.isHidden());
    // chkChar is checked once Next has written both files; the failing-suggestion test expects it
    // unchecked.
    EXPECT_TRUE(three.chkChar->isChecked());
    EXPECT_EQ(three.noticeText(), "");
    // The chooser's list already shows the new Lake.txt, with no Refresh called here.
    EXPECT_FALSE(chooser().filePreferences->findItems("Lake.txt", Qt::MatchExactly).isEmpty());

    frmCharSource& source = forms().frmCharSource();
    EXPECT_FALSE(source.isHidden());
    EXPECT_FALSE(source.frameFiles->isHidden());
    EXPECT_EQ(source.frameFiles->title(), "Select File");
    EXPECT_FALSE(source.framChar->isHidden());
    EXPECT_FALSE(source.frameFile->isHidden());
    EXPECT_FALSE(source.cmdView->isEnabled());
    EXPECT_EQ(source.lblSelectedFile->text(), "");
    // Neither the import file display's frame nor the details screen is shown on the New road; the
    // Edit road shows the details screen instead.
    EXPECT_TRUE(forms().frmImportFileDisplay().frameFileBeingConverted->isHidden());
    EXPECT_TRUE(forms().frmCharacteristicDetails().isHidden());
}

// The file chosen on the characteristic source screen for one new configuration is not chosen
// for the next: that screen names no file and its file list highlights none.
TEST_F(ConfigurationEditor, ASecondNewConfigurationsSourceScreenHighlightsNoFile)
{
    REQUIRE_TEST_DATABASE();
    // lakes.txt goes into c:\marrowfen itself, the folder the source screen's folder list has
    // current, so it appears among the files.
    writeFile("c:\\marrowfen\\lakes.txt", "Station\tpH\r\n");
    createNew("Lake");
    walkLakeGrabSample();
    frmCharSource& source = forms().frmCharSource();
    ASSERT_FALSE(source.isHidden());
    // The window must be exposed before visualItemRect gives real positions for the mouse clicks
    // that follow.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&source, waitLeftMs()));
    QListWidget* folders = source.Dir1;
    // A click on the current folder entry, as a user makes, fills the file list for that folder.
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, folders->visualItemRect(folders->currentItem()).center());
    FileListBox* files = source.lstImportFileBox;
    const auto lakes = files->findItems(QStringLiteral("lakes.txt"), Qt::MatchExactly);
    ASSERT_EQ(lakes.size(), 1);
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(lakes.first()).center());
    ASSERT_EQ(source.lblSelectedFile->text(), "lakes.txt");

    // A second configuration, River, walks the same steps, and the same source screen object is
    // checked again afterwards.
    createNew("River");
    walkLakeGrabSample();

    ASSERT_FALSE(source.isHidden());
    EXPECT_EQ(source.lblSelectedFile->text(), "");
    EXPECT_FALSE(source.cmdView->isEnabled());
    // The message after << is evaluated only when the expectation fails, which is when the
    // selection is not empty, so first() always has an item.
    EXPECT_TRUE(files->selectedItems().isEmpty()) << files->selectedItems().first()->text().toStdString();
}

TEST_F(ConfigurationEditor, NewFieldConfigurationLeavesOutTheSampleValuesPickedOnTheWay)
{
    REQUIRE_TEST_DATABASE();
    createNew("Megantic");
    // SOCEAUQC with sample and air is saved first, so step 2 opens before the user changes to
    // field measurements.
    frmPreferencesSettings& one = step1();
    clickRow(*one.MSHFlexOrganization, 0, "SOCEAUQC");
    setValue(one.chkSample, 1);
    setValue(one.chkAir, 1);
    one.cmdSave->click();
    // A grab sample is begun, then given up for field measurements.
    frmPreferencesSamples& two = step2();
    clickRow(*two.MSHFlexSampleCollection, 0, "PRÉLÈVEMENT-SURF");
    clickRow(*two.MSHFlexGear, 0, "BOTTLE-1L-HDPE");
    clickRow(*two.MSHFlexGearConfiguration, 0, "BOUT-GLACE");
    // Exit on step 2 leaves its procedure, gear and configuration picked; the Megantic fixtures
    // then show that none of them reach the files.
    two.mnuExit->trigger();
    setValue(one.chkField, 1);
    setValue(one.chkRoutine, 1);
    setValue(one.chkWater, 1);
    // The time zone is picked from its full entry; the edit test later finds only "AK" in step 1's
    // label.
    pickTimeZone("AK  Alaska Standard Time");
    one.cmdSave->click();

    frmPreferencesSampleOption& three = step3();
    ASSERT_FALSE(three.isHidden());
    // For field measurements, step 3 hides the sample transport frame, so no transport is clicked
    // here.
    EXPECT_TRUE(three.frameSampleTransportID->isHidden());
    setValue(three.chkFeet, 1);
    clickRow(*three.MSHFlexProjects, 0, "MEGANTIC");
    clickRow(*three.MSHFlexPerson, 0, "Côté");
    next();

    EXPECT_EQ(readFile("c:\\marrowfen\\preferences\\Megantic.txt"), fixture("megantic_field_defaults.txt"));
    EXPECT_EQ(readFile("c:\\marrowfen\\kovconfiguration\\Megantic.txt"), fixture("megantic_new_suggestion.txt"));
    EXPECT_FALSE(forms().frmCharSource().isHidden());
}

TEST_F(ConfigurationEditor, EditedConfigurationSurvivesEditContinueKeepNextUnchanged)
{
    REQUIRE_TEST_DATABASE();
    writeLake();
    editExisting("Lake.txt");
    // Save on step 1, then Keep on step 2, with nothing changed, must give back the same Defaults
    // file. The suggestion file, however, is the edit fixture, which differs from the new one.
    step1().cmdSave->click();
    ASSERT_FALSE(step2().isHidden());
    step2().cmdKeep->click();
    ASSERT_FALSE(step3().isHidden());
    next();

    EXPECT_EQ(readFile("c:\\marrowfen\\preferences\\Lake.txt"), fixture("lake_grab_defaults.txt"));
    EXPECT_EQ(readFile("c:\\marrowfen\\kovconfiguration\\Lake.txt"), fixture("lake_edit_suggestion.txt"));

    // The edit road: the details screen with the stored characteristics, split into fields.
    frmCharacteristicDetails& detailsScreen = forms().frmCharacteristicDetails();
    EXPECT_FALSE(detailsScreen.isHidden());
    EXPECT_TRUE(forms().frmCharSource().isHidden());
    EXPECT_TRUE(forms().frmCharSource().frameFile->isHidden());
    // chkChar is checked on this road too, as it is on the New road.
    EXPECT_TRUE(step3().chkChar->isChecked());
    EXPECT_EQ(detailsRows(),
              QStringList({"pH\t\t\tNone\t\tActual\t\tNone\t\t\t\t\t",
                           "Temp\tUSGS\tThermistor\tdeg C\tTotal\tActual\tMean\tNone\t\t\tLAB1\t0.1\tdeg C",
                           "\t\t\t\t\t\t\t\t\t\t\t\t"}));
    const MSFlexGrid& grid = *detailsScreen.MSFlexDetails;
    // One fixed heading row; the headings run from "Name" in column 0 to "Detection Limit UOM" in
    // column 12.
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.TextMatrix(0, 0), "Name");
    EXPECT_EQ(grid.TextMatrix(0, 12), "Detection Limit UOM");
    const MSFlexGrid& names = *forms().frmCharacteristics().MSFlexChar;
    // The names screen gets one row per stored row, the empty one included. It gets the names
    // alone in column 0, its column 1 empty, and stays hidden.
    ASSERT_EQ(names.Rows(), 3);
    EXPECT_EQ(names.TextMatrix(0, 0), "pH");
    EXPECT_EQ(names.TextMatrix(1, 0), "Temp");
    EXPECT_EQ(names.TextMatrix(2, 0), "");
    EXPECT_EQ(names.TextMatrix(1, 1), "");
    EXPECT_TRUE(forms().frmCharacteristics().isHidden());
}

TEST_F(ConfigurationEditor, EditedConfigurationSurvivesEditContinueContinueNextUnchanged)
{
    REQUIRE_TEST_DATABASE();
    writeLake();
    editExisting("Lake.txt");
    step1().cmdSave->click();
    // Continue, not Keep, goes to step 3 here; both roads must write the same two files.
    ASSERT_TRUE(step2().cmdContinue->isEnabled());  // enabled by Edit
    step2().cmdContinue->click();
    ASSERT_FALSE(step3().isHidden());
    next();
    EXPECT_EQ(readFile("c:\\marrowfen\\preferences\\Lake.txt"), fixture("lake_grab_defaults.txt"));
    EXPECT_EQ(readFile("c:\\marrowfen\\kovconfiguration\\Lake.txt"), fixture("lake_edit_suggestion.txt"));
    EXPECT_EQ(detailsRows().size(), 3);
}

TEST_F(ConfigurationEditor, EditedFieldConfigurationGoesFromStepOneToStepThreeAndBackUnchanged)
{
    REQUIRE_TEST_DATABASE();
    writeFile("c:\\marrowfen\\preferences\\Megantic.txt", fixture("megantic_field_defaults.txt"));
    ASSERT_TRUE(writeCharacteristicDetailsFile(host("c:\\marrowfen\\characteristics\\Megantic.txt"), lakeCharacteristics).ok);
    editExisting("Megantic.txt");
    step1().cmdSave->click();
    // A field configuration goes from step 1's Save straight to step 3; step 2 is not checked.
    ASSERT_FALSE(step3().isHidden());
    next();
    EXPECT_EQ(readFile("c:\\marrowfen\\preferences\\Megantic.txt"), fixture("megantic_field_defaults.txt"));

    // Back from the details screen and Next again: the same files, the grid rebuilt.
    forms().frmCharacteristicDetails().MSFlexDetails->setTextMatrix(1, 3, "changed");
    forms().frmCharacteristicDetails().hide();
    step3().show();
    next();
    EXPECT_EQ(readFile("c:\\marrowfen\\preferences\\Megantic.txt"), fixture("megantic_field_defaults.txt"));
    // The edited cell is row 1, column 3: pH's fourth field, "None" in lakeCharacteristics. Next
    // read the details file again, so "changed" is gone.
    EXPECT_EQ(forms().frmCharacteristicDetails().MSFlexDetails->TextMatrix(1, 3), "None");
}

TEST_F(ConfigurationEditor, EditAfterANewConfigurationLeftByExitWritesTheEditedFileAlone)
{
    REQUIRE_TEST_DATABASE();
    writeFile("c:\\marrowfen\\preferences\\Megantic.txt", fixture("megantic_field_defaults.txt"));
    ASSERT_TRUE(writeCharacteristicDetailsFile(host("c:\\marrowfen\\characteristics\\Megantic.txt"), lakeCharacteristics).ok);
    // The Megantic files are written before the abandoned road, so the chooser's list already
    // holds Megantic.txt when editFromTheChooser searches it without a Refresh.
    abandonOther();
    editFromTheChooser("Megantic.txt");

    // Step 3 shows what the edited file holds and nothing of the abandoned road.
    frmPreferencesSampleOption& three = step3();
    // Only the first project, from the Megantic file, is filled. The abandoned road set LAKES04 as
    // second project and O'Brien as person, and both labels are empty here.
    EXPECT_EQ(texts({three.lblSelectedProject, three.lblProjectName, three.lblSelectedProjectTwo, three.lblProjectNameTwo,
                     three.lblSampleTransportID, three.lblSampleTransportName, three.lblFirstName, three.lblLastName}),
              QStringList({"MEGANTIC", "Qualité de l'eau du lac Mégantic", "", "", "", "", "", ""}));
    EXPECT_EQ(step2().lblSampleCollectionProcedureID->text(), "");
    EXPECT_EQ(step1().lblTimeZone->text(), "AK");

    step1().cmdSave->click();
    ASSERT_FALSE(three.isHidden());
    next();
    EXPECT_EQ(readFile("c:\\marrowfen\\preferences\\Megantic.txt"), fixture("megantic_field_defaults.txt"));
}

// How a name reaches step 1 after an abandoned road: Save of a new name, or the replace road.
struct NewNameRoad {
    const char* name;
    // When true, Lake.txt already exists, so Save of the name goes through the file-exists
    // warning.
    bool replacing;
};

class NewConfigurationAfterExit : public ConfigurationEditor, public ::testing::WithParamInterface<NewNameRoad> {};

TEST_P(NewConfigurationAfterExit, StartsFromNothingAndWritesWhatTheStepsShow)
{
    REQUIRE_TEST_DATABASE();
    // A one-line Defaults file gives Lake.txt some content before the replace; the final
    // comparison with the fixture shows none of it survives.
    if (GetParam().replacing)
        writeFile("c:\\marrowfen\\preferences\\Lake.txt", "medium             =Air\r\n");
    abandonOther();

    frmPreferences& c = chooser();
    c.optMarrowfenNew->click();
    c.txtFileName->setText("Lake");
    c.cmdNewFileSave->click();
    if (GetParam().replacing) {
        ASSERT_FALSE(c.frameFileExistsWarning->isHidden());
        // Replace, then a second confirmation; both clicks are needed before step 1 shows.
        c.cmdReplaceYes->click();
        c.cmdYes->click();
    }
    ASSERT_FALSE(step1().isHidden()) << c.noticeText().toStdString();

    frmPreferencesSettings& one = step1();
    // Step 1 must start empty: every checkbox unchecked, Save disabled, and no organization,
    // organization name or time zone, only the typed name.
    EXPECT_TRUE(one.frameActivity->isHidden());
    for (QCheckBox* box : {one.chkSample, one.chkField, one.chkRoutine, one.chkHabitat, one.chkWater, one.chkAir,
                           one.chkSediment, one.chkSoil})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_FALSE(one.cmdSave->isEnabled());
    EXPECT_EQ(texts({one.lblSelectedOrganization, one.lblOrganizationName, one.lblTimeZone, one.lblFileName}),
              QStringList({"", "", "", "Lake"}));
    EXPECT_EQ(texts({step3().lblSelectedProject, step3().lblSelectedProjectTwo, step3().lblSelectedName}),
              QStringList({"", "", ""}));
    // Next on step 3 is disabled while no project or person is picked, even though abandonOther
    // left picks there before Exit.
    EXPECT_FALSE(step3().cmdNext->isEnabled());

    walkLakeGrabSample();
    // Both roads must write exactly what the fresh walk in the New test writes.
    EXPECT_EQ(readFile("c:\\marrowfen\\preferences\\Lake.txt"), fixture("lake_grab_defaults.txt"));
}

// The name generator returns param.name; gtest accepts only letters, digits and underscores in
// such names, which both names keep to.
INSTANTIATE_TEST_SUITE_P(Roads, NewConfigurationAfterExit,
                         ::testing::Values(NewNameRoad{"SaveOfANewName", false}, NewNameRoad{"ReplacedName", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// These tests set step 3 up directly, without walking steps 1 and 2. Those not marked
// REQUIRE_TEST_DATABASE do not ask for the test database.
class ConfigurationEditorNext : public ConfigurationEditor {
protected:
    // Step 3 with a project picked, as the editor leaves it, without the database: for the
    // configuration being edited, or for a new one.
    void showStep3(bool edited)
    {
        // chkEdit picks the road Next takes: 1 for an edited configuration, 0 for a new one named
        // by txtFileName.
        setValue(chooser().chkEdit, edited ? 1 : 0);
        // A project label and an enabled Next give step 3 what these tests need.
        step3().lblSelectedProject->setText("LAKES04");
        step3().cmdNext->setEnabled(true);
        step3().show();
    }

    // Step 3 of an edited Lake.txt.
    void prepareEdited()
    {
        logOn();  // the main window makes the working folders
        // The typed name is emptied, so that only the selected-file label names Lake.txt for this
        // edited configuration.
        chooser().txtFileName->setText("");
        chooser().lblSelectedFile->setText("Lake.txt");
        chooser().lblOrganization->setText("LAKEWTCH");
        showStep3(true);
    }

    // Next clicked by a user who is not root, who owns the Defaults file and may write both
    // folders: what step 3 tells.
    QString nextAsTheDefaultsFilesUser(const QString& defaults)
    {
        // The Defaults file goes to the unprivileged user with owner read and write, and each
        // folder is opened for writing, so that any refusal comes from the save itself.
        EXPECT_TRUE(giveToUnprivilegedUser(host(defaults), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        for (const char* folder : {"c:\\marrowfen\\preferences", "c:\\marrowfen\\kovconfiguration"})
            EXPECT_TRUE(letEveryoneWriteIn(root.path(), host(folder)));
        // The click and the reading of the notice are both inside the lambda given to
        // asUnprivilegedUser, and the notice is what it returns.
        return asUnprivilegedUser([this] {
            QTest::mouseClick(step3().cmdNext, Qt::LeftButton);
            return step3().noticeText();
        });
    }

    void fillDetailsGrid(const QStringList& names)
    {
        MSFlexGrid& grid = *forms().frmCharacteristicDetails().MSFlexDetails;
        // Only the heading row is kept; each name then becomes one more row. For example, {"old
        // one", "old two"} gives three rows in all.
        grid.setRows(1);
        for (const QString& name : names)
            grid.AddItem(name);
    }
};

TEST_F(ConfigurationEditorNext, EmptyCharacteristicDetailsFileLeavesTheHeadingRowAlone)
{
    prepareEdited();
    // An empty details file is written. The grid filled to three rows just below must shrink to
    // the heading row alone, with no notice.
    writeFile("c:\\marrowfen\\characteristics\\Lake.txt", "");
    fillDetailsGrid({"old one", "old two"});
    next();
    EXPECT_EQ(forms().frmCharacteristicDetails().MSFlexDetails->Rows(), 1);
    EXPECT_EQ(forms().frmCharacteristics().MSFlexChar->Rows(), 0);
    EXPECT_EQ(forms().frmCharacteristicDetails().noticeText(), "");
}

TEST_F(ConfigurationEditorNext, MissingCharacteristicDetailsFileIsReportedAndTheGridsStayAsTheyWere)
{
    prepareEdited();
    // No details file is written for Lake, so the reload after Next fails. The grid keeps its
    // heading and "kept", two rows in all.
    fillDetailsGrid({"kept"});
    next();
    frmCharacteristicDetails& detailsScreen = forms().frmCharacteristicDetails();
    EXPECT_FALSE(detailsScreen.isHidden());
    EXPECT_FALSE(detailsScreen.noticeText().isEmpty());
    EXPECT_EQ(detailsScreen.MSFlexDetails->Rows(), 2);
    EXPECT_EQ(detailsScreen.MSFlexDetails->TextMatrix(1, 0), "kept");
    // Both files were written before the reload.
    EXPECT_EQ(readFile("c:\\marrowfen\\kovconfiguration\\Lake.txt"), fixture("lake_edit_suggestion.txt"));
    EXPECT_FALSE(readFile("c:\\marrowfen\\preferences\\Lake.txt").isEmpty());
}

TEST_F(ConfigurationEditorNext, SuggestionFileThatCannotBeWrittenLeavesBothFilesAndStepThree)
{
    logOn();
    // The suggestion folder is removed and a plain file takes its name, so the suggestion file
    // cannot be created there.
    QDir(host("c:\\marrowfen\\kovconfiguration")).removeRecursively();
    writeFile("c:\\marrowfen\\kovconfiguration", "a file where the folder should be");
    writeFile("c:\\marrowfen\\preferences\\Lake.txt", fixture("lake_grab_defaults.txt"));
    prepareEdited();
    // A changed project means a successful Next would change the Defaults file; the unchanged
    // fixture shows it was not written.
    step3().lblSelectedProject->setText("OTHER");
    next();

    EXPECT_FALSE(step3().isHidden());
    EXPECT_FALSE(step3().noticeText().isEmpty());
    EXPECT_EQ(readFile("c:\\marrowfen\\preferences\\Lake.txt"), fixture("lake_grab_defaults.txt"));
    // chkChar stays unchecked and the details screen stays hidden when the save fails.
    EXPECT_FALSE(step3().chkChar->isChecked());
    EXPECT_TRUE(forms().frmCharacteristicDetails().isHidden());
}

TEST_F(ConfigurationEditorNext, NewConfigurationWhoseSuggestionFailsKeepsItsEmptyDefaultsFile)
{
    logOn();
    QDir(host("c:\\marrowfen\\kovconfiguration")).removeRecursively();
    // As in the previous test, a file stands in the suggestion folder's place. The new
    // configuration's empty Defaults file must still be there, and still empty, afterwards.
    writeFile("c:\\marrowfen\\kovconfiguration", "");
    writeFile("c:\\marrowfen\\preferences\\Pond.txt", "");
    chooser().txtFileName->setText("Pond");
    showStep3(false);
    next();

    EXPECT_FALSE(step3().isHidden());
    EXPECT_EQ(readFile("c:\\marrowfen\\preferences\\Pond.txt"), "");
    EXPECT_TRUE(QFile::exists(host("c:\\marrowfen\\preferences\\Pond.txt")));
    // The source screen, which a successful new configuration opens, stays hidden.
    EXPECT_TRUE(forms().frmCharSource().isHidden());
}

// A name as long as a file name may be: both files are written under it.
TEST_F(ConfigurationEditorNext, ANameAsLongAsAFileNameMayBeWritesBothFiles)
{
    logOn();
    // 255 bytes is the name limit of common Linux file systems, so the full name with ".txt" is at
    // that limit.
    const QString name = QString(125, u'\u00e9') + QStringLiteral("L");  // 251 bytes, 255 with ".txt"
    writeFile("c:\\marrowfen\\preferences\\" + name + ".txt", "");
    chooser().txtFileName->setText(name);
    chooser().lblOrganization->setText("LAKEWTCH");
    showStep3(false);
    next();

    EXPECT_EQ(step3().noticeText(), "");
    EXPECT_TRUE(step3().isHidden());
    // The Defaults file holds the project from step 3 and the suggestion file holds the
    // organization from the chooser, both under the long name.
    EXPECT_TRUE(readFile("c:\\marrowfen\\preferences\\" + name + ".txt").contains("LAKES04"));
    EXPECT_TRUE(readFile("c:\\marrowfen\\kovconfiguration\\" + name + ".txt").contains("LAKEWTCH"));
}

TEST_F(ConfigurationEditorNext, ValueThatWouldBreakALineIsRefusedAndNothingIsWritten)
{
    logOn();
    writeFile("c:\\marrowfen\\preferences\\Lake.txt", fixture("lake_grab_defaults.txt"));
    prepareEdited();
    // A newline inside the person's name would split a Defaults line. Next must refuse it before
    // either file is touched.
    step3().lblSelectedName->setText("O'Brien\nMaureen");
    next();
    EXPECT_FALSE(step3().isHidden());
    EXPECT_FALSE(step3().noticeText().isEmpty());
    EXPECT_EQ(readFile("c:\\marrowfen\\preferences\\Lake.txt"), fixture("lake_grab_defaults.txt"));
    // Since the suggestion file was never there, its absence shows that nothing was written to
    // that folder.
    EXPECT_FALSE(QFile::exists(host("c:\\marrowfen\\kovconfiguration\\Lake.txt")));
}

// A configuration file its user made read-only is not replaced: Next is refused with the notice,
// and both files stay as they were.
TEST_F(ConfigurationEditorNext, AReadOnlyFileOfTheConfigurationIsNotReplaced)
{
    // Two passes: first the Defaults file is the read-only one, then the suggestion file.
    for (const QString& folder :
         {QStringLiteral("c:\\marrowfen\\preferences"), QStringLiteral("c:\\marrowfen\\kovconfiguration")}) {
        SCOPED_TRACE(folder.toStdString());
        // Each pass starts from a reset registry and freshly written files, so the first pass
        // leaves nothing behind for the second.
        registry.reset();
        logOn();
        const QString defaults = QStringLiteral("c:\\marrowfen\\preferences\\Lake.txt");
        const QString suggestion = QStringLiteral("c:\\marrowfen\\kovconfiguration\\Lake.txt");
        for (const QString& earlier : {defaults, suggestion})
            QFile::remove(host(earlier));
        writeFile(defaults, fixture("lake_grab_defaults.txt"));
        writeFile(suggestion, "the suggestion as it was\r\n");
        const QString readOnly = folder + QStringLiteral("\\Lake.txt");
        const QFileDevice::Permissions read = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        for (const QString& written : {defaults, suggestion}) {
            // Both files go to the unprivileged user. Only the file chosen by this pass lacks
            // owner write, and both folders are opened for writing, so the file's own mode is what
            // refuses the save.
            ASSERT_TRUE(
                giveToUnprivilegedUser(host(written), written == readOnly ? read : read | QFileDevice::WriteOwner));
            ASSERT_TRUE(letEveryoneWriteIn(root.path(), QFileInfo(host(written)).path()));
        }
        prepareEdited();
        step3().lblSelectedProject->setText("OTHER");

        const QString notice = asUnprivilegedUser([this] {
            QTest::mouseClick(step3().cmdNext, Qt::LeftButton);
            return step3().noticeText();
        });
        // Comparing std::strings prints both texts in full on failure. The notice is the read-only
        // refusal for this file followed by " Nothing was changed."
        EXPECT_EQ(notice.toStdString(), (notWritableRefusal(readOnly) + " Nothing was changed.").toStdString());
        EXPECT_EQ(readFile(defaults), fixture("lake_grab_defaults.txt"));
        EXPECT_EQ(readFile(suggestion), "the suggestion as it was\r\n");
        // The mode of the read-only file must still be read-only for all after the refused Next.
        EXPECT_EQ(QFile::permissions(host(readOnly)) & QFileDevice::Permissions(0x7077), read);
        // No temporary or hidden file is left beside Lake.txt in either folder.
        for (const QString& written : {defaults, suggestion})
            EXPECT_EQ(filesBesideTheChangeLock(QFileInfo(host(written)).path()), QStringList{"Lake.txt"});
    }
}

// Another program that holds the lock of configuration saves and does not let go (stopped in the
// middle of a save, or on a stalled mount) does not hang the program: Next waits a few seconds,
// then is refused and changes nothing.
TEST_F(ConfigurationEditorNext, WhileAnotherProgramHoldsTheLockNextIsRefusedInTimeAndChangesNothing)
{
    writeFile("c:\\marrowfen\\preferences\\Lake.txt", "medium             =Air\r\n");
    prepareEdited();
    // The lock is taken on the same hidden file that the program's saves use, in the preferences
    // folder, and it is held for as long as otherProgram lives.
    const LockHolder otherProgram(host("c:\\marrowfen\\preferences\\" + changeLockFileName()));
    ASSERT_TRUE(otherProgram.holding());

    // The click runs through answerInChild, and its notice is what comes back. The exact text is
    // then compared.
    const QString notice = answerInChild(
        [this] {
            QTest::mouseClick(step3().cmdNext, Qt::LeftButton);
            return step3().noticeText();
        });
    EXPECT_EQ(notice.toStdString(),
              "Another program is saving a configuration just now; try again when it is done. Nothing was changed.");
    EXPECT_EQ(readFile("c:\\marrowfen\\preferences\\Lake.txt"), "medium             =Air\r\n");
    EXPECT_EQ(filesBesideTheChangeLock(host("c:\\marrowfen\\preferences")), QStringList{"Lake.txt"});
    // The suggestion folder must hold no file at all apart from the lock, so nothing was written
    // to it.
    EXPECT_EQ(filesBesideTheChangeLock(host("c:\\marrowfen\\kovconfiguration")), QStringList());
}

// A note of a killed save that the user may not read could undo a save later: while it is there,
// Next is refused and changes nothing.
TEST_F(ConfigurationEditorNext, ANoteTheUserMayNotReadKeepsNextFromChangingAnything)
{
    const QString defaults = QStringLiteral("c:\\marrowfen\\preferences\\Lake.txt");
    // A dot-prefixed note in the preferences folder; filesBesideTheChangeLock lists such hidden
    // files too.
    const QString note = QStringLiteral("c:\\marrowfen\\preferences\\.~marrowfen-Ab12Cd.note");
    writeFile(defaults, "medium             =Air\r\n");
    prepareEdited();
    writeFile(note, "another user's note");  // once the start is done, which drops a note it reads
    // An empty permission set leaves the note readable by no one, which matches the "Permission
    // denied" in the expected notice.
    ASSERT_TRUE(QFile::setPermissions(host(note), QFileDevice::Permissions()));
    const QString notice = nextAsTheDefaultsFilesUser(defaults);
    EXPECT_EQ(notice.toStdString(),
              "A configuration save that an earlier run of Marrowfen left unfinished cannot be finished, as its note "
              "cannot be read (Permission denied). Nothing was changed.");
    EXPECT_EQ(readFile(defaults), "medium             =Air\r\n");
    EXPECT_EQ(filesBesideTheChangeLock(host("c:\\marrowfen\\kovconfiguration")), QStringList());
    // The unreadable note is not deleted by the refused Next.
    EXPECT_TRUE(QFile::exists(host(note)));
}

// The lock file is made by whoever saves first. A user who may write the folders but not that
// file (another user's, mode 0644) still saves, and a lock that fails is told of without naming
// the program's hidden file.
TEST_F(ConfigurationEditorNext, TheLockServesEveryUserWhoMayWriteTheFoldersAndIsNeverNamed)
{
    const QString defaults = QStringLiteral("c:\\marrowfen\\preferences\\Lake.txt");
    writeFile(defaults, "medium             =Air\r\n");
    prepareEdited();
    const QString lock = host("c:\\marrowfen\\preferences\\" + changeLockFileName());
    // The lock file is made in advance, so this user finds it already there instead of creating
    // it.
    writeFile("c:\\marrowfen\\preferences\\" + changeLockFileName(), "");
    // Not the user's to write: owned by root when the step runs as nobody, else read-only.
    ASSERT_TRUE(QFile::setPermissions(lock, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QString notice = nextAsTheDefaultsFilesUser(defaults);
    // An empty notice and both files written show that the lock file's mode did not stop the save.
    EXPECT_EQ(notice, "");
    EXPECT_TRUE(readFile(defaults).contains("LAKES04"));
    EXPECT_EQ(readFile("c:\\marrowfen\\kovconfiguration\\Lake.txt"), fixture("lake_edit_suggestion.txt"));

    registry.reset();
    prepareEdited();
    {
        // The failure lasts only for this block, so it covers the click alone and nothing that
        // comes after.
        const FlockFails lockFails(EIO);
        QTest::mouseClick(step3().cmdNext, Qt::LeftButton);
    }
    EXPECT_FALSE(step3().isHidden());
    EXPECT_TRUE(step3().noticeText().endsWith(" Nothing was changed.")) << step3().noticeText().toStdString();
    // The notice must not contain the lock's file name.
    EXPECT_FALSE(step3().noticeText().contains(changeLockFileName())) << step3().noticeText().toStdString();
}

// Where the folders' file system has no lock service, Next writes both files without the lock
// and leaves nothing hidden behind.
TEST_F(ConfigurationEditorNext, WhereLocksAreNotSupportedNextWritesBothFiles)
{
    logOn();
    writeFile("c:\\marrowfen\\preferences\\Lake.txt", "medium             =Air\r\n");
    // An empty details file lets the reload after Next succeed, so the notice stays empty.
    writeFile("c:\\marrowfen\\characteristics\\Lake.txt", "");
    prepareEdited();
    {
        // ENOLCK is the error for "no locks available"; with it in force during the click, Next
        // must still write both files.
        const FlockFails noLockService(ENOLCK);
        QTest::mouseClick(step3().cmdNext, Qt::LeftButton);
    }
    EXPECT_EQ(step3().noticeText(), "");
    EXPECT_TRUE(step3().isHidden());
    EXPECT_TRUE(readFile("c:\\marrowfen\\preferences\\Lake.txt").contains("LAKES04"));
    EXPECT_EQ(readFile("c:\\marrowfen\\kovconfiguration\\Lake.txt"), fixture("lake_edit_suggestion.txt"));
    // Neither folder may hold anything but Lake.txt, so nothing hidden is left behind after a save
    // made without the lock.
    for (const char* folder : {"c:\\marrowfen\\preferences", "c:\\marrowfen\\kovconfiguration"})
        EXPECT_EQ(filesBesideTheChangeLock(host(folder)), QStringList{"Lake.txt"}) << folder;
}
