#pragma once
// The settings store kept in the application's database: keys in SYS_REG_KEYS, values in
// SYS_REG_VALUES, key paths resolved and value rows made by the database's procedures. Every
// statement runs on a transaction of its own that is committed (retaining) right after it, so
// each change is in the database at once. The value looked up or written last is cached, so a
// read with a default costs one lookup. Database errors are handed to ProcessDatabaseError and
// end the operation with its failure answer.
//
// CreateRegistryController chooses this store or the registry store for a window's settings.
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class TIBDatabase;

// The cached value of the current key.
struct TFBRegValueInfo {
    std::int32_t Id = 0;   // 0: the entry is empty
    QString Name;
    std::int32_t DataSize = 0;
    std::uint8_t DataType = 0;
};

class TFBRegistryController : public TBaseRegistryController {
public:
    // The database is required.
    explicit TFBRegistryController(TIBDatabase* database);
    ~TFBRegistryController() override;

    // Applies to queries made after the call; the store's own are made in the constructor.
    void SetShowWaitCursor(bool show);

    std::uint32_t GetCurrentKey() override;
    QString GetCurrentPath() override;
    void CloseKey() override;
    bool CreateKey(const QString& key) override;
    bool DeleteKey(const QString& key) override;
    bool DeleteValue(const QString& name) override;
    bool GetDataInfo(const QString& name, TRegDataInfo& info) override;
    std::int32_t GetDataSize(const QString& name) override;
    TRegDataType GetDataType(const QString& name) override;
    void GetKeyNames(QStringList& names) override;
    std::int32_t GetTotalItemsCount() override;
    void GetValueNames(QStringList& names) override;
    bool HasSubKeys() override;
    bool KeyExists(const QString& key) override;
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

    // The longest key or value name the store handles.
    static constexpr int MaxNameLength = 68;

private:
    TIBSQL& statement(int index) const;
    void runSelect(int index);
    void finish(int index);
    void databaseError(int index, const EIBError& error);
    void setScratchText(const QString& firstLine);
    void clearValueInfo();
    void backToRoot();

    std::int32_t findSubKeyId(const QString& name, std::int32_t parentId);
    bool resolvePath(const QString& path, std::int32_t& id);
    // -1 when not found; *failed tells a database error from absence.
    std::int32_t findValue(const QString& name, TRegDataType& type, bool* failed = nullptr);
    std::int32_t provideValueId(const QString& name, TRegDataType type, bool& created);
    void removeValueRow(std::int32_t id);
    void abandonValueWrite(TIBSQL& s, const EIBError& e, std::int32_t id, bool created);
    std::int32_t readData(TRegDataType type, const QString& name, std::int32_t bufSize, void* buffer);
    void writeData(TRegDataType type, const QString& name, std::int32_t count, const void* bytes);
    void writeIntegerValue(const QString& name, std::int32_t value);
    bool writeValue(const QString& name, TRegDataType type, int index, std::int32_t size,
                    const std::function<void(TIBSQL&)>& setData);
    double readEightBytes(const QString& name, bool& ok);
    void holdShortData(const QByteArray& bytes);
    void fillNames(const QString& firstLine, QStringList& names);

    std::int32_t FCurrentKeyId = 0;
    TFBRegValueInfo FValueInfo;
    std::int32_t FValueInteger = 0;
    QString FCurrentPath;
    std::unique_ptr<TLocalDataModule> FDataModule;
    QByteArray FShortData;
    bool FDataNotHeld = true;
    bool FHasShortColumn = false;
};

// A new store for a window's or a filter's settings, owned by the caller: the database store
// when the holder is on a database and useDatabase is set, else the registry store.
std::unique_ptr<TBaseRegistryController> CreateRegistryController(TLocalDataModule* dataModule,
                                                                  bool useDatabase);
