#pragma once
// The value classes that carry one record between a list window and its editor: the base
// TBaseIdData (key, two flags and a saved copy of the values as loaded, so an editor can tell
// whether the user changed anything), three ready-made heirs for the text dialogs, and the
// period TTerm that filters and editors keep and store.
#include "platform/SysUtils.h"
#include "platform/Variants.h"

#include <QString>

#include <memory>

class QLineEdit;
class QWidget;
class TBaseRegistryController;

// Heirs add their members and override CreateInstance (a new object of exactly their own
// class), Assign, Clear and IsEqual (each handling its own members, then calling the parent),
// and answer false from IsEqual for an object of another class.
class TBaseIdData {
public:
    // Set by an editor once it has written the record; the caller then refreshes its list.
    bool Changed = false;
    // The record's key; Empty or Null while there is no stored record.
    Variant Id;
    // The record may only be viewed.
    bool ReadOnly = false;
    // The values as loaded: an instance of the object's own class, owned by this object
    // alone; null until SaveOriginal or IsModified makes it.
    std::unique_ptr<TBaseIdData> SavedCopy;

    TBaseIdData();
    // A copy takes Changed, Id and ReadOnly; it starts without a saved copy of its own.
    TBaseIdData(const TBaseIdData& other);
    // Assigns the values through Assign; the saved copy stays this object's own.
    TBaseIdData& operator=(const TBaseIdData& other);
    virtual ~TBaseIdData();

    virtual std::unique_ptr<TBaseIdData> CreateInstance() const;
    virtual bool HasId() const;
    virtual void Assign(const TBaseIdData& source);
    virtual void Clear();
    // Equal ids (Empty equals only Empty, Null only Null) and equal Changed flags.
    virtual bool IsEqual(const TBaseIdData& other) const;
    // Keeps the current values as the saved copy.
    virtual void SaveOriginal();
    virtual bool operator==(const TBaseIdData& other) const;
    virtual bool operator!=(const TBaseIdData& other) const;

    // The values were loaded from a stored record and saved right after loading.
    bool HasOriginalId() const;
    // The values differ from the saved copy; without one, a default instance becomes the
    // saved copy first.
    bool IsModified();
};

// One text.
class TSimpleTextData : public TBaseIdData {
public:
    QString Text;

    TSimpleTextData() = default;
    TSimpleTextData(const TSimpleTextData&) = default;
    TSimpleTextData& operator=(const TSimpleTextData&) = default;
    ~TSimpleTextData() override = default;

    std::unique_ptr<TBaseIdData> CreateInstance() const override;
    void Assign(const TBaseIdData& source) override;
    void Clear() override;
    bool IsEqual(const TBaseIdData& other) const override;
};

// A text with the value of a check box.
class TCheckedTextData : public TSimpleTextData {
public:
    bool Checked = false;

    TCheckedTextData() = default;
    TCheckedTextData(const TCheckedTextData&) = default;
    TCheckedTextData& operator=(const TCheckedTextData&) = default;
    ~TCheckedTextData() override = default;

    std::unique_ptr<TBaseIdData> CreateInstance() const override;
    void Assign(const TBaseIdData& source) override;
    void Clear() override;
    bool IsEqual(const TBaseIdData& other) const override;
};

// Two texts (and the check-box value).
class TDoubleTextData : public TCheckedTextData {
public:
    QString SecondText;

    TDoubleTextData() = default;
    TDoubleTextData(const TDoubleTextData&) = default;
    TDoubleTextData& operator=(const TDoubleTextData&) = default;
    ~TDoubleTextData() override = default;

    std::unique_ptr<TBaseIdData> CreateInstance() const override;
    void Assign(const TBaseIdData& source) override;
    void Clear() override;
    bool IsEqual(const TBaseIdData& other) const override;

    // Puts Text into the first control and SecondText into the second (either may be null).
    // A masked edit gets only a non-empty text, so that its blank template stays.
    void ShowTexts(QWidget* first, QWidget* second) const;
};

// A period: a start and a stop date, 0 meaning "not set".
class TTerm {
public:
    TDateTime StartTerm = 0;
    TDateTime StopTerm = 0;

    TTerm& Clear();
    bool operator==(const TTerm& other) const = default;

    // Writes prefix + "StartTerm" and prefix + "StopTerm" into the store's open key, a date of 0
    // leaving no value; false without a store.
    bool Save(TBaseRegistryController* store, const QString& prefix) const;
    // Reads the two values (0 for a missing one); false, the term unchanged, without a store.
    bool Load(TBaseRegistryController* store, const QString& prefix);

    // Each edit given shows its date, or is cleared when the date's whole part is 0.
    void ShowDates(QLineEdit* startEdit, QLineEdit* stopEdit) const;
    // Each edit given shows its time of day, or is cleared when the value is a whole day and
    // midnight is not to be shown.
    void ShowTimes(QLineEdit* startEdit, QLineEdit* stopEdit, bool showMidnight) const;
};
