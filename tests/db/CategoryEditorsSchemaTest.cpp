// What the category editor and the editors of accountable organisations and administrative
// units rely on in the schema: the loop rule of a category's new parent, the insert-or-save
// procedures (called twice for one new record, one row), the copy of a unit with its figures,
// and the population's rules (one figure per unit and date, at least one inhabitant); the
// server's refusal of writes without an application user.
#include "support/CategoryItemTables.h"
#include "SchemaFixture.h"

#include "platform/IBError.h"

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// Checks, by calling the procedures as the editors do, that the schema keeps the rules the editors
// depend on. The tests on this fixture work in one uncommitted transaction and pass a null key for
// a new record and the returned key to save it again. The two guard tests at the end use no
// fixture: they open one connection with and one without an application user on the shared
// database. They must commit their rows so that the second connection can see them, and they
// delete these rows at the end.
class CategoryEditorsSchema : public SchemaFixture {
protected:
    QVariant value(const QString& sql, const QVariantList& values = {}) { return Scalar(*tr_, sql, values); }
    int category(const QString& name, int parent)
    {
        return value(QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID) VALUES (:P1, :P2) "
                                    "RETURNING CATEGORY_ID"),
                     {name, parent})
            .toInt();
    }
    // A null id inserts and a known id saves. The category is made anew on each call, so saving a
    // unit also moves it to a second category of the same name; the tests compare the unit's other
    // values and are not affected.
    int unit(const QVariant& id, const QString& code, const QString& name)
    {
        return value(QStringLiteral("SELECT ADMIN_UNIT_ID FROM COMPL$INSADMINISTRATIVEUNIT(:P1, :P2, :P3, :P4, :P5, "
                                    "DATE '2020-01-01', NULL)"),
                     {id, category(QStringLiteral("Райони ") + code, 4), name, code, QStringLiteral("коментар")})
            .toInt();
    }
    // Any EIBError counts as a refusal, whatever rule raised it, so a case should break one rule
    // only. An accepted statement stays in the transaction and is seen by the steps that follow.
    bool refused(const QString& sql, const QVariantList& values)
    {
        try {
            value(sql, values);
        } catch (const EIBError&) {
            return true;
        }
        return false;
    }
};

// The tree is 4 > top > middle > bottom, with aside as a second branch under 4. The answer is -1
// for the category itself, -2 for anything below it and 0 where the move is allowed.
TEST_F(CategoryEditorsSchema, LoopRuleOfANewParent)
{
    const int top = category(QStringLiteral("Верх"), 4);
    const int middle = category(QStringLiteral("Середина"), top);
    const int bottom = category(QStringLiteral("Низ"), middle);
    const int aside = category(QStringLiteral("Осторонь"), 4);
    // The keys are QVariant so that a category not yet saved can be passed as null; it has no
    // subtree, so no parent can close a loop.
    struct TCase {
        const char* name;
        QVariant id, parent;
        int result;
    } cases[] = {
        {"the category itself", top, top, -1},
        {"a child", top, middle, -2},
        {"a grandchild", top, bottom, -2},
        {"another branch", middle, aside, 0},
        {"the root", bottom, 4, 0},
        {"a new category", QVariant(), top, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The procedure is only asked and no parent is written, so the cases do not influence each
        // other.
        EXPECT_EQ(value(QStringLiteral("SELECT RESULT FROM COMPL$CATEGORYLOOPBACKTEXT(:P1, :P2)"), {c.id, c.parent}).toInt(),
                  c.result);
    }
}

TEST_F(CategoryEditorsSchema, InsertOrSaveTwiceLeavesOneRow)
{
    const int own = category(QStringLiteral("Установи"), 3);
    // One statement serves both calls: :P1 decides between insert and save, and :P5 is read back
    // as DONT_USE. The contact values are fixed in the text, so the second call writes them again
    // unchanged.
    const QString org = QStringLiteral(
        "SELECT ACCOUNTABLE_ORGANIZATION_ID FROM COMPL$INSACCOUNTABLEORG(:P1, :P2, :P3, NULL, :P4, 'вул. Мирна, 1', "
        "NULL, 'a@b.ua', 'Коваль', NULL, NULL, NULL, :P5)");
    const int id = value(org, {QVariant(), QStringLiteral("12345678"), QStringLiteral("Школа"), own, 0}).toInt();
    // The same key must come back, because the editor goes on working with the key it got from the
    // first call.
    EXPECT_EQ(value(org, {id, QStringLiteral("12345678"), QStringLiteral("Школа № 2"), own, 1}).toInt(), id);
    // Counted by code and not by key: a second row would have another key and would be missed
    // otherwise.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ACCOUNTABLE_ORGANIZATIONS WHERE CODE = '12345678'")).toInt(), 1);
    // The changed name and the 1 in DONT_USE come from the second call, so the row was really
    // saved and not just found.
    EXPECT_EQ(FirstRow(*tr_, QStringLiteral("SELECT NAME, DONT_USE, ADDRESS, EMAIL, OFFICIAL_LASTNAME FROM "
                                            "ACCOUNTABLE_ORGANIZATIONS_VIEW WHERE ID = :P1"),
                       {id}),
              (QVariantList{QStringLiteral("Школа № 2"), 1, QStringLiteral("вул. Мирна, 1"), QStringLiteral("a@b.ua"),
                            QStringLiteral("Коваль")}));

    // The same pair of calls for a unit: null first, then the returned key with a longer name.
    const int first = unit(QVariant(), QStringLiteral("U1"), QStringLiteral("Перший"));
    EXPECT_EQ(unit(first, QStringLiteral("U1"), QStringLiteral("Перший район")), first);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ADMINISTRATIVE_UNITS_VIEW WHERE CODE = 'U1'")).toInt(), 1);
    // The date is cast to text on the server, so the comparison does not depend on how the driver
    // hands over a date.
    EXPECT_EQ(FirstRow(*tr_, QStringLiteral("SELECT NAME, CAST(START_DATE AS VARCHAR(10)), DESCRIPTION FROM ADMINISTRATIVE_UNITS_VIEW "
                                            "WHERE ID = :P1"),
                       {first}),
              (QVariantList{QStringLiteral("Перший район"), QStringLiteral("2020-01-01"), QStringLiteral("коментар")}));
}

TEST_F(CategoryEditorsSchema, PopulationRulesAndTheCopyOfAUnit)
{
    const int id = unit(QVariant(), QStringLiteral("P1"), QStringLiteral("Населений"));
    const QString add = QStringLiteral("SELECT POPULATION_ID FROM COMPL$INSPOPULATION(:P1, CAST(:P2 AS DATE), :P3)");
    // This figure must be stored before the cases run, as the first of them collides with its
    // date.
    EXPECT_GT(value(add, {id, QStringLiteral("2024-01-01"), 1}).toInt(), 0);
    // The order matters. The accepted case comes last because it occupies 2025-01-01; placed
    // earlier, it would let the two wrong counts be refused for their date, and the rule of at
    // least one inhabitant would go untested.
    struct TCase {
        const char* name;
        QString date;
        int count;
        bool refused;
    } cases[] = {
        {"the same date", QStringLiteral("2024-01-01"), 5, true},
        {"no inhabitant", QStringLiteral("2025-01-01"), 0, true},
        {"a negative count", QStringLiteral("2025-01-01"), -1, true},
        {"another date", QStringLiteral("2025-01-01"), 7, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refused(add, {id, c.date, c.count}), c.refused);
    }
    // At this point the unit has two figures, 1 for 2024-01-01 and 7 for 2025-01-01. The copy must
    // have both under a key of its own.
    const int copy = value(QStringLiteral("SELECT ADMIN_UNIT_ID FROM COMPL$ADMINUNITDUPLICATE(:P1)"), {id}).toInt();
    EXPECT_NE(copy, id);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM POPULATION_VIEW WHERE ADMIN_UNIT_ID = :P1"), {copy}).toInt(), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT NAME FROM ADMINISTRATIVE_UNITS_VIEW WHERE ID = :P1"), {copy}).toString(),
              QStringLiteral("Населений"));
    // A key that does not exist gives null instead of an error, so a caller has to test the result
    // before using it.
    EXPECT_TRUE(value(QStringLiteral("SELECT ADMIN_UNIT_ID FROM COMPL$ADMINUNITDUPLICATE(-1)")).isNull());
}

} // namespace

// Every value the other six insert-or-save procedures take is stored, and the kind's view reads
// it back under the names the handbook window reads; the second call with the key changes the
// same row.
TEST_F(CategoryEditorsSchema, InsertOrSaveStoresEveryValueTheViewsRead)
{
    // Each case carries its SQL as text. The second argument of the key procedures is a root, so
    // the records hang directly below it. Some expected values are composed and not passed in:
    // 'Іван' and 'Петрович' come back as 'Коваль І.П.', and 'Бойко' with 'Петро' as 'Бойко П.'.
    // The executive is given a last date in the past and reads DONT_USE 1, the citizens' reception
    // is given none and reads 0.
    struct Case {
        const char* view;
        const char* insert; // :P1 the key, :P2 the name
        const char* columns;
        const char* expected;
    } cases[] = {
        {"CITIZEN_PICKUPS_VIEW",
         "SELECT CITIZEN_PICKUP_ID FROM COMPL$INSCITIZENPICKUP(:P1, 1, :P2, 'Іван', 'Петрович', 'К1', NULL, '123', "
         "'k@rada.ua', 3, 'земля', NULL, NULL, TIMESTAMP '1899-12-30 09:00', TIMESTAMP '1899-12-30 12:00', 'к. 5', 1, "
         "'опис', DATE '2020-01-01', NULL)",
         "NAME, SHORTNAME, CODE, LASTNAME, FIRSTNAME, MIDDLENAME, TELEPHONE, EMAIL, WHAT_CONSIDER, OFFICIAL_COMPETENCE, "
         "EXTRACT(HOUR FROM RECEPTION_TIME_FROM), EXTRACT(HOUR FROM RECEPTION_TIME_TO), RECEPTION_PLACE, PRERECORD, "
         "DESCRIPTION, CAST(START_DATE AS VARCHAR(10)), DONT_USE",
         "Коваль Іван Петрович|Коваль І.П.|К1|Коваль|Іван|Петрович|123|k@rada.ua|3|земля|9|12|к. 5|1|опис|2020-01-01|0"},
        {"EXECUTIVES_VIEW",
         "SELECT EXECUTIVE_ID FROM COMPL$INSSELFEXECUTIVE(:P1, 2, :P2, 'В1', 'вул. Липова, 2', '456', 'v@rada.ua', "
         "'Шевчук', 'Олена', NULL, NULL, 'опис', DATE '2020-01-01', DATE '2000-01-01')",
         "NAME, CODE, ADDRESS, TELEPHONE, EMAIL, OFFICIAL_LASTNAME, OFFICIAL_FIRSTNAME, OFFICIAL, DESCRIPTION, "
         "CAST(START_DATE AS VARCHAR(10)), DONT_USE",
         "Коваль|В1|вул. Липова, 2|456|v@rada.ua|Шевчук|Олена|Шевчук Олена|опис|2020-01-01|1"},
        {"QUESTIONS_VIEW",
         "SELECT QUESTION_ID FROM COMPL$INSQUESTION(:P1, 5, :P2, 'П1', 30, 1, 'опис', DATE '2020-01-01', NULL)",
         "NAME, CODE, MAX_EXECUTE_TERM, EXECUTE_TERM_UNITS, DESCRIPTION, CAST(START_DATE AS VARCHAR(10))",
         "Коваль|П1|30|1|опис|2020-01-01"},
        {"HIGHER_ORGANIZATIONS_VIEW",
         "SELECT HIGHER_ORGANIZATION_ID FROM COMPL$INSHIGHERORGANIZATION(:P1, 6, :P2, 'Мін', 'К1', '00012345', "
         "'Бойко', 'Петро', NULL, '789', 'вул. Грушевського, 1', 'm@gov.ua', 15, 0, 'опис', DATE '2020-01-01', NULL)",
         "NAME, SHORT_NAME, CODE, IDENT_CODE, OFFICIAL_LASTNAME, OFFICIAL_FIRSTNAME, OFFICIAL_SHORT_NAME, TELEPHONE, "
         "ADDRESS, EMAIL, MAX_EXECUTE_TERM, DESCRIPTION, CAST(START_DATE AS VARCHAR(10))",
         "Коваль|Мін|К1|00012345|Бойко|Петро|Бойко П.|789|вул. Грушевського, 1|m@gov.ua|15|опис|2020-01-01"},
        {"DOCUMENT_TYPES_VIEW",
         "SELECT DOC_TYPE_ID FROM WF$INSDOCTYPE(:P1, 7, 'Д1', :P2, 'Лст', 10, 0, 'опис', DATE '2020-01-01', NULL)",
         "NAME, CODE, SHORT_NAME, MAX_EXECUTE_TERM, DESCRIPTION, CAST(START_DATE AS VARCHAR(10))", "Коваль|Д1|Лст|10|опис|2020-01-01"},
        {"NOMENCLATURE_OF_AFFAIRS_VIEW",
         "SELECT NOMENCLATURE_ID FROM WF$INSNOMENCLATUREOFAFFAIR(:P1, 8, 'С1', :P2, 5, 0, 75, 'опис', "
         "DATE '2020-01-01', NULL)",
         "NAME, CODE, MAX_EXECUTE_TERM, STORAGE_TERM, DESCRIPTION, CAST(START_DATE AS VARCHAR(10))", "Коваль|С1|5|75|опис|2020-01-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        const QString insert = QString::fromUtf8(c.insert);
        // The first name is a throwaway. The expected rows begin with 'Коваль', so a second call
        // that returned the key without writing would be noticed.
        const int id = value(insert, {QVariant(), QStringLiteral("Перший")}).toInt();
        // Ends the whole test, not just this case: without a key the save below would turn into
        // another insert.
        ASSERT_GT(id, 0);
        EXPECT_EQ(value(insert, {id, QStringLiteral("Коваль")}).toInt(), id);
        const QString view = QString::fromLatin1(c.view);
        // The view must show the record once; a join that doubled it would give 2 here.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = :P1").arg(view), {id}).toInt(), 1);
        // The values are joined with bars in the order of the columns text, so columns and
        // expected must be changed together. A null would show as nothing between two bars.
        QStringList row;
        for (const QVariant& v :
             FirstRow(*tr_, QStringLiteral("SELECT %1 FROM %2 WHERE ID = :P1").arg(QString::fromUtf8(c.columns), view), {id}))
            row << v.toString();
        // Both sides are UTF-8 here, and comparing with a std::string compares the characters and
        // not the pointers.
        EXPECT_EQ(row.join(u'|').toStdString(), c.expected);
    }
}

// The server refuses writes to the eight handbooks and their categories from a connection
// without an application user, and any change of the system categories from anyone; what a
// registered user writes is logged with the user.
TEST(CategoryItemsGuards, WritesNeedAnApplicationUserAndLeaveTheSystemCategoriesAlone)
{
    // The database is shared with other tests and no fixture rolls anything back, hence the
    // clean-up at the end.
    const QString path = SharedSchemaDatabase();
    auto anonymous = ConnectWithoutUser(path);
    auto registered = Connect(path);
    auto tr = StartTransaction(*registered);
    const int category = Scalar(*tr, QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID) "
                                                    "VALUES ('Охорона', 5) RETURNING CATEGORY_ID"))
                             .toInt();
    const int question = Scalar(*tr, QStringLiteral("INSERT INTO QUESTIONS (CATEGORY_ID, QUESTION_CONTENT) "
                                                    "VALUES (:P1, 'Вартові') RETURNING ID"),
                                {category})
                             .toInt();
    // Read before the commit, so the log row is written in the same transaction as the question.
    // Action 1 is the insert; the object id limits the count to QUESTIONS, since a key can occur
    // in other tables as well.
    EXPECT_EQ(Scalar(*tr, QStringLiteral("SELECT COUNT(*) FROM SYS_ACTIONS_LOG L JOIN SYS_USERS U ON U.USER_ID = L.USER_ID "
                                         "WHERE L.RECORD_ID = :P1 AND L.ACTION_TYPE = 1 AND U.USER_LOGIN = :P2 AND "
                                         "L.PHIS_OBJECT_ID = (SELECT PHIS_OBJECT_ID FROM SYS$GETPHISOBJECTID('QUESTIONS'))"),
                     {question, QString::fromLatin1(kTestsUserLogin)})
                  .toInt(),
              1);
    // Needed before the anonymous connection is used: it could not see uncommitted rows, and its
    // UPDATE and DELETE would match nothing and be refused nothing.
    tr->Commit();
    // Each attempt has its own transaction and is rolled back on both paths, so even an accepted
    // write leaves nothing behind. True means a refusal for lack of privilege; a different
    // EIBError gives false, just like success.
    const auto refused = [](TIBDatabase& database, const QString& sql, const QVariantList& values = {}) {
        auto t = StartTransaction(database);
        try {
            Scalar(*t, sql, values);
        } catch (const EIBError& e) {
            t->Rollback();
            return IsNoPrivilege(e);
        }
        t->Rollback();
        return false;
    };
    for (const TCategoryItemTable& t : kCategoryItemTables) {
        SCOPED_TRACE(t.Table);
        // The root is the position in the table plus one: the first entry belongs to root 1, the
        // last to root 8. The order of the entries must follow the roots, and the loop variable
        // must stay a reference, or the subtraction of addresses would have no meaning.
        const int root = int(&t - kCategoryItemTables.data()) + 1;
        EXPECT_TRUE(refused(*anonymous, CategoryItemInsert(QString::fromLatin1(t.Table), QStringLiteral(":P1, '1', 'Без користувача'")),
                            {root}));
        // The same insert with a user is the counterpart: it shows that the missing user, and not
        // the statement, caused the refusal.
        EXPECT_FALSE(refused(*registered, CategoryItemInsert(QString::fromLatin1(t.Table), QStringLiteral(":P1, '1', 'З користувачем'")),
                             {root}));
    }
    // These work on the committed question and category, so there is a row for the guard to
    // refuse.
    EXPECT_TRUE(refused(*anonymous, QStringLiteral("UPDATE QUESTIONS SET QUESTION_CODE = '2' WHERE QUESTION_ID = :P1"), {question}));
    EXPECT_TRUE(refused(*anonymous, QStringLiteral("DELETE FROM QUESTIONS WHERE QUESTION_ID = :P1"), {question}));
    EXPECT_TRUE(refused(*anonymous, QStringLiteral("UPDATE CATEGORIES SET CATEGORY_NAME = 'Інше' WHERE CATEGORY_ID = :P1"),
                        {category}));
    EXPECT_FALSE(refused(*registered, QStringLiteral("UPDATE CATEGORIES SET CATEGORY_NAME = 'Інше' WHERE CATEGORY_ID = :P1"),
                         {category}));
    // A registered user gets the same refusal here: for renaming root 5, for deleting root 8, and
    // for a new category with the chosen key 50, which lies below the generated keys.
    for (const char* sql : {"UPDATE CATEGORIES SET CATEGORY_NAME = 'Корінь' WHERE CATEGORY_ID = 5",
                            "DELETE FROM CATEGORIES WHERE CATEGORY_ID = 8",
                            "INSERT INTO CATEGORIES (CATEGORY_ID, CATEGORY_NAME, PARENT_CATEGORY_ID) VALUES (50, 'Системна', 5)"})
        EXPECT_TRUE(refused(*registered, QString::fromLatin1(sql))) << sql;

    auto cleanUp = StartTransaction(*registered);
    // The question goes first because it refers to the category.
    Scalar(*cleanUp, QStringLiteral("DELETE FROM QUESTIONS WHERE QUESTION_ID = :P1"), {question});
    Scalar(*cleanUp, QStringLiteral("DELETE FROM CATEGORIES WHERE CATEGORY_ID = :P1"), {category});
    cleanUp->Commit();
}

// The geonyms are guarded as the handbooks by categories: nothing is written without an
// application user, and the user's own changes are logged; a full text written again for a
// renamed parent is not logged as a change of the geonym within it.
TEST(CategoryItemsGuards, GeonymWritesNeedAnApplicationUserAndTheUsersChangesAreLogged)
{
    const QString path = SharedSchemaDatabase();
    auto anonymous = ConnectWithoutUser(path);
    auto registered = Connect(path);
    auto tr = StartTransaction(*registered);
    // A null key means a new geonym, and the null in fifth place means no parent. The street below
    // passes the city there.
    const int city = Scalar(*tr, QStringLiteral("SELECT ADDRESS_ID FROM COMPL$INSADDRESSES(NULL, 0, 'Охоронне', NULL, NULL, NULL)"))
                         .toInt();
    const int street = Scalar(*tr, QStringLiteral("SELECT ADDRESS_ID FROM COMPL$INSADDRESSES(NULL, 0, 'Вартова', NULL, :P1, NULL)"),
                              {city})
                           .toInt();
    // Renames only the city, but the full text of the street contains the city's name and has to
    // be written again.
    Scalar(*tr, QStringLiteral("UPDATE ADDRESSES SET ADDRESS_NAME = 'Сторожове' WHERE ADDRESS_ID = :P1"), {city});
    // Counts the log rows of one geonym for one action by the tests' user. It reads through tr, so
    // it is called before the commit.
    const auto logged = [&](int id, int action) {
        return Scalar(*tr, QStringLiteral("SELECT COUNT(*) FROM SYS_ACTIONS_LOG L JOIN SYS_USERS U ON U.USER_ID = L.USER_ID "
                                          "WHERE L.RECORD_ID = :P1 AND L.ACTION_TYPE = :P2 AND U.USER_LOGIN = :P3 AND "
                                          "L.PHIS_OBJECT_ID = (SELECT PHIS_OBJECT_ID FROM SYS$GETPHISOBJECTID('ADDRESSES'))"),
                      {id, action, QString::fromLatin1(kTestsUserLogin)})
            .toInt();
    };
    // The city has one insert (1) and one change (2), the street its insert alone.
    EXPECT_EQ(logged(city, 1), 1);
    EXPECT_EQ(logged(city, 2), 1);
    EXPECT_EQ(logged(street, 1), 1);
    EXPECT_EQ(logged(street, 2), 0);
    // The street's text did change, so the 0 above means that the rewriting was left out of the
    // log, not that it never happened.
    EXPECT_EQ(Scalar(*tr, QStringLiteral("SELECT ADDRESS FROM ADDRESSES WHERE ADDRESS_ID = :P1"), {street}).toString(),
              QStringLiteral("Сторожове, Вартова"));
    // Makes the street visible to the anonymous connection and ends the hold on both rows.
    tr->Commit();

    // The second statement reads like a query, but the procedure inserts, so the guard must reach
    // writes made inside a procedure too.
    for (const char* sql : {"INSERT INTO ADDRESSES (ADDRESS_NAME) VALUES ('Без користувача')",
                            "SELECT ADDRESS_ID FROM COMPL$INSADDRESSES(NULL, 0, 'Без користувача', NULL, NULL, NULL)",
                            "UPDATE ADDRESSES SET ADDRESS_COMMENT = 'Інше' WHERE ADDRESS_ID = :P1",
                            "DELETE FROM ADDRESSES WHERE ADDRESS_ID = :P1"}) {
        SCOPED_TRACE(sql);
        auto t = StartTransaction(*anonymous);
        const QString text = QString::fromLatin1(sql);
        try {
            // A key is passed only where the statement has a parameter; the two inserts have none.
            Scalar(*t, text, text.contains(QLatin1String(":P1")) ? QVariantList{street} : QVariantList{});
            // Does not stop the loop: the remaining statements are still tried, and the rollback
            // below takes the unwanted write away.
            ADD_FAILURE() << "written without an application user";
        } catch (const EIBError& e) {
            // Another database error would also end up here, so the kind of error is checked and
            // its message shown.
            EXPECT_TRUE(IsNoPrivilege(e)) << e.Message().toStdString();
        }
        t->Rollback();
    }

    auto cleanUp = StartTransaction(*registered);
    // From the bottom up: the street is below the city and must go first.
    Scalar(*cleanUp, QStringLiteral("DELETE FROM ADDRESSES WHERE ADDRESS_ID = :P1"), {street});
    Scalar(*cleanUp, QStringLiteral("DELETE FROM ADDRESSES WHERE ADDRESS_ID = :P1"), {city});
    // Action 4 is the deletion. It is counted before the commit, in the transaction that deleted
    // the street, and the log row outlives the geonym it describes.
    EXPECT_EQ(Scalar(*cleanUp, QStringLiteral("SELECT COUNT(*) FROM SYS_ACTIONS_LOG L WHERE L.RECORD_ID = :P1 AND L.ACTION_TYPE = 4 "
                                              "AND L.PHIS_OBJECT_ID = (SELECT PHIS_OBJECT_ID FROM SYS$GETPHISOBJECTID('ADDRESSES'))"),
                     {street})
                  .toInt(),
              1);
    cleanUp->Commit();
}
