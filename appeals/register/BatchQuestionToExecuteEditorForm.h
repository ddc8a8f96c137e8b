#pragma once
// The batch hand-over dialog: who does the first consideration of all questions of an appeal
// still being formed, when they are handed over, and by when they should be decided. A plain
// dialog without filters or stored settings that edits the caller's TBatchQuestionToExecuteData
// and writes nothing itself; its callers write the questions on OK. It frees itself on close.
#include <QDialog>

#include <memory>

class QAction;
class QGroupBox;
class QPushButton;
class TBatchQuestionToExecuteData;
class TIBDatabase;
class TLazyEdit;
class TLookUpEdit;
class TOfficialsLookUp;
class TVariantLookUpData;

class TBatchQuestionToExecuteEditorForm : public QDialog {
    Q_OBJECT
public:
    TBatchQuestionToExecuteEditorForm(TBatchQuestionToExecuteData& data, QWidget* owner, TIBDatabase* database);
    ~TBatchQuestionToExecuteEditorForm() override;

    QGroupBox* ParamsGroupBox = nullptr;
    TLookUpEdit* FirstOfficialEdit = nullptr;
    TLazyEdit* FirstOfficialDateEdit = nullptr;
    TLazyEdit* FirstOfficialTimeEdit = nullptr;
    TLazyEdit* DesiredExecuteDateEdit = nullptr;
    TLazyEdit* DesiredExecuteTimeEdit = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;

    void SetDefaultDesiredDate();
    bool CheckDesiredDate();
    bool FirstOfficialDateEditCanSetNextControl();
    bool FirstOfficialTimeEditCanSetNextControl();
    bool DesiredExecuteDateEditCanSetNextControl();
    bool DesiredExecuteTimeEditCanSetNextControl();

    void done(int result) override;

private:
    void buildWindow();
    bool usesTimes() const;
    // A value cut to its whole day unless the journal keeps times.
    double dayOf(double value) const;
    // The officials lookup with the journal's restrictions and the main official.
    void setUpLookUp(TOfficialsLookUp& lookUp) const;
    bool checkOnCommit();

    TBatchQuestionToExecuteData& data_;
    TIBDatabase* database_;
    std::unique_ptr<TVariantLookUpData> mainOfficial_;
};

// Installs the dialog with its launcher ShowBatchQuestionToExecuteEditor.
void RegisterBatchQuestionToExecuteEditor();
