#pragma once
// The runner of the reports on overdue terms. A report window keeps one for its lifetime and hands
// it its parameters and the report action: the runner takes a copy, chooses the template, sets
// the report's variables, opens its statements on a read-only transaction of its own and lets the
// report engine print, preview or design. Without an owner window it says nothing: failures reach
// only OnError and ErrorText.
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/forms/DBExtActions.h"
#include "reports/printed/BreachDocumentsQuery.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;
class TEXIBQuery;
class TRoradozuroReportEngine;

class TBreachDocumentsPackage : public TLocalDataModule {
public:
    enum TErrorCode { ecNoData = 2, ecFailure = 3 };

    TBreachDocumentsPackage(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction);
    ~TBreachDocumentsPackage() override;

    // Kept for the mailing; the runner itself never reads them.
    int ConnectionId = 0;
    QString ApplicationTitle;
    QObject* MessagePanel = nullptr;

    QString ErrorText;
    int ErrorCode = 0;
    std::function<void(int code, const QString& text)> OnError;
    int WindowCode = 0;
    // The report kind (TBreachDocumentsQuery::rkOverdueAppeals or rkOverdueIncomingDocuments) and
    // the working copy of the parameters the statements are built from.
    TBreachDocumentsQuery Statements;
    // Called right before the engine runs, the report's data open (tests print to a file here).
    std::function<void(TRoradozuroReportEngine&)> OnPrepareReportEngine;

    TRoradozuroReportEngine* Engine() const { return engine_.get(); }
    void SetWindowCode(int code);
    // True when the engine carried the action out.
    bool Execute(TDBActionClass actionClass, const TBreachDocParamsData& params);
    void BuildSQL(int mode, QString& text) const { Statements.BuildSQL(mode, text); }
    void SetQueryParams(TIBQuery& query) const { Statements.SetQueryParams(query); }
    void ReportError();
    // The template of the current kind and parameters.
    QString TemplateCode() const;

    // The mailing. One addressee of the cut with his e-mail (empty when he has none) and the
    // number of his overdue appeals or documents.
    struct TAddressee {
        Variant Id;
        QString Name;
        QString EMail;
        int Documents = 0;
    };
    // The addressees of the parameters' cut, by name; a database error reaches the caller.
    std::vector<TAddressee> ReadAddressees(const TBreachDocParamsData& params);
    // The department's full name and e-mail; empty texts without a row.
    void ReadDepartmentMail(const TBreachDocParamsData& params, QString& name, QString& email);
    // Prints the register of one addressee into the PDF file; false after a failure (ErrorText).
    bool PrintAddresseeRegister(const TBreachDocParamsData& params, const Variant& addresseeId, const QString& pdfFile);

private:
    bool run(TDBActionClass actionClass, const TBreachDocParamsData& params, int mode, const Variant& addresseeId,
             const QString& pdfFile);
    void setVariables();
    void closeQueries();

    QWidget* owner_;
    std::unique_ptr<TRoradozuroReportEngine> engine_;
    TEXIBQuery* main_ = nullptr;
    TEXIBQuery* department_ = nullptr;
    TEXIBQuery* user_ = nullptr;
};
