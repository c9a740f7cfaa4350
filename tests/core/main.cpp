#include <QCoreApplication>

#include "core/database/databasework.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The core needs no window system; the application object gives its waits an event loop.
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    exitNowIfDatabaseWorkRuns(status);
    return status;
}
