#pragma once
// The choice of base and previous tasks for the task open in the card: the candidates the
// database offers (COMPL$GETAVAILABLETASKPARENTS, each with the code its link gets), without the
// cancelled ones unless asked, and the content of the current one.
#include "tasks/card/TaskLinkerForm.h"

class QCheckBox;

class TParentTasksLinkerForm : public TTaskLinkerForm {
    Q_OBJECT
public:
    TParentTasksLinkerForm(QWidget* owner, TTaskData* task, TIBDatabase* database, TIBTransaction* transaction);

    QCheckBox* ShowBreakedTasksBox = nullptr;

protected:
    QString ListCondition() const override;
    QString InsertSQL() const override;
    void SetInsertParams(TIBQuery& insert) override;
};
