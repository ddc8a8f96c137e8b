#pragma once
// The printouts of the incoming register as its commands open them: the document information
// over the cards dialog of the listed journals, the documents registry of the current journal
// over its period dialog and the registration-control cards over their own dialog; all need a
// current journal. The printer is made on
// first use and lives with the window; it reads the current journal when a printout runs.
#include "framework/forms/DBExtActions.h"

#include <memory>

class TDBFCustomAction;
class TIncomingRegisterPrinter;
class TIncomingDocumentsAccForm;

class TIncomingRegisterPrintouts {
public:
    explicit TIncomingRegisterPrintouts(TIncomingDocumentsAccForm& window);
    ~TIncomingRegisterPrintouts();

    TIncomingRegisterPrinter& Printer();
    // The registration-control cards' dialog, for a print or a preview.
    void ShowCardsDialog(TDBActionClass actionClass);
    // The document information or the documents registry, by the report command's class.
    void ShowReportDialog(TDBActionClass actionClass, TDBFCustomAction* action);

private:
    // The window is the active one and has a current journal (the user told when it has none).
    bool mayPrint() const;

    TIncomingDocumentsAccForm& w_;
    std::unique_ptr<TIncomingRegisterPrinter> printer_;
};
