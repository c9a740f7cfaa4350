#pragma once

#include "characteristics/translationscreen.h"
#include "core/characteristics/detailsfile.h"

#include <QList>

class QCheckBox;
class QListWidget;

// The translation screen: each characteristic name of the data file is given
// a Vantir characteristic name.
class frmCharacteristics : public TranslationScreen {
    Q_OBJECT
public:
    explicit frmCharacteristics(Forms& forms);
    void Form_Load() override;

    // The data file's characteristic names, one entry each, unsorted; a
    // translated entry reads "*" and the accepted name.
    QListWidget* lstCharacteristics = nullptr;
    // Selected name: the name being translated.
    QLabel* lblCharacteristics = nullptr;

    QGroupBox* frameTaxa = nullptr;
    QCheckBox* chkNoTaxa = nullptr;
    QCheckBox* chkTaxa = nullptr;

    void lstCharacteristics_Click();
    void chkNoTaxa_Click();
    void cmdNext_Click() override;
    void mnuExit_Click() override;

    // Asked by the configuration editor.
    void showConfigurationName(const QString& name);
    // Steps of other screens that change this one.
    // A new characteristic source is being viewed: the match, translate and auto-translate panels hidden.
    void hideTranslationPanels();
    // Shown in callingScreen's place listing the data file's characteristic names; the full
    // hand-over also empties the details grid and pre-sets pH.
    void openWithHeadings(Form& callingScreen, const QStringList& headings, bool fullHandOver);
    // Next enabled.
    void offerNext();
    // Opening a configuration's characteristics: the names grid holds one row per characteristic name.
    void showCharacteristicNames(const QList<CharacteristicDetails>& rows);

protected:
    QString matchesStatement() const override;
    bool searchShortcut(const QString& text) override;
    void acceptRule(const QString& accepted) override;
    void tableRowPicked(const QString& name) override;
    bool referenceUpperCased() const override { return selectedFromList_; }

private:
    // A list entry's text as the selected name takes it: trimmed, upper-cased.
    static QString listedName(const QString& entryText);

    // The selected name came from the name list, so it is upper-cased.
    bool selectedFromList_ = false;
};
