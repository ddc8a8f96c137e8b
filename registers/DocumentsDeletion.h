#pragma once
// The deletion of a register's chosen documents after the server's checks, as the registers of
// appeals and of incoming documents do it: the user confirms (when the settings ask), one
// statement over the register's own list counts the chosen documents the user still sees, finds
// the greatest of their dependencies and those without the right to delete them, and only when
// all of them may go one DELETE removes them, committed at once.
//
// Guarantees: the ids reach SQL only as the integers the grid holds; an empty choice runs no
// statement; a check that finds fewer documents than were chosen deletes nothing (the list is
// read again after the warning); any dependency refuses; a database error is shown once over the
// window and nothing is committed.
#include "framework/grid/DBExtFwd.h"

#include <QString>

#include <cstdint>
#include <functional>

class TIBQuery;

namespace rz::lookups {

struct TDocumentsDeletion {
    QString Table;          // "INCOMING_DOCUMENTS"
    QString KeyField;       // its key column, "INCOMING_DOC_ID"
    QString ListKeyField;   // the key in the register's list, "D.INCOMING_DOC_ID"
    QString DependsCheck;   // the check of one row, "WF$CANDELETEINCOMINGDOCUMENT(D.INCOMING_DOC_ID,D.DOC_STATE)"
    std::int32_t CallerCode = 0;
    // The check's statement: the register's list with these fields and this condition, no order
    // and no filter of its box.
    std::function<QString(const QString& fields, const QString& condition)> CheckStatement;
    // The parameters of the register's list on the check's statement.
    std::function<void(TIBQuery& query)> CheckParams;
};

enum class TDeletionOutcome { NotAsked, Refused, Vanished, Deleted, Failed };

// Deletes the documents chosen in grid through writeQuery (whose transaction it ends); the
// window's list is read again after a deletion and when chosen documents had vanished.
TDeletionOutcome DeleteChosenDocuments(TDBExtForm& window, TDBExtGrid& grid, TEXIBQuery& writeQuery,
                                       const TDocumentsDeletion& description);

}
