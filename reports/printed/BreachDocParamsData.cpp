/*
 * Gives the report parameters their defaults, copying, comparison and storage. clearOwn is the one
 * source of defaults: the constructors start from it, and loading and saving compare against a
 * freshly built object. Loading fills such an object and only then assigns it to this one. A new
 * field therefore has to be added to clearOwn, Assign, IsEqual, LoadFromStore and SaveToStore
 * alike, or it is lost in one of these steps.
 */
#include "reports/printed/BreachDocParamsData.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"

#include <QtEndian>

namespace {

// Four bytes for each of the 11 items, 44 in all; the stored block must have exactly this size to
// be accepted.
constexpr std::int32_t OrderingBytes = TBreachDocParamsData::OrderingCount * 4;

// Valid indexes are 0 to 10. Checked before the cast to size_t, which would turn a negative index
// into a huge one.
void checkOrderingIndex(int index)
{
    if (index < 0 || index >= TBreachDocParamsData::OrderingCount)
        throw EListError(QString(_strListIndexError).arg(index));
}

} // namespace

TBreachDocParamsData::TBreachDocParamsData() { clearOwn(); }

// The base is default-constructed here; its part of other arrives through TBaseIdData::Assign at
// the end of Assign.
TBreachDocParamsData::TBreachDocParamsData(const TBreachDocParamsData& other) : TBaseIdData()
{
    clearOwn();
    Assign(other);
}

TBreachDocParamsData& TBreachDocParamsData::operator=(const TBreachDocParamsData& other)
{
    if (this != &other)
        Assign(other);
    return *this;
}

TBreachDocParamsData::~TBreachDocParamsData() = default;

// Returns a new object with default values, not a copy of this one.
std::unique_ptr<TBaseIdData> TBreachDocParamsData::CreateInstance() const
{
    return std::make_unique<TBreachDocParamsData>();
}

// A source of another type changes only the base part and leaves the fields of this class as they
// are. Assigning an object to itself skips the field copies too.
void TBreachDocParamsData::Assign(const TBaseIdData& source)
{
    if (const auto* other = dynamic_cast<const TBreachDocParamsData*>(&source); other && other != this) {
        BinaryParams = other->BinaryParams;
        DocumentTypes = other->DocumentTypes;
        ObtainingTypes = other->ObtainingTypes;
        Officials = other->Officials;
        Ordering = other->Ordering;
        Department.Assign(other->Department);
        ProactiveDate = other->ProactiveDate;
        ProactiveTermUnits = other->ProactiveTermUnits;
        Term = other->Term;
        RegJournal.Assign(other->RegJournal);
        StartTermUnits = other->StartTermUnits;
        StopTermUnits = other->StopTermUnits;
        TargetType = other->TargetType;
        Target.Assign(other->Target);
        TargetVolume = other->TargetVolume;
        UseStartTermDelta = other->UseStartTermDelta;
        UseStopTermDelta = other->UseStopTermDelta;
    }
    TBaseIdData::Assign(source);
}

// Resets only the fields of this class. It is not virtual, so the constructors can call it without
// touching the base, which Clear resets separately.
void TBreachDocParamsData::clearOwn()
{
    BinaryParams = DefaultBinaryParams;
    DocumentTypes.Clear();
    ObtainingTypes.Clear();
    Officials.Clear();
    // Position i with direction 0: the items stand in their natural order and none is sorted.
    for (int i = 0; i < OrderingCount; ++i)
        Ordering[std::size_t(i)] = i;
    ProactiveDate = 0;
    ProactiveTermUnits = 1;
    Term.Clear();
    StartTermUnits = 1;
    StopTermUnits = 1;
    TargetType = 0;
    TargetVolume = 0;
    UseStartTermDelta = false;
    UseStopTermDelta = false;
    // The target may be shown by the window's edits; the journal and department are not.
    Target.Clear(true);
    Department.Clear(false);
    RegJournal.Clear(false);
}

void TBreachDocParamsData::Clear()
{
    clearOwn();
    TBaseIdData::Clear();
}

// An object of another type is never equal. The look-up fields count by Key alone, so two targets
// with the same key and different names are equal.
bool TBreachDocParamsData::IsEqual(const TBaseIdData& other) const
{
    const auto* o = dynamic_cast<const TBreachDocParamsData*>(&other);
    if (!o)
        return false;
    return Ordering == o->Ordering && TBaseIdData::IsEqual(other) && TargetType == o->TargetType
        && Target.Key == o->Target.Key && TargetVolume == o->TargetVolume && BinaryParams == o->BinaryParams
        && DocumentTypes.IsEqual(o->DocumentTypes) && ObtainingTypes.IsEqual(o->ObtainingTypes)
        && Officials.IsEqual(o->Officials) && Department.Key == o->Department.Key
        && ProactiveDate == o->ProactiveDate && ProactiveTermUnits == o->ProactiveTermUnits && Term == o->Term
        && RegJournal.Key == o->RegJournal.Key && StartTermUnits == o->StartTermUnits
        && StopTermUnits == o->StopTermUnits && UseStartTermDelta == o->UseStartTermDelta
        && UseStopTermDelta == o->UseStopTermDelta;
}

std::int32_t TBreachDocParamsData::GetOrdering(int index) const
{
    checkOrderingIndex(index);
    return Ordering[std::size_t(index)];
}

// Only the index is checked; the value is stored as given. Ascending at position 3 is 1 * 65535 +
// 3 = 65538, descending 2 * 65535 + 3 = 131073.
void TBreachDocParamsData::SetOrdering(int index, std::int32_t value)
{
    checkOrderingIndex(index);
    Ordering[std::size_t(index)] = value;
}

void TBreachDocParamsData::LoadFromStore(TBaseRegistryController* store)
{
    if (!store)
        return;
    // Everything is read into a fresh object, so a missing value becomes its default rather than
    // keeping the current one, and an exception during reading leaves this object unchanged.
    TBreachDocParamsData loaded;
    store->ReadIntegerDef(QStringLiteral("TargetType"), loaded.TargetType, loaded.TargetType);
    loaded.Target.LoadFromStore(store, QStringLiteral("TargetId"), loaded.Target.Key, varInteger);
    // The name belongs to the key, so it is read only when a target was stored.
    if (loaded.Target.HasValue())
        loaded.Target.LoadValueFromStore(store, 0, loaded.Target.GetValue(0), 256, QStringLiteral("TargetName"));
    store->ReadIntegerDef(QStringLiteral("TargetVolume"), loaded.TargetVolume, loaded.TargetVolume);
    store->ReadIntegerDef(QStringLiteral("BinaryParams"), loaded.BinaryParams, loaded.BinaryParams);
    loaded.DocumentTypes.LoadFromStore(store, QStringLiteral("DocumentTypes"));
    loaded.ObtainingTypes.LoadFromStore(store, QStringLiteral("ObtainingTypes"));
    loaded.Officials.LoadFromStore(store, QStringLiteral("Officials"));
    // A missing block, one of another size or a short read leaves the default order. Item 3, for
    // example, takes bytes 12 to 15; 65538 is stored there as 02 00 01 00.
    if (store->ValueExists(QStringLiteral("Ordering"))
        && store->GetDataSize(QStringLiteral("Ordering")) == OrderingBytes) {
        unsigned char bytes[OrderingBytes];
        if (store->ReadBinaryData(QStringLiteral("Ordering"), bytes, OrderingBytes) == OrderingBytes)
            for (int i = 0; i < OrderingCount; ++i)
                loaded.Ordering[std::size_t(i)] = qFromLittleEndian<std::int32_t>(bytes + 4 * i);
    }
    store->ReadDateTimeDef(QStringLiteral("ProactiveDate"), loaded.ProactiveDate, loaded.ProactiveDate);
    store->ReadIntegerDef(QStringLiteral("ProactiveTermUnits"), loaded.ProactiveTermUnits, loaded.ProactiveTermUnits);
    loaded.Term.Load(store, QStringLiteral("Term"));
    loaded.RegJournal.LoadFromStore(store, QStringLiteral("RegJournalId"), loaded.RegJournal.Key, varInteger);
    store->ReadIntegerDef(QStringLiteral("StartTermUnits"), loaded.StartTermUnits, loaded.StartTermUnits);
    store->ReadIntegerDef(QStringLiteral("StopTermUnits"), loaded.StopTermUnits, loaded.StopTermUnits);
    store->ReadBoolDef(QStringLiteral("UseStartTermDelta"), loaded.UseStartTermDelta, loaded.UseStartTermDelta);
    store->ReadBoolDef(QStringLiteral("UseStopTermDelta"), loaded.UseStopTermDelta, loaded.UseStopTermDelta);
    // The department is the window's to set, never the store's.
    loaded.Department.Assign(Department);
    Assign(loaded);
}

void TBreachDocParamsData::SaveToStore(TBaseRegistryController* store) const
{
    if (!store)
        return;
    // Supplies the same defaults that LoadFromStore starts from, so a value equal to its default
    // reads back unchanged.
    const TBreachDocParamsData defaults;
    store->WriteIntegerDef(QStringLiteral("TargetType"), TargetType, defaults.TargetType);
    // The look-up's saving methods are not const, hence the cast in this const method.
    auto& target = const_cast<TVariantLookUpData&>(Target);
    target.SaveToStore(store, QStringLiteral("TargetId"));
    target.SaveValueToStore(store, 0, QStringLiteral("TargetName"));
    store->WriteIntegerDef(QStringLiteral("TargetVolume"), TargetVolume, defaults.TargetVolume);
    store->WriteIntegerDef(QStringLiteral("BinaryParams"), BinaryParams, defaults.BinaryParams);
    DocumentTypes.SaveToStore(store, QStringLiteral("DocumentTypes"));
    ObtainingTypes.SaveToStore(store, QStringLiteral("ObtainingTypes"));
    Officials.SaveToStore(store, QStringLiteral("Officials"));
    // The byte order is fixed as little-endian, whatever the machine, to match the reading side.
    // The block is written even when the order is the default one.
    unsigned char bytes[OrderingBytes];
    for (int i = 0; i < OrderingCount; ++i)
        qToLittleEndian<std::int32_t>(Ordering[std::size_t(i)], bytes + 4 * i);
    store->WriteBinaryData(QStringLiteral("Ordering"), bytes, OrderingBytes);
    store->WriteDateTimeDef(QStringLiteral("ProactiveDate"), ProactiveDate, defaults.ProactiveDate);
    store->WriteIntegerDef(QStringLiteral("ProactiveTermUnits"), ProactiveTermUnits, defaults.ProactiveTermUnits);
    Term.Save(store, QStringLiteral("Term"));
    // Only the journal's key is written here; unlike the target, no name is stored with it.
    const_cast<TVariantLookUpData&>(RegJournal).SaveToStore(store, QStringLiteral("RegJournalId"));
    store->WriteIntegerDef(QStringLiteral("StartTermUnits"), StartTermUnits, defaults.StartTermUnits);
    store->WriteIntegerDef(QStringLiteral("StopTermUnits"), StopTermUnits, defaults.StopTermUnits);
    store->WriteBoolDef(QStringLiteral("UseStartTermDelta"), UseStartTermDelta, defaults.UseStartTermDelta);
    store->WriteBoolDef(QStringLiteral("UseStopTermDelta"), UseStopTermDelta, defaults.UseStopTermDelta);
}
