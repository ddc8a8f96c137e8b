#pragma once
// The card of one received statistical report: its header (kind, organisation, year, period,
// date handed in, note) and its strings, each added or changed through the string editor and
// given its values in the parameter values window. The card works in the register's work
// transaction and never ends it: the header reaches the database when a string is about to be
// written or on OK (while the report has no strings), the strings and values at once. A string
// is added under the savepoint "StatReportState": a cancelled values window, and any error on
// the way, take the new string back to it. A report or string that another user registered
// meanwhile is refused with the card's own message, not the database's.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"
#include "reports/engine/ReportListParts.h"

class EIBError;
class QPushButton;
class TLookUpEdit;
class TRegistredStatReportData;

class TRegistredStatReportEditorForm : public TDBExtForm {
    Q_OBJECT
public:
    TRegistredStatReportEditorForm(TRegistredStatReportData& data, QWidget* owner, TIBDatabase* database,
                                   TIBTransaction* transaction);
    ~TRegistredStatReportEditorForm() override;

    TLazyEdit* RegisterDateEdit = nullptr;
    TLazyComboBox* PeriodBox = nullptr;
    TLazyEdit* YearEdit = nullptr;
    TLookUpEdit* OrganisationEdit = nullptr;
    TLookUpEdit* ReportCodeEdit = nullptr;
    TLookUpEdit* ReportNameEdit = nullptr;
    TLazyEdit* CommentEdit = nullptr;
    TReportListParts Strings;
    TDBExtGrid* StatReportStringsGrid = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* ParamsButton = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    TDBFAddRecord* acAddRecord = nullptr;
    TDBFEditRecord* acEditRecord = nullptr;
    TDBFDeleteRecord* acDeleteRecord = nullptr;
    TDBFRecordActionsList* acRecordActionsList = nullptr;
    QAction* acParams = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    // Whether this card has written the header through the insert-or-save procedure.
    bool HeaderWritten = false;

    // Mode 1 checks the header and that no other report has its kind, organisation, year and
    // period; 2 also writes it; 3 also asks for at least one string.
    bool CheckReportData(int mode);
    bool SaveReportHeader(bool validated);
    void FillReportPeriods(int interval);
    void SetReportKindEditable(bool editable);
    static QString GetStringQueryText(int stringId);
    void acParamsExecute();

    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void BeforeAction() override;
    void AfterAction() override;
    QString GetSettingsPath(bool forSaving) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void SetSettings(const TDBExtFormSettings& settings) override;

protected:
    bool CloseQuery() override;

private:
    void buildWindow();
    void bindEvents();
    void showData();
    bool rows() const;
    int reportKey() const;
    int count(const QString& statement);
    void addString();
    void editString();
    void deleteStrings();
    // Takes the card's own message for a unique key of the report or of a string that the
    // database refused; false for any other error.
    bool refusedAsDuplicate(const EIBError& error, const QString& organisation = {});

    TRegistredStatReportData& data_;
    TEXIBQuery* list_ = nullptr;
    TEXIBQuery* command_ = nullptr;
    bool kindEditable_ = true;
};
