#pragma once
// The move of a register's chosen documents into another registration journal, described by
// the register: its view and fields, the procedures that judge (refusal code 0 allows) and move
// each document (maybe under a new number of the target journal), the target journal types, the
// refusal texts, the caller codes of its errors and the captions of its messages.
//
// Guarantees: nothing happens without a current journal, a target other than it and a Yes to
// the question. Every document is committed on its own, so an interruption keeps what was moved.
// The checks never wait on a lock: a document open in a card elsewhere is refused at once as
// edited by another user. A missing privilege stops the run with the database's message. One
// document is told in message boxes, several in a report of the refused and renumbered ones; a
// long run shows its progress; the register is refreshed after a normal end.
#include "framework/foundation/Windowservice.h"
#include "platform/Variants.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QWidget;
class TEXIBQuery;
class TIBDatabase;
class TLocalDataModule;
class TTextLUData;

struct TJournalTransferDescription {
    QString View;                // the register's view of its documents, with REG_JOURNAL_ID and REG_JOURNAL_CODE
    QString KeyField;            // the documents' key, also the procedures' first parameter
    QString DateField;           // the registration date and index the report names a document by
    QString IndexField;
    QString CheckProcedure;      // (key, TARGET_REG_JOURNAL_ID) -> RESULT, the refusal code
    QString MoveProcedure;       // (key, TARGET_REG_JOURNAL_ID) -> NEWNUMBER, Null when kept
    QString TargetJournalTypes;  // the journal types the target is picked from: "0"
    QStringList RefusalTexts;    // the reasons of refusal codes 1, 2, …
    std::int32_t ReadCode = 0;   // the caller code of a reading error
    std::int32_t ChangeCode = 0; // the caller code of a missing privilege
    QString SameJournalText;     // the target is the current journal
    QString QuestionText;        // the confirmation; %1 the target's name
    QString RenumberedText;      // one document moved under a new number; %1 the target, %2 the number
    unsigned RenumberedIcon = MB_ICONINFORMATION; // the icon of that message
    // One document moved under a new number is told the new number alone, as a warning, instead
    // of RenumberedText.
    bool RenumberedNumberAlone = false;
    QString ReportCaption;       // the window of several documents' report

    // The reason of a refusal code; a code without a text is named.
    QString Refusal(int code) const;
};

// The texts the transfers of incoming, outgoing and dispositive documents tell: the target is the
// current journal, the question, one document renumbered and the report of several.
void SetDocumentTransferTexts(TJournalTransferDescription& described);

struct TJournalTransferRequest {
    QWidget* Owner = nullptr;                // the register: owner of every message
    TIBDatabase* Database = nullptr;
    TLocalDataModule* DataModule = nullptr;  // the register's, for its database errors
    // The register's query with its own write transaction: the chosen documents are read there.
    TEXIBQuery* WriteQuery = nullptr;
    Variant CurrentJournal;                  // the key of the register's current journal
    // The chosen documents' keys joined by "," (the grid's selection: any number).
    QString SelectedIds;
    // Picks the target (key and name); false when nothing was picked. Empty: the journals
    // lookup of the described types.
    std::function<bool(TTextLUData& target)> PickTarget;
    // Shows the report lines joined by line breaks. Empty: the read-only message window.
    std::function<void(const QString& text)> ShowReport;
    // The register's RefreshRecords.
    std::function<void()> Refresh;
};

struct TJournalTransferOutcome {
    int Count = 0;          // the chosen documents outside the target journal
    int Moved = 0;
    QStringList Lines;      // the report lines of several documents
    bool Aborted = false;   // stopped by a missing right or a database error
    bool Refreshed = false;
};

// The transfer as the register's command runs it.
TJournalTransferOutcome TransferToJournal(const TJournalTransferDescription& described,
                                          const TJournalTransferRequest& request);
