// Statements on a temporary embedded database: binding and reading every type, named
// parameters, procedures, savepoints, the rows a statement affects and statements kept
// prepared by their connection.
#include "platform/IBBlob.h"
#include "platform/IBError.h"
#include "platform/IBSQL.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Runs single statements against a temporary database with one table that has a column for each
// type under test. A test sets the text, binds the parameters by name and executes; the first row
// is then current, and Next walks on until Eof. Executing needs an active transaction, which the
// fixture starts in its constructor and some tests commit and start again. Blob streams and
// statements kept by the connection are tested on the same connection and transaction.
const QString kCyrillic = QString::fromUtf8("Звернення громадян: їжак, ґанок, «лапки» — ЄІЇ");

// Gives each test a database of its own, a running transaction and one statement object that is
// used for text after text. Members are built in the order of their declaration, as each takes the
// address of an earlier one.
class IBSQLTest : public ::testing::Test {
protected:
    IBSQLTest()
        : db_({QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, SI SMALLINT, BI BIGINT, "
                              "DBL DOUBLE PRECISION, NUM NUMERIC(15,2), DCM DECIMAL(18,4), D DATE, TM TIME, "
                              "TS TIMESTAMP, VC VARCHAR(100), CH CHAR(5), OCT VARCHAR(16) CHARACTER SET OCTETS, "
                              "TXT BLOB SUB_TYPE TEXT, BIN BLOB SUB_TYPE BINARY, FLAG SMALLINT)")}),
          tr_(&db_.database()),
          sql_(&db_.database(), &tr_)
    {
        // Executing a statement in an inactive transaction raises, so tests can begin with run at
        // once; those that commit must start it again themselves.
        tr_.StartTransaction();
    }

    // For texts without parameters to bind. Afterwards sql_ stands on the first row, if there is
    // one, so callers read the fields directly; the next run replaces that result.
    void run(const QString& text)
    {
        sql_.SetSQLText(text);
        sql_.ExecQuery();
    }

    testsupport::TempDatabase db_;
    TIBTransaction tr_;
    TIBSQL sql_;
};

TEST_F(IBSQLTest, BlobsStreamThroughDevicesInPiecesOfAnySize)
{
    QByteArray bytes;
    // The pattern repeats only after 2048 bytes, and neither 1000 nor 70000 is a multiple of that,
    // so a piece lost or put in the wrong place would show in the comparison.
    for (int i = 0; i < 200000; ++i)
        bytes.append(char((i * 131) >> 3));
    // The loop below writes 1000, 70000, 1000, 70000, 1000 and finally the 57000 bytes left. A
    // segment's length is a 16-bit number, at most 65535, so the writer has to split the large
    // pieces itself.
    TIBBlobWriter writer(&db_.database(), &tr_);
    // Pieces smaller and larger than the engine's segment.
    for (qsizetype pos = 0, piece = 1000; pos < bytes.size(); pos += piece, piece = piece == 1000 ? 70000 : 1000)
        ASSERT_EQ(writer.write(bytes.constData() + pos, std::min(piece, bytes.size() - pos)),
                  std::min(piece, bytes.size() - pos));
    EXPECT_TRUE(writer.Id().isEmpty());   // not ended yet
    // Closing ends the blob, and only then is there an 8-byte id to bind.
    writer.close();
    ASSERT_EQ(writer.Id().size(), 8);
    sql_.SetSQLText(QStringLiteral("INSERT INTO T (ID, BIN) VALUES (1, :BIN)"));
    // Binds the finished blob by its id, so the insert stores it without sending the bytes again.
    // Both happen in the same transaction.
    sql_.ParamByName(QStringLiteral("BIN")).SetAsBlobId(writer.Id());
    sql_.ExecQuery();

    run(QStringLiteral("SELECT BIN, VC FROM T WHERE ID = 1"));
    EXPECT_EQ(sql_.FieldByName(QStringLiteral("BIN")).AsBytes(), bytes);
    // Taken before the statement closes; the reader below opens the blob by this id with no row
    // open.
    const QByteArray id = sql_.FieldByName(QStringLiteral("BIN")).BlobId();
    // Only a blob column has an id; asking a VARCHAR for one raises.
    EXPECT_THROW(sql_.FieldByName(QStringLiteral("VC")).BlobId(), Exception);
    sql_.Close();
    TIBBlobReader reader(&db_.database(), &tr_, id);
    EXPECT_EQ(reader.size(), bytes.size());
    QByteArray read;
    char piece[5000];
    // Reads until nothing more comes, 40 pieces of 5000 bytes. An error also ends the loop and
    // would show as a shorter result.
    for (qint64 got; (got = reader.read(piece, sizeof piece)) > 0;)
        read.append(piece, got);
    EXPECT_EQ(read, bytes);
    // Back to the start and forward again, as a reader that looks at a header does.
    ASSERT_TRUE(reader.seek(0));
    EXPECT_EQ(reader.read(10), bytes.left(10));
    // From 150000 to the end 50000 bytes remain.
    ASSERT_TRUE(reader.seek(150000));
    EXPECT_EQ(reader.readAll(), bytes.mid(150000));
}

TEST_F(IBSQLTest, EveryBoundTypeReadsBackUnchanged)
{
    // 70000 bytes don't fit into one blob segment, and zero bytes occur throughout, so neither a
    // single-segment write nor text handling would bring them back whole.
    QByteArray binary;
    for (int i = 0; i < 70000; ++i)
        binary.append(char(i * 7));
    // The length is given because the data begins with a zero byte, at which a plain C string
    // would end.
    const QByteArray octets("\x00\x01\xFFzz\x80", 6);
    const QString longText = kCyrillic.repeated(500);
    const TDateTime day = 46000;           // 09.12.2025
    // Half a day is noon, and a second is 1/86400 of a day. Such a fraction isn't exact in binary,
    // so the value is compared with a tolerance when read back.
    const TDateTime time = 0.5 + 1.0 / 86400 * 1.25; // 12:00:01.25
    // Three quarters of a day, 18:00, is exact in binary and can be compared for equality.
    const TDateTime stamp = 46000.75;

    // The parameters exist as soon as the text is set.
    sql_.SetSQLText(QStringLiteral("INSERT INTO T (ID, SI, BI, DBL, NUM, DCM, D, TM, TS, VC, CH, OCT, TXT, BIN, FLAG) "
                                   "VALUES (:ID, :SI, :BI, :DBL, :NUM, :DCM, :D, :TM, :TS, :VC, :CH, :OCT, :TXT, :BIN, :FLAG)"));
    sql_.ParamByName(QStringLiteral("ID")).SetAsInteger(1);
    // The lowest value a SMALLINT can hold.
    sql_.ParamByName(QStringLiteral("SI")).SetAsInteger(-32768);
    sql_.ParamByName(QStringLiteral("BI")).SetAsInt64(INT64_C(-9000000000000000000));
    sql_.ParamByName(QStringLiteral("DBL")).SetAsFloat(3.5e-300);
    // A whole number and its count of decimals: -1234567 with 2 is -12345.67, without passing
    // through floating point.
    sql_.ParamByName(QStringLiteral("NUM")).SetAsNumeric(-1234567, 2);
    // 123456789 scaled is 12345.6789, which uses all four decimals of the column.
    sql_.ParamByName(QStringLiteral("DCM")).SetAsCurrency(Currency::FromScaled(123456789));
    sql_.ParamByName(QStringLiteral("D")).SetAsDate(day);
    sql_.ParamByName(QStringLiteral("TM")).SetAsTime(time);
    sql_.ParamByName(QStringLiteral("TS")).SetAsDateTime(stamp);
    sql_.ParamByName(QStringLiteral("VC")).SetAsString(kCyrillic);
    sql_.ParamByName(QStringLiteral("CH")).SetAsString(QStringLiteral("ab"));
    sql_.ParamByName(QStringLiteral("OCT")).SetAsBytes(octets);
    sql_.ParamByName(QStringLiteral("TXT")).SetAsString(longText);
    sql_.ParamByName(QStringLiteral("BIN")).SetAsBytes(binary);
    sql_.ParamByName(QStringLiteral("FLAG")).SetAsBoolean(true);
    sql_.ExecQuery();
    EXPECT_EQ(sql_.RowsAffected(), 1);

    // The second row uses the same prepared text: a new ID, and each other parameter cleared so
    // that its column gets NULL.
    sql_.ParamByName(QStringLiteral("ID")).SetAsInteger(2);
    for (const char* name : {"SI", "BI", "DBL", "NUM", "DCM", "D", "TM", "TS", "VC", "CH", "OCT", "TXT", "BIN", "FLAG"})
        sql_.ParamByName(QString::fromLatin1(name)).Clear();
    sql_.ExecQuery();

    run(QStringLiteral("SELECT * FROM T ORDER BY ID"));
    ASSERT_FALSE(sql_.Eof());
    EXPECT_EQ(sql_.FieldByName(QStringLiteral("si")).AsInteger(), -32768);
    EXPECT_EQ(sql_.FieldByName(QStringLiteral("BI")).AsInt64(), INT64_C(-9000000000000000000));
    EXPECT_EQ(sql_.FieldByName(QStringLiteral("DBL")).AsFloat(), 3.5e-300);
    TField& num = sql_.FieldByName(QStringLiteral("NUM"));
    // The scale is the engine's power of ten, hence negative: two decimals are -2.
    EXPECT_EQ(num.Scale(), -2);
    EXPECT_EQ(num.AsString(), QStringLiteral("-12345,67"));
    // As a Variant the number becomes Currency with four decimals: -12345.67 * 10000 = -123456700.
    EXPECT_EQ(num.Value(), Variant(Currency::FromScaled(-123456700)));
    EXPECT_DOUBLE_EQ(num.AsFloat(), -12345.67);
    EXPECT_EQ(num.AsCurrency(), Currency::FromScaled(-123456700));
    // Reading as an integer rounds and doesn't cut off: -12345.67 gives -12346.
    EXPECT_EQ(num.AsInt64(), -12346);
    EXPECT_EQ(sql_.FieldByName(QStringLiteral("DCM")).AsCurrency(), Currency::FromScaled(123456789));
    EXPECT_EQ(sql_.FieldByName(QStringLiteral("D")).AsDateTime(), day);
    EXPECT_NEAR(sql_.FieldByName(QStringLiteral("TM")).AsDateTime(), time, 1e-9);
    EXPECT_EQ(sql_.FieldByName(QStringLiteral("TS")).AsDateTime(), stamp);
    EXPECT_EQ(sql_.FieldByName(QStringLiteral("TS")).AsString(), QStringLiteral("09.12.2025 18:00:00"));
    EXPECT_EQ(sql_.FieldByName(QStringLiteral("VC")).AsString(), kCyrillic);
    // CHAR(5) comes back padded with blanks to its full width; the text isn't trimmed.
    EXPECT_EQ(sql_.FieldByName(QStringLiteral("CH")).AsString(), QStringLiteral("ab   "));
    EXPECT_EQ(sql_.FieldByName(QStringLiteral("OCT")).AsBytes(), octets);
    EXPECT_EQ(sql_.FieldByName(QStringLiteral("TXT")).AsString(), longText);
    EXPECT_EQ(sql_.FieldByName(QStringLiteral("BIN")).AsBytes(), binary);
    EXPECT_EQ(sql_.FieldByName(QStringLiteral("FLAG")).AsInteger(), 1);
    EXPECT_EQ(sql_.FieldByName(QStringLiteral("VC")).Value(), Variant(kCyrillic));
    EXPECT_EQ(sql_.FieldByName(QStringLiteral("BI")).Value().VarType(), varInt64);
    EXPECT_EQ(sql_.FieldByName(QStringLiteral("ID")).Value().VarType(), varInteger);
    EXPECT_EQ(sql_.FieldByName(QStringLiteral("TS")).Value().VarType(), varDate);
    EXPECT_EQ(sql_.FieldByName(QStringLiteral("BIN")).Value().ToBytes(), binary);
    EXPECT_TRUE(sql_.FieldByName(QStringLiteral("FLAG")).AsBoolean());

    ASSERT_TRUE(sql_.Next());
    // Begins at 1 because field 0 is the ID, the one column with a value in the second row. NULL
    // reads as empty text, so IsNull is what tells it from an empty string.
    for (int i = 1; i < sql_.FieldCount(); ++i) {
        EXPECT_TRUE(sql_.Fields(i).IsNull()) << sql_.Fields(i).FieldName().toStdString();
        EXPECT_EQ(sql_.Fields(i).AsString(), QString());
        EXPECT_TRUE(sql_.Fields(i).Value().IsNull());
    }
    EXPECT_FALSE(sql_.Next());
    EXPECT_TRUE(sql_.Eof());
}

TEST_F(IBSQLTest, DescribesColumns)
{
    // The table is empty, yet the columns are described: the description comes from the statement
    // and not from a row.
    run(QStringLiteral("SELECT ID, VC AS NAME, OCT, NUM, CH, ID + 1 AS NEXT_ID FROM T"));
    EXPECT_TRUE(sql_.Eof());
    ASSERT_EQ(sql_.FieldCount(), 6);
    const TField& id = sql_.Fields(0);
    EXPECT_FALSE(id.IsNullable());
    EXPECT_EQ(id.RelationName(), QStringLiteral("T"));
    const TField& name = sql_.FieldByName(QStringLiteral("NAME"));
    // The field is found by its alias, while SQLName still gives the column behind it.
    EXPECT_EQ(name.SQLName(), QStringLiteral("VC"));
    EXPECT_TRUE(name.IsNullable());
    // Size is in bytes, with 4 reserved for a character of UTF-8; OCT takes one byte for each of
    // its 16.
    EXPECT_EQ(name.Size(), 400u);   // 100 characters of UTF-8
    EXPECT_EQ(sql_.FieldByName(QStringLiteral("OCT")).Size(), 16u);
    EXPECT_EQ(sql_.FieldByName(QStringLiteral("NUM")).Scale(), -2);
    // A computed column belongs to no table, so its relation name is empty.
    EXPECT_EQ(sql_.FieldByName(QStringLiteral("NEXT_ID")).RelationName(), QString());
    EXPECT_EQ(sql_.FindField(QStringLiteral("MISSING")), nullptr);
    // The two lookups differ on an unknown name: FindField gives null, FieldByName raises.
    EXPECT_THROW(sql_.FieldByName(QStringLiteral("MISSING")), EIBError);
}

TEST_F(IBSQLTest, RepeatedNameIsOneParameterAndMissingNameRaises)
{
    // The colons in these two texts stand inside quotes, so nothing has to be bound.
    run(QStringLiteral("INSERT INTO T (ID, VC) VALUES (1, 'a:b')"));
    run(QStringLiteral("INSERT INTO T (ID, VC) VALUES (2, ':X')"));
    // Quoted :X and the commented :Y and :Z are not parameters; :X and :x are one, so a single
    // binding below fills both places.
    sql_.SetSQLText(QStringLiteral("SELECT ID, ':X' AS Q FROM T /* :Y */ WHERE ID = :X OR ID + 0 = :x -- :Z"));
    EXPECT_EQ(sql_.ParamCount(), 1);
    EXPECT_THROW(sql_.ParamByName(QStringLiteral("Y")), EIBError);
    EXPECT_THROW(sql_.ParamByName(QStringLiteral("Z")), EIBError);
    sql_.ParamByName(QStringLiteral("X")).SetAsInteger(2);
    sql_.ExecQuery();
    ASSERT_FALSE(sql_.Eof());
    EXPECT_EQ(sql_.FieldByName(QStringLiteral("ID")).AsInteger(), 2);
    EXPECT_EQ(sql_.FieldByName(QStringLiteral("Q")).AsString(), QStringLiteral(":X"));
    EXPECT_FALSE(sql_.Next());

    // A new text keeps the values of the names it shares with the old one.
    sql_.SetSQLText(QStringLiteral("SELECT COUNT(*) FROM T WHERE ID <= :X"));
    // X isn't bound again: it is still 2 from the statement before, and IDs 1 and 2 satisfy the
    // condition.
    sql_.ExecQuery();
    EXPECT_EQ(sql_.Fields(0).AsInteger(), 2);
}

TEST_F(IBSQLTest, ValuesConvertToTheDescribedType)
{
    // Text to numbers and dates, numbers to text, a boolean to a number: the engine converts.
    sql_.SetSQLText(QStringLiteral("INSERT INTO T (ID, NUM, VC, D, SI) VALUES (:ID, :NUM, :VC, :D, :SI)"));
    sql_.ParamByName(QStringLiteral("ID")).SetAsString(QStringLiteral("7"));
    // The text has a decimal point and three decimals; the column keeps two, so 12.345 is stored
    // as 12.35 and reads back as 12,35.
    sql_.ParamByName(QStringLiteral("NUM")).SetAsString(QStringLiteral("12.345"));
    sql_.ParamByName(QStringLiteral("VC")).SetAsFloat(2.5);
    // The column is a DATE, so the .9 of the day is dropped and 46000 remains.
    sql_.ParamByName(QStringLiteral("D")).SetAsDateTime(46000.9);
    sql_.ParamByName(QStringLiteral("SI")).SetValue(Variant(false));
    sql_.ExecQuery();
    // Starts a second row from the same statement. D and SI aren't bound again and keep the values
    // of the first run.
    sql_.ParamByName(QStringLiteral("ID")).SetValue(Variant(8));
    sql_.ParamByName(QStringLiteral("NUM")).SetValue(Variant(Currency::FromScaled(15)));
    sql_.ParamByName(QStringLiteral("VC")).SetValue(Variant());
    sql_.ExecQuery();
    run(QStringLiteral("SELECT NUM, VC, D, SI FROM T WHERE ID = 7"));
    EXPECT_EQ(sql_.Fields(0).AsString(), QStringLiteral("12,35"));
    EXPECT_EQ(sql_.Fields(1).AsFloat(), 2.5);
    EXPECT_EQ(sql_.Fields(2).AsDateTime(), 46000);
    EXPECT_EQ(sql_.Fields(3).AsInteger(), 0);
    // The column holds the number 2.5 as text, which is no date, so reading it as one raises.
    EXPECT_THROW(sql_.Fields(1).AsDateTime(), EIBError);
    // A parameter whose type only its value tells (":X IS NULL").
    sql_.SetSQLText(QStringLiteral("SELECT COUNT(*) FROM T WHERE :X IS NULL OR ID = :X"));
    // X has not been set and goes as NULL, so the first condition holds for both rows. With 8
    // bound, only the row with that ID is left.
    sql_.ExecQuery();
    EXPECT_EQ(sql_.Fields(0).AsInteger(), 2);
    sql_.ParamByName(QStringLiteral("X")).SetAsInteger(8);
    sql_.ExecQuery();
    EXPECT_EQ(sql_.Fields(0).AsInteger(), 1);
    run(QStringLiteral("SELECT NUM, VC FROM T WHERE ID = 8"));
    EXPECT_EQ(sql_.Fields(0).AsString(), QStringLiteral("0")) << "0.0015 rounds to 0.00";
    EXPECT_TRUE(sql_.Fields(1).IsNull());
}

TEST_F(IBSQLTest, SelectableAndExecutableProcedures)
{
    db_.execute(QStringLiteral("CREATE PROCEDURE RANGE_OF (N INTEGER) RETURNS (I INTEGER, NAME VARCHAR(20)) AS "
                               "BEGIN I = 1; WHILE (I <= :N) DO BEGIN NAME = 'р' || I; SUSPEND; I = I + 1; END END"));
    db_.execute(QStringLiteral("CREATE PROCEDURE ADD_ONE (A INTEGER) RETURNS (B INTEGER) AS BEGIN B = A + 1; END"));
    // The procedures were created outside this transaction, so it is ended and a new one started
    // before they are used.
    tr_.Commit();
    tr_.StartTransaction();
    sql_.SetSQLText(QStringLiteral("SELECT I, NAME FROM RANGE_OF(:N)"));
    sql_.ParamByName(QStringLiteral("N")).SetAsInteger(3);
    sql_.ExecQuery();
    QStringList names;
    // Executing has already placed the statement on the first row, so the loop reads before it
    // calls Next.
    for (; !sql_.Eof(); sql_.Next())
        names.append(sql_.FieldByName(QStringLiteral("NAME")).AsString());
    EXPECT_EQ(names, (QStringList{QString::fromUtf8("р1"), QString::fromUtf8("р2"), QString::fromUtf8("р3")}));

    sql_.SetSQLText(QStringLiteral("EXECUTE PROCEDURE ADD_ONE(:A)"));
    sql_.ParamByName(QStringLiteral("A")).SetAsInteger(41);
    sql_.ExecQuery();
    // The output values of an executed procedure are read like a row: there is one, and its fields
    // carry the output names.
    ASSERT_FALSE(sql_.Eof());
    EXPECT_EQ(sql_.FieldByName(QStringLiteral("B")).AsInteger(), 42);
}

TEST_F(IBSQLTest, SavepointRollbackUndoesOnlyTheNestedChange)
{
    run(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
    run(QStringLiteral("SAVEPOINT PrerecordState"));
    run(QStringLiteral("INSERT INTO T (ID) VALUES (2)"));
    run(QStringLiteral("UPDATE T SET VC = 'x' WHERE ID = 1"));
    EXPECT_EQ(sql_.RowsAffected(), 1);
    // Takes back both the insert of ID 2 and the update of ID 1; the row inserted before the
    // savepoint stays.
    run(QStringLiteral("ROLLBACK TO PrerecordState"));
    run(QStringLiteral("SAVEPOINT S2"));
    run(QStringLiteral("INSERT INTO T (ID) VALUES (3)"));
    // Releasing a savepoint gives up the mark and keeps the work done since, so ID 3 remains.
    run(QStringLiteral("RELEASE SAVEPOINT S2"));
    run(QStringLiteral("SELECT LIST(ID || COALESCE(VC, '-')) FROM T"));
    // The dash stands for a NULL VC: had the update survived, the list would have 1x, and had the
    // insert survived, a 2.
    EXPECT_EQ(sql_.Fields(0).AsString(), QStringLiteral("1-,3-"));
}

TEST_F(IBSQLTest, FailuresAreEIBError)
{
    // Setting a text with an unknown column doesn't raise by itself; the error comes when the
    // statement is executed, which is why only that call is in the try block.
    sql_.SetSQLText(QStringLiteral("SELECT NOPE FROM T"));
    try {
        sql_.ExecQuery();
        FAIL();
    } catch (const EIBError& e) {
        EXPECT_EQ(e.SQLCode(), -206);
        EXPECT_EQ(e.IBErrorCode(), 335544569);
        EXPECT_TRUE(e.Message().contains(QStringLiteral("NOPE"))) << e.Message().toStdString();
        // The message has more than one line, with the unknown name somewhere in it.
        EXPECT_TRUE(e.Message().contains(QLatin1Char('\n')));
    }
    // An inactive transaction is refused before anything reaches the engine.
    tr_.Commit();
    sql_.SetSQLText(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
    EXPECT_THROW(sql_.ExecQuery(), EIBError);
    // This one has neither a database nor a transaction, and executing it gives the same kind of
    // error.
    TIBSQL orphan;
    orphan.SetSQLText(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
    EXPECT_THROW(orphan.ExecQuery(), EIBError);
}

TEST_F(IBSQLTest, KeptStatementsServeOneUserAtATimeAndEndWithTheConnection)
{
    run(QStringLiteral("INSERT INTO T (ID, VC) SELECT 1, 'a' FROM RDB$DATABASE UNION ALL SELECT 2, 'b' FROM "
                       "RDB$DATABASE UNION ALL SELECT 3, 'c' FROM RDB$DATABASE"));
    const QString text = QStringLiteral("SELECT VC FROM T WHERE ID >= :FROM_ID ORDER BY ID");
    // Makes a separate user of the same text. Destroying the returned object gives its statement
    // back to the connection, where a later user of the text can take it up.
    const auto kept = [&] {
        auto s = std::make_unique<TIBSQL>(&db_.database(), &tr_);
        s->SetKeepPrepared(true);
        s->SetSQLText(text);
        return s;
    };
    // Runs a statement from its first row to the end and closes the cursor, so the same object
    // could be executed again.
    const auto rows = [](TIBSQL& s, int from) {
        s.ParamByName(QStringLiteral("FROM_ID")).SetAsInteger(from);
        s.ExecQuery();
        QStringList texts;
        for (; !s.Eof(); s.Next())
            texts << s.Fields(0).AsString();
        s.Close();
        return texts;
    };

    // Two users of one text at once each have a statement of their own: their cursors run apart.
    auto first = kept();
    first->ParamByName(QStringLiteral("FROM_ID")).SetAsInteger(1);
    // Leaves a cursor open on 'a' while two more users of the text come and go.
    first->ExecQuery();
    auto second = kept();
    EXPECT_EQ(rows(*second, 3), QStringList{QStringLiteral("c")});
    // With the second user gone its statement is free for the third, whereas the first one's is
    // still in use.
    second.reset();
    auto third = kept();
    EXPECT_EQ(rows(*third, 2), (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
    // The other users ran with other values, yet this cursor still stands on its own row and goes
    // on to 'b'.
    EXPECT_EQ(first->Fields(0).AsString(), QStringLiteral("a"));
    ASSERT_TRUE(first->Next());
    EXPECT_EQ(first->Fields(0).AsString(), QStringLiteral("b"));
    first.reset();
    third.reset();

    // The same statement under other parameter names is the same text for the engine.
    TIBSQL renamed(&db_.database(), &tr_);
    renamed.SetKeepPrepared(true);
    // Both :FROM_ID and :LOWEST reach the engine as a question mark. A kept statement may thus
    // come back under a new name, and the value must follow the new one.
    renamed.SetSQLText(QStringLiteral("SELECT VC FROM T WHERE ID >= :LOWEST ORDER BY ID"));
    renamed.ParamByName(QStringLiteral("LOWEST")).SetAsInteger(3);
    renamed.ExecQuery();
    EXPECT_EQ(renamed.Fields(0).AsString(), QStringLiteral("c"));
    // Gives the statement back before the connection closes, though the object itself lives to the
    // end of the test.
    renamed.FreeHandle();

    // Kept statements end with the connection: a new one prepares its own.
    tr_.Commit();
    // The transaction is committed before its connection closes and started anew once it is open
    // again.
    db_.database().Close();
    db_.database().Open();
    tr_.StartTransaction();
    auto after = kept();
    EXPECT_EQ(rows(*after, 1), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

// An administrator's maintenance switches an index off and on again while a clerk's statement
// lies kept by the connection: the engine refuses the old plan, and the statement is prepared
// again without the caller seeing it.
TEST_F(IBSQLTest, KeptStatementOutlivesAnIndexMadeInactiveAndActiveAgain)
{
    run(QStringLiteral("CREATE INDEX IX_T_VC ON T (VC)"));
    // The index takes effect with the commit, so it exists when the rows go in and when the search
    // is first prepared.
    tr_.Commit();
    tr_.StartTransaction();
    run(QStringLiteral("INSERT INTO T (ID, VC) SELECT 1, 'a' FROM RDB$DATABASE UNION ALL SELECT 2, 'b' FROM "
                       "RDB$DATABASE"));
    tr_.Commit();
    // Each search is a complete transaction with a statement object of its own; what passes from
    // one search to the next is the statement the connection keeps. A result of 0 means that no
    // row was found, as the IDs begin at 1.
    const auto find = [&](const QString& value) {
        tr_.StartTransaction();
        TIBSQL s(&db_.database(), &tr_);
        s.SetKeepPrepared(true);
        s.SetSQLText(QStringLiteral("SELECT ID FROM T WHERE VC = :V"));
        s.ParamByName(QStringLiteral("V")).SetAsString(value);
        s.ExecQuery();
        const int id = s.Eof() ? 0 : s.Fields(0).AsInteger();
        // The handle goes back to the connection while the transaction is still active, so no
        // cursor is open on the table at the commit.
        s.FreeHandle();
        tr_.Commit();
        return id;
    };
    // Switches the index in a transaction of its own. The commit puts the change into force, so
    // the search that follows meets the new state.
    const auto alter = [&](const char* state) {
        tr_.StartTransaction();
        run(QStringLiteral("ALTER INDEX IX_T_VC ") + QLatin1String(state));
        tr_.Commit();
    };
    // Prepares the text for the first time and leaves it with the connection, with the index still
    // active.
    ASSERT_EQ(find(QStringLiteral("b")), 2);
    alter("INACTIVE");
    EXPECT_EQ(find(QStringLiteral("b")), 2) << "kept with the index, run without it";
    EXPECT_EQ(find(QStringLiteral("a")), 1);
    alter("ACTIVE");
    EXPECT_EQ(find(QStringLiteral("a")), 1) << "kept without the index, run with it";
}

}
