// The details grid's headings stand over their own columns on every road to the details screen,
// also after the grid was scrolled and saved on an earlier road, and what is typed under a heading
// is saved in that heading's field.

#include "characteristics/frmCharSource.h"
#include "characteristics/frmCharacteristicDetails.h"
#include "characteristics/frmCharacteristics.h"
#include "configuration/settingssteps.h"
#include "conversion/frmImportFileDisplay.h"
#include "core/characteristics/detailsfile.h"
#include "platform/filelists.h"
#include "platform/flexgrid.h"
#include "support/gridheadings.h"
#include "support/gridmouse.h"

#include <QTest>

namespace {
constexpr int detectionLimit = 11;
constexpr int lab = 10;
}  // namespace

class DetailsGridHeadings : public SettingsSteps {
protected:
    void SetUp() override
    {
        SettingsSteps::SetUp();
        for (const char* list : {"samplefraction.txt", "statistictype.txt", "duration.txt", "temperature.txt"}) {
            QFile file(QStringLiteral(MARROWFEN_RESOURCES "/") + QLatin1String(list));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << list;
            writeFile(QStringLiteral("c:\\marrowfen\\") + QLatin1String(list), file.readAll());
        }
        writeFile("c:\\data\\lab_aug.txt", "Station\tDate\tpH\tTemp\tDO\tConductivity\r\n"
                                           "UPFEN-01\t08/04/2026\t7.4\t18.2\t8.9\t212\r\n");
    }

    frmCharacteristicDetails& details() { return forms().frmCharacteristicDetails(); }
    MSFlexGrid& grid() { return *details().MSFlexDetails; }

    // The chooser's "Create New", a name and "Save" (a name in use: "Yes" twice to replace it).
    void createNew(const QString& name, bool replacing = false)
    {
        logOn();
        forms().frmStart().mnuPreferences_Click();
        frmPreferences& c = chooser();
        c.optMarrowfenNew->click();
        c.txtFileName->setText(name);
        c.cmdNewFileSave->click();
        if (replacing) {
            ASSERT_FALSE(c.frameFileExistsWarning->isHidden());
            c.cmdReplaceYes->click();
            c.cmdYes->click();
        }
        ASSERT_FALSE(step1().isHidden()) << c.noticeText().toStdString();
    }

    // Field measurements of water by RIVRKEEP in EST, from step 1 to the characteristic source.
    void riverFieldMeasurements()
    {
        frmPreferencesSettings& one = step1();
        clickRow(*one.MSHFlexOrganization, 0, "RIVRKEEP");
        setValue(one.chkField, 1);
        setValue(one.chkRoutine, 1);
        setValue(one.chkWater, 1);
        pickTimeZone("EST Eastern Standard Time");
        one.cmdSave->click();
        frmPreferencesSampleOption& three = step3();
        ASSERT_FALSE(three.isHidden());
        setValue(three.chkFeet, 1);
        clickRow(*three.MSHFlexProjects, 0, "UPFEN-01");
        clickRow(*three.MSHFlexPerson, 0, "Østergård");
        ASSERT_TRUE(three.cmdNext->isEnabled());
        QTest::mouseClick(three.cmdNext, Qt::LeftButton);
        ASSERT_FALSE(forms().frmCharSource().isHidden()) << three.noticeText().toStdString();
    }

    // lab_aug.txt as the characteristic source, pH its first characteristic column, then the
    // translation screen's "Next =>" to the details screen at 1024 x 768.
    void fromTheSourceToTheDetails()
    {
        frmCharSource& source = forms().frmCharSource();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&source, waitLeftMs()));
        source.Dir1->setPath(QStringLiteral("c:\\data"));
        const auto found = source.lstImportFileBox->findItems("lab_aug.txt", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        QTest::mouseClick(source.lstImportFileBox->viewport(), Qt::LeftButton, {},
                          source.lstImportFileBox->visualItemRect(found.first()).center());
        QTest::mouseClick(source.cmdView, Qt::LeftButton);
        frmImportFileDisplay& conversion = forms().frmImportFileDisplay();
        ASSERT_FALSE(conversion.isHidden());
        QTest::mouseClick(conversion.cmdCharYes, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&conversion, waitLeftMs()));
        clickGridCell(*conversion.MSFlexVantirIN, 0, 2);
        ASSERT_TRUE(conversion.cmdCharContinue->isEnabled());
        QTest::mouseClick(conversion.cmdCharContinue, Qt::LeftButton);
        frmCharacteristics& translation = forms().frmCharacteristics();
        ASSERT_FALSE(translation.isHidden());
        ASSERT_TRUE(translation.cmdNext->isEnabled());
        QTest::mouseClick(translation.cmdNext, Qt::LeftButton);
        ASSERT_FALSE(details().isHidden()) << translation.noticeText().toStdString();
        details().resize(1024, 768);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&details(), waitLeftMs()));
        QCoreApplication::processEvents();
    }

    // A new configuration walked to the details screen.
    void newConfigurationToTheDetails(const QString& name, bool replacing = false)
    {
        ASSERT_NO_FATAL_FAILURE(createNew(name, replacing));
        ASSERT_NO_FATAL_FAILURE(riverFieldMeasurements());
        ASSERT_NO_FATAL_FAILURE(fromTheSourceToTheDetails());
    }

    int rowNamed(const QString& name)
    {
        for (int row = 1; row < grid().Rows(); ++row)
            if (grid().TextMatrix(row, 0) == name)
                return row;
        ADD_FAILURE() << "no row " << name.toStdString();
        return -1;
    }

    // The user's press and release at a point of the grid, given to the part of it that shows it.
    void clickGridAt(QPoint at)
    {
        QWidget* target = grid().childAt(at);
        ASSERT_NE(target, nullptr);
        const QPoint inTarget = target->mapFrom(&grid(), at);
        QTest::mousePress(target, Qt::LeftButton, {}, inTarget);
        QTest::mouseRelease(target, Qt::LeftButton, {}, inTarget);
    }

    // Typed into the current cell, then Enter.
    void typeIntoTheGrid(const QString& text)
    {
        QTest::keyClicks(&grid(), text);
        QTest::keyClick(&grid(), Qt::Key_Return);
    }

    void saveAndConfirm()
    {
        QTest::mouseClick(details().cmdSave, Qt::LeftButton);
        ASSERT_FALSE(details().frameSaveConfirm->isHidden());
        QTest::mouseClick(details().cmdYes, Qt::LeftButton);
        ASSERT_TRUE(details().isHidden()) << details().noticeText().toStdString();
    }

    // The first road: the grid scrolled right with the wheel, 1 typed into the last row's
    // detection limit, Save, Yes.
    void firstRoadScrolledAndSaved()
    {
        ASSERT_NO_FATAL_FAILURE(newConfigurationToTheDetails("River1"));
        turnWheel(grid(), QPoint(-2400, 0));
        ASSERT_GT(grid().horizontalScrollBar()->value(), 0);
        clickGridCell(grid(), grid().Rows() - 1, detectionLimit);
        typeIntoTheGrid("1");
        ASSERT_NO_FATAL_FAILURE(saveAndConfirm());
        const auto saved = readCharacteristicDetailsFile(host("c:\\marrowfen\\characteristics\\River1.txt"));
        ASSERT_TRUE(saved.has_value());
        ASSERT_EQ(saved->size(), 4);
        EXPECT_EQ(saved->last().detectionLimit, "1");
    }

    // On the details screen as opened: every heading over its column, one scroll bar each way;
    // 0.02 typed into the DO row where the user sees the "Detection Limit" column, then Save and
    // Yes, is saved as the DO row's detection limit and nothing else.
    void expectTypedUnderTheHeadingSavedInItsField(const QString& configuration)
    {
        expectHeadingsOverTheirColumns(grid());
        expectOneScrollBarEachWay(grid());

        const int row = rowNamed("DO");
        ASSERT_GT(row, 0);
        grid().scrollTo(grid().model()->index(row, detectionLimit));
        QCoreApplication::processEvents();
        const QRect heading = grid().cellRect(0, detectionLimit);
        ASSERT_FALSE(heading.isEmpty());
        ASSERT_EQ(grid().TextMatrix(0, detectionLimit), "Detection Limit");
        const QRect rowCell = grid().cellRect(row, detectionLimit);
        ASSERT_FALSE(rowCell.isEmpty());
        // The left part of what stands under the heading.
        clickGridAt(QPoint(heading.left() + 4, rowCell.center().y()));
        typeIntoTheGrid("0.02");
        ASSERT_NO_FATAL_FAILURE(saveAndConfirm());

        const auto saved = readCharacteristicDetailsFile(host("c:\\marrowfen\\characteristics\\" + configuration + ".txt"));
        ASSERT_TRUE(saved.has_value());
        ASSERT_EQ(saved->size(), 4);
        const CharacteristicDetails& dissolvedOxygen = saved->at(row - 1);
        EXPECT_EQ(dissolvedOxygen.name, "DO");
        EXPECT_EQ(dissolvedOxygen.detectionLimit, "0.02");
        EXPECT_EQ(dissolvedOxygen.lab, "");
        EXPECT_EQ(dissolvedOxygen.detectionLimitUom, "");
    }
};

// A second new configuration after one whose grid was scrolled right and saved.
TEST_F(DetailsGridHeadings, ANewConfigurationAfterAScrolledSaveShowsEveryHeadingOverItsColumn)
{
    REQUIRE_TEST_DATABASE();
    ASSERT_NO_FATAL_FAILURE(firstRoadScrolledAndSaved());
    ASSERT_NO_FATAL_FAILURE(newConfigurationToTheDetails("River2"));
    expectTypedUnderTheHeadingSavedInItsField("River2");
}

// The same after the first configuration is replaced by a new one of its name.
TEST_F(DetailsGridHeadings, AReplacedConfigurationAfterAScrolledSaveShowsEveryHeadingOverItsColumn)
{
    REQUIRE_TEST_DATABASE();
    ASSERT_NO_FATAL_FAILURE(firstRoadScrolledAndSaved());
    ASSERT_NO_FATAL_FAILURE(newConfigurationToTheDetails("River1", true));
    expectTypedUnderTheHeadingSavedInItsField("River1");
}

// Wherever the wheel takes the grid on the details screen, and after it was hidden and shown
// again by the screen's Exit and the translation screen's Next.
TEST_F(DetailsGridHeadings, HeadingsFollowTheWheelAndSurviveExitAndNext)
{
    REQUIRE_TEST_DATABASE();
    ASSERT_NO_FATAL_FAILURE(newConfigurationToTheDetails("River1"));
    expectHeadingsOverTheirColumnsWhileScrolled(grid());
    turnWheel(grid(), QPoint(-2400, 0));
    details().mnuExit->trigger();
    frmCharacteristics& translation = forms().frmCharacteristics();
    ASSERT_FALSE(translation.isHidden());
    QTest::mouseClick(translation.cmdNext, Qt::LeftButton);
    ASSERT_FALSE(details().isHidden());
    expectHeadingsOverTheirColumnsWhileScrolled(grid());
}
