/*
 * Edits and searches a hive's key tree. Names match without regard to case: sub-keys through the
 * folded map key, values through a linear search that keeps their order. applyChange is the entry
 * point for edits; it walks the path from the root, creates missing keys for writes but not for
 * deletions, and stamps lastWrite on the key whose contents changed.
 */
#include "platform/RegistryTree.h"

#include <QDateTime>

namespace rz::registry {

QString foldedName(const QString& name)
{
    return name.toUpper();
}

Key* Key::subKey(const QString& name) const
{
    auto it = subKeys.find(foldedName(name));
    return it == subKeys.end() ? nullptr : it->second.get();
}

Key& Key::ensureSubKey(const QString& name, std::uint64_t now)
{
    // operator[] inserts an empty slot for a new name, which is filled at once. An existing key
    // keeps the spelling it was created with, and the parent's time moves only when a key is
    // added.
    auto& slot = subKeys[foldedName(name)];
    if (!slot) {
        slot = std::make_unique<Key>();
        slot->name = name;
        slot->lastWrite = now;
        lastWrite = now;
    }
    return *slot;
}

int Key::valueIndex(const QString& name) const
{
    for (int i = 0; i < values.size(); ++i)
        if (values[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const Value* Key::value(const QString& name) const
{
    const int i = valueIndex(name);
    return i < 0 ? nullptr : &values[i];
}

QStringList splitKeyPath(const QString& path)
{
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

Key* findKey(Key& root, const QStringList& path)
{
    // An empty path yields the root itself.
    Key* key = &root;
    for (const QString& name : path) {
        key = key->subKey(name);
        if (!key)
            return nullptr;
    }
    return key;
}

// Milliseconds become 100 ns units, so 0 gives 116444736000000000.
std::uint64_t fileTimeFromMSecs(std::int64_t msecsSinceEpoch)
{
    // 1601-01-01 to 1970-01-01 is 11644473600 seconds.
    return std::uint64_t(msecsSinceEpoch + 11644473600000LL) * 10000u;
}

std::uint64_t fileTimeNow()
{
    return fileTimeFromMSecs(QDateTime::currentMSecsSinceEpoch());
}

static Key& ensurePath(Key& root, const QStringList& path, std::uint64_t now)
{
    Key* key = &root;
    for (const QString& name : path)
        key = &key->ensureSubKey(name, now);
    return *key;
}

bool applyChange(Key& root, const Change& change, std::uint64_t now)
{
    switch (change.kind) {
    case Change::SetValue: {
        Key& key = ensurePath(root, change.path, now);
        const int i = key.valueIndex(change.name);
        if (i < 0)
            key.values.append(Value{change.name, change.type, change.data});
        else {
            // Overwriting in place keeps the value's position and its first spelling.
            key.values[i].type = change.type;
            key.values[i].data = change.data;
        }
        key.lastWrite = now;
        return true;
    }
    case Change::DeleteValue: {
        Key* key = findKey(root, change.path);
        const int i = key ? key->valueIndex(change.name) : -1;
        if (i < 0)
            return false;
        key->values.removeAt(i);
        key->lastWrite = now;
        return true;
    }
    case Change::CreateKey: {
        const bool existed = findKey(root, change.path) != nullptr;
        ensurePath(root, change.path, now);
        return !existed;
    }
    case Change::DeleteKey: {
        // The root has no parent to be erased from, so it cannot be deleted.
        if (change.path.isEmpty())
            return false;
        Key* parent = findKey(root, change.path.mid(0, change.path.size() - 1));
        if (!parent)
            return false;
        // Erasing frees the whole subtree; pointers into it dangle afterwards.
        const bool erased = parent->subKeys.erase(foldedName(change.path.last())) > 0;
        if (erased)
            parent->lastWrite = now;
        return erased;
    }
    }
    return false;
}

}
