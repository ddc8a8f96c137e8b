#pragma once
// The one record of application settings: every option of the client a user can change
// (general behaviour, confirmations, the defaults of the registration cards, the print settings
// of cards, the window, grid and lookup options, the two mail servers, the interface language
// and style), with where it is stored, which settings keys and folders it hands out, and how it
// is pushed into the running program. The live record is GetApplicationSettings(); other
// records are working copies (of a load, of the settings dialog) assigned back to it.
//
// Storage (Load and Save work on a store open on the settings key "AppSettings"): options are
// kept under their field names; a missing value reads as its default; most values are written
// sparsely, a value equal to its default being deleted instead. The mail servers are always
// kept in the registry ("EMail\SMTP", "EMail\POP3" of the client key) whatever store is given;
// the interface style only through LoadStyle and SaveStyle.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtGridLayout.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "platform/InterfaceStyle.h"
#include "platform/KeyboardLayout.h"
#include "shell/Editorssettings.h"
#include "shell/Mailserverparams.h"

#include <QColor>
#include <QList>
#include <QString>

#include <cstdint>

class TBaseRegistryController;

// Turns a settings sub-path into the full key of a settings store: (storage kind, 1 the
// database store; sub-path; whether the caller reads through it).
using TSettingsPathBuilder = QString (*)(std::int32_t storageKind, const QString& subPath, bool forReading);

// Which actions ask for confirmation.
struct TConfirmationSettings {
    bool DataChanging = true;           // closing a card with changed data
    bool DeleteRecord = true;
    bool DuplicateRecord = true;
    bool Exit = true;                   // leaving the application
    bool PartialComplExecution = true;  // handing an appeal over only in part

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("DataChanging", a.DataChanging, b.DataChanging);
        f("DeleteRecord", a.DeleteRecord, b.DeleteRecord);
        f("DuplicateRecord", a.DuplicateRecord, b.DuplicateRecord);
        f("Exit", a.Exit, b.Exit);
        f("PartialComplExecution", a.PartialComplExecution, b.PartialComplExecution);
    }
};

// Registration-control cards of appeals and of incoming documents.
struct TRegCardPrintSettings {
    bool AutoDetectPrintPhase = true;
    std::int32_t ConsiderationPhaseCopies = 1;
    std::int32_t ExecutePhaseCopies = 1;
    std::int32_t FormPhaseCopies = 1;
    bool PrintUnderside = true;
    bool ShowPrintDialog = true;

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("AutoDetectPrintPhase", a.AutoDetectPrintPhase, b.AutoDetectPrintPhase);
        f("ConsiderationPhaseCopies", a.ConsiderationPhaseCopies, b.ConsiderationPhaseCopies);
        f("ExecutePhaseCopies", a.ExecutePhaseCopies, b.ExecutePhaseCopies);
        f("FormPhaseCopies", a.FormPhaseCopies, b.FormPhaseCopies);
        f("PrintUnderside", a.PrintUnderside, b.PrintUnderside);
        f("ShowPrintDialog", a.ShowPrintDialog, b.ShowPrintDialog);
    }
};

// The other printed cards.
struct TCardsPrintSettings {
    std::int32_t CardsCopies = 1;
    bool PrintUnderside = true;
    bool ShowPrintDialog = true;

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("CardsCopies", a.CardsCopies, b.CardsCopies);
        f("PrintUnderside", a.PrintUnderside, b.PrintUnderside);
        f("ShowPrintDialog", a.ShowPrintDialog, b.ShowPrintDialog);
    }
};

// A colour as the settings keep it: 0x00BBGGRR, or a system colour 0xFF0000nn.
using TColorValue = std::uint32_t;
inline constexpr TColorValue clInfoBk = 0xFF000018;  // the background of tool tips
// The colour on this display (a system colour from the application's palette).
QColor ColorValueToColor(TColorValue value);

// The languages the interface can be switched to. A list belongs to its record: assigning one
// record to another never copies it.
class TInstalledLocales {
public:
    QList<std::int32_t> Items;

    TInstalledLocales() = default;
    TInstalledLocales(const TInstalledLocales& other) = default;
    TInstalledLocales& operator=(const TInstalledLocales&) { return *this; }
};

class TApplicationSettings {
public:
    // Installed by the data module; every settings key goes through it. Never stored.
    TSettingsPathBuilder SettingsPathBuilder = nullptr;
    TColorValue ActiveEditorColor = clInfoBk;
    QString ActiveWindows;                  // window codes of the windows open at the last exit
    bool ChangeWorkLanguage = false;        // activate WorkLanguage at start
    bool CloseRepSettingsAfterPrint = true;
    TConfirmationSettings Confirmations;
    bool DateMaskedEdit = true;
    TEditorsSettings EditorsSettings;
    bool ErrorLogging = true;               // unknown database errors go to the error log
    // The executives lookup compares: 1 the code, 2 the name, 4 the head of the executive.
    std::uint8_t ExecutiveCmpositSearch = 7;
    // Run-time values in it, never stored: the image list (the main window's) and the storage
    // kind (set to the registry before loading).
    TDBExtFormSettings FormSettings;
    TDBExtGridSettings GridSettings;
    std::int32_t InterfaceLocale = 0;       // always one of InstalledLocales
    TDirectoryLookUpSettings LookupSettings;
    bool MarkActiveEditor = true;
    QString MultiSearchLeftDelimiter = QStringLiteral("{");
    QString MultiSearchRightDelimiter = QStringLiteral("}");
    bool NewDocsInformation = true;
    bool NewDocsByLastYear = false;
    TMailServerParams POP3Params{0};
    TRegCardPrintSettings RCCPrintSettings;
    TRegCardPrintSettings RCCIncPrintSettings;
    TCardsPrintSettings RCCOutPrintSettings;
    TCardsPrintSettings ACCPrintSettings;
    TCardsPrintSettings AffairPrintSettings;
    bool RevercePrintingBottomCards = true;
    bool SaveActiveWindows = true;
    bool SaveReportSettings = true;
    // Stored and shown; no operation reads it to choose a store.
    bool SaveSettingsToDB = true;
    TMailServerParams SMTPParams{1};
    bool StringSubstituteOnEnd = true;      // "%" appended to search texts
    platform::InterfaceStyle Style;         // the system style until LoadStyle reads one
    TInstalledLocales InstalledLocales;
    bool TimeMaskedEdit = false;
    platform::KeyboardLayoutHandle WorkLanguage = 0;

    // The languages of the program's folder ("Locales" beside the program), then SetDefaults.
    TApplicationSettings();
    // For a program file of its own (tests).
    explicit TApplicationSettings(const QString& programFile);

    // Every option to its default; SettingsPathBuilder and InstalledLocales stay. The interface
    // language is the default one of the list, the keyboard layout the one in use now.
    void SetDefaults();

    std::int32_t GetInstalledLocale(int index) const { return InstalledLocales.Items.at(index); }
    int GetInstalledLocalesCount() const { return int(InstalledLocales.Items.size()); }

    // From the store open on the settings key, starting from the defaults: a failed load leaves
    // the record as it was. Makes the ten sub-keys of the settings key when missing, never a
    // card key or a mail key; leaves Style at the system style and the store where it was.
    void Load(TBaseRegistryController* store);
    // Into the store open on the settings key; the store is left where it was.
    void Save(TBaseRegistryController* store) const;
    // The binary value "ApplicationStyle" of the store's current key into Style, when it holds
    // a valid style.
    void LoadStyle(TBaseRegistryController* store);
    // Style as "ApplicationStyle": removed for the system style, left alone when the chosen
    // style equals the one being shown.
    void SaveStyle(TBaseRegistryController* store) const;

    // Pushes the settings into the running program (the framework's defaults and switches, the
    // open windows' options) and rebuilds the interface when the language or the style changes.
    void Apply();
    // With a main window and a new language or style: closes the open windows, makes the main
    // window anew in the new language and style and reopens the windows that had codes.
    void RebuildUserInterface();

    // Settings keys: "WindowSettings" or "AppSettings\FilterSettings", then "\" and the name when
    // there is one, through the path builder with the window options' storage kind; the report
    // paths always name the registry and begin with "\".
    QString GetWindowSettingsPath(const QString& name, bool forReading) const;
    QString GetFilterSettingsPath(const QString& name, bool forReading) const;
    QString GetReportDesignerSettingsPath(bool forReading) const;
    QString GetReportPreviewSettingsPath(bool forReading) const;

    // Folders, without a trailing separator; the program's folder when the system's folder
    // cannot be had or made. Exports and reports may be overridden by the non-empty values
    // "Exports" and "Reports" of the client key's "Paths".
    static QString GetCommonDataFolder();
    static QString GetUserDataFolder();
    static QString GetExportsFolder();
    static QString GetReportsFolder();
    static QString GetCommonReportsFolder();
    static QString GetStylesFolder();

private:
    QString settingsPath(std::int32_t storageKind, const QString& subPath, bool forReading) const;
};

TApplicationSettings& GetApplicationSettings();
