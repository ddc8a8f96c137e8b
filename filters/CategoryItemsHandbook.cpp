/*
 * Opens two handbook windows by putting the key, and for categories also the kind, into a filter
 * and handing that to OpenWindowByCode.
 */
#include "filters/CategoryItemsHandbook.h"

#include "filters/Commonlocalfilters.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

void OpenCategoryItemsHandbook(QWidget* owner, std::int32_t categoryKind, const Variant& key,
                               TIBTransaction* transaction)
{
    TCategoryItemsSelectFilter filter;
    filter.CategoryKind = categoryKind;
    filter.Key = key;
    OpenWindowByCode(wcCategoryItems, owner, true, &filter, transaction, nullptr, false);
}

void OpenListHandbook(QWidget* owner, std::int32_t windowCode, const Variant& key)
{
    // The base filter is enough here, since the key is the one value set.
    TDBFormFilter filter(nullptr, false);
    filter.Key = key;
    OpenWindowByCode(TWindowCode(windowCode), owner, true, &filter, nullptr, nullptr, false);
}
