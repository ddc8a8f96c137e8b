#pragma once
// The printouts of the outgoing register: those every document register shares, with the
// signatures and the mailing list among their templates' functions, and the registration-control
// cards of the chosen documents in the list's order, the front ("RCC5") and, after the user
// turned the cards over, the back ("RCC6"). Every card that reached a printer gets one entry in
// the users' action log, whatever happens after the front side; the print options chosen once
// stay for the next cards of this register.
#include "platform/report/ReportTemplate.h"
#include "reports/engine/DocumentRegisterPrinter.h"

#include <optional>

class TOutgoingRegisterPrinter : public TDocumentRegisterPrinter {
public:
    TOutgoingRegisterPrinter(TRegisterPrintContext context, std::int32_t windowCode);
    ~TOutgoingRegisterPrinter() override;

    // The cards of the documents (ids joined by ","; an empty choice prints nothing).
    bool PrintRegisterCards(QWidget* dialog, TDBActionClass actionClass, const QString& ids);

private:
    std::optional<TPrintOptions> cardPrintOptions_;
};
