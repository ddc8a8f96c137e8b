// What the cards and registers rely on for additional properties: the bindings in force for a
// date and stage in the editors' order with the inputs echoed, the insert-or-save and delete of a
// value, the server's refusals (access code of the state, the user's rights, full rights for
// bindings and descriptions), the unique keys, the property locked once values exist, the
// descriptions' bounds and their data type kept once values exist, the one row of a register's
// join with its substitution text, and the levels of a category's way down from its root.
#include "SchemaFixture.h"

#include "platform/IBError.h"

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

const QString kSaveAppeal = QStringLiteral(
    "SELECT COMPLAINT_ID FROM COMPL$INSCOMPLAINT(NULL,:JOURNALID,'2026-05-04 10:30',:NUM,0,0,0,1,1,NULL,NULL,"
    "'Заявник',0,NULL,NULL,NULL,'вул. Лесі Українки, 5',NULL,NULL,0,NULL,NULL,1,NULL,NULL,NULL,NULL)");
const QString kBind = QStringLiteral(
    "SELECT ADD_PROPERTY_LINK_ID FROM COMPL$INSADDPROPERTYLINK(:J,:T,:I,:STAGE,0,:STATES,:SORTORDER,NULL,NULL,0,0,"
    "0,0,1,:STARTDATE,:STOPDATE)");
const QString kSaveValue =
    QStringLiteral("SELECT ADD_PROPERTY_ID FROM COMPL$UPDADDPROPERTYDATA(:ID,:LINK,1,:OBJ,:TS,:I,:N,:S)");

class AddPropertiesSchema : public SchemaFixture {
protected:
    void SetUp() override
    {
        SchemaFixture::SetUp();
        actAs(1, true);
        journal_ = journalOfType(QStringLiteral("ДР"), {}, QStringLiteral("Журнал реквізитів"));
        appeal_ = Scalar(*tr_, kSaveAppeal, {journal_, 7}).toInt();
    }

    int property(const QString& code, int attributes, const QString& list = {}, const QString& texts = {})
    {
        return Scalar(*tr_, QStringLiteral("INSERT INTO ADD_PROPERTIES_INFO (ADD_PROPERTY_NAME, ADD_PROPERTY_CODE, "
                                           "ADD_PROPERTY_ATTRIBUTES, ADD_PROPERTY_LIST, ADD_PROPERTY_SUBSTITUTION_LIST) "
                                           "VALUES (:N, :C, :A, :L, :S) RETURNING ADD_PROPERTY_INFO_ID"),
                      {QStringLiteral("Реквізит ") + code, code, attributes, list.isEmpty() ? QVariant() : QVariant(list),
                       texts.isEmpty() ? QVariant() : QVariant(texts)})
            .toInt();
    }
    int bind(int info, int type = 1, const QVariant& start = QVariant(), const QVariant& stop = QVariant(),
             const QVariant& order = QVariant(), int stage = 0, int states = -1)
    {
        return Scalar(*tr_, kBind, {journal_, type, info, stage, states, order, start, stop}).toInt();
    }
    QList<int> inForce(const QVariant& date, int stage = 0)
    {
        TIBSQL q(database_.get(), tr_.get());
        q.SetSQLText(QStringLiteral("SELECT ADD_PROPERTY_LINK_ID FROM COMPL$GETOBJECTADDPROPERTIES(:J,1,NULL,:D,:S)"));
        q.Params(0).SetAsInteger(journal_);
        if (date.isNull())
            q.Params(1).Clear();
        else
            q.Params(1).SetAsString(date.toString());
        q.Params(2).SetAsInteger(stage);
        QList<int> links;
        for (q.ExecQuery(); !q.Eof(); q.Next())
            links << q.Fields(0).AsInteger();
        return links;
    }
    QVariant saveText(int link, const QVariant& text, const QVariant& id = QVariant())
    {
        return Scalar(*tr_, kSaveValue, {id, link, appeal_, QVariant(), QVariant(), QVariant(), text});
    }

    int journal_ = 0;
    int appeal_ = 0;
};

TEST_F(AddPropertiesSchema, BindingsInForceInEditorOrder)
{
    const int a = bind(property(QStringLiteral("A"), 4), 1, QStringLiteral("2026-01-01"), QStringLiteral("2026-03-31"));
    const int b = bind(property(QStringLiteral("B"), 4), 1, QStringLiteral("2026-03-01"), QVariant(), 2);
    const int c = bind(property(QStringLiteral("C"), 4), 1, QVariant(), QVariant(), 1);
    const int d = bind(property(QStringLiteral("D"), 4), 1, QVariant(), QVariant(), QVariant(), 5);
    bind(property(QStringLiteral("E"), 4), 2); // another kind of object
    struct Case {
        QVariant date;
        int stage;
        QList<int> links;
    };
    const Case cases[] = {
        {QStringLiteral("2026-02-01"), 0, {c, a}},    // the order first, then unordered by key
        {QStringLiteral("2026-03-31"), 0, {c, b, a}}, // the stop day is still in force
        {QStringLiteral("2026-04-01"), 0, {c, b}},
        {QStringLiteral("2025-12-31"), 0, {c}},
        {QVariant(), 0, {c, b, a}}, // no date: every binding of the stage
        {QVariant(), 5, {d}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(inForce(k.date, k.stage), k.links) << k.date.toString().toStdString() << " stage " << k.stage;

    const QVariantList echo = FirstRow(*tr_, QStringLiteral("SELECT REG_JOURNAL_ID, ADD_PROPERTY_OBJECT_TYPE, "
                                                            "ADD_PROPERTY_OBJECT_ID, IIF(ADD_PROPERTY_OBJECT_DATE=DATE '2026-02-01',1,0), "
                                                            "ADD_PROPERTY_STAGE, ADD_PROPERTY_STATES FROM "
                                                            "COMPL$GETOBJECTADDPROPERTIES(:J,1,:O,'2026-02-01',0)"),
                                       {journal_, appeal_});
    ASSERT_EQ(echo.size(), 6);
    EXPECT_EQ(echo[0].toInt(), journal_);
    EXPECT_EQ(echo[1].toInt(), 1);
    EXPECT_EQ(echo[2].toInt(), appeal_);
    EXPECT_EQ(echo[3].toInt(), 1);
    EXPECT_EQ(echo[4].toInt(), 0);
    EXPECT_EQ(echo[5].toInt(), -1); // a new binding is editable in every state
}

TEST_F(AddPropertiesSchema, ValueInsertOrSaveAndDelete)
{
    const int link = bind(property(QStringLiteral("T"), 4));
    const QVariant id = saveText(link, QStringLiteral("перше"));
    ASSERT_FALSE(id.isNull());
    // Saved again without the key, and with it: one row, the same key.
    EXPECT_EQ(saveText(link, QStringLiteral("друге")).toInt(), id.toInt());
    EXPECT_EQ(saveText(link, QStringLiteral("третє"), id).toInt(), id.toInt());
    const QString read = QStringLiteral("SELECT ADD_PROPERTY_ID, STRING_DATA FROM COMPL$GETOBJECTADDPROPERTIES(:J,1,:O,NULL,0)");
    const QVariantList row = FirstRow(*tr_, read, {journal_, appeal_});
    ASSERT_EQ(row.size(), 2);
    EXPECT_EQ(row[0].toInt(), id.toInt());
    EXPECT_EQ(row[1].toString(), QStringLiteral("третє"));
    // All four values NULL delete it.
    EXPECT_TRUE(saveText(link, QVariant(), id).isNull());
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM ADD_PROPERTIES WHERE ADD_PROPERTY_LINK_ID=:L"), {link}).toInt(), 0);
    EXPECT_TRUE(FirstRow(*tr_, read, {journal_, appeal_})[1].isNull());
}

TEST_F(AddPropertiesSchema, TheServerRefusesWhatTheCardWouldNot)
{
    const int info = property(QStringLiteral("R"), 4);
    const int readOnly = bind(info, 1, QVariant(), QVariant(), QVariant(), 0, 1); // state 0: code 1
    EXPECT_THROW(saveText(readOnly, QStringLiteral("x")), EIBError);
    Scalar(*tr_, QStringLiteral("UPDATE ADD_PROPERTIES_LINKS SET ADD_PROPERTY_STATES=2 WHERE ADD_PROPERTY_LINK_ID=:L"),
           {readOnly});
    EXPECT_FALSE(saveText(readOnly, QStringLiteral("x")).isNull());
    // A binding of another kind of object does not take the appeal's values.
    const int ofQuestions = bind(property(QStringLiteral("Q"), 4), 2);
    EXPECT_THROW(saveText(ofQuestions, QStringLiteral("x")), EIBError);

    // The same property twice for one journal and kind.
    EXPECT_THROW(bind(info), EIBError);
    // A value already stored locks the binding's property, not its other attributes.
    const QString change = QStringLiteral("UPDATE ADD_PROPERTIES_LINKS SET ADD_PROPERTY_INFO_ID=:I WHERE ADD_PROPERTY_LINK_ID=:L");
    EXPECT_THROW(Scalar(*tr_, change, {property(QStringLiteral("R2"), 4), readOnly}), EIBError);
    Scalar(*tr_, QStringLiteral("UPDATE ADD_PROPERTIES_LINKS SET SORT_ORDER=3 WHERE ADD_PROPERTY_LINK_ID=:L"), {readOnly});
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT HAS_VALUES FROM COMPL$GETADDPROPERTYLINKINFO(:L)"), {readOnly}).toInt(), 1);
    EXPECT_THROW(Scalar(*tr_, QStringLiteral("INSERT INTO ADD_PROPERTIES (ADD_PROPERTY_LINK_ID, ADD_PROPERTY_OBJECT_TYPE, "
                                             "ADD_PROPERTY_OBJECT_ID, STRING_DATA) VALUES (:L, 1, :O, 'y')"),
                        {readOnly, appeal_}),
                 EIBError);

    // A user without rights in the journal writes no value and no binding.
    actAs(2, false);
    EXPECT_THROW(saveText(readOnly, QStringLiteral("z")), EIBError);
    EXPECT_THROW(bind(property(QStringLiteral("N"), 4)), EIBError);
    actAs(1, true);
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT STRING_DATA FROM ADD_PROPERTIES WHERE ADD_PROPERTY_LINK_ID=:L"), {readOnly})
                  .toString(),
              QStringLiteral("x"));
}

// The descriptions the handbook writes: only with full rights, through the insert-or-save
// procedure as well; bounds that cross are refused; once a value is stored the data type stays
// (the other attributes may change), and a bound description is not deleted.
TEST_F(AddPropertiesSchema, DescriptionsNeedFullRightsAndKeepTheirStoredType)
{
    const QString save = QStringLiteral(
        "SELECT ADD_PROPERTY_INFO_ID FROM COMPL$INSADDPROPERTYINFO(:ID,'Сума','СМ',NULL,:A,NULL,NULL,2,1,NULL,NULL,"
        "NULL,:MIN,:MAX)");
    const int info = Scalar(*tr_, save, {QVariant(), 6, 1.0, 10.0}).toInt();
    ASSERT_NE(info, 0);
    EXPECT_EQ(Scalar(*tr_, save, {info, 6 | 0x100, 0.0, 10.0}).toInt(), info) << "saved again";
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM ADD_PROPERTIES_INFO_VIEW WHERE ADD_PROPERTY_CODE='см' "
                                          "AND ADD_PROPERTY_ATTRIBUTES=262 AND MIN_VALUE_CONSTRAINT=0 AND "
                                          "OBJECT_TYPES_MASK=2"))
                  .toInt(),
              1);
    EXPECT_THROW(Scalar(*tr_, save, {info, 6, 11.0, 10.0}), EIBError) << "crossed bounds";
    EXPECT_THROW(Scalar(*tr_, save, {QVariant(), 6, QVariant(), QVariant()}), EIBError) << "the code taken";

    const int link = bind(info);
    Scalar(*tr_, kSaveValue, {QVariant(), link, appeal_, QVariant(), QVariant(), 12.5, QVariant()});
    EXPECT_THROW(Scalar(*tr_, save, {info, 5, QVariant(), QVariant()}), EIBError) << "another data type";
    EXPECT_EQ(Scalar(*tr_, save, {info, 6 | 0x20, QVariant(), QVariant()}).toInt(), info) << "another editor";
    EXPECT_THROW(Scalar(*tr_, QStringLiteral("DELETE FROM ADD_PROPERTIES_INFO WHERE ADD_PROPERTY_INFO_ID=:I"), {info}),
                 EIBError)
        << "bound";

    actAs(2, false);
    for (const QString& sql : {QStringLiteral("INSERT INTO ADD_PROPERTIES_INFO (ADD_PROPERTY_NAME, ADD_PROPERTY_CODE) "
                                              "VALUES ('Інший', 'ІН')"),
                               QStringLiteral("UPDATE ADD_PROPERTIES_INFO SET ADD_PROPERTY_NAME='Х' WHERE "
                                              "ADD_PROPERTY_INFO_ID=:I"),
                               QStringLiteral("DELETE FROM ADD_PROPERTIES_INFO WHERE ADD_PROPERTY_INFO_ID=:I")}) {
        SCOPED_TRACE(sql.toStdString());
        EXPECT_THROW(Scalar(*tr_, sql, sql.contains(u':') ? QVariantList{info} : QVariantList{}), EIBError);
    }
    actAs(1, true);
}

// The bindings, like the office's own organisation they are set up beside, are written by users
// with full rights only: anyone else gets the engine's no-privilege error and the row stays.
TEST_F(AddPropertiesSchema, BindingsAndTheOwnOrganisationNeedFullRights)
{
    const int link = bind(property(QStringLiteral("ПР"), 6));
    const struct {
        QString sql;
        QString read;
        int key;
    } cases[] = {
        {QStringLiteral("UPDATE ADD_PROPERTIES_LINKS SET SORT_ORDER=9 WHERE ADD_PROPERTY_LINK_ID=:ID"),
         QStringLiteral("SELECT COALESCE(SORT_ORDER, 0) FROM ADD_PROPERTIES_LINKS WHERE ADD_PROPERTY_LINK_ID=:ID"), link},
        {QStringLiteral("UPDATE DEPARTMENT_INFO SET DEP_SHORT_NAME='Інша' WHERE DEPARTMENT_INFO_ID=:ID"),
         QStringLiteral("SELECT DEP_SHORT_NAME FROM DEPARTMENT_INFO WHERE DEPARTMENT_INFO_ID=:ID"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql.toStdString());
        const QVariant before = Scalar(*tr_, c.read, {c.key});
        actAs(2, false);
        Scalar(*tr_, QStringLiteral("SAVEPOINT REFUSED"));
        try {
            Scalar(*tr_, c.sql, {c.key});
            ADD_FAILURE() << "written without full rights";
        } catch (const EIBError& error) {
            EXPECT_TRUE(error.IBErrorCode() == 335544352 || error.HasGdsCode(335544352)) << error.what();
        }
        Scalar(*tr_, QStringLiteral("ROLLBACK TO SAVEPOINT REFUSED"));
        actAs(1, true);
        EXPECT_EQ(Scalar(*tr_, c.read, {c.key}), before);
        EXPECT_NO_THROW(Scalar(*tr_, c.sql, {c.key}));
        EXPECT_NE(Scalar(*tr_, c.read, {c.key}), before);
    }
}

// A document's values follow the document's own rights: a user who may change the journal's
// documents writes them, and no more once the document's date lies outside the dates he may see
// there; an incoming document's state is its phase.
TEST_F(AddPropertiesSchema, DocumentsValuesFollowTheDocumentsRights)
{
    const int incoming = Scalar(*tr_, QStringLiteral("INSERT INTO INCOMING_DOCUMENTS (REG_JOURNAL_ID, INCOMING_DOC_DATE, "
                                                     "INCOMING_DOC_NUM, DOC_FILLING_PHASE, DOC_CONTENT) VALUES (:J, "
                                                     "'2026-03-10 10:00', 1, 1, 'Лист') RETURNING INCOMING_DOC_ID"),
                                {journal_})
                             .toInt();
    const int outgoing = Scalar(*tr_, QStringLiteral("INSERT INTO OUTGOING_DOCUMENTS (REG_JOURNAL_ID, OUTGOING_DOC_DATE, "
                                                     "OUTGOING_DOC_NUM, DOC_CONTENT) VALUES (:J, '2026-03-10 10:00', 1, "
                                                     "'Відповідь') RETURNING OUTGOING_DOC_ID"),
                                {journal_})
                             .toInt();
    const int dispositive = Scalar(*tr_, QStringLiteral("INSERT INTO DISPOSITIVE_DOCUMENTS (REG_JOURNAL_ID, "
                                                        "DISPOSITIVE_DOC_DATE, DISPOSITIVE_DOC_NUM, DOC_CONTENT, "
                                                        "DOC_START_DATE) VALUES (:J, '2026-03-10 10:00', 1, 'Наказ', "
                                                        "'2026-03-10') RETURNING DISPOSITIVE_DOC_ID"),
                                   {journal_})
                                .toInt();
    constexpr int kUser = 900049;
    grant(kUser, journal_, 2047, QStringLiteral("properties"), QStringLiteral("Реквізити"));
    const QString save = QStringLiteral("SELECT ADD_PROPERTY_ID FROM COMPL$UPDADDPROPERTYDATA(NULL,:L,:T,:O,NULL,NULL,"
                                        "NULL,'с')");
    const QString access = QStringLiteral("SELECT REG_JOURNAL_ID, OBJECT_STATE, CAN_CHANGE FROM "
                                          "COMPL$ADDPROPERTYOBJECTACCESS(:T,:O)");
    const struct {
        int type;
        int id;
        int state;
    } documents[] = {{3, incoming, 1}, {4, outgoing, 0}, {5, dispositive, 0}};
    for (const auto& d : documents) {
        SCOPED_TRACE(d.type);
        const int link = bind(property(QStringLiteral("Д%1").arg(d.type), 4), d.type);
        const auto setViewStart = [&](const QVariant& start) {
            actAs(1, true);
            dbtest::ScalarAsAdministrator(*tr_, QStringLiteral("UPDATE USER_ACCESS_PARAMS SET DOC_VIEW_START_DATE=:D WHERE USER_ID=:U"),
                   {start, kUser});
            actAs(kUser, false);
        };
        setViewStart(QVariant());
        EXPECT_EQ(FirstRow(*tr_, access, {d.type, d.id}), (QVariantList{journal_, d.state, 1}));
        EXPECT_FALSE(Scalar(*tr_, save, {link, d.type, d.id}).isNull());
        setViewStart(QStringLiteral("2026-06-01"));
        EXPECT_EQ(FirstRow(*tr_, access, {d.type, d.id}).value(2).toInt(), 0);
        EXPECT_THROW(Scalar(*tr_, save, {link, d.type, d.id}), EIBError);
        actAs(1, true);
    }
}

TEST_F(AddPropertiesSchema, LinkInfoOfAGoneBindingIsARowOfNulls)
{
    const QVariantList row = FirstRow(*tr_, QStringLiteral("SELECT ADD_PROPERTY_LINK_ID FROM COMPL$GETADDPROPERTYLINKINFO(-5)"));
    ASSERT_EQ(row.size(), 1);
    EXPECT_TRUE(row[0].isNull());
}

TEST_F(AddPropertiesSchema, RegisterJoinGivesOneRowWithItsSubstitution)
{
    // Kind 2 (list with substitution) of numbers, and a time with its substitution.
    const int number = bind(property(QStringLiteral("Num'1"), 6 | 0x20, QStringLiteral("1;1.5;2"),
                                     QStringLiteral("один;півтора;два")));
    const int time = bind(property(QStringLiteral("TM"), 2 | 0x20, QStringLiteral("08:00:00;12:30:00"),
                                   QStringLiteral("ранок;обід")));
    Scalar(*tr_, kSaveValue, {QVariant(), number, appeal_, QVariant(), QVariant(), 1.5, QVariant()});
    Scalar(*tr_, kSaveValue, {QVariant(), time, appeal_, QStringLiteral("2026-05-04 12:30:00"), QVariant(), QVariant(), QVariant()});
    const QString join = QStringLiteral("SELECT COUNT(*), MAX(P.SUBSTITUTION_DATA), MAX(P.NUMERIC_DATA) FROM RDB$DATABASE "
                                        "LEFT JOIN COMPL$GETADDPROPERTYDATA(:C,:J,1,:O) P ON 1=1");
    struct Case {
        QString code;
        QVariant object;
        QVariant substitution;
    };
    const Case cases[] = {
        {QStringLiteral("num'1"), appeal_, QStringLiteral("півтора")}, // the code in any case
        {QStringLiteral("tm"), appeal_, QStringLiteral("обід")},       // a time alone, whatever the day given
        {QStringLiteral("NUM'1"), appeal_ + 1000, QVariant()},          // another record: no value
        {QStringLiteral("нема"), appeal_, QVariant()},                  // unknown code
        {QString(), QVariant(), QVariant()},                            // no code, no record
    };
    for (const Case& k : cases) {
        const QVariantList row = FirstRow(*tr_, join, {k.code.isNull() ? QVariant() : QVariant(k.code), journal_, k.object});
        ASSERT_EQ(row.size(), 3);
        EXPECT_EQ(row[0].toInt(), 1) << k.code.toStdString();
        EXPECT_EQ(row[1].isNull(), k.substitution.isNull()) << k.code.toStdString();
        EXPECT_EQ(row[1].toString(), k.substitution.toString()) << k.code.toStdString();
    }
    EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT IIF(TIMESTAMP_DATA=TIMESTAMP '1899-12-30 12:30:00',1,0) FROM ADD_PROPERTIES "
                                          "WHERE ADD_PROPERTY_LINK_ID=:L"),
                     {time})
                  .toInt(),
              1);
}

TEST_F(AddPropertiesSchema, CategoryLevelsCountBelowTheRoot)
{
    // Root 5 (questions) > top > middle > leaf.
    const auto category = [&](const QString& name, int parent) {
        return Scalar(*tr_, QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID) VALUES (:N, :P) "
                                           "RETURNING CATEGORY_ID"),
                      {name, parent})
            .toInt();
    };
    const int top = category(QStringLiteral("Верх"), 5);
    const int middle = category(QStringLiteral("Середина"), top);
    const int leaf = category(QStringLiteral("Лист"), middle);
    const std::pair<int, const char*> cases[] = {
        {-1, "Лист"}, {0, "Верх"}, {1, "Середина"}, {2, "Лист"}, {3, "Лист"}, {10, "Лист"}};
    for (const auto& [level, name] : cases)
        EXPECT_EQ(Scalar(*tr_, QStringLiteral("SELECT CATEGORY_NAME FROM COMPL$GETPARENTCATEGORYINFO(:C,:L)"), {leaf, level})
                      .toString(),
                  QString::fromUtf8(name))
            << level;
}

} // namespace
