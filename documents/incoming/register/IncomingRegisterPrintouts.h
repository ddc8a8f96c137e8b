#pragma once
// The printouts of the incoming register as its report commands open them: the document
// information over the cards dialog of the listed journals and the documents registry of the
// current journal over its period dialog; both need a current journal. The printer is made on
// first use and lives with the window; it reads the current journal when a printout runs.
#include "framework/forms/DBExtActions.h"

#include <memory>

class TDBFCustomAction;
class TDocumentRegisterPrinter;
class TIncomingDocumentsAccForm;

class TIncomingRegisterPrintouts {
public:
    explicit TIncomingRegisterPrintouts(TIncomingDocumentsAccForm& window);
    ~TIncomingRegisterPrintouts();

    TDocumentRegisterPrinter& Printer();
    // The document information or the documents registry, by the report command's class.
    void ShowReportDialog(TDBActionClass actionClass, TDBFCustomAction* action);

private:
    TIncomingDocumentsAccForm& w_;
    std::unique_ptr<TDocumentRegisterPrinter> printer_;
};

// The TYPE of the documents' content for the Params of GetDocumentTasksList: the tasks of the
// whole document, with bit 0 its own, bit 2 the external and bit 3 the aborted tasks.
int IncomingTasksListType(int params);
