/*
 * Checks the subject-taxon translation screen through the shared translation fixture. Each test
 * fills the screen's table with source names and clicks a row to start a search. It then drives
 * the search, match-choice and accept steps and checks the translations, panels and buttons. Tests
 * that reach the taxon search call REQUIRE_TEST_DATABASE and log on first; the rest run without a
 * database. Loops call registry.reset() before each case so no case inherits the screen state the
 * previous one left.
 */
#include "characteristics/frmSubjectTaxon.h"
#include "characteristics/translationtest.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// Narrows the translation fixture to the taxon screen. showWith fills the table before showing it,
// so the screen appears with the given names already in its rows.
class TaxonTranslation : public TranslationTest {
protected:
    frmSubjectTaxon& screen() { return forms().frmSubjectTaxon(); }

    void showWith(const QStringList& names)
    {
        fillTable(screen(), names);
        screen().show();
    }
};

// The stored taxon screen keeps the shared translation layout but has no name list or
// search-filter panel, so findChild finds neither. Its table starts with two rows whose
// translations are empty.
TEST_F(TaxonTranslation, IsStoredWithTwoEmptyRowsAndNoNameListOrFilter)
{
    frmSubjectTaxon& s = screen();
    EXPECT_EQ(s.frameTranslate->title(), "Translate to Vantir Taxon Name");
    EXPECT_EQ(s.MSFlexChar->Rows(), 2);
    EXPECT_EQ(translations(s), (QStringList{"", ""}));
    EXPECT_EQ(s.findChild<QWidget*>("lstCharacteristics"), nullptr);
    EXPECT_EQ(s.findChild<QWidget*>("frameTaxa"), nullptr);
}

TEST_F(TaxonTranslation, APickFromTheTableStartsTheSearchForItsTrimmedName)
{
    showWith({" Hyalella azteca ", "Chironomidae"});
    frmSubjectTaxon& s = screen();
    // Shows the result panels and puts an earlier target in the change label and combo, so the
    // test can see the row click reset all of them.
    for (QGroupBox* panel : {s.frameMatch, s.frameTranslate, s.frameAutoTranslate})
        panel->show();
    s.lblChange->setText("Gammarus lacustris");
    s.cmbCharacteristics->setText("Gammarus lacustris");

    clickRow(s, 0);

    // The clicked name " Hyalella azteca " is trimmed before it reaches both the search box and
    // the selected label.
    EXPECT_EQ(s.txtCharacteristic->text(), "Hyalella azteca");
    EXPECT_EQ(s.lblSelectedCharacteristic->text(), "Hyalella azteca");
    EXPECT_EQ(s.lblChange->text(), "");
    EXPECT_EQ(s.cmbCharacteristics->Text(), "");
    EXPECT_TRUE(s.frameMatch->isHidden());
    EXPECT_TRUE(s.frameTranslate->isHidden());
    EXPECT_TRUE(s.frameAutoTranslate->isHidden());
    EXPECT_FALSE(s.frameOptions->isHidden());
    EXPECT_TRUE(s.cmdDisplay->isEnabled());
}

// Row 2 is " Scud", which equals row 0 once trimmed, so accepting a match for row 0 must write
// rows 0 and 2. The first case also shows the match text is trimmed before it is stored.
TEST_F(TaxonTranslation, YesTranslatesEveryRowOfTheReferenceName)
{
    const struct {
        const char* match;
        QStringList expected;
    } cases[] = {
        {"  Hyalella azteca ", {"Hyalella azteca", "", "Hyalella azteca"}},
        // Accepting with an empty match value empties column 1 of the name's rows.
        {"", {"", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.match);
        registry.reset();
        showWith({"Scud", "Midge", " Scud"});
        frmSubjectTaxon& s = screen();
        // Every row starts with "old" except Midge's row, which is blanked. An expected "" in row
        // 1 therefore means Midge was not translated, while "old" disappearing from rows 0 and 2
        // means they were.
        for (int row = 0; row < 3; ++row)
            s.MSFlexChar->setTextMatrix(row, 1, "old");
        s.MSFlexChar->setTextMatrix(1, 1, "");
        // Next starts disabled so the later check proves that accepting enables it, while Yes and
        // No end up disabled.
        s.cmdNext->setEnabled(false);
        clickRow(s, 0);
        offerMatch(s, QString::fromLatin1(c.match));
        EXPECT_TRUE(s.cmdChange->isEnabled());
        EXPECT_FALSE(s.frameTranslate->isHidden());

        translateAndAccept(s);

        EXPECT_EQ(translations(s), c.expected);
        EXPECT_TRUE(s.cmdNext->isEnabled());
        EXPECT_FALSE(s.cmdYes->isEnabled());
        EXPECT_FALSE(s.cmdNo->isEnabled());
    }
}

// Empty text lists all five taxa. "ph" finds the two taxa containing those letters, not a special
// result. "temperature" finds nothing because only taxa are searched. "g_r" finds only Physa
// gyrina, where one character sits between g and r. Expected lists are alphabetical, so matches()
// must return them in that order.
TEST_F(TaxonTranslation, SearchesListOnlyTaxaAndHaveNoPhShortcut)
{
    REQUIRE_TEST_DATABASE();
    const struct {
        const char* text;
        QStringList found;
    } cases[] = {
        {"", {"Chironomidae", "Ephemeroptera", "Gammarus lacustris", "Hyalella azteca", "Physa gyrina"}},
        {"ph", {"Ephemeroptera", "Physa gyrina"}},
        {"temperature", {}},
        {"g_r", {"Physa gyrina"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        registry.reset();
        logOn();
        showWith({"Bugs"});
        frmSubjectTaxon& s = screen();
        clickRow(s, 0);
        s.txtCharacteristic->setText(c.text);
        // Translate To is enabled beforehand so the test can see the search disable it again.
        s.cmdChange->setEnabled(true);

        search(s);

        // The search box is upper-cased by the search, so "ph" ends up as "PH".
        EXPECT_EQ(s.txtCharacteristic->text(), QString::fromLatin1(c.text).toUpper());
        EXPECT_EQ(matches(s), c.found);
        EXPECT_FALSE(s.frameMatch->isHidden());
        EXPECT_TRUE(s.frameTranslate->isHidden());
        EXPECT_FALSE(s.cmdChange->isEnabled());
        EXPECT_EQ(s.lblChange->text(), "");
        EXPECT_EQ(s.noticeText(), "");
        // No wait cursor may be left behind once a search finishes.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(TaxonTranslation, AChosenTaxonIsAcceptedAndTheOwnTaxonNameTranslatesItself)
{
    REQUIRE_TEST_DATABASE();
    // User name and password are padded with spaces; the log-on must still succeed, as the empty
    // notice after the search shows.
    logOn(" " + testdb::user() + " ", testdb::password() + " ");
    showWith({"Chironomidae", "Mayfly", "Chironomidae "});
    frmSubjectTaxon& s = screen();

    // Searching the exact taxon name "Chironomidae" translates it at once. The auto-translate
    // panel opens instead of the match list, and rows 0 and 2 are filled because "Chironomidae "
    // matches once trimmed.
    clickRow(s, 0);
    search(s);
    EXPECT_EQ(s.noticeText(), "");
    EXPECT_FALSE(s.frameAutoTranslate->isHidden());
    EXPECT_TRUE(s.frameMatch->isHidden());
    EXPECT_EQ(s.lblChange->text(), "Chironomidae");
    EXPECT_EQ(translations(s), (QStringList{"Chironomidae", "", "Chironomidae"}));

    // Picking another row hides the auto-translate panel again. "Mayfly" has no exact taxon, so it
    // goes through the match list and an explicit accept.
    clickRow(s, 1);
    EXPECT_TRUE(s.frameAutoTranslate->isHidden());
    s.txtCharacteristic->setText("ephemer");
    search(s);
    chooseMatch(s, "Ephemeroptera");
    translateAndAccept(s);
    EXPECT_EQ(translations(s), (QStringList{"Chironomidae", "Ephemeroptera", "Chironomidae"}));
}

TEST_F(TaxonTranslation, AFailedSearchIsReportedAndChangesNothing)
{
    REQUIRE_TEST_DATABASE();
    // A wrong password makes the search fail. The notice must report the failure without echoing
    // the password, restore the cursor, keep both result panels hidden and leave the single
    // translation empty.
    logOn(testdb::user(), "not-the-password");
    showWith({"Scud"});
    frmSubjectTaxon& s = screen();
    clickRow(s, 0);
    search(s);
    EXPECT_FALSE(s.noticeText().isEmpty());
    EXPECT_FALSE(s.noticeText().contains("not-the-password"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(s.frameMatch->isHidden());
    EXPECT_TRUE(s.frameAutoTranslate->isHidden());
    EXPECT_EQ(translations(s), QStringList{""});
}

// Next, Exit, Help and closing the window must leave the screen shown, Next enabled and the search
// options open, and must not load the help form.
TEST_F(TaxonTranslation, NextExitAndHelpDoNothing)
{
    showWith({"Scud"});
    frmSubjectTaxon& s = screen();
    clickRow(s, 0);

    QTest::mouseClick(s.cmdNext, Qt::LeftButton);
    s.mnuExit->trigger();
    s.mnuHelp->trigger();
    s.close();

    EXPECT_FALSE(s.isHidden());
    EXPECT_TRUE(s.cmdNext->isEnabled());
    EXPECT_FALSE(s.frameOptions->isHidden());
    EXPECT_FALSE(forms().isLoaded("frmHelp"));
}
