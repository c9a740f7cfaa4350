#pragma once

#include "core/database/logonsession.h"
#include "core/files/drivepaths.h"
#include "platform/formhost.h"

#include <QString>

#include <memory>

class Form;
class frmStart;
class frmImportFileDisplay;
class frmConfigurationDisplay;
class frmImport;
class frmImportContinue;
class frmPreferences;
class frmPreferencesSettings;
class frmPreferencesSamples;
class frmPreferencesSampleOption;
class frmPreferencesCharacteristics;
class frmCharSource;
class frmCharacteristics;
class frmCharacteristicDetails;
class frmSubjectTaxon;
class frmLogger;
class frmLoggerResults;
class frmDataLogger;
class frmDataLoggerResults;
class frmPortableDataLogger;
class frmHelp;

// Owns the program's twenty forms. Each is created at its first touch through
// the accessor named as the form, runs its load step then, and lives as long
// as the registry. Tests make a registry of their own with a drive root of
// their own, so nothing here is global.
// Its code lives in src/flow/ (forms.cpp; the resets in resets.cpp and configurationeditorreset.cpp).
class Forms final : public FormHost {
public:
    explicit Forms(const QString& driveCRoot = DrivePaths::defaultDriveCRoot(),
                   const QString& dataSource = QStringLiteral("vantir"));
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    // The resets that span the program: built above the screens, in src/flow/, as they set
    // every screen back by its controls.
    void ResetToStart(Form& callingScreen);
    void ResetForAnotherFile();
    // Before a data file viewed from the main window is shown: the last road's per-file state gone.
    void StartFileRoad();
    void ResetConfigurationEditor();
    // Settings steps 1 to 3 emptied, for a configuration started anew.
    void emptySettingsSteps();

    ::frmStart& frmStart();
    ::frmImportFileDisplay& frmImportFileDisplay();
    ::frmConfigurationDisplay& frmConfigurationDisplay();
    ::frmImport& frmImport();
    ::frmImportContinue& frmImportContinue();
    ::frmPreferences& frmPreferences();
    ::frmPreferencesSettings& frmPreferencesSettings();
    ::frmPreferencesSamples& frmPreferencesSamples();
    ::frmPreferencesSampleOption& frmPreferencesSampleOption();
    ::frmPreferencesCharacteristics& frmPreferencesCharacteristics();
    ::frmCharSource& frmCharSource();
    ::frmCharacteristics& frmCharacteristics();
    ::frmCharacteristicDetails& frmCharacteristicDetails();
    ::frmSubjectTaxon& frmSubjectTaxon();
    ::frmLogger& frmLogger();
    ::frmLoggerResults& frmLoggerResults();
    ::frmDataLogger& frmDataLogger();
    ::frmDataLoggerResults& frmDataLoggerResults();
    ::frmPortableDataLogger& frmPortableDataLogger();
    ::frmHelp& frmHelp();

    // Whether a form has been touched yet (tests and resets ask).
    bool isLoaded(const QString& formName) const;

    const DrivePaths& paths() const override { return paths_; }
    // A drive-letter path on the host.
    QString host(const QString& drivePath) const { return paths_.toHost(drivePath); }
    const QString& dataSource() const { return logonSession_.dataSource(); }
    // The logon of this run, where every query takes its credentials.
    LogonSession& logonSession() { return logonSession_; }
    const LogonSession& logonSession() const { return logonSession_; }

    // Opens a help file in the help viewer (force file: a file already shown stays as it is).
    void showHelp(const QString& helpFile) override;

    // Ends the program (the main window's "Yes" of the exit question).
    void quit();

private:
    template <typename F>
    F& touch(std::unique_ptr<F>& slot);

    DrivePaths paths_;
    LogonSession logonSession_;
    struct Slots;
    std::unique_ptr<Slots> slots_;
};
