#include "platform/Registry.h"

#include "platform/RegistryHive.h"
#include "platform/RegistryTree.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

const ResourceString _strRegCreateFailed{"Registry", "Failed to create key %s"};
const ResourceString _strRegGetDataFailed{"Registry", "Failed to get data for '%s'"};
const ResourceString _strRegSetDataFailed{"Registry", "Failed to set data for '%s'"};
const ResourceString _strInvalidRegType{"Registry", "Invalid data type for '%s'"};

namespace reg = rz::registry;

namespace {

QString withArgument(const ResourceString& text, const QString& argument)
{
    QString s = text;
    const qsizetype at = s.indexOf(QLatin1String("%s"));
    if (at >= 0)
        s.replace(at, 2, argument);
    return s;
}

[[noreturn]] void raise(const ResourceString& text, const QString& argument)
{
    throw ERegistryException(withArgument(text, argument));
}

HKEY nextHandle()
{
    static HKEY last = 0;
    if (++last == 0)
        ++last;
    return last;
}

// Rights that let a key be changed; asking for any of them where the hive cannot be written
// fails as the registry refuses such an open to a user without the right.
bool asksToWrite(std::uint32_t access)
{
    return (access & (KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_CREATE_LINK | 0x00010000u /*DELETE*/
                      | 0x00040000u /*WRITE_DAC*/ | 0x00080000u /*WRITE_OWNER*/)) != 0;
}

TRegDataType dataType(std::uint32_t registryType)
{
    switch (registryType) {
    case reg::kRegSz:
        return rdString;
    case reg::kRegExpandSz:
        return rdExpandString;
    case reg::kRegDword:
        return rdInteger;
    case reg::kRegBinary:
        return rdBinary;
    default:
        return rdUnknown;
    }
}

QByteArray stringData(const QString& text)
{
    QByteArray data(text.size() * 2 + 2, '\0');
    for (qsizetype i = 0; i < text.size(); ++i)
        qToLittleEndian<quint16>(text[i].unicode(), data.data() + 2 * i);
    return data;
}

// Copies every value and sub-key of `from` below `to` as changes.
void copyChanges(const reg::Key& from, const QStringList& to, QList<reg::Change>& changes)
{
    changes.append(reg::Change{reg::Change::CreateKey, to, {}, 0, {}});
    for (const reg::Value& v : from.values)
        changes.append(reg::Change{reg::Change::SetValue, to, v.name, v.type, v.data});
    for (const auto& entry : from.subKeys)
        copyChanges(*entry.second, to + QStringList{entry.second->name}, changes);
}

}

struct TRegistry::Target {
    reg::Hive* hive = nullptr;
    QStringList path;       // from the root
    QString given;          // the key as given, without a leading "\"
    bool relative = false;  // taken from the current key
};

TRegistry::TRegistry(std::uint32_t access) : access_(access) {}

TRegistry::~TRegistry()
{
    CloseKey();
}

void TRegistry::SetRootKey(HKEY root)
{
    if (root == rootKey_)
        return;
    CloseKey();
    rootKey_ = root;
}

reg::Hive* TRegistry::hive() const
{
    if (rootKey_ == HKEY_CURRENT_USER)
        return &reg::Hive::get(reg::HiveId::CurrentUser);
    if (rootKey_ == HKEY_LOCAL_MACHINE)
        return &reg::Hive::get(reg::HiveId::LocalMachine);
    return nullptr;
}

reg::Key* TRegistry::currentNode() const
{
    reg::Hive* h = hive();
    if (!currentKey_ || !h)
        return nullptr;
    // The file is checked at every use; the key is looked up again only when the tree changed.
    reg::Key& root = h->root();
    if (!node_ || nodeGeneration_ != h->generation()) {
        node_ = reg::findKey(root, keyPath_);
        nodeGeneration_ = h->generation();
    }
    return node_;
}

const reg::Value* TRegistry::readableValue(const QString& name) const
{
    const reg::Key* key = currentNode();
    return key && (keyAccess_ & KEY_QUERY_VALUE) ? key->value(name) : nullptr;
}

bool TRegistry::resolve(const QString& key, Target& target) const
{
    target.hive = hive();
    if (!target.hive)
        return false;
    const bool leading = key.startsWith(QLatin1Char('\\'));
    target.given = leading ? key.mid(1) : key;
    target.relative = !leading && currentKey_ != 0;
    target.path = (target.relative ? keyPath_ : QStringList()) + reg::splitKeyPath(target.given);
    // A key's name stands on a line of its own in the hive's file: a line break in it is refused.
    return !target.given.contains(QLatin1Char('\r')) && !target.given.contains(QLatin1Char('\n'));
}

bool TRegistry::change(const QList<reg::Change>& changes)
{
    reg::Hive* h = hive();
    return h && h->apply(changes, !lazyWrite_);
}

bool TRegistry::open(const QString& key, bool canCreate, std::uint32_t access)
{
    Target t;
    if (!resolve(key, t))
        return false;
    if (asksToWrite(access) && !t.hive->writable())
        return false;
    if (!reg::findKey(t.hive->root(), t.path)) {
        const std::uint32_t parentRights = t.relative ? keyAccess_ : KEY_ALL_ACCESS;
        if (!canCreate || t.given.isEmpty() || !(parentRights & KEY_CREATE_SUB_KEY)
            || !t.hive->writable()
            || !change({reg::Change{reg::Change::CreateKey, t.path, {}, 0, {}}}))
            return false;
    }
    const QString path = t.relative ? currentPath_ + QLatin1Char('\\') + t.given : t.given;
    CloseKey();
    currentKey_ = nextHandle();
    currentPath_ = path;
    keyPath_ = t.path;
    keyAccess_ = access;
    node_ = nullptr;
    return true;
}

bool TRegistry::OpenKey(const QString& key, bool canCreate)
{
    return open(key, canCreate, access_);
}

bool TRegistry::OpenKeyReadOnly(const QString& key)
{
    if (!open(key, false, KEY_READ))
        return false;
    access_ = KEY_READ;
    return true;
}

void TRegistry::CloseKey()
{
    if (!currentKey_)
        return;
    currentKey_ = 0;
    currentPath_.clear();
    keyPath_.clear();
    keyAccess_ = 0;
    node_ = nullptr;
    reg::Hive* h = hive();
    QString error;
    if (h && h->hasUnsavedChanges() && !h->save(&error))
        qWarning("registry: %s: changes not saved yet: %s", qPrintable(h->filePath()), qPrintable(error));
}

bool TRegistry::Flush()
{
    reg::Hive* h = hive();
    return h && h->save();
}

bool TRegistry::CreateKey(const QString& key)
{
    Target t;
    bool ok = resolve(key, t) && t.hive->writable();
    if (ok && !reg::findKey(t.hive->root(), t.path)) {
        const std::uint32_t parentRights = t.relative ? keyAccess_ : KEY_ALL_ACCESS;
        ok = (parentRights & KEY_CREATE_SUB_KEY)
             && change({reg::Change{reg::Change::CreateKey, t.path, {}, 0, {}}});
    }
    if (!ok)
        raise(_strRegCreateFailed, key);
    return true;
}

bool TRegistry::DeleteKey(const QString& key)
{
    Target t;
    if (!resolve(key, t) || t.path.isEmpty() || !t.hive->writable()
        || !reg::findKey(t.hive->root(), t.path))
        return false;
    return change({reg::Change{reg::Change::DeleteKey, t.path, {}, 0, {}}});
}

bool TRegistry::KeyExists(const QString& key)
{
    Target t;
    return resolve(key, t) && reg::findKey(t.hive->root(), t.path) != nullptr;
}

void TRegistry::MoveKey(const QString& oldName, const QString& newName, bool deleteOld)
{
    Target from, to;
    if (!resolve(oldName, from) || !resolve(newName, to) || from.path.isEmpty())
        return;
    const reg::Key* source = reg::findKey(from.hive->root(), from.path);
    if (!source || reg::findKey(to.hive->root(), to.path))
        return;
    QList<reg::Change> changes;
    copyChanges(*source, to.path, changes);
    if (deleteOld)
        changes.append(reg::Change{reg::Change::DeleteKey, from.path, {}, 0, {}});
    if (!to.hive->writable() || !change(changes))
        raise(_strRegCreateFailed, newName);
}

bool TRegistry::LoadKey(const QString&, const QString&) { return false; }
bool TRegistry::ReplaceKey(const QString&, const QString&, const QString&) { return false; }
bool TRegistry::RestoreKey(const QString&, const QString&) { return false; }
bool TRegistry::SaveKey(const QString&, const QString&) { return false; }

bool TRegistry::DeleteValue(const QString& name)
{
    const reg::Key* key = currentNode();
    if (!key || !(keyAccess_ & KEY_SET_VALUE) || key->valueIndex(name) < 0)
        return false;
    return change({reg::Change{reg::Change::DeleteValue, keyPath_, name, 0, {}}});
}

bool TRegistry::GetDataInfo(const QString& name, TRegDataInfo& info)
{
    info = TRegDataInfo{};
    const reg::Value* v = readableValue(name);
    if (!v)
        return false;
    info.RegData = dataType(v->type);
    info.DataSize = std::int32_t(v->data.size());
    return true;
}

bool TRegistry::ValueExists(const QString& name)
{
    TRegDataInfo info;
    return GetDataInfo(name, info);
}

std::int32_t TRegistry::GetDataSize(const QString& name)
{
    TRegDataInfo info;
    return GetDataInfo(name, info) ? info.DataSize : -1;
}

TRegDataType TRegistry::GetDataType(const QString& name)
{
    TRegDataInfo info;
    return GetDataInfo(name, info) ? info.RegData : rdUnknown;
}

void TRegistry::RenameValue(const QString& oldName, const QString& newName)
{
    const reg::Key* key = currentNode();
    if (!key)
        return;
    const reg::Value* v = key->value(oldName);
    if (!v || key->value(newName) || !(keyAccess_ & KEY_SET_VALUE))
        return;
    const reg::Value moved = *v;
    change({reg::Change{reg::Change::DeleteValue, keyPath_, oldName, 0, {}},
            reg::Change{reg::Change::SetValue, keyPath_, newName, moved.type, moved.data}});
}

bool TRegistry::GetKeyInfo(TRegKeyInfo& info)
{
    info = TRegKeyInfo{};
    const reg::Key* key = currentNode();
    if (!key || !(keyAccess_ & KEY_QUERY_VALUE))
        return false;
    info.NumSubKeys = std::int32_t(key->subKeys.size());
    for (const auto& entry : key->subKeys)
        info.MaxSubKeyLen = std::max(info.MaxSubKeyLen, std::int32_t(entry.second->name.size()));
    info.NumValues = std::int32_t(key->values.size());
    for (const reg::Value& v : key->values) {
        info.MaxValueLen = std::max(info.MaxValueLen, std::int32_t(v.name.size()));
        info.MaxDataLen = std::max(info.MaxDataLen, std::int32_t(v.data.size()));
    }
    info.FileTime = key->lastWrite;
    return true;
}

void TRegistry::GetKeyNames(QStringList& names)
{
    names.clear();
    TRegKeyInfo info;
    if (!GetKeyInfo(info))
        return;
    for (const auto& entry : currentNode()->subKeys)
        names.append(entry.second->name);
}

void TRegistry::GetValueNames(QStringList& names)
{
    names.clear();
    TRegKeyInfo info;
    if (!GetKeyInfo(info))
        return;
    for (const reg::Value& v : currentNode()->values)
        names.append(v.name);
}

bool TRegistry::HasSubKeys()
{
    TRegKeyInfo info;
    return GetKeyInfo(info) && info.NumSubKeys > 0;
}

bool TRegistry::getData(const QString& name, QByteArray& buffer, std::int32_t bufSize,
                        std::uint32_t& type)
{
    const reg::Value* v = readableValue(name);
    if (!v || v->data.size() > bufSize)
        return false;
    buffer = v->data;
    type = v->type;
    return true;
}

QString TRegistry::ReadString(const QString& name)
{
    // One look-up of the value: a missing one or one of a character's size at most reads empty.
    const reg::Value* v = readableValue(name);
    if (!v || v->data.size() <= 1)
        return QString();
    if (v->type != reg::kRegSz && v->type != reg::kRegExpandSz)
        raise(_strInvalidRegType, name);
    const QByteArray& data = v->data;
    QString text;
    text.reserve(data.size() / 2);
    for (qsizetype i = 0; i + 1 < data.size(); i += 2) {
        const char16_t unit = qFromLittleEndian<quint16>(data.constData() + i);
        if (unit == 0)
            break;
        text += QChar(unit);
    }
    return text;
}

std::int32_t TRegistry::ReadInteger(const QString& name)
{
    QByteArray data;
    std::uint32_t type = 0;
    if (!getData(name, data, 4, type))
        raise(_strRegGetDataFailed, name);
    if (type != reg::kRegDword)
        raise(_strInvalidRegType, name);
    data.resize(4, '\0');
    return qFromLittleEndian<qint32>(data.constData());
}

bool TRegistry::ReadBool(const QString& name)
{
    return ReadInteger(name) != 0;
}

// The 8 bytes of a binary value, as the 8-byte reads take them.
QByteArray TRegistry::readFixed(const QString& name, std::int32_t size)
{
    QByteArray data;
    std::uint32_t type = 0;
    if (!getData(name, data, size, type))
        raise(_strRegGetDataFailed, name);
    if (type != reg::kRegBinary || data.size() != size)
        raise(_strInvalidRegType, name);
    return data;
}

double TRegistry::ReadFloat(const QString& name)
{
    const QByteArray data = readFixed(name, 8);
    return qFromLittleEndian<double>(data.constData());
}

TDateTime TRegistry::ReadDate(const QString& name) { return ReadFloat(name); }
TDateTime TRegistry::ReadTime(const QString& name) { return ReadFloat(name); }
TDateTime TRegistry::ReadDateTime(const QString& name) { return ReadFloat(name); }

Currency TRegistry::ReadCurrency(const QString& name)
{
    const QByteArray data = readFixed(name, 8);
    return Currency::FromScaled(qFromLittleEndian<qint64>(data.constData()));
}

std::int32_t TRegistry::ReadBinaryData(const QString& name, void* buffer, std::int32_t bufSize)
{
    // One look-up of the value for its type, its size and its bytes.
    const reg::Value* v = readableValue(name);
    if (!v)
        return 0;
    const TRegDataType type = dataType(v->type);
    if ((type != rdBinary && type != rdUnknown) || v->data.size() > bufSize)
        raise(_strInvalidRegType, name);
    if (!v->data.isEmpty())
        std::memcpy(buffer, v->data.constData(), size_t(v->data.size()));
    return std::int32_t(v->data.size());
}

void TRegistry::putData(const QString& name, std::uint32_t type, const QByteArray& data)
{
    const reg::Key* key = currentNode();
    if (!key || !(keyAccess_ & KEY_SET_VALUE)
        || !change({reg::Change{reg::Change::SetValue, keyPath_, name, type, data}}))
        raise(_strRegSetDataFailed, name);
}

void TRegistry::WriteString(const QString& name, const QString& value)
{
    putData(name, reg::kRegSz, stringData(value));
}

void TRegistry::WriteExpandString(const QString& name, const QString& value)
{
    putData(name, reg::kRegExpandSz, stringData(value));
}

void TRegistry::WriteInteger(const QString& name, std::int32_t value)
{
    QByteArray data(4, '\0');
    qToLittleEndian<qint32>(value, data.data());
    putData(name, reg::kRegDword, data);
}

void TRegistry::WriteBool(const QString& name, bool value)
{
    WriteInteger(name, value ? 1 : 0);
}

void TRegistry::WriteFloat(const QString& name, double value)
{
    QByteArray data(8, '\0');
    qToLittleEndian<double>(value, data.data());
    putData(name, reg::kRegBinary, data);
}

void TRegistry::WriteDate(const QString& name, TDateTime value) { WriteFloat(name, value); }
void TRegistry::WriteTime(const QString& name, TDateTime value) { WriteFloat(name, value); }
void TRegistry::WriteDateTime(const QString& name, TDateTime value) { WriteFloat(name, value); }

void TRegistry::WriteCurrency(const QString& name, Currency value)
{
    QByteArray data(8, '\0');
    qToLittleEndian<qint64>(value.Scaled(), data.data());
    putData(name, reg::kRegBinary, data);
}

void TRegistry::WriteBinaryData(const QString& name, const void* buffer, std::int32_t size)
{
    if (size > 0 && !buffer)
        raise(_strRegSetDataFailed, name);
    putData(name, reg::kRegBinary,
            size > 0 ? QByteArray(static_cast<const char*>(buffer), size) : QByteArray());
}

QStringList TakeDamagedUserSettingsCopies()
{
    reg::Hive& hive = reg::Hive::get(reg::HiveId::CurrentUser);
    QString error;
    if (!hive.rewriteDamaged(&error))
        qWarning("registry: %s: not written anew: %s", qPrintable(hive.filePath()), qPrintable(error));
    return hive.takeDamagedCopies();
}
