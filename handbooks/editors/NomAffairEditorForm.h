#pragma once
// The editor of an affair of the nomenclature of affairs: code, name, execution term, storage
// term in years, period of use and comment, on the frame of the record editors. The code is
// unique among the affairs of overlapping periods; a name repeated among the affairs in use is
// kept only when the user says so. A batch edit sets the category and the execution term; its
// numbers and dates are still checked, its code and name are not.
#include "handbooks/editors/HandbookRecordEditorForm.h"

class TNomAffairData;

class TNomAffairEditorForm : public THandbookRecordEditorForm {
    Q_OBJECT
public:
    TNomAffairEditorForm(TNomAffairData& data, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction);

    TLazyEdit* CodeEdit = nullptr;
    TLazyMemo* NameMemo = nullptr;
    TLazyEdit* StorageTermEdit = nullptr;
    TLazyMemo* CommentMemo = nullptr;   // the frame's comment memo under this kind's name

protected:
    bool CheckFields() override;
    QString PrepareInsert(TIBQuery* query) override;

private:
    bool checkMaxTerm();
    bool checkStorageTerm();

    TNomAffairData& Data;
};
