#pragma once
// The printouts of the appeals register as its commands open them: the registration-control
// card, the document information and the affair covers over the cards dialog of the listed
// journals, the documents registry over its period dialog and the additional-control cards;
// every one needs a current journal. The printer behind them is made on first use and lives
// with the window; it reads the current journal when a printout runs.
#include "appeals/register/ComplaintsRegisterPrinting.h"
#include "reports/engine/RegisterPrintouts.h"
#include "shell/Reportdialoglaunchers.h"

#include <typeindex>

class TComplaintAccountingForm;
class TDBFCustomAction;
using TDBActionClass = std::type_index;

class TComplaintsRegisterPrintouts : public TRegisterPrintouts<TComplaintsRegisterPrinter> {
public:
    explicit TComplaintsRegisterPrintouts(TComplaintAccountingForm& window);

    // The document information or the documents registry, by the report command's class.
    void ShowReportDialog(TDBActionClass actionClass, TDBFCustomAction* action);
    void MakeAffairCovers();
    void MakeAddControlCards();
    // The registration-control card's printing or its preview.
    TRegisterCardReportArgs RegisterCardArgs(TDBActionClass actionClass);

private:
    TComplaintAccountingForm& w_;
};
