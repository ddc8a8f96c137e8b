#pragma once
// The register of dispositive documents (window code wcDispositiveDocumentsAcc): the orders of
// the current and the additional registration journals of dispositive documents, narrowed by the
// quick filter above the list and by the extended selection; below the list, on demand, the
// signatures and the mailing list of the current document, following the row a moment after it
// stops moving. From the register documents are added and edited through the dispositive card's
// launcher, deleted after one check of the server, counted, moved to another journal, printed
// (document information, registry) and their originals opened.
//
// Three lists live in the window's data holder in a fixed order (documents, signatures, mailing
// list) on one read-only transaction; the work query has a write transaction of its own that
// fails at once on a lock, for the journal checks, the counts and the record actions. A re-run
// with a detail list focused re-reads only that list and the ones after it.
#include "documents/dispositive/DispositiveDocumentsFilterBox.h"
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DetailPanels.h"
#include "framework/pickers/LookUpEditData.h"
#include "lookups/RegisterJournals.h"
#include "lookups/RegisterRecordActions.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QMenu;
class QPushButton;
class QSplitter;
class QTimer;
class QToolButton;
class QWidget;
class DispositiveDocumentsQuery;
class TDBExtGrid;
class TDBExtGridColumn;
class TDBFActivateDataGrid;
class TDBFAddRecord;
class TDBFAddRegJournals;
class TDBFAdvFiltering;
class TDBFChangeDocRegJournal;
class TDBFClearFilters;
class TDBFCommonDocInfo;
class TDBFDeleteRecord;
class TDBFDocumentsRegistry;
class TDBFDuplicateRecord;
class TDBFEditRecord;
class TDBFMainButtonsState;
class TDBFPrint;
class TDBFPrintPreview;
class TDBFRecordActionsList;
class TDBFRecordsCount;
class TDBFRefreshRecords;
class TDBFRegJournals;
class TDBFResetSettings;
class TDBFSaveSettings;
class TDBGColManagerAction;
class TDBGSelRowsCountAction;
class TDBGSortManagerAction;
class TDispositiveDocData;
class TDispositiveDocFilter;
class TDocumentRegisterPrinter;
class TEXIBQuery;
class TIBQuery;
class TLazyComboBox;
class TLazyEdit;
class TLookUpEdit;
class TRoradozuroReportEngine;
class TTextLUData;
class TUserActionsSelectorFilter;

class TDispositiveDocumentsAccForm : public TDBExtForm {
    Q_OBJECT
public:
    TDispositiveDocumentsAccForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                                 TDBFormFilter* openParams);
    ~TDispositiveDocumentsAccForm() override;

    // The quick filter, first of the members: the window's names of its controls refer to it.
    TDispositiveDocumentsFilterBox QuickFilter;

    // ---- Layout ----
    QWidget* MainPanel = nullptr;
    QWidget* DocumentsPanel = nullptr;
    QGroupBox*& FilterBox = QuickFilter.Box;
    QGroupBox* DocumentsBox = nullptr;
    TDBExtGrid* DocumentsGrid = nullptr;
    QSplitter* DetailSplitter = nullptr;
    QWidget* DetailPanel = nullptr;
    QWidget* SignaturesPanel = nullptr;
    QGroupBox* SignaturesBox = nullptr;
    TDBExtGrid* SignaturesGrid = nullptr;
    QWidget* MailingListPanel = nullptr;
    QGroupBox* MailingListBox = nullptr;
    TDBExtGrid* MailingListGrid = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* OriginalsButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QToolButton*& FindButton = QuickFilter.FindButton;
    QToolButton*& ClearFilterButton = QuickFilter.ClearFilterButton;
    QToolButton*& AdvFilteringButton = QuickFilter.AdvFilteringButton;
    TLazyEdit*& TermStartEdit = QuickFilter.TermStartEdit;
    TLazyEdit*& TermStopEdit = QuickFilter.TermStopEdit;
    TLazyEdit*& DocNumEdit = QuickFilter.DocNumEdit;
    TLazyEdit*& ContentEdit = QuickFilter.ContentEdit;
    TLookUpEdit*& DocTypeEdit = QuickFilter.DocTypeEdit;
    TLookUpEdit*& OfficialEdit = QuickFilter.OfficialEdit;
    TLazyComboBox*& SignTypeBox = QuickFilter.SignTypeBox;
    QCheckBox*& NotInureBox = QuickFilter.NotInureBox;
    QCheckBox*& InureBox = QuickFilter.InureBox;
    QCheckBox*& ExpireBox = QuickFilter.ExpireBox;
    QMenu* DocumentsListPopupMenu = nullptr;
    QMenu* SignaturesListPopupMenu = nullptr;
    QMenu* MailingListPopupMenu = nullptr;

    // ---- Commands ----
    TDBFAddRecord* acAddRecord = nullptr;
    TDBFDuplicateRecord* acDuplicateRecord = nullptr;
    TDBFEditRecord* acEditRecord = nullptr;
    TDBFDeleteRecord* acDeleteRecord = nullptr;
    TDBFRecordsCount* acRecordsCount = nullptr;
    TDBFRecordActionsList* acRecordActionsList = nullptr;
    TDBFActivateDataGrid* acActivateDataGrid = nullptr;
    TDBFRefreshRecords* acRefreshRecords = nullptr;
    TDBFClearFilters* acClearFilters = nullptr;
    TDBFAdvFiltering* acAdvFiltering = nullptr;
    TDBFSaveSettings* acSaveSettings = nullptr;
    TDBFResetSettings* acResetSettings = nullptr;
    TDBFMainButtonsState* acMainButtonsState = nullptr;
    TDBFPrint* acPrint = nullptr;
    TDBFPrintPreview* acPrintPreview = nullptr;
    TDBFRegJournals* acRegJournals = nullptr;
    TDBFAddRegJournals* acAddRegJournals = nullptr;
    TDBFChangeDocRegJournal* acChangeDocRegJournal = nullptr;
    TDBFCommonDocInfo* acCommonDocInfo = nullptr;
    TDBFDocumentsRegistry* acDocumentsRegistry = nullptr;
    TDBGSelRowsCountAction* acSelRowsCount = nullptr;
    TDBGSortManagerAction* acSortManager = nullptr;
    TDBGColManagerAction* acColManager = nullptr;
    QAction* acClose = nullptr;
    QAction* acTermFiltering = nullptr;
    QAction* acNumberFiltering = nullptr;
    QAction* acContentFiltering = nullptr;
    QAction* acUserActionsSelector = nullptr;
    QAction* acOriginals = nullptr;
    QAction* acDetailsView = nullptr;
    QAction* acShowAffirmationSign = nullptr;
    QAction* acShowExecutivesSign = nullptr;
    QAction* acShowAdjustmentSign = nullptr;
    QAction* acShowControlSign = nullptr;

    // ---- State ----
    TDispositiveDocFilter* Filter = nullptr;        // the window's filters object
    std::unique_ptr<TUserActionsSelectorFilter> UserActionsFilter; // never filled here
    rz::lookups::TRegisterJournals Journals;         // the current and the listed journals
    TVariantLookUpData& CurrentJournal = Journals.Current;
    QString& LastJournals = Journals.List;
    TEXIBQuery* DocumentsQuery = nullptr;
    TEXIBQuery* SignaturesQuery = nullptr;
    TEXIBQuery* MailingListQuery = nullptr;
    TEXIBQuery* ServiceQuery = nullptr;
    bool OriginalsEnabled = false;
    double Today = 0;                                // the server's date of the last documents read

    // ---- Hooks ----
    bool ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters) override;
    bool ValidateFilters(TDBFormFilter* filters) override;
    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void BeforeAction() override;
    void AfterAction() override;
    void ClearFilters() override;
    void ShowFormTemplates() override;
    bool IsExtendedFilterActive() override;
    QString GetTemplatesName() override;
    QString GetSettingsPath(bool forSaving) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;
    void SetSettings(const TDBExtFormSettings& settings) override;
    void SetShowMainButtons(bool show) override;
    bool ShowExtendedFilter() override;
    void ApplyFilters(TDBFormFilter* filters) override;
    void SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant& value2) override;
    void SaveSettingsAsTemplate() override;

    // ---- Operations ----
    // Checks the journals against the database and writes the caption; a database error goes on
    // with the first journal of dispositive documents.
    void ApplyRegJournals();
    void SelectCurrentJournal();
    void SelectAdditionalJournals();
    void SetCurrentJournal(const Variant& id, const QString& name);
    // The move of the chosen documents into another journal of dispositive documents.
    void ChangeDocRegJournal();
    // The choice of the transfer's target journal; empty: the journals lookup.
    std::function<bool(TTextLUData& target)> OnPickTargetJournal;
    void SetDetailsVisible(bool show);
    // The detail lists re-read at once for the current document (what the delay does).
    void RefreshDetails();
    void acOriginalsExecute();
    void DocumentsGridDblClick();
    // The signature types the signatures list shows: bit 0 affirmation … bit 3 control.
    int SignatureFilter() const;
    void SetSignatureFilter(int bits);
    rz::lookups::TRegisterRecordActions& RecordActions() { return records_; }
    // The document information and the registry (made on first use, living with the window).
    TDocumentRegisterPrinter& Reports();
    // Where a printout goes before its action runs (a file, no dialog); empty: as the user set it.
    std::function<void(TRoradozuroReportEngine&)> OnPrepareReportEngine;

protected:
    void DoClose(TCloseAction& action) override;

private:
    void buildWindow();
    void buildGrids();
    void buildActions();
    void buildMenus();
    void syncQueryState() const;
    void updateRecordGroup(bool present);
    void openDetail(TEXIBQuery* detail);
    int focusLevel() const;
    void addRecord();
    void editRecord();
    void storeCard(TDispositiveDocData& data, bool adding, bool readOnly);
    void showRecordLog();

    std::unique_ptr<DispositiveDocumentsQuery> query_;
    std::unique_ptr<TDocumentRegisterPrinter> reports_;
    rz::lookups::TRegisterRecordActions records_;
    QHash<const TDBExtGridColumn*, int> columnTags_;
    rz::forms::TDetailPanel details_{nullptr, nullptr};
    rz::forms::TDetailPanel mailing_{nullptr, nullptr};
    QTimer* detailTimer_ = nullptr;
};
