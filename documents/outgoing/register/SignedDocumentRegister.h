#pragma once
// What the registers of outgoing and of dispositive documents share beyond the base of every
// document register: the window's shape over its quick filter, the three grids keyed by the
// kind's columns, the signature types as a row of commands, the steps of reading the lists (the
// documents' statements, the detail statements, an error, the row to return to), the printouts'
// dialog, and the card's add, edit and store cycle with the kind's card launcher. The typed
// half (TSignedDocumentRegisterOf) holds the quick filter, the filters object and the
// statements, and carries the filters and statements hooks over to them.
//
// A register configures it with the names of its kind (TSignedDocumentRegisterNames), its
// filter, statements, filter box and record types, its card and extended-selection launchers;
// it keeps its own commands, columns, detail re-reading and what follows a stored card.
#include "framework/foundation/FreeNumberReservation.h"
#include "framework/foundation/RegisterRows.h"
#include "framework/pickers/LookUpEditData.h"
#include "platform/IBQuery.h"
#include "registers/DocumentRegisterForm.h"
#include "shell/Editorlaunchers.h"

#include <QScopeGuard>
#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

class EIBError;
class QGroupBox;
class QToolButton;
class TLazyComboBox;
class TLazyEdit;
class TLookUpEdit;
struct TCardsSelectorParams;
class TDocumentRegisterPrinter;
class TRegJournalWorkParams;

// The names of one kind of document in its register.
struct TSignedDocumentRegisterNames {
    const char* KeyField;          // the document's key column, D. in the documents list
    const char* DateField;
    const char* NumberField;
    const char* MailingKeyField;   // the key of the mailing list's rows
    const char* Icon;              // the window's picture among the shell's; null for none
    // A document gone before its card opened: its lock is committed (true) or rolled back.
    bool CommitVanishedLock = false;
    bool SeveralMailingRows = false; // several rows of the mailing list can be chosen at once
};

class TSignedDocumentRegisterForm : public TDocumentRegisterForm {
public:
    // description holds the kind's own names, codes, statements and titles; the statements'
    // kinds and the texts both registers show are added here.
    TSignedDocumentRegisterForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                                TDBFormFilter* openParams, TDocumentRegisterDescription description,
                                TSignedDocumentRegisterNames names);

    void ClearFilters() override;
    void DoReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    // The document the user stands on (0 for none), which the list read again returns to.
    std::int32_t GetCurrentRecordId() override;
    // The signature types the signatures list shows, one bit a type in the order of its commands.
    int SignatureFilter() const override;
    void SetSignatureFilter(int bits) override;
    // While shown, the window gives way only as far as the documents keep their minimum height
    // beside the details and the signatures their minimum width beside the mailing list; the
    // details and the mailing list grow only as far as that.
    bool FormCanResize(int newWidth, int newHeight) const;
    bool DetailPanelCanResize(int newHeight) const;
    bool MailingListPanelCanResize(int newWidth) const;
    // Those rules as the window's minimum size, as the panes stand now, never below the kind's.
    void UpdateSizeLimits();

protected:
    // The window over its quick filter with the three titled lists (the documents' box titled
    // by the kind), the details' delay and the smallest size of the kind (design pixels).
    void buildRegisterWindow(QGroupBox* filterBox, const QString& documents, const std::function<void()>& grids,
                             QSize minimum);
    void showEvent(QShowEvent* event) override;
    // The three grids keyed by the kind's columns; a double click on a document opens its card.
    void makeGrids();
    // The commands of the signature types every such register has (affirmation, preparation,
    // agreement; the first checked when asked), then the kind's own that more makes, bit 0 the
    // first; they follow the details' command.
    void buildSignatureTypes(bool affirmationChecked, const std::function<std::vector<QAction*>()>& more = {});
    // The focus shortcuts of the quick filter (the term, the number, what between makes, the
    // content), the commands' first state and the buttons bound to theirs.
    void buildFilterShortcuts(TLazyEdit* term, TLazyEdit* number, TLazyEdit* content,
                              const std::function<void()>& between = {});
    // The dialog of the chosen documents' cards over the current journal; null when the command
    // ends (another window active, or no journal, the user told).
    bool fillCardsParams(TCardsSelectorParams& params);
    // The printouts of the register.
    virtual TDocumentRegisterPrinter& printer() = 0;
    // The spare columns AP1 … AP5 of the documents list, each offering the properties of the
    // kind's objects in the kind's journals (object-type and journal-type masks).
    void bindPropertyColumns(std::int32_t objectTypeMask, std::int32_t journalTypeMask);
    // The joins those columns' properties need, as the columns stand now, over the journal and
    // the key of the list's document.
    std::array<QString, 5> propertyJoins() const;

    // ---- Reading the lists ----
    // The first steps of a read, the details' delay stopped and the chosen rows let go; false
    // (the lists closed, the user told) without a journal.
    bool beginQueryData();
    // The documents list built and opened anew with its one-row refresh.
    void openDocuments();
    // The list a read starts from: 1 the signatures, 2 the mailing list when it has the focus
    // over an open documents list, else 0, the documents.
    int focusedList() const;
    // The statements of the detail lists, the signatures' one where asked.
    void setDetailStatements(bool signatures);
    // A read that failed: rolled back, the commands withdrawn, the error shown.
    void queryFailed(const EIBError& error);
    // The server's date of the documents read and the document to return to (the filters' key
    // first, used once).
    Variant takeTarget(const Variant& key);
    // Moves the list to the document, at its place however far down when atItsPlace, else
    // within the stored rows' reach; nothing moves when the list does not hold it.
    void locateDocument(const Variant& id, bool atItsPlace);
    // The commands over the current document.
    virtual void updateRecordGroup(bool present);
    virtual bool cardRegistered() const = 0;

    // ---- The card ----
    // The date a new document takes: the creation time for a journal fixed to the current date
    // (its day only without on-line accounting), else the card's default date or that day.
    static double newDocumentDate(const TRegJournalWorkParams& journal, double creation, int defRegDate,
                                  double defRegDateTime);
    // The creation time and the journal's work parameters of the row of the card statements.
    static void readJournal(TIBQuery* row, double& creation, TRegJournalWorkParams& journal);
    // A document gone before its card opened: its lock let go, the user told, the list read again.
    void cardVanished();
    // No right to view the document: refused and the list read again.
    void cardRefused();
    // Whether the database has the originals' module of this version.
    bool originalsInstalled() const;
    // The key of the grid's current document, the work query's transaction, the focus to the list.
    Variant currentDocument() const;
    TIBTransaction* serviceTransaction() const;
    void focusDocuments();
    // What follows a stored card: the list read again on the document.
    virtual void documentStored(const Variant& id, bool adding) = 0;

    const TSignedDocumentRegisterNames names_;

private:
    void detailsShownChanged() override;

    std::vector<QAction*> signatureTypes_;
    rz::grid::TDocumentRegisterFrame frame_;
    QSize minimum_;
};

template <class FilterT, class QueryT, class FilterBoxT, class DataT>
class TSignedDocumentRegisterOf : public TSignedDocumentRegisterForm {
public:
    // The quick filter, first of the members: the window's names of its controls refer to it.
    FilterBoxT QuickFilter;
    FilterT* Filter = nullptr;                       // the window's filters object

    // ---- Layout ----
    QGroupBox*& FilterBox = QuickFilter.Box;
    QToolButton*& FindButton = QuickFilter.FindButton;
    QToolButton*& ClearFilterButton = QuickFilter.ClearFilterButton;
    QToolButton*& AdvFilteringButton = QuickFilter.AdvFilteringButton;
    TLazyEdit*& TermStartEdit = QuickFilter.TermStartEdit;
    TLazyEdit*& TermStopEdit = QuickFilter.TermStopEdit;
    TLazyEdit*& DocNumEdit = QuickFilter.DocNumEdit;
    TLazyEdit*& ContentEdit = QuickFilter.ContentEdit;
    TLookUpEdit*& OfficialEdit = QuickFilter.OfficialEdit;
    TLazyComboBox*& SignTypeBox = QuickFilter.SignTypeBox;

    bool ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters) override
    {
        if (auto* given = dynamic_cast<FilterT*>(params)) {
            Filter->Assign(*given);
            return true;
        }
        return TDBExtForm::ApplyParamsToFilters(params, filters);
    }
    bool ValidateFilters(TDBFormFilter*) override { return QuickFilter.Read(*Filter); }
    void ApplyFilters(TDBFormFilter*) override { QuickFilter.Show(*Filter); }
    bool IsExtendedFilterActive() override { return Filter && Filter->ExtendedFilter.IsActive(); }
    bool ShowExtendedFilter() override
    {
        if (!ValidateFilters(Filters))
            return false;
        Filter->ExtendedFilter.JournalId = CurrentJournal.Key;
        return extendedFilter_(this, Filter->ExtendedFilter, Database, 0) == 1;
    }
    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override
    {
        syncQueryState();
        return query_->BuildQueryText(fields, orderBy == TOrderBy::With, queryKind.Code(),
                                      conditions == TFilterConditions::With, joins == TJoins::All, extraCondition);
    }
    void SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant&, const Variant&) override
    {
        if (!query || queryKind.List() != 0)
            return;
        syncQueryState();
        query_->SetQueryParams([query](const QString& name) { return query->FindParam(name); });
    }

protected:
    TSignedDocumentRegisterOf(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                              TDBFormFilter* openParams, TDocumentRegisterDescription description,
                              TSignedDocumentRegisterNames names, TRecordCardLauncher<DataT>& card,
                              TExtendedFilterLauncher& extendedFilter)
        : TSignedDocumentRegisterForm(owner, database, transaction, modal, openParams, std::move(description), names),
          QuickFilter(*this, [this]() -> FilterT& { return *Filter; }), card_(card), extendedFilter_(extendedFilter)
    {
    }

    // The last steps of the making, the window built: the originals, the filters object, the quick filter bound
    // to it, the statements over it, the dates' mask, the lists and the journals.
    template <class MakeFilter> void startSignedRegister(MakeFilter makeFilter, const QString& dateMask, bool masked)
    {
        OriginalsEnabled = originalsInstalled();
        Filter = makeFilter();
        Filters = Filter;
        QuickFilter.Bind();
        query_ = std::make_unique<QueryT>(*Filter);
        query_->UserActions = UserActionsFilter.get();
        if (masked)
            QuickFilter.SetDateMask(dateMask);
        startRegister(QString::fromLatin1(names_.KeyField), QString::fromLatin1(names_.MailingKeyField));
    }

    TSearchButtons searchButtons() const override
    {
        return {QuickFilter.FindButton, QuickFilter.ClearFilterButton, QuickFilter.AdvFilteringButton};
    }
    bool cardRegistered() const override { return card_.IsRegistered(); }
    // The statements' state from the window: the journals, the joins, the orders, the signatures.
    virtual void syncQueryState() const = 0;
    // A new document's values beyond the journal's: its date above all.
    virtual void newDocument(DataT& data) = 0;

    void addRecord() override
    {
        if (!ServiceQuery || !card_.IsRegistered())
            return;
        DataT data;
        TIBQuery* q = openJournalParams();
        if (!q)
            return;
        readJournal(q, data.CREATION_DATE, data.RegJournalParams);
        q->Close();
        newDocument(data);
        storeCard(data, true, false);
    }

    void editRecord() override
    {
        if (!ServiceQuery || !HasRows(DocumentsQuery) || !card_.IsRegistered())
            return;
        const Variant id = currentDocument();
        bool readOnly = true;
        bool lockRefused = false;
        if (!lockForCard(id, readOnly, lockRefused))
            return;
        DataT data;
        TIBQuery* q = openCardData(id);
        if (!q)
            return;
        if (q->IsEmpty()) {
            cardVanished();
            return;
        }
        QueryT::ReadDocument(*q, data);
        readJournal(q, data.CREATION_DATE, data.RegJournalParams);
        const std::uint32_t rights = cardRights(data.RegJournalParams.FMainAccessRights, q, lockRefused);
        data.RegJournalParams.FMainAccessRights = rights;
        data.ACCESS_RIGHTS = rights;
        data.ReadOnly = readOnly;
        if (!(rights & 1)) {
            cardRefused();
            return;
        }
        data.SaveOriginal();
        q->Close();
        storeCard(data, false, readOnly);
    }

    std::unique_ptr<QueryT> query_;

private:
    void storeCard(DataT& data, bool adding, bool readOnly)
    {
        const int result = card_(data, this, Database, serviceTransaction());
        update();
        // The number the card held is given back only once the document that took it is
        // committed or rolled back, so that no other card gets it in between.
        const auto releaseHeld = qScopeGuard([this, &data] {
            releaseHeldNumber(data.HELD_NUMBER, data.HELD_YEAR, data.RegJournalParams.Id, QueryT::FreeNumberProcedures());
        });
        if (result != 1 || readOnly || !data.IsModified()) {
            records_.Rollback();
            // A card that could not be accepted wrote the originals of its stored document in
            // their own transaction: the row shows them.
            if (!adding && data.Changed)
                RefreshRecords(data.Id, this, false);
            return;
        }
        if (!storeDocument(adding, [&data](TIBQuery& q) { QueryT::SetDocumentParams(q, data); }))
            return;
        focusDocuments();
        documentStored(data.Id, adding);
    }

    TRecordCardLauncher<DataT>& card_;
    TExtendedFilterLauncher& extendedFilter_;
};
