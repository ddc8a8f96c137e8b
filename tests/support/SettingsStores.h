#pragma once
// The two settings stores for tests that run against both: the registry store over temporary
// hives, and the database store over a copy of the schema database, with a data holder on it
// for records that choose their store themselves. Also a dump of a key with everything below
// it, to compare what two records wrote.
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"

#include <QFile>
#include <QStringList>

#include <memory>

namespace testsupport {

struct RegistryStoreKind {
    static constexpr bool UsesDatabase = false;
    TempRegistry hives;
    TLocalDataModule* dataModule() { return nullptr; }
    std::unique_ptr<TBaseRegistryController> make() { return std::make_unique<TWinRegistryController>(); }
};

struct DatabaseStoreKind {
    static constexpr bool UsesDatabase = true;
    TempRegistry hives;
    TempFolder folder;
    std::unique_ptr<TIBDatabase> database;
    std::unique_ptr<TLocalDataModule> holder;

    DatabaseStoreKind()
    {
        const QString path = folder.file(QStringLiteral("settings.fdb"));
        QFile::copy(dbtest::SharedSchemaDatabase(), path);
        QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        database = dbtest::Connect(path);
        holder = std::make_unique<TLocalDataModule>(database.get(), nullptr, nullptr);
    }
    ~DatabaseStoreKind()
    {
        holder.reset();
        database.reset();
    }
    TLocalDataModule* dataModule() { return holder.get(); }
    std::unique_ptr<TBaseRegistryController> make() { return std::make_unique<TFBRegistryController>(database.get()); }
};

// Every value of the key and of the keys below it, one line each: the path below the key, "=",
// then the value ("s:" text, "i:" integer, "b:" binary in hex), sorted. The store ends closed.
inline QStringList DumpKey(TBaseRegistryController& store, const QString& keyPath)
{
    QStringList lines;
    QStringList pending{QString()};
    while (!pending.isEmpty()) {
        const QString sub = pending.takeFirst();
        store.CloseKey();
        if (!store.OpenKey(sub.isEmpty() ? keyPath : keyPath + u'\\' + sub, false))
            continue;
        QStringList names;
        store.GetValueNames(names);
        for (const QString& name : names) {
            const QString at = sub.isEmpty() ? name : sub + u'\\' + name;
            switch (store.GetDataType(name)) {
            case rdString:
            case rdExpandString:
                lines << at + QStringLiteral("=s:") + store.ReadString(name);
                break;
            case rdInteger:
                lines << at + QStringLiteral("=i:") + QString::number(store.ReadInteger(name));
                break;
            default: {
                QByteArray bytes(store.GetDataSize(name), '\0');
                store.ReadBinaryData(name, bytes.data(), std::int32_t(bytes.size()));
                lines << at + QStringLiteral("=b:") + QString::fromLatin1(bytes.toHex());
            }
            }
        }
        QStringList keys;
        store.GetKeyNames(keys);
        for (const QString& key : keys)
            pending << (sub.isEmpty() ? key : sub + u'\\' + key);
    }
    store.CloseKey();
    lines.sort();
    return lines;
}

}
