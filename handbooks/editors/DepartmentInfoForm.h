#pragma once
// The form of the office's own organisation: row 1 of DEPARTMENT_INFO on two pages, the
// organisation and its unit for citizens' appeals, and its e-mail messages. The row is read in
// a snapshot of the form's own that does not wait, and written back with one UPDATE and a commit
// when the user accepts checked data; a row that another connection changed meanwhile gives the
// lock error and the form stays open. Cancel or closing writes nothing. The database takes the
// write from a user with full rights only; the others see the form read-only.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"

#include <memory>

class QAction;
class QGroupBox;
class QPushButton;
class QTabWidget;
class QWidget;
class TLookUpEdit;
class TPageChangeVeto;
class TVariantLookUpData;

class TDepartmentInfoForm : public TDBExtForm {
    Q_OBJECT
public:
    TDepartmentInfoForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction);
    ~TDepartmentInfoForm() override;

    QTabWidget* PageControl = nullptr;
    QWidget* MainSheet = nullptr;
    QWidget* EMailSheet = nullptr;
    QGroupBox* ExecutiveBox = nullptr;
    QGroupBox* EMailGroupBox = nullptr;
    TLookUpEdit* CategoryEdit = nullptr;
    TLazyEdit* IdentCodeEdit = nullptr;
    TLazyEdit* FullNameEdit = nullptr;
    TLazyEdit* AddressEdit = nullptr;
    TLazyEdit* TelephoneEdit = nullptr;
    TLazyEdit* LastnameEdit = nullptr;
    TLazyEdit* FirstnameEdit = nullptr;
    TLazyEdit* MiddlenameEdit = nullptr;
    TLazyEdit* RCCNameEdit = nullptr;
    TLazyMemo* ComplDepMemo = nullptr;
    TLazyEdit* EmployeesEdit = nullptr;
    TLazyEdit* EMailEdit = nullptr;
    TLazyMemo* ToExecuteTemplateMemo = nullptr;
    TLazyMemo* AnswerTemplateMemo = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    QAction* acMainInfo = nullptr;
    QAction* acEMailInfo = nullptr;

    // The checks of the pages up to the tag (1 the organisation, 2 the e-mail page; above 2
    // both); with only set, those of that page alone. A refusal shows its page and message.
    bool CheckPageData(int pageTag, bool onlyThisPage);
    // The category chosen for the organisation.
    TVariantLookUpData& Category() { return *category_; }

protected:
    bool CloseQuery() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void readRow();
    void writeRow();
    bool checkEmployees();
    void refuse(int page, const QString& message, QWidget* control);

    std::unique_ptr<TVariantLookUpData> category_;
    const bool mayWrite_;
    TEXIBQuery* query_ = nullptr;
    TPageChangeVeto* pageVeto_ = nullptr;
    int employees_ = 0;
    // The row's version as the form read it, kept when its snapshot ended before the write.
    Variant readVersion_;
    bool snapshotEnded_ = false;
};
