// What the appeal card relies on in the schema: the insert-or-save of an appeal, the unique
// number on it, the reservation of free numbers (different numbers for two users, a number in
// use never handed out, only one's own reservation dropped), the full information of one appeal,
// the copy of an appeal, and the refusals of users without the rights.
#include "SchemaFixture.h"

#include "platform/IBError.h"

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

const QString kSave = QStringLiteral(
    "SELECT COMPLAINT_ID FROM COMPL$INSCOMPLAINT(:ID,:JOURNALID,:DATE,:NUM,:TALLY,0,0,1,1,NULL,NULL,:NAME,0,NULL,NULL,"
    "NULL,'вул. Лесі Українки, 5',NULL,NULL,0,NULL,NULL,1,NULL,NULL,NULL,NULL)");

class AppealCardSchema : public SchemaFixture {
protected:
    void SetUp() override
    {
        database_ = Connect(SharedSchemaDatabase());
        // Committed, so that every transaction of the connection works as that user.
        auto signIn = StartTransaction(*database_);
        SignInAs(*signIn, 1, true);
        signIn->Commit();
        tr_ = StartTransaction(*database_);
        journal_ = journalOfType(QStringLiteral("КР"), {}, QStringLiteral("Журнал картки"));
    }

    // User 2 views the journal's appeals registered from 1 March 2026, 00:00, until 10 May 2026,
    // 09:00, and nothing else.
    void viewFromMarchUntilMayTenth()
    {
        grant(2, journal_, -1, QStringLiteral("card-tests"), QStringLiteral("Перевірка картки"));
        dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, "
                                                           "ACCESS_RIGHTS, DOC_VIEW_START_DATE, DOC_VIEW_STOP_DATE) "
                                                           "VALUES (2, :J, 1, TIMESTAMP '2026-03-01 00:00', "
                                                           "TIMESTAMP '2026-05-10 09:00')"),
                                      {journal_});
    }

    QVariant save(const QVariant& id, int number, const QString& name = QStringLiteral("Заявник"),
                  const QString& date = QStringLiteral("2026-05-04 10:30"), int tally = 0)
    {
        return Scalar(*tr_, kSave, {id, journal_, date, number, tally, name});
    }

    int journal_ = 0;
};

TEST_F(AppealCardSchema, InsertOrSave)
{
    const QVariant id = save(QVariant(), 3);
    ASSERT_TRUE(id.isValid() && !id.isNull());
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT DECLARANT_NAME FROM RORADOZURO WHERE COMPLAINT_ID=:ID"), {id}),
              QStringLiteral("Заявник"));
    // The key writes that row, and nothing else: no second appeal appears.
    EXPECT_EQ(save(id, 4, QStringLiteral("Інший заявник")).toInt(), id.toInt());
    const QVariantList row = FirstRow(*tr_, QStringLiteral("SELECT DECLARANT_NAME, COMPLAINT_NUM, REG_JOURNAL_ID, "
                                                           "IS_COMPLITE_RECORD FROM RORADOZURO WHERE COMPLAINT_ID=:ID"),
                                      {id});
    ASSERT_EQ(row.size(), 4);
    EXPECT_EQ(row[0].toString(), QStringLiteral("Інший заявник"));
    EXPECT_EQ(row[1].toInt(), 4);
    EXPECT_EQ(row[2].toInt(), journal_);
    EXPECT_EQ(row[3].toInt(), 1);
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM RORADOZURO WHERE REG_JOURNAL_ID=:J"), {journal_}).toInt(), 1);
    // A key that is not there writes nothing and returns no key.
    EXPECT_TRUE(save(id.toInt() + 100000, 5).isNull());
    // The full information of the appeal, with the journal it is in.
    const QVariantList info = FirstRow(*tr_, QStringLiteral("SELECT COMPLAINT_ID, REG_JOURNAL_ID, HIGHER_ORG_COUNT, "
                                                            "ADDRESS FROM COMPL$GETFULLCOMPLAINTINFO(:ID)"),
                                       {id});
    ASSERT_EQ(info.size(), 4);
    EXPECT_EQ(info[1].toInt(), journal_);
    EXPECT_EQ(info[2].toInt(), 0);
    EXPECT_EQ(info[3].toString(), QStringLiteral("вул. Лесі Українки, 5"));
}

TEST_F(AppealCardSchema, NumbersAreUniqueThroughTheCardToo)
{
    save(QVariant(), 7);
    EXPECT_THROW(save(QVariant(), 7), EIBError);
    const QVariant other = save(QVariant(), 8);
    EXPECT_THROW(save(other, 7), EIBError);
    EXPECT_NO_THROW(save(QVariant(), 7, QStringLiteral("Заявник"), QStringLiteral("2026-05-04 10:30"), 1));
}

TEST_F(AppealCardSchema, FreeNumbersAreReservedOnceAndGivenBack)
{
    auto take = [&](int year) {
        return Scalar(*tr_, QStringLiteral("SELECT FREENUMBER FROM SYS$GETFREECOMPLNUMBER(:J,:Y,NULL)"), {journal_, year})
            .toInt();
    };
    save(QVariant(), 1);
    save(QVariant(), 2);
    const int first = take(2026);
    EXPECT_EQ(first, 3) << "the numbers in use are skipped";
    const int second = take(2026);
    EXPECT_EQ(second, 4) << "a held number is not handed out again";
    EXPECT_EQ(take(2027), 1) << "each year has its own numbers";
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COMPOSITE_USER_NAME FROM SYS_COMPL_NUMBER_RESERVING WHERE "
                                          "REG_JOURNAL_ID=:J AND RESERVED_COMPLAINT_NUM=:N AND RESERVED_YEAR=2026"),
                     {journal_, first})
                  .isNull(),
              false);
    // Another user cannot drop this user's reservation; the user himself can.
    actAs(2, false);
    Scalar(*tr_, QStringLiteral("EXECUTE PROCEDURE SYS$RESETFREECOMPLNUMBER(:J,2026,:N,NULL)"), {journal_, first});
    actAs(1, true);
    const QString held = QStringLiteral("SELECT COUNT(*) FROM SYS_COMPL_NUMBER_RESERVING WHERE REG_JOURNAL_ID=:J AND "
                                        "RESERVED_YEAR=2026");
    EXPECT_EQ(Scalar(*tr_, held, {journal_}).toInt(), 2);
    Scalar(*tr_, QStringLiteral("EXECUTE PROCEDURE SYS$RESETFREECOMPLNUMBER(:J,2026,:N,NULL)"), {journal_, first});
    EXPECT_EQ(Scalar(*tr_, held, {journal_}).toInt(), 1);
}

TEST_F(AppealCardSchema, DuplicateCopiesUnderANewlyReservedNumber)
{
    // The original stands committed, as the card finds it.
    auto setup = StartTransaction(*database_);
    const int journal = Scalar(*setup, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, "
                                                      "REG_JOURNAL_NAME) VALUES ('КК' || NEXT VALUE FOR "
                                                      "GEN_RORADOZURO_ID, 'Журнал копій') RETURNING REG_JOURNAL_ID"))
                            .toInt();
    const int id = Scalar(*setup, kSave, {QVariant(), journal, QStringLiteral("2026-05-04 10:30"), 5, 0,
                                          QStringLiteral("Заявник")})
                       .toInt();
    // Two questions, the second handed over with its official and date.
    for (const char* content : {"Ремонт даху", "Освітлення вулиці"})
        Scalar(*setup, QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_CONTENT, "
                                      "SELF_CONTROL) VALUES (:A, :C, 1)"),
               {id, QString::fromUtf8(content)});
    Scalar(*setup, QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE=1, "
                                  "FIRST_OFFICIAL_DATE=TIMESTAMP '2026-05-05 10:00' WHERE COMPLAINT_ID=:A AND "
                                  "COMPL_QUESTION_NUM=2"),
           {id});
    setup->Commit();
    const QVariant copy = Scalar(*tr_, QStringLiteral("SELECT COMPLAINT_ID FROM COMPL$COMPLAINTDUPLICATE(:ID,0)"), {id});
    ASSERT_FALSE(copy.isNull());
    // The copy's questions start their way again, in the original's order.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT LIST(COMPL_QUESTION_NUM || ':' || COMPL_QUESTION_CONTENT || ':' || "
                                          "COMPL_QUESTION_FILLING_PHASE || ':' || COMPL_QUESTION_STATE || ':' || "
                                          "SELF_CONTROL || ':' || COALESCE(FIRST_OFFICIAL_DATE, 'none'), '|') FROM "
                                          "(SELECT * FROM COMPLAINT_QUESTIONS WHERE COMPLAINT_ID=:ID ORDER BY "
                                          "COMPL_QUESTION_NUM)"),
                     {copy})
                  .toString(),
              QStringLiteral("1:Ремонт даху:0:0:1:none|2:Освітлення вулиці:0:0:1:none"));
    const QVariantList row = FirstRow(*tr_, QStringLiteral("SELECT DECLARANT_NAME, COMPLAINT_NUM FROM RORADOZURO WHERE "
                                                           "COMPLAINT_ID=:ID"),
                                      {copy});
    EXPECT_EQ(row[0].toString(), QStringLiteral("Заявник"));
    EXPECT_EQ(row[1].toInt(), 6);
    // Its number is reserved at once, for everybody, outside the transaction that made the copy.
    tr_->Rollback();
    tr_ = StartTransaction(*database_);
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM SYS_COMPL_NUMBER_RESERVING WHERE REG_JOURNAL_ID=:J AND "
                                          "RESERVED_COMPLAINT_NUM=6"),
                     {journal})
                  .toInt(),
              1);
    Scalar(*tr_, QStringLiteral("EXECUTE PROCEDURE SYS$RESETFREECOMPLNUMBER(:J,2026,6,NULL)"), {journal});
    tr_->Commit();
    tr_ = StartTransaction(*database_);
}

TEST_F(AppealCardSchema, WritesBeyondTheRightsAreRefused)
{
    const int id = save(QVariant(), 1).toInt();
    // A user without access parameters in the journal has no rights there.
    actAs(2, false);
    EXPECT_THROW(save(QVariant(), 2), EIBError);
    EXPECT_THROW(save(id, 1, QStringLiteral("Змінений")), EIBError);
    EXPECT_THROW(Scalar(*tr_, QStringLiteral("SELECT FREENUMBER FROM SYS$GETFREECOMPLNUMBER(:J,2026,NULL)"), {journal_}),
                 EIBError);
    // An appeal he may not see gives the card only what it reads his rights by, none of its data;
    // a key that is not there gives no row.
    const QVariantList unseen = FirstRow(*tr_, QStringLiteral("SELECT COMPLAINT_ID, REG_JOURNAL_ID, DECLARANT_NAME, "
                                                              "ADDRESS FROM COMPL$GETFULLCOMPLAINTINFO(:ID)"),
                                         {id});
    ASSERT_EQ(unseen.size(), 4);
    EXPECT_EQ(unseen[0].toInt(), id);
    EXPECT_EQ(unseen[1].toInt(), journal_);
    EXPECT_TRUE(unseen[2].isNull() && unseen[3].isNull());
    EXPECT_TRUE(FirstRow(*tr_, QStringLiteral("SELECT COMPLAINT_ID FROM COMPL$GETFULLCOMPLAINTINFO(:ID)"), {id + 100000})
                    .isEmpty());
    EXPECT_TRUE(Scalar(*tr_, QStringLiteral("SELECT COMPLAINT_ID FROM COMPL$COMPLAINTDUPLICATE(:ID,0)"), {id}).isNull());
    // With the right to view only, the appeal is read but not changed.
    grant(2, journal_, 1, QStringLiteral("card-tests"), QStringLiteral("Перевірка картки"));
    EXPECT_EQ(FirstRow(*tr_, QStringLiteral("SELECT COMPLAINT_ID FROM COMPL$GETFULLCOMPLAINTINFO(:ID)"), {id}).size(), 1);
    EXPECT_THROW(save(id, 1, QStringLiteral("Змінений")), EIBError);
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT RJ_MAIN_ACCESS_RIGHTS FROM SYS$GETREGJOURNALPARAMS(:J)"), {journal_})
                  .toInt(),
              1);
    // Full rights: every right in the journal, without access parameters of one's own.
    actAs(3, true);
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT RJ_MAIN_ACCESS_RIGHTS FROM SYS$GETREGJOURNALPARAMS(:J)"), {journal_})
                  .toInt(),
              0x7FF);
}

// The declarants offered again are those of the appeals the user may see, as the rights of each
// appeal tell: nothing without rights, only the viewing period with it, everything with full rights.
TEST_F(AppealCardSchema, DeclarantsOfferedAreThoseOfTheAppealsTheUserMaySee)
{
    int number = 0;
    for (const char* date : {"2026-01-10 09:00", "2026-03-10 09:00", "2026-05-10 09:00"}) {
        ++number;
        save(QVariant(), number, QStringLiteral("Декларант %1").arg(number), QString::fromLatin1(date));
    }
    const QString offered = QStringLiteral("SELECT LIST(DECLARANT_NAME, '|') FROM (SELECT DECLARANT_NAME FROM "
                                           "DECLARANT_AUTO_COMPLITE_VIEW WHERE REG_JOURNAL_ID=:J ORDER BY 1)");
    const QString seen = QStringLiteral("SELECT LIST(DECLARANT_NAME, '|') FROM (SELECT DECLARANT_NAME FROM RORADOZURO "
                                        "WHERE REG_JOURNAL_ID=:J AND BIN_AND(COMPL$GETAPPEALRIGHTS(REG_JOURNAL_ID, "
                                        "COMPLAINT_DATE), 1)=1 ORDER BY 1)");
    const QString all = QStringLiteral("Декларант 1|Декларант 2|Декларант 3");
    EXPECT_EQ(Scalar(*tr_, offered, {journal_}).toString(), all);
    actAs(2, false);
    EXPECT_TRUE(Scalar(*tr_, offered, {journal_}).isNull()) << "no rights in the journal";
    viewFromMarchUntilMayTenth();
    EXPECT_EQ(Scalar(*tr_, offered, {journal_}).toString(), QStringLiteral("Декларант 2"))
        << "the period's start is in it, its stop is not";
    EXPECT_EQ(Scalar(*tr_, offered, {journal_}), Scalar(*tr_, seen, {journal_}));
    dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("UPDATE USER_ACCESS_PARAMS SET DOC_VIEW_STOP_DATE=NULL WHERE USER_ID=2 AND "
                                "REG_JOURNAL_ID=:J"),
           {journal_});
    EXPECT_EQ(Scalar(*tr_, offered, {journal_}).toString(), QStringLiteral("Декларант 2|Декларант 3"));
    EXPECT_EQ(Scalar(*tr_, offered, {journal_}), Scalar(*tr_, seen, {journal_}));
    actAs(2, true);
    EXPECT_EQ(Scalar(*tr_, offered, {journal_}).toString(), all) << "full rights know no period";
}

// The card hands the view the beginning of its pattern (up to the first wildcard) for the time
// its search runs, so that the index on the name is used; the search must offer exactly what it
// offers without it: names of any case grouped as one, within the rights and the viewing period,
// and the view without a beginning keeps every appeal, those without a name too.
TEST_F(AppealCardSchema, DeclarantsOfferedAreTheSameWithTheNameBeginning)
{
    const char* const names[] = {"Петренко Павло", "ПЕТРЕНКО ПАВЛО", "петренко павло", "Петренко Павлина",
                                 "Петрук Павло", "Петров_ич Петро", "Іваненко Петро", "Ґудзь Пет", "ґУДЗЬ пЕТ"};
    const char* const dates[] = {"2026-01-10 09:00", "2026-03-10 09:00", "2026-05-10 09:00"};
    int number = 0;
    for (const char* name : names) {
        for (const char* date : dates) {
            ++number;
            save(QVariant(), number, QString::fromUtf8(name), QString::fromLatin1(date));
        }
    }
    Scalar(*tr_, kSave, {QVariant(), journal_, QStringLiteral("2026-03-11 09:00"), ++number, 0, QVariant()});
    // The statement of the card, its rows as one text.
    const QString search = QStringLiteral(
        "SELECT LIST(DECLARANT_NAME || '/' || REC_COUNT || '/' || COALESCE(ADDRESS, '-'), '|') FROM ("
        "SELECT DECLARANT_NAME,DECLARANT_SEX,ADDRESS_ID,ADDRESS,DECLARANT_CATEGORY_ID,CATEGORY_SHORT_NAME,"
        "CATEGORY_FULL_NAME,DECLARANT_SOCIAL_STATUS_ID,SOCIAL_STATUS_NAME,ADMIN_UNIT_ID,ADMIN_UNIT_NAME,TELEPHONE,"
        "COUNT(*) AS REC_COUNT FROM DECLARANT_AUTO_COMPLITE_VIEW WHERE REG_JOURNAL_ID=:ID AND DECLARANT_NAME LIKE "
        ":DECLARANT_NAME GROUP BY DECLARANT_NAME,DECLARANT_SEX,ADDRESS_ID,ADDRESS,DECLARANT_CATEGORY_ID,"
        "CATEGORY_SHORT_NAME,CATEGORY_FULL_NAME,DECLARANT_SOCIAL_STATUS_ID,SOCIAL_STATUS_NAME,ADMIN_UNIT_ID,"
        "ADMIN_UNIT_NAME,TELEPHONE ORDER BY 13 DESC, 1)");
    const QString setBeginning = QStringLiteral(
        "SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'DECLARANT_NAME_PREFIX', :P) FROM RDB$DATABASE");
    const QString whole = QStringLiteral("SELECT COUNT(*) FROM DECLARANT_AUTO_COMPLITE_VIEW WHERE REG_JOURNAL_ID=:J");
    const QString seen = QStringLiteral("SELECT COUNT(*) FROM RORADOZURO WHERE REG_JOURNAL_ID=:J AND "
                                        "BIN_AND(COMPL$GETAPPEALRIGHTS(REG_JOURNAL_ID, COMPLAINT_DATE), 1)=1");
    // Patterns as the card makes them, with the beginning it hands over.
    const struct {
        const char* pattern;
        const char* beginning;
    } patterns[] = {{"Пет%П%", "Пет"}, {"пЕТРЕНКО%", "пЕТРЕНКО"}, {"ПЕТРЕНКО%ПАВЛО%", "ПЕТРЕНКО"},
                    {"Петр_%", "Петр"}, {"Петров_ич%", "Петров"}, {"ґудзь%пет%", "ґудзь"}, {"Іван%", "Іван"},
                    {"Нема%", "Нема"}};
    auto compare = [&](const char* who) {
        for (const auto& p : patterns) {
            const QString pattern = QString::fromUtf8(p.pattern);
            Scalar(*tr_, setBeginning, {QVariant()});
            const QVariant without = Scalar(*tr_, search, {journal_, pattern});
            Scalar(*tr_, setBeginning, {QString::fromUtf8(p.beginning)});
            const QVariant with = Scalar(*tr_, search, {journal_, pattern});
            Scalar(*tr_, setBeginning, {QVariant()});
            EXPECT_EQ(with, without) << who << ": " << p.pattern;
        }
        EXPECT_EQ(Scalar(*tr_, whole, {journal_}), Scalar(*tr_, seen, {journal_}))
            << who << ": the view without a beginning";
    };
    compare("full rights");
    EXPECT_EQ(Scalar(*tr_, whole, {journal_}).toInt(), number) << "the appeal without a name too";
    // Which of the spellings stands for the declarant is the engine's choice, as before.
    EXPECT_EQ(Scalar(*tr_, search, {journal_, QStringLiteral("Пет%П%")}).toString().toUpper(),
              QStringLiteral("ПЕТРЕНКО ПАВЛО/9/ВУЛ. ЛЕСІ УКРАЇНКИ, 5|ПЕТРЕНКО ПАВЛИНА/3/ВУЛ. ЛЕСІ УКРАЇНКИ, 5|"
                             "ПЕТРОВ_ИЧ ПЕТРО/3/ВУЛ. ЛЕСІ УКРАЇНКИ, 5|ПЕТРУК ПАВЛО/3/ВУЛ. ЛЕСІ УКРАЇНКИ, 5"))
        << "three spellings are one declarant";
    // With a beginning the view keeps only the names that start with it, in any case.
    Scalar(*tr_, setBeginning, {QStringLiteral("ґУДЗЬ")});
    EXPECT_EQ(Scalar(*tr_, whole, {journal_}).toInt(), 6);
    Scalar(*tr_, setBeginning, {QVariant()});
    actAs(2, false);
    compare("no rights");
    EXPECT_EQ(Scalar(*tr_, whole, {journal_}).toInt(), 0);
    viewFromMarchUntilMayTenth();
    compare("viewing period");
    EXPECT_EQ(Scalar(*tr_, search, {journal_, QStringLiteral("Пет%П%")}).toString().toUpper(),
              QStringLiteral("ПЕТРЕНКО ПАВЛО/3/ВУЛ. ЛЕСІ УКРАЇНКИ, 5|ПЕТРЕНКО ПАВЛИНА/1/ВУЛ. ЛЕСІ УКРАЇНКИ, 5|"
                             "ПЕТРОВ_ИЧ ПЕТРО/1/ВУЛ. ЛЕСІ УКРАЇНКИ, 5|ПЕТРУК ПАВЛО/1/ВУЛ. ЛЕСІ УКРАЇНКИ, 5"))
        << "only the appeals of March";
    actAs(2, true);
    compare("full rights of another user");
}

} // namespace
