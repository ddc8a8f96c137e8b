// The category tree lookup: each kind's tree, captions and settings keys as a table of cases,
// each kind's search run on the schema's category views, what a chosen category fills, a
// single match taken without a window, the not-found message and the node images.
#include "lookups/CategoriesLookUp.h"

#include "framework/pickers/DBTreeView.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "framework/pickers/TreeLookUpForm.h"
#include "framework/pickers/TreeStructure.h"
#include "platform/IBQuery.h"
#include "shell/Lookupresultdata.h"
#include "support/DialogScript.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>

namespace {

// Fixture whose members are rebuilt for each test. The lookups that make() returns hold the raw
// database pointer and the shared edit, so they have to stay local to a test body and die before
// these members do.
class CategoriesLookUpTest : public ::testing::Test {
protected:
    void SetUp() override { database = dbtest::Connect(dbtest::SharedSchemaDatabase()); }
    // The text goes into the edit before the lookup is built on it. All lookups of one test share
    // that edit, so a second call overwrites what an earlier one left there; the default "%"
    // matches every name.
    std::unique_ptr<TCategoriesLookUp> make(std::int32_t kind, const QString& typed = QStringLiteral("%"))
    {
        edit->setText(typed);
        return NewDirectoryLookUp<TCategoriesLookUp>(kind, nullptr, database.get(), edit);
    }

    // Declared first, so the temporary hives are in place before the other members are built and
    // go away after them.
    testsupport::TempRegistry hives;
    std::unique_ptr<TIBDatabase> database;
    QWidget owner;
    // Takes owner as its parent, so owner must stay declared above it; nothing here deletes the
    // edit.
    TLookUpEdit* edit = new TLookUpEdit(&owner);
};

TEST_F(CategoriesLookUpTest, EachKindSearchesItsOwnTreeUnderItsOwnKey)
{
    // Table and key are plain Latin text, while the two captions are Cyrillic, hence fromLatin1
    // for the former and fromUtf8 for the latter below.
    struct Case {
        std::int32_t kind;
        const char* table;
        int root;
        const char* caption;
        const char* treeCaption;
        const char* key;
    };
    // Root ids do not follow the order of the kinds: 0xF001 has root 2 and 0xF003 has root 1. Each
    // id from 1 to 8 occurs once, so a lookup wired to another kind's root fails its row.
    const Case cases[] = {
        {0xF001, "SELF_EXECUTIVE_CATEGORIES_VIEW", 2, "Категорії виконавців", "Структура категорій виконавців",
         "ExecutiveCategories"},
        {0xF002, "CHILD_EXECUTIVE_CATEGORIES_VIEW", 3, "Категорії підзвітних установ",
         "Структура категорій підзвітних установ", "AccountableOrgCategories"},
        {0xF003, "CITIZEN_PICKUP_CATEGORIES_VIEW", 1, "Категорії посадових осіб", "Структура категорій посадових осіб",
         "CitizenPickupCategories"},
        {0xF004, "QUESTION_CATEGORIES_VIEW", 5, "Категорії базових питань", "Структура категорій базових питань",
         "QuestionCategories"},
        {0xF014, "ADMIN_UNIT_CATEGORIES_VIEW", 4, "Категорії адміністративних одиниць",
         "Структура категорій адміністративних одиниць", "AdminUnitCategories"},
        {0xF016, "HIGH_ORG_CATEGORIES_VIEW", 6, "Категорії кореспондентів", "Структура категорій кореспондентів",
         "HighOrgCategories"},
        {0xF01D, "DOC_TYPES_CATEGORIES_VIEW", 7, "Категорії документів", "Структура категорій документів",
         "DocTypeCategories"},
        {0xF024, "NOM_OF_AFFAIR_CATEGORIES_VIEW", 8, "Категорії справ за номенклатурою", "Структура категорій справ",
         "NomOfAffairCategories"},
    };
    for (const Case& c : cases) {
        // Names the failing case, since all rows share the same assertion lines.
        SCOPED_TRACE(c.key);
        auto lookUp = make(c.kind);
        const TTreeStructure& s = *lookUp->TreeStructure();
        EXPECT_EQ(s.Table(), QString::fromLatin1(c.table));
        EXPECT_EQ(s.RootId(), Variant(c.root));
        EXPECT_TRUE(s.ShowRoot());
        EXPECT_EQ(lookUp->FormCaption, QString::fromUtf8(c.caption));
        EXPECT_EQ(lookUp->TreeCaption, QString::fromUtf8(c.treeCaption));
        // Only the tail is compared, which leaves the leading part of the path free.
        EXPECT_TRUE(lookUp->SettingsPath.endsWith(QStringLiteral("\\Lookups\\") + QString::fromLatin1(c.key)))
            << lookUp->SettingsPath.toStdString();
        EXPECT_TRUE(lookUp->HasStateFilter);
        EXPECT_EQ(lookUp->StateFilterCaption, QStringLiteral("Включаючи категорії, які не використовуються"));
        // The root of the kind, found through the kind's view and the descendants' procedure.
        ASSERT_EQ(lookUp->RunSearch(), 1);
        EXPECT_EQ(lookUp->GetDataSet()->FieldByName(QStringLiteral("CATEGORY_ID")).AsInteger(), c.root);
    }

    // A kind outside the table gets empty settings instead of a failure: the path stops right
    // after the separator because the key is empty, and the search finds 0 rows.
    auto unknown = make(0xF00F);
    EXPECT_TRUE(unknown->TreeStructure()->Table().isEmpty());
    EXPECT_TRUE(unknown->FormCaption.isEmpty());
    EXPECT_TRUE(unknown->SettingsPath.endsWith(QStringLiteral("\\Lookups\\")));
    EXPECT_EQ(unknown->RunSearch(), 0);
}

TEST_F(CategoriesLookUpTest, AChosenCategoryFillsValueDataOrAnOfficialsResultAndNothingElse)
{
    auto lookUp = make(0xF014);
    ASSERT_EQ(lookUp->RunSearch(), 1);
    // One value slot, read back below as index 0; the category's name lands there and its id in
    // Key.
    TVariantLookUpData values(1);
    lookUp->Data = &values;
    // The search answers keys only: a row without the name cannot be taken.
    EXPECT_FALSE(lookUp->SelectRecord(lookUp->GetDataSet()));
    EXPECT_FALSE(values.HasValue());
    // The chosen row, read again by its key.
    EXPECT_TRUE(lookUp->TakeFoundRecord());
    EXPECT_EQ(values.Key, Variant(4));
    EXPECT_EQ(values.GetValue(0).ToString(), QStringLiteral("Адміністративні одиниці"));

    TCitizenPickUpLUData official;
    // Only the target changes. The row found by the single RunSearch above serves all three
    // targets, with no new search between them.
    lookUp->Data = &official;
    EXPECT_TRUE(lookUp->TakeFoundRecord());
    EXPECT_EQ(official.Key, Variant(4));
    EXPECT_EQ(official.Text, QStringLiteral("Адміністративні одиниці"));

    // A result type the lookup does not fill: taking the row reports false and leaves the object
    // without a value.
    TCodeAndNameLUData other;
    lookUp->Data = &other;
    EXPECT_FALSE(lookUp->TakeFoundRecord());
    EXPECT_FALSE(other.HasValue());
}

TEST_F(CategoriesLookUpTest, ASingleCategoryIsTakenWithoutAWindowAndTheWindowShowsTheKindsCaptions)
{
    QString title, treeBox;
    // Captions are copied out while the window is up, because they are checked after Execute has
    // returned. Triggering cancel ends the window, which is why that Execute gives false.
    DialogScript<TTreeLookUpForm> windows([&](TTreeLookUpForm* w) {
        title = w->windowTitle();
        treeBox = w->TreeBox->title();
        w->acCancel->trigger();
    });
    TVariantLookUpData values(1);
    edit->SetData(&values);
    // The edit's lower-case text finds the one root of the kind.
    EXPECT_TRUE(make(0xF014, QStringLiteral("адмін"))->Execute(false));
    EXPECT_EQ(windows.Count, 0);
    EXPECT_EQ(values.Key, Variant(4));
    EXPECT_EQ(edit->text(), QStringLiteral("Адміністративні одиниці"));

    // This call also puts "%" back into the edit. The kind has a single matching row, which would
    // be taken silently as above, so AlwaysShowForm is what brings the window up.
    auto shown = make(0xF01D);
    shown->AlwaysShowForm = true;
    shown->DataNeeded = false;
    EXPECT_FALSE(shown->Execute(false));
    // The count runs over the whole test: 0 after the first Execute, 1 after this one.
    EXPECT_EQ(windows.Count, 1);
    EXPECT_EQ(title, QStringLiteral("Категорії документів"));
    EXPECT_EQ(treeBox, QStringLiteral("Структура категорій документів"));
    // The edit outlives this test body but values does not, so the pointer is dropped here.
    edit->SetData(nullptr);
}

TEST_F(CategoriesLookUpTest, TheNotFoundMessageComesOnlyWhenAValueIsNeededAndMissing)
{
    ModalAnswerer answers;
    TVariantLookUpData values(1);
    auto lookUp = make(0xF001, QStringLiteral("Відділ"));
    lookUp->Data = &values;
    // NotFound is called directly with no search before it, so the text is set by hand.
    lookUp->SearchText = QStringLiteral("Відділ");
    lookUp->DataNeeded = false;
    lookUp->NotFound();
    lookUp->DataNeeded = true;
    // The first call was silent because no value was needed; this one is silent because a key is
    // already present, though a value is needed.
    values.Key = Variant(2);
    lookUp->NotFound();
    EXPECT_TRUE(answers.Texts().isEmpty());
    values.Clear(false);
    lookUp->NotFound();
    // Comparing the whole list also proves that the three calls gave exactly one message.
    EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Категорію виконавців «Відділ» не знайдено у довіднику.")});
}

TEST_F(CategoriesLookUpTest, ACategoryNotInUseShowsTheSecondImageOfItsKind)
{
    auto lookUp = make(0xF014);
    TIBQuery* q = lookUp->GetDataSet();
    TDBTreeView tree;
    // Empty icons are enough, as only indexes are checked, but the list must reach past index 47.
    const QList<QIcon> images(60, QIcon());
    tree.SetImages(&images);
    for (int dontUse : {0, 1}) {
        q->Close();
        // RDB$DATABASE holds exactly one row, so the query yields one record with the chosen flag
        // and needs no category data.
        q->SetSQLText(QStringLiteral("SELECT %1 AS DONT_USE FROM RDB$DATABASE").arg(dontUse));
        q->Open();
        TDBTreeNode* node = tree.AddChildNode(nullptr, QStringLiteral("вузол"));
        lookUp->BuildNode(node, q);
        // Flag 0 gives image 46 and flag 1 gives 47; the selected image has to match, so selecting
        // a node does not change its picture.
        EXPECT_EQ(node->ImageIndex(), dontUse ? 47 : 46);
        EXPECT_EQ(node->SelectedIndex(), node->ImageIndex());
    }
}

} // namespace
