/*
 * Describes the dispositive documents to the general code that moves documents between journals
 * and prints them. There is no logic here, only names, codes and SQL texts, which must agree with
 * the database and with the names used by the register's query. The transfer description is built
 * once and shared, while the report description is made anew at each call.
 */
#include "documents/dispositive/DispositiveRegisterParts.h"

#include "lookups/Shsr.h"

const TJournalTransferDescription& DispositiveJournalTransfer()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const TJournalTransferDescription described = [] {
        TJournalTransferDescription d;
        d.View = QStringLiteral("DISPOSITIVE_DOCUMENTS_VIEW");
        d.KeyField = QStringLiteral("DISPOSITIVE_DOC_ID");
        d.DateField = QStringLiteral("DISPOSITIVE_DOC_DATE");
        d.IndexField = QStringLiteral("DISPOSITIVE_DOC_INDEX");
        d.CheckProcedure = QStringLiteral("WF$CANCHANGEDISPREGJOURNAL");
        d.MoveProcedure = QStringLiteral("WF$CHANGEDISPOSITIVEREGJOURNAL");
        d.TargetJournalTypes = QStringLiteral("3");
        // The order does not follow the numbers in the names (7 and 8 stand third and fourth), so
        // the list must not be sorted.
        d.RefusalTexts = {Shsr::_strChangeRegJournalEM12, Shsr::_strChangeRegJournalEM13, Shsr::_strChangeRegJournalEM7,
                          Shsr::_strChangeRegJournalEM8,  Shsr::_strChangeRegJournalEM14, Shsr::_strChangeRegJournalEM15,
                          Shsr::_strChangeRegJournalEM18, Shsr::_strChangeRegJournalEM19};
        d.ReadCode = 0xB01C;
        d.ChangeCode = 0x1B01D;
        SetDocumentTransferTexts(d);
        // Set after the general texts, so this value holds whatever that call writes.
        d.RenumberedNumberAlone = true;
        return d;
    }();
    return described;
}

TDocumentRegisterReports DispositiveRegisterReports()
{
    TDocumentRegisterReports r;
    r.WindowCode = 0xB01C;
    r.JournalsCheckCode = 0x1B019;
    r.PagesCode = 0x1B020;
    // NumberOrder already carries this alias, while IdField and DateField are given without it.
    r.Alias = QStringLiteral("D");
    r.IdField = QStringLiteral("DISPOSITIVE_DOC_ID");
    r.DateField = QStringLiteral("DISPOSITIVE_DOC_DATE");
    r.NumberOrder = QStringLiteral("D.DISPOSITIVE_DOC_NUM");
    r.InfoCode = QStringLiteral("DDCINFOREP");
    r.InfoSql = QStringLiteral("SELECT * FROM WF$GETDISPOSITIVEDOCINFOREPORT(:DISPOSITIVE_DOC_ID)");
    // The detail query takes the same parameter as the main one, named after IdField.
    r.InfoDetails = {{QStringLiteral("ListservData"),
                      QStringLiteral("SELECT * FROM WF$GETDISPOSITIVELISTSERVREPORT(:DISPOSITIVE_DOC_ID)")}};
    r.RegistryCode = QStringLiteral("DDCREGREP");
    r.RegistryView = QStringLiteral("DISPOSITIVE_DOCS_PRINT_VIEW");
    // The document's id is the second argument and the first stays NULL, as in the register's
    // query.
    r.SignaturesSql =
        QStringLiteral("SELECT SIGNATURES_LIST FROM WF$GETDOCUMENTSIGNATURESLIST(NULL,:DOCUMENTID,:FILTER,:MAXITEMS,:NAMEFORMAT)");
    r.MailingListSql = QStringLiteral("SELECT MAILING_LIST FROM WF$GETDISPOSITIVEDOCEXECLIST(:DOCUMENTID)");
    return r;
}
