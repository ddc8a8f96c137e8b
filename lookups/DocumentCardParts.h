#pragma once
// What the cards of the registered documents (outgoing, dispositive) share. The type and the
// affair of the nomenclature: the lookups of the type edit and of the two affair edits (the code
// and the name of one choice) within the user's rights in the card's journal, and the defaults
// of a new document, taken by the key the record already has or else by the code the editor
// settings name (a default that cannot be read leaves its field for the user). The entries made
// with their names and hints; the count of the journal's other documents of a number and year;
// the limit of a count or number taken only above zero;
// the journal's demand of an additional classification; and the closing of a card that holds a
// free number: any close but OK gives the number back at once, OK leaves it to the register,
// which gives it back once its commit or rollback has settled the document that took it.
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/grid/DBExtFwd.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/SysUtils.h"
#include "platform/Variants.h"

#include <QLabel>
#include <QString>

#include <cstdint>
#include <functional>
#include <type_traits>

class TFreeNumberReservation;
class TIBDatabase;
class TIBQuery;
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

// An entry of a card with its component name and hint; a lookup edit shows "%" while empty.
template <class T> T* CardEntry(QWidget* parent, const char* name, const char* hint)
{
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setToolTip(QString::fromUtf8(hint));
    if constexpr (std::is_same_v<T, TLookUpEdit>)
        w->SetDefaultText(QStringLiteral("%"));
    return w;
}
QLabel* CardCaption(QWidget* parent, const QString& text, QWidget* buddy);
std::int32_t YearOf(TDateTime value);

// A count or number the card takes only above 0, refused with message.
TIntegerLimits AboveZero(const QString& message);
// An entry that must hold such a count or number: left empty it is refused with the same
// message as 0 (it names what is missing), not with the framework's word for a bad number.
bool CheckAboveZeroEdit(QWidget* owner, QWidget* edit, const QString& formatPattern, int* value,
                        const QString& message);

// The panel of the brief content over the row of the sheets and the attachments (at most 100
// characters), at least 113 design pixels high: the upper part of the card's splitter.
struct TDocumentCardTop {
    QWidget* Panel = nullptr;
    TLazyMemo* Content = nullptr;
    TLazyEdit* Pages = nullptr;
    TLazyEdit* Addins = nullptr;
};
TDocumentCardTop BuildDocumentCardTop(TDBExtForm* card, const char* pagesHint, const char* addinsHint);

// The count that the statement (its parameters ID, JOURNAL, YEAR and NUM) gives in RESULT: the
// documents of the journal and year with the number, the card's own (id) left out. Raises the
// database's error.
std::int32_t CountNumberTaken(TIBQuery* query, const QString& sql, std::int32_t id, const Variant& journal,
                              std::int32_t year, std::int32_t number);

// A card without an additional classification, by the journal's mode: 3 refuses with the
// message, 2 asks the question whether to keep the data (No refuses), others pass. The focus goes
// to the edit. Without a question of its own the card asks the message followed by a line break
// and "Ви дійсно бажаєте зберегти ці дані?".
bool AddClassificationAccepted(QWidget* card, std::int32_t mode, const QString& message, QWidget* edit,
                               const QString& question = {});

// The close query of a card holding a free number. execResult 1 is OK: validate decides, then a
// stored and changed record is kept only when the user says so (the question when the settings
// ask for it); the number then moves to heldNumber and heldYear. Any other close, and No, give
// the number back (release) and leave the result 2.
bool CloseHoldingNumber(QWidget* card, std::int32_t& execResult, TFreeNumberReservation& number,
                        const std::function<void()>& release, const std::function<bool()>& validate,
                        const std::function<bool()>& storedAndChanged, std::int32_t& heldNumber,
                        std::int32_t& heldYear);

// True when the database has the module of the documents' originals; otherwise the user is told.
bool DocumentOriginalsAvailable(QWidget* card, TIBDatabase* database);
// The index that the statement (parameter ID) reads in its first field, or the number when the
// document has none. Raises the database's error.
QString DocumentIndexOrNumber(TIBQuery* query, const QString& sql, std::int32_t id, std::int32_t number);

} // namespace rz::lookups
