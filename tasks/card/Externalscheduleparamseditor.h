#pragma once
// The small modal dialog that edits a copy of a caller's schedule in the schedule frame and
// copies the accepted values back, only after the frame's check passes and never on cancel. It
// is a plain dialog with no query, transaction or settings of its own, and it frees itself when
// it closes, so the caller touches it no more after the modal call returns.
#include "tasks/card/Scheduleparamsdata.h"

#include <QDialog>

class QAction;
class QPushButton;
class TLazyGroupBox;
class TScheduleParamsEditFrame;

class TExternalScheduleParamsEditorForm : public QDialog {
    Q_OBJECT
public:
    // The record may be null: the dialog then edits the defaults and hands nothing back. A
    // non-empty group caption replaces the box's "Розклад".
    TExternalScheduleParamsEditorForm(QWidget* owner, TScheduleParamsData* resultData, const QString& caption,
                                      const QString& groupCaption);

    void done(int result) override;

    TLazyGroupBox* ScheduleGroupBox = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    TScheduleParamsData EditedData;
    TScheduleParamsData* ResultData = nullptr;
    TScheduleParamsEditFrame* ScheduleFrame = nullptr;
};
