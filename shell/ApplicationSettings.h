#pragma once
// The one record of application settings, as far as the start-up and the data module read it:
// where settings keys live, whether database errors are logged, the keyboard layout to
// activate at start, the list of windows to reopen and the data folder. The settings dialog
// and the rest of the record come with the settings subsystem.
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
    QString WorkLanguage;                      // keyboard layout name, e.g. "uk"
    bool ConfirmExit = true;
    bool SaveActiveWindows = false;
    QString ActiveWindows;                     // ";"-separated window codes
    QString ApplicationStyle;

    // Missing values keep their current values.
    void Load(TBaseRegistryController* store);
    void Save(TBaseRegistryController* store) const;
    // Reads "ApplicationStyle" when it names an interface style the program knows.
    void LoadStyle(TBaseRegistryController* store);
    // Pushes the settings into the running program.
    void Apply();

    // "WindowSettings\" + name, made absolute by the settings path builder.
    QString GetWindowSettingsPath(const QString& name, bool forReading) const;
    // The common data folder followed by "Veltrano/Roradozuro/Solovar", created when missing;
    // the program's folder when it cannot be created.
    static QString GetCommonDataFolder();
};

TApplicationSettings& GetApplicationSettings();
