/*
 * Tests the import form and its continuation form as the form registry holds them. It checks their
 * titles, visibility, frames, button text and empty labels before use. It also checks that Exit
 * hides the import form and brings the start window back in the state it was left in, and that
 * Next and Help leave the import form shown without loading any other form.
 */
#include "conversion/frmImport.h"
#include "conversion/frmImportContinue.h"

#include "mainwindow/frmStart.h"
#include "support/drive.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Reuses DriveTest unchanged; every test reaches its forms through the forms() registry.
class StoreForms : public DriveTest {};

TEST_F(StoreForms, AreStoredAsTheAttachStepFindsThem)
{
    frmImport& store = forms().frmImport();
    EXPECT_EQ(store.windowTitle(), "Import Files");
    // The form is built hidden, while its frames report themselves as not hidden, so showing the
    // form later shows them too.
    EXPECT_TRUE(store.isHidden());
    EXPECT_FALSE(store.frameUsePreferences->isHidden());
    EXPECT_EQ(store.frameUsePreferences->title(), "Select A Defaults File");
    EXPECT_FALSE(store.frameSelections->isHidden());
    EXPECT_EQ(store.frameSelections->title(), "Fields Added From Defaults File");
    EXPECT_EQ(store.cmdActivityNext->text(), "Next =>");
    for (QLabel* label : {store.lblOrganization, store.lblActivityType, store.lblActivityCategory, store.lblMedium,
                          store.lblSamplingGear, store.lblGearConfiguration})
        EXPECT_TRUE(label->text().isEmpty()) << label->objectName().toStdString();

    frmImportContinue& other = forms().frmImportContinue();
    EXPECT_EQ(other.windowTitle(), "Select Characteristic Group");
    EXPECT_TRUE(other.lblOrganization->text().isEmpty());
}

TEST_F(StoreForms, ExitShowsTheMainWindowAsItWasLeft)
{
    frmStart& start = forms().frmStart();
    // Showing frameAbout before leaving lets the test check that the start window comes back with
    // that frame still visible rather than reset.
    start.frameAbout->show();
    frmImport& store = forms().frmImport();
    store.show();

    store.mnuExit->trigger();

    EXPECT_TRUE(store.isHidden());
    EXPECT_FALSE(start.isHidden());
    EXPECT_FALSE(start.frameAbout->isHidden());
}

TEST_F(StoreForms, NextAndHelpDoNothing)
{
    frmImport& store = forms().frmImport();
    store.show();
    // Enabled explicitly so that the click reaches the button; a disabled button ignores the mouse
    // and the test would pass for the wrong reason.
    store.cmdActivityNext->setEnabled(true);

    QTest::mouseClick(store.cmdActivityNext, Qt::LeftButton);
    store.mnuHelp->trigger();

    EXPECT_FALSE(store.isHidden());
    // isLoaded shows that neither clicking Next nor triggering Help created the help form or the
    // start form as a side effect.
    EXPECT_FALSE(forms().isLoaded(QStringLiteral("frmHelp")));
    EXPECT_FALSE(forms().isLoaded(QStringLiteral("frmStart")));
}

}  // namespace
