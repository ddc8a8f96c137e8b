/*
 * Holds the key that several edits may show at once, keeps the list of those edits, and moves
 * values to and from a settings store. Edits enter and leave the list through
 * TLookUpEdit::SetData, and UpdateEditors makes them read the value again after a change. The
 * derived class adds an indexed row of values, which it changes before the base class touches the
 * key and refreshes, so that edits never redraw from a half-changed row. Loading does not refresh;
 * the caller does that when needed.
 */
#include "framework/pickers/LookUpEditData.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/pickers/LookUpEdit.h"

#include <algorithm>
#include <exception>

namespace {

// The variant type codes that callers pass and that keys carry (the runtime's numbering).
constexpr std::uint16_t vtSmallint = 2, vtInteger = 3, vtSingle = 4, vtDouble = 5, vtCurrency = 6,
                        vtDate = 7, vtOleStr = 8, vtBoolean = 11, vtShortInt = 16, vtByte = 17,
                        vtString = 256, vtUString = 258;

// The stored value of that name read as the requested type, or the default.
Variant ReadStored(TBaseRegistryController* store, const QString& name, const Variant& def,
                   std::uint16_t type)
{
    // No store or no name means there is nothing to read, which is an ordinary case and not an
    // error.
    if (!store || name.isEmpty())
        return def;
    try {
        if (!store->ValueExists(name))
            return def;
        switch (type) {
        case vtSmallint:
        case vtInteger:
        case vtByte:
            return Variant(int(store->ReadInteger(name)));
        case vtSingle:
        case vtDouble:
            return Variant(store->ReadFloat(name));
        case vtCurrency:
            return Variant(store->ReadCurrency(name));
        case vtDate:
            return VarFromDateTime(store->ReadDateTime(name));
        case vtBoolean:
            return Variant(store->ReadBool(name));
        case vtString:
        case vtUString:
            return Variant(store->ReadString(name));
        // Type codes 8 and 16 have no case here, so they yield the default even when a value of
        // that name exists.
        default:
            return def;
        }
    } catch (const std::exception&) {
        // A value of another kind than asked for is as good as none.
        return def;
    }
}

void WriteStored(TBaseRegistryController* store, const QString& name, const Variant& value)
{
    if (!store || name.isEmpty())
        return;
    // Deleting instead of writing a blank lets the next ReadStored fall back to its default.
    if (value.IsEmptyOrNull()) {
        store->DeleteValue(name);
        return;
    }
    switch (value.VarType()) {
    case vtSmallint:
    case vtInteger:
    case vtByte:
        store->WriteInteger(name, value.ToInt());
        break;
    case vtSingle:
    case vtDouble:
        store->WriteFloat(name, value.ToDouble());
        break;
    case vtCurrency:
        store->WriteCurrency(name, value.ToCurrency());
        break;
    case vtDate:
        store->WriteDateTime(name, value.ToDateTime());
        break;
    case vtBoolean:
        store->WriteBool(name, value.ToInt() != 0);
        break;
    case vtString:
    case vtUString:
        store->WriteString(name, value.ToString());
        break;
    default:
        // Kinds the store does not keep leave the stored value as it was.
        break;
    }
}

// The default converted to the requested type, where the runtime's variant has that type.
Variant ConvertedDefault(const Variant& def, std::uint16_t type)
{
    // Related codes share one target: 4 and 5 both become a double, and 8, 256 and 258 all become
    // text. An unlisted code leaves the default unconverted.
    switch (type) {
    case varEmpty:
    case varNull:
        return def.AsType(type);
    case vtSmallint:
    case vtShortInt:
        return def.AsType(varSmallint);
    case vtInteger:
    case vtByte:
        return def.AsType(varInteger);
    case vtSingle:
    case vtDouble:
        return def.AsType(varDouble);
    case vtCurrency:
        return def.AsType(varCurrency);
    case vtDate:
        return def.AsType(varDate);
    case vtBoolean:
        return def.AsType(varBoolean);
    case vtOleStr:
    case vtString:
    case vtUString:
        return def.AsType(varUString);
    default:
        return def;
    }
}

} // namespace

// ---- TLookUpEditData ----

TLookUpEditData::TLookUpEditData() = default;

TLookUpEditData::~TLookUpEditData()
{
    // Each edit lets go of the data and shows its default text.
    while (!edits_.isEmpty()) {
        TLookUpEdit* edit = edits_.first();
        // SetData calls back into DetachEdit, which shortens the list; taking the first edit each
        // time therefore avoids iterating over a changing list.
        edit->SetData(nullptr);
        edits_.removeOne(edit); // in case the edit did not detach itself
    }
}

QString TLookUpEditData::GetText(std::int32_t)
{
    return QString();
}

void TLookUpEditData::Clear(bool notify)
{
    Key = Variant();
    if (notify)
        UpdateEditors(nullptr);
}

TLookUpEditData* TLookUpEditData::AttachEdit(TLookUpEdit* edit)
{
    if (!edit)
        return nullptr;
    if (!edits_.isEmpty()) {
        // Comparing with the first edit is enough, because each later one had to match it on
        // entry.
        const TLookUpEdit* first = edits_.first();
        if (first->LookUp() != edit->LookUp() || first->DataNeeded() != edit->DataNeeded())
            return nullptr;
    }
    // Attaching the same edit twice keeps one entry, so a single DetachEdit removes it completely.
    if (!edits_.contains(edit))
        edits_.append(edit);
    return this;
}

void TLookUpEditData::DetachEdit(TLookUpEdit* edit)
{
    edits_.removeOne(edit);
}

void TLookUpEditData::UpdateEditors(TLookUpEdit* skip)
{
    // Works on a copy because a refresh may attach or detach edits. The contains test then skips
    // an edit that left the list meanwhile and may no longer exist.
    const QList<TLookUpEdit*> edits = edits_;
    for (TLookUpEdit* edit : edits) {
        if (edit != skip && edits_.contains(edit))
            edit->UpdateText();
    }
}

void TLookUpEditData::Assign(const TLookUpEditData& other)
{
    Key = other.Key;
    UserTag1 = other.UserTag1;
    UserTag2 = other.UserTag2;
    UpdateEditors(nullptr);
}

void TLookUpEditData::LoadFromStore(TBaseRegistryController* store, const QString& name,
                                    const Variant& def, std::uint16_t type)
{
    // The default is passed on unconverted, unlike in LoadValueFromStore: an integer default stays
    // an integer even when type 256 is asked for.
    Key = ReadStored(store, name, def, type);
}

void TLookUpEditData::SaveToStore(TBaseRegistryController* store, const QString& name)
{
    WriteStored(store, name, Key);
}

// ---- TVariantLookUpData ----

TVariantLookUpData::TVariantLookUpData(std::int32_t count)
{
    SetCount(count);
}

TVariantLookUpData::~TVariantLookUpData() = default;

void TVariantLookUpData::checkIndex(std::int32_t index) const
{
    // GetText passes through this check too, so an edit's TextIndex must be below the count of the
    // data it shows.
    if (index < 0 || index >= values_.size())
        throw EListError(QString(_strListIndexError).arg(index));
}

Variant TVariantLookUpData::GetValue(std::int32_t index) const
{
    checkIndex(index);
    return values_.at(index);
}

void TVariantLookUpData::SetValue(std::int32_t index, const Variant& value)
{
    checkIndex(index);
    values_[index] = value;
}

void TVariantLookUpData::SetCount(std::int32_t count)
{
    // A negative count is taken as zero. Going from 3 to 1 keeps only index 0; going back to 3
    // appends two Empty values, not the old ones.
    count = std::max(count, 0);
    while (values_.size() > count)
        values_.removeLast();
    while (values_.size() < count)
        values_.append(Variant());
}

QString TVariantLookUpData::GetText(std::int32_t index)
{
    return VarToStr(GetValue(index));
}

void TVariantLookUpData::Clear(bool notify)
{
    // The values go first, because the base call may refresh the edits, and they must find the row
    // already empty.
    for (Variant& value : values_)
        value = Variant();
    TLookUpEditData::Clear(notify);
}

void TVariantLookUpData::Assign(const TVariantLookUpData& other)
{
    // Clearing below would wipe the source if an object were assigned to itself.
    if (&other == this)
        return;
    // No refresh yet, or the edits would flash their default text before the new values arrive.
    Clear(false);
    // With 3 values here and 2 in the source, indexes 0 and 1 are copied and index 2 stays Empty.
    for (std::int32_t i = 0; i < std::min(GetCount(), other.GetCount()); ++i)
        values_[i] = other.values_.at(i);
    // Comes last because it refreshes the edits, which then read the copied values together with
    // the new key.
    TLookUpEditData::Assign(other);
}

void TVariantLookUpData::LoadValueFromStore(TBaseRegistryController* store, std::int32_t index,
                                            const Variant& def, std::uint16_t type,
                                            const QString& name)
{
    // A bad index raises its error before the store is read.
    checkIndex(index);
    values_[index] = ReadStored(store, name, ConvertedDefault(def, type), type);
}

void TVariantLookUpData::SaveValueToStore(TBaseRegistryController* store, std::int32_t index,
                                          const QString& name)
{
    WriteStored(store, name, GetValue(index));
}
