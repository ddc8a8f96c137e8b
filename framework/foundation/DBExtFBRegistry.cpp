#include "framework/foundation/DBExtFBRegistry.h"

#include "framework/foundation/Dbrs.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"

#include <algorithm>
#include <cstring>

namespace {

// The statements of the store, by the index of their query in the data holder.
enum Statement : int {
    stScratch = 0,       // the probe, then every text set at its use
    stKeyAtRoot = 1,
    stKeyInKey = 2,
    stValueAtRoot = 3,
    stValueInKey = 4,
    stValueData = 5,
    stKeyId = 6,
    stNewValue = 7,
    stWriteInteger = 8,
    stWriteBlob = 9,
    stWriteShort = 10,
};

const QStringList writeParams{QStringLiteral("write"), QStringLiteral("read_committed"),
                              QStringLiteral("rec_version"), QStringLiteral("wait")};
const QStringList readParams{QStringLiteral("read"), QStringLiteral("read_committed"),
                             QStringLiteral("rec_version"), QStringLiteral("nowait")};

const QString shortColumn = QStringLiteral("REG_STRING_AND_BINARY_SHORT");

void rollbackRetainingQuietly(TIBTransaction* transaction)
{
    if (!transaction || !transaction->InTransaction())
        return;
    try {
        transaction->RollbackRetaining();
    } catch (const EIBError&) {
    }
}

}

TFBRegistryController::TFBRegistryController(TIBDatabase* database)
{
    if (!database)
        ibx::RaiseClientError(_strIBDatabaseNotAssigned);
    FDataModule = std::make_unique<TLocalDataModule>(database, nullptr, nullptr);

    FDataModule->AddQuery(false, false, 0)->Transaction()->Params() = writeParams;
    FDataModule->CreateQueries(5, false, false, 0);
    for (int i = stKeyAtRoot; i <= stValueData; ++i)
        FDataModule->GetQuery(i)->Transaction()->Params() = readParams;

    // Whether the values have the short column, and how many bytes it holds.
    TIBSQL& probe = statement(stScratch);
    probe.SetSQLText(QStringLiteral("SELECT * FROM SYS_REG_VALUES WHERE REG_VALUE_ID IS NULL"));
    try {
        runSelect(stScratch);
        if (TField* field = probe.FindField(shortColumn)) {
            FHasShortColumn = true;
            FShortData = QByteArray(qsizetype(field->Size()), '\0');
        }
    } catch (const EIBError&) {
        FHasShortColumn = false;
    }
    probe.Close();

    const QString U = GetUpperFunctionName();
    const QString S = FHasShortColumn
        ? QStringLiteral(",REG_STRING_AND_BINARY_SHORT,COALESCE(CHAR_LENGTH(REG_STRING_AND_BINARY_SHORT),0) AS SHORTSIZE")
        : QString();
    const QString valueLookup = QStringLiteral("SELECT REG_VALUE_ID,REG_DATA_TYPE, OCTET_LENGTH(REG_STRING_AND_BINARY) AS BLOBSIZE,REG_INTEGER")
        + S + QStringLiteral(" FROM SYS_REG_VALUES WHERE ") + U;
    statement(stKeyAtRoot).SetSQLText(QStringLiteral("SELECT REG_KEY_ID FROM SYS_REG_KEYS WHERE ") + U
                                      + QStringLiteral("(REG_KEY_NAME)=:NAME AND PARENT_KEY_ID IS NULL"));
    statement(stKeyInKey).SetSQLText(QStringLiteral("SELECT REG_KEY_ID FROM SYS_REG_KEYS WHERE ") + U
                                     + QStringLiteral("(REG_KEY_NAME)=:NAME AND PARENT_KEY_ID=:PARENT_KEY_ID"));
    statement(stValueAtRoot).SetSQLText(valueLookup + QStringLiteral("(REG_VALUE_NAME)=:NAME AND REG_KEY_ID IS NULL"));
    statement(stValueInKey).SetSQLText(valueLookup + QStringLiteral("(REG_VALUE_NAME)=:NAME AND REG_KEY_ID=:KEY_ID"));
    statement(stValueData).SetSQLText(QStringLiteral("SELECT REG_STRING_AND_BINARY") + S
                                      + QStringLiteral(" FROM SYS_REG_VALUES WHERE REG_VALUE_ID=:VALUE_ID"));

    FDataModule->CreateQueries(5, false, false, 0);
    for (int i = stKeyId; i <= stWriteShort; ++i)
        FDataModule->GetQuery(i)->Transaction()->Params() = writeParams;
    statement(stKeyId).SetSQLText(QStringLiteral("SELECT REG_KEY_ID FROM SYS$GETREGKEYID(:CURRENTKEYID,:KEY,:CANCREATE)"));
    statement(stNewValue).SetSQLText(QStringLiteral("SELECT * FROM SYS$INSREGVALUE(:NAME,:TYPE,:KEY)"));
    statement(stWriteInteger).SetSQLText(QStringLiteral(
        "UPDATE SYS_REG_VALUES SET REG_INTEGER=:DATA,REG_DATA_TYPE=:TYPE WHERE REG_VALUE_ID=:VALUE_ID AND (REG_INTEGER!=:DATA OR REG_DATA_TYPE!=:TYPE)"));
    statement(stWriteBlob).SetSQLText(QStringLiteral("UPDATE SYS_REG_VALUES SET REG_STRING_AND_BINARY=:DATA,REG_DATA_TYPE=:TYPE")
                                      + (FHasShortColumn ? QStringLiteral(",REG_STRING_AND_BINARY_SHORT=NULL") : QString())
                                      + QStringLiteral(" WHERE REG_VALUE_ID=:VALUE_ID"));
    if (FHasShortColumn) {
        // The engine ignores trailing zero bytes when it compares OCTETS texts ("AB\0" equals
        // "AB"), so the length is compared as well: otherwise such a change would be skipped.
        statement(stWriteShort).SetSQLText(QStringLiteral(
            "UPDATE SYS_REG_VALUES SET REG_STRING_AND_BINARY=NULL,REG_DATA_TYPE=:TYPE,REG_STRING_AND_BINARY_SHORT=:DATA"
            " WHERE REG_VALUE_ID=:VALUE_ID AND (REG_STRING_AND_BINARY_SHORT IS NULL OR REG_DATA_TYPE!=:TYPE"
            " OR REG_STRING_AND_BINARY_SHORT!=:DATA OR OCTET_LENGTH(REG_STRING_AND_BINARY_SHORT)!=:DATA_SIZE)"));
    }
}

TFBRegistryController::~TFBRegistryController()
{
    TEXIBQuery* scratch = FDataModule->GetQuery(stScratch);
    scratch->Query()->Close();
    statement(stScratch).Close();
    TIBTransaction* transaction = scratch->Transaction();
    if (transaction->InTransaction()) {
        try {
            transaction->CommitRetaining();
        } catch (const EIBError&) {
            // Nothing uncommitted waits there: every statement committed its own work.
        }
    }
    FDataModule.reset();
}

void TFBRegistryController::SetShowWaitCursor(bool show)
{
    FDataModule->WaitCursorDefault = show;
}

// ---- Running statements ----------------------------------------------------------------------

TIBSQL& TFBRegistryController::statement(int index) const
{
    return *FDataModule->GetQuery(index)->SavepointSQL();
}

void TFBRegistryController::runSelect(int index)
{
    TIBSQL& s = statement(index);
    if (!s.Transaction()->InTransaction())
        s.Transaction()->StartTransaction();
    s.ExecQuery();
}

void TFBRegistryController::finish(int index)
{
    TIBSQL& s = statement(index);
    s.Close();
    s.Transaction()->CommitRetaining();
}

// The statement's work is rolled back and the error goes the framework's road; the caller then
// gives its failure answer. What ProcessDatabaseError raises passes on.
void TFBRegistryController::databaseError(int index, const EIBError& error)
{
    statement(index).Close();
    rollbackRetainingQuietly(statement(index).Transaction());
    ProcessDatabaseError(FDataModule.get(), error, 0, nullptr, TDatabaseErrorRaiseProc(), true);
}

// A text of the scratch statement: its first line, then "=:ID" for the current key or
// " IS NULL" at the root on the second; :ID is bound only when a key is open.
void TFBRegistryController::setScratchText(const QString& firstLine)
{
    TIBSQL& s = statement(stScratch);
    s.SQL() = QStringList{firstLine, FCurrentKeyId != 0 ? QStringLiteral("=:ID") : QStringLiteral(" IS NULL")};
    if (FCurrentKeyId != 0)
        s.ParamByName(QStringLiteral("ID")).SetAsInteger(FCurrentKeyId);
}

void TFBRegistryController::clearValueInfo()
{
    FValueInfo = TFBRegValueInfo();
    FValueInteger = 0;
    FDataNotHeld = true;
}

void TFBRegistryController::backToRoot()
{
    FCurrentKeyId = 0;
    FCurrentPath.clear();
    clearValueInfo();
}

void TFBRegistryController::holdShortData(const QByteArray& bytes)
{
    std::memcpy(FShortData.data(), bytes.constData(), size_t(bytes.size()));
    FValueInfo.DataSize = std::int32_t(bytes.size());
    FDataNotHeld = false;
}

// ---- Keys ------------------------------------------------------------------------------------

std::uint32_t TFBRegistryController::GetCurrentKey()
{
    return std::uint32_t(FCurrentKeyId);
}

QString TFBRegistryController::GetCurrentPath()
{
    return FCurrentPath;
}

void TFBRegistryController::CloseKey()
{
    TIBTransaction* transaction = statement(stScratch).Transaction();
    if (transaction->InTransaction()) {
        try {
            transaction->CommitRetaining();
        } catch (const EIBError& e) {
            backToRoot();
            databaseError(stScratch, e);
            return;
        }
    }
    backToRoot();
}

std::int32_t TFBRegistryController::findSubKeyId(const QString& name, std::int32_t parentId)
{
    if (name.isEmpty() || name.size() > MaxNameLength)
        return -1;
    const int index = parentId == 0 ? stKeyAtRoot : stKeyInKey;
    TIBSQL& s = statement(index);
    try {
        s.ParamByName(QStringLiteral("NAME")).SetAsString(name.toUpper());
        if (parentId != 0)
            s.ParamByName(QStringLiteral("PARENT_KEY_ID")).SetAsInteger(parentId);
        runSelect(index);
        const std::int32_t id = s.Eof() ? -1 : s.FieldByName(QStringLiteral("REG_KEY_ID")).AsInteger();
        finish(index);
        return id;
    } catch (const EIBError& e) {
        databaseError(index, e);
        return -1;
    }
}

// Word by word from the current key; a leading "\" or "\\" gives an empty word, which no
// lookup finds.
bool TFBRegistryController::resolvePath(const QString& path, std::int32_t& id)
{
    QStringList words;
    SplitWords(path, QStringLiteral("\\"), TSplitFlags(), &words);
    if (words.isEmpty())
        return false;
    id = FCurrentKeyId;
    for (const QString& word : words) {
        id = findSubKeyId(word, id);
        if (id == -1)
            return false;
    }
    return true;
}

bool TFBRegistryController::OpenKey(const QString& key, bool canCreate)
{
    // A path that begins with "\" is taken from the root, as in every store; the rest of the
    // path names the key from there, and so does the path the store keeps.
    const bool absolute = key.startsWith(u'\\');
    const QString path = absolute ? key.mid(1) : key;
    if (path.isEmpty())
        return false;
    TIBSQL& s = statement(stKeyId);
    std::int32_t id = 0;
    try {
        s.ParamByName(QStringLiteral("CURRENTKEYID")).SetAsInteger(absolute ? 0 : FCurrentKeyId);
        s.ParamByName(QStringLiteral("KEY")).SetAsString(path);
        s.ParamByName(QStringLiteral("CANCREATE")).SetAsInteger(canCreate ? 1 : 0);
        runSelect(stKeyId);
        if (!s.Eof()) {
            TField& field = s.FieldByName(QStringLiteral("REG_KEY_ID"));
            id = field.IsNull() ? 0 : field.AsInteger();
        }
        finish(stKeyId);
    } catch (const EIBError& e) {
        databaseError(stKeyId, e);
        return false;
    }
    if (id <= 0)
        return false;
    FCurrentKeyId = id;
    FCurrentPath = absolute || FCurrentPath.isEmpty() ? path : FCurrentPath + u'\\' + path;
    clearValueInfo();
    return true;
}

bool TFBRegistryController::OpenKeyReadOnly(const QString& key)
{
    return OpenKey(key, false);
}

bool TFBRegistryController::CreateKey(const QString& key)
{
    if (key.isEmpty())
        return false;
    const std::int32_t keptId = FCurrentKeyId;
    const QString keptPath = FCurrentPath;
    bool created;
    if (key.startsWith(u'\\')) {
        backToRoot();
        created = OpenKey(key.mid(1), true);
    } else {
        created = OpenKey(key, true);
    }
    FCurrentKeyId = keptId;
    FCurrentPath = keptPath;
    clearValueInfo();
    return created;
}

bool TFBRegistryController::DeleteKey(const QString& key)
{
    if (key.isEmpty())
        return false;
    std::int32_t id = 0;
    if (!resolvePath(key, id))
        return false;
    TIBSQL& s = statement(stScratch);
    bool deleted = false;
    try {
        s.SetSQLText(QStringLiteral("DELETE FROM SYS_REG_KEYS WHERE REG_KEY_ID=:ID"));
        s.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
        runSelect(stScratch);
        deleted = s.RowsAffected() > 0;
        finish(stScratch);
    } catch (const EIBError& e) {
        databaseError(stScratch, e);
        return false;
    }
    backToRoot();
    return deleted;
}

bool TFBRegistryController::KeyExists(const QString& key)
{
    std::int32_t id = 0;
    return !key.isEmpty() && resolvePath(key, id);
}

bool TFBRegistryController::HasSubKeys()
{
    TIBSQL& s = statement(stScratch);
    try {
        setScratchText(QStringLiteral("SELECT FIRST 1 1 AS RESULT FROM SYS_REG_KEYS WHERE PARENT_KEY_ID"));
        runSelect(stScratch);
        const bool found = !s.Eof();
        finish(stScratch);
        return found;
    } catch (const EIBError& e) {
        databaseError(stScratch, e);
        return false;
    }
}

void TFBRegistryController::fillNames(const QString& firstLine, QStringList& names)
{
    names.clear();
    TIBSQL& s = statement(stScratch);
    try {
        setScratchText(firstLine);
        runSelect(stScratch);
        for (; !s.Eof(); s.Next())
            names.append(s.Fields(0).AsString());
        finish(stScratch);
    } catch (const EIBError& e) {
        databaseError(stScratch, e);
    }
}

void TFBRegistryController::GetKeyNames(QStringList& names)
{
    fillNames(QStringLiteral("SELECT REG_KEY_NAME FROM SYS_REG_KEYS WHERE PARENT_KEY_ID"), names);
}

void TFBRegistryController::GetValueNames(QStringList& names)
{
    fillNames(QStringLiteral("SELECT REG_VALUE_NAME FROM SYS_REG_VALUES WHERE REG_KEY_ID"), names);
}

std::int32_t TFBRegistryController::GetTotalItemsCount()
{
    TIBSQL& s = statement(stScratch);
    try {
        s.SetSQLText(QStringLiteral("SELECT KEYCOUNT + VALUECOUNT AS ITEMSCOUNT FROM SYS$GETKEYSUBITEMS(:ID,1)"));
        s.ParamByName(QStringLiteral("ID")).SetAsInteger(FCurrentKeyId);
        runSelect(stScratch);
        const std::int32_t count = s.Eof() ? 0 : s.FieldByName(QStringLiteral("ITEMSCOUNT")).AsInteger();
        finish(stScratch);
        return count;
    } catch (const EIBError& e) {
        databaseError(stScratch, e);
        return -1;
    }
}

void TFBRegistryController::MoveKey(const QString& oldName, const QString& newName, bool deleteOld)
{
    TBaseRegistryController::MoveKey(oldName, newName, deleteOld);
}

// ---- Values ----------------------------------------------------------------------------------

std::int32_t TFBRegistryController::findValue(const QString& name, TRegDataType& type, bool* failed)
{
    if (failed)
        *failed = false;
    if (name.size() > MaxNameLength)
        return -1;
    if (FValueInfo.Id != 0 && FValueInfo.Name.compare(name, Qt::CaseInsensitive) == 0) {
        type = TRegDataType(FValueInfo.DataType);
        return FValueInfo.Id;
    }
    const int index = FCurrentKeyId == 0 ? stValueAtRoot : stValueInKey;
    TIBSQL& s = statement(index);
    try {
        s.ParamByName(QStringLiteral("NAME")).SetAsString(name.toUpper());
        if (FCurrentKeyId != 0)
            s.ParamByName(QStringLiteral("KEY_ID")).SetAsInteger(FCurrentKeyId);
        runSelect(index);
        std::int32_t id = -1;
        if (!s.Eof()) {
            clearValueInfo();
            id = s.FieldByName(QStringLiteral("REG_VALUE_ID")).AsInteger();
            FValueInfo.Id = id;
            FValueInfo.Name = name;
            FValueInfo.DataType = std::uint8_t(s.FieldByName(QStringLiteral("REG_DATA_TYPE")).AsInteger());
            switch (FValueInfo.DataType) {
            case rdInteger: {
                TField& integer = s.FieldByName(QStringLiteral("REG_INTEGER"));
                FValueInfo.DataSize = 4;
                FValueInteger = integer.IsNull() ? 0 : integer.AsInteger();
                break;
            }
            case rdString:
            case rdExpandString:
            case rdBinary: {
                TField* shortData = FHasShortColumn ? s.FindField(shortColumn) : nullptr;
                if (shortData && !shortData->IsNull()) {
                    holdShortData(shortData->AsBytes());
                } else {
                    TField& blobSize = s.FieldByName(QStringLiteral("BLOBSIZE"));
                    FValueInfo.DataSize = blobSize.IsNull() ? 0 : blobSize.AsInteger();
                }
                break;
            }
            default:
                FValueInfo.DataSize = 0;
                break;
            }
            type = TRegDataType(FValueInfo.DataType);
        }
        finish(index);
        return id;
    } catch (const EIBError& e) {
        if (failed)
            *failed = true;
        databaseError(index, e);
        return -1;
    }
}

std::int32_t TFBRegistryController::provideValueId(const QString& name, TRegDataType type, bool& created)
{
    created = false;
    if (name.isEmpty() || name.size() > MaxNameLength)
        return -1;
    TRegDataType found = rdUnknown;
    bool failed = false;
    const std::int32_t existing = findValue(name, found, &failed);
    if (failed) {
        clearValueInfo();
        return -1;
    }
    if (existing >= 1)
        return existing;
    TIBSQL& s = statement(stNewValue);
    try {
        s.ParamByName(QStringLiteral("NAME")).SetAsString(name);
        s.ParamByName(QStringLiteral("TYPE")).SetAsInteger(int(type));
        s.ParamByName(QStringLiteral("KEY")).SetValue(IdToVariant(FCurrentKeyId));
        runSelect(stNewValue);
        std::int32_t id = -1;
        if (!s.Eof()) {
            TField& field = s.FieldByName(QStringLiteral("REG_VALUE_ID"));
            if (!field.IsNull() && field.AsInteger() > 0)
                id = field.AsInteger();
        }
        finish(stNewValue);
        created = id > 0;
        return id;
    } catch (const EIBError& e) {
        clearValueInfo();
        databaseError(stNewValue, e);
        return -1;
    }
}

// A row made for a write whose data then failed: without it a later read with a default
// gives the default again, as it did before the write.
void TFBRegistryController::removeValueRow(std::int32_t id)
{
    TIBSQL& s = statement(stScratch);
    try {
        s.SetSQLText(QStringLiteral("DELETE FROM SYS_REG_VALUES WHERE REG_VALUE_ID=:ID"));
        s.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
        runSelect(stScratch);
        finish(stScratch);
    } catch (const EIBError&) {
        s.Close();
        rollbackRetainingQuietly(s.Transaction());
    }
}

bool TFBRegistryController::ValueExists(const QString& name)
{
    if (name.size() > MaxNameLength)
        return false;
    TRegDataType type = rdUnknown;
    return findValue(name, type) >= 1;
}

bool TFBRegistryController::DeleteValue(const QString& name)
{
    if (!ValueExists(name))
        return false;
    TIBSQL& s = statement(stScratch);
    try {
        setScratchText(QStringLiteral("DELETE FROM SYS_REG_VALUES WHERE ") + GetUpperFunctionName()
                       + QStringLiteral("(REG_VALUE_NAME)=:NAME AND REG_KEY_ID"));
        s.ParamByName(QStringLiteral("NAME")).SetAsString(name.toUpper());
        runSelect(stScratch);
        finish(stScratch);
    } catch (const EIBError& e) {
        clearValueInfo();
        databaseError(stScratch, e);
        return false;
    }
    clearValueInfo();
    return true;
}

bool TFBRegistryController::GetDataInfo(const QString& name, TRegDataInfo& info)
{
    TRegDataType type = rdUnknown;
    if (findValue(name, type) < 1)
        return false;
    info.RegData = type;
    info.DataSize = GetDataSize(name);
    return true;
}

std::int32_t TFBRegistryController::GetDataSize(const QString& name)
{
    TRegDataType type = rdUnknown;
    if (findValue(name, type) < 1)
        return -1;
    switch (type) {
    case rdInteger:
        return 4;
    case rdString:
    case rdExpandString:
    case rdBinary:
        return FValueInfo.DataSize;
    default:
        return 0;
    }
}

TRegDataType TFBRegistryController::GetDataType(const QString& name)
{
    TRegDataType type = rdUnknown;
    return findValue(name, type) >= 1 ? type : rdUnknown;
}

void TFBRegistryController::RenameValue(const QString& oldName, const QString& newName)
{
    if (oldName.isEmpty() || newName.isEmpty() || oldName == newName)
        return;
    TRegDataType type = rdUnknown;
    const std::int32_t id = findValue(oldName, type);
    if (id < 1)
        return;
    if (findValue(newName, type) >= 1)
        throw Exception(Dbrs::_strValueAlreadyExists);
    TIBSQL& s = statement(stScratch);
    try {
        s.SetSQLText(QStringLiteral("UPDATE SYS_REG_VALUES SET REG_VALUE_NAME=:NAME WHERE REG_VALUE_ID=:ID"));
        s.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
        s.ParamByName(QStringLiteral("NAME")).SetAsString(newName);
        runSelect(stScratch);
        finish(stScratch);
    } catch (const EIBError& e) {
        clearValueInfo();
        databaseError(stScratch, e);
        return;
    }
    clearValueInfo();
}

// ---- Reading ---------------------------------------------------------------------------------

std::int32_t TFBRegistryController::readData(TRegDataType type, const QString& name,
                                             std::int32_t bufSize, void* buffer)
{
    TRegDataType found = rdUnknown;
    const std::int32_t id = findValue(name, found);
    if (id < 1)
        throw Exception(Dbrs::_strValueNotExists);
    if (found != type)
        throw Exception(Dbrs::_strValueTypeNotMatch);
    if (FValueInfo.DataSize == 0)
        return 0;
    const std::int32_t room = buffer ? std::max(bufSize, 0) : 0;
    auto copy = [&](const char* from, std::int32_t size) {
        const std::int32_t n = std::min(size, room);
        if (n > 0)
            std::memcpy(buffer, from, size_t(n));
        return n;
    };
    if (FHasShortColumn && !FDataNotHeld && FShortData.size() >= FValueInfo.DataSize)
        return copy(FShortData.constData(), FValueInfo.DataSize);

    TIBSQL& s = statement(stValueData);
    try {
        s.ParamByName(QStringLiteral("VALUE_ID")).SetAsInteger(id);
        runSelect(stValueData);
        std::int32_t result = 0;
        if (!s.Eof()) {
            TField* shortData = FHasShortColumn ? s.FindField(shortColumn) : nullptr;
            TField& blob = s.FieldByName(QStringLiteral("REG_STRING_AND_BINARY"));
            if (shortData && !shortData->IsNull()) {
                holdShortData(shortData->AsBytes());
                result = copy(FShortData.constData(), FValueInfo.DataSize);
            } else if (!blob.IsNull()) {
                const QByteArray bytes = blob.AsBytes();
                FValueInfo.DataSize = std::int32_t(bytes.size());
                if (bytes.size() <= FShortData.size())
                    holdShortData(bytes);
                else
                    FDataNotHeld = true;
                result = copy(bytes.constData(), FValueInfo.DataSize);
            }
        }
        finish(stValueData);
        return result;
    } catch (const EIBError& e) {
        databaseError(stValueData, e);
        return 0;
    }
}

std::int32_t TFBRegistryController::ReadBinaryData(const QString& name, void* buffer, std::int32_t bufSize)
{
    return readData(rdBinary, name, bufSize, buffer);
}

bool TFBRegistryController::ReadBool(const QString& name)
{
    return ReadInteger(name) != 0;
}

std::int32_t TFBRegistryController::ReadInteger(const QString& name)
{
    TRegDataType type = rdUnknown;
    if (findValue(name, type) < 1)
        throw Exception(Dbrs::_strValueNotExists);
    if (type != rdInteger)
        throw Exception(Dbrs::_strValueTypeNotMatch);
    return FValueInteger;
}

double TFBRegistryController::readEightBytes(const QString& name, bool& ok)
{
    char bytes[8] = {};
    ok = ReadBinaryData(name, bytes, 8) == 8;
    double value = 0;
    if (ok)
        std::memcpy(&value, bytes, 8);
    return value;
}

Currency TFBRegistryController::ReadCurrency(const QString& name)
{
    char bytes[8] = {};
    if (ReadBinaryData(name, bytes, 8) != 8)
        return Currency();
    std::int64_t scaled = 0;
    std::memcpy(&scaled, bytes, 8);
    return Currency::FromScaled(scaled);
}

TDateTime TFBRegistryController::ReadDate(const QString& name)
{
    bool ok = false;
    return readEightBytes(name, ok);
}

TDateTime TFBRegistryController::ReadDateTime(const QString& name)
{
    return ReadDate(name);
}

double TFBRegistryController::ReadFloat(const QString& name)
{
    return ReadDate(name);
}

TDateTime TFBRegistryController::ReadTime(const QString& name)
{
    return ReadDate(name);
}

QString TFBRegistryController::ReadString(const QString& name)
{
    const std::int32_t size = GetDataSize(name);
    if (size <= 0)
        return QString();
    QByteArray bytes(size, '\0');
    const std::int32_t read = readData(rdString, name, size, bytes.data());
    return QString::fromUtf8(bytes.constData(), read);
}

// ---- Writing ---------------------------------------------------------------------------------

void TFBRegistryController::writeData(TRegDataType type, const QString& name, std::int32_t count,
                                      const void* bytes)
{
    const QByteArray data = count > 0 && bytes ? QByteArray(static_cast<const char*>(bytes), count)
                                               : QByteArray("");
    const bool toShort = FHasShortColumn && data.size() <= FShortData.size();
    const bool written = writeValue(name, type, toShort ? stWriteShort : stWriteBlob, std::int32_t(data.size()),
                                    [&](TIBSQL& s) {
                                        s.ParamByName(QStringLiteral("DATA")).SetAsBytes(data);
                                        if (toShort)
                                            s.ParamByName(QStringLiteral("DATA_SIZE")).SetAsInteger(int(data.size()));
                                    });
    if (written && toShort)
        holdShortData(data);
}

// Writes the value's row, made first when it is new, with the statement index: its type and row
// here, the data through setData. Once written, the value's info is what was written; a failure
// is abandoned (abandonValueWrite). Answers whether the value was written.
bool TFBRegistryController::writeValue(const QString& name, TRegDataType type, int index, std::int32_t size,
                                       const std::function<void(TIBSQL&)>& setData)
{
    bool created = false;
    const std::int32_t id = provideValueId(name, type, created);
    if (id < 1)
        return false;
    TIBSQL& s = statement(index);
    try {
        s.ParamByName(QStringLiteral("TYPE")).SetAsInteger(int(type));
        s.ParamByName(QStringLiteral("VALUE_ID")).SetAsInteger(id);
        setData(s);
        runSelect(index);
        finish(index);
    } catch (const EIBError& e) {
        abandonValueWrite(s, e, id, created);
        return false;
    }
    clearValueInfo();
    FValueInfo.Id = id;
    FValueInfo.Name = name;
    FValueInfo.DataType = std::uint8_t(type);
    FValueInfo.DataSize = size;
    return true;
}

// A write that failed leaves no trace: its statement is undone, a value row made for it is
// removed again (so a later read with a default gives the default), and the error is reported.
void TFBRegistryController::abandonValueWrite(TIBSQL& s, const EIBError& e, std::int32_t id, bool created)
{
    s.Close();
    rollbackRetainingQuietly(s.Transaction());
    if (created)
        removeValueRow(id);
    clearValueInfo();
    ProcessDatabaseError(FDataModule.get(), e, 0, nullptr, TDatabaseErrorRaiseProc(), true);
}

void TFBRegistryController::writeIntegerValue(const QString& name, std::int32_t value)
{
    if (writeValue(name, rdInteger, stWriteInteger, 4,
                   [&](TIBSQL& s) { s.ParamByName(QStringLiteral("DATA")).SetAsInteger(value); }))
        FValueInteger = value;
}

void TFBRegistryController::WriteBinaryData(const QString& name, const void* buffer, std::int32_t size)
{
    writeData(rdBinary, name, size, buffer);
}

void TFBRegistryController::WriteBool(const QString& name, bool value)
{
    writeIntegerValue(name, value ? 1 : 0);
}

void TFBRegistryController::WriteInteger(const QString& name, std::int32_t value)
{
    writeIntegerValue(name, value);
}

void TFBRegistryController::WriteCurrency(const QString& name, Currency value)
{
    const std::int64_t scaled = value.Scaled();
    writeData(rdBinary, name, 8, &scaled);
}

void TFBRegistryController::WriteDate(const QString& name, TDateTime value)
{
    writeData(rdBinary, name, 8, &value);
}

void TFBRegistryController::WriteDateTime(const QString& name, TDateTime value)
{
    WriteDate(name, value);
}

void TFBRegistryController::WriteFloat(const QString& name, double value)
{
    WriteDate(name, value);
}

void TFBRegistryController::WriteTime(const QString& name, TDateTime value)
{
    WriteDate(name, value);
}

void TFBRegistryController::WriteString(const QString& name, const QString& value)
{
    const QByteArray bytes = value.toUtf8();
    writeData(rdString, name, std::int32_t(bytes.size()), bytes.constData());
}

void TFBRegistryController::WriteExpandString(const QString& name, const QString& value)
{
    WriteString(name, value);
}

// ---- The factory -----------------------------------------------------------------------------

std::unique_ptr<TBaseRegistryController> CreateRegistryController(TLocalDataModule* dataModule,
                                                                  bool useDatabase)
{
    if (dataModule && useDatabase && dataModule->StorageKind() == TLocalDataModule::skDatabase)
        return std::make_unique<TFBRegistryController>(dataModule->Database());
    return std::make_unique<TWinRegistryController>();
}
