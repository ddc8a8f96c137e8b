#include "framework/foundation/Dbextfilters.h"

#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtRegistry.h"

#include <memory>

// ---- TDBFormFilter ---------------------------------------------------------------------------

TDBFormFilter::TDBFormFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : dataModule_(dataModule), useDatabaseStore_(useDatabaseStore)
{
}

TDBFormFilter::TDBFormFilter(const TDBFormFilter& other)
    : TemplateStore(other.TemplateStore), Key(other.Key), dataModule_(other.dataModule_),
      useDatabaseStore_(other.useDatabaseStore_)
{
}

TDBFormFilter::~TDBFormFilter()
{
    Key.Clear();
}

void TDBFormFilter::Clear(std::uint8_t extendedToo, bool reload)
{
    TemplateStore = nullptr;
    Key.Clear();
    if (reload)
        Load(extendedToo);
}

QString TDBFormFilter::GetSettingsPath(bool /*forSaving*/)
{
    return {};
}

void TDBFormFilter::LoadFromStore(TBaseRegistryController* /*store*/, std::uint8_t /*withExtended*/)
{
}

void TDBFormFilter::SaveToStore(unsigned /*groups*/, TBaseRegistryController* /*store*/)
{
}

void TDBFormFilter::Assign(const TDBFormFilter& other)
{
    TemplateStore = other.TemplateStore;
    Key = other.Key;
}

std::unique_ptr<TDBFormFilter> TDBFormFilter::Clone() const
{
    auto copy = std::make_unique<TDBFormFilter>(*this);
    copy->TemplateStore = nullptr;
    return copy;
}

TDBFormFilter& TDBFormFilter::operator=(const TDBFormFilter& other)
{
    if (this != &other)
        TDBFormFilter::Assign(other);
    return *this;
}

namespace {

// Opens the filter's key (created when saving) in its store and runs the work there. Reading or
// writing a filter is a convenience: a failure leaves the filter as it was and never ends the
// user's work.
template <class Work>
void WithFilterKey(TDBFormFilter& filter, bool forSaving, Work work)
{
    try {
        const QString path = filter.GetSettingsPath(forSaving);
        if (path.isEmpty())
            return;
        const std::unique_ptr<TBaseRegistryController> store =
            CreateRegistryController(filter.DataModule(), filter.UseDatabaseStore());
        if (store->OpenKey(path, forSaving))
            work(store.get());
    } catch (...) {
    }
}

} // namespace

void TDBFormFilter::Load(std::uint8_t withExtended)
{
    WithFilterKey(*this, false, [&](TBaseRegistryController* store) { LoadFromStore(store, withExtended); });
}

void TDBFormFilter::Save()
{
    WithFilterKey(*this, true, [this](TBaseRegistryController* store) { SaveToStore(fvgMainValues, store); });
}

// ---- TDBSimpleHBFilter -----------------------------------------------------------------------

namespace {
const QString DefaultSearchMask = QStringLiteral("%");
}

TDBSimpleHBFilter::TDBSimpleHBFilter(TLocalDataModule* dataModule, bool useDatabaseStore)
    : TDBFormFilter(dataModule, useDatabaseStore)
{
    TDBSimpleHBFilter::Clear(1, true);
}

TDBSimpleHBFilter::~TDBSimpleHBFilter()
{
    SearchMask.clear();
}

void TDBSimpleHBFilter::Clear(std::uint8_t extendedToo, bool reload)
{
    SearchMask = DefaultSearchMask;
    StateFlag = false;
    TDBFormFilter::Clear(extendedToo, reload);
}

void TDBSimpleHBFilter::LoadFromStore(TBaseRegistryController* store, std::uint8_t /*withExtended*/)
{
    if (!store)
        return;
    try {
        TDBSimpleHBFilter loaded(DataModule(), UseDatabaseStore());
        store->ReadStringDef(QStringLiteral("SearchMask"), loaded.SearchMask, DefaultSearchMask);
        store->ReadBoolDef(QStringLiteral("StateFlag"), loaded.StateFlag, false);
        *this = loaded;
    } catch (...) {
        // A value that cannot be read leaves the filter as it was.
    }
}

void TDBSimpleHBFilter::SaveToStore(unsigned groups, TBaseRegistryController* store)
{
    if (store && (groups & fvgMainValues)) {
        store->WriteStringDef(QStringLiteral("SearchMask"), SearchMask, DefaultSearchMask);
        store->WriteBoolDef(QStringLiteral("StateFlag"), StateFlag, false);
    }
    TDBFormFilter::SaveToStore(groups, store);
}

void TDBSimpleHBFilter::Assign(const TDBSimpleHBFilter& other)
{
    SearchMask = other.SearchMask;
    StateFlag = other.StateFlag;
    TDBFormFilter::Assign(other);
}

TDBSimpleHBFilter& TDBSimpleHBFilter::operator=(const TDBSimpleHBFilter& other)
{
    if (this != &other)
        TDBSimpleHBFilter::Assign(other);
    return *this;
}

std::unique_ptr<TDBFormFilter> TDBSimpleHBFilter::Clone() const
{
    auto copy = std::make_unique<TDBSimpleHBFilter>(*this);
    copy->TemplateStore = nullptr;
    return copy;
}
