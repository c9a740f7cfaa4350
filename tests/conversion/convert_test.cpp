#include "conversion/frmImportFileDisplay.h"

#include "characteristics/frmCharSource.h"
#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesSampleOption.h"
#include "flockshim/flockshim.h"
#include "mainwindow/frmStart.h"
#include "platform/controls.h"
#include "platform/filelists.h"
#include "platform/flexgrid.h"
#include "support/addressspace.h"
#include "support/choosefile.h"
#include "support/drive.h"
#include "support/gridmouse.h"
#include "support/ownprocess.h"
#include "support/testlimit.h"

#include <QRegularExpression>
#include <QTest>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>

#include <csignal>
#include <sys/resource.h>

namespace {
// Allocations through operator new of at least this many bytes fail while it is not 0.
std::atomic<std::size_t> smallestFailingAllocation{0};
}  // namespace

// This test program's operator new, so that a test can make the large allocations fail, as when
// memory runs out for a large block while small ones are still found.
void* operator new(std::size_t size)
{
    const std::size_t failing = smallestFailingAllocation.load(std::memory_order_relaxed);
    if (failing != 0 && size >= failing)
        throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// Their pairs: what they took from malloc goes back to free.
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

// Readable failures.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
static void PrintTo(const QStringList& list, std::ostream* out) { *out << list.join(" | ").toStdString(); }

namespace {

QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(MARROWFEN_FIXTURES "/conversion/kov/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing fixture>");
}

// While it stands, no file of this process grows beyond the given size: a write past it fails
// (EFBIG) part-way, as on a full disk, instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = before_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*oldHandler_)(int) = nullptr;
};

// While it stands, every allocation through operator new of at least the given size fails.
class LargeAllocationsFail {
public:
    explicit LargeAllocationsFail(std::size_t bytes) { smallestFailingAllocation = bytes; }
    ~LargeAllocationsFail() { smallestFailingAllocation = 0; }
    LargeAllocationsFail(const LargeAllocationsFail&) = delete;
    LargeAllocationsFail& operator=(const LargeAllocationsFail&) = delete;
};

const QString kConverted = QStringLiteral(
    "Has been created and is ready to be loaded in Vantir through KOV. ** Note that this is a tilde ~ delimited file. **");

// The columns of the lake and river survey files.
enum Column { Station, Date, Time, Sample, Depth, Notes, Collector, FirstResult };

// A whole conversion, walked as a user walks it from the main window's file chooser.
class ConvertRoad : public DriveTest {
protected:
    void SetUp() override
    {
        DriveTest::SetUp();
        dataSource = QStringLiteral("marrowfen-no-such-source");  // nothing here reads the database
        writeFile(QStringLiteral("c:\\data\\lake-survey.txt"), fixture("lake-survey.txt"));
        writeFile(QStringLiteral("c:\\data\\river-survey.txt"), fixture("river-survey.txt"));
        writeFile(QStringLiteral("c:\\marrowfen\\preferences\\lake.txt"), fixture("lake.defaults.txt"));
        writeFile(QStringLiteral("c:\\marrowfen\\characteristics\\lake.txt"), fixture("lake.characteristics.txt"));
    }

    frmStart& start() { return forms().frmStart(); }
    frmImportFileDisplay& screen() { return forms().frmImportFileDisplay(); }
    frmPreferences& chooser() { return forms().frmPreferences(); }
    MSFlexGrid* grid() { return screen().MSFlexVantirIN; }

    static void click(QAbstractButton* button)
    {
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void clickCell(int row, int col)
    {
        grid()->setRow(row);
        grid()->setCol(col);
        emit grid()->Click();
    }

    // The Files menu's entry the first time; later files are picked in the chooser left open.
    void viewFile(const QString& name)
    {
        if (start().frameFiles->isHidden()) {
            start().show();
            start().mnuImport_Click();
        }
        chooseDataFile(start(), QStringLiteral("c:\\data"), name);
        click(start().cmdView);
        ASSERT_FALSE(screen().frameImportConfirm->isHidden());
    }

    void chooseKov()
    {
        click(screen().cmdYes);
        setChosen(chooser().optKov, true);
    }

    void attachConfiguration(const QString& name)
    {
        click(screen().cmdYes);
        setChosen(chooser().optUseConfig, true);
        const auto found = chooser().filePreferences->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        chooser().filePreferences->setCurrentItem(found.first());
        emit chooser().filePreferences->Click();
        setValue(chooser().chkYes, 1);
        click(chooser().cmdConfirm);
    }

    void createOutputAndFill(const QString& filler)
    {
        click(screen().cmdSave);
        screen().txtActivityID->setText(filler);
        click(filler.isEmpty() ? screen().cmdActivitySkip : screen().cmdActivityContinue);
    }

    void assign(QPushButton* category, int col)
    {
        click(category);
        clickCell(1, col);
    }

    void mapEveryColumn()
    {
        assign(screen().cmdStation, Station);
        assign(screen().cmdDate, Date);
        assign(screen().cmdTime, Time);
        assign(screen().cmdSample, Sample);
        assign(screen().cmdDepth, Depth);
        assign(screen().cmdComments, Notes);
        assign(screen().cmdPerson, Collector);
        assign(screen().cmdResults, FirstResult);
    }

    void chooseFirstRowAndConvert(int row = 1)
    {
        click(screen().cmdContinue);
        clickCell(row, 0);
        click(screen().cmdRowContinue);
        click(screen().cmdFormatConfirm);
    }

    // A three-column file: station, date, one result; no filler.
    void createOutputAndFillForStationDateAndResult()
    {
        createOutputAndFill(QString());
        assign(screen().cmdStation, 0);
        assign(screen().cmdDate, 1);
        assign(screen().cmdResults, 2);
    }

    // The whole road for a KOV configuration with every column mapped, to the closing panel.
    void convertEveryColumnForKov(const QString& name, const QString& filler)
    {
        viewFile(name);
        chooseKov();
        createOutputAndFill(filler);
        mapEveryColumn();
        chooseFirstRowAndConvert();
    }

    // A three-column file for a KOV configuration: station, date, one result; no filler.
    void convertStationDateAndResultForKov(const QString& name, bool replacingAnExistingFile = false)
    {
        viewFile(name);
        chooseKov();
        if (replacingAnExistingFile)
            agreeToReplace();
        createOutputAndFillForStationDateAndResult();
        chooseFirstRowAndConvert();
    }

    QByteArray output(const QString& name) const { return readFile(QStringLiteral("c:\\marrowfen\\kovoutfiles\\") + name); }

    // Every file in the converted-files folder, whatever its name.
    QStringList convertedFolderEntries() const
    {
        return QDir(host(QStringLiteral("c:\\marrowfen\\kovoutfiles"))).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QStringList listedConvertedFiles()
    {
        QStringList entries;
        for (int i = 0; i < screen().fileConvertedFiles->count(); ++i)
            entries << screen().fileConvertedFiles->item(i)->text();
        return entries;
    }

    // A KOV road for c:\\data\\tilde.txt, whose row 3 holds a "~" in its station.
    void convertFileWithATilde(bool replacingAnExistingFile)
    {
        writeFile(QStringLiteral("c:\\data\\tilde.txt"), "Station\tDate\tpH\r\nLK-01\t06/14/2005\t7.2\r\nLK~02\t06/15/2005\t7.4\r\n");
        convertStationDateAndResultForKov(QStringLiteral("tilde.txt"), replacingAnExistingFile);
    }

    // "Continue =>" meets the existing file: "Yes", then "Are you sure?" "Yes".
    void agreeToReplace()
    {
        click(screen().cmdSave);
        ASSERT_FALSE(screen().frameExistingFile->isHidden());
        click(screen().cmdOverwriteYes);
        click(screen().cmdKillYes);
    }

    // After a refusal the closing panel names no file, and the folder holds what it held before.
    void expectNoFileMadeAndTheOldOneWhole(const QString& name, const char* earlier)
    {
        EXPECT_EQ(screen().lblConvertedFile->text(), "");
        const QStringList expected = earlier ? QStringList{name} : QStringList{};
        EXPECT_EQ(convertedFolderEntries(), expected);
        EXPECT_EQ(listedConvertedFiles(), expected);
        if (earlier) {
            EXPECT_EQ(output(name), earlier);
        }
    }

    // A road for a KOV configuration, once with no file of the output's name and once replacing
    // one, that fails in convert (from "Continue =>" to "Convert"): the closing panel begins with
    // failure and tells what became of the file, and the folder holds what it held before.
    void failPartWayNewAndReplacing(const QString& dataFile, const std::function<void()>& convert,
                                    const QString& failure)
    {
        const QString kovOut = QStringLiteral("c:\\marrowfen\\kovoutfiles\\") + dataFile;
        for (const char* earlier : {static_cast<const char*>(nullptr), "old records\r\n"}) {
            SCOPED_TRACE(earlier ? "replacing" : "new");
            registry.reset();
            QFile::remove(host(kovOut));
            if (earlier)
                writeFile(kovOut, earlier);
            viewFile(dataFile);
            chooseKov();
            if (earlier)
                agreeToReplace();
            convert();

            const QString notice = screen().lblConverted->text();
            EXPECT_TRUE(notice.startsWith(QStringLiteral("Was NOT converted. ") + failure)) << notice.toStdString();
            const QString fate =
                earlier ? QStringLiteral(" keeps what it held before.") : QStringLiteral(" was not created.");
            EXPECT_TRUE(notice.endsWith(QStringLiteral(" The file ") + kovOut + fate)) << notice.toStdString();
            expectNoFileMadeAndTheOldOneWhole(dataFile, earlier);
        }
    }

    void expectNamedAsTheUserSeesIt(const QString& notice, const QString& drivePath) const
    {
        EXPECT_TRUE(notice.contains(drivePath)) << notice.toStdString();
        EXPECT_FALSE(notice.contains(root.path())) << notice.toStdString();
        EXPECT_TRUE(notice.endsWith(QLatin1Char('.'))) << notice.toStdString();
        // A sentence ends before the next one starts.
        EXPECT_FALSE(notice.contains(QRegularExpression(QStringLiteral("[a-z] (No |The |Nothing )"))))
            << notice.toStdString();
    }
};

TEST_F(ConvertRoad, AttachedConfigurationFromViewFileToTheClosingPanel)
{
    viewFile(QStringLiteral("lake-survey.txt"));
    attachConfiguration(QStringLiteral("lake.txt"));
    createOutputAndFill(QStringLiteral("WQ"));
    mapEveryColumn();
    chooseFirstRowAndConvert();

    EXPECT_EQ(output(QStringLiteral("lake-survey.txt")), fixture("lake-survey.expected.txt"));
    frmImportFileDisplay& s = screen();
    EXPECT_FALSE(s.frameConverted->isHidden());
    EXPECT_EQ(s.lblConvertedFile->text(), "c:\\marrowfen\\kovoutfiles\\lake-survey.txt");
    EXPECT_EQ(s.lblConverted->text(), kConverted);
    for (QWidget* panel : {s.frameCategoryResults, s.frameRowSelection, s.frameSameSelections, s.frameOutputFile})
        EXPECT_TRUE(panel->isHidden()) << panel->objectName().toStdString();
    EXPECT_FALSE(s.optAnotherFile->isChecked());
    EXPECT_FALSE(s.optQuit->isChecked());
    EXPECT_FALSE(s.cmdConfirm->isEnabled());
    EXPECT_TRUE(s.fileConvertedFiles->findItems(QStringLiteral("lake-survey.txt"), Qt::MatchExactly).size() == 1);
    // The grid shows what the conversion wrote.
    EXPECT_EQ(grid()->TextMatrix(1, Time), "0930");
    EXPECT_EQ(grid()->TextMatrix(1, Sample), "WQ-1");
    EXPECT_EQ(grid()->TextMatrix(1, FirstResult + 1), "*Non-detect");
    EXPECT_EQ(grid()->TextMatrix(3, FirstResult), "*Non-detect");
    EXPECT_EQ(grid()->TextMatrix(4, FirstResult + 2), "Nd");
}

TEST_F(ConvertRoad, KovConfigurationFromViewFileToTheClosingPanel)
{
    convertEveryColumnForKov(QStringLiteral("lake-survey.txt"), QStringLiteral("WQ"));

    EXPECT_EQ(output(QStringLiteral("lake-survey.txt")), fixture("lake-survey.kov.expected.txt"));
    EXPECT_EQ(screen().lblConverted->text(), kConverted);
}

// Asked for the first data row, the user clicks a row, then presses on another and drags: the
// conversion starts at the row the drag ended on, the row highlighted, also where that is the
// row clicked before.
TEST_F(ConvertRoad, TheFirstDataRowIsTheRowADragEndedOn)
{
    struct Drag {
        const char* name;
        int clicked;
        std::vector<GridCell> cells;
    };
    const std::vector<Drag> drags = {
        {"from row 2 to row 3 after a click on row 1", 1, {{2, Station}, {3, Station}}},
        {"from row 1 back onto row 3, clicked before", 3, {{1, Station}, {2, Station}, {3, Station}}},
    };
    // The records of data rows 3 and 4, three each.
    const QList<QByteArray> expected = fixture("lake-survey.kov.expected.txt").split('\n');
    QByteArray fromRowThree;
    for (qsizetype line = 7; line < expected.size(); ++line)
        fromRowThree += expected.at(line) + (line + 1 < expected.size() ? "\n" : "");
    ASSERT_TRUE(fromRowThree.startsWith("~ LK-02 ~")) << fromRowThree.toStdString();
    // The filled activity ids count from the first data row.
    fromRowThree.replace("WQ-3", "WQ-1");
    for (const Drag& drag : drags) {
        SCOPED_TRACE(drag.name);
        registry.reset();
        QFile::remove(host(QStringLiteral("c:\\marrowfen\\kovoutfiles\\lake-survey.txt")));
        viewFile(QStringLiteral("lake-survey.txt"));
        chooseKov();
        createOutputAndFill(QStringLiteral("WQ"));
        mapEveryColumn();
        click(screen().cmdContinue);
        ASSERT_FALSE(screen().frameRowSelection->isHidden());
        clickGridCell(*grid(), drag.clicked, Station);
        dragOverGridCells(*grid(), drag.cells);
        EXPECT_EQ(highlightedRows(*grid()), std::set<int>{3});
        EXPECT_EQ(screen().lblRowVis->text(), "4");
        click(screen().cmdRowContinue);
        click(screen().cmdFormatConfirm);

        EXPECT_EQ(output(QStringLiteral("lake-survey.txt")), fromRowThree);
    }
}

TEST_F(ConvertRoad, ClosingPanelOffersConfirmOnlyOnceAChoiceIsMade)
{
    convertEveryColumnForKov(QStringLiteral("lake-survey.txt"), QString());
    frmImportFileDisplay& s = screen();
    ASSERT_FALSE(s.cmdConfirm->isEnabled());

    setChosen(s.optQuit, true);
    EXPECT_TRUE(s.cmdConfirm->isEnabled());
    setChosen(s.optAnotherFile, true);
    EXPECT_FALSE(s.optQuit->isChecked());
    EXPECT_TRUE(s.cmdConfirm->isEnabled());

    click(s.cmdConfirm);
    EXPECT_FALSE(s.cmdConfirm->isEnabled());
    EXPECT_TRUE(s.isHidden());
    EXPECT_FALSE(start().isHidden());
}

TEST_F(ConvertRoad, ConvertAnotherFileKeepsTheMappingForTheNextFile)
{
    convertEveryColumnForKov(QStringLiteral("lake-survey.txt"), QStringLiteral("WQ"));
    setChosen(screen().optAnotherFile, true);
    click(screen().cmdConfirm);

    frmImportFileDisplay& s = screen();
    EXPECT_TRUE(s.isHidden());
    EXPECT_FALSE(start().isHidden());
    EXPECT_FALSE(start().frameFiles->isHidden()) << "the file chooser stays open";
    EXPECT_FALSE(start().cmdView->isEnabled());
    EXPECT_TRUE(start().lblSelectedFile->text().isEmpty());
    QStringList kept;
    for (const frmImportFileDisplay::Category& category : s.categories())
        kept << category.column->text() << category.columnVis->text();
    EXPECT_EQ(kept, (QStringList{"0", "1", "1", "2", "2", "3", "3", "4", "4", "5", "5", "6", "6", "7", "7", "8"}));
    for (const frmImportFileDisplay::Category& category : s.categories())
        EXPECT_FALSE(category.button->isEnabled()) << category.button->objectName().toStdString();
    EXPECT_FALSE(s.cmdContinue->isEnabled());
    EXPECT_TRUE(s.lblRow->text().isEmpty());
    EXPECT_EQ(s.lblRowVis->text(), "2");
    EXPECT_TRUE(s.txtSave->text().isEmpty());
    EXPECT_TRUE(s.txtActivityID->text().isEmpty());
    EXPECT_EQ(grid()->Rows(), 5) << "rows stay, cells are emptied";
    EXPECT_TRUE(grid()->TextMatrix(1, Station).isEmpty());
    EXPECT_EQ(grid()->highLight(), MSFlexGrid::HighLight::Never);
    EXPECT_TRUE(s.frameConverted->isHidden());
    EXPECT_FALSE(s.optAnotherFile->isChecked());

    // The next file of the same layout reuses the selections.
    viewFile(QStringLiteral("river-survey.txt"));
    chooseKov();
    createOutputAndFill(QStringLiteral("WQ"));
    ASSERT_FALSE(s.frameSameSelections->isHidden());
    click(s.cmdColumnYes);
    chooseFirstRowAndConvert();

    EXPECT_EQ(output(QStringLiteral("river-survey.txt")), fixture("river-survey.kov.expected.txt"));
    EXPECT_EQ(output(QStringLiteral("lake-survey.txt")), fixture("lake-survey.kov.expected.txt"));
}

// After "Convert Another File" no file is chosen and the file list highlights none, whether the
// file was converted or refused; a press on another file dragged back onto the one just converted
// then chooses that one, highlighted alone.
TEST_F(ConvertRoad, ConvertAnotherFileLeavesNoFileHighlighted)
{
    struct Road {
        const char* name;
        QString file;
        std::function<void()> convert;
    };
    const std::vector<Road> roads = {
        {"converted", QStringLiteral("lake-survey.txt"),
         [this] { convertEveryColumnForKov(QStringLiteral("lake-survey.txt"), QStringLiteral("WQ")); }},
        {"refused", QStringLiteral("tilde.txt"), [this] { convertFileWithATilde(false); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        registry.reset();
        road.convert();
        ASSERT_FALSE(screen().frameConverted->isHidden());
        setChosen(screen().optAnotherFile, true);
        click(screen().cmdConfirm);
        // A click on the open folder shows its files.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&start(), waitLeftMs()));
        QListWidget* folders = start().Dir1;
        QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, folders->visualItemRect(folders->currentItem()).center());

        FileListBox* files = start().lstImportFileBox;
        ASSERT_FALSE(files->isHidden());
        EXPECT_EQ(start().lblSelectedFile->text(), "");
        EXPECT_TRUE(files->selectedItems().isEmpty()) << files->selectedItems().first()->text().toStdString();

        const auto river = files->findItems(QStringLiteral("river-survey.txt"), Qt::MatchExactly);
        const auto converted = files->findItems(road.file, Qt::MatchExactly);
        ASSERT_EQ(river.size(), 1);
        ASSERT_EQ(converted.size(), 1);
        const QPoint pressed = files->visualItemRect(river.first()).center();
        const QPoint released = files->visualItemRect(converted.first()).center();
        QTest::mousePress(files->viewport(), Qt::LeftButton, {}, pressed);
        QTest::mouseMove(files->viewport(), released);
        QTest::mouseRelease(files->viewport(), Qt::LeftButton, {}, released);
        EXPECT_EQ(files->selectedItems(), converted);
        EXPECT_EQ(start().lblSelectedFile->text(), road.file);
        EXPECT_TRUE(start().cmdView->isEnabled());
    }
}

TEST_F(ConvertRoad, QuitThenANewConversionCarriesNothingOfTheOldMapping)
{
    convertEveryColumnForKov(QStringLiteral("lake-survey.txt"), QStringLiteral("WQ"));
    setChosen(screen().optQuit, true);
    click(screen().cmdConfirm);
    EXPECT_TRUE(start().frameFiles->isHidden());

    viewFile(QStringLiteral("river-survey.txt"));
    chooseKov();
    createOutputAndFill(QString());
    EXPECT_TRUE(screen().frameSameSelections->isHidden()) << "no mapping is offered again";
    assign(screen().cmdStation, Station);
    assign(screen().cmdDate, Date);
    assign(screen().cmdResults, FirstResult);
    chooseFirstRowAndConvert();

    EXPECT_EQ(output(QStringLiteral("river-survey.txt")),
              "~LK-09~~07/01/2005~~~-1~~~~~~~~~~~~~pH~~~~~~~~~~6.9~~~\r\n"
              "~LK-09~~07/01/2005~~~-1~~~~~~~~~~~~~Lead~~~~~~~~~~*Non-detect~~~\r\n"
              "~LK-09~~07/01/2005~~~-1~~~~~~~~~~~~~Zinc~~~~~~~~~~3~~~\r\n"
              "~LK-09~~07/01/2005~~~-1~~~~~~~~~~~~~Copper~~~~~~~~~~4~~~\r\n");
}

TEST_F(ConvertRoad, PleaseWaitIsGoneFromTheChooserOnceTheConversionEnds)
{
    for (QRadioButton* frmImportFileDisplay::*ending :
         {&frmImportFileDisplay::optQuit, &frmImportFileDisplay::optAnotherFile}) {
        registry.reset();
        QFile::remove(host(QStringLiteral("c:\\marrowfen\\kovoutfiles\\lake-survey.txt")));
        SCOPED_TRACE((screen().*ending)->objectName().toStdString());
        viewFile(QStringLiteral("lake-survey.txt"));
        attachConfiguration(QStringLiteral("lake.txt"));
        ASSERT_FALSE(chooser().lblWait->isHidden()) << "shown while the configuration is attached";
        createOutputAndFill(QStringLiteral("WQ"));
        mapEveryColumn();
        chooseFirstRowAndConvert();
        setChosen(screen().*ending, true);
        click(screen().cmdConfirm);

        // The next file's configuration, viewed in the chooser.
        viewFile(QStringLiteral("river-survey.txt"));
        click(screen().cmdYes);
        setChosen(chooser().optUseConfig, true);
        const auto found = chooser().filePreferences->findItems(QStringLiteral("lake.txt"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        QListWidget* list = chooser().filePreferences;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser(), waitLeftMs()));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
        ASSERT_FALSE(chooser().frameView->isHidden());
        EXPECT_TRUE(chooser().lblWait->isHidden());
    }
}

TEST_F(ConvertRoad, ARefusedConversionIsReportedOnTheClosingPanel)
{
    convertFileWithATilde(false);

    frmImportFileDisplay& s = screen();
    EXPECT_FALSE(s.frameConverted->isHidden());
    EXPECT_TRUE(s.lblConverted->text().startsWith("Was NOT converted. Row 3, column 1: The value holds \"~\""))
        << s.lblConverted->text().toStdString();
    EXPECT_EQ(grid()->TextMatrix(1, 2), "7.2");
}

// A refusal leaves the converted-files folder as the road found it, and nothing on the
// closing panel or in the list suggests that a file was made.
TEST_F(ConvertRoad, ARefusedConversionLeavesTheFolderAsItWas)
{
    struct Case {
        const char* earlier;  // bytes of a file of the output's name before the road; nullptr: none
        const char* fate;     // the closing panel's last sentence
    };
    for (const Case& c : {Case{nullptr, "The file c:\\marrowfen\\kovoutfiles\\tilde.txt was not created."},
                          Case{"old records\r\n", "The file c:\\marrowfen\\kovoutfiles\\tilde.txt keeps what it held before."}}) {
        SCOPED_TRACE(c.earlier ? "replacing" : "new");
        registry.reset();
        QFile::remove(host(QStringLiteral("c:\\marrowfen\\kovoutfiles\\tilde.txt")));
        if (c.earlier)
            writeFile(QStringLiteral("c:\\marrowfen\\kovoutfiles\\tilde.txt"), c.earlier);
        convertFileWithATilde(c.earlier != nullptr);

        frmImportFileDisplay& s = screen();
        EXPECT_TRUE(s.lblConverted->text().startsWith("Was NOT converted. ")) << s.lblConverted->text().toStdString();
        EXPECT_TRUE(s.lblConverted->text().endsWith(QLatin1String(c.fate))) << s.lblConverted->text().toStdString();
        expectNoFileMadeAndTheOldOneWhole(QStringLiteral("tilde.txt"), c.earlier);
    }
}

TEST_F(ConvertRoad, AMissingCharacteristicDetailsFileIsReportedNotConverted)
{
    QFile::remove(host(QStringLiteral("c:\\marrowfen\\characteristics\\lake.txt")));
    viewFile(QStringLiteral("lake-survey.txt"));
    attachConfiguration(QStringLiteral("lake.txt"));
    createOutputAndFill(QStringLiteral("WQ"));
    mapEveryColumn();
    chooseFirstRowAndConvert();

    const QString notice = screen().lblConverted->text();
    EXPECT_TRUE(notice.startsWith("Was NOT converted. The configuration's characteristic details file could not be read."))
        << notice.toStdString();
    expectNamedAsTheUserSeesIt(notice, QStringLiteral("c:\\marrowfen\\characteristics\\lake.txt"));
    EXPECT_TRUE(notice.contains(". No record was written.")) << notice.toStdString();
    EXPECT_EQ(convertedFolderEntries(), QStringList{});
}

// A notice names a file the way the user sees it, never by its place on the host, and each
// of its sentences ends before the next one begins.
TEST_F(ConvertRoad, AConversionThatCannotWriteItsFileNamesItAsTheUserSeesIt)
{
    const QString folder = QStringLiteral("c:\\marrowfen\\kovoutfiles");
    const QString output = folder + QStringLiteral("\\lake-survey.txt");
    struct Case {
        const char* name;
        std::function<void()> spoil;  // what happens to the folder between "Continue =>" and "Convert"
    };
    const Case cases[] = {
        {"the folder is gone", [&] { QDir(host(folder)).removeRecursively(); }},
        {"a folder stands in the file's place", [&] {
             QFile::remove(host(output));
             QDir().mkpath(host(output + QStringLiteral("\\inside")));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        registry.reset();
        QDir(host(folder)).removeRecursively();
        QDir().mkpath(host(folder));
        viewFile(QStringLiteral("lake-survey.txt"));
        chooseKov();
        createOutputAndFill(QStringLiteral("WQ"));
        mapEveryColumn();
        c.spoil();
        chooseFirstRowAndConvert();

        const QString notice = screen().lblConverted->text();
        EXPECT_TRUE(notice.startsWith("Was NOT converted. The KOV import file " + output + " could not be "))
            << notice.toStdString();
        expectNamedAsTheUserSeesIt(notice, output);
        EXPECT_EQ(screen().lblConvertedFile->text(), "");
        EXPECT_TRUE(QDir(host(folder)).entryList({"*.part"}, QDir::Files | QDir::Hidden).isEmpty());
    }
}

// "<= Back" takes the first data row away: Convert waits for a new one.
TEST_F(ConvertRoad, BackFromTheRowPanelOffersConvertOnlyAfterANewFirstDataRow)
{
    viewFile(QStringLiteral("lake-survey.txt"));
    chooseKov();
    createOutputAndFill(QStringLiteral("WQ"));
    mapEveryColumn();
    frmImportFileDisplay& s = screen();
    click(s.cmdContinue);
    clickCell(1, 0);
    click(s.cmdRowContinue);
    ASSERT_TRUE(s.cmdFormatConfirm->isEnabled());

    click(s.cmdRowIdBack);
    EXPECT_FALSE(s.cmdFormatConfirm->isEnabled());
    click(s.cmdContinue);
    EXPECT_EQ(s.lblRow->text(), "");
    EXPECT_FALSE(s.cmdFormatConfirm->isEnabled()) << "no first data row is chosen";
    clickCell(1, 0);
    EXPECT_FALSE(s.cmdFormatConfirm->isEnabled()) << "Continue => confirms the row first";
    click(s.cmdRowContinue);
    click(s.cmdFormatConfirm);

    EXPECT_EQ(output(QStringLiteral("lake-survey.txt")), fixture("lake-survey.kov.expected.txt"));
}

// Two Yes to replacing an existing converted file keep its bytes until Convert has written
// the new file, so a user who backs out has lost nothing.
TEST_F(ConvertRoad, ReplacingKeepsTheOldFileUntilConvertHasWrittenTheNewOne)
{
    writeFile(QStringLiteral("c:\\marrowfen\\kovoutfiles\\lake-survey.txt"), "old records\r\n");
    viewFile(QStringLiteral("lake-survey.txt"));
    chooseKov();
    agreeToReplace();
    frmImportFileDisplay& s = screen();
    EXPECT_EQ(output(QStringLiteral("lake-survey.txt")), "old records\r\n");
    EXPECT_EQ(listedConvertedFiles(), QStringList{"lake-survey.txt"});
    EXPECT_EQ(s.lblDeletedFile->text(), "c:\\marrowfen\\kovoutfiles\\lake-survey.txt");
    EXPECT_TRUE(s.frameExistingFile->isHidden());
    EXPECT_TRUE(s.frameKillFileConfirm->isHidden());

    createOutputAndFill(QStringLiteral("WQ"));
    EXPECT_FALSE(s.frameActivity->isHidden() && s.frameCategoryResults->isHidden()) << "the road goes on";
    EXPECT_TRUE(s.frameExistingFile->isHidden()) << "the question is not asked again";
    EXPECT_EQ(output(QStringLiteral("lake-survey.txt")), "old records\r\n");
    mapEveryColumn();
    chooseFirstRowAndConvert();

    EXPECT_EQ(output(QStringLiteral("lake-survey.txt")), fixture("lake-survey.kov.expected.txt"));
    EXPECT_EQ(convertedFolderEntries(), QStringList{"lake-survey.txt"});
    EXPECT_EQ(s.lblConverted->text(), kConverted);
    EXPECT_EQ(s.lblConvertedFile->text(), "c:\\marrowfen\\kovoutfiles\\lake-survey.txt");
}

// Records that stop being written part-way leave the folder as the road found it: a replaced
// file keeps its bytes, a new one is gone again, and no part file stays beside them.
TEST_F(ConvertRoad, AWriteFailingPartWayLeavesTheOldFileWholeAndNoPartFile)
{
    constexpr rlim_t kLimit = 512;
    ASSERT_GT(fixture("lake-survey.kov.expected.txt").size(), qsizetype(kLimit)) << "the records must pass the limit";
    failPartWayNewAndReplacing(
        QStringLiteral("lake-survey.txt"),
        [&] {
            createOutputAndFill(QStringLiteral("WQ"));
            mapEveryColumn();
            const FileSizeLimit limit(kLimit);
            chooseFirstRowAndConvert();
        },
        QStringLiteral("Could not write the file \"c:\\marrowfen\\kovoutfiles\\lake-survey.txt\""));
}

// Memory that runs out while the records are made ends the conversion with a notice, and the
// folder holds what it held before.
TEST_F(ConvertRoad, RunningOutOfMemoryPartWayLeavesTheOldFileWholeAndNoPartFile)
{
    // The last row holds a result far longer than the rest, out of sight below the others: its
    // records need a block of memory that is not to be had.
    constexpr std::size_t kLongResult = std::size_t(6) << 20;
    QByteArray data = "Station\tDate\tpH\r\n";
    for (int row = 1; row < 200; ++row)
        data += "LK-" + QByteArray::number(row) + "\t06/14/2005\t7.2\r\n";
    data += "LK-200\t06/14/2005\t" + QByteArray(qsizetype(kLongResult), '7') + "\r\n";
    writeFile(QStringLiteral("c:\\data\\long.txt"), data);
    failPartWayNewAndReplacing(
        QStringLiteral("long.txt"),
        [&] {
            createOutputAndFillForStationDateAndResult();
            const LargeAllocationsFail outOfMemory(kLongResult);
            chooseFirstRowAndConvert();
        },
        QStringLiteral("There was not enough memory to convert the whole file."));
}

// A load or conversion that runs out of memory says so and leaves the converted-files folder as
// it was: walked in a child process at address-space headrooms from too little to read the file
// to enough to convert it. The rows are many and short, so that what the grid's views keep for
// each row weighs beside the file itself; each "<0.5" becomes "*Non-detect", so the conversion
// makes the grid's rows longer too.
// In a process of its own: the memory earlier tests freed but the process kept would count as
// headroom.
TEST_F(ConvertRoad, ALoadOrConversionThatRunsOutOfMemorySaysSoAndKeepsEveryFile)
{
    if (ranInItsOwnProcess())
        return;
    QByteArray data = "Station\tDate\tLead\r\n";
    for (int row = 1; row <= 60000; ++row)
        data += "LK-" + QByteArray::number(row) + "\t06/14/2005\t<0.5\r\n";
    writeFile(QStringLiteral("c:\\data\\short-rows.txt"), data);
    const QString name = QStringLiteral("short-rows.txt");
    const char* earlier = "old records\r\n";
    writeFile(QStringLiteral("c:\\marrowfen\\kovoutfiles\\") + name, earlier);
    // The screens of the road are made here, as at start; only the file and its conversion meet the cap.
    start().show();
    start().mnuImport_Click();
    screen();
    chooser();
    chooseDataFile(start(), QStringLiteral("c:\\data"), name);

    const auto walk = [&] {
        QTest::mouseClick(start().cmdView, Qt::LeftButton);
        if (!screen().isVisible())
            return "load refused: " + start().noticeText().toStdString();
        chooseKov();
        agreeToReplace();
        createOutputAndFillForStationDateAndResult();
        chooseFirstRowAndConvert();
        // The converted file is not read whole here: the memory left may not hold it.
        const QString kovOut = QStringLiteral("c:\\marrowfen\\kovoutfiles\\") + name;
        const bool kept = convertedFolderEntries() == QStringList{name}
                          && QFileInfo(host(kovOut)).size() == qint64(std::strlen(earlier)) && output(name) == earlier;
        return std::string(kept ? "file kept: " : "file changed: ") + screen().lblConverted->text().toStdString();
    };
    const std::string loadRefused =
        "load refused: The file c:\\data\\short-rows.txt could not be read: There is not enough memory to hold the "
        "whole file.";
    const std::string conversionRefused = "file kept: Was NOT converted. There was not enough memory to convert the whole file.";
    const std::string converted = "file changed: " + kConverted.toStdString();
    // Half a megabyte apart up to where the file loads, then one with room to convert.
    std::vector<rlim_t> headrooms;
    for (rlim_t halfMegabytes = 16; halfMegabytes <= 40; ++halfMegabytes)
        headrooms.push_back(halfMegabytes << 19);
    headrooms.push_back(rlim_t(48) << 20);
    std::string said;
    for (const rlim_t headroom : headrooms) {
        SCOPED_TRACE(testing::Message() << headroom / 1024 << " KiB of headroom");
        said = saidWithHeadroom(walk, headroom);
        EXPECT_TRUE(said == loadRefused || said.starts_with(conversionRefused) || said == converted) << said;
        if (headroom == headrooms.front()) {
            EXPECT_EQ(said, loadRefused) << "the walk starts with too little memory to read the file";
        }
    }
    EXPECT_EQ(said, converted) << "the walk ends with memory enough to convert";
}

// A data file whose result cells are all empty gives no record: the closing panel says so and
// names no file, a replaced file keeps its bytes and a new one is not made.
TEST_F(ConvertRoad, AFileWithNoResultWritesNoRecordAndKeepsTheOldFile)
{
    writeFile(QStringLiteral("c:\\data\\no-results.txt"),
              "Station\tDate\tpH\r\nLK-01\t06/14/2005\t\r\nLK-02\t06/15/2005\t   \r\n");
    failPartWayNewAndReplacing(
        QStringLiteral("no-results.txt"),
        [&] {
            createOutputAndFillForStationDateAndResult();
            chooseFirstRowAndConvert();
        },
        QStringLiteral("The data file holds no result to convert from the first data row on. No record was written."));
}

TEST_F(ConvertRoad, ReplacingAFileNamedInOtherLetterCaseLeavesOneFile)
{
    writeFile(QStringLiteral("c:\\marrowfen\\kovoutfiles\\LAKE-SURVEY.TXT"), "old records\r\n");
    viewFile(QStringLiteral("lake-survey.txt"));
    chooseKov();
    agreeToReplace();
    EXPECT_EQ(output(QStringLiteral("LAKE-SURVEY.TXT")), "old records\r\n");
    createOutputAndFill(QStringLiteral("WQ"));
    mapEveryColumn();
    chooseFirstRowAndConvert();

    EXPECT_EQ(convertedFolderEntries(), QStringList{"lake-survey.txt"});
    EXPECT_EQ(output(QStringLiteral("lake-survey.txt")), fixture("lake-survey.kov.expected.txt"));
}

// A conversion killed while it wrote left its records file beside the output; the next
// conversion in the folder removes such leftovers, and nothing the user put there.
TEST_F(ConvertRoad, TheNextConversionRemovesTheRecordsFilesKilledConversionsLeft)
{
    const QString folder = QStringLiteral("c:\\marrowfen\\kovoutfiles\\");
    const QStringList leftovers = {QStringLiteral(".~marrowfen-Ab12Cd.part"), QStringLiteral("kov-records-kAxqTG.part")};
    const QStringList users = {QStringLiteral(".~marrowfen-notes.part"), QStringLiteral("kov-records-2024.part"),
                               QStringLiteral("notes.part"), QStringLiteral("old.txt.kAxqTG")};
    for (const QString& name : leftovers + users)
        writeFile(folder + name, "records of an earlier run\r\n");
    viewFile(QStringLiteral("lake-survey.txt"));
    chooseKov();
    createOutputAndFill(QStringLiteral("WQ"));
    EXPECT_EQ(listedConvertedFiles(), QStringList({"lake-survey.txt", "old.txt.kAxqTG"}));
    mapEveryColumn();
    chooseFirstRowAndConvert();

    QStringList expected = users;
    expected << QStringLiteral("lake-survey.txt");
    expected.sort();
    QStringList found = convertedFolderEntries();
    found.sort();
    EXPECT_EQ(found, expected);
    EXPECT_EQ(output(QStringLiteral("lake-survey.txt")), fixture("lake-survey.kov.expected.txt"));
}

// In a folder whose file system has no lock service, a conversion writes its file without the
// lock, as a new file and over one the user agreed to replace, and leaves nothing hidden behind.
TEST_F(ConvertRoad, WhereLocksAreNotSupportedAConversionIsWrittenAndLeavesNothingBehind)
{
    const FlockFails noLockService(ENOLCK);
    for (const bool replacing : {false, true}) {
        SCOPED_TRACE(replacing ? "replacing" : "new");
        registry.reset();
        viewFile(QStringLiteral("lake-survey.txt"));
        chooseKov();
        if (replacing)
            agreeToReplace();
        createOutputAndFill(QStringLiteral("WQ"));
        mapEveryColumn();
        chooseFirstRowAndConvert();
        EXPECT_EQ(screen().noticeText(), "");
        EXPECT_EQ(screen().lblConvertedFile->text(), "c:\\marrowfen\\kovoutfiles\\lake-survey.txt");
        EXPECT_EQ(convertedFolderEntries(), QStringList{"lake-survey.txt"});
        EXPECT_EQ(output(QStringLiteral("lake-survey.txt")), fixture("lake-survey.kov.expected.txt"));
    }
}

TEST_F(ConvertRoad, BackingOutAfterTheTwoYesKeepsTheOldFile)
{
    struct Road {
        const char* name;
        std::function<void()> backOut;
    };
    const Road roads[] = {
        {"Exit at once", [this] { screen().mnuExit->trigger(); }},
        {"Exit after Continue", [this] {
             click(screen().cmdSave);
             screen().mnuExit->trigger();
         }},
        {"the program ends before Convert", [this] {
             createOutputAndFill(QStringLiteral("WQ"));
             mapEveryColumn();
             registry.reset();
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        registry.reset();
        writeFile(QStringLiteral("c:\\marrowfen\\kovoutfiles\\lake-survey.txt"), "old records\r\n");
        viewFile(QStringLiteral("lake-survey.txt"));
        chooseKov();
        agreeToReplace();
        road.backOut();
        EXPECT_EQ(output(QStringLiteral("lake-survey.txt")), "old records\r\n");
        EXPECT_EQ(convertedFolderEntries(), QStringList{"lake-survey.txt"});
    }
}

TEST_F(ConvertRoad, AControlCharacterInACellIsRefusedBeforeTheFirstRecord)
{
    writeFile(QStringLiteral("c:\\data\\control.txt"),
              "Station\tDate\tpH\r\nLK-01\t06/14/2005\t7.2\r\nLK-02\t06/15/2005\t7\x1A" "4\r\n");
    convertStationDateAndResultForKov(QStringLiteral("control.txt"));

    EXPECT_EQ(screen().lblConverted->text(),
              "Was NOT converted. Row 3, column 3: The value holds the control character U+001A. No record was written."
              " The file c:\\marrowfen\\kovoutfiles\\control.txt was not created.");
    EXPECT_EQ(convertedFolderEntries(), QStringList());
}

TEST_F(ConvertRoad, ADamagedCharacteristicDetailsFileIsRefusedNamingTheLine)
{
    QByteArray details = fixture("lake.characteristics.txt");
    const qsizetype secondLine = details.indexOf('\n') + 1;
    details[secondLine + 2] = '\x1A';
    writeFile(QStringLiteral("c:\\marrowfen\\characteristics\\lake.txt"), details);
    viewFile(QStringLiteral("lake-survey.txt"));
    attachConfiguration(QStringLiteral("lake.txt"));
    createOutputAndFill(QStringLiteral("WQ"));
    mapEveryColumn();
    chooseFirstRowAndConvert();

    EXPECT_EQ(screen().lblConverted->text(),
              "Was NOT converted. Line 2 of the characteristic details file: The value holds the control character "
              "U+001A. No record was written. The file c:\\marrowfen\\kovoutfiles\\lake-survey.txt was not created.");
    EXPECT_EQ(convertedFolderEntries(), QStringList());
}

// A lake survey as Excel writes it: CR LF between rows, a cell holding a line break enclosed in
// double quotes. breakInCollector: row 2's Collector, which no category is given, holds one;
// breakInNotes: row 3's Notes, the comments, holds one.
QByteArray excelLakeSurvey(bool breakInCollector, bool breakInNotes)
{
    return QByteArray("Station\tDate\tTime\tSample\tDepth\tNotes\tCollector\tpH\tLead\r\n"
                      "LK-01\t06/14/2005\t930\t\t1.5\tclear\t")
           + (breakInCollector ? "\"Crew A\nrelieved by Crew B\"" : "Crew A") + "\t7.2\t12\r\n"
                                                                                "LK-02\t06/15/2005\t845\t\t10\t"
           + (breakInNotes ? "\"rain\nheavy after 10:00\"" : "rain") + "\tCrew B\t7.4\t3\r\n"
                                                                       "LK-03\t06/16/2005\t1100\t\t2\tcalm\tCrew C\t7.1\t5\r\n";
}

class LineBreakInCellRoad : public ConvertRoad, public testing::WithParamInterface<bool> {
protected:
    // On the road the parameter says (an attached configuration, or a KOV configuration), with
    // station, date, time, comments and the results from pH on.
    void convert(const QString& name)
    {
        registry.reset();
        viewFile(name);
        if (GetParam())
            attachConfiguration(QStringLiteral("lake.txt"));
        else
            chooseKov();
        createOutputAndFill(QString());
        assign(screen().cmdStation, Station);
        assign(screen().cmdDate, Date);
        assign(screen().cmdTime, Time);
        assign(screen().cmdComments, Notes);
        assign(screen().cmdResults, FirstResult);
        chooseFirstRowAndConvert();
    }
};

TEST_P(LineBreakInCellRoad, ALineBreakInACellNotConvertedIsWrittenAsTheSheetHoldsIt)
{
    writeFile(QStringLiteral("c:\\data\\plain.txt"), excelLakeSurvey(false, false));
    writeFile(QStringLiteral("c:\\data\\break.txt"), excelLakeSurvey(true, false));
    convert(QStringLiteral("plain.txt"));
    convert(QStringLiteral("break.txt"));

    EXPECT_EQ(screen().lblConverted->text(), kConverted);
    EXPECT_EQ(grid()->TextMatrix(1, Collector), "Crew A\nrelieved by Crew B");
    EXPECT_EQ(grid()->Rows(), 4);
    const QByteArray written = output(QStringLiteral("break.txt"));
    EXPECT_EQ(written.count("\r\n"), 6) << written.toStdString();
    EXPECT_EQ(written, output(QStringLiteral("plain.txt")));
}

TEST_P(LineBreakInCellRoad, ALineBreakInAConvertedCellIsRefusedNamingTheSheetsRowAndColumn)
{
    writeFile(QStringLiteral("c:\\data\\notes.txt"), excelLakeSurvey(true, true));
    convert(QStringLiteral("notes.txt"));

    EXPECT_EQ(screen().lblConverted->text(),
              "Was NOT converted. Row 3, column 6: The value holds a line break. No record was written."
              " The file c:\\marrowfen\\kovoutfiles\\notes.txt was not created.");
    EXPECT_EQ(convertedFolderEntries(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Roads, LineBreakInCellRoad, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "AttachedConfiguration" : "KovConfiguration");
                         });

// A file of station, date, pH and further columns up to the given count; its data rows hold these
// stations.
QByteArray surveyOfColumns(int columns, const QList<QByteArray>& stations = {"LK-01"})
{
    QByteArray sheet = "Station\tDate\tpH";
    for (int col = 4; col <= columns; ++col)
        sheet += "\tC" + QByteArray::number(col);
    sheet += "\r\n";
    for (const QByteArray& station : stations) {
        sheet += station + "\t06/14/2005\t7.2";
        for (int col = 4; col <= columns; ++col)
            sheet += "\t" + QByteArray::number(col);
        sheet += "\r\n";
    }
    return sheet;
}

// What the screen tells of a file of 53 columns.
const QString kThreeColumnsLeftOut = QStringLiteral("The file has more columns than the 50 a data grid holds: 3 "
                                                    "columns from column 51 (\"C51\") on were left out and are not "
                                                    "converted.");

TEST_F(ConvertRoad, ColumnsPastTheFiftiethAreToldWhenTheFileIsShownAndOnTheClosingPanel)
{
    writeFile(QStringLiteral("c:\\data\\wide.txt"), surveyOfColumns(53));
    viewFile(QStringLiteral("wide.txt"));
    EXPECT_EQ(screen().noticeText(), kThreeColumnsLeftOut);

    chooseKov();
    createOutputAndFillForStationDateAndResult();
    chooseFirstRowAndConvert();
    EXPECT_EQ(screen().lblConverted->text(), kConverted + QLatin1Char(' ') + kThreeColumnsLeftOut);
}

TEST_F(ConvertRoad, ARefusedConversionTellsTheColumnsLeftOutAsAConvertedOneDoes)
{
    writeFile(QStringLiteral("c:\\data\\wide.txt"), surveyOfColumns(53, {"LK-01", "LK~02"}));
    convertStationDateAndResultForKov(QStringLiteral("wide.txt"));

    const QString closing = screen().lblConverted->text();
    EXPECT_TRUE(closing.startsWith("Was NOT converted. Row 3, column 1: The value holds \"~\"")) << closing.toStdString();
    EXPECT_TRUE(closing.endsWith(QStringLiteral(" The file c:\\marrowfen\\kovoutfiles\\wide.txt was not created. ") + kThreeColumnsLeftOut))
        << closing.toStdString();
}

// The roads to "View File =>": the main window's file chooser, and the characteristic source
// screen's, which "No" to the characteristic set-up question leads back to.
enum class ViewRoad { MainWindow,
                      CharacteristicSource };

class LeftOutColumnsRoad : public ConvertRoad, public testing::WithParamInterface<ViewRoad> {
protected:
    frmCharSource& source() { return forms().frmCharSource(); }

    void viewOnRoad(const QString& name)
    {
        if (GetParam() == ViewRoad::MainWindow) {
            viewFile(name);
            return;
        }
        source().Dir1->setPath(QStringLiteral("c:\\data"));
        const auto found = source().lstImportFileBox->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        source().lstImportFileBox->setCurrentItem(found.first());
        emit source().lstImportFileBox->Click();
        click(source().cmdView);
        ASSERT_FALSE(screen().frameChar->isHidden());
    }

    // "No" to the screen's first question: back to the file chooser of the road.
    void answerNo() { click(GetParam() == ViewRoad::MainWindow ? screen().cmdNo : screen().cmdCharNo); }
};

TEST_P(LeftOutColumnsRoad, TheNoticeOfAWideFileGoesWhenANarrowerFileIsShown)
{
    writeFile(QStringLiteral("c:\\data\\wide.txt"), surveyOfColumns(53));
    writeFile(QStringLiteral("c:\\data\\narrow.txt"), surveyOfColumns(11));
    if (GetParam() == ViewRoad::CharacteristicSource) {
        setValue(forms().frmPreferencesSampleOption().chkChar, 1);
        source().openForNewSource();
    }
    viewOnRoad(QStringLiteral("wide.txt"));
    ASSERT_EQ(screen().noticeText(), kThreeColumnsLeftOut);
    answerNo();

    viewOnRoad(QStringLiteral("narrow.txt"));
    EXPECT_EQ(screen().noticeText(), "");
    EXPECT_TRUE(screen().lblNotice->isHidden());
    EXPECT_EQ(grid()->TextMatrix(0, 10), "C11");
    if (GetParam() == ViewRoad::MainWindow) {
        chooseKov();
        createOutputAndFillForStationDateAndResult();
        chooseFirstRowAndConvert();
        EXPECT_EQ(screen().lblConverted->text(), kConverted);
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, LeftOutColumnsRoad,
                         testing::Values(ViewRoad::MainWindow, ViewRoad::CharacteristicSource),
                         [](const testing::TestParamInfo<ViewRoad>& info) {
                             return std::string(info.param == ViewRoad::MainWindow ? "MainWindow"
                                                                                   : "CharacteristicSource");
                         });

TEST_F(ConvertRoad, ATabInsideAQuotedCellStaysInItsCellAndIsWritten)
{
    writeFile(QStringLiteral("c:\\data\\tab.txt"), "Station\tDate\tNotes\tpH\r\nLK-01\t06/14/2005\t\"wind\tNW\"\t7.2\r\n");
    viewFile(QStringLiteral("tab.txt"));
    chooseKov();
    createOutputAndFill(QString());
    assign(screen().cmdStation, 0);
    assign(screen().cmdDate, 1);
    assign(screen().cmdComments, 2);
    assign(screen().cmdResults, 3);
    chooseFirstRowAndConvert();

    EXPECT_EQ(screen().lblConverted->text(), kConverted);
    EXPECT_EQ(grid()->TextMatrix(1, 2), "wind\tNW");
    EXPECT_EQ(grid()->TextMatrix(1, 3), "7.2");
    const QByteArray written = output(QStringLiteral("tab.txt"));
    EXPECT_EQ(written.count("\r\n"), 1) << written.toStdString();
    EXPECT_TRUE(written.contains("~wind\tNW~")) << written.toStdString();
    EXPECT_TRUE(written.contains("~pH~")) << written.toStdString();
}

}  // namespace
