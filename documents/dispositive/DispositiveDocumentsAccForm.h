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
#include "documents/dispositive/DispositiveDocumentsQuery.h"
#include "documents/outgoing/register/SignedDocumentRegister.h"
#include "filters/Localfilters.h"
#include "framework/grid/DBExtFwd.h"
#include "shell/Documentrecords.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QToolButton;
class QWidget;
class TDocumentRegisterPrinter;
class TLookUpEdit;
class TRoradozuroReportEngine;

class TDispositiveDocumentsAccForm
    : public TSignedDocumentRegisterOf<TDispositiveDocFilter, DispositiveDocumentsQuery, TDispositiveDocumentsFilterBox,
                                       TDispositiveDocData> {
    Q_OBJECT
public:
    TDispositiveDocumentsAccForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                                 TDBFormFilter* openParams);
    ~TDispositiveDocumentsAccForm() override;

    // ---- Layout ---- (the quick filter's own, beside those every such register has)
    TLookUpEdit*& DocTypeEdit = QuickFilter.DocTypeEdit;
    QCheckBox*& NotInureBox = QuickFilter.NotInureBox;
    QCheckBox*& InureBox = QuickFilter.InureBox;
    QCheckBox*& ExpireBox = QuickFilter.ExpireBox;

    // ---- Commands ----
    QAction* acShowControlSign = nullptr;

    // ---- Hooks ----
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;

    // ---- Operations ----
    // The move of the chosen documents into another journal of dispositive documents.
    void ChangeDocRegJournal() override;
    // The signature types of the signatures list: bit 0 affirmation … bit 3 control.
    // The document information and the registry (made on first use, living with the window).
    TDocumentRegisterPrinter& Reports();
    // Where a printout goes before its action runs (a file, no dialog); empty: as the user set it.
    std::function<void(TRoradozuroReportEngine&)> OnPrepareReportEngine;

protected:

private:
    void buildWindow();
    void buildGrids();
    void buildActions();
    void buildMenus();
    void syncQueryState() const override;
    int focusLevel() const;
    TDocumentRegisterPrinter& printer() override;
    void newDocument(TDispositiveDocData& data) override;
    void documentStored(const Variant& id, bool adding) override;

    std::unique_ptr<TDocumentRegisterPrinter> reports_;
    QHash<const TDBExtGridColumn*, int> columnTags_;
};
