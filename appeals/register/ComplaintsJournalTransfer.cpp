#include "appeals/register/ComplaintsJournalTransfer.h"

#include "appeals/register/Crsr.h"

const TJournalTransferDescription& ComplaintsJournalTransfer()
{
    static const TJournalTransferDescription described = [] {
        TJournalTransferDescription d;
        d.View = QStringLiteral("RORADOZURO_VIEW");
        d.KeyField = QStringLiteral("COMPLAINT_ID");
        d.DateField = QStringLiteral("COMPLAINT_DATE");
        d.IndexField = QStringLiteral("COMPLAINT_INDEX");
        d.CheckProcedure = QStringLiteral("COMPL$CANCHANGECOMPLREGJOURNAL");
        d.MoveProcedure = QStringLiteral("COMPL$CHANGECOMPLREGJOURNAL");
        d.TargetJournalTypes = QStringLiteral("0");
        d.RefusalTexts = {Crsr::_strChangeRegJournalEM4,  Crsr::_strChangeRegJournalEM5,  Crsr::_strChangeRegJournalEM6,
                          Crsr::_strChangeRegJournalEM7,  Crsr::_strChangeRegJournalEM8,  Crsr::_strChangeRegJournalEM9,
                          Crsr::_strChangeRegJournalEM10, Crsr::_strChangeRegJournalEM11, Crsr::_strChangeRegJournalEM16};
        d.ReadCode = 0xB000;
        d.ChangeCode = 0x1B001;
        d.SameJournalText = Crsr::_strComplaintEM5;
        d.QuestionText = Crsr::_strComplaintEM6;
        d.RenumberedText = Crsr::_strChangeRegJournalMovedRenumbered;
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
