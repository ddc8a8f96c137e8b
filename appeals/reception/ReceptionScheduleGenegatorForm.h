#pragma once
// The generator of an official's reception schedule over a period: a periodic schedule (daily,
// weekly or monthly, with its steps, days and period) and the receptions' hours, place,
// obtaining type and comment go to COMPL$GENERATEPRS, which writes the receptions into the
// card's transaction, skipping the days the official has a reception on already. The record's
// state flag tells the card whether any reception was created; the generator shows no result.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"
#include "tasks/card/Scheduleparamsdata.h"

class QAction;
class QGroupBox;
class QPushButton;
class TLookUpEdit;
class TReceptionScheduleData;
class TScheduleParamsEditFrame;

class TReceptionScheduleGenegatorForm : public TDBExtForm {
    Q_OBJECT
public:
    TReceptionScheduleGenegatorForm(TReceptionScheduleData& data, QWidget* owner, TIBDatabase* database,
                                    TIBTransaction* transaction);
    ~TReceptionScheduleGenegatorForm() override;

    TScheduleParamsData ScheduleParams;
    QGroupBox* ParamsBox = nullptr;
    QGroupBox* ScheduleBox = nullptr;
    TScheduleParamsEditFrame* ScheduleFrame = nullptr;
    QGroupBox* ReceptionBox = nullptr;
    TLazyEdit* ReceptionTimeFromEdit = nullptr;
    TLazyEdit* ReceptionTimeToEdit = nullptr;
    TLookUpEdit* ObtainTypeEdit = nullptr;
    TLazyMemo* ReceptionPlaceMemo = nullptr;
    TLazyMemo* CommentMemo = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;

protected:
    bool CloseQuery() override;

private:
    void buildWindow();
    bool generate();

    TReceptionScheduleData& data_;
    TEXIBQuery* workQuery_ = nullptr;
};
