#pragma once
// The one record of application settings, as far as the start-up and the data module read it:
// where settings keys live, whether database errors are logged, the keyboard layout to
// activate at start, the list of windows to reopen and the data folder. The settings dialog
// and the rest of the record come with the settings subsystem.
#include "framework/pickers/DirectoryLookUp.h"
#include "platform/InterfaceStyle.h"
#include "platform/KeyboardLayout.h"

#include <QString>

class TBaseRegistryController;

// Builds the full key of a settings sub-path: (database store, sub-path, for reading).
using TSettingsPathBuilder = QString (*)(bool databaseStore, const QString& subPath, bool forReading);

class TApplicationSettings {
public:
    TSettingsPathBuilder SettingsPathBuilder = nullptr;
    bool FormSettingsDatabaseStore = false;   // the database-store flag of the form settings
    bool ErrorLogging = true;
    bool ChangeWorkLanguage = false;
    // The keyboard layout in use when the record was made.
    platform::KeyboardLayoutHandle WorkLanguage = platform::CurrentKeyboardLayout();
    bool ConfirmExit = true;
    bool SaveActiveWindows = false;
    QString ActiveWindows;                     // ";"-separated window codes
    platform::InterfaceStyle Style;            // the system style until LoadStyle reads one
    TDirectoryLookUpSettings LookupSettings;   // kept under the sub-key "LookupSettings"
    // A report's settings dialog closes after a successful print.
    bool CloseRepSettingsAfterPrint = true;
    // Date fields are entered and edited through the date mask.
    bool DateMaskedEdit = true;

    // Missing values keep their current values; the lookup options come from the sub-key
    // "LookupSettings" of the store's current key, which is closed afterwards.
    void Load(TBaseRegistryController* store);
    void Save(TBaseRegistryController* store) const;
    // Reads the binary value "ApplicationStyle" into Style when it holds a valid style.
    void LoadStyle(TBaseRegistryController* store);
    // Pushes the settings into the running program: the lookup options every new lookup starts
    // from, and the interface style when it changed.
    void Apply();

    // "WindowSettings\" + name, made absolute by the settings path builder.
    QString GetWindowSettingsPath(const QString& name, bool forReading) const;
    // "\" followed by the full key of "ReportSettings\ReportDesigner" (or "...\ReportPreview"),
    // always in the registry: the report engine keeps its designer and preview state there.
    QString GetReportDesignerSettingsPath(bool forReading) const;
    QString GetReportPreviewSettingsPath(bool forReading) const;
    // The common data folder followed by "Veltrano/Roradozuro/Solovar", created when missing;
    // the program's folder when it cannot be created.
    static QString GetCommonDataFolder();
    // The documents folder followed by "Veltrano/Roradozuro", created when missing; the
    // program's folder when it cannot be created.
    static QString GetUserDataFolder();
    // The user data folder followed by "Звіти" (created), or the text value "Reports" of the
    // client key's "Paths" when it exists.
    static QString GetReportsFolder();
    // The common data folder followed by "Reports", created when missing.
    static QString GetCommonReportsFolder();

private:
    platform::InterfaceStyle appliedStyle_; // what the running program shows
};

TApplicationSettings& GetApplicationSettings();
