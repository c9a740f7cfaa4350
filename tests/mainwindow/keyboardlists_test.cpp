/*
 * Checks that the choice lists on several screens record what the user highlights, by key as well
 * as by mouse, and that folder lists open the highlighted folder on Enter. FileList describes a
 * screen's file list through lambdas that show it at a folder and read back the recorded choice.
 * ChoiceList wraps those descriptors together with the translation-name and time-zone lists, so
 * one action table runs over every list. writeFiles must fill a list's folder before the list is
 * opened. clickEntry, entryPoint, dragThrough and highlighted work through each list's viewport
 * and its current item.
 */
#include "characteristics/frmCharSource.h"
#include "characteristics/frmCharacteristics.h"
#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesSettings.h"
#include "conversion/frmImportFileDisplay.h"
#include "core/configuration/timezones.h"
#include "logger/frmDataLoggerResults.h"
#include "mainwindow/frmStart.h"
#include "platform/filelists.h"
#include "platform/flexgrid.h"
#include "support/drive.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Every list that records a choice follows the keyboard as well as the mouse: moving the chosen
// entry by key, or pressing on one entry and releasing on another, runs the list's click handler
// once, so what the screen records is what is highlighted. Folder lists move their highlight by key
// and open the highlighted folder on Enter.
class KeyboardLists : public DriveTest {
protected:
    // Five files, so that every key lands on its own entry. Sorted as the lists sort them.
    static inline const QStringList fileNames = {QStringLiteral("alder.txt"), QStringLiteral("birch.txt"),
                                                 QStringLiteral("cedar.txt"), QStringLiteral("lake_survey.txt"),
                                                 QStringLiteral("mill_creek.txt")};

    // A screen's list of files and the choice the screen records from it (the bare file name).
    struct FileList {
        const char* name;
        QString folder;  // where the files are written
        std::function<FileListBox*(Forms&)> open;  // shows the screen and its list at the folder
        // Reads the choice the screen shows, compared as a bare file name. Screens that show a
        // full path go through lastPart.
        std::function<QString(Forms&)> recordedChoice;
    };

    // Keeps the text after the last backslash, so "c:\logs\cedar.txt" gives "cedar.txt". Text with
    // no backslash comes back whole.
    static QString lastPart(const QString& drivePath) { return drivePath.section(QLatin1Char('\\'), -1); }

    // The lambdas take Forms& and fetch each screen when they are called, so they still work after
    // registry.reset() has replaced the forms.
    static std::vector<FileList> fileLists()
    {
        return {
            {"main window", QStringLiteral("c:\\data"),
             [](Forms& f) {
                 frmStart& s = f.frmStart();
                 s.mnuImport->trigger();
                 s.show();
                 s.Dir1->setPath(QStringLiteral("c:\\data"));
                 // Import hides the file list, so it is shown here.
                 s.lstImportFileBox->show();
                 return s.lstImportFileBox;
             },
             [](Forms& f) { return f.frmStart().lblSelectedFile->text(); }},
            {"characteristic source", QStringLiteral("c:\\data"),
             [](Forms& f) {
                 frmCharSource& s = f.frmCharSource();
                 s.openFileChooser();
                 s.Dir1->setPath(QStringLiteral("c:\\data"));
                 s.lstImportFileBox->show();
                 return s.lstImportFileBox;
             },
             [](Forms& f) { return f.frmCharSource().lblSelectedFile->text(); }},
            {"logger results", QStringLiteral("c:\\logs"),
             [](Forms& f) {
                 frmDataLoggerResults& s = f.frmDataLoggerResults();
                 s.show();
                 // The logger results screen uses its own folder and file lists, with no chooser
                 // step.
                 s.dirLoggerFile->setPath(QStringLiteral("c:\\logs"));
                 return s.fileLogger;
             },
             [](Forms& f) { return lastPart(f.frmDataLoggerResults().lblSelectedFile->text()); }},
            {"converted files", QStringLiteral("c:\\marrowfen\\kovoutfiles"),
             [](Forms& f) {
                 frmImportFileDisplay& s = f.frmImportFileDisplay();
                 s.show();
                 s.frameOutputFile->show();
                 // Refresh makes the list read the files written just before open was called.
                 s.fileConvertedFiles->Refresh();
                 return s.fileConvertedFiles;
             },
             [](Forms& f) { return lastPart(f.frmImportFileDisplay().lblDeletedFile->text()); }},
            {"configuration chooser", QStringLiteral("c:\\marrowfen\\preferences"),
             [](Forms& f) {
                 frmPreferences& s = f.frmPreferences();
                 s.show();
                 s.frameFiles->show();
                 s.filePreferences->Refresh();
                 return s.filePreferences;
             },
             [](Forms& f) { return f.frmPreferences().lblSelectedFile->text(); }},
        };
    }

    // Any list whose click records a choice, filled with five entries, and what choosing an entry
    // records on its screen.
    struct ChoiceList {
        std::string name;
        std::function<ListBox*()> open;
        std::function<QString()> recordedChoice;
        // Maps an entry's text to what the screen records. File lists record the entry unchanged,
        // the translation screen upper-cases it, and the time-zone list keeps its first three
        // characters, trimmed.
        std::function<QString(const QString& entry)> recordOf;
    };

    // The lambdas capture this to reach forms() and writeFiles, so this helper cannot be static.
    std::vector<ChoiceList> choiceLists()
    {
        std::vector<ChoiceList> lists;
        for (const FileList& screen : fileLists()) {
            lists.push_back({screen.name,
                             [this, screen] {
                                 writeFiles(screen.folder);
                                 return screen.open(forms());
                             },
                             [this, screen] { return screen.recordedChoice(forms()); },
                             [](const QString& entry) { return entry; }});
        }
        lists.push_back({"translation names",
                         [this] {
                             frmCharacteristics& translation = forms().frmCharacteristics();
                             translation.lstCharacteristics->addItems(
                                 {QStringLiteral("Alkalinity"), QStringLiteral("Calcium"), QStringLiteral("Chloride"),
                                  QStringLiteral("Lead"), QStringLiteral("Zinc")});
                             translation.show();
                             return qobject_cast<ListBox*>(translation.lstCharacteristics);
                         },
                         [this] { return forms().frmCharacteristics().lblCharacteristics->text(); },
                         [](const QString& entry) { return entry.toUpper(); }});
        lists.push_back({"time zones",
                         [this] {
                             frmPreferencesSettings& step1 = forms().frmPreferencesSettings();
                             step1.lstTimeZone->addItems(timeZoneEntries());
                             step1.show();
                             // As the answer that asks for a time zone shows it.
                             step1.frameActivity->show();
                             step1.frameTimeZone->show();
                             QCoreApplication::processEvents();
                             return step1.lstTimeZone;
                         },
                         [this] { return forms().frmPreferencesSettings().lblTimeZone->text(); },
                         [](const QString& entry) { return entry.left(3).trimmed(); }});
        return lists;
    }

    void writeFiles(const QString& folder)
    {
        // Each file has a header line and one row whose first column is the file's own name.
        // ViewFile checks that cell.
        for (const QString& name : fileNames)
            writeFile(folder + QLatin1Char('\\') + name, "Station\tpH\r\n" + name.toUtf8() + "\t7\r\n");
    }

    // Clicks the single entry whose text matches exactly. If there is no match or more than one,
    // it fails and returns without clicking.
    static void clickEntry(QListWidget& list, const QString& text)
    {
        const auto found = list.findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        // Mouse events for entries go to the viewport, at the entry's centre.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(found.first()).center());
    }

    static QPoint entryPoint(QListWidget& list, int row)
    {
        const QRect entry = list.visualItemRect(list.item(row));
        // An entry that is out of view would put the press on some other point, so it is reported.
        EXPECT_TRUE(list.viewport()->rect().contains(entry)) << "entry " << row << " is in sight";
        return entry.center();
    }

    // Stands for a point below the list, outside it, in a drag.
    static constexpr int offTheList = -1;

    // Presses on the first entry given by row, moves through the others with the button held, and
    // releases on the last.
    static std::function<void(QListWidget&)> dragThrough(const std::vector<int>& rows)
    {
        // rows is captured by value because the returned function runs after this call has
        // returned.
        return [rows](QListWidget& list) {
            std::vector<QPoint> points;
            for (const int row : rows)
                points.push_back(row == offTheList ? QPoint(list.viewport()->width() / 2, list.height() + 40)
                                                   : entryPoint(list, row));
            QTest::mousePress(list.viewport(), Qt::LeftButton, {}, points.front());
            for (std::size_t i = 1; i < points.size(); ++i)
                QTest::mouseMove(list.viewport(), points[i]);
            // The release lands where the last move left the pointer, which decides the final
            // entry.
            QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, points.back());
        };
    }

    static QString highlighted(const QListWidget& list)
    {
        const QListWidgetItem* current = list.currentItem();
        // An entry counts only if it is current and also selected. A current entry that was
        // deselected gives an empty string.
        return current && current->isSelected() ? current->text() : QString();
    }

    // The folder list's entry for a folder, by its path.
    static int folderRow(const DirListBox& folders, const QString& drivePath)
    {
        // Drive paths are compared without regard to case.
        for (int i = 0; i < folders.ListCount(); ++i)
            if (folders.List(i).compare(drivePath, Qt::CaseInsensitive) == 0)
                return i;
        // Returns -1 when the folder is not listed.
        return -1;
    }
};

TEST_F(KeyboardLists, MovingTheChosenFileByKeyRecordsTheHighlightedFile)
{
    struct Keys {
        const char* name;
        QString clicked;  // the entry clicked first
        std::function<void(QWidget*)> press;
        QString expected;  // empty: any entry but the clicked one
    };
    // Page Up starts from the last entry and Page Down from the first, so either key must move.
    // Where it lands depends on the list's height, so any entry but the clicked one passes. The
    // letter l reaches lake_survey.txt, the first name starting with l.
    const std::vector<Keys> keys = {
        {"Up", "mill_creek.txt", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Up); }, "lake_survey.txt"},
        {"Down", "alder.txt", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Down); }, "birch.txt"},
        {"Down twice", "alder.txt",
         [](QWidget* w) {
             QTest::keyClick(w, Qt::Key_Down);
             QTest::keyClick(w, Qt::Key_Down);
         },
         "cedar.txt"},
        {"Home", "cedar.txt", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Home); }, "alder.txt"},
        {"End", "cedar.txt", [](QWidget* w) { QTest::keyClick(w, Qt::Key_End); }, "mill_creek.txt"},
        {"Page Up", "mill_creek.txt", [](QWidget* w) { QTest::keyClick(w, Qt::Key_PageUp); }, ""},
        {"Page Down", "alder.txt", [](QWidget* w) { QTest::keyClick(w, Qt::Key_PageDown); }, ""},
        {"a typed letter", "alder.txt", [](QWidget* w) { QTest::keyClick(w, 'l'); }, "lake_survey.txt"},
    };
    // Each screen is filled and opened once. Every key case then starts again with a click on its
    // own entry.
    for (const FileList& screen : fileLists()) {
        writeFiles(screen.folder);
        FileListBox* list = screen.open(forms());
        for (const Keys& key : keys) {
            SCOPED_TRACE(std::string(screen.name) + ", " + key.name);
            clickEntry(*list, key.clicked);
            ASSERT_EQ(screen.recordedChoice(forms()), key.clicked);

            // The key goes to the list that holds focus from the click.
            key.press(list);

            const QString now = highlighted(*list);
            if (key.expected.isEmpty())
                EXPECT_NE(now, key.clicked);
            else
                EXPECT_EQ(now, key.expected);
            // The recorded choice must follow the highlight, whichever key moved it.
            EXPECT_EQ(screen.recordedChoice(forms()), now);
        }
    }
}

TEST_F(KeyboardLists, EveryUserChangeOfTheChosenEntryRunsTheClickHandlerOnce)
{
    struct Action {
        const char* name;
        std::function<void(QListWidget&)> act;  // with entry 0 chosen by a click
        int chosen;  // -1: the last entry
        // Is 0 where the chosen entry stays the same, so no click runs.
        int handlerRuns = 1;
    };
    // A drag records the entry under the pointer when it last left an entry. For example, {1, 2,
    // offTheList} ends on entry 2. A press on the chosen entry released off the list changes
    // nothing. A Ctrl+click or Ctrl+Space on the chosen entry must leave it chosen and
    // highlighted.
    const std::vector<Action> actions = {
        {"a click", [](QListWidget& l) { QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, entryPoint(l, 3)); }, 3},
        {"a press on one entry released on another", dragThrough({1, 2, 3}), 3},
        {"a drag off the list", dragThrough({1, 2, offTheList}), 2},
        {"a drag from the chosen entry off the list", dragThrough({0, 1, offTheList}), 1},
        {"a press on the chosen entry released off the list", dragThrough({0, offTheList}), 0, 0},
        {"a drag back to the pressed entry", dragThrough({2, 3, 2}), 2},
        {"a press on another entry dragged back onto the chosen one", dragThrough({2, 1, 0}), 0},
        {"a press on the chosen entry dragged away and back", dragThrough({0, 2, 0}), 0},
        {"a double click",
         [](QListWidget& l) {
             QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, entryPoint(l, 2));
             QTest::mouseDClick(l.viewport(), Qt::LeftButton, {}, entryPoint(l, 2));
             QTest::mouseRelease(l.viewport(), Qt::LeftButton, {}, entryPoint(l, 2));
         },
         2},
        {"a Ctrl+click on the chosen entry",
         [](QListWidget& l) { QTest::mouseClick(l.viewport(), Qt::LeftButton, Qt::ControlModifier, entryPoint(l, 0)); },
         0},
        {"Ctrl+Space on the chosen entry", [](QListWidget& l) { QTest::keyClick(&l, Qt::Key_Space, Qt::ControlModifier); },
         0, 0},
        {"the Down key", [](QListWidget& l) { QTest::keyClick(&l, Qt::Key_Down); }, 1},
        {"the End key", [](QListWidget& l) { QTest::keyClick(&l, Qt::Key_End); }, -1},
    };
    for (const ChoiceList& screen : choiceLists()) {
        ListBox* list = screen.open();
        for (const Action& action : actions) {
            SCOPED_TRACE(screen.name + ", " + action.name);
            // Every action starts with entry 0 chosen by a plain click.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entryPoint(*list, 0));
            ASSERT_EQ(screen.recordedChoice(), screen.recordOf(list->item(0)->text()));
            // The spy is made after that click, so it counts only the action's own Click signals.
            QSignalSpy clicks(list, &ListBox::Click);

            action.act(*list);

            // A chosen value of -1 stands for the last entry, whatever the list's length.
            const int chosen = action.chosen >= 0 ? action.chosen : list->count() - 1;
            EXPECT_EQ(highlighted(*list), list->item(chosen)->text());
            // Exactly one entry may stay selected, including after a Ctrl+click.
            EXPECT_EQ(list->selectedItems().size(), 1) << "the chosen entry alone is highlighted";
            EXPECT_EQ(screen.recordedChoice(), screen.recordOf(list->item(chosen)->text()));
            EXPECT_EQ(clicks.count(), action.handlerRuns);
        }
    }
}

TEST_F(KeyboardLists, DeleteRemovesTheConvertedFileADragEndedOn)
{
    const QString folder = QStringLiteral("c:\\marrowfen\\kovoutfiles");
    writeFiles(folder);
    // Index 3 is the converted-files screen. The name check stops a reordered table from testing
    // the wrong list.
    FileListBox* list = fileLists().at(3).open(forms());
    ASSERT_EQ(list->objectName(), "fileConvertedFiles");
    clickEntry(*list, "birch.txt");
    // From birch.txt, the drag over rows 1 and 2 and then off the list ends on cedar.txt.
    dragThrough({1, 2, offTheList})(*list);

    frmImportFileDisplay& conversion = forms().frmImportFileDisplay();
    QTest::mouseClick(conversion.cmdExistingFileDelete, Qt::LeftButton);
    // Confirming the delete removes cedar.txt, the file the drag reached, and not birch.txt, the
    // file first clicked.
    QTest::mouseClick(conversion.cmdKillYes, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(host(folder + "\\birch.txt")));
    EXPECT_FALSE(QFile::exists(host(folder + "\\cedar.txt")));
}

TEST_F(KeyboardLists, AWriteFromCodeRecordsNothing)
{
    for (const FileList& screen : fileLists()) {
        SCOPED_TRACE(screen.name);
        writeFiles(screen.folder);
        FileListBox* list = screen.open(forms());
        clickEntry(*list, "cedar.txt");
        // Rows set from code move the highlight to the first and then the last entry, but record
        // nothing.
        list->setCurrentRow(0);
        list->setCurrentRow(list->ListCount() - 1);
        EXPECT_EQ(screen.recordedChoice(forms()), "cedar.txt");
    }
}

TEST_F(KeyboardLists, ViewFileOpensTheFileTheUserMovedTo)
{
    struct Move {
        const char* name;
        QString clicked;
        std::function<void(QListWidget&)> move;
        QString reached;
    };
    const std::vector<Move> moves = {
        {"the Up key", "mill_creek.txt", [](QListWidget& l) { QTest::keyClick(&l, Qt::Key_Up); }, "lake_survey.txt"},
        {"a drag", "alder.txt", dragThrough({0, 1, 2}), "cedar.txt"},
        {"a drag back onto the chosen file", "birch.txt", dragThrough({3, 2, 1}), "birch.txt"},
    };
    writeFiles(QStringLiteral("c:\\data"));
    for (const Move& move : moves) {
        SCOPED_TRACE(move.name);
        // Every move starts from freshly built screens, so no earlier choice carries over.
        registry.reset();
        frmStart& start = forms().frmStart();
        // The first descriptor is the main window's import list.
        FileListBox* list = fileLists().front().open(forms());
        clickEntry(*list, move.clicked);
        move.move(*list);

        EXPECT_EQ(start.lblSelectedFile->text(), move.reached);
        EXPECT_EQ(highlighted(*list), move.reached);
        // View is on once a file is recorded.
        EXPECT_TRUE(start.cmdView->isEnabled());
        QTest::mouseClick(start.cmdView, Qt::LeftButton);
        frmImportFileDisplay& conversion = forms().frmImportFileDisplay();
        // The conversion screen receives the folder and the reached file as a full path.
        EXPECT_EQ(conversion.lblSelectedFile->text(), "c:\\data\\" + move.reached);
        // A header row plus the file's single data row.
        ASSERT_EQ(conversion.MSFlexVantirIN->Rows(), 2);
        EXPECT_EQ(conversion.MSFlexVantirIN->TextMatrix(1, 0), move.reached);
    }
}

TEST_F(KeyboardLists, FolderListsMoveByKeyAndOpenTheHighlightedFolderOnEnter)
{
    struct Folders {
        const char* name;
        std::function<DirListBox*(Forms&)> open;  // shows the screen, the list at c:\ (nothing chosen)
        std::function<FileListBox*(Forms&)> files;
    };
    const std::vector<Folders> screens = {
        {"main window",
         [](Forms& f) {
             f.frmStart().mnuImport->trigger();
             f.frmStart().show();
             return f.frmStart().Dir1;
         },
         [](Forms& f) { return f.frmStart().lstImportFileBox; }},
        {"characteristic source",
         [](Forms& f) {
             f.frmCharSource().openFileChooser();
             f.frmCharSource().Dir1->setPath(QStringLiteral("c:\\"));
             return f.frmCharSource().Dir1;
         },
         [](Forms& f) { return f.frmCharSource().lstImportFileBox; }},
        {"logger results",
         [](Forms& f) {
             f.frmDataLoggerResults().show();
             f.frmDataLoggerResults().dirLoggerFile->setPath(QStringLiteral("c:\\"));
             return f.frmDataLoggerResults().dirLoggerFile;
         },
         [](Forms& f) { return f.frmDataLoggerResults().fileLogger; }},
    };
    // c:\ holds data, logs and marrowfen, in that order.
    writeFile("c:\\data\\lake.txt", "x\r\n");
    writeFile("c:\\logs\\sonde.txt", "x\r\n");
    struct Road {
        const char* name;
        std::function<void(QWidget*)> keys;  // from the open folder c:\, before Enter
        QString highlighted;
    };
    const std::vector<Road> roads = {
        {"a typed letter", [](QWidget* w) { QTest::keyClick(w, 'l'); }, "c:\\logs"},
        {"arrows",
         [](QWidget* w) {
             QTest::keyClick(w, Qt::Key_Down);
             QTest::keyClick(w, Qt::Key_Down);
         },
         "c:\\logs"},
        {"End", [](QWidget* w) { QTest::keyClick(w, Qt::Key_End); }, "c:\\marrowfen"},
    };
    for (const Folders& screen : screens) {
        for (const Road& road : roads) {
            SCOPED_TRACE(std::string(screen.name) + ", " + road.name);
            DirListBox* folders = screen.open(forms());
            // Each road starts again at c:\, because the previous road finished there, opened by
            // Enter.
            folders->setPath(QStringLiteral("c:\\"));
            // Focus makes the key clicks reach the folder list.
            folders->setFocus();

            road.keys(folders);
            // The entry at ListIndex() is the highlighted one, given as a full path.
            EXPECT_EQ(folders->List(folders->ListIndex()), road.highlighted);
            EXPECT_EQ(folders->Path(), "c:\\") << "a key that moves the highlight opens nothing";

            // Return opens the highlighted folder, and the screen's file list follows it.
            QTest::keyClick(folders, Qt::Key_Return);
            EXPECT_EQ(folders->Path(), road.highlighted);
            FileListBox* files = screen.files(forms());
            EXPECT_FALSE(files->isHidden());
            EXPECT_EQ(files->Path(), road.highlighted);

            // Up from an opened folder reaches its parent, and Enter opens it.
            QTest::keyClick(folders, Qt::Key_Up);
            QTest::keyClick(folders, Qt::Key_Enter);
            EXPECT_EQ(folders->Path(), "c:\\");
            // Back at c:\, the folder just left is listed again.
            EXPECT_GE(folderRow(*folders, road.highlighted), 0);
        }
    }
}

TEST_F(KeyboardLists, TheTranslationScreensNameListRecordsTheNameReachedByKey)
{
    frmCharacteristics& translation = forms().frmCharacteristics();
    // " pH " has blanks around it, so recording it trims them as well as upper-casing, giving
    // "PH".
    translation.lstCharacteristics->addItems({QStringLiteral(" pH "), QStringLiteral("Lead"), QStringLiteral("Zinc")});
    translation.show();
    clickEntry(*translation.lstCharacteristics, "Lead");
    ASSERT_EQ(translation.lblCharacteristics->text(), "LEAD");

    QTest::keyClick(translation.lstCharacteristics, Qt::Key_Down);
    EXPECT_EQ(translation.lblCharacteristics->text(), "ZINC");
    // The edit box takes the same upper-cased name as the label.
    EXPECT_EQ(translation.txtCharacteristic->text(), "ZINC");
    QTest::keyClick(translation.lstCharacteristics, Qt::Key_Home);
    EXPECT_EQ(translation.lblCharacteristics->text(), "PH");

    // Moving from code to row 1 keeps the PH recorded by the Home key.
    translation.lstCharacteristics->setCurrentRow(1);
    EXPECT_EQ(translation.lblCharacteristics->text(), "PH") << "a write from code records nothing";
}

TEST_F(KeyboardLists, SettingsStep1TakesTheTimeZoneReachedByKey)
{
    frmPreferencesSettings& step1 = forms().frmPreferencesSettings();
    step1.lstTimeZone->addItems(timeZoneEntries());
    step1.show();
    // Entry 1 is clicked, so that both Down and Home move away from it.
    clickEntry(*step1.lstTimeZone, step1.lstTimeZone->item(1)->text());
    const QString clicked = step1.lblTimeZone->text();

    QTest::keyClick(step1.lstTimeZone, Qt::Key_Down);
    // Only the first three characters of the entry are recorded, trimmed.
    EXPECT_EQ(step1.lblTimeZone->text(), step1.lstTimeZone->item(2)->text().left(3).trimmed());
    EXPECT_NE(step1.lblTimeZone->text(), clicked);
    QTest::keyClick(step1.lstTimeZone, Qt::Key_Home);
    EXPECT_EQ(step1.lblTimeZone->text(), step1.lstTimeZone->item(0)->text().left(3).trimmed());

    // Row 3 set from code leaves the zone recorded by Home unchanged.
    step1.lstTimeZone->setCurrentRow(3);
    EXPECT_EQ(step1.lblTimeZone->text(), step1.lstTimeZone->item(0)->text().left(3).trimmed())
        << "a write from code records nothing";
}
