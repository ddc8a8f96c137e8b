#pragma once
// The editor of a correspondent (an outside organisation appeals and documents come from and go
// to): code, full and short name, identification code, head, telephones, postal and e-mail
// addresses, execution term, comment and period of use, on the frame of the record editors.
// The code is unique among the correspondents of overlapping periods, the identification code
// among all; a repeated full name is kept only when the user says so. In a batch edit every
// check runs on the values shown, which are the current record's.
#include "handbooks/editors/HandbookRecordEditorForm.h"

class TCorrespondentData;

class TCorrespondentEditorForm : public THandbookRecordEditorForm {
    Q_OBJECT
public:
    TCorrespondentEditorForm(TCorrespondentData& data, QWidget* owner, TIBDatabase* database,
                             TIBTransaction* transaction);

    TLazyEdit* CodeEdit = nullptr;
    TLazyEdit* FullNameEdit = nullptr;
    TLazyEdit* ShortNameEdit = nullptr;
    TLazyEdit* IdentCodeEdit = nullptr;
    TLazyEdit* LastnameEdit = nullptr;
    TLazyEdit* FirstnameEdit = nullptr;
    TLazyEdit* MiddlenameEdit = nullptr;
    TLazyEdit* TelephoneEdit = nullptr;
    TLazyEdit* AddressEdit = nullptr;
    TLazyEdit* EMailEdit = nullptr;

protected:
    bool CheckFields() override;
    QString PrepareInsert(TIBQuery* query) override;

private:
    bool checkMaxTerm();

    TCorrespondentData& Data;
};
