#pragma once
// The handbooks opened from a lookup edit's handbook button, standing on the edit's record: the
// handbook of data by categories (window 0xF007) on the records of one kind, and a list handbook.
#include "platform/Variants.h"

#include <cstdint>

class QWidget;
class TIBTransaction;

// Opens the handbook modally over the owner on the records of the kind (the kinds of
// TCategoryItemsSelectFilter) and the given record, in the caller's transaction when one is given.
// Nothing is taken back from it; it opens nothing while no such window is registered.
void OpenCategoryItemsHandbook(QWidget* owner, std::int32_t categoryKind, const Variant& key,
                               TIBTransaction* transaction = nullptr);

// Opens the list handbook of the window code modally over the owner on the given record, as a
// required lookup with nothing to choose does to have the record added there.
void OpenListHandbook(QWidget* owner, std::int32_t windowCode, const Variant& key);
