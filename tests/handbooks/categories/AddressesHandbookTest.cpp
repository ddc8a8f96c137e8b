// The handbook of geonyms over a database of its own made from the schema: the full text the
// schema keeps, the subtree and the loop rule, the window's statements (filters, chunked
// lock, delete and re-parenting, an empty list that runs nothing), the count of geonyms the
// loop rule keeps in place, and the checks of the address and address-type editors.
#include "filters/Commonlocalfilters.h"
#include "filters/Localfilters.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "handbooks/categories/AddressEditorForm.h"
#include "handbooks/categories/AddressTypeEditorForm.h"
#include "handbooks/categories/AddressesHBForm.h"
#include "handbooks/categories/AddressesStatements.h"
#include "handbooks/categories/CategoryHandbookWindows.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "shell/Handbookrecords.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/SuiteSchemaDatabase.h"
#include "support/TempFolder.h"
#include "SelectedRowsCount.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMdiSubWindow>
#include <QProcess>
#include <QTimer>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

using namespace dbtest;
using testsupport::TempFolder;
using namespace rz::handbooks;

namespace {

// Each test gets its own connection to the suite's database and one long transaction, tr_, through
// which the helpers write and read. What they write is invisible to editors and handbook forms,
// which work in transactions of their own, until commit() is called. Geonyms made by geonym()
// belong to unit_; a test that needs another unit writes the row itself.
class Geonyms : public SuiteSchemaDatabase {
protected:
    void SetUp() override
    {
        // The windows are registered again before each test, so a test may replace a registration,
        // as the units button test does, without passing it on to the next one.
        RegisterCategoryHandbookWindows();
        database_ = Connect(path_);
        tr_ = StartTransaction(*database_);
        // The geonym types are written by an application user only.
        dbtest::SignInAs(*tr_, 1);
        // The settings outlive the test, so the old value is kept for TearDown to put back.
        confirm_ = GetApplicationSettings().Confirmations.DataChanging;
        GetApplicationSettings().Confirmations.DataChanging = false;
        unit_ = Scalar(*tr_, QStringLiteral("INSERT INTO ADMINISTRATIVE_UNITS (ADMIN_UNIT_NAME) VALUES ('Район') RETURNING ID")).toInt();
        otherUnit_ =
            Scalar(*tr_, QStringLiteral("INSERT INTO ADMINISTRATIVE_UNITS (ADMIN_UNIT_NAME) VALUES ('Інший') RETURNING ID")).toInt();
        // The database is the suite's: committed types of earlier tests stay, so full names are
        // the test's own.
        static int round = 0;
        // The counter is static because the test framework builds a new fixture object for each
        // test; a plain member would restart at zero and the names would repeat. The second test
        // run in a process gets "вулиця 2", "майдан 2" and "місто 2".
        ++round;
        streetName_ = QStringLiteral("вулиця %1").arg(round);
        // The last argument is the side of the type word: 0 puts it before the name, 1 after it.
        // It is the type's own default; a geonym stores its own position, which may differ.
        street_ = type(streetName_, QStringLiteral("вул."), 0);
        square_ = type(QStringLiteral("майдан %1").arg(round), QStringLiteral("майд."), 1);
        city_ = type(QStringLiteral("місто %1").arg(round), QStringLiteral("м."), 0);
    }
    void TearDown() override
    {
        GetApplicationSettings().Confirmations.DataChanging = confirm_;
        // The test's transaction ends before the clean-up opens a second one. Uncommitted rows
        // vanish here, and no lock held by the test can stand in the way of the deletes below.
        if (tr_->InTransaction())
            tr_->Rollback();
        // What the test committed (its own and its editors' geonyms, units and types) goes, so
        // that the next test counts only the geonyms it made.
        auto tr = StartTransaction(*database_);
        // The clean-up runs in a new transaction, so it signs in anew before it touches the geonym
        // types, just as SetUp does.
        dbtest::SignInAs(*tr, 1);
        const QVariantList mine{unit_, otherUnit_, street_, square_, city_};
        // A geonym counts as the test's own if either its unit or its type is. This also catches
        // rows that were moved to another unit or given another type during the test.
        const QString where = QStringLiteral(" WHERE ADMIN_UNIT_ID IN (:P1, :P2) OR ADDRESS_TYPE_ID IN (:P3, :P4, :P5)");
        // The parent links are cut first, so the delete that follows does not depend on whether a
        // parent or its child goes first.
        Scalar(*tr, QStringLiteral("UPDATE ADDRESSES SET PARENT_ADDRESS_ID = NULL") + where, mine);
        Scalar(*tr, QStringLiteral("DELETE FROM ADDRESSES") + where, mine);
        // Units and types go last, when no geonym of the test points to them any more.
        Scalar(*tr, QStringLiteral("DELETE FROM ADMINISTRATIVE_UNITS WHERE ADMIN_UNIT_ID IN (:P1, :P2)"), {unit_, otherUnit_});
        Scalar(*tr, QStringLiteral("DELETE FROM ADDRESS_TYPES WHERE ADDRESS_TYPE_ID IN (:P1, :P2, :P3)"), {street_, square_, city_});
        tr->Commit();
    }

    int type(const QString& full, const QString& shortName, int position)
    {
        return Scalar(*tr_,
                      QStringLiteral("INSERT INTO ADDRESS_TYPES (ADDRESS_TYPE_FULL_NAME, ADDRESS_TYPE_SHORT_NAME, "
                                     "ADDRESS_TYPE_POS) VALUES (:P1, :P2, :P3) RETURNING ADDRESS_TYPE_ID"),
                      {full, shortName, position})
            .toInt();
    }
    // Inserts through the schema's own procedure and returns the new id. The position is passed
    // apart from the type, so a test can give a geonym another side than its type has. A parent
    // left out is an invalid QVariant, which is bound as NULL and makes a top-level geonym.
    int geonym(const QString& name, int typeId, int position, const QVariant& parent = {})
    {
        return Scalar(*tr_,
                      QStringLiteral("SELECT ADDRESS_ID FROM COMPL$INSADDRESSES(:P1, :P2, :P3, :P4, :P5, NULL)"),
                      {typeId, position, name, unit_, parent})
            .toInt();
    }
    QString fullText(int id)
    {
        return Scalar(*tr_, QStringLiteral("SELECT ADDRESS FROM ADDRESSES_VIEW WHERE ADDRESS_ID = :P1"), {id}).toString();
    }
    // Returns the first column of the first row as an integer. It serves for result codes too, so
    // the value may be negative.
    int count(const QString& sql, const QVariantList& values = {})
    {
        return Scalar(*tr_, sql, values).toInt();
    }
    // A statement of the window with its one :PARENT; the count, or 0 for a statement without rows.
    int withParent(const QString& sql, const Variant& parent)
    {
        TIBQuery q(database_.get(), tr_.get());
        q.SetSQLText(sql);
        q.ParamByName(QStringLiteral("PARENT")).SetValue(parent);
        // The first word of the text decides. A SELECT must return a column named RESULT; anything
        // else is executed for its effect alone. The test is exact, so a statement that starts
        // with a blank or a small letter would take the executing branch.
        if (!sql.startsWith(QStringLiteral("SELECT"))) {
            q.ExecSQL();
            return 0;
        }
        q.Open();
        const int n = q.FieldByName(QStringLiteral("RESULT")).AsInteger();
        q.Close();
        return n;
    }
    // What an editor's own transaction sees.
    void commit()
    {
        // A new transaction starts at once, so the helpers go on working after the commit and
        // later reads see what an editor has committed since.
        tr_->Commit();
        tr_->StartTransaction();
    }

    // The connection is declared before the transaction, so it is destroyed after it: members go
    // in reverse order, and the transaction never outlives its database.
    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TIBTransaction> tr_;
    int unit_ = 0, otherUnit_ = 0, street_ = 0, square_ = 0, city_ = 0;
    QString streetName_;
    bool confirm_ = true;
};


// Covers the three positions of the type word and the comma-joined chain of parents. The position
// is the geonym's: "Пасаж" has the type "вул." but position 2, so its own part of the text carries
// no type word, while the street above it keeps one.
TEST_F(Geonyms, FullTextTakesTheParentsAndTheTypeWordOnItsSide)
{
    const int city = geonym(QStringLiteral("Київ"), city_, 0);
    const int street = geonym(QStringLiteral("Хрещатик"), street_, 0, city);
    const int square = geonym(QStringLiteral("Незалежності"), square_, 1, city);
    const int bare = geonym(QStringLiteral("Пасаж"), street_, 2, street);
    EXPECT_EQ(fullText(city), QStringLiteral("м. Київ"));
    EXPECT_EQ(fullText(street), QStringLiteral("м. Київ, вул. Хрещатик"));
    EXPECT_EQ(fullText(square), QStringLiteral("м. Київ, Незалежності майд."));
    EXPECT_EQ(fullText(bare), QStringLiteral("м. Київ, вул. Хрещатик, Пасаж"));

    // A renamed parent passes its new text down the whole subtree.
    Scalar(*tr_, QStringLiteral("UPDATE ADDRESSES SET ADDRESS_NAME = 'Kyiv' WHERE ADDRESS_ID = :P1"), {city});
    // The renamed city is two levels above this geonym, so the check proves that the change goes
    // past the direct children.
    EXPECT_EQ(fullText(bare), QStringLiteral("м. Kyiv, вул. Хрещатик, Пасаж"));
}

// The full texts kept follow a renamed address type, down to the geonyms within; a type word
// that turns empty leaves the full name in its place.
TEST_F(Geonyms, RenamedTypeRewritesTheFullTextsKept)
{
    const int city = geonym(QStringLiteral("Київ"), city_, 0);
    const int street = geonym(QStringLiteral("Хрещатик"), street_, 0, city);
    const int square = geonym(QStringLiteral("Незалежності"), square_, 1, city);
    Scalar(*tr_, QStringLiteral("UPDATE ADDRESS_TYPES SET ADDRESS_TYPE_SHORT_NAME = 'місто' WHERE ADDRESS_TYPE_ID = :P1"),
           {city_});
    EXPECT_EQ(fullText(city), QStringLiteral("місто Київ"));
    EXPECT_EQ(fullText(street), QStringLiteral("місто Київ, вул. Хрещатик"));
    Scalar(*tr_, QStringLiteral("UPDATE ADDRESS_TYPES SET ADDRESS_TYPE_SHORT_NAME = NULL WHERE ADDRESS_TYPE_ID = :P1"),
           {square_});
    // The full name is read back from the table because it holds the round number: in the third
    // round the expected text is "місто Київ, Незалежності майдан 3". The word keeps its side
    // after the name, and the city part already has the type word changed above.
    EXPECT_EQ(fullText(square), QStringLiteral("місто Київ, Незалежності ") + Scalar(*tr_, QStringLiteral(
        "SELECT ADDRESS_TYPE_FULL_NAME FROM ADDRESS_TYPES WHERE ADDRESS_TYPE_ID = :P1"), {square_}).toString());
}

TEST_F(Geonyms, RolloutAndLoopRuleFollowTheTree)
{
    // The tree is А over Б over В, with Г standing alone. It gives one case of each kind: itself,
    // a child, a grandchild and a stranger.
    const int a = geonym(QStringLiteral("А"), street_, 0);
    const int b = geonym(QStringLiteral("Б"), street_, 0, a);
    const int c = geonym(QStringLiteral("В"), street_, 0, b);
    const int other = geonym(QStringLiteral("Г"), street_, 0);
    // The rollout includes the geonym it starts from: А, Б and В make 3, and the leaf В gives 1.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM COMPL$ADDRESSESROLLOUT(:P1)"), {a}), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM COMPL$ADDRESSESROLLOUT(:P1)"), {c}), 1);

    // The codes of the loop rule: -1 when the geonym is named as its own parent, -2 when the
    // parent lies anywhere in the geonym's subtree, 0 when the parent is accepted. Keeping the
    // present parent and having no parent are both accepted.
    struct TCase {
        const char* name;
        int address;
        QVariant parent;
        int result;
    } cases[] = {
        {"itself", b, b, -1},
        {"its own child", a, b, -2},
        {"its grandchild", a, c, -2},
        {"an unrelated geonym", a, other, 0},
        {"its own parent again", c, b, 0},
        {"no parent", a, QVariant(), 0},
    };
    for (const TCase& t : cases) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(count(QStringLiteral("SELECT RESULT FROM COMPL$ADDRESSLOOPBACKTEXT(:P1, :P2)"), {t.address, t.parent}),
                  t.result);
    }
    // Whoever writes, the table keeps no loop.
    EXPECT_THROW(Scalar(*tr_, QStringLiteral("UPDATE ADDRESSES SET PARENT_ADDRESS_ID = :P1 WHERE ADDRESS_ID = :P2"), {c, a}),
                 EIBError);
}

TEST_F(Geonyms, ListStatementsRunOverTheSchema)
{
    const int city = geonym(QStringLiteral("Львів"), city_, 0);
    const int street = geonym(QStringLiteral("Городоцька"), street_, 0, city);
    geonym(QStringLiteral("Зелена"), street_, 0, city);
    geonym(QStringLiteral("Городня"), street_, 0);
    geonym(QStringLiteral("O'Нейла"), street_, 0);
    // One filter object serves the count of the whole list and each case below, so a case has to
    // reset whatever the one before it has set.
    TAddressesFilter filter(nullptr, false);
    const QString fields = QStringLiteral("COUNT(*) AS RESULT");
    // The list statement takes its field list from outside; with COUNT(*) in its place the same
    // conditions give one number. The braces passed here are the marks that enclose separate
    // search items in a mask.
    const auto rows = [&] { return count(AddressesListText(filter, fields, {}, QStringLiteral("{"), QStringLiteral("}"))); };
    // Counted before the filter is given a unit. The cases marked 0 compare it with a count
    // limited to unit_, so they hold only while no geonym of another unit is in the table. This is
    // why TearDown removes committed geonyms.
    const int all = rows();

    // Despite its name, delta is no difference: 0 means the whole list, and each negative value is
    // a label that the switch below turns into an expected number of rows.
    struct TCase {
        const char* name;
        QString mask;
        bool underCity;
        bool byType;
        int delta;   // against the whole list, or the number of rows
    } cases[] = {
        {"the default mask adds no condition", QStringLiteral("%"), false, false, 0},
        {"a blank mask adds no condition", QStringLiteral("   "), false, false, 0},
        {"a name prefix", QStringLiteral("Город"), false, false, -1},
        {"two search items", QStringLiteral("{Зелена}{Городня}"), false, false, -2},
        {"a quote in the mask", QStringLiteral("O'Н"), false, false, -3},
        {"the subtree of a parent, itself included", QStringLiteral("%"), true, false, -4},
        {"a subtree with a name and a type", QStringLiteral("Город"), true, true, -5},
    };
    for (const TCase& t : cases) {
        SCOPED_TRACE(t.name);
        filter.Address = t.mask;
        filter.ParentAddress.Clear(false);
        filter.AddressType.Clear(false);
        if (t.underCity)
            filter.ParentAddress.Key = Variant(city);
        if (t.byType)
            filter.AddressType.Key = Variant(street_);
        filter.AdminUnit.Key = Variant(unit_);
        const int n = rows();
        // The five geonyms give these numbers: "Город" finds Городоцька and Городня (2), the two
        // search items find one each (2), "O'Н" finds one, the subtree of Львів holds the city and
        // its two streets (3), and "Город" within that subtree leaves only Городоцька (1), since
        // Городня has no parent.
        switch (t.delta) {
        case 0: EXPECT_EQ(n, all); break;
        case -1: EXPECT_EQ(n, 2); break;
        case -2: EXPECT_EQ(n, 2); break;
        case -3: EXPECT_EQ(n, 1); break;
        case -4: EXPECT_EQ(n, 3); break;
        default: EXPECT_EQ(n, 1); break;
        }
    }
    // The editor's read of one row names every column it fills.
    const QVariantList row = FirstRow(*tr_, AddressReadText(street));
    // The fields are read by position, so the number of columns is asserted first: a shorter row
    // would make the indexes below run past its end.
    ASSERT_EQ(row.size(), 11);
    // Column 1 is the full text of the parent, not of the geonym itself, and column 9 is the bare
    // name without its type word.
    EXPECT_EQ(row[1].toString(), QStringLiteral("м. Львів"));
    EXPECT_EQ(row[9].toString(), QStringLiteral("Городоцька"));
}

TEST_F(Geonyms, IdStatementsAreChunkedAndAnEmptyListRunsNothing)
{
    // The second list holds nothing but separators and blanks. It must count as empty too, or the
    // text would end up with an IN list that has no values.
    for (const QString& empty : {QString(), QStringLiteral(" , ,")}) {
        EXPECT_TRUE(AddressesLockText(empty).isEmpty());
        EXPECT_TRUE(AddressesDeleteText(empty).isEmpty());
        EXPECT_TRUE(AddressesReparentText(empty).isEmpty());
        EXPECT_TRUE(AddressesRefusedParentText(empty).isEmpty());
    }
    QStringList ids;
    // With 2,500 ids the list has to be split, because Firebird limits the number of values in one
    // IN list.
    for (int i = 0; i < 2500; ++i)
        ids << QString::number(geonym(QStringLiteral("Вулиця %1").arg(i), street_, 0));
    const QString list = ids.join(u',');
    const QString remove = AddressesDeleteText(list);
    // Three IN lists joined by two ORs: the ids are spread over three chunks, and one statement
    // still covers them all.
    EXPECT_EQ(remove.count(QStringLiteral(" IN (")), 3);
    EXPECT_EQ(remove.count(QStringLiteral(" OR ")), 2);
    // The lock and the delete of 2,500 geonyms run as Firebird takes them.
    auto q = std::make_unique<TIBQuery>();
    q->SetDatabase(database_.get());
    q->SetTransaction(tr_.get());
    q->SetSQLText(AddressesLockText(list));
    q->Open();
    int locked = 0;
    // The rows are stepped through to the end, so the number is that of rows really fetched, not
    // of ids asked for.
    for (; !q->Eof(); q->Next())
        ++locked;
    q->Close();
    EXPECT_EQ(locked, 2500);
    // The delete runs in the transaction that has just read the rows for locking, so it cannot be
    // held up by that lock.
    Scalar(*tr_, remove);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ADDRESSES WHERE ADDRESS_NAME STARTING WITH 'Вулиця '")), 0);
}

TEST_F(Geonyms, BatchReparentingSkipsWhatTheLoopRuleRefusesAndCountsIt)
{
    const int top = geonym(QStringLiteral("Верх"), city_, 0);
    const int middle = geonym(QStringLiteral("Середина"), street_, 0, top);
    const int free1 = geonym(QStringLiteral("Вільна"), street_, 0);
    const int free2 = geonym(QStringLiteral("Інша"), street_, 0);
    // The new parent is the middle geonym: the top would come to lie in its own child, the
    // middle one in itself; the two others take it.
    const QString ids = QStringList{QString::number(top), QString::number(middle), QString::number(free1),
                                    QString::number(free2)}
                            .join(u',');
    // The two refused are the top geonym, whose child would become its parent, and the middle one,
    // which would become its own. The count is a statement of its own, so the number can be known
    // without changing any row.
    EXPECT_EQ(withParent(AddressesRefusedParentText(ids), middle), 2);
    // All four ids are passed, the refused ones among them: the statement itself leaves those out
    // instead of failing on the loop.
    withParent(AddressesReparentText(ids), middle);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ADDRESSES WHERE PARENT_ADDRESS_ID = :P1"), {middle}), 2);
    EXPECT_EQ(fullText(free1), QStringLiteral("м. Верх, вул. Середина, вул. Вільна"));
    // The refused top geonym is untouched and still has no parent.
    EXPECT_TRUE(Scalar(*tr_, QStringLiteral("SELECT PARENT_ADDRESS_ID FROM ADDRESSES WHERE ADDRESS_ID = :P1"), {top}).isNull());
    // An empty parent takes every listed geonym out of its parent.
    EXPECT_EQ(withParent(AddressesRefusedParentText(ids), Variant()), 0);
}

// ---- Editors ----------------------------------------------------------------------------------

struct TEditorCase {
    const char* name;
    std::function<void(TAddressData&)> prepare;
    std::function<void(TAddressEditorForm*)> act;
    QStringList messages;
    const char* focus;   // the control that has the focus after the refusal, or null
    // 1 when the commit was accepted and the dialog closed by itself, 2 when it stayed open and
    // the script cancelled it.
    int result;
};

TEST_F(Geonyms, AddressEditorChecksInOrder)
{
    const int city = geonym(QStringLiteral("Одеса"), city_, 0);
    const int street = geonym(QStringLiteral("Дерибасівська"), street_, 0, city);
    const int child = geonym(QStringLiteral("Пасаж"), street_, 2, street);
    commit();
    // A record that passes the checks. Each case starts from it and spoils or changes as little as
    // it needs, so the message expected can come from one check only. It has no Id, which makes it
    // a new geonym, and no parent.
    const auto valid = [&](TAddressData& d) {
        d.ADMIN_UNIT_ID.Key = Variant(unit_);
        d.ADMIN_UNIT_ID.Text = QStringLiteral("Район");
        d.ADDRESS_TYPE_ID.Key = Variant(street_);
        d.ADDRESS_NAME = QStringLiteral("Нова");
    };
    // The parent's unit is set together with its key. It equals the unit of valid(), so the
    // question about differing units comes up only in the case that changes the geonym's own unit.
    const auto under = [&](TAddressData& d, int parent) {
        d.PARENT_ADDRESS_ID.Key = Variant(parent);
        d.PARENT_ADDRESS_ID.AdminUnit.Key = Variant(unit_);
    };
    const QString kName = QStringLiteral("Не вказано назву адреси.");
    // The name is unique per parent, compared without regard to letter case or outer blanks: "
    // дерибасівська " under Одеса clashes, while the same name with no parent passes. The batch
    // case repeats the data of the self-parent case and differs only in BatchEdit, so it shows
    // that this flag alone turns the test off.
    const TEditorCase cases[] = {
        {"a name of blanks", [&](TAddressData& d) { valid(d); d.ADDRESS_NAME = QStringLiteral("   "); }, nullptr,
         {kName}, "AddressEdit", 2},
        {"no unit", [&](TAddressData& d) { valid(d); d.ADMIN_UNIT_ID.Key = Variant(); }, nullptr,
         {QStringLiteral("Не вказано адміністративну одиницю.")}, "AdminUnitEdit", 2},
        {"no type", [&](TAddressData& d) { valid(d); d.ADDRESS_TYPE_ID.Key = Variant(); }, nullptr,
         {QStringLiteral("Не вказано тип адреси.")}, "TypeEdit", 2},
        {"a duplicate in another letter case",
         [&](TAddressData& d) { valid(d); under(d, city); d.ADDRESS_NAME = QStringLiteral("  дерибасівська "); }, nullptr,
         {QStringLiteral("Вказана адреса вже існує.")}, "AddressEdit", 2},
        {"the same name under another parent passes",
         [&](TAddressData& d) { valid(d); d.ADDRESS_NAME = QStringLiteral("Дерибасівська"); }, nullptr, {}, nullptr, 1},
        {"a geonym made its own parent",
         [&](TAddressData& d) { valid(d); d.Id = Variant(street); under(d, street); d.ADDRESS_NAME = QStringLiteral("Дерибасівська"); },
         nullptr, {QStringLiteral("Адреса посилається сама на себе.")}, "ParentAddressEdit", 2},
        {"a geonym put under its own child",
         [&](TAddressData& d) { valid(d); d.Id = Variant(street); under(d, child); d.ADDRESS_NAME = QStringLiteral("Дерибасівська"); },
         nullptr, {QStringLiteral("Зазначена батьківська адреса створює розрив зв’язку між адресами.")},
         "ParentAddressEdit", 2},
        {"a parent of another unit asks, No keeps the dialog open",
         [&](TAddressData& d) { valid(d); under(d, city); d.ADMIN_UNIT_ID.Key = Variant(otherUnit_); }, nullptr,
         {QStringLiteral("Адміністративна одиниця поточної адреси не збігається з адміністративною одиницею "
                         "батьківської адреси. Ви дійсно бажаєте зберегти вказані дані?")},
         "AdminUnitEdit", 2},
        {"a batch edit runs no uniqueness or parent test",
         [&](TAddressData& d) { valid(d); d.Id = Variant(street); d.BatchEdit = 1; under(d, street); d.ADDRESS_NAME = QStringLiteral("Дерибасівська"); },
         nullptr, {}, nullptr, 1},
    };
    for (const TEditorCase& c : cases) {
        SCOPED_TRACE(c.name);
        TAddressData data;
        c.prepare(data);
        // Any question is answered with "Ні". In the case of differing units this must leave the
        // dialog open, which gives the result 2.
        ModalAnswerer answers(QStringLiteral("Ні"));
        QString focused;
        bool stayed = false;
        DialogScript<TAddressEditorForm> script([&](TAddressEditorForm* editor) {
            editor->acCommit->trigger();
            // Read right after the commit, before the script closes the dialog: whether the editor
            // is still visible is what tells a refusal from an acceptance.
            stayed = editor->isVisible();
            if (QWidget* w = editor->focusWidget())
                focused = w->objectName();
            // A refused dialog has to be cancelled here, or ShowAddressEditor would go on waiting
            // and the test would hang.
            if (stayed)
                editor->acCancel->trigger();
        });
        EXPECT_EQ(ShowAddressEditor(data, nullptr, database_.get(), nullptr), c.result);
        // The lists are compared whole, so a check that goes on after the first failure and adds a
        // second message fails the case as well.
        EXPECT_EQ(answers.Texts(), c.messages);
        if (c.focus) {
            EXPECT_EQ(focused, QString::fromLatin1(c.focus));
        }
        if (c.result == 1) {
            EXPECT_EQ(data.ADDRESS_NAME, data.ADDRESS_NAME.trimmed());
        }
        formtest::ProcessReleases();
    }
}

TEST_F(Geonyms, AddressEditorTakesTheParentsUnitAndANewGeonymsTypeSide)
{
    TAddressData data;
    data.ADMIN_UNIT_ID.Key = Variant(unit_);
    bool rightSide = false;
    DialogScript<TAddressEditorForm> script([&](TAddressEditorForm* editor) {
        // The script fills the data as a pick from the list would and then calls the editor's
        // handler by hand, so no list opens. The editor works on the caller's own data, which is
        // why changing it from outside takes effect.
        data.PARENT_ADDRESS_ID.Key = Variant(1);
        data.PARENT_ADDRESS_ID.AdminUnit.Key = Variant(otherUnit_);
        data.PARENT_ADDRESS_ID.AdminUnit.Text = QStringLiteral("Інший");
        editor->ParentAddressEditOnAfterSelectData();
        data.ADDRESS_TYPE_ID.Key = Variant(square_);
        // Number carries the side of the picked type: 1 is the right side, after the name.
        data.ADDRESS_TYPE_ID.Number = 1;
        editor->TypeEditAfterSelectData();
        // The button is read while the dialog still exists; after the cancel only the copied value
        // is left to check.
        rightSide = editor->RightButton->isChecked();
        editor->acCancel->trigger();
    });
    EXPECT_EQ(ShowAddressEditor(data, nullptr, database_.get(), nullptr), 2);
    // The result is 2, yet the data holds the parent's unit: picking a parent changes the caller's
    // data at once, and cancelling does not take it back.
    EXPECT_EQ(data.ADMIN_UNIT_ID.Key.ToInt(), otherUnit_);
    EXPECT_TRUE(rightSide);
    formtest::ProcessReleases();

    // A stored geonym keeps its side whatever type is picked.
    TAddressData stored;
    // An Id marks a geonym already stored. Its position 2 stands for no type word, so the button
    // for that must stay checked although the type picked next has 0, the left side.
    stored.Id = Variant(1);
    stored.ADDRESS_TYPE_POS = 2;
    DialogScript<TAddressEditorForm> again([&](TAddressEditorForm* editor) {
        stored.ADDRESS_TYPE_ID.Key = Variant(street_);
        stored.ADDRESS_TYPE_ID.Number = 0;
        editor->TypeEditAfterSelectData();
        EXPECT_TRUE(editor->NoneButton->isChecked());
        editor->acCancel->trigger();
    });
    EXPECT_EQ(ShowAddressEditor(stored, nullptr, database_.get(), nullptr), 2);
    formtest::ProcessReleases();
}

// The parent's and the type's lists closed with Esc choose nothing and change nothing: the unit
// the clerk set after the parent and the side he set after the type stay.
TEST_F(Geonyms, ClosingTheParentsOrTheTypesListWithEscKeepsTheUnitAndTheSide)
{
    // Written out here because geonym() puts its rows into unit_, and this parent has to belong to
    // the other unit.
    const int parent = Scalar(*tr_, QStringLiteral("SELECT ADDRESS_ID FROM COMPL$INSADDRESSES(:P1, 0, 'Батьківська', :P2, "
                                                   "NULL, NULL)"),
                              {street_, otherUnit_})
                           .toInt();
    geonym(QStringLiteral("Сусідня"), street_, 0);
    commit();
    TAddressData data;
    // The data disagrees with itself on purpose: the unit differs from the parent's, and position
    // 0 differs from the type's side, 1. If closing a list ran either handler again, the unit or
    // the side would visibly change; with matching values the test could not tell.
    data.ADMIN_UNIT_ID.Key = Variant(unit_);
    data.ADMIN_UNIT_ID.Text = QStringLiteral("Район");
    data.PARENT_ADDRESS_ID.Key = Variant(parent);
    data.PARENT_ADDRESS_ID.AdminUnit.Key = Variant(otherUnit_);
    data.PARENT_ADDRESS_ID.AdminUnit.Text = QStringLiteral("Інший");
    data.ADDRESS_TYPE_ID.Key = Variant(square_);
    data.ADDRESS_TYPE_ID.Number = 1;
    data.ADDRESS_TYPE_POS = 0;
    bool left = false;
    int lists = 0;
    DialogScript<TAddressEditorForm> script([&](TAddressEditorForm* editor) {
        // Whatever list comes up over the card, the clerk presses Esc in it.
        QTimer escape;
        QObject::connect(&escape, &QTimer::timeout, [&] {
            QWidget* list = QApplication::activeModalWidget();
            // The timer also fires while only the card is up and while a list is still closing.
            // The card is skipped, and the property marks a list already dealt with, so each one
            // gets a single Esc and is counted once.
            if (!list || list == editor || list->property("rzEscaped").toBool())
                return;
            list->setProperty("rzEscaped", true);
            ++lists;
            // The key goes to the control that has the focus inside the list, as it would from a
            // keyboard, or to the list itself if none has it.
            QTest::keyClick(list->focusWidget() ? list->focusWidget() : list, Qt::Key_Escape);
        });
        escape.start(10);
        // Ctrl+Enter opens the list of the focused edit. The list is modal, so the key press does
        // not return until it closes; only the timer, running in the list's event loop, can press
        // Esc meanwhile.
        for (TLookUpEdit* edit : {editor->ParentAddressEdit, editor->TypeEdit}) {
            edit->setFocus();
            QTest::qWaitFor([edit] { return QApplication::focusWidget() == edit; }, 1000);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
            QApplication::processEvents();
        }
        left = editor->LeftButton->isChecked();
        editor->acCancel->trigger();
    });
    EXPECT_EQ(ShowAddressEditor(data, nullptr, database_.get(), nullptr), 2);
    // Proves that both lists really came up. Without it the checks below would also pass if the
    // key had opened nothing.
    EXPECT_EQ(lists, 2);
    EXPECT_EQ(data.ADMIN_UNIT_ID.Key.ToInt(), unit_) << "the parent's list reset the unit";
    EXPECT_TRUE(left) << "the type's list reset the side";
    formtest::ProcessReleases();
}

TEST_F(Geonyms, AddressTypeEditorChecksNamesAndUniqueness)
{
    // The types made in SetUp must be committed, or the editor's search for a duplicate would not
    // find them.
    commit();
    // An empty key means a new type. Only the full name must be unique, without regard to letter
    // case and outer blanks; a short name may repeat. The type being edited is left out of the
    // comparison, so saving it unchanged passes.
    struct TCase {
        const char* name;
        QVariant key;
        QString full, shortName;
        QStringList messages;
        const char* focus;
        int result;
    } cases[] = {
        {"a full name of blanks", {}, QStringLiteral("  "), QStringLiteral("в."),
         {QStringLiteral("Не вказано повну назву типу геонімів.")}, "FullNameEdit", 2},
        {"a short name of blanks", {}, QStringLiteral("провулок"), QStringLiteral(" "),
         {QStringLiteral("Не вказано скорочену назву типу геонімів.")}, "ShortNameEdit", 2},
        {"a full name in another letter case", {}, u' ' + streetName_.toUpper() + u' ', QStringLiteral("в."),
         {QStringLiteral("Вказаний тип геонімів вже існує.")}, "FullNameEdit", 2},
        {"the type itself, unchanged", street_, streetName_, QStringLiteral("вул."), {}, nullptr, 1},
        {"a new type with a repeated short name", {}, streetName_ + QStringLiteral(" нова"), QStringLiteral("вул."), {}, nullptr, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TAddressTypeData data;
        if (c.key.isValid())
            data.Id = Variant(c.key.toInt());
        ModalAnswerer answers;
        QString focused;
        DialogScript<TAddressTypeEditorForm> script([&](TAddressTypeEditorForm* editor) {
            editor->FullNameEdit->setText(c.full);
            editor->ShortNameEdit->setText(c.shortName);
            // Chosen in each case, so that an accepted one shows the side reaching the data as
            // position 1.
            editor->RightButton->setChecked(true);
            editor->acCommit->trigger();
            if (QWidget* w = editor->focusWidget())
                focused = w->objectName();
            if (editor->isVisible())
                editor->acCancel->trigger();
        });
        EXPECT_EQ(ShowAddressTypeEditor(data, nullptr, database_.get(), nullptr), c.result);
        EXPECT_EQ(answers.Texts(), c.messages);
        if (c.focus) {
            EXPECT_EQ(focused, QString::fromLatin1(c.focus));
        }
        if (c.result == 1) {
            // The name comes back without its outer blanks, and in Text, the field a caller would
            // show.
            EXPECT_EQ(data.Text, c.full.trimmed());
            EXPECT_EQ(data.ADDRESS_TYPE_POS, 1);
        }
        formtest::ProcessReleases();
    }
}

} // namespace

// The handbook button of the filter's administrative unit opens the data-by-categories window on
// the administrative units, standing on the unit of the filter.
TEST_F(Geonyms, TheUnitsButtonOpensTheUnitsByCategories)
{
    QList<std::pair<std::int32_t, Variant>> opened;
    // Replaces the real window with a recorder: it notes the kind and the key it was opened with
    // and returns no form, so nothing comes up. The parameters are copied during the call and the
    // pointer is not kept.
    RegisterWindow(wcCategoryItems, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        const auto* f = static_cast<TCategoryItemsSelectFilter*>(a.OpenParams);
        opened.append({f->CategoryKind, f->Key});
        return nullptr;
    });
    QPointer<TAddressesHBForm> form = CreateDBExtForm<TAddressesHBForm>(nullptr, database_.get(), nullptr, false, nullptr);
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->AdminUnitEdit->Data());
    // The unit is set in the edit's own data, as if the filter already held it; the handler is
    // then called with that same data, as the button would do.
    form->AdminUnitEdit->Data()->Key = Variant(unit_);
    ASSERT_TRUE(form->AdminUnitEdit->OnLookUpDirectory);
    form->AdminUnitEdit->OnLookUpDirectory(form->AdminUnitEdit->Data());
    delete form.data();
    formtest::ProcessReleases();
    // Puts the real window back in place of the recorder, which refers to a local list of this
    // test.
    RegisterCategoryHandbookWindows();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].first, 4);
    EXPECT_EQ(opened[0].second, Variant(unit_));
}

// The printed handbook lists every geonym with its full text, type, unit and comment. The print
// dialog is answered with a PDF file, which is read back as text.
TEST_F(Geonyms, TheHandbookPrintsEveryGeonymToPdf)
{
    const int city = geonym(QStringLiteral("Березань"), city_, 0);
    geonym(QStringLiteral("Шевченка"), street_, 0, city);
    Scalar(*tr_, QStringLiteral("UPDATE ADDRESSES SET ADDRESS_COMMENT = 'центр' WHERE ADDRESS_ID = :P1"), {city});
    // The handbook reads in its own transaction, so the geonyms and the comment have to be
    // committed before it prints.
    commit();
    TempFolder out;
    const QString file = out.path() + QStringLiteral("/geonyms.pdf");
    QPointer<TAddressesHBForm> form = CreateDBExtForm<TAddressesHBForm>(nullptr, database_.get(), nullptr, false, nullptr);
    ASSERT_TRUE(form);
    form->show();
    bool asked = false;
    QTimer printDialog;
    // The print dialog is modal and blocks the key press that opens it, so a timer has to answer
    // it. Until that dialog is the active one, each tick does nothing.
    QObject::connect(&printDialog, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->inherits("QPrintDialog"))
            return;
        // The dialog's own choice of a file: the destination list holds the PDF printer.
        if (auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers")))
            for (int i = 0; i < printers->count(); ++i)
                if (printers->itemText(i).contains(QStringLiteral("PDF")))
                    printers->setCurrentIndex(i);
        // The file name is set after the printer is chosen, so that it is the last thing changed
        // before the dialog is accepted.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
            name->setText(file);
        asked = true;
        dialog->accept();
    });
    printDialog.start(5);
    ModalAnswerer errors;
    // The handbook is no report settings dialog: it stays open after the print even while the
    // report dialogs close after theirs.
    GetApplicationSettings().CloseRepSettingsAfterPrint = true;
    form->activateWindow();
    // A key press goes to the widget that has the focus in the application, and there is none
    // until the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->AddressesGrid->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    printDialog.stop();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(errors.Texts().isEmpty()) << errors.Texts().join(u'\n').toStdString();
    formtest::ProcessReleases();
    // The pointer turns null when the form is destroyed, so this catches a handbook that closed
    // and freed itself after the print.
    ASSERT_TRUE(form) << "the handbook closed after the print";
    EXPECT_TRUE(form->isVisible());
    delete form.data();
    formtest::ProcessReleases();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // The wait also fails if the pdftotext program cannot be started, so a machine without it
    // fails here and not at the text checks below.
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Довідник геонімів"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("м. Березань"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("вул. Шевченка"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("центр"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Район"))) << text.toStdString();
}

// The template designer is no command of this handbook: "Редагування шаблона" stays grey for it.
// A design request that reaches the window all the same (the report engine's design command bound
// to it) opens the handbook's own template, loaded as print and preview load it.
TEST_F(Geonyms, ADesignRequestOpensTheHandbooksTemplateThoughTheCommandStaysGrey)
{
    QPointer<TAddressesHBForm> form = CreateDBExtForm<TAddressesHBForm>(nullptr, database_.get(), nullptr, false, nullptr);
    ASSERT_TRUE(form);
    form->show();
    TDBFModifyReport design;
    // The target is given outright, so the command does not depend on which window is active.
    design.SetTargetForm(form);
    design.Update();
    // The state is checked before the command is run: Execute() below goes through although the
    // command is disabled.
    EXPECT_FALSE(design.isEnabled());
    QStringList designed;
    QTimer designer;
    QObject::connect(&designer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->inherits("TReportDesigner"))
            return;
        // The template's text is collected while the designer is open; rejecting the dialog then
        // lets Execute() return without accepting any edit.
        for (auto* text : dialog->findChildren<QPlainTextEdit*>())
            designed << text->toPlainText();
        dialog->reject();
    });
    designer.start(5);
    ModalAnswerer errors;
    EXPECT_TRUE(design.Execute());
    designer.stop();
    // Exactly one text means that the designer came up once and showed one template. The index
    // below relies on it.
    ASSERT_EQ(designed.size(), 1);
    EXPECT_TRUE(designed[0].contains(QStringLiteral("ReportTitle"))) << designed[0].toStdString();
    EXPECT_TRUE(errors.Texts().isEmpty()) << errors.Texts().join(u'\n').toStdString();
    ASSERT_TRUE(form);
    delete form.data();
    formtest::ProcessReleases();
}

// The count command counts what the filter lists, commits its read and says the number.
TEST_F(Geonyms, TheCountCommandSaysHowManyGeonymsTheFilterLists)
{
    const int city = geonym(QStringLiteral("Яготин"), city_, 0);
    geonym(QStringLiteral("Шевченка"), street_, 0, city);
    commit();
    QPointer<TAddressesHBForm> form = CreateDBExtForm<TAddressesHBForm>(nullptr, database_.get(), nullptr, false, nullptr);
    ASSERT_TRUE(form);
    // Limited to the test's own unit, the filter lists just the two geonyms made above, whatever
    // else the suite's database holds.
    form->AddressesFilter()->AdminUnit.Key = Variant(unit_);
    {
        // The answerer lives only in this block, so it is gone before the selected rows are
        // counted below.
        ModalAnswerer answers;
        form->acRecordsCount->Execute();
        EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Кількість записів: 2")});
    }
    // The count must not leave the form's query transaction open after the message.
    EXPECT_FALSE(form->WorkQuery()->Transaction()->Active());

    // The list's menu counts the selected rows beside the records.
    form->RefreshRecords(Variant(), nullptr, true);
    ExpectSelectedRowsCounted(form->findChild<QMenu*>(QStringLiteral("AddressesPopupMenu")), form->acRecordsCount,
                              form->acSelRowsCount, form->AddressesGrid, 2);
    delete form.data();
    formtest::ProcessReleases();
}

// Inside the main window the command hides the record buttons and shows them again: the frame
// shrinks by their strip while the list keeps its height, the command's tick follows, and the
// window keeps the state it stores.
TEST_F(Geonyms, TheMainButtonsCommandTogglesTheRecordButtonsInsideTheMainWindow)
{
    formtest::MdiHost host;
    host.show();
    QPointer<TAddressesHBForm> form = CreateDBExtForm<TAddressesHBForm>(&host, database_.get(), nullptr, false, nullptr);
    ASSERT_TRUE(form);
    ASSERT_NE(form->MdiSubWindow(), nullptr);
    form->show();
    // Pending layout events are worked off before measuring, so the heights below are the settled
    // ones.
    QApplication::processEvents();
    const int frame = form->MdiSubWindow()->height();
    const int list = form->ListBox->height();
    const int strip = form->ScaleValue(36);
    // The buttons start out shown, so the first trigger hides them and the second must bring back
    // the exact starting height.
    for (const bool shown : {false, true}) {
        form->acMainButtonsState->trigger();
        QApplication::processEvents();
        // Update() lets the command take its tick from the state of the window, which is what the
        // check on isChecked() reads.
        form->acMainButtonsState->Update();
        EXPECT_EQ(form->MainButtonsShown, shown);
        EXPECT_EQ(form->acMainButtonsState->isChecked(), shown);
        EXPECT_EQ(form->AddButton->isHidden(), !shown);
        EXPECT_EQ(form->CloseButton->isHidden(), !shown);
        EXPECT_EQ(form->MdiSubWindow()->height(), shown ? frame : frame - strip);
        EXPECT_EQ(form->ListBox->height(), list);
    }
    // The form is deleted before the host goes out of scope, so its end is in the test's hands and
    // not the host's.
    delete form.data();
    formtest::ProcessReleases();
}

// Hiding the record buttons gives their strip's height back to the screen, and showing them takes it again.
TEST_F(Geonyms, HidingTheRecordButtonsShrinksTheWindowByTheirStrip)
{
    QPointer<TAddressesHBForm> form = CreateDBExtForm<TAddressesHBForm>(nullptr, database_.get(), nullptr, false, nullptr);
    ASSERT_TRUE(form);
    // The starting height is the reference for all three calls, so a rounding error or a strip
    // taken twice would show up in the last comparison.
    const int height = form->height();
    const int strip = form->ScaleValue(36);
    form->SetShowMainButtons(false);
    EXPECT_EQ(form->height(), height - strip);
    // isHidden() tells whether the button itself was hidden. This window is never shown, so
    // isVisible() would be false in either state and prove nothing.
    EXPECT_TRUE(form->AddButton->isHidden());
    form->SetShowMainButtons(false);
    EXPECT_EQ(form->height(), height - strip) << "hiding twice takes the strip once";
    form->SetShowMainButtons(true);
    EXPECT_EQ(form->height(), height);
    EXPECT_FALSE(form->AddButton->isHidden());
    delete form.data();
    formtest::ProcessReleases();
}
