#pragma once

#include "platform/form.h"

class QTextBrowser;

// The help viewer: shows one help file at a time beside the program.
class frmHelp : public Form {
    Q_OBJECT
public:
    explicit frmHelp(Forms& forms);

    // Force file: opens the file at its start unless it is already shown.
    void showFile(const QString& helpFile);
    const QString& shownFile() const { return shownFile_; }

    QTextBrowser* txtHelp = nullptr;

protected:
    void mnuExit_Click() override;

private:
    QString shownFile_;
};
