#pragma once
// The registry wrapper of the run-time library: one open key at a time in one of two hives
// (the current user's and the machine-wide one), typed reads and writes, enumeration and key
// management. Every wrapper of the process works on the same in-process tree of a hive, which
// is kept in an export-format file (see RegistryHive.h).
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"

#include <QString>
#include <QList>
#include <QStringList>

#include <cstdint>

namespace rz::registry {
class Hive;
struct Key;
struct Value;
struct Change;
}

extern const ResourceString _strRegCreateFailed;     // "Failed to create key %s"
extern const ResourceString _strRegGetDataFailed;    // "Failed to get data for '%s'"
extern const ResourceString _strRegSetDataFailed;    // "Failed to set data for '%s'"
extern const ResourceString _strInvalidRegType;      // "Invalid data type for '%s'"

using HKEY = std::uint32_t;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;

// Access rights of opened keys, with the values the registry gives them.
inline constexpr std::uint32_t KEY_QUERY_VALUE = 0x0001;
inline constexpr std::uint32_t KEY_SET_VALUE = 0x0002;
inline constexpr std::uint32_t KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr std::uint32_t KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr std::uint32_t KEY_NOTIFY = 0x0010;
inline constexpr std::uint32_t KEY_CREATE_LINK = 0x0020;
inline constexpr std::uint32_t KEY_READ = 0x20019;
inline constexpr std::uint32_t KEY_WRITE = 0x20006;
inline constexpr std::uint32_t KEY_ALL_ACCESS = 0xF003F;

enum TRegDataType : std::uint8_t { rdUnknown = 0, rdString = 1, rdExpandString = 2, rdInteger = 3, rdBinary = 4 };

struct TRegDataInfo {
    TRegDataType RegData = rdUnknown;
    std::int32_t DataSize = 0;
};

struct TRegKeyInfo {
    std::int32_t NumSubKeys = 0;
    std::int32_t MaxSubKeyLen = 0;
    std::int32_t NumValues = 0;
    std::int32_t MaxValueLen = 0;
    std::int32_t MaxDataLen = 0;
    std::uint64_t FileTime = 0;    // last write, 100 ns units since 1601-01-01 UTC
};

// A failure of a registry read or write, with one of the four texts above.
class ERegistryException : public Exception {
public:
    using Exception::Exception;
};

class TRegistry {
public:
    explicit TRegistry(std::uint32_t access = KEY_ALL_ACCESS);
    ~TRegistry();
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    // Selecting another hive closes the current key.
    HKEY RootKey() const { return rootKey_; }
    void SetRootKey(HKEY root);
    std::uint32_t Access() const { return access_; }
    void SetAccess(std::uint32_t access) { access_ = access; }
    // Off: every change is written to the hive's file before the write returns. On (the
    // default): changes of the user's hive are written when the key is closed.
    bool LazyWrite() const { return lazyWrite_; }
    void SetLazyWrite(bool lazy) { lazyWrite_ = lazy; }

    HKEY CurrentKey() const { return currentKey_; }
    QString CurrentPath() const { return currentPath_; }

    bool OpenKey(const QString& key, bool canCreate);
    bool OpenKeyReadOnly(const QString& key);
    void CloseKey();
    bool CreateKey(const QString& key);
    bool DeleteKey(const QString& key);
    bool KeyExists(const QString& key);
    void MoveKey(const QString& oldName, const QString& newName, bool deleteOld);
    // Hive-file operations of the Windows registry; there is no such file format here.
    bool LoadKey(const QString& key, const QString& fileName);
    bool ReplaceKey(const QString& key, const QString& fileName, const QString& backupFileName);
    bool RestoreKey(const QString& key, const QString& fileName);
    bool SaveKey(const QString& key, const QString& fileName);

    bool DeleteValue(const QString& name);
    bool ValueExists(const QString& name);
    void RenameValue(const QString& oldName, const QString& newName);
    bool GetDataInfo(const QString& name, TRegDataInfo& info);
    std::int32_t GetDataSize(const QString& name);
    TRegDataType GetDataType(const QString& name);
    bool GetKeyInfo(TRegKeyInfo& info);
    void GetKeyNames(QStringList& names);
    void GetValueNames(QStringList& names);
    bool HasSubKeys();

    QString ReadString(const QString& name);
    std::int32_t ReadInteger(const QString& name);
    bool ReadBool(const QString& name);
    double ReadFloat(const QString& name);
    TDateTime ReadDate(const QString& name);
    TDateTime ReadTime(const QString& name);
    TDateTime ReadDateTime(const QString& name);
    Currency ReadCurrency(const QString& name);
    std::int32_t ReadBinaryData(const QString& name, void* buffer, std::int32_t bufSize);

    void WriteString(const QString& name, const QString& value);
    void WriteExpandString(const QString& name, const QString& value);
    void WriteInteger(const QString& name, std::int32_t value);
    void WriteBool(const QString& name, bool value);
    void WriteFloat(const QString& name, double value);
    void WriteDate(const QString& name, TDateTime value);
    void WriteTime(const QString& name, TDateTime value);
    void WriteDateTime(const QString& name, TDateTime value);
    void WriteCurrency(const QString& name, Currency value);
    void WriteBinaryData(const QString& name, const void* buffer, std::int32_t size);

    // Writes this process's unsaved changes of the selected hive to its file now; answers
    // whether they are saved.
    bool Flush();

private:
    struct Target;
    bool resolve(const QString& key, Target& target) const;
    rz::registry::Hive* hive() const;
    rz::registry::Key* currentNode() const;
    // The value of the current key that a read may take (the key opened for querying), or null.
    const rz::registry::Value* readableValue(const QString& name) const;
    bool open(const QString& key, bool canCreate, std::uint32_t access);
    bool change(const QList<rz::registry::Change>& changes);
    bool getData(const QString& name, QByteArray& buffer, std::int32_t bufSize, std::uint32_t& type);
    void putData(const QString& name, std::uint32_t type, const QByteArray& data);
    QByteArray readFixed(const QString& name, std::int32_t size);

    HKEY rootKey_ = HKEY_CURRENT_USER;
    std::uint32_t access_;
    bool lazyWrite_ = true;
    HKEY currentKey_ = 0;
    QString currentPath_;
    QStringList keyPath_;               // the current key's names from the root
    std::uint32_t keyAccess_ = 0;       // the rights the current key was opened with
    // The current key's node as last found, while the hive's tree is of that generation.
    mutable rz::registry::Key* node_ = nullptr;
    mutable std::uint64_t nodeGeneration_ = 0;
};

// The copies of the user's damaged settings file that this process kept since the last call
// (the lines that could not be read are in them); the file itself is written anew from what
// could be read, so that the next start finds it sound and names no copy again.
QStringList TakeDamagedUserSettingsCopies();
