#pragma once
// The executive card: the modal dialog in which one executive of a task (a task part) is added,
// edited or viewed — who carries the task out (an executive, or an official as curator), in
// which role, by which date and time, with which options and a short note. It edits the
// caller's TTaskPartData in place and writes nothing; the task card stores the executive when
// the dialog answers OK. Its one statement, COMPL$CHECKTASKPARTINFO, runs in the task card's
// transaction, so it sees the task and the executives the card wrote but did not commit.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"

#include <memory>

class QAction;
class QGroupBox;
class QPushButton;
class TExecutiveOptions;
class TLookUpEdit;
class TTaskPartData;

class TTaskPartEditorForm : public TDBExtForm {
    Q_OBJECT
public:
    TTaskPartEditorForm(TTaskPartData& data, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction);
    ~TTaskPartEditorForm() override;

    QGroupBox* PartGroupBox = nullptr;
    TLazyComboBox* ExecutiveClassBox = nullptr;
    TLookUpEdit* ExecutiveEdit = nullptr;
    TLazyComboBox* ExecutiveTypeBox = nullptr;
    TLazyEdit* ExecuteDateEdit = nullptr;
    TLazyEdit* ExecuteTimeEdit = nullptr;
    TLazyEdit* AddInfoEdit = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    std::unique_ptr<TExecutiveOptions> Options;

    TTaskPartData& Data() const { return data_; }
    // The part may not be changed: viewed, or linked or accepted by its executive.
    bool Fixed() const;

protected:
    bool CloseQuery() override;

private:
    void buildWindow();
    void fillControls();
    void ExecutiveClassBoxChange();
    void ExecutiveTypeBoxChange();
    // The database's answer on the chosen executive; false when the dialog stays open.
    bool checkOnServer();
    bool takeOver();

    TTaskPartData& data_;
    TEXIBQuery* checkQuery_ = nullptr;
};
