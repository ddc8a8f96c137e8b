#pragma once
// The value of a multi-value filter box over free search texts. Without AsLike ("Схожі") it is
// the handbook selection exactly; with it, each value is compared by LIKE with a trailing
// wildcard (when the append-wildcard switch is on) instead of by equality. OtherCheck is not
// stored. Two values that differ only in AsLike are different choices: they find different
// records.
#include "framework/pickers/HardMultiSelectorData.h"

class TFlexMultiSelectorData : public THardMultiSelectorData {
public:
    TFlexMultiSelectorData();
    TFlexMultiSelectorData(const TFlexMultiSelectorData& other);
    ~TFlexMultiSelectorData() override;

    bool AsLike = false;

    void Clear() override;
    QString BuildCondition(const QString& fieldTemplate, bool isText) const override;
    // The base comparison and AsLike (a value of the base class counts as not AsLike).
    bool IsEqual(const THardMultiSelectorData& other) const override;

    TFlexMultiSelectorData& operator=(const TFlexMultiSelectorData& other);

    // One LIKE comparison of the (trimmed) field with the value's text (a value that is not a
    // string literal is taken as the text), "%" appended unless one ends it already, made by
    // MakeLikeCondition: upper-cased, the engine upper-cases both sides.
    QString BuildLikeCondition(const QString& field, const QString& value, bool isText) const;

protected:
    // AsLike is stored in the place of OtherCheck.
    const char* StoredFlagName() const override { return "AsLike"; }
    bool StoredFlag() const override { return AsLike; }
    bool& StoredFlag() override { return AsLike; }
};
