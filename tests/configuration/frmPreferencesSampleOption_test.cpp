/*
 * Tests step 3 of the configuration editor, the sample options form, as the user reaches it from
 * step 1 or through the grab-sample fill. It checks the opening state, the depth-unit boxes, the
 * project list with its two project slots, the person and sample transport picks, where Exit
 * leads, and that each Clear also takes the list's highlight. Tests that read reference data start
 * with REQUIRE_TEST_DATABASE. The highlight tests use clickOn, which clicks a row like a user and
 * returns its number so it can be compared with highlightedRows.
 */
#include "configuration/frmPreferencesSampleOption.h"

#include "configuration/settingssteps.h"
#include "support/gridmouse.h"
#include "support/gridwidths.h"

#include <QTest>

#include <vector>

// Fixture whose helpers walk the forms the way a user does, so each test starts from the state
// step 1's Continue leaves.
class SettingsStepThree : public SettingsSteps {
protected:
    // Step 3 as step 1's Continue leaves it for a field measurement configuration.
    void enterForField(const QString& organization)
    {
        // Field and Habitat together are the ticks that make Save open step 3 rather than step 2.
        pickOrganization(organization);
        setValue(step1().chkField, 1);
        setValue(step1().chkHabitat, 1);
        step1().cmdSave->click();
        ASSERT_FALSE(step3().isHidden());
    }

    QStringList projects()
    {
        frmPreferencesSampleOption& s = step3();
        // Slot one's id and name come first, then slot two's, so each expectation below is a
        // four-item list in that order.
        return {s.lblSelectedProject->text(), s.lblProjectName->text(), s.lblSelectedProjectTwo->text(),
                s.lblProjectNameTwo->text()};
    }
};

TEST_F(SettingsStepThree, StartsWithNextDisabledAndThePanelsHidden)
{
    frmPreferencesSampleOption& s = step3();
    EXPECT_EQ(s.windowTitle(), "Sample Options For Configuration File");
    EXPECT_FALSE(s.cmdNext->isEnabled());
    EXPECT_EQ(s.cmdNext->text(), "Next =>");
    // The entry panels stay hidden until a path through step 1 or step 2 shows them.
    for (QWidget* hidden : std::initializer_list<QWidget*>{s.frameSampleTransportID, s.frameSampleSpecifications, s.framePerson,
                                                           s.FrameProject, s.chkChar, s.lblDepthUnits, s.lblLastName, s.lblFirstName})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    // The depth-unit frame is visible from the start, while lblDepthUnits, which holds the chosen
    // unit, stays hidden.
    EXPECT_FALSE(s.frameDepthUnits->isHidden());
    EXPECT_EQ(s.chkChar->text(), "Characteristics");
}

TEST_F(SettingsStepThree, DepthUnitBoxesActAsOneChoice)
{
    struct Case {
        // Each pair names the box to set and the value to give it; pairs apply in order.
        std::vector<std::pair<bool, int>> ticks;  // true: Feet, false: Meters
        QString unit;
        bool feet;
        bool meters;
    };
    // For example, the second case ticks Feet and then Meters: Meters takes over, Feet is unticked
    // and the label reads "m". The third case then unticks Meters, which leaves no unit and an
    // empty label. The fifth case shows that unticking the only ticked box also empties the label.
    const std::vector<Case> cases = {
        {{{true, 1}}, "ft", true, false},
        {{{true, 1}, {false, 1}}, "m", false, true},
        {{{true, 1}, {false, 1}, {false, 0}}, "", false, false},
        {{{false, 1}, {true, 1}}, "ft", true, false},
        {{{true, 1}, {true, 0}}, "", false, false},
    };
    frmPreferencesSampleOption& s = step3();
    for (const Case& c : cases) {
        // Both boxes are reset before each case so that no case inherits the previous case's
        // ticks.
        setValue(s.chkFeet, 0);
        setValue(s.chkMeters, 0);
        for (const auto& [feet, value] : c.ticks)
            setValue(feet ? s.chkFeet : s.chkMeters, value);
        EXPECT_EQ(s.lblDepthUnits->text(), c.unit);
        EXPECT_EQ(s.chkFeet->isChecked(), c.feet);
        EXPECT_EQ(s.chkMeters->isChecked(), c.meters);
    }
}

TEST_F(SettingsStepThree, ListsEveryProjectOfTheOrganizationWithOrWithoutATrip)
{
    REQUIRE_TEST_DATABASE();
    enterForField("BAYMON");  // no trip assignment at all
    // BAYMON has no trip assignment, yet its project is still listed, with its id in column 0 and
    // its name in column 1.
    EXPECT_EQ(column(*step3().MSHFlexProjects, 0), QStringList({"BAYMON01"}));
    EXPECT_EQ(column(*step3().MSHFlexProjects, 1), QStringList({"Bay monitoring, first year"}));
    EXPECT_EQ(step3().MSHFlexProjects->Cols(), 2);
}

TEST_F(SettingsStepThree, ProjectsByTripWhenATripNumberIsKnown)
{
    REQUIRE_TEST_DATABASE();
    pickOrganization("LAKEWTCH");
    // The trip number is read from step 1's label. With trip 101 only LAKES04 and SECCHI appear,
    // while the field list for LAKEWTCH also shows OBRIEN'S.
    step1().lblTripNumber->setText("101");
    ASSERT_TRUE(step3().fillForGrabSample());
    EXPECT_EQ(column(*step3().MSHFlexProjects, 0), QStringList({"LAKES04", "SECCHI"}));
}

TEST_F(SettingsStepThree, FirstClickFillsProjectOneAndLaterClicksReplaceProjectTwo)
{
    REQUIRE_TEST_DATABASE();
    enterForField("LAKEWTCH");
    frmPreferencesSampleOption& s = step3();
    clickRow(*s.MSHFlexProjects, 0, "LAKES04");
    EXPECT_EQ(projects(), QStringList({"LAKES04", "Volunteer lake monitoring 2004", "", ""}));
    // One filled slot is enough for Next.
    EXPECT_TRUE(s.cmdNext->isEnabled());
    // After the first click, every later click replaces slot two and leaves slot one as it is.
    clickRow(*s.MSHFlexProjects, 0, "SECCHI");
    EXPECT_EQ(projects(), QStringList({"LAKES04", "Volunteer lake monitoring 2004", "SECCHI",
                                       "Secchi Dip-In, lakes of the north shore"}));
    clickRow(*s.MSHFlexProjects, 0, "OBRIEN'S");
    EXPECT_EQ(projects(), QStringList({"LAKES04", "Volunteer lake monitoring 2004", "OBRIEN'S", "O'Brien's Pond restoration"}));
    clickRow(*s.MSHFlexProjects, 0, "LAKES04");  // the same project may fill both slots
    EXPECT_EQ(projects(), QStringList({"LAKES04", "Volunteer lake monitoring 2004", "LAKES04", "Volunteer lake monitoring 2004"}));
}

TEST_F(SettingsStepThree, ClearingProjectsRefillsSlotOneAndDisablesNextWhenBothAreEmpty)
{
    REQUIRE_TEST_DATABASE();
    enterForField("LAKEWTCH");
    frmPreferencesSampleOption& s = step3();
    clickRow(*s.MSHFlexProjects, 0, "LAKES04");
    clickRow(*s.MSHFlexProjects, 0, "SECCHI");

    s.cmdProjectClear->click();
    // Clearing slot one leaves slot two alone, so Next stays enabled.
    EXPECT_EQ(projects(), QStringList({"", "", "SECCHI", "Secchi Dip-In, lakes of the north shore"}));
    EXPECT_TRUE(s.cmdNext->isEnabled());
    // An empty slot one is filled before slot two is replaced.
    clickRow(*s.MSHFlexProjects, 0, "OBRIEN'S");
    EXPECT_EQ(projects(), QStringList({"OBRIEN'S", "O'Brien's Pond restoration", "SECCHI", "Secchi Dip-In, lakes of the north shore"}));

    s.cmdProjectTwoClear->click();
    EXPECT_TRUE(s.cmdNext->isEnabled());
    s.cmdProjectClear->click();
    EXPECT_EQ(projects(), QStringList({"", "", "", ""}));
    // Next is disabled only when both slots are empty.
    EXPECT_FALSE(s.cmdNext->isEnabled());
}

// The project and person lists show their headings and values whole where the window leaves them
// room; made narrow, a name that no longer fits keeps its tool tip.
TEST_F(SettingsStepThree, ListsShowTheirHeadingsAndValuesWholeWhereTheyHaveRoom)
{
    REQUIRE_TEST_DATABASE();
    enterForField("LAKEWTCH");
    frmPreferencesSampleOption& s = step3();
    // The form is checked as opened, made wider and made narrow; SCOPED_TRACE names the size in
    // any failure.
    for (const QSize size : {s.size(), QSize(1000, 740), QSize(560, 560)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        s.resize(size);
        for (MSHFlexGrid* list : {s.MSHFlexProjects, s.MSHFlexPerson})
            expectWholeWhereTheGridHasRoom(*list, list->Rows());
        if (size.width() >= 1000) {
            // At 1000 wide the heading fits, so it needs no tool tip.
            EXPECT_EQ(toolTipOfCell(*s.MSHFlexProjects, 0, 0), "");  // IDENTIFICATION_CD
        }
    }
    // This runs after the narrow size, where the longest last name no longer fits, and its tool
    // tip still gives the whole name.
    EXPECT_EQ(toolTipOfCell(*s.MSHFlexPerson, 3, 0), "Whitcombe-Fairweather-Smythe");
}

TEST_F(SettingsStepThree, PersonPickAndClear)
{
    REQUIRE_TEST_DATABASE();
    enterForField("LAKEWTCH");
    frmPreferencesSampleOption& s = step3();
    EXPECT_EQ(column(*s.MSHFlexPerson, 0), QStringList({"Anderson", "O'Brien", "Whitcombe-Fairweather-Smythe"}));
    // Row 0 is the heading row and carries the column name.
    EXPECT_EQ(s.MSHFlexPerson->TextMatrix(0, 1), "FIRST_NAME");
    clickRow(*s.MSHFlexPerson, 0, "O'Brien");
    // The selected name is the last name, a space, then the first name.
    EXPECT_EQ(s.lblSelectedName->text(), "O'Brien Maureen");
    EXPECT_EQ(s.lblLastName->text(), "O'Brien");
    EXPECT_EQ(s.lblFirstName->text(), "Maureen");
    s.cmdNameDelete->click();
    EXPECT_EQ(s.lblSelectedName->text(), "");
    // Delete empties only the combined name; the last-name label keeps its value.
    EXPECT_EQ(s.lblLastName->text(), "O'Brien");
}

TEST_F(SettingsStepThree, SampleTransportPickAndClear)
{
    REQUIRE_TEST_DATABASE();
    pickOrganization("MRWFNDEP");
    // fillForGrabSample loads step 3's lists directly, without step 1's Continue.
    ASSERT_TRUE(step3().fillForGrabSample());
    frmPreferencesSampleOption& s = step3();
    clickRow(*s.MSHFlexSampleTransportation, 0, "HNO3-PH2");
    EXPECT_EQ(s.lblSampleTransportID->text(), "HNO3-PH2");
    EXPECT_EQ(s.lblSampleTransportName->text(), "Nitric acid to pH<2, courier, 100% chain of custody");
    s.cmdSampleTransportClear->click();
    EXPECT_EQ(s.lblSampleTransportID->text(), "");
    EXPECT_EQ(s.lblSampleTransportName->text(), "");
}

TEST_F(SettingsStepThree, OrganizationWithoutReferenceDataOffersNothingToPick)
{
    REQUIRE_TEST_DATABASE();
    enterForField("EMPTYORG");
    // A single row is the heading alone, so there is nothing to pick and Next cannot be enabled.
    EXPECT_EQ(step3().MSHFlexProjects->Rows(), 1);
    EXPECT_EQ(step3().MSHFlexPerson->Rows(), 1);
    EXPECT_FALSE(step3().cmdNext->isEnabled());
}

TEST_F(SettingsStepThree, ExitFromAFieldConfigurationLeadsToStepOne)
{
    REQUIRE_TEST_DATABASE();
    enterForField("LAKEWTCH");
    clickRow(*step3().MSHFlexProjects, 0, "LAKES04");
    step3().mnuExit->trigger();
    EXPECT_TRUE(step3().isHidden());
    // A field configuration returns to step 1 and leaves step 2 hidden.
    EXPECT_FALSE(step1().isHidden());
    EXPECT_TRUE(step2().isHidden());
    // Exit keeps the chosen project.
    EXPECT_EQ(step3().lblSelectedProject->text(), "LAKES04");
}

TEST_F(SettingsStepThree, ExitFromAGrabSampleLeadsToStepTwoOfferingKeepAndChangeWhenTheEntryIsClosed)
{
    // This test needs no database; it sets step 2's entry frame by hand to choose the route Exit
    // takes.
    frmPreferencesSampleOption& s = step3();
    s.show();
    // With the entry frame closed, step 2 offers Keep and Change.
    step2().frameSampleCollection->hide();
    s.mnuExit->trigger();
    EXPECT_FALSE(step2().isHidden());
    EXPECT_FALSE(step2().cmdKeep->isHidden());
    EXPECT_FALSE(step2().cmdChange->isHidden());

    step2().hide();
    step2().cmdKeep->hide();
    step2().cmdChange->hide();
    // With the entry frame open, Exit leaves Keep and Change hidden.
    step2().frameSampleCollection->show();
    s.mnuExit->trigger();
    EXPECT_TRUE(step2().cmdKeep->isHidden());
    EXPECT_TRUE(step2().cmdChange->isHidden());
}

// ---- Clear takes the list's highlight with the choice: what a list shows highlighted is what
// Next writes ----

namespace {
// A user's click on the result row whose column 0 holds the text; returns the row.
int clickOn(MSHFlexGrid& grid, const QString& text)
{
    // Row 0 is the heading, so the search starts at row 1.
    for (int row = 1; row < grid.Rows(); ++row) {
        if (grid.TextMatrix(row, 0) == text) {
            clickGridCell(grid, row, 0);
            return row;
        }
    }
    // The failure is recorded without stopping the test, and -1 makes any later highlight
    // comparison fail.
    ADD_FAILURE() << "no row " << text.toStdString() << " in " << grid.objectName().toStdString();
    return -1;
}

// With no position given, QTest clicks the middle of the button.
void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
}  // namespace

TEST_F(SettingsStepThree, ClearingThePersonTakesItsHighlight)
{
    REQUIRE_TEST_DATABASE();
    enterForField("LAKEWTCH");
    frmPreferencesSampleOption& s = step3();
    const int row = clickOn(*s.MSHFlexPerson, "O'Brien");
    // The highlight is asserted before the Clear, so an empty set afterwards can only come from
    // the Clear.
    ASSERT_EQ(highlightedRows(*s.MSHFlexPerson), std::set<int>{row});
    ASSERT_EQ(s.lblSelectedName->text(), "O'Brien Maureen");

    click(s.cmdNameDelete);

    EXPECT_EQ(s.lblSelectedName->text(), "");
    EXPECT_TRUE(highlightedRows(*s.MSHFlexPerson).empty());
    // A click picks again.
    clickOn(*s.MSHFlexPerson, "O'Brien");
    EXPECT_EQ(highlightedRows(*s.MSHFlexPerson), std::set<int>{row});
    EXPECT_EQ(s.lblSelectedName->text(), "O'Brien Maureen");
}

// The project list highlights the project last clicked; a Clear takes the highlight only when
// that project is no longer chosen in either slot.
TEST_F(SettingsStepThree, ClearingAProjectTakesTheHighlightWhenItsProjectIsNoLongerChosen)
{
    // Only the last clicked row is highlighted. For example, in "project one cleared, two
    // highlighted" LAKES04 and then SECCHI are clicked, so SECCHI's row is highlighted. Clearing
    // slot one drops LAKES04, but SECCHI is still chosen in slot two, so the highlight stays. When
    // LAKES04 fills both slots, clearing slot two keeps the highlight because slot one still holds
    // it.
    REQUIRE_TEST_DATABASE();
    const struct {
        const char* name;
        QStringList clicks;
        bool clearOne;
        bool clearTwo;
        bool highlightStays;
    } cases[] = {
        {"project one cleared", {"LAKES04"}, true, false, false},
        {"project two cleared", {"LAKES04", "SECCHI"}, false, true, false},
        {"project one cleared, two highlighted", {"LAKES04", "SECCHI"}, true, false, true},
        {"both cleared", {"LAKES04", "SECCHI"}, true, true, false},
        {"the same project in both, two cleared", {"LAKES04", "LAKES04"}, false, true, true},
        {"the same project in both, both cleared", {"LAKES04", "LAKES04"}, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The registry is reset and step 3 is entered again for every case.
        registry.reset();
        enterForField("LAKEWTCH");
        frmPreferencesSampleOption& s = step3();
        int last = -1;
        for (const QString& project : c.clicks)
            last = clickOn(*s.MSHFlexProjects, project);
        ASSERT_EQ(highlightedRows(*s.MSHFlexProjects), std::set<int>{last});

        if (c.clearOne)
            click(s.cmdProjectClear);
        if (c.clearTwo)
            click(s.cmdProjectTwoClear);

        EXPECT_EQ(highlightedRows(*s.MSHFlexProjects), c.highlightStays ? std::set<int>{last} : std::set<int>{});
        // A highlight that remains must belong to a project still chosen in one of the slots,
        // because the highlight is what Next writes.
        const QString highlighted = c.highlightStays ? s.MSHFlexProjects->TextMatrix(last, 0) : QString();
        if (!highlighted.isEmpty()) {
            EXPECT_TRUE(s.lblSelectedProject->text() == highlighted || s.lblSelectedProjectTwo->text() == highlighted);
        }
    }
}

TEST_F(SettingsStepThree, ClearingTheSampleTransportTakesItsHighlight)
{
    REQUIRE_TEST_DATABASE();
    pickOrganization("MRWFNDEP");
    ASSERT_TRUE(step3().fillForGrabSample());
    frmPreferencesSampleOption& s = step3();
    s.show();
    const int row = clickOn(*s.MSHFlexSampleTransportation, "HNO3-PH2");
    ASSERT_EQ(highlightedRows(*s.MSHFlexSampleTransportation), std::set<int>{row});

    click(s.cmdSampleTransportClear);

    EXPECT_EQ(s.lblSampleTransportID->text(), "");
    // Clearing the sample transport empties both the id and the highlight.
    EXPECT_TRUE(highlightedRows(*s.MSHFlexSampleTransportation).empty());
}
