/*
 * Tests RunLookupQuery, which runs a parameterised query through a DataControl and fills the
 * MSHFlexGrid bound to it. The setup builds a screen of its own, logs on with the test database's
 * credentials, and binds one grid to one data control. The tests check the connection settings
 * copied from the logon, literal matching of bound values, and column layouts from
 * storedColumnLayout, including repeated, missing and hidden columns. They also check that
 * heading-row clicks and code moves pick nothing, that a second run resets the choice, that set
 * widths last across runs, trimmed logons, a bound combo, and failure notices that leave out the
 * password.
 */
#include "shared/lookupquery.h"

#include "core/database/datacontrol.h"
#include "mainwindow/frmStart.h"
#include "platform/boundgrid.h"
#include "platform/datacombo.h"
#include "platform/form.h"
#include "support/drive.h"
#include "support/gridmouse.h"
#include "vantir/testdb.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The using declaration makes Form's body accessible, so the fixture can add the grid to the
// screen's layout.
class LookupScreen : public Form {
public:
    using Form::Form;
    using Form::body;
};

// A screen of its own with one pick list: a data control and the list grid bound to it.
class LookupQueryTest : public DriveTest {
protected:
    // The order matters here: the database check comes after the base setup and before any logon,
    // so cases without a test database stop before touching it.
    void SetUp() override
    {
        DriveTest::SetUp();
        REQUIRE_TEST_DATABASE();
        dataSource = testdb::dataSource();
        logOn(testdb::user(), testdb::password());
        // The screen is given its own form name, so it shares no stored state with the real
        // screens.
        screen = std::make_unique<LookupScreen>(forms(), Form::Style{QStringLiteral("frmLookupScreen"), QStringLiteral("Lookup"), Form::Texture::A, false, QString()});
        control = new DataControl(screen.get(), QStringLiteral("AdodcList"));
        grid = new MSHFlexGrid(screen.get(), QStringLiteral("MSHFlexList"));
        // Binding the grid to the control is what lets RunLookupQuery on the control fill this
        // grid.
        grid->setDataSource(control);
        screen->body()->addWidget(grid);
        screen->resize(900, 500);
    }

    // The same text goes into the start screen's logon fields and into the session, so the lookup
    // sees exactly what was typed, blanks included, as the trimming test relies on.
    void logOn(const QString& user, const QString& password)
    {
        forms().frmStart().txtOracleID->setText(user);
        forms().frmStart().txtOraclePassWord->setText(password);
        forms().logonSession().logOn(user, password);
    }

    // Row 0 of the grid holds the column headings.
    QStringList headings() const
    {
        QStringList names;
        for (int col = 0; col < grid->Cols(); ++col)
            names << grid->TextMatrix(0, col);
        return names;
    }

    // Data starts at row 1, so a result with no rows (Rows() == 1) gives an empty list.
    QStringList column(int col) const
    {
        QStringList cells;
        for (int row = 1; row < grid->Rows(); ++row)
            cells << grid->TextMatrix(row, col);
        return cells;
    }

    // A user's click on a cell of the shown grid, the heading row where its pane shows it.
    void clickCell(int row, int col)
    {
        screen->show();
        clickGridCell(*grid, row, col);
    }

    // The screen owns the data control and the grid, since both are created with it as their Qt
    // parent; the raw pointers below do not own them.
    std::unique_ptr<LookupScreen> screen;
    DataControl* control = nullptr;
    MSHFlexGrid* grid = nullptr;
};

TEST_F(LookupQueryTest, UsesTheStoredSettingsAndTheLogonAsTyped)
{
    ASSERT_TRUE(RunLookupQuery(forms(), *control, QStringLiteral("SELECT org_id FROM kvmorgan WHERE org_id = ?"),
                               {QStringLiteral("BAYMON")}));
    EXPECT_EQ(control->dataSource(), testdb::dataSource());
    EXPECT_EQ(control->userName(), testdb::user());
    EXPECT_EQ(control->password(), testdb::password());
    // The timeouts are the stored settings rather than anything set by the test: 15 for connecting
    // and 30 for commands.
    EXPECT_EQ(control->connectTimeout(), 15);
    EXPECT_EQ(control->commandTimeout(), 30);
    EXPECT_EQ(column(0), QStringList{QStringLiteral("BAYMON")});
    // A lookup that succeeds leaves the notice line empty.
    EXPECT_TRUE(screen->noticeText().isEmpty());
}

// Quotes and percent signs in a bound value are characters of the value, never SQL or patterns.
TEST_F(LookupQueryTest, ValuesMatchLiterally)
{
    const QString query = QStringLiteral("SELECT kvrchar_is_number, search_name FROM kvrchar WHERE search_name = ?");
    struct Case {
        QString value;
        QStringList found;
    };
    // "%" on its own matches nothing under "=", and the text with quotes and OR comes back empty
    // because it is bound as one value rather than run as SQL.
    const Case cases[] = {
        {QStringLiteral("LAKE O'FALLON WATER LEVEL, % OF FULL POOL"), {QStringLiteral("816")}},
        {QStringLiteral("LAKE O'FALLON WATER LEVEL, %"), {}},
        {QStringLiteral("%"), {}},
        {QStringLiteral("PH' OR '1'='1"), {}},
        {QStringLiteral("PH"), {QStringLiteral("801")}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(RunLookupQuery(forms(), *control, query, {c.value})) << screen->noticeText().toStdString();
        EXPECT_EQ(column(0), c.found) << c.value.toStdString();
    }

    // A name search binds "%" + text + "%": the text's own "%" and "'" still match only themselves.
    ASSERT_TRUE(RunLookupQuery(forms(), *control,
                               QStringLiteral("SELECT kvrchar_is_number FROM kvrchar WHERE search_name LIKE ? ORDER BY 1"),
                               {QStringLiteral("%O'FALLON WATER LEVEL, % OF%")}));
    EXPECT_EQ(column(0), QStringList{QStringLiteral("816")});
}

TEST_F(LookupQueryTest, ShowsTheStoredLayoutByNameAndReadsByItsOrder)
{
    // The trip layout orders the shown columns ID_CODE, NAME, KVRTRIP_IS_NUMBER, whatever order
    // the SELECT uses, and leaves out the organization column.
    grid->setColumnLayout(storedColumnLayout(u"frmPreferencesSettings", u"MSHFlexTrip"));
    ASSERT_TRUE(RunLookupQuery(forms(), *control,
                               QStringLiteral("SELECT kvrtrip_org_id, kvrtrip_is_number, name, id_code FROM kvrtrip "
                                              "WHERE kvrtrip_org_id = ? ORDER BY id_code"),
                               {QStringLiteral("LAKEWTCH")}));
    EXPECT_EQ(headings(), (QStringList{"ID_CODE", "NAME", "KVRTRIP_IS_NUMBER"}));
    EXPECT_EQ(column(0), (QStringList{"LW-2004-SPRING", "LW-2004-SUMMER"}));
    // A fresh run leaves no row chosen until the user clicks.
    EXPECT_FALSE(hasChosenRow(*grid));

    clickCell(2, 1);
    ASSERT_TRUE(hasChosenRow(*grid));
    // ChosenCell indexes by the layout's order, not the SELECT's: 0 is ID_CODE, 1 is NAME, 2 is
    // the number. Clicking row 2 picks the second trip by id code.
    EXPECT_EQ(ChosenCell(*grid, 0), QStringLiteral("LW-2004-SUMMER"));
    EXPECT_EQ(ChosenCell(*grid, 1), QStringLiteral("Summer lake survey 2004"));
    EXPECT_EQ(ChosenCell(*grid, 2), QStringLiteral("102"));
    EXPECT_EQ(ChosenCell(*grid, 3), QString());  // the hidden organization column has no number
}

TEST_F(LookupQueryTest, RepeatedNameShowsItsFirstColumn)
{
    // The query returns two columns both named ID_CODE. The shown one carries the configuration
    // ids, which come from the first of them, c.id_code.
    grid->setColumnLayout(storedColumnLayout(u"frmPreferencesSamples", u"MSHFlexGearConfiguration"));
    ASSERT_TRUE(RunLookupQuery(forms(), *control,
                               QStringLiteral("SELECT c.kvrgrcfg_org_id, c.id_code, c.name, g.kvrfldgr_is_number, g.id_code "
                                              "FROM kvrgrcfg c JOIN kvrfldgr g ON g.kvrfldgr_is_number = c.kvrfldgr_is_number "
                                              "WHERE c.kvrgrcfg_org_id = ? ORDER BY c.id_code"),
                               {QStringLiteral("MRWFNDEP")}));
    EXPECT_EQ(headings(), (QStringList{"ID_CODE", "NAME"}));
    EXPECT_EQ(column(0), (QStringList{"DH81-EWI", "EKMAN-TOP"}));
}

// The gear grid has no layout of its own: the query's columns in SELECT order, id code first.
// A layout naming a column the result lacks falls back to the same.
TEST_F(LookupQueryTest, GridsWithoutAFittingLayoutShowSelectOrder)
{
    const QString gearQuery = QStringLiteral("SELECT id_code, type_name, name FROM kvrfldgr WHERE type_name = ? ORDER BY id_code");
    // The stored gear layout names no columns, and the hand-made one names FLD_GEAR_TYPE_NAME,
    // which the result lacks. Both fall back to SELECT order.
    for (const QList<BoundColumn>& layout :
         {storedColumnLayout(u"frmPreferencesSamples", u"MSHFlexGear"),
          QList<BoundColumn>{{QStringLiteral("NAME")}, {QStringLiteral("FLD_GEAR_TYPE_NAME")}}}) {
        grid->setColumnLayout(layout);
        ASSERT_TRUE(RunLookupQuery(forms(), *control, gearQuery, {QStringLiteral("Kemmerer Bottle")}));
        EXPECT_EQ(headings(), (QStringList{"ID_CODE", "TYPE_NAME", "NAME"}));
        EXPECT_EQ(column(0), QStringList{QStringLiteral("KEMMERER-2L-ACRYLIC")});
    }
}

TEST_F(LookupQueryTest, ResultWithoutRowsLeavesTheHeadingRowOnly)
{
    // EMPTYORG is expected to have no transportation rows, so only the heading row is filled.
    grid->setColumnLayout(storedColumnLayout(u"frmPreferencesSampleOption", u"MSHFlexSampleTransportation"));
    ASSERT_TRUE(RunLookupQuery(forms(), *control,
                               QStringLiteral("SELECT kvrsdp_org_id, id_code, name FROM kvrsdp WHERE kvrsdp_org_id = ?"),
                               {QStringLiteral("EMPTYORG")}));
    EXPECT_EQ(grid->Rows(), 1);
    EXPECT_EQ(headings(), (QStringList{"ID_CODE", "NAME"}));
    // Reading past the last row gives an empty string.
    EXPECT_EQ(grid->TextMatrix(1, 0), QString());

    // A click on the heading row of a grid with no rows picks nothing.
    QSignalSpy clicks(grid, &MSHFlexGrid::Click);
    clickCell(0, 0);
    // No Click signal is sent for a heading-row click.
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(hasChosenRow(*grid));
    EXPECT_EQ(ChosenCell(*grid, 0), QString());
}

TEST_F(LookupQueryTest, HeadingRowClickPicksNothing)
{
    // Every organisation differs from the value bound here, so the grid lists all of them ordered
    // by org_id, with LAKEWTCH on row 3.
    ASSERT_TRUE(RunLookupQuery(forms(), *control, QStringLiteral("SELECT org_id, name FROM kvmorgan WHERE org_id <> ? ORDER BY org_id"),
                               {QStringLiteral("ZZZZZZZZ")}));
    QSignalSpy clicks(grid, &MSHFlexGrid::Click);
    clickCell(3, 0);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(ChosenCell(*grid, 0), QStringLiteral("LAKEWTCH"));

    clickCell(0, 1);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(grid->Row(), 3);  // the earlier pick stands
    EXPECT_EQ(ChosenCell(*grid, 0), QStringLiteral("LAKEWTCH"));

    grid->setRow(0);  // the heading row made current from code is no pick either
    EXPECT_FALSE(hasChosenRow(*grid));
    EXPECT_EQ(ChosenCell(*grid, 1), QString());
}

TEST_F(LookupQueryTest, SecondRunReplacesTheRowsAndTheChoice)
{
    // This run has no bound values, so the parameter list is left at its default.
    ASSERT_TRUE(RunLookupQuery(forms(), *control, QStringLiteral("SELECT org_id, name FROM kvmorgan ORDER BY org_id")));
    clickCell(2, 0);
    ASSERT_TRUE(hasChosenRow(*grid));

    ASSERT_TRUE(RunLookupQuery(forms(), *control,
                               QStringLiteral("SELECT id_code, name FROM kvrlab WHERE kvrlab_org_id = ? ORDER BY id_code"),
                               {QStringLiteral("SOCEAUQC")}));
    // The second run drops the pick made on the first, even though row 2 exists again.
    EXPECT_FALSE(hasChosenRow(*grid));
    EXPECT_EQ(headings(), (QStringList{"ID_CODE", "NAME"}));
    EXPECT_EQ(column(0), QStringList{QStringLiteral("LABO-SHERB")});
    clickCell(1, 1);
    EXPECT_EQ(ChosenCell(*grid, 0), QStringLiteral("LABO-SHERB"));
}

TEST_F(LookupQueryTest, ColumnWidthsHoldAcrossRuns)
{
    // The stored widths are 1300 and 3000. Column 1 is then set by hand to 4500, and both runs
    // keep that 4500 rather than going back to 3000.
    grid->setColumnLayout(storedColumnLayout(u"frmPreferencesSettings", u"MSHFlexOrganization", {1300, 3000}));
    grid->setColWidth(1, 4500);
    const QString query = QStringLiteral("SELECT name, org_id FROM kvmorgan ORDER BY org_id");
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(RunLookupQuery(forms(), *control, query));
        EXPECT_EQ(grid->ColWidth(0), 1300);
        EXPECT_EQ(grid->ColWidth(1), 4500);
    }
}

TEST_F(LookupQueryTest, CharacteristicSearchSendsTheLogonTrimmed)
{
    // The user name and password are padded with blanks. By default they are sent as typed and the
    // logon fails, and the control keeps the padded user name.
    logOn(QStringLiteral("  ") + testdb::user() + QStringLiteral(" "), QStringLiteral(" ") + testdb::password() + QStringLiteral("  "));
    const QString query = QStringLiteral("SELECT org_id FROM kvmorgan WHERE org_id = ?");
    EXPECT_FALSE(RunLookupQuery(forms(), *control, query, {QStringLiteral("BAYMON")}));
    EXPECT_EQ(control->userName(), QStringLiteral("  ") + testdb::user() + QStringLiteral(" "));

    // With LogonBlanks::Trimmed the blanks are cut off before connecting, so the same lookup
    // succeeds.
    ASSERT_TRUE(RunLookupQuery(forms(), *control, query, {QStringLiteral("BAYMON")}, LogonBlanks::Trimmed));
    EXPECT_EQ(control->userName(), testdb::user());
    EXPECT_EQ(control->password(), testdb::password());
}

TEST_F(LookupQueryTest, DropDownListShowsTheNewRows)
{
    // The combo shows NAME and returns ID_CODE as its BoundText, all from the labs control that
    // the lookup fills.
    DataCombo* combo = new DataCombo(screen.get(), QStringLiteral("cmbLab"));
    DataControl* labs = new DataControl(screen.get(), QStringLiteral("AdodcLab"));
    combo->setDataSource(labs);
    combo->setListField(QStringLiteral("NAME"));
    combo->setBoundColumn(QStringLiteral("ID_CODE"));
    ASSERT_TRUE(RunLookupQuery(forms(), *labs, QStringLiteral("SELECT id_code, name FROM kvrlab WHERE kvrlab_org_id = ?"),
                               {QStringLiteral("SOCEAUQC")}));
    ASSERT_EQ(combo->count(), 1);
    combo->setCurrentIndex(0);
    EXPECT_EQ(combo->BoundText(), QStringLiteral("LABO-SHERB"));
}

// Every way a lookup fails ends in the screen's notice line, never with the password in it.
TEST_F(LookupQueryTest, FailureIsNoticedWithoutThePassword)
{
    // A password that is not the test database's one. The notice must not contain it, whatever
    // characters it holds.
    const QString secret = QStringLiteral("Fen;Secret=42}");
    struct Case {
        const char* what;
        QString dataSource;
        QString password;
        QString query;
        QString firstSentence;
    };
    const QString query = QStringLiteral("SELECT org_id FROM kvmorgan");
    const QString unreachable = QStringLiteral("The Vantir database could not be reached.\n");
    // A refused password gives the same first sentence as a database that cannot be reached; only
    // a rejected statement gets "The lookup failed.".
    const Case cases[] = {
        {"database not reachable", testdb::closedDataSource(), secret, query, unreachable},
        {"password refused", testdb::dataSource(), secret, query, unreachable},
        {"statement rejected", testdb::dataSource(), testdb::password(), QStringLiteral("SELECT no_such_column FROM kvmorgan"),
         QStringLiteral("The lookup failed.\n")},
    };
    for (const Case& c : cases) {
        // Each case gets a Forms registry of its own over the case's data source, so a failed
        // logon does not carry over to the next case.
        Forms registry(root.path(), c.dataSource);
        registry.frmStart().txtOracleID->setText(testdb::user());
        registry.frmStart().txtOraclePassWord->setText(c.password);
        registry.logonSession().logOn(testdb::user(), c.password);
        Form form(registry, Form::Style{QStringLiteral("frmFailing"), QStringLiteral("Failing"), Form::Texture::A, false, QString()});
        DataControl* failing = new DataControl(&form, QStringLiteral("AdodcFailing"));
        {
            // The busy pointer wraps the failing lookup. Once it goes out of scope no override
            // cursor may remain, so the failure path must not leave a cursor of its own pushed.
            const BusyPointer busy;
            EXPECT_FALSE(RunLookupQuery(registry, *failing, c.query)) << c.what;
        }
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.what;
        const QString notice = form.noticeText();
        EXPECT_TRUE(notice.startsWith(c.firstSentence)) << c.what << ": " << notice.toStdString();
        EXPECT_GT(notice.size(), c.firstSentence.size()) << c.what;  // the driver's text follows
        EXPECT_FALSE(notice.contains(c.password)) << c.what << ": " << notice.toStdString();
        EXPECT_FALSE(notice.contains(testdb::password())) << c.what;
    }
}

TEST(StoredColumnLayout, NamesTheShownColumnsWithTheGivenWidths)
{
    // The widths are given to the first layout entries in order. Entries past the given widths get
    // 0, such as MAKE at index 3, and the organization column comes last.
    const QList<BoundColumn> adl = storedColumnLayout(u"frmLogger", u"MSHFlexADL", {1200, 1500});
    ASSERT_EQ(adl.size(), 5);
    EXPECT_EQ(adl[0].name, QStringLiteral("ID_CODE"));
    EXPECT_EQ(adl[0].widthTwips, 1200);
    EXPECT_EQ(adl[1].name, QStringLiteral("SERIAL_NUMBER"));
    EXPECT_EQ(adl[1].widthTwips, 1500);
    EXPECT_EQ(adl[3].name, QStringLiteral("MAKE"));
    EXPECT_EQ(adl[3].widthTwips, 0);
    EXPECT_EQ(adl[4].name, QStringLiteral("KVRADL_ORG_ID"));

    struct Case {
        const char16_t* form;
        const char16_t* grid;
        qsizetype shown;
    };
    // A grid that names no shown columns, and a grid that has no stored layout, both give an empty
    // list.
    for (const Case& c : {Case{u"frmPreferencesSampleOption", u"MSHFlexProjects", 2}, Case{u"frmDataLogger", u"MSHFlexContents", 4},
                          Case{u"frmLoggerResults", u"MSHFlexChars", 0}, Case{u"frmImport", u"MSHFlexCharacteristics", 0},
                          Case{u"frmPreferencesSamples", u"MSHFlexGear", 0}, Case{u"frmStart", u"MSHFlexNothing", 0}})
        EXPECT_EQ(storedColumnLayout(c.form, c.grid).size(), c.shown) << QString::fromUtf16(c.grid).toStdString();
}

}  // namespace
