/*
 * Stores one folder path per client id in the "LastFolder" value of that id's own key under
 * HKEY_CURRENT_USER. Both functions swallow registry exceptions, so a failed read looks like
 * nothing kept and a failed write goes unreported.
 */
#include "platform/FileDialogFolders.h"

#include "platform/Registry.h"

#include <QFileInfo>

namespace platform {

namespace {

const QString kValue = QStringLiteral("LastFolder");

QString dialogKey(const QString& clientId) { return QStringLiteral("Software\\FileDialogs\\") + clientId; }

} // namespace

QString LastDialogFolder(const QString& clientId)
{
    try {
        TRegistry registry(KEY_READ);
        registry.SetRootKey(HKEY_CURRENT_USER);
        if (!registry.OpenKeyReadOnly(dialogKey(clientId)) || !registry.ValueExists(kValue))
            return QString();
        const QString folder = registry.ReadString(kValue);
        // The folder may have been removed or unmounted since it was kept, so it is checked at
        // each reading.
        return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
    } catch (const Exception&) {
        return QString();
    }
}

void KeepDialogFolder(const QString& clientId, const QString& folder)
{
    try {
        TRegistry registry(KEY_ALL_ACCESS);
        registry.SetRootKey(HKEY_CURRENT_USER);
        if (registry.OpenKey(dialogKey(clientId), true))
            registry.WriteString(kValue, folder);
    } catch (const Exception&) {
    }
}

}
