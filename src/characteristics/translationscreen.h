#pragma once

#include "platform/form.h"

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
    QLineEdit* txtCharacteristic = nullptr;
    QPushButton* cmdDisplay = nullptr;

    QGroupBox* frameMatch = nullptr;
    DataControl* AdodcCharacteristics = nullptr;
    DataCombo* cmbCharacteristics = nullptr;

    QGroupBox* frameTranslate = nullptr;
    QLabel* lblSelectedCharacteristic = nullptr;  // reference name
    QPushButton* cmdChange = nullptr;
    QLabel* lblChange = nullptr;                  // chosen name
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdNo = nullptr;

    QGroupBox* frameAutoTranslate = nullptr;
    QPushButton* cmdNext = nullptr;

protected:
    // Beneath the translation table.
    QVBoxLayout* tableArea() const { return tableArea_; }
    // The column of panels beside the table, above "Next =>".
    QVBoxLayout* panelArea() const { return panelArea_; }

private:
    void buildTable(const Texts& texts);
    void buildSearch();
    void buildTranslate(const Texts& texts);

    QVBoxLayout* tableArea_ = nullptr;
    QVBoxLayout* panelArea_ = nullptr;
};
