// Every screen of the configuration editor names the configuration being made, also after a road
// left by Exit under another name.

#include "characteristics/frmCharSource.h"
#include "characteristics/frmCharacteristicDetails.h"
#include "characteristics/frmCharacteristics.h"
#include "configuration/settingssteps.h"
#include "support/typing.h"

#include <QAction>
#include <QTest>

#include <algorithm>

class ConfigurationName : public SettingsSteps {
protected:
    // A click near the left end, where a box or an option has its mark.
    static void click(QAbstractButton* button)
    {
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(std::min(8, button->width() / 2), button->height() / 2));
    }

    // "Create New Marrowfen Configuration File", the name typed, Save.
    void createNew(const QString& name)
    {
        frmPreferences& c = chooser();
        click(c.optMarrowfenNew);
        QTest::mouseClick(c.txtFileName, Qt::LeftButton);
        typeText(c.txtFileName, name);
        ASSERT_EQ(c.txtFileName->text(), name);
        click(c.cmdNewFileSave);
    }

    // Step 1 of a LAKEWTCH field measurement, then step 3 with one project, to its Next.
    void fieldMeasurementToNext()
    {
        frmPreferencesSettings& one = step1();
        clickRow(*one.MSHFlexOrganization, 0, "LAKEWTCH");
        click(one.chkField);
        click(one.chkHabitat);
        click(one.cmdSave);
        ASSERT_FALSE(step3().isHidden());
        clickRow(*step3().MSHFlexProjects, 0, "LAKES04");
        click(step3().cmdNext);
    }
};

TEST_F(ConfigurationName, AReplacedConfigurationIsNamedOnEveryScreenAfterARoadLeftByExit)
{
    REQUIRE_TEST_DATABASE();
    const QString abandoned = QStringLiteral("Lac té 2026");
    const QString replaced = QStringLiteral("Lac été 2026");
    writeFile(QStringLiteral("c:\\marrowfen\\preferences\\") + replaced + QStringLiteral(".txt"),
              "medium             =Air\r\n");
    logOn();
    forms().frmStart().mnuPreferences_Click();
    ASSERT_FALSE(chooser().isHidden());

    createNew(abandoned);
    ASSERT_FALSE(step1().isHidden()) << chooser().noticeText().toStdString();
    step1().mnuExit->trigger();
    ASSERT_FALSE(chooser().isHidden());

    createNew(replaced);
    ASSERT_FALSE(chooser().frameFileExistsWarning->isHidden());
    click(chooser().cmdReplaceYes);
    click(chooser().cmdYes);
    ASSERT_FALSE(step1().isHidden()) << chooser().noticeText().toStdString();
    fieldMeasurementToNext();

    frmCharSource& source = forms().frmCharSource();
    ASSERT_FALSE(source.isHidden()) << step3().noticeText().toStdString();
    EXPECT_FALSE(source.frameFile->isHidden());
    EXPECT_EQ(source.lblFile->text(), replaced);
    EXPECT_EQ(step1().lblFileName->text(), replaced);
    EXPECT_EQ(step3().lblFileName->text(), replaced);
    EXPECT_EQ(forms().frmCharacteristics().lblFile->text(), replaced);
    EXPECT_EQ(forms().frmCharacteristicDetails().lblFileName->text(), replaced);
    const QByteArray written = readFile(QStringLiteral("c:\\marrowfen\\preferences\\") + replaced + QStringLiteral(".txt"));
    EXPECT_TRUE(written.contains("projectid          =LAKES04")) << written.toStdString();
}
