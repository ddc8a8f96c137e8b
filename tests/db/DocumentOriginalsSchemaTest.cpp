// The originals of documents as their windows write and read them through the procedures of the
// kinds: one row whether an original is inserted and then completed under its key, a write of a
// missing original raised, the users' rights refused on the server (another's original, no right
// on the document, elements without the edit right, the formats handbook without full rights),
// plain writes of the originals' table judged as the procedures judge them, one default format
// per type, and the originals going with their deleted appeal or dispositive document.
#include "SchemaFixture.h"

#include "platform/IBError.h"
#include "platform/IBSQL.h"

#include <QByteArray>

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

const QString kInsertOriginal = QStringLiteral("SELECT * FROM ORIG$INSCOMPLDOCUMENTORIGINAL(NULL,:DATAID,:NAME,:FORMATID,:RIGHTS,NULL)");
const QString kComplete =
    QStringLiteral("EXECUTE PROCEDURE ORIG$INSCOMPLDOCUMENTORIGINAL(:ID,NULL,:NAME,:FORMATID,:RIGHTS,:TIMESTAMP)");
const QString kInsertFileElement = QStringLiteral(
    "EXECUTE PROCEDURE ORIG$INSDOCUMENTORIGINALELEMENT(:ORIGINALID,NULL,NULL,0,1,:ORIGINAL,NULL,:TIMESTAMP,:CHECKSUM,:FILESIZE)");
const QString kInsertPage = QStringLiteral("SELECT * FROM ORIG$INSDOCUMENTORIGINALELEMENT(:ORIGINALID,:DESCR,:ORDER,:RIGHTS,"
                                           ":JOINWITHPARENT,:IMAGE,:THUMB,NULL,:CHECKSUM,:IMAGESIZE)");

class DocumentOriginalsSchema : public SchemaFixture {
protected:
    void SetUp() override
    {
        SchemaFixture::SetUp();
        actAs(1, true);
        journal_ = journalOfType(QStringLiteral("ОР"), {}, QStringLiteral("Журнал оригіналів"));
        appeal_ = Scalar(*tr_, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                              "DECLARANT_NAME) VALUES (:J, '2026-03-10 10:00', 1, 'Заявник') "
                                              "RETURNING COMPLAINT_ID"),
                         {journal_})
                      .toInt();
        fileFormat_ = Scalar(*tr_, QStringLiteral("SELECT DOC_ORIGINAL_FORMAT_ID FROM DOC_ORIGINAL_FORMATS "
                                                  "WHERE DOC_ORIGINAL_FORMAT_TYPE = 1 AND DEFAULT_FORMAT = 1"))
                          .toInt();
        user(71, 0x7FF);
        user(72, 0x7FF);
        user(73, 0);
        actAs(71, false);
    }

    void user(int id, int rights)
    {
        grant(id, journal_, rights, QStringLiteral("orig%1").arg(id), QStringLiteral("Користувач %1").arg(id));
    }

    int insertOriginal(const QString& name, int rights = 7)
    {
        return Scalar(*tr_, kInsertOriginal, {appeal_, name, fileFormat_, rights}).toInt();
    }

    void addFile(int original, const QByteArray& blob, qint64 size)
    {
        Scalar(*tr_, kInsertFileElement, {original, blob, QStringLiteral("2026-03-11 12:00"), 1234, size});
    }

    int count(const QString& sql, const QVariantList& values = {}) { return Scalar(*tr_, sql, values).toInt(); }

    int journal_ = 0;
    int appeal_ = 0;
    int fileFormat_ = 0;
};

TEST_F(DocumentOriginalsSchema, InsertThenCompletionLeavesOneRowThatTheListReads)
{
    const int id = insertOriginal(QStringLiteral("Скан заяви"));
    ASSERT_GT(id, 0);
    addFile(id, QByteArray(40, 'z'), 100);
    Scalar(*tr_, kComplete, {id, QStringLiteral("Заява"), fileFormat_, 7, QStringLiteral("2026-03-11 12:00")});

    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DOCUMENT_ORIGINALS WHERE DOC_KIND = 0 AND DATA_ID = :D"),
                    {appeal_}),
              1);
    const QVariantList row = FirstRow(
        *tr_, QStringLiteral("SELECT DOC_ORIGINAL_NAME, DOC_ORIGINAL_FORMAT_TYPE, ACCESS_RIGHTS, SELF_ORIGINAL, "
                             "DOC_ORIGINAL_SIZE, DOC_ORIGINAL_STORED_SIZE, DOC_ORIGINAL_ELEMENTS_COUNT, OWNER_COMPOSITE_NAME, "
                             "IIF(DOC_ORIGINAL_TIMESTAMP = TIMESTAMP '2026-03-11 12:00', 1, 0) FROM ORIG$GETCOMPLDOCUMENTORIGINALS(:DATAID) WHERE DOC_ORIGINAL_ID=:ID"),
        {appeal_, id});
    ASSERT_EQ(row.size(), 9);
    EXPECT_EQ(row[0].toString(), QStringLiteral("Заява"));
    EXPECT_EQ(row[1].toInt(), 1);
    EXPECT_EQ(row[2].toInt(), 0x1F);
    EXPECT_EQ(row[3].toInt(), 1);
    EXPECT_EQ(row[4].toLongLong(), 100);
    EXPECT_EQ(row[5].toLongLong(), 40);
    EXPECT_EQ(row[6].toInt(), 1);
    EXPECT_EQ(row[7].toString(), QStringLiteral("Користувач 71"));
    EXPECT_EQ(row[8].toInt(), 1);

    // The name check of the editor ignores the case.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS RESULT FROM ORIG$GETCOMPLDOCUMENTORIGINALS(:DATAID) "
                                   "WHERE DOC_ORIGINAL_ID!=:ID AND UPPER(DOC_ORIGINAL_NAME)=:NAME"),
                    {appeal_, 0, QStringLiteral("ЗАЯВА")}),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT ORIGINALS FROM COMPL$HASDOCUMENTORIGINALS(0, :D)"), {appeal_}), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT ORIGINALS FROM COMPL$HASDOCUMENTORIGINALS(0, :D)"), {appeal_ + 100000}), 0);
}

TEST_F(DocumentOriginalsSchema, WritesOfAMissingOriginalRaise)
{
    const int missing = insertOriginal(QStringLiteral("Тимчасовий")) + 100000;
    const QStringList statements = {
        QStringLiteral("EXECUTE PROCEDURE ORIG$UPDCOMPLDOCUMENTORIGINAL(:ID,'Назва',7,NULL)"),
        QStringLiteral("EXECUTE PROCEDURE ORIG$DELCOMPLDOCUMENTORIGINAL(:ID)"),
        QStringLiteral("EXECUTE PROCEDURE ORIG$INSCOMPLDOCUMENTORIGINAL(:ID,NULL,'Назва',%1,7,NULL)").arg(fileFormat_),
        // An original of another kind is not this kind's.
        QStringLiteral("EXECUTE PROCEDURE ORIG$DELTASKDOCUMENTORIGINAL(:ID)"),
    };
    const int own = missing - 100000;
    for (const QString& sql : statements) {
        for (const int id : {missing, sql.contains(QStringLiteral("TASK")) ? own : missing}) {
            Scalar(*tr_, QStringLiteral("SAVEPOINT RZ_TRY"));
            EXPECT_THROW(Scalar(*tr_, sql, {id}), EIBError) << sql.toStdString();
            Scalar(*tr_, QStringLiteral("ROLLBACK TO SAVEPOINT RZ_TRY"));
        }
    }
}

TEST_F(DocumentOriginalsSchema, TheServerRefusesWhatTheUserMayNotDo)
{
    const int mine = insertOriginal(QStringLiteral("Моє"));
    addFile(mine, QByteArray("x"), 1);

    // Another user sees it with the viewing rights only, not as his own, and may not change it
    // or write its elements.
    actAs(72, false);
    const QVariantList row = FirstRow(*tr_,
                                      QStringLiteral("SELECT ACCESS_RIGHTS, SELF_ORIGINAL FROM "
                                                     "ORIG$GETCOMPLDOCUMENTORIGINALS(:DATAID) WHERE DOC_ORIGINAL_ID=:ID"),
                                      {appeal_, mine});
    ASSERT_EQ(row.size(), 2);
    EXPECT_EQ(row[0].toInt(), 7);
    EXPECT_EQ(row[1].toInt(), 0);
    EXPECT_FALSE(allowed(QStringLiteral("EXECUTE PROCEDURE ORIG$UPDCOMPLDOCUMENTORIGINAL(:ID,'Чуже',7,NULL)"), {mine}));
    EXPECT_FALSE(allowed(QStringLiteral("EXECUTE PROCEDURE ORIG$DELCOMPLDOCUMENTORIGINAL(:ID)"), {mine}));
    EXPECT_FALSE(allowed(kInsertFileElement, {mine, QByteArray("y"), QStringLiteral("2026-03-11 12:00"), 1, 1}));
    EXPECT_FALSE(allowed(QStringLiteral("UPDATE DOCUMENT_ORIGINAL_DATA SET DOC_ORIGINAL_DATA=:DATA WHERE "
                                        "DOC_ORIGINAL_ELEMENT_ID=(SELECT MIN(DOC_ORIGINAL_ELEMENT_ID) FROM "
                                        "DOCUMENT_ORIGINAL_ELEMENTS WHERE DOC_ORIGINAL_ID=:ID)"),
                         {QByteArray("y"), mine}));
    // But he adds originals of his own.
    EXPECT_TRUE(allowed(kInsertOriginal, {appeal_, QStringLiteral("Його"), fileFormat_, 7}));

    // A user without a right on the document sees nothing and adds nothing.
    actAs(73, false);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ORIG$GETCOMPLDOCUMENTORIGINALS(:D)"), {appeal_}), 0);
    EXPECT_FALSE(allowed(kInsertOriginal, {appeal_, QStringLiteral("Ніяке"), fileFormat_, 7}));
    EXPECT_EQ(count(QStringLiteral("SELECT ACCESS_RIGHTS FROM ORIG$GETORIGINALACCESSRIGHTS(:ID, NULL)"), {mine}), 0);

    // A user with full rights treats every original as his own.
    actAs(72, true);
    EXPECT_TRUE(allowed(QStringLiteral("EXECUTE PROCEDURE ORIG$UPDCOMPLDOCUMENTORIGINAL(:ID,'Змінене',7,NULL)"), {mine}));
}

TEST_F(DocumentOriginalsSchema, PagesAreInsertedWithTheirTimeAndRights)
{
    const int id = Scalar(*tr_,
                          QStringLiteral("SELECT * FROM ORIG$INSCOMPLDOCUMENTORIGINAL(NULL,:DATAID,'Образ',"
                                         "(SELECT DOC_ORIGINAL_FORMAT_ID FROM DOC_ORIGINAL_FORMATS WHERE "
                                         "DOC_ORIGINAL_FORMAT_TYPE=0 AND DEFAULT_FORMAT=1),7,NULL)"),
                          {appeal_})
                       .toInt();
    const QVariantList page =
        FirstRow(*tr_, kInsertPage, {id, QStringLiteral("Перша"), 1, 3, 0, QByteArray("img"), QByteArray("th"), -5, 3});
    ASSERT_EQ(page.size(), 2);
    EXPECT_GT(page[0].toInt(), 0);
    EXPECT_FALSE(page[1].isNull());

    // A page not joined with its original's rights gives another user only its own default rights.
    actAs(72, false);
    EXPECT_EQ(count(QStringLiteral("SELECT ACCESS_RIGHTS FROM ORIG$GETORIGINALACCESSRIGHTS(:O, :E)"), {id, page[0]}), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DOCUMENT_ORIGINAL_ELEMENTS E LEFT JOIN "
                                   "ORIG$GETORIGINALACCESSRIGHTS(E.DOC_ORIGINAL_ID,E.DOC_ORIGINAL_ELEMENT_ID) AR ON 1=1 "
                                   "WHERE E.DOC_ORIGINAL_ID=:ID AND BIN_AND(AR.ACCESS_RIGHTS,:MASK)!=0"),
                    {id, static_cast<int>(0x80000004u)}),
              0);
}

TEST_F(DocumentOriginalsSchema, FormatsAreKeptByFullRightsWithOneDefaultPerType)
{
    const QString insert = QStringLiteral(
        "SELECT * FROM ORIG$INSDOCORIGINALFORMAT(:NAME,:TYPE,:SUBTYPE,:COMPRESSION,:STOREJPEGQUALITY,"
        ":STOREJPEGPROGRESSIVE,:STORETIFFCOMPRESSION,:EXTENSION,:TRANSFERFORMAT,:TRANSFERJPEGQUALITY,"
        ":TRANSFERJPEGPROGRESSIVE,:TRANSFERTIFFCOMPRESSION,:ENCODEEDITCOMMAND,:DECODEVIEWCOMMAND,:WORKDIRECTORY,"
        ":MAXSIZE,:MAXRESOLUTION,:ALLOWEDTYPES,:FORMATCOMMENT,:DEFAULT,:UNUSED)");
    const auto values = [](const QString& name, int isDefault, int unused) {
        return QVariantList{name, 1, 0, 2, 80, 0, 1, QStringLiteral("XML"), 2, 80, 0, 1, QString(), QString(), QString(),
                            0.0, 0, 7, QString(), isDefault, unused};
    };
    EXPECT_FALSE(allowed(insert, values(QStringLiteral("Розмітка"), 0, 0)));
    EXPECT_FALSE(allowed(QStringLiteral("UPDATE DOC_ORIGINAL_FORMATS SET UNUSED_FORMAT=0 WHERE DOC_ORIGINAL_FORMAT_ID=:ID"),
                         {fileFormat_}));

    actAs(71, true);
    const int id = Scalar(*tr_, insert, values(QStringLiteral("Розмітка"), 0, 0)).toInt();
    EXPECT_GT(id, 0);
    const QVariantList info = FirstRow(*tr_, QStringLiteral("SELECT FORMAT_NAME, FORMAT_TYPE, FORMAT_COMPRESSION, "
                                                            "FORMAT_EXTENSION, ENCODE_EDIT_COMMAND FROM "
                                                            "ORIG$GETDOCORIGINALFORMATINFO(:ID)"),
                                       {id});
    ASSERT_EQ(info.size(), 5);
    EXPECT_EQ(info[0].toString(), QStringLiteral("Розмітка"));
    EXPECT_EQ(info[2].toInt(), 2);
    EXPECT_EQ(info[3].toString(), QStringLiteral("XML"));
    EXPECT_TRUE(info[4].isNull());
    EXPECT_TRUE(FirstRow(*tr_, QStringLiteral("SELECT * FROM ORIG$GETDOCORIGINALFORMATINFO(-1)")).isEmpty());

    // A second default of the type, a name used in the type (whatever its case) and an unused
    // default are refused.
    const auto refused = [&](const QVariantList& v) {
        Scalar(*tr_, QStringLiteral("SAVEPOINT RZ_TRY"));
        bool raised = false;
        try {
            Scalar(*tr_, insert, v);
        } catch (const EIBError&) {
            raised = true;
        }
        Scalar(*tr_, QStringLiteral("ROLLBACK TO SAVEPOINT RZ_TRY"));
        return raised;
    };
    EXPECT_TRUE(refused(values(QStringLiteral("Другий типовий"), 1, 0)));
    EXPECT_TRUE(refused(values(QStringLiteral("РОЗМІТКА"), 0, 0)));
    EXPECT_TRUE(refused(values(QStringLiteral("Типовий невживаний"), 1, 1)));
    Scalar(*tr_, QStringLiteral("UPDATE DOC_ORIGINAL_FORMATS SET DEFAULT_FORMAT=0 WHERE DOC_ORIGINAL_FORMAT_ID=:ID"),
           {fileFormat_});
    EXPECT_FALSE(refused(values(QStringLiteral("Новий типовий"), 1, 0)));
}

// Plain writes of the originals' table, as any tool can send them, take what the procedures
// take: a viewer and a connection without a registered user change nothing, a user who may change
// the document writes his own originals only, one with full rights every original.
TEST_F(DocumentOriginalsSchema, PlainWritesOfTheOriginalsTakeOnlyWhatTheRightsAllow)
{
    user(74, 0x1);
    user(75, 0x5);
    const int others = insertOriginal(QStringLiteral("Чуже"));
    addFile(others, QByteArray("abc"), 3);
    const QString insert = QStringLiteral("INSERT INTO DOCUMENT_ORIGINALS (DOC_KIND, DATA_ID, DOC_ORIGINAL_NAME, "
                                          "DOC_ORIGINAL_FORMAT_ID, DOC_ORIGINAL_OWNER) VALUES (0, :D, 'Нове', :F, 71)");
    const QString rename = QStringLiteral("UPDATE DOCUMENT_ORIGINALS SET DOC_ORIGINAL_NAME = 'Інше' WHERE DOC_ORIGINAL_ID = :ID");
    const QString remove = QStringLiteral("DELETE FROM DOCUMENT_ORIGINALS WHERE DOC_ORIGINAL_ID = :ID");
    struct TCase {
        const char* Who;
        int User; // 0: a connection with no registered user
        bool FullRights;
        bool Adds;
        bool WritesOthers;
    };
    for (const TCase& c : {TCase{"viewer", 74, false, false, false}, TCase{"unregistered", 0, false, false, false},
                           TCase{"may change", 75, false, true, false}, TCase{"full rights", 72, true, true, true}}) {
        SCOPED_TRACE(c.Who);
        if (c.User)
            actAs(c.User, c.FullRights);
        else
            SignOut(*tr_);
        EXPECT_EQ(allowed(insert, {appeal_, fileFormat_}, Allowed::Undone), c.Adds);
        EXPECT_EQ(allowed(rename, {others}, Allowed::Undone), c.WritesOthers);
        EXPECT_EQ(allowed(remove, {others}, Allowed::Undone), c.WritesOthers);
        EXPECT_EQ(allowed(QStringLiteral("UPDATE DOCUMENT_ORIGINALS SET DATA_ID = DATA_ID + 1, DOC_ORIGINAL_OWNER = NULL "
                                         "WHERE DOC_ORIGINAL_ID = :ID"),
                          {others}, Allowed::Undone),
                  c.WritesOthers);
        if (c.Adds) {
            // An original he adds is his (one with full rights names its owner); he renames and
            // removes it with its elements, and it stays with its document whatever the statement
            // says.
            const int own = Scalar(*tr_, insert + QStringLiteral(" RETURNING DOC_ORIGINAL_ID"), {appeal_, fileFormat_}).toInt();
            addFile(own, QByteArray("xyz"), 3);
            EXPECT_EQ(count(QStringLiteral("SELECT DOC_ORIGINAL_OWNER FROM DOCUMENT_ORIGINALS WHERE DOC_ORIGINAL_ID = :ID"), {own}),
                      c.FullRights ? 71 : c.User);
            EXPECT_TRUE(allowed(QStringLiteral("UPDATE DOCUMENT_ORIGINALS SET DOC_ORIGINAL_NAME = 'Своє', DATA_ID = -1, "
                                               "DOC_KIND = 4 WHERE DOC_ORIGINAL_ID = :ID"),
                                {own}));
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DOCUMENT_ORIGINALS WHERE DOC_ORIGINAL_ID = :ID AND "
                                           "DOC_KIND = 0 AND DATA_ID = :D"),
                            {own, appeal_}),
                      1);
            EXPECT_TRUE(allowed(remove, {own}));
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DOCUMENT_ORIGINAL_ELEMENTS WHERE DOC_ORIGINAL_ID = :ID"), {own}), 0);
        }
    }
    // What was refused is all there.
    actAs(1, true);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DOCUMENT_ORIGINALS O JOIN DOCUMENT_ORIGINAL_ELEMENTS E ON "
                                   "E.DOC_ORIGINAL_ID = O.DOC_ORIGINAL_ID JOIN DOCUMENT_ORIGINAL_DATA D ON "
                                   "D.DOC_ORIGINAL_ELEMENT_ID = E.DOC_ORIGINAL_ELEMENT_ID WHERE O.DOC_ORIGINAL_ID = :ID "
                                   "AND O.DOC_ORIGINAL_NAME = 'Чуже'"),
                    {others}),
              1);
}

// The originals go with their appeal whoever of those allowed to delete it deletes it, though
// they are another user's.
TEST_F(DocumentOriginalsSchema, DeletingAnAppealRemovesItsOriginals)
{
    const int id = insertOriginal(QStringLiteral("Разом зі зверненням"));
    addFile(id, QByteArray("abc"), 3);
    actAs(72, false);
    Scalar(*tr_, QStringLiteral("DELETE FROM RORADOZURO WHERE COMPLAINT_ID = :ID"), {appeal_});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DOCUMENT_ORIGINALS WHERE DOC_ORIGINAL_ID = :ID"), {id}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DOCUMENT_ORIGINAL_ELEMENTS WHERE DOC_ORIGINAL_ID = :ID"), {id}), 0);
}

// A dispositive document's originals follow its journal's rights, as the other documents' do,
// and go with the document.
TEST_F(DocumentOriginalsSchema, ADispositiveDocumentsOriginalsFollowItsJournalAndGoWithIt)
{
    actAs(1, true);
    const int doc = Scalar(*tr_, QStringLiteral("SELECT * FROM WF$INSDISPOSITIVEDOCUMENT(NULL,:J,'2026-05-04',7,NULL,NULL,"
                                                "'Наказ',1,NULL,'2026-05-05',NULL,1,NULL)"),
                           {journal_})
                        .toInt();
    ASSERT_GT(doc, 0);
    const QString insert =
        QStringLiteral("SELECT * FROM ORIG$INSDISPOSITIVEDOCORIGINAL(NULL,:DATAID,'Скан наказу',:FORMATID,7,NULL)");
    actAs(73, false);
    EXPECT_FALSE(allowed(insert, {doc, fileFormat_})) << "no right on the journal";
    actAs(71, false);
    ASSERT_TRUE(allowed(insert, {doc, fileFormat_}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ORIG$GETDISPDOCUMENTORIGINALS(:D) WHERE ACCESS_RIGHTS <> 0"), {doc}),
              1);
    actAs(1, true);
    Scalar(*tr_, QStringLiteral("DELETE FROM DISPOSITIVE_DOCUMENTS WHERE DISPOSITIVE_DOC_ID = :D"), {doc});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DOCUMENT_ORIGINALS WHERE DOC_KIND = 3 AND DATA_ID = :D"), {doc}), 0);
}

}
