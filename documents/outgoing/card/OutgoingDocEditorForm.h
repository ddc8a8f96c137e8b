#pragma once
// The outgoing document card: the modal window in which an outgoing document is registered,
// viewed or changed, on the register's transaction, which the card never ends. A new document
// opens with the journal's shape and the editor defaults and a free number held for its year;
// the card inserts the document when it first needs a key and marks the record changed after
// each of its own writes. On OK it leaves the held number in the record for the register to
// give back once its commit or rollback is done; any other close gives the number back at once.
// A stored document without the right to edit opens read-only and passes every check.
#include "framework/foundation/FreeNumberReservation.h"
#include "framework/grid/DBExtFwd.h"
#include "registers/SignedDocumentCard.h"

#include <array>
#include <cstdint>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QTabWidget;
class TIBDatabase;
class TIBTransaction;
class TLookUpEdit;
class TOutgoingCardLists;
class TAddPropertiesEditFrame;
class TOutgoingDocData;
class TPageChangeVeto;
class TSplitterExtents;

class TOutgoingDocEditorForm : public TSignedDocumentCardForm {
    Q_OBJECT

public:
    TOutgoingDocEditorForm(TOutgoingDocData& data, QWidget* owner, TIBDatabase* database,
                           TIBTransaction* transaction);
    ~TOutgoingDocEditorForm() override;

    QWidget* AffirmationSheet = nullptr;
    QWidget* ExecutivesSheet = nullptr;
    QWidget* AdjustmentSheet = nullptr;
    QWidget* DeliverySheet = nullptr;
    QWidget* AddPropertiesSheet = nullptr;
    QGroupBox* AddPropertiesBox = nullptr;
    TAddPropertiesEditFrame* PropertiesFrame = nullptr;
    TLazyEdit* DocTimeEdit = nullptr;
    TLazyEdit* MainDocNumEdit = nullptr;
    TLazyEdit* MainDocDateEdit = nullptr;
    TLazyEdit* FileNumEdit = nullptr;
    TLazyEdit* VolumeNumEdit = nullptr;
    TLazyEdit* PageNumEdit = nullptr;
    TLazyCheckBox* VenalityInfoBox = nullptr;
    TDBFAddRecord* acAddRecord = nullptr;
    TDBFDuplicateRecord* acDuplicateRecord = nullptr;
    TDBFEditRecord* acEditRecord = nullptr;
    TDBFDeleteRecord* acDeleteRecord = nullptr;
    TDBFRecordActionsList* acRecordActionsList = nullptr;
    TDBFRecordsCount* acRecordsCount = nullptr;
    TDBFRefreshRecords* acRefreshRecords = nullptr;
    TDBFSaveSettings* acSaveSettings = nullptr;
    TDBFResetSettings* acResetSettings = nullptr;
    TDBFActivateDataGrid* acActivateDataGrid = nullptr;
    TDBGColManagerAction* acColManager = nullptr;
    TDBGSortManagerAction* acSortManager = nullptr;
    // The pop-up menu the four lists share.
    QMenu* PopupMenu = nullptr;

    // The page of each visible tab in tab order, -1 past the last; Alt+1 ... Alt+5 go there.
    std::array<int, 5> PageMap{-1, -1, -1, -1, -1};

    TOutgoingDocData& Data() { return data_; }
    std::int32_t HeldNumber() const { return number_.Number(); }
    std::int32_t HeldYear() const { return number_.Year(); }

    // The number held for the year: the held one for the same year, else a new one (the old
    // one given back first); -1 after a database error.
    std::int32_t TakeFreeOutgoingNumber(std::int32_t year);
    void ReleaseFreeOutgoingNumber();
    // The checks of the entries in order, copying them into the record: level 1 the header,
    // level 2 also the insert of a new document, level 3 also the lists the journal wants.
    bool CheckOutgoingDocData(int level);
    // Stores a new document and opens the list of its originals in the card's transaction.
    void acOriginalsExecute();
    // Inserts a new document (after the header checks unless skipped); true when it has a key.
    bool InsertOutgoingDocument(bool skipCheck);
    // The count of the items of the list of that tab (the signature type, 4 the mailing list).
    std::int32_t ListItemsCount(int tag);
    // The list of the tab shown, -1 on the additional properties or without a tab.
    int ActiveList() const;
    TOutgoingCardLists& Lists() { return *lists_; }
    TDBExtGrid* ListGrid(int list) const;
    // The query of the card's own reads and writes, on the card's transaction.
    TEXIBQuery* CheckQuery() const { return checkQuery_; }

    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    // The list buttons run nothing while a command runs; afterwards they run theirs again.
    void BeforeAction() override;
    void AfterAction() override;
    // The card keeps its size, the content's height over the lists and the lists' columns and
    // sorting; never its position.
    void SetSettings(const TDBExtFormSettings& settings) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

    // The checks of the fields as Enter leaves them; each writes its value into the record.
    bool DocDateEditCanSetNextControl();
    bool DocTimeEditCanSetNextControl();
    bool DocNumberEditCanSetNextControl();
    bool MainDocDateEditCanSetNextControl();
    bool PagesEditCanSetNextControl();
    bool PageNumEditCanSetNextControl();
    // Ctrl+Enter in the number of a new document: a free number for the year of its date;
    // false when the key is to be dropped.
    bool DocNumberEditCtrlEnter();

protected:
    bool CloseQuery() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QString GetSettingsPath(bool forSaving) override;

private:
    void buildWindow();
    void buildActions();
    void bindFieldHandlers();
    QWidget* buildHeader();
    QWidget* buildTop();
    QWidget* buildBottom();
    QWidget* buildFooter();
    void shapeCard();
    void applyDefaults();
    void showRecord();
    void ApplyEditRights();
    bool editable() const;
    bool refuse(const QString& message, QWidget* focus);
    bool checkHeader();
    bool checkLists();
    void showPage(int index);

    TOutgoingDocData& data_;
    TFreeNumberReservation number_;
    std::unique_ptr<TOutgoingCardLists> lists_;
    TEXIBQuery* checkQuery_ = nullptr;
    TPageChangeVeto* pageVeto_ = nullptr;
    TSplitterExtents* extents_ = nullptr;
};
