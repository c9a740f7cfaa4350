#pragma once

// Shared set-up for the settings steps' tests: a drive of their own, the test
// database as the data source, the logon credentials typed into the main window.

#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesSampleOption.h"
#include "configuration/frmPreferencesSamples.h"
#include "configuration/frmPreferencesSettings.h"
#include "mainwindow/frmStart.h"
#include "platform/boundgrid.h"
#include "platform/controls.h"
#include "support/vantirtest.h"
#include "vantir/testdb.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

class SettingsSteps : public VantirTest {
protected:
    frmPreferences& chooser() { return forms().frmPreferences(); }
    frmPreferencesSettings& step1() { return forms().frmPreferencesSettings(); }
    frmPreferencesSamples& step2() { return forms().frmPreferencesSamples(); }
    frmPreferencesSampleOption& step3() { return forms().frmPreferencesSampleOption(); }

    // Step 1 as it stands once an organization is picked (the chooser's part done by hand).
    void pickOrganization(const QString& id)
    {
        logOn();
        clickRow(*step1().MSHFlexOrganization, 0, id);
        ASSERT_EQ(step1().lblSelectedOrganization->text(), id);
    }

    // The captions of the labels, in order.
    static QStringList texts(std::initializer_list<QLabel*> labels)
    {
        QStringList all;
        for (const QLabel* label : labels)
            all << label->text();
        return all;
    }

    // A user's pick in the time zone list.
    void pickTimeZone(const QString& entry)
    {
        QListWidget* list = step1().lstTimeZone;
        const auto found = list->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << entry.toStdString();
        list->setCurrentItem(found.first());
        emit list->itemClicked(found.first());
    }
};
