/*
 * Checks the shell helpers for fixed public holidays, for the names and descriptions taken from
 * foreign-key errors, and for the zoom of rich-text editors. The name parsers run on plain
 * strings, while the description lookup runs against a temporary database in which one table is
 * described and another is not, so both a description and a bare name come back. A failure inside
 * that lookup is watched through the global DatabaseErrorHandler, which has to be cleared again
 * before the locals it captures go out of scope.
 */
#include "shell/Commonutils.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "platform/IBError.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

#include <QTextEdit>

#include <vector>

namespace {

TEST(CommonutilsTest, PublicHolidaysAnyYearAnyTime)
{
    // Each pair is day, then month, which is why h[1] is passed as the month: {28, 6} becomes
    // EncodeDate(year, 6, 28).
    const int holidays[][2] = {{1, 1}, {7, 1}, {8, 3}, {1, 5}, {2, 5}, {9, 5}, {28, 6}, {24, 8}};
    for (const auto& h : holidays)
        for (const int year : {1999, 2024, 2026}) {
            EXPECT_TRUE(IsPublicHoliday(EncodeDate(year, h[1], h[0])));
            // One second before midnight still belongs to the holiday, so the time part must not
            // enter the comparison.
            EXPECT_TRUE(IsPublicHoliday(EncodeDate(year, h[1], h[0]) + EncodeTime(23, 59, 59, 0)));
        }
    // 3 May follows the listed 2 May and 31 December precedes 1 January: a neighbour of a holiday
    // is an ordinary day.
    EXPECT_FALSE(IsPublicHoliday(EncodeDate(2026, 5, 3)));
    EXPECT_FALSE(IsPublicHoliday(EncodeDate(2026, 12, 31)));
}

TEST(CommonutilsTest, ForeignKeyNamesFromTheMessage)
{
    struct Case {
        QString message;
        QString constraint;
        QString table;
    };
    // An empty expected name means that nothing was found. The two names are found independently:
    // with the table's quote left open the constraint "FK" is still returned.
    const Case cases[] = {
        {"violation of FOREIGN KEY constraint \"FK_C_P\" on table \"C\"\n"
         "-Foreign key references are present for the record\n-Problematic key value is (\"ID\" = 1)",
         "FK_C_P", "C"},
        {"violation of FOREIGN KEY constraint \"FK_C_P\" on table \"C\"", "FK_C_P", "C"},
        {"violation of foreign key constraint \"fk_x\" on table \"t\"", "fk_x", "t"},
        // Upper-casing "ß" gives two letters: positions of an upper-cased copy would be off.
        {"Straße ßß: violation of FOREIGN KEY constraint \"FK_A\" on table \"ДОВІДНИК\"\n-more",
         "FK_A", "ДОВІДНИК"},
        {"violation of FOREIGN KEY constraint \"FK_NO_END", "", ""},
        {"lock conflict on no wait transaction", "", ""},
        {"violation of FOREIGN KEY constraint \"FK\" on table \"UNCLOSED", "FK", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ForeignKeyConstraintName(c.message), c.constraint) << c.message.toStdString();
        EXPECT_EQ(ForeignKeyTableName(c.message), c.table) << c.message.toStdString();
    }
}

// Parent P, child C and the view of table descriptions, which describes P only.
class ForeignKeyDescriptionTest : public ::testing::Test {
protected:
    // P has two rows in PHIS_OBJECTS: the one with a NULL part describes the table, the one with
    // 'ID' its column. A lookup that ignored the part name could return the column's text. The row
    // of P goes in before the row of C, which refers to it.
    testsupport::TempDatabase db{{
        "CREATE TABLE P (ID INTEGER NOT NULL PRIMARY KEY)",
        "CREATE TABLE C (ID INTEGER NOT NULL PRIMARY KEY, P_ID INTEGER, "
        "CONSTRAINT FK_C_P FOREIGN KEY (P_ID) REFERENCES P (ID))",
        "CREATE TABLE PHIS_OBJECTS (NAME VARCHAR(63), PART_NAME VARCHAR(63), DESCRIPTION VARCHAR(100))",
        "CREATE VIEW SYS_PHISICAL_OBJECTS_VIEW (PHIS_OBJECT_NAME, PHIS_OBJECT_PART_NAME, "
        "PHIS_OBJECT_DESCRIPTION) AS SELECT NAME, PART_NAME, DESCRIPTION FROM PHIS_OBJECTS",
        "INSERT INTO PHIS_OBJECTS VALUES ('P', NULL, 'Батьківська таблиця')",
        "INSERT INTO PHIS_OBJECTS VALUES ('P', 'ID', 'Код')",
        "INSERT INTO P VALUES (1)",
        "INSERT INTO C VALUES (1, 1)",
    }};
};

TEST_F(ForeignKeyDescriptionTest, DescriptionOrTheNameItself)
{
    // The engine's own message on deleting a parent that has children names the child table,
    // which the view does not describe.
    EIBError violation(0, 0, "");
    try {
        db.execute("DELETE FROM P WHERE ID = 1");
        FAIL() << "the delete should violate FK_C_P";
    } catch (const EIBError& e) {
        // Copied out because e ends with the handler, while the lookup below still needs the
        // error.
        violation = e;
    }
    ASSERT_EQ(violation.IBErrorCode(), ibx::gdsForeignKey);
    QString description = "unchanged";
    GetForeignKeyTableDescription(&db.database(), violation, description);
    EXPECT_EQ(description, "C");

    // FK_X does not exist in the database, so the description can come only through the table
    // name, written "p" here but stored as 'P'.
    const EIBError childOfP(-530, ibx::gdsForeignKey,
                            "violation of FOREIGN KEY constraint \"FK_X\" on table \"p\"\n-x");
    GetForeignKeyTableDescription(&db.database(), childOfP, description);
    EXPECT_EQ(description, "Батьківська таблиця") << "looked up in upper case";

    // A lock conflict goes by the constraint to the table it refers to.
    const EIBError lock(-901, ibx::gdsLockConflict,
                        "lock conflict on no wait transaction\n"
                        "-violation of FOREIGN KEY constraint \"fk_c_p\" on table \"C\"");
    GetForeignKeyTableDescription(&db.database(), lock, description);
    EXPECT_EQ(description, "Батьківська таблиця");

    // With no such constraint to follow, the constraint's own name is the answer, not the table
    // "C" of the same message.
    const EIBError unknown(-901, ibx::gdsLockConflict,
                           "violation of FOREIGN KEY constraint \"FK_NONE\" on table \"C\"");
    GetForeignKeyTableDescription(&db.database(), unknown, description);
    EXPECT_EQ(description, "FK_NONE");

    // Two errors that must leave the output alone: another error code, although its text names a
    // table, and a lock conflict whose text has no constraint.
    description = "unchanged";
    GetForeignKeyTableDescription(&db.database(), EIBError(-551, ibx::gdsNoPrivilege, "on table \"C\""),
                                  description);
    EXPECT_EQ(description, "unchanged");
    GetForeignKeyTableDescription(&db.database(), EIBError(-901, ibx::gdsLockConflict, "no marker"),
                                  description);
    EXPECT_EQ(description, "unchanged");
}

TEST(CommonutilsTest, ReadingErrorGoesToTheApplicationHandler)
{
    testsupport::TempDatabase db;   // without the view of descriptions
    struct Call {
        int sqlCode;
        int callerCode;
        bool raiseProc;
        bool show;
    };
    std::vector<Call> calls;
    // The lambda holds calls by reference, so the global handler is reset right after the lookup,
    // before calls is destroyed.
    DatabaseErrorHandler = [&](const EIBError& e, std::int32_t code, QObject*,
                               const TDatabaseErrorRaiseProc& raise, bool show) {
        calls.push_back({e.SQLCode(), code, bool(raise), show});
        return false;
    };
    QString description;
    GetForeignKeyTableDescription(
        &db.database(), EIBError(-530, ibx::gdsForeignKey, "on table \"CHILD\"\n-x"), description);
    DatabaseErrorHandler = nullptr;
    EXPECT_EQ(description, "CHILD") << "what was found before the error";
    ASSERT_EQ(calls.size(), 1u);
    // The query on the absent view fails with an SQL code of its own, and is passed on with caller
    // code 0, no raise procedure and no wish to show it.
    EXPECT_NE(calls[0].sqlCode, 0);
    EXPECT_EQ(calls[0].callerCode, 0);
    EXPECT_FALSE(calls[0].raiseProc);
    EXPECT_FALSE(calls[0].show);
}

TEST(CommonutilsTest, RichEditZoomOnDenseScreensOnly)
{
    QTextEdit edit;
    QFont font = edit.font();
    font.setPointSizeF(9.6);
    edit.setFont(font);
    EXPECT_TRUE(AdjustRichEditZoom(&edit, 96, 96, 85, 100));
    // 112 against 96 is denser, yet still leaves the font at 9.6 points.
    EXPECT_TRUE(AdjustRichEditZoom(&edit, 112, 96, 85, 100));
    EXPECT_DOUBLE_EQ(edit.font().pointSizeF(), 9.6);
    // 122 agrees with 144 * 85 / 100 = 122.4 as a whole number, giving 9.6 * 122 / 96 = 12.2
    // points. The second pass must give 12.2 again; scaling the already scaled font would give
    // about 15.5.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(AdjustRichEditZoom(&edit, 144, 96, 85, 100));
        EXPECT_NEAR(edit.font().pointSizeF(), 9.6 * 122 / 96, 0.01) << "a ratio, not a step";
    }
}

}
