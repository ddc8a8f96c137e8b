// The settings tables and their procedures: key paths resolved and created without regard to
// letter case, one row per name even with two writers, item counts and cascading deletes.
#include "SchemaFixture.h"

#include "platform/IBError.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace dbtest;

namespace {

// The current key 0 stands for the root, and the path is resolved from the given key. CANCREATE 0
// only looks the path up, 1 also makes the keys that are missing.
const QString kKeyId = QStringLiteral("SELECT REG_KEY_ID FROM SYS$GETREGKEYID(:CURRENTKEYID,:KEY,:CANCREATE)");
// Answers the id of the named value under the key, whether the row was just made or was there
// before. A null key puts the value at the root.
const QString kNewValue = QStringLiteral("SELECT * FROM SYS$INSREGVALUE(:NAME,:TYPE,:KEY)");
// The second input chooses the depth: 1 counts the whole subtree, 0 only the key's direct children
// and values.
const QString kItems = QStringLiteral("SELECT KEYCOUNT + VALUECOUNT AS ITEMSCOUNT FROM SYS$GETKEYSUBITEMS(:ID,1)");

// Every test works under a root key of its own and rolls back.
class SettingsSchema : public SchemaFixture {
protected:
    // A null answer and an answer of 0 both come out as 0, which the tests read as "no such key";
    // real keys have ids above 0.
    int keyId(int from, const QString& path, int create)
    {
        return Scalar(*tr_, kKeyId, {from, path, create}).toInt();
    }
};

TEST_F(SettingsSchema, KeyPathsAreCreatedOnceAndFoundInAnyCase)
{
    // The lookup has to run before the creating call, while the path is still absent; afterwards
    // it would find the key and prove nothing.
    EXPECT_EQ(keyId(0, QStringLiteral("T1\\Веltrano\\Клієнт"), 0), 0) << "nothing is created without CANCREATE";
    const int created = keyId(0, QStringLiteral("T1\\Веltrano\\Клієнт"), 1);
    ASSERT_GT(created, 0);
    // The Cyrillic letters must fold too, so a comparison that ignores case for ASCII only would
    // miss the key.
    EXPECT_EQ(keyId(0, QStringLiteral("t1\\ВЕLTRANO\\КЛІЄНТ"), 0), created);
    EXPECT_EQ(keyId(0, QStringLiteral("T1\\Веltrano\\Клієнт\\"), 1), created) << "a trailing separator";
    // Looked up without the right to create, so it also shows that making the full path stored the
    // key in the middle.
    const int middle = keyId(0, QStringLiteral("T1\\Веltrano"), 0);
    EXPECT_EQ(keyId(middle, QStringLiteral("клієнт"), 1), created) << "a path from the current key";
    // Of the calls above, one created keys and the others met them in several spellings, so a
    // second T1 row would mean that some spelling was taken for a new name.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM SYS_REG_KEYS WHERE UPPER(REG_KEY_NAME) = 'T1'")).toInt(), 1);
    // The stored name keeps the case of the write that created it.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT REG_KEY_NAME FROM SYS_REG_KEYS WHERE REG_KEY_ID=:ID"), {created}).toString(),
              QStringLiteral("Клієнт"));
}

TEST_F(SettingsSchema, BadPathsCreateNothing)
{
    // The count is taken first and compared after all the bad paths, so a key left behind by any
    // one of them shows up.
    const int before = Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM SYS_REG_KEYS")).toInt();
    const QString longName(69, u'x');
    // A leading separator, an empty name in the middle, a name of 69 characters and a null path.
    // In the second and third the first part, T2, is good by itself, so the whole path has to be
    // judged before anything is stored.
    for (const QString& path : {QStringLiteral("\\T2"), QStringLiteral("T2\\\\A"), QStringLiteral("T2\\") + longName,
                                QString()}) {
        EXPECT_EQ(keyId(0, path, 1), 0) << path.toStdString();
    }
    EXPECT_EQ(keyId(987654, QStringLiteral("T2"), 1), 0) << "a starting key that is gone";
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM SYS_REG_KEYS")).toInt(), before);
    // Runs after the count was compared because it does add keys: T2 and the child with the
    // longest name allowed.
    EXPECT_GT(keyId(0, QStringLiteral("T2\\") + QString(68, u'x'), 1), 0) << "68 characters is a name";
}

TEST_F(SettingsSchema, UniqueIndexesRefuseADuplicateName)
{
    const int parent = keyId(0, QStringLiteral("T3"), 1);
    // Inserts straight into the table, past the procedure that would find the existing key, so
    // that the index itself has to refuse the duplicate.
    const auto insertKey = [&](const QString& name, const QVariant& parentId) {
        Scalar(*tr_, QStringLiteral("INSERT INTO SYS_REG_KEYS (REG_KEY_NAME, PARENT_KEY_ID) VALUES (:N, :P)"),
               {name, parentId});
    };
    insertKey(QStringLiteral("Child"), parent);
    // Firebird undoes only the statement that failed, so the transaction and the rows stored
    // before it stay usable for the checks that follow.
    EXPECT_THROW(insertKey(QStringLiteral("CHILD"), parent), EIBError);
    // T3 was made by the procedure from key 0, and a row with a null parent clashes with it, so
    // both ways of naming the root must lead to the same place in the index.
    EXPECT_THROW(insertKey(QStringLiteral("t3"), QVariant()), EIBError) << "two keys of one name under the root";
    EXPECT_NO_THROW(insertKey(QStringLiteral("Child"), QVariant())) << "the same name under another parent";

    // The same rule for values, with the key in the parent's role and null again meaning the root.
    const auto insertValue = [&](const QString& name, const QVariant& key) {
        Scalar(*tr_, QStringLiteral("INSERT INTO SYS_REG_VALUES (REG_KEY_ID, REG_VALUE_NAME) VALUES (:K, :N)"),
               {key, name});
    };
    insertValue(QStringLiteral("Width"), parent);
    EXPECT_THROW(insertValue(QStringLiteral("WIDTH"), parent), EIBError);
    insertValue(QStringLiteral("T3.RootValue"), QVariant());
    EXPECT_THROW(insertValue(QStringLiteral("t3.rootvalue"), QVariant()), EIBError);
}

TEST_F(SettingsSchema, NewValueRowsAnswerTheChangedOnlyIntegerWrite)
{
    const int key = keyId(0, QStringLiteral("T4"), 1);
    const int id = Scalar(*tr_, kNewValue, {QStringLiteral("Count"), 3, key}).toInt();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Scalar(*tr_, kNewValue, {QStringLiteral("COUNT"), 3, key}).toInt(), id) << "the name exists";
    // The root is a name space of its own, so the same name there gets another row.
    EXPECT_NE(Scalar(*tr_, kNewValue, {QStringLiteral("Count"), 3, QVariant()}).toInt(), id) << "at the root";

    // Writes only when the number or the type differs, so the count of affected rows tells whether
    // anything changed. The comparison relies on REG_INTEGER not being null: NULL != 5 is unknown
    // and 3 != 3 is false, so such a row would never be updated.
    const QString write = QStringLiteral(
        "UPDATE SYS_REG_VALUES SET REG_INTEGER=:DATA,REG_DATA_TYPE=:TYPE WHERE REG_VALUE_ID=:VALUE_ID "
        "AND (REG_INTEGER!=:DATA OR REG_DATA_TYPE!=:TYPE)");
    TIBSQL sql(database_.get(), tr_.get());
    sql.SetSQLText(write);
    // Runs the one statement again with new values. DATA and TYPE each occur twice in the text but
    // are set once, by name.
    const auto rowsWritten = [&](int data) {
        sql.ParamByName(QStringLiteral("DATA")).SetAsInteger(data);
        sql.ParamByName(QStringLiteral("TYPE")).SetAsInteger(3);
        sql.ParamByName(QStringLiteral("VALUE_ID")).SetAsInteger(id);
        sql.ExecQuery();
        return sql.RowsAffected();
    };
    EXPECT_EQ(rowsWritten(0), 0) << "a new row already holds 0";
    // The type stays 3, so the change from 0 to 5 alone makes the condition true; the next call
    // finds 5 already stored and touches no row.
    EXPECT_EQ(rowsWritten(5), 1);
    EXPECT_EQ(rowsWritten(5), 0);
}

TEST_F(SettingsSchema, ItemCountsAndDeletesReachEveryDepth)
{
    // The tree: T5 holds A and D, A holds B, and B holds C. One value hangs on T5 and two on C.
    const int top = keyId(0, QStringLiteral("T5"), 1);
    const int a = keyId(top, QStringLiteral("A"), 1);
    const int deep = keyId(top, QStringLiteral("A\\B\\C"), 1);
    keyId(top, QStringLiteral("D"), 1);
    Scalar(*tr_, kNewValue, {QStringLiteral("OnTop"), 1, top});
    Scalar(*tr_, kNewValue, {QStringLiteral("Deep1"), 1, deep});
    Scalar(*tr_, kNewValue, {QStringLiteral("Deep2"), 4, deep});

    // A key does not count itself, but its own values count. Below T5 are the keys A, B, C and D
    // and all three values; below A are B and C with the two deep values; C has no keys, only its
    // two values.
    EXPECT_EQ(Scalar(*tr_, kItems, {top}).toInt(), 4 + 3);
    EXPECT_EQ(Scalar(*tr_, kItems, {a}).toInt(), 2 + 2);
    EXPECT_EQ(Scalar(*tr_, kItems, {deep}).toInt(), 2);
    // Without the depth only A and D and the value OnTop are counted.
    const QVariantList direct = FirstRow(*tr_, QStringLiteral("SELECT KEYCOUNT, VALUECOUNT FROM SYS$GETKEYSUBITEMS(:ID,0)"), {top});
    EXPECT_EQ(direct.value(0).toInt(), 2);
    EXPECT_EQ(direct.value(1).toInt(), 1);
    // Id 0 covers the whole tree, including rows of the shared database that this test did not
    // make, hence the comparison with the table counts instead of a fixed number.
    const int all = Scalar(*tr_, kItems, {0}).toInt();
    EXPECT_EQ(all, Scalar(*tr_, QStringLiteral("SELECT (SELECT COUNT(*) FROM SYS_REG_KEYS) + "
                                               "(SELECT COUNT(*) FROM SYS_REG_VALUES) FROM RDB$DATABASE")).toInt());

    // Deleting A must take B, C and their values along, which leaves D and OnTop under T5.
    Scalar(*tr_, QStringLiteral("DELETE FROM SYS_REG_KEYS WHERE REG_KEY_ID=:ID"), {a});
    EXPECT_EQ(Scalar(*tr_, kItems, {top}).toInt(), 1 + 1);
    // Asked of the table directly: values whose key is gone would no longer show in T5's count
    // even if their rows had stayed.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM SYS_REG_VALUES WHERE REG_KEY_ID=:ID"), {deep}).toInt(), 0);
}

// Two connections that create the same new key and value at once end with one row each, and
// both get its id: the second writer waits on the first one's uncommitted row, and once that is
// committed takes it instead of failing on the unique index.
TEST(SettingsSchemaConcurrency, TwoWritersOfOneNewNameShareOneRow)
{
    auto first = Connect(SharedSchemaDatabase());
    // Uses connections of its own instead of the fixture's and commits, so the T6 rows stay in the
    // database after the test.
    auto tr1 = StartTransaction(*first, {QStringLiteral("wait")});
    const int key1 = Scalar(*tr1, kKeyId, {0, QStringLiteral("T6\\Shared"), 1}).toInt();
    ASSERT_GT(key1, 0);
    const int value1 = Scalar(*tr1, kNewValue, {QStringLiteral("Shared"), 1, key1}).toInt();

    // The start values match no real id, so a writer that stopped early cannot pass the
    // comparison. The thread fills these three variables and the test reads them only after join.
    int key2 = -1;
    int value2 = -1;
    QString failure;
    // The second connection is opened and used inside the thread. The error is carried out as
    // text, because an exception leaving a thread function would end the whole test program.
    std::thread writer([&] {
        try {
            auto second = Connect(SharedSchemaDatabase());
            // The timeout, in seconds, bounds the wait, so a first transaction that never ends
            // gives an error here instead of a test that hangs.
            auto tr2 = StartTransaction(*second, {QStringLiteral("wait"), QStringLiteral("lock_timeout=20")});
            key2 = Scalar(*tr2, kKeyId, {0, QStringLiteral("t6\\SHARED"), 1}).toInt();
            value2 = Scalar(*tr2, kNewValue, {QStringLiteral("SHARED"), 1, key2}).toInt();
            tr2->Commit();
        } catch (const Exception& e) {
            failure = e.Message();
        }
    });
    // Give the second writer time to reach the first one's rows; should it come later, it finds
    // them committed, which must give the same answer.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // The commit must come before the join. In the other order the test would wait for the writer
    // while the writer waits for this transaction's rows, until the lock timeout.
    tr1->Commit();
    writer.join();

    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(key2, key1);
    EXPECT_EQ(value2, value1);
    // The earlier transaction ended with its commit, so the count needs a new one, which sees what
    // both writers stored.
    tr1->StartTransaction();
    EXPECT_EQ(Scalar(*tr1, QStringLiteral("SELECT COUNT(*) FROM SYS_REG_KEYS WHERE UPPER(REG_KEY_NAME)='SHARED'")).toInt(), 1);
    tr1->Rollback();
}

}

namespace {

// The sender's and the receivers' addresses come from four handbooks; a blank address or an
// unknown kind or id is no address.
TEST_F(SettingsSchema, EMailInfoComesFromTheHandbookOfTheKind)
{
    // The departments take writes from a user with full rights only.
    SignInAs(*tr_, {}, true);
    // All four rows share the id 990001, so only the kind decides which handbook answers.
    for (const char* sql : {"INSERT INTO DEPARTMENT_INFO (DEPARTMENT_INFO_ID, DEP_FULL_NAME, COMPL_EMAIL) "
                            "VALUES (990001, 'Управління', 'office@example.org')",
                            "INSERT INTO HIGHER_ORGANIZATIONS (HIGHER_ORGANIZATION_ID, HIGHER_ORG_FULL_NAME, EMAIL) VALUES (990001, 'Міністерство', 'min@example.org')",
                            "INSERT INTO EXECUTIVES (EXECUTIVE_ID, EXECUTIVE_NAME, EMAIL) VALUES (990001, 'Відділ кадрів', '  ')",
                            "INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, LASTNAME, EMAIL) VALUES (990001, 'Петренко Іван', 'p@example.org')"})
        Scalar(*tr_, QString::fromUtf8(sql));
    // The lookup is then made without full rights, as they are needed only for storing the rows.
    SignInAs(*tr_, {}, false);
    // In SQL a null operand makes the whole concatenation null, so each column is replaced by a
    // dash when it is null and can be checked separately.
    const QString info = QStringLiteral("SELECT COALESCE(EMAIL, '-') || '|' || COALESCE(FULLNAME, '-') "
                                        "FROM COMPL$GETEMAILINFO(:TYPE,:ID)");
    // Kind 3 keeps its name although its blank address counts as none. An unknown id (990002) and
    // an unknown kind (5) still answer a row, with both columns null.
    const struct {
        int kind;
        int id;
        const char* expected;
    } cases[] = {
        {1, 990001, "office@example.org|Управління"},
        {2, 990001, "min@example.org|Міністерство"},
        {3, 990001, "-|Відділ кадрів"},
        {4, 990001, "p@example.org|Петренко Іван"},
        {4, 990002, "-|-"},
        {5, 990001, "-|-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Scalar(*tr_, info, {c.kind, c.id}).toString(), QString::fromUtf8(c.expected)) << c.kind << " " << c.id;
}

} // namespace
