/*
 * Gives settings stores a common behaviour and moves settings between them. The base class answers
 * neutrally for what a store does not override and builds reads and writes with defaults and the
 * item count from the virtual primitives. The registry store passes its calls to one TRegistry
 * object. The copy and string-list functions work through the base interface and so accept either
 * kind of store. Values and sub-keys are found relative to a store's current key, so code that
 * descends into sub-keys saves the path first and reopens it afterwards.
 */
#include "framework/foundation/DBExtRegistry.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>
#include <exception>

namespace {

// The body of the neutral methods that return nothing: with no result to signal that the operation
// is missing, they raise instead.
[[noreturn]] void stub()
{
    throw Exception(QStringLiteral("Stub"));
}

// Index 0 gives Item0. Both list functions build their names here, so a change would stop lists
// already stored from being found.
QString itemName(std::int32_t index)
{
    return QStringLiteral("Item") + QString::number(index);
}

// Sits in the same key as the items and bounds the read: items at or beyond this count are not
// looked at.
const QString kItemsCount = QStringLiteral("ItemsCount");

// The read-with-default rule: only absence gives the default.
template <typename T, typename Read>
bool readDef(TBaseRegistryController& store, const QString& name, T& value, const T& def, Read read)
{
    // ValueExists decides alone, so a stored value that equals the default still answers true. If
    // the read raises, the exception goes on to the caller and value keeps what it held.
    const bool exists = store.ValueExists(name);
    if (exists)
        value = read(name);
    else
        value = def;
    return exists;
}

// The write-with-default rule: a value equal to its default is removed, so that a later read
// gives whatever the default is then.
template <typename T, typename Write>
void writeDef(TBaseRegistryController& store, const QString& name, const T& value, const T& def, Write write)
{
    // With a default of 5, writing 5 removes the value; if the default later becomes 7, readDef
    // gives 7. Writing 5 against a default of 7 stores 5. What DeleteValue answers is ignored,
    // since there may be nothing stored to remove.
    if (value == def)
        store.DeleteValue(name);
    else
        write(name, value);
}

}

// ---- TBaseRegistryController: neutral bodies ---------------------------------------------

std::uint32_t TBaseRegistryController::GetCurrentKey() { return 0; }
// The neutral bodies follow one rule: those with a result answer false, zero, empty or unknown,
// and those without one raise. The two open calls and the date and time reads below are the
// exceptions.
QString TBaseRegistryController::GetCurrentPath() { return QString(); }
void TBaseRegistryController::CloseKey() { stub(); }
bool TBaseRegistryController::CreateKey(const QString&) { return false; }
bool TBaseRegistryController::DeleteKey(const QString&) { return false; }
bool TBaseRegistryController::DeleteValue(const QString&) { return false; }
bool TBaseRegistryController::GetDataInfo(const QString&, TRegDataInfo&) { return false; }
std::int32_t TBaseRegistryController::GetDataSize(const QString&) { return 0; }
TRegDataType TBaseRegistryController::GetDataType(const QString&) { return rdUnknown; }
// The database store declares no override for this or for LoadKey, ReplaceKey, RestoreKey and
// SaveKey, so it answers false to them.
bool TBaseRegistryController::GetKeyInfo(TRegKeyInfo&) { return false; }
void TBaseRegistryController::GetKeyNames(QStringList&) { stub(); }
void TBaseRegistryController::GetValueNames(QStringList&) { stub(); }
bool TBaseRegistryController::HasSubKeys() { return false; }
bool TBaseRegistryController::KeyExists(const QString&) { return false; }
bool TBaseRegistryController::LoadKey(const QString&, const QString&) { return false; }
void TBaseRegistryController::MoveKey(const QString&, const QString&, bool) { stub(); }
// Opening answers true although nothing is opened, so a caller that opens a key before reading
// goes on and receives the neutral values.
bool TBaseRegistryController::OpenKey(const QString&, bool) { return true; }
bool TBaseRegistryController::OpenKeyReadOnly(const QString&) { return true; }

std::int32_t TBaseRegistryController::ReadBinaryData(const QString&, void*, std::int32_t) { return 0; }
bool TBaseRegistryController::ReadBool(const QString&) { return false; }
Currency TBaseRegistryController::ReadCurrency(const QString&) { return Currency(); }
TDateTime TBaseRegistryController::ReadDate(const QString&) { return Date(); }
TDateTime TBaseRegistryController::ReadDateTime(const QString&) { return Date(); }
double TBaseRegistryController::ReadFloat(const QString&) { return 0; }
std::int32_t TBaseRegistryController::ReadInteger(const QString&) { return 0; }
QString TBaseRegistryController::ReadString(const QString&) { return QString(); }
TDateTime TBaseRegistryController::ReadTime(const QString&) { return Date(); }

void TBaseRegistryController::RenameValue(const QString&, const QString&) { stub(); }
bool TBaseRegistryController::ReplaceKey(const QString&, const QString&, const QString&) { return false; }
bool TBaseRegistryController::RestoreKey(const QString&, const QString&) { return false; }
bool TBaseRegistryController::SaveKey(const QString&, const QString&) { return false; }
bool TBaseRegistryController::ValueExists(const QString&) { return false; }

void TBaseRegistryController::WriteBinaryData(const QString&, const void*, std::int32_t) { stub(); }
void TBaseRegistryController::WriteBool(const QString&, bool) { stub(); }
void TBaseRegistryController::WriteCurrency(const QString&, Currency) { stub(); }
void TBaseRegistryController::WriteDate(const QString&, TDateTime) { stub(); }
void TBaseRegistryController::WriteDateTime(const QString&, TDateTime) { stub(); }
void TBaseRegistryController::WriteExpandString(const QString&, const QString&) { stub(); }
void TBaseRegistryController::WriteFloat(const QString&, double) { stub(); }
void TBaseRegistryController::WriteInteger(const QString&, std::int32_t) { stub(); }
void TBaseRegistryController::WriteString(const QString&, const QString&) { stub(); }
void TBaseRegistryController::WriteTime(const QString&, TDateTime) { stub(); }

// ---- TBaseRegistryController: the shared implementations --------------------------------

std::int32_t TBaseRegistryController::GetTotalItemsCount()
{
    TRegKeyInfo info;
    // A store whose GetKeyInfo fails counts as empty. The base version answers false, so a store
    // that does not override it needs a count of its own, as the database store has.
    if (!GetKeyInfo(info))
        return 0;
    // Sub-keys count as items themselves. A key with 3 values and 2 sub-keys holding 1 value each
    // gives 5 here, and the recursion adds 1 twice for a total of 7.
    std::int32_t total = info.NumSubKeys + info.NumValues;
    if (info.NumSubKeys != 0) {
        QStringList names;
        GetKeyNames(names);
        const QString path = GetCurrentPath();
        for (const QString& name : names) {
            // A sub-key that does not open is not descended into: the key still current is
            // this one, and counting it again would never end.
            if (OpenKey(name, true))
                total += GetTotalItemsCount();
            // The key is closed first so that the saved path is opened from the root and not below
            // the sub-key. The next name in the list is relative to this key, so the store must
            // stand here again before the loop goes on.
            CloseKey();
            OpenKey(path, true);
        }
    }
    return total;
}

bool TBaseRegistryController::ReadBinaryDataDef(const QString& name, void* buffer,
                                                std::int32_t bufSize, const void* defBuffer)
{
    // Without a default buffer, an absent value leaves the caller's buffer as it was. A given
    // default must hold at least bufSize bytes, since that many are copied. The number of bytes
    // read is not passed on; the answer tells only whether the value exists.
    const bool exists = ValueExists(name);
    if (exists)
        ReadBinaryData(name, buffer, bufSize);
    else if (defBuffer && bufSize > 0)
        std::memcpy(buffer, defBuffer, size_t(bufSize));
    return exists;
}

bool TBaseRegistryController::ReadBoolDef(const QString& name, bool& value, bool def)
{
    // The lambda calls the virtual read, so the derived store's version runs. The other typed
    // reads below differ only in the type.
    return readDef(*this, name, value, def, [this](const QString& n) { return ReadBool(n); });
}

bool TBaseRegistryController::ReadCurrencyDef(const QString& name, Currency& value, Currency def)
{
    return readDef(*this, name, value, def, [this](const QString& n) { return ReadCurrency(n); });
}

bool TBaseRegistryController::ReadDateDef(const QString& name, TDateTime& value, TDateTime def)
{
    return readDef(*this, name, value, def, [this](const QString& n) { return ReadDate(n); });
}

bool TBaseRegistryController::ReadDateTimeDef(const QString& name, TDateTime& value, TDateTime def)
{
    return readDef(*this, name, value, def, [this](const QString& n) { return ReadDateTime(n); });
}

bool TBaseRegistryController::ReadFloatDef(const QString& name, double& value, double def)
{
    return readDef(*this, name, value, def, [this](const QString& n) { return ReadFloat(n); });
}

bool TBaseRegistryController::ReadIntegerDef(const QString& name, std::int32_t& value, std::int32_t def)
{
    return readDef(*this, name, value, def, [this](const QString& n) { return ReadInteger(n); });
}

bool TBaseRegistryController::ReadStringDef(const QString& name, QString& value, const QString& def)
{
    return readDef(*this, name, value, def, [this](const QString& n) { return ReadString(n); });
}

bool TBaseRegistryController::ReadTimeDef(const QString& name, TDateTime& value, TDateTime def)
{
    return readDef(*this, name, value, def, [this](const QString& n) { return ReadTime(n); });
}

void TBaseRegistryController::WriteBinaryDataDef(const QString& name, const void* buffer,
                                                 std::int32_t size, const void* defBuffer)
{
    // A default must hold at least size bytes for the comparison. With one given, an empty block
    // counts as equal and the value is removed; with a null default the block is written whatever
    // its size.
    const bool equal = defBuffer && (size <= 0 || std::memcmp(buffer, defBuffer, size_t(size)) == 0);
    if (equal)
        DeleteValue(name);
    else
        WriteBinaryData(name, buffer, size);
}

void TBaseRegistryController::WriteBoolDef(const QString& name, bool value, bool def)
{
    writeDef(*this, name, value, def, [this](const QString& n, const auto& v) { WriteBool(n, v); });
}

void TBaseRegistryController::WriteCurrencyDef(const QString& name, Currency value, Currency def)
{
    writeDef(*this, name, value, def, [this](const QString& n, const auto& v) { WriteCurrency(n, v); });
}

// Doubles compare exactly: no tolerance, and a NaN is never equal, so it is written.
void TBaseRegistryController::WriteDateDef(const QString& name, TDateTime value, TDateTime def)
{
    writeDef(*this, name, value, def, [this](const QString& n, const auto& v) { WriteDate(n, v); });
}

void TBaseRegistryController::WriteDateTimeDef(const QString& name, TDateTime value, TDateTime def)
{
    writeDef(*this, name, value, def, [this](const QString& n, const auto& v) { WriteDateTime(n, v); });
}

void TBaseRegistryController::WriteExpandStringDef(const QString& name, const QString& value,
                                                   const QString& def)
{
    writeDef(*this, name, value, def, [this](const QString& n, const auto& v) { WriteExpandString(n, v); });
}

void TBaseRegistryController::WriteFloatDef(const QString& name, double value, double def)
{
    // Exact comparison matters for computed values: 0.1 + 0.2 against a default of 0.3 is unequal
    // in binary and is therefore stored.
    writeDef(*this, name, value, def, [this](const QString& n, const auto& v) { WriteFloat(n, v); });
}

void TBaseRegistryController::WriteIntegerDef(const QString& name, std::int32_t value, std::int32_t def)
{
    writeDef(*this, name, value, def, [this](const QString& n, const auto& v) { WriteInteger(n, v); });
}

void TBaseRegistryController::WriteStringDef(const QString& name, const QString& value,
                                             const QString& def)
{
    // QString compares case-sensitively, so "On" against a default of "on" is stored.
    writeDef(*this, name, value, def, [this](const QString& n, const auto& v) { WriteString(n, v); });
}

void TBaseRegistryController::WriteTimeDef(const QString& name, TDateTime value, TDateTime def)
{
    writeDef(*this, name, value, def, [this](const QString& n, const auto& v) { WriteTime(n, v); });
}

// ---- TWinRegistryController ---------------------------------------------------------------

TWinRegistryController::TWinRegistryController() : FRegistry(std::make_unique<TRegistry>()) {}

TWinRegistryController::~TWinRegistryController() = default;

// From here to WriteTime each call goes unchanged to FRegistry, and its answer comes back
// unchanged. One TRegistry serves the store for its whole life, so the key opened by one call is
// the key that the following reads and writes use.
std::uint32_t TWinRegistryController::GetCurrentKey() { return FRegistry->CurrentKey(); }
QString TWinRegistryController::GetCurrentPath() { return FRegistry->CurrentPath(); }
void TWinRegistryController::CloseKey() { FRegistry->CloseKey(); }
bool TWinRegistryController::CreateKey(const QString& key) { return FRegistry->CreateKey(key); }
bool TWinRegistryController::DeleteKey(const QString& key) { return FRegistry->DeleteKey(key); }
bool TWinRegistryController::DeleteValue(const QString& name) { return FRegistry->DeleteValue(name); }
bool TWinRegistryController::GetDataInfo(const QString& name, TRegDataInfo& info)
{
    return FRegistry->GetDataInfo(name, info);
}
std::int32_t TWinRegistryController::GetDataSize(const QString& name) { return FRegistry->GetDataSize(name); }
TRegDataType TWinRegistryController::GetDataType(const QString& name) { return FRegistry->GetDataType(name); }
bool TWinRegistryController::GetKeyInfo(TRegKeyInfo& info) { return FRegistry->GetKeyInfo(info); }
void TWinRegistryController::GetKeyNames(QStringList& names) { FRegistry->GetKeyNames(names); }
void TWinRegistryController::GetValueNames(QStringList& names) { FRegistry->GetValueNames(names); }
bool TWinRegistryController::HasSubKeys() { return FRegistry->HasSubKeys(); }
bool TWinRegistryController::KeyExists(const QString& key) { return FRegistry->KeyExists(key); }
bool TWinRegistryController::LoadKey(const QString& key, const QString& fileName)
{
    return FRegistry->LoadKey(key, fileName);
}
void TWinRegistryController::MoveKey(const QString& oldName, const QString& newName, bool deleteOld)
{
    FRegistry->MoveKey(oldName, newName, deleteOld);
}
bool TWinRegistryController::OpenKey(const QString& key, bool canCreate)
{
    return FRegistry->OpenKey(key, canCreate);
}
bool TWinRegistryController::OpenKeyReadOnly(const QString& key) { return FRegistry->OpenKeyReadOnly(key); }

std::int32_t TWinRegistryController::ReadBinaryData(const QString& name, void* buffer, std::int32_t bufSize)
{
    return FRegistry->ReadBinaryData(name, buffer, bufSize);
}
bool TWinRegistryController::ReadBool(const QString& name) { return FRegistry->ReadBool(name); }
Currency TWinRegistryController::ReadCurrency(const QString& name) { return FRegistry->ReadCurrency(name); }
TDateTime TWinRegistryController::ReadDate(const QString& name) { return FRegistry->ReadDate(name); }
TDateTime TWinRegistryController::ReadDateTime(const QString& name) { return FRegistry->ReadDateTime(name); }
double TWinRegistryController::ReadFloat(const QString& name) { return FRegistry->ReadFloat(name); }
std::int32_t TWinRegistryController::ReadInteger(const QString& name) { return FRegistry->ReadInteger(name); }
QString TWinRegistryController::ReadString(const QString& name) { return FRegistry->ReadString(name); }
TDateTime TWinRegistryController::ReadTime(const QString& name) { return FRegistry->ReadTime(name); }

void TWinRegistryController::RenameValue(const QString& oldName, const QString& newName)
{
    FRegistry->RenameValue(oldName, newName);
}
bool TWinRegistryController::ReplaceKey(const QString& key, const QString& fileName,
                                        const QString& backupFileName)
{
    return FRegistry->ReplaceKey(key, fileName, backupFileName);
}
bool TWinRegistryController::RestoreKey(const QString& key, const QString& fileName)
{
    return FRegistry->RestoreKey(key, fileName);
}
bool TWinRegistryController::SaveKey(const QString& key, const QString& fileName)
{
    return FRegistry->SaveKey(key, fileName);
}
bool TWinRegistryController::ValueExists(const QString& name) { return FRegistry->ValueExists(name); }

void TWinRegistryController::WriteBinaryData(const QString& name, const void* buffer, std::int32_t size)
{
    FRegistry->WriteBinaryData(name, buffer, size);
}
void TWinRegistryController::WriteBool(const QString& name, bool value) { FRegistry->WriteBool(name, value); }
void TWinRegistryController::WriteCurrency(const QString& name, Currency value)
{
    FRegistry->WriteCurrency(name, value);
}
void TWinRegistryController::WriteDate(const QString& name, TDateTime value) { FRegistry->WriteDate(name, value); }
void TWinRegistryController::WriteDateTime(const QString& name, TDateTime value)
{
    FRegistry->WriteDateTime(name, value);
}
void TWinRegistryController::WriteExpandString(const QString& name, const QString& value)
{
    FRegistry->WriteExpandString(name, value);
}
void TWinRegistryController::WriteFloat(const QString& name, double value) { FRegistry->WriteFloat(name, value); }
void TWinRegistryController::WriteInteger(const QString& name, std::int32_t value)
{
    FRegistry->WriteInteger(name, value);
}
void TWinRegistryController::WriteString(const QString& name, const QString& value)
{
    FRegistry->WriteString(name, value);
}
void TWinRegistryController::WriteTime(const QString& name, TDateTime value) { FRegistry->WriteTime(name, value); }

// ---- Free functions -------------------------------------------------------------------------

void CopyRegistryKey(TBaseRegistryController* source, TBaseRegistryController* destination,
                     std::int32_t& counter, const TCopyRegistryProgress& progress,
                     bool deleteMissing)
{
    // Runs once for each value and sub-key, including values whose type is not copied. The counter
    // is passed down by reference and not reset here. Started at 0, a source with 2 values and a
    // sub-key of 3 values ends at 6, the same number GetTotalItemsCount gives, so that count can
    // serve as the end of a progress display.
    auto step = [&] {
        ++counter;
        if (progress)
            progress(counter);
    };
    QStringList sourceNames, destinationNames;
    source->GetValueNames(sourceNames);
    destination->GetValueNames(destinationNames);
    // Names compare without regard to case: a destination value Width is kept when the source has
    // width.
    if (deleteMissing)
        for (const QString& name : destinationNames)
            if (!sourceNames.contains(name, Qt::CaseInsensitive))
                destination->DeleteValue(name);
    for (const QString& name : sourceNames) {
        TRegDataInfo info;
        source->GetDataInfo(name, info);
        switch (info.RegData) {
        case rdString:
            destination->WriteString(name, source->ReadString(name));
            break;
        case rdInteger:
            destination->WriteInteger(name, source->ReadInteger(name));
            break;
        // Bytes are copied as they are, without regard to what they encode. The buffer is sized
        // from DataSize, and the same length is used for the read and the write.
        case rdBinary: {
            QByteArray buffer(info.DataSize, '\0');
            source->ReadBinaryData(name, buffer.data(), info.DataSize);
            destination->WriteBinaryData(name, buffer.constData(), info.DataSize);
            break;
        }
        default:   // expandable strings and unknown types are not copied
            break;
        }
        step();
    }

    source->GetKeyNames(sourceNames);
    destination->GetKeyNames(destinationNames);
    // Saved before anything moves either store, since both the deletion and the descent below come
    // back to these paths.
    const QString sourcePath = source->GetCurrentPath();
    const QString destinationPath = destination->GetCurrentPath();
    if (deleteMissing)
        for (const QString& name : destinationNames)
            if (!sourceNames.contains(name, Qt::CaseInsensitive)) {
                destination->DeleteKey(name);
                // A store may leave its current key when it deletes one (the database store goes
                // back to the root): the next name, and the copy, belong to the key it was given,
                // not to a key of the same name at the root.
                if (destination->GetCurrentPath() != destinationPath) {
                    destination->CloseKey();
                    // The root has an empty path, and CloseKey alone already leads there. The
                    // leading backslash makes any other path count from the root.
                    if (!destinationPath.isEmpty())
                        destination->OpenKey(QStringLiteral("\\") + destinationPath, true);
                }
            }
    for (const QString& name : sourceNames) {
        // Copying keys that did not open would copy the parent into itself again.
        const bool sourceOpen = source->OpenKey(name, true);
        // The destination key is opened, and created if absent, only after the source key has
        // opened, so a source key that cannot be opened leaves no empty key behind.
        const bool destinationOpen = sourceOpen && destination->OpenKey(name, true);
        if (sourceOpen && destinationOpen)
            CopyRegistryKey(source, destination, counter, progress, deleteMissing);
        // Counts the sub-key itself, after its contents, and also when it did not open.
        step();
        // Both stores go back to the parent even after a failed open, because the next name is
        // relative to it. Closing first makes the saved path count from the root.
        source->CloseKey();
        destination->CloseKey();
        source->OpenKey(sourcePath, true);
        destination->OpenKey(destinationPath, true);
    }
}

void ReadStringList(TBaseRegistryController* store, QStringList* list)
{
    if (!store || !list)
        return;
    // Cleared before the count is looked up, so a key without a stored list gives an empty one.
    list->clear();
    if (!store->ValueExists(kItemsCount))
        return;
    // Read outside the try, so a count whose read raises passes the error to the caller. A zero or
    // negative count gives an empty list.
    const std::int32_t count = store->ReadInteger(kItemsCount);
    for (std::int32_t i = 0; i < count; ++i) {
        // Each item has its own try, so one failure does not stop the rest. Missing items leave no
        // gap: with a count of 3 and no Item1, the result holds Item0 and Item2 at positions 0 and
        // 1.
        try {
            const QString name = itemName(i);
            if (store->ValueExists(name))
                list->append(store->ReadString(name));
        } catch (const std::exception&) {
            // an unreadable item is left out
        }
    }
}

bool WriteStringList(TBaseRegistryController* store, const QStringList* list, std::int32_t maximum)
{
    if (!store || !list)
        return false;
    // Only the front of a longer list is kept: 5 strings with a maximum of 3 store Item0 to Item2.
    const std::int32_t count = std::min<std::int32_t>(maximum, std::int32_t(list->size()));
    bool result = true;
    for (std::int32_t i = 0; i < count; ++i) {
        try {
            store->WriteString(itemName(i), list->at(i));
        } catch (const std::exception&) {
            result = false;
        }
    }
    try {
        // Removes items left over from a longer list: with 5 stored and 3 now, Item3 and Item4 go.
        // The old count limits this loop and is read again on every pass, so the new count must
        // not be written until the loop is done.
        if (store->ValueExists(kItemsCount) && count < store->ReadInteger(kItemsCount))
            for (std::int32_t i = count; i < store->ReadInteger(kItemsCount); ++i)
                store->DeleteValue(itemName(i));
        // Written even when an item failed above; ReadStringList passes over an item that is
        // absent.
        store->WriteInteger(kItemsCount, count);
    } catch (const std::exception&) {
        // The count decides what is read back, so a failure in this part answers false even if all
        // the items were written.
        return false;
    }
    return result;
}
