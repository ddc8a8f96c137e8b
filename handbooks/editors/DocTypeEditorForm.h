#pragma once
// The editor of a document type: code, full and short name, execution term, period of use and
// comment, on the frame of the record editors. The code is unique among the types of
// overlapping periods; a name repeated among the types in use is kept only when the user says
// so; a stop date must come after the start. A batch edit checks the category and the
// execution term only.
#include "handbooks/editors/HandbookRecordEditorForm.h"

class TDocTypeData;

class TDocTypeEditorForm : public THandbookRecordEditorForm {
    Q_OBJECT
public:
    TDocTypeEditorForm(TDocTypeData& data, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction);

    TLazyEdit* CodeEdit = nullptr;
    TLazyEdit* NameEdit = nullptr;
    TLazyEdit* ShortNameEdit = nullptr;

protected:
    bool CheckFields() override;
    QString PrepareInsert(TIBQuery* query) override;

private:
    bool checkMaxTerm();

    TDocTypeData& Data;
};
