/*
 * Fills one description of the appeals' journal transfer and gives it to the shared transfer code.
 * A move passes it with the request to TransferToJournal, and a refusal code is turned into its
 * text by the same description, so both keep to one list of texts.
 */
#include "appeals/register/ComplaintsJournalTransfer.h"

#include "appeals/register/Crsr.h"
#include "lookups/Shsr.h"

const TJournalTransferDescription& ComplaintsJournalTransfer()
{
    // The lambda runs on the first call only; the object then lives until the program ends, so
    // callers may keep the returned reference.
    static const TJournalTransferDescription described = [] {
        TJournalTransferDescription d;
        d.View = QStringLiteral("RORADOZURO_VIEW");
        d.KeyField = QStringLiteral("COMPLAINT_ID");
        d.DateField = QStringLiteral("COMPLAINT_DATE");
        d.IndexField = QStringLiteral("COMPLAINT_INDEX");
        d.CheckProcedure = QStringLiteral("COMPL$CANCHANGECOMPLREGJOURNAL");
        d.MoveProcedure = QStringLiteral("COMPL$CHANGECOMPLREGJOURNAL");
        d.TargetJournalTypes = QStringLiteral("0");
        // Nine texts for the codes 1 to 9. The numbers in the names start at 4 and jump from 11 to
        // 16, so they are not the codes.
        d.RefusalTexts = {Shsr::_strChangeRegJournalEM4,  Shsr::_strChangeRegJournalEM5,  Crsr::_strChangeRegJournalEM6,
                          Shsr::_strChangeRegJournalEM7,  Shsr::_strChangeRegJournalEM8,  Shsr::_strChangeRegJournalEM9,
                          Crsr::_strChangeRegJournalEM10, Shsr::_strChangeRegJournalEM11, Shsr::_strChangeRegJournalEM16};
        d.ReadCode = 0xB000;
        d.ChangeCode = 0x1B001;
        d.SameJournalText = Crsr::_strComplaintEM5;
        d.QuestionText = Crsr::_strComplaintEM6;
        d.RenumberedText = Crsr::_strChangeRegJournalMovedRenumbered;
        d.RenumberedIcon = MB_ICONWARNING;
        d.ReportCaption = Crsr::_strComplaintEM7;
        return d;
    }();
    return described;
}

TJournalTransferOutcome ChangeRegJournal(const TJournalTransferRequest& request)
{
    return TransferToJournal(ComplaintsJournalTransfer(), request);
}

QString ChangeRegJournalRefusal(int code)
{
    return ComplaintsJournalTransfer().Refusal(code);
}
