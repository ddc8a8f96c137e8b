#pragma once
// What the stage editor's list of answer documents is made of: the columns of its grid, the
// statements of an answer and of its links to the stage rows, the reading of a listed answer
// into a record, and the links one answer gets, one per task part of the change, with every
// identifier checked as an integer before it reaches a statement.
#include "platform/Variants.h"

#include <QList>
#include <QString>

#include <cstdint>

class TDBExtGrid;
class TIBQuery;
class TTaskDocumentData;
class TTaskStageData;

// A link of an answer entered for the stage (type 301); 302 carries one of a subordinate task.
inline constexpr std::int32_t AnswerLinkOwn = 301;

extern const QString AnswersFrom;            // " FROM LINKS L LEFT JOIN TASK_DOCUMENTS_VIEW D ..."
extern const QString AnswersOriginalsJoin;   // the originals mark of each answer
extern const QString AnswerInsertStatement;  // COMPL$INSTASKDOCUMENT, returns TASK_DOCUMENT_ID
extern const QString AnswerLinkInsertStatement;

// The columns of the list; the originals mark only where the database keeps originals.
void DeclareAnswerColumns(TDBExtGrid* grid, bool withOriginals);

// The answer of the row (SELECT * of the list's one-row statement) into the record.
void ReadAnswer(TIBQuery& row, TTaskDocumentData& document);

// The journal, task, part (Null for a whole task) and stage row of each part of the change;
// the stage row is the change's key while the rows are not listed one by one. Raises on an
// item that is not an integer.
struct TAnswerLink {
    Variant journal, task, part, stage;
};
QList<TAnswerLink> AnswerLinks(const TTaskStageData& data);
