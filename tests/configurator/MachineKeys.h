#pragma once
// The machine-wide connection keys as a test sets them up and reads them back: through the
// registry wrapper and the client's path of the system key, on the temporary hives of the test.
#include "platform/Registry.h"
#include "shell/Regsettingspaths.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include <optional>

namespace configuratortest {

inline const QString kConnections = QStringLiteral("Connections");
inline const QString kDatabases = QStringLiteral("Connections\\Databases");

// Writes "ItemsCount" and the items in place of what the key held; an empty item is left out
// (a gap in the list).
inline void StoreList(const QStringList& items, std::optional<int> count = std::nullopt)
{
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    reg.DeleteKey(GetSystemRegistryPath(kDatabases));
    ASSERT_TRUE(reg.OpenKey(GetSystemRegistryPath(kDatabases), true));
    reg.WriteInteger(QStringLiteral("ItemsCount"), count.value_or(int(items.size())));
    for (int i = 0; i < items.size(); ++i) {
        if (!items[i].isEmpty())
            reg.WriteString(QStringLiteral("Item") + QString::number(i), items[i]);
    }
}

inline void StoreDatabaseName(const QString& path)
{
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(GetSystemRegistryPath(kConnections), true));
    reg.WriteString(QStringLiteral("DatabaseName"), path);
}

// What was saved, as a fresh process reads it from the hive's file.
struct Saved {
    std::optional<QString> databaseName;
    std::optional<int> itemsCount;
    QStringList itemNames;      // every value name of "Connections\Databases"
    QStringList items;          // "Item0" to "Item<ItemsCount-1>"
};

inline Saved ReadSaved()
{
    testsupport::TempRegistry::forgetTrees();
    Saved saved;
    TRegistry reg(KEY_READ);
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    // As the client's connection routine reads it: the system key, then "Connections".
    if (reg.OpenKey(GetSystemRegistryPath({}, true), false) && reg.OpenKey(kConnections, false)
        && reg.ValueExists(QStringLiteral("DatabaseName")))
        saved.databaseName = reg.ReadString(QStringLiteral("DatabaseName"));
    reg.CloseKey();
    if (reg.OpenKey(GetSystemRegistryPath(kDatabases, true), false)) {
        reg.GetValueNames(saved.itemNames);
        saved.itemNames.sort();
        if (reg.ValueExists(QStringLiteral("ItemsCount"))) {
            saved.itemsCount = reg.ReadInteger(QStringLiteral("ItemsCount"));
            for (int i = 0; i < *saved.itemsCount; ++i)
                saved.items << reg.ReadString(QStringLiteral("Item") + QString::number(i));
        }
    }
    return saved;
}

inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}
