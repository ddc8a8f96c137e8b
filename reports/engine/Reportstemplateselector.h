#pragma once
// The dialog in which a registration journal's templates are switched between the common
// template and the journal's personal copy. Every switch is made in the caller's transaction
// under the savepoint "ReportTemplatesState", set before the first switch of a showing: accepting
// releases it (and marks the journal's record as changed), any other close rolls back to it, so
// the switches become permanent only when the journal editor commits.
#include "reports/engine/ReportListForm.h"
#include "reports/engine/ReportListParts.h"

#include <QString>

class QPushButton;
class TBaseIdData;
class TEXIBQuery;

class TReportTemplateSelectorForm : public TReportListForm {
    Q_OBJECT
public:
    // The journal's record (its key the journal's id; marked changed on an accepted switch) and
    // its name, which begins the caption.
    TReportTemplateSelectorForm(TBaseIdData& journal, const QString& journalName, QWidget* owner, TIBDatabase* database,
                                TIBTransaction* transaction);
    ~TReportTemplateSelectorForm() override;

    TReportListParts List;
    TDBExtGrid* ReportsGrid = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    QAction* acChangeTemplateType = nullptr;

    bool SavepointSet() const { return savepoint_; }

    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant& value2) override;

    void acChangeTemplateTypeExecute();

protected:
    bool CloseQuery() override;
    void SetCountParams(TIBQuery* query) override { SetQueryParams(query, qkList, Variant(), Variant()); }

private:
    void updateChangeAction();

    TBaseIdData& journal_;
    TEXIBQuery* listQuery_ = nullptr;
    TEXIBQuery* commandQuery_ = nullptr;
    bool savepoint_ = false;
};
