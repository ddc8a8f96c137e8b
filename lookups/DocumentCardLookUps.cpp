/*
 * Connects a card's type and affair edits to their handbook lookups and fills them for a new
 * document. Wiring installs handlers that create a fresh lookup at each selection and hand it over
 * to the edit through the unique_ptr. Loading builds a short-lived lookup of the same classes and
 * calls LoadByKey at once. Both paths give the lookup the card's journal parameters first.
 */
#include "lookups/DocumentCardLookUps.h"

#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "lookups/CategoryLookUps.h"
#include "platform/IBError.h"
#include "shell/Regjournalworkparams.h"

#include <memory>

namespace rz::lookups {

namespace {

// A key already in the edit's data wins over the code; with neither, no lookup is made. A code of
// blanks counts as none.
template <class TLookUp>
void loadDefault(TDBExtForm* card, TIBDatabase* database, const TRegJournalWorkParams& journal, TLookUpEdit* edit,
                 const QString& code)
{
    TLookUpEditData* data = edit->Data();
    const bool keyed = data && data->HasValue();
    if (!keyed && code.trimmed().isEmpty())
        return;
    TLookUp lookUp(card, database, edit);
    // Set before LoadByKey, so that the load already works with the card's journal.
    lookUp.RegJournalParams = journal;
    if (keyed)
        lookUp.LoadByKey(data->Key, 0, true);
    else
        lookUp.LoadByKey(Variant(code.trimmed()), 1, true);
}

} // namespace

void WireDocumentCardLookUps(TDBExtForm* card, TIBDatabase* database, const TRegJournalWorkParams& journal,
                             const TDocumentCardLookUps& edits)
{
    // The handlers capture this pointer, not a copy, so each selection reads the journal's values
    // as they are then.
    const TRegJournalWorkParams* params = &journal;
    edits.Type->OnSelectData = [card, database, params](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto types = std::make_unique<TDocumentTypesLookUp>(card, database, edit);
        types->RegJournalParams = *params;
        lookUp = std::move(types);
    };
    const auto affairs = [card, database, params](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto nomenclature = std::make_unique<TNomOfAffairssLookUp>(card, database, edit);
        nomenclature->RegJournalParams = *params;
        lookUp = std::move(nomenclature);
    };
    edits.AffairCode->OnSelectData = affairs;
    edits.AffairName->OnSelectData = affairs;
    // The code and the name show one choice.
    TLookUpEdit* code = edits.AffairCode;
    TLookUpEdit* name = edits.AffairName;
    code->OnAfterSelectData = [name](TLookUpEdit*, bool) { name->UpdateText(); };
    name->OnAfterSelectData = [code](TLookUpEdit*, bool) { code->UpdateText(); };
}

void LoadDocumentCardDefaults(TDBExtForm* card, TIBDatabase* database, const TRegJournalWorkParams& journal,
                              const TDocumentCardLookUps& edits, const QString& typeCode, const QString& affairCode)
{
    try {
        loadDefault<TDocumentTypesLookUp>(card, database, journal, edits.Type, typeCode);
        // Only the code edit is passed for the affair. Errors other than EIBError still reach the
        // caller.
        loadDefault<TNomOfAffairssLookUp>(card, database, journal, edits.AffairCode, affairCode);
    } catch (const EIBError&) {
        // A default that cannot be read leaves its field for the user.
    }
}

} // namespace rz::lookups
