// The database settings store on a database made from the schema: the shared store behaviour,
// how values are kept in the two tables, the value cache, key paths, database errors and the
// factory that chooses a store, also for a filter's own key.
#include "framework/foundation/DBExtFBRegistry.h"

#include "framework/foundation/Dbextfilters.h"

#include "support/SettingsStoreTests.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstring>
#include <functional>
#include <memory>

namespace {

// A database of its own for one test, copied from the schema database of the test program.
class StoreDatabase {
public:
    // Runs the given statements, usually schema changes, before any store exists. Each one is
    // committed by itself, because Firebird puts a schema change into force at commit and later
    // statements may depend on it.
    explicit StoreDatabase(const QStringList& statements = {})
    {
        const QString path = folder_.file(QStringLiteral("settings.fdb"));
        QFile::copy(dbtest::SharedSchemaDatabase(), path);
        // QFile::copy carries over the permissions of its source, so without this line a read-only
        // source would give a database that refuses writes.
        QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        database_ = dbtest::Connect(path);
        for (const QString& sql : statements) {
            auto tr = dbtest::StartTransaction(*database_);
            TIBSQL statement(database_.get(), tr.get());
            statement.SetSQLText(sql);
            statement.ExecQuery();
            statement.Close();
            tr->Commit();
        }
    }

    // The pointer stays owned by this object, so a store made from it must not outlive it.
    TIBDatabase* database() { return database_.get(); }

    // The first column of the first row, read in a transaction of its own.
    QVariant scalar(const QString& sql, const QVariantList& values = {})
    {
        // A new transaction sees whatever the stores have committed so far. The commit below also
        // makes a data change passed as sql permanent, which one of the error tests uses to insert
        // a row.
        auto tr = dbtest::StartTransaction(*database_);
        const QVariant v = dbtest::Scalar(*tr, sql, values);
        tr->Commit();
        return v;
    }

private:
    // Members are destroyed in reverse order, so the connection declared after the folder is
    // closed before the folder goes.
    testsupport::TempFolder folder_;
    std::unique_ptr<TIBDatabase> database_;
};

// Records what reaches the database-error handler; without one the store would show message
// boxes.
class ErrorRecorder {
public:
    struct Call {
        QString message;
        std::int32_t callerCode = -1;
        QObject* owner = nullptr;
        bool hasRaise = false;
        bool show = false;
    };
    ErrorRecorder()
    {
        // The handler is global and captures this object, so the recorder must stay in place while
        // stores are working. It records the error without calling raise and returns false, which
        // leaves the store to answer with its own failure result.
        DatabaseErrorHandler = [this](const EIBError& e, std::int32_t code, QObject* owner,
                                      const TDatabaseErrorRaiseProc& raise, bool show) {
            // Only whether a raise procedure was supplied is kept, not the procedure itself.
            calls.push_back({e.Message(), code, owner, bool(raise), show});
            return false;
        };
    }
    // Clears the global handler, which would otherwise point at a dead object. This also removes a
    // handler that a test has put in place of the recorder's.
    ~ErrorRecorder() { DatabaseErrorHandler = nullptr; }
    std::vector<Call> calls;
};

struct FBRegistryStoreKind {
    StoreDatabase db;
    ErrorRecorder errors;
    // Fails a shared test that caused a database error, even if its own checks passed. The message
    // is evaluated only when the check fails, so front() is not called on an empty list.
    ~FBRegistryStoreKind() { EXPECT_TRUE(errors.calls.empty()) << errors.calls.front().message.toStdString(); }
    // Stores made by repeated calls work on one database, so one can read what another wrote.
    std::unique_ptr<TBaseRegistryController> make() { return std::make_unique<TFBRegistryController>(db.database()); }
};

}

INSTANTIATE_TYPED_TEST_SUITE_P(FBRegistry, SettingsStoreTest, FBRegistryStoreKind);

namespace {

using testsupport::errorOf;

// The order of the members matters: the store is built from db and so comes after it, and on the
// way out it is destroyed first, then the handler is cleared, then the database closed.
class FBRegistryTest : public ::testing::Test {
protected:
    explicit FBRegistryTest(const QStringList& statements = {}) : db(statements) {}

    std::unique_ptr<TFBRegistryController> newStore()
    {
        return std::make_unique<TFBRegistryController>(db.database());
    }
    // Closing first makes the path start at the root whatever key was open; "Source" opens
    // Software\Test\Source. ASSERT_TRUE leaves only this helper, so a test goes on after a failed
    // open.
    void openTestKey(TBaseRegistryController& s, const QString& sub = QString())
    {
        s.CloseKey();
        ASSERT_TRUE(s.OpenKey("Software\\Test" + (sub.isEmpty() ? QString() : "\\" + sub), true));
    }
    // Where the bytes of a value stand: "short", "blob", or "" when neither holds any.
    QString placeOf(const QString& name)
    {
        // The short column is asked first, so "blob" also proves that the short one is null. The
        // name is matched by exact case and in any key, so it should be unique in the database.
        // Trimming removes blanks that a fixed-length result may carry.
        const QVariant s = db.scalar(QStringLiteral(
            "SELECT CASE WHEN REG_STRING_AND_BINARY_SHORT IS NOT NULL THEN 'short'"
            " WHEN REG_STRING_AND_BINARY IS NOT NULL THEN 'blob' ELSE '' END"
            " FROM SYS_REG_VALUES WHERE REG_VALUE_NAME = :NAME"), {name});
        return s.toString().trimmed();
    }
    // Compares in upper case on both sides, so a duplicate row whose name differs only in case is
    // counted too.
    int valueRows(const QString& name)
    {
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM SYS_REG_VALUES WHERE UPPER(REG_VALUE_NAME) = UPPER(:NAME)"),
                         {name}).toInt();
    }

    StoreDatabase db;
    ErrorRecorder errors;
    // Created after the constructor of db has run its statements, so the store meets the schema as
    // the test changed it.
    std::unique_ptr<TFBRegistryController> store = newStore();
};

TEST_F(FBRegistryTest, DataUpToTheShortLengthStaysOutOfTheBlob)
{
    auto& s = *store;
    openTestKey(s);
    // 1024 is the last size for the short column and 1025 the first for the blob. 70000 is more
    // than the 65535 bytes one Firebird blob segment can hold. Zero bytes must still count as
    // "short", that is, as empty data and not null.
    for (int size : {0, 1, 1024, 1025, 70000}) {
        QByteArray data(size, '\0');
        // As 7 and 256 have no common factor, the pattern passes through all byte values, zero
        // among them, in every 256 bytes, so data treated as text would come back changed.
        for (int i = 0; i < size; ++i)
            data[i] = char(i * 7 + size);
        const QString name = "Bin" + QString::number(size);
        s.WriteBinaryData(name, data.constData(), size);
        EXPECT_EQ(placeOf(name), size <= 1024 ? "short" : "blob") << size;
        EXPECT_EQ(s.GetDataSize(name), size);
        // A second store reads it from the database, not from its cache.
        auto other = newStore();
        openTestKey(*other);
        // The buffer is 3 bytes longer than the data, so the returned count must be the size of
        // the value and not that of the buffer.
        QByteArray back(size + 3, 'x');
        EXPECT_EQ(other->ReadBinaryData(name, back.data(), size + 3), size) << size;
        EXPECT_EQ(back.left(size), data) << size;
    }
    // Shrinking a blob value into the short column, and growing it back.
    const QByteArray small(10, 'a'), big(2000, 'b');
    s.WriteBinaryData("Moves", big.constData(), int(big.size()));
    s.WriteBinaryData("Moves", small.constData(), int(small.size()));
    EXPECT_EQ(placeOf("Moves"), "short");
    s.WriteBinaryData("Moves", big.constData(), int(big.size()));
    // Since placeOf looks at the short column first, this answer requires that the 10 bytes
    // written in between were cleared from it.
    EXPECT_EQ(placeOf("Moves"), "blob");
    EXPECT_EQ(db.scalar("SELECT OCTET_LENGTH(REG_STRING_AND_BINARY) FROM SYS_REG_VALUES WHERE REG_VALUE_NAME = 'Moves'").toInt(), 2000);
}

TEST_F(FBRegistryTest, TrailingZeroBytesAreAChange)
{
    auto& s = *store;
    openTestKey(s);
    s.WriteBinaryData("Zero", "AB", 2);
    // The length of 3 takes in the explicit zero. A comparison that stopped at a zero byte or
    // ignored trailing ones would see "AB" again and miss the change; the last write checks the
    // same in the other direction.
    s.WriteBinaryData("Zero", "AB\0", 3);
    // A new store has nothing cached, so the size it gives is the one in the database.
    auto other = newStore();
    openTestKey(*other);
    EXPECT_EQ(other->GetDataSize("Zero"), 3);
    char back[4] = {9, 9, 9, 9};
    EXPECT_EQ(other->ReadBinaryData("Zero", back, 4), 3);
    EXPECT_EQ(std::memcmp(back, "AB\0", 3), 0);
    s.WriteBinaryData("Zero", "AB", 2);
    auto third = newStore();
    openTestKey(*third);
    EXPECT_EQ(third->GetDataSize("Zero"), 2);
}

TEST_F(FBRegistryTest, NamesIgnoreCaseButKeepTheirSpelling)
{
    auto& s = *store;
    openTestKey(s);
    s.WriteString("MixedCase", "значення");
    s.WriteString("Ключ", "кирилиця");
    auto other = newStore();
    openTestKey(*other);
    EXPECT_EQ(other->ReadString("MIXEDCASE"), "значення");
    // Case is ignored for Cyrillic as well, so folding only the Latin letters would not do.
    EXPECT_EQ(other->ReadString("КЛЮЧ"), "кирилиця");
    QStringList names;
    other->GetValueNames(names);
    names.sort();
    EXPECT_EQ(names, (QStringList{"MixedCase", "Ключ"}));
    s.WriteString("MIXEDCASE", "нове");   // the same value: one row, the first spelling
    EXPECT_EQ(valueRows("MixedCase"), 1);
    other->GetValueNames(names);
    EXPECT_TRUE(names.contains("MixedCase"));
    other->CloseKey();
    // Key names follow the same rule. With false nothing may be created, so success means the
    // existing key was found.
    EXPECT_TRUE(other->OpenKey("SOFTWARE\\test", false));
}

TEST_F(FBRegistryTest, NamesLongerThan68CharactersAreNeverStored)
{
    auto& s = *store;
    openTestKey(s);
    // The letter takes two bytes in UTF-8, so 68 of them are 136 bytes: the limit counts
    // characters.
    const QString longest(68, u'я'), tooLong(69, u'я');
    s.WriteInteger(longest, 68);
    EXPECT_TRUE(s.ValueExists(longest));
    EXPECT_EQ(newStore()->OpenKey("Software\\Test", false), true);
    // The write is dropped without an exception; the caller learns of it only by looking, as a
    // later read reports the value as missing.
    s.WriteInteger(tooLong, 69);
    EXPECT_FALSE(s.ValueExists(tooLong));
    EXPECT_EQ(errorOf([&] { s.ReadInteger(tooLong); }), "Параметр не знайдений");
    s.WriteString("", "empty name");
    // One row proves that the name that is too long was not cut to fit and that the empty name was
    // not stored either.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM SYS_REG_VALUES").toInt(), 1);
    auto other = newStore();
    openTestKey(*other);
    EXPECT_EQ(other->ReadInteger(longest), 68);
    // Key names have the same limit, and asking for creation does not help.
    EXPECT_FALSE(s.OpenKey(QString(69, u'k'), true));
    EXPECT_FALSE(s.KeyExists(QString(69, u'k')));
    // The names are turned away without a database error, so the limit does not depend on the
    // column refusing them.
    EXPECT_TRUE(errors.calls.empty());
}

TEST_F(FBRegistryTest, ReadsOfMissingValuesAndOtherTypes)
{
    auto& s = *store;
    openTestKey(s);
    s.WriteString("Text", "abc");
    s.WriteInteger("Number", 3);
    const char ten[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    s.WriteBinaryData("Ten", ten, 10);
    s.WriteBinaryData("Four", ten, 4);
    // Two failures are told apart by message: the value exists with another type, or it is not
    // there at all. A missing string is the exception and reads as empty, as checked after the
    // loop.
    struct Case {
        const char* what;
        std::function<void()> read;
        const char* error;
    } cases[] = {
        {"integer of a string", [&] { s.ReadInteger("Text"); }, "Невірний тип"},
        {"bool of a string", [&] { s.ReadBool("Text"); }, "Невірний тип"},
        {"date of an integer", [&] { s.ReadDate("Number"); }, "Невірний тип"},
        {"string of an integer", [&] { s.ReadString("Number"); }, "Невірний тип"},
        {"binary of a string", [&] { char b[3]; s.ReadBinaryData("Text", b, 3); }, "Невірний тип"},
        {"missing integer", [&] { s.ReadInteger("Missing"); }, "Параметр не знайдений"},
        {"missing bool", [&] { s.ReadBool("Missing"); }, "Параметр не знайдений"},
        {"missing float", [&] { s.ReadFloat("Missing"); }, "Параметр не знайдений"},
        {"missing currency", [&] { s.ReadCurrency("Missing"); }, "Параметр не знайдений"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.read), c.error) << c.what;
    EXPECT_EQ(s.ReadString("Missing"), "");
    EXPECT_EQ(s.GetDataSize("Missing"), -1);
    EXPECT_EQ(s.GetDataType("Missing"), rdUnknown);
    // Preset with values the store would not give, so that the failed call can be seen to leave
    // the size alone.
    TRegDataInfo info{rdBinary, 77};
    EXPECT_FALSE(s.GetDataInfo("Missing", info));
    EXPECT_EQ(info.DataSize, 77);
    EXPECT_TRUE(s.GetDataInfo("Number", info));
    EXPECT_EQ(info.RegData, rdInteger);
    EXPECT_EQ(info.DataSize, 4);

    // A buffer shorter than the value gets the first bytes, and the return value is the number
    // copied, 4 of 10.
    char four[4] = {};
    EXPECT_EQ(s.ReadBinaryData("Ten", four, 4), 4);
    EXPECT_EQ(std::memcmp(four, ten, 4), 0);
    // "Four" has the binary type these reads accept but the wrong length for them, and gives 0
    // instead of an exception.
    EXPECT_EQ(s.ReadCurrency("Four").Scaled(), 0);
    EXPECT_EQ(s.ReadDate("Four"), 0);
    EXPECT_EQ(s.GetDataType("Text"), rdString);
    EXPECT_EQ(s.GetDataType("Ten"), rdBinary);
}

TEST_F(FBRegistryTest, TypedValuesUseTheDatabaseRepresentation)
{
    auto& s = *store;
    openTestKey(s);
    s.WriteBool("Flag", true);
    s.WriteFloat("Float", 2.5);
    s.WriteCurrency("Money", Currency::FromScaled(-123456789));
    // 45000.75, like 2.5 above, is exact in binary, so the checks below can compare for equality.
    s.WriteDateTime("Moment", 45000.75);
    s.WriteExpandString("Expand", "%TEMP%\\файл");
    auto other = newStore();
    openTestKey(*other);
    // A bool has no type of its own: it is kept as the integer 1, while a float is kept as its 8
    // raw bytes.
    EXPECT_EQ(other->GetDataType("Flag"), rdInteger);
    EXPECT_EQ(other->ReadInteger("Flag"), 1);
    EXPECT_EQ(other->GetDataType("Float"), rdBinary);
    EXPECT_EQ(other->GetDataSize("Float"), 8);
    EXPECT_EQ(other->ReadFloat("Float"), 2.5);
    // ReadTime returns the stored number whole and does not cut off the days before the fraction.
    EXPECT_EQ(other->ReadTime("Float"), 2.5);
    EXPECT_EQ(other->ReadCurrency("Money").Scaled(), -123456789);
    EXPECT_EQ(other->ReadDateTime("Moment"), 45000.75);
    EXPECT_EQ(other->GetDataType("Expand"), rdString);
    EXPECT_EQ(other->ReadString("Expand"), "%TEMP%\\файл");
    s.WriteInteger("Flag", -5);
    EXPECT_TRUE(newStore()->OpenKey("Software\\Test", false));
    auto third = newStore();
    openTestKey(*third);
    // Any integer other than zero reads as true, here -5. A new store is used because the earlier
    // one has already read the value 1.
    EXPECT_TRUE(third->ReadBool("Flag"));
    s.WriteString("Empty", "");
    // This store opened the key before the write and still finds the value, since what is not
    // cached is fetched from the database.
    EXPECT_EQ(third->ReadString("Empty"), "");
    // An empty string is a value of size 0, which differs from the -1 given for a missing one.
    EXPECT_EQ(third->GetDataSize("Empty"), 0);
}

TEST_F(FBRegistryTest, CachedValueFollowsTheStoresOwnChanges)
{
    auto& s = *store;
    openTestKey(s);
    s.WriteInteger("N", 5);
    EXPECT_EQ(s.ReadInteger("N"), 5);
    s.WriteInteger("N", 7);
    EXPECT_EQ(s.ReadInteger("N"), 7);
    EXPECT_TRUE(s.DeleteValue("N"));
    EXPECT_FALSE(s.ValueExists("N"));
    // The second delete finds nothing and says so, which also shows that the cache does not keep a
    // deleted value alive.
    EXPECT_FALSE(s.DeleteValue("N"));
    s.WriteInteger("N", 9);
    EXPECT_EQ(s.ReadInteger("N"), 9);
    // Writing after the delete had to insert a row again, and the repeated writes before it did
    // not add rows of their own.
    EXPECT_EQ(valueRows("N"), 1);

    // Writing a new short value, then reading an older one of the same key.
    s.WriteString("Older", "old text");
    s.WriteBinaryData("Newer", "xyz", 3);
    EXPECT_EQ(s.ReadString("Older"), "old text");
    char back[3] = {};
    EXPECT_EQ(s.ReadBinaryData("Newer", back, 3), 3);
    EXPECT_EQ(std::memcmp(back, "xyz", 3), 0);
    // A value of the same name in another key is another value.
    ASSERT_TRUE(s.OpenKey("Sub", true));
    // The current key has moved to a new one below, so what was cached for "Older" must not answer
    // here.
    EXPECT_FALSE(s.ValueExists("Older"));
}

TEST_F(FBRegistryTest, OpenKeyBuildsThePathAndReopensTheSameKey)
{
    auto& s = *store;
    // Opening without creation leaves no trace: the current key stays 0, which stands for the
    // root, and the key table stays empty.
    EXPECT_FALSE(s.OpenKey("Missing", false));
    EXPECT_EQ(s.GetCurrentKey(), 0u);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM SYS_REG_KEYS").toInt(), 0);
    EXPECT_FALSE(s.OpenKey("", true));
    EXPECT_FALSE(s.OpenKeyReadOnly("Missing"));
    ASSERT_TRUE(s.OpenKey("Missing", true));
    // Without a leading backslash the name is taken from the current key, so this goes below
    // "Missing".
    ASSERT_TRUE(s.OpenKey("Child", true));
    EXPECT_EQ(s.GetCurrentPath(), "Missing\\Child");
    const std::uint32_t key = s.GetCurrentKey();
    const QString path = s.GetCurrentPath();
    s.CloseKey();
    EXPECT_EQ(s.GetCurrentKey(), 0u);
    EXPECT_EQ(s.GetCurrentPath(), "");
    ASSERT_TRUE(s.OpenKeyReadOnly(path));
    // The path returned earlier works from the root as it is, and the same id shows that the key
    // was found and not created a second time.
    EXPECT_EQ(s.GetCurrentKey(), key);
    // From the root whatever is current.
    ASSERT_TRUE(s.OpenKey("\\Missing", false));
    EXPECT_EQ(s.GetCurrentPath(), "Missing");
}

TEST_F(FBRegistryTest, KeyPathsAreResolvedFromTheCurrentKey)
{
    auto& s = *store;
    // Both levels are created in one call.
    ASSERT_TRUE(s.OpenKey("A\\B", true));
    // Unlike OpenKey, CreateKey leaves the current key where it was, so C\D is then looked up from
    // A\B.
    ASSERT_TRUE(s.CreateKey("C\\D"));
    EXPECT_TRUE(s.KeyExists("C\\D"));
    EXPECT_TRUE(s.KeyExists("c\\d"));
    EXPECT_FALSE(s.KeyExists("\\C\\D"));   // word by word: the leading "\" is an empty word
    EXPECT_FALSE(s.KeyExists("C\\\\D"));
    EXPECT_FALSE(s.KeyExists(""));
    EXPECT_EQ(s.GetCurrentPath(), "A\\B");

    // A "\" path is created under the root, and the current key stays.
    s.WriteInteger("here", 1);
    EXPECT_TRUE(s.CreateKey("\\Top\\Below"));
    EXPECT_EQ(s.GetCurrentPath(), "A\\B");
    EXPECT_EQ(s.ReadInteger("here"), 1);
    EXPECT_FALSE(s.CreateKey(QString(69, u'x')));
    EXPECT_FALSE(s.CreateKey(""));
    EXPECT_EQ(s.GetCurrentPath(), "A\\B");
    s.CloseKey();
    EXPECT_TRUE(s.KeyExists("Top\\Below"));
    EXPECT_TRUE(s.HasSubKeys());
    // A key directly under the root has a null parent, which reads as an empty string; a parent id
    // of 0 would read as "0".
    EXPECT_EQ(db.scalar("SELECT PARENT_KEY_ID FROM SYS_REG_KEYS WHERE REG_KEY_NAME = 'Top'").toString(), "");
}

TEST_F(FBRegistryTest, DeleteKeyRemovesEverythingBelowAndReturnsToTheRoot)
{
    auto& s = *store;
    EXPECT_FALSE(s.HasSubKeys());
    ASSERT_TRUE(s.OpenKey("Root", true));
    EXPECT_FALSE(s.HasSubKeys());
    ASSERT_TRUE(s.OpenKey("Gone", true));
    s.WriteString("v", "x");
    ASSERT_TRUE(s.OpenKey("Deeper", true));
    s.WriteInteger("w", 1);
    ASSERT_TRUE(s.OpenKey("\\Root", false));
    EXPECT_TRUE(s.HasSubKeys());
    EXPECT_FALSE(s.DeleteKey("Missing"));
    EXPECT_FALSE(s.DeleteKey(""));
    // Deletes that fail leave the current key alone; only the successful one below goes back to
    // the root.
    EXPECT_EQ(s.GetCurrentPath(), "Root");
    EXPECT_TRUE(s.DeleteKey("Gone"));
    EXPECT_EQ(s.GetCurrentPath(), "");
    EXPECT_EQ(s.GetCurrentKey(), 0u);
    // "v" lay in the deleted key and "w" one level deeper, so an empty table shows that the whole
    // branch was removed. The one key left is "Root".
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM SYS_REG_VALUES").toInt(), 0);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM SYS_REG_KEYS").toInt(), 1);
    EXPECT_TRUE(s.HasSubKeys());   // "Root" under the root
    QStringList names;
    s.GetKeyNames(names);
    EXPECT_EQ(names, QStringList{"Root"});
}

TEST_F(FBRegistryTest, ItemsCountAndCopyBetweenStores)
{
    auto& s = *store;
    openTestKey(s, "Source");
    s.WriteString("s", "text");
    s.WriteInteger("i", 42);
    ASSERT_TRUE(s.OpenKey("Child", true));
    s.WriteString("deep", "d");
    ASSERT_TRUE(s.OpenKey("\\Software\\Test\\Source", false));
    // The count covers the values "s" and "i", the key "Child" and its value "deep", but not
    // "Source" itself.
    EXPECT_EQ(s.GetTotalItemsCount(), 4);

    // Into the registry and back into another key of the database.
    testsupport::TempRegistry hives;
    TWinRegistryController registry;
    ASSERT_TRUE(registry.OpenKey("Software\\Copy", true));
    std::int32_t counter = 0;
    // Copying runs from the current key of one store to the current key of the other, so both must
    // be opened first. The counter ends at the same 4 items.
    CopyRegistryKey(&s, &registry, counter, {}, false);
    EXPECT_EQ(counter, 4);
    auto target = newStore();
    openTestKey(*target, "Target");
    counter = 0;
    CopyRegistryKey(&registry, target.get(), counter, {}, false);
    EXPECT_EQ(counter, 4);
    EXPECT_EQ(target->GetTotalItemsCount(), 4);
    // The copy went down into "Child", yet the target is back at the key it started from, so the
    // relative open below works.
    EXPECT_EQ(target->GetCurrentPath(), "Software\\Test\\Target");
    ASSERT_TRUE(target->OpenKey("Child", false));
    EXPECT_EQ(target->ReadString("deep"), "d");
}

TEST_F(FBRegistryTest, RenameValue)
{
    auto& s = *store;
    openTestKey(s);
    s.WriteInteger("Old", 1);
    s.WriteInteger("Other", 2);
    // Names are compared without case, so "OLD" already exists as "Old" and a change of spelling
    // alone is refused. The identical name, tried further down, is quietly accepted.
    EXPECT_EQ(errorOf([&] { s.RenameValue("Old", "OLD"); }), "Параметр вже існує");
    EXPECT_EQ(errorOf([&] { s.RenameValue("Old", "other"); }), "Параметр вже існує");
    s.RenameValue("Old", "Old");
    // A missing or empty source name is ignored without an exception and creates nothing.
    s.RenameValue("Missing", "New");
    s.RenameValue("", "New");
    EXPECT_FALSE(s.ValueExists("New"));
    s.RenameValue("Old", "New");
    EXPECT_FALSE(s.ValueExists("Old"));
    EXPECT_EQ(s.ReadInteger("new"), 1);
    QStringList names;
    s.GetValueNames(names);
    names.sort();
    EXPECT_EQ(names, (QStringList{"New", "Other"}));
}

TEST_F(FBRegistryTest, OperationsTheStoreLacks)
{
    auto& s = *store;
    // Moving a key raises an exception, while the file operations and GetKeyInfo only answer
    // false, so a caller must check their results.
    EXPECT_EQ(errorOf([&] { s.MoveKey("A", "B", true); }), "Stub");
    EXPECT_FALSE(s.SaveKey("A", "file"));
    EXPECT_FALSE(s.LoadKey("A", "file"));
    EXPECT_FALSE(s.RestoreKey("A", "file"));
    EXPECT_FALSE(s.ReplaceKey("A", "file", "backup"));
    TRegKeyInfo info{};
    EXPECT_FALSE(s.GetKeyInfo(info));
    // A store without a database is refused at construction and not at its first use.
    EXPECT_THROW(TFBRegistryController(nullptr), EIBError);
}

TEST_F(FBRegistryTest, ChangesAreCommittedAtOnce)
{
    auto& s = *store;
    openTestKey(s);
    s.WriteString("Seen", "by all");
    auto other = newStore();
    openTestKey(*other);
    // The second store works in transactions of its own, so it can see the value only if the write
    // has been committed.
    EXPECT_EQ(other->ReadString("Seen"), "by all");
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM SYS_REG_VALUES WHERE REG_VALUE_NAME = 'Seen'").toInt(), 1);
    // The cache does not see another store's change of its cached value.
    other->WriteString("Seen", "changed");
    EXPECT_EQ(s.ReadString("Seen"), "by all");
    // Closing the key drops the cached value, so after reopening the read goes to the database.
    s.CloseKey();
    openTestKey(s);
    EXPECT_EQ(s.ReadString("Seen"), "changed");
}

// A store without the short column keeps every string and binary value in the blob.
class FBRegistryWithoutShortColumnTest : public FBRegistryTest {
protected:
    // The column is dropped by the base class before the fixture creates its store, so the store
    // finds the table without it from the start.
    FBRegistryWithoutShortColumnTest()
        : FBRegistryTest({QStringLiteral("ALTER TABLE SYS_REG_VALUES DROP REG_STRING_AND_BINARY_SHORT")}) {}
};

TEST_F(FBRegistryWithoutShortColumnTest, EveryValueGoesToTheBlob)
{
    auto& s = *store;
    openTestKey(s);
    s.WriteString("Text", "короткий");
    s.WriteBinaryData("Zero", "AB\0", 3);
    s.WriteCurrency("Money", Currency::FromScaled(5));
    s.WriteString("Empty", "");
    // The empty string is included: it must be stored as an empty blob and not as null.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM SYS_REG_VALUES WHERE REG_STRING_AND_BINARY IS NULL").toInt(), 0);
    auto other = newStore();
    openTestKey(*other);
    EXPECT_EQ(other->ReadString("Text"), "короткий");
    char back[3] = {};
    EXPECT_EQ(other->ReadBinaryData("Zero", back, 3), 3);
    EXPECT_EQ(std::memcmp(back, "AB\0", 3), 0);
    EXPECT_EQ(other->ReadCurrency("Money").Scaled(), 5);
    EXPECT_EQ(other->ReadString("Empty"), "");
    EXPECT_EQ(s.ReadString("Text"), "короткий");
    EXPECT_TRUE(errors.calls.empty());
}

// Database errors: rolled back, handed to the error handler, and answered as a failure.
class FBRegistryErrorTest : public FBRegistryTest {
protected:
    // The exception comes first because both triggers name it. The value trigger fires on update,
    // not on insert, so a new row can go in and the failure then hits the step that fills it. That
    // makes the rollback visible.
    FBRegistryErrorTest()
        : FBRegistryTest({
              QStringLiteral("CREATE EXCEPTION E_REFUSED 'refused by the test'"),
              QStringLiteral("CREATE TRIGGER T_REFUSE_VALUE FOR SYS_REG_VALUES BEFORE UPDATE AS BEGIN"
                             " IF (NEW.REG_VALUE_NAME STARTING WITH 'Refused') THEN EXCEPTION E_REFUSED; END"),
              QStringLiteral("CREATE TRIGGER T_REFUSE_KEY FOR SYS_REG_KEYS BEFORE INSERT AS BEGIN"
                             " IF (NEW.REG_KEY_NAME = 'Refused') THEN EXCEPTION E_REFUSED; END"),
          }) {}
};

TEST_F(FBRegistryErrorTest, FailedWriteLeavesNoValueBehind)
{
    auto& s = *store;
    openTestKey(s);
    // The write itself does not throw: the recorder swallows the error, and the caller sees
    // nothing but the missing value.
    s.WriteInteger("RefusedInt", 5);
    s.WriteString("RefusedText", "x");
    ASSERT_EQ(errors.calls.size(), 2u);
    for (const auto& call : errors.calls) {
        EXPECT_TRUE(call.message.contains("refused by the test")) << call.message.toStdString();
        EXPECT_EQ(call.callerCode, 0);
        EXPECT_EQ(call.owner, nullptr);
        EXPECT_TRUE(call.hasRaise);
        EXPECT_TRUE(call.show);
    }
    // The store must not answer from its cache for a write that failed. The row counts below show
    // that the row inserted before the refused update was rolled back too.
    EXPECT_FALSE(s.ValueExists("RefusedInt"));
    EXPECT_FALSE(s.ValueExists("RefusedText"));
    EXPECT_EQ(valueRows("RefusedInt"), 0);
    EXPECT_EQ(valueRows("RefusedText"), 0);
    std::int32_t value = 0;
    // With the value missing, the call returns false and sets the variable to the given default,
    // 11.
    EXPECT_FALSE(s.ReadIntegerDef("RefusedInt", value, 11));
    EXPECT_EQ(value, 11);
    // A value that was there before the failing write keeps its row and its data.
    db.scalar("INSERT INTO SYS_REG_VALUES (REG_KEY_ID, REG_VALUE_NAME, REG_DATA_TYPE, REG_INTEGER)"
              " SELECT REG_KEY_ID, 'RefusedOld', 3, 4 FROM SYS_REG_KEYS WHERE REG_KEY_NAME = 'Test'");
    // The row was inserted directly, which the update trigger lets through. The store's write is
    // refused, and both the row and the cache must still give 4, not 5.
    s.WriteInteger("RefusedOld", 5);
    EXPECT_EQ(errors.calls.size(), 3u);
    EXPECT_EQ(s.ReadInteger("RefusedOld"), 4);
    // The store goes on working.
    s.WriteInteger("Fine", 3);
    EXPECT_EQ(newStore()->OpenKey("Software\\Test", false), true);
    EXPECT_EQ(s.ReadInteger("Fine"), 3);
}

TEST_F(FBRegistryErrorTest, FailedKeyCreationAnswersFalse)
{
    auto& s = *store;
    // Each of the two calls reports one error and answers false, and the current key stays at the
    // root.
    EXPECT_FALSE(s.OpenKey("Refused", true));
    EXPECT_FALSE(s.CreateKey("Refused"));
    EXPECT_EQ(s.GetCurrentPath(), "");
    EXPECT_EQ(errors.calls.size(), 2u);
    EXPECT_TRUE(s.OpenKey("Allowed", true));
}

TEST_F(FBRegistryErrorTest, ErrorsRaisedByTheHandlerReachTheCaller)
{
    // Takes the place of the recorder's handler for this test; the recorder's destructor clears it
    // afterwards.
    DatabaseErrorHandler = [](const EIBError& e, std::int32_t, QObject*,
                              const TDatabaseErrorRaiseProc& raise, bool) {
        // The raise procedure throws, so the exception passes out through the store to its caller.
        raise(e.Message());
        return false;
    };
    auto& s = *store;
    EXPECT_THROW(s.OpenKey("Refused", true), Exception);
    // The exception must not leave the store in a half-open state, so the next key is created as
    // usual.
    EXPECT_TRUE(s.OpenKey("Allowed", true));
}

// ---- The factory -----------------------------------------------------------------------------

class CreateRegistryControllerTest : public ::testing::Test {
protected:
    StoreDatabase db;
    testsupport::TempRegistry hives;
};

TEST_F(CreateRegistryControllerTest, ChoosesTheDatabaseOnlyForAHolderOnADatabase)
{
    TLocalDataModule onDatabase(db.database(), nullptr, nullptr);
    TLocalDataModule withoutDatabase(nullptr);
    // The table pairs each kind of holder, none, without a database and with one, with both
    // wishes. Only a holder on a database together with useDatabase gives the database store; the
    // other five fall back to the registry.
    struct Case {
        TLocalDataModule* holder;
        bool useDatabase;
        bool database;
    } cases[] = {
        {nullptr, true, false},          {nullptr, false, false},
        {&withoutDatabase, true, false}, {&withoutDatabase, false, false},
        {&onDatabase, true, true},       {&onDatabase, false, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TBaseRegistryController> store = CreateRegistryController(c.holder, c.useDatabase);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(dynamic_cast<TFBRegistryController*>(store.get()) != nullptr, c.database)
            << (c.holder == &onDatabase) << c.useDatabase;
        if (!c.database) {
            EXPECT_NE(dynamic_cast<TWinRegistryController*>(store.get()), nullptr);
        }
        EXPECT_EQ(store->GetCurrentPath(), "");
    }
}

TEST_F(CreateRegistryControllerTest, EveryCallGivesAnIndependentStoreAtTheRoot)
{
    TLocalDataModule holder(db.database(), nullptr, nullptr);
    auto first = CreateRegistryController(&holder, true);
    auto second = CreateRegistryController(&holder, true);
    EXPECT_NE(first.get(), second.get());
    ASSERT_TRUE(first->OpenKey("Software\\One", true));
    // The position belongs to each store, so opening a key in one does not move the other,
    // although both work on the same data.
    EXPECT_EQ(second->GetCurrentPath(), "");
    EXPECT_EQ(second->GetCurrentKey(), 0u);
    first->WriteInteger("x", 1);
    ASSERT_TRUE(second->OpenKey("Software\\One", false));
    EXPECT_EQ(second->ReadInteger("x"), 1);
    // The store's writes stand apart from the holder's transaction.
    TEXIBQuery* q = holder.AddQuery(false, true, 0);
    q->StartTransaction(QString(), true);
    // Written while the holder's transaction is open. If the store had joined that transaction,
    // the rollback below would take the value with it.
    first->WriteInteger("y", 2);
    q->Rollback(QString(), true);
    EXPECT_EQ(second->ReadInteger("y"), 2);
}

// A filter with a key of its own, on the store it asks for.
class KeyedFilter : public TDBSimpleHBFilter {
public:
    using TDBSimpleHBFilter::TDBSimpleHBFilter;
    // Saving and loading use the same key here, so what one filter saves another can load.
    QString GetSettingsPath(bool /*forSaving*/) override { return path; }
    QString path = QStringLiteral("Software\\Test\\Filter");
};

TEST_F(CreateRegistryControllerTest, AFilterAskingForTheDatabaseKeepsItsValuesThere)
{
    ErrorRecorder errors;
    TLocalDataModule holder(db.database(), nullptr, nullptr);
    KeyedFilter filter(&holder, true);
    filter.SearchMask = "Ко%";
    filter.Save();

    // Reads the key through a store of its own, independent of the filter that wrote it.
    TFBRegistryController check(db.database());
    ASSERT_TRUE(check.OpenKey(filter.path, false));
    EXPECT_EQ(check.ReadString("SearchMask"), "Ко%");
    // Shows that the value went to the database instead of the registry, not to both.
    EXPECT_FALSE(TWinRegistryController().KeyExists(filter.path));

    // A new filter object starts without the mask set above, so the value it ends up with must
    // have come from the store.
    KeyedFilter loaded(&holder, true);
    loaded.Load(1);
    EXPECT_EQ(loaded.SearchMask, "Ко%");
    // Asking for the registry reads the registry, where nothing was kept.
    KeyedFilter fromRegistry(&holder, false);
    fromRegistry.Load(1);
    // With nothing kept under the key, the mask is "%".
    EXPECT_EQ(fromRegistry.SearchMask, "%");
    EXPECT_TRUE(errors.calls.empty());
}

}
