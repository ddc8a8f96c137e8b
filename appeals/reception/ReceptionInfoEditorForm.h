#pragma once
// The editor of one reception of an official's schedule: its date, hours, place, the default
// obtaining type of the appeals received at it and a comment. It checks the entry and that the
// official has no other reception on its date (in the card's transaction, so rows the card has
// written and not yet committed count), and takes the values into the record; the card writes
// the row.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"

class QAction;
class QGroupBox;
class QPushButton;
class TLookUpEdit;
class TReceptionScheduleData;

class TReceptionInfoEditorForm : public TDBExtForm {
    Q_OBJECT
public:
    TReceptionInfoEditorForm(TReceptionScheduleData& data, QWidget* owner, TIBDatabase* database,
                             TIBTransaction* transaction);
    ~TReceptionInfoEditorForm() override;

    QGroupBox* ReceptionBox = nullptr;
    TLazyEdit* ReceptionDateEdit = nullptr;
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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    bool checkEntry();

    TReceptionScheduleData& data_;
    TEXIBQuery* query_ = nullptr;
};
