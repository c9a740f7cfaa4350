/*
 * Checks that DrivePaths maps drive c onto the folder given to its constructor and drive z onto
 * the host's root, in both directions. Letters match in either case and backslashes become
 * slashes, while host paths outside the c folder come back under z.
 */
#include "core/files/drivepaths.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(DrivePaths, MapsDriveLettersOntoTheHost)
{
    QTemporaryDir root;
    const DrivePaths paths(root.path());
    struct Case {
        QString drivePath, host;
    };
    for (const Case& c : {Case{"c:\\", root.path()}, Case{"c:\\marrowfen", root.path() + "/marrowfen"},
                          Case{"C:\\marrowfen\\kovoutfiles\\new.txt", root.path() + "/marrowfen/kovoutfiles/new.txt"},
                          Case{"z:\\tmp", "/tmp"}, Case{"z:\\", "/"}})
        EXPECT_EQ(paths.toHost(c.drivePath), c.host) << c.drivePath.toStdString();
}

TEST(DrivePaths, TurnsHostPathsBackIntoDrivePaths)
{
    const DrivePaths paths("/data/drive_c");
    EXPECT_EQ(paths.toDrive("/data/drive_c"), "c:\\");
    EXPECT_EQ(paths.toDrive("/data/drive_c/marrowfen/a.txt"), "c:\\marrowfen\\a.txt");
    EXPECT_EQ(paths.toDrive("/home/ann/lake.txt"), "z:\\home\\ann\\lake.txt");
    EXPECT_EQ(joinDrivePath("c:\\", "x.txt"), "c:\\x.txt");
    EXPECT_EQ(joinDrivePath("c:\\data", "x.txt"), "c:\\data\\x.txt");
    EXPECT_EQ(driveFileName("c:\\data\\x.txt"), "x.txt");
}
