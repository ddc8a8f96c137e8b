/*
 * Holds the program's options in one record, moves them between that record and a settings store,
 * and puts them into effect on the running program. Load fills a fresh copy of defaults and
 * assigns it over the record at the end, while Save compares the record with such a copy so that
 * many values are written sparsely. The style travels separately through LoadStyle and SaveStyle;
 * since Load resets it to the default, LoadStyle has to come after Load. Apply hands the options
 * to the shared defaults of forms, grids and lookups, then rebuilds the main window if the
 * language or style differs from the active one. The remaining functions work out settings keys
 * and data folders, and one shared record serves the whole program.
 */
#include "shell/ApplicationSettings.h"

#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/CommonFolders.h"
#include "platform/KnownFolders.h"
#include "platform/SystemNames.h"
#include "shell/Commontypes.h"
#include "shell/Localization.h"
#include "shell/Mainappform.h"
#include "shell/Regsettingspaths.h"
#include "shell/Settingsvalues.h"
#include "shell/Windowdispatcher.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPointer>

#include <algorithm>

using rz::settings::LoadValues;
using rz::settings::SaveValues;
using rz::settings::TValueReader;
using rz::settings::TValueWriter;
using rz::settings::TWriteRule;

namespace {

// The values of the settings key that are read and written by their type, sparsely.
template <class A, class B, class F> void forEachPlainValue(A& a, B& b, F&& f)
{
    // The strings are the value names in the store, so renaming one leaves what users have already
    // stored unread. Load and Save both walk this list, so a value added here is both read and
    // written.
    f("ChangeWorkLanguage", a.ChangeWorkLanguage, b.ChangeWorkLanguage);
    f("CloseRepSettingsAfterPrint", a.CloseRepSettingsAfterPrint, b.CloseRepSettingsAfterPrint);
    f("DateMaskedEdit", a.DateMaskedEdit, b.DateMaskedEdit);
    f("ErrorLogging", a.ErrorLogging, b.ErrorLogging);
    f("SaveSettingsToDB", a.SaveSettingsToDB, b.SaveSettingsToDB);
    f("StringSubstituteOnEnd", a.StringSubstituteOnEnd, b.StringSubstituteOnEnd);
    f("TimeMaskedEdit", a.TimeMaskedEdit, b.TimeMaskedEdit);
    f("SaveActiveWindows", a.SaveActiveWindows, b.SaveActiveWindows);
    f("SaveReportSettings", a.SaveReportSettings, b.SaveReportSettings);
    f("NewDocsInformation", a.NewDocsInformation, b.NewDocsInformation);
    f("NewDocsByLastYear", a.NewDocsByLastYear, b.NewDocsByLastYear);
    f("MarkActiveEditor", a.MarkActiveEditor, b.MarkActiveEditor);
    f("MultiSearchLeftDelimiter", a.MultiSearchLeftDelimiter, b.MultiSearchLeftDelimiter);
    f("MultiSearchRightDelimiter", a.MultiSearchRightDelimiter, b.MultiSearchRightDelimiter);
    f("RevercePrintingBottomCards", a.RevercePrintingBottomCards, b.RevercePrintingBottomCards);
    f("ActiveWindows", a.ActiveWindows, b.ActiveWindows);
}

// These two values stay out of forEachPlainValue because they are stored as binary data: the first
// as a single byte, the second as the byte stream of a style.
const QString kExecutiveCmpositSearch = QStringLiteral("ExecutiveCmpositSearch");
const QString kApplicationStyle = QStringLiteral("ApplicationStyle");

// The sub-keys of the settings key, in the order they are read and written.
enum class TSubKey {
    // A new entry also needs its name in kSubKeys and a case in the switches of both Load and
    // Save; without the name the sub-key is never visited.
    RCCPrint, RCCIncPrint, RCCOutPrint, ACCPrint, AffairPrint, Confirmations, Editors, Lookup, Form, Grid,
};
struct SubKeyName {
    TSubKey key;
    const char* name;
};
// The loop in forEachSubKey follows the order of this table, not that of the enum. The names are
// part of the stored layout.
constexpr SubKeyName kSubKeys[] = {
    {TSubKey::RCCPrint, "RCCPrintSettings"},   {TSubKey::RCCIncPrint, "RCCIncPrintSettings"},
    {TSubKey::RCCOutPrint, "RCCOutPrintSettings"}, {TSubKey::ACCPrint, "ACCPrintSettings"},
    {TSubKey::AffairPrint, "AffairPrintSettings"}, {TSubKey::Confirmations, "Confirmations"},
    {TSubKey::Editors, "EditorsSettings"},     {TSubKey::Lookup, "LookupSettings"},
    {TSubKey::Form, "FormSettings"},           {TSubKey::Grid, "GridSettings"},
};

// Runs the step on each sub-key of the settings key at `path`, made when missing, and leaves the
// store closed.
template <class Step> void forEachSubKey(TBaseRegistryController* store, const QString& path, Step step)
{
    // A sub-key that cannot be opened is skipped: when loading, its group keeps the defaults, and
    // when saving, it is not written.
    for (const SubKeyName& sub : kSubKeys) {
        // Each sub-key is opened by its path built from `path`, not relative to the one before, so
        // the previous key is closed first.
        store->CloseKey();
        if (store->OpenKey(path + u'\\' + QString::fromLatin1(sub.name), true))
            step(sub.key);
    }
    store->CloseKey();
}

// The store back on the key it was given, whatever happened in between.
class TKeyReturn {
public:
    // The path is read here, so the guard must be made before anything closes or changes the key.
    // The store is used without a null check; Load and Save return on null before they make a
    // guard.
    explicit TKeyReturn(TBaseRegistryController* store) : store_(store), path_(store->GetCurrentPath()) {}
    ~TKeyReturn()
    {
        // A destructor that lets an exception out ends the program, and this one may run while
        // another exception is already passing through. A failure to reopen the key is therefore
        // swallowed.
        try {
            store_->CloseKey();
            store_->OpenKey(path_, true);
        } catch (...) {
        }
    }
    const QString& path() const { return path_; }

private:
    // Not owned; it must outlive the guard, whose destructor still uses it.
    TBaseRegistryController* store_;
    QString path_;
};

// A short fingerprint for telling whether two styles are equal. The system style counts as an
// empty stream, so its digest does not depend on what ToStream would give for it.
QByteArray styleDigest(const platform::InterfaceStyle& style)
{
    const QByteArray stream = style.IsSystem() ? QByteArray() : style.ToStream();
    return QCryptographicHash::hash(stream, QCryptographicHash::Md5).toHex();
}

QString programFile()
{
    return platform::ProgramFilePath();
}

} // namespace

// Turns a stored colour number into a Qt colour. A top byte of 0xFF marks a system colour, whose
// index is the lowest byte: 0xFF000018 gives the palette's ToolTipBase. An index not listed gives
// the Window colour.
QColor ColorValueToColor(TColorValue value)
{
    if ((value & 0xFF000000u) == 0xFF000000u) {
        // The system colours that the settings use, from the application's palette.
        const QPalette palette = QApplication::palette();
        switch (value & 0xFFu) {
        case 0x05: return palette.color(QPalette::Base);
        case 0x08: return palette.color(QPalette::Text);
        case 0x0D: return palette.color(QPalette::Highlight);
        case 0x0F: return palette.color(QPalette::Button);
        case 0x17: return palette.color(QPalette::ToolTipText);
        case 0x18: return palette.color(QPalette::ToolTipBase);
        default: return palette.color(QPalette::Window);
        }
    }
    // Red is in the lowest byte and blue in the third: 0x00FF8000 becomes red 0, green 128, blue
    // 255. The top byte is ignored here and the result is opaque.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// ---- the record ----

TApplicationSettings::TApplicationSettings() : TApplicationSettings(programFile()) {}

// The language list must be filled before SetDefaults, which picks InterfaceLocale from it.
// Nothing is read from a store here, so the record holds plain defaults until Load is called.
TApplicationSettings::TApplicationSettings(const QString& file)
{
    InstalledLocales.Items = InstalledInterfaceLanguages(file, QStringLiteral("Locales"));
    SetDefaults();
}

// Resets the options but leaves alone InstalledLocales and SettingsPathBuilder, which belong to
// the running program. Load and Save rely on this when they call it on a copy of the record.
void TApplicationSettings::SetDefaults()
{
    const QList<std::int32_t> locales = InstalledLocales.Items;
    ActiveEditorColor = clInfoBk;
    ActiveWindows.clear();
    ChangeWorkLanguage = false;
    CloseRepSettingsAfterPrint = true;
    Confirmations = TConfirmationSettings();
    DateMaskedEdit = true;
    EditorsSettings.SetDefaults();
    ErrorLogging = true;
    ExecutiveCmpositSearch = 7;
    // The image list and the store kind are set by the program rather than chosen as options, so
    // they are carried across the reset of FormSettings. StoreKind also decides where window and
    // filter settings are kept.
    const rz::forms::TImageList* images = FormSettings.ImageList;
    const std::int32_t storeKind = FormSettings.StoreKind;
    FormSettings.SetDefaults();
    FormSettings.AutoSaveSettings = true;
    FormSettings.ImageList = images;
    FormSettings.StoreKind = storeKind;
    GridSettings.SetDefaults();
    // With an empty language list, the answer of GetDefaultLocale stands as it is, because the
    // correction below needs at least one entry.
    InterfaceLocale = GetDefaultLocale(&locales);
    // Always one of the list: the program's own language comes first in it.
    if (!locales.isEmpty() && !locales.contains(InterfaceLocale))
        InterfaceLocale = locales.first();
    LookupSettings.SetDefaults();
    LookupSettings.MultiFieldsSearch = true;
    MarkActiveEditor = true;
    MultiSearchLeftDelimiter = QStringLiteral("{");
    MultiSearchRightDelimiter = QStringLiteral("}");
    NewDocsInformation = true;
    NewDocsByLastYear = false;
    POP3Params.SetDefaults();
    RCCPrintSettings = TRegCardPrintSettings();
    RCCIncPrintSettings = TRegCardPrintSettings();
    RCCOutPrintSettings = TCardsPrintSettings();
    ACCPrintSettings = TCardsPrintSettings();
    AffairPrintSettings = TCardsPrintSettings();
    RevercePrintingBottomCards = true;
    SaveActiveWindows = true;
    SaveReportSettings = true;
    SaveSettingsToDB = true;
    SMTPParams.SetDefaults();
    StringSubstituteOnEnd = true;
    Style = platform::InterfaceStyle();
    TimeMaskedEdit = false;
    // This default is the keyboard layout in use at the moment of the call, so two default records
    // made at different times may differ in it.
    WorkLanguage = platform::CurrentKeyboardLayout();
}

// ---- persistence ----

void TApplicationSettings::Load(TBaseRegistryController* store)
{
    // Without a store the record stays exactly as it was, mail servers included.
    if (!store)
        return;
    const TKeyReturn back(store);
    // A record of defaults, with this record's languages, receives what is read.
    TApplicationSettings read(*this);
    // An option missing from the store thus gets its default, not the value this record held
    // before. As *this is assigned only in the last step, an exception on the way leaves the
    // record unchanged.
    read.SetDefaults();

    // The colour goes through a signed 32-bit number with its bits unchanged: 0xFF000018 is stored
    // as -16777192 and converts back to the same colour.
    std::int32_t number = std::int32_t(read.ActiveEditorColor);
    if (store->ReadIntegerDef(QStringLiteral("ActiveEditorColor"), number, number))
        read.ActiveEditorColor = TColorValue(number);
    TValueReader reader(store);
    // The same record stands on both sides, so the default for each value is the one SetDefaults
    // has just put there.
    forEachPlainValue(read, read, reader);
    // Only a value of exactly one byte is accepted; with any other size the default stays, and the
    // one-byte buffer cannot be overrun.
    if (store->ValueExists(kExecutiveCmpositSearch) && store->GetDataSize(kExecutiveCmpositSearch) == 1) {
        std::uint8_t bits = read.ExecutiveCmpositSearch;
        store->ReadBinaryData(kExecutiveCmpositSearch, &bits, 1);
        read.ExecutiveCmpositSearch = bits;
    }
    number = std::int32_t(read.WorkLanguage);
    store->ReadIntegerDef(QStringLiteral("WorkLanguage"), number, number);
    read.WorkLanguage = platform::KeyboardLayoutHandle(number);
    number = read.InterfaceLocale;
    store->ReadIntegerDef(QStringLiteral("InterfaceLocale"), number, number);
    // Only a language the interface can be switched to is taken.
    if (InstalledLocales.Items.contains(number))
        read.InterfaceLocale = number;

    // The step finds the store already standing on the sub-key. Because forEachSubKey opens with
    // creation, loading also makes sub-keys that are missing.
    forEachSubKey(store, back.path(), [&](TSubKey key) {
        switch (key) {
        case TSubKey::RCCPrint: LoadValues(read.RCCPrintSettings, store); break;
        case TSubKey::RCCIncPrint: LoadValues(read.RCCIncPrintSettings, store); break;
        case TSubKey::RCCOutPrint: LoadValues(read.RCCOutPrintSettings, store); break;
        case TSubKey::ACCPrint: LoadValues(read.ACCPrintSettings, store); break;
        case TSubKey::AffairPrint: LoadValues(read.AffairPrintSettings, store); break;
        case TSubKey::Confirmations: LoadValues(read.Confirmations, store); break;
        case TSubKey::Editors: read.EditorsSettings.LoadFromStore(store); break;
        case TSubKey::Lookup: read.LookupSettings.LoadFromStore(store); break;
        case TSubKey::Form: read.FormSettings.LoadFromStore(store); break;
        case TSubKey::Grid: read.GridSettings.Load(store); break;
        }
    });

    // What is no option stays as the running program set it.
    read.SettingsPathBuilder = SettingsPathBuilder;
    read.FormSettings.ImageList = FormSettings.ImageList;
    read.FormSettings.StoreKind = FormSettings.StoreKind;

    // The mail servers are the user's registry's, whatever store holds the rest. The sending one
    // may still stand directly under "EMail", where an older layout kept it.
    {
        TWinRegistryController registry;
        // Opened without creating it, so a user who has no such key simply keeps the default
        // parameters.
        if (registry.OpenKey(GetClientRegistryPath(QStringLiteral("EMail\\POP3"), true), false))
            read.POP3Params.Load(&registry);
        registry.CloseKey();
        // The order matters: the older place is tried only when the newer key cannot be opened, so
        // values under the newer key win.
        if (registry.OpenKey(GetClientRegistryPath(QStringLiteral("EMail\\SMTP"), true), false)
            || registry.OpenKey(GetClientRegistryPath(QStringLiteral("EMail"), true), false))
            read.SMTPParams.Load(&registry);
        registry.CloseKey();
    }
    *this = read;
}

// The counterpart of Load: the same names, sub-keys and mail keys, so a change to one usually
// needs the same change in the other. The style is not written here; SaveStyle does that.
void TApplicationSettings::Save(TBaseRegistryController* store) const
{
    if (!store)
        return;
    const TKeyReturn back(store);
    // Starting from a copy keeps the installed languages, so the default language is picked from
    // the same list as in Load.
    TApplicationSettings defaults(*this);
    defaults.SetDefaults();

    store->WriteIntegerDef(QStringLiteral("ActiveEditorColor"), std::int32_t(ActiveEditorColor),
                           std::int32_t(defaults.ActiveEditorColor));
    TValueWriter writer(store, TWriteRule::Sparse);
    forEachPlainValue(*this, defaults, writer);
    const std::uint8_t bits = ExecutiveCmpositSearch;
    // Written every time, even when equal to the default, in the one-byte size that Load insists
    // on.
    store->WriteBinaryData(kExecutiveCmpositSearch, &bits, 1);
    store->WriteIntegerDef(QStringLiteral("WorkLanguage"), std::int32_t(WorkLanguage),
                           std::int32_t(defaults.WorkLanguage));
    store->WriteIntegerDef(QStringLiteral("InterfaceLocale"), InterfaceLocale, defaults.InterfaceLocale);

    forEachSubKey(store, back.path(), [&](TSubKey key) {
        switch (key) {
        // The five print groups are written in full, so a later change of their built-in defaults
        // does not reach a user whose settings were already saved. The confirmations are written
        // sparsely.
        case TSubKey::RCCPrint: SaveValues(RCCPrintSettings, store, TWriteRule::Always); break;
        case TSubKey::RCCIncPrint: SaveValues(RCCIncPrintSettings, store, TWriteRule::Always); break;
        case TSubKey::RCCOutPrint: SaveValues(RCCOutPrintSettings, store, TWriteRule::Always); break;
        case TSubKey::ACCPrint: SaveValues(ACCPrintSettings, store, TWriteRule::Always); break;
        case TSubKey::AffairPrint: SaveValues(AffairPrintSettings, store, TWriteRule::Always); break;
        case TSubKey::Confirmations: SaveValues(Confirmations, store, TWriteRule::Sparse); break;
        case TSubKey::Editors: EditorsSettings.SaveToStore(store); break;
        case TSubKey::Lookup: LookupSettings.SaveToStore(store); break;
        case TSubKey::Form: FormSettings.SaveToStore(store); break;
        case TSubKey::Grid: GridSettings.Save(store); break;
        }
    });

    TWinRegistryController registry;
    if (registry.OpenKey(GetClientRegistryPath(QStringLiteral("EMail\\POP3"), false), true))
        POP3Params.Save(&registry);
    registry.CloseKey();
    // Always written to its own key. Once that key exists, Load opens it first and no longer looks
    // directly under "EMail".
    if (registry.OpenKey(GetClientRegistryPath(QStringLiteral("EMail\\SMTP"), false), true))
        SMTPParams.Save(&registry);
    registry.CloseKey();
}

// Replaces Style only when a complete style could be read; a missing, empty or unreadable value
// leaves the current one. Call it after Load, which would otherwise overwrite the result with the
// default style.
void TApplicationSettings::LoadStyle(TBaseRegistryController* store)
{
    if (!store || !store->ValueExists(kApplicationStyle))
        return;
    const std::int32_t size = store->GetDataSize(kApplicationStyle);
    if (size <= 0)
        return;
    QByteArray stream(size, Qt::Uninitialized);
    const std::int32_t read = store->ReadBinaryData(kApplicationStyle, stream.data(), size);
    // Cuts the buffer to the bytes really read, so no uninitialised tail reaches the parser; a
    // negative count is treated as zero.
    stream.truncate(std::max<std::int32_t>(read, 0));
    platform::InterfaceStyle style;
    // Parsed into a local first, so a stream that fails halfway cannot leave Style partly changed.
    if (platform::InterfaceStyle::FromStream(stream, style))
        Style = style;
}

// Call it before Apply when a new style was chosen: a style equal to the active one is skipped,
// and Apply makes the chosen one active.
void TApplicationSettings::SaveStyle(TBaseRegistryController* store) const
{
    if (!store)
        return;
    // The system style is stored as the absence of the value, so LoadStyle then finds nothing and
    // keeps the default that Load has set.
    if (Style.IsSystem()) {
        store->DeleteValue(kApplicationStyle);
        return;
    }
    // The style the program already wears is not written again.
    if (styleDigest(platform::InterfaceStyle::Active()) == styleDigest(Style))
        return;
    const QByteArray stream = Style.ToStream();
    store->WriteBinaryData(kApplicationStyle, stream.constData(), std::int32_t(stream.size()));
}

// ---- applying ----

void TApplicationSettings::Apply()
{
    // The shared defaults are set before the rebuild, because the windows reopened by
    // RebuildUserInterface are created after this point and should start from the new settings.
    DefaultFormSettings = FormSettings;
    DefaultGridSettings = GridSettings;
    DefaultDirectoryLookUpSettings() = LookupSettings;
    // The searched columns have case-insensitive collations: no upper-casing is needed.
    SetCaseSensitiveSearch(true);
    SetAutoWildcard(StringSubstituteOnEnd);
    SetActiveEditorColor(ColorValueToColor(ActiveEditorColor));
    SetMarkActiveEditor(MarkActiveEditor);

    RebuildUserInterface();

    if (!MainAppForm)
        return;
    // Windows that stayed open do not pick up the new defaults by themselves, so they are updated
    // one by one. Of the grid settings, only the automatic column fitting is passed on to existing
    // grids.
    for (QMdiSubWindow* sub : MainAppForm->MdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (auto* form = qobject_cast<TDBExtForm*>(sub->widget())) {
            form->ApplySettings(FormSettings);
            for (TDBExtGrid* grid : form->findChildren<TDBExtGrid*>())
                grid->SetAutoFitColWidths(GridSettings.AutoFitColWidths);
        }
    }
}

// Closes all child windows, replaces the main window and reopens the children, so that everything
// is built anew in the chosen language and style. Without a main window it returns at once, and
// neither language nor style is switched.
void TApplicationSettings::RebuildUserInterface()
{
    if (GetInterfaceLanguage() == InterfaceLocale && platform::InterfaceStyle::Active() == Style)
        return;
    if (!MainAppForm)
        return;
    TMainAppForm* old = MainAppForm;

    QStringList codes;
    // From the window the clerk worked in longest ago to the one he worked in last: reopened in
    // that order, the last comes back on top.
    const QList<QMdiSubWindow*> children = old->MdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (QMdiSubWindow* sub : children) {
        // Closing may already delete the widget or its frame. The guarded pointers then turn null,
        // and the deletes below do nothing instead of freeing the object twice.
        QPointer<QWidget> child = sub->widget();
        QPointer<QMdiSubWindow> frame = sub;
        // Only child forms with a non-zero tag can be reopened, as the tag is the window code
        // handed to OpenWindowByCode. Other windows are closed for good.
        if (auto* form = qobject_cast<TDBExtForm*>(child.data());
            form && form->FormStyle() == fsMDIChild && ComponentTag(form) != 0)
            codes << QString::number(ComponentTag(form));
        // Closing comes before deleting so that the window's own close handling still runs.
        if (child)
            child->close();
        // Freed whatever its own close handling answered.
        delete child.data();
        delete frame.data();
    }

    old->SaveWindowSettings();
    // Read before hiding, which would make it false; the new window is shown only if the old one
    // was.
    const bool visible = old->isVisible();
    old->hide();
    // Cleared before the delete, so code that runs during the destruction and checks MainAppForm
    // does not reach a half-destroyed window.
    MainAppForm = nullptr;
    delete old;

    // The language and then the style are switched while no main window exists, so the new one
    // below is built with both already in force.
    if (GetInterfaceLanguage() != InterfaceLocale)
        SwitchInterfaceLanguage(InterfaceLocale, QStringLiteral("Locales"));
    if (!(platform::InterfaceStyle::Active() == Style))
        Style.Apply();

    auto* form = new TMainAppForm();
    SetMainForm(form);
    form->setVisible(visible);
    if (visible)
        form->repaint();

    for (const QString& code : codes) {
        OpenWindowByCode(TWindowCode(code.toInt()), form, false, nullptr, nullptr, nullptr, false);
        // Lets each window finish its pending events before the next one opens, which keeps the
        // order of activation.
        QCoreApplication::processEvents();
    }
}

// ---- settings keys ----

QString TApplicationSettings::settingsPath(std::int32_t storageKind, const QString& subPath, bool forReading) const
{
    // The data module installs the builder before any window exists; before it, the client key.
    return SettingsPathBuilder ? SettingsPathBuilder(storageKind, subPath, forReading)
                               : GetSettingsRegistryPath(storageKind, subPath, forReading);
}

// A name "Main" gives the sub-path "WindowSettings\Main", and an empty name gives the parent key
// of all windows. Store kind 1 selects storage 1; any other kind selects storage 0.
QString TApplicationSettings::GetWindowSettingsPath(const QString& name, bool forReading) const
{
    QString sub = QStringLiteral("WindowSettings");
    if (!name.isEmpty())
        sub += u'\\' + name;
    return settingsPath(FormSettings.StoreKind == 1 ? 1 : 0, sub, forReading);
}

// Chooses the storage as GetWindowSettingsPath does; an empty name gives the parent key of all
// filters.
QString TApplicationSettings::GetFilterSettingsPath(const QString& name, bool forReading) const
{
    QString sub = QStringLiteral("AppSettings\\FilterSettings");
    if (!name.isEmpty())
        sub += u'\\' + name;
    return settingsPath(FormSettings.StoreKind == 1 ? 1 : 0, sub, forReading);
}

// Report settings use storage 0 whatever the store kind is. The leading backslash makes the path
// count from the root key instead of from the key currently open, and the preview path below is
// built the same way.
QString TApplicationSettings::GetReportDesignerSettingsPath(bool forReading) const
{
    return u'\\' + settingsPath(0, QStringLiteral("ReportSettings\\ReportDesigner"), forReading);
}

QString TApplicationSettings::GetReportPreviewSettingsPath(bool forReading) const
{
    return u'\\' + settingsPath(0, QStringLiteral("ReportSettings\\ReportPreview"), forReading);
}

// ---- folders ----

namespace {

// The known folder followed by the sub-path, made with its parents (those of the common data
// folder for every member of the system's group); else the program's folder.
QString dataFolder(platform::KnownFolder known, const QString& subPath)
{
    // The sub-path is appended as it is, so it must begin with a slash: base "/a" with "/b" gives
    // "/a/b". An empty base, or a folder that cannot be made, leads to the program's folder.
    const QString base = platform::KnownFolderPath(known, true);
    if (!base.isEmpty()) {
        const QString folder = base + subPath;
        if (known == platform::KnownFolder::CommonAppData ? platform::MakeSharedFolder(folder) : QDir().mkpath(folder))
            return folder;
    }
    return platform::ProgramFolder();
}

// The default folder, made; the non-empty value of the client key's "Paths" instead when set.
QString overriddenFolder(const QString& defaultFolder, const QString& valueName)
{
    // The default folder is made even when an override is returned in the end; the override is
    // returned as stored, without being made here.
    QDir().mkpath(defaultFolder);
    try {
        TRegistry registry(KEY_READ);
        if (registry.OpenKeyReadOnly(GetClientRegistryPath(QStringLiteral("Paths"), true))
            && registry.ValueExists(valueName)) {
            const QString stored = registry.ReadString(valueName);
            // An emptied value means no override.
            if (!stored.isEmpty())
                return stored;
        }
    } catch (const Exception&) {
        // An unreadable value is no override either.
    }
    return defaultFolder;
}

}

QString TApplicationSettings::GetCommonDataFolder()
{
    return dataFolder(platform::KnownFolder::CommonAppData, QStringLiteral("/Veltrano/Roradozuro/Solovar"));
}

QString TApplicationSettings::GetUserDataFolder()
{
    return dataFolder(platform::KnownFolder::Documents, QStringLiteral("/Veltrano/Roradozuro"));
}

// The "Exports" value under the client key's "Paths" takes precedence; GetReportsFolder works the
// same way with "Reports".
QString TApplicationSettings::GetExportsFolder()
{
    return overriddenFolder(GetUserDataFolder() + QStringLiteral("/Дані"), QStringLiteral("Exports"));
}

QString TApplicationSettings::GetReportsFolder()
{
    return overriddenFolder(GetUserDataFolder() + QStringLiteral("/Звіти"), QStringLiteral("Reports"));
}

QString TApplicationSettings::GetCommonReportsFolder()
{
    // The templates every member of the system's group keeps.
    const QString folder = GetCommonDataFolder() + QStringLiteral("/Reports");
    platform::MakeSharedFolder(folder);
    return folder;
}

// Only composes the path: the common folder above it is made on the way, but "Styles" itself is
// not.
QString TApplicationSettings::GetStylesFolder()
{
    return GetCommonDataFolder() + QStringLiteral("/Styles");
}

TApplicationSettings& GetApplicationSettings()
{
    // Built on the first call and kept until the program ends. Its constructor and SetDefaults
    // must not reach this function or CurrentEditorsSettings, since re-entering the initialisation
    // of a local static is undefined behaviour.
    static TApplicationSettings settings;
    return settings;
}

// Gives the live settings, not a copy. Records that take their defaults from it read them when
// they are created, so a later change does not alter existing records.
const TEditorsSettings& CurrentEditorsSettings()
{
    return GetApplicationSettings().EditorsSettings;
}
