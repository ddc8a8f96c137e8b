#include "shell/ApplicationSettings.h"

#include "framework/foundation/DBExtRegistry.h"
#include "platform/KnownFolders.h"
#include "platform/Registry.h"
#include "shell/Regsettingspaths.h"

#include <QApplication>
#include <QDir>

#include <algorithm>

void TApplicationSettings::Load(TBaseRegistryController* store)
{
    if (!store)
        return;
    store->ReadBoolDef(QStringLiteral("ErrorLogging"), ErrorLogging, ErrorLogging);
    store->ReadBoolDef(QStringLiteral("ChangeWorkLanguage"), ChangeWorkLanguage, ChangeWorkLanguage);
    std::int32_t layout = std::int32_t(WorkLanguage);
    store->ReadIntegerDef(QStringLiteral("WorkLanguage"), layout, layout);
    WorkLanguage = platform::KeyboardLayoutHandle(layout);
    store->ReadBoolDef(QStringLiteral("Exit"), ConfirmExit, ConfirmExit);
    store->ReadBoolDef(QStringLiteral("SaveActiveWindows"), SaveActiveWindows, SaveActiveWindows);
    store->ReadStringDef(QStringLiteral("ActiveWindows"), ActiveWindows, ActiveWindows);
    const QString path = store->GetCurrentPath();
    store->CloseKey();
    if (store->OpenKey(path + QStringLiteral("\\LookupSettings"), true))
        LookupSettings.LoadFromStore(store);
    store->CloseKey();
}

void TApplicationSettings::Save(TBaseRegistryController* store) const
{
    if (!store)
        return;
    store->WriteBoolDef(QStringLiteral("ErrorLogging"), ErrorLogging, true);
    store->WriteBoolDef(QStringLiteral("ChangeWorkLanguage"), ChangeWorkLanguage, false);
    store->WriteIntegerDef(QStringLiteral("WorkLanguage"), std::int32_t(WorkLanguage),
                           std::int32_t(platform::CurrentKeyboardLayout()));
    store->WriteBoolDef(QStringLiteral("Exit"), ConfirmExit, true);
    store->WriteBoolDef(QStringLiteral("SaveActiveWindows"), SaveActiveWindows, false);
    store->WriteStringDef(QStringLiteral("ActiveWindows"), ActiveWindows, QString());
    const QString path = store->GetCurrentPath();
    store->CloseKey();
    if (store->OpenKey(path + QStringLiteral("\\LookupSettings"), true))
        LookupSettings.SaveToStore(store);
    store->CloseKey();
}

void TApplicationSettings::LoadStyle(TBaseRegistryController* store)
{
    if (!store || !store->ValueExists(QStringLiteral("ApplicationStyle")))
        return;
    const std::int32_t size = store->GetDataSize(QStringLiteral("ApplicationStyle"));
    if (size <= 0)
        return;
    QByteArray stream(size, Qt::Uninitialized);
    const std::int32_t read = store->ReadBinaryData(QStringLiteral("ApplicationStyle"), stream.data(), size);
    stream.truncate(std::max<std::int32_t>(read, 0));
    platform::InterfaceStyle style;
    if (platform::InterfaceStyle::FromStream(stream, style))
        Style = style;
}

void TApplicationSettings::Apply()
{
    DefaultDirectoryLookUpSettings().Assign(LookupSettings);
    if (!(Style == appliedStyle_)) {
        Style.Apply();
        appliedStyle_ = Style;
    }
}

QString TApplicationSettings::GetWindowSettingsPath(const QString& name, bool forReading) const
{
    const QString sub = QStringLiteral("WindowSettings\\") + name;
    return SettingsPathBuilder ? SettingsPathBuilder(FormSettingsDatabaseStore, sub, forReading) : sub;
}

QString TApplicationSettings::GetReportDesignerSettingsPath(bool forReading) const
{
    const QString sub = QStringLiteral("ReportSettings\\ReportDesigner");
    return QStringLiteral("\\") + (SettingsPathBuilder ? SettingsPathBuilder(false, sub, forReading) : sub);
}

QString TApplicationSettings::GetReportPreviewSettingsPath(bool forReading) const
{
    const QString sub = QStringLiteral("ReportSettings\\ReportPreview");
    return QStringLiteral("\\") + (SettingsPathBuilder ? SettingsPathBuilder(false, sub, forReading) : sub);
}

QString TApplicationSettings::GetCommonDataFolder()
{
    const QString common = platform::CommonAppDataFolder();
    if (!common.isEmpty()) {
        const QString folder = common + QStringLiteral("/Veltrano/Roradozuro/Solovar");
        if (QDir().mkpath(folder))
            return folder;
    }
    return platform::ProgramFolder();
}

QString TApplicationSettings::GetUserDataFolder()
{
    const QString documents = platform::KnownFolderPath(platform::KnownFolder::Documents, true);
    if (!documents.isEmpty()) {
        const QString folder = documents + QStringLiteral("/Veltrano/Roradozuro");
        if (QDir().mkpath(folder))
            return folder;
    }
    return platform::ProgramFolder();
}

QString TApplicationSettings::GetReportsFolder()
{
    const QString folder = GetUserDataFolder() + QStringLiteral("/Звіти");
    QDir().mkpath(folder);
    TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_CURRENT_USER);
    if (registry.OpenKeyReadOnly(GetClientRegistryPath(QStringLiteral("Paths")))
        && registry.ValueExists(QStringLiteral("Reports")))
        return registry.ReadString(QStringLiteral("Reports"));
    return folder;
}

QString TApplicationSettings::GetCommonReportsFolder()
{
    const QString folder = GetCommonDataFolder() + QStringLiteral("/Reports");
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    return folder;
}

TApplicationSettings& GetApplicationSettings()
{
    static TApplicationSettings settings;
    return settings;
}
