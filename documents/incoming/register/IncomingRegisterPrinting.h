#pragma once
// The printouts of the incoming register: those every document register shares, and the
// registration-control cards of the chosen documents, their front ("RCC3") with the components
// of the phase and, after the user turned the sheets over, their underside ("RCC4"). Each card
// that reached a printer with the document's data or resolutions is written to the users'
// action log.
#include "reports/engine/DocumentRegisterPrinter.h"

#include <cstdint>

// What the cards' dialog chose besides the cards.
struct TIncomingCardsChoice {
    // Bit 0 the blank, bit 1 the general data, bit 2 the resolutions.
    std::int32_t Phase = 3;
    std::int32_t TaskStagesMask = 127;
    std::int32_t TaskTypesMask = 14;
    TDateTime TaskFrom = 0;
    TDateTime TaskTo = 0;
    // Off for one selected card: it is printed on the plain templates, not on its journal's.
    bool JournalTemplates = true;
};

class TIncomingRegisterPrinter : public TDocumentRegisterPrinter {
public:
    explicit TIncomingRegisterPrinter(TRegisterPrintContext context);

    // The cards of the documents (ids joined by ","); the templates of their journal.
    bool PrintRegisterCards(QWidget* dialog, TDBActionClass actionClass, const TIncomingCardsChoice& choice,
                            const QString& ids);
};

// The TYPE of the documents' content for the Params of GetDocumentTasksList: the tasks of the
// whole document, with bit 0 its own, bit 2 the external and bit 3 the aborted tasks.
int IncomingTasksListType(int params);
// The text of the cards' log entry: "РКК - " and the phase's components in lower case.
QString IncomingCardsLogText(std::int32_t phase);
