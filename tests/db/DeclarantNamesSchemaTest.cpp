// The earlier declarants' search reads the handbook names from the tables the handbooks' triggers
// keep, compared as stored, where it read them from the handbooks themselves: its rows and their
// order are those of the view joined to the handbooks, for readers of every kind of rights, two
// journals, appeals without a name, handbook entries or telephone, names spelt in several cases,
// handbook names that differ in case alone, and after the handbooks were renamed, renumbered and
// cleared of entries.
#include "support/SchemaTestDatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// The view as it stood, reading the names from the handbooks.
const QString kHandbooksView = QStringLiteral(
    "CREATE VIEW OLD_DECLARANTS_VIEW AS "
    "SELECT C.REG_JOURNAL_ID, R.DEPARTMENT_INFO_ID, C.COMPLAINT_ID, C.DECLARANT_NAME, C.DECLARANT_SEX, C.ADDRESS_ID, "
    "C.ADDRESS, C.DECLARANT_CATEGORY_ID, DC.CATEGORY_SHORT_NAME COLLATE UTF8 AS CATEGORY_SHORT_NAME, "
    "DC.CATEGORY_FULL_NAME COLLATE UTF8 AS CATEGORY_FULL_NAME, C.DECLARANT_SOCIAL_STATUS_ID, "
    "SS.SOCIAL_STATUS_NAME COLLATE UTF8 AS SOCIAL_STATUS_NAME, C.ADMIN_UNIT_ID, AU.NAME COLLATE UTF8 AS ADMIN_UNIT_NAME, "
    "C.TELEPHONE "
    "FROM JOURNAL_VIEW_RIGHTS R "
    "JOIN RORADOZURO C ON C.REG_JOURNAL_ID = R.REG_JOURNAL_ID "
    "LEFT JOIN DECLARANT_CATEGORIES DC ON DC.DECLARANT_CATEGORY_ID = C.DECLARANT_CATEGORY_ID "
    "LEFT JOIN DECLARANT_SOCIAL_STATUSES SS ON SS.DECLARANT_SOCIAL_STATUS_ID = C.DECLARANT_SOCIAL_STATUS_ID "
    "LEFT JOIN ADMINISTRATIVE_UNITS AU ON AU.ADMIN_UNIT_ID = C.ADMIN_UNIT_ID "
    "WHERE R.MAY_VIEW = 1 "
    "AND (C.DECLARANT_NAME STARTING WITH COALESCE(CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'DECLARANT_NAME_PREFIX') "
    "AS VARCHAR(255) CHARACTER SET UTF8), '') "
    "OR (C.DECLARANT_NAME IS NULL AND RDB$GET_CONTEXT('USER_TRANSACTION', 'DECLARANT_NAME_PREFIX') IS NULL)) "
    "AND (R.VIEW_START IS NULL OR C.COMPLAINT_DATE IS NULL OR C.COMPLAINT_DATE >= R.VIEW_START) "
    "AND (R.VIEW_STOP IS NULL OR C.COMPLAINT_DATE IS NULL OR C.COMPLAINT_DATE < R.VIEW_STOP)");

// Two journals; user 2 reads the first one's appeals of February only, user 3 all of the first
// and none of the second. Handbook entries with and without a short name, two districts whose
// names differ in case alone, and an entry of each handbook no appeal names. Thirty appeals over
// both journals and three months: three spellings of one name, a name of its own, one without a
// name; handbook entries, an address and a telephone (in two cases) on some and not on others.
const QString kFill = QStringLiteral(
    "EXECUTE BLOCK AS DECLARE J1 INTEGER; DECLARE J2 INTEGER; DECLARE I INTEGER = 0; BEGIN "
    "INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME) VALUES ('Д1', 'Перший') "
    "RETURNING REG_JOURNAL_ID INTO J1; "
    "INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME) VALUES ('Д2', 'Другий') "
    "RETURNING REG_JOURNAL_ID INTO J2; "
    "UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) VALUES (2, 'names-2', 'Другий') "
    "MATCHING (USER_ID); "
    "UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) VALUES (3, 'names-3', 'Третій') "
    "MATCHING (USER_ID); "
    "INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS, DOC_VIEW_START_DATE, DOC_VIEW_STOP_DATE) "
    "VALUES (2, :J1, 1, TIMESTAMP '2026-02-01 00:00', TIMESTAMP '2026-03-01 00:00'); "
    "INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS) VALUES (3, :J1, 1); "
    "INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS) VALUES (3, :J2, 2); "
    "INSERT INTO DECLARANT_SOCIAL_STATUSES (DECLARANT_SOCIAL_STATUS_ID, SOCIAL_STATUS_CODE, SOCIAL_STATUS_NAME) "
    "VALUES (700001, 'С1', 'Робітник'); "
    "INSERT INTO DECLARANT_SOCIAL_STATUSES (DECLARANT_SOCIAL_STATUS_ID, SOCIAL_STATUS_CODE, SOCIAL_STATUS_NAME) "
    "VALUES (700002, 'С2', 'Пенсіонер'); "
    "INSERT INTO DECLARANT_CATEGORIES (DECLARANT_CATEGORY_ID, DECLARANT_CATEGORY_CODE, CATEGORY_FULL_NAME, "
    "CATEGORY_SHORT_NAME) VALUES (700011, 'К1', 'Ветеран праці', 'ВП'); "
    "INSERT INTO DECLARANT_CATEGORIES (DECLARANT_CATEGORY_ID, DECLARANT_CATEGORY_CODE, CATEGORY_FULL_NAME) "
    "VALUES (700012, 'К2', 'Інвалід'); "
    "INSERT INTO DECLARANT_CATEGORIES (DECLARANT_CATEGORY_ID, DECLARANT_CATEGORY_CODE, CATEGORY_FULL_NAME) "
    "VALUES (700013, 'К3', 'Нікому не дана'); "
    "INSERT INTO ADMINISTRATIVE_UNITS (ADMIN_UNIT_ID, ADMIN_UNIT_CODE, ADMIN_UNIT_NAME) VALUES (700021, 'Р1', 'Район'); "
    "INSERT INTO ADMINISTRATIVE_UNITS (ADMIN_UNIT_ID, ADMIN_UNIT_CODE, ADMIN_UNIT_NAME) VALUES (700022, 'Р2', 'РАЙОН'); "
    "WHILE (I < 30) DO BEGIN I = I + 1; "
    "INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, DECLARANT_NAME, DECLARANT_SEX, ADDRESS, "
    "TELEPHONE, DECLARANT_CATEGORY_ID, DECLARANT_SOCIAL_STATUS_ID, ADMIN_UNIT_ID) VALUES ("
    "IIF(MOD(:I, 5) = 0, :J2, :J1), "
    "DECODE(MOD(:I, 3), 0, TIMESTAMP '2026-01-15 10:00', 1, TIMESTAMP '2026-02-15 10:00', TIMESTAMP '2026-03-15 10:00'), "
    ":I, DECODE(MOD(:I, 6), 0, 'Петренко Павло', 1, 'ПЕТРЕНКО ПАВЛО', 2, 'петренко павло', 3, 'Петрук Петро', "
    "4, NULL, 'Павленко Ольга'), MOD(:I, 2), IIF(MOD(:I, 4) = 0, NULL, 'вул. Лесі Українки, 5'), "
    "DECODE(MOD(:I, 4), 1, '12-34 доб', 2, '12-34 ДОБ', NULL), "
    "DECODE(MOD(:I, 3), 0, 700011, 1, 700012, NULL), IIF(MOD(:I, 2) = 0, 700001, IIF(MOD(:I, 7) = 0, NULL, 700002)), "
    "DECODE(MOD(:I, 4), 0, 700021, 1, 700022, 2, 700021, NULL)); "
    "END END");

// The card's statement over a view: its rows as text, each spelling that the case-blind
// grouping may choose among in upper case.
QString searchRows(const char* view)
{
    return QStringLiteral(
               "SELECT UPPER(DECLARANT_NAME),DECLARANT_SEX,ADDRESS_ID,UPPER(ADDRESS),DECLARANT_CATEGORY_ID,"
               "CATEGORY_SHORT_NAME,CATEGORY_FULL_NAME,DECLARANT_SOCIAL_STATUS_ID,SOCIAL_STATUS_NAME,ADMIN_UNIT_ID,"
               "ADMIN_UNIT_NAME,UPPER(TELEPHONE),REC_COUNT FROM ("
               "SELECT DECLARANT_NAME,DECLARANT_SEX,ADDRESS_ID,ADDRESS,DECLARANT_CATEGORY_ID,CATEGORY_SHORT_NAME,"
               "CATEGORY_FULL_NAME,DECLARANT_SOCIAL_STATUS_ID,SOCIAL_STATUS_NAME,ADMIN_UNIT_ID,ADMIN_UNIT_NAME,TELEPHONE,"
               "COUNT(*) AS REC_COUNT FROM %1 WHERE REG_JOURNAL_ID=%2 AND DECLARANT_NAME LIKE '%3' GROUP BY "
               "DECLARANT_NAME,DECLARANT_SEX,ADDRESS_ID,ADDRESS,DECLARANT_CATEGORY_ID,CATEGORY_SHORT_NAME,"
               "CATEGORY_FULL_NAME,DECLARANT_SOCIAL_STATUS_ID,SOCIAL_STATUS_NAME,ADMIN_UNIT_ID,ADMIN_UNIT_NAME,TELEPHONE "
               "ORDER BY 13 DESC, 1)")
        .arg(QString::fromLatin1(view));
}

class DeclarantNamesSchema : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        database_ = Connect(OwnSchemaDatabase(folder_.path()));
        {
            auto tr = StartTransaction(*database_);
            Scalar(*tr, kHandbooksView);
            tr->Commit();
        }
        tr_ = StartTransaction(*database_);
        SignInAs(*tr_, 1, true);
        Scalar(*tr_, kFill);
        journals_ = AllRows(*tr_, QStringLiteral("SELECT REG_JOURNAL_ID FROM REGISTRATION_JOURNALS WHERE "
                                                 "REG_JOURNAL_CODE IN ('Д1', 'Д2') ORDER BY REG_JOURNAL_CODE"));
    }
    void TearDown() override
    {
        if (tr_)
            tr_->Rollback();
    }

    // The search over both views for each reader, journal and typed beginning (with the beginning
    // of the name in the transaction's context as the card puts it, and without); answers how
    // many rows the searches gave in all.
    int compareSearches(const char* when)
    {
        struct Reader {
            int user;
            bool fullRights;
        };
        const struct {
            const char* pattern;
            const char* beginning;
        } patterns[] = {{"%", nullptr}, {"Пет%П%", "Пет"}, {"петренко%", "петренко"}, {"ПАВ%", "ПАВ"}, {"Нема%", "Нема"}};
        const QString setBeginning = QStringLiteral(
            "SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'DECLARANT_NAME_PREFIX', :P) FROM RDB$DATABASE");
        int rows = 0;
        for (const Reader reader : {Reader{2, false}, Reader{3, false}, Reader{1, true}}) {
            SignInAs(*tr_, reader.user, reader.fullRights);
            for (const QString& journal : journals_) {
                for (const auto& p : patterns) {
                    Scalar(*tr_, setBeginning, {p.beginning ? QVariant(QString::fromUtf8(p.beginning)) : QVariant()});
                    const QString pattern = QString::fromUtf8(p.pattern);
                    const QStringList now =
                        AllRows(*tr_, searchRows("DECLARANT_AUTO_COMPLITE_VIEW").arg(journal, pattern));
                    const QStringList before =
                        AllRows(*tr_, searchRows("OLD_DECLARANTS_VIEW").arg(journal, pattern));
                    EXPECT_EQ(now.join(u'\n').toStdString(), before.join(u'\n').toStdString())
                        << when << ": user " << reader.user << ", journal " << journal.toStdString() << ", "
                        << p.pattern;
                    rows += int(now.size());
                }
            }
            Scalar(*tr_, setBeginning, {QVariant()});
        }
        SignInAs(*tr_, 1, true);
        return rows;
    }

    QTemporaryDir folder_;
    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TIBTransaction> tr_;
    QStringList journals_;
};

TEST_F(DeclarantNamesSchema, SearchGivesTheRowsOfTheHandbooksNamesBeforeAndAfterTheirChanges)
{
    const int before = compareSearches("as registered");
    EXPECT_GT(before, 40) << "the readers see rows of both journals";
    // Renamed entries (one short name given, one taken away, one district now spelt like the
    // other), an unused entry renumbered and then given to appeals, another unused one removed.
    const char* const changes[] = {
        "UPDATE DECLARANT_CATEGORIES SET CATEGORY_FULL_NAME = 'Ветеран війни', CATEGORY_SHORT_NAME = NULL "
        "WHERE DECLARANT_CATEGORY_ID = 700011",
        "UPDATE DECLARANT_CATEGORIES SET CATEGORY_SHORT_NAME = 'Інв' WHERE DECLARANT_CATEGORY_ID = 700012",
        "UPDATE DECLARANT_SOCIAL_STATUSES SET SOCIAL_STATUS_NAME = 'Службовець' WHERE DECLARANT_SOCIAL_STATUS_ID = 700002",
        "UPDATE ADMINISTRATIVE_UNITS SET ADMIN_UNIT_NAME = 'Район' WHERE ADMIN_UNIT_ID = 700022",
        "UPDATE DECLARANT_CATEGORIES SET DECLARANT_CATEGORY_ID = 700014 WHERE DECLARANT_CATEGORY_ID = 700013",
        "UPDATE RORADOZURO SET DECLARANT_CATEGORY_ID = 700014 WHERE COMPLAINT_NUM IN (1, 2, 3) AND "
        "DECLARANT_CATEGORY_ID IS NULL",
        "INSERT INTO DECLARANT_SOCIAL_STATUSES (DECLARANT_SOCIAL_STATUS_ID, SOCIAL_STATUS_CODE, SOCIAL_STATUS_NAME) "
        "VALUES (700003, 'С3', 'Тимчасовий')",
        "DELETE FROM DECLARANT_SOCIAL_STATUSES WHERE DECLARANT_SOCIAL_STATUS_ID = 700003",
    };
    for (const char* change : changes)
        Scalar(*tr_, QString::fromUtf8(change));
    EXPECT_GT(compareSearches("after the changes"), 40);
    // The kept names are the handbooks' own, entry for entry.
    const struct {
        const char* handbook;
        const char* kept;
    } kept[] = {
        {"SELECT DECLARANT_CATEGORY_ID, CATEGORY_SHORT_NAME, CATEGORY_FULL_NAME FROM DECLARANT_CATEGORIES ORDER BY 1",
         "SELECT DECLARANT_CATEGORY_ID, CATEGORY_SHORT_NAME, CATEGORY_FULL_NAME FROM DECLARANT_CATEGORY_NAMES ORDER BY 1"},
        {"SELECT DECLARANT_SOCIAL_STATUS_ID, SOCIAL_STATUS_NAME FROM DECLARANT_SOCIAL_STATUSES ORDER BY 1",
         "SELECT DECLARANT_SOCIAL_STATUS_ID, SOCIAL_STATUS_NAME FROM DECLARANT_STATUS_NAMES ORDER BY 1"},
        {"SELECT ADMIN_UNIT_ID, ADMIN_UNIT_NAME FROM ADMINISTRATIVE_UNITS ORDER BY 1",
         "SELECT ADMIN_UNIT_ID, ADMIN_UNIT_NAME FROM ADMIN_UNIT_NAMES ORDER BY 1"},
    };
    for (const auto& k : kept)
        EXPECT_EQ(AllRows(*tr_, QString::fromLatin1(k.kept)).join(u'\n').toStdString(),
                  AllRows(*tr_, QString::fromLatin1(k.handbook)).join(u'\n').toStdString())
            << k.kept;
}

}
