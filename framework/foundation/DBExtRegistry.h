#pragma once
// The settings store of the framework: a tree of keys holding named, typed values, used
// through one current key at a time. `TBaseRegistryController` fixes the operations, gives a
// neutral body to those a store may lack, and implements once the reads and writes with a
// default (a value equal to its default is deleted, not kept) and the recursive item count;
// `TWinRegistryController` keeps the settings in the current user's registry hive. The free
// functions copy a key between stores and keep string lists ("ItemsCount", "Item0"...).
#include "platform/Registry.h"
#include "platform/SysUtils.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class TBaseRegistryController {
public:
    TBaseRegistryController() = default;
    virtual ~TBaseRegistryController() = default;
    TBaseRegistryController(const TBaseRegistryController&) = delete;
    TBaseRegistryController& operator=(const TBaseRegistryController&) = delete;

    virtual std::uint32_t GetCurrentKey();
    virtual QString GetCurrentPath();
    virtual void CloseKey();
    virtual bool CreateKey(const QString& key);
    virtual bool DeleteKey(const QString& key);
    virtual bool DeleteValue(const QString& name);
    virtual bool GetDataInfo(const QString& name, TRegDataInfo& info);
    virtual std::int32_t GetDataSize(const QString& name);
    virtual TRegDataType GetDataType(const QString& name);
    virtual bool GetKeyInfo(TRegKeyInfo& info);
    virtual void GetKeyNames(QStringList& names);
    virtual std::int32_t GetTotalItemsCount();
    virtual void GetValueNames(QStringList& names);
    virtual bool HasSubKeys();
    virtual bool KeyExists(const QString& key);
    virtual bool LoadKey(const QString& key, const QString& fileName);
    virtual void MoveKey(const QString& oldName, const QString& newName, bool deleteOld);
    virtual bool OpenKey(const QString& key, bool canCreate);
    virtual bool OpenKeyReadOnly(const QString& key);

    virtual std::int32_t ReadBinaryData(const QString& name, void* buffer, std::int32_t bufSize);
    virtual bool ReadBool(const QString& name);
    virtual Currency ReadCurrency(const QString& name);
    virtual TDateTime ReadDate(const QString& name);
    virtual TDateTime ReadDateTime(const QString& name);
    virtual double ReadFloat(const QString& name);
    virtual std::int32_t ReadInteger(const QString& name);
    virtual QString ReadString(const QString& name);
    virtual TDateTime ReadTime(const QString& name);

    // The value when it exists (a value of another type raises the store's error and leaves
    // the variable as it was), else the default; the answer tells whether it existed.
    virtual bool ReadBinaryDataDef(const QString& name, void* buffer, std::int32_t bufSize,
                                   const void* defBuffer);
    virtual bool ReadBoolDef(const QString& name, bool& value, bool def);
    virtual bool ReadCurrencyDef(const QString& name, Currency& value, Currency def);
    virtual bool ReadDateDef(const QString& name, TDateTime& value, TDateTime def);
    virtual bool ReadDateTimeDef(const QString& name, TDateTime& value, TDateTime def);
    virtual bool ReadFloatDef(const QString& name, double& value, double def);
    virtual bool ReadIntegerDef(const QString& name, std::int32_t& value, std::int32_t def);
    virtual bool ReadStringDef(const QString& name, QString& value, const QString& def);
    virtual bool ReadTimeDef(const QString& name, TDateTime& value, TDateTime def);

    virtual void RenameValue(const QString& oldName, const QString& newName);
    virtual bool ReplaceKey(const QString& key, const QString& fileName, const QString& backupFileName);
    virtual bool RestoreKey(const QString& key, const QString& fileName);
    virtual bool SaveKey(const QString& key, const QString& fileName);
    virtual bool ValueExists(const QString& name);

    virtual void WriteBinaryData(const QString& name, const void* buffer, std::int32_t size);
    virtual void WriteBool(const QString& name, bool value);
    virtual void WriteCurrency(const QString& name, Currency value);
    virtual void WriteDate(const QString& name, TDateTime value);
    virtual void WriteDateTime(const QString& name, TDateTime value);
    virtual void WriteExpandString(const QString& name, const QString& value);
    virtual void WriteFloat(const QString& name, double value);
    virtual void WriteInteger(const QString& name, std::int32_t value);
    virtual void WriteString(const QString& name, const QString& value);
    virtual void WriteTime(const QString& name, TDateTime value);

    // A value equal to its default is deleted; any other is written.
    virtual void WriteBinaryDataDef(const QString& name, const void* buffer, std::int32_t size,
                                    const void* defBuffer);
    virtual void WriteBoolDef(const QString& name, bool value, bool def);
    virtual void WriteCurrencyDef(const QString& name, Currency value, Currency def);
    virtual void WriteDateDef(const QString& name, TDateTime value, TDateTime def);
    virtual void WriteDateTimeDef(const QString& name, TDateTime value, TDateTime def);
    virtual void WriteExpandStringDef(const QString& name, const QString& value, const QString& def);
    virtual void WriteFloatDef(const QString& name, double value, double def);
    virtual void WriteIntegerDef(const QString& name, std::int32_t value, std::int32_t def);
    virtual void WriteStringDef(const QString& name, const QString& value, const QString& def);
    virtual void WriteTimeDef(const QString& name, TDateTime value, TDateTime def);
};

// The store in the current user's registry hive; every operation is the registry wrapper's.
class TWinRegistryController : public TBaseRegistryController {
public:
    TWinRegistryController();
    ~TWinRegistryController() override;

    std::uint32_t GetCurrentKey() override;
    QString GetCurrentPath() override;
    void CloseKey() override;
    bool CreateKey(const QString& key) override;
    bool DeleteKey(const QString& key) override;
    bool DeleteValue(const QString& name) override;
    bool GetDataInfo(const QString& name, TRegDataInfo& info) override;
    std::int32_t GetDataSize(const QString& name) override;
    TRegDataType GetDataType(const QString& name) override;
    bool GetKeyInfo(TRegKeyInfo& info) override;
    void GetKeyNames(QStringList& names) override;
    void GetValueNames(QStringList& names) override;
    bool HasSubKeys() override;
    bool KeyExists(const QString& key) override;
    bool LoadKey(const QString& key, const QString& fileName) override;
    void MoveKey(const QString& oldName, const QString& newName, bool deleteOld) override;
    bool OpenKey(const QString& key, bool canCreate) override;
    bool OpenKeyReadOnly(const QString& key) override;

    std::int32_t ReadBinaryData(const QString& name, void* buffer, std::int32_t bufSize) override;
    bool ReadBool(const QString& name) override;
    Currency ReadCurrency(const QString& name) override;
    TDateTime ReadDate(const QString& name) override;
    TDateTime ReadDateTime(const QString& name) override;
    double ReadFloat(const QString& name) override;
    std::int32_t ReadInteger(const QString& name) override;
    QString ReadString(const QString& name) override;
    TDateTime ReadTime(const QString& name) override;

    void RenameValue(const QString& oldName, const QString& newName) override;
    bool ReplaceKey(const QString& key, const QString& fileName, const QString& backupFileName) override;
    bool RestoreKey(const QString& key, const QString& fileName) override;
    bool SaveKey(const QString& key, const QString& fileName) override;
    bool ValueExists(const QString& name) override;

    void WriteBinaryData(const QString& name, const void* buffer, std::int32_t size) override;
    void WriteBool(const QString& name, bool value) override;
    void WriteCurrency(const QString& name, Currency value) override;
    void WriteDate(const QString& name, TDateTime value) override;
    void WriteDateTime(const QString& name, TDateTime value) override;
    void WriteExpandString(const QString& name, const QString& value) override;
    void WriteFloat(const QString& name, double value) override;
    void WriteInteger(const QString& name, std::int32_t value) override;
    void WriteString(const QString& name, const QString& value) override;
    void WriteTime(const QString& name, TDateTime value) override;

private:
    std::unique_ptr<TRegistry> FRegistry;
};

// Called with the counter's new value at every item that CopyRegistryKey passes; may be empty.
using TCopyRegistryProgress = std::function<void(std::int32_t)>;

// Copies the content of the source's current key into the destination's current key, sub-keys
// recursively; counter grows by one per value and sub-key of the source (expandable strings and
// values of unknown type are counted but not copied). With deleteMissing set, values and
// sub-keys that the source lacks are removed from the destination first.
void CopyRegistryKey(TBaseRegistryController* source, TBaseRegistryController* destination,
                     std::int32_t& counter, const TCopyRegistryProgress& progress,
                     bool deleteMissing);

// The string list kept in the store's current key ("ItemsCount", "Item0"...); items that are
// missing or cannot be read are left out.
void ReadStringList(TBaseRegistryController* store, QStringList* list);
// Writes at most `maximum` strings of the list and removes the items of a longer old list;
// answers false when any step failed (the failure itself is swallowed).
bool WriteStringList(TBaseRegistryController* store, const QStringList* list, std::int32_t maximum);
