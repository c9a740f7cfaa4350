#pragma once

// Shared set-up for the configuration chooser's tests: Defaults and characteristic details
// files on the test drive, the chooser opened as the Files menu opens it, and picks in its list.

#include "configuration/settingssteps.h"
#include "flow/configurationeditorreset.h"
#include "platform/filelists.h"
#include "platform/flexgrid.h"

#include <QDir>
#include <QFile>
#include <QStringList>

class ChooserTest : public SettingsSteps {
protected:
    void SetUp() override
    {
        SettingsSteps::SetUp();
        ASSERT_TRUE(QDir().mkpath(host(preferences)));
    }

    static inline const QString preferences = QStringLiteral("c:\\marrowfen\\preferences\\");
    static inline const QString characteristics = QStringLiteral("c:\\marrowfen\\characteristics\\");

    // A fixture file of tests/fixtures/configuration/chooser.
    static QByteArray fixture(const QString& name)
    {
        QFile file(QStringLiteral(MARROWFEN_FIXTURES "/configuration/chooser/") + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Lines of a file as the program writes them (CR LF).
    static QByteArray crlf(const QStringList& lines)
    {
        QByteArray bytes;
        for (const QString& line : lines)
            bytes += line.toLatin1() + "\r\n";
        return bytes;
    }

    // One Defaults file line: the key padded to 19 blanks, "=", the value.
    static QString defaultsLine(const QString& key, const QString& value)
    {
        return key.leftJustified(19, u' ') + u'=' + value;
    }

    void writeDefaults(const QString& fileName, const QByteArray& bytes) { writeFile(preferences + fileName, bytes); }
    void writeDetails(const QString& fileName, const QByteArray& bytes) { writeFile(characteristics + fileName, bytes); }
    bool defaultsExists(const QString& fileName) const { return QFile::exists(host(preferences + fileName)); }

    // The Files menu's "Create/View/Delete Configuration Files".
    void openFromFilesMenu() { ResetConfigurationEditor(forms()); }

    // A user's click on an entry of the configuration list.
    void pick(const QString& fileName)
    {
        FileListBox* list = chooser().filePreferences;
        const auto found = list->findItems(fileName, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << fileName.toStdString();
        list->setCurrentItem(found.first());
        emit list->itemClicked(found.first());
    }

    // The configuration menu, "View or Edit", and a pick of the file.
    void viewFromFilesMenu(const QString& fileName)
    {
        openFromFilesMenu();
        chooser().filePreferences->Refresh();
        chooser().optMarrowfenEdit->click();
        pick(fileName);
    }

    static QStringList entries(const QListWidget& list)
    {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts << list.item(i)->text();
        return texts;
    }

    // Every cell of a grid row.
    static QStringList gridRow(const MSFlexGrid& grid, int row)
    {
        QStringList cells;
        for (int col = 0; col < grid.Cols(); ++col)
            cells << grid.TextMatrix(row, col);
        return cells;
    }
};
