#pragma once
// The editor of an executive of the office: code, name, address, telephones, e-mail, head,
// the base questions within its competence, comment and period of use, on the frame of the
// record editors. The code is unique among the executives of overlapping periods; a name
// repeated among the executives in use is kept only when the user says so. A batch edit
// changes the category alone.
//
// The competence is an analysis data group of base questions, made on the first click of its
// box and edited in the tree selector; the group, its content and a new executive all live in
// the caller's transaction, so the caller's commit or rollback keeps or drops them together.
// The box only shows whether the group holds a question.
#include "handbooks/editors/HandbookRecordEditorForm.h"

class TExecutiveData;
class TLazyCheckBox;

class TExecutiveEditorForm : public THandbookRecordEditorForm {
    Q_OBJECT
public:
    TExecutiveEditorForm(TExecutiveData& data, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction);

    TLazyEdit* CodeEdit = nullptr;
    TLazyEdit* NameEdit = nullptr;
    TLazyEdit* AddressEdit = nullptr;
    TLazyEdit* TelephoneEdit = nullptr;
    TLazyEdit* EMailEdit = nullptr;
    TLazyEdit* LastnameEdit = nullptr;
    TLazyEdit* FirstnameEdit = nullptr;
    TLazyEdit* MiddlenameEdit = nullptr;
    TLazyCheckBox* CheckQuestionsRefBox = nullptr;

protected:
    bool CheckFields() override;
    QString PrepareInsert(TIBQuery* query) override;

private:
    // The click on the competence box: the group made when there is none, the selector, the
    // questions counted again.
    void editCompetence();
    void showCompetence();

    TExecutiveData& Data;
    bool settingBox_ = false;
};
