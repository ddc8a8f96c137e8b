#pragma once
// A list's columns declared as a table of rows (field, caption, hint, width in design pixels,
// shown), the way the small lists of the cards and their companions declare theirs: each row a
// column of the field itself, added in order, its hint under its caption.
#include "platform/ResourceString.h"

#include <span>

class TDBExtGrid;

struct TGridColumnText {
    const char* Field;
    ResourceString Title;
    ResourceString Hint;
    int Width;
    bool Visible;
};

void AddGridColumns(TDBExtGrid* grid, std::span<const TGridColumnText> columns);
