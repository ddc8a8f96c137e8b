/*
 * Writes the fixed rows that the personal reception tests stand on, then adds pre-records,
 * questions and errands to them on request. Create must run first, since the other methods bind
 * the keys it stores, and those are 0 until then. A pre-record's key goes into Question and
 * Errand, and a question's key into Errand. Nothing here commits, so the rows live or vanish with
 * the caller's transaction.
 */
#pragma once
// A department with an appeals journal, an official with two receptions and an executive, and
// the pre-records the tests of the personal reception write on them, through the schema's own
// insert procedures.
#include "support/SchemaTestDatabase.h"

#include <QString>

namespace dbtest {

// The keys belong to the transaction Create ran in: after its rollback they name rows that are
// gone, and Create has to run again.
struct TPrerecordTestData {
    int Department = 0;
    int Journal = 0;
    int Official = 0;
    int Reception = 0;      // 05.03.2027
    int LaterReception = 0; // 12.03.2027
    int Executive = 0;

    // Makes the handbook rows in the transaction.
    void Create(TIBTransaction& tr)
    {
        Department = Scalar(tr, QStringLiteral("INSERT INTO DEPARTMENT_INFO (DEP_FULL_NAME, DEP_SHORT_NAME) VALUES "
                                               "('Громадська приймальня', 'ГП') RETURNING DEPARTMENT_INFO_ID"))
                         .toInt();
        // The journal hangs on the department, so the department's key must be known before this
        // insert.
        Journal = Scalar(tr, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME, "
                                            "REG_JOURNAL_TYPE, DEPARTMENT_INFO_ID) VALUES ('ОП', 'Особистий прийом', 0, "
                                            ":D) RETURNING REG_JOURNAL_ID"),
                         {Department})
                      .toInt();
        Official = Scalar(tr, QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_CODE, LASTNAME, USE_PRERECORD) "
                                             "VALUES ('01', 'Коваль', 1) RETURNING CITIZEN_PICKUP_ID"))
                       .toInt();
        // One statement serves both receptions, run with the same official and two dates. The
        // dates travel as text in year-month-day form and the server converts them.
        const QString reception = QStringLiteral("INSERT INTO PERSONAL_RECEPTION_SCHEDULES (CITIZEN_PICKUP_ID, "
                                                 "RECEPTION_DATE) VALUES (:O, :D) RETURNING RECEPTION_SCHEDULE_ID");
        Reception = Scalar(tr, reception, {Official, QStringLiteral("2027-03-05")}).toInt();
        LaterReception = Scalar(tr, reception, {Official, QStringLiteral("2027-03-12")}).toInt();
        Executive = Scalar(tr, QStringLiteral("INSERT INTO EXECUTIVES (EXECUTIVE_CODE, EXECUTIVE_NAME) VALUES "
                                              "('В1', 'Відділ житла') RETURNING EXECUTIVE_ID"))
                        .toInt();
    }

    // A registered pre-record of the department at a reception.
    int Prerecord(TIBTransaction& tr, int reception, int number, const QString& declarant,
                  const QString& registered = QStringLiteral("2027-03-01 09:00"),
                  const QString& address = QStringLiteral("вул. Садова, 1")) const
    {
        // Values are bound by position, not by name, so the list must follow the order of the
        // placeholders: the reception is third and the declarant sixth, while the address comes
        // last because :A stands behind the constants.
        return Scalar(tr, QStringLiteral("SELECT PRERECORD_ID FROM COMPL$INSPRERECORDERCOMPLAINT(:D,:O,:S,:R,:N,:NAME,2,0,"
                                         "1,NULL,NULL,NULL,:A,NULL,NULL,1,NULL,NULL,NULL,NULL,NULL)"),
                      {Department, Official, reception, registered, number, declarant, address})
            .toInt();
    }
    int Question(TIBTransaction& tr, int prerecord, const QString& content) const
    {
        // The insert happens inside the procedure as its row is fetched. Scalar fetches that row,
        // and its first column is the new key.
        return Scalar(tr, QStringLiteral("SELECT PRERECORDED_QUESTION_ID FROM COMPL$INSPRERECORDEDQUESTION(:P,NULL,:C,"
                                         "NULL,NULL)"),
                      {prerecord, content})
            .toInt();
    }
    int Errand(TIBTransaction& tr, int prerecord, int question) const
    {
        // The executive is the one from Create, so errands of different questions share him.
        return Scalar(tr, QStringLiteral("SELECT PRERECORDED_ERRAND_ID FROM COMPL$INSPRERECORDEDERRAND(:P,:Q,:E,NULL,"
                                         "'Розглянути')"),
                      {prerecord, question, Executive})
            .toInt();
    }
};

} // namespace dbtest
