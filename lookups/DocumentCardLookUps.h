#pragma once
// The type and the affair of the nomenclature of a document card: the lookups of its type edit
// and of its two affair edits (the code and the name of one choice) within the user's rights in
// the card's journal, and the defaults of a new document, taken by the key the record already
// has or else by the code the editor settings name. A default that cannot be read leaves its
// field for the user.
#include <QString>

class TDBExtForm;
class TIBDatabase;
class TLookUpEdit;
class TRegJournalWorkParams;

namespace rz::lookups {

struct TDocumentCardLookUps {
    TLookUpEdit* Type = nullptr;
    TLookUpEdit* AffairCode = nullptr;
    TLookUpEdit* AffairName = nullptr;
};

// The edits search their handbooks within the journal, which must outlive them (the card's
// record's).
void WireDocumentCardLookUps(TDBExtForm* card, TIBDatabase* database, const TRegJournalWorkParams& journal,
                             const TDocumentCardLookUps& edits);
// Fills the edits' data by their keys, or by the codes when they have none and a code is given.
void LoadDocumentCardDefaults(TDBExtForm* card, TIBDatabase* database, const TRegJournalWorkParams& journal,
                              const TDocumentCardLookUps& edits, const QString& typeCode, const QString& affairCode);

} // namespace rz::lookups
