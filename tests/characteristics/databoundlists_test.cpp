// The lists filled from Vantir (the matches lists of both translation screens and the details
// screen's lab list) offer their rows and nothing else: keys or a paste after a pick never make
// a text of their own, and what the screen names is what is written.

#include "characteristics/detailsroad.h"
#include "characteristics/frmSubjectTaxon.h"
#include "core/files/textfile.h"
#include "platform/controls.h"
#include "platform/datacombo.h"
#include "support/gridmouse.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

enum class Typing { Keys, Paste };

constexpr int labColumn = 10;

const char* typingName(Typing how) { return how == Typing::Keys ? "End, XYZ" : "End, Ctrl+V"; }

// What a user does to a list after a pick: a click into its text, End, then XYZ typed or pasted,
// and a click elsewhere, which closes the list if the click opened it.
void typeAfterPick(QComboBox& list, Typing how)
{
    const QPoint at(list.width() / 4, list.height() / 2);
    QWidget* clicked = list.childAt(at) ? list.childAt(at) : &list;
    QTest::mouseClick(clicked, Qt::LeftButton, {}, clicked->mapFrom(&list, at));

    QWidget* keys = &list;
    if (list.view()->isVisible())
        keys = list.view();
    else if (list.lineEdit())
        keys = list.lineEdit();
    QTest::keyClick(keys, Qt::Key_End);
    if (how == Typing::Keys) {
        QTest::keyClicks(keys, "XYZ");
    } else {
        QGuiApplication::clipboard()->setText(QStringLiteral("XYZ"));
        QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
    }
    list.hidePopup();
}

QStringList rowsOf(const QComboBox& list)
{
    QStringList rows;
    for (int i = 0; i < list.count(); ++i)
        rows << list.itemText(i);
    return rows;
}

// A user's pick of a listed entry.
void pick(QComboBox& list, const QString& entry)
{
    const int at = list.findText(entry);
    ASSERT_GE(at, 0) << entry.toStdString();
    list.setCurrentIndex(at);
    emit list.activated(at);
}

}  // namespace

class DataBoundLists : public DetailsRoad {
protected:
    static inline const QString lakesFile = QStringLiteral("c:\\marrowfen\\characteristics\\lakes.txt");

    // The translation screen as the hand-over leaves it with the names, then a click on the
    // first name and Search for text.
    void searchFirstName(TranslationScreen& screen, const QStringList& names, const QString& text)
    {
        screen.MSFlexChar->setRows(0);
        for (const QString& name : names)
            screen.MSFlexChar->AddItem(name);
        screen.show();
        clickGridCell(*screen.MSFlexChar, 0, 0);
        screen.txtCharacteristic->setText(text);
        QTest::mouseClick(screen.cmdDisplay, Qt::LeftButton);
        ASSERT_GT(screen.cmbCharacteristics->count(), 0) << screen.noticeText().toStdString();
    }

    static void translateAndAccept(TranslationScreen& screen)
    {
        QTest::mouseClick(screen.cmdChange, Qt::LeftButton);
        QTest::mouseClick(screen.cmdYes, Qt::LeftButton);
    }

    void saveAs(const QString& name)
    {
        chooser().txtFileName->setText(name);
        QTest::mouseClick(details().cmdSave, Qt::LeftButton);
        QTest::mouseClick(details().cmdYes, Qt::LeftButton);
    }

    // The field of each line of the saved details file, at its columns counted from 1.
    QStringList savedField(int from, int to)
    {
        QStringList fields;
        const QString text = QString::fromLatin1(readFile(lakesFile));
        for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            fields << trimBlanks(line.mid(from - 1, to - from + 1));
        return fields;
    }
};

TEST_F(DataBoundLists, KeysOrAPasteAfterAPickOfAMatchWriteOnlyAListedMatchTheOneTheScreenNames)
{
    REQUIRE_TEST_DATABASE();
    const struct {
        const char* screen;
        QStringList names;
        QString search;
        QString picked;
    } cases[] = {
        {"frmCharacteristics", {"Secchi", "Temp"}, "Secchi", "Depth, Secchi disk depth"},
        {"frmSubjectTaxon", {"Gammarus", "Temp"}, "a", "Gammarus lacustris"},
    };
    for (const auto& c : cases) {
        for (const Typing how : {Typing::Keys, Typing::Paste}) {
            SCOPED_TRACE(std::string(c.screen) + ", " + typingName(how));
            registry.reset();
            logOn();
            TranslationScreen& s = c.screen == QLatin1String("frmSubjectTaxon")
                                       ? static_cast<TranslationScreen&>(forms().frmSubjectTaxon())
                                       : forms().frmCharacteristics();
            searchFirstName(s, c.names, c.search);
            pick(*s.cmbCharacteristics, c.picked);
            ASSERT_EQ(s.lblChange->text(), c.picked);

            typeAfterPick(*s.cmbCharacteristics, how);
            translateAndAccept(s);

            const QString written = s.MSFlexChar->TextMatrix(0, 1);
            EXPECT_TRUE(rowsOf(*s.cmbCharacteristics).contains(written)) << written.toStdString();
            EXPECT_EQ(written, trimBlanks(s.lblChange->text()));
            EXPECT_EQ(s.MSFlexChar->TextMatrix(1, 1), "");
        }
    }
}

// The translation screen's road on to the details file: the name Yes wrote is the name saved.
TEST_F(DataBoundLists, TheMatchAcceptedAfterTypingIntoTheListIsTheNameSaved)
{
    REQUIRE_TEST_DATABASE();
    readyForNext();
    frmCharacteristics& s = translation();
    searchFirstName(s, {"Secchi"}, "Secchi");
    pick(*s.cmbCharacteristics, "Depth, Secchi disk depth");
    typeAfterPick(*s.cmbCharacteristics, Typing::Keys);
    translateAndAccept(s);
    QTest::mouseClick(s.cmdNext, Qt::LeftButton);
    ASSERT_FALSE(details().isHidden()) << s.noticeText().toStdString();

    EXPECT_EQ(grid().TextMatrix(1, 0), "Depth, Secchi disk depth");
    saveAs("lakes");
    EXPECT_EQ(savedField(1, 59), QStringList{"Depth, Secchi disk depth"});
}

// A search run again after "Translate To =>" lists other matches while the screen still names the
// match chosen before: Yes writes the name the screen shows.
TEST_F(DataBoundLists, YesAfterASearchRunAgainWritesTheNameShownBesideTranslateTo)
{
    REQUIRE_TEST_DATABASE();
    logOn();
    for (TranslationScreen* s : {static_cast<TranslationScreen*>(&forms().frmCharacteristics()),
                                 static_cast<TranslationScreen*>(&forms().frmSubjectTaxon())}) {
        SCOPED_TRACE(s->objectName().toStdString());
        const bool taxa = s == &forms().frmSubjectTaxon();
        searchFirstName(*s, {"Secchi"}, taxa ? "gammarus" : "secchi");
        const QString chosen = taxa ? "Gammarus lacustris" : "Depth, Secchi disk depth";
        pick(*s->cmbCharacteristics, chosen);
        QTest::mouseClick(s->cmdChange, Qt::LeftButton);
        ASSERT_TRUE(s->cmdYes->isEnabled());

        s->txtCharacteristic->setText(taxa ? "physa" : "temperature");
        QTest::mouseClick(s->cmdDisplay, Qt::LeftButton);
        ASSERT_FALSE(rowsOf(*s->cmbCharacteristics).contains(chosen));
        ASSERT_EQ(s->lblChange->text(), chosen);
        QTest::mouseClick(s->cmdYes, Qt::LeftButton);

        EXPECT_EQ(s->MSFlexChar->TextMatrix(0, 1), chosen);
    }
}

TEST_F(DataBoundLists, KeysChooseAMatchAndTheScreenNamesIt)
{
    REQUIRE_TEST_DATABASE();
    logOn();
    TranslationScreen& s = forms().frmCharacteristics();
    searchFirstName(s, {"Temp"}, "temperature");
    DataCombo& list = *s.cmbCharacteristics;
    ASSERT_EQ(list.count(), 2);
    EXPECT_FALSE(list.isEditable());

    for (const int key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home, Qt::Key_T}) {
        SCOPED_TRACE(key);
        QTest::keyClick(&list, Qt::Key(key), Qt::NoModifier, 1000);
        EXPECT_EQ(s.lblChange->text(), list.Text());
        EXPECT_TRUE(rowsOf(list).contains(list.Text()));
    }
    EXPECT_FALSE(s.frameTranslate->isHidden());
    EXPECT_TRUE(s.cmdChange->isEnabled());
}

// Set from code, the list chooses the row showing the text, or no row when none does.
TEST_F(DataBoundLists, ATextSetFromCodeChoosesItsRowOrNone)
{
    REQUIRE_TEST_DATABASE();
    logOn();
    TranslationScreen& s = forms().frmCharacteristics();
    searchFirstName(s, {"Temp"}, "temperature");
    DataCombo& list = *s.cmbCharacteristics;

    list.setText("Temperature, air");
    EXPECT_EQ(list.Text(), "Temperature, air");
    EXPECT_EQ(list.BoundText(), "TEMPERATURE, AIR");

    for (const char* unlisted : {"Temperature, airXYZ", "temperature, air", "", " Temperature, air"}) {
        SCOPED_TRACE(unlisted);
        list.setText("Temperature, air");
        list.setText(unlisted);
        EXPECT_EQ(list.currentIndex(), -1);
        EXPECT_EQ(list.Text(), "");
        EXPECT_EQ(list.BoundText(), "");
    }
    EXPECT_EQ(s.lblChange->text(), "");  // a write from code runs nothing
}

TEST_F(DataBoundLists, KeysOrAPasteAfterAPickOfALabWriteOnlyAListedLabTheOneTheScreenNames)
{
    REQUIRE_TEST_DATABASE();
    for (const Typing how : {Typing::Keys, Typing::Paste}) {
        SCOPED_TRACE(typingName(how));
        registry.reset();
        buildThree();
        frmCharacteristicDetails& d = details();
        d.show();
        QTest::mouseClick(d.chkLab, Qt::LeftButton, {}, QPoint(8, d.chkLab->height() / 2));
        ASSERT_FALSE(d.frameLab->isHidden());
        pick(*d.cmbLab, "LWLAB");

        typeAfterPick(*d.cmbLab, how);
        QTest::mouseClick(d.cmdLab, Qt::LeftButton);
        const QString applied = d.lblLab->text();
        EXPECT_TRUE(rowsOf(*d.cmbLab).contains(applied)) << applied.toStdString();
        EXPECT_EQ(cells(grid(), labColumn), QStringList(3, applied));

        QTest::keyClick(d.cmbLab, Qt::Key_Home);
        typeAfterPick(*d.cmbLab, how);
        clickGridCell(grid(), 2, labColumn);
        const QString clicked = d.lblLab->text();
        EXPECT_EQ(grid().TextMatrix(2, labColumn), clicked);

        saveAs("lakes");
        const QStringList saved = savedField(185, 194);
        EXPECT_EQ(saved, (QStringList{applied, clicked, applied}));
        for (const QString& lab : saved)
            EXPECT_TRUE(lab == "LWLAB" || lab == "STATE-LAB1") << lab.toStdString();
    }
}

// The screen built again (Exit to the translation screen, "Next =>") lists the labs anew: the lab
// the screen names is still the one chosen, and the one applied.
TEST_F(DataBoundLists, ALabChosenBeforeTheScreenIsBuiltAgainIsTheLabApplied)
{
    REQUIRE_TEST_DATABASE();
    buildThree();
    frmCharacteristicDetails& d = details();
    QTest::mouseClick(d.chkLab, Qt::LeftButton, {}, QPoint(8, d.chkLab->height() / 2));
    pick(*d.cmbLab, "STATE-LAB1");
    ASSERT_EQ(d.lblLab->text(), "STATE-LAB1");

    d.mnuExit->trigger();
    ASSERT_FALSE(translation().isHidden());
    next();
    ASSERT_FALSE(d.isHidden()) << translation().noticeText().toStdString();

    EXPECT_EQ(d.cmbLab->Text(), "STATE-LAB1");
    EXPECT_EQ(d.lblLab->text(), "STATE-LAB1");
    QTest::mouseClick(d.cmdLab, Qt::LeftButton);
    EXPECT_EQ(cells(grid(), labColumn), QStringList(3, "STATE-LAB1"));
}
