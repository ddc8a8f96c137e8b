#pragma once
// The kinds of values the filter-state records hold (texts, integers, flags, one-byte sets, date
// ranges, multi-selector choices, picked handbook records) and how each is kept in the open key
// of a settings store. Every write compares with a default and deletes a value equal to it, so
// an untouched record leaves its key empty; every read takes the value in hand as its default,
// so a record made with its built-in defaults ends with the default of each value the key lacks.
// Also the roads of the extended parts: a subkey of the record's key, and the parts of a
// composite, each in a subkey of its own.
//
// A record lists its plain values once, in declaration order, in a static
//     template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
// that calls f(name, a.value, b.value) for each, adding a test tag for a condition of an
// extended part that IsActive does not test as "set" (see below). The templates at the end turn
// that list into the reads, writes, copies, clearing and the activity test, and two bases give
// the whole contract to the records whose stored values the list holds whole.
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "framework/pickers/HardMultiSelectorData.h"
#include "platform/Variants.h"

#include <QString>

#include <cstdint>
#include <initializer_list>

class TLookUpEditData;
class TVariantLookUpData;

// How IsActive tests a condition. Without a tag: an integer or a set not 0, a multi-selector
// with a selection.
struct TBoundTest {};      // an integer bound: only a value greater than 0 restricts
struct TNoTest {};         // stored, but not a condition (the chosen item of a level box)
struct TWholeDaysTest {};  // a date range by the whole-day part of its ends (a time alone is no bound)
struct TMomentTest {};     // a date range by its ends as they stand (a time alone is a bound)
inline constexpr TBoundTest BoundTest{};
inline constexpr TNoTest NoTest{};
inline constexpr TWholeDaysTest WholeDaysTest{};
inline constexpr TMomentTest MomentTest{};

namespace rz::filtervalues {

// Writes against a default. A text, integer, flag or one-byte set equal to its default is
// deleted; a date range writes its two ends (prefix = name), an end of 0 deleted; a
// multi-selector writes itself into the subkey of its name.
void Write(TBaseRegistryController& store, const QString& name, const QString& value, const QString& def);
void Write(TBaseRegistryController& store, const QString& name, std::int32_t value, std::int32_t def);
void Write(TBaseRegistryController& store, const QString& name, bool value, bool def);
void Write(TBaseRegistryController& store, const QString& name, std::uint8_t value, std::uint8_t def);
void Write(TBaseRegistryController& store, const QString& name, const TTerm& value, const TTerm& def);
void Write(TBaseRegistryController& store, const QString& name, const THardMultiSelectorData& value,
           const THardMultiSelectorData& def);

// Reads with the value in hand as the default (a date range: 0 for a missing end; a
// multi-selector: an empty choice when its subkey is missing).
void Read(TBaseRegistryController& store, const QString& name, QString& value);
void Read(TBaseRegistryController& store, const QString& name, std::int32_t& value);
void Read(TBaseRegistryController& store, const QString& name, bool& value);
void Read(TBaseRegistryController& store, const QString& name, std::uint8_t& value);
void Read(TBaseRegistryController& store, const QString& name, TTerm& value);
void Read(TBaseRegistryController& store, const QString& name, THardMultiSelectorData& value);

// The cleared state of a condition: 0, open range, empty choice.
void ClearCondition(std::int32_t& value);
void ClearCondition(std::uint8_t& value);
void ClearCondition(TTerm& value);
void ClearCondition(THardMultiSelectorData& value);

bool IsSet(std::int32_t value);
bool IsSet(std::int32_t value, TBoundTest);
bool IsSet(std::int32_t value, TNoTest);
bool IsSet(std::uint8_t value);
bool IsSet(const TTerm& value, TWholeDaysTest);
bool IsSet(const TTerm& value, TMomentTest);
bool IsSet(const THardMultiSelectorData& value);

// A picked handbook record kept as its id: written against 0 (no record writes nothing); read
// with the current id as the default, 0 giving no record.
void WritePickedId(TBaseRegistryController& store, const QString& name, const TLookUpEditData& data);
void ReadPickedId(TBaseRegistryController& store, const QString& name, TLookUpEditData& data);
// The guarded form: the id read as it stands (the caller has seen that the value exists);
// answers whether it names a record (not 0).
bool ReadGuardedId(TBaseRegistryController& store, const QString& name, TLookUpEditData& data);
// The text of extra value 0 of a picked record, written against a default; read with the
// current text as the default, an empty text leaving the value Null.
void WritePickedText(TBaseRegistryController& store, const QString& name, TVariantLookUpData& data,
                     const QString& def);
void ReadPickedText(TBaseRegistryController& store, const QString& name, TVariantLookUpData& data);

// Runs the work in the subkey of the store's current key, created when missing (skipped, the
// store left where it was, when it cannot be), then puts the store back on its key.
template <class W> void SaveInSubKey(TBaseRegistryController& store, const QString& name, W&& work);
// Runs the work in the subkey when it exists, then puts the store back on its key.
template <class W> void LoadFromSubKey(TBaseRegistryController& store, const QString& name, W&& work);

// One part of a composite extended filter and the subkey it is kept in.
struct TFilterPart {
    QString Name;
    TDBFormFilter* Part;
};
// Each part saves itself into its subkey of the store's current key (created when missing) with
// the groups given; the store ends on the key it had.
void SaveParts(TBaseRegistryController& store, unsigned groups, std::initializer_list<TFilterPart> parts);
// Each part loads itself from its subkey when that exists (a part without one is left as it is:
// the caller passes cleared parts); the store ends on the key it had.
void LoadParts(TBaseRegistryController& store, std::uint8_t groups, std::initializer_list<TFilterPart> parts);

// The defaults key of a register filter: "AppSettings\FilterSettings\" + the name, in the store
// the application settings choose.
QString FilterDefaultsPath(const QString& keyName, bool forSaving);

// The store back on a key it remembered (named from the root, where CloseKey leaves it).
void ReturnTo(TBaseRegistryController& store, const QString& path);

} // namespace rz::filtervalues

// The plain values of a record written against those of a record holding the defaults.
template <class R> void SaveValues(const R& record, const R& defaults, TBaseRegistryController& store)
{
    R::ForEachValue(record, defaults, [&](const char* name, const auto& value, const auto& def, auto...) {
        rz::filtervalues::Write(store, QString::fromLatin1(name), value, def);
    });
}

// The plain values read into a record, each with its current value as the default.
template <class R> void LoadValues(R& record, TBaseRegistryController& store)
{
    R::ForEachValue(record, record, [&](const char* name, auto& value, auto&, auto...) {
        rz::filtervalues::Read(store, QString::fromLatin1(name), value);
    });
}

// The plain values copied (multi-selectors through their assignment).
template <class R> void CopyValues(R& target, const R& source)
{
    R::ForEachValue(target, source, [](const char*, auto& to, const auto& from, auto...) { to = from; });
}

// Every condition of an extended part to its cleared state.
template <class R> void ClearConditions(R& record)
{
    R::ForEachValue(record, record, [](const char*, auto& value, auto&, auto...) {
        rz::filtervalues::ClearCondition(value);
    });
}

// Whether any condition of an extended part restricts, by the tests of its list.
template <class R> bool AnyCondition(const R& record)
{
    bool any = false;
    R::ForEachValue(record, record, [&](const char*, const auto& value, const auto&, auto... test) {
        any = any || rz::filtervalues::IsSet(value, test...);
    });
    return any;
}

// The contract of a record whose stored values its list holds whole: read through a temporary
// with the built-in defaults (groups do not matter; the fields a record does not store, which
// its CarryOver copies, are carried over), written against those defaults with the group bit
// the record serves (1 the main values, 2 an extended part), copied with the base fields last.
// An extended part clears every condition.
template <class R> void LoadThroughTemporary(R& record, TBaseRegistryController* store)
{
    if (!store)
        return;
    R loaded(nullptr, false);
    if constexpr (requires { loaded.CarryOver(record); })
        loaded.CarryOver(record);
    LoadValues(loaded, *store);
    record.Assign(loaded);
}

template <class R> void SaveListedValues(const R& record, unsigned groups, unsigned groupBit, TBaseRegistryController* store)
{
    if (store && (groups & groupBit) != 0)
        SaveValues(record, R(nullptr, false), *store);
}

template <class R> R& AssignListedValues(R& record, const R& other)
{
    if (&record != &other) {
        CopyValues(record, other);
        if constexpr (requires { record.CarryOver(other); })
            record.CarryOver(other);
        record.TDBFormFilter::Assign(other);
    }
    return record;
}

template <class R> void ClearExtendedPart(R& record, std::uint8_t groups, bool reload)
{
    ClearConditions(record);
    record.TDBFormFilter::Clear(groups, reload);
}

// The base of a record whose stored values its ForEachValue lists whole, kept with one group
// bit: loading, saving and copying come from the list. A record declares its own
//     Self& operator=(const Self& other) { return Assign(other); }
template <class Self, unsigned GroupBit> class TListedValuesFilter : public TDBFormFilter {
public:
    using TDBFormFilter::TDBFormFilter;

    void LoadFromStore(TBaseRegistryController* store, std::uint8_t) override { LoadThroughTemporary(self(), store); }
    void SaveToStore(unsigned groups, TBaseRegistryController* store) override
    {
        SaveListedValues(self(), groups, GroupBit, store);
    }
    Self& Assign(const Self& other) { return AssignListedValues(self(), other); }

protected:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }
};

// An extended part: stored with group bit 2; Clear clears every condition, IsActive tests them
// by the tests of the list. The part's constructor ends with Clear (1, true).
template <class Self> class TListedExtendedPart : public TListedValuesFilter<Self, fvgExtendedValues> {
public:
    using TListedValuesFilter<Self, fvgExtendedValues>::TListedValuesFilter;

    void Clear(std::uint8_t groups, bool reload) override { ClearExtendedPart(this->self(), groups, reload); }
    bool IsActive() const { return AnyCondition(this->self()); }
};

template <class W>
void rz::filtervalues::SaveInSubKey(TBaseRegistryController& store, const QString& name, W&& work)
{
    const QString remembered = store.GetCurrentPath();
    if (!store.OpenKey(name, true))
        return;
    work();
    ReturnTo(store, remembered);
}

template <class W>
void rz::filtervalues::LoadFromSubKey(TBaseRegistryController& store, const QString& name, W&& work)
{
    const QString remembered = store.GetCurrentPath();
    if (!store.OpenKey(name, false))
        return;
    work();
    ReturnTo(store, remembered);
}
