#pragma once
// The external task card: the small modal dialog of a task the office received from outside
// with a document — its correspondent (one of the document's obtaining ways), the date and time
// it was formed, its author, content, executive type, term and the executive's four options. It
// works on the caller's TTaskData alone: it reads only resolution templates and handbooks, and
// stores nothing; the obtaining-ways window stores the task when the card answers OK, and the
// registers show it read-only.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"

#include <memory>

class QAction;
class QGroupBox;
class QPushButton;
class TExecutiveOptions;
class TLookUpEdit;
class TResolutionTemplates;
class TTaskData;

class TExternalTaskEditorForm : public TDBExtForm {
    Q_OBJECT
public:
    TExternalTaskEditorForm(TTaskData& task, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction);
    ~TExternalTaskEditorForm() override;

    QGroupBox* TaskGroupBox = nullptr;
    TLookUpEdit* CorrespondentEdit = nullptr;
    TLazyEdit* TaskDateEdit = nullptr;
    TLazyEdit* TaskTimeEdit = nullptr;
    TLookUpEdit* AuthorEdit = nullptr;
    TLazyMemo* TaskContentMemo = nullptr;
    TLazyComboBox* ExecutiveTypeBox = nullptr;
    TLazyEdit* ExecuteDateEdit = nullptr;
    TLazyEdit* ExecuteTimeEdit = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    QAction* acResolutionTemplate = nullptr;
    QAction* acInsFirstOfficial = nullptr;
    std::unique_ptr<TExecutiveOptions> Options;
    TResolutionTemplates* Templates = nullptr;

    TTaskData& Task() const { return task_; }
    // The earliest date the task may have: the lowest task date given, or the correspondent's
    // document date when it is later; 0 for none.
    TDateTime LowestTaskDate() const;

    QString GetSettingsPath(bool forSaving) override;
    void SetSettings(const TDBExtFormSettings& settings) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

protected:
    bool CloseQuery() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildActions();
    void fillControls();
    void runAuthorLookUp(const QString& searchText);
    void insertFirstOfficial();
    void correspondentTaken();
    bool checkTaskDate(bool showingTime);
    bool checkTime(TLazyEdit* edit, TDateTime* value);
    bool takeOver();

    TTaskData& task_;
    bool authorLookedUp_ = false;
};
