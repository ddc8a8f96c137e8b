/*
 * Checks the names stored for a report kind and builds SELECT statements from them. CanPrint
 * matches each name against a strict pattern and looks it up in the system tables; Run puts the
 * same texts into SQL without testing them again, so a kind has to pass CanPrint first. Run
 * registers up to three queries with the engine, loads the template, sets its variables, opens the
 * queries and performs the action. The queries last for one run: they are removed on success, on a
 * template that does not load and on an exception.
 */
#include "reports/statistics/StatReportPrinting.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/HRTimer.h"
#include "framework/foundation/Windowservice.h"
#include "platform/IBQuery.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "platform/report/Report.h"
#include "reports/engine/Reportsengine.h"
#include "shell/Esr.h"

#include <QRegularExpression>

namespace StatReportPrinting {

namespace {

// Group 1 is the name without surrounding spaces, 63 characters at most. An identifier cannot be
// passed as a query parameter, so this pattern decides what may become part of the SQL text.
const QRegularExpression& nameOnly()
{
    static const QRegularExpression re(QStringLiteral("^\\s*([A-Za-z][A-Za-z0-9_$]{0,62})\\s*$"));
    return re;
}

// A name followed, when at all, by a list of inputs, each a named parameter, a number or a quoted
// text: what a call written with its inputs needs, and nothing that would make the text another
// statement (no expression, subquery, comment or further clause).
const QRegularExpression& sourceText()
{
    // Group 2 holds the brackets with their inputs and is empty only when there are no brackets.
    // F(:YEAR, 3, 'a''b') and F() match; F(1+2) does not, because only a comma or the closing
    // bracket may follow an input.
    static const QRegularExpression re([] {
        const QString input = QStringLiteral("(?::[A-Za-z][A-Za-z0-9_]*|[-+]?[0-9]+(?:\\.[0-9]+)?|'(?:[^']|'')*')");
        return QStringLiteral("^\\s*([A-Za-z][A-Za-z0-9_$]{0,62})\\s*(\\(\\s*(?:%1\\s*(?:,\\s*%1\\s*)*)?\\))?\\s*$").arg(input);
    }());
    return re;
}

bool exists(TIBDatabase* database, TIBTransaction* transaction, const QString& sql, const QString& name)
{
    // Only a transaction started here is committed below; one the caller already had open stays
    // open.
    const bool started = !transaction->InTransaction();
    if (started)
        transaction->StartTransaction();
    TIBSQL q(database, transaction);
    q.SetSQLText(sql);
    // Firebird stores unquoted identifiers in upper case, and Run writes the names unquoted.
    q.ParamByName(QStringLiteral("NAME")).SetAsString(name.toUpper());
    q.ExecQuery();
    const bool found = !q.Eof();
    q.Close();
    if (started)
        transaction->Commit();
    return found;
}

// Type 1 is a selectable procedure, the sort that can stand in a FROM clause as Run needs; a NULL
// type is counted as selectable.
const QString kProcedure = QStringLiteral(
    "SELECT 1 FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME=:NAME AND COALESCE(RDB$PROCEDURE_TYPE, 1)=1");
// RDB$RELATIONS lists views beside tables, so either can be a source.
const QString kRelation = QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME=:NAME");

} // namespace

bool IsProcedureName(TIBDatabase* database, TIBTransaction* transaction, const QString& name)
{
    const QRegularExpressionMatch m = nameOnly().match(name);
    return m.hasMatch() && exists(database, transaction, kProcedure, m.captured(1));
}

bool IsSecondSource(TIBDatabase* database, TIBTransaction* transaction, const QString& text)
{
    const QRegularExpressionMatch m = sourceText().match(text);
    if (!m.hasMatch())
        return false;
    // Brackets, even empty ones, mean a procedure. A bare name is looked up among tables and views
    // only, so a procedure written without brackets is refused.
    if (!m.captured(2).isEmpty())
        return exists(database, transaction, kProcedure, m.captured(1));
    return exists(database, transaction, kRelation, m.captured(1));
}

// The main function and the template code are required; the second source and the signatures are
// checked only when given. Whether the template loads shows only in Run.
bool CanPrint(TIBDatabase* database, TIBTransaction* transaction, const TStatReportKindPrint& kind)
{
    if (kind.MainFunction.isEmpty() || kind.TemplateCode.isEmpty())
        return false;
    if (!IsProcedureName(database, transaction, kind.MainFunction))
        return false;
    if (!kind.SecondSource.isEmpty() && !IsSecondSource(database, transaction, kind.SecondSource))
        return false;
    return kind.SignatureFunction.isEmpty() || IsProcedureName(database, transaction, kind.SignatureFunction);
}

// Returns false only when the template does not load. The outcome of the report action itself goes
// to done, which can be false although the result is true.
bool Run(QWidget* owner, TLocalDataModule* module, TRoradozuroReportEngine& engine, const TStatReportKindPrint& kind,
         const TStatReportPrintRequest& request, TDBActionClass actionClass, bool& done,
         const std::function<void(TRoradozuroReportEngine&)>& prepare)
{
    done = false;
    TEXIBQuery* mainQuery = module->AddQuery(true, true, 0);
    TEXIBQuery* second = nullptr;
    TEXIBQuery* signatures = nullptr;
    // Captures by reference, so it also sees the queries added later and skips those still null.
    // The engine drops its data sets before the queries behind them are removed, and a detail is
    // closed before its master.
    const auto dropQueries = [&] {
        engine.ClearDataSets();
        for (TEXIBQuery* q : {signatures, second, mainQuery})
            if (q) {
                q->Query()->Close();
                module->RemoveQuery(q);
            }
    };
    try {
        TIBQuery* main = mainQuery->Query();
        main->SetSQLText(QStringLiteral("SELECT * FROM %1(:DEPARTMENT,:ORGANIZATION,:YEAR,:PERIOD)").arg(kind.MainFunction.trimmed()));
        main->ParamByName(QStringLiteral("DEPARTMENT")).SetAsInteger(request.Department);
        if (request.Organisation.IsEmptyOrNull())
            main->ParamByName(QStringLiteral("ORGANIZATION")).Clear();
        else
            main->ParamByName(QStringLiteral("ORGANIZATION")).SetAsInteger(request.Organisation.ToInt());
        main->ParamByName(QStringLiteral("YEAR")).SetAsInteger(request.Year);
        main->ParamByName(QStringLiteral("PERIOD")).SetAsInteger(request.Period);
        engine.AddDataSet(QStringLiteral("MainData"), main, true);
        if (!kind.SecondSource.isEmpty()) {
            second = module->AddQuery(true, true, 0);
            second->Query()->SetSQLText(QStringLiteral("SELECT * FROM %1").arg(kind.SecondSource.trimmed()));
            if (kind.SecondIsDetail)
                second->Query()->SetMasterSource(main);
            engine.AddDataSet(QStringLiteral("SecondData"), second->Query(), true);
        }
        if (!kind.SignatureFunction.isEmpty()) {
            signatures = module->AddQuery(false, true, 0);
            signatures->Query()->SetSQLText(QStringLiteral("SELECT * FROM %1(:REPORT_ID)").arg(kind.SignatureFunction.trimmed()));
            signatures->Query()->ParamByName(QStringLiteral("REPORT_ID")).SetAsInteger(kind.StatReportId.ToInt());
            engine.AddDataSet(QStringLiteral("Signatures"), signatures->Query(), true);
        }
        if (!engine.LoadTemplate(kind.TemplateCode, Variant(DefaultTemplateMode), 3)) {
            const QString text = engine.GetErrorText();
            if (!text.isEmpty())
                ShowMessageBox(owner, text, MB_ICONERROR);
            dropQueries();
            return false;
        }
        TReport& report = *engine.Report();
        report.Variables().Set(QStringLiteral("ReportYear"), Variant(request.Year));
        report.Variables().Set(QStringLiteral("ReportPeriod"), Variant(request.Period));
        // The period's name beside its code, so that a template prints "Перший квартал", not 12.
        const QStringList& periods = Esr::ReportPeriods();
        engine.SetStringVariable(QStringLiteral("ReportPeriodName"),
                                 request.Period >= 0 && request.Period < periods.size() ? periods[request.Period] : QString());
        engine.SetStringVariable(QStringLiteral("OrgStr"), request.OrgStr);
        // Called after the template is loaded and the variables are set, so it can still change
        // them, and before any query is opened.
        if (prepare)
            prepare(engine);
        THRTimer timer;
        const bool timed = timer.StartTimer();
        // The main query opens first because the second may be its detail.
        main->Open();
        if (second)
            second->Query()->Open();
        if (signatures)
            signatures->Query()->Open();
        // The timer is read before the action starts, so the figure covers opening the queries but
        // not the action; -1.0 is passed when the timer did not start.
        done = engine.ExecuteAction(actionClass, nullptr, TClearLastReport::Yes, timed ? timer.ReadTimer() : -1.0);
        dropQueries();
        // The retaining commit, like the retaining rollback below, settles the work but keeps the
        // module's transaction active.
        if (module->GetTransaction()->InTransaction())
            module->GetTransaction()->CommitRetaining();
    } catch (...) {
        dropQueries();
        if (module->GetTransaction()->InTransaction())
            module->GetTransaction()->RollbackRetaining();
        throw;
    }
    return true;
}

}
