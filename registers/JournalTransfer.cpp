/*
 * Moves the chosen documents of a register into another registration journal, one committed step
 * per document. TransferToJournal settles the target and the user's consent, counts the documents
 * outside the target and reads them into the request's write query. It then hands that open list
 * to a TTransferRun, which judges and moves each row on a second transaction of its own. Both
 * write into one TJournalTransferOutcome: Count must be set before the run, since it decides
 * between message boxes and report lines. Errors are told where they are caught, and what travels
 * upwards is a plain false or -1.
 */
#include "registers/JournalTransfer.h"

#include "framework/forms/DBExtForm.h"
#include "framework/forms/Dbprogressbardirect.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "lookups/CommonListLookUps.h"
#include "registers/DocumentIdList.h"
#include "lookups/Shsr.h"
#include "shell/Lookupresultdata.h"
#include "shell/Messageeditor.h"
#include "platform/ResourceString.h"

#include <memory>

namespace {

#define RS(text) ResourceString("JournalTransfer", text)
const ResourceString _strRefused = RS("Зміна реєстраційного журналу неможлива: %1.");
const ResourceString _strReportLine = RS("Журнал %1, документ %2 від %3: %4.");
const ResourceString _strLocked = RS("документ редагує інший користувач");
const ResourceString _strUnknownCode = RS("база даних відмовила в перенесенні з кодом %1, для якого немає пояснення");
const ResourceString _strNewNumber = RS("реєстраційний номер документа у цільовому реєстраційному журналі змінено на %1");
#undef RS

// The workers' transaction: read committed, and never waiting on a row another transaction
// holds, so that an appeal open in a card is refused at once instead of freezing the window.
const QStringList& workerParams()
{
    // The list is static because callers get a reference to it. With nowait a locked row raises an
    // error at once, which failed() words as a document another user is editing.
    static const QStringList params{QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                                    QStringLiteral("nowait")};
    return params;
}

bool pickJournal(const TJournalTransferDescription& described, const TJournalTransferRequest& request,
                 TTextLUData& target)
{
    TLookUpRequest lookUpRequest;
    lookUpRequest.AlwaysShowForm = true;
    lookUpRequest.Data = &target;
    lookUpRequest.TextIndex = 0;
    lookUpRequest.SearchText = QStringLiteral("%");
    // The owner comes as a plain widget; the cast yields null when it is not a TDBExtForm. The
    // choice comes back through the request's Data pointer, which is the caller's target.
    TRegJournalsLookUp lookUp(qobject_cast<TDBExtForm*>(request.Owner), request.Database, lookUpRequest,
                              described.TargetJournalTypes);
    lookUp.FormCaption = Shsr::_strRegJournalSelect;
    return lookUp.Execute(true);
}

void showReportWindow(QWidget* owner, const QString& caption, const QString& text)
{
    TRichTextEditorData data;
    data.Caption = caption;
    data.ReadOnly = true;
    data.IconIndex = 39;
    data.CancelButtonAction = meaClose;
    data.CommitButtonAction = meaNone;
    data.SetText(text);
    ShowMessageEditor(owner, &data);
}

// The bar is shared by the whole program, so its position is put back to zero for the next user as
// well as hidden.
void hideProgress()
{
    GlobalProgressBar.SetVisible(false);
    GlobalProgressBar.SetPosition(0);
}

// The run of one transfer over the chosen documents.
class TTransferRun {
public:
    // Keeps references, no copies: the description, request, target and outcome must outlive the
    // run.
    TTransferRun(const TJournalTransferDescription& described, const TJournalTransferRequest& request,
                 const TTextLUData& target, TJournalTransferOutcome& outcome)
        : described_(described), request_(request), target_(target), outcome_(outcome)
    {
    }

    // False when the transfer was aborted (the error handled already).
    bool run(TIBQuery& list)
    {
        // A transaction apart from the list's, so that committing or rolling back one document
        // leaves the list open for the next.
        TIBTransaction workers(request_.Database);
        workers.Params() = workerParams();
        TIBQuery check(request_.Database, &workers);
        check.SetSQLText(procedureCall(described_.CheckProcedure));
        TIBQuery change(request_.Database, &workers);
        change.SetSQLText(procedureCall(described_.MoveProcedure));
        int position = 0;
        try {
            for (list.First(); !list.Eof(); list.Next()) {
                const int id = list.FieldByName(described_.KeyField).AsInteger();
                // Three results: below zero the run is over, zero goes on to the move, above zero
                // the document was refused and told already, so the loop passes to the next.
                const int code = judge(check, workers, id, list);
                if (code < 0)
                    return false;
                if (code == 0 && !move(change, workers, id, list))
                    return false;
                // After a database error judge or move has rolled back already, hence the test.
                // Ending the transaction here gives each document a fresh one and releases its
                // locks before the next.
                if (workers.InTransaction())
                    workers.Commit();
                // Counts refused documents too, so the bar reaches its maximum, which is the
                // number of listed documents.
                GlobalProgressBar.SetPosition(++position);
            }
            list.Close();
            hideProgress();
        } catch (const EIBError& error) {
            // Reached by errors judge and move do not catch themselves, such as a failed commit.
            // Documents committed earlier stay moved.
            if (workers.InTransaction())
                workers.Rollback();
            hideProgress();
            ProcessDatabaseError(request_.DataModule, error, described_.ReadCode, request_.Owner, {}, true);
            return false;
        }
        return true;
    }

private:
    QString procedureCall(const QString& procedure) const
    {
        // The key's parameter bears the key field's own name: with KeyField DOC_ID and procedure P
        // the text is SELECT * FROM P(:DOC_ID,:TARGET_REG_JOURNAL_ID). bind() relies on these two
        // names.
        return QStringLiteral("SELECT * FROM %1(:%2,:TARGET_REG_JOURNAL_ID)").arg(procedure, described_.KeyField);
    }

    void bind(TIBQuery& query, int id)
    {
        query.ParamByName(described_.KeyField).SetAsInteger(id);
        query.ParamByName(QStringLiteral("TARGET_REG_JOURNAL_ID")).SetValue(target_.Key);
    }

    // The refusal code (0 allows the move), or -1 after an abort.
    int judge(TIBQuery& check, TIBTransaction& workers, int id, TIBQuery& list)
    {
        try {
            bind(check, id);
            check.Open();
            // A procedure that returns no row, or a RESULT that is not a number, counts as 0 and
            // allows the move.
            const int code = check.IsEmpty() ? 0 : VarToIntDef(check.FieldByName(QStringLiteral("RESULT")).Value(), 0);
            check.Close();
            if (code != 0)
                refuse(described_.Refusal(code), list);
            return code;
        } catch (const EIBError& error) {
            check.Close();
            if (workers.InTransaction())
                workers.Rollback();
            // The 1 merely tells run to skip the move; failed() has told the reason already, so it
            // is not looked up among the refusal texts.
            return failed(error, list) ? 1 : -1;
        }
    }

    // False after an abort.
    bool move(TIBQuery& change, TIBTransaction& workers, int id, TIBQuery& list)
    {
        try {
            bind(change, id);
            change.Open();
            // The value is taken before the query closes. No row or a Null means that the document
            // kept its number, and then nothing is told.
            const Variant number = change.IsEmpty() ? Variant() : change.FieldByName(QStringLiteral("NEWNUMBER")).Value();
            change.Close();
            ++outcome_.Moved;
            if (!number.IsEmptyOrNull())
                renumbered(number.ToInt(), list);
            return true;
        } catch (const EIBError& error) {
            change.Close();
            if (workers.InTransaction())
                workers.Rollback();
            return failed(error, list);
        }
    }

    // A database error of one document: a refusal (true), or a missing right, which aborts (false).
    bool failed(const EIBError& error, TIBQuery& list)
    {
        // A missing right would stop the other documents as well, so the run ends here. The list
        // is closed before the message, so after false no caller may read its current row.
        if (IsNoPrivilege(error)) {
            list.Close();
            hideProgress();
            outcome_.Aborted = true;
            ProcessDatabaseError(request_.DataModule, error, described_.ChangeCode, request_.Owner, {}, true);
            return false;
        }
        // A lock conflict gets a text of its own; any other error is told in the database's words.
        // Either way the run continues.
        refuse(IsLockConflict(error) ? QString(_strLocked) : error.Message(), list);
        return true;
    }

    QString line(const QString& reason, TIBQuery& list) const
    {
        // Reads the list's current row, so it must be called while the list still stands on the
        // document concerned. All four values go in with one arg call, so a percent marker inside
        // a reason is not replaced in its turn.
        return QString(_strReportLine)
            .arg(list.FieldByName(QStringLiteral("REG_JOURNAL_CODE")).AsString(),
                 list.FieldByName(described_.IndexField).AsString(),
                 DateToStr(list.FieldByName(described_.DateField).AsDateTime()), reason);
    }

    void refuse(const QString& reason, TIBQuery& list)
    {
        // Count is the number of documents outside the target, not of those selected: with five
        // chosen and four of them already there, the fifth is told in a message box.
        if (outcome_.Count == 1)
            ShowMessageBox(request_.Owner, QString(_strRefused).arg(reason), MB_OK | MB_ICONERROR);
        else
            outcome_.Lines << line(reason, list);
    }

    void renumbered(int number, TIBQuery& list)
    {
        // A single document is told the bare number or the register's own sentence, as the
        // description asks; with several, the new number becomes a report line among the refusals.
        if (outcome_.Count == 1 && described_.RenumberedNumberAlone)
            ShowMessageBox(request_.Owner, QString(_strNewNumber).arg(number), MB_OK | MB_ICONWARNING);
        else if (outcome_.Count == 1)
            ShowMessageBox(request_.Owner,
                           QString(described_.RenumberedText).arg(target_.Text).arg(number),
                           MB_OK | described_.RenumberedIcon);
        else
            outcome_.Lines << line(QString(_strNewNumber).arg(number), list);
    }

    const TJournalTransferDescription& described_;
    const TJournalTransferRequest& request_;
    const TTextLUData& target_;
    TJournalTransferOutcome& outcome_;
};

} // namespace

void SetDocumentTransferTexts(TJournalTransferDescription& described)
{
    // Sets these four texts and leaves the rest of the description as it is, the icon and
    // RenumberedNumberAlone included.
    described.SameJournalText = Shsr::_strIncomingDocsEM1;
    described.QuestionText = Shsr::_strIncomingDocsEM2;
    described.RenumberedText = Shsr::_strIncomingDocMovedRenumbered;
    described.ReportCaption = Shsr::_strIncomingDocsEM3;
}

QString TJournalTransferDescription::Refusal(int code) const
{
    // Codes count from 1 and the list from 0: with three texts code 3 reads RefusalTexts[2], while
    // code 4 or a negative one falls through to the text that names the code.
    if (code >= 1 && code <= RefusalTexts.size())
        return RefusalTexts[code - 1];
    return QString(_strUnknownCode).arg(code);
}

TJournalTransferOutcome TransferToJournal(const TJournalTransferDescription& described,
                                          const TJournalTransferRequest& request)
{
    // Every early return below hands back this outcome, whose zero counts and false flags mean
    // that nothing was done.
    TJournalTransferOutcome outcome;
    if (request.CurrentJournal.IsEmptyOrNull()) {
        ShowMessageBox(request.Owner, Shsr::_strDontSelectRegJournal, MB_OK | MB_ICONERROR);
        return outcome;
    }
    TTextLUData target;
    const bool picked = request.PickTarget ? request.PickTarget(target) : pickJournal(described, request, target);
    if (!picked || !target.HasValue())
        return outcome;
    // Compared as integers, so a key held as text and one held as a number still match.
    if (VarToIntDef(target.Key, 0) == VarToIntDef(request.CurrentJournal, 0)) {
        ShowMessageBox(request.Owner, described.SameJournalText, MB_OK | MB_ICONERROR);
        return outcome;
    }
    // The second button, No, is the default: pressing Enter by habit moves nothing.
    if (ShowMessageBox(request.Owner, QString(described.QuestionText).arg(target.Text),
                       MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return outcome;
    if (!SplitIdList(request.SelectedIds) || request.SelectedIds.trimmed().isEmpty())
        return outcome;

    TIBQuery& list = *request.WriteQuery->Query();
    TIBTransaction* listTransaction = request.WriteQuery->Transaction();
    QString ids;
    try {
        list.Close();
        // One condition serves both the count and the list below, on the same transaction, so that
        // both select by the same ids.
        ids = StoreIdListCondition(listTransaction, described.KeyField, request.SelectedIds);
        if (ids.isEmpty())
            return outcome;
        // Documents already in the target are left out: of five chosen with two there, Count is 3.
        // SQL's comparison also drops a row whose journal is Null.
        list.SetSQLText(QStringLiteral("SELECT COUNT(*) RESULT FROM ") + described.View
                        + QStringLiteral(" WHERE REG_JOURNAL_ID!=:ID AND ") + ids);
        list.ParamByName(QStringLiteral("ID")).SetValue(target.Key);
        list.Open();
        outcome.Count = list.Fields(0).AsInteger();
        list.Close();
    } catch (const EIBError& error) {
        list.Close();
        if (listTransaction->InTransaction())
            listTransaction->Rollback();
        ProcessDatabaseError(request.DataModule, error, described.ReadCode, request.Owner, {}, true);
        return outcome;
    }
    // All the chosen documents are in the target already: the reading transaction is ended and no
    // message is shown.
    if (outcome.Count == 0) {
        listTransaction->Commit();
        return outcome;
    }

    bool completed = false;
    {
        TWaitCursor cursor(crHourGlass);
        GlobalProgressBar.SetMax(outcome.Count);
        GlobalProgressBar.SetPosition(0);
        // The bar appears from 100 documents on; with 99 it stays hidden.
        GlobalProgressBar.SetVisible(outcome.Count > 99);
        TTransferRun run(described, request, target, outcome);
        try {
            // The ids condition is added after the substitution, so nothing inside it can be taken
            // for a place marker.
            list.SetSQLText(QStringLiteral("SELECT REG_JOURNAL_CODE,%1,%2,%3,CAST(:ID AS REG_JOURNAL_ID) AS "
                                           "TARGET_REG_JOURNAL_ID FROM %4 WHERE REG_JOURNAL_ID!=:ID AND ")
                                .arg(described.KeyField, described.DateField, described.IndexField, described.View)
                            + ids);
            list.ParamByName(QStringLiteral("ID")).SetValue(target.Key);
            list.Open();
            // All rows are read before the first move, because moving changes the very journal
            // this statement filters on.
            list.FetchAll();
        } catch (const EIBError& error) {
            list.Close();
            hideProgress();
            if (listTransaction->InTransaction())
                listTransaction->Rollback();
            ProcessDatabaseError(request.DataModule, error, described.ReadCode, request.Owner, {}, true);
            outcome.Aborted = true;
            return outcome;
        }
        completed = run.run(list);
        // Needed when run ended in its own error handler, which leaves the list open; the query
        // must be closed before its transaction is committed.
        list.Close();
        // Done after an aborted run too. The moves were committed by the workers' transaction and
        // do not depend on this one.
        if (listTransaction->InTransaction())
            listTransaction->Commit();
    }
    // The error has been told by now, so neither the report nor the refresh follows. The flag is
    // set here because an error caught in run itself does not set it.
    if (!completed) {
        outcome.Aborted = true;
        return outcome;
    }
    if (!outcome.Lines.isEmpty()) {
        // Lines are gathered when Count is above one, so a single document never opens the report.
        const QString text = outcome.Lines.join(QLatin1Char('\n'));
        if (request.ShowReport)
            request.ShowReport(text);
        else
            showReportWindow(request.Owner, described.ReportCaption, text);
    }
    if (request.Refresh)
        request.Refresh();
    outcome.Refreshed = true;
    return outcome;
}
