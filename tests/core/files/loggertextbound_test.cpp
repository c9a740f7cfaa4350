// The logger reader reads regular files only, and no more text than a data grid holds: a UTF-16
// file can give half again as many bytes of text as it has, which its size does not show.

#include "core/files/datatext.h"
#include "support/childanswer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QString reasonOf(const QString& path)
{
    QString error;
    return readDataTextLines(path, &error) ? QStringLiteral("read") : error;
}

TEST(LoggerFileReader, RefusesAPipeAFolderAndADeviceWithoutWaiting)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pipe = folder.filePath(QStringLiteral("pipe.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& path : {pipe, folder.path(), QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(path.toStdString());
        // Opened for reading, a pipe without a writer would wait for ever: the child is given up on.
        const QString said = answerInChild([&] { return reasonOf(path); });
        EXPECT_EQ(said, QStringLiteral("Could not read the file \"%1\": it is not a regular file (a folder, a pipe or "
                                       "a device cannot be read).")
                            .arg(path));
    }
}

class LoweredBound : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    void TearDown() override { lowerLoggerTextBoundForTest(0); }

    // A UTF-16 file of lines of U+20AC, each three bytes of text for two of the file.
    QString utf16File(int lines, int euros)
    {
        const QString line = QString(euros, QChar(0x20AC)) + QStringLiteral("\r\n");
        QStringEncoder utf16(QStringConverter::Utf16LE);
        const QByteArray bytes = "\xFF\xFE" + QByteArray(utf16(line.repeated(lines)));
        const QString path = folder.filePath(QStringLiteral("euros.txt"));
        writeAll(path, bytes);
        return path;
    }

    QTemporaryDir folder;
};

TEST_F(LoweredBound, TextPastTheBoundIsRefusedThoughTheFilesSizeIsWithinIt)
{
    // 1000 lines of 100 euros: 204,002 bytes of file, 302,000 of text.
    const QString path = utf16File(1000, 100);
    ASSERT_EQ(QFileInfo(path).size(), 2 + 1000 * 204);
    const std::size_t text = 1000 * 302;

    lowerLoggerTextBoundForTest(text - 1);
    EXPECT_EQ(reasonOf(path), QStringLiteral("Could not read the file \"%1\": It is larger than the 4 GiB of text a "
                                             "data grid holds.")
                                  .arg(path));

    // Up to the bound, every line is read whole and in its place.
    lowerLoggerTextBoundForTest(text);
    QString error;
    const std::optional<DataTextLines> lines = readDataTextLines(path, &error);
    ASSERT_TRUE(lines) << error.toStdString();
    ASSERT_EQ(lines->count(), 1000);
    for (const int index : {0, 499, 999})
        EXPECT_EQ(lines->line(index), QString(100, QChar(0x20AC))) << index;
}

}  // namespace
