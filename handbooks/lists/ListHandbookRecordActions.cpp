/*
 * Carries out the record commands of the list handbook window. An action class comes in; the log
 * and the deletion are served here, while add, duplicate and edit go by window code to the editing
 * function of that handbook, once permission and the needed editor are confirmed. Deletion and the
 * touch of a template write through the window's WorkQuery and end in CommitWork or, on a database
 * error, in RollbackWork before the error is reported. Printing uses two queries of its own, so it
 * leaves the work transaction alone.
 */
#include "handbooks/lists/ListHandbookRecordActions.h"

#include "filters/Commonlocalfilters.h"
#include "filters/LineMultiSelector.h"
#include "filters/Localfilters.h"
#include "filters/TreeMultiSelector.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "handbooks/lists/ClassificationEditing.h"
#include "handbooks/lists/ListHandbookEditing.h"
#include "handbooks/lists/ListHandbookStatements.h"
#include "handbooks/lists/MailingListPartEditing.h"
#include "handbooks/lists/ResolutionTemplateEditing.h"
#include "handbooks/lists/SimpleListHandbooks.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "reports/engine/Reportsengine.h"
#include "settings/RecordActionsLog.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

namespace rz::lists {

namespace {

constexpr std::uint32_t kExportMask = 0x77FF;

// Matches exactly the class named: an action class derived from T compares unequal and needs a
// test of its own.
template <class T> bool is(TDBActionClass c) { return c == TDBActionClass(typeid(T)); }

// Gives the list query only while it stands on a row, and null for a missing, closed or empty one.
// Callers that need a row return on null; PrintGroupPack goes on with an empty pack name.
TIBQuery* listRow(TSimpleListHandbooks& w)
{
    TIBQuery* q = w.ListQuery() ? w.ListQuery()->Query() : nullptr;
    return q && q->Active() && !q->IsEmpty() ? q : nullptr;
}

// A null query, a field absent from the list and a Null value all read as 0, which cannot be told
// from a stored 0. rowText does the same with an empty string, so neither needs a check before the
// call.
std::int32_t rowInt(TIBQuery* q, const char* name)
{
    TField* f = q ? q->FindField(QString::fromLatin1(name)) : nullptr;
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

QString rowText(TIBQuery* q, const char* name)
{
    TField* f = q ? q->FindField(QString::fromLatin1(name)) : nullptr;
    return f && !f->IsNull() ? f->AsString() : QString();
}

void openActionLog(TSimpleListHandbooks& w)
{
    // The entries of a template are logged in their caller's transaction, which the log must see.
    TIBTransaction* transaction =
        w.CommitTransactions || !w.LocalDataModule ? nullptr : w.LocalDataModule->GetTransaction();
    ShowRecordActionsLog(&w, w.Descriptor().TableName, Variant(w.GetCurrentRecordId()), transaction);
}

} // namespace

// The codes accepted here and the cases of DoListHandbookRecordAction have to agree: a code
// accepted here without a case there would offer commands that do nothing, and a case there
// without acceptance here would never be reached.
bool HasListHandbookEditing(std::int32_t code)
{
    switch (code) {
    case 0xF000:
    case 0xF01F:
        // Declarant categories and social statuses share one editor, so its registration switches
        // both on or off.
        return ShowDeclarantCategoryEditor.IsRegistered();
    case 0xF012:
        return ShowAddressTypeEditor.IsRegistered();
    case 0xF01B:
        return ShowObtainTypeEditor.IsRegistered();
    case 0xF018:
        return ShowAddPropertyInfoEditor.IsRegistered();
    case 0xF017:
        return ShowRegJournalParamsEditor.IsRegistered();
    case 0xF010:
        return ShowGroupPackEditor.IsRegistered();
    case 0xF011:
        return ShowGroupEditor.IsRegistered();
    case 0xF02D:
        return ShowDispListservItemEditor.IsRegistered();
    case 0xF020:
    case 0xF021:
    case 0xF02C:
    case 0xF01C:
    case 0xF00D:
        return true;
    default:
        // The handbooks of the kOwnWrites table in the statements get their editing from that
        // table alone, with no editor registration asked for.
        return ListHandbookWritesItself(code);
    }
}

void DoListHandbookRecordAction(TSimpleListHandbooks& w, TDBActionClass actionClass, TDBFCustomAction*)
{
    // Only the deletion works on the selected rows, both for its question and for its statement,
    // so the selection has to survive for it alone.
    if (!is<TDBFDeleteRecord>(actionClass))
        w.ListGrid->clearSelection();
    // The log is served before the CanModify test, so a window that may not modify still shows it.
    if (is<TDBFRecordActionsList>(actionClass)) {
        openActionLog(w);
        return;
    }
    // Deletion leaves before the HasListHandbookEditing test, so it does not depend on a
    // registered editor; it tests CanModify itself.
    if (is<TDBFDeleteRecord>(actionClass)) {
        DeleteListHandbookRecords(w);
        return;
    }
    if (!w.CanModify || !HasListHandbookEditing(w.WindowCode))
        return;
    switch (w.WindowCode) {
    case 0xF000:
        EditDeclarantCategory(w, actionClass);
        break;
    case 0xF01F:
        EditSocialStatus(w, actionClass);
        break;
    case 0xF00E:
        EditResolutionTemplate(w, actionClass);
        break;
    case 0xF010:
        EditGroupPack(w, actionClass);
        break;
    case 0xF011:
        EditDataGroup(w, actionClass);
        break;
    case 0xF012:
        EditAddressType(w, actionClass);
        break;
    case 0xF020:
        EditComplControlType(w, actionClass);
        break;
    case 0xF021:
        EditConsiderationResult(w, actionClass);
        break;
    case 0xF02C:
        EditMailingListTemplate(w, actionClass);
        break;
    case 0xF00D:
        EditDeptCategory(w, actionClass);
        break;
    case 0xF01C:
        DoPostAction(w, actionClass);
        break;
    case 0xF01B:
        DoObtainTypeAction(w, actionClass);
        break;
    case 0xF018:
        DoAddPropertyInfoAction(w, actionClass);
        break;
    case 0xF017:
        DoRegJournalAction(w, actionClass);
        break;
    // The five classification handbooks differ in procedure and columns, which their kOwnWrites
    // entries supply, so one function edits them all.
    case 0xF015:
    case 0xF01E:
    case 0xF022:
    case 0xF023:
    case 0xF02B:
        DoClassifyCategoryAction(w, actionClass);
        break;
    case 0xF02D:
        DoMailingListPartAction(w, actionClass);
        break;
    default:
        break;
    }
}

void DeleteListHandbookRecords(TSimpleListHandbooks& w)
{
    if (!w.CanModify || !w.WorkQuery)
        return;
    const THandbookDescriptor& row = w.Descriptor();
    const TGridSelectionType selection = w.ListGrid->SelectionType();
    // Chooses the wording of the question. One bookmarked row still counts as a single record, two
    // or more as several, and a selection of everything as several whatever the number of rows.
    const bool several =
        selection == gstAll || (selection == gstRecordBookmarks && w.ListGrid->SelectedRows().size() > 1);
    // With the question switched off the records go without one, as in the other handbooks.
    if (GetApplicationSettings().Confirmations.DeleteRecord
        && ShowMessageBox(&w, several ? row.DeleteManyConfirm : row.DeleteConfirm,
                          MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2)
               != IDYES)
        return;
    // The statement has to come complete, with the ids written into it, because no parameter is
    // bound before ExecSQL.
    const QString text =
        w.BuildQueryText(QString(), TOrderBy::Without, TQueryKind(TQueryOperation::Delete), TFilterConditions::Without,
                         TJoins::All, QString());
    // ListHandbookStatement gives an empty text when no id is selected; nothing has been started
    // yet, so there is nothing to roll back.
    if (text.isEmpty())
        return;
    TIBQuery* q = w.WorkQuery->Query();
    try {
        q->Close();
        q->SetSQLText(text);
        q->ExecSQL();
        w.CommitWork();
    } catch (const EIBError& error) {
        // The rollback comes before the report, so that the work transaction is not held open
        // while the user reads the message. The deletion has its own offset next to those of
        // insert and update: 0xF011 is reported as 0x1F013.
        w.RollbackWork();
        ProcessDatabaseError(w.LocalDataModule, error, w.WindowCode + 0x10002, &w, {}, true);
        return;
    }
    // OpenTemplateContent tests this flag of its filter once the entries window is done and rolls
    // everything back if it is not set, so a deletion has to set it to be kept.
    if (TMailingListTemplateFilter* params = w.TemplateParams())
        params->Changed = true;
    w.RefreshRecords(Variant(), nullptr, true);
}

void PrintGroupPack(TSimpleListHandbooks& w, TDBActionClass actionClass)
{
    if (!is<TDBFPrint>(actionClass) && !is<TDBFPrintPreview>(actionClass) && !is<TDBFModifyReport>(actionClass))
        return;
    w.ListGrid->clearSelection();
    TLocalDataModule* module = w.LocalDataModule;
    if (!module || !module->Database())
        return;
    TIBQuery* current = listRow(w);
    const std::int32_t packId = w.GetCurrentRecordId();
    const QString packName = rowText(current, "GROUP_PACK_NAME");
    // Both queries are added before the try block, so release can rely on the two pointers in
    // every handler.
    TEXIBQuery* data = module->AddQuery(false, false, 0);
    TEXIBQuery* user = module->AddQuery(false, false, 0);
    // Closes each query, ends its transaction if one was started, and only then removes the
    // queries. The Active test matters when the first Open failed and the second transaction never
    // began.
    const auto release = [&](bool rollback) {
        for (TEXIBQuery* q : {user, data}) {
            q->Query()->Close();
            if (q->Transaction()->Active()) {
                if (rollback)
                    q->Transaction()->Rollback();
                else
                    q->Transaction()->Commit();
            }
        }
        module->RemoveQuery(user);
        module->RemoveQuery(data);
    };
    try {
        // The transaction parameters are set before the first Open, since they take effect when
        // the transaction starts.
        for (TEXIBQuery* q : {data, user})
            q->Transaction()->Params() = rzreports::ReadTransactionParams();
        data->Query()->SetSQLText(QStringLiteral("SELECT * FROM COMM$GROUPPACKCONTENTFORPRINT(:ID)"));
        data->Query()->ParamByName(QStringLiteral("ID")).SetAsInteger(packId);
        user->Query()->SetSQLText(QStringLiteral("SELECT * FROM SYS$GETACTIONIDENTIFICATION"));
        data->Query()->Open();
        user->Query()->Open();
        // The engine is given pointers to both queries. It lives inside the try block, so it is
        // destroyed before release removes them, on the normal path and in the handlers alike.
        TRoradozuroReportEngine engine(&w, module->Database(), nullptr, kExportMask);
        engine.WindowCode = w.WindowCode;
        engine.AddDataSet(QStringLiteral("Data"), data->Query(), true);
        engine.AddDataSet(QStringLiteral("UserInfo"), user->Query(), true);
        // A template that does not load is no exception: the engine's message is shown if it has
        // one, and the queries are still released by the commit at the end.
        if (!engine.LoadTemplate(QStringLiteral("GRPPACK"), DefaultTemplateMode, 3)) {
            const QString message = engine.GetErrorText();
            if (!message.isEmpty())
                ShowMessageBox(&w, message, MB_ICONERROR);
        } else {
            engine.SetStringVariable(QStringLiteral("GroupPackName"), packName);
            if (w.OnPrepareReportEngine)
                w.OnPrepareReportEngine(engine);
            engine.ExecuteAction(actionClass, nullptr, TClearLastReport::Yes, -1.0);
        }
    } catch (const EIBError& error) {
        release(true);
        ProcessDatabaseError(module, error, w.WindowCode, &w, {}, true);
        return;
    } catch (...) {
        // Errors other than database errors are not reported here; the queries are freed and the
        // error goes on to the caller.
        release(true);
        throw;
    }
    // The handbook stays open after the print: closing after a print is a rule of the report
    // settings dialogs only.
    release(false);
}

void OpenPackGroups(TSimpleListHandbooks& w)
{
    TIBQuery* current = listRow(w);
    if (!current)
        return;
    TGroupPacksFilter filter;
    filter.GroupPackId = rowInt(current, "GROUP_PACK_ID");
    filter.GroupingSession = rowInt(current, "GROUPING_SESSION");
    filter.GroupPackName = rowText(current, "GROUP_PACK_NAME");
    OpenWindowByCode(wcAnalysisDataGroups, &w, true, &filter, nullptr, nullptr, false);
}

void EditGroupContent(TSimpleListHandbooks& w)
{
    TIBQuery* current = listRow(w);
    // The lock is taken before the selector opens, and a failed lock ends the command with nothing
    // shown.
    if (!current || !w.LockSelectedRecords())
        return;
    // A Null section or group reads as 0: the two-list selector, which finds no group then.
    const std::int32_t section = rowInt(current, "GROUPING_SESSION");
    const std::int32_t groupId = rowInt(current, "DATA_GROUP_ID");
    TIBDatabase* database = w.LocalDataModule->Database();
    // Sections 1 to 100 go to the tree selector, 0 and anything above 100 to the two-list one: 100
    // opens the tree, 101 the lists.
    if (section == 0 || section > 100)
        ShowLineMultiSelector(&w, groupId, database, w.WorkTransaction(), QString(), QString(), QString(), nullptr);
    else
        ShowTreeMultiSelector(&w, groupId, section, database, w.WorkTransaction());
    // The selector works inside the work transaction, so this commit both keeps its changes and
    // gives up the row lock.
    w.CommitWork();
}

void OpenTemplateContent(TSimpleListHandbooks& w)
{
    TIBQuery* current = listRow(w);
    if (!current || !w.WorkQuery)
        return;
    const std::int32_t templateId = w.GetCurrentRecordId();
    TMailingListTemplateFilter filter;
    filter.Template.Key = Variant(templateId);
    filter.Template.SetValue(0, Variant(rowText(current, "MAILING_LIST_TEMPLATE_NAME")));
    TIBTransaction* transaction = w.WorkTransaction();
    // The entries window works in this transaction, so it must be running before the window opens.
    // It may already be active, and starting it twice would be an error.
    if (!transaction->Active())
        transaction->StartTransaction();
    OpenWindowByCode(wcDispositiveMailingList, &w, true, &filter, transaction, nullptr, false);
    // The filter is a local that the window gets by address, and Changed is the only answer read
    // from it. Without a change the rollback ends the transaction opened for the window.
    if (!filter.Changed) {
        w.RollbackWork();
        return;
    }
    // The touch of the template logs its change of content with the entries, in one commit.
    TIBQuery* q = w.WorkQuery->Query();
    // The update sets the key to its own value: no data changes, but the row counts as updated.
    // One bound ID serves both places of the parameter.
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("UPDATE MAILING_LISTS_TEMPLATES SET MAILING_LIST_TEMPLATE_ID=:ID WHERE ")
                      + w.Descriptor().KeyField + QStringLiteral("=:ID"));
        q->ParamByName(QStringLiteral("ID")).SetAsInteger(templateId);
        q->ExecSQL();
        w.CommitWork();
    } catch (const EIBError& error) {
        // The entries were written in the same transaction, so a failed touch discards them too.
        // With the template handbook's code 0xF02C the error is reported as 0x1F02D.
        w.RollbackWork();
        ProcessDatabaseError(w.LocalDataModule, error, w.WindowCode + 0x10001, &w, {}, true);
    }
}

} // namespace rz::lists
