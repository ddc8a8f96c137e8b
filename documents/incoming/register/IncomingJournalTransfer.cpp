/*
 * Fills one constant description of the incoming register's view, fields, procedures and texts,
 * from which the shared journal transfer works.
 */
#include "documents/incoming/register/IncomingJournalTransfer.h"

#include "lookups/Shsr.h"

const TJournalTransferDescription& IncomingJournalTransfer()
{
    // The lambda runs at the first call only; later calls return a reference to the same object,
    // which lasts until the program ends.
    static const TJournalTransferDescription described = [] {
        TJournalTransferDescription d;
        d.View = QStringLiteral("INCOMING_DOCUMENTS_VIEW");
        d.KeyField = QStringLiteral("INCOMING_DOC_ID");
        d.DateField = QStringLiteral("INCOMING_DOC_DATE");
        d.IndexField = QStringLiteral("INCOMING_DOC_INDEX");
        d.CheckProcedure = QStringLiteral("WF$CANCHANGEINCOMEINGREGJOURNAL");
        d.MoveProcedure = QStringLiteral("WF$CHANGEINCOMEINGREGJOURNAL");
        d.TargetJournalTypes = QStringLiteral("1");
        // The texts do not follow the numbers in their names, 11 coming last, so sorting them
        // would move a text to another position.
        d.RefusalTexts = {Shsr::_strChangeRegJournalEM4,  Shsr::_strChangeRegJournalEM5,  Shsr::_strChangeRegJournalEM12,
                          Shsr::_strChangeRegJournalEM13, Shsr::_strChangeRegJournalEM7,  Shsr::_strChangeRegJournalEM8,
                          Shsr::_strChangeRegJournalEM9,  Shsr::_strChangeRegJournalEM14, Shsr::_strChangeRegJournalEM15,
                          Shsr::_strChangeRegJournalEM16, Shsr::_strChangeRegJournalEM11};
        d.ReadCode = 0xB014;
        d.ChangeCode = 0x1B015;
        SetDocumentTransferTexts(d);
        return d;
    }();
    return described;
}
