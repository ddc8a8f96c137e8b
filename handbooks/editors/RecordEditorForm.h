#pragma once
// The base of the editors of one record of a handbook (the list handbooks' records, the address
// types, geonyms, categories and accountable organisations): a dialog over the caller's database
// and transaction with "Прийняти" and "Скасувати" under the names the tests address, and its
// close. OK closes once the editor's takeOver, run as its checks (a count that failed keeps it
// open), has taken the entries into the record; a stored record that changed is kept only when
// the user says so. An editor that asks its own question at the close overrides CloseQuery.
#include "framework/forms/DBExtForm.h"

class QAction;
class QPushButton;
class TBaseIdData;

class TRecordEditorForm : public TDBExtForm {
    Q_OBJECT
public:
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;

protected:
    TRecordEditorForm(TBaseIdData& record, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction);

    bool CloseQuery() override;
    // Checks the entries and takes them into the record; false keeps the editor open.
    virtual bool takeOver() = 0;

private:
    TBaseIdData& record_;
};
