#pragma once

// Shared set-up for the details screen's tests: a drive with the installed lookup list files,
// the test database as the data source, the logon typed, a configuration's organization, and the
// translation table as the translation screen leaves it.

#include "characteristics/frmCharSource.h"
#include "characteristics/frmCharacteristicDetails.h"
#include "characteristics/frmCharacteristics.h"
#include "configuration/settingssteps.h"
#include "platform/flexgrid.h"

#include <QComboBox>
#include <QFile>
#include <QStringList>
#include <QTest>

#include <utility>

// A user's pick of an entry in a drop-down list.
inline void pickEntry(QComboBox& list, const QString& entry)
{
    const int at = list.findText(entry);
    ASSERT_GE(at, 0) << entry.toStdString();
    list.setCurrentIndex(at);
    emit list.activated(at);
}

class DetailsRoad : public SettingsSteps {
protected:
    void SetUp() override
    {
        SettingsSteps::SetUp();
        for (const char* list : listFiles) {
            QFile file(QStringLiteral(MARROWFEN_RESOURCES "/") + QLatin1String(list));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << list;
            writeFile(QStringLiteral("c:\\marrowfen\\") + QLatin1String(list), file.readAll());
        }
    }

    static constexpr const char* listFiles[] = {"samplefraction.txt", "statistictype.txt", "duration.txt",
                                                "temperature.txt"};

    frmCharacteristicDetails& details() { return forms().frmCharacteristicDetails(); }
    frmCharacteristics& translation() { return forms().frmCharacteristics(); }
    MSFlexGrid& grid() { return *details().MSFlexDetails; }

    // The translation table: each name as found in the data file and the accepted Vantir name (empty: untranslated).
    void translate(const QList<std::pair<QString, QString>>& names)
    {
        MSFlexGrid& table = *translation().MSFlexChar;
        table.setRows(0);
        table.setRows(int(names.size()));
        for (int i = 0; i < names.size(); ++i) {
            table.setTextMatrix(i, 0, names.at(i).first);
            table.setTextMatrix(i, 1, names.at(i).second);
        }
    }

    // The road's state when the translation screen's Next is pressed: a new source file loaded,
    // the configuration's organization known, the translation screen shown.
    void readyForNext(const QString& organization = QStringLiteral("LAKEWTCH"))
    {
        logOn();
        setValue(forms().frmCharSource().chkNew, 1);
        chooser().lblOrganization->setText(organization);
        translation().show();
    }

    void next() { QTest::mouseClick(translation().cmdNext, Qt::LeftButton); }

    // Three characteristics, the last one untranslated, on a built details screen.
    void buildThree()
    {
        readyForNext();
        translate({{"pH", "pH"}, {"Temp", "Temperature, water"}, {"DO", ""}});
        next();
        ASSERT_FALSE(details().isHidden()) << translation().noticeText().toStdString();
    }

    // A user's click on a cell of a flex grid.
    static void clickCell(MSFlexGrid& grid, int row, int col)
    {
        grid.setRow(row);
        grid.setCol(col);
        emit grid.Click();
    }

    static QStringList items(const QComboBox& list)
    {
        QStringList all;
        for (int i = 0; i < list.count(); ++i)
            all << list.itemText(i);
        return all;
    }

    // A column's cells of every data row, row 1 on.
    static QStringList cells(const MSFlexGrid& grid, int col)
    {
        QStringList all;
        for (int row = 1; row < grid.Rows(); ++row)
            all << grid.TextMatrix(row, col);
        return all;
    }
};
