/*
 * Checks the host file helpers against a temporary folder filled through raw POSIX calls, so names
 * that are not valid UTF-8 reach the disk unchanged. listRegularFiles must list only regular files
 * matching a wildcard, with their names shown as text and their exact bytes in hostPath.
 * travelsAsText decides per listed file. ReadableFile and checkRegularFile accept plain files and
 * links to them, and refuse pipes, a folder and missing paths with a reason.
 */
#include "core/files/hostfiles.h"

#include "support/temporaryfolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Inside this void helper, an ASSERT failure ends only the helper. The test goes on and reports
// the failure.
void writeRaw(const QByteArray& path, const QByteArray& bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path.constData();
    // A short write fails the assertion, as does an error result of -1.
    ASSERT_EQ(::write(fd, bytes.constData(), bytes.size()), bytes.size());
    ::close(fd);
}
}  // namespace

TEST(HostFiles, ListsRegularFilesByTheirOwnBytesWithNamesAsShown)
{
    TemporaryFolder root;
    const QByteArray folder = QFile::encodeName(root.path());
    writeRaw(folder + "/b\\c.txt", "x");
    // Its bytes are not valid UTF-8, yet hostPath must give them back exactly.
    writeRaw(folder + "/\xe9t\xe9.TXT", "x");
    writeRaw(folder + "/a.txt.bak", "x");
    writeRaw(folder + "/notes.doc", "x");
    writeRaw(folder + "/.hidden.txt", "x");
    // A fifo and a folder both match the pattern; they show that only regular files are listed.
    ASSERT_EQ(::mkfifo((folder + "/pipe.txt").constData(), 0644), 0);
    ASSERT_TRUE(QDir(root.path()).mkdir("folder.txt"));

    const QList<ListedFile> listed = listRegularFiles(folder, QStringLiteral("*.txt*"));
    QStringList names;
    for (const ListedFile& file : listed)
        names << file.name;
    // The hidden file is listed. Matching ignores case, as été.TXT shows, and notes.doc is left
    // out.
    EXPECT_EQ(names, QStringList({".hidden.txt", "a.txt.bak", "b\\c.txt", "été.TXT"}));
    ASSERT_EQ(listed.size(), 4);
    EXPECT_EQ(listed.at(2).hostPath, folder + "/b\\c.txt");
    EXPECT_EQ(listed.at(3).hostPath, folder + "/\xe9t\xe9.TXT");
    // a.txt.bak travels as text; the name holding a backslash and the non-UTF-8 name do not.
    EXPECT_TRUE(travelsAsText(listed.at(1)));
    EXPECT_FALSE(travelsAsText(listed.at(2)));
    EXPECT_FALSE(travelsAsText(listed.at(3)));
}

TEST(HostFiles, OnlyARegularFileIsReadable)
{
    TemporaryFolder root;
    const QByteArray folder = QFile::encodeName(root.path());
    writeRaw(folder + "/plain.txt", "plain");
    writeRaw(folder + "/lac\xe9.txt", "latin");
    ASSERT_EQ(::mkfifo((folder + "/pipe.txt").constData(), 0644), 0);
    // A relative target is resolved against the link's own folder.
    ASSERT_EQ(::symlink("plain.txt", (folder + "/link.txt").constData()), 0);

    struct Case {
        QByteArray name;
        // A non-empty reason must appear inside the refusal's error text.
        QByteArray content;  // empty: refused
        const char* reason;
    };
    for (const Case& c : {Case{"plain.txt", "plain", ""}, Case{"lac\xe9.txt", "latin", ""},
                          Case{"link.txt", "plain", ""}, Case{"pipe.txt", "", "not a regular file"},
                          Case{"", "", "not a regular file"}, Case{"gone.txt", "", "No such file"}}) {
        SCOPED_TRACE(c.name.constData());
        const ReadableFile file(folder + '/' + c.name);
        EXPECT_EQ(file.ok(), !c.content.isEmpty());
        if (file.ok()) {
            // Opening path() proves it reaches the file's bytes; for the link, those are the
            // target's.
            QFile reader(file.path());
            ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
            EXPECT_EQ(reader.readAll(), c.content);
        } else {
            EXPECT_TRUE(file.error().contains(QLatin1String(c.reason))) << file.error().toStdString();
        }
    }
    QString error;
    EXPECT_FALSE(checkRegularFile(QString::fromUtf8(folder + "/pipe.txt"), &error));
    EXPECT_TRUE(error.contains("not a regular file"));
    EXPECT_TRUE(checkRegularFile(QString::fromUtf8(folder + "/plain.txt"), &error));
}
