#pragma once
// The values of the parameters of one string of a received statistical report (window 0xB005),
// opened by the report's card on its transaction. Each value typed into the grid is written at
// once (an empty one as 0, a negative one refused); OK runs the database's test of the values
// and stays open on the parameter of an error or of a warning the user stops at; Cancel puts
// back the values the string had when the window opened. Nothing is committed here; a refused
// write goes to the database-error handling as a write of the register, whose transaction it is.
#include "reports/engine/ReportListForm.h"
#include "reports/engine/ReportListParts.h"

class QPlainTextEdit;
class QPushButton;
class TEXIBQuery;

class TRegistredStatRepParamsForm : public TReportListForm {
    Q_OBJECT
public:
    TRegistredStatRepParamsForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                                TDBFormFilter* openParams);
    ~TRegistredStatRepParamsForm() override;

    TReportListParts Params;
    TDBExtGrid* ParamsGrid = nullptr;
    QPlainTextEdit* CommentMemo = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    // Set by every value written.
    bool Changed = false;

    // The database's findings on the values: true when there are none that stop the closing.
    bool TestParams();
    // The value typed into a cell of the current row: checked, written, the row read again.
    bool PostValue(const QString& text);

    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

protected:
    bool CloseQuery() override;

private:
    int stringKey() const;
    void locate(const Variant& paramId);
    void showComment();

    TEXIBQuery* list_ = nullptr;
    TEXIBQuery* command_ = nullptr;
    bool postFailed_ = false;
};
