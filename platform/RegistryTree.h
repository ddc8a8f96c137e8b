#pragma once
// The in-memory tree of one registry hive: keys with case-insensitive, case-preserving names,
// each holding typed values in the order they were first written, and the elementary changes
// (set or delete a value, create or delete a key) by which the tree is edited and replayed.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>

namespace rz::registry {

// Registry value types as the export files and the Windows registry number them.
enum : std::uint32_t {
    kRegNone = 0,
    kRegSz = 1,
    kRegExpandSz = 2,
    kRegBinary = 3,
    kRegDword = 4,
};

struct Value {
    QString name;
    std::uint32_t type = kRegNone;
    QByteArray data;
};

// The name under which a key is filed among its siblings; sibling order follows it, as the
// registry lists sub-keys sorted without regard to letter case.
QString foldedName(const QString& name);

struct Key {
    QString name;
    QList<Value> values;                                 // in the order of their first write
    std::map<QString, std::unique_ptr<Key>> subKeys;     // by foldedName
    std::uint64_t lastWrite = 0;                         // 100 ns units since 1601-01-01 (UTC)

    Key* subKey(const QString& name) const;
    Key& ensureSubKey(const QString& name, std::uint64_t now);
    int valueIndex(const QString& name) const;
    const Value* value(const QString& name) const;
};

// Splits a key path on "\"; empty names (a doubled or trailing separator) are dropped.
QStringList splitKeyPath(const QString& path);

// The key at the path below root, null when any level is missing.
Key* findKey(Key& root, const QStringList& path);

// The current time in the unit of Key::lastWrite.
std::uint64_t fileTimeNow();
std::uint64_t fileTimeFromMSecs(std::int64_t msecsSinceEpoch);

// One elementary change of a hive. Changes are applied to the tree at once and kept until the
// hive is saved, so that they can be replayed on a newer copy of the file.
struct Change {
    enum Kind { SetValue, DeleteValue, CreateKey, DeleteKey };
    Kind kind = SetValue;
    QStringList path;     // the key, from the root
    QString name;         // the value (SetValue, DeleteValue)
    std::uint32_t type = kRegNone;
    QByteArray data;
};

// Applies a change to the tree; answers whether it changed anything (a value or key that was
// not there makes a deletion answer false). Setting a value creates missing keys on its path,
// so a replay never drops a write whose key another process removed meanwhile.
bool applyChange(Key& root, const Change& change, std::uint64_t now);

}
