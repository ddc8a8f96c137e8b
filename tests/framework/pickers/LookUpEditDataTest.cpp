// The lookup data: which edits may share one data object, what clearing and destroying do to
// them, the stored key and values, and the row of extra values.
#include "framework/pickers/LookUpEditData.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/pickers/LookUpEdit.h"
#include "support/TempRegistry.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kPath = QStringLiteral("Software\\RzLookUpTests\\Data");

struct EditCase {
    bool lookUp;
    bool dataNeeded;
    bool accepted;
};

class LookUpEditDataAttach : public ::testing::TestWithParam<EditCase> {};

TEST_P(LookUpEditDataAttach, SecondEditMustAgreeWithTheFirst)
{
    TVariantLookUpData data(1);
    TLookUpEdit first, second;
    data.SetValue(0, QStringLiteral("Київ"));
    data.Key = 7;
    first.SetData(&data);
    second.SetLookUp(GetParam().lookUp);
    second.SetDataNeeded(GetParam().dataNeeded);
    second.SetData(&data);
    EXPECT_EQ(second.Data() == &data, GetParam().accepted);
    EXPECT_EQ(data.Edits().size(), GetParam().accepted ? 2 : 1);
    EXPECT_EQ(second.text(), GetParam().accepted ? QStringLiteral("Київ") : second.DefaultText());
}

INSTANTIATE_TEST_SUITE_P(Modes, LookUpEditDataAttach,
                         ::testing::Values(EditCase{true, false, true}, EditCase{false, false, false},
                                           EditCase{true, true, false}));

TEST(LookUpEditData, AttachingTwiceKeepsOneEntryAndNullIsRefused)
{
    TLookUpEditData data;
    TLookUpEdit edit;
    EXPECT_EQ(data.AttachEdit(&edit), &data);
    EXPECT_EQ(data.AttachEdit(&edit), &data);
    EXPECT_EQ(data.Edits().size(), 1);
    EXPECT_EQ(data.AttachEdit(nullptr), nullptr);
    data.DetachEdit(&edit);
}

TEST(LookUpEditData, DestroyedDataLeavesEditsWithoutDataShowingTheirDefaultText)
{
    TLookUpEdit code, name;
    code.SetTextIndex(0);
    name.SetTextIndex(1);
    {
        TVariantLookUpData data(2);
        data.SetValue(0, QStringLiteral("01"));
        data.SetValue(1, QStringLiteral("Заява"));
        data.Key = 1;
        code.SetData(&data);
        name.SetData(&data);
        EXPECT_EQ(code.text(), QStringLiteral("01"));
        EXPECT_EQ(name.text(), QStringLiteral("Заява"));
    }
    EXPECT_EQ(code.Data(), nullptr);
    EXPECT_EQ(name.Data(), nullptr);
    EXPECT_EQ(code.text(), QStringLiteral("%"));
    EXPECT_EQ(name.text(), QStringLiteral("%"));
}

// A chosen name longer than its edit is shown from its beginning ("Обласна державна…"), focused
// or not, not from its tail ("…авна адміністрація") where setting the text leaves the caret.
TEST(LookUpEditData, AChosenLongNameIsShownFromItsBeginning)
{
    QWidget window;
    auto* edit = new TLookUpEdit(&window);
    edit->setGeometry(0, 0, 60, 24);
    edit->SetTextIndex(1);
    TVariantLookUpData data(2);
    edit->SetData(&data);
    window.show();
    for (const bool focused : {false, true}) {
        SCOPED_TRACE(focused);
        if (focused)
            edit->setFocus();
        data.SetValue(1, focused ? QStringLiteral("Міська рада міста обласного значення")
                                 : QStringLiteral("Обласна державна адміністрація"));
        data.Key = focused ? 2 : 1;
        data.UpdateEditors(nullptr);
        EXPECT_EQ(edit->cursorPosition(), 0) << edit->text().toStdString();
    }
    // A name the card put in as text (a correspondent typed freely or taken by the card) shows
    // its beginning once the clerk leaves the field.
    edit->setText(QStringLiteral("Обласна державна адміністрація"));
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &leave);
    EXPECT_EQ(edit->cursorPosition(), 0);
    edit->SetData(nullptr);
}

TEST(LookUpEditData, ClearRefreshesTheEditsOnlyWhenAskedAndAssignAlways)
{
    TVariantLookUpData data(1);
    TLookUpEdit edit;
    data.SetValue(0, QStringLiteral("Львів"));
    data.Key = 3;
    data.UserTag1 = 11;
    edit.SetData(&data);

    TVariantLookUpData copy(1);
    copy.Assign(data);
    EXPECT_EQ(copy.Key, Variant(3));
    EXPECT_EQ(copy.UserTag1, 11);
    EXPECT_TRUE(copy.Edits().isEmpty());

    data.Clear(false);
    EXPECT_FALSE(data.HasValue());
    EXPECT_EQ(edit.text(), QStringLiteral("Львів"));
    data.Clear(true);
    EXPECT_EQ(edit.text(), QStringLiteral("%"));

    data.Assign(copy);
    EXPECT_EQ(edit.text(), QStringLiteral("Львів"));
}

TEST(VariantLookUpData, AssignCopiesTheValuesBothHave)
{
    TVariantLookUpData two(2), four(4);
    two.SetValue(0, 1);
    two.SetValue(1, 2);
    four.SetValue(2, 30);
    four.SetValue(3, 40);
    four.Assign(two);
    EXPECT_EQ(four.GetValue(0), Variant(1));
    EXPECT_EQ(four.GetValue(1), Variant(2));
    EXPECT_TRUE(four.GetValue(2).IsEmpty());
    EXPECT_TRUE(four.GetValue(3).IsEmpty());

    TVariantLookUpData wide(4), narrow(2);
    for (int i = 0; i < 4; ++i)
        wide.SetValue(i, i + 10);
    narrow = wide;
    EXPECT_EQ(narrow.GetCount(), 2);
    EXPECT_EQ(narrow.GetValue(1), Variant(11));
}

TEST(VariantLookUpData, TextsAndTheIndexError)
{
    TVariantLookUpData data(2);
    data.SetValue(0, Null());
    data.SetValue(1, 5);
    EXPECT_EQ(data.GetText(0), QString());
    EXPECT_EQ(data.GetText(1), QStringLiteral("5"));
    EXPECT_THROW(data.GetText(2), EListError);
    data.SetCount(0);
    EXPECT_EQ(data.GetCount(), 0);
    EXPECT_THROW(data.GetText(0), EListError);
    data.SetCount(3);
    EXPECT_TRUE(data.GetValue(2).IsEmpty());
}

// An edit whose TextIndex lies beyond the values fails when it is refreshed.
TEST(VariantLookUpData, EditWithTextIndexBeyondTheValuesFailsOnRefresh)
{
    TVariantLookUpData data(1);
    data.SetValue(0, QStringLiteral("a"));
    data.Key = 1;
    TLookUpEdit edit;
    edit.SetTextIndex(1);
    EXPECT_THROW(edit.SetData(&data), EListError);
    data.DetachEdit(&edit);
}

class LookUpEditDataStore : public ::testing::Test {
protected:
    testsupport::TempRegistry hives;
    std::unique_ptr<TWinRegistryController> store = std::make_unique<TWinRegistryController>();
    void SetUp() override { ASSERT_TRUE(store->OpenKey(kPath, true)); }
};

struct LoadCase {
    const char* stored; // "int" 42, "text" "abc", "none"
    std::uint16_t type;
    Variant expected;
};

TEST_F(LookUpEditDataStore, LoadReadsByTheRequestedTypeOrKeepsTheDefault)
{
    const Variant def = -1;
    const LoadCase cases[] = {
        {"int", 3, Variant(42)},          {"int", 2, Variant(42)},
        {"int", 8, def},                  {"int", 16, def},
        {"text", 3, def},                 {"text", 256, Variant(QStringLiteral("abc"))},
        {"text", 258, Variant(QStringLiteral("abc"))}, {"none", 3, def},
        {"bool", 11, Variant(true)},      {"float", 5, Variant(2.5)},
    };
    for (const LoadCase& c : cases) {
        store->DeleteValue(QStringLiteral("V"));
        const QByteArray kind(c.stored);
        if (kind == "int")
            store->WriteInteger(QStringLiteral("V"), 42);
        else if (kind == "text")
            store->WriteString(QStringLiteral("V"), QStringLiteral("abc"));
        else if (kind == "bool")
            store->WriteBool(QStringLiteral("V"), true);
        else if (kind == "float")
            store->WriteFloat(QStringLiteral("V"), 2.5);
        TLookUpEditData data;
        data.Key = 99;
        data.LoadFromStore(store.get(), QStringLiteral("V"), def, c.type);
        EXPECT_EQ(data.Key, c.expected) << c.stored << " as type " << c.type;
    }
    TLookUpEditData data;
    data.LoadFromStore(nullptr, QStringLiteral("V"), def, 3);
    EXPECT_EQ(data.Key, def);
    data.LoadFromStore(store.get(), QString(), Variant(5), 3);
    EXPECT_EQ(data.Key, Variant(5));
}

TEST_F(LookUpEditDataStore, SaveWritesByTheKeysTypeDeletesWithoutValueAndSkipsOtherKinds)
{
    TLookUpEditData data;
    data.Key = 12;
    data.SaveToStore(store.get(), QStringLiteral("Key"));
    EXPECT_EQ(store->ReadInteger(QStringLiteral("Key")), 12);

    // A key of a kind the store does not keep leaves the stored value alone.
    data.Key = Variant::FromInt64(5000000000LL);
    data.SaveToStore(store.get(), QStringLiteral("Key"));
    EXPECT_EQ(store->ReadInteger(QStringLiteral("Key")), 12);

    data.Key = QStringLiteral("Полтава");
    data.SaveToStore(store.get(), QStringLiteral("Key"));
    EXPECT_EQ(store->ReadString(QStringLiteral("Key")), QStringLiteral("Полтава"));

    data.Key = Null();
    data.SaveToStore(store.get(), QStringLiteral("Key"));
    EXPECT_FALSE(store->ValueExists(QStringLiteral("Key")));
}

TEST_F(LookUpEditDataStore, ValuesAreStoredAndLoadedByIndex)
{
    TVariantLookUpData data(2);
    data.SetValue(1, QStringLiteral("Суми"));
    data.SaveValueToStore(store.get(), 1, QStringLiteral("Name"));
    data.SaveValueToStore(store.get(), 0, QStringLiteral("Code")); // Empty: deleted
    EXPECT_FALSE(store->ValueExists(QStringLiteral("Code")));

    TVariantLookUpData loaded(2);
    loaded.LoadValueFromStore(store.get(), 1, Variant(), 256, QStringLiteral("Name"));
    EXPECT_EQ(loaded.GetValue(1), Variant(QStringLiteral("Суми")));
    // The default comes converted to the requested type.
    loaded.LoadValueFromStore(store.get(), 0, Variant(QStringLiteral("7")), 3, QStringLiteral("Code"));
    EXPECT_EQ(loaded.GetValue(0).VarType(), varInteger);
    EXPECT_EQ(loaded.GetValue(0), Variant(7));
}

} // namespace
