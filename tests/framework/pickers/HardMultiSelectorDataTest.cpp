// The value of a handbook multi-selector: the exact conditions it yields, its value check, its
// copies and comparisons, and its storing in a settings store.
#include "framework/pickers/HardMultiSelectorData.h"

#include "framework/foundation/DBExtRegistry.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

const QString kMailing = QStringLiteral(
    "EXISTS(SELECT * FROM DISPOSITIVE_MAILING_LIST_VIEW L WHERE L.DISPOSITIVE_DOC_ID=D.DISPOSITIVE_DOC_ID AND "
    "[L.EXECUTIVE_ID])");

QString mailingWith(const QString& condition)
{
    QString text = kMailing;
    return text.replace(QStringLiteral("[L.EXECUTIVE_ID]"), condition);
}

THardMultiSelectorData data(const QString& selection, bool exclude = false, bool empty = false, bool all = false)
{
    THardMultiSelectorData d;
    d.Selection = selection;
    d.Exclude = exclude;
    d.Empty = empty;
    d.AllValues = all;
    return d;
}

// A list of n numbers from 1.
QString numbers(int n)
{
    QStringList values;
    for (int i = 1; i <= n; ++i)
        values << QString::number(i);
    return values.join(u',');
}

// Keeps the global case switch as it was.
class SwitchGuard {
public:
    SwitchGuard() : caseSensitive_(GetCaseSensitiveSearch()), wildcard_(GetAutoWildcard()) {}
    ~SwitchGuard()
    {
        SetCaseSensitiveSearch(caseSensitive_);
        SetAutoWildcard(wildcard_);
    }

private:
    bool caseSensitive_, wildcard_;
};

} // namespace

TEST(HardMultiSelectorData, ConditionsOfThePlainFieldAndTheTemplate)
{
    SwitchGuard guard;
    SetCaseSensitiveSearch(false);
    const QString f = QStringLiteral("C.ADMIN_UNIT_ID");
    struct Case {
        THardMultiSelectorData data;
        QString fieldTemplate;
        QString expected;
    } cases[] = {
        {data("5,7"), f, "(  C.ADMIN_UNIT_ID IN (5,7))"},
        {data("5"), f, "(  C.ADMIN_UNIT_ID = 5)"},
        {data("5", true), f, "(  C.ADMIN_UNIT_ID != 5)"},
        {data("5,7", true), f, "(  C.ADMIN_UNIT_ID NOT IN (5,7))"},
        {data("", false, true), f, "(C.ADMIN_UNIT_ID IS NULL)"},
        {data("", true, true), f, "(C.ADMIN_UNIT_ID IS NOT NULL)"},
        {data("5,7", false, true), f, "(C.ADMIN_UNIT_ID IS NULL OR  C.ADMIN_UNIT_ID IN (5,7))"},
        {data("5,7", true, true), f, "NOT (C.ADMIN_UNIT_ID IS NULL OR  C.ADMIN_UNIT_ID IN (5,7))"},
        // No record can meet every value of one field; the data does not prevent it.
        {data("5,7", false, false, true), f, "(C.ADMIN_UNIT_ID=5 AND C.ADMIN_UNIT_ID=7)"},
        {data("5,7", true, true, true), f,
         "NOT (C.ADMIN_UNIT_ID IS NULL AND C.ADMIN_UNIT_ID=5 AND C.ADMIN_UNIT_ID=7)"},
        {data("3,4"), kMailing, "(" + mailingWith("(  L.EXECUTIVE_ID IN (3,4))") + ")"},
        {data("3,4", false, false, true), kMailing,
         "((" + mailingWith("L.EXECUTIVE_ID=3") + ") AND (" + mailingWith("L.EXECUTIVE_ID=4") + "))"},
        {data("3", true, true), kMailing,
         "NOT (" + mailingWith("(L.EXECUTIVE_ID IS NULL OR  L.EXECUTIVE_ID = 3)") + ")"},
        // Empty with Exclude: IS NOT NULL on a plain field, IS NULL and NOT in front on a template.
        {data("", true, true), kMailing, "NOT (" + mailingWith("(L.EXECUTIVE_ID IS NULL)") + ")"},
        {data("3,4", false, true, true), kMailing,
         "((" + mailingWith("L.EXECUTIVE_ID IS NULL") + ") AND (" + mailingWith("L.EXECUTIVE_ID=3") + ") AND ("
             + mailingWith("L.EXECUTIVE_ID=4") + "))"},
        // Every occurrence of a name is replaced, each name with its own condition.
        {data("1"), "[A.X] OR [B.Y] OR [A.X]", "((  A.X = 1) OR (  B.Y = 1) OR (  A.X = 1))"},
        // A plain field keeps its blanks; a template of blanks yields nothing.
        {data("5"), " C.ID ", "(   C.ID  = 5)"},
        {data("5"), "  ", ""},
        {data(""), f, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.data.BuildCondition(c.fieldTemplate, false), c.expected) << c.expected.toStdString();
}

TEST(HardMultiSelectorData, TextsAreUpperCasedUnlessCaseSensitive)
{
    SwitchGuard guard;
    SetCaseSensitiveSearch(false);
    THardMultiSelectorData d;
    d.Selection = QStringLiteral("'вул. Шевченка','б''ю'");
    EXPECT_EQ(d.BuildCondition("C.DECLARANT_ADDRESS", true),
              "(  UPPER(C.DECLARANT_ADDRESS) IN (UPPER('вул. Шевченка'),UPPER('б''ю')))");
    d.AllValues = true;
    EXPECT_EQ(d.BuildCondition("C.DECLARANT_ADDRESS", true),
              "(UPPER(C.DECLARANT_ADDRESS)=UPPER('вул. Шевченка') AND UPPER(C.DECLARANT_ADDRESS)=UPPER('б''ю'))");
    // Key columns are never upper-cased; nor texts of a case-sensitive value.
    EXPECT_EQ(d.BuildCondition("C.ID", false), "(C.ID='вул. Шевченка' AND C.ID='б''ю')");
    d.CaseSensitive = true;
    EXPECT_EQ(d.BuildCondition("C.ADDR", true), "(C.ADDR='вул. Шевченка' AND C.ADDR='б''ю')");

    // The switch is read at Clear only: later changes do not reach an existing value.
    SetCaseSensitiveSearch(true);
    THardMultiSelectorData sensitive;
    EXPECT_TRUE(sensitive.CaseSensitive);
    SetCaseSensitiveSearch(false);
    EXPECT_TRUE(sensitive.CaseSensitive);
    sensitive.Clear();
    EXPECT_FALSE(sensitive.CaseSensitive);
}

TEST(HardMultiSelectorData, LongListsAreCutIntoGroupsOfAThousand)
{
    const QString f = QStringLiteral("F");
    EXPECT_EQ(data(numbers(1000)).BuildCondition(f, false), "(  F IN (" + numbers(1000) + "))");

    QStringList rest;
    for (int i = 1001; i <= 2000; ++i)
        rest << QString::number(i);
    EXPECT_EQ(data(numbers(1001)).BuildCondition(f, false),
              "(  (F IN (" + numbers(1000) + ") OR F IN (1001)))");
    EXPECT_EQ(data(numbers(2000), true).BuildCondition(f, false),
              "(  NOT (F IN (" + numbers(1000) + ") OR F IN (" + rest.join(u',') + ")))");
    EXPECT_EQ(data(numbers(2000)).BuildCondition("[F]", false).count(QStringLiteral(" IN (")), 2);
}

TEST(HardMultiSelectorData, StoredValuesReachTheStatementOnlyAsLiterals)
{
    SwitchGuard guard;
    SetCaseSensitiveSearch(true);
    const QString comma = rz::multisel::CommaCode();
    // A comma kept as the comma code comes back as a comma, in equality and in IN lists.
    EXPECT_EQ(data("'a" + comma + "b','c'").BuildCondition("F", true), "(  F IN ('a,b','c'))");
    EXPECT_EQ(data("'a" + comma + "b'").BuildCondition("F", true), "(  F = 'a,b')");
    EXPECT_EQ(data("'a" + comma + "b',1", false, false, true).BuildCondition("F", true), "(F='a,b' AND F=1)");

    // A value that is neither a number nor a literal becomes a literal in every form.
    EXPECT_EQ(data("1) OR (1=1").BuildCondition("F", false), "(  F = '1) OR (1=1')");
    EXPECT_EQ(data("5,x' OR 'a'='a", false, false, true).BuildCondition("F", false),
              "(F=5 AND F='x'' OR ''a''=''a')");
    EXPECT_EQ(data("'a'b',-1.5,1.2.3,").BuildCondition("F", false), "(  F IN ('''a''b''',-1.5,'1.2.3'))");
    // An empty value between two commas counts, and is a literal too.
    EXPECT_EQ(data("1,,2").BuildCondition("F", false), "(  F IN (1,'',2))");

    // A value that holds a bracketed name of the template stays inside its literal.
    THardMultiSelectorData d = data("'[B]'");
    EXPECT_EQ(d.BuildCondition("[A] AND [B]", false), "((  A = '[B]') AND (  B = '[B]'))");
    d.AllValues = true;
    EXPECT_EQ(d.BuildCondition("[A] AND [B]", false), "((A='[B]' AND B='[B]'))");
}

TEST(HardMultiSelectorData, BracketedItemsOfATemplate)
{
    struct Case {
        QString text;
        QStringList items;
    } cases[] = {
        {"C.ID", {}},
        {"[A] and [B.C]", {"A", "B.C"}},
        {"[A] and [B", {"A"}},
        {"[A[B] x]", {"A[B"}},
        {"[]", {""}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(THardMultiSelectorData::GetItemsCount(c.text), c.items.size()) << c.text.toStdString();
        for (int i = 0; i < c.items.size(); ++i)
            EXPECT_EQ(THardMultiSelectorData::GetItem(c.text, i), c.items[i]);
        EXPECT_EQ(THardMultiSelectorData::GetItem(c.text, int(c.items.size())), QString());
    }
    EXPECT_EQ(THardMultiSelectorData::GetItem("[A]", -1), QString());
}

TEST(HardMultiSelectorData, ConnectorIsConsumedOnlyByASelection)
{
    bool first = false;
    THardMultiSelectorData none;
    EXPECT_EQ(none.GetCondition(GetWhereOrAnd, first, "C.X", false), QString());
    EXPECT_FALSE(first);
    const THardMultiSelectorData units = data("5,7");
    EXPECT_EQ(units.GetCondition(GetWhereOrAnd, first, "C.ADMIN_UNIT_ID", false),
              " WHERE (  C.ADMIN_UNIT_ID IN (5,7))");
    EXPECT_TRUE(first);
    EXPECT_EQ(data("", false, true).GetCondition(GetWhereOrAnd, first, "C.Y", false), " AND (C.Y IS NULL)");
}

TEST(HardMultiSelectorData, CopyAndCompare)
{
    THardMultiSelectorData a = data("'a'", true, true, true);
    a.OtherCheck = true;
    a.CaseSensitive = !GetCaseSensitiveSearch();
    THardMultiSelectorData b;
    EXPECT_FALSE(b.IsEqual(a));
    b = a;
    EXPECT_TRUE(b.IsEqual(a));
    b.Selection = QStringLiteral("'A'");
    EXPECT_FALSE(b.IsEqual(a));
    b = a;
    b.OtherCheck = false;
    EXPECT_FALSE(b.IsEqual(a));
    THardMultiSelectorData c(a);
    EXPECT_TRUE(c.IsEqual(a));
    c.Clear();
    EXPECT_FALSE(c.HasSelection());
    c.Empty = true;
    EXPECT_TRUE(c.HasSelection());
}

namespace {

const QString kKey = QStringLiteral("\\Software\\RzMultiSel\\Filter");
const QString kHome = QStringLiteral("Software\\RzMultiSel\\Home");

class HardMultiSelectorStore : public ::testing::Test {
protected:
    testsupport::TempRegistry hives;
    TWinRegistryController store;
    void SetUp() override { ASSERT_TRUE(store.OpenKey(kHome, true)); }
    bool has(const QString& name)
    {
        TWinRegistryController look;
        return look.OpenKey(kKey, false) && look.ValueExists(name);
    }
};

// A store whose writes of texts fail.
class FailingStore : public TWinRegistryController {
public:
    void WriteStringDef(const QString&, const QString&, const QString&) override
    {
        throw Exception(QStringLiteral("no room"));
    }
};

} // namespace

TEST_F(HardMultiSelectorStore, SavedValuesComeBackAndTheStoreReturnsToItsKey)
{
    THardMultiSelectorData saved = data("5,'a" + rz::multisel::CommaCode() + "b'", true, true, true);
    saved.OtherCheck = true;
    ASSERT_TRUE(saved.SaveToStore(&store, kKey));
    EXPECT_EQ(store.GetCurrentPath(), kHome);

    THardMultiSelectorData loaded;
    ASSERT_TRUE(loaded.LoadFromStore(&store, kKey));
    EXPECT_EQ(store.GetCurrentPath(), kHome);
    EXPECT_TRUE(loaded.IsEqual(saved));

    // Values at their defaults are removed rather than written.
    saved.Clear();
    saved.Exclude = true;
    ASSERT_TRUE(saved.SaveToStore(&store, kKey));
    EXPECT_TRUE(has("Exclude"));
    for (const char* name : {"Selection", "AllValues", "OtherCheck", "Empty", "CaseSensitive"})
        EXPECT_FALSE(has(name)) << name;
}

TEST_F(HardMultiSelectorStore, MissingValuesKeepTheirClearedStateAndMissingKeysFail)
{
    SwitchGuard guard;
    SetCaseSensitiveSearch(true);
    {
        TWinRegistryController writer;
        ASSERT_TRUE(writer.OpenKey(kKey, true));
        writer.WriteString("Selection", "3");
    }
    THardMultiSelectorData loaded = data("9", true, true, true);
    loaded.CaseSensitive = false;
    ASSERT_TRUE(loaded.LoadFromStore(&store, kKey));
    EXPECT_EQ(loaded.Selection, "3");
    EXPECT_FALSE(loaded.Exclude || loaded.Empty || loaded.AllValues || loaded.OtherCheck);
    EXPECT_TRUE(loaded.CaseSensitive);

    // A key that does not exist is not created, and the data stays as it was.
    THardMultiSelectorData kept = data("8");
    EXPECT_FALSE(kept.LoadFromStore(&store, "\\Software\\RzMultiSel\\Nowhere"));
    EXPECT_EQ(kept.Selection, "8");
    EXPECT_FALSE(TWinRegistryController().KeyExists("Software\\RzMultiSel\\Nowhere"));
    EXPECT_FALSE(kept.LoadFromStore(nullptr, kKey));
    EXPECT_FALSE(kept.SaveToStore(nullptr, kKey));

    FailingStore failing;
    EXPECT_FALSE(data("1").SaveToStore(&failing, kKey));
}
