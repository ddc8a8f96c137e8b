#pragma once
// The value that lookup edits show and lookups fill: the key of the chosen handbook record,
// which turns itself into display text. One data object may be shown by several edits at once
// (a code edit and a name edit of one handbook); every change made through it refreshes them
// all. TVariantLookUpData adds a fixed row of extra values (code, name ...) of the chosen
// record. Both keep their key, or one extra value, in a settings store, which the registers
// use to remember their filter edits.
//
// A data object never owns its edits; an edit is attached to one data object at most, and the
// edits of one object agree on LookUp and DataNeeded.
#include "platform/Variants.h"

#include <QList>
#include <QString>

#include <cstdint>

class TBaseRegistryController;
class TLookUpEdit;

class TLookUpEditData {
public:
    TLookUpEditData();
    virtual ~TLookUpEditData();
    TLookUpEditData(const TLookUpEditData&) = delete;
    TLookUpEditData& operator=(const TLookUpEditData&) = delete;

    // Key of the chosen record; Empty or Null means "no value". Setting it directly refreshes
    // nothing: the caller calls UpdateEditors.
    Variant Key;
    std::int32_t UserTag1 = 0;
    std::int32_t UserTag2 = 0;

    bool HasValue() const { return !Key.IsEmptyOrNull(); }
    // The text an attached edit shows for the value index.
    virtual QString GetText(std::int32_t index);
    // Empties the key; with notify the attached edits show the change.
    virtual void Clear(bool notify);

    // Only TLookUpEdit::SetData calls these. Answers the data itself, or null when the edit is
    // refused (a null edit, or one whose LookUp or DataNeeded differs from the first edit's).
    TLookUpEditData* AttachEdit(TLookUpEdit* edit);
    void DetachEdit(TLookUpEdit* edit);
    // Lets every attached edit but the skipped one re-read the value, in attachment order.
    void UpdateEditors(TLookUpEdit* skip);
    const QList<TLookUpEdit*>& Edits() const { return edits_; }

    // Key and user values; the edits are refreshed, the list of edits is not copied.
    void Assign(const TLookUpEditData& other);

    // The key from the store's current key, read as the requested variant type (3 for keys,
    // 256 for texts); the default when there is no such value, it cannot be read, or the type
    // is not one the store keeps. The edits are not refreshed.
    void LoadFromStore(TBaseRegistryController* store, const QString& name, const Variant& def,
                       std::uint16_t type);
    // Writes the key by its own type; a key without a value deletes the stored value, a key of
    // a type the store does not keep leaves it as it was.
    void SaveToStore(TBaseRegistryController* store, const QString& name);

private:
    QList<TLookUpEdit*> edits_;
};

class TVariantLookUpData : public TLookUpEditData {
public:
    explicit TVariantLookUpData(std::int32_t count);
    ~TVariantLookUpData() override;

    std::int32_t GetCount() const { return std::int32_t(values_.size()); }
    // An index outside 0 ... count - 1 raises the list's index error (EListError).
    Variant GetValue(std::int32_t index) const;
    void SetValue(std::int32_t index, const Variant& value);
    // Drops values from the end or appends Empty ones.
    void SetCount(std::int32_t count);

    // The value as text; Null and Empty give an empty text.
    QString GetText(std::int32_t index) override;
    // Every value becomes Empty, then the key is emptied.
    void Clear(bool notify) override;

    // Clears itself first (through the virtual Clear, so heirs clear their own fields), copies
    // the values both objects have, then key and user values with the edits refreshed.
    void Assign(const TVariantLookUpData& other);
    TVariantLookUpData& operator=(const TVariantLookUpData& other)
    {
        Assign(other);
        return *this;
    }

    // As LoadFromStore and SaveToStore, for the value at the index.
    void LoadValueFromStore(TBaseRegistryController* store, std::int32_t index, const Variant& def,
                            std::uint16_t type, const QString& name);
    void SaveValueToStore(TBaseRegistryController* store, std::int32_t index, const QString& name);

private:
    void checkIndex(std::int32_t index) const;

    QList<Variant> values_;
};
