#pragma once
// The printing of a statistical report by the functions its kind names in STAT_REPORTS_INFO:
// the main print function (a selectable procedure of department, organisation, year and period)
// gives "MainData", the optional second source (a procedure called with named parameters only,
// a view or a table) gives "SecondData", a detail of the main rows when the kind says so, and the
// signature function (a procedure of the kind's key) gives "Signatures"; the template of the kind
// reads them with the variables "ReportYear", "ReportPeriod" (the code), "ReportPeriodName" and
// "OrgStr". The names are
// configuration data, yet a name runs only when it names an existing procedure or view of the
// database in that form; every value reaches the database as a bound parameter.
#include "framework/forms/DBExtActions.h"
#include "platform/Variants.h"

#include <QString>

#include <cstdint>
#include <functional>

class TIBDatabase;
class TIBTransaction;
class TLocalDataModule;
class TRoradozuroReportEngine;
class QWidget;

// What a kind names, read from STAT_REPORTS_INFO and its REPORTS row.
struct TStatReportKindPrint {
    Variant StatReportId;
    QString MainFunction;
    QString SecondSource;
    bool SecondIsDetail = false;
    QString SignatureFunction;
    QString TemplateCode;
};

// What one print is for.
struct TStatReportPrintRequest {
    std::int32_t Department = 1;
    Variant Organisation;            // Null: every organisation
    std::int32_t Year = 0;
    std::int32_t Period = 0;
    QString OrgStr;
};

namespace StatReportPrinting {

// Whether the text names an existing selectable procedure (a bare name).
bool IsProcedureName(TIBDatabase* database, TIBTransaction* transaction, const QString& name);
// Whether the text is "NAME" or "NAME(:A, :B …)" of an existing procedure, view or table.
bool IsSecondSource(TIBDatabase* database, TIBTransaction* transaction, const QString& text);
// Whether the kind can be printed: a main function and a template code, and every name it gives
// passing the checks above.
bool CanPrint(TIBDatabase* database, TIBTransaction* transaction, const TStatReportKindPrint& kind);

// Runs the action (print, preview) on the engine with the kind's data sets, made in the data
// module on its transaction and deleted afterwards. Answers false after showing the engine's
// error text when the template does not load; database errors travel as exceptions. `done`
// takes the engine's answer; `prepare`, when given, sees the engine once the template is loaded.
bool Run(QWidget* owner, TLocalDataModule* module, TRoradozuroReportEngine& engine, const TStatReportKindPrint& kind,
         const TStatReportPrintRequest& request, TDBActionClass actionClass, bool& done,
         const std::function<void(TRoradozuroReportEngine&)>& prepare = {});

}
