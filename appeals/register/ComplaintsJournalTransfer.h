#pragma once
// The move of the register's chosen appeals into another registration journal. The database
// judges each appeal (COMPL$CANCHANGECOMPLREGJOURNAL) and moves it (COMPL$CHANGECOMPLREGJOURNAL),
// maybe under a new number of the target journal; every appeal is committed on its own, so an
// interruption keeps what was moved. The checks never wait on a lock: an appeal open in a card
// elsewhere is refused at once as edited by another user. One appeal is reported in a message
// box, several in a list of the refused and renumbered ones; the register is refreshed after
// a normal end.
#include "platform/Variants.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class TEXIBQuery;
class TIBDatabase;
class TLocalDataModule;
class TTextLUData;

struct TJournalTransferRequest {
    QWidget* Owner = nullptr;                // the register: owner of every message
    TIBDatabase* Database = nullptr;
    TLocalDataModule* DataModule = nullptr;  // the register's, for its database errors
    // The register's query with its own write transaction: the chosen appeals are read there.
    TEXIBQuery* WriteQuery = nullptr;
    Variant CurrentJournal;                  // the key of the register's current journal
    // The chosen appeals' COMPLAINT_IDs joined by "," (the grid's selection: any number).
    QString SelectedIds;
    // Picks the target (key and name); false when nothing was picked. Empty: the journals
    // lookup of the appeal journals.
    std::function<bool(TTextLUData& target)> PickTarget;
    // Shows the report lines joined by line breaks. Empty: the read-only message window.
    std::function<void(const QString& text)> ShowReport;
    // The register's RefreshRecords.
    std::function<void()> Refresh;
};

struct TJournalTransferOutcome {
    int Count = 0;          // the chosen appeals outside the target journal
    int Moved = 0;
    QStringList Lines;      // the report lines of several appeals
    bool Aborted = false;   // stopped by a missing right or a database error
    bool Refreshed = false;
};

// The appeals' transfer as the register's command runs it.
TJournalTransferOutcome ChangeRegJournal(const TJournalTransferRequest& request);

// The reason text of a refusal code of COMPL$CANCHANGECOMPLREGJOURNAL (1 to 9; any other
// names the code).
QString ChangeRegJournalRefusal(int code);
