#pragma once
// The editor of a base question of the classifier: content, code, execution term, comment and
// period of use, on the frame of the record editors. A term in days above the term the law sets
// is kept only when the user says so. The code is unique among the questions of overlapping
// periods; a content repeated among the questions in use is kept only when the user says so.
// A batch edit checks the category, the term and the dates.
#include "handbooks/editors/HandbookRecordEditorForm.h"

class TQuestionData;

class TQuestionEditorForm : public THandbookRecordEditorForm {
    Q_OBJECT
public:
    TQuestionEditorForm(TQuestionData& data, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction);

    TLazyEdit* ContentEdit = nullptr;
    TLazyEdit* CodeEdit = nullptr;

protected:
    bool CheckFields() override;
    QString PrepareInsert(TIBQuery* query) override;

private:
    bool checkMaxTerm();

    TQuestionData& Data;
};
