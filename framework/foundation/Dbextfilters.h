#pragma once
// The base of every filter state: TDBFormFilter is what a data window keeps for the
// conditions of its list and what another window hands it as opening parameters;
// TDBSimpleHBFilter is the whole filter of the simple handbook windows. Filters read and write
// their values in the open key of a settings store that the window gives them, or, when a
// filter names a key of its own, through Load and Save.
#include "platform/Variants.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <type_traits>

class TBaseRegistryController;
class TLocalDataModule;

// The value groups that SaveToStore takes, as bits.
constexpr unsigned fvgMainValues = 1;
constexpr unsigned fvgExtendedValues = 2;

// Heirs add their values with their defaults (set in the constructor and in Clear, which then
// calls the parent's Clear with the same arguments), read and write them in LoadFromStore and
// SaveToStore (both tolerating a null store; loading goes through a temporary filter so that
// an error half-way leaves the filter unchanged), copy them in Assign and operator=, and make a
// whole copy of themselves in Clone.
class TDBFormFilter {
public:
    // A window layout that the opened window applies instead of its own saved state (not
    // owned); null by default.
    TBaseRegistryController* TemplateStore = nullptr;
    // A value handed over with the opening parameters (the id of the chosen record, a mode).
    Variant Key;

    // The data holder gives the database for a database settings store; the store kind asks
    // for that store when the holder has a database.
    TDBFormFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TDBFormFilter(const TDBFormFilter& other);
    virtual ~TDBFormFilter();

    // Resets the values (a non-zero extendedToo resets the extended-filter values as well) and,
    // with reload, loads them again through Load.
    virtual void Clear(std::uint8_t extendedToo, bool reload);
    // The key under which the filter keeps its values by itself; empty: none of its own.
    virtual QString GetSettingsPath(bool forSaving);
    // Reads the values from the store's open key; a non-zero flag reads the extended-filter
    // values too.
    virtual void LoadFromStore(TBaseRegistryController* store, std::uint8_t withExtended);
    // Writes the values of the groups (fvgMainValues, fvgExtendedValues) into the store's open
    // key.
    virtual void SaveToStore(unsigned groups, TBaseRegistryController* store);

    // Copies TemplateStore and Key; the data holder and the store kind stay.
    void Assign(const TDBFormFilter& other);
    // A copy of the whole filter in its own class: what a window keeps of the opening
    // parameters it was made with. The copy holds no layout template (that was the caller's,
    // for one showing).
    virtual std::unique_ptr<TDBFormFilter> Clone() const;
    TDBFormFilter& operator=(const TDBFormFilter& other);

    // The filter's own persistence under GetSettingsPath; nothing without a path. Errors are
    // swallowed: the filter keeps what it had.
    void Load(std::uint8_t withExtended);
    void Save();

    TLocalDataModule* DataModule() const { return dataModule_; }
    bool UseDatabaseStore() const { return useDatabaseStore_; }

private:
    TLocalDataModule* dataModule_ = nullptr;
    bool useDatabaseStore_ = false;
};

// The filter of a simple handbook window: its search mask and its state check box.
class TDBSimpleHBFilter : public TDBFormFilter {
public:
    QString SearchMask = QStringLiteral("%");
    bool StateFlag = false;

    TDBSimpleHBFilter(TLocalDataModule* dataModule, bool useDatabaseStore);
    TDBSimpleHBFilter(const TDBSimpleHBFilter& other) = default;
    ~TDBSimpleHBFilter() override;

    void Clear(std::uint8_t extendedToo, bool reload) override;
    void LoadFromStore(TBaseRegistryController* store, std::uint8_t withExtended) override;
    void SaveToStore(unsigned groups, TBaseRegistryController* store) override;

    void Assign(const TDBSimpleHBFilter& other);
    TDBSimpleHBFilter& operator=(const TDBSimpleHBFilter& other);
    std::unique_ptr<TDBFormFilter> Clone() const override;
};

// Clone for the filter records whose parts make them uncopyable by construction: a new record
// of the same class with the same data holder and store kind, given every value by the class's
// own assignment. The copy holds no layout template.
template <class F> std::unique_ptr<TDBFormFilter> CloneFilter(const F& filter)
{
    std::unique_ptr<F> copy;
    if constexpr (std::is_constructible_v<F, TLocalDataModule*, bool>)
        copy = std::make_unique<F>(filter.DataModule(), filter.UseDatabaseStore());
    else
        copy = std::make_unique<F>();
    *copy = filter;
    copy->TemplateStore = nullptr;
    return copy;
}
