#pragma once
// The dialog of one string of a received statistical report: an identified string of one
// accountable organisation, or a non-identified one that sums several (only their count is
// kept), with its category by the state classifier. It edits and checks the record only; the
// report's card writes it. An organisation has at most one string in a report.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"

class QPushButton;
class TLookUpEdit;
class TRegistredStatReportStrData;

class TRegistredStatReportStrEditorForm : public TDBExtForm {
    Q_OBJECT
public:
    TRegistredStatReportStrEditorForm(TRegistredStatReportStrData& data, QWidget* owner, TIBDatabase* database,
                                      TIBTransaction* transaction);
    ~TRegistredStatReportStrEditorForm() override;

    TLookUpEdit* OrganisationEdit = nullptr;
    TLookUpEdit* StateCategoryEdit = nullptr;
    TLazyCheckBox* DontIdentifyBox = nullptr;
    TLazyEdit* OrgsCountEdit = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;

    void SetNotIdentified(bool notIdentified);

protected:
    bool CloseQuery() override;

private:
    bool checkCount();
    bool takeOver();

    TRegistredStatReportStrData& data_;
    TEXIBQuery* query_ = nullptr;
};
