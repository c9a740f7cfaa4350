/*
 * Drives the data-logger choice screen against the test database and checks each step of its path:
 * organization, then installation, then logger group, then that group's row ids. The fixture opens
 * the screen through the start window's menu handler after logging on. Each test then clicks grid
 * rows, types into boxes and presses buttons, and reads back labels, grid columns and which panels
 * and buttons are shown or enabled. The screen keeps its state between hiding and showing, so one
 * test can leave it, reopen it and check what remained.
 */
#include "logger/frmDataLogger.h"

#include "core/database/datacontrol.h"
#include "logger/frmDataLoggerResults.h"
#include "logger/loggerroad.h"
#include "shared/lookupquery.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Fixture whose helpers bring the choice screen to a known panel before a test looks at it.
class DataLoggerChoice : public LoggerRoad {
protected:
    // Every test reaches the form through this accessor, so the exit-and-reopen test sees the same
    // screen the menu handler shows.
    frmDataLogger& choice() { return forms().frmDataLogger(); }

    // The menu entry is switched off for the whole run; its handler is what a user would reach.
    void openFromMenu()
    {
        // Logging on comes first, because opening the screen fills the organization grid from the
        // database.
        logOn();
        forms().frmStart().mnuLogger_Click();
    }

    // Organization, Continue, both boxes typed, Continue: the group panel is open.
    void openGroups(const QString& organization)
    {
        openFromMenu();
        // Picks the organization by the id in its first column, as a user's click would.
        clickRow(*choice().MSHFlexOrganization, 0, organization);
        choice().cmdLoggerNext->click();
        choice().txtInstallationID->setText(QStringLiteral("SONDE-NORTH"));
        choice().txtOperatingPeriod->setText(QStringLiteral("north_2004_spring.txt"));
        choice().cmdCharContinue->click();
        // Inside a void helper, a failed ASSERT returns only from the helper, and the calling test
        // goes on with its own checks.
        ASSERT_FALSE(choice().frameCharacteristicGroup->isHidden());
    }
};

// Opening the screen disables the menu entry and hides the start window, and the grid lists all
// six organizations of the test data, EMPTYORG among them.
TEST_F(DataLoggerChoice, MenuEntryListsTheOrganizationsButZZZZZZZZ)
{
    REQUIRE_TEST_DATABASE();
    openFromMenu();
    EXPECT_FALSE(forms().frmStart().mnuLogger->isEnabled());
    EXPECT_TRUE(forms().frmStart().isHidden());
    EXPECT_FALSE(choice().isHidden());
    EXPECT_EQ(headings(*choice().MSHFlexOrganization), QStringList({"ORG_ID", "NAME"}));
    QStringList organizations = column(*choice().MSHFlexOrganization, 0);
    // The ids are sorted first, so the check does not depend on the order the query returns.
    organizations.sort();
    EXPECT_EQ(organizations, QStringList({"BAYMON", "EMPTYORG", "LAKEWTCH", "MRWFNDEP", "RIVRKEEP", "SOCEAUQC"}));
    EXPECT_EQ(choice().MSHFlexOrganization->ColWidth(0), 1500);
    EXPECT_EQ(choice().MSHFlexOrganization->ColWidth(1), 4500);
    EXPECT_TRUE(choice().noticeText().isEmpty());
}

// The screen is never shown here. The lookup is run directly with padded values, to check that a
// click stores the id and name with their blanks trimmed.
TEST_F(DataLoggerChoice, OrganizationClickStoresTheTrimmedChoiceAndOffersContinue)
{
    REQUIRE_TEST_DATABASE();
    logOn();
    // A result whose id and name carry blanks around them.
    ASSERT_TRUE(RunLookupQuery(forms(), *choice().AdodcOrganization,
                               QStringLiteral("Select '  LAKEWTCH ' As org_id, ' ' || name || ' ' As name "
                                              "From kvmorgan Where org_id = 'LAKEWTCH'")));
    clickRow(*choice().MSHFlexOrganization, 0, QStringLiteral("  LAKEWTCH "));
    EXPECT_EQ(choice().lblOrganizationSelect->text(), "LAKEWTCH");
    EXPECT_EQ(choice().lblOrgName->text(), "Lake Watchers' Association, Inc.");
    EXPECT_TRUE(choice().cmdLoggerNext->isEnabled());
    // The installation panel stays hidden until Continue is pressed; the click only enables the
    // button.
    EXPECT_TRUE(choice().frameInstallation->isHidden());
}

TEST_F(DataLoggerChoice, ContinueAsksForTheInstallationAndListsTheLoggerGroups)
{
    REQUIRE_TEST_DATABASE();
    openFromMenu();
    clickRow(*choice().MSHFlexOrganization, 0, QStringLiteral("LAKEWTCH"));
    choice().cmdLoggerNext->click();

    EXPECT_FALSE(choice().frameInstallation->isHidden());
    EXPECT_TRUE(choice().frameCharacteristicGroup->isHidden());
    EXPECT_FALSE(choice().cmdLoggerNext->isEnabled());
    // The installation lookup runs, though nothing shows it.
    EXPECT_EQ(choice().AdodcLogger->result().rows.size(), 2u);
    EXPECT_EQ(headings(*choice().MSHFlexGroups), QStringList({"ID_CODE", "NAME", "KVRCHGRP_ORG_ID", "FLD_ACT_TYPE_NM"}));
    QStringList groups = column(*choice().MSHFlexGroups, 0);
    groups.sort();
    EXPECT_EQ(groups, QStringList({"DLEMPTY", "SONDE1"}));
    // Both listed groups have the "Data Logger" activity type in the test data.
    EXPECT_EQ(column(*choice().MSHFlexGroups, 3), QStringList({"Data Logger", "Data Logger"}));

    // The panel's Continue is offered once both boxes hold text.
    EXPECT_FALSE(choice().cmdCharContinue->isHidden());
    EXPECT_FALSE(choice().cmdCharContinue->isEnabled());
    choice().txtInstallationID->setText(QStringLiteral("SONDE-NORTH"));
    EXPECT_FALSE(choice().cmdCharContinue->isEnabled());
    // A box holding only blanks counts as empty, so Continue stays disabled.
    choice().txtOperatingPeriod->setText(QStringLiteral("  "));
    EXPECT_FALSE(choice().cmdCharContinue->isEnabled());
    choice().txtOperatingPeriod->setText(QStringLiteral("north_2004_spring.txt"));
    EXPECT_TRUE(choice().cmdCharContinue->isEnabled());
    choice().cmdCharContinue->click();
    EXPECT_FALSE(choice().frameCharacteristicGroup->isHidden());
    // Opening the group panel leaves the installation panel visible above it.
    EXPECT_FALSE(choice().frameInstallation->isHidden());
}

// The click goes to the name column, yet the grid's column falls back to 0 and the label shows the
// group id. The contents list skips row ids without a sequence and orders the rest by sequence,
// which gives 1, 2, 3, 4, 10.
TEST_F(DataLoggerChoice, GroupClickListsItsRowIdsInSequenceOrderLeavingOutThoseWithout)
{
    REQUIRE_TEST_DATABASE();
    openGroups(QStringLiteral("LAKEWTCH"));
    clickRow(*choice().MSHFlexGroups, 1, QStringLiteral("Sonde: temperature, pH, DO, conductance"));

    EXPECT_EQ(choice().MSHFlexGroups->Col(), 0);
    EXPECT_EQ(choice().lblGroupName->text(), "SONDE1");
    const MSHFlexGrid& contents = *choice().MSHFlexContents;
    EXPECT_FALSE(contents.isHidden());
    EXPECT_EQ(column(contents, 0), QStringList({"1", "2", "3", "4", "10"}));
    EXPECT_EQ(column(contents, 1), QStringList({"Temperature, water", "pH", "Dissolved oxygen (DO)",
                                                "Specific conductance", "Dissolved oxygen saturation, %"}));
    EXPECT_EQ(column(contents, 2), QStringList({"deg C", "None", "mg/l", "µS/cm", "%"}));
    EXPECT_EQ(column(contents, 3), QStringList({"", "", "Dissolved", "", "Dissolved"}));
    EXPECT_EQ(contents.ColWidth(1), 3000);
    // The final-out list mirrors the contents grid's first column.
    EXPECT_EQ(entries(*choice().lstFinalOut), QStringList({"1", "2", "3", "4", "10"}));
    EXPECT_TRUE(choice().cmdConvertContinue->isEnabled());

    // A second group replaces the list; a group without row ids empties it and still goes on.
    clickRow(*choice().MSHFlexGroups, 0, QStringLiteral("DLEMPTY"));
    EXPECT_EQ(choice().lblGroupName->text(), "DLEMPTY");
    // DLEMPTY has no row ids, so the list ends up empty, yet Continue stays enabled.
    EXPECT_EQ(choice().lstFinalOut->count(), 0);
    EXPECT_TRUE(choice().cmdConvertContinue->isEnabled());
}

// A new organization hides the installation and group panels, clears the group label and disables
// the group Continue. The grids, the list and the typed installation id keep their old contents
// until the next lookup replaces them.
TEST_F(DataLoggerChoice, AnotherOrganizationHidesTheLaterPanelsButKeepsTheirLists)
{
    REQUIRE_TEST_DATABASE();
    openGroups(QStringLiteral("LAKEWTCH"));
    clickRow(*choice().MSHFlexGroups, 0, QStringLiteral("SONDE1"));

    clickRow(*choice().MSHFlexOrganization, 0, QStringLiteral("MRWFNDEP"));
    EXPECT_TRUE(choice().frameInstallation->isHidden());
    EXPECT_TRUE(choice().frameCharacteristicGroup->isHidden());
    EXPECT_EQ(choice().lblGroupName->text(), "");
    EXPECT_FALSE(choice().cmdConvertContinue->isEnabled());
    EXPECT_TRUE(choice().cmdLoggerNext->isEnabled());
    EXPECT_EQ(entries(*choice().lstFinalOut), QStringList({"1", "2", "3", "4", "10"}));
    EXPECT_EQ(column(*choice().MSHFlexContents, 0).size(), 5);
    EXPECT_TRUE(column(*choice().MSHFlexGroups, 0).contains("SONDE1"));
    EXPECT_EQ(choice().txtInstallationID->text(), "SONDE-NORTH");

    // The same organization again opens Continue again.
    choice().cmdLoggerNext->click();
    // Continue reloads the groups for MRWFNDEP, whose only logger group is FLOWSTN.
    EXPECT_EQ(column(*choice().MSHFlexGroups, 0), QStringList({"FLOWSTN"}));
    // Clicking the current organization again enables Continue and hides the installation panel,
    // just as a first click does.
    clickRow(*choice().MSHFlexOrganization, 0, QStringLiteral("MRWFNDEP"));
    EXPECT_TRUE(choice().cmdLoggerNext->isEnabled());
    EXPECT_TRUE(choice().frameInstallation->isHidden());
}

TEST_F(DataLoggerChoice, OrganizationWithoutLoggerGroupsLeavesNothingToClick)
{
    REQUIRE_TEST_DATABASE();
    openFromMenu();
    clickRow(*choice().MSHFlexOrganization, 0, QStringLiteral("BAYMON"));
    choice().cmdLoggerNext->click();
    // One row means only the heading row is left, so there is no group to click and the group
    // Continue stays disabled.
    EXPECT_EQ(choice().MSHFlexGroups->Rows(), 1);
    EXPECT_FALSE(choice().cmdConvertContinue->isEnabled());
}

// A wrong password makes the next lookup fail. The notice must not repeat the password, and the
// previous group, its list and its Continue must stay as they were.
TEST_F(DataLoggerChoice, FailedLookupIsNoticedAndKeepsTheChoicesAsTheyWere)
{
    REQUIRE_TEST_DATABASE();
    openGroups(QStringLiteral("LAKEWTCH"));
    clickRow(*choice().MSHFlexGroups, 0, QStringLiteral("SONDE1"));

    const QString wrong = QStringLiteral("not-the-password");
    logOn(testdb::user(), wrong);
    clickRow(*choice().MSHFlexGroups, 0, QStringLiteral("DLEMPTY"));
    EXPECT_FALSE(choice().noticeText().isEmpty());
    EXPECT_FALSE(choice().noticeText().contains(wrong));
    EXPECT_EQ(choice().lblGroupName->text(), "SONDE1");
    EXPECT_EQ(entries(*choice().lstFinalOut), QStringList({"1", "2", "3", "4", "10"}));
    EXPECT_TRUE(choice().cmdConvertContinue->isEnabled());

    clickRow(*choice().MSHFlexOrganization, 0, QStringLiteral("MRWFNDEP"));
    choice().cmdLoggerNext->click();
    EXPECT_FALSE(choice().noticeText().isEmpty());
    // After the failed group lookup, Continue stays enabled, so the user can retry once logged on
    // again.
    EXPECT_TRUE(choice().cmdLoggerNext->isEnabled());

    // Logged on again, the next action works and the notice goes.
    logOn(testdb::user(), testdb::password());
    choice().cmdLoggerNext->click();
    // A successful action clears the notice that the failure left.
    EXPECT_TRUE(choice().noticeText().isEmpty());
    EXPECT_EQ(column(*choice().MSHFlexGroups, 0), QStringList({"FLOWSTN"}));
}

TEST_F(DataLoggerChoice, ExitAndTheMenuEntryAgainShowTheScreenAsItWasLeft)
{
    REQUIRE_TEST_DATABASE();
    openGroups(QStringLiteral("LAKEWTCH"));
    clickRow(*choice().MSHFlexGroups, 0, QStringLiteral("SONDE1"));
    choice().mnuExit->trigger();
    EXPECT_TRUE(choice().isHidden());
    EXPECT_FALSE(forms().frmStart().isHidden());

    // The menu entry is still disabled, so the handler is called directly to reopen the screen.
    forms().frmStart().mnuLogger_Click();
    EXPECT_FALSE(choice().isHidden());
    EXPECT_EQ(choice().lblOrganizationSelect->text(), "LAKEWTCH");
    EXPECT_EQ(choice().lblGroupName->text(), "SONDE1");
    EXPECT_FALSE(choice().frameCharacteristicGroup->isHidden());
    EXPECT_EQ(entries(*choice().lstFinalOut), QStringList({"1", "2", "3", "4", "10"}));
    // Reopening does not add a second copy of the organizations; the grid still holds six rows.
    EXPECT_EQ(column(*choice().MSHFlexOrganization, 0).size(), 6);
}

TEST_F(DataLoggerChoice, GroupContinueOpensTheResultsScreenWithTheTypedInstallation)
{
    REQUIRE_TEST_DATABASE();
    openGroups(QStringLiteral("LAKEWTCH"));
    clickRow(*choice().MSHFlexGroups, 0, QStringLiteral("SONDE1"));
    choice().cmdConvertContinue->click();
    const frmDataLoggerResults& results = forms().frmDataLoggerResults();
    EXPECT_TRUE(choice().isHidden());
    EXPECT_FALSE(results.isHidden());
    // The results screen gets the installation id and operating period typed on the choice screen,
    // and the choice screen keeps its group.
    EXPECT_EQ(results.lblInstallationIDConvert->text(), "SONDE-NORTH");
    EXPECT_EQ(results.lblOperatingPeriodLogConvert->text(), "north_2004_spring.txt");
    EXPECT_EQ(choice().lblGroupName->text(), "SONDE1");
}

// Needs no database: the Help menu item must not load a help form.
TEST_F(DataLoggerChoice, HelpDoesNothing)
{
    choice().mnuHelp->trigger();
    EXPECT_FALSE(forms().isLoaded(QStringLiteral("frmHelp")));
}

}  // namespace
