/*
 * Moves the field values of filter records to and from a settings store, with an overload for each
 * kind of value. SaveValues and LoadValues in the header pick the overload by the field's type, so
 * a new kind of field needs its own here. ClearCondition and IsSet serve the extended parts in the
 * same way, a tag choosing the test where one is given. The store's open key is where values go;
 * SaveParts and LoadParts move between subkeys and finish through ReturnTo, so callers can go on
 * with their own key.
 */
#include "filters/Filtervalues.h"

#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Variantservice.h"
#include "framework/pickers/LookUpEditData.h"
#include "shell/ApplicationSettings.h"

#include <cmath>

namespace rz::filtervalues {

void Write(TBaseRegistryController& store, const QString& name, const QString& value, const QString& def)
{
    store.WriteStringDef(name, value, def);
}

void Write(TBaseRegistryController& store, const QString& name, std::int32_t value, std::int32_t def)
{
    store.WriteIntegerDef(name, value, def);
}

void Write(TBaseRegistryController& store, const QString& name, bool value, bool def)
{
    store.WriteBoolDef(name, value, def);
}

// The byte is passed by address as binary data of length 1, so value and default must both stay
// one byte wide.
void Write(TBaseRegistryController& store, const QString& name, std::uint8_t value, std::uint8_t def)
{
    store.WriteBinaryDataDef(name, &value, 1, &def);
}

// The default plays no part here; the parameter keeps the signature alike, so that SaveValues can
// call every overload the same way.
void Write(TBaseRegistryController& store, const QString& name, const TTerm& value, const TTerm&)
{
    value.Save(&store, name);
}

void Write(TBaseRegistryController& store, const QString& name, const THardMultiSelectorData& value,
           const THardMultiSelectorData&)
{
    value.SaveToStore(&store, name);
}

void Read(TBaseRegistryController& store, const QString& name, QString& value)
{
    // The value is both the default and the target of the read, so the default is copied before
    // the store fills the value.
    const QString def = value;
    store.ReadStringDef(name, value, def);
}

void Read(TBaseRegistryController& store, const QString& name, std::int32_t& value)
{
    const std::int32_t def = value;
    store.ReadIntegerDef(name, value, def);
}

void Read(TBaseRegistryController& store, const QString& name, bool& value)
{
    const bool def = value;
    store.ReadBoolDef(name, value, def);
}

void Read(TBaseRegistryController& store, const QString& name, std::uint8_t& value)
{
    const std::uint8_t def = value;
    store.ReadBinaryDataDef(name, &value, 1, &def);
}

void Read(TBaseRegistryController& store, const QString& name, TTerm& value)
{
    value.Load(&store, name);
}

void Read(TBaseRegistryController& store, const QString& name, THardMultiSelectorData& value)
{
    value.LoadFromStore(&store, name);
}

void ClearCondition(std::int32_t& value) { value = 0; }
void ClearCondition(std::uint8_t& value) { value = 0; }
void ClearCondition(TTerm& value) { value.Clear(); }
void ClearCondition(THardMultiSelectorData& value) { value.Clear(); }

bool IsSet(std::int32_t value) { return value != 0; }
// A bound of -1 counts as unset here, while the untagged test above would call it set.
bool IsSet(std::int32_t value, TBoundTest) { return value > 0; }
bool IsSet(std::int32_t, TNoTest) { return false; }
bool IsSet(std::uint8_t value) { return value != 0; }
bool IsSet(const TTerm& value, TWholeDaysTest)
{
    // Cutting off the fraction leaves the day: 0.75, a time with no date, becomes 0 and does not
    // restrict, while 45000.75 becomes 45000 and does. One such end is enough.
    return std::trunc(value.StartTerm) != 0 || std::trunc(value.StopTerm) != 0;
}
bool IsSet(const TTerm& value, TMomentTest) { return value.StartTerm != 0 || value.StopTerm != 0; }
bool IsSet(const THardMultiSelectorData& value) { return value.HasSelection(); }

void WritePickedId(TBaseRegistryController& store, const QString& name, const TLookUpEditData& data)
{
    store.WriteIntegerDef(name, VarToId(data.Key), 0);
}

void ReadPickedId(TBaseRegistryController& store, const QString& name, TLookUpEditData& data)
{
    std::int32_t id = VarToId(data.Key);
    store.ReadIntegerDef(name, id, id);
    // Id 0 becomes an empty Variant rather than a Variant holding 0, so that "no record" has a
    // single form in Key.
    data.Key = id != 0 ? Variant(int(id)) : Variant();
}

bool ReadGuardedId(TBaseRegistryController& store, const QString& name, TLookUpEditData& data)
{
    const std::int32_t id = store.ReadInteger(name);
    data.Key = id != 0 ? Variant(int(id)) : Variant();
    return id != 0;
}

void WritePickedText(TBaseRegistryController& store, const QString& name, TVariantLookUpData& data,
                     const QString& def)
{
    store.WriteStringDef(name, data.GetText(0), def);
}

void ReadPickedText(TBaseRegistryController& store, const QString& name, TVariantLookUpData& data)
{
    QString text = data.GetText(0);
    const QString def = text;
    store.ReadStringDef(name, text, def);
    data.SetValue(0, StrToVariant(text));
}

void ReturnTo(TBaseRegistryController& store, const QString& path)
{
    // Closing first makes the path count from the root. With an empty path the store stays closed.
    store.CloseKey();
    if (!path.isEmpty())
        store.OpenKey(path, true);
}

void SaveParts(TBaseRegistryController& store, unsigned groups, std::initializer_list<TFilterPart> parts)
{
    const QString remembered = store.GetCurrentPath();
    bool first = true;
    for (const TFilterPart& part : parts) {
        // The first part's subkey is opened from the composite's key; the store is closed after
        // each part, so the others are named from the root.
        const QString path = first || remembered.isEmpty() ? part.Name : remembered + u'\\' + part.Name;
        first = false;
        if (store.OpenKey(path, true))
            part.Part->SaveToStore(groups, &store);
        // Closed even when the open failed, so the next full path starts at the root. With key A\B
        // and parts X and Y, the first opens X from A\B and the second opens A\B\Y.
        store.CloseKey();
    }
    ReturnTo(store, remembered);
}

void LoadParts(TBaseRegistryController& store, std::uint8_t groups, std::initializer_list<TFilterPart> parts)
{
    const QString remembered = store.GetCurrentPath();
    // Closing before the loop lets every part, the first included, be named from the root, unlike
    // in SaveParts.
    store.CloseKey();
    for (const TFilterPart& part : parts) {
        const QString path = remembered.isEmpty() ? part.Name : remembered + u'\\' + part.Name;
        if (store.OpenKey(path, false)) {
            part.Part->LoadFromStore(&store, groups);
            store.CloseKey();
        }
    }
    ReturnTo(store, remembered);
}

QString FilterDefaultsPath(const QString& keyName, bool forSaving)
{
    return GetApplicationSettings().GetFilterSettingsPath(keyName, !forSaving);
}

} // namespace rz::filtervalues
