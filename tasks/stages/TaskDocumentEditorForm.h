#pragma once
// The task document editor: the modal dialog in which one answer to a task (the document or its
// draft) is entered or viewed. It edits the caller's TTaskDocumentData in place and runs no
// statement of its own; the stage editor stores the answer when the dialog answers OK. A new
// answer is never asked for confirmation; an existing one that changed is, when the user keeps
// the "DataChanging" confirmation on.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class TLookUpEdit;
class TLookUpEditData;
class TTaskDocumentData;

class TTaskDocumentEditorForm : public TDBExtForm {
    Q_OBJECT
public:
    TTaskDocumentEditorForm(TTaskDocumentData& data, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction);

    QGroupBox* AnswerBox = nullptr;
    TLazyComboBox* DocTypeBox = nullptr;
    TLazyEdit* DocDateEdit = nullptr;
    TLazyEdit* DocNumberEdit = nullptr;
    TLazyEdit* VersionEdit = nullptr;
    TLazyComboBox* ExecutiveClassBox = nullptr;
    TLookUpEdit* ExecutiveEdit = nullptr;
    TLazyMemo* ContentMemo = nullptr;
    TLookUpEdit* OfficialEdit = nullptr;
    TLazyEdit* CommentEdit = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;

    // Picks the signing official from the officials' handbook (double click: all of them,
    // Ctrl+Enter: those matching the typed text). Nothing picked puts back what was typed.
    bool PickSignOfficial(const QString& searchText);

protected:
    bool CloseQuery() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void fillControls();
    // The checks of "Прийняти", taking the entries over into the data; false keeps it open.
    bool takeOver();
    bool checkDate(bool emptyAllowed);
    void DocTypeBoxChange();
    void ExecutiveClassBoxChange();
    // The handbook of data by categories standing on the edit's item.
    void openCategoryItems(int categoryKind, TLookUpEditData* data);

    TTaskDocumentData& data_;
};
