#pragma once
// The register of outgoing documents (window code wcOutgoingDocuments): the documents of the
// current and the additional registration journals of outgoing documents, narrowed by the quick
// filter above the list and by the extended selection; below the list, on demand, the signatures
// and the mailing list of the current document, following the row a moment after it stops
// moving. From the register documents are added and edited through the outgoing card's
// launcher, deleted after one check of the server, counted, and their originals opened.
//
// Three lists live in the window's data holder in a fixed order (documents, signatures, mailing
// list) on one read-only transaction; the work query has a write transaction of its own that
// fails at once on a lock, for the journal checks, the counts and the record actions.
#include "documents/outgoing/register/OutgoingDocumentsFilterBox.h"
#include "registers/DocumentRegisterFrame.h"
#include "framework/pickers/LookUpEditData.h"
#include "registers/DocumentRegisterForm.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QGroupBox;
class QToolButton;
class QWidget;
class OutgoingDocumentsQuery;
class TDBExtGridColumn;
class TIBQuery;
class TLazyComboBox;
class TLazyEdit;
class TLookUpEdit;
class TOutgoingRegisterPrinter;
class TOutgoingDocData;
class TRoradozuroReportEngine;
class TOutgoingDocFilter;

class TOutgoingDocumentsForm : public TDocumentRegisterForm {
    Q_OBJECT
public:
    TOutgoingDocumentsForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                           TDBFormFilter* openParams);
    ~TOutgoingDocumentsForm() override;

    // The quick filter, first of the members: the window's names of its controls refer to it.
    TOutgoingDocumentsFilterBox QuickFilter;

    // ---- Layout ----
    QGroupBox*& FilterBox = QuickFilter.Box;
    QToolButton*& FindButton = QuickFilter.FindButton;
    QToolButton*& ClearFilterButton = QuickFilter.ClearFilterButton;
    QToolButton*& AdvFilteringButton = QuickFilter.AdvFilteringButton;
    TLazyEdit*& TermStartEdit = QuickFilter.TermStartEdit;
    TLazyEdit*& TermStopEdit = QuickFilter.TermStopEdit;
    TLazyEdit*& DocNumEdit = QuickFilter.DocNumEdit;
    TLazyEdit*& MainDocNumEdit = QuickFilter.MainDocNumEdit;
    TLazyEdit*& ContentEdit = QuickFilter.ContentEdit;
    TLookUpEdit*& CorrespondentEdit = QuickFilter.CorrespondentEdit;
    TLookUpEdit*& OfficialEdit = QuickFilter.OfficialEdit;
    TLazyComboBox*& SignTypeBox = QuickFilter.SignTypeBox;

    // ---- Commands ----
    QAction* acMainDocumentFiltering = nullptr;

    // ---- State ----
    TOutgoingDocFilter* Filter = nullptr;           // the window's filters object

    // ---- Hooks ----
    bool ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters) override;
    bool ValidateFilters(TDBFormFilter* filters) override;
    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    // The document the user stands on (0 for none), which the list read again returns to.
    std::int32_t GetCurrentRecordId() override;
    void ClearFilters() override;
    bool IsExtendedFilterActive() override;
    void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    bool ShowExtendedFilter() override;
    void ApplyFilters(TDBFormFilter* filters) override;
    void SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant& value2) override;
    void DoReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;

    // ---- Operations ----
    // The move of the chosen documents into another journal of outgoing documents.
    void ChangeDocRegJournal() override;
    // The signature types the signatures list shows: bit 0 affirmation, 1 preparation, 2 agreement.
    int SignatureFilter() const override;
    void SetSignatureFilter(int bits) override;
    // While shown, the window gives way only as far as the documents keep their minimum height
    // beside the details and the signatures their minimum width beside the mailing list; the
    // details and the mailing list grow only as far as that.
    bool FormCanResize(int newWidth, int newHeight) const;
    bool DetailPanelCanResize(int newHeight) const;
    bool MailingListPanelCanResize(int newWidth) const;
    // Those rules as the window's minimum size, as the panes stand now.
    void UpdateSizeLimits();
    // The document information and the registry (made on first use, living with the window).
    TOutgoingRegisterPrinter& Reports();
    // Where a printout goes before its action runs (a file, no dialog); empty: as the user set it.
    std::function<void(TRoradozuroReportEngine&)> OnPrepareReportEngine;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TSearchButtons searchButtons() const override;
    void detailsShownChanged() override;
    void buildWindow();
    void buildGrids();
    void buildActions();
    void buildMenus();
    void showCardsSelector(const QString& caption, std::function<bool(QWidget*, TDBActionClass, const QString&)> print);
    int joinMask() const;
    void syncQueryState() const;
    void updateRecordGroup(bool present);
    // Moves the list to the document; nothing moves when the list does not hold it.
    void locateDocument(const Variant& id);
    void addRecord() override;
    void editRecord() override;
    void storeCard(TOutgoingDocData& data, bool adding, bool readOnly);

    std::unique_ptr<OutgoingDocumentsQuery> query_;
    std::unique_ptr<TOutgoingRegisterPrinter> reports_;
    QHash<const TDBExtGridColumn*, int> columnGroups_;
    rz::grid::TDocumentRegisterFrame frame_;
    bool storedDocument_ = false;   // the list is reopened on the document a card stored
};
