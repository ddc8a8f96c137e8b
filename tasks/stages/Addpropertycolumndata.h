#pragma once
// The parameters of one additional-property column of a register grid, as the grid's column
// menu hands them to the column parameters dialog. See shell/Recorddata.h for what every record
// does.
#include "shell/Recorddata.h"

#include <cstdint>

class TAddPropertyColumnData : public TRecordData<TAddPropertyColumnData, TBaseIdData> {
public:
    // Indexes of the property's extra values, under the names the column keeps them by.
    static constexpr std::int32_t NameValue = 0;        // "Name"
    static constexpr std::int32_t CodeValue = 1;        // "Code"
    static constexpr std::int32_t AttributesValue = 2;  // "Attributes"
    static constexpr std::int32_t ShortNameValue = 4;   // "ShortName"
    static constexpr std::int32_t DescriptionValue = 5; // "Description"

    TVariantLookUpData FProperty{6};           // key: the property; value 3 unused
    std::int32_t FObjectTypeMask = -1;         // bit n: object type n may be chosen; -1 all
    std::int32_t FJournalTypeMask = -1;        // bit RJ_TYPE: journal types; -1 all
    std::int32_t FObjectType = 0;              // "ObjectType"
    bool FUseSubstitution = false;             // "UseSubstitution"

    // Two columns show the same property when its codes are equal, whatever the names.
    bool SameSpecial(const TAddPropertyColumnData& other) const;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        f(a.FProperty, b.FProperty, NotCompared); // SameSpecial
        f(a.FObjectTypeMask, b.FObjectTypeMask, NotCompared);
        f(a.FJournalTypeMask, b.FJournalTypeMask, NotCompared);
        f(a.FObjectType, b.FObjectType, Compared);
        f(a.FUseSubstitution, b.FUseSubstitution, Compared);
    }
};
