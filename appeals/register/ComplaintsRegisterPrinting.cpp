#include "appeals/register/ComplaintsRegisterPrinting.h"

#include "lookups/DocumentIdList.h"
#include "appeals/register/Crsr.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataSet.h"
#include "reports/engine/DocumentAddProperty.h"
#include "reports/engine/DocumentReports.h"
#include "reports/engine/Reportsengine.h"
#include "reports/engine/Rsr.h"
#include "shell/ApplicationSettings.h"

#include <QCoreApplication>

namespace {

constexpr std::int32_t kWindowCode = 0xB000;

const QStringList& readParams()
{
    static const QStringList params{QStringLiteral("read"), QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                                    QStringLiteral("nowait")};
    return params;
}

const QStringList& writeParams()
{
    static const QStringList params{QStringLiteral("write"), QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                                    QStringLiteral("nowait")};
    return params;
}

bool isClass(TDBActionClass actionClass, const std::type_info& type) { return actionClass == TDBActionClass(type); }

int idCount(const QString& ids)
{
    QStringList items;
    SplitIdList(ids, &items);
    return int(items.size());
}

void commit(TIBTransaction* transaction)
{
    if (transaction && transaction->InTransaction())
        transaction->Commit();
}

void rollback(TIBTransaction* transaction)
{
    if (transaction && transaction->InTransaction())
        transaction->Rollback();
}

} // namespace

int DocumentTasksListType(int params)
{
    return 1 + 16 * (params & 1) + 32 * ((params >> 1) & 1) + 8 * ((params >> 2) & 1) + 128 * ((params >> 3) & 1);
}

// The queries of one callback, freed (and their own transaction rolled back) when it returns.
struct TComplaintsRegisterPrinter::TRun {
    explicit TRun(TComplaintsRegisterPrinter& printer) : printer_(printer), transaction(printer.context_.Database)
    {
        transaction.Params() = readParams();
    }
    ~TRun()
    {
        printer_.addPropertyQuery_ = nullptr;
        printer_.questionsListQuery_ = nullptr;
        printer_.tasksListQuery_ = nullptr;
        printer_.executivesListQuery_ = nullptr;
        queries.clear();
        rollback(&transaction);
    }
    TIBQuery* add(const QString& sql)
    {
        queries.push_back(std::make_unique<TIBQuery>(printer_.context_.Database, &transaction));
        queries.back()->SetSQLText(sql);
        return queries.back().get();
    }

    TComplaintsRegisterPrinter& printer_;
    TIBTransaction transaction;
    std::vector<std::unique_ptr<TIBQuery>> queries;
};

TComplaintsRegisterPrinter::TComplaintsRegisterPrinter(TRegisterPrintContext context) : context_(std::move(context)) {}

TComplaintsRegisterPrinter::~TComplaintsRegisterPrinter() = default;

std::unique_ptr<TRoradozuroReportEngine> TComplaintsRegisterPrinter::newEngine(bool withNotification)
{
    auto engine = std::make_unique<TRoradozuroReportEngine>(nullptr, context_.Database, nullptr, AllExportFilters);
    engine->WindowCode = kWindowCode;
    engine->Report()->OnUserFunction = [this](const QString& name, const QList<Variant>& arguments) {
        return ReportUserFunction(name, arguments);
    };
    AddDocumentAddPropertyFunction(*engine->Report());
    if (withNotification)
        engine->OnReportNotify = [this](std::int32_t action, const QString& target, QIODevice* pages, std::int32_t flag,
                                        const QString& text) { ReportPrintNotification(action, target, pages, flag, text); };
    return engine;
}

bool TComplaintsRegisterPrinter::loaded(TRoradozuroReportEngine& engine, QWidget* dialog, const QString& code,
                                        const Variant& suffix, int mode)
{
    return LoadRegisterTemplate(engine, dialog, code, suffix, mode);
}

bool TComplaintsRegisterPrinter::execute(TRoradozuroReportEngine& engine, TDBActionClass actionClass)
{
    if (context_.PrepareEngine)
        context_.PrepareEngine(engine);
    return engine.ExecuteAction(actionClass, nullptr, TClearLastReport::Yes, -1.0);
}

void TComplaintsRegisterPrinter::databaseError(QWidget* dialog, const EIBError& error)
{
    rollback(context_.WriteQuery->Transaction());
    ProcessDatabaseError(context_.DataModule, error, kWindowCode, dialog, {}, true);
}

// The one-journal rule over the appeals of the condition: false (the message shown) when they
// belong to more than one journal. Runs in the write query.
bool TComplaintsRegisterPrinter::journalsOf(QWidget* dialog, const QString& condition, bool withFilters)
{
    TIBQuery& q = *context_.WriteQuery->Query();
    q.Close();
    q.SetSQLText(context_.BuildQueryText(QStringLiteral("COUNT(DISTINCT C.REG_JOURNAL_ID) AS RESULT"), false, 0, withFilters,
                                         false, condition));
    context_.SetQueryParams(q);
    q.Open();
    const bool several = !q.IsEmpty() && q.Fields(0).AsInteger() > 1;
    q.Close();
    if (several)
        ShowMessageBox(dialog, Rsr::_strMultiJournalReportError, MB_OK | MB_ICONERROR);
    return !several;
}

bool TComplaintsRegisterPrinter::PrintDocumentInfo(QWidget* dialog, TDBActionClass actionClass, const QString& ids)
{
    ReportPrinted = false;
    TIBQuery& pages = *context_.WriteQuery->Query();
    TRun run(*this);
    try {
        const QString condition =
            StoreIdListCondition(context_.WriteQuery->Transaction(), QStringLiteral("C.COMPLAINT_ID"), ids);
        if (condition.isEmpty())
            return false;
        if (idCount(ids) > 1 && !journalsOf(dialog, condition, true)) {
            commit(context_.WriteQuery->Transaction());
            return false;
        }
        pages.SetSQLText(context_.BuildQueryText(QStringLiteral("C.REG_JOURNAL_ID,C.COMPLAINT_ID"), true, 0, true, false, condition));
        context_.SetQueryParams(pages);
        pages.Open();
        if (pages.IsEmpty()) {
            pages.Close();
            commit(context_.WriteQuery->Transaction());
            return false;
        }
        TIBQuery* doc = run.add(QStringLiteral("SELECT * FROM COMPL$GETCOMPLAINTINFOREPORT(:COMPLAINT_ID)"));
        TIBQuery* tasks = run.add(QStringLiteral("SELECT * FROM COMPL$GETDOCTASKSREPORT(:REG_JOURNAL_TYPE,:COMPLAINT_ID,1)"));
        TIBQuery* parts = run.add(QStringLiteral("SELECT * FROM COMPL$GETDOCTASKPARTSREPORT(:TASK_ID,:TASK_TYPE)"));
        TIBQuery* user = run.add(QStringLiteral("SELECT * FROM SYS$GETACTIONIDENTIFICATION"));
        addPropertyQuery_ = run.add(DocumentAddPropertySql());
        for (TIBQuery* q : {doc, tasks, parts, user, addPropertyQuery_})
            q->Prepare();
        user->Open();
        auto engine = newEngine(true);
        engine->AddDataSet(QStringLiteral("Pages"), &pages, true);
        engine->DataSet(engine->AddDataSet(QStringLiteral("DocData"), doc, true))->SetMasterSource(&pages);
        engine->DataSet(engine->AddDataSet(QStringLiteral("TasksData"), tasks, true))->SetMasterSource(doc);
        engine->DataSet(engine->AddDataSet(QStringLiteral("TaskPartsData"), parts, true))->SetMasterSource(tasks);
        engine->AddDataSet(QStringLiteral("UserInfo"), user, true);
        pages.First();
        const Variant journal = pages.FieldByName(QStringLiteral("REG_JOURNAL_ID")).Value();
        bool result = false;
        if (loaded(*engine, dialog, QStringLiteral("CCINFOREP"), journal, DefaultTemplateMode))
            result = execute(*engine, actionClass);
        engine.reset();
        pages.Close();
        commit(context_.WriteQuery->Transaction());
        return result;
    } catch (const EIBError& error) {
        pages.Close();
        databaseError(dialog, error);
        return false;
    }
}

bool TComplaintsRegisterPrinter::PrintDocumentsRegistry(QWidget* dialog, TDBActionClass actionClass, TDateTime start,
                                                        TDateTime stop)
{
    ReportPrinted = false;
    TRun run(*this);
    try {
        TIBQuery* header = run.add(QStringLiteral("SELECT * FROM COMPL$GETDOCSREGISTRYHEADERINFO(:REGJOURNALID)"));
        header->ParamByName(QStringLiteral("REGJOURNALID")).SetValue(context_.CurrentJournal);
        header->Open();
        const int params = header->IsEmpty() ? 0 : VarToIntDef(header->FieldByName(QStringLiteral("REG_JOURNAL_PARAMS")).Value(), 0);
        const QString order = (params & 64) ? QStringLiteral("C.COMPLAINT_DATE") : QStringLiteral("CAST(C.COMPLAINT_DATE AS DATE)");
        TIBQuery* data = run.add(QStringLiteral("SELECT C.* FROM RORADOZURO_PRINT_VIEW C WHERE C.REG_JOURNAL_ID=:REGJOURNALID AND "
                                                "C.COMPLAINT_DATE>=:STARTDATE AND C.COMPLAINT_DATE<:STOPDATE ORDER BY ") +
                                 order + QStringLiteral(",C.COMPLAINT_NUM,C.COMPLAINT_TALLY_NUM"));
        data->ParamByName(QStringLiteral("REGJOURNALID")).SetValue(context_.CurrentJournal);
        data->ParamByName(QStringLiteral("STARTDATE")).SetAsDateTime(start);
        data->ParamByName(QStringLiteral("STOPDATE")).SetAsDateTime(stop);
        TIBQuery* user = run.add(QStringLiteral("SELECT * FROM SYS$GETACTIONIDENTIFICATION"));
        questionsListQuery_ = run.add(QStringLiteral("SELECT QUESTIONSLIST FROM COMPL$GETCOMPLAINTQUESTIONSLIST(:COMPLAINTID)"));
        tasksListQuery_ = run.add(QStringLiteral("SELECT CONTENT FROM COMPL$GETCOMPLAINTCONTENT(:TYPE,:ELEMENTID,:TEMPLATE)"));
        executivesListQuery_ = run.add(
            QStringLiteral("SELECT EXECUTIVES_LIST FROM COMPL$GETCQEXECUTIVESLIST(:DOCUMENTID,NULL,:FILTER,:TASKDATETEMPLATE)"));
        addPropertyQuery_ = run.add(DocumentAddPropertySql());
        for (TIBQuery* q : {data, user, questionsListQuery_, tasksListQuery_, executivesListQuery_, addPropertyQuery_})
            q->Prepare();
        data->Open();
        user->Open();
        auto engine = newEngine(false);
        const QString category = Rsr::_strAddDocProperties;
        engine->Report()->AddFunction(QStringLiteral("function GetDocumentQuestionsList(DocumentId: Integer): String"), category,
                                      Crsr::_strGetDocumentQuestionsList);
        engine->Report()->AddFunction(QStringLiteral("function GetDocumentTasksList(DocumentId: Integer; TasksTemplate: String = ''; "
                                                     "Params: Integer = 1): String"),
                                      category, Crsr::_strGetDocumentTasksList);
        engine->Report()->AddFunction(QStringLiteral("function GetDocumentExecutivesList(DocumentId: Integer; Params: Integer = 25; "
                                                     "TaskDateFormat: String = ''): String"),
                                      category, Crsr::_strGetDocumentExecutivesList);
        engine->AddDataSet(QStringLiteral("Header"), header, true);
        engine->AddDataSet(QStringLiteral("Data"), data, true);
        engine->AddDataSet(QStringLiteral("UserInfo"), user, true);
        if (!loaded(*engine, dialog, QStringLiteral("CCREGREP"), context_.CurrentJournal, DefaultTemplateMode))
            return false;
        engine->Report()->Variables().Set(QStringLiteral("StartDate"), Variant(TDateTime(Trunc(start))));
        engine->Report()->Variables().Set(QStringLiteral("StopDate"), Variant(TDateTime(Trunc(stop))));
        return execute(*engine, actionClass);
    } catch (const EIBError& error) {
        rollback(&run.transaction);
        ProcessDatabaseError(context_.DataModule, error, kWindowCode, dialog, {}, true);
        return false;
    }
}

bool TComplaintsRegisterPrinter::PrintAddControlCards(QWidget* dialog, TDBActionClass actionClass,
                                                      const TAddControlCardsChoice& choice, const QString& ids)
{
    ReportPrinted = false;
    const bool given = !ids.trimmed().isEmpty();
    TIBQuery& pages = *context_.WriteQuery->Query();
    TIBTransaction* pagesTransaction = context_.WriteQuery->Transaction();
    TRun run(*this);
    const TApplicationSettings& settings = GetApplicationSettings();
    try {
        Variant journal = context_.CurrentJournal;
        QString cards;
        pages.Close();
        if (given) {
            const QString condition = StoreIdListCondition(pagesTransaction, QStringLiteral("C.COMPLAINT_ID"), ids);
            pages.SetSQLText(context_.BuildQueryText(QStringLiteral("C.COMPLAINT_ID"), true, 0, true, false,
                                                     condition + QStringLiteral(" AND C.COMPLAINT_STATE=2")));
            context_.SetQueryParams(pages);
            pages.Open();
            if (pages.IsEmpty()) {
                pages.Close();
                commit(pagesTransaction);
                ShowMessageBox(dialog, idCount(ids) < 2 ? Crsr::_strComplaintEM3 : Crsr::_strComplaintEM4, MB_OK | MB_ICONERROR);
                return false;
            }
            for (pages.First(); !pages.Eof(); pages.Next())
                AppendSQLPart(cards, pages.Fields(0).AsString(), QStringLiteral(","), TPartPlacement::SeparatorBefore);
            pages.Close();
            commit(pagesTransaction);
            const QString chosen = StoreIdListCondition(pagesTransaction, QStringLiteral("C.COMPLAINT_ID"), cards);
            pages.SetSQLText(context_.BuildQueryText(QStringLiteral("DISTINCT C.REG_JOURNAL_ID"), false, 0, false, false, chosen));
            context_.SetQueryParams(pages);
            pages.Open();
            pages.FetchAll();
            if (pages.FetchedCount() > 1) {
                pages.Close();
                commit(pagesTransaction);
                ShowMessageBox(dialog, Rsr::_strMultiJournalReportError, MB_OK | MB_ICONERROR);
                return false;
            }
            journal = pages.FieldByName(QStringLiteral("REG_JOURNAL_ID")).Value();
            pages.Close();
        }
        TIBQuery* data = run.add(QStringLiteral("SELECT * FROM COMPL$GETADDCONTROLPRINTDATA(:REGJOURNALID,:ITEM,:TASKFROMDATE,"
                                                ":TASKTODATE,:TASKSTAGESMASK,:TASKTYPESMASK)"));
        data->ParamByName(QStringLiteral("REGJOURNALID")).SetAsInteger(VarToIntDef(journal, 0));
        data->ParamByName(QStringLiteral("TASKFROMDATE")).SetValue(DateTimeToVariant(choice.TaskFrom));
        data->ParamByName(QStringLiteral("TASKTODATE")).SetValue(DateTimeToVariant(choice.TaskTo));
        data->ParamByName(QStringLiteral("TASKSTAGESMASK")).SetAsInteger(choice.TaskStagesMask);
        data->ParamByName(QStringLiteral("TASKTYPESMASK")).SetAsInteger(choice.TaskTypesMask);
        addPropertyQuery_ = run.add(DocumentAddPropertySql());
        const auto openPages = [&](int reverse) {
            pages.Close();
            if (given) {
                pages.SetSQLText(QStringLiteral("SELECT * FROM SYS$GETINTEGERLISTITEMS(:CARDSIDSTR,',',:REVERSE)"));
                pages.ParamByName(QStringLiteral("CARDSIDSTR")).SetAsString(cards);
                pages.ParamByName(QStringLiteral("REVERSE")).SetAsInteger(reverse);
            } else {
                pages.SetSQLText(QStringLiteral("SELECT CAST(NULL AS INTEGER) AS ITEM FROM RDB$DATABASE"));
            }
            pages.Open();
        };
        openPages(0);
        addPropertyQuery_->Prepare();
        TCardSides sides;
        sides.Dialog = dialog;
        sides.ActionClass = actionClass;
        sides.PagesName = QStringLiteral("Pages");
        sides.Pages = &pages;
        sides.PagesTransaction = pagesTransaction;
        sides.OpenPages = openPages;
        sides.DataName = QStringLiteral("Data");
        sides.Data = data;
        sides.DataTransaction = &run.transaction;
        sides.FrontCode = QStringLiteral("ADDC1");
        sides.FrontMode = DefaultTemplateMode;
        sides.BackCode = QStringLiteral("ADDC2");
        sides.Journal = journal;
        sides.Copies = settings.ACCPrintSettings.CardsCopies;
        sides.PrintDialog = !given || settings.ACCPrintSettings.ShowPrintDialog;
        sides.PrintUnderside = settings.ACCPrintSettings.PrintUnderside;
        sides.ReverseBack = given && settings.RevercePrintingBottomCards;
        sides.SetVariables = [&choice](TReport& report, bool back) {
            report.Variables().Set(QStringLiteral("IsAddCard"), Variant((choice.Flags & 1) != 0));
            if (back) {
                report.Variables().Set(QStringLiteral("PrintOfficialsList"), Variant((choice.Flags & 2) != 0));
                report.Variables().Set(QStringLiteral("PrintToExecuteDates"), Variant((choice.Flags & 4) != 0));
            }
        };
        if (given)
            sides.LogStatement = QStringLiteral("EXECUTE PROCEDURE SYS$INSERTUSERACTIONLOG(NULL,'RORADOZURO',8,:ITEM,'КДК')");
        return PrintCardSides(sides);
    } catch (const EIBError& error) {
        pages.Close();
        rollback(&run.transaction);
        databaseError(dialog, error);
        return false;
    }
}

bool TComplaintsRegisterPrinter::PrintCardSides(const TCardSides& sides)
{
    TIBQuery& pages = *sides.Pages;
    TIBQuery* data = sides.Data;
    auto engine = newEngine(true);
    if (sides.WindowCode != 0)
        engine->WindowCode = sides.WindowCode;
    engine->AddDataSet(sides.PagesName, &pages, true);
    engine->DataSet(engine->AddDataSet(sides.DataName, data, true))->SetMasterSource(&pages);
    const auto finish = [&](bool result) {
        pages.Close();
        commit(sides.DataTransaction);
        commit(sides.PagesTransaction);
        return result;
    };
    if (!loaded(*engine, sides.Dialog, sides.FrontCode, sides.Journal, sides.FrontMode))
        return finish(false);
    TReport& report = *engine->Report();
    if (sides.SetVariables)
        sides.SetVariables(report, false);
    const bool printing = isClass(sides.ActionClass, typeid(TDBFPrint));
    if (printing || isClass(sides.ActionClass, typeid(TDBFPrintPreview)))
        report.PrintOptions().Copies = sides.Copies;
    if (printing) {
        if (sides.PrintDialog && !engine->ShowPrintDialog(sides.Dialog, &report, 1))
            return finish(false);
        QCoreApplication::processEvents();
        report.PrintOptions().ShowDialog = false;
    }
    if (!execute(*engine, sides.ActionClass))
        return finish(false);
    if (sides.PrintUnderside &&
        ShowMessageBox(sides.Dialog, Rsr::_msgOverturnPage, MB_OKCANCEL | MB_ICONINFORMATION) == IDOK) {
        const TPrintOptions firstSide = report.PrintOptions();
        if (!loaded(*engine, sides.Dialog, sides.BackCode, sides.Journal, sides.BackMode)) {
            finish(false);
            return false;
        }
        if (sides.SetVariables)
            sides.SetVariables(report, true);
        report.PrintOptions() = firstSide;
        if (!sides.BackData.isEmpty()) {
            data->Close();
            data->SetSQLText(sides.BackData);
        }
        sides.OpenPages(sides.ReverseBack ? 1 : 0);
        if (!execute(*engine, sides.ActionClass))
            return finish(false);
    }
    if (!sides.LogStatement.isEmpty() && ReportPrinted) {
        pages.Close();
        commit(sides.DataTransaction);
        sides.DataTransaction->Params() = writeParams();
        data->SetSQLText(sides.LogStatement);
        sides.OpenPages(0);
        for (pages.First(); !pages.Eof(); pages.Next()) {
            data->ParamByName(QStringLiteral("ITEM")).SetValue(pages.Fields(0).Value());
            data->ExecSQL();
        }
    }
    return finish(true);
}

bool TComplaintsRegisterPrinter::PrintAffairCovers(QWidget* dialog, TDBActionClass actionClass, const QString& ids)
{
    ReportPrinted = false;
    TIBQuery& pages = *context_.WriteQuery->Query();
    TIBTransaction* pagesTransaction = context_.WriteQuery->Transaction();
    TRun run(*this);
    const TApplicationSettings& settings = GetApplicationSettings();
    try {
        pages.Close();
        const QString condition = StoreIdListCondition(pagesTransaction, QStringLiteral("C.COMPLAINT_ID"), ids);
        if (condition.isEmpty())
            return false;
        const QString extra = condition + QStringLiteral(" AND C.COMPLAINT_STATE>=COALESCE((SELECT PARAM_INT_VALUE FROM "
                                                         "SYS_GLOBAL_PARAMS WHERE GLOBAL_PARAM_NAME='AFFAIRDATEBYCOMPLPHASE'),3)");
        if (idCount(ids) > 1 && !journalsOf(dialog, extra, false)) {
            commit(pagesTransaction);
            return false;
        }
        pages.SetSQLText(context_.BuildQueryText(QStringLiteral("C.REG_JOURNAL_ID,C.COMPLAINT_ID"), true, 0, false, false, extra));
        context_.SetQueryParams(pages);
        pages.Open();
        const auto finish = [&](bool result) {
            pages.Close();
            commit(&run.transaction);
            commit(pagesTransaction);
            return result;
        };
        if (pages.IsEmpty()) {
            finish(false);
            ShowMessageBox(dialog, idCount(ids) < 2 ? Crsr::_strComplaintEM1 : Crsr::_strComplaintEM2, MB_OK | MB_ICONERROR);
            return false;
        }
        pages.FetchAll();
        pages.First();
        TIBQuery* data = run.add(QStringLiteral("SELECT * FROM COMPL$GETAFFAIRPRINTDATA(:COMPLAINT_ID)"));
        addPropertyQuery_ = run.add(DocumentAddPropertySql());
        data->Prepare();
        addPropertyQuery_->Prepare();
        auto engine = newEngine(true);
        engine->AddDataSet(QStringLiteral("Pages"), &pages, true);
        engine->DataSet(engine->AddDataSet(QStringLiteral("Data"), data, true))->SetMasterSource(&pages);
        if (!loaded(*engine, dialog, QStringLiteral("CAFF"), pages.FieldByName(QStringLiteral("REG_JOURNAL_ID")).Value(),
                    DefaultTemplateMode))
            return finish(false);
        TReport& report = *engine->Report();
        const bool printing = isClass(actionClass, typeid(TDBFPrint));
        if (printing || isClass(actionClass, typeid(TDBFPrintPreview)))
            report.PrintOptions().Copies = settings.AffairPrintSettings.CardsCopies;
        if (printing) {
            if (settings.AffairPrintSettings.ShowPrintDialog && !engine->ShowPrintDialog(dialog, &report, 1))
                return finish(false);
            report.PrintOptions().ShowDialog = false;
        }
        if (!execute(*engine, actionClass))
            return finish(false);
        if (ReportPrinted) {
            data->Close();
            commit(&run.transaction);
            run.transaction.Params() = writeParams();
            data->SetSQLText(QStringLiteral(
                "EXECUTE PROCEDURE SYS$INSERTUSERACTIONLOG(NULL,'RORADOZURO',8,:COMPLAINT_ID,'Обкладинка справи')"));
            for (pages.First(); !pages.Eof(); pages.Next()) {
                data->ParamByName(QStringLiteral("COMPLAINT_ID")).SetValue(pages.FieldByName(QStringLiteral("COMPLAINT_ID")).Value());
                data->ExecSQL();
            }
        }
        return finish(true);
    } catch (const EIBError& error) {
        pages.Close();
        rollback(&run.transaction);
        databaseError(dialog, error);
        return false;
    }
}

Variant TComplaintsRegisterPrinter::ReportUserFunction(const QString& name, const QList<Variant>& arguments)
{
    const auto argument = [&](int index) { return index < arguments.size() ? arguments[index] : Variant(); };
    const auto first = [](TIBQuery* query, const QString& column) {
        query->Open();
        const Variant value = query->IsEmpty() ? Variant() : query->FieldByName(column).Value();
        query->Close();
        return value;
    };
    if (name == QLatin1String("GETDOCUMENTQUESTIONSLIST") && questionsListQuery_) {
        questionsListQuery_->ParamByName(QStringLiteral("COMPLAINTID")).SetValue(argument(0));
        return first(questionsListQuery_, QStringLiteral("QUESTIONSLIST"));
    }
    if (name == QLatin1String("GETDOCUMENTTASKSLIST") && tasksListQuery_) {
        tasksListQuery_->ParamByName(QStringLiteral("ELEMENTID")).SetValue(argument(0));
        tasksListQuery_->ParamByName(QStringLiteral("TEMPLATE")).SetValue(StrToVariant(VarToStrDef(argument(1), QString())));
        tasksListQuery_->ParamByName(QStringLiteral("TYPE")).SetAsInteger(DocumentTasksListType(VarToIntDef(argument(2), 1)));
        return first(tasksListQuery_, QStringLiteral("CONTENT"));
    }
    if (name == QLatin1String("GETDOCUMENTEXECUTIVESLIST") && executivesListQuery_) {
        executivesListQuery_->ParamByName(QStringLiteral("DOCUMENTID")).SetValue(argument(0));
        executivesListQuery_->ParamByName(QStringLiteral("FILTER")).SetValue(argument(1));
        executivesListQuery_->ParamByName(QStringLiteral("TASKDATETEMPLATE"))
            .SetValue(StrToVariant(VarToStrDef(argument(2), QString())));
        return first(executivesListQuery_, QStringLiteral("EXECUTIVES_LIST"));
    }
    if (name == QLatin1String("GETDOCUMENTADDPROPERTY") && addPropertyQuery_)
        return DocumentAddPropertyValue(*addPropertyQuery_, arguments);
    return {};
}

void TComplaintsRegisterPrinter::ReportPrintNotification(std::int32_t action, const QString&, QIODevice*, std::int32_t flag,
                                                         const QString&)
{
    if (action == rnPrinted && flag == 0)
        ReportPrinted = true;
}
