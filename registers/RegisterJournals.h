#pragma once
// The registration journals a register works over: the current journal and the additional ones
// listed with it, chosen through the journals look-up and the two-list selector, checked against
// the database and named in the window's caption, and kept between sessions under "LastJournalId"
// and "LastJournals" in the window's settings key.
//
// Guarantees: List holds integers only, joined by "," without blanks; after Update it holds only
// the journals REG_JOURNALS_SELECT_VIEW still returns for the register's types, the current one
// among them, and the current journal is the first listed one (or the first selectable one)
// whenever the stored one has gone.
#include "framework/pickers/LookUpEditData.h"

#include <QString>

#include <memory>

class TBaseRegistryController;
class TDBExtForm;
class TIBQuery;

namespace rz::lookups {

struct TRegisterJournalsDescription {
    QString Title;             // the window's caption without the journals
    QString JournalTypes;      // the journal types listed: "0", or several as "0,1"
    // A current journal missing from the list is dropped (the first listed one takes its place);
    // otherwise it stays current and is put in front of the list.
    bool CurrentMustBeListed = false;
};

class TRegisterJournals {
public:
    TRegisterJournals(TDBExtForm& owner, TRegisterJournalsDescription description);

    TVariantLookUpData Current{1}; // key REG_JOURNAL_ID, value 0 its name
    QString List;                  // the ids of the listed journals, joined by ","

    const TRegisterJournalsDescription& Description() const { return description_; }
    // The current journal's id as decimal text; empty without one.
    QString CurrentId() const;
    void SetCurrent(const Variant& id, const QString& name);

    // Reads both values from the window's settings key (when it exists): a stored list without
    // integers becomes the current journal alone.
    void Restore();
    // Writes both values into the window's settings key (0 for no current journal).
    void Save() const;

    // Checks the current and the listed journals with the three statements on query (whose
    // transaction the caller ends) and writes the caption into the window. Database errors
    // pass to the caller.
    void Update(TIBQuery& query);
    // The look-up of the current journal. True when another journal became current (the list
    // follows: the old id replaced by the new one unless it is listed already); the caller then
    // updates and re-reads. Without a choice and without a current journal the window is told so.
    bool ChooseCurrent();
    // The additional journals through the selector (the current one always among them); true
    // on a confirmed choice. Without a current journal the window is told so.
    bool ChooseAdditional();

    // The list after the current journal currentId gave way to chosenId.
    static QString ReplaceCurrent(const QString& list, const QString& currentId, const QString& chosenId);

private:
    // The window's settings key (made when create asks for it); none without a settings path.
    std::unique_ptr<TBaseRegistryController> openStore(bool create) const;
    void tellNoJournal() const;

    TDBExtForm& owner_;
    TRegisterJournalsDescription description_;
};

} // namespace rz::lookups
