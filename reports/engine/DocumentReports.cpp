/*
 * Turns a register's chosen documents, or a journal's documents over a period, into reports by
 * binding queries to a report engine as named data sets. When documents are chosen, the register's
 * work query first selects them in list order and then stays the master data set, while detail
 * queries run on a separate transaction held by a TRun. Each print method then builds an engine,
 * loads a template and executes the action. During execution the template's scripts call back into
 * ReportUserFunction, which uses query pointers that are set only while a TRun lives, so the
 * engine must be gone before its TRun ends.
 */
#include "reports/engine/DocumentReports.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/ResourceString.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataSet.h"
#include "platform/report/ReportTemplate.h"
#include "reports/engine/DocumentAddProperty.h"
#include "reports/engine/Frreportengine.h"
#include "reports/engine/Reportsengine.h"
#include "reports/engine/Rsr.h"

#include <utility>
#include <vector>

namespace {

#define RS(text) ResourceString("Rufsr", text)
const ResourceString _strGetDocumentSignaturesList = RS("Повертає перелік осіб, що підписали документ");
const ResourceString _strGetDocumentListserv = RS("Повертає список розсилання документа");
#undef RS

// Does nothing for a null or inactive transaction, so cleanup paths may call it without knowing
// how far the work got, even after a commit.
void rollback(TIBTransaction* transaction)
{
    if (transaction && transaction->InTransaction())
        transaction->Rollback();
}

void commit(TIBTransaction* transaction)
{
    if (transaction && transaction->InTransaction())
        transaction->Commit();
}

} // namespace

bool LoadRegisterTemplate(TRoradozuroReportEngine& engine, QWidget* dialog, const QString& code, const Variant& suffix,
                          int mode)
{
    if (engine.LoadTemplate(code, suffix, mode)) {
        // The handler is attached only after a successful load and keeps the dialog pointer, so
        // the dialog has to outlive the engine's report.
        engine.Report()->OnReportError = [dialog](const QString& message) { ShowMessageBox(dialog, message, MB_OK | MB_ICONERROR); };
        return true;
    }
    const QString text = engine.GetErrorText();
    // A load can fail with an empty error text; the caller then gets false and the user sees no
    // message.
    if (!text.isEmpty())
        ShowMessageBox(dialog, text, MB_OK | MB_ICONERROR);
    return false;
}

// The queries of one callback on a read-only transaction of their own, freed when it returns.
struct TDocumentReports::TRun {
    explicit TRun(TDocumentReports& reports) : reports_(reports), transaction(reports.context_.Database)
    {
        // Set before any query starts the transaction. With read_committed and rec_version,
        // queries read the latest committed row versions even while another user has uncommitted
        // changes, and nowait avoids waiting on locks.
        transaction.Params() = {QStringLiteral("read"), QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                                QStringLiteral("nowait")};
    }
    ~TRun()
    {
        // The script pointers are cleared before the queries they point to are freed, so
        // ReportUserFunction returns Empty instead of touching a dead query.
        reports_.addPropertyQuery_ = nullptr;
        reports_.listservQuery_ = nullptr;
        reports_.signaturesQuery_ = nullptr;
        // Queries are freed newest first, and before the rollback, because they work on this
        // transaction.
        while (!queries.empty())
            queries.pop_back();
        rollback(&transaction);
    }
    // The run owns the query. The returned pointer stays valid when later calls grow the vector,
    // since the vector holds unique_ptr elements and not the queries themselves.
    TIBQuery* add(const QString& sql)
    {
        queries.push_back(std::make_unique<TIBQuery>(reports_.context_.Database, &transaction));
        queries.back()->SetSQLText(sql);
        return queries.back().get();
    }
    // The three function queries (plain queries: they never change the cursor).
    void addFunctions()
    {
        reports_.listservQuery_ = add(reports_.description_.ListservFunctionStatement);
        reports_.signaturesQuery_ = add(reports_.description_.SignaturesStatement);
        reports_.addPropertyQuery_ = add(DocumentAddPropertySql());
    }

    TDocumentReports& reports_;
    TIBTransaction transaction;
    // Declared after the transaction so that, by member order too, the queries are destroyed
    // before it.
    std::vector<std::unique_ptr<TIBQuery>> queries;
};

TDocumentReports::TDocumentReports(TDocumentReportsDescription description, TDocumentReportsContext context)
    : description_(std::move(description)), context_(std::move(context))
{
}

// Defined here and not in the header because unique_ptr needs the complete TPrintOptions to delete
// it, and the header only declares that type.
TDocumentReports::~TDocumentReports() = default;

// The function declarations make the names known to template scripts, and OnUserFunction routes
// the calls to ReportUserFunction. The lambda captures this, so an engine must not outlive the
// object that made it.
std::unique_ptr<TRoradozuroReportEngine> TDocumentReports::newEngine()
{
    auto engine = std::make_unique<TRoradozuroReportEngine>(nullptr, context_.Database, nullptr, AllExportFilters);
    engine->WindowCode = description_.WindowCode;
    engine->Report()->OnUserFunction = [this](const QString& name, const QList<Variant>& arguments) {
        return ReportUserFunction(name, arguments);
    };
    engine->Report()->AddFunction(QStringLiteral("function GetDocumentSignaturesList(DocumentId: Integer; SignTypes: Integer; "
                                                 "NameFormat: String; MaxItems: Integer): String"),
                                  Rsr::_strAddDocProperties, _strGetDocumentSignaturesList);
    engine->Report()->AddFunction(QStringLiteral("function GetDocumentListserv(DocumentId: Integer): String"),
                                  Rsr::_strAddDocProperties, _strGetDocumentListserv);
    AddDocumentAddPropertyFunction(*engine->Report());
    return engine;
}

bool TDocumentReports::loaded(TRoradozuroReportEngine& engine, QWidget* dialog, const QString& code, const Variant& suffix)
{
    return LoadRegisterTemplate(engine, dialog, code, suffix, DefaultTemplateMode);
}

bool TDocumentReports::execute(TRoradozuroReportEngine& engine, TDBActionClass actionClass)
{
    // Runs after the template is loaded and immediately before the action, so the hook works on
    // the engine in its final state.
    if (context_.PrepareEngine)
        context_.PrepareEngine(engine);
    return engine.ExecuteAction(actionClass, nullptr, TClearLastReport::Yes, -1.0);
}

// The documents of the condition belong to one journal; false (the user told, the work
// transaction ended) when they do not.
bool TDocumentReports::oneJournal(QWidget* dialog, const QString& condition)
{
    TIBQuery& q = *context_.WriteQuery->Query();
    // The count is built without ordering, as an ORDER BY on a list column does not fit an
    // aggregate. Two documents of journals 3 and 3 give 1 and pass; journals 3 and 5 give 2 and
    // are refused. No matching document gives 0, which also passes, and the caller's own empty
    // check deals with it.
    q.SetSQLText(context_.BuildQueryText(QStringLiteral("COUNT(DISTINCT ") + description_.ListJournalField
                                             + QStringLiteral(") AS RESULT"),
                                         false, 0, false, false, condition));
    context_.SetQueryParams(q);
    q.Open();
    const bool several = !q.IsEmpty() && q.Fields(0).AsInteger() > 1;
    q.Close();
    if (several) {
        // The work transaction ends before the message box opens, so it is not held while the user
        // reads.
        commit(context_.WriteQuery->Transaction());
        ShowMessageBox(dialog, Rsr::_strMultiJournalReportError, MB_OK | MB_ICONERROR);
    }
    return !several;
}

bool TDocumentReports::PrintDocumentInfo(QWidget* dialog, TDBActionClass actionClass, const QString& chosen)
{
    // An empty choice prints nothing: never the whole register.
    const QString ids = IntegerListText(chosen);
    if (ids.isEmpty() || !context_.WriteQuery)
        return false;
    const QString condition = MakeInCondition(QString(), description_.ListKeyField, ids).trimmed();
    TIBQuery& pages = *context_.WriteQuery->Query();
    TIBTransaction* work = context_.WriteQuery->Transaction();
    TRun run(*this);
    try {
        pages.Close();
        // A single id cannot span journals, so "12" skips the count and "12,7" runs it.
        if (ids.contains(u',') && !oneJournal(dialog, condition))
            return false;
        // The field order matters: the journal is read later as field 0, and the key follows it as
        // field 1.
        pages.SetSQLText(context_.BuildQueryText(description_.ListJournalField + u',' + description_.ListKeyField, true, 0,
                                                 false, false, condition));
        context_.SetQueryParams(pages);
        pages.Open();
    } catch (const EIBError& error) {
        pages.Close();
        // Close and rollback come before the error is shown, so the work transaction is not left
        // open behind a modal message.
        rollback(work);
        ProcessDatabaseError(context_.DataModule, error, description_.ReadCode, dialog, {}, true);
        return false;
    }
    if (pages.IsEmpty()) {
        pages.Close();
        commit(work);
        return false;
    }
    bool result = false;
    try {
        TIBQuery* doc = run.add(description_.InfoStatement);
        TIBQuery* listserv = run.add(description_.ListservStatement);
        TIBQuery* user = run.add(QStringLiteral("SELECT * FROM SYS$GETACTIONIDENTIFICATION"));
        run.addFunctions();
        // Preparing everything up front raises a statement error before the template is loaded or
        // any output begins.
        for (const auto& q : run.queries)
            q->Prepare();
        user->Open();
        auto engine = newEngine();
        engine->AddDataSet(QStringLiteral("Pages"), &pages, true);
        // The data sets form a chain: each row of Pages supplies the key for DocData, and DocData
        // in turn supplies the key for ListservData. Pages must therefore stay open on the work
        // transaction until the action has finished.
        engine->DataSet(engine->AddDataSet(QStringLiteral("DocData"), doc, true))->SetMasterSource(&pages);
        engine->DataSet(engine->AddDataSet(QStringLiteral("ListservData"), listserv, true))->SetMasterSource(doc);
        engine->AddDataSet(QStringLiteral("UserInfo"), user, true);
        pages.First();
        // The first row's journal selects the template for the whole run, which holds because a
        // mixed choice was refused above.
        const Variant journal = pages.Fields(0).Value();
        if (loaded(*engine, dialog, description_.InfoTemplate, journal))
            result = execute(*engine, actionClass);
    } catch (const EIBError& error) {
        pages.Close();
        rollback(work);
        ProcessDatabaseError(context_.DataModule, error, description_.WindowCode, dialog, {}, true);
        return false;
    }
    pages.Close();
    // Reached whether or not the template loaded or the action succeeded; result alone carries the
    // outcome.
    commit(work);
    return result;
}

bool TDocumentReports::PrintDocumentsRegistry(QWidget* dialog, TDBActionClass actionClass, TDateTime start, TDateTime stop)
{
    TRun run(*this);
    try {
        // The header is opened before the other queries are built because its parameters decide
        // the ORDER BY of the data query. A missing row or a non-numeric value counts as 0.
        TIBQuery* header = run.add(QStringLiteral("SELECT * FROM COMPL$GETDOCSREGISTRYHEADERINFO(:REGJOURNALID)"));
        header->ParamByName(QStringLiteral("REGJOURNALID")).SetValue(context_.CurrentJournal);
        header->Open();
        const int params =
            header->IsEmpty() ? 0 : VarToIntDef(header->FieldByName(QStringLiteral("REG_JOURNAL_PARAMS")).Value(), 0);
        // Documents of one day by number, unless the journal keeps times of day.
        const QString date = QStringLiteral("D.") + description_.DateField;
        // With the bit clear, number 7 dated 08:00 and number 5 dated 09:00 of the same day share
        // one sort key, so 5 comes before 7. With the bit set (0x41, for example) the full date
        // and time sorts first, and 7 precedes 5.
        const QString order = (params & 0x40) ? date : QStringLiteral("CAST(") + date + QStringLiteral(" AS DATE)");
        // The period is half open: a document dated exactly start is included and one dated
        // exactly stop is not. To cover the whole of a last day, stop has to be the following
        // midnight.
        TIBQuery* data = run.add(QStringLiteral("SELECT D.* FROM ") + description_.PrintView
                                 + QStringLiteral(" D WHERE D.REG_JOURNAL_ID=:REGJOURNALID AND ") + date
                                 + QStringLiteral(">=:STARTDATE AND ") + date + QStringLiteral("<:STOPDATE ORDER BY ") + order
                                 + QStringLiteral(",D.") + description_.NumberField);
        TIBQuery* user = run.add(QStringLiteral("SELECT * FROM SYS$GETACTIONIDENTIFICATION"));
        run.addFunctions();
        // Starts at 1 because query 0, the header, is already open.
        for (std::size_t i = 1; i < run.queries.size(); ++i)
            run.queries[i]->Prepare();
        data->ParamByName(QStringLiteral("REGJOURNALID")).SetValue(context_.CurrentJournal);
        data->ParamByName(QStringLiteral("STARTDATE")).SetAsDateTime(start);
        data->ParamByName(QStringLiteral("STOPDATE")).SetAsDateTime(stop);
        data->Open();
        user->Open();
        auto engine = newEngine();
        engine->AddDataSet(QStringLiteral("Header"), header, true);
        engine->AddDataSet(QStringLiteral("Data"), data, true);
        engine->AddDataSet(QStringLiteral("UserInfo"), user, true);
        if (!loaded(*engine, dialog, description_.RegistryTemplate, context_.CurrentJournal))
            return false;
        // The template receives the bounds with their time of day cut off, while the query above
        // uses them in full.
        engine->Report()->Variables().Set(QStringLiteral("StartDate"), Variant(TDateTime(Trunc(start))));
        engine->Report()->Variables().Set(QStringLiteral("StopDate"), Variant(TDateTime(Trunc(stop))));
        return execute(*engine, actionClass);
    } catch (const EIBError& error) {
        rollback(&run.transaction);
        ProcessDatabaseError(context_.DataModule, error, description_.WindowCode, dialog, {}, true);
        return false;
    }
}

// Each branch also requires its query pointer, so a function whose query the current run did not
// create yields Empty. During a card run only the additional property query exists, and the other
// two functions return Empty there.
Variant TDocumentReports::ReportUserFunction(const QString& name, const QList<Variant>& arguments)
{
    // A script call with too few arguments gets Empty for the rest instead of reading past the
    // list.
    const auto argument = [&](int index) { return index < arguments.size() ? arguments[index] : Variant(); };
    // Takes one column of the first row, with Empty for no row. The value is read before the
    // close, and closing leaves the query ready for the next call's parameters.
    const auto first = [](TIBQuery* query, const QString& column) {
        query->Open();
        const Variant value = query->IsEmpty() ? Variant() : query->FieldByName(column).Value();
        query->Close();
        return value;
    };
    if (name == QLatin1String("GETDOCUMENTLISTSERV") && listservQuery_) {
        listservQuery_->ParamByName(QStringLiteral("DOCUMENTID")).SetValue(argument(0));
        return first(listservQuery_, QStringLiteral("MAILING_LIST"));
    }
    if (name == QLatin1String("GETDOCUMENTSIGNATURESLIST") && signaturesQuery_) {
        // Parameters are set by name, so the script's argument order need not match their order in
        // the statement.
        signaturesQuery_->ParamByName(QStringLiteral("DOCUMENTID")).SetValue(argument(0));
        signaturesQuery_->ParamByName(QStringLiteral("FILTER")).SetValue(argument(1));
        signaturesQuery_->ParamByName(QStringLiteral("NAMEFORMAT")).SetValue(argument(2));
        signaturesQuery_->ParamByName(QStringLiteral("MAXITEMS")).SetValue(argument(3));
        return first(signaturesQuery_, QStringLiteral("SIGNATURES_LIST"));
    }
    if (name == QLatin1String("GETDOCUMENTADDPROPERTY") && addPropertyQuery_)
        return DocumentAddPropertyValue(*addPropertyQuery_, arguments);
    return {};
}

bool TDocumentReports::PrintRegisterCards(QWidget* dialog, TDBActionClass actionClass, const QString& chosen)
{
    // Reset before any early return, so a refused or empty choice does not keep the previous run's
    // true.
    CardPrinted = false;
    const QString ids = IntegerListText(chosen);
    if (ids.isEmpty() || !context_.WriteQuery)
        return false;
    const TApplicationSettings& settings = GetApplicationSettings();
    // A register without its own CardSettings member falls back to RCCOutPrintSettings.
    const TCardsPrintSettings& cards =
        description_.CardSettings ? settings.*(description_.CardSettings) : settings.RCCOutPrintSettings;
    const QString condition = MakeInCondition(QString(), description_.ListKeyField, ids).trimmed();
    TIBQuery& pages = *context_.WriteQuery->Query();
    TIBTransaction* work = context_.WriteQuery->Transaction();
    Variant journal;
    QString list;
    try {
        pages.Close();
        if (ids.contains(u',') && !oneJournal(dialog, condition))
            return false;
        // The cards in the order of the register's list.
        pages.SetSQLText(context_.BuildQueryText(description_.ListJournalField + u',' + description_.ListKeyField, true, 0,
                                                 false, false, condition));
        context_.SetQueryParams(pages);
        pages.Open();
        if (pages.IsEmpty()) {
            pages.Close();
            commit(work);
            return false;
        }
        journal = pages.Fields(0).Value();
        // The keys are gathered into one comma-separated text in list order, so the work query can
        // be closed and reused to serve the same cards several times.
        for (pages.First(); !pages.Eof(); pages.Next())
            AppendSQLPart(list, pages.Fields(1).AsString(), QStringLiteral(","), TPartPlacement::SeparatorBefore);
        pages.Close();
    } catch (const EIBError& error) {
        pages.Close();
        rollback(work);
        ProcessDatabaseError(context_.DataModule, error, description_.ReadCode, dialog, {}, true);
        return false;
    }
    TRun run(*this);
    TIBQuery* data = run.add(description_.CardDataStatement);
    addPropertyQuery_ = run.add(DocumentAddPropertySql());
    // Reloads the work query with the saved keys. It serves as the Cards data set for the front,
    // again for the back, and as the source of the log entries, so it closes itself first.
    const auto openCards = [&](bool reverse) {
        pages.Close();
        pages.SetSQLText(QStringLiteral("SELECT * FROM SYS$GETINTEGERLISTITEMS(:CARDSIDSTR,',',:REVERSE)"));
        pages.ParamByName(QStringLiteral("CARDSIDSTR")).SetAsString(list);
        pages.ParamByName(QStringLiteral("REVERSE")).SetAsInteger(reverse ? 1 : 0);
        pages.Open();
    };
    // Every card that reached a printer is logged, whatever ends the run after the front side.
    const auto finish = [&](bool result) {
        data->Close();
        if (CardPrinted) {
            try {
                // The run's transaction is read-only and its parameters can change only between
                // transactions, so it is ended first and the log inserts start a new one that may
                // write.
                commit(&run.transaction);
                run.transaction.Params() = {QStringLiteral("write"), QStringLiteral("read_committed"),
                                            QStringLiteral("rec_version"), QStringLiteral("nowait")};
                TIBQuery* log = run.add(QStringLiteral("EXECUTE PROCEDURE SYS$INSERTUSERACTIONLOG(NULL,'") + description_.LogTable
                                        + QStringLiteral("',8,:ITEM,'РКК')"));
                openCards(false);
                for (pages.First(); !pages.Eof(); pages.Next()) {
                    log->ParamByName(QStringLiteral("ITEM")).SetValue(pages.Fields(0).Value());
                    log->ExecSQL();
                }
            } catch (const EIBError& error) {
                pages.Close();
                // The entries are committed together after the loop, so an error on the third of
                // five cards also discards the first two.
                rollback(&run.transaction);
                commit(work);
                ProcessDatabaseError(context_.DataModule, error, description_.WindowCode, dialog, {}, true);
                return false;
            }
        }
        pages.Close();
        commit(&run.transaction);
        commit(work);
        return result;
    };
    try {
        openCards(false);
        data->Prepare();
        addPropertyQuery_->Prepare();
        auto engine = newEngine();
        engine->OnReportNotify = [this](std::int32_t action, const QString&, QIODevice*, std::int32_t flag, const QString&) {
            // Printing is recognised by the engine's notification and not by the requested action,
            // because an action can finish without anything having been printed.
            if (action == rnPrinted && flag == 0)
                CardPrinted = true;
        };
        engine->AddDataSet(QStringLiteral("Cards"), &pages, true);
        engine->DataSet(engine->AddDataSet(QStringLiteral("Data"), data, true))->SetMasterSource(&pages);
        if (!loaded(*engine, dialog, description_.CardFrontTemplate, journal))
            return finish(false);
        TReport& report = *engine->Report();
        // The print options chosen once stay for the next cards of this register.
        if (cardPrintOptions_)
            report.PrintOptions() = *cardPrintOptions_;
        const bool printing = actionClass == TDBActionClass(typeid(TDBFPrint));
        // The configured number of copies replaces a remembered one for printing and preview;
        // other actions keep the remembered value.
        if (printing || actionClass == TDBActionClass(typeid(TDBFPrintPreview)))
            report.PrintOptions().Copies = cards.CardsCopies;
        if (printing) {
            if (cards.ShowPrintDialog && !engine->ShowPrintDialog(dialog, &report, 1))
                return finish(false);
            // The user has already been asked, or the settings say not to ask, so neither the
            // front nor the back run opens the dialog again.
            report.PrintOptions().ShowDialog = false;
        }
        if (!execute(*engine, actionClass))
            return finish(false);
        // Options are remembered only after a successful action, so a cancelled dialog or a failed
        // run leaves the earlier ones in place.
        cardPrintOptions_ = std::make_unique<TPrintOptions>(report.PrintOptions());
        // The action succeeded but nothing reached a printer, so the back side is not offered and
        // the setting decides the result.
        if (printing && !CardPrinted)
            return finish(settings.CloseRepSettingsAfterPrint);
        if (cards.PrintUnderside && ShowMessageBox(dialog, Rsr::_msgOverturnPage, MB_OKCANCEL | MB_ICONINFORMATION) == IDOK) {
            // A copy, because loading the back template into the same report can replace its
            // options; they are put back so both sides print alike.
            const TPrintOptions front = report.PrintOptions();
            if (!loaded(*engine, dialog, description_.CardBackTemplate, journal))
                return finish(false);
            report.PrintOptions() = front;
            // For cards 12,7,30 the front ran in that order; when the setting is on, the back is
            // requested with REVERSE 1, to suit a stack that was turned over as a whole.
            openCards(settings.RevercePrintingBottomCards);
            if (!execute(*engine, actionClass))
                return finish(false);
        }
        return finish(true);
    } catch (const EIBError& error) {
        // Rolling back first leaves finish free to start its writing transaction, and finish runs
        // before the message so the log is stored without waiting for the user.
        rollback(&run.transaction);
        const bool result = finish(false);
        ProcessDatabaseError(context_.DataModule, error, description_.WindowCode, dialog, {}, true);
        return result;
    }
}
