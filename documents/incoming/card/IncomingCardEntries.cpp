/*
 * Gives the entries of the incoming card their behaviour: checks when the user moves on, keys and
 * double clicks that open a search, and the directories behind the look-up edits. The constructor
 * ties the checks and the event filter, while Wire adds the handlers for choices and directories
 * and needs the document data to exist already. Handlers write what they read straight into the
 * data shared with the card's full checks, which repeat these tests and add those that need the
 * database.
 */
#include "documents/incoming/card/IncomingCardEntries.h"

#include "appeals/card/ComplaintCardStatements.h"
#include "documents/incoming/card/Idcsr.h"
#include "documents/incoming/card/IncomingCardPages.h"
#include "documents/incoming/card/IncomingDocEditorForm.h"
#include "filters/CategoryItemsHandbook.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/DocumentCardParts.h"
#include "lookups/PersonalizedListLookUps.h"
#include "platform/SysUtils.h"
#include "shell/Appealrecords.h"
#include "shell/Documentrecords.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include <functional>

using namespace Idcsr;

namespace {

// These kinds choose which handbook OpenCategoryItemsHandbook shows; the officials' kind serves
// both the addressee and the first official.
constexpr std::int32_t kOfficialsKind = 1;
constexpr std::int32_t kCorrespondentsKind = 6;
constexpr std::int32_t kDocumentTypesKind = 7;
constexpr std::int32_t kNomenclatureKind = 8;

bool isCtrlEnter(QEvent* event)
{
    // The type is tested before the cast, since only a key event may be treated as a QKeyEvent.
    // Both the main Enter and the one on the keypad count, and further modifiers besides Ctrl do
    // no harm.
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers().testFlag(Qt::ControlModifier);
}

} // namespace

// The card is the QObject parent, so Qt deletes this object along with it. The edits must exist by
// now, but the document data need not: the checks fetch them only when they run.
TIncomingCardEntries::TIncomingCardEntries(TIncomingDocEditorForm& card) : QObject(&card), card_(card)
{
    // Only digits can be typed into the number, the pages and the sheet number.
    for (TLazyEdit* e : {card.DocNumberEdit, card.PagesEdit, card.PageNumEdit})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    // Only these three edits are watched; eventFilter relies on this when it casts the watched
    // object.
    for (QObject* e : {static_cast<QObject*>(card.DocNumberEdit), static_cast<QObject*>(card.CorrespondentEdit),
                       static_cast<QObject*>(card.DirectToEdit)})
        e->installEventFilter(this);
    wireChecks();
}

// Call it once the card has its document data: the reference taken here is kept by a handler, so
// the data object must not be replaced afterwards.
void TIncomingCardEntries::Wire()
{
    wireDirectories();
    TIncomingDocEditorForm& c = card_;
    TIncomingDocData& d = *c.card_;
    c.FirstOfficialEdit->OnAfterSelectData = [this, &c](TLookUpEdit*, bool changed) {
        // Choosing the same official again leaves the recorded transfer time alone.
        if (!changed)
            return;
        TIncomingDocData& doc = *c.card_;
        TDateTime now = 0;
        // The time comes from the server, not from the workstation. If it cannot be read, the
        // dates stay as they were.
        if (!c.ReadServerTime(now))
            return;
        // The creation time keeps its full value even where only days are counted; the transfer
        // check measures its allowed window from it.
        doc.FIRST_OFFICIAL_CREATION_DATE = now;
        const bool onLine = doc.RegJournalParams.UseOnLineAccounting();
        // For a server time of 45000.75, which is 18:00, on-line accounting stores 45000.75 and
        // shows both parts. Otherwise 45000 is stored and only the date is shown.
        const TDateTime value = onLine ? now : Trunc(now);
        doc.FIRST_OFFICIAL_DATE = value;
        if (Trunc(value) != 0)
            c.FirstOfficialDateEdit->setText(DateToStr(value));
        // Under on-line accounting the time is shown even at exactly midnight, where the fraction
        // is zero, because an empty time would be refused there.
        if (Frac(value) != 0 || onLine)
            c.FirstOfficialTimeEdit->setText(TimeToStr(value));
    };
    // A chosen case skips its name on the way on.
    c.NomenclatureCodeEdit->OnGetNextControl = [&c, &d](QObject*, QWidget*& next) {
        if (d.NOMENCLATURE_ID.Key.IsEmptyOrNull())
            return;
        // The classifier comes next only if the journal uses it; with mode 0 the focus goes on to
        // the way of receipt.
        next = d.RegJournalParams.GetAddDocClassifyMode() != 0 ? static_cast<QWidget*>(c.AddClassifyEdit)
                                                               : static_cast<QWidget*>(c.ObtainTypeEdit);
    };
    c.CorrespondentEdit->OnCanSetNextControl = [this, &c](QObject*, bool& canSet) {
        canSet = !c.CorrespondentEdit->text().trimmed().isEmpty();
        // An empty correspondent always holds the focus, but the message is left out once after a
        // search, whether the search was cancelled or not. The flag is cleared on each call, so
        // the next attempt speaks again.
        if (!canSet && !suppressCorrespondentMessage_)
            ShowMessageBox(&c, _strIncomingDocEM5, MB_OK | MB_ICONERROR, c.CorrespondentEdit);
        suppressCorrespondentMessage_ = false;
    };
}

// ---- Checks on Enter -----------------------------------------------------------------------------

void TIncomingCardEntries::wireChecks()
{
    TIncomingDocEditorForm& c = card_;
    // The data are fetched anew at each call, which is why these checks can be bound before the
    // card has any.
    const auto doc = [&c]() -> TIncomingDocData& { return *c.card_; };
    const auto onLine = [doc] { return doc().RegJournalParams.UseOnLineAccounting(); };
    // A time may be missing if the journal counts whole days or if there is no date for it to
    // belong to.
    const auto emptyTime = [onLine](TDateTime date) {
        return !onLine() || Trunc(date) == 0 ? TAllowEmpty::Yes : TAllowEmpty::No;
    };
    const auto refuse = [&c](const ResourceString& message, QWidget* focus) {
        ShowMessageBox(&c, message, MB_OK | MB_ICONERROR, focus);
        return false;
    };
    // The check's answer decides whether the focus may leave the edit. The helper lambdas are
    // captured by value in the checks, because the locals of this method are gone when the
    // handlers run.
    const auto bind = [](TLazyEdit* edit, std::function<bool()> check) {
        edit->OnCanSetNextControl = [check = std::move(check)](QObject*, bool& canSet) { canSet = check(); };
    };
    bind(c.DocDateEdit, [&c, doc] {
        return c.DocDateEdit->isReadOnly()
            || CheckDateEdit(&c, c.DocDateEdit, &doc().INCOMING_DOC_DATE, TAllowEmpty::No, nullptr, TClearTime::No);
    });
    // The date edit's read-only state governs the time too, as both are parts of one value.
    bind(c.DocTimeEdit, [&c, doc, onLine] {
        return c.DocDateEdit->isReadOnly()
            || CheckTimeEdit(&c, c.DocTimeEdit, &doc().INCOMING_DOC_DATE, onLine() ? TAllowEmpty::No : TAllowEmpty::Yes,
                             nullptr, TClearDate::No);
    });
    // Only the form of the number is tested here; whether it is free in the year is asked in the
    // registration check.
    bind(c.DocNumberEdit, [&c, doc] {
        return c.DocNumberEdit->isReadOnly()
            || CheckIntegerEdit(&c, c.DocNumberEdit, QStringLiteral("%u"), &doc().INCOMING_DOC_NUM, TAllowEmpty::No, nullptr,
                                rz::lookups::AboveZero(_strIncomingDocEM1));
    });
    bind(c.OutgoingDateEdit, [&c, doc] {
        return CheckDateEdit(&c, c.OutgoingDateEdit, &doc().OBTAIN_WAY_ID.CORR_DOC_DATE, TAllowEmpty::Yes, nullptr,
                             TClearTime::Yes);
    });
    bind(c.PagesEdit, [&c, doc] {
        return CheckIntegerEdit(&c, c.PagesEdit, QString(), &doc().PAGES_COUNT, TAllowEmpty::No, nullptr,
                                rz::lookups::AboveZero(_strIncomingDocEM9));
    });
    // Used by both the date and the time of closing, as a change to either can put the closing
    // before the transfer.
    const auto closedAfterTransfer = [&c, doc, refuse] {
        const TIncomingDocData& d = doc();
        return !d.RegJournalParams.DateLater(d.FIRST_OFFICIAL_DATE, d.CLOSE_DATE) || refuse(_strIncomingDocEM13, c.CloseDateEdit);
    };
    bind(c.CloseDateEdit, [&c, doc, closedAfterTransfer] {
        return CheckDateEdit(&c, c.CloseDateEdit, &doc().CLOSE_DATE, TAllowEmpty::No, nullptr, TClearTime::No)
            && closedAfterTransfer();
    });
    bind(c.CloseTimeEdit, [&c, doc, onLine, closedAfterTransfer] {
        return CheckTimeEdit(&c, c.CloseTimeEdit, &doc().CLOSE_DATE, onLine() ? TAllowEmpty::No : TAllowEmpty::Yes, nullptr,
                             TClearDate::No)
            && closedAfterTransfer();
    });
    bind(c.OutgoingDocDateEdit, [&c, doc, refuse] {
        TIncomingDocData& d = doc();
        if (!CheckDateEdit(&c, c.OutgoingDocDateEdit, &d.OUTGOING_DOC_DATE, TAllowEmpty::Yes, nullptr, TClearTime::Yes))
            return false;
        return Trunc(d.OUTGOING_DOC_DATE) == 0 || d.INCOMING_DOC_DATE <= d.OUTGOING_DOC_DATE
            || refuse(_strIncomingDocEM15, nullptr);
    });
    // An empty number is held back only when a date is already entered. A number without a date is
    // left to the closing check, since the user may still go and fill in the date.
    bind(c.OutgoingDocNumEdit, [&c, doc, refuse] {
        return !c.OutgoingDocNumEdit->text().trimmed().isEmpty() || Trunc(doc().OUTGOING_DOC_DATE) == 0
            || refuse(_strIncomingDocEM16, nullptr);
    });
    // The term is judged only after the date has been read, so an unreadable entry gives one
    // message and not two.
    bind(c.DesiredExecuteDateEdit, [&c, doc] {
        return CheckDateEdit(&c, c.DesiredExecuteDateEdit, &doc().DESIRED_CONSIDERATION_DATE, TAllowEmpty::Yes, nullptr,
                             TClearTime::No)
            && c.CheckDesiredDateTerm();
    });
    bind(c.DesiredExecuteTimeEdit, [&c, doc, emptyTime] {
        TIncomingDocData& d = doc();
        return CheckTimeEdit(&c, c.DesiredExecuteTimeEdit, &d.DESIRED_CONSIDERATION_DATE,
                             emptyTime(d.DESIRED_CONSIDERATION_DATE), nullptr, TClearDate::No)
            && c.CheckDesiredDateTerm();
    });
    // Reads the entry only; the window around the choice of the official and the order of the
    // dates are left to the transfer check.
    bind(c.FirstOfficialDateEdit, [&c, doc] {
        return c.FirstOfficialDateEdit->isReadOnly()
            || CheckDateEdit(&c, c.FirstOfficialDateEdit, &doc().FIRST_OFFICIAL_DATE, TAllowEmpty::Yes, nullptr,
                             TClearTime::No);
    });
    bind(c.FirstOfficialTimeEdit, [&c, doc, emptyTime] {
        TIncomingDocData& d = doc();
        return c.FirstOfficialDateEdit->isReadOnly()
            || CheckTimeEdit(&c, c.FirstOfficialTimeEdit, &d.FIRST_OFFICIAL_DATE, emptyTime(d.FIRST_OFFICIAL_DATE), nullptr,
                             TClearDate::No);
    });
}

// Ctrl+Enter in the number of a new document: a free number of the registration year, unless
// the date does not read.
bool TIncomingCardEntries::reserveNumber()
{
    TIncomingDocEditorForm& c = card_;
    TIncomingDocData& d = *c.card_;
    // The date is read first because the free number belongs to its year; an entry that does not
    // read gets the focus back.
    if (!CheckDateEdit(&c, c.DocDateEdit, &d.INCOMING_DOC_DATE, TAllowEmpty::No, nullptr, TClearTime::No)) {
        c.DocDateEdit->setFocus();
        return false;
    }
    const std::int32_t number = c.TakeFreeIncomingNumber(ComplaintCardStatements::YearOf(d.INCOMING_DOC_DATE));
    // -1 means that no number was obtained, and the edit keeps its text.
    if (number == -1)
        return false;
    // The cast shows the value as unsigned, matching the "%u" with which the entry is read: a
    // stored -2 would appear as 4294967294.
    c.DocNumberEdit->setText(QString::number(std::uint32_t(number)));
    return true;
}

// True swallows the event and false lets the edit handle it. Ctrl+Enter in the number works only
// for a document without an identifier and an editable number, so an existing number is not
// replaced this way.
bool TIncomingCardEntries::eventFilter(QObject* watched, QEvent* event)
{
    TIncomingDocEditorForm& c = card_;
    if (watched == c.DocNumberEdit && isCtrlEnter(event) && !c.card_->HasId() && !c.DocNumberEdit->isReadOnly()) {
        // A reserved number goes on through the number's own check, as Enter does.
        if (!reserveNumber())
            return true;
        return false;
    }
    const bool byHandbook = c.card_->RegJournalParams.GetIncCorrByHandbook();
    const bool addresseeByHandbook = c.card_->RegJournalParams.GetAddresseeByHandbook();
    // The free search applies only while the journal accepts typed text and the edit is not
    // read-only; otherwise the event goes on untouched. The cast is sound because only the two
    // look-up edits are passed in.
    const auto freeText = [&](QObject* edit, bool handbook) {
        return watched == edit && !handbook && !static_cast<TLookUpEdit*>(edit)->isReadOnly();
    };
    // At most one of the two passes does anything, since the watched object is one edit.
    for (const bool correspondent : {true, false}) {
        if (!freeText(correspondent ? static_cast<QObject*>(c.CorrespondentEdit) : static_cast<QObject*>(c.DirectToEdit),
                      correspondent ? byHandbook : addresseeByHandbook))
            continue;
        TLookUpEdit* edit = correspondent ? c.CorrespondentEdit : c.DirectToEdit;
        // A double click searches with the wildcard alone, ignoring the typed text, and moves on
        // after a choice. Ctrl+Enter searches by what is typed and stays in the edit.
        if (event->type() == QEvent::MouseButtonDblClick) {
            correspondent ? pickCorrespondent(QString(GetLikeWildcard()), true)
                          : pickAddressee(QString(GetLikeWildcard()), true);
            return true;
        }
        if (isCtrlEnter(event)) {
            correspondent ? pickCorrespondent(edit->text(), false) : pickAddressee(edit->text(), false);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---- Handbooks ------------------------------------------------------------------------------------

bool TIncomingCardEntries::pickCorrespondent(const QString& searchText, bool moveOn)
{
    TIncomingDocEditorForm& c = card_;
    TVariantLookUpData& data = c.card_->OBTAIN_WAY_ID.CORR_ID;
    // The key is copied before the search, because the dialog works on the same data and the old
    // key is needed afterwards to see a change.
    const Variant key = data.Key;
    const QString text = c.CorrespondentEdit->text();
    TLookUpRequest request;
    request.Data = &data;
    request.TextIndex = 0;
    request.SearchText = searchText;
    bool picked = false;
    RunUserAction(&c, [&] { picked = TCorrespondentsLookUp(&c, c.Database, request).Execute(false); });
    // Set after a cancelled search as well, so that a user who has just closed the dialog is not
    // told at once that the correspondent is missing.
    suppressCorrespondentMessage_ = true;
    if (!picked) {
        // A cancelled search puts back the text that stood before it.
        c.CorrespondentEdit->setText(text);
        return false;
    }
    c.CorrespondentEdit->setText(VarToStrDef(data.GetValue(1), QString()));
    // The address is replaced only when another correspondent was picked, so an address corrected
    // by hand survives picking the same one again.
    if (data.Key != key) {
        c.ObtainWayChanged = true;
        ShowTextWhole(c.AddressEdit, VarToStrDef(data.GetValue(2), QString()), kIncomingAddressLength);
    }
    if (moveOn)
        c.CorrespondentEdit->GoToNextControl();
    return true;
}

// Works like the search for a correspondent, but without a dependent entry to refill: the edit
// just takes its text from the data.
bool TIncomingCardEntries::pickAddressee(const QString& searchText, bool moveOn)
{
    TIncomingDocEditorForm& c = card_;
    TVariantLookUpData& data = c.card_->DIRECT_TO_ID;
    const QString text = c.DirectToEdit->text();
    TLookUpRequest request;
    request.Data = &data;
    request.TextIndex = 0;
    request.SearchText = searchText;
    bool picked = false;
    RunUserAction(&c, [&] {
        TOfficialsLookUp officials(&c, c.Database, request);
        // The journal's parameters must be in the dialog before Execute, which is the call that
        // runs the search.
        officials.RegJournalParams = c.card_->RegJournalParams;
        picked = officials.Execute(false);
    });
    if (!picked) {
        c.DirectToEdit->setText(text);
        return false;
    }
    c.DirectToEdit->UpdateText();
    if (moveOn)
        c.DirectToEdit->GoToNextControl();
    return true;
}

// Ties each look-up edit to the directory behind it. The handlers keep the form by reference and
// the kind or window code by value, since they outlive this method.
void TIncomingCardEntries::wireDirectories()
{
    TIncomingDocEditorForm& c = card_;
    const auto category = [&c](std::int32_t kind) {
        return [&c, kind](TLookUpEditData* data) {
            // Without data the handbook opens with an empty key, so no item is named to it.
            OpenCategoryItemsHandbook(&c, kind, data ? data->Key : Variant());
        };
    };
    c.DocTypeEdit->OnLookUpDirectory = category(kDocumentTypesKind);
    c.NomenclatureCodeEdit->OnLookUpDirectory = category(kNomenclatureKind);
    c.NomenclatureNameEdit->OnLookUpDirectory = category(kNomenclatureKind);
    c.CorrespondentEdit->OnLookUpDirectory = category(kCorrespondentsKind);
    c.DirectToEdit->OnLookUpDirectory = category(kOfficialsKind);
    c.FirstOfficialEdit->OnLookUpDirectory = category(kOfficialsKind);
    const auto list = [&c](TWindowCode code) -> TLookUpDirectoryEvent {
        // The test is made once, at wiring, so the windows must be registered before that. For an
        // unregistered one the edit gets an empty handler.
        if (!IsWindowRegistered(code))
            return {};
        return [&c, code](TLookUpEditData* data) {
            // The filter carries only the key of the current choice and lives just for this call.
            TDBFormFilter filter(nullptr, false);
            if (data)
                filter.Key = data->Key;
            OpenWindowByCode(code, &c, true, &filter, nullptr, nullptr, false);
        };
    };
    c.ObtainTypeEdit->OnLookUpDirectory = list(wcObtainingTypes);
    c.AddClassifyEdit->OnLookUpDirectory = list(wcAddIncomingDocClassify);
}
