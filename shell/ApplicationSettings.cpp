#include "shell/ApplicationSettings.h"

#include "framework/DBExtRegistry.h"
#include "platform/KnownFolders.h"

#include <QApplication>
#include <QDir>
#include <QStyle>
#include <QStyleFactory>

void TApplicationSettings::Load(TBaseRegistryController* store)
{
    if (!store)
        return;
    store->ReadBoolDef(QStringLiteral("ErrorLogging"), ErrorLogging, ErrorLogging);
    store->ReadBoolDef(QStringLiteral("ChangeWorkLanguage"), ChangeWorkLanguage, ChangeWorkLanguage);
    store->ReadStringDef(QStringLiteral("WorkLanguage"), WorkLanguage, WorkLanguage);
    store->ReadBoolDef(QStringLiteral("Exit"), ConfirmExit, ConfirmExit);
    store->ReadBoolDef(QStringLiteral("SaveActiveWindows"), SaveActiveWindows, SaveActiveWindows);
    store->ReadStringDef(QStringLiteral("ActiveWindows"), ActiveWindows, ActiveWindows);
}

void TApplicationSettings::Save(TBaseRegistryController* store) const
{
    if (!store)
        return;
    store->WriteBoolDef(QStringLiteral("ErrorLogging"), ErrorLogging, true);
    store->WriteBoolDef(QStringLiteral("ChangeWorkLanguage"), ChangeWorkLanguage, false);
    store->WriteStringDef(QStringLiteral("WorkLanguage"), WorkLanguage, QString());
    store->WriteBoolDef(QStringLiteral("Exit"), ConfirmExit, true);
    store->WriteBoolDef(QStringLiteral("SaveActiveWindows"), SaveActiveWindows, false);
    store->WriteStringDef(QStringLiteral("ActiveWindows"), ActiveWindows, QString());
}

void TApplicationSettings::LoadStyle(TBaseRegistryController* store)
{
    if (!store || !store->ValueExists(QStringLiteral("ApplicationStyle")))
        return;
    QString style;
    store->ReadStringDef(QStringLiteral("ApplicationStyle"), style, QString());
    if (QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
        ApplicationStyle = style;
}

void TApplicationSettings::Apply()
{
    if (!ApplicationStyle.isEmpty() && qApp
        && qApp->style()->name().compare(ApplicationStyle, Qt::CaseInsensitive) != 0)
        QApplication::setStyle(ApplicationStyle);
}

QString TApplicationSettings::GetWindowSettingsPath(const QString& name, bool forReading) const
{
    const QString sub = QStringLiteral("WindowSettings\\") + name;
    return SettingsPathBuilder ? SettingsPathBuilder(FormSettingsDatabaseStore, sub, forReading) : sub;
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

TApplicationSettings& GetApplicationSettings()
{
    static TApplicationSettings settings;
    return settings;
}
