// What the statistical reports rely on in the schema: the header written through its procedure
// (insert through SELECT, the final write through EXECUTE with its ninth input), the parameter
// rows of a string, the copy of the values kept and put back in one transaction, the findings
// of the values' test, the cascades, the two unique keys between two connections, the table
// checks, the refusals of users without rights, and the period named in the log.
#include "SchemaFixture.h"

#include "platform/IBError.h"

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// A null first input asks for a new report, and the SELECT form answers its id. Only eight inputs
// are given, so the ninth keeps its default. Department, year and period are the same in every
// call of a test, so two reports of one organisation collide on the unique key.
const QString kInsertReport = QStringLiteral(
    "SELECT REGISTRED_STAT_REPORT_ID FROM STAT$INSREGISTREDSTATREPORT(NULL,:DEPID,:ORG,'2027-04-02',2027,12,100,:NOTE)");
// The inputs are the report, the flag for organisations that are not identified, the organisation,
// its category and the number of organisations the string stands for.
const QString kInsertString = QStringLiteral(
    "SELECT STAT_REPORT_STRING_ID FROM STAT$INSREGISTREDSTATREPORTSTR(:R,:N,:O,:C,:K)");

// One of the three codes is enough. An error with none of them gives false, so the tests that
// expect a duplicate also fail when the write was refused for some other reason.
bool IsUniqueViolation(const EIBError& e)
{
    return e.HasGdsCode(335544665) || e.HasGdsCode(335544349) || e.HasGdsCode(335544345);
}

// Each test starts with a department, a category and one organisation, stored in the fixture's
// open transaction. Other connections see them only after a test commits tr_, and such a test has
// to clean up for itself.
class StatReportsSchema : public SchemaFixture {
protected:
    // The base set-up comes first because it provides tr_. Full rights are held until the end of
    // this method, for the handbook rows; the tests then run without them unless they ask again.
    // The category has to exist before the organisation, which refers to it.
    void SetUp() override
    {
        SchemaFixture::SetUp();
        FullRights rights(*tr_);
        department_ = Scalar(*tr_, QStringLiteral("INSERT INTO DEPARTMENT_INFO (DEP_FULL_NAME, DEP_SHORT_NAME) "
                                                  "VALUES ('Відділ звернень', 'ВЗ') RETURNING DEPARTMENT_INFO_ID"))
                          .toInt();
        category_ = Scalar(*tr_, QStringLiteral("INSERT INTO DEPARTMENT_CATEGORIES (DEP_CATEGORY_NAME) VALUES ('Школи') "
                                                "RETURNING DEP_CATEGORY_ID"))
                        .toInt();
        org_ = organisation(QStringLiteral("Школа №1"));
    }

    int organisation(const QString& name)
    {
        return Scalar(*tr_, QStringLiteral("INSERT INTO ACCOUNTABLE_ORGANIZATIONS (CATEGORY_ID, DEP_IDENT_CODE, "
                                           "ACCOUNTABLE_ORG_NAME, DEP_CATEGORY_ID) VALUES (3, '0101', :N, :C) "
                                           "RETURNING ACCOUNTABLE_ORGANIZATION_ID"),
                      {name, category_})
            .toInt();
    }
    // Takes the transaction as an argument so that a second connection can try the same report.
    // The note of two blanks is deliberate: it must be stored as null.
    int report(TIBTransaction& tr, int org) { return Scalar(tr, kInsertReport, {department_, org, QStringLiteral("  ")}).toInt(); }
    // An organisation of 0 means "not identified": string(id, 0, 4) sends flag 1, a null
    // organisation and the count 4, while string(id, org_) sends flag 0, the organisation and 1.
    // It writes through tr_ only, so a second connection has to use kInsertString directly.
    int string(int reportId, int org, int count = 1)
    {
        return Scalar(*tr_, kInsertString, {reportId, org ? 0 : 1, org ? QVariant(org) : QVariant(), category_, count}).toInt();
    }
    // Counts the value rows of a string. The condition is pasted into the SQL text as it stands,
    // so it must be a complete expression; the default is true for each row.
    int values(int stringId, const QString& where = QStringLiteral("1=1"))
    {
        return Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM REGISTRED_STAT_REPORT_DATA WHERE STAT_REPORT_STRING_ID=:S AND ") + where,
                      {stringId})
            .toInt();
    }

    int department_ = 0;
    int category_ = 0;
    int org_ = 0;
};

TEST_F(StatReportsSchema, TheHeaderIsInsertedThenSavedAndTheFinalWriteCountsTheOrganisations)
{
    const int id = report(*tr_, org_);
    ASSERT_GT(id, 0);
    EXPECT_TRUE(Scalar(*tr_, QStringLiteral("SELECT REGISTRED_REPORT_NOTE FROM REGISTRED_STAT_REPORTS WHERE "
                                            "REGISTRED_STAT_REPORT_ID=:I"), {id}).isNull());
    // One string for the organisation and one for four that are not identified, so the report
    // covers 1 + 4 = 5 organisations.
    string(id, org_);
    string(id, 0, 4);
    // The card's own write leaves the count; the register's final write sets it.
    Scalar(*tr_, QStringLiteral("SELECT * FROM STAT$INSREGISTREDSTATREPORT(:I,:D,:O,'2027-04-03',2027,13,100,'Вчасно')"),
           {id, department_, org_});
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT ORGANIZATIONS_COUNT FROM REGISTRED_STAT_REPORTS WHERE REGISTRED_STAT_REPORT_ID=:I"),
                     {id}).toInt(), 0);
    // The ninth input, 1, marks the final write, which sums the counts of the strings and has to
    // store 5.
    Scalar(*tr_, QStringLiteral("EXECUTE PROCEDURE STAT$INSREGISTREDSTATREPORT(:I,:D,:O,'2027-04-03',2027,13,100,'Вчасно', 1)"),
           {id, department_, org_});
    const QVariantList row = FirstRow(*tr_, QStringLiteral("SELECT REPORT_PERIOD, REGISTRED_REPORT_NOTE, ORGANIZATIONS_COUNT, "
                                                           "STAT_REPORT_NUM, ACCOUNTABLE_ORG_NAME FROM REGISTRED_STAT_REPORTS_VIEW "
                                                           "WHERE REGISTRED_STAT_REPORT_ID=:I"),
                                      {id});
    ASSERT_EQ(row.size(), 5);
    EXPECT_EQ(row[0].toInt(), 13);
    EXPECT_EQ(row[1].toString(), QStringLiteral("Вчасно"));
    EXPECT_EQ(row[2].toInt(), 5);
    EXPECT_EQ(row[3].toString(), QStringLiteral("ЗГ-1"));
    EXPECT_EQ(row[4].toString(), QStringLiteral("Школа №1"));
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM REGISTRED_STAT_REPORTS WHERE REGISTRED_STAT_REPORT_ID=:I"), {id}).toInt(), 1);
}

TEST_F(StatReportsSchema, AStringGetsOneValueRowPerParameterOfItsKindOnce)
{
    const int s = string(report(*tr_, org_), org_);
    // Called twice on purpose: the second call must find the rows in place and add none, so three
    // parameters give 3 rows, not 6.
    Scalar(*tr_, QStringLiteral("EXECUTE PROCEDURE STAT$CREATEREPSTRPARAMS(:S)"), {s});
    Scalar(*tr_, QStringLiteral("EXECUTE PROCEDURE STAT$CREATEREPSTRPARAMS(:S)"), {s});
    EXPECT_EQ(values(s), 3);
    // LIST takes the rows in the order they arrive and has no ordering of its own here, so the
    // inner select sorts them first.
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT LIST(PARAM_CODE, ',') FROM (SELECT PARAM_CODE FROM "
                                          "REGISTRED_STAT_REPORT_DATA_VIEW WHERE STAT_REPORT_STRING_ID=:S ORDER BY ORDINAL_PARAM_NUM)"),
                     {s}).toString(),
              QStringLiteral("RECEIVED,SOLVED,REJECTED"));
}

TEST_F(StatReportsSchema, TheKeptValuesComeBackInTheSameTransaction)
{
    const int s = string(report(*tr_, org_), org_);
    Scalar(*tr_, QStringLiteral("EXECUTE PROCEDURE STAT$CREATEREPSTRPARAMS(:S)"), {s});
    Scalar(*tr_, QStringLiteral("UPDATE REGISTRED_STAT_REPORT_DATA SET CURRENT_PARAM_VALUE=7 WHERE STAT_REPORT_STRING_ID=:S"), {s});
    // The second input 0 keeps a copy of the current values and 1 puts the copy back.
    Scalar(*tr_, QStringLiteral("EXECUTE PROCEDURE STAT$BACKUPRESTOREREPPARAMS(:S,0)"), {s});
    // The values must change between the two calls, or a restore that does nothing would pass as
    // well. All three rows go from 7 to 9 and have to return to 7.
    Scalar(*tr_, QStringLiteral("UPDATE REGISTRED_STAT_REPORT_DATA SET CURRENT_PARAM_VALUE=9 WHERE STAT_REPORT_STRING_ID=:S"), {s});
    Scalar(*tr_, QStringLiteral("EXECUTE PROCEDURE STAT$BACKUPRESTOREREPPARAMS(:S,1)"), {s});
    EXPECT_EQ(values(s, QStringLiteral("CURRENT_PARAM_VALUE=7")), 3);
}

TEST_F(StatReportsSchema, TheTestFindsValuesOutOfBoundsAndAStringOfZeros)
{
    const int s = string(report(*tr_, org_), org_);
    Scalar(*tr_, QStringLiteral("EXECUTE PROCEDURE STAT$CREATEREPSTRPARAMS(:S)"), {s});
    // An aggregate without grouping answers one row even when there are no findings, so a clean
    // string gives the count 0 and nulls, not an empty result.
    const QString findings = QStringLiteral("SELECT COUNT(*), MIN(ERRORTYPE), MIN(ERRORPARAMID) FROM STAT$TESTSTATREPORTPARAMS(:S)");
    QVariantList row = FirstRow(*tr_, findings, {s});
    EXPECT_EQ(row[0].toInt(), 1);   // every value 0: a warning without a parameter
    EXPECT_EQ(row[1].toInt(), 2);
    EXPECT_TRUE(row[2].isNull());
    {
        FullRights rights(*tr_);
        Scalar(*tr_, QStringLiteral("UPDATE REPORT_PARAMS_INFO SET CHECK_VALUE_RANGE=1, NUMERIC_PARAM_MAX=10 WHERE PARAM_CODE='SOLVED'"));
    }
    // All three values become 11, but only SOLVED has its range checked, with a maximum of 10.
    // That gives one finding of type 1, which names this parameter.
    Scalar(*tr_, QStringLiteral("UPDATE REGISTRED_STAT_REPORT_DATA SET CURRENT_PARAM_VALUE=11 WHERE STAT_REPORT_STRING_ID=:S"), {s});
    row = FirstRow(*tr_, findings, {s});
    EXPECT_EQ(row[0].toInt(), 1);
    EXPECT_EQ(row[1].toInt(), 1);
    EXPECT_EQ(row[2], Scalar(*tr_, QStringLiteral("SELECT PARAM_ID FROM REPORT_PARAMS_INFO WHERE PARAM_CODE='SOLVED'")));
    // A value of 3 is within the bound and is not zero, so neither kind of finding is left.
    Scalar(*tr_, QStringLiteral("UPDATE REGISTRED_STAT_REPORT_DATA SET CURRENT_PARAM_VALUE=3 WHERE STAT_REPORT_STRING_ID=:S"), {s});
    EXPECT_EQ(FirstRow(*tr_, findings, {s})[0].toInt(), 0);
}

TEST_F(StatReportsSchema, DeletingAReportTakesItsStringsAndValues)
{
    const int r = report(*tr_, org_);
    const int s = string(r, org_);
    // The value rows are needed so that the delete has two levels to reach: the strings of the
    // report and the values of those strings.
    Scalar(*tr_, QStringLiteral("EXECUTE PROCEDURE STAT$CREATEREPSTRPARAMS(:S)"), {s});
    Scalar(*tr_, QStringLiteral("DELETE FROM REGISTRED_STAT_REPORTS WHERE REGISTRED_STAT_REPORT_ID=:R"), {r});
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM REGISTRED_STAT_REPORT_STRS WHERE STAT_REPORT_STRING_ID=:S"), {s}).toInt(), 0);
    EXPECT_EQ(values(s), 0);
}

TEST_F(StatReportsSchema, TheTablesRefuseWhatTheCardsWouldNeverWrite)
{
    const int r = report(*tr_, org_);
    // A year and a period outside their ranges, a string marked as identified without an
    // organisation, and one marked as not identified that names an organisation. QString::arg
    // replaces every %1, so the last statement gets the report's id in both places.
    const QString bad[] = {
        QStringLiteral("UPDATE REGISTRED_STAT_REPORTS SET REPORT_YEAR=1900 WHERE REGISTRED_STAT_REPORT_ID=%1"),
        QStringLiteral("UPDATE REGISTRED_STAT_REPORTS SET REPORT_PERIOD=20 WHERE REGISTRED_STAT_REPORT_ID=%1"),
        QStringLiteral("INSERT INTO REGISTRED_STAT_REPORT_STRS (REGISTRED_STAT_REPORT_ID, NOT_IDENTIFY, DEP_CATEGORY_ID) "
                       "VALUES (%1, 0, (SELECT MIN(DEP_CATEGORY_ID) FROM DEPARTMENT_CATEGORIES))"),
        QStringLiteral("INSERT INTO REGISTRED_STAT_REPORT_STRS (REGISTRED_STAT_REPORT_ID, NOT_IDENTIFY, ACCOUNTABLE_ORGANIZATION_ID, "
                       "DEP_CATEGORY_ID) SELECT %1, 1, ACCOUNTABLE_ORGANIZATION_ID, DEP_CATEGORY_ID FROM REGISTRED_STAT_REPORTS_VIEW V "
                       "JOIN ACCOUNTABLE_ORGANIZATIONS O USING (ACCOUNTABLE_ORGANIZATION_ID) WHERE REGISTRED_STAT_REPORT_ID=%1"),
    };
    // A refused statement is undone alone, so the report stays in place for the statements after
    // it.
    for (const QString& sql : bad)
        EXPECT_THROW(Scalar(*tr_, sql.arg(r)), EIBError) << sql.toStdString();
    // The string itself is valid; it is there so that the negative value has an existing string to
    // belong to.
    const int s = string(r, org_);
    EXPECT_THROW(Scalar(*tr_, QStringLiteral("INSERT INTO REGISTRED_STAT_REPORT_DATA (STAT_REPORT_STRING_ID, PARAM_ID, "
                                             "CURRENT_PARAM_VALUE) SELECT :S, MIN(PARAM_ID), -1 FROM REPORT_PARAMS_INFO"),
                        {s}),
                 EIBError);
}

// Two users registering the same report, or the same organisation's string, at once: the
// second waits for nothing and is refused.
TEST_F(StatReportsSchema, TheUniqueKeysHoldBetweenTwoConnections)
{
    tr_->Commit();   // the department and the organisation are seen by the other connection
    tr_ = StartTransaction(*database_);
    auto other = Connect(SharedSchemaDatabase());
    // This transaction starts before the first connection stores its report and so cannot read
    // that row; the refusal has to come from the unique key, not from a lookup.
    auto otherTr = StartTransaction(*other);
    const int r = report(*tr_, org_);
    // ADD_FAILURE records the failure without leaving the test, so the clean-up at the end still
    // runs.
    try {
        report(*otherTr, org_);
        ADD_FAILURE() << "a second connection registered the same report";
    } catch (const EIBError& e) {
        EXPECT_TRUE(IsUniqueViolation(e)) << e.Message().toStdString();
    }
    otherTr->Rollback();
    // This time the string is committed before the second connection tries, so both cases are
    // covered: a duplicate of an uncommitted row above and of a committed one here.
    string(r, org_);
    tr_->Commit();
    tr_ = StartTransaction(*database_);
    // A new transaction is needed to see the committed report, to which the refused string is to
    // belong.
    otherTr = StartTransaction(*other);
    string(r, 0, 3);   // any number of non-identified strings
    try {
        // Sends what string(r, org_) would send, but through the other connection's transaction.
        Scalar(*otherTr, kInsertString, {r, 0, org_, category_, 1});
        ADD_FAILURE() << "a second string of the same organisation was taken";
    } catch (const EIBError& e) {
        EXPECT_TRUE(IsUniqueViolation(e)) << e.Message().toStdString();
    }
    otherTr->Rollback();
    // Drops the string of unidentified organisations that was never committed.
    tr_->Rollback();
    tr_ = StartTransaction(*database_);
    // The committed rows have to be removed by hand, the report first because it refers to the
    // organisation. Its strings go with it.
    Scalar(*tr_, QStringLiteral("DELETE FROM REGISTRED_STAT_REPORTS WHERE REGISTRED_STAT_REPORT_ID=:R"), {r});
    Scalar(*tr_, QStringLiteral("DELETE FROM ACCOUNTABLE_ORGANIZATIONS WHERE ACCOUNTABLE_ORGANIZATION_ID=:O"), {org_});
    tr_->Commit();
    tr_ = StartTransaction(*database_);
}

TEST_F(StatReportsSchema, WritesWithoutTheirRightsAreRefused)
{
    // Committed so that the other connection can see the organisation and the department;
    // otherwise the report could be refused merely because they are missing.
    tr_->Commit();
    tr_ = StartTransaction(*database_);
    auto anonymous = ConnectWithoutUser(SharedSchemaDatabase());
    auto anonymousTr = StartTransaction(*anonymous);
    EXPECT_THROW(report(*anonymousTr, org_), EIBError);
    anonymousTr->Rollback();
    // A registered user without full rights writes reports, never signatures or parameters.
    const QString signature = QStringLiteral("UPDATE REPORT_SIGNATURES SET REP_SIGNATURE_CONTENT='Іваненко' WHERE REP_SIGNATURE_CODE='HEAD'");
    const QString param = QStringLiteral("UPDATE REPORT_PARAMS_INFO SET NUMERIC_PARAM=1 WHERE PARAM_CODE='RECEIVED'");
    // Nothing has asked for full rights on this transaction, so the trigger for the refusal is the
    // fixture's ordinary user. Each attempt is followed by a new transaction and starts from the
    // stored state.
    EXPECT_THROW(Scalar(*tr_, signature), EIBError);
    tr_->Rollback();
    tr_ = StartTransaction(*database_);
    EXPECT_THROW(Scalar(*tr_, param), EIBError);
    tr_->Rollback();
    tr_ = StartTransaction(*database_);
    FullRights rights(*tr_);
    // The same two statements now pass, which shows that the refusals above came from the missing
    // rights and not from the SQL.
    EXPECT_NO_THROW(Scalar(*tr_, signature));
    EXPECT_NO_THROW(Scalar(*tr_, param));
    // The signature and the parameter are rows other tests read, so their changes are never
    // committed.
    tr_->Rollback();
    tr_ = StartTransaction(*database_);
    // The organisation was committed at the start, so a rollback no longer removes it.
    Scalar(*tr_, QStringLiteral("DELETE FROM ACCOUNTABLE_ORGANIZATIONS WHERE ACCOUNTABLE_ORGANIZATION_ID=:O"), {org_});
    tr_->Commit();
    tr_ = StartTransaction(*database_);
}

// Only a user with full rights adds, changes or removes a report's parameter.
TEST_F(StatReportsSchema, ParameterWritesNeedFullRights)
{
    // The rows from the set-up are not needed here, and each attempt below opens a transaction of
    // its own.
    tr_->Rollback();
    auto anonymous = ConnectWithoutUser(SharedSchemaDatabase());
    const QString writes[] = {
        QStringLiteral("INSERT INTO REPORT_PARAMS_INFO (STAT_REPORT_ID, PARAM_NAME) "
                       "SELECT FIRST 1 STAT_REPORT_ID, 'Новий' FROM REPORT_PARAMS_INFO WHERE STAT_REPORT_ID IS NOT NULL"),
        QStringLiteral("UPDATE REPORT_PARAMS_INFO SET PARAM_NAME='Інший' WHERE PARAM_CODE='RECEIVED'"),
        QStringLiteral("DELETE FROM REPORT_PARAMS_INFO WHERE PARAM_CODE='RECEIVED'"),
    };
    for (const QString& sql : writes) {
        SCOPED_TRACE(sql.toStdString());
        // Tries both a connection without a user and the fixture's user without full rights; each
        // must be refused for all three kinds of write.
        for (TIBDatabase* db : {anonymous.get(), database_.get()}) {
            auto tr = StartTransaction(*db);
            EXPECT_THROW(Scalar(*tr, sql), EIBError);
            tr->Rollback();
        }
        // The counterpart with full rights: the same statement has to pass, so a mistake in the
        // SQL cannot pose as a refusal.
        auto tr = StartTransaction(*database_);
        FullRights rights(*tr);
        EXPECT_NO_THROW(Scalar(*tr, sql));
        // The rollback restores the parameters. The UPDATE and the DELETE both need the RECEIVED
        // row, and so do the other tests on this database.
        tr->Rollback();
    }
    // Gives the fixture an open transaction again, as it had after the set-up.
    tr_ = StartTransaction(*database_);
}

} // namespace

// The log names a report's period as the clerk knows it, the period's own change too; a code
// outside the list stays its number.
TEST_F(StatReportsSchema, TheLogNamesTheReportingPeriod)
{
    // The pairs take a month, the first and the last quarter and the whole year; 20 is the first
    // code past the year and comes back as its digits.
    const std::pair<int, const char*> names[] = {{0, "Січень"}, {12, "Перший квартал"}, {15, "Четвертий квартал"},
                                                 {19, "Рік"}, {20, "20"}};
    for (const auto& [code, name] : names)
        EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT STAT$REPORTPERIODNAME(:P) FROM RDB$DATABASE"), {code}).toString(),
                  QString::fromUtf8(name))
            << code;
    // Stored with period 12 and then changed to 15, so the log gets one entry with the period's
    // name and one with the old and the new name.
    const int id = report(*tr_, org_);
    Scalar(*tr_, QStringLiteral("UPDATE REGISTRED_STAT_REPORTS SET REPORT_PERIOD=15 WHERE REGISTRED_STAT_REPORT_ID=:I"), {id});
    // Record ids are unique only within a table, so the entries are narrowed by the table's name
    // as well. The inner select sorts them by id before LIST joins them into one text.
    const QString logged =
        Scalar(*tr_, QStringLiteral("SELECT LIST(CAST(L.ADD_ACTION_INFO AS VARCHAR(500)), '|') FROM (SELECT * FROM SYS_ACTIONS_LOG "
                                    "ORDER BY ACTION_LOG_ID) L JOIN SYS_PHISICAL_OBJECTS O ON O.PHIS_OBJECT_ID = L.PHIS_OBJECT_ID "
                                    "WHERE O.PHIS_OBJECT_NAME = 'REGISTRED_STAT_REPORTS' AND L.RECORD_ID = :I"),
               {id})
            .toString();
    EXPECT_TRUE(logged.contains(QStringLiteral("період «Перший квартал»"))) << logged.toStdString();
    EXPECT_TRUE(logged.contains(QStringLiteral("Період: Перший квартал → Четвертий квартал"))) << logged.toStdString();
    // Catches a period written as its code: both 12 and 15 would begin with this text.
    EXPECT_FALSE(logged.contains(QStringLiteral("період 1"))) << logged.toStdString();
}
