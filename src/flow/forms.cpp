/*
 * Keeps one lazily created instance of each of the program's forms and hands them out by
 * reference. Every accessor goes through touch, which creates the form with the registry as its
 * host, records it in creation order and runs its Form_Load once; the form then lives until the
 * registry is destroyed. That creation list is what isLoaded, quit and the destructor walk. The
 * constructor also routes the core's busy-pointer requests to Qt's override cursor.
 */
#include "flow/forms.h"

#include "characteristics/frmCharSource.h"
#include "characteristics/frmCharacteristicDetails.h"
#include "characteristics/frmCharacteristics.h"
#include "characteristics/frmSubjectTaxon.h"
#include "configuration/frmPreferences.h"
#include "configuration/frmPreferencesCharacteristics.h"
#include "configuration/frmPreferencesSampleOption.h"
#include "configuration/frmPreferencesSamples.h"
#include "configuration/frmPreferencesSettings.h"
#include "conversion/frmConfigurationDisplay.h"
#include "conversion/frmImport.h"
#include "conversion/frmImportContinue.h"
#include "conversion/frmImportFileDisplay.h"
#include "core/host/busypointer.h"
#include "logger/frmDataLogger.h"
#include "logger/frmDataLoggerResults.h"
#include "logger/frmLogger.h"
#include "logger/frmLoggerResults.h"
#include "logger/frmPortableDataLogger.h"
#include "mainwindow/frmStart.h"
#include "shared/frmHelp.h"

#include <QApplication>

// Held behind a pointer so forms.h needs only forward declarations of the form classes; each
// unique_ptr owns its form, and created holds non-owning pointers to those same forms.
struct Forms::Slots {
    std::unique_ptr<::frmStart> start;
    std::unique_ptr<::frmImportFileDisplay> importFileDisplay;
    std::unique_ptr<::frmConfigurationDisplay> configurationDisplay;
    std::unique_ptr<::frmImport> import;
    std::unique_ptr<::frmImportContinue> importContinue;
    std::unique_ptr<::frmPreferences> preferences;
    std::unique_ptr<::frmPreferencesSettings> preferencesSettings;
    std::unique_ptr<::frmPreferencesSamples> preferencesSamples;
    std::unique_ptr<::frmPreferencesSampleOption> preferencesSampleOption;
    std::unique_ptr<::frmPreferencesCharacteristics> preferencesCharacteristics;
    std::unique_ptr<::frmCharSource> charSource;
    std::unique_ptr<::frmCharacteristics> characteristics;
    std::unique_ptr<::frmCharacteristicDetails> characteristicDetails;
    std::unique_ptr<::frmSubjectTaxon> subjectTaxon;
    std::unique_ptr<::frmLogger> logger;
    std::unique_ptr<::frmLoggerResults> loggerResults;
    std::unique_ptr<::frmDataLogger> dataLogger;
    std::unique_ptr<::frmDataLoggerResults> dataLoggerResults;
    std::unique_ptr<::frmPortableDataLogger> portableDataLogger;
    std::unique_ptr<::frmHelp> help;

    // Touched forms, in the order they were created.
    std::vector<Form*> created;
};

Forms::Forms(const QString& driveCRoot, const QString& dataSource)
    : paths_(driveCRoot), logonSession_(dataSource), slots_(std::make_unique<Slots>())
{
    // The core's long work (data file loads, database waits) asks for the pointer this way.
    setBusyPointerDisplay([] { QApplication::setOverrideCursor(Qt::WaitCursor); },
                          [] { QApplication::restoreOverrideCursor(); });
}

Forms::~Forms()
{
    // Forms read each other while they close; release them newest first.
    for (auto it = slots_->created.rbegin(); it != slots_->created.rend(); ++it)
        (*it)->hide();
}

template <typename F>
F& Forms::touch(std::unique_ptr<F>& slot)
{
    // The slot is filled and the form recorded before Form_Load runs, so a load step that touches
    // its own form gets it back instead of creating it again, and any forms it touches are
    // recorded after it.
    if (!slot) {
        slot = std::make_unique<F>(*this);
        slots_->created.push_back(slot.get());
        slot->Form_Load();
    }
    return *slot;
}

::frmStart& Forms::frmStart() { return touch(slots_->start); }
::frmImportFileDisplay& Forms::frmImportFileDisplay() { return touch(slots_->importFileDisplay); }
::frmConfigurationDisplay& Forms::frmConfigurationDisplay() { return touch(slots_->configurationDisplay); }
::frmImport& Forms::frmImport() { return touch(slots_->import); }
::frmImportContinue& Forms::frmImportContinue() { return touch(slots_->importContinue); }
::frmPreferences& Forms::frmPreferences() { return touch(slots_->preferences); }
::frmPreferencesSettings& Forms::frmPreferencesSettings() { return touch(slots_->preferencesSettings); }
::frmPreferencesSamples& Forms::frmPreferencesSamples() { return touch(slots_->preferencesSamples); }
::frmPreferencesSampleOption& Forms::frmPreferencesSampleOption() { return touch(slots_->preferencesSampleOption); }
::frmPreferencesCharacteristics& Forms::frmPreferencesCharacteristics() { return touch(slots_->preferencesCharacteristics); }
::frmCharSource& Forms::frmCharSource() { return touch(slots_->charSource); }
::frmCharacteristics& Forms::frmCharacteristics() { return touch(slots_->characteristics); }
::frmCharacteristicDetails& Forms::frmCharacteristicDetails() { return touch(slots_->characteristicDetails); }
::frmSubjectTaxon& Forms::frmSubjectTaxon() { return touch(slots_->subjectTaxon); }
::frmLogger& Forms::frmLogger() { return touch(slots_->logger); }
::frmLoggerResults& Forms::frmLoggerResults() { return touch(slots_->loggerResults); }
::frmDataLogger& Forms::frmDataLogger() { return touch(slots_->dataLogger); }
::frmDataLoggerResults& Forms::frmDataLoggerResults() { return touch(slots_->dataLoggerResults); }
::frmPortableDataLogger& Forms::frmPortableDataLogger() { return touch(slots_->portableDataLogger); }
::frmHelp& Forms::frmHelp() { return touch(slots_->help); }

bool Forms::isLoaded(const QString& formName) const
{
    // Matches on objectName, so a form is found only when its objectName equals the name asked
    // for; forms never touched are not in the list.
    for (const Form* form : slots_->created)
        if (form->objectName() == formName)
            return true;
    return false;
}

void Forms::showHelp(const QString& helpFile)
{
    // Creates and loads the help viewer on first use.
    frmHelp().showFile(helpFile);
}

void Forms::quit()
{
    // Hides in creation order, then asks Qt to leave the event loop; the forms are not destroyed
    // until the registry is.
    for (Form* form : slots_->created)
        form->hide();
    QApplication::quit();
}
