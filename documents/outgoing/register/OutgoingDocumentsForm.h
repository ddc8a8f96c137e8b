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
#include "documents/outgoing/register/OutgoingDocumentsQuery.h"
#include "documents/outgoing/register/SignedDocumentRegister.h"
#include "filters/Localfilters.h"
#include "framework/grid/DBExtFwd.h"
#include "registers/DocumentRegisterFrame.h"
#include "shell/Documentrecords.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QGroupBox;
class QToolButton;
class QWidget;
class TLookUpEdit;
class TOutgoingRegisterPrinter;
class TRoradozuroReportEngine;

class TOutgoingDocumentsForm
    : public TSignedDocumentRegisterOf<TOutgoingDocFilter, OutgoingDocumentsQuery, TOutgoingDocumentsFilterBox,
                                       TOutgoingDocData> {
    Q_OBJECT
public:
    TOutgoingDocumentsForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                           TDBFormFilter* openParams);
    ~TOutgoingDocumentsForm() override;

    // ---- Layout ---- (the quick filter's own, beside those every such register has)
    TLazyEdit*& MainDocNumEdit = QuickFilter.MainDocNumEdit;
    TLookUpEdit*& CorrespondentEdit = QuickFilter.CorrespondentEdit;

    // ---- Commands ----
    QAction* acMainDocumentFiltering = nullptr;

    // ---- Hooks ----
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action) override;

    // ---- Operations ----
    // The move of the chosen documents into another journal of outgoing documents.
    void ChangeDocRegJournal() override;
    // The document information and the registry (made on first use, living with the window).
    TOutgoingRegisterPrinter& Reports();
    // Where a printout goes before its action runs (a file, no dialog); empty: as the user set it.
    std::function<void(TRoradozuroReportEngine&)> OnPrepareReportEngine;

private:
    void buildWindow();
    void buildGrids();
    void buildActions();
    void buildMenus();
    void showCardsSelector(const QString& caption, std::function<bool(QWidget*, TDBActionClass, const QString&)> print);
    int joinMask() const;
    void syncQueryState() const override;
    void updateRecordGroup(bool present) override;
    TDocumentRegisterPrinter& printer() override;
    void newDocument(TOutgoingDocData& data) override;
    void documentStored(const Variant& id, bool adding) override;

    std::unique_ptr<TOutgoingRegisterPrinter> reports_;
    QHash<const TDBExtGridColumn*, int> columnGroups_;
    bool storedDocument_ = false;   // the list is reopened on the document a card stored
};
