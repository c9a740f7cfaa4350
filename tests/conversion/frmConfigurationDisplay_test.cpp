/*
 * Tests drive the configuration display by putting a file name in the chooser's selected-file
 * label and calling showConfiguration, then checking its labels, characteristics grid and notice
 * text, and the conversion form. Each test first writes defaults and details files through helpers
 * from ChooserTest, so the display reads whatever is on disk at the moment it opens. Forms come
 * from forms(), so within a test every call reaches the same instance, and what one opening leaves
 * behind is still there at the next; several tests depend on that.
 */
#include "conversion/frmConfigurationDisplay.h"

#include "configuration/chooser.h"
#include "configuration/frmPreferencesCharacteristics.h"
#include "conversion/frmImportFileDisplay.h"

#include <QAction>
#include <QTest>

class ConfigurationDisplay : public ChooserTest {
protected:
    // Every call within a test returns the same form, so state carries from one openFor to the
    // next.
    frmConfigurationDisplay& display() { return forms().frmConfigurationDisplay(); }

    // The attached configuration's name, as viewing leaves it, and the display opened for it.
    void openFor(const QString& fileName)
    {
        chooser().lblSelectedFile->setText(fileName);
        display().showConfiguration();
    }

    // These are the sixteen labels filled from the defaults file. lblViewFileName is left out
    // because it keeps the name even when the file can't be read.
    QList<QLabel*> valueLabels()
    {
        frmConfigurationDisplay& d = display();
        return {d.lblOrganization, d.lblOrganizationName, d.lblTrip, d.lblActivityType, d.lblActivityCategory,
                d.lblMedium, d.lblSampleCollectionID, d.lblFieldGearID, d.lblGearType, d.lblGearConfiguration,
                d.lblSampleTransport, d.lblPerson, d.lblProjectID, d.lblProjectName, d.lblDepthUnits, d.lblTimeZone};
    }
};

// Checks the form before any opening: the trip row and its caption start hidden, and the grid has
// 13 columns with none fixed.
TEST_F(ConfigurationDisplay, StoredStateIsOneVisiblePanelWithAHiddenTripRow)
{
    frmConfigurationDisplay& d = display();
    EXPECT_EQ(d.windowTitle(), "Configuration File Display");
    EXPECT_FALSE(d.frameView->isHidden());
    EXPECT_EQ(d.frameView->title(), "Contents of Selected Configuration File");
    EXPECT_EQ(d.cmdReturn->text(), "Return =>");
    EXPECT_TRUE(d.lblTrip->isHidden());
    EXPECT_TRUE(d.lblTripCaption->isHidden());
    EXPECT_EQ(d.MSFlexCharacteristics->Cols(), 13);
    EXPECT_EQ(d.MSFlexCharacteristics->FixedCols(), 0);
}

TEST_F(ConfigurationDisplay, ShowsTheFilesValuesAndCharacteristicsLeavingTheConversionAlone)
{
    writeDefaults("Lake.txt", fixture("odd_defaults.txt"));
    writeDetails("Lake.txt", fixture("details_three.txt"));
    // The conversion form gets its own medium and save path, so the test can show that opening the
    // display changes neither.
    frmImportFileDisplay& conversion = forms().frmImportFileDisplay();
    conversion.lblMedium->setText("Air");
    conversion.txtSave->setText("c:\\marrowfen\\kovoutfiles\\survey1.txt");
    conversion.show();
    openFor("Lake.txt");
    frmConfigurationDisplay& d = display();

    EXPECT_FALSE(d.isHidden());
    EXPECT_EQ(d.noticeText(), "");
    EXPECT_EQ(d.lblViewFileName->text(), "Lake.txt");
    EXPECT_EQ(d.lblOrganization->text(), "LAKEWTCH");
    EXPECT_EQ(d.lblOrganizationName->text(), "Lake Watchers' Association, Inc.");
    // The trip value keeps its leading spaces and is filled even though its label stays hidden.
    EXPECT_EQ(d.lblTrip->text(), "  SECOND TRIP");
    EXPECT_TRUE(d.lblTrip->isHidden());
    EXPECT_EQ(d.lblMedium->text(), "Water");
    EXPECT_EQ(d.lblPerson->text().size(), 60);
    EXPECT_EQ(d.lblDepthUnits->text(), "ft");
    EXPECT_EQ(d.lblTimeZone->text(), "EST");
    // Opening the display also sets the preferences characteristics form's lblChar.
    EXPECT_EQ(forms().frmPreferencesCharacteristics().lblChar->text(), "S");
    EXPECT_EQ(conversion.lblMedium->text(), "Air");
    EXPECT_EQ(conversion.txtSave->text(), "c:\\marrowfen\\kovoutfiles\\survey1.txt");
    EXPECT_FALSE(conversion.isHidden());
    // No override cursor is left set once the opening returns.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    const MSFlexGrid& grid = *d.MSFlexCharacteristics;
    // One fixed heading row plus three detail rows gives 4. Row 2 comes back with all 13 cells
    // empty.
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(gridRow(grid, 0).first(), "Name");
    EXPECT_EQ(gridRow(grid, 0).last(), "Detection Limit UOM");
    EXPECT_EQ(grid.TextMatrix(1, 0), "Nitrogen, Kjeldahl, total (organic + ammonia) as N in water");
    EXPECT_EQ(grid.TextMatrix(1, 3), "ug/kg(dry)");
    EXPECT_EQ(grid.TextMatrix(1, 12), "mg/L as CaCO3 at 25 C");
    EXPECT_EQ(gridRow(grid, 2), QStringList(13, QString()));
    EXPECT_EQ(grid.TextMatrix(3, 0), "Temperature, water");
}

TEST_F(ConfigurationDisplay, EachOpeningReadsTheFilesAsTheyAreNowAndTheGridDoesNotGrow)
{
    writeDefaults("Lake.txt", fixture("odd_defaults.txt"));
    writeDetails("Lake.txt", fixture("details_three.txt"));
    openFor("Lake.txt");
    // A second opening of the same files still gives 4 rows, not 7, so the grid is rebuilt rather
    // than appended to.
    openFor("Lake.txt");
    EXPECT_EQ(display().MSFlexCharacteristics->Rows(), 4);

    // Fields missing from the rewritten defaults file, such as depth units and trip, come back
    // empty rather than keeping the earlier values.
    writeDefaults("Lake.txt", crlf({defaultsLine("organization", "MRWFNDEP"), defaultsLine("medium", "Air")}));
    writeDetails("Lake.txt", crlf({"pH"}));
    openFor("Lake.txt");
    frmConfigurationDisplay& d = display();
    EXPECT_EQ(d.lblOrganization->text(), "MRWFNDEP");
    EXPECT_EQ(d.lblMedium->text(), "Air");
    EXPECT_EQ(d.lblDepthUnits->text(), "");
    EXPECT_EQ(d.lblTrip->text(), "");
    EXPECT_EQ(d.MSFlexCharacteristics->Rows(), 2);
    EXPECT_EQ(d.MSFlexCharacteristics->TextMatrix(1, 0), "pH");
}

TEST_F(ConfigurationDisplay, AMissingDetailsFileLeavesTheHeadingRowWithoutAMessage)
{
    writeDefaults("Lake.txt", fixture("odd_defaults.txt"));
    writeDefaults("Bare.txt", crlf({defaultsLine("medium", "Soil")}));
    writeDetails("Lake.txt", fixture("details_three.txt"));
    // Lake.txt first fills three data rows, so the single row after Bare.txt shows the grid is cut
    // back to its heading when there is no details file.
    openFor("Lake.txt");
    openFor("Bare.txt");
    EXPECT_EQ(display().MSFlexCharacteristics->Rows(), 1);
    EXPECT_EQ(display().noticeText(), "");
    EXPECT_EQ(display().lblMedium->text(), "Soil");
}

TEST_F(ConfigurationDisplay, AnUnreadableDefaultsFileIsReportedAndOnlyTheNameShown)
{
    writeDefaults("Lake.txt", fixture("odd_defaults.txt"));
    writeDetails("Lake.txt", fixture("details_three.txt"));
    openFor("Lake.txt");
    // The file is removed after a successful opening: the labels are blanked and a notice names
    // the file, but the grid keeps its earlier rows.
    QFile::remove(host(preferences + "Lake.txt"));
    openFor("Lake.txt");
    frmConfigurationDisplay& d = display();
    EXPECT_TRUE(d.noticeText().contains("Lake.txt")) << d.noticeText().toStdString();
    EXPECT_EQ(d.lblViewFileName->text(), "Lake.txt");
    for (QLabel* label : valueLabels())
        EXPECT_EQ(label->text(), "") << label->objectName().toStdString();
    EXPECT_EQ(d.MSFlexCharacteristics->Rows(), 4);  // not touched
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ConfigurationDisplay, ReturnAndExitBothCloseTheDisplayOverTheSameConversionStep)
{
    // An empty defaults file is enough here, since only closing is checked.
    writeDefaults("Lake.txt", "");
    frmImportFileDisplay& conversion = forms().frmImportFileDisplay();
    conversion.frameConfiguration->show();
    conversion.show();
    openFor("Lake.txt");
    QTest::mouseClick(display().cmdReturn, Qt::LeftButton);
    EXPECT_TRUE(display().isHidden());
    EXPECT_FALSE(conversion.isHidden());

    openFor("Lake.txt");
    // The conversion form is hidden before Exit and shows again afterwards, along with its
    // configuration frame.
    conversion.hide();
    display().mnuExit->trigger();
    EXPECT_TRUE(display().isHidden());
    EXPECT_FALSE(conversion.isHidden());
    EXPECT_FALSE(conversion.frameConfiguration->isHidden());
}
