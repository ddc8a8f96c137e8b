#pragma once
// The batch closing dialog: one set of consideration results (the answer's date and time, the
// check done, the result, its validity, the personal reception and the date sent to the higher
// organisation) that the appeal card then gives to every question of the appeal in execution.
// The dialog edits the caller's TBatchQuestionCloseData in place and writes nothing to the
// database; the answer may not precede the appeal's hand-over for execution, compared as the
// journal keeps its dates (full date-times with times of day, else whole days).
#include "framework/forms/DBExtForm.h"
#include "shell/Windowcodes.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QPushButton;
class TBatchQuestionCloseData;
class TLazyComboBox;
class TLazyEdit;
class TLookUpEdit;
class TLookUpEditData;

class TBatchQuestionCloseEditorForm : public TDBExtForm {
    Q_OBJECT
public:
    TBatchQuestionCloseEditorForm(TBatchQuestionCloseData& data, QWidget* owner, TIBDatabase* database,
                                  TIBTransaction* transaction);

    QGroupBox* ParamsGroupBox = nullptr;
    TLazyEdit* ReciveDateEdit = nullptr;
    TLazyEdit* ReciveTimeEdit = nullptr;
    TLazyEdit* HighOrgSendDateEdit = nullptr;
    TLookUpEdit* ControlTypeEdit = nullptr;
    QCheckBox* DirectlyByPersonalReceptionBox = nullptr;
    TLazyComboBox* ValidityBox = nullptr;
    TLookUpEdit* ConsiderationResultEdit = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;

    bool ReciveDateEditCanSetNextControl();
    bool ReciveTimeEditCanSetNextControl();
    bool HighOrgSendDateEditCanSetNextControl();

protected:
    bool CloseQuery() override;

private:
    void buildWindow();
    void fillControls();
    void openHandbook(TWindowCode code, TLookUpEditData* data);
    bool usesTimes() const;
    bool underHighControl() const;
    // Whether the answer comes before the appeal's hand-over; the message is shown then.
    bool answerBeforeHandOver();
    bool takeOver();

    TBatchQuestionCloseData& data_;
};

// Installs the dialog with its launcher ShowBatchQuestionCloseEditor.
void RegisterBatchQuestionCloseEditor();
