#pragma once
// The statements of the appeal card and the mapping between their rows and the card's records:
// the questions of the appeal (the list, one row, the count), the full appeal with its rights
// and journal, its insertion and update, and one question read, updated, copied or deleted.
#include "platform/SysUtils.h"
#include "platform/Variants.h"

#include <QString>

#include <cstdint>

class TComplaintData;
class TComplQuestionData;
class TIBQuery;
class TRegJournalWorkParams;

namespace ComplaintCardStatements {

// The caller codes of the card's database errors.
constexpr std::int32_t kReadContext = 0xB000;
constexpr std::int32_t kAddContext = 0x1B000;
constexpr std::int32_t kChangeContext = 0x1B001;
constexpr std::int32_t kDeleteContext = 0x1B002;
constexpr std::int32_t kQuestionsContext = 0x1B004;

// Statement codes: the operation in the upper part, the object in the lower 16 bits.
constexpr std::int32_t kQuestions = 0x0;
constexpr std::int32_t kQuestionRow = 0x10000;
constexpr std::int32_t kReadAppeal = 0x2000a;
constexpr std::int32_t kInsertAppeal = 0x4000a;
constexpr std::int32_t kUpdateAppeal = 0x8000a;
constexpr std::int32_t kReadQuestion = 0x20000;
constexpr std::int32_t kUpdateQuestion = 0x80000;
constexpr std::int32_t kDeleteQuestion = 0x100000;
constexpr std::int32_t kDuplicateQuestion = 0x200000;

// The year of a registration date: the year of the free numbers and of the number's check.
std::int32_t YearOf(TDateTime value);

// The statement of the code; the questions' list with the fields asked for ("Q.*" without),
// ordered by the grid's clause or else by the question's number, the joins of the list's
// property columns after its FROM part. Empty for an unknown code.
QString Text(std::int32_t code, const QString& fields = QString(), bool ordered = false,
             const QString& orderClause = QString(), const QString& joins = QString());
// The parameters of the statement from the appeal (value1: the question of kQuestionRow).
void SetParams(TIBQuery* query, std::int32_t code, const TComplaintData& complaint, const Variant& value1);
// The appeal of a kReadAppeal row; the tally number of a new appeal only when it is calculated.
void ReadComplaint(TIBQuery* q, TComplaintData& complaint, bool existing);
// The journal's parameters of a row with the RJ_ fields.
void ReadRegJournal(TIBQuery* q, TRegJournalWorkParams& journal);
// The journal in which a new document of any kind is registered, with the server's time (whole
// seconds): false, with the query closed, when the user may not register documents there.
bool ReadNewDocumentJournal(TIBQuery* q, const Variant& journalId, TRegJournalWorkParams& journal,
                            TDateTime& serverTime);
// Reads the question by its key (nothing when it is gone).
void ReadComplQuestion(TIBQuery* q, const Variant& key, TComplQuestionData& question);
// Writes the question as the question card left it.
void WriteComplQuestion(TIBQuery* q, const TComplQuestionData& question);

} // namespace ComplaintCardStatements
