/*
 * Decides whether two list entries name the same addressee or official, a test kept apart because
 * the records' member lists mark those fields as not compared.
 */
#include "shell/Documentrecords.h"

bool SameHandbookOrTypedName(const Variant& keyA, const QString& nameA, const Variant& keyB, const QString& nameB)
{
    const bool hasA = !keyA.IsEmptyOrNull();
    const bool hasB = !keyB.IsEmptyOrNull();
    // A key on one side only means different, even when the names match.
    if (hasA || hasB)
        return hasA && hasB && keyA == keyB;
    return nameA == nameB;
}

bool TDocSendItemData::SameSpecial(const TDocSendItemData& other) const
{
    // Value 1 is the name, counted from 0 after the code.
    return SameHandbookOrTypedName(HIGHER_ORGANIZATION_ID.Key, VarToStr(HIGHER_ORGANIZATION_ID.GetValue(1)),
                                   other.HIGHER_ORGANIZATION_ID.Key,
                                   VarToStr(other.HIGHER_ORGANIZATION_ID.GetValue(1)));
}

bool TDocSignItemData::SameSpecial(const TDocSignItemData& other) const
{
    return SameHandbookOrTypedName(OFFICIAL_ID.Key, OFFICIAL_ID.Text, other.OFFICIAL_ID.Key, other.OFFICIAL_ID.Text);
}
