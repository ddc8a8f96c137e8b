// The lookups over the schema's handbooks: a typed prefix (lower-case, of capitalised names)
// finds, filters and returns its one record without a window; a journal's allowed list hides
// the other records; loads by key find codes in any letter case and keep what the
// restrictions exclude out; the journal parameters load once per id.
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "lookups/CategoryLookUps.h"
#include "lookups/CommonListLookUps.h"
#include "lookups/ListLookUps.h"
#include "lookups/PersonalizedListLookUps.h"
#include "lookups/RecordBoundLookUps.h"
#include "platform/IBError.h"
#include "platform/IBParam.h"
#include "platform/IBQuery.h"
#include "shell/Lookupresultdata.h"
#include "shell/Regjournalworkparams.h"
#include "LookUpRows.h"
#include "support/CollectedDatabaseErrors.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempDatabase.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QTest>

#include <QDate>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Runs the lookups against the shared database and gathers the database errors they report. A test
// can thus require an empty list at its end, which also catches a statement that failed without
// changing a result. It also fixes two global search settings for the time of a test.
class LookUpsOverSchemaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { lookuptest::EnsureRows(); }

    void SetUp() override
    {
        // With case-sensitive search switched on, the lower-case prefixes in the tests still have
        // to find capitalised names. The automatic wildcard lets a typed beginning match without a
        // "%".
        SetCaseSensitiveSearch(true);
        SetAutoWildcard(true);
        // The handler writes into this fixture's lists, so it must be ended before they are
        // destroyed. TearDown does that.
        collected_.Collect([this](const EIBError& error, std::int32_t, bool shown) {
            errors << error.Message();
            errorsShown << shown;
        });
    }
    void TearDown() override
    {
        collected_.End();
        // Both settings are global and would otherwise carry over into the tests that run next.
        SetCaseSensitiveSearch(savedCase_);
        SetAutoWildcard(savedWildcard_);
    }

    // A lookup of the class over the shared database, filling data.
    template <class TLookUp> std::unique_ptr<TLookUp> lookUpOf(TLookUpEditData& data)
    {
        // Starts the lookup from a request in place of an edit: the data is the sole thing filled
        // in, so there is no typed text. The data belongs to the caller and must outlive the
        // lookup.
        TLookUpRequest request;
        request.Data = &data;
        return NewDirectoryLookUp<TLookUp>(nullptr, db.get(), request);
    }

    // The keys the lookup's search finds, sorted.
    static QList<int> foundIds(TDirectoryLookUp& lookUp)
    {
        // Reads the result set from its current row to the end. When the search finds nothing the
        // data set is not touched and the list stays empty. Sorting makes the comparison
        // independent of the handbook's own order.
        QList<int> ids;
        if (lookUp.RunSearch() > 0)
            for (TIBQuery* q = lookUp.GetDataSet(); !q->Eof(); q->Next())
                ids << q->FieldByName(QStringLiteral("ID")).AsInteger();
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Journal 1 renamed through a connection of its own, committed.
    static void renameJournal(const QString& name)
    {
        // A separate connection, so the lookup under test sees the new name only once it is
        // committed, as if another user had changed it.
        auto writer = dbtest::Connect(dbtest::SharedSchemaDatabase());
        auto tr = dbtest::StartTransaction(*writer);
        // Stays in force until the function returns, which covers both the update and the commit.
        const dbtest::FullRights admin(*writer);
        dbtest::Scalar(*tr, QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_NAME=:NAME WHERE REG_JOURNAL_ID=1"),
                       {name});
        tr->Commit();
    }

    // Runs the lookup for the typed text as the edit would and answers what it returns.
    bool run(TDirectoryLookUp& lookUp) { return lookUp.Execute(false); }

    // Constructed before the connection and the edit and destroyed after them.
    testsupport::TempRegistry hives;
    std::unique_ptr<TIBDatabase> db = dbtest::Connect(dbtest::SharedSchemaDatabase());
    QWidget form;
    // The form deletes the edit as its Qt child.
    TLookUpEdit* edit = new TLookUpEdit(&form);
    QStringList errors;
    // Runs parallel to the errors: entry i tells whether error i was to be shown to the user.
    QList<bool> errorsShown;

private:
    testsupport::TCollectedDatabaseErrors collected_;
    // Initialised when the fixture is constructed, which is before SetUp changes the settings, so
    // these are the values found on entry.
    bool savedCase_ = GetCaseSensitiveSearch();
    bool savedWildcard_ = GetAutoWildcard();
};

using MakeLookUp = std::function<std::unique_ptr<TDirectoryLookUp>(TIBDatabase*, TLookUpEdit*)>;

// Packs a lookup class, its extra constructor arguments and an optional adjustment into one
// factory, so that different classes fit into the same table. The adjustment runs after the lookup
// is built and before it searches.
template <class T, class... Args> MakeLookUp Make(std::function<void(T&)> set = {}, Args... args)
{
    // The arguments are captured by copy, because the factory is called long after the table was
    // written. A pointer among them is copied as a pointer, so what it points to must still exist
    // at the call.
    return [=](TIBDatabase* db, TLookUpEdit* edit) -> std::unique_ptr<TDirectoryLookUp> {
        auto lookUp = NewDirectoryLookUp<T>(nullptr, db, edit, args...);
        if (set)
            set(*lookUp);
        return lookUp;
    };
}

// One row of the table: how to build the lookup, what is typed, and what must be in the data and
// in the edit afterwards.
struct FindCase {
    const char* name;
    MakeLookUp lookUp;
    QString typed;
    std::int32_t values;  // 0: a text data, -1: a code and a name
    // Which of the record's values the edit shows and searches: with 0 "і1" finds the category
    // code І1, and with 1 "пенс" finds the name Пенсіонер.
    std::int32_t textIndex;
    // Left empty where the key is not compared, as for the system objects and the file formats.
    Variant key;
    QString shown;        // the text the edit shows afterwards
};

} // namespace

// Sends every row of the table through the same run. None of them may need a window: what was
// typed has to single out one record, which is then taken at once.
TEST_F(LookUpsOverSchemaTest, ALowerCasePrefixFindsFiltersAndReturnsTheOneRecord)
{
    // The typed texts differ from the stored ones in letter case or break off early. "іван", for
    // example, must come back as "Іваненко Петро", and "%" is used where the lookup's own
    // restrictions leave one record.
    const std::vector<FindCase> cases = {
        {"declarant categories by name", Make<TDeclarantCategoriesLookUp>(), "пенс", 2, 1, 1, "Пенсіонер"},
        {"declarant categories by code", Make<TDeclarantCategoriesLookUp>(), "і1", 2, 0, 2, "І1"},
        {"a category no longer in use once nothing in use matches", Make<TDeclarantCategoriesLookUp>(), "ветеран", 1, 0,
         3, "Ветеран праці"},
        {"department categories without the own ones", Make<TDeptCategoriesLookUp>(), "у", 0, 0, 2, "Установи"},
        {"statistical reports", Make<TStatReportsLookUp>(), "звіт про з", -1, 1, 1, "Звіт про звернення"},
        {"geonym types by short name", Make<TAddressTypesLookUp>(), "вул", 0, 0, 1, "Вулиця"},
        {"geonyms of the cards", Make<TAddressesLookUp>([](TAddressesLookUp& l) { l.UsePopupView = true; }), "ліс", 0,
         0, 1, "Лісова"},
        {"posts by code", Make<TPostsLookUp>(), "11", 1, 0, 2, "Начальник відділу"},
        {"social statuses", Make<TSocialStatusLookUp>(), "студ", 2, 1, 2, "Студент"},
        {"control types", Make<TComplControlTypeLookUp>(), "конт", 1, 0, 1, "Контроль"},
        {"consideration results by code", Make<TConsiderationResultLookUp>(), "в", 2, 1, 1, "В"},
        {"correspondents of one appeal",
         Make<TObtainWaysLookUp>([](TObtainWaysLookUp& l) { l.DocumentId = 41; }, nullptr), "%", 1, 0, 2, "Облрада"},
        {"receptions from today on",
         Make<TReceptionsScheduleLookUp>({}, [] {
             static TVariantLookUpData official(1);
             // The official is static because the factory keeps just a pointer to him and uses it
             // later, in the loop. The surrounding lambda is called on the spot to set his key and
             // hand out the address.
             official.Key = 7;
             return &official;
         }()),
         QDate::currentDate().addDays(10).toString(QStringLiteral("dd.MM.yyyy")), 1, 0, 1,
         QDate::currentDate().addDays(10).toString(QStringLiteral("dd.MM.yyyy"))},
        {"obtaining types of written appeals",
         Make<TObtainingTypesLookUp>([](TObtainingTypesLookUp& l) { l.ComplaintKinds = 2; }), "%", 1, 0, 1, "Поштою"},
        {"question classification", Make<TAddCQClassifyLookUp>(), "жит", 1, 0, 1, "Житло"},
        {"active users only", Make<TSystemUsersLookUp>(), "іван", 1, 0, 50, "Іваненко Петро"},
        {"user groups", Make<TSystemUserGroupsLookUp>(), "опер", 1, 0, 1, "Оператори"},
        {"system objects", Make<TSystemObjectsLookUp>(), "посади", 1, 0, Variant(), "Посади"},
        {"packs not built by the main classifier",
         Make<TAnalysisGroupPacksLookUp>([](TAnalysisGroupPacksLookUp& l) { l.ShowMainClassifierPacks = false; },
                                         QStringLiteral("5")),
         "пакет", 1, 0, 2, "Пакет питань"},
        {"transferred data types", Make<TTransferredDataTypesLookUp>({}, QStringLiteral("1")), "зв", 1, 0, 1, "Звернення"},
        {"journals in use", Make<TRegJournalsLookUp>({}, QString()), "зв", 0, 0, 1, "Звернення громадян"},
        {"journals of a department and a type",
         Make<TRegJournalsLookUp>([](TRegJournalsLookUp& l) { l.DepartmentId = 1; }, QStringLiteral("0")), "зг", 3, 1,
         1, "ЗГ"},
        {"properties of the masks", Make<TAddPropertyInfoLookUp>([](TAddPropertyInfoLookUp& l) {
             // Both masks are set before the search, so the property has to satisfy the object
             // type and the journal type together.
             l.ObjectTypeMask = 2;
             l.JournalTypeMask = 1;
         }),
         "sumc", 2, 1, 1, "SumComp"},
        {"formats of files by extension",
         Make<TDocOriginalFormatsLookUp>([](TDocOriginalFormatsLookUp& l) { l.FormatType = 1; }), "pd", 2, 0, Variant(),
         "PDF"},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The kind of data follows from the sign of the count: 2 gives a data with two values, -1
        // the code and name, and 0 the plain text.
        std::unique_ptr<TLookUpEditData> data;
        if (c.values > 0)
            data = std::make_unique<TVariantLookUpData>(c.values);
        else if (c.values < 0)
            data = std::make_unique<TCodeAndNameLUData>();
        else
            data = std::make_unique<TTextLUData>();
        // The edit is completely prepared before the factory is called, because the lookup is
        // built from it.
        edit->SetData(data.get());
        edit->SetTextIndex(c.textIndex);
        edit->setText(c.typed);
        std::unique_ptr<TDirectoryLookUp> lookUp = c.lookUp(db.get(), edit);
        EXPECT_TRUE(run(*lookUp));
        EXPECT_TRUE(data->HasValue());
        if (!c.key.IsEmpty()) {
            EXPECT_EQ(data->Key, c.key);
        }
        // The edit must show the value of the chosen index in its stored spelling and not what was
        // typed: "зг" turns into "ЗГ".
        EXPECT_EQ(edit->text(), c.shown);
        // The lookup goes first, then the edit lets go of the data, and after that the data is
        // destroyed at the end of the pass. Nothing is left pointing at it.
        lookUp.reset();
        edit->SetData(nullptr);
    }
    // One check for the whole table: a row whose statement failed on the way shows up here.
    EXPECT_EQ(errors, QStringList());
}

// A required look-up over receptions of an official who has none, even past ones: the handbook
// is named after the text not found.
TEST_F(LookUpsOverSchemaTest, ARequiredLookUpOverAnEmptyHandbookNamesIt)
{
    TVariantLookUpData nobody(1);
    // A key with no receptions at all, so the handbook is empty for him whatever the date.
    nobody.Key = 999999;
    // The name is not searched for. It ends up in the handbook's title, which the message then
    // quotes.
    nobody.SetValue(0, QStringLiteral("Сидоренко"));
    TVariantLookUpData data(1);
    edit->SetData(&data);
    edit->setText(QStringLiteral("01.01.2030"));
    auto lookUp = NewDirectoryLookUp<TReceptionsScheduleLookUp>(nullptr, db.get(), edit, &nobody);
    // Set on the lookup itself here; the edit's own setting is left alone.
    lookUp->DataNeeded = true;
    // Has to exist before the run, which waits for an answer to its modal message.
    ModalAnswerer answers;
    EXPECT_FALSE(run(*lookUp));
    // Tells an empty handbook from one whose records merely do not match the text. The message
    // depends on it.
    EXPECT_TRUE(lookUp->HandbookEmpty);
    EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Прийом на «01.01.2030» не знайдено у довіднику. У довіднику «Розклад "
                                                          "прийомів посадової особи - Сидоренко» немає жодного запису, який "
                                                          "можна тут обрати: спершу додайте запис до довідника.")});
    EXPECT_FALSE(data.HasValue());
    edit->SetData(nullptr);
}

// A required edit over a handbook with nothing to choose asks whether to open its handbook; the
// record added there (committed by the handbook's own transaction, after the lookup's first
// search) is taken at once, and a "no" leaves the edit without a value and the handbook closed.
// The handbook closed again with nothing added ends the run: the question is asked once.
TEST_F(LookUpsOverSchemaTest, ARequiredEditOffersItsEmptyHandbookAndTakesTheRecordAddedThere)
{
    // Three combinations: a yes with a record added, a no, and a yes after which the clerk adds
    // nothing.
    struct Case {
        const char* answer;
        bool added;   // the clerk adds the post in the handbook he opened
        bool chosen;
    };
    for (const Case& c : {Case{"Так", true, true}, Case{"Ні", true, false}, Case{"Так", false, false}}) {
        SCOPED_TRACE(std::string(c.answer) + (c.added ? " adding" : " adding nothing"));
        testsupport::TempFolder folder;
        // Each pass gets a database of its own, because it may add a post. The next pass has to
        // start from an empty handbook again, and the shared database stays as it was. The folder
        // is declared before the connection, so the connection closes before the folder goes.
        const QString path = dbtest::OwnSchemaDatabase(folder.path());
        std::unique_ptr<TIBDatabase> own = dbtest::Connect(path);
        TVariantLookUpData data(1);
        edit->SetData(&data);
        edit->SetDataNeeded(true);
        edit->setText(QStringLiteral("Нач"));
        // Called by the edit when it needs a lookup. It puts in one over the pass's own database
        // and not the shared one.
        edit->OnSelectData = [&own](TLookUpEdit* e, std::unique_ptr<TDirectoryLookUp>& lookUp) {
            lookUp = NewDirectoryLookUp<TPostsLookUp>(nullptr, own.get(), e);
        };
        int opened = 0;
        edit->OnLookUpDirectory = [&](TLookUpEditData*) {
            // A handbook opened again would be filled, so that a question asked twice shows.
            if (++opened == 1 && !c.added)
                return;
            // A second connection with its own transaction. The post is committed after the lookup
            // has already searched once, so the lookup has to search anew to see it.
            auto handbook = dbtest::Connect(path);
            auto tr = dbtest::StartTransaction(*handbook);
            dbtest::SignInAs(*tr, 1, true);
            dbtest::Scalar(*tr, QStringLiteral("INSERT INTO POSTS (POST_ID, POST_CODE, POST_NAME) VALUES (5, '20', "
                                               "'Начальник управління')"));
            tr->Commit();
        };
        ModalAnswerer answers{QString::fromUtf8(c.answer)};
        // The form is shown and the edit focused first, so that the key press reaches it as a
        // user's would. Return then starts the lookup through the edit's own handling.
        form.show();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        // Comparing with a std::string compares the characters; two plain pointers would compare
        // addresses.
        EXPECT_EQ(opened, c.answer == std::string("Так") ? 1 : 0);
        EXPECT_EQ(data.HasValue(), c.chosen);
        // With a yes and a record the key is 5 and the edit shows the whole name. In the other two
        // passes the key stays empty and the edit keeps "Нач".
        EXPECT_EQ(data.Key, c.chosen ? Variant(5) : Variant());
        EXPECT_EQ(edit->text(), c.chosen ? QStringLiteral("Начальник управління") : QStringLiteral("Нач"));
        // Exactly one entry means the question was not repeated, even after the handbook closed
        // with nothing added. Its ending asks about opening the handbook, which this edit can do
        // through its handler.
        EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Посаду «Нач» не знайдено у довіднику. У довіднику «Посади» "
                                                              "немає жодного запису, який можна тут обрати. Відкрити "
                                                              "довідник, щоб додати запис?")});
        // Both handlers refer to locals of this pass, so they are removed before those locals go.
        edit->OnSelectData = {};
        edit->OnLookUpDirectory = {};
        edit->SetData(nullptr);
    }
    EXPECT_EQ(errors, QStringList());
}

// Compares the same search with and without a journal, then checks that loading by key respects
// the journal's list as well.
TEST_F(LookUpsOverSchemaTest, AJournalsAllowedListHidesTheOtherRecords)
{
    TVariantLookUpData data(2);
    TLookUpRequest request;
    request.Data = &data;
    request.SearchText = QStringLiteral("%");

    auto unbound = NewDirectoryLookUp<TObtainingTypesLookUp>(nullptr, db.get(), request);
    // The baseline: without a journal "%" finds both types, so the count of 1 below is due to the
    // journal.
    EXPECT_EQ(unbound->RunSearch(), 2);

    auto bound = NewDirectoryLookUp<TObtainingTypesLookUp>(nullptr, db.get(), request);
    bound->JournalId = 1;
    EXPECT_EQ(bound->RunSearch(), 1);
    // Since one record is left, the run takes it without opening a window, although "%" would
    // match more.
    EXPECT_TRUE(bound->Execute(false));
    EXPECT_EQ(data.Key, Variant(1));

    // By key: the excluded type is not loaded, the allowed one is found by its code in other case.
    bound->LoadByKey(2, 0, true);
    EXPECT_FALSE(data.HasValue());
    // The second argument tells how to read the key: 0 as the record's id, 1 as its code. The
    // third asks for silence about database errors.
    bound->LoadByKey(QStringLiteral("п"), 1, true);
    EXPECT_EQ(data.Key, Variant(1));
    EXPECT_EQ(data.GetValue(0), Variant(QStringLiteral("П")));
    // The kind mask excludes it as well.
    bound->ComplaintKinds = 8;
    bound->LoadByKey(1, 0, true);
    EXPECT_FALSE(data.HasValue());
    EXPECT_EQ(errors, QStringList());
}

// Draws the line between two things: a record no longer in use can still be loaded by its key, but
// one outside the lookup's restrictions cannot.
TEST_F(LookUpsOverSchemaTest, LoadByKeyFindsCodesAndKeepsExcludedRecordsOut)
{
    TVariantLookUpData journal(3);
    TLookUpRequest request;
    request.Data = &journal;
    auto journals = NewDirectoryLookUp<TRegJournalsLookUp>(nullptr, db.get(), request, QString());
    journals->LoadByKey(2, 0, false);  // no longer in use, still loaded
    EXPECT_EQ(journal.GetValue(0), Variant(QStringLiteral("Вхідні документи")));
    journals->LoadByKey(QStringLiteral("ЗГ"), 1, false);
    EXPECT_EQ(journal.Key, Variant(1));
    // Journal 1 has the type 0, so a list that allows just type 1 shuts it out, and the values of
    // the previous load are cleared.
    journals->JournalTypes = QStringLiteral("1");
    journals->LoadByKey(1, 0, false);
    EXPECT_FALSE(journal.HasValue());

    TVariantLookUpData property(6);
    auto properties = lookUpOf<TAddPropertyInfoLookUp>(property);
    // The property matches the mask 2 but not 4. The same code therefore loads it first and is
    // refused after the mask changes.
    properties->ObjectTypeMask = 2;
    properties->LoadByKey(QStringLiteral("SUMCOMP"), 1, false);
    EXPECT_EQ(property.Key, Variant(1));
    properties->ObjectTypeMask = 4;
    properties->LoadByKey(QStringLiteral("SUMCOMP"), 1, false);
    EXPECT_FALSE(property.HasValue());
    // The mask is still 4 here. With the filter switched off it no longer counts, and the property
    // loads by its id.
    properties->UseInfoFilter = false;
    properties->LoadByKey(1, 0, false);
    EXPECT_EQ(property.GetValue(1), Variant(QStringLiteral("SumComp")));
    EXPECT_EQ(errors, QStringList());
}

// Fills the parameters of an access condition from the lookup's fields, reads them back one by one
// and then opens the query, which shows that the server accepts the condition with these values.
TEST_F(LookUpsOverSchemaTest, TheAccessConditionGetsEveryValueOfTheLookup)
{
    TVariantLookUpData data(1);
    auto lookUp = lookUpOf<TObtainingTypesLookUp>(data);
    lookUp->JournalId = 1;
    lookUp->DepartmentId = 4;
    lookUp->PAG = QStringLiteral("0x12DC0004,0x12DC0033");
    lookUp->CheckDDA = false;
    TIBQuery* query = lookUp->GetDataSet();
    // The statement must be in place before SetQueryParams, because the parameters that it fills
    // come from the condition's text.
    query->SQL() << QStringLiteral("SELECT * FROM OBTAINING_TYPES_VIEW T WHERE ")
                        + TLookUpAccess::GetAccessCondition(QStringLiteral("T.OBTAIN_TYPE_ID"), QString());
    lookUp->SetQueryParams(query, 0, nullptr);
    // This group and the journal group below are not set in the test; they come from the lookup.
    EXPECT_EQ(query->ParamByName(QStringLiteral("AC_DAG")).Value(), Variant(0x12D40000));
    EXPECT_EQ(query->ParamByName(QStringLiteral("AC_DEPARTMENT_ID")).Value(), Variant(4));
    EXPECT_EQ(query->ParamByName(QStringLiteral("AC_PAG")).Value(), Variant(QStringLiteral("0x12DC0004,0x12DC0033")));
    EXPECT_EQ(query->ParamByName(QStringLiteral("AC_JOURNAL_ID")).Value(), Variant(1));
    EXPECT_EQ(query->ParamByName(QStringLiteral("AC_JAG")).Value(), Variant(0x12D80005));
    // The mask was not set either, and -1 is what goes out by default.
    EXPECT_EQ(query->ParamByName(QStringLiteral("AC_ACCESS_MASK")).Value(), Variant(-1));
    // The flag travels as a number: the false set above becomes 0, while an untouched flag gives
    // 1, as the second lookup shows.
    EXPECT_EQ(query->ParamByName(QStringLiteral("AC_CHECK_DDA")).Value(), Variant(0));
    query->Open();
    EXPECT_FALSE(query->IsEmpty());

    // Values never set go as NULL, the check flag as 1.
    auto other = NewDirectoryLookUp<TAddCQClassifyLookUp>(nullptr, db.get(), nullptr);
    // The same variable now points at the other lookup's query, so the checks below concern a
    // lookup on which nothing was set.
    query = other->GetDataSet();
    query->SQL() << QStringLiteral("SELECT * FROM ADD_CQ_CLASSIFY_VIEW C WHERE ")
                        + TLookUpAccess::GetAccessCondition(QStringLiteral("C.ADD_CQ_CLASSIFY_ID"), QString());
    other->SetQueryParams(query, 0, nullptr);
    EXPECT_TRUE(query->ParamByName(QStringLiteral("AC_JOURNAL_ID")).IsNull());
    EXPECT_TRUE(query->ParamByName(QStringLiteral("AC_JAG")).IsNull());
    EXPECT_TRUE(query->ParamByName(QStringLiteral("AC_DEPARTMENT_ID")).IsNull());
    EXPECT_TRUE(query->ParamByName(QStringLiteral("AC_PAG")).IsNull());
    EXPECT_EQ(query->ParamByName(QStringLiteral("AC_CHECK_DDA")).Value(), Variant(1));
}

// The parameters remember the id they were read for. The test changes the journal behind their
// back to tell a remembered value from a fresh one.
TEST_F(LookUpsOverSchemaTest, JournalParametersLoadOncePerIdentifier)
{
    // No data and no edit: loading the parameters needs the lookup just for its access to the
    // database.
    TLookUpRequest request;
    auto lookUp = NewDirectoryLookUp<TObtainingTypesLookUp>(nullptr, db.get(), request);
    TRegJournalWorkParams params;
    ASSERT_TRUE(LoadRegJournalWorkParams(*lookUp, 1, params));
    EXPECT_EQ(params.FName, QStringLiteral("Звернення громадян"));
    EXPECT_EQ(lookUp->DataModule()->QueryCount(), 1);  // the load's own query is gone again

    // From here the database and the loaded parameters differ, so the name returned next tells
    // whether the journal was read again.
    renameJournal(QStringLiteral("Звернення"));
    EXPECT_TRUE(LoadRegJournalWorkParams(*lookUp, 1, params));
    EXPECT_EQ(params.FName, QStringLiteral("Звернення громадян"));  // the same id: not read again
    // A null id empties the parameters and with them the remembered id. That is why the next load
    // for journal 1 goes to the database and brings the new name.
    EXPECT_TRUE(LoadRegJournalWorkParams(*lookUp, Variant::Null(), params));
    EXPECT_TRUE(params.Id.IsEmptyOrNull());
    EXPECT_TRUE(LoadRegJournalWorkParams(*lookUp, 1, params));
    EXPECT_EQ(params.FName, QStringLiteral("Звернення"));
    EXPECT_EQ(params.FType, 0);
    // The change was committed to the shared database, so it is undone here; another test expects
    // the journal under its old name.
    renameJournal(QStringLiteral("Звернення громадян"));

    // An id the procedure does not know: empty values.
    EXPECT_TRUE(LoadRegJournalWorkParams(*lookUp, 999, params));
    // An unknown id is no error: the load succeeds, but the id stays empty and is not set to 999.
    EXPECT_TRUE(params.FName.isEmpty());
    EXPECT_TRUE(params.Id.IsEmptyOrNull());
    EXPECT_EQ(errors, QStringList());
}

// A plain test without the fixture, since it installs an error handler of its own to see the error
// code as well.
TEST(LookUpJournalParameters, ADatabaseErrorIsShownAndLeavesNoJournal)
{
    testsupport::TempRegistry hives;
    testsupport::TempDatabase empty;  // no journal procedure
    QStringList errors;
    QList<bool> shown;
    // The handler is global, and the new one refers to locals of this test.
    const TDatabaseErrorEvent saved = DatabaseErrorHandler;
    DatabaseErrorHandler = [&](const EIBError& error, std::int32_t code, QObject*, const TDatabaseErrorRaiseProc&,
                               bool show) {
        // Keeps the code in hexadecimal and just the beginning of the message. Only the code is
        // compared below, so the check does not depend on the server's wording.
        errors << QString::number(code, 16) + u' ' + error.Message().left(10);
        shown << show;
        return false;
    };
    TLookUpRequest request;
    auto lookUp = NewDirectoryLookUp<TObtainingTypesLookUp>(nullptr, &empty.database(), request);
    TRegJournalWorkParams params;
    // Filled with an older journal on purpose: a failed load must clear it, or the caller would go
    // on working with the wrong journal's parameters.
    params.Id = 5;
    params.FName = QStringLiteral("Старий");
    EXPECT_FALSE(LoadRegJournalWorkParams(*lookUp, 1, params));
    // Put back before the checks, since the ASSERT below can leave the test early.
    DatabaseErrorHandler = saved;
    EXPECT_TRUE(params.Id.IsEmptyOrNull());
    EXPECT_TRUE(params.FName.isEmpty());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("f01b ")));
    EXPECT_EQ(shown, QList<bool>{true});
    // The failed load has removed its temporary query as well; what remains is the lookup's own.
    EXPECT_EQ(lookUp->DataModule()->QueryCount(), 1);
}

// Covers eight category lookups. Each one has to find its record from a partial or lower-case text
// and bring back its key without a window.
TEST_F(LookUpsOverSchemaTest, EveryCategoryLookUpSearchesAndRereadsItsRecord)
{
    struct Case {
        const char* name;
        MakeLookUp lookUp;
        QString typed;
        std::int32_t textIndex;
        Variant key;
    };
    const std::vector<Case> cases = {
        {"officials by a lower-case short name", Make<TOfficialsLookUp>(), "петр", 0, 20},
        {"executives by the head", Make<TExecutivesLookUp>(), "іван", 0, 50},
        {"questions by content", Make<TQuestionsLookUp>(), "житл", 1, 60},
        {"accountable organisations", Make<TAccountableOrgsLookUp>(), "школа", 0, 70},
        {"administrative units by name", Make<TAdminUnitsLookUp>(), "центр", 1, 1},
        {"correspondents", Make<TCorrespondentsLookUp>(), "обл", 1, 80},
        {"document types by code", Make<TDocumentTypesLookUp>(), "лст", 0, 30},
        {"nomenclature", Make<TNomOfAffairssLookUp>(), "звер", 1, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new data for each pass, so a key left over from the previous lookup cannot satisfy the
        // check.
        TVariantLookUpData data(3);
        edit->SetData(&data);
        edit->SetTextIndex(0);
        edit->setText(c.typed);
        edit->SetTextIndex(c.textIndex);
        std::unique_ptr<TDirectoryLookUp> lookUp = c.lookUp(db.get(), edit);
        // The accountable organisations need another kind of data, so the lookup made above is
        // used just to recognise the class.
        if (auto* accountable = dynamic_cast<TAccountableOrgsLookUp*>(lookUp.get())) {
            // Its record is read into a code and a name with the category of the organisation.
            TAccountableOrgLUData org;
            edit->SetData(&org);
            // Made a second time, because a lookup is built from the edit and the edit has
            // received its new data since.
            lookUp = c.lookUp(db.get(), edit);
            EXPECT_TRUE(run(*lookUp));
            EXPECT_EQ(org.Key, c.key);
            EXPECT_EQ(org.Category.Text, QStringLiteral("Установи"));
            // The organisation's data ends with this block, so the edit lets go of it first. The
            // continue then skips the general checks, which look at the other data.
            edit->SetData(nullptr);
            continue;
        }
        EXPECT_TRUE(run(*lookUp));
        EXPECT_EQ(data.Key, c.key);
        edit->SetData(nullptr);
    }
    EXPECT_EQ(errors, QStringList());
}

// Shows how two filters on the officials combine: what they consider, as a bit mask, and a
// condition written by the caller.
TEST_F(LookUpsOverSchemaTest, OfficialsAreOfferedByWhatTheyConsiderAndTheCallersCondition)
{
    TVariantLookUpData data(1);
    edit->SetData(&data);
    edit->setText(QStringLiteral("п"));
    // Makes a new lookup for each question, so one condition does not leak into the next.
    // Officials no longer in use are included, which brings in number 22.
    const auto found = [&](std::function<void(TOfficialsLookUp&)> set) {
        auto lookUp = NewDirectoryLookUp<TOfficialsLookUp>(nullptr, db.get(), edit);
        lookUp->IncludeInactive = true;
        set(*lookUp);
        return foundIds(*lookUp);
    };
    edit->setText(QStringLiteral("%"));
    // The mask is 3 by default and its bits are all required. Official 21 has just bit 1, so 21 &
    // 3 gives 1 and not 3, and he is missing; with the mask 1 below he appears.
    EXPECT_EQ(found([](TOfficialsLookUp&) {}), (QList<int>{20, 22})) << "both bits of 3";
    EXPECT_EQ(found([](TOfficialsLookUp& l) { l.WhatConsider = 1; }), (QList<int>{20, 21, 22}));
    EXPECT_EQ(found([](TOfficialsLookUp& l) { l.ExtraCondition = QStringLiteral("PRERECORD=1"); }), (QList<int>{22}));
    // The condition is added to the mask and does not replace it: "not 20" leaves 22 alone, with
    // 21 still kept out by the default mask.
    EXPECT_EQ(found([](TOfficialsLookUp& l) { l.ExtraCondition = QStringLiteral("ID!=20"); }), (QList<int>{22}));
    EXPECT_EQ(errors, QStringList());
}

// Loads by code and by id into two kinds of data. An unknown key or a refused record has to leave
// the data empty, so a caller never sees the values of the load before.
TEST_F(LookUpsOverSchemaTest, CategoryLookUpsLoadByKeyWithoutAWindow)
{
    TVariantLookUpData values(3);

    // A code in other letter case: the row without a stop date wins, else the latest stop.
    auto types = lookUpOf<TDocumentTypesLookUp>(values);
    types->LoadByKey(QStringLiteral("лСт"), 1, true);
    EXPECT_EQ(values.Key, Variant(30));
    EXPECT_EQ(values.GetValue(1), Variant(QStringLiteral("Лист")));
    types->LoadByKey(QStringLiteral("ДВ"), 1, true);
    EXPECT_EQ(values.Key, Variant(33));
    // A record no longer in use is loaded by its id, with its values.
    types->LoadByKey(31, 0, true);
    EXPECT_EQ(values.GetValue(1), Variant(QStringLiteral("Лист давній")));
    types->LoadByKey(999, 0, true);
    EXPECT_FALSE(values.HasValue());

    auto affairs = lookUpOf<TNomOfAffairssLookUp>(values);
    affairs->LoadByKey(QStringLiteral("01-01"), 1, true);
    EXPECT_EQ(values.Key, Variant(40));
    EXPECT_EQ(values.GetValue(2), Variant(30)) << "the term in days";

    // This data takes more than a name: the official's post as a nested data and a further text
    // are filled by the same load.
    TExtCitizenPickUpLUData official;
    auto officials = lookUpOf<TOfficialsLookUp>(official);
    officials->LoadByKey(QStringLiteral("п1"), 1, true);
    EXPECT_EQ(official.Key, Variant(20));
    EXPECT_EQ(official.Text, QStringLiteral("Петренко П.І."));
    EXPECT_EQ(official.Post.GetValue(0), Variant(QStringLiteral("Заступник голови")));
    EXPECT_EQ(official.PostText, QStringLiteral("2-34-56"));
    officials->LoadByKey(21, 0, true);
    EXPECT_FALSE(official.HasValue()) << "considers only bit 1 of the 3 asked";
    // Official 21 now passes the mask, so the next refusal is due to the caller's condition alone.
    officials->WhatConsider = 1;
    officials->ExtraCondition = QStringLiteral("PRERECORD=1");
    officials->LoadByKey(21, 0, true);
    EXPECT_FALSE(official.HasValue()) << "the caller's condition";
    officials->LoadByKey(22, 0, true);
    EXPECT_EQ(official.Key, Variant(22)) << "no longer in use, still loaded";
    EXPECT_EQ(errors, QStringList());

    // A key kind no caller passes: the statement fails, the data is cleared, and only without
    // silent the error is reported.
    officials->LoadByKey(22, 5, true);
    // The data held official 22 until now, so the failed load really cleared it. The error count
    // still stands at 0 because that call was silent.
    EXPECT_FALSE(official.HasValue());
    EXPECT_EQ(errors.size(), 0);
    officials->LoadByKey(22, 5, false);
    EXPECT_EQ(errors.size(), 1);
}

// If the journal's restrictions cannot be read, the lookup must offer nothing at all: a search
// without them would show records that the journal may exclude.
TEST_F(LookUpsOverSchemaTest, AJournalThatCannotBeReadIsShownAndTheRunFindsNothing)
{
    // A database without the journal procedure.
    testsupport::TempDatabase bare;
    TVariantLookUpData data(1);
    edit->SetData(&data);
    edit->setText(QStringLiteral("%"));
    auto lookUp = NewDirectoryLookUp<TExecutivesLookUp>(nullptr, &bare.database(), edit);
    // Confirms that the lookup has a statement before the journal is set, so the empty one further
    // down is a result of the failure.
    ASSERT_FALSE(lookUp->GetSearchSQL().isEmpty());
    lookUp->SetRegJournal(Variant(1));
    // The journal is read as soon as it is set, so the error is there before any search is made.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errorsShown.value(0)) << "the user is told";
    EXPECT_TRUE(lookUp->GetSearchSQL().isEmpty()) << "no search without the journal's restrictions";
    // Without a statement the search answers 0 and asks the database nothing. The error count,
    // still 1 at the end of the test, confirms it.
    EXPECT_EQ(lookUp->RunSearch(), 0);
    // Unbound from the journal, the lookup searches again.
    lookUp->SetRegJournal(Variant::Null());
    EXPECT_FALSE(lookUp->GetSearchSQL().isEmpty());
    edit->SetData(nullptr);

    // Over the schema the journal loads once and binds the search to it.
    auto bound = NewDirectoryLookUp<TOfficialsLookUp>(nullptr, db.get(), edit);
    bound->SetRegJournal(Variant(1));
    EXPECT_EQ(bound->RegJournalParams.Id, Variant(1));
    EXPECT_EQ(bound->RegJournalParams.FName, QStringLiteral("Звернення громадян"));
    // Still the one error from the first half: the load over the schema added none.
    EXPECT_EQ(errors.size(), 1);
}


// Journal 3 has the rule and journal 1 does not. The same officials are searched under both, with
// different addressees.
TEST_F(LookUpsOverSchemaTest, AJournalWithTheMainOfficialRuleOffersTheAddresseeAndHisDeputiesOnly)
{
    TVariantLookUpData data(1);
    edit->SetData(&data);
    edit->setText(QStringLiteral("%"));
    // The mask is set to 1 so that official 21 takes part; under the default 3 he would be missing
    // for a reason that has nothing to do with the rule.
    const auto make = [&](const Variant& journal, const Variant& addressee) {
        auto lookUp = NewDirectoryLookUp<TOfficialsLookUp>(nullptr, db.get(), edit);
        lookUp->IncludeInactive = true;
        lookUp->WhatConsider = 1;
        lookUp->SetRegJournal(journal);
        lookUp->MainOfficial->Key = addressee;
        return lookUp;
    };
    const auto found = [&](const Variant& journal, const Variant& addressee) {
        // The temporary lookup lives until the end of the full expression, so it still exists
        // while its ids are read and copied into the list.
        return foundIds(*make(journal, addressee));
    };
    // With addressee 21 the rule leaves him and 20 and drops 22. With 20 as addressee just he
    // himself remains, so the relation works in one direction.
    EXPECT_EQ(found(3, 21), (QList<int>{20, 21})) << "the addressee and his deputy";
    EXPECT_EQ(found(3, 20), (QList<int>{20})) << "an addressee without deputies";
    // Without an addressee the rule has nothing to compare with, and the journal offers all three.
    EXPECT_EQ(found(3, Variant::Null()), (QList<int>{20, 21, 22})) << "no addressee yet";
    EXPECT_EQ(found(1, 21), (QList<int>{20, 21, 22})) << "a journal without the rule";

    // Loading by key keeps to the same officials.
    TVariantLookUpData official(1);
    auto loader = lookUpOf<TOfficialsLookUp>(official);
    loader->WhatConsider = 1;
    loader->SetRegJournal(Variant(3));
    loader->MainOfficial->Key = Variant(21);
    // Official 22 passes the mask and loads by key elsewhere although he is no longer in use, so
    // it is the journal's rule that refuses him here.
    loader->LoadByKey(22, 0, true);
    EXPECT_FALSE(official.HasValue());
    loader->LoadByKey(20, 0, true);
    EXPECT_EQ(official.Key, Variant(20));
    EXPECT_EQ(errors, QStringList());
    edit->SetData(nullptr);
}

// Most of these handbooks have no matching rows, so the point is that their statements run without
// an error. The window code with an apostrophe checks that such a value reaches the statement
// without breaking its quoting.
TEST_F(LookUpsOverSchemaTest, TheClassificationTemplateAndMailingSearchesRunOverTheSchema)
{
    struct Case {
        const char* name;
        // The factories refer to the locals below by reference, which holds as long as the table
        // is used inside this test.
        std::function<std::unique_ptr<TDirectoryLookUp>()> lookUp;
        std::int32_t rows;
    };
    TVariantLookUpData data(1);
    TLookUpRequest request;
    request.Data = &data;
    // The request and the edit both carry "%", as the table starts lookups in either way.
    request.SearchText = QStringLiteral("%");
    edit->SetData(&data);
    edit->setText(QStringLiteral("%"));
    const std::vector<Case> cases = {
        {"classification of appeals",
         [&] { return NewDirectoryLookUp<TAddComplClassifyLookUp>(nullptr, db.get(), edit); }, 0},
        {"classification of incoming documents",
         [&] { return NewDirectoryLookUp<TAddIncomingDocClassifyLookUp>(nullptr, db.get(), edit); }, 0},
        {"classification of outgoing documents",
         [&] { return NewDirectoryLookUp<TAddOutgoingDocClassifyLookUp>(nullptr, db.get(), edit); }, 0},
        {"classification of dispositive documents",
         [&] { return NewDirectoryLookUp<TAddDispositiveDocClassifyLookUp>(nullptr, db.get(), edit); }, 0},
        {"templates of a window code with an apostrophe",
         [&] { return NewDirectoryLookUp<TFormTemplatesLookUp>(nullptr, db.get(), edit, QStringLiteral("W'1")); }, 0},
        {"mailing list templates",
         [&] { return NewDirectoryLookUp<TDispMailingListTemplateLookUp>(nullptr, db.get(), request); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TDirectoryLookUp> lookUp = c.lookUp();
        // An empty statement also makes RunSearch answer 0, so the expected 0 rows would prove
        // nothing without this check.
        ASSERT_FALSE(lookUp->GetSearchSQL().isEmpty());
        EXPECT_EQ(lookUp->RunSearch(), c.rows);
    }
    EXPECT_EQ(errors, QStringList());
    edit->SetData(nullptr);
}
