#pragma once
// The printouts of the incoming register as its commands open them: the document information
// over the cards dialog of the listed journals, the documents registry of the current journal
// over its period dialog and the registration-control cards over their own dialog; all need a
// current journal. The printer is made on
// first use and lives with the window; it reads the current journal when a printout runs.
#include "documents/incoming/register/IncomingRegisterPrinting.h"
#include "reports/engine/RegisterPrintouts.h"

class TDBFCustomAction;
class TIncomingDocumentsAccForm;

class TIncomingRegisterPrintouts : public TRegisterPrintouts<TIncomingRegisterPrinter> {
public:
    explicit TIncomingRegisterPrintouts(TIncomingDocumentsAccForm& window);

    // The registration-control cards' dialog, for a print or a preview.
    void ShowCardsDialog(TDBActionClass actionClass);
    // The document information or the documents registry, by the report command's class.
    void ShowReportDialog(TDBActionClass actionClass, TDBFCustomAction* action);

private:
    TIncomingDocumentsAccForm& w_;
};
