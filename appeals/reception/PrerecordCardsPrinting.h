#pragma once
// The registration-control cards of prepared pre-records, as the cards dialog of the register
// calls them back: the chosen pre-records that are prepared print in the order they were chosen
// (the list's), all of one journal (the one their numbers are reserved in, whose own templates win),
// the front ("RCC1") and, when the cards are turned over, the back ("RCC2"); once the cards
// reached a printer each gets an entry in the users' action log.
#include "framework/forms/DBExtActions.h"

#include <QString>

#include <functional>

class QWidget;
class TEXIBQuery;
class TIBDatabase;
class TLocalDataModule;
class TRoradozuroReportEngine;

namespace rz::reception {

struct TPrerecordCardsContext {
    TIBDatabase* Database = nullptr;
    TLocalDataModule* DataModule = nullptr;
    TEXIBQuery* WorkQuery = nullptr; // the register's, on its work transaction
    // The register: the cards of several journals are refused over it, not over the dialog.
    QWidget* Register = nullptr;
    // Called with the engine before each side runs (where to print, say); may be empty.
    std::function<void(TRoradozuroReportEngine&)> PrepareEngine;
};

// Answers whether the cards went through the command; the messages go over the dialog, but for
// that of several journals.
bool PrintPrerecordCards(const TPrerecordCardsContext& context, QWidget* dialog, TDBActionClass actionClass,
                         const QString& ids);

} // namespace rz::reception
