#pragma once
// The stage changes of pre-records: reserve an appeal number, hand over to the appeals journal,
// discard, return to the primary stage. Of the chosen pre-records those that stand in a stage
// the transition may leave are read in the order of their reception date, reception and number;
// the stage procedure then runs once for each of them in that order (numbers are reserved and
// appeals made in it), all in the work transaction, which is committed once, or rolled back
// whole when any of them fails.
#include "platform/SysUtils.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class TIBQuery;
class TLocalDataModule;
struct ResourceString;

namespace rz::reception {

enum class TStageTransition { ToRegister = 0, ToReception = 1, ToWork = 2, ToDiscard = 3 };

struct TStageTransitionInfo {
    const char* Procedure;    // the stage procedure, called with the id (and journal, year)
    const char* AllowedStages;
    bool TakesJournal;
    const ResourceString* NoneOne;
    const ResourceString* NoneSeveral;
};
const TStageTransitionInfo& StageTransitionInfo(TStageTransition kind);

// The pre-records of ids (comma-separated) that may take the transition, in the order the
// procedure runs for them, with their stage and the year of their reception.
QString StageCandidatesText(TStageTransition kind, const QString& ids);
// The statement that changes one of them (parameters ID, and REGJOURNALID and YEAR when the
// transition takes a journal).
QString StageChangeText(TStageTransition kind);

// Whether a pre-record's stage allows the transition (the current row decides the commands).
bool StageAllows(TStageTransition kind, int stage);

struct TStageChangeRequest {
    QWidget* Owner = nullptr;
    TLocalDataModule* DataModule = nullptr;
    TIBQuery* Work = nullptr; // its transaction is the work transaction
    QString Ids;              // the chosen pre-records
    bool Several = false;     // the message of several records is meant
    // Asks for the appeals journal; false when the user left without choosing.
    std::function<bool(Variant& journalId)> ChooseJournal;
};

// Runs the transition and answers the ids it changed, in the order changed (empty when nothing
// changed, after the user was told why). Errors are shown over the owner; nothing is changed.
QStringList ChangeStage(TStageTransition kind, const TStageChangeRequest& request);

// What the clerk is told after pre-records were handed over: the index and date of each appeal
// made from them, read on the query (its transaction is committed); empty when none is found.
// appealIds, when given, receives the appeals' ids in the text's order.
QString AppealsMadeText(TIBQuery* q, const QStringList& prerecordIds, QList<int>* appealIds = nullptr);

} // namespace rz::reception
