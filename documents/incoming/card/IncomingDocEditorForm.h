#pragma once
// The incoming document card: the modal window in which an incoming document is registered,
// viewed or changed. A new document opens with the journal's defaults and a free registration
// number reserved for it; an existing one is locked in the card's transaction by whoever may
// change it, and opens read-only with the lock message when another card holds it. OK checks
// the main page, writes the document and the way it came in and commits the card's own
// transaction, and only then gives the reserved number back; a failed store shows the error and
// keeps the card open with its work and its number. Any other close rolls everything back and
// gives the number back at once.
#include "framework/forms/DBExtForm.h"
#include "appeals/question/QuestionTaskActions.h"
#include "framework/foundation/FreeNumberReservation.h"
#include "framework/grid/DBExtFwd.h"

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSplitter;
class TSplitterExtents;
class QTabWidget;
class QToolButton;
class TAddPropertiesEditFrame;
class TIBDatabase;
class TIncomingCardTasks;
class TIBTransaction;
class TIncomingDocData;
class TLookUpEdit;
class TSimpleDocEditData;
namespace rz::lookups {
struct TRegisteredCardWork;
}

class TIncomingDocEditorForm : public TDBExtForm, public TQuestionTaskActions {
    Q_OBJECT

public:
    TIncomingDocEditorForm(TSimpleDocEditData& data, QWidget* owner, TIBDatabase* database,
                           TIBTransaction* transaction);
    ~TIncomingDocEditorForm() override;

    // The bits of the rights that change the document: every one of them needs the lock.
    static constexpr std::uint32_t kChangeRights = 0x7E6;

    QTabWidget* PageControl = nullptr;
    QWidget* MainSheet = nullptr;
    QWidget* ExecutionSheet = nullptr;
    QWidget* ResultsSheet = nullptr;
    QWidget* AddPropertiesSheet = nullptr;
    QGroupBox* AddPropertiesBox = nullptr;
    TAddPropertiesEditFrame* PropertiesFrame = nullptr;
    QGroupBox* MainGroupBox = nullptr;
    TLazyEdit* DocDateEdit = nullptr;
    TLazyEdit* DocTimeEdit = nullptr;
    TLazyEdit* DocNumberEdit = nullptr;
    TLookUpEdit* DocTypeEdit = nullptr;
    TLookUpEdit* NomenclatureCodeEdit = nullptr;
    TLookUpEdit* NomenclatureNameEdit = nullptr;
    QLabel* AddClassifyLabel = nullptr;
    TLookUpEdit* AddClassifyEdit = nullptr;
    TLookUpEdit* ObtainTypeEdit = nullptr;
    TLookUpEdit* DirectToEdit = nullptr;
    QGroupBox* CorrespondentBox = nullptr;
    TLookUpEdit* CorrespondentEdit = nullptr;
    TLazyEdit* OutgoingDateEdit = nullptr;
    TLazyEdit* OutgoingNumEdit = nullptr;
    TLazyEdit* AddressEdit = nullptr;
    TLazyEdit* AddInfoEdit = nullptr;
    TLazyMemo* ContentMemo = nullptr;
    TLazyEdit* PagesEdit = nullptr;
    TLazyEdit* AddinsEdit = nullptr;
    TLazyCheckBox* ControlTypeBox = nullptr;
    TLazyCheckBox* VenalityInfoBox = nullptr;
    TLazyCheckBox* ExecutionCheckBox = nullptr;
    TLookUpEdit* FirstOfficialEdit = nullptr;
    TLazyEdit* FirstOfficialDateEdit = nullptr;
    TLazyEdit* FirstOfficialTimeEdit = nullptr;
    TLazyEdit* DesiredExecuteDateEdit = nullptr;
    TLazyEdit* DesiredExecuteTimeEdit = nullptr;
    TLazyMemo* ConsiderationContentMemo = nullptr;
    TLazyCheckBox* ClosedCheckBox = nullptr;
    TLazyEdit* CloseDateEdit = nullptr;
    TLazyEdit* CloseTimeEdit = nullptr;
    TLazyEdit* OutgoingDocDateEdit = nullptr;
    TLazyEdit* OutgoingDocNumEdit = nullptr;
    TLazyEdit* FileNumEdit = nullptr;
    TLazyEdit* VolumeNumEdit = nullptr;
    TLazyEdit* PageNumEdit = nullptr;
    TDBExtGrid* TasksGrid = nullptr;
    TDBExtGrid* ExecutivesGrid = nullptr;
    TDBExtGrid* MainGuiltiesGrid = nullptr;
    TLazyMemo* TaskContentMemo = nullptr;
    QSplitter* Splitter = nullptr;      // the lists above the task's content
    QSplitter* GridsSplitter = nullptr; // the tasks beside their executives
    QPushButton* TaskAddButton = nullptr;
    QPushButton* TaskEditButton = nullptr;
    QPushButton* TaskDeleteButton = nullptr;
    QPushButton* OriginalsButton = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    QAction* acMain = nullptr;
    QAction* acExecution = nullptr;
    QAction* acResults = nullptr;
    QAction* acAddProperties = nullptr;
    QAction* acSetExecution = nullptr;
    // The executives' menu items of the two changes of stage, hidden on the late executives' page.
    QAction* pmnuManagerTPS = nullptr;
    QAction* pmnuExecutiveTPS = nullptr;
    QAction* acIncomeList = nullptr;
    QAction* acOriginals = nullptr;
    QToolButton* ImportRoradozuroButton = nullptr;
    // The way the document came in was edited since the card last stored it or loaded it.
    bool ObtainWayChanged = false;

    TIncomingDocData& CardData() { return *card_; }
    std::uint32_t DocAccessRights() const { return rights_; }
    bool OwnTransaction() const { return ownTransaction_; }
    std::int32_t ReservedNumber() const { return number_.Number(); }
    std::int32_t ReservedNumberYear() const { return number_.Year(); }
    // The user may change nothing of the document: OK stores nothing and the card asks nothing.
    bool ReadOnly() const { return (rights_ & kChangeRights) == 0; }
    // The registration data was never open to change while the card was shown.
    bool RegistrationClosed() const { return registrationClosed_; }
    // The card refused to open: it shows nothing and loads nothing.
    bool Refused() const { return refused_; }
    TEXIBQuery* WorkQuery() const { return workQuery_; }
    TIncomingCardTasks& Tasks() { return *tasks_; }
    // The document's state and the rights applied to the controls, the record commands too.
    void UpdateControlStates();
    // The change of stage and the course of a part, enabled as the focused list's row allows.
    void UpdateStageActions();
    // The lists of the current page; the record commands and the count of the task lists.
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;

    // The first and last check step of each page, by the index of the page being left.
    struct TStepRange {
        int First;
        int Last;
    };
    static constexpr TStepRange PageStepRanges[4] = {{1, 3}, {4, 5}, {5, 6}, {7, 7}};

    // The checks of the steps first ... last, moving the entries into the card's data and
    // stopping at the first fault with its message, its page and the focus on the faulty entry:
    // 1 the registration, 2 the insertion of a new document, 3 the receipt and the content.
    bool ValidateCardData(int firstStep, int lastStep);
    // Makes the page current when the page being left passes its checks.
    bool SwitchToPage(int index);
    // A new document is inserted in the card's transaction, so that what the later pages add can
    // refer to it; nothing for a document that has its key.
    bool EnsureDocumentInserted(bool validated);
    bool DocumentInserted() const { return documentInserted_; }

    // The server's time now; false after the error was shown.
    bool ReadServerTime(TDateTime& time);
    // Switches the transfer for consideration on (the transfer time from the server, the resolve-by
    // date proposed) or off (the first official and the dates cleared).
    void SetTransferForConsideration(bool on);
    // The resolve-by date the card fills in when the document is transferred, unless one is typed.
    void ProposeDesiredDate();
    // The resolve-by date against the registration and the journal's term.
    bool CheckDesiredDateTerm();
    // Ticking "closed": the document's own open task parts are completed or cancelled through the
    // stage editor after a question, and the close date follows the last execution; the box is
    // unticked again when the user declines. Then, as after reopening, ClosingStateChanged.
    void CloseDocument();
    // The box "closed" changed: the controls follow the document's state and the record commands
    // the late executives' list.
    void ClosingStateChanged();
    // A free number of the card's journal for the year, reserved until the card gives it back;
    // -1 when none could be had.
    std::int32_t TakeFreeIncomingNumber(std::int32_t year);
    // The obtaining ways and external tasks of the document, from its main page.
    void acIncomeListExecute();
    // Checks (and stores) the card and opens the document's originals in the card's transaction.
    void acOriginalsExecute();

protected:
    bool CloseQuery() override;
    // Escape in the memos cancels the card; Shift+Tab in the content goes back to the additional
    // information.
    bool eventFilter(QObject* watched, QEvent* event) override;
    QString GetSettingsPath(bool forSaving) override;
    // The card keeps the sizes of its lists, not its place or its buttons.
    void SetSettings(const TDBExtFormSettings& settings) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

private:
    friend class TIncomingCardPages;
    friend class TIncomingIncomeList;
    friend class TIncomingCardEntries;
    friend class TIncomingCardChecks;

    bool construct();
    bool openNew();
    bool openExisting();
    // The card's query on the document in its own transaction or the caller's.
    rz::lookups::TRegisteredCardWork recordWork();
    void shapeCard();
    void wireLookUps();
    void applyDefaults();
    void showRecord();
    void showRegistrationDate();
    void applyReadOnly();
    void updateRegistrationStates();
    void updateTransferStates();
    void closeOwnTasks();
    bool storeDocument();
    // The way the document came in, inserted or updated when it differs from the stored one.
    void storeWay(class TIBQuery& q);
    bool WayChanged() const;
    // The way as the card holds it now is the one the database holds.
    void keepStoredWay();
    void dropWork();
    // The card's own transaction; none while it works in its caller's.
    TIBTransaction* ownWork() const;

    TSimpleDocEditData& data_;
    std::unique_ptr<TIncomingDocData> card_;
    std::unique_ptr<TIncomingCardTasks> tasks_;
    std::unique_ptr<class TIncomingCardChecks> checks_;
    TFreeNumberReservation number_;
    class TIncomingCardEntries* entries_ = nullptr;
    class TEXIBQuery* workQuery_ = nullptr;
    class TPageChangeVeto* pageVeto_ = nullptr;
    TSplitterExtents* extents_ = nullptr;
    bool documentInserted_ = false;
    // Set while the card sets its boxes itself, so that their handlers take it for no user's click.
    bool clickGuard_ = false;
    bool hasTasks_ = false;
    std::uint32_t rights_ = 0;
    bool ownTransaction_ = false;
    bool existing_ = false;
    bool refused_ = false;
    bool lockRefused_ = false;
    // The registration data was open to change at some time while the card was shown.
    bool registrationOpened_ = false;
    bool registrationClosed_ = false;
    // The way the document came in as the database holds it, to write it only when it changed.
    std::unique_ptr<class TObtainingWayData> storedWay_;
};
