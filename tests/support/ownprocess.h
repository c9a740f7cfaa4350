#pragma once

// The driver manager reads its ini files once a process, so a test that sets up ini files of its
// own runs its body in a child process: the test program again, running that one test alone.

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include "support/testlimit.h"

#include <csignal>

#include <sys/prctl.h>

namespace ownprocess {

inline constexpr char runningTest[] = "MARROWFEN_TEST_IN_ITS_OWN_PROCESS";

inline QString currentTest()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return QString::fromUtf8(info->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(info->name());
}

}  // namespace ownprocess

// False in the child process that runs the current test alone. Anywhere else it runs the test in
// such a child, fails when the child fails or outlasts the test's limit (showing what it printed)
// and returns true, so that the caller returns at once. The child's own waits end within the
// time left to this one.
inline bool ranInItsOwnProcess()
{
    const QString test = ownprocess::currentTest();
    if (qEnvironmentVariable(ownprocess::runningTest) == test)
        return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(ownprocess::runningTest), test);
    const int waitMs = waitLeftMs();
    environment.insert(QLatin1String(testlimit::variable), QString::number(std::max(waitMs / 1000, 1)));
    QProcess child;
    // Ended with this process, should CTest end it.
    child.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    child.setProcessEnvironment(environment);
    // The logon makes the working folder current, and a test removes its folder afterwards.
    child.setWorkingDirectory(QCoreApplication::applicationDirPath());
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + test});
    const bool finished = child.waitForFinished(waitMs);
    if (!finished)
        child.kill();
    child.waitForFinished();
    const std::string output = child.readAll().toStdString();
    EXPECT_TRUE(finished) << "the test's own process did not end within " << waitMs / 1000 << " s:\n"
                          << output;
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    return true;
}
