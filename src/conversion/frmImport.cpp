/*
 * Builds a form of panels, value labels and three hidden lookup grids, each grid bound to its own
 * DataControl. Nothing in this file loads data or reacts to Next. makeLookupGrid writes the new
 * control into the member passed by reference, so the control and grid fields are set in pairs
 * during construction. Exit hides the form and shows the start screen.
 */
#include "conversion/frmImport.h"

#include "core/database/datacontrol.h"
#include "flow/forms.h"
#include "mainwindow/frmStart.h"
#include "platform/boundgrid.h"
#include "platform/controls.h"
#include "platform/valuelabel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The widgets are stacked in this order: the defaults-file panel, the selections panel, the three
// grids, then the Next row. The final stretch keeps them at the top.
frmImport::frmImport(Forms& forms)
    // Help has no handler here: an empty help file opens nothing.
    : Form(forms, {QStringLiteral("frmImport"), QStringLiteral("Import Files"), Form::Texture::A, true, QString()})
{
    frameUsePreferences = makePanel(this, QStringLiteral("frameUsePreferences"), QStringLiteral("Select A Defaults File"), true);
    body()->addWidget(frameUsePreferences);
    buildSelections();

    // Only the lookup that runs would show its grid.
    MSHFlexCharacteristics = makeLookupGrid(AdodcCharacteristicGroup, QStringLiteral("AdodcCharacteristicGroup"),
                                            QStringLiteral("MSHFlexCharacteristics"));
    MSHFlexSystemHabitat = makeLookupGrid(AdodcSystemHabitat, QStringLiteral("AdodcSystemHabitat"),
                                          QStringLiteral("MSHFlexSystemHabitat"));
    MSHFlexUserHabitat =
        makeLookupGrid(AdodcUserHabitat, QStringLiteral("AdodcUserHabitat"), QStringLiteral("MSHFlexUserHabitat"));

    cmdActivityNext = makeButton(this, QStringLiteral("cmdActivityNext"), QStringLiteral("Next =>"), false);
    auto* next = new QHBoxLayout;
    next->addStretch(1);
    next->addWidget(cmdActivityNext);
    body()->addLayout(next);
    body()->addStretch(1);
}

// The control is stored through the reference before the grid binds to it. The grid is hidden but
// still added with stretch 1, so it takes spare height only once it is made visible.
MSHFlexGrid* frmImport::makeLookupGrid(DataControl*& control, const QString& controlName, const QString& gridName)
{
    control = new DataControl(this, controlName);
    auto* grid = new MSHFlexGrid(this, gridName);
    grid->setDataSource(control);
    grid->setVisible(false);
    body()->addWidget(grid, 1);
    return grid;
}

void frmImport::buildSelections()
{
    frameSelections = makePanel(this, QStringLiteral("frameSelections"), QStringLiteral("Fields Added From Defaults File"), true);
    auto* layout = new QGridLayout(frameSelections);
    int row = 0;
    // row is captured by reference, so each call takes the next grid row: Organization goes on row
    // 0 and Gear Configuration on row 5.
    const auto addValue = [&](const QString& caption, const QString& name) {
        QLabel* value = makeValueLabel(frameSelections, name);
        layout->addWidget(new QLabel(caption, frameSelections), row, 0);
        layout->addWidget(value, row++, 1);
        return value;
    };
    lblOrganization = addValue(QStringLiteral("Organization:"), QStringLiteral("lblOrganization"));
    lblActivityType = addValue(QStringLiteral("Activity Type:"), QStringLiteral("lblActivityType"));
    lblActivityCategory = addValue(QStringLiteral("Activity Category:"), QStringLiteral("lblActivityCategory"));
    lblMedium = addValue(QStringLiteral("Medium:"), QStringLiteral("lblMedium"));
    lblSamplingGear = addValue(QStringLiteral("Sampling Gear:"), QStringLiteral("lblSamplingGear"));
    lblGearConfiguration = addValue(QStringLiteral("Gear Configuration:"), QStringLiteral("lblGearConfiguration"));
    // Only the value column stretches, so the captions keep their natural width.
    layout->setColumnStretch(1, 1);
    body()->addWidget(frameSelections);
}

void frmImport::mnuExit_Click()
{
    hide();
    forms.frmStart().show();
}
