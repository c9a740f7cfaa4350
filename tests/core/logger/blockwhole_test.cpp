// A block appended to a logger output file or a portable batch file is there whole or not at all,
// whatever stops the writing: a full disk or a kill.

#include "core/logger/loggeroutput.h"
#include "support/childanswer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <random>

#include <sys/resource.h>

namespace {

const QByteArray headLines = "Organization ID,LAKEWTCH,\r\nInstallation ID,SONDE-NORTH,\r\nOP Log,south_2004.txt,\r\n";

// A block of the given number of records, each record's lines ending in its number.
CommaLines blockOf(int records)
{
    CommaLines block;
    block.bytes = "Char Group ID,SONDE1,\r\nRow ID,1,2,\r\n";
    for (int record = 0; record < records; ++record)
        block.bytes += "Record Date,01-23-2005,\r\nResult,000930,7.2," + QByteArray::number(record) + ",\r\n";
    block.bytes += "End\r\n";
    return block;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// How many whole blocks follow the head lines, or -1 when the file is anything else.
int wholeBlocksIn(const QByteArray& file, const QByteArray& block)
{
    if (!file.startsWith(headLines) || (file.size() - headLines.size()) % block.size() != 0)
        return -1;
    const int blocks = int((file.size() - headLines.size()) / block.size());
    return file == headLines + block.repeated(blocks) ? blocks : -1;
}

class WholeBlock : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        writeAll(output(), headLines);
    }

    QString output() const { return folder.filePath(QStringLiteral("tribs.txt")); }
    QStringList entries() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir folder;
};

TEST_F(WholeBlock, AFullDiskLeavesTheFileAsItWasAndSaysSo)
{
    const CommaLines block = blockOf(8000);  // about 330 KB
    ASSERT_GT(block.bytes.size(), 300 * 1024);
    const QString said = answerInChild(
        [&] {
            const WriteResult written = appendBlock(output(), block);
            return written.ok ? QStringLiteral("written") : written.error;
        },
        [] {
            // Past 200 KiB a write fails part-way, as on a full disk.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limited{};
            getrlimit(RLIMIT_FSIZE, &limited);
            limited.rlim_cur = 200 * 1024;
            return setrlimit(RLIMIT_FSIZE, &limited) == 0 ? QString() : QStringLiteral("child: no limit");
        });
    EXPECT_TRUE(said.startsWith(QStringLiteral("Could not write the file"))) << said.toStdString();
    EXPECT_EQ(readAll(output()), headLines);
    EXPECT_EQ(entries(), QStringList{"tribs.txt"});

    // With room again the next block follows the head lines directly.
    ASSERT_TRUE(appendBlock(output(), block).ok);
    EXPECT_EQ(readAll(output()), headLines + block.bytes);
}

// A child appends block after block and is killed at a random moment; the file then holds the head
// lines and whole blocks only, and the next append leaves nothing of the killed one behind.
TEST_F(WholeBlock, AKillLeavesOnlyWholeBlocks)
{
    const CommaLines block = blockOf(50000);  // about 2 MB: written in several parts
    std::random_device seed;
    const unsigned int seedValue = seed();
    SCOPED_TRACE(seedValue);
    std::mt19937 random(seedValue);
    std::uniform_int_distribution<int> delayUs(0, 40000);
    for (int kill = 0; kill < 6; ++kill) {
        writeAll(output(), headLines);
        const RepeatingChild appending = startRepeatingInChild([&](int) { return appendBlock(output(), block).ok; }, 8);
        ASSERT_GT(appending.pid, 0);
        const pid_t child = appending.pid;
        const bool appended = appending.firstStood;
        const int delay = delayUs(random);
        if (appended)
            ::usleep(useconds_t(delay));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(appended) << "the child's first append failed, status " << status;
        EXPECT_GE(wholeBlocksIn(readAll(output()), block.bytes), 1) << "killed after " << delay << " us";

        const int before = wholeBlocksIn(readAll(output()), block.bytes);
        ASSERT_TRUE(appendBlock(output(), block).ok);
        EXPECT_EQ(wholeBlocksIn(readAll(output()), block.bytes), before + 1);
        EXPECT_EQ(entries(), QStringList{"tribs.txt"});
    }
}

TEST_F(WholeBlock, AMissingFileStartsWithTheBlock)
{
    ASSERT_TRUE(QFile::remove(output()));
    const CommaLines block = blockOf(2);
    ASSERT_TRUE(appendBlock(output(), block).ok);
    EXPECT_EQ(readAll(output()), block.bytes);
}

}  // namespace
