#pragma once
// The appeal card: the modal window in which one citizens' appeal is registered, viewed or
// changed. It opens a new appeal of the register's journal with a free registration number
// reserved for it, an existing appeal locked in its transaction (read-only when another card
// holds it or the rights allow no change), or the copy of an appeal that the database made.
// Leaving the main page checks it and stores a new appeal, so that its questions can refer to
// it; OK checks everything, writes the appeal and commits the card's own transaction, and only
// then gives the reserved number back, so that nobody is handed a number while its appeal is
// being saved. Any other close rolls everything back and gives the number back at once.
#include "appeals/card/AddressPickList.h"
#include "appeals/card/ComplaintCardStatements.h"
#include "appeals/card/ComplaintQuestionsPage.h"
#include "framework/forms/DBExtForm.h"
#include "framework/foundation/FreeNumberReservation.h"
#include "framework/grid/DBExtFwd.h"

#include <cstdint>
#include <functional>
#include <memory>

class EIBError;
class QAction;
class TDBGColManagerAction;
class TDBGSortManagerAction;
class TAddressPickList;
class TComplaintChecks;
class TComplaintLinkedWindows;
class TComplaintQuestionBatches;
class TDeclarantSearch;
class QCheckBox;
class TLazyCheckBox;
class QGroupBox;
class QShowEvent;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QTimer;
class TIBSQL;
class TIBTransaction;
class TComplaintData;
class TComplQuestionData;
class TLookUpEdit;
class TSimpleDocEditData;

class TAddPropertiesEditFrame;
namespace rz::lookups {
struct TRegisteredCardWork;
}

// The card's statements of its free number, the parameters of its own transaction and the
// statement that holds the row of an appeal being edited.
TFreeNumberProcedures AppealFreeNumberProcedures();
QStringList AppealCardTransactionParams();
QString AppealLockStatement();

class TComplaintEditorForm : public TDBExtForm {
    Q_OBJECT
    // Made first: the card's names of its settings refer to it.
    std::unique_ptr<TAddressPickList> addressPickList_;

public:
    TComplaintEditorForm(TSimpleDocEditData& data, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction);
    ~TComplaintEditorForm() override;

    // Statement codes: the operation in the upper part, the object in the lower 16 bits.
    static constexpr std::int32_t kQuestions = ComplaintCardStatements::kQuestions;
    static constexpr std::int32_t kQuestionRow = ComplaintCardStatements::kQuestionRow;
    static constexpr std::int32_t kReadAppeal = ComplaintCardStatements::kReadAppeal;
    static constexpr std::int32_t kInsertAppeal = ComplaintCardStatements::kInsertAppeal;
    static constexpr std::int32_t kUpdateAppeal = ComplaintCardStatements::kUpdateAppeal;
    static constexpr std::int32_t kReadQuestion = ComplaintCardStatements::kReadQuestion;
    static constexpr std::int32_t kUpdateQuestion = ComplaintCardStatements::kUpdateQuestion;
    static constexpr std::int32_t kDeleteQuestion = ComplaintCardStatements::kDeleteQuestion;
    static constexpr std::int32_t kDuplicateQuestion = ComplaintCardStatements::kDuplicateQuestion;

    using TQuestionAction = ::TQuestionAction;

    QTabWidget* PageControl = nullptr;
    QWidget* MainSheet = nullptr;
    QWidget* QuestionsSheet = nullptr;
    QWidget* AddPropertiesSheet = nullptr;
    QWidget* AddPropertiesBox = nullptr;
    TAddPropertiesEditFrame* AddPropertiesFrame = nullptr;

    TLazyEdit* DeclarantNameEdit = nullptr;
    TLazyComboBox* DeclarantSexBox = nullptr;
    TLazyComboBox* ComplTypeBox = nullptr;
    TLazyEdit* CitizenNumEdit = nullptr;
    TLookUpEdit* DeclarantCategoryEdit = nullptr;
    TLookUpEdit* SocialStatusEdit = nullptr;
    TLookUpEdit* AddressEdit = nullptr;
    TLazyEdit* FullAddressEdit = nullptr;
    TLazyEdit* TelephoneEdit = nullptr;
    TLookUpEdit* AdminUnitEdit = nullptr;
    TLazyEdit* RegisterDateEdit = nullptr;
    TLazyEdit* RegisterTimeEdit = nullptr;
    TLazyEdit* NumberEdit = nullptr;
    TLazyEdit* TallyNumberEdit = nullptr;
    TLazyComboBox* ComplKindBox = nullptr;
    TLazyComboBox* ComplModeBox = nullptr;
    TLookUpEdit* ObtainTypeEdit = nullptr;
    TLookUpEdit* FirstOfficialEdit = nullptr;
    // The way of receipt through correspondents: the box and the document of the printed way.
    QWidget* CorrespondentPanel = nullptr;
    QCheckBox* ObtainedFromBox = nullptr;
    TLazyEdit* CorrDocumentEdit = nullptr;
    TLazyCheckBox* HighControlBox = nullptr;
    TLazyEdit* AddInfoEdit = nullptr;
    QLabel* AddClassificationLabel = nullptr;
    TLookUpEdit* AddClassificationEdit = nullptr;
    TLazyEdit* QuesrionsOnCardEdit = nullptr;
    TLazyEdit* AffairPagesEdit = nullptr;
    TLazyEdit* StorageTermEdit = nullptr;
    QGroupBox* CommentBox = nullptr;
    TLazyMemo* NoteMemo = nullptr;
    TLazyMemo* QuestionContentEdit = nullptr;
    TDBExtGrid* QuestionsGrid = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    QAction* acAddQuestion = nullptr;
    QAction* acEditQuestion = nullptr;
    QAction* acDuplicateQuestion = nullptr;
    // The question's delete, its action log and the count of the questions: the generic record
    // commands, bound to this card; delete and the log are offered while the list has rows.
    TDBFDeleteRecord* acDeleteQuestion = nullptr;
    TDBFRecordActionsList* acRecordActionsList = nullptr;
    TDBFRecordsCount* acRecordsCount = nullptr;
    // The refresh and the window state: a modal card is out of reach of the main window's.
    TDBFRefreshRecords* acRefreshRecords = nullptr;
    TDBFSaveSettings* acSaveSettings = nullptr;
    TDBFResetSettings* acResetSettings = nullptr;
    // The questions list's column and sort managers.
    TDBGColManagerAction* acColManager = nullptr;
    TDBGSortManagerAction* acSortManager = nullptr;
    QAction* acShowComplNote = nullptr;
    QAction* acShowCurrentQuestion = nullptr;
    QAction* acNumber = nullptr;
    QAction* acAddInfo = nullptr;
    QAction* acAddress = nullptr;
    QAction* acToExecute = nullptr;
    QAction* acGroupQuestionsClose = nullptr;
    QAction* acReceivedFrom = nullptr;
    QAction* acTaskDocuments = nullptr;
    QAction* acTasks = nullptr;
    QAction* acOriginals = nullptr;
    QPushButton* OriginalsButton = nullptr;

    static const QString SavepointName;  // "RoradozurOtate"

    // The address pick list below the full address, with the tone of its narrowing and its rows
    // and width as the user last had them (width 0: the edit's own).
    QTableView* AddressPickList = nullptr;
    QTimer* AddressRefreshTimer = nullptr;
    QAction* FullAddressEditButton = nullptr;
    std::function<void(int frequency, int milliseconds)>& Beep;
    int& AddressPopupRows;
    int& AddressPopupWidth;
    bool IsAddressPickListShown() const { return addressPickList_->IsShown(); }
    void ShowAddressPickList() { addressPickList_->Show(); }
    bool RefreshAddressPickList(const QString& text) { return addressPickList_->Refresh(text); }
    void CloseAddressPickList(bool take) { addressPickList_->Close(take); }
    void AddressRefreshTimerTimer() { addressPickList_->RefreshTimerTimer(); }

    TComplaintData& WorkingRecord() { return *complaint_; }
    std::uint32_t Rights() const { return rights_; }
    bool IsReadOnly() const { return readOnly_; }
    bool Inserted() const { return inserted_; }
    std::int32_t HeldNumber() const { return number_.Number(); }
    std::int32_t HeldYear() const { return number_.Year(); }

    // Checks the entries from the first to the last step (1 main page, 2 store a new appeal,
    // 3 comment and questions, 4 additional properties) and copies them into the working
    // record; false after the first refusal, its page in front and its control focused.
    bool CheckComplaintData(int firstStep, int lastStep);
    // The number reserved for this card in the year: the held one for the same year, else a
    // new reservation (the old one given back first); -1 when none could be had.
    std::int32_t TakeFreeComplaintNumber(std::int32_t year);
    // Gives the held number back; a failure keeps it, for the next try.
    void ReleaseFreeComplaintNumber();
    // Inserts a new appeal (checking step 1 first unless skipped); true when it is stored.
    bool StoreNewComplaint(bool skipValidation);
    bool SetRoradozurOavepoint();
    // Adds, edits or copies a question through the question card, under the savepoint: what the
    // question card accepted is written and stays pending in the card's transaction (the working
    // record is flagged changed, so OK commits it); anything else is rolled back to the savepoint.
    void QuestionRecordAction(TQuestionAction action);
    // Deletes the current question after the confirmation, unless it has tasks or may go only
    // with the whole appeal; the deletion stays pending in the card's transaction.
    void DeleteQuestion();
    // The users' action log of the current question.
    void ShowQuestionActions();
    // Hands the chosen questions still at registration over to execution, under the savepoint.
    void acToExecuteExecute();
    // Closes the main control of every question under execution, the own tasks first.
    void acGroupQuestionsCloseExecute();
    // Opens the obtaining ways of the appeal and takes their summary back into the card.
    void acReceivedFromExecute();
    // The appeal's short description for the windows of its tasks: false when the main page
    // does not pass or the appeal has no questions.
    bool BuildDocumentTitle(QString& title);
    // The answers of the executives to the current question's tasks.
    void acTaskDocumentsExecute();
    // The tasks of the appeal, the current question chosen; a change reloads the questions.
    void acTasksExecute();
    // The originals of the appeal, read-only without the change rights and protected before
    // the last hand-over for a user who may change registered appeals only.
    void acOriginalsExecute();
    // The answers and the tasks are offered on the questions page of an appeal with questions.
    void acTaskDocumentsUpdate();
    // The number of declarants is entered for a collective appeal only.
    void ApplyRoradozurOubjectType();
    // The comment area shows the appeal's comment or the current question's content.
    void ChangeCommentState();
    // The card is read-only without the change rights, or with the change-within-limits right
    // alone once a question was handed over.
    void UpdateRoradozurOtate();

    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant& value2) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    QString GetSettingsPath(bool forSaving) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;
    void BeforeAction() override;
    void AfterAction() override;
    void SetSettings(const TDBExtFormSettings& settings) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;

protected:
    bool CloseQuery() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The error context of the additional properties, and the highest state of the questions.
    static constexpr std::int32_t kAddPropertiesContext = 0xB014;
    int questionsTopState_ = 0;
    // The parts of the card, each with its own state and events, reach its record and controls.
    friend class TComplaintCardEntries;
    friend class TComplaintChecks;
    friend class TComplaintLinkedWindows;
    friend class TComplaintQuestionBatches;
    friend class TComplaintQuestionsPage;
    friend class TDeclarantSearch;

    void buildWindow();
    QWidget* buildMainSheet();
    bool construct();
    bool openNew();
    bool openExisting();
    bool openDuplicate();
    bool lockRecord();
    // The card's query on the appeal in its own transaction or the caller's.
    rz::lookups::TRegisteredCardWork work();
    void loadAppeal(TIBQuery* query);
    void loadJournal(TIBQuery* query);
    void applyJournalLayout();
    void attachLookUps();
    void applyDefaults();
    void showRecord();
    void pageChanged(int index);
    bool writeAppeal();
    void dropWork();
    // The card's own transaction; none while it works in its caller's.
    TIBTransaction* ownWork() const;
    // Whether the appeal's own values differ from those loaded (its questions' work aside).
    bool ownValuesChanged() const;
    void buildQuestionActions();
    // The checks up to the step, back on the page the user acted from when they pass.
    bool checkFromQuestions(int lastStep = 2);
    void updateQuestionActions();
    void dropSavepoint();
    // The correspondent's document on the button face while it is empty, else on the window colour.
    void paintCorrDocument();
    bool writeUnderSavepoint(std::int32_t context, const std::function<void()>& write);

    std::unique_ptr<TComplaintQuestionsPage> page_;
    std::unique_ptr<TComplaintChecks> checks_;
    std::unique_ptr<class TComplaintCardEntries> entries_;
    std::unique_ptr<TComplaintQuestionBatches> batches_;
    std::unique_ptr<TComplaintLinkedWindows> linkedWindows_;
    std::unique_ptr<TDeclarantSearch> declarantSearch_;
    TSimpleDocEditData& data_;
    std::unique_ptr<TComplaintData> complaint_;
    TFreeNumberReservation number_;
    TEXIBQuery* mainQuery_ = nullptr;
    TEXIBQuery* questionsQuery_ = nullptr;
    std::uint32_t rights_ = 0;
    bool ownTransaction_ = false;
    bool readOnly_ = false;
    bool readOnlyRequest_ = false;
    bool inserted_ = false;
    bool waysBusy_ = false;
    bool existing_ = false;
    // A new appeal, not a copy: its errors are logged as an addition, a copy's as a change.
    bool adding_ = false;
    // The user has let the declarant's sex stay undetermined for the subject and sex as they stand
    // while this card is shown: its later checks do not ask it again until either changes. A
    // stored appeal is asked anew in every card it opens in.
    bool undeterminedSexAccepted_ = false;
    // The units of the base address and of the appeal that the user let differ while this card
    // is shown: its later checks do not ask again while both stand so.
    Variant acceptedBaseUnit_;
    Variant acceptedUnit_;
    bool refused_ = false;
    bool pageGuard_ = false;
    int lastPage_ = 0;
};
