#pragma once
// The eight category trees a tree handbook window shows, one per window code: the window and
// tree captions, the kind's view (read, updated and deleted through), its root category, the
// settings key of the window, the node image of a category in use (the next index is that of a
// category not in use) and the selectable procedure that inserts a category of the kind.
#include "platform/ResourceString.h"

#include <array>
#include <cstdint>

struct TTreeHandbookKind {
    std::int32_t WindowCode;
    const ResourceString* WindowCaption;
    const ResourceString* TreeBoxCaption;
    const char* Table;
    int RootId;
    const char* SettingsKey;
    int InUseImage;
    const char* InsertProcedure;
};

const std::array<TTreeHandbookKind, 8>& TreeHandbookKinds();
// The kind of the window code; null for a code that is no category tree.
const TTreeHandbookKind* FindTreeHandbookKind(std::int32_t windowCode);

// Categories whose keys lie below this are the system's own (the roots among them): never
// edited or deleted.
inline constexpr int kFirstUserCategoryId = 100;
