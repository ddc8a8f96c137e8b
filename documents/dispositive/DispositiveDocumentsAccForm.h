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
#include "framework/pickers/LookUpEditData.h"
#include "registers/DocumentRegisterForm.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QToolButton;
class QWidget;
class DispositiveDocumentsQuery;
class TDBExtGridColumn;
class TDispositiveDocData;
class TDispositiveDocFilter;
class TDocumentRegisterPrinter;
class TIBQuery;
class TLazyComboBox;
class TLazyEdit;
class TLookUpEdit;
class TRoradozuroReportEngine;

class TDispositiveDocumentsAccForm : public TDocumentRegisterForm {
    Q_OBJECT
public:
    TDispositiveDocumentsAccForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                                 TDBFormFilter* openParams);
    ~TDispositiveDocumentsAccForm() override;

    // The quick filter, first of the members: the window's names of its controls refer to it.
    TDispositiveDocumentsFilterBox QuickFilter;

    // ---- Layout ----
    QGroupBox*& FilterBox = QuickFilter.Box;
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

    // ---- Commands ----
    QAction* acShowControlSign = nullptr;

    // ---- State ----
    TDispositiveDocFilter* Filter = nullptr;        // the window's filters object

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
    void DoReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    bool ShowExtendedFilter() override;
    void ApplyFilters(TDBFormFilter* filters) override;
    void SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant& value2) override;

    // ---- Operations ----
    // The move of the chosen documents into another journal of dispositive documents.
    void ChangeDocRegJournal() override;
    // The signature types the signatures list shows: bit 0 affirmation … bit 3 control.
    int SignatureFilter() const override;
    void SetSignatureFilter(int bits) override;
    // The document information and the registry (made on first use, living with the window).
    TDocumentRegisterPrinter& Reports();
    // Where a printout goes before its action runs (a file, no dialog); empty: as the user set it.
    std::function<void(TRoradozuroReportEngine&)> OnPrepareReportEngine;

protected:

private:
    TSearchButtons searchButtons() const override;
    void buildWindow();
    void buildGrids();
    void buildActions();
    void buildMenus();
    void syncQueryState() const;
    void updateRecordGroup(bool present);
    int focusLevel() const;
    void addRecord() override;
    void editRecord() override;
    void storeCard(TDispositiveDocData& data, bool adding, bool readOnly);

    std::unique_ptr<DispositiveDocumentsQuery> query_;
    std::unique_ptr<TDocumentRegisterPrinter> reports_;
    QHash<const TDBExtGridColumn*, int> columnTags_;
};
