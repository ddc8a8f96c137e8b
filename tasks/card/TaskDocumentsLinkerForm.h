#pragma once
// The choice of further documents for the task open in the card: questions of appeals and
// incoming documents the database offers (COMPL$GETAVAILABLETASKDOCS, each with the code its
// link gets, 105 or 103), and the content of the current one. The link's child end is always
// the task in its own journal, whatever journal the document lies in.
#include "tasks/card/TaskLinkerForm.h"

class TTaskDocumentsLinkerForm : public TTaskLinkerForm {
    Q_OBJECT
public:
    TTaskDocumentsLinkerForm(QWidget* owner, TTaskData* task, TIBDatabase* database, TIBTransaction* transaction);

    // The record state of the current row: the action log of the question or the document.
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;

protected:
    QString InsertSQL() const override;
    void SetInsertParams(TIBQuery& insert) override;
    void ListQueried() override;
};
