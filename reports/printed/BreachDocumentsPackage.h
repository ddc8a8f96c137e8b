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

private:
    void setVariables();
    void closeQueries();

    QWidget* owner_;
    std::unique_ptr<TRoradozuroReportEngine> engine_;
    TEXIBQuery* main_ = nullptr;
    TEXIBQuery* department_ = nullptr;
    TEXIBQuery* user_ = nullptr;
};
