/*
 * Runs all gtest tests inside one QApplication, setting QT_QPA_PLATFORM to offscreen unless
 * already set, and passes the result to exitNowIfDatabaseWorkRuns before returning it.
 */
#include <QApplication>

#include "core/database/databasework.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Forms are driven without a screen.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    exitNowIfDatabaseWorkRuns(status);
    return status;
}
