/*
 * Drives the characteristics translation screen through user actions and checks the widgets, table
 * translations and name-list entries that each action leaves. The Translation fixture copies the
 * conversion screen's hand-over by putting the same names in the name list and the table. Its
 * tests cover picks from either side, the Translate/Yes/No sequence, the pH shortcut, database
 * searches, Exit and Next. TranslationNext writes the lookup list files that Next reads, and
 * TranslationFromTheList, built on DetailsRoad, opens the screen through openWithHeadings and
 * follows a pick in the name list to the saved details file. Tests marked REQUIRE_TEST_DATABASE
 * need the test database, and each case loop calls registry.reset() before handing over again.
 */
#include "characteristics/detailsroad.h"
#include "characteristics/frmCharSource.h"
#include "characteristics/frmCharacteristicDetails.h"
#include "characteristics/frmCharacteristics.h"
#include "characteristics/frmSubjectTaxon.h"
#include "characteristics/translationtest.h"
#include "configuration/frmPreferences.h"
#include "conversion/frmImportFileDisplay.h"
#include "platform/controls.h"
#include "support/gridmouse.h"
#include "support/testlimit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Fixture whose helpers act on the characteristics screen taken from forms(); every test here
// starts with handOver so that the list and the table hold the names under test.
class Translation : public TranslationTest {
protected:
    frmCharacteristics& screen() { return forms().frmCharacteristics(); }

    // What the conversion screen's hand-over leaves: the names in the list and the table.
    void handOver(const QStringList& names)
    {
        // Clearing first matters in the case loops, which hand over several times in one test;
        // without it, entries from an earlier case would stay in the list.
        screen().lstCharacteristics->clear();
        screen().lstCharacteristics->addItems(names);
        // The table receives the names exactly as given, with their spaces and case, so tests can
        // compare how table cells and list entries are matched.
        fillTable(screen(), names);
        screen().show();
    }

    // A user's click on an entry of the name list.
    void clickEntry(int index)
    {
        QListWidget* list = screen().lstCharacteristics;
        // The current row is set before the signal is emitted so the handler sees the clicked
        // entry as current; emitting itemClicked directly sends no mouse events, unlike clickAt in
        // the list fixture.
        list->setCurrentRow(index);
        emit list->itemClicked(list->item(index));
    }

    // Returns the list's texts in order; an entry whose rows took a translation reads as '*' plus
    // the match, for example 'Lead' becomes '*Lead, total'.
    QStringList entries()
    {
        QStringList texts;
        for (int i = 0; i < screen().lstCharacteristics->count(); ++i)
            texts << screen().lstCharacteristics->item(i)->text();
        return texts;
    }

    // Returns the panels that are not hidden, in a fixed order, so a test can compare against an
    // exact list; isHidden is used so the result does not depend on whether the screen's parents
    // are visible.
    QList<QGroupBox*> shownPanels()
    {
        frmCharacteristics& s = screen();
        QList<QGroupBox*> shown;
        for (QGroupBox* panel : {s.frameOptions, s.frameMatch, s.frameTranslate, s.frameAutoTranslate, s.frameTaxa})
            if (!panel->isHidden())
                shown << panel;
        return shown;
    }
};

// ---- Picks ----

TEST_F(Translation, APickFromTheTableStartsTheSearchForItsTrimmedName)
{
    // The second name carries spaces so the test can show that the pick trims them.
    handOver({"pH", " Lead total ", "Zinc"});
    frmCharacteristics& s = screen();
    // Stale panels and match text are set up so the pick can be seen clearing them.
    for (QGroupBox* panel : {s.frameMatch, s.frameTranslate, s.frameAutoTranslate, s.frameTaxa})
        panel->show();
    s.lblChange->setText("Lead");
    s.cmbCharacteristics->setText("Lead");

    clickRow(s, 1);

    EXPECT_EQ(s.txtCharacteristic->text(), "Lead total");
    EXPECT_EQ(s.lblCharacteristics->text(), "Lead total");
    EXPECT_EQ(s.lblSelectedCharacteristic->text(), "Lead total");
    EXPECT_EQ(s.lblChange->text(), "");
    EXPECT_EQ(s.cmbCharacteristics->Text(), "");
    // After a table pick only the options panel remains, although four other panels were shown
    // before it.
    EXPECT_EQ(shownPanels(), QList<QGroupBox*>{s.frameOptions});
    EXPECT_TRUE(s.cmdDisplay->isEnabled());
    // A table pick checks chkNoTaxa and unchecks chkTaxa; a list pick, tested next, leaves both as
    // they were.
    EXPECT_EQ(value(s.chkNoTaxa), 1);
    EXPECT_EQ(value(s.chkTaxa), 0);
    // No row took a translation, so every cell in column 1 stays empty.
    EXPECT_EQ(translations(s), (QStringList{"", "", ""}));
}

// A pick from the list starts over as one from the table does, with the name upper-cased as the
// list entry is; "Search" stays as it was, and so do the taxa boxes.
TEST_F(Translation, APickFromTheListStartsOverLikeATablePickWithItsNameUpperCased)
{
    handOver({"pH", " Lead total "});
    frmCharacteristics& s = screen();
    for (QGroupBox* panel : {s.frameMatch, s.frameTranslate, s.frameAutoTranslate})
        panel->show();
    s.lblSelectedCharacteristic->setText("pH");
    s.lblChange->setText("Zinc");
    s.cmbCharacteristics->setText("Zinc");

    // Entry 1 is ' Lead total ', which comes out trimmed and upper-cased as 'LEAD TOTAL'.
    clickEntry(1);

    EXPECT_EQ(s.txtCharacteristic->text(), "LEAD TOTAL");
    EXPECT_EQ(s.lblCharacteristics->text(), "LEAD TOTAL");
    EXPECT_EQ(s.lblSelectedCharacteristic->text(), "LEAD TOTAL");
    EXPECT_EQ(s.lblChange->text(), "");
    EXPECT_EQ(s.cmbCharacteristics->Text(), "");
    EXPECT_EQ(shownPanels(), QList<QGroupBox*>{s.frameOptions});
    // A pick from the list before any pick from the table leaves "Search" disabled.
    EXPECT_FALSE(s.cmdDisplay->isEnabled());
    EXPECT_EQ(value(s.chkNoTaxa), 0);
    EXPECT_EQ(translations(s), (QStringList{"", ""}));
}

// Only the last pick shows highlighted: a pick from the table takes the list's highlight away, as
// a pick from the list takes the table's.
TEST_F(Translation, APickFromTheTableOrTheListLeavesOnlyItselfHighlighted)
{
    handOver({"pH", "Lead", "Zinc"});
    frmCharacteristics& s = screen();
    QListWidget* list = s.lstCharacteristics;
    // A real mouse click on the list, rather than the emitted signal, so Qt's own selection
    // handling runs.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    ASSERT_EQ(s.lblCharacteristics->text(), "ZINC");

    // Row 1 holds 'Lead', which keeps its case because it is picked from the table.
    clickGridCell(*s.MSFlexChar, 1, 0);
    EXPECT_EQ(s.lblCharacteristics->text(), "Lead");
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(highlightedRows(*s.MSFlexChar), std::set<int>{1});

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(s.lblCharacteristics->text(), "PH");
    EXPECT_EQ(list->selectedItems(), QList<QListWidgetItem*>{list->item(0)});
    EXPECT_TRUE(highlightedRows(*s.MSFlexChar).empty());
}

TEST_F(Translation, AClickOnAnEmptyTableChangesNothing)
{
    handOver({});
    // Row 0 does not exist in an empty table, so the click must leave the screen untouched.
    clickRow(screen(), 0);
    EXPECT_TRUE(shownPanels().isEmpty());
    EXPECT_FALSE(screen().cmdDisplay->isEnabled());
    EXPECT_EQ(screen().txtCharacteristic->text(), "");
}

// ---- Translate, Yes and No ----

TEST_F(Translation, AChosenMatchIsAcceptedThroughTranslateAndYes)
{
    handOver({"Lead", "Zinc"});
    frmCharacteristics& s = screen();
    // Next is disabled beforehand so the test can see Yes enable it again.
    s.cmdNext->setEnabled(false);
    clickRow(s, 0);

    // The match carries outer spaces: the label shows them, but the accepted translation is 'Lead,
    // total', trimmed.
    offerMatch(s, "  Lead, total  ");
    EXPECT_EQ(s.lblChange->text(), "  Lead, total  ");
    EXPECT_TRUE(s.cmdChange->isEnabled());
    EXPECT_FALSE(s.frameTranslate->isHidden());

    // Translate To enables Yes and No and disables itself until the answer is given.
    QTest::mouseClick(s.cmdChange, Qt::LeftButton);
    EXPECT_TRUE(s.cmdYes->isEnabled());
    EXPECT_TRUE(s.cmdNo->isEnabled());
    EXPECT_FALSE(s.cmdChange->isEnabled());

    QTest::mouseClick(s.cmdYes, Qt::LeftButton);
    EXPECT_EQ(translations(s), (QStringList{"Lead, total", ""}));
    EXPECT_TRUE(s.cmdNext->isEnabled());
    EXPECT_FALSE(s.cmdYes->isEnabled());
    EXPECT_FALSE(s.cmdNo->isEnabled());
    EXPECT_FALSE(s.cmdChange->isEnabled());
    // The translate panel stays shown after Yes; only its three buttons are disabled.
    EXPECT_FALSE(s.frameTranslate->isHidden());
}

TEST_F(Translation, AMatchAcceptedAfterAKeyMoveInTheTableTranslatesTheHighlightedName)
{
    REQUIRE_TEST_DATABASE();
    logOn();
    handOver({"pH", "Dissolved Oxygen", "Water Temp C", "Lead"});
    frmCharacteristics& s = screen();
    clickGridCell(*s.MSFlexChar, 1, 0);
    ASSERT_EQ(s.lblSelectedCharacteristic->text(), "Dissolved Oxygen");

    // Down moves the highlight from row 1 to row 2 and the selected-name label follows, so the
    // acceptance later lands on row 2, 'Water Temp C', and not on the clicked row 1.
    QTest::keyClick(s.MSFlexChar, Qt::Key_Down);
    ASSERT_EQ(highlightedRow(*s.MSFlexChar), 2);
    EXPECT_EQ(s.lblSelectedCharacteristic->text(), "Water Temp C");
    s.txtCharacteristic->setText("temperature");
    search(s);
    chooseMatch(s, "Temperature, water");
    translateAndAccept(s);

    EXPECT_EQ(translations(s), (QStringList{"", "", "Temperature, water", ""}));
}

// The user picks a row, then presses on another and drags back onto it: the picked row alone is
// highlighted, and Yes translates it.
TEST_F(Translation, AMatchAcceptedAfterADragBackOntoThePickedRowTranslatesThatRowAlone)
{
    handOver({"pH", "Dissolved Oxygen", "Water Temp C", "Lead"});
    frmCharacteristics& s = screen();
    clickGridCell(*s.MSFlexChar, 2, 0);
    ASSERT_EQ(s.lblSelectedCharacteristic->text(), "Water Temp C");

    // The press falls on row 0 and the drag passes row 1 before it ends on row 2; only row 2 may
    // stay highlighted, not the range 0 to 2.
    dragOverGridCells(*s.MSFlexChar, {{0, 0}, {1, 0}, {2, 0}});

    EXPECT_EQ(highlightedRows(*s.MSFlexChar), std::set<int>{2});
    EXPECT_EQ(s.lblSelectedCharacteristic->text(), "Water Temp C");
    offerMatch(s, "Temperature, water");
    translateAndAccept(s);
    EXPECT_EQ(translations(s), (QStringList{"", "", "Temperature, water", ""}));
}

TEST_F(Translation, NoWritesNothingAndOffersTranslateAgainOnBothScreens)
{
    handOver({"Lead"});
    // The subject-taxon screen gets a table with the same name so that one loop can check No on
    // both screens.
    fillTable(forms().frmSubjectTaxon(), {"Lead"});
    // Both screens are handled through their TranslationScreen base; the casts give the
    // initializer list one element type, and SCOPED_TRACE labels each failure with the screen's
    // object name.
    for (TranslationScreen* s :
         {static_cast<TranslationScreen*>(&screen()), static_cast<TranslationScreen*>(&forms().frmSubjectTaxon())}) {
        SCOPED_TRACE(s->objectName().toStdString());
        clickRow(*s, 0);
        offerMatch(*s, "Lead, total");
        QTest::mouseClick(s->cmdChange, Qt::LeftButton);

        // After No, Yes and No are disabled and Translate To is offered again, with no cell
        // written.
        QTest::mouseClick(s->cmdNo, Qt::LeftButton);

        EXPECT_FALSE(s->cmdYes->isEnabled());
        EXPECT_FALSE(s->cmdNo->isEnabled());
        EXPECT_TRUE(s->cmdChange->isEnabled());
        EXPECT_EQ(translations(*s), QStringList{""});
    }
    // The name list keeps its entry unmarked because nothing was accepted.
    EXPECT_EQ(entries(), QStringList{"Lead"});
}

TEST_F(Translation, AnAcceptanceReachesTheRowsOfTheNameAsItWasPickedAndMarksOnlyEntriesWhoseRowsTookIt)
{
    // A table field left empty means the table holds the listed names; fromList chooses clickEntry
    // or clickRow for the picked index, translated is column 1 afterwards, and entries is the name
    // list afterwards.
    const struct {
        const char* name;
        QStringList listed;
        QStringList table;  // empty: the names listed
        bool fromList;
        int picked;
        QStringList translated;
        QStringList entries;
    } cases[] = {
        // From the table a name is compared as found; an entry is compared upper-cased.
        {"mixed case from the table", {"Lead", "Zinc"}, {}, false, 0, {"Lead, total", ""}, {"Lead", "Zinc"}},
        {"upper case from the table",
         {"LEAD", "X", "LEAD", "Lead"},
         {},
         false,
         0,
         {"Lead, total", "", "Lead, total", ""},
         {"*Lead, total", "X", "*Lead, total", "Lead"}},
        // From the list the rows are compared upper-cased, as the entry was.
        {"mixed case from the list", {"Lead", "Zinc"}, {}, true, 0, {"Lead, total", ""}, {"*Lead, total", "Zinc"}},
        {"every spelling from the list",
         {"LEAD", "X", " Lead "},
         {},
         true,
         2,
         {"Lead, total", "", "Lead, total"},
         {"*Lead, total", "X", "*Lead, total"}},
        // The table reloaded from a details file without the listed name: nothing is marked.
        {"listed name not in the table", {"Lead", "Zinc"}, {"Zinc"}, true, 0, {""}, {"Lead", "Zinc"}},
    };
    // In the upper-case table case the pick is 'LEAD': rows 0 and 2 equal it and take 'Lead,
    // total', while row 3, 'Lead', does not. Entry 3 also upper-cases to 'LEAD', but stays
    // unmarked because its row took nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        registry.reset();
        handOver(c.listed);
        frmCharacteristics& s = screen();
        // The table is refilled with names that differ from the list, as a reload from a details
        // file leaves it.
        if (!c.table.isEmpty())
            fillTable(s, c.table);
        if (c.fromList)
            clickEntry(c.picked);
        else
            clickRow(s, c.picked);
        offerMatch(s, "Lead, total");
        translateAndAccept(s);
        EXPECT_EQ(translations(s), c.translated);
        EXPECT_EQ(entries(), c.entries);
    }
}

TEST_F(Translation, AMarkedEntryPickedAgainNamesNoRowSoItKeepsItsMark)
{
    handOver({"Lead"});
    frmCharacteristics& s = screen();
    clickEntry(0);
    offerMatch(s, "Lead, total");
    translateAndAccept(s);
    ASSERT_EQ(entries(), QStringList{"*Lead, total"});

    // The entry now reads '*Lead, total', and its upper-cased form names no row, so the second
    // acceptance changes neither the cell nor the mark.
    clickEntry(0);
    offerMatch(s, "Lead, dissolved");
    translateAndAccept(s);
    EXPECT_EQ(translations(s), QStringList{"Lead, total"});
    EXPECT_EQ(entries(), QStringList{"*Lead, total"});
}

TEST_F(Translation, AcceptingAnEmptyMatchEmptiesTheTranslation)
{
    handOver({"ZINC"});
    frmCharacteristics& s = screen();
    // The cell is preset to 'Zinc' so the test can see the empty acceptance clear it.
    s.MSFlexChar->setTextMatrix(0, 1, "Zinc");
    clickRow(s, 0);
    offerMatch(s, "");
    translateAndAccept(s);
    EXPECT_EQ(translations(s), QStringList{""});
    // An empty match marks the entry with the '*' alone.
    EXPECT_EQ(entries(), QStringList{"*"});
}

// ---- The pH shortcut ----

TEST_F(Translation, APhSearchRunsNoQueryAndAcceptsTheDisplayForm)
{
    dataSource = QStringLiteral("no_such_data_source");  // any query would fail with a notice
    // Each spelling, with any case and outer spaces, takes the shortcut.
    for (const char* typed : {"pH", "ph", "Ph", "PH", "  ph "}) {
        SCOPED_TRACE(typed);
        registry.reset();
        // PH is listed twice so the test can show that both of its rows take 'pH' and the 'Lead'
        // row does not.
        handOver({"PH", "Lead", "PH"});
        frmCharacteristics& s = screen();
        clickRow(s, 0);
        s.txtCharacteristic->setText(typed);
        // A leftover match from an earlier search must be replaced by 'pH'.
        s.cmbCharacteristics->setText("Lead, total");  // a match value of an earlier search

        search(s);

        // The search text is upper-cased but keeps its spaces, so '  ph ' becomes '  PH '.
        EXPECT_EQ(s.txtCharacteristic->text(), QString::fromLatin1(typed).toUpper());
        EXPECT_EQ(s.lblChange->text(), "pH");
        EXPECT_FALSE(s.frameTranslate->isHidden());
        EXPECT_TRUE(s.frameMatch->isHidden());
        EXPECT_TRUE(s.cmdChange->isEnabled());
        EXPECT_TRUE(s.cmdDisplay->isEnabled());
        // An empty record source shows that no query ran, which the failing data source above
        // would otherwise have reported as a notice.
        EXPECT_EQ(s.AdodcCharacteristics->recordSource(), "");
        EXPECT_EQ(s.noticeText(), "");

        translateAndAccept(s);
        EXPECT_EQ(translations(s), (QStringList{"pH", "", "pH"}));
        EXPECT_EQ(entries(), (QStringList{"*pH", "Lead", "*pH"}));
    }
}

// ---- Searches in Vantir ----

TEST_F(Translation, ASearchListsTheMatchingCharacteristicsByDisplayName)
{
    REQUIRE_TEST_DATABASE();
    logOn();
    handOver({"Water temp"});
    frmCharacteristics& s = screen();
    clickRow(s, 0);
    // The outer spaces are kept and the text is upper-cased; Translate To is enabled here so the
    // test can see the search disable it.
    s.txtCharacteristic->setText(" temperature ");
    s.cmdChange->setEnabled(true);

    search(s);

    EXPECT_EQ(s.txtCharacteristic->text(), " TEMPERATURE ");
    EXPECT_EQ(matches(s), (QStringList{"Temperature, air", "Temperature, water"}));
    EXPECT_FALSE(s.frameMatch->isHidden());
    EXPECT_FALSE(s.cmbCharacteristics->isHidden());
    EXPECT_TRUE(s.frameAutoTranslate->isHidden());
    EXPECT_TRUE(s.frameTranslate->isHidden());
    EXPECT_FALSE(s.cmdChange->isEnabled());
    EXPECT_EQ(s.noticeText(), "");
    // No busy cursor may be left overridden once the search ends.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(translations(s), QStringList{""});

    chooseMatch(s, "Temperature, water");
    EXPECT_EQ(s.lblChange->text(), "Temperature, water");
    EXPECT_FALSE(s.frameTranslate->isHidden());
    translateAndAccept(s);
    EXPECT_EQ(translations(s), QStringList{"Temperature, water"});
}

TEST_F(Translation, AnyClickOnTheMatchesListTakesTheMatchShown)
{
    REQUIRE_TEST_DATABASE();
    logOn();
    handOver({"Water temp"});
    frmCharacteristics& s = screen();
    clickRow(s, 0);
    s.txtCharacteristic->setText("temperature, water");
    search(s);
    ASSERT_EQ(matches(s), QStringList{"Temperature, water"});
    ASSERT_TRUE(s.frameTranslate->isHidden());

    // With a single match, any click on the list takes it, without choosing it first.
    clickMatches(s);
    EXPECT_EQ(s.lblChange->text(), s.cmbCharacteristics->Text());
    EXPECT_FALSE(s.frameTranslate->isHidden());
    EXPECT_TRUE(s.cmdChange->isEnabled());
}

TEST_F(Translation, SearchesLeaveOutTaxaAndUntypedCharacteristicsAndKeepWildcards)
{
    REQUIRE_TEST_DATABASE();
    logOn();
    const struct {
        const char* text;
        QStringList found;
    } cases[] = {
        // Everything that is typed and not a taxon: no "Weather comment", no "Physa gyrina".
        {"", {"Chlorophyll a, corrected for pheophytin", "Coliformes fécaux", "Depth, Secchi disk depth",
              "Dissolved oxygen (DO)", "Dissolved oxygen saturation, %", "Hilsenhoff's biotic index",
              "Lake O'Fallon water level, % of full pool", "Nitrogen, Kjeldahl", "Phosphorus, total",
              "Phosphorus, orthophosphate as P, dissolved, filtered onsite", "Silt and clay, % finer than 0.063 mm",
              "Specific conductance", "Stream flow, instantaneous", "Temperature, air", "Temperature, water",
              "Turbidity", "pH"}},
        {"weather", {}},
        {"gyrina", {}},
        {"n, %", {"Dissolved oxygen saturation, %", "Nitrogen, Kjeldahl"}},
        {"o_f", {"Hilsenhoff's biotic index", "Lake O'Fallon water level, % of full pool"}},
        {"fécaux", {"Coliformes fécaux"}},
        {"o'fallon", {"Lake O'Fallon water level, % of full pool"}},
    };
    // Each case resets the registry and logs on again so searches do not share state.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        registry.reset();
        logOn();
        handOver({"Anything"});
        frmCharacteristics& s = screen();
        clickRow(s, 0);
        // fromUtf8 is needed because 'fécaux' has a non-ASCII letter.
        s.txtCharacteristic->setText(QString::fromUtf8(c.text));
        search(s);
        QStringList expected = c.found;
        // Sorting by UTF-16 code unit puts 'pH' after 'Turbidity', so the search must return its
        // matches in that order. The 'n, %' case shows % matching 'Kjeldahl', and 'o_f' shows _
        // matching the single character between o and f in "Hilsenhoff's" and in "O'Fallon".
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(matches(s), expected);
        EXPECT_EQ(s.noticeText(), "");
    }
}

TEST_F(Translation, SearchesTrimTheLogonCredentials)
{
    REQUIRE_TEST_DATABASE();
    // The credentials are padded with spaces so the test can show that the search trims them
    // before connecting.
    logOn("  " + testdb::user() + " ", " " + testdb::password() + "  ");
    handOver({"Turbidity x"});
    frmCharacteristics& s = screen();
    clickRow(s, 0);
    s.txtCharacteristic->setText("turbidity");
    search(s);
    EXPECT_EQ(s.noticeText(), "");
    EXPECT_EQ(matches(s), QStringList{"Turbidity"});
    // The connection takes the user name trimmed.
    EXPECT_EQ(s.AdodcCharacteristics->userName(), testdb::user());
}

TEST_F(Translation, AMatchThatIsTheNameItselfIsTranslatedAutomatically)
{
    REQUIRE_TEST_DATABASE();
    logOn();
    const struct {
        const char* name;
        const char* typed;  // search text edited after the pick; empty keeps the name
    } cases[] = {
        {"Turbidity", ""},
        {" Turbidity ", ""},
        // Among several matches the list opens on the one that is the name.
        {"Temperature, air", "temperature"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        registry.reset();
        logOn();
        const QString name = QString::fromLatin1(c.name);
        // The name appears at rows 0 and 2 so the test can show that the automatic translation
        // reaches both and skips 'Zinc'.
        handOver({name, "Zinc", name});
        frmCharacteristics& s = screen();
        s.cmdNext->setEnabled(false);
        clickRow(s, 0);
        if (*c.typed)
            s.txtCharacteristic->setText(c.typed);
        // Yes and No are enabled beforehand so the test can see the automatic translation disable
        // them.
        s.cmdYes->setEnabled(true);
        s.cmdNo->setEnabled(true);

        search(s);

        // The expected translation is the trimmed name, so ' Turbidity ' is translated as
        // 'Turbidity'.
        const QString vantirName = name.trimmed();
        EXPECT_EQ(s.lblChange->text(), vantirName);
        EXPECT_FALSE(s.frameAutoTranslate->isHidden());
        EXPECT_TRUE(s.frameMatch->isHidden());
        EXPECT_TRUE(s.frameTranslate->isHidden());
        EXPECT_EQ(translations(s), (QStringList{vantirName, "", vantirName}));
        EXPECT_TRUE(s.cmdNext->isEnabled());
        EXPECT_FALSE(s.cmdYes->isEnabled());
        EXPECT_FALSE(s.cmdNo->isEnabled());
        EXPECT_FALSE(s.cmdChange->isEnabled());
    }
}

TEST_F(Translation, AfterAListPickTheAutomaticTranslationComparesUpperCased)
{
    REQUIRE_TEST_DATABASE();
    logOn();
    handOver({"Turbidity", "Lead"});
    frmCharacteristics& s = screen();
    clickRow(s, 1);  // "Search" is offered once a name was picked from the table
    clickEntry(0);
    ASSERT_EQ(s.lblSelectedCharacteristic->text(), "TURBIDITY");
    search(s);

    EXPECT_FALSE(s.frameAutoTranslate->isHidden());
    EXPECT_EQ(s.lblChange->text(), "Turbidity");
    // The list pick made the name 'TURBIDITY'. It matches entry 0 once that entry is upper-cased,
    // so entry 0 is marked; 'Lead' is not.
    EXPECT_EQ(entries(), (QStringList{"*Turbidity", "Lead"}));
    EXPECT_EQ(translations(s), (QStringList{"Turbidity", ""}));
}

TEST_F(Translation, ASearchWithoutMatchesShowsAnEmptyList)
{
    REQUIRE_TEST_DATABASE();
    logOn();
    handOver({"Mercury"});
    frmCharacteristics& s = screen();
    clickRow(s, 0);
    // The search runs with the picked name unchanged, and it finds no match.
    search(s);
    EXPECT_EQ(s.cmbCharacteristics->count(), 0);
    EXPECT_FALSE(s.frameMatch->isHidden());
    EXPECT_TRUE(s.frameAutoTranslate->isHidden());
    EXPECT_EQ(translations(s), QStringList{""});
}

TEST_F(Translation, AFailedSearchIsReportedAndTheScreenStaysAsItWas)
{
    REQUIRE_TEST_DATABASE();
    logOn();
    handOver({"Temp"});
    frmCharacteristics& s = screen();
    clickRow(s, 0);
    s.txtCharacteristic->setText("temperature");
    search(s);
    chooseMatch(s, "Temperature, air");
    ASSERT_TRUE(s.cmdChange->isEnabled());

    const QString wrong = QStringLiteral("wrong-password-7");
    // Logging on with a wrong password makes the next search fail.
    logOn(testdb::user(), wrong);
    s.txtCharacteristic->setText("turbidity");
    search(s);

    EXPECT_FALSE(s.noticeText().isEmpty());
    // The notice must not reveal the password that was used.
    EXPECT_FALSE(s.noticeText().contains(wrong));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The matches and the chosen match from the earlier search are all kept.
    EXPECT_EQ(matches(s), (QStringList{"Temperature, air", "Temperature, water"}));
    EXPECT_EQ(s.lblChange->text(), "Temperature, air");
    EXPECT_TRUE(s.cmdChange->isEnabled());
    EXPECT_FALSE(s.frameMatch->isHidden());
    EXPECT_FALSE(s.frameTranslate->isHidden());
    EXPECT_TRUE(s.frameAutoTranslate->isHidden());

    // The next search that succeeds takes the notice away.
    logOn();
    // The search text is still 'turbidity' from the failed attempt.
    search(s);
    EXPECT_EQ(s.noticeText(), "");
    EXPECT_EQ(matches(s), QStringList{"Turbidity"});
}

// ---- Exit and Next ----

TEST_F(Translation, ExitGoesBackToTheSourceScreenKeepingTheTranslations)
{
    handOver({"Lead"});
    frmCharacteristics& s = screen();
    clickRow(s, 0);
    offerMatch(s, "Lead, total");
    translateAndAccept(s);
    frmCharSource& source = forms().frmCharSource();
    // The source and conversion screens are given state that Exit must reset.
    source.lblSelectedFile->setText("lakes.txt");
    frmImportFileDisplay& conversion = forms().frmImportFileDisplay();
    conversion.frameCharColumn->show();
    conversion.cmdCharContinue->setEnabled(true);

    s.mnuExit->trigger();

    EXPECT_TRUE(s.isHidden());
    EXPECT_FALSE(source.isHidden());
    EXPECT_FALSE(source.frameFiles->isHidden());
    EXPECT_EQ(source.lblSelectedFile->text(), "");
    EXPECT_TRUE(conversion.frameCharColumn->isHidden());
    EXPECT_FALSE(conversion.cmdCharContinue->isEnabled());
    EXPECT_EQ(translations(s), QStringList{"Lead, total"});
    // The search text keeps the picked name after Exit.
    EXPECT_EQ(s.txtCharacteristic->text(), "Lead");
    EXPECT_FALSE(s.frameOptions->isHidden());
}

class TranslationNext : public Translation {
protected:
    void writeLookupLists()
    {
        // Next reads these files; the failed-Next test below shows it staying on the screen when
        // they are absent.
        writeFile("c:\\marrowfen\\samplefraction.txt", "Dissolved,Total\r\n");
        writeFile("c:\\marrowfen\\statistictype.txt", "Mean\r\n");
        writeFile("c:\\marrowfen\\duration.txt", "1 Day\r\n");
        writeFile("c:\\marrowfen\\temperature.txt", "25 deg C\r\n");
    }
};

TEST_F(TranslationNext, NextShowsTheDetailsScreenWithTheTranslatedNames)
{
    REQUIRE_TEST_DATABASE();
    logOn();
    writeLookupLists();
    handOver({"Lead", "Zinc", "PH"});
    frmCharacteristics& s = screen();
    // Rows 0 and 2 get translations, while 'Zinc' is left untranslated.
    s.MSFlexChar->setTextMatrix(0, 1, "Lead, total");
    s.MSFlexChar->setTextMatrix(2, 1, "pH");
    setValue(forms().frmCharSource().chkNew, 1);

    QTest::mouseClick(s.cmdNext, Qt::LeftButton);

    frmCharacteristicDetails& details = forms().frmCharacteristicDetails();
    EXPECT_TRUE(s.isHidden());
    EXPECT_FALSE(details.isHidden());
    const MSFlexGrid& grid = *details.MSFlexDetails;
    // There is one heading row plus one row per name: translated names take their translation and
    // 'Zinc' keeps its own.
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(0, 0), "Name");
    EXPECT_EQ(grid.TextMatrix(1, 0), "Lead, total");
    EXPECT_EQ(grid.TextMatrix(2, 0), "Zinc");
    EXPECT_EQ(grid.TextMatrix(3, 0), "pH");
    EXPECT_TRUE(s.cmdNext->isEnabled());
}

TEST_F(TranslationNext, AFailedNextStaysOnTheTranslationScreen)
{
    REQUIRE_TEST_DATABASE();
    logOn();  // the lookup list files are missing
    handOver({"Lead"});
    frmCharacteristics& s = screen();

    QTest::mouseClick(s.cmdNext, Qt::LeftButton);

    EXPECT_FALSE(s.isHidden());
    // The failure is reported on the translation screen, which stays shown with Next still
    // enabled.
    EXPECT_FALSE(s.noticeText().isEmpty());
    EXPECT_TRUE(s.cmdNext->isEnabled());
}

// ---- From a pick in the name list to the details file ----

class TranslationFromTheList : public DetailsRoad {
protected:
    // A user's mouse click, pressed and released on the point.
    static void clickAt(QWidget* widget, QPoint at)
    {
        // The move comes before the press so hover and enter events arrive as they would from a
        // user.
        QTest::mouseMove(widget, at);
        QTest::mousePress(widget, Qt::LeftButton, {}, at);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    }
    void clickTableRow(int row)
    {
        MSFlexGrid& table = *translation().MSFlexChar;
        // The click lands at the centre of the row's first cell.
        clickAt(table.viewport(), table.visualRect(table.model()->index(row, 0)).center());
    }
    void clickListEntry(int index)
    {
        QListWidget* list = translation().lstCharacteristics;
        clickAt(list->viewport(), list->visualItemRect(list->item(index)).center());
    }
    QStringList entries()
    {
        QStringList texts;
        for (int i = 0; i < translation().lstCharacteristics->count(); ++i)
            texts << translation().lstCharacteristics->item(i)->text();
        return texts;
    }
    // Returns column 1, the translation, for every table row in order.
    QStringList tableTranslations()
    {
        QStringList cells;
        for (int row = 0; row < translation().MSFlexChar->Rows(); ++row)
            cells << translation().MSFlexChar->TextMatrix(row, 1);
        return cells;
    }
    // The configuration "lakes" with a new characteristic source; the translation screen handed
    // the headings.
    void handOver(const QStringList& headings)
    {
        readyForNext();
        chooser().txtFileName->setText("lakes");
        translation().openWithHeadings(forms().frmImportFileDisplay(), headings, true);
        // This is an ASSERT inside a helper, so callers wrap handOver in ASSERT_NO_FATAL_FAILURE
        // to stop the test when the window never appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&translation(), waitLeftMs()));
    }
    // A press on one entry of the name list, moved with the button held, released on another.
    void dragInTheList(int from, int to)
    {
        QListWidget* list = translation().lstCharacteristics;
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(from)).center());
        QTest::mouseMove(list->viewport(), list->visualItemRect(list->item(to)).center());
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(to)).center());
    }
    // A click on the matches list; the list it opens is closed again, as a click elsewhere does.
    void clickMatchesList()
    {
        QTest::mouseClick(translation().cmbCharacteristics, Qt::LeftButton);
        translation().cmbCharacteristics->hidePopup();
    }
    // The match shown, "Translate To =>" and "Yes", each as far as the screen offers it.
    void acceptWhatIsOffered()
    {
        frmCharacteristics& s = translation();
        // The matches list is clicked only when its panel is visible, so a screen that offers
        // nothing gets no click.
        if (s.frameMatch->isVisible())
            clickMatchesList();
        // Each button is clicked only if it is visible and enabled, in this order, because Yes is
        // offered only after Translate To.
        for (QPushButton* button : {s.cmdChange, s.cmdYes})
            if (button->isVisible() && button->isEnabled())
                QTest::mouseClick(button, Qt::LeftButton);
    }
    QStringList savedNames()
    {
        // Save asks for confirmation, which Yes gives, before the file is written.
        QTest::mouseClick(details().cmdSave, Qt::LeftButton);
        QTest::mouseClick(details().cmdYes, Qt::LeftButton);
        QString error;
        const auto written =
            readCharacteristicDetailsFile(host(QStringLiteral("c:\\marrowfen\\characteristics\\lakes.txt")), &error);
        // A failed read reports its error; value_or then gives an empty list, so the name
        // comparison also fails.
        EXPECT_TRUE(written) << error.toStdString();
        QStringList names;
        for (const CharacteristicDetails& row : written.value_or(QList<CharacteristicDetails>{}))
            names << row.name;
        return names;
    }
    // Search for the text typed, click the one match shown, "Translate To =>" and "Yes".
    void searchAndAccept(const QString& typed)
    {
        frmCharacteristics& s = translation();
        // Selecting all first makes the typed keys replace the current search text.
        s.txtCharacteristic->selectAll();
        QTest::keyClicks(s.txtCharacteristic, typed);
        QTest::mouseClick(s.cmdDisplay, Qt::LeftButton);
        // The test stops when the search does not give exactly one match, and prints the screen's
        // notice.
        ASSERT_EQ(s.cmbCharacteristics->count(), 1) << s.noticeText().toStdString();
        clickMatchesList();
        QTest::mouseClick(s.cmdChange, Qt::LeftButton);
        QTest::mouseClick(s.cmdYes, Qt::LeftButton);
    }
};

TEST_F(TranslationFromTheList, ANamePickedFromTheListIsTranslatedInTheTableAndTheDetailsFile)
{
    REQUIRE_TEST_DATABASE();
    frmCharacteristics& s = translation();
    ASSERT_NO_FATAL_FAILURE(handOver({"pH", "Water Temp C", "Turbidity"}));

    clickTableRow(0);  // "Search" is offered once a name was picked from the table
    clickListEntry(1);
    // The list pick upper-cases 'Water Temp C'.
    ASSERT_EQ(s.txtCharacteristic->text(), "WATER TEMP C");
    searchAndAccept("temperature, water");

    // Only entry 1 is marked; its table row takes the match, and 'Turbidity' stays untranslated.
    EXPECT_EQ(entries(), (QStringList{"pH", "*Temperature, water", "Turbidity"}));
    EXPECT_EQ(tableTranslations(), (QStringList{"pH", "Temperature, water", ""}));

    next();
    ASSERT_FALSE(details().isHidden()) << s.noticeText().toStdString();
    // The saved file keeps the untranslated heading 'Turbidity' as its name.
    EXPECT_EQ(savedNames(), (QStringList{"pH", "Temperature, water", "Turbidity"}));
}

// "Dissolved Oxygen" picked in the table, its match accepted, then "Water Temp C" picked in the
// name list by a drag: the screen now names Water Temp C and offers nothing to accept for it, so
// Dissolved Oxygen's match never reaches Water Temp C's rows.
TEST_F(TranslationFromTheList, ANameDraggedToInTheListAfterATablePickIsWhatTheScreenTranslates)
{
    REQUIRE_TEST_DATABASE();
    frmCharacteristics& s = translation();
    ASSERT_NO_FATAL_FAILURE(handOver({"pH", "Dissolved Oxygen", "Water Temp C"}));
    clickTableRow(1);
    searchAndAccept("oxygen (DO)");
    ASSERT_EQ(tableTranslations(), (QStringList{"pH", "Dissolved oxygen (DO)", ""}));

    // The press falls on entry 0 and the release on entry 2, so the drag picks entry 2.
    dragInTheList(0, 2);

    EXPECT_EQ(s.lblCharacteristics->text(), "WATER TEMP C");
    EXPECT_EQ(s.lblSelectedCharacteristic->text(), "WATER TEMP C");
    EXPECT_EQ(s.lblChange->text(), "");
    EXPECT_EQ(s.cmbCharacteristics->Text(), "");
    for (QGroupBox* panel : {s.frameMatch, s.frameTranslate, s.frameAutoTranslate})
        EXPECT_TRUE(panel->isHidden()) << panel->objectName().toStdString();
    // No table row stays highlighted after a list pick.
    EXPECT_EQ(highlightedRow(*s.MSFlexChar), -1);
    // Nothing is offered for the new pick, so this clicks nothing and row 2 keeps an empty cell.
    acceptWhatIsOffered();
    EXPECT_EQ(tableTranslations(), (QStringList{"pH", "Dissolved oxygen (DO)", ""}));

    next();
    ASSERT_FALSE(details().isHidden()) << s.noticeText().toStdString();
    // The saved file carries 'Water Temp C' unchanged because its row never took a translation.
    EXPECT_EQ(savedNames(), (QStringList{"pH", "Dissolved oxygen (DO)", "Water Temp C"}));
}
