#include "characteristics/frmCharSource.h"
#include "configuration/frmPreferences.h"
#include "conversion/frmImportFileDisplay.h"
#include "logger/frmDataLoggerResults.h"
#include "mainwindow/frmStart.h"
#include "platform/filelists.h"
#include "platform/flexgrid.h"
#include "platform/textlineslist.h"
#include "support/drive.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

// Files whose host names the drive-letter text cannot carry back (a backslash, bytes that are
// not UTF-8), and listed files that are no longer regular files: every screen that lists files
// acts on the very file it shows, or refuses with a notice.
class ListedFiles : public DriveTest {
protected:
    // Writes bytes to a host file named by raw bytes inside a drive-letter folder.
    void writeRawName(const QString& folder, const QByteArray& name, const QByteArray& bytes) const
    {
        QDir().mkpath(host(folder));
        const QByteArray path = QFile::encodeName(host(folder)) + '/' + name;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0) << path.constData();
        ASSERT_EQ(::write(fd, bytes.constData(), bytes.size()), bytes.size());
        ::close(fd);
    }

    bool rawNameExists(const QString& folder, const QByteArray& name) const
    {
        struct stat info {};
        return ::stat((QFile::encodeName(host(folder)) + '/' + name).constData(), &info) == 0;
    }

    // Replaces a file by a FIFO of the same name.
    void makeFifo(const QString& drivePath) const
    {
        const QByteArray path = QFile::encodeName(host(drivePath));
        ::unlink(path.constData());
        ASSERT_EQ(::mkfifo(path.constData(), 0644), 0);
    }

    static QStringList entries(const QListWidget& list)
    {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts << list.item(i)->text();
        return texts;
    }

    static void clickEntry(FileListBox& list, int row)
    {
        QListWidgetItem* entry = list.item(row);
        ASSERT_NE(entry, nullptr);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(entry).center());
    }

    static int rowOf(const FileListBox& list, const QString& name)
    {
        const auto found = list.findItems(name, Qt::MatchExactly);
        return found.size() == 1 ? list.row(found.first()) : -1;
    }

    // Clicks the button. Until the click returns, a writer lets go of any reader that waits on the
    // FIFO (opening it for writing succeeds only once a reader has it open), so the test ends either way.
    void clickBesideFifo(QPushButton* button, const QString& fifo)
    {
        std::atomic<bool> clicked = false;
        std::thread release([&clicked, path = QFile::encodeName(host(fifo))] {
            while (!clicked) {
                const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        button->click();
        clicked = true;
        release.join();
    }

    frmStart& start() { return forms().frmStart(); }
    frmImportFileDisplay& conversion() { return forms().frmImportFileDisplay(); }

    void openChooserAt(const QString& folder)
    {
        start().mnuImport->trigger();
        start().show();
        start().Dir1->setPath(folder);
        start().lstImportFileBox->show();
    }

    // The first cell of the data grid after choosing the entry in the given row and viewing it.
    QString viewedFromRow(int row)
    {
        openChooserAt(QStringLiteral("c:\\data"));
        clickEntry(*start().lstImportFileBox, row);
        start().cmdView->click();
        return conversion().MSFlexVantirIN->Rows() > 0 ? conversion().MSFlexVantirIN->TextMatrix(0, 0) : QString();
    }
};

TEST_F(ListedFiles, ANameHoldingABackslashIsViewedAsItself)
{
    writeFile(QStringLiteral("c:\\data\\sub\\chosen.txt"), "other file\r\n");
    writeRawName(QStringLiteral("c:\\data"), "sub\\chosen.txt", "shown file\r\n");
    openChooserAt(QStringLiteral("c:\\data"));
    EXPECT_EQ(entries(*start().lstImportFileBox), QStringList{"sub\\chosen.txt"});

    EXPECT_EQ(viewedFromRow(0), "shown file");
    EXPECT_EQ(conversion().lblSelectedFile->text(), "c:\\data\\sub\\chosen.txt");
}

TEST_F(ListedFiles, NamesThatAreNotUtf8AreListedAsWindows1252AndViewedAsThemselves)
{
    // Two names shown alike: Latin-1 bytes and their UTF-8 twin. Each entry loads its own file.
    writeRawName(QStringLiteral("c:\\data"), "lac\xe9.txt", "latin\r\n");
    writeRawName(QStringLiteral("c:\\data"), "lac\xc3\xa9.txt", "utf8\r\n");
    openChooserAt(QStringLiteral("c:\\data"));
    EXPECT_EQ(entries(*start().lstImportFileBox), QStringList({"lacé.txt", "lacé.txt"}));

    QStringList loaded;
    for (int row = 0; row < 2; ++row)
        loaded << viewedFromRow(row);
    loaded.sort();
    EXPECT_EQ(loaded, QStringList({"latin", "utf8"}));
}

TEST_F(ListedFiles, AListedDataFileReplacedByAFifoIsRefusedWithANotice)
{
    writeFile(QStringLiteral("c:\\data\\lake.txt"), "Station\r\n");
    openChooserAt(QStringLiteral("c:\\data"));
    clickEntry(*start().lstImportFileBox, rowOf(*start().lstImportFileBox, "lake.txt"));
    makeFifo(QStringLiteral("c:\\data\\lake.txt"));

    clickBesideFifo(start().cmdView, QStringLiteral("c:\\data\\lake.txt"));

    EXPECT_FALSE(start().isHidden());
    EXPECT_TRUE(conversion().isHidden());
    EXPECT_TRUE(start().noticeText().contains("c:\\data\\lake.txt")) << start().noticeText().toStdString();
    EXPECT_TRUE(start().noticeText().contains("not a regular file")) << start().noticeText().toStdString();
}

TEST_F(ListedFiles, TheCharacteristicSourceScreenReadsTheListedFileOrRefusesAFifo)
{
    writeFile(QStringLiteral("c:\\data\\sub\\chosen.txt"), "other\r\n");
    writeRawName(QStringLiteral("c:\\data"), "sub\\chosen.txt", "shown\r\n");
    writeFile(QStringLiteral("c:\\data\\pipe.txt"), "x\r\n");
    frmCharSource& source = forms().frmCharSource();
    source.show();
    source.frameFiles->show();
    source.lstImportFileBox->show();
    source.Dir1->setPath(QStringLiteral("c:\\data"));

    clickEntry(*source.lstImportFileBox, rowOf(*source.lstImportFileBox, "sub\\chosen.txt"));
    source.cmdView->click();
    ASSERT_GT(conversion().MSFlexVantirIN->Rows(), 0);
    EXPECT_EQ(conversion().MSFlexVantirIN->TextMatrix(0, 0), "shown");

    source.show();
    clickEntry(*source.lstImportFileBox, rowOf(*source.lstImportFileBox, "pipe.txt"));
    makeFifo(QStringLiteral("c:\\data\\pipe.txt"));
    clickBesideFifo(source.cmdView, QStringLiteral("c:\\data\\pipe.txt"));
    EXPECT_TRUE(conversion().noticeText().contains("not a regular file")) << conversion().noticeText().toStdString();
}

TEST_F(ListedFiles, TheLoggerScreenDisplaysTheListedFileOrRefusesAFifo)
{
    writeFile(QStringLiteral("c:\\logs\\sub\\sonde.txt"), "other\r\n");
    writeRawName(QStringLiteral("c:\\logs"), "sub\\sonde.txt", "shown\r\n");
    writeFile(QStringLiteral("c:\\logs\\pipe.txt"), "x\r\n");
    ASSERT_TRUE(QDir().mkpath(host(QStringLiteral("c:\\marrowfen\\logoutfiles"))));
    frmDataLoggerResults& results = forms().frmDataLoggerResults();
    results.show();
    results.dirLoggerFile->setPath(QStringLiteral("c:\\logs"));

    clickEntry(*results.fileLogger, rowOf(*results.fileLogger, "sub\\sonde.txt"));
    results.cmdView->click();
    ASSERT_EQ(results.lstLoggerFile->count(), 1);
    EXPECT_EQ(results.lstLoggerFile->List(0), "shown");

    clickEntry(*results.fileLogger, rowOf(*results.fileLogger, "pipe.txt"));
    makeFifo(QStringLiteral("c:\\logs\\pipe.txt"));
    clickBesideFifo(results.cmdView, QStringLiteral("c:\\logs\\pipe.txt"));
    EXPECT_TRUE(results.noticeText().contains("not a regular file")) << results.noticeText().toStdString();

    // Convert, still offered for the file displayed before, reads the chosen one and refuses too.
    results.clearNotice();
    results.cmdConvert->click();
    EXPECT_TRUE(results.noticeText().contains("not a regular file")) << results.noticeText().toStdString();
    EXPECT_FALSE(QFile::exists(host(QStringLiteral("c:\\marrowfen\\logoutfiles\\pipe.txt"))));
}

TEST_F(ListedFiles, DeletingAConvertedFileDeletesTheOneShown)
{
    struct Case {
        QByteArray shownName;  // host bytes of the entry picked
        QString shown;         // as the list shows it
        QByteArray twin;       // the file beside it, named alike
    };
    const QString kovOut = QStringLiteral("c:\\marrowfen\\kovoutfiles");
    for (const Case& c : {Case{"old\\keep.txt", "old\\keep.txt", "keep.txt"},
                          Case{"ke\xe9p.txt", "keép.txt", "ke\xc3\xa9p.txt"}}) {
        SCOPED_TRACE(c.shown.toStdString());
        writeRawName(kovOut, c.twin, "stays\r\n");
        writeRawName(kovOut, c.shownName, "goes\r\n");
        frmImportFileDisplay& screen = conversion();
        screen.show();
        screen.frameOutputFile->show();
        screen.fileConvertedFiles->Refresh();
        const QStringList listed = entries(*screen.fileConvertedFiles);
        ASSERT_EQ(listed.count(c.shown), c.shown == QString::fromUtf8(c.twin) ? 2 : 1);

        clickEntry(*screen.fileConvertedFiles, static_cast<int>(listed.indexOf(c.shown)));
        EXPECT_EQ(screen.lblDeletedFile->text(), "c:\\Marrowfen\\kovoutfiles\\" + c.shown);
        screen.cmdExistingFileDelete->click();
        screen.cmdKillYes->click();

        // Exactly one file goes; where the two are told apart by their names, the picked one.
        EXPECT_NE(rawNameExists(kovOut, c.shownName), rawNameExists(kovOut, c.twin));
        if (c.shown != QString::fromUtf8(c.twin)) {
            EXPECT_TRUE(rawNameExists(kovOut, c.twin));
        }
        EXPECT_EQ(entries(*screen.fileConvertedFiles).count(c.shown), listed.count(c.shown) - 1);
        for (const QByteArray& name : {c.shownName, c.twin})
            ::unlink((QFile::encodeName(host(kovOut)) + '/' + name).constData());
    }
}

TEST_F(ListedFiles, TheConfigurationChooserSaysWhyAFileIsNotListed)
{
    // A configuration's name is carried into three folders, so only names that travel are offered.
    const QString preferences = QStringLiteral("c:\\marrowfen\\preferences");
    writeRawName(preferences, "Lake.txt", "");
    writeRawName(preferences, "old\\Lake.txt", "");
    writeRawName(preferences, "Lak\xe9.txt", "");
    frmPreferences& chooser = forms().frmPreferences();
    chooser.filePreferences->Refresh();
    EXPECT_EQ(entries(*chooser.filePreferences), QStringList{"Lake.txt"});
    EXPECT_TRUE(chooser.noticeText().contains("2 files are not listed")) << chooser.noticeText().toStdString();
}
