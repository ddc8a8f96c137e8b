#pragma once
// What the dispositive register tells the shared engines of its twins: how its documents move to
// another journal of dispositive documents (refusal codes 1 to 8 of the server's check), and the
// statements and codes of its two printouts, the document information ("DDCINFOREP") with the
// mailing list and the registry of the current journal ("DDCREGREP").
#include "registers/JournalTransfer.h"
#include "reports/engine/DocumentRegisterPrinter.h"

const TJournalTransferDescription& DispositiveJournalTransfer();
TDocumentRegisterReports DispositiveRegisterReports();
