#pragma once

#include "flow/forms.h"

#include <QDir>
#include <QFile>
#include "support/temporaryfolder.h"

#include <gtest/gtest.h>

#include <memory>

// A drive c: of its own in a temporary folder, with the working folder
// c:\marrowfen in it, and a form registry over it.
class DriveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("marrowfen")));
    }

    Forms& forms()
    {
        if (!registry)
            registry = std::make_unique<Forms>(root.path(), dataSource);
        return *registry;
    }

    // Host path of a drive-letter path on this drive.
    QString host(const QString& drivePath) const { return DrivePaths(root.path()).toHost(drivePath); }

    // Writes raw bytes to a drive-letter path, creating its folder.
    void writeFile(const QString& drivePath, const QByteArray& bytes) const
    {
        const QString path = host(drivePath);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readFile(const QString& drivePath) const
    {
        QFile file(host(drivePath));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TemporaryFolder root;
    QString dataSource = QStringLiteral("vantir");
    std::unique_ptr<Forms> registry;
};
