/*
 * Compares two columns' property codes as variants, leaving their keys aside.
 */
#include "tasks/stages/Addpropertycolumndata.h"

bool TAddPropertyColumnData::SameSpecial(const TAddPropertyColumnData& other) const
{
    return VarSameValue(FProperty.GetValue(CodeValue), other.FProperty.GetValue(CodeValue));
}
