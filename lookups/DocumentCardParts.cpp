/*
 * Builds and runs the pieces that document cards share, as free functions that keep no state
 * between calls. A card first lays out its upper panel, then wires the type and affair edits to
 * their lookups and loads a new document's defaults through the same lookup classes. While the
 * user works, small checks refuse counts that are not above zero, count documents with the same
 * number and settle the classification question. On closing, the reserved number is either
 * released or handed to the caller through reference parameters. Query helpers borrow the caller's
 * query and close it after reading.
 */
#include "lookups/DocumentCardParts.h"

#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/FreeNumberReservation.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/LookUpEditData.h"
#include "lookups/CategoryLookUps.h"
#include "platform/IBError.h"
#include "platform/IBField.h"
#include "platform/IBQuery.h"
#include "platform/ResourceString.h"
#include "shell/Cardclosing.h"
#include "shell/Asr.h"
#include "shell/Regjournalworkparams.h"
#include "shell/Systemversionchecker.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include <memory>

namespace rz::lookups {

namespace {

// Joined to the end of the caller's message, so it begins with a line break to put the question on
// its own line.
const ResourceString _strConfirmEnteredData{"DocumentCard", "\r\nВи дійсно бажаєте зберегти ці дані?"};
const ResourceString _strContent{"DocumentCard", "Стислий зміст"};
const ResourceString _strPages{"DocumentCard", "Аркушів"};
const ResourceString _strAddins{"DocumentCard", "Додатки"};

// A key already in the edit's data wins over the code, and the second argument of LoadByKey tells
// the two apart: 0 for a key, 1 for a code. With no key, a code of "  " ends here and leaves the
// edit untouched, while " 01-05 " is looked up as "01-05".
template <class TLookUp>
void loadDefault(TDBExtForm* card, TIBDatabase* database, const TRegJournalWorkParams& journal, TLookUpEdit* edit,
                 const QString& code)
{
    TLookUpEditData* data = edit->Data();
    const bool keyed = data && data->HasValue();
    if (!keyed && code.trimmed().isEmpty())
        return;
    // The lookup lives only for this call. Its journal parameters are assigned before the load, as
    // the selection handlers do before handing a lookup over.
    TLookUp lookUp(card, database, edit);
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
    // The handlers keep a pointer, not a copy, so each selection reads the journal's parameters as
    // they are when it is opened, not as they were when the card was wired.
    const TRegJournalWorkParams* params = &journal;
    edits.Type->OnSelectData = [card, database, params](TLookUpEdit* edit, std::unique_ptr<TDirectoryLookUp>& lookUp) {
        auto types = std::make_unique<TDocumentTypesLookUp>(card, database, edit);
        types->RegJournalParams = *params;
        lookUp = std::move(types);
    };
    // One handler serves both affair edits: the edit that was opened comes in as the argument, so
    // nothing here depends on which of the two it is.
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
    // Each handler refreshes only the other edit's text and starts no selection there, so the pair
    // cannot call each other in a loop.
    code->OnAfterSelectData = [name](TLookUpEdit*, bool) { name->UpdateText(); };
    name->OnAfterSelectData = [code](TLookUpEdit*, bool) { code->UpdateText(); };
}

void LoadDocumentCardDefaults(TDBExtForm* card, TIBDatabase* database, const TRegJournalWorkParams& journal,
                              const TDocumentCardLookUps& edits, const QString& typeCode, const QString& affairCode)
{
    // Both loads share one try: a database error on the type ends the attempt before the affair is
    // read. Errors of other kinds go on to the caller.
    try {
        loadDefault<TDocumentTypesLookUp>(card, database, journal, edits.Type, typeCode);
        loadDefault<TNomOfAffairssLookUp>(card, database, journal, edits.AffairCode, affairCode);
    } catch (const EIBError&) {
        // A default that cannot be read leaves its field for the user.
    }
}

QLabel* CardCaption(QWidget* parent, const QString& text, QWidget* buddy)
{
    return BuddyLabel(parent, text, buddy);
}

std::int32_t YearOf(TDateTime value)
{
    int year = 0, month = 0, day = 0;
    DecodeDate(value, year, month, day);
    return year;
}

// The bound itself is excluded: 1 passes, 0 and -3 are refused with the message. No upper bound is
// set here.
TIntegerLimits AboveZero(const QString& message)
{
    TIntegerLimits limits;
    limits.CheckMin = true;
    limits.MinValue = 0;
    limits.MinInclusive = false;
    limits.MinMessage = message;
    return limits;
}

// Blank text is handled before the integer check so that it gets the caller's message. The result
// is then set to 0 and does not keep an older number; value may be null when the caller wants only
// the verdict.
bool CheckAboveZeroEdit(QWidget* owner, QWidget* edit, const QString& formatPattern, int* value,
                        const QString& message)
{
    if (rz::controls::ControlText(edit).trimmed().isEmpty()) {
        if (value)
            *value = 0;
        ShowMessageBox(owner, message, MB_OK | MB_ICONERROR, edit);
        return false;
    }
    return CheckIntegerEdit(owner, edit, formatPattern, value, TAllowEmpty::No, nullptr, AboveZero(message));
}

TDocumentCardTop BuildDocumentCardTop(TDBExtForm* card, const char* pagesHint, const char* addinsHint)
{
    TDocumentCardTop top;
    // The panel belongs to the card and the entries are created on the panel, so Qt deletes them
    // with it. The structure returned only points at them.
    top.Panel = new QWidget(card);
    top.Panel->setObjectName(QStringLiteral("TopPanel"));
    top.Panel->setMinimumHeight(card->ScaleValue(113));
    auto* grid = new QGridLayout(top.Panel);
    grid->setContentsMargins(0, 0, 0, 0);
    top.Content = CardEntry<TLazyMemo>(top.Panel, "ContentMemo", "Стислий зміст документа");
    top.Content->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    top.Pages = CardEntry<TLazyEdit>(top.Panel, "PagesEdit", pagesHint);
    top.Pages->setFixedWidth(card->ScaleValue(60));
    top.Addins = CardEntry<TLazyEdit>(top.Panel, "AddinsEdit", addinsHint);
    top.Addins->setMaxLength(100);
    grid->addWidget(CardCaption(top.Panel, _strContent, top.Content), 0, 0, Qt::AlignTop);
    grid->addWidget(top.Content, 0, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(CardCaption(top.Panel, _strPages, top.Pages));
    row->addWidget(top.Pages);
    row->addWidget(CardCaption(top.Panel, _strAddins, top.Addins));
    // The stretch of 1 gives the attachments the width left over in the row, as the sheets' entry
    // is fixed at 60 scaled pixels.
    row->addWidget(top.Addins, 1);
    grid->addLayout(row, 1, 1);
    return top;
}

std::int32_t CountNumberTaken(TIBQuery* q, const QString& sql, std::int32_t id, const Variant& journal,
                              std::int32_t year, std::int32_t number)
{
    // The query may still be open from an earlier use, so it is closed before its statement is
    // replaced.
    q->Close();
    q->SetSQLText(sql);
    q->ParamByName(QStringLiteral("ID")).SetAsInteger(id);
    q->ParamByName(QStringLiteral("JOURNAL")).SetValue(journal);
    q->ParamByName(QStringLiteral("YEAR")).SetAsInteger(year);
    q->ParamByName(QStringLiteral("NUM")).SetAsInteger(number);
    q->Open();
    // Read while the query is open; 0 means that no other document was counted.
    const std::int32_t taken = q->FieldByName(QStringLiteral("RESULT")).AsInteger();
    q->Close();
    return taken;
}

bool AddClassificationAccepted(QWidget* card, std::int32_t mode, const QString& message, QWidget* edit,
                               const QString& question)
{
    if (mode == 3) {
        ShowMessageBox(card, message, MB_OK | MB_ICONERROR, edit);
        return false;
    }
    // Only an explicit Yes accepts in mode 2, and the second button is the default, so a hasty
    // Enter answers No. A mode such as 0 or 1 passes without a box.
    return mode != 2
           || ShowMessageBox(card, question.isEmpty() ? message + _strConfirmEnteredData.toString() : question,
                             MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, edit) == IDYES;
}

// The caller's execResult goes in as the user's choice and comes out as the outcome. It is set to
// 2 before any check can refuse, and back to 1 only at the very end. So if OK fails validation, 1
// becomes 2 and the card stays open; closing it by the title bar then takes the discard branch
// instead of counting as another OK.
bool CloseHoldingNumber(QWidget* card, std::int32_t& execResult, TFreeNumberReservation& number,
                        const std::function<void()>& release, const std::function<bool()>& validate,
                        const std::function<bool()>& storedAndChanged, std::int32_t& heldNumber,
                        std::int32_t& heldYear)
{
    if (execResult != 1) {
        execResult = 2;
        if (!ConfirmDiscardTyped(card))
            return false;
        // Released only after the user has agreed to discard; a refusal keeps the card open with
        // its number still held.
        release();
        return true;
    }
    execResult = 2;
    if (!validate())
        return false;
    if (storedAndChanged()) {
        const TChangesAnswer answer = AskChangesKept(card);
        if (answer == TChangesAnswer::Drop)
            release();
        // Drop releases the number and closes with result 2. An answer that is neither Keep nor
        // Drop leaves the card open and the number held. Only Keep goes on to the hand-over.
        if (answer != TChangesAnswer::Keep)
            return answer == TChangesAnswer::Drop;
    }
    // The number stays held until the register has committed the document that took it.
    heldNumber = number.Number();
    // Number and year are both copied out before Hold(0, 0) replaces what the reservation holds;
    // in the other order the register would not receive them.
    heldYear = number.Year();
    number.Hold(0, 0);
    execResult = 1;
    return true;
}

bool DocumentOriginalsAvailable(QWidget* card, TIBDatabase* database)
{
    // Only an exact match with version 1 counts as available; every other result of the check
    // shows the message.
    if (CheckProgramUnitVersion(database, QStringLiteral("ORIG2"), 1) == puvEqual)
        return true;
    ShowMessageBox(card, Asr::_msgModuleFunctionDontExists, MB_ICONWARNING);
    return false;
}

QString DocumentIndexOrNumber(TIBQuery* q, const QString& sql, std::int32_t id, std::int32_t number)
{
    q->Close();
    q->SetSQLText(sql);
    q->ParamByName(QStringLiteral("ID")).SetAsInteger(id);
    q->Open();
    // No row, a null and an empty text all end as an empty index, and the number is then shown
    // instead: 57 gives "57". An index of blanks is not trimmed and is returned as it is.
    const QString index = q->IsEmpty() ? QString() : VarToStrDef(q->Fields(0).Value(), QString());
    q->Close();
    return index.isEmpty() ? QString::number(number) : index;
}

} // namespace rz::lookups
