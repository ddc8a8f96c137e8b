/*
 * Moves the database path and the list of recent paths between the registry and the settings
 * window's combo box. Loading reads the list first and then the path, because the path is looked
 * up in the list to decide which item is chosen. Saving copies the box, writes the path, reorders
 * the copy, writes it and only then refreshes the box. The two list functions work on whatever key
 * the caller has open, so a key must be opened before they are called.
 */
#include "configurator/Connectionsettings.h"

#include "configurator/Cfsr.h"
#include "configurator/Settingsform.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Windowservice.h"
#include "platform/Format.h"
#include "platform/Registry.h"
#include "shell/ApplicationSettings.h"
#include "shell/Regsettingspaths.h"

#include <algorithm>

namespace {

const QString kDatabaseName = QStringLiteral("DatabaseName");
const QString kItemsCount = QStringLiteral("ItemsCount");
constexpr int kMaxSavedDatabases = 5;

QString ItemName(int index)
{
    return QStringLiteral("Item") + QString::number(index);
}

QStringList BoxItems(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Gives the box its items without touching its text: the platform's box would otherwise show
// the first item of a list put into it.
void SetBoxItems(QComboBox* box, const QStringList& items, int index, const QString& text)
{
    box->clear();
    box->addItems(items);
    // Choosing an index puts that item's text in the edit line, and -1 empties it, so the wanted
    // text must be set last.
    box->setCurrentIndex(index);
    box->setEditText(text);
}

// Turns a failed open, which OpenKey reports by a false result, into an exception, so that
// SaveConnectionSettings handles it in its one catch block.
void OpenForWriting(TRegistry& registry, const QString& key)
{
    if (!registry.OpenKey(key, true))
        throw ERegistryException(Format(_strRegCreateFailed, QStringList{key}));
}

}

QString GetCommonDataFolder()
{
    return TApplicationSettings::GetCommonDataFolder();
}

QString GetDefaultDatabaseName()
{
    return GetCommonDataFolder() + QStringLiteral("/Database/roradozuro.fdb");
}

void LoadConnectionSettings(TSettingsForm* form)
{
    QComboBox* box = form->DatabaseNameEdit;
    QString text = GetDefaultDatabaseName();
    QStringList items;
    int index = -1;

    TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    if (registry.OpenKey(GetSystemRegistryPath(QStringLiteral("Connections\\Databases"), true), false)) {
        ReadRegistryStringList(&registry, &items);
        registry.CloseKey();
    }
    if (registry.OpenKey(GetSystemRegistryPath(QStringLiteral("Connections"), true), false)) {
        if (registry.ValueExists(kDatabaseName)) {
            const QString stored = registry.ReadString(kDatabaseName);
            // The first equal item wins and its spelling is shown: with "C:\Db\A.fdb" in the list
            // and "c:\db\a.fdb" stored, the box shows "C:\Db\A.fdb". Without a match index stays
            // -1 and the stored path is shown as it is.
            for (int i = 0; i < items.size() && index < 0; ++i) {
                if (items[i].compare(stored, Qt::CaseInsensitive) == 0)
                    index = i;
            }
            text = index >= 0 ? items[index] : stored;
        }
        registry.CloseKey();
    }
    SetBoxItems(box, items, index, text);
}

bool SaveConnectionSettings(TSettingsForm* form)
{
    QComboBox* box = form->DatabaseNameEdit;
    const QString text = box->currentText();
    const int chosen = form->DatabaseNameIndex();
    QStringList items = BoxItems(box);
    try {
        TRegistry registry(KEY_ALL_ACCESS);
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        // The two names opened after this one are relative, each looked up inside the key opened
        // before it, so the order of the three calls must stay.
        OpenForWriting(registry, GetSystemRegistryPath(QString(), false));
        OpenForWriting(registry, QStringLiteral("Connections"));
        registry.WriteString(kDatabaseName, text);

        // A chosen item trades places with the first one; the others stay where they are.
        if (chosen < 0)
            items.prepend(text);
        else
            items.swapItemsAt(0, chosen);
        OpenForWriting(registry, QStringLiteral("Databases"));
        WriteRegistryStringList(&registry, &items, kMaxSavedDatabases);
        registry.CloseKey();
    } catch (...) {
        // The box keeps the user's input, so that saving again gives the same list.
        ShowMessageBox(form, Cfsr::_strSaveConfigurationError, MB_OK | MB_ICONERROR);
        return false;
    }
    // With A, B, C in the box and C chosen, the swap gives C, B, A, so the chosen item is now at
    // index 0.
    SetBoxItems(box, items, chosen < 0 ? -1 : 0, text);
    return true;
}

void ReadRegistryStringList(TRegistry* registry, QStringList* list)
{
    if (!registry || !list)
        return;
    list->clear();
    if (!registry->ValueExists(kItemsCount))
        return;
    const int count = registry->ReadInteger(kItemsCount);
    // A gap shortens the list: with a count of 3 and no Item1, the result is Item0 and Item2, at
    // positions 0 and 1.
    for (int i = 0; i < count; ++i) {
        if (registry->ValueExists(ItemName(i)))
            list->append(registry->ReadString(ItemName(i)));
    }
}

bool WriteRegistryStringList(TRegistry* registry, const QStringList* list, int maxCount)
{
    if (!registry || !list)
        return false;
    const int count = std::min(maxCount, int(list->size()));
    for (int i = 0; i < count; ++i)
        registry->WriteString(ItemName(i), list->at(i));
    // The old count has to be read before it is overwritten below: going from 5 items to 3 deletes
    // Item3 and Item4.
    if (registry->ValueExists(kItemsCount)) {
        const int oldCount = registry->ReadInteger(kItemsCount);
        for (int i = count; i < oldCount; ++i)
            registry->DeleteValue(ItemName(i));
    }
    registry->WriteInteger(kItemsCount, count);
    return true;
}
