#pragma once
// The handbook of data by categories (window 0xF007) opened from a lookup edit's handbook button:
// the records of one kind, standing on the edit's record.
#include "platform/Variants.h"

#include <cstdint>

class QWidget;
class TIBTransaction;

// Opens the handbook modally over the owner on the records of the kind (the kinds of
// TCategoryItemsSelectFilter) and the given record, in the caller's transaction when one is given.
// Nothing is taken back from it; it opens nothing while no such window is registered.
void OpenCategoryItemsHandbook(QWidget* owner, std::int32_t categoryKind, const Variant& key,
                               TIBTransaction* transaction = nullptr);
