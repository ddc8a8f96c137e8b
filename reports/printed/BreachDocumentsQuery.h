#pragma once
// The statements of the reports on overdue terms: from the report kind and a copy of the report's
// parameters, the SELECT over the views of overdue task rows and the values of its named
// parameters. Every value the user chose goes in as a parameter; only the multi-value filters put
// their own condition text in.
#include "reports/printed/BreachDocParamsData.h"

#include <QString>

class TIBQuery;

class TBreachDocumentsQuery {
public:
    enum TReportKind { rkOverdueAppeals = 0, rkOverdueIncomingDocuments = 1 };
    enum TQueryMode {
        qmDetails = 1,         // the report's rows
        qmAddressees = 2,      // one row per addressee (and journal) with its e-mail, for mailing
        qmAddresseeDetails = 3, // the rows of the addressee given by ADDRESSEEID
        qmDepartmentMail = 4,  // the department's full name and e-mail
    };

    int ReportKind = rkOverdueAppeals;
    TBreachDocParamsData Params;

    // Pure text building; any other mode gives an empty text.
    void BuildSQL(int mode, QString& text) const;
    QString BuildSQL(int mode) const
    {
        QString text;
        BuildSQL(mode, text);
        return text;
    }
    // Fills the parameters of the statement that it knows; the others stay as they are.
    void SetQueryParams(TIBQuery& query) const;
    // What the report looks for, in the user's words: whose tasks and which terms. It counts
    // tasks, so an appeal or document without a task given on it is never among its rows.
    QString SoughtText() const;
};
