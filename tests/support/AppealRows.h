#pragma once
// The appeal the register query tests find their rows over: number 17 of the journal given,
// declarant "О'Нейл" at "вул. Шевченка", with one question, written in the transaction given.
#include "support/SchemaTestDatabase.h"

#include "platform/IBTransaction.h"

namespace registertest {

struct TAppealRows {
    int appeal = 0;
    int question = 0;
};

inline TAppealRows AddQuestionedAppeal(TIBTransaction& tr, int journal)
{
    TAppealRows rows;
    rows.appeal = dbtest::Scalar(tr, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                                    "DECLARANT_NAME, ADDRESS) VALUES (:J, TIMESTAMP '2026-03-10 10:00', 17, "
                                                    "'О''Нейл', 'вул. Шевченка') RETURNING COMPLAINT_ID"),
                                 {journal})
                      .toInt();
    rows.question = dbtest::Scalar(tr, QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, "
                                                      "COMPL_QUESTION_FILLING_PHASE, COMPL_QUESTION_CONTENT) VALUES "
                                                      "(:A, 1, 'Питання') RETURNING COMPL_QUESTION_ID"),
                                   {rows.appeal})
                        .toInt();
    return rows;
}

} // namespace registertest
