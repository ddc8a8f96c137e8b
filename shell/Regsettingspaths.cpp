/*
 * Joins registry paths and picks a default language with the help of the machine-wide key. The
 * program's own language is found first and is the answer wherever the registry gives none that
 * the list holds. The damage report takes the waiting copies and shows one box for each.
 */
#include "shell/Regsettingspaths.h"

#include "framework/foundation/Windowservice.h"
#include "platform/Format.h"
#include "platform/Registry.h"
#include "shell/Csr.h"
#include "shell/Localization.h"

namespace {

QString Compose(const QString& base, const QString& subKey)
{
    return subKey.isEmpty() ? base : base + u'\\' + subKey;
}

}

QString GetClientRegistryPath(const QString& subKey, bool)
{
    return Compose(Csr::_strRegistryClientPath, subKey);
}

QString GetSystemRegistryPath(const QString& subKey, bool)
{
    return Compose(Csr::_strRegistrySystemPath, subKey);
}

int GetDefaultLocale(const QList<int>* languages)
{
    // Worked out before the try block because the handler returns it as well.
    const int own = GetModuleLanguage(QString(), LANG_USER_DEFAULT_ID);
    if (!languages || languages->isEmpty())
        return own;
    try {
        TRegistry registry(KEY_READ);
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        int candidate = own;
        if (registry.OpenKeyReadOnly(GetSystemRegistryPath(QString(), true))) {
            // A missing value leaves candidate at the program's own language.
            if (registry.ValueExists(QStringLiteral("DefaultLocale")))
                candidate = registry.ReadInteger(QStringLiteral("DefaultLocale"));
            registry.CloseKey();
        }
        return languages->contains(candidate) ? candidate : own;
    } catch (...) {
        return own;
    }
}

void ReportDamagedUserSettings(QWidget* owner)
{
    for (const QString& copy : TakeDamagedUserSettingsCopies())
        ShowMessageBox(owner, Format(Csr::_strUserSettingsDamaged, QStringList{copy}), MB_OK | MB_ICONWARNING);
}
