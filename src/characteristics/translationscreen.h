#pragma once

#include "platform/form.h"

#include <QSet>

class DataCombo;
class DataControl;
class MSFlexGrid;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// What the characteristic and the taxon translation screens share: the
// translation table, the search, the matches list and the translate panel.
class TranslationScreen : public Form {
    Q_OBJECT
public:
    struct Texts {
        QString instructions;      // the instruction panel's text
        QString translateCaption;  // caption of the translate panel
    };

    TranslationScreen(Forms& forms, const Form::Style& style, const Texts& texts);

    // Sets the translation table's column widths.
    void Form_Load() override;

    QGroupBox* frameInstructions = nullptr;
    QGroupBox* frameFile = nullptr;
    QLabel* lblFile = nullptr;

    // Translation table: column 0 the name as found, column 1 the Vantir name.
    MSFlexGrid* MSFlexChar = nullptr;

    QGroupBox* frameOptions = nullptr;
    QLineEdit* txtCharacteristic = nullptr;  // search text
    QPushButton* cmdDisplay = nullptr;

    QGroupBox* frameMatch = nullptr;
    DataControl* AdodcCharacteristics = nullptr;
    // Shows display names; the chosen row's text is the match value.
    DataCombo* cmbCharacteristics = nullptr;

    QGroupBox* frameTranslate = nullptr;
    QLabel* lblSelectedCharacteristic = nullptr;  // reference name
    QPushButton* cmdChange = nullptr;
    QLabel* lblChange = nullptr;                  // chosen name
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdNo = nullptr;

    QGroupBox* frameAutoTranslate = nullptr;
    QPushButton* cmdNext = nullptr;

    void MSFlexChar_Click();
    void cmdDisplay_Click();
    void cmbCharacteristics_Click();
    void cmdChange_Click();
    void cmdYes_Click();
    void cmdNo_Click();
    virtual void cmdNext_Click() {}

    // The name shown beside "Translate To =>", trimmed: the match chosen, or "pH".
    QString acceptedName() const;

protected:
    // Beneath the translation table.
    QVBoxLayout* tableArea() const { return tableArea_; }
    // The column of panels beside the table, above "Next =>".
    QVBoxLayout* panelArea() const { return panelArea_; }

    // The matches query: search_name, display_name, d_scr_type_cd of kvrchar whose search_name
    // is LIKE the one bound parameter.
    virtual QString matchesStatement() const = 0;
    // Ends the search without a query when the text calls for it (the text trimmed, upper-cased).
    virtual bool searchShortcut(const QString&) { return false; }
    // Gives the accepted name to the rows (and entries) of the name being translated.
    virtual void acceptRule(const QString& accepted) = 0;
    // What a pick from the table does beyond the shared part, with the picked name trimmed.
    virtual void tableRowPicked(const QString&) {}
    // Whether the reference name was picked upper-cased, from a name list.
    virtual bool referenceUpperCased() const { return false; }
    // Hides the match, translate and automatic-translation panels, and takes the name as the
    // search text and the reference name with no match and no chosen name.
    void startTranslating(const QString& name);

    // How a row's name is compared with the name being translated: trimmed and as found, or
    // trimmed and upper-cased as a pick from a name list gives it.
    enum class NameForm { AsFound, UpperCased };
    // Column 1 of every row whose trimmed column 0, in the given form, equals the trimmed name
    // becomes accepted; returns the trimmed column 0 of those rows.
    QSet<QString> translateRows(const QString& name, const QString& accepted, NameForm form = NameForm::AsFound);

private:
    void buildTable(const Texts& texts);
    void buildSearch();
    void buildTranslate(const Texts& texts);
    void connectHandlers();
    void showFirstMatch();
    bool isReferenceName(const QString& match) const;
    void translateAutomatically();

    QVBoxLayout* tableArea_ = nullptr;
    QVBoxLayout* panelArea_ = nullptr;
};
