/*
 * Runs the reports on overdue terms: it copies the parameters into Statements, opens the queries
 * built from them and lets the report engine print the result. Execute and PrintAddresseeRegister
 * both go through run, differing in the statement mode, the addressee and the output file.
 * ReadAddressees and ReadDepartmentMail use the same queries to return plain data without the
 * engine. These calls share Statements, the queries and one transaction, so one must finish before
 * the next starts. With no owner window the engine runs silently and errors reach only OnError and
 * the error fields.
 */
#include "reports/printed/BreachDocumentsPackage.h"

#include "framework/foundation/HRTimer.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/Windowservice.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/SysUtils.h"
#include "platform/report/Report.h"
#include "reports/engine/Reportsengine.h"
#include "reports/printed/Prsr.h"

#include <QWidget>

#include <exception>
#include <tuple>
#include <utility>

namespace {

// The shared data set list is switched off in both cases, so the report uses the data sets added
// to this engine. The other options change only for a silent run; nothing here turns them back.
void applySilence(TRoradozuroReportEngine& engine, bool silent)
{
    TEngineOptions& options = engine.Report()->EngineOptions();
    options.UseGlobalDataSetList = false;
    if (silent) {
        options.SilentMode = true;
        options.ShowProgress = false;
        options.EnableThreadSafe = true;
        options.DestroyForms = false;
    }
}

} // namespace

// The engine is tied to the query objects once; later runs change only their SQL text. The
// department query is not given to the engine, because its name goes to the report as a variable.
TBreachDocumentsPackage::TBreachDocumentsPackage(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction)
    : TLocalDataModule(database, transaction, nullptr), owner_(owner),
      engine_(std::make_unique<TRoradozuroReportEngine>(nullptr, database, nullptr, 0x77FF))
{
    engine_->WindowCode = WindowCode;
    // The print notification of the runner does nothing.
    engine_->OnReportNotify = [](std::int32_t, const QString&, QIODevice*, std::int32_t, const QString&) {};
    applySilence(*engine_, owner_ == nullptr);
    main_ = AddQuery(false, true, 0);
    department_ = AddQuery(false, true, 0);
    user_ = AddQuery(false, true, 0);
    GetTransaction()->Params() = rzreports::ReadTransactionParams();
    // This statement takes no parameters from the report, so it is set once here, while run sets
    // the other two each time.
    user_->Query()->SetSQLText(QStringLiteral("SELECT * FROM SYS$GETACTIONIDENTIFICATION"));
    engine_->AddDataSet(QStringLiteral("Data"), main_->Query(), true);
    engine_->AddDataSet(QStringLiteral("UserInfo"), user_->Query(), true);
}

TBreachDocumentsPackage::~TBreachDocumentsPackage()
{
    // The engine's data sets wrap the module's queries: it goes first.
    engine_.reset();
}

// The package and the engine each hold the code, so it has to be changed through this method to
// keep them equal.
void TBreachDocumentsPackage::SetWindowCode(int code)
{
    if (code == WindowCode)
        return;
    WindowCode = code;
    engine_->WindowCode = code;
}

// The incoming documents report has one template; its extended switch is not consulted here. The
// other kinds choose between two by that switch.
QString TBreachDocumentsPackage::TemplateCode() const
{
    if (Statements.ReportKind == TBreachDocumentsQuery::rkOverdueIncomingDocuments)
        return QStringLiteral("REPBREACH3");
    return Statements.Params.GetExtendedReport() ? QStringLiteral("REPBREACH2") : QStringLiteral("REPBREACH");
}

// Reads ErrorCode and ErrorText, so both must be set before the call. OnError is called first,
// with or without a window; the message box needs an owner and a text.
void TBreachDocumentsPackage::ReportError()
{
    if (OnError)
        OnError(ErrorCode, ErrorText);
    if (owner_ && !ErrorText.isEmpty()) {
        const unsigned icon = ErrorCode == ecNoData ? MB_ICONWARNING : ErrorCode == ecFailure ? MB_ICONERROR : MB_ICONINFORMATION;
        ShowMessageBox(owner_, ErrorText, icon);
    }
}

// Reads Statements.Params, so run calls it after copying the parameters, and after the template is
// loaded, so that the values go into the report about to be printed.
void TBreachDocumentsPackage::setVariables()
{
    const TBreachDocParamsData& p = Statements.Params;
    TReportVariables& variables = engine_->Report()->Variables();
    const bool appeals = Statements.ReportKind != TBreachDocumentsQuery::rkOverdueIncomingDocuments;
    const Variant journal = p.RegJournal.GetValue(0);
    variables.Set(QStringLiteral("ReportType"), Variant(p.TargetType));
    engine_->SetStringVariable(QStringLiteral("Journal"), journal.IsEmptyOrNull() ? QString() : journal.ToString());
    variables.Set(QStringLiteral("IsProactive"), Variant(p.GetProactive() ? 1 : 0));
    // The last day of the proactive window, whose end is exclusive.
    engine_->SetStringVariable(QStringLiteral("ProactiveDate"), DateToStr(Trunc(p.ProactiveDate) - 1));
    // A personal report for one addressee (TargetVolume 3) gives 0, as does a report that is not
    // personal.
    variables.Set(QStringLiteral("Shared"), Variant(p.GetPersonalReport() && p.TargetVolume != 3 ? 1 : 0));
    variables.Set(QStringLiteral("ShowSubtotal"), Variant(p.GetShowSubtotal() ? 1 : 0));
    if (appeals) {
        variables.Set(QStringLiteral("ByQuestions"), Variant(p.GetByQuestions() ? 1 : 0));
        // Takes bits 1 and 2 of the switches: 1 main control, 2 additional control, 3 both, 0
        // neither. The default 0x32 gives 0x19 & 3 = 1.
        variables.Set(QStringLiteral("ControlType"), Variant((p.BinaryParams >> 1) & 3));
    } else {
        variables.Set(QStringLiteral("ShowDocContent"), Variant(p.GetByQuestions() ? 1 : 0));
        variables.Set(QStringLiteral("ShowConsiderationContent"), Variant(p.GetShowConsiderationContent() ? 1 : 0));
    }
}

// Ends the read transaction as well, so field values must be copied out before this call. Queries
// that are already closed may be passed through it again.
void TBreachDocumentsPackage::closeQueries()
{
    for (TEXIBQuery* q : {main_, department_, user_})
        q->Query()->Close();
    if (GetTransaction()->InTransaction())
        GetTransaction()->Commit();
}

bool TBreachDocumentsPackage::Execute(TDBActionClass actionClass, const TBreachDocParamsData& params)
{
    return run(actionClass, params, TBreachDocumentsQuery::qmDetails, Variant(), QString());
}

// With an empty pdfFile the print options stay as they are and the register prints as any other; a
// name sends it to that file without the print dialog.
bool TBreachDocumentsPackage::PrintAddresseeRegister(const TBreachDocParamsData& params, const Variant& addresseeId,
                                                     const QString& pdfFile)
{
    return run(TDBActionClass(typeid(TDBFPrint)), params, TBreachDocumentsQuery::qmAddresseeDetails, addresseeId, pdfFile);
}

// Returns an empty list when no addressee matches. Database errors are passed to the caller after
// the queries are closed, not reported through ReportError.
std::vector<TBreachDocumentsPackage::TAddressee> TBreachDocumentsPackage::ReadAddressees(const TBreachDocParamsData& params)
{
    Statements.Params.Assign(params);
    TIBQuery* q = main_->Query();
    q->Close();
    q->SetMasterSource(nullptr);
    q->SetSQLText(Statements.BuildSQL(TBreachDocumentsQuery::qmAddressees));
    Statements.SetQueryParams(*q);
    std::vector<TAddressee> addressees;
    try {
        q->Open();
        for (; !q->Eof(); q->Next()) {
            TAddressee a;
            // The values are copied while the row is current; the query is closed before the list
            // is returned.
            a.Id = q->FieldByName(QStringLiteral("ADDRESSEEID")).Value();
            a.Name = VarToStr(q->FieldByName(QStringLiteral("ADDRESSEE")).Value()).trimmed();
            a.EMail = VarToStr(q->FieldByName(QStringLiteral("EMAIL")).Value()).trimmed();
            a.Documents = q->FieldByName(QStringLiteral("DOCUMENTS")).AsInteger();
            addressees.push_back(a);
        }
    } catch (...) {
        closeQueries();
        throw;
    }
    closeQueries();
    return addressees;
}

// Only the first row is used. Both strings are emptied before the query opens, so a department
// that is not found, or a failed opening, does not leave old values in them.
void TBreachDocumentsPackage::ReadDepartmentMail(const TBreachDocParamsData& params, QString& name, QString& email)
{
    Statements.Params.Assign(params);
    TIBQuery* q = department_->Query();
    q->Close();
    q->SetSQLText(Statements.BuildSQL(TBreachDocumentsQuery::qmDepartmentMail));
    q->ParamByName(QStringLiteral("DEPARTMENTID")).SetValue(Statements.Params.Department.Key);
    name.clear();
    email.clear();
    try {
        q->Open();
        if (!q->Eof()) {
            name = VarToStr(q->FieldByName(QStringLiteral("FULLNAME")).Value()).trimmed();
            email = VarToStr(q->FieldByName(QStringLiteral("EMAIL")).Value()).trimmed();
        }
    } catch (...) {
        closeQueries();
        throw;
    }
    closeQueries();
}

// Returns the result of the engine's action; a failed template load, a database error, an empty
// result or an exception while printing gives false.
bool TBreachDocumentsPackage::run(TDBActionClass actionClass, const TBreachDocParamsData& params, int mode,
                                  const Variant& addresseeId, const QString& pdfFile)
{
    Statements.Params.Assign(params);
    if (!engine_->LoadTemplate(TemplateCode(), Variant(DefaultTemplateMode), 3)) {
        ErrorText = engine_->GetErrorText();
        ErrorCode = ecFailure;
        ReportError();
        return false;
    }
    // Repeated after the load, so that these options hold for this print whatever the template
    // load left in them.
    applySilence(*engine_, owner_ == nullptr);
    setVariables();
    TIBQuery* main = main_->Query();
    TIBQuery* department = department_->Query();
    main->SetMasterSource(nullptr);
    main->SetSQLText(Statements.BuildSQL(mode));
    Statements.SetQueryParams(*main);
    // Only this mode is given an ADDRESSEEID value; the ordinary report passes an empty Variant
    // that is not used.
    if (mode == TBreachDocumentsQuery::qmAddresseeDetails)
        main->ParamByName(QStringLiteral("ADDRESSEEID")).SetValue(addresseeId);
    department->SetSQLText(Statements.BuildSQL(TBreachDocumentsQuery::qmDepartmentMail));
    department->ParamByName(QStringLiteral("DEPARTMENTID")).SetValue(Statements.Params.Department.Key);
    // Started before the queries open, so the time handed to the engine includes fetching the
    // data.
    auto timer = std::make_unique<THRTimer>();
    const bool timed = timer->StartTimer();
    try {
        main->Open();
        department->Open();
        user_->Query()->Open();
    } catch (const EIBError& error) {
        timer.reset();
        // Closes the queries and the transaction before any message is shown, so they are not held
        // open while the user reads it.
        closeQueries();
        ErrorText = error.Message();
        ErrorCode = ecFailure;
        if (!owner_) {
            ReportError();
            return false;
        }
        try {
            // With a window the database error goes to the common handler. ReportError is called
            // only if that handler itself throws, and then with the handler's text.
            ProcessDatabaseError(this, error, WindowCode, owner_, nullptr, true);
        } catch (const std::exception& handlerError) {
            ErrorText = QString::fromUtf8(handlerError.what());
            ReportError();
        }
        return false;
    }
    // Read before the query is closed. A department that is not found gives an empty name in the
    // report, not an error.
    const Variant name = department->Eof() ? Variant() : department->FieldByName(QStringLiteral("FULLNAME")).Value();
    engine_->SetStringVariable(QStringLiteral("Department"), name.IsEmptyOrNull() ? QString() : name.ToString());
    department->Close();
    bool done = false;
    // No rows is reported as ecNoData, with the text of what was sought added on a second line,
    // and nothing is printed.
    if (main->Eof()) {
        ErrorText = Prsr::_strReportNoDataError.toString() + QLatin1Char('\n') + Statements.SoughtText();
        ErrorCode = ecNoData;
        ReportError();
    } else {
        try {
            if (OnPrepareReportEngine)
                OnPrepareReportEngine(*engine_);
            auto& options = engine_->Report()->PrintOptions();
            // A register for the mail goes to its file; the window's own prints stay as they were.
            const auto saved = std::make_pair(options.ShowDialog, options.OutputFileName);
            if (!pdfFile.isEmpty()) {
                options.ShowDialog = false;
                options.OutputFileName = pdfFile;
            }
            // The destructor puts both options back when the block is left, also when
            // ExecuteAction throws, so the next print does not go to this file.
            struct TRestore {
                decltype(options)& o;
                decltype(saved)& s;
                ~TRestore() { std::tie(o.ShowDialog, o.OutputFileName) = s; }
            } restore{options, saved};
            // -1.0 is passed in place of a time when the timer could not be started.
            done = engine_->ExecuteAction(actionClass, nullptr, TClearLastReport::Yes, timed ? timer->ReadTimer() : -1.0);
        } catch (const std::exception& error) {
            ErrorText = QString::fromUtf8(error.what());
            ErrorCode = ecFailure;
            ReportError();
            done = false;
        }
    }
    // Reached after a print, an empty result or a caught exception, so each of them ends with the
    // queries closed and the transaction committed.
    closeQueries();
    return done;
}
