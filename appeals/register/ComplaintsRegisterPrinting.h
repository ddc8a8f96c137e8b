#pragma once
// The printouts of the appeals register that the print dialogs call back with the chosen
// appeals: the document information ("CCINFOREP"), the documents registry of the current
// journal for a period ("CCREGREP"), the additional-control cards with their reverse side
// ("ADDC1", "ADDC2") and the affair covers ("CAFF"); and the functions the templates' scripts
// call. Each callback builds its data sets, loads the template by its code with the journal as
// suffix, runs the chosen action and answers whether it ran. The cards and the covers write one
// entry per appeal into the users' action log, and only after the printout really went to a
// printer. The chosen appeals reach the statements as a list the server holds (any number).
#include "reports/engine/DocumentRegisterPrinter.h"

#include <cstdint>

// The task-stage and task-type masks, the task period and the flags of the cards' dialog.
struct TAddControlCardsChoice {
    std::int32_t TaskStagesMask = 127;
    std::int32_t TaskTypesMask = 14;
    TDateTime TaskFrom = 0;
    TDateTime TaskTo = 0;
    // Bit 0 the additional card, bit 1 the executives of the tasks, bit 2 the hand-over dates.
    std::int32_t Flags = 0;
};

class TComplaintsRegisterPrinter : public TDocumentRegisterPrinter {
public:
    explicit TComplaintsRegisterPrinter(TRegisterPrintContext context);

    // An empty id list prints one blank card of the current journal.
    bool PrintAddControlCards(QWidget* dialog, TDBActionClass actionClass, const TAddControlCardsChoice& choice,
                              const QString& ids);
    bool PrintAffairCovers(QWidget* dialog, TDBActionClass actionClass, const QString& ids);
};

// The TYPE of COMPL$GETCOMPLAINTCONTENT for the Params of GetDocumentTasksList.
int DocumentTasksListType(int params);
