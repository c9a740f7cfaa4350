// Every logger output named after a user's file lands in the output folder under exactly that
// name, or is refused before anything is written, the notice naming the file as the list shows it.
// A name may hold what the host allows: a backslash, "..", blanks at either end, a colon, a line
// feed, 255 bytes, a byte that is no UTF-8.

#include "logger/frmDataLoggerResults.h"
#include "logger/frmLogger.h"
#include "logger/frmLoggerResults.h"
#include "logger/loggerroad.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <map>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Files = std::map<QByteArray, QByteArray>;

// Every file under the folder, by its path's own bytes, with its bytes.
void collectFiles(const QByteArray& folder, Files& files)
{
    DIR* entries = ::opendir(folder.constData());
    if (!entries)
        return;
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray path = folder + '/' + name;
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0)
            continue;
        if (S_ISDIR(info.st_mode)) {
            collectFiles(path, files);
            continue;
        }
        QByteArray bytes;
        if (const int file = ::open(path.constData(), O_RDONLY | O_NONBLOCK); file >= 0) {
            char part[65536];
            for (ssize_t got; (got = ::read(file, part, sizeof part)) > 0;)
                bytes.append(part, got);
            ::close(file);
        }
        files[path] = bytes;
    }
    ::closedir(entries);
}

// The files that differ between two looks at a folder: added, changed or gone.
QList<QByteArray> differing(const Files& before, const Files& after)
{
    QList<QByteArray> paths;
    for (const auto& [path, bytes] : after) {
        const auto was = before.find(path);
        if (was == before.end() || was->second != bytes)
            paths << path;
    }
    for (const auto& [path, bytes] : before) {
        if (!after.contains(path))
            paths << path;
    }
    return paths;
}

struct NamedFile {
    const char* what;
    QByteArray hostName;  // the file's name as the host holds it
    bool kept;            // its output takes the name; else refused
    bool keptAsShown;     // where only the shown name is known (the main window's data file)
};

const QList<NamedFile> namedFiles = {
    {"backslash up to a configuration", "..\\preferences\\Lake.txt", false, false},
    {"backslash up two folders", "..\\..\\marrowfen\\preferences\\Pond.txt", false, false},
    {"backslash into a subfolder", "sub\\sonde.txt", false, false},
    {"two dots", "..sonde.txt", false, false},
    {"line feed", "line\nfeed.txt", false, false},
    // Shown as "café.txt": the output would not have the file's own name.
    {"Windows-1252 byte", "caf\xE9.txt", false, true},
    {"leading blank", " lead.txt", true, true},
    {"trailing blank", "trail.txt ", true, true},
    {"colon", "a:b.txt", true, true},
    {"255 bytes", QByteArray(251, 'x') + ".txt", true, true},
};

class OutputNamedAfterAFile : public LoggerRoad {
protected:
    void SetUp() override
    {
        LoggerRoad::SetUp();
        for (const char* folder : {"c:\\marrowfen\\logoutfiles", "c:\\marrowfen\\logs", "c:\\marrowfen\\preferences",
                                   "c:\\marrowfen\\logoutfiles\\sub"})
            makeFolder(QString::fromLatin1(folder));
        writeFile(QStringLiteral("c:\\marrowfen\\preferences\\Lake.txt"), "the configuration's own\r\n");
        writeFile(QStringLiteral("c:\\marrowfen\\logoutfiles\\lead.txt"), "lead.txt's own output\r\n");
        writeFile(QStringLiteral("c:\\marrowfen\\logoutfiles\\trail.txt"), "trail.txt's own output\r\n");
    }

    Files drive() const
    {
        Files files;
        collectFiles(QFile::encodeName(root.path()), files);
        return files;
    }

    QByteArray outputHostPath(const QByteArray& name) const
    {
        return QFile::encodeName(host(QStringLiteral("c:\\marrowfen\\logoutfiles"))) + '/' + name;
    }

    // What a file of that name is listed as.
    static QString shownName(const QByteArray& hostName) { return decodeUtf8OrWindows1252(hostName); }
};

TEST_F(OutputNamedAfterAFile, TheResultsScreenWritesItsOutputUnderTheNameOrNothing)
{
    frmDataLoggerResults& results = forms().frmDataLoggerResults();
    const QByteArray logs = QFile::encodeName(host(QStringLiteral("c:\\marrowfen\\logs")));
    for (const NamedFile& c : namedFiles) {
        SCOPED_TRACE(c.what);
        const QByteArray loggerPath = logs + '/' + c.hostName;
        const int file = ::open(loggerPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(file, 0);
        ASSERT_EQ(::write(file, "10/5/2005\t13:05\t7.2\r\n", 21), 21);
        ::close(file);
        results.dirLoggerFile->setPath(QStringLiteral("c:\\marrowfen\\logs"));
        results.fileLogger->Refresh();
        clickFile(*results.fileLogger, shownName(c.hostName));
        QTest::mouseClick(results.cmdView, Qt::LeftButton);
        ASSERT_EQ(results.lstLoggerFile->count(), 1) << results.noticeText().toStdString();

        const Files before = drive();
        QTest::mouseClick(results.cmdConvert, Qt::LeftButton);
        const QList<QByteArray> changed = differing(before, drive());
        if (c.kept) {
            EXPECT_EQ(results.noticeText(), "");
            ASSERT_EQ(changed, QList<QByteArray>{outputHostPath(c.hostName)});
            EXPECT_TRUE(drive().at(changed.first()).startsWith("Organization ID,"));
            EXPECT_EQ(results.lblSelectedFileConverted->text(),
                      QStringLiteral("c:\\marrowfen\\logoutfiles\\") + shownName(c.hostName));
        } else {
            EXPECT_EQ(changed, QList<QByteArray>());
            EXPECT_TRUE(results.noticeText().startsWith(QStringLiteral("No logger output file can be named after the "
                                                                       "file c:\\marrowfen\\logs\\")
                                                        + shownName(c.hostName) + QStringLiteral(": ")))
                << results.noticeText().toStdString();
            EXPECT_TRUE(results.frameEnterMoreData->isHidden());
        }
        ASSERT_EQ(::unlink(loggerPath.constData()), 0);
    }
}

class SecondRoadNames : public OutputNamedAfterAFile {
protected:
    frmLogger& logger() { return forms().frmLogger(); }
    frmLoggerResults& groups() { return forms().frmLoggerResults(); }

    // Yes, and the organization, installation and operating period chosen, for the data file name.
    void choosePeriod(const QString& dataFileName)
    {
        writeFile(QStringLiteral("c:\\marrowfen\\logs\\flow.txt"), "12305\t0930\t7.2\r\n");
        forms().frmStart().lblSelectedFile->setText(dataFileName);
        logger().lblSelectedFile->setText(QStringLiteral("c:\\marrowfen\\logs\\flow.txt"));
        logger().show();
        QTest::mouseClick(logger().cmdYes, Qt::LeftButton);
        clickRow(*logger().MSHFlexOrganization, 0, QStringLiteral("LAKEWTCH"));
        clickRow(*logger().MSHFlexADL, 0, QStringLiteral("SONDE-NORTH"));
        clickRow(*logger().MSHFlexLogFile, 0, QStringLiteral("south_2004.txt"));
    }
};

TEST_F(SecondRoadNames, ContinueAndConvertWriteUnderTheDataFilesNameOrNothing)
{
    REQUIRE_TEST_DATABASE();
    logOn();
    for (const NamedFile& c : namedFiles) {
        SCOPED_TRACE(c.what);
        const QString name = shownName(c.hostName);
        choosePeriod(name);
        Files before = drive();
        QTest::mouseClick(logger().cmdContinue, Qt::LeftButton);
        QList<QByteArray> changed = differing(before, drive());
        if (!c.keptAsShown) {
            EXPECT_EQ(changed, QList<QByteArray>());
            EXPECT_TRUE(logger().noticeText().startsWith(
                QStringLiteral("No logger output file can be named after the data file ") + name + QStringLiteral(": ")))
                << logger().noticeText().toStdString();
            EXPECT_FALSE(logger().isHidden());
            logger().cmdBack->click();
            continue;
        }
        const QByteArray output = outputHostPath(QFile::encodeName(name));
        ASSERT_EQ(changed, QList<QByteArray>{output}) << logger().noticeText().toStdString();
        clickRow(*groups().MSHFlexCharGroup, 0, QStringLiteral("SONDE1"));
        before = drive();
        QTest::mouseClick(groups().cmdConvert, Qt::LeftButton);
        changed = differing(before, drive());
        EXPECT_EQ(changed, QList<QByteArray>{output}) << groups().noticeText().toStdString();
        EXPECT_TRUE(drive().at(output).endsWith("End\r\n"));
        groups().mnuExit->trigger();
        logger().cmdBack->click();
        QFile::remove(QFile::decodeName(output));
    }
}

// A name that cannot name an output, met at Convert (the main window's file changed after
// Continue), writes nothing either.
TEST_F(SecondRoadNames, ConvertRefusesANameThatLeavesTheFolder)
{
    REQUIRE_TEST_DATABASE();
    logOn();
    choosePeriod(QStringLiteral("tribs.txt"));
    QTest::mouseClick(logger().cmdContinue, Qt::LeftButton);
    clickRow(*groups().MSHFlexCharGroup, 0, QStringLiteral("SONDE1"));
    forms().frmStart().lblSelectedFile->setText(QStringLiteral("..\\preferences\\Lake.txt"));
    const Files before = drive();
    QTest::mouseClick(groups().cmdConvert, Qt::LeftButton);
    EXPECT_EQ(differing(before, drive()), QList<QByteArray>());
    EXPECT_TRUE(groups().noticeText().startsWith(
        QStringLiteral("No logger output file can be named after the data file ..\\preferences\\Lake.txt: ")))
        << groups().noticeText().toStdString();
    EXPECT_TRUE(groups().frameConverted->isHidden());
}

// The second road's Yes reads only a regular file, refusing anything else as the results screen
// does, in its words, and without waiting on a pipe.
TEST_F(SecondRoadNames, YesRefusesAPipeAFolderAndADevice)
{
    const QString pipe = QStringLiteral("c:\\marrowfen\\logs\\pipe.txt");
    const QByteArray pipeHost = QFile::encodeName(host(pipe));
    ASSERT_EQ(::mkfifo(pipeHost.constData(), 0600), 0);
    // A writer of one line waits for a reader, so that a Yes that opens the pipe reads it and ends.
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        const int end = ::open(pipeHost.constData(), O_WRONLY);
        ::_exit(end >= 0 && ::write(end, "12305\t0930\t7.2\r\n", 16) == 16 ? 0 : 3);
    }
    for (const QString& path : {pipe, QStringLiteral("c:\\marrowfen\\logs"), QStringLiteral("z:\\dev\\null")}) {
        SCOPED_TRACE(path.toStdString());
        logger().lblSelectedFile->setText(path);
        QTest::mouseClick(logger().cmdYes, Qt::LeftButton);
        EXPECT_EQ(logger().noticeText(), QStringLiteral("The file %1 could not be read: it is not a regular file (a "
                                                        "folder, a pipe or a device cannot be read).")
                                             .arg(path));
        EXPECT_FALSE(logger().frameImport->isHidden());
        EXPECT_TRUE(logger().frameDetails->isHidden());
    }
    // A writer still waiting is let go.
    const int reader = ::open(pipeHost.constData(), O_RDONLY | O_NONBLOCK);
    int status = 0;
    ::waitpid(writer, &status, 0);
    if (reader >= 0)
        ::close(reader);
}

}  // namespace
