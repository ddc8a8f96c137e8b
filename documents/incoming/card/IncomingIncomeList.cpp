/*
 * Takes the obtaining way from the card's main page to the database, through a further window and
 * back to the page. Run drives it: the page's checks come first, then storeWay, then the window,
 * and showWay last. All steps share the card's TObtainingWayData, and the window gets pointers to
 * it, so its changes need no copying back. storeWay uses the card's work query.
 */
#include "documents/incoming/card/IncomingIncomeList.h"

#include "documents/incoming/card/IncomingCardStatements.h"
#include "documents/incoming/card/IncomingCardPages.h"
#include "documents/incoming/card/IncomingDocEditorForm.h"
#include "filters/Localfilters.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "shell/Appealrecords.h"
#include "shell/Documentrecords.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

#include <QTabWidget>

using namespace IncomingCardStatements;

bool TIncomingIncomeList::storeWay(TIncomingDocEditorForm& card)
{
    TIncomingDocData& d = card.CardData();
    TObtainingWayData& w = d.OBTAIN_WAY_ID;
    const bool byHandbook = d.RegJournalParams.GetIncCorrByHandbook();
    // A picked correspondent is always enough. Without one, a typed name counts only when the
    // journal does not insist on the handbook, and a name of spaces alone trims to empty and
    // counts as none.
    const bool hasKey = !w.CORR_ID.Key.IsEmptyOrNull();
    const QString name = card.CorrespondentEdit->text().trimmed();
    if (!hasKey && (byHandbook || name.isEmpty()))
        return true;
    TDateTime date = 0;
    if (!CheckDateEdit(&card, card.OutgoingDateEdit, &date, TAllowEmpty::Yes, nullptr, TClearTime::Yes, nullptr,
                       TSilent::Yes))
        return true;
    w.CORR_DOC_DATE = date;
    if (!hasKey)
        w.CORR_ID.SetValue(1, Variant(name));
    w.CORR_DOC_NUM = card.OutgoingNumEdit->text().trimmed();
    // The comparison is strict, so a letter dated the 12th and registered on the 10th stays
    // unstored, while equal values pass.
    if (Trunc(w.CORR_DOC_DATE) != 0 && w.CORR_DOC_DATE > d.INCOMING_DOC_DATE)
        return true;
    // A number needs a date, but a date without a number goes on to be stored.
    if (!w.CORR_DOC_NUM.isEmpty() && Trunc(w.CORR_DOC_DATE) == 0)
        return true;
    w.CORR_ADDRESS = card.AddressEdit->text().trimmed();
    w.ADD_OBTAIN_INFO = card.AddInfoEdit->text().trimmed();
    TIBQuery* q = card.WorkQuery()->Query();
    try {
        q->Close();
        // The key decides the statement: a way that has one is updated, one without is inserted.
        const bool stored = !w.Id.IsEmptyOrNull();
        const std::int32_t statement = stored ? kUpdateWay : kInsertWay;
        q->SetSQLText(Text(statement));
        SetParams(q, statement, d);
        if (stored) {
            q->ExecSQL();
        } else {
            // The insert is opened like a select because it returns the new key. Kept in w.Id,
            // that key makes the next store an update.
            q->Open();
            w.Id = q->FieldByName(QStringLiteral("OBTAIN_WAY_ID")).AsVariant();
            q->Close();
        }
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(card.LocalDataModule, e, kAddContext, &card, {}, true);
        return false;
    }
    return true;
}

void TIncomingIncomeList::showWay(TIncomingDocEditorForm& card)
{
    const TIncomingDocData& d = card.CardData();
    const TObtainingWayData& w = d.OBTAIN_WAY_ID;
    const_cast<TVariantLookUpData&>(w.CORR_ID).UpdateEditors(nullptr);
    // A typed name has no key behind it, so it is put into the edit directly from value 1, where
    // storeWay placed it.
    if (!d.RegJournalParams.GetIncCorrByHandbook() && w.CORR_ID.Key.IsEmptyOrNull())
        card.CorrespondentEdit->setText(VarToStrDef(w.CORR_ID.GetValue(1), QString()));
    if (Trunc(w.CORR_DOC_DATE) != 0)
        card.OutgoingDateEdit->setText(DateToStr(w.CORR_DOC_DATE));
    card.OutgoingNumEdit->setText(w.CORR_DOC_NUM);
    ShowTextWhole(card.AddressEdit, w.CORR_ADDRESS, kIncomingAddressLength);
    ShowTextWhole(card.AddInfoEdit, w.ADD_OBTAIN_INFO, kIncomingAddInfoLength);
}

void TIncomingIncomeList::Run(TIncomingDocEditorForm& card)
{
    // Step 2 inserts a new document, so the ways have a document to refer to.
    if (card.PageControl->currentIndex() != 0 || !card.ValidateCardData(1, 2))
        return;
    if (card.ObtainWayChanged && !storeWay(card))
        return;
    TIncomingDocData& d = card.CardData();
    const std::uint32_t rights = card.DocAccessRights();
    TObtainingWaysFilter filter;
    filter.IncomingDocRecord = &d;
    filter.CorrespondentPick = &d.OBTAIN_WAY_ID;
    // The ways are changed as the registration date is: not when it is read-only.
    filter.CardReadOnly = card.DocDateEdit->isReadOnly();
    // Either bit of 0x6 is enough. Rights of 0x20 alone make this true although the card itself is
    // not read-only.
    filter.RightsReadOnly = !(rights & 0x6u);
    filter.CardViewOnly = card.ReadOnly();
    d.OBTAIN_WAY_ID.CORR_ID.SetValue(5, Variant(d.RegJournalParams.GetIncCorrByHandbook()));
    OpenWindowByCode(wcObtainWaysAndExtTasksEditor, &card, true, &filter, card.LocalDataModule->GetTransaction(), nullptr,
                     false);
    if (filter.Modified)
        d.Changed = true;
    showWay(card);
    // The window and the store before it left the way as the database holds it.
    card.keepStoredWay();
    // Cleared only here, so after a failed store the next run tries again.
    card.ObtainWayChanged = false;
}
