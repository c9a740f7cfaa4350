#pragma once

// Shared set-up for the two translation screens' tests: a drive of its own, the test database
// as the data source, and the user's picks on a screen's table and matches list.

#include "characteristics/translationscreen.h"
#include "core/database/datacontrol.h"
#include "mainwindow/frmStart.h"
#include "platform/datacombo.h"
#include "platform/flexgrid.h"
#include "support/vantirtest.h"
#include "vantir/testdb.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>

class TranslationTest : public VantirTest {
protected:
    // Rows of names in column 0, column 1 empty.
    static void fillTable(TranslationScreen& screen, const QStringList& names)
    {
        screen.MSFlexChar->setRows(0);
        for (const QString& name : names)
            screen.MSFlexChar->AddItem(name);
    }

    // A user's click on a row of the translation table.
    static void clickRow(TranslationScreen& screen, int row)
    {
        screen.MSFlexChar->setRow(row);
        screen.MSFlexChar->setCol(1);
        emit screen.MSFlexChar->Click();
    }

    static void search(TranslationScreen& screen) { QTest::mouseClick(screen.cmdDisplay, Qt::LeftButton); }

    // A user's pick of a match in the matches list.
    static void chooseMatch(TranslationScreen& screen, const QString& displayName)
    {
        DataCombo* list = screen.cmbCharacteristics;
        const int at = list->findText(displayName);
        ASSERT_GE(at, 0) << displayName.toStdString();
        list->setCurrentIndex(at);
        emit list->activated(at);
    }

    // A match chosen without a search: the list's one row holding the text, chosen (no row for an
    // empty text), then a click on the list.
    static void offerMatch(TranslationScreen& screen, const QString& text)
    {
        DataCombo* list = screen.cmbCharacteristics;
        list->clear();
        if (!text.isEmpty())
            list->addItem(text);
        list->setText(text);
        emit list->Click();
    }

    // A click on the matches list; the list it opens is closed again, as a click elsewhere does.
    static void clickMatches(TranslationScreen& screen)
    {
        QTest::mouseClick(screen.cmbCharacteristics, Qt::LeftButton);
        screen.cmbCharacteristics->hidePopup();
    }

    // "Translate To =>" then "Yes".
    static void translateAndAccept(TranslationScreen& screen)
    {
        QTest::mouseClick(screen.cmdChange, Qt::LeftButton);
        QTest::mouseClick(screen.cmdYes, Qt::LeftButton);
    }

    static QStringList translations(const TranslationScreen& screen)
    {
        QStringList cells;
        for (int row = 0; row < screen.MSFlexChar->Rows(); ++row)
            cells << screen.MSFlexChar->TextMatrix(row, 1);
        return cells;
    }

    // The matches list's entries, sorted (the query gives no order).
    static QStringList matches(const TranslationScreen& screen)
    {
        QStringList names;
        for (int i = 0; i < screen.cmbCharacteristics->count(); ++i)
            names << screen.cmbCharacteristics->itemText(i);
        std::sort(names.begin(), names.end());
        return names;
    }
};
