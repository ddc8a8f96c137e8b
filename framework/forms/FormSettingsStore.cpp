/*
 * Opens the store for a window's settings and keeps the size of a splitter's second pane in it.
 * LoadFormSettings and SaveFormSettings run the base form's part first and then return a store for
 * the window's own values, which the caller must test before use. Pane sizes are stored unscaled
 * and scaled again when read.
 */
#include "framework/forms/FormSettingsStore.h"

#include "framework/forms/DBExtForm.h"
#include "framework/forms/SplitterExtents.h"
#include "framework/foundation/DBExtRegistry.h"

#include <QSplitter>
#include <QWidget>

#include <algorithm>

TFormSettingsStore::TFormSettingsStore(TDBExtForm& form, TBaseRegistryController* given, bool forSaving)
    : store_(given)
{
    // A given store is only borrowed: own_ stays null, and the destructor leaves the given one
    // alone.
    if (store_)
        return;
    own_ = form.CreateSettingsStore();
    // store_ is set only after the key opens, so after a failure the object tests false even
    // though own_ may hold a store.
    if (own_ && own_->OpenKey(form.GetSettingsPath(forSaving), forSaving))
        store_ = own_.get();
}

// Defined here because destroying the unique_ptr needs the complete controller type, which the
// header only declares.
TFormSettingsStore::~TFormSettingsStore() = default;

TFormSettingsStore LoadFormSettings(TDBExtForm& form, TBaseRegistryController* store)
{
    if (!store && form.GetSettingsPath(false).isEmpty())
        return {};
    // The qualified call skips virtual dispatch, so a window's own LoadSettings can call this
    // function without being entered again.
    form.TDBExtForm::LoadSettings(store);
    return TFormSettingsStore(form, store, false);
}

TFormSettingsStore SaveFormSettings(TDBExtForm& form, std::uint8_t flags, TBaseRegistryController* store)
{
    // An empty path matters only without a given store; zero flags stop the saving in either case.
    if (!flags || (!store && form.GetSettingsPath(true).isEmpty()))
        return {};
    form.TDBExtForm::SaveSettings(flags, store);
    return TFormSettingsStore(form, store, true);
}

bool RestoreSplitterPane(const TDBExtForm& form, TBaseRegistryController& store, const QString& name,
                         std::int32_t def, QSplitter* splitter, std::int32_t minFirst, QWidget* pane)
{
    std::int32_t value = 0;
    if (!store.ValueExists(name) || !store.ReadIntegerDef(name, value, def))
        return false;
    // A size stored as 0 or below the pane's least extent comes back at that extent.
    const int size = rz::forms::FittedPaneExtent(splitter, 1, form.ScaleValue(value));
    const QList<int> sizes = splitter->sizes();
    // With panes of 500 and 200 and a saved size of 150, the first gets 700 - 150 = 550. If that
    // falls below either minimum, the larger minimum wins and the two sizes may add up to more
    // than the splitter has, which QSplitter then shares out.
    const int first = std::max({sizes.value(0) + sizes.value(1) - size, form.ScaleValue(minFirst),
                                rz::forms::LeastPaneExtent(splitter, 0)});
    splitter->setSizes({first, size});
    if (pane) {
        if (splitter->orientation() == Qt::Horizontal)
            pane->resize(size, pane->height());
        else
            pane->resize(pane->width(), size);
    }
    return true;
}

void SaveSplitterPane(const TDBExtForm& form, TBaseRegistryController& store, const QString& name,
                      const QSplitter* splitter, const QWidget* pane)
{
    const int size = splitter->orientation() == Qt::Horizontal ? pane->width() : pane->height();
    // Stored without the form's scale, so the size still fits when the window is next opened at
    // another scale.
    store.WriteInteger(name, form.UnscaleValue(size));
}
